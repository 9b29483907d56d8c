#include "help_windows.h"

#include "common/language.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tenacor::rebar::help {

using namespace tenacor::forms;

namespace {

struct Topic {
    int widthIt, widthEn; // outer width when shown, twips
    const char* italian;
    const char* english;
};

constexpr std::array<Topic, topicCount> topics = {{
    {10740, 10850,
     "<h3>Prodotto e condizioni di installazione</h3><p>Scegliere la presa del prodotto (normale o rapida) e "
     "il prodotto. Il prodotto decide i diametri delle barre post-installate, i metodi di perforazione, la "
     "guida di perforazione e il tipo di acciaio. I valori di aderenza e le lunghezze certificate sono "
     "quelli "
     "della certificazione europea del prodotto scelto (TR 023).</p><p>La perforazione a rotopercussione, "
     "con o senza aria compressa, e il foro carotato danno valori di aderenza diversi; la guida di "
     "perforazione riduce il copriferro minimo richiesto.</p>",
     "<h3>Product and installation conditions</h3><p>Choose the setting of the product (normal or rapid) and "
     "the product. The product decides the diameters of the post-installed bars, the drilling methods, the "
     "drilling aid and the steel type. Bond strengths and certified lengths are those of the European "
     "certification of the chosen product (TR 023).</p><p>Hammer drilling, with or without compressed air, "
     "and cored holes give different bond strengths; a drilling aid reduces the minimum concrete cover.</p>"},
    {6615, 6615,
     "<p>La guida di perforazione mantiene la direzione del foro: il copriferro minimo richiesto dalla "
     "certificazione si riduce.</p>",
     "<p>A drilling aid keeps the direction of the hole: the minimum concrete cover of the certification is "
     "smaller.</p>"},
    {5500, 5500, "<p>Classe di resistenza del calcestruzzo esistente secondo EN 206 (C12/15 ... C50/60).</p>",
     "<p>Strength class of the existing concrete after EN 206 (C12/15 ... C50/60).</p>"},
    // The certified minimum cover as the calculation applies it (installation.cpp), so that the
    // help asks for what "Calcola" asks for.
    {10200, 9600,
     "<h3>Copriferro</h3><p>Distanza tra la superficie della barra e il bordo del calcestruzzo, in mm; "
     "la casella accetta almeno 20 mm.</p><p>Per le barre post-installate \"Calcola\" chiede almeno il "
     "copriferro minimo c<sub>min</sub> della certificazione del prodotto (TR 023), che dipende dal metodo "
     "di perforazione e cresce con la profondità di ancoraggio l<sub>v</sub> (φ diametro della "
     "barra):</p><p>rotopercussione: c<sub>min</sub> = 30 mm + 0,06 l<sub>v</sub>, con guida di "
     "perforazione 30 mm + 0,02 l<sub>v</sub>, almeno 2φ;</p><p>rotopercussione ad aria compressa: "
     "c<sub>min</sub> = 50 mm + 0,08 l<sub>v</sub>, con guida di perforazione 50 mm + 0,02 "
     "l<sub>v</sub>;</p><p>foro carotato (Tenacor RX 910 Quake, senza guida): c<sub>min</sub> = 30 mm + "
     "0,06 l<sub>v</sub>, almeno 2φ.</p><p>Con barre da 25 mm in su la costante è di 10 mm maggiore (40 "
     "mm e 60 mm). Esempio: rotopercussione senza guida, l<sub>v</sub> = 250 mm: c<sub>min</sub> = 30 + "
     "0,06 × 250 = 45 mm.</p>",
     "<h3>Concrete cover</h3><p>Distance between the surface of the bar and the edge of the concrete, in "
     "mm; the box takes at least 20 mm.</p><p>For the post-installed bars \"Calculate\" asks for at least "
     "the minimum cover c<sub>min</sub> of the product certification (TR 023), which depends on the "
     "drilling method and grows with the anchorage depth l<sub>v</sub> (φ the diameter of the "
     "bar):</p><p>rotopercussion: c<sub>min</sub> = 30 mm + 0.06 l<sub>v</sub>, with a drilling aid "
     "30 mm + 0.02 l<sub>v</sub>, at least 2φ;</p><p>rotopercussion compressed air: c<sub>min</sub> = 50 "
     "mm + 0.08 l<sub>v</sub>, with a drilling aid 50 mm + 0.02 l<sub>v</sub>;</p><p>cored hole "
     "(Tenacor RX 910 Quake, without aid): c<sub>min</sub> = 30 mm + 0.06 l<sub>v</sub>, at least "
     "2φ.</p><p>Bars of 25 mm and more take a constant 10 mm larger (40 mm and 60 mm). Example: "
     "rotopercussion without aid, l<sub>v</sub> = 250 mm: c<sub>min</sub> = 30 + 0.06 × 250 = 45 "
     "mm.</p>"},
    {6500, 6500,
     "<p>Armatura esistente superiore e inferiore: diametro, interasse e copriferro delle barre già presenti "
     "nella struttura.</p>",
     "<p>Existing top and bottom reinforcement: diameter, spacing and cover of the bars already in the "
     "structure.</p>"},
    {11895, 11895,
     "<h3>Condizioni di aderenza (EN 1992-1-1, 8.4.2)</h3><p>L'aderenza è buona per le barre con "
     "inclinazione tra 45° e 90° rispetto all'orizzontale, e per le barre orizzontali in elementi alti fino "
     "a 250 mm, o nella metà inferiore di elementi più alti, o a più di 300 mm dalla faccia superiore. Negli "
     "altri casi l'aderenza è mediocre e la resistenza di aderenza si riduce a 0,7 volte.</p>",
     "<h3>Bond conditions (EN 1992-1-1, 8.4.2)</h3><p>Bond is good for bars inclined between 45° and 90° to "
     "the horizontal, and for horizontal bars in members up to 250 mm deep, or in the lower half of deeper "
     "members, or more than 300 mm from the top face. Otherwise bond is poor and the bond strength is 0.7 "
     "times the good one.</p>"},
    {6300, 6300,
     "<p>Diametro delle barre post-installate, in mm, tra quelli certificati per il prodotto.</p>",
     "<p>Diameter of the post-installed bars, in mm, among those certified for the product.</p>"},
    {6300, 6300,
     "<p>Tipo di acciaio delle barre post-installate, dato dalla certificazione del prodotto.</p>",
     "<p>Steel type of the post-installed bars, given by the certification of the product.</p>"},
    {6375, 6375,
     "<h3>Pressione trasversale</h3><p>Pressione p trasversale al piano di fessurazione lungo la lunghezza "
     "di ancoraggio, in MPa (EN 1992-1-1, 8.4.4): una compressione riduce la lunghezza tramite il "
     "coefficiente alfa 5 = 1 - 0,04 p, tra 0,7 e 1.</p>",
     "<h3>Transverse pressure</h3><p>Pressure p transverse to the plane of splitting along the anchorage "
     "length, in MPa (EN 1992-1-1, 8.4.4): a compression shortens the length through alpha 5 = 1 - 0.04 p, "
     "between 0.7 and 1.</p>"},
    {9555, 9555,
     "<h3>Applicazioni</h3><p>1. Connessione trave solaio: giunzione per sovrapposizione con le barre "
     "esistenti.</p><p>2. Connessione colonna fondazione: sovrapposizione con barre della fondazione "
     "tese.</p>"
     "<p>3. Ancoraggio finale di una trave o di un solaio in semplice appoggio.</p><p>4. Connessione di "
     "elementi prevalentemente compressi.</p><p>5. Ancoraggio di barre per seguire il diagramma dei "
     "momenti.</p>",
     "<h3>Applications</h3><p>1. Overlap joint of slabs and beams with the existing bars.</p><p>2. Overlap "
     "joint at a foundation, with the foundation bars in tension.</p><p>3. End anchorage of simply "
     "supported slabs or beams.</p><p>4. Connection of members primarily in compression.</p><p>5. Anchorage "
     "of bars that cover the line of the acting tensile force.</p>"},
    {6250, 6250,
     "<h3>Coefficiente alfa 3</h3><p>Effetto del confinamento dell'armatura trasversale (EN 1992-1-1, "
     "tabella 8.2), tra 0,7 e 1; 1 è a favore di sicurezza.</p>",
     "<h3>Coefficient alpha 3</h3><p>Effect of the confinement by transverse reinforcement (EN 1992-1-1, "
     "table 8.2), between 0.7 and 1; 1 is on the safe side.</p>"},
    {7000, 7000,
     "<h3>Coefficiente alfa 4</h3><p>Effetto delle barre trasversali saldate (EN 1992-1-1, tabella 8.2): "
     "0,7 con barre trasversali saldate, altrimenti 1.</p>",
     "<h3>Coefficient alpha 4</h3><p>Effect of welded transverse bars (EN 1992-1-1, table 8.2): 0.7 with "
     "welded transverse bars, 1 otherwise.</p>"},
    {7000, 7000,
     "<h3>Coefficiente alfa 1</h3><p>Effetto della forma delle barre esistenti (EN 1992-1-1, tabella 8.2): "
     "0,7 per barre piegate con copriferro sufficiente, altrimenti 1.</p>",
     "<h3>Coefficient alpha 1</h3><p>Effect of the shape of the existing bars (EN 1992-1-1, table 8.2): 0.7 "
     "for bent bars with sufficient cover, 1 otherwise.</p>"},
    {6690, 6690,
     "<h3>Dati di certificazione</h3><p>l<sub>b,min</sub> e l<sub>0,min</sub> sono le lunghezze minime di "
     "ancoraggio e di sovrapposizione della certificazione, per condizioni di buona aderenza e calcestruzzo "
     "C20/25; l<sub>max</sub> è la lunghezza massima di ancoraggio certificata.</p>",
     "<h3>Certification data</h3><p>l<sub>b,min</sub> and l<sub>0,min</sub> are the minimum anchorage and "
     "lap lengths of the certificate for good bond conditions and concrete C20/25; l<sub>max</sub> is the "
     "maximum certified anchorage length.</p>"},
    {7500, 7500,
     "<h3>Estensione della sollecitazione</h3><p>Lunghezza, in mm, lungo la quale le barre aggiunte devono "
     "coprire la linea della forza di trazione (applicazione 5), misurata dal giunto sull'inviluppo "
     "M<sub>Ed</sub>/z + N<sub>Ed</sub> prima della traslazione a<sub>l</sub>. Il programma trasla di "
     "a<sub>l</sub> la forza al giunto e la fine dell'estensione (EN 1992-1-1, 9.2.1.3): l<sub>v</sub> = "
     "a<sub>l</sub> + max(estensione + l<sub>b,min</sub>, l<sub>bd</sub>).</p>",
     "<h3>Extent of the load</h3><p>Length, in mm, over which the added bars must cover the line of the "
     "tensile force (application 5), measured from the joint on the envelope M<sub>Ed</sub>/z + "
     "N<sub>Ed</sub> before its shift a<sub>l</sub>. The program shifts both the force at the joint and the "
     "end of the extent by a<sub>l</sub> (EN 1992-1-1, 9.2.1.3): l<sub>v</sub> = a<sub>l</sub> + max(extent "
     "+ l<sub>b,min</sub>, l<sub>bd</sub>).</p>"},
    {9100, 9100,
     "<h3>Sollecitazioni</h3><p>Sforzo normale positivo di trazione, applicato a metà altezza della "
     "sezione; momento positivo che tende le fibre superiori, rispetto a metà altezza. Il taglio aggiunge "
     "|V<sub>Ed</sub>| cot θ / 2 a ogni strato di barre teso, qualunque sia il suo segno (EN 1992-1-1, "
     "6.2.3), anche a uno strato compresso meno di quanto lo tirino i puntoni; nell'ancoraggio finale "
     "(applicazione 3) le barre della faccia indicata dal segno del taglio portano "
     "|V<sub>Ed</sub>| cot θ / 2 + N<sub>Ed</sub> di trazione (9.2.1.4). Carico per metro: valori per "
     "metro di giunzione su una striscia larga 1000 mm; carico per "
     "sezione: valori della sezione di larghezza data.</p>",
     "<h3>Loads</h3><p>Normal force positive in tension, acting at mid-height of the section; moment "
     "positive when it puts the top face in tension, about mid-height. The shear adds |V<sub>Ed</sub>| cot "
     "θ / 2 to every layer of bars in tension, whatever its sign (EN 1992-1-1, 6.2.3), also to a layer "
     "compressed less than the struts pull it; in an end anchorage (application 3) the bars of the face "
     "that the sign of the shear names carry |V<sub>Ed</sub>| cot θ / 2 + N<sub>Ed</sub> of tension "
     "(9.2.1.4). Load per metre: "
     "values per metre of joint on a strip 1000 mm wide; load per section: values of the section of the "
     "given width.</p>"},
    {7000, 7000,
     "<h3>Modello tirante-puntone</h3><p>Inclinazione dei puntoni compressi nel modello del taglio, tra 22° "
     "e 45°.</p>",
     "<h3>Strut-and-tie model</h3><p>Inclination of the compression struts of the shear model, between 22° "
     "and 45°.</p>"},
    {8000, 8000,
     "<h3>Allineamento della sezione</h3><p>Posizione della nuova sezione rispetto a quella esistente: "
     "allineata al bordo superiore, al bordo inferiore o centrata.</p>",
     "<h3>Section alignment</h3><p>Position of the new section with respect to the existing one: flush with "
     "the top edge, with the bottom edge, or centred.</p>"},
}};

// The blank border around the text, and the room kept free for the desktop's task bar, twips.
constexpr int textMargin = 180;
constexpr int taskBarHeight = 600;

const Topic& topicOf(int topic) {
    return topics.at(static_cast<std::size_t>(topic - 1));
}

} // namespace

