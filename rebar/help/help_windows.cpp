#include "help_windows.h"

#include "common/language.h"

#include <array>

namespace tenacor::rebar::help {

using namespace tenacor::forms;

namespace {

struct Topic {
    int heightIt, widthIt, heightEn, widthEn; // outer size when shown, twips
    int clientWidth, clientHeight;
    int docLeft, docTop, docWidth, docHeight;
    const char* italian;
    const char* english;
};

// The documents start slightly above and left of the client area and are larger than it, so their
// edges stay out of sight.
constexpr std::array<Topic, topicCount> topics = {{
    {7575, 10740, 7700, 10850, 10650, 7155, -500, -300, 11295, 7455,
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
    {2700, 6615, 2000, 6615, 6525, 2340, -120, 0, 7005, 3375,
     "<p>La guida di perforazione mantiene la direzione del foro: il copriferro minimo richiesto dalla "
     "certificazione si riduce.</p>",
     "<p>A drilling aid keeps the direction of the hole: the minimum concrete cover of the certification is "
     "smaller.</p>"},
    {2600, 5500, 2600, 5500, 5385, 2085, -120, -120, 5535, 2775,
     "<p>Classe di resistenza del calcestruzzo esistente secondo EN 206 (C12/15 ... C50/60).</p>",
     "<p>Strength class of the existing concrete after EN 206 (C12/15 ... C50/60).</p>"},
    {2175, 6495, 2175, 6495, 6405, 1755, -360, -30, 7005, 1815,
     "<p>Copriferro: distanza tra la superficie della barra e il bordo del calcestruzzo, in mm (almeno "
     "20 mm).</p>",
     "<p>Cover: distance between the surface of the bar and the edge of the concrete, in mm (at least "
     "20 mm).</p>"},
    {2100, 6500, 2100, 6500, 6705, 1605, -360, -120, 7005, 1815,
     "<p>Armatura esistente superiore e inferiore: diametro, interasse e copriferro delle barre già presenti "
     "nella struttura.</p>",
     "<p>Existing top and bottom reinforcement: diameter, spacing and cover of the bars already in the "
     "structure.</p>"},
    {6570, 11895, 6570, 11895, 11955, 6150, -30, 0, 12015, 6255,
     "<h3>Condizioni di aderenza (EN 1992-1-1, 8.4.2)</h3><p>L'aderenza è buona per le barre con "
     "inclinazione tra 45° e 90° rispetto all'orizzontale, e per le barre orizzontali in elementi alti fino "
     "a 250 mm, o nella metà inferiore di elementi più alti, o a più di 300 mm dalla faccia superiore. Negli "
     "altri casi l'aderenza è mediocre e la resistenza di aderenza si riduce a 0,7 volte.</p>",
     "<h3>Bond conditions (EN 1992-1-1, 8.4.2)</h3><p>Bond is good for bars inclined between 45° and 90° to "
     "the horizontal, and for horizontal bars in members up to 250 mm deep, or in the lower half of deeper "
     "members, or more than 300 mm from the top face. Otherwise bond is poor and the bond strength is 0.7 "
     "times the good one.</p>"},
    {1920, 6300, 1920, 6300, 6210, 1500, -270, -150, 6615, 1695,
     "<p>Diametro delle barre post-installate, in mm, tra quelli certificati per il prodotto.</p>",
     "<p>Diameter of the post-installed bars, in mm, among those certified for the product.</p>"},
    {2250, 6300, 2250, 6300, 6210, 1830, -300, -180, 6615, 2175,
     "<p>Tipo di acciaio delle barre post-installate, dato dalla certificazione del prodotto.</p>",
     "<p>Steel type of the post-installed bars, given by the certification of the product.</p>"},
    {4200, 6375, 3000, 6375, 6285, 3795, -600, -30, 7005, 3975,
     "<h3>Pressione trasversale</h3><p>Pressione p trasversale al piano di fessurazione lungo la lunghezza "
     "di ancoraggio, in MPa (EN 1992-1-1, 8.4.4): una compressione riduce la lunghezza tramite il "
     "coefficiente alfa 5 = 1 - 0,04 p, tra 0,7 e 1.</p>",
     "<h3>Transverse pressure</h3><p>Pressure p transverse to the plane of splitting along the anchorage "
     "length, in MPa (EN 1992-1-1, 8.4.4): a compression shortens the length through alpha 5 = 1 - 0.04 p, "
     "between 0.7 and 1.</p>"},
    {11790, 9555, 11200, 9555, 9465, 11370, -390, -150, 10965, 11535,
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
    {4800, 6250, 3800, 6250, 6240, 4350, -540, -30, 7005, 4455,
     "<h3>Coefficiente alfa 3</h3><p>Effetto del confinamento dell'armatura trasversale (EN 1992-1-1, "
     "tabella 8.2), tra 0,7 e 1; 1 è a favore di sicurezza.</p>",
     "<h3>Coefficient alpha 3</h3><p>Effect of the confinement by transverse reinforcement (EN 1992-1-1, "
     "table 8.2), between 0.7 and 1; 1 is on the safe side.</p>"},
    {5150, 7000, 5150, 7000, 6990, 4695, -30, -30, 7005, 4815,
     "<h3>Coefficiente alfa 4</h3><p>Effetto delle barre trasversali saldate (EN 1992-1-1, tabella 8.2): "
     "0,7 con barre trasversali saldate, altrimenti 1.</p>",
     "<h3>Coefficient alpha 4</h3><p>Effect of welded transverse bars (EN 1992-1-1, table 8.2): 0.7 with "
     "welded transverse bars, 1 otherwise.</p>"},
    {3000, 7000, 3000, 7000, 6975, 2595, -30, -30, 7005, 2775,
     "<h3>Coefficiente alfa 1</h3><p>Effetto della forma delle barre esistenti (EN 1992-1-1, tabella 8.2): "
     "0,7 per barre piegate con copriferro sufficiente, altrimenti 1.</p>",
     "<h3>Coefficient alpha 1</h3><p>Effect of the shape of the existing bars (EN 1992-1-1, table 8.2): 0.7 "
     "for bent bars with sufficient cover, 1 otherwise.</p>"},
    {7515, 6690, 6000, 6690, 6600, 7095, -30, -30, 7005, 7185,
     "<h3>Dati di certificazione</h3><p>l<sub>b,min</sub> e l<sub>0,min</sub> sono le lunghezze minime di "
     "ancoraggio e di sovrapposizione della certificazione, per condizioni di buona aderenza e calcestruzzo "
     "C20/25; l<sub>max</sub> è la lunghezza massima di ancoraggio certificata.</p>",
     "<h3>Certification data</h3><p>l<sub>b,min</sub> and l<sub>0,min</sub> are the minimum anchorage and "
     "lap lengths of the certificate for good bond conditions and concrete C20/25; l<sub>max</sub> is the "
     "maximum certified anchorage length.</p>"},
    {6645, 7500, 6000, 7500, 7410, 6225, -150, -240, 7605, 6465,
     "<h3>Estensione della sollecitazione</h3><p>Lunghezza, in mm, lungo la quale le barre aggiunte devono "
     "coprire la linea della forza di trazione (applicazione 5).</p>",
     "<h3>Extent of the load</h3><p>Length, in mm, over which the added bars must cover the line of the "
     "tensile force (application 5).</p>"},
    {3500, 9100, 3500, 9100, 9165, 3075, -30, -30, 9285, 3135,
     "<h3>Sollecitazioni</h3><p>Sforzo normale positivo di trazione, momento positivo che tende le fibre "
     "superiori. Carico per metro: valori per metro di giunzione su una striscia larga 1000 mm; carico per "
     "sezione: valori della sezione di larghezza data.</p>",
     "<h3>Loads</h3><p>Normal force positive in tension, moment positive when it puts the top face in "
     "tension. Load per meter: values per metre of joint on a strip 1000 mm wide; load per section: values "
     "of the section of the given width.</p>"},
    {3735, 7000, 3735, 7000, 6915, 3570, -30, -30, 7005, 3735,
     "<h3>Modello tirante-puntone</h3><p>Inclinazione dei puntoni compressi nel modello del taglio, tra 22° "
     "e 45°.</p>",
     "<h3>Strut-and-tie model</h3><p>Inclination of the compression struts of the shear model, between 22° "
     "and 45°.</p>"},
    {4425, 8000, 4425, 8000, 7905, 4005, 0, -120, 7965, 4215,
     "<h3>Allineamento della sezione</h3><p>Posizione della nuova sezione rispetto a quella esistente: "
     "allineata al bordo superiore, al bordo inferiore o centrata.</p>",
     "<h3>Section alignment</h3><p>Position of the new section with respect to the existing one: flush with "
     "the top edge, with the bottom edge, or centred.</p>"},
}};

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
    setClientSize(t.clientWidth, t.clientHeight);
    const char* containerName = topic <= 8 || topic == 10 ? "OLE1" : "all";
    // The document's edges lie outside the visible area; its text is kept inside it.
    document_ = &add<Document>(containerName, nullptr, t.docLeft, t.docTop, t.docWidth, t.docHeight);
    document_->setBackColor(colors::white);
    const int margin = 420;
    document_->setRichText(
        std::string("<div style=\"margin-left:") + std::to_string(-t.docLeft / 15 + margin / 15) +
        "px; margin-top:" + std::to_string(-t.docTop / 15 + margin / 15) +
        "px; margin-right:" + std::to_string((t.docWidth + t.docLeft - t.clientWidth) / 15 + margin / 15) +
        "px; font-size:11pt;\">" + (english ? t.english : t.italian) + "</div>");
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
    Form& window = program.form(helpWindowName(topic, english));
    window.show();
    window.move(0, 0, english ? t.widthEn : t.widthIt, english ? t.heightEn : t.heightIt);
}

void closeHelpWindows(Program& program) {
    for (bool english : {false, true})
        for (int topic = 1; topic <= topicCount; ++topic)
            program.unload(helpWindowName(topic, english));
}

} // namespace tenacor::rebar::help
