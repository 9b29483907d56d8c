// The masonry results window: the tension, shear and combined ratios beside the plan.
#include "ancoraggi33.h"

#include "common/language.h"
#include "masonry/help/help_windows.h"
#include "result_window_looks.h"
#include "results_windows.h"

namespace tenacor::masonry::results {

using namespace tenacor::forms;
using common::byLanguage;
using common::lingua;

namespace {

// The ratio boxes take a grouped value with its sign ("-1.234,56") in the bold 12-point face and
// end at the inner edge of their 7995-wide frame.
constexpr int ratioWidth = 1020, ratioLeft = 7950 - ratioWidth;

void helpIcon(Image& icon) {
    icon.setPicture("immagini/muratura/aiuto.png");
    icon.setStretch(true);
    icon.setMousePointer(MousePointer::Hand);
}

// A window that is not loaded comes back as null and is skipped, so a click only touches detail
// windows that are really on screen.
void hideIfVisible(Program& program, const char* name) {
    if (Form* f = program.loaded(name); f != nullptr && f->visible()) f->hide();
}

} // namespace

// The frames and boxes already exist when this body runs, because the member initialisers in the
// header add them. Here they get their places, looks and handlers. The loop that connects the
// clicks walks controls(), so it has to stay after the last add.
Ancoraggi33::Ancoraggi33(Program& program) : Form(program, Name) {
    baseDetailWindow(*this, 18975, 7200);
    Picture1.setBackColor(colors::white);
    Picture1.setTabStop(false);

    // Heads of the tension and shear frames.
    struct Columns {
        // The frame also tells the two entries apart: the loop compares its address with Frame5 to
        // choose the tension texts.
        Frame* frame;
        const char* type;
        const char* acting;
        const char* resisting;
        const char* ratio;
    };
    // These are control names, and two more kinds are built from them: the unit head adds "Unit"
    // ("Label20Unit") and the limit head adds "Limit" ("headRatioNLimit").
    const Columns columns[] = {{&Frame5, "Label18", "Label20", "Label22", "headRatioN"},
                               {&Frame2, "Label13", "Label14", "Label16", "headRatioV"}};
    for (const Columns& c : columns) {
        const bool isTension = c.frame == &Frame5;
        label(*this, c.type, c.frame, 120, 480, 2100, 300, "Tipo di rottura");
        label(*this, c.acting, c.frame, 2040, 300, 2300, 300, "Carico sollecitante");
        label(*this, std::string(c.acting) + "Unit", c.frame, 2400, 600, 1500, 300,
              isTension ? "NSd [kN]" : "VSd [kN]");
        label(*this, c.resisting, c.frame, 4560, 300, 1900, 300, "Carico resistente");
        label(*this, std::string(c.resisting) + "Unit", c.frame, 4920, 600, 1500, 300,
              isTension ? "NRd [kN]" : "VRd [kN]");
        label(*this, c.ratio, c.frame, 6480, 300, 1480, 300, isTension ? "βN = NSd / NRd" : "βV = VSd / VRd");
        label(*this, std::string(c.ratio) + "Limit", c.frame, 6960, 600, 900, 300, "< 1");
    }
    // In the order of resultRow, 1 to 4 in Frame5 and 5 to 8 in Frame2, so that names and boxes
    // stand on the same line.
    const char* lines[] = {"Label35", "Label36", "Label37", "Label38",
                           "Label44", "Label45", "Label46", "Label50"};
    for (int i = 0; i < 8; ++i) {
        Frame* frame = i < 4 ? &Frame5 : &Frame2;
        // The remainder starts the second frame again at the top: i = 5 gives 960 + 480 * 1 =
        // 1440, the second line of Frame2.
        const int top = 960 + 480 * (i % 4);
        // The caption stays empty until writeTexts fills it on Load.
        label(*this, lines[i], frame, 120, top + 40, 2200, 300, "", times12);
    }
    for (int i = 0; i < 8; ++i) {
        const int top = 960 + 480 * (i % 4);
        // resultRow counts from 1, the loop from 0. The boxes were added without a place, and this
        // gives them one.
        const ResultRow r = resultRow(i + 1);
        r.acting->move(2400, top, 1100, 375);
        r.resistance->move(4920, top, 1100, 375);
        r.ratio->move(ratioLeft, top, ratioWidth, 375);
    }
    label(*this, "headBetaNmax", &Frame1, 240, 520, 800, 300, "βN,max", times12);
    betaNmax.move(1080, 480, ratioWidth, 375);
    label(*this, "headBetaVmax", &Frame1, 2640, 520, 800, 300, "βV,max", times12);
    betaVmax.move(3480, 480, ratioWidth, 375);
    label(*this, "headBetaNV", &Frame1, 4680, 520, 2200, 300, "βN,max + βV,max", times12);
    // All three frames share the same left and width, so ratioLeft = 6930 puts the sum exactly
    // under the ratio columns of the frames above.
    betaNV.move(ratioLeft, 480, ratioWidth, 375);

    // The notes lie in pairs on the same spot, one Italian and one English: 41 and 49 at 1920, the
    // edge line, 47 and 48 at 2400, the last shear line. Show at most one of each pair, because
    // they cover each other and the boxes of their line.
    for (Label* note : {&Label41, &Label47, &Label49, &Label48}) {
        note->setFont(times12);
        note->setBackColor(neutral);
        note->setAlignment(Alignment::Center);
        note->setVisible(false);
    }
    Label41.setCaption("Verifica non necessaria");
    Label47.setCaption("Verifica non necessaria");
    Label49.setCaption("Verification is not required");
    Label48.setCaption("Verification is not required");
    for (Frame* frame : {&Frame5, &Frame2, &Frame1}) {
        frame->setFont(fontOf("Times New Roman", 12, true));
        frame->setBackColor(neutral);
    }
    for (Image* icon : {&aiuto15, &aiuto16, &aiuto17}) {
        helpIcon(*icon);
        // Copied into the handler by value, since this local is gone when the click comes.
        const std::string name = icon->name();
        icon->Click += [this, name] { help::apri_aiuto(this->program(), name); };
    }

    // Hidden labels that keep the drawn coordinates for the report.
    for (int i = 97; i <= 104; ++i) {
        Label& l = add<Label>("Label" + std::to_string(i), nullptr, 11328, 120, 600, 255);
        l.setVisible(false);
        // Readers go by the position in the vector, so labels must be added in this order.
        coordinate_rettangolo.push_back(&l);
    }
    // The numbers skip 110; the index in the vector, not the label number, counts.
    for (int i : {105, 106, 107, 108, 109, 111, 112, 113}) {
        Label& l = add<Label>("Label" + std::to_string(i), nullptr, 11328, 120, 600, 255);
        l.setVisible(false);
        coordinate_ancoranti.push_back(&l);
    }

    redrawOnMove(*this, {&Frame5, &Frame2, &Frame1, &Picture1}, true);
    // A click anywhere but on a help icon hides the detail windows; the loads window stays.
    auto hide = [this] {
        for (const char* name : {"Ancoraggi22", "Ancoraggi44", "Ancoraggi88"})
            hideIfVisible(this->program(), name);
    };
    Click += hide;
    // Images are left out because their click opens the help. Controls added after this loop would
    // not hide the detail windows.
    for (Control* c : controls())
        if (c->kind() != ControlKind::Image) c->Click += hide;
    // The language is read at each Load, not when the window is built.
    Load += [this] { writeTexts(); };
}

// Called from the member initialisers in the header, so the frame passed in must be declared above
// the box. The box gets no place here; the constructor moves it later.
TextBox& Ancoraggi33::box(const char* name, Frame& frame) {
    TextBox& b = add<TextBox>(name, &frame);
    resultStyle(b, false);
    return b;
}

// Finds the controls by name on each call. The number must lie in 1 to 8, as it indexes both
// tables unchecked. For example, 7 gives Text11, Text12 and Text4 with Label46, the edge row.
ResultRow Ancoraggi33::resultRow(int number) const {
    // Each row holds acting value, resistance and ratio, in the order of the ResultRow members.
    static constexpr const char* names[8][3] = {
        {"Text13", "Text5", "Text42"},  {"Text9", "Text23", "Text43"}, {"Text8", "Text59", "Text41"},
        {"Text10", "Text37", "Text44"}, {"Text6", "Text49", "Text2"},  {"Text7", "Text53", "Text3"},
        {"Text11", "Text12", "Text4"},  {"Text18", "Text20", "Text19"}};
    static constexpr const char* labels[8] = {"Label35", "Label36", "Label37", "Label38",
                                              "Label44", "Label45", "Label46", "Label50"};
    const auto& n = names[number - 1];
    return {&control<TextBox>(n[0]), &control<TextBox>(n[1]), &control<TextBox>(n[2]),
            &control<Label>(labels[number - 1])};
}

// With a language other than Italian or English nothing is written, so the captions keep what they
// had and the row names stay empty if no earlier call filled them.
void Ancoraggi33::writeTexts() {
    const int code = lingua(program());
    if (code != common::Italian && code != common::English) return;
    struct Text {
        const char* control;
        const char* italian;
        const char* english;
    };
    // Texts that read the same in both languages, such as units and ratio heads, are set once in
    // the constructor. The "not required" notes are missing too, as they have a label for each
    // language.
    static constexpr Text texts[] = {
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
        {"Label16", "Carico resistente", "Resistance"},
    };
    for (const Text& t : texts)
        control(t.control).setCaption(byLanguage(code, t.italian, t.english));
}

} // namespace tenacor::masonry::results