std::string helpWindowName(int topic, bool english) {
    return "Help" + std::to_string(topic) + (english ? "REN" : "R");
}

HelpWindow::HelpWindow(Program& program, int topic, bool english)
    : Form(program, helpWindowName(topic, english)) {
    const Topic& t = topicOf(topic);
    // The window's title in its own language.
    setCaption(english ? "Help" : "Aiuto");
    setBorderStyle(BorderStyle::FixedSingle);
    setMinButton(false);
    setMaxButton(false);
    setBackColor(colors::white);
    // As wide as the topic's window; the height follows the text when the window is shown.
    setClientSize((english ? t.widthEn : t.widthIt) - (width() - clientWidth()), clientHeight());
    const char* containerName = topic <= 8 || topic == 10 ? "OLE1" : "all";
    // The text fills the window below its title, whatever size the window is given.
    document_ = &add<Document>(containerName, nullptr, 0, 0, clientWidth(), clientHeight());
    document_->setBackColor(colors::white);
    document_->setFont(fontOf("Arial", 11));
    document_->setMargin(textMargin);
    document_->setBorder(false);
    document_->setRichText(english ? t.english : t.italian);
    Changed += [this](Property what) {
        if (what == Property::Geometry) document_->move(0, 0, clientWidth(), clientHeight());
    };
}

