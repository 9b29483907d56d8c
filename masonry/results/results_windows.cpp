#include "results_windows.h"

#include "common/language.h"
#include "common/looks.h"
#include "common/number_text.h"
#include "keyboard_scrolling.h"
#include "masonry/help/help_windows.h"
#include "pointer_redraw.h"

namespace tenacor::masonry::results {

using namespace tenacor::forms;
using common::byLanguage;
using common::lingua;

namespace {

constexpr Color neutro = common::colore_sola_lettura;
const Font times12 = fontOf("Times New Roman", 12, true);
const Font times10 = fontOf("Times New Roman", 9.75, true);
// The ratio boxes take a grouped value with its sign ("-1.234,56") in the bold 12-point face and
// end at the inner edge of their 7995-wide frame.
constexpr int ratioWidth = 1020, ratioLeft = 7950 - ratioWidth;

Label& etichetta(Form& form, const std::string& name, Control* container, int left, int top, int width,
                 int height, std::string caption, const Font& font = times10) {
    Label& label = form.add<Label>(name, container, left, top, width, height);
    label.setCaption(std::move(caption));
    label.setFont(font);
    label.setBackColor(neutro);
    return label;
}

// A result box: locked, borderless, bold, right-aligned, on the neutral colour.
void stile_risultato(TextBox& box, bool bordo) {
    box.setLocked(true);
    box.setBorder(bordo);
    box.setFont(times12);
    box.setAlignment(Alignment::Right);
    box.setBackColor(neutro);
    box.setTabStop(false);
}

void icona_aiuto(Image& icon) {
    icon.setPicture("immagini/muratura/aiuto.png");
    icon.setStretch(true);
    icon.setMousePointer(MousePointer::Hand);
}

bool ha_risultati(Program& program) {
    Form* risultati = program.loaded(Ancoraggi33::Name);
    if (risultati == nullptr) return false;
    auto& finestra = static_cast<Ancoraggi33&>(*risultati);
    return !finestra.betaN_acciaio.text().empty() || !finestra.betaV_acciaio.text().empty();
}

// The redraw of every result window: the plan comes back while a steel ratio is on show.
void ridisegno_su_movimento(Form& form, std::initializer_list<Control*> controls, bool finestra_risultati) {
    auto ridisegna = [&form, finestra_risultati](int, int, double, double) {
        Program& program = form.program();
        if (!ha_risultati(program)) return;
        redrawOnPointerMove(program, finestra_risultati ? &program.form<Ancoraggi33>().angoli : nullptr);
    };
    form.MouseMove += ridisegna;
    for (Control* c : controls)
        c->MouseMove += ridisegna;
}

void nascondi_se_visibile(Program& program, const char* name) {
    if (Form* f = program.loaded(name); f != nullptr && f->visible()) f->hide();
}

void finestra_dettaglio_base(Form& form, int width, int height) {
    form.setCaption("");
    form.setMdiChild(true);
    form.setControlBox(false);
    form.setMinButton(false);
    form.setMaxButton(false);
    form.setBackColor(neutro);
    // A window without caption and control box has no title bar: a panel whose designed size is
    // all client area, so the frames at its foot show whole and the window below starts where it
    // ends.
    form.setBorderStyle(BorderStyle::None);
    form.move(0, 0, width, height);
    form.setClientSize(width, height);
}

void pulsante(CommandButton& button) {
    button.setFont(fontOf("Times New Roman", 9.75, true));
}

} // namespace

ResultsSource& resultsSource(Program& program) {
    return program.globals<ResultsSource>();
}

void redrawFrom(Program& program, DrawingCorners* angoli) {
    const auto& sorgente = resultsSource(program);
    if (!sorgente.planInputs) return;
    const auto dati = sorgente.planInputs(program);
    if (!dati) return;
    auto& risultati = program.form<Ancoraggi33>();
    PictureBox& picture = risultati.Picture1;
    const AnchorPlan piano = computePlan(*dati, picture.width(), picture.height(), angoli != nullptr);
    if (angoli != nullptr) *angoli = piano.angoli;
    drawPlan(picture, piano);
    // The report takes the drawn coordinates from the hidden labels.
    const auto format = program.services().numberFormat();
    const DrawingCorners& a = piano.angoli;
    const double corners[] = {a.X1, a.Y1, a.x2, a.y2, a.X3, a.Y3, a.X4, a.Y4};
    for (std::size_t i = 0; i < 8; ++i)
        risultati.coordinate_rettangolo[i]->setCaption(common::generalText(corners[i], format));
    for (std::size_t i = 1; i <= 4; ++i) {
        risultati.coordinate_ancoranti[2 * (i - 1)]->setCaption(
            piano.Xa[i] ? common::generalText(*piano.Xa[i], format) : std::string());
        risultati.coordinate_ancoranti[2 * (i - 1) + 1]->setCaption(common::generalText(piano.Ya[i], format));
    }
}

// ---------------------------------------------------------------------------------------------
// Results window.

Ancoraggi33::Ancoraggi33(Program& program) : Form(program, Name) {
    finestra_dettaglio_base(*this, 18975, 7200);
    Picture1.setBackColor(colors::white);
    Picture1.setTabStop(false);

    // Heads of the tension and shear frames.
    struct Colonne {
        Frame* frame;
        const char* tipo;
        const char* agente;
        const char* resistente;
        const char* ratio;
    };
    const Colonne colonne[] = {{&Frame5, "Label18", "Label20", "Label22", "headRatioN"},
                               {&Frame2, "Label13", "Label14", "Label16", "headRatioV"}};
    for (const Colonne& c : colonne) {
        const bool trazione = c.frame == &Frame5;
        etichetta(*this, c.tipo, c.frame, 120, 480, 2100, 300, "Tipo di rottura");
        etichetta(*this, c.agente, c.frame, 2040, 300, 2300, 300, "Carico sollecitante");
        etichetta(*this, std::string(c.agente) + "Unit", c.frame, 2400, 600, 1500, 300,
                  trazione ? "NSd [kN]" : "VSd [kN]");
        etichetta(*this, c.resistente, c.frame, 4560, 300, 1900, 300, "Carico resistente");
        etichetta(*this, std::string(c.resistente) + "Unit", c.frame, 4920, 600, 1500, 300,
                  trazione ? "NRd [kN]" : "VRd [kN]");
        etichetta(*this, c.ratio, c.frame, 6480, 300, 1480, 300,
                  trazione ? "βN = NSd / NRd" : "βV = VSd / VRd");
        etichetta(*this, std::string(c.ratio) + "Limit", c.frame, 6960, 600, 900, 300, "< 1");
    }
    const char* righe[] = {"Label35", "Label36", "Label37", "Label38",
                           "Label44", "Label45", "Label46", "Label50"};
    for (int i = 0; i < 8; ++i) {
        Frame* frame = i < 4 ? &Frame5 : &Frame2;
        const int top = 960 + 480 * (i % 4);
        etichetta(*this, righe[i], frame, 120, top + 40, 2200, 300, "", times12);
        const ResultRow r = riga(i + 1);
        r.acting->move(2400, top, 1100, 375);
        r.resistance->move(4920, top, 1100, 375);
        r.ratio->move(ratioLeft, top, ratioWidth, 375);
    }
    etichetta(*this, "headBetaNmax", &Frame1, 240, 520, 800, 300, "βN,max", times12);
    betaNmax.move(1080, 480, ratioWidth, 375);
    etichetta(*this, "headBetaVmax", &Frame1, 2640, 520, 800, 300, "βV,max", times12);
    betaVmax.move(3480, 480, ratioWidth, 375);
    etichetta(*this, "headBetaNV", &Frame1, 4680, 520, 2200, 300, "βN,max + βV,max", times12);
    betaNV.move(ratioLeft, 480, ratioWidth, 375);

    for (Label* nota : {&Label41, &Label47, &Label49, &Label48}) {
        nota->setFont(times12);
        nota->setBackColor(neutro);
        nota->setAlignment(Alignment::Center);
        nota->setVisible(false);
    }
    Label41.setCaption("Verifica non necessaria");
    Label47.setCaption("Verifica non necessaria");
    Label49.setCaption("Verification is not required");
    Label48.setCaption("Verification is not required");
    for (Frame* frame : {&Frame5, &Frame2, &Frame1}) {
        frame->setFont(fontOf("Times New Roman", 12, true));
        frame->setBackColor(neutro);
    }
    for (Image* icon : {&aiuto15, &aiuto16, &aiuto17}) {
        icona_aiuto(*icon);
        const std::string name = icon->name();
        icon->Click += [this, name] { help::apri_aiuto(this->program(), name); };
    }

    // Hidden labels that keep the drawn coordinates for the report.
    for (int i = 97; i <= 104; ++i) {
        Label& l = add<Label>("Label" + std::to_string(i), nullptr, 11328, 120, 600, 255);
        l.setVisible(false);
        coordinate_rettangolo.push_back(&l);
    }
    for (int i : {105, 106, 107, 108, 109, 111, 112, 113}) {
        Label& l = add<Label>("Label" + std::to_string(i), nullptr, 11328, 120, 600, 255);
        l.setVisible(false);
        coordinate_ancoranti.push_back(&l);
    }

    ridisegno_su_movimento(*this, {&Frame5, &Frame2, &Frame1, &Picture1}, true);
    // A click anywhere but on a help icon hides the detail windows; the loads window stays.
    auto nascondi = [this] {
        for (const char* name : {"Ancoraggi22", "Ancoraggi44", "Ancoraggi88"})
            nascondi_se_visibile(this->program(), name);
    };
    Click += nascondi;
    for (Control* c : controls())
        if (c->kind() != ControlKind::Image) c->Click += nascondi;
    Load += [this] { writeTexts(); };
    connectScrolling(*this);
}

TextBox& Ancoraggi33::box(const char* name, Frame& frame) {
    TextBox& b = add<TextBox>(name, &frame);
    stile_risultato(b, false);
    return b;
}

ResultRow Ancoraggi33::riga(int numero) const {
    static constexpr const char* nomi[8][3] = {{"Text13", "Text5", "Text42"}, {"Text9", "Text23", "Text43"},
                                               {"Text8", "Text59", "Text41"}, {"Text10", "Text37", "Text44"},
                                               {"Text6", "Text49", "Text2"},  {"Text7", "Text53", "Text3"},
                                               {"Text11", "Text12", "Text4"}, {"Text18", "Text20", "Text19"}};
    const auto& n = nomi[numero - 1];
    return {&control<TextBox>(n[0]), &control<TextBox>(n[1]), &control<TextBox>(n[2])};
}

void Ancoraggi33::writeTexts() {
    const int code = lingua(program());
    if (code != common::Italian && code != common::English) return;
    struct Testo {
        const char* control;
        const char* italiano;
        const char* inglese;
    };
    static constexpr Testo testi[] = {
        {"Frame5", "Verifiche Trazione", "Tension verification"},
        {"Frame2", "Verifiche Taglio", "Shear verification"},
        {"Frame1", "Azione combinata", "Combined load"},
        {"Label18", "Tipo di rottura", "Failure Type"},
        {"Label13", "Tipo di rottura", "Failure Type"},
        {"Label35", "Acciaio", "Steel"},
        {"Label44", "Acciaio", "Steel"},
        {"Label36", "Pull-out", "Pull-out"},
        {"Label37", "Rottura mattone", "Brick breakout"},
        {"Label38", "Pull-out mattone", "Pull-out of brick"},
        {"Label45", "Locale mattone", "Local brick"},
        {"Label46", "Bordo", "Edge"},
        {"Label50", "Estrazione mattone", "Pushing out of brick"},
        {"Label20", "Carico sollecitante", "Load acting"},
        {"Label14", "Carico sollecitante", "Load acting"},
        {"Label22", "Carico resistente", "Resistance"},
        {"Label16", "Carico resistente", "Resistence"},
    };
    for (const Testo& t : testi)
        control(t.control).setCaption(byLanguage(code, t.italiano, t.inglese));
}

// ---------------------------------------------------------------------------------------------
// Detail windows.

DetailWindow::DetailWindow(Program& program, const char* name) : Form(program, name) {}

TextBox& DetailWindow::riga(Frame& frame, const char* name, int top, const char* simbolo, const char* unita) {
    // From the frame's border line leftwards: the unit ("N/mm²" the widest), the box, wide enough
    // for a grouped value with its sign in its bold face, and the symbol in what is left, which
    // the wider frames give to their longer symbols ("NRk,pb").
    constexpr int unitWidth = 570, boxWidth = 960, gap = 15;
    const int unitLeft = frame.width() - 45 - unitWidth;
    const int boxLeft = unitLeft - gap - boxWidth;
    Label& s = add<Label>(std::string("symbol") + name, &frame, 100, top + 30, boxLeft - 100, 300);
    s.setCaption(simbolo);
    s.setFont(fontOf("Times New Roman", 11, true));
    s.setBackColor(neutro);
    TextBox& box = add<TextBox>(name, &frame, boxLeft, top, boxWidth, 345);
    stile_risultato(box, false);
    box.setFont(fontOf("Times New Roman", 11, true));
    box.setBackColor(colors::white);
    if (*unita != '\0') {
        Label& u = add<Label>(std::string("unit") + name, &frame, unitLeft, top + 30, unitWidth, 300);
        u.setCaption(unita);
        u.setFont(fontOf("Times New Roman", 10));
        u.setBackColor(neutro);
    }
    return box;
}

namespace {

struct RigaDettaglio {
    const char* box;
    const char* simbolo;
    const char* unita;
};

void colonna(DetailWindow& finestra, Frame& frame, int primo, std::initializer_list<RigaDettaglio> righe,
             TextBox& (DetailWindow::*aggiungi)(Frame&, const char*, int, const char*, const char*)) {
    int top = primo;
    for (const RigaDettaglio& r : righe) {
        (finestra.*aggiungi)(frame, r.box, top, r.simbolo, r.unita);
        top += 480;
    }
}

struct TestoDettaglio {
    const char* control;
    const char* italiano;
    const char* inglese;
};

void testi_per_lingua(Form& form, std::initializer_list<TestoDettaglio> testi) {
    const int code = lingua(form.program());
    if (code != common::Italian && code != common::English) return;
    for (const TestoDettaglio& t : testi)
        form.control(t.control).setCaption(byLanguage(code, t.italiano, t.inglese));
}

void cornici(Form&, std::initializer_list<Frame*> frames) {
    for (Frame* f : frames) {
        f->setFont(times10);
        f->setBackColor(neutro);
    }
}

} // namespace

Ancoraggi44::Ancoraggi44(Program& program) : DetailWindow(program, Name) {
    // Down to the shear details, which "Dettagli" puts at 1920 + 4500 = 6420.
    finestra_dettaglio_base(*this, 10455, 4500);
    auto aggiungi = &DetailWindow::riga;
    colonna(*this, Frame1, 360,
            {{"Text3", "NRk,s", "kN"},
             {"Text1", "γMs", ""},
             {"Text4", "NRd,s", "kN"},
             {"Text13", "NhSd", "kN"},
             {"Text14", "βN,s", ""}},
            aggiungi);
    colonna(*this, Frame3, 600,
            {{"Text21", "NRk,p", "kN"},
             {"Text7", "αj", ""},
             {"Text22", "γMm", ""},
             {"Text23", "NRd,p", "kN"},
             {"Text9", "NhSd", "kN"},
             {"Text17", "βN,p", ""}},
            aggiungi);
    colonna(*this, Frame2, 360,
            {{"Text2", "NRk,b", "kN"},
             {"Text5", "αj", ""},
             {"Text6", "αg,N", ""},
             {"Text57", "γMm", ""},
             {"Text59", "NRd,b", "kN"},
             {"Text8", "NgSd", "kN"},
             {"Text19", "βN,b", ""}},
            aggiungi);
    colonna(*this, Frame4, 300,
            {{"Text27", "Ao", "cm²"},
             {"Text28", "Av", "cm²"},
             {"Text49", "fvk0", "MPa"},
             {"Text35", "NRk,pb", "kN"},
             {"Text36", "γMm", ""},
             {"Text37", "NRd,pb", "kN"},
             {"Text10", "NgSd", "kN"},
             {"Text25", "βN,pb", ""}},
            aggiungi);
    // Two boxes that carry no value.
    for (const char* spare : {"Text12", "Text26"}) {
        TextBox& b = add<TextBox>(spare, spare == std::string("Text12") ? &Frame3 : nullptr, 2040, 0, 10, 10);
        b.setVisible(false);
    }
    Label& pedice = add<Label>("Label143", &Frame4, 1000, 0, 10, 10);
    pedice.setVisible(false);
    pedice.setCaption("o");
    cornici(*this, {&Frame1, &Frame3, &Frame2, &Frame4});
    Label153.setFont(fontOf("Times New Roman", 15.75, true));
    Label153.setBackColor(neutro);
    Label153.setCaption("TRAZIONE");
    Command1.setCaption("Chiudi Dettagli");
    pulsante(Command1);
    Frame1.setCaption("Rottura acciaio");
    Frame3.setCaption("Rottura Pull-out");
    Frame2.setCaption("Rottura mattone");
    Frame4.setCaption("Rottura Pull-out mattone");
    Load += [this] {
        testi_per_lingua(*this, {{"Command1", "Chiudi Dettagli", "Close details"},
                                 {"Label153", "TRAZIONE", " TENSION"},
                                 {"Frame1", "Rottura acciaio", "Steel failure"},
                                 {"Frame3", "Rottura pull-out", "Pull-out failure"},
                                 {"Frame2", "Rottura mattone", "Brick breakout failure"},
                                 {"Frame4", "Rottura pull-out mattone", "Pull out of brick failure"},
                                 {"Label143", "o", "h"}});
    };
    // Closing the tension details closes the certification data and, when shown, the shear details.
    Command1.Click += [this] {
        Program& p = this->program();
        const bool taglio = p.loaded(Ancoraggi22::Name) != nullptr && p.loaded(Ancoraggi22::Name)->visible();
        p.unload(*this);
        p.unload(Ancoraggi88::Name);
        p.form(Ancoraggi88::Name).hide();
        p.form(Soll::Name).hide();
        if (taglio) {
            p.unload(Ancoraggi22::Name);
            p.form(Ancoraggi88::Name).hide();
        }
    };
    ridisegno_su_movimento(*this, {&Frame1, &Frame2, &Frame3, &Frame4}, false);
}

Ancoraggi22::Ancoraggi22(Program& program) : DetailWindow(program, Name) {
    finestra_dettaglio_base(*this, 10455, 6420);
    auto aggiungi = &DetailWindow::riga;
    colonna(*this, Frame6, 360,
            {{"Text47", "VRk,s", "kN"},
             {"Text48", "γMs,V", ""},
             {"Text49", "VRd,s", "kN"},
             {"Text13", "VhSd", "kN"},
             {"Text17", "βV,s", ""}},
            aggiungi);
    colonna(*this, Frame7, 600,
            {{"Text2", "VRk,b", "kN"},
             {"Text5", "αj", ""},
             {"Text6", "αg,V", ""},
             {"Text57", "γMm", ""},
             {"Text59", "VRd,b", "kN"},
             {"Text8", "VgSd", "kN"},
             {"Text19", "βV,b", ""}},
            aggiungi);
    colonna(*this, Frame8, 240,
            {{"Text73", "k", ""},
             {"Text74", "dnom", "mm"},
             {"Text75", "hef", "mm"},
             {"Text76", "fb", "N/mm²"},
             {"Text77", "c1", "mm"},
             {"Text82", "VRk,c", "kN"},
             {"Text1", "αj", ""},
             {"Text18", "αg,V", ""},
             {"Text83", "γMm,V", ""},
             {"Text84", "VRd,c", "kN"},
             {"Text3", "VgSd", "kN"},
             {"Text12", "βV,c", ""}},
            aggiungi);
    colonna(*this, Frame4, 360,
            {{"Text27", "Ao", "cm²"},
             {"Text16", "fvk0", "MPa"},
             {"Text35", "VRk,pb", "kN"},
             {"Text36", "γMm,V", ""},
             {"Text37", "VRd,pb", "kN"},
             {"Text15", "VgSd", "kN"},
             {"Text25", "βV,pb", ""}},
            aggiungi);
    TextBox& spare = add<TextBox>("Text14", nullptr, 1800, 960, 10, 10);
    spare.setVisible(false);
    Label& pedice = add<Label>("Label45", &Frame4, 1000, 0, 10, 10);
    pedice.setVisible(false);
    pedice.setCaption("o");
    Label& ef = add<Label>("Label145", &Frame8, 1000, 0, 10, 10);
    ef.setVisible(false);
    ef.setCaption("ef");
    cornici(*this, {&Frame6, &Frame7, &Frame8, &Frame4});
    Label44.setFont(fontOf("Times New Roman", 15.75, true));
    Label44.setBackColor(neutro);
    Label44.setCaption("TAGLIO");
    Command1.setCaption("Chiudi Dettagli");
    pulsante(Command1);
    Frame6.setCaption("Rottura acciaio");
    Frame7.setCaption("Rottura locale mattone");
    Frame8.setCaption("Rottura bordo ");
    Frame4.setCaption("Rottura estraz. mattone");
    Load += [this] {
        testi_per_lingua(*this, {{"Command1", "Chiudi Dettagli", "Close details"},
                                 {"Label44", "TAGLIO", " SHEAR"},
                                 {"Frame6", "Rottura acciaio", "Steel failure"},
                                 {"Frame7", "Rottura locale mattone", "Local brick failure"},
                                 {"Frame8", "Rottura bordo", "Edge failure"},
                                 {"Frame4", "Rottura estraz. mattone", "Pushing out of brick"},
                                 {"Label45", "o", "h"}});
    };
    Command1.Click += [this] {
        Program& p = this->program();
        p.unload(*this);
        p.unload(Ancoraggi88::Name);
        p.form(Ancoraggi88::Name).hide();
        p.form(Soll::Name).hide();
        p.form<Ancoraggi33>().Picture1.canvas().cls();
    };
    ridisegno_su_movimento(*this, {&Frame4, &Frame6, &Frame7, &Frame8}, false);
}

Ancoraggi88::Ancoraggi88(Program& program) : DetailWindow(program, Name) {
    // Down to the details, which "Dettagli" puts at 1920.
    finestra_dettaglio_base(*this, 10455, 1920);
    DetailWindow& self = *this;
    const RigaDettaglio prima[] = {
        {"Text14", "MRk,s", "Nm"}, {"Text17", "scr,N", "mm"}, {"Text16", "ccr,N", "mm"}};
    const RigaDettaglio seconda[] = {
        {"Text1", "d0", "mm"}, {"Text62", "scr,V", "mm"}, {"Text63", "ccr,V", "mm"}};
    for (int i = 0; i < 3; ++i) {
        TextBox& a = self.riga(Frame3, prima[i].box, 420, prima[i].simbolo, prima[i].unita);
        TextBox& b = self.riga(Frame3, seconda[i].box, 1020, seconda[i].simbolo, seconda[i].unita);
        // Three columns in the frame: symbol, box and unit closer together.
        for (TextBox* box : {&a, &b}) {
            const int shift = 1940 * i;
            const struct {
                const char* prefix;
                int left, width;
            } parts[] = {{"symbol", 80, 620}, {"", 700, 960}, {"unit", 1675, 300}};
            for (const auto& part : parts) {
                Control& c = control(std::string(part.prefix) + box->name());
                c.move(part.left + shift, c.top(), part.width, c.height());
            }
        }
    }
    // The one box open to typing passes its keys to the scrolling of the document area.
    TextBox& scorrimento = add<TextBox>("Text3", nullptr, 2160, 120, 10, 10);
    scorrimento.setBorder(false);
    scorrimento.setVisible(false);
    cornici(*this, {&Frame3});
    Frame3.setCaption("Dati Certificazione");
    Command10.setCaption("Sollecitazioni");
    pulsante(Command10);
    Command10.setBackColor(rgb(192, 192, 255));
    Load += [this] {
        testi_per_lingua(*this, {{"Frame3", "Dati Certificazione", "Certification Data"},
                                 {"Command10", "Sollecitazioni", "Loads"}});
    };
    Command10.Click += [this] {
        Soll& soll = this->program().form<Soll>();
        soll.show();
        soll.move(0, 0);
        soll.chooseScheme();
    };
    ridisegno_su_movimento(*this, {&Frame3}, false);
    connectScrolling(*this);
}

Soll::Soll(Program& program) : Form(program, Name) {
    finestra_dettaglio_base(*this, 7635, 3210);
    const char* tensioni[] = {"Text14", "Text1", "Text4", "Text2"};
    const char* tagli[] = {"Text17", "Text62", "Text6", "Text5"};
    for (int i = 0; i < 4; ++i) {
        const int top = 495 + 600 * i - 240;
        const std::string n = std::to_string(i + 1);
        etichetta(*this, "symbolN" + n, &Frame3, 120, top + 40, 500, 300, "N" + n, times12);
        TextBox& N = add<TextBox>(tensioni[i], &Frame3, 600, top, 1100, 375);
        stile_risultato(N, true);
        N.setBackColor(colors::white);
        etichetta(*this, "unitN" + n, &Frame3, 1750, top + 40, 400, 300, "kN", times10);
        etichetta(*this, "symbolV" + n, &Frame3, 2200, top + 40, 500, 300, "V" + n, times12);
        TextBox& V = add<TextBox>(tagli[i], &Frame3, 2680, top, 1100, 375);
        stile_risultato(V, true);
        V.setBackColor(colors::white);
        etichetta(*this, "unitV" + n, &Frame3, 3830, top + 40, 400, 300, "kN", times10);
    }
    // The schemes of one, two and four anchors, numbered as the loads are.
    const char* schemi[][2] = {{"OLE1", "schema_1.png"}, {"OLE2", "schema_2.png"}, {"OLE3", "schema_4.png"}};
    for (const auto& s : schemi) {
        Image& image = add<Image>(s[0], &Frame3, 4305, 180, 3015, 2535);
        image.setPicture(std::string("immagini/muratura/") + s[1]);
        image.setStretch(true);
    }
    cornici(*this, {&Frame3});
    Frame3.setCaption("Sollecitazioni");
    Command1.setCaption("Esci");
    pulsante(Command1);
    Load += [this] {
        testi_per_lingua(*this, {{"Frame3", "Sollecitazioni", "Loads"}, {"Command1", "Esci", "Exit"}});
        chooseScheme();
    };
    Command1.Click += [this] { hide(); };
    ridisegno_su_movimento(*this, {&Frame3}, false);
    connectScrolling(*this);
}

TextBox& Soll::NSdanc(int anchor) const {
    static constexpr const char* nomi[] = {"Text14", "Text1", "Text4", "Text2"};
    return control<TextBox>(nomi[anchor - 1]);
}

TextBox& Soll::VSdanc(int anchor) const {
    static constexpr const char* nomi[] = {"Text17", "Text62", "Text6", "Text5"};
    return control<TextBox>(nomi[anchor - 1]);
}

void Soll::chooseScheme() {
    const auto& sorgente = resultsSource(program());
    if (!sorgente.numero_ancoranti) return;
    const int n = sorgente.numero_ancoranti(program());
    const char* mostrato = n == 1 ? "OLE1" : n == 2 ? "OLE2" : n == 4 ? "OLE3" : nullptr;
    if (mostrato == nullptr) return;
    for (const char* name : {"OLE1", "OLE2", "OLE3"})
        control(name).setVisible(std::string(name) == mostrato);
}

void defineWindows(Program& program) {
    program.define<Ancoraggi33>();
    program.define<Ancoraggi44>();
    program.define<Ancoraggi22>();
    program.define<Ancoraggi88>();
    program.define<Soll>();
    // The detail and loads windows come into being hidden, whoever touches them first.
    program.FormLoaded += [](Form& form) {
        for (const char* name : {Ancoraggi44::Name, Ancoraggi22::Name, Ancoraggi88::Name, Soll::Name})
            if (form.name() == name) form.hide();
    };
}

} // namespace tenacor::masonry::results
