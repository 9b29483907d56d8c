#include "bar_verification_window.h"

#include "common/language.h"
#include "designer/base/design_events.h"
#include "verification_help.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <tuple>

namespace tenacor::designer::section {

using namespace tenacor::forms;

namespace {

struct Text {
    const char* control;
    const char* italian;
    const char* english;
};

// Captions by language; the design keeps the Italian ones.
constexpr Text texts[] = {
    {"Frame5", "Verifiche Trazione", "Tension verification"},
    {"Frame2", "Verifiche Taglio", "Shear verification"},
    {"Frame1", "Azione combinata", "Combined load"},
    {"Label18", "Tipo di rottura", "Failure Type"},
    {"Label13", "Tipo di rottura", "Failure Type"},
    {"Label35", "Acciaio", "Steel"},
    {"Label44", "Acciaio", "Steel"},
    {"Label36", "Cono calcestruzzo", "Concrete cone"},
    {"Label37", "Combinata", "Combined"},
    {"Label38", "Splitting", "Splitting"},
    {"Label46", "Bordo", "Edge"},
    {"Label20", "Carico sollecitante", "Load acting"},
    {"Label14", "Carico sollecitante", "Load acting"},
    {"Label22", "Carico resistente", "Resistance"},
    {"Label16", "Carico resistente", "Resistance"},
    {"Command1", "Calcola", "Calculate"},
    {"Command2", "Esporta in excel", "Export to excel"},
    {"Command4", "Dettagli", "Details"},
    // The notices of a waived check stand in both languages, one of each pair shown.
    {"Label47", "Verifica non necessaria", "Verifica non necessaria"},
    {"Label41", "Verifica non necessaria", "Verifica non necessaria"},
    {"Label48", "Verification is not required", "Verification is not required"},
    {"Label49", "Verification is not required", "Verification is not required"},
};

// Columns of the check frames and the rows of each [twips]. The window keeps a title bar, so the
// frames stand closer than on a window without one for the whole layout to show in its height.
constexpr int actingLeft = 2400, resistanceLeft = 4920, ratioLeft = 6960;
// Wide enough for a grouped value with its sign or its ten-thousands ("-1.234,56", "12.345,67") in
// the bold 12-point face; the ratio ends clear of the frame's border, as the acting value and the
// resistance do.
constexpr int boxWidth = 1050, boxHeight = 375;
constexpr int frameLeft = 70, frameWidth = 7995;
constexpr int ratioBoxLeft = frameWidth - 120 - boxWidth;
constexpr int firstRowTop = 840, rowStep = 420;
constexpr int symbolTop = 510;
// The frames stand under the verdict line, which the base keeps at the window's top.
constexpr int tensionTop = 465, shearTop = 3120, interactionTop = 5370;
// The interaction's symbols, exponents and boxes stand low enough in their frame for its help icon
// at the top right to leave "< 1" in view.
constexpr int interactionShift = 240;

const Font boxFont = fontOf("Times New Roman", 12, true);
const Font symbolFont = fontOf("Times New Roman", 11);
const Font subscriptFont = fontOf("Times New Roman", 8);

// Locked by the base, not disabled: a disabled box is drawn grey and would hide the colour of its
// ratio. Borderless, the value right-aligned.
void resultBoxLook(TextBox& box) {
    box.setFont(boxFont);
    box.setBorder(false);
    box.setAlignment(Alignment::Right);
}

void placeRow(const ResultRow& row, int top) {
    row.acting->move(actingLeft, top, boxWidth, boxHeight);
    row.resistance->move(resistanceLeft, top, boxWidth, boxHeight);
    row.ratio->move(ratioBoxLeft, top, boxWidth, boxHeight);
    for (TextBox* box : {row.acting, row.resistance, row.ratio})
        resultBoxLook(*box);
}

} // namespace

Barre3::Barre3(Program& program) : VerificationWindow(program, Name, 7230) {
    setClientSize(18975, 7230 - 405);
    verdict.move(frameLeft, 45, frameWidth, 330);
    Frame5.move(frameLeft, tensionTop, frameWidth, 2580);
    Frame2.move(frameLeft, shearTop, frameWidth, 2160);
    Frame1.move(frameLeft, interactionTop, frameWidth, 1095 + interactionShift);
    for (int i = 0; i < 4; ++i)
        placeRow(tension[i], firstRowTop + i * rowStep);
    for (int i = 0; i < 3; ++i)
        placeRow(shear[i], firstRowTop + i * rowStep);
    // The interaction: beta_N,max ^ alpha + beta_V,max ^ alpha = beta_NV.
    interaction.acting->move(1080, 480 + interactionShift, boxWidth, boxHeight);
    interaction.resistance->move(3720, 480 + interactionShift, boxWidth, boxHeight);
    interaction.ratio->move(ratioBoxLeft, 480 + interactionShift, boxWidth, boxHeight);
    for (TextBox* box : {interaction.acting, interaction.resistance, interaction.ratio})
        resultBoxLook(*box);
    // Each exponent raised just after the subscript of its beta, where it reads as a power.
    esponente_N.move(1800, 135 + interactionShift, 360, 255);
    esponente_V.move(4440, 135 + interactionShift, 360, 255);

    // The base names its rows, column heads and interaction for the rods; the bar window carries
    // its own.
    for (Control* c : controls())
        if (c->kind() == ControlKind::Label)
            for (const char* prefix : {"riga_", "testata_", "simbolo_", "formula_"})
                if (c->name().rfind(prefix, 0) == 0) c->setVisible(false);
    etichetta_rottura_combinata.move(120, 1740, 2160, 300);

    // The notices of a waived check lie over its row, between acting load and resistance.
    for (Label* notice : {&Label47, &Label48})
        notice->move(actingLeft, firstRowTop + 3 * rowStep + 60, resistanceLeft + boxWidth - actingLeft, 300);
    for (Label* notice : {&Label41, &Label49})
        notice->move(actingLeft, firstRowTop + 2 * rowStep + 60, resistanceLeft + boxWidth - actingLeft, 300);
    for (Label* notice : {&Label47, &Label48, &Label41, &Label49}) {
        notice->setAlignment(Alignment::Center);
        notice->setFont(fontOf("MS Sans Serif", 10, true));
    }

    // Symbols of the columns: N Sd, N Rd and the ratio with its limit; V in the shear frame; the
    // interaction as beta_N,max ^ alpha + beta_V,max ^ alpha = beta_N,V over its three boxes.
    const auto symbol = [this](Frame& frame, const std::string& id, int left, int top, const char* letter,
                               const char* subscript, const char* after) {
        Label& main = add<Label>(id + "Symbol", &frame, left, top, 240, 300);
        main.setCaption(letter);
        Label& sub = add<Label>(id + "Subscript", &frame, left + 200, top + 120, 600, 240);
        sub.setCaption(subscript);
        sub.setFont(subscriptFont);
        Label& rest =
            add<Label>(id + "After", &frame,
                       left + 200 + 130 * static_cast<int>(std::string(subscript).size()), top, 900, 300);
        rest.setCaption(after);
        for (Label* l : {&main, &rest})
            l->setFont(symbolFont);
        for (Label* l : {&main, &sub, &rest})
            l->setTransparent(true);
    };
    for (auto [frame, letter, id] :
         {std::tuple{&Frame5, "N", "tension"}, std::tuple{&Frame2, "V", "shear"}}) {
        symbol(*frame, std::string(id) + "Acting", actingLeft, symbolTop, letter, "Sd", "[kN]");
        symbol(*frame, std::string(id) + "Resistance", resistanceLeft, symbolTop, letter, "Rd", "[kN]");
        symbol(*frame, std::string(id) + "Ratio", ratioLeft, symbolTop, "\u03b2", letter, "< 1");
    }
    symbol(Frame1, "interactionN", 1080, 180 + interactionShift, "\u03b2", "N,max", "");
    symbol(Frame1, "interactionV", 3720, 180 + interactionShift, "\u03b2", "V,max", "");
    symbol(Frame1, "interactionNV", 6960, 180 + interactionShift, "\u03b2", "N,V", "< 1");
    Label& plus = add<Label>("interactionPlus", &Frame1, 2880, 520 + interactionShift, 300, 300);
    plus.setCaption("+");
    Label& equals = add<Label>("interactionEquals", &Frame1, 5880, 520 + interactionShift, 300, 300);
    equals.setCaption("=");
    for (Label* l : {&plus, &equals})
        l->setFont(symbolFont);

    // Notes beside the frames, the plan and the buttons.
    nota_tre_bordi.move(8160, Frame5.top(), 3135, 1215);
    // Each clause note on the line of the row it qualifies: cone, combined and splitting in tension,
    // the edge in shear.
    const auto rowLine = [](const Frame& frame, int row) {
        return frame.top() + firstRowTop + row * rowStep + 60;
    };
    nota_5224f.move(8160, rowLine(Frame5, 1), 3135, 255);
    nota_5223g.move(8160, rowLine(Frame5, 2), 3135, 255);
    nota_5226.move(8160, rowLine(Frame5, 3), 3135, 255);
    nota_elemento_sottile.move(8160, Frame2.top(), 3090, 1335);
    nota_5234i.move(8160, rowLine(Frame2, 2), 3135, 255);
    for (Label* note : {&nota_tre_bordi, &nota_elemento_sottile})
        note->setWordWrap(true);
    Picture1.move(11328, 960, 7453, 5715);
    layCommands(Command1);

    for (Image* help : {&aiuto15, &aiuto16, &aiuto17}) {
        help->setPicture("immagini/aiuto.png");
        help->setStretch(true);
        help->setMousePointer(MousePointer::Hand);
    }
    const auto help = [this](CheckGroup group) {
        mostra_aiuto_verifiche(this->program(), group);
        // The help stands alone: the detail and loads windows give way to it.
        base::designEvents(this->program()).detailsDismissed(base::barFamily);
    };
    aiuto15.Click += [help] { help(CheckGroup::Tension); };
    aiuto16.Click += [help] { help(CheckGroup::Shear); };
    aiuto17.Click += [help] { help(CheckGroup::Combined); };

    Load += [this] {
        // After the base's captions, which name the rows for the rods.
        const int code = common::lingua(this->program());
        for (const Text& t : texts)
            control(t.control).setCaption(common::byLanguage(code, t.italian, t.english));
        pryOutRow.setCaption("Pry-Out");
    };
    pryOutRow.setCaption("Pry-Out");
    for (const Text& t : texts)
        control(t.control).setCaption(t.italian);

    rowLabels = {&Label35, &Label36, &etichetta_rottura_combinata, &Label38, &Label44, &pryOutRow, &Label46};

    // Labels lie on the window's colour, as the base gives its own.
    for (Control* c : controls())
        if (c->kind() == ControlKind::Label) c->setBackColor(backColor());
}

std::array<Label*, 24> Barre3::coordinateCaptions() const {
    std::array<Label*, 24> captions{};
    std::copy(coordinate_rettangolo.begin(), coordinate_rettangolo.end(), captions.begin());
    std::copy(coordinate_ancoranti.begin(), coordinate_ancoranti.end(), captions.begin() + 8);
    return captions;
}

} // namespace tenacor::designer::section