int HelpWindow::textHeight(int clientWidth) const {
    const double text =
        textMetrics().richTextHeightTwips(document_->richText(), document_->font(), clientWidth, textMargin);
    // Whole pixels, as the screen lays it out.
    return static_cast<int>(std::ceil(text / twipsPerPixel)) * twipsPerPixel;
}

void defineWindows(Program& program) {
    for (int topic = 1; topic <= topicCount; ++topic)
        for (bool english : {false, true})
            program.define(helpWindowName(topic, english), [topic, english](Program& p) {
                return std::make_unique<HelpWindow>(p, topic, english);
            });
}

void mostra_aiuto(Program& program, int topic) {
    const int code = common::lingua(program);
    if (code != common::Italian && code != common::English) return;
    const bool english = code == common::English;
    const Topic& t = topicOf(topic);
    auto& window = static_cast<HelpWindow&>(program.form(helpWindowName(topic, english)));
    window.show();
    // The topic's width and the height of its text, within the screen: a text taller than the
    // screen scrolls.
    const services::ScreenMetrics screen = program.services().screen();
    const int width = std::min(english ? t.widthEn : t.widthIt, screen.widthTwips);
    const int frameWidth = window.width() - window.clientWidth();
    const int frameHeight = window.height() - window.clientHeight();
    const int height =
        std::min(window.textHeight(width - frameWidth) + frameHeight, screen.heightTwips - taskBarHeight);
    window.move(0, 0, width, height);
}

void closeHelpWindows(Program& program) {
    for (bool english : {false, true})
        for (int topic = 1; topic <= topicCount; ++topic)
            program.unload(helpWindowName(topic, english));
}

} // namespace tenacor::rebar::help
