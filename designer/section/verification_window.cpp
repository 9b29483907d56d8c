/*
 * Builds the window that shows the results of the checks: rows of acting load, resistance and
 * ratio for tension and shear, an interaction row and a verdict. The base constructor adds the
 * column heads, gives the existing controls their look and clears the verdict, while captions wait
 * for Load, when the language is read. Ancoraggi3 builds on this with its calculate button and the
 * help icons, each of which opens the help of one group of checks.
 */
#include "verification_window.h"

#include "common/language.h"
#include "common/looks.h"
#include "verification_help.h"

#include <string>

namespace tenacor::designer::section {

using namespace tenacor::forms;

namespace {

// The control is found by its name, so a renamed control needs its entry changed too. Labels that
// belong to one language, such as Label47 and Label48, carry the same text in both columns.
struct Text {
    const char* control;
    const char* italian;
    const char* english;
};

// Captions of the skeleton: frames, column heads, row names and buttons.
constexpr Text texts[] = {
    {"Frame5", "Verifiche Trazione", "Tension verification"},
    {"Frame2", "Verifiche Taglio", "Shear verification"},
    {"Frame1", "Azione combinata", "Combined load"},
    {"testata_rottura_Frame5", "Tipo di rottura", "Failure Type"},
    {"testata_agente_Frame5", "Carico sollecitante [kN]", "Load acting [kN]"},
    {"testata_resistenza_Frame5", "Carico resistente [kN]", "Resistance [kN]"},
    {"testata_rottura_Frame2", "Tipo di rottura", "Failure Type"},
    {"testata_agente_Frame2", "Carico sollecitante [kN]", "Load acting [kN]"},
    {"testata_resistenza_Frame2", "Carico resistente [kN]", "Resistance [kN]"},
    {"riga_Text42", "Acciaio", "Steel"},
    {"riga_Text43", "Cono calcestruzzo", "Concrete cone"},
    {"Label37", "Combinata", "Combined"},
    {"riga_Text44", "Splitting", "Splitting"},
    {"riga_Text2", "Acciaio", "Steel"},
    {"riga_Text3", "Pry-Out", "Pry-Out"},
    {"riga_Text4", "Bordo", "Edge"},
    {"Label47", "Verifica non necessaria", "Verifica non necessaria"},
    {"Label48", "Verification is not required", "Verification is not required"},
    {"Label41", "Verifica non necessaria", "Verifica non necessaria"},
    {"Label49", "Verification is not required", "Verification is not required"},
    {"Command2", "Esporta in excel", "Export to excel"},
    {"Command4", "Dettagli", "Details"},
};

// Column heads of a frame of checks: the failure, the acting load, the resistance and the ratio,
// whose symbol is that of the frame's force.
void tested(Form& window, Frame& frame, const char* force) {
    // The frame's name ends the name of each head, as in "testata_agente_Frame5", and the caption
    // table finds the heads by these names.
    const std::string frameName = frame.name();
    // The load heads take two lines: the name, then the unit.
    window.add<Label>("testata_rottura_" + frameName, &frame, 120, 270, 2400, 255);
    window.add<Label>("testata_agente_" + frameName, &frame, 2640, 270, 1420, 450);
    window.add<Label>("testata_resistenza_" + frameName, &frame, 4080, 270, 1500, 450);
    // This head gets its caption here because a formula needs no translation.
    window.add<Label>("testata_rapporto_" + frameName, &frame, 5640, 270, 2280, 255)
        .setCaption(std::string("β = ") + force + " < 1");
}

// With boxes 330 tall, this leaves 30 twips between one row and the next.
constexpr int rowHeight = 360; // twips between result rows
// A ratio or an interaction value as long as "-1.234,56" in the bold face; boxes as tall as it.
constexpr int ratioWidth = 1020, boxHeight = 330;

} // namespace

VerificationWindow::VerificationWindow(Program& program, const char* name, int windowHeight)
    : Form(program, name) {
    // The heads are added before the loop over the controls, so that they take the window's
    // background as well.
    tested(*this, Frame5, "NSd / NRd");
    tested(*this, Frame2, "VSd / VRd");
    setMdiChild(true);
    // Set before the loop and clearVerdict, which both read it back through backColor().
    setBackColor(common::colore_sola_lettura);
    setClientSize(18880, windowHeight - 405);
    // The input and verification windows are the design on screen: they have no close box and a
    // close by the user is refused, so that the main window never stands empty; New, Open and Exit
    // act on the design as a whole.
    setControlBox(false);
    QueryUnload += [](bool& cancel, UnloadMode mode) {
        if (mode == UnloadMode::UserClose) cancel = true;
    };
    // Reaches only the controls that exist by now. Those a derived class adds come later, after
    // this constructor, and must be given their look there.
    for (Control* c : controls()) {
        if (c->kind() == ControlKind::TextBox) {
            // Results in the bold 12-point serif face without border, numbers lined up on their
            // last digit.
            auto* box = static_cast<TextBox*>(c);
            box->setAlignment(Alignment::Right);
            box->setLocked(true);
            box->setBorder(false);
            box->setFont(fontOf("Times New Roman", 12, true));
            box->setBackColor(common::colore_sola_lettura);
        }
        if (c->kind() == ControlKind::Frame || c->kind() == ControlKind::Label) c->setBackColor(backColor());
    }
    for (Label* hidden : {&Label47, &Label48, &Label41, &Label49, &esponente_N, &esponente_V})
        hidden->setVisible(false);
    Picture1.setBackColor(colors::white);
    Command2.setVisible(false);
    Command4.setVisible(false);
    verdict.setFont(fontOf("MS Sans Serif", 10, true));
    verdict.setBorder(true);
    verdict.setAlignment(Alignment::Center);
    clearVerdict();
    // Looked up by name, so the row labels must have been added by this point. The order is the
    // tension rows first, then the shear rows.
    rowLabels = {&control<Label>("riga_Text42"), &control<Label>("riga_Text43"),
                 &etichetta_rottura_combinata,   &control<Label>("riga_Text44"),
                 &control<Label>("riga_Text2"),  &control<Label>("riga_Text3"),
                 &control<Label>("riga_Text4")};
    Load += [this] {
        // The constructor's parameter hides the program() method, hence this->. Reading the
        // language here rather than at construction makes the captions follow the one in force at
        // Load.
        const int code = common::lingua(this->program());
        setCaption(common::byLanguage(code, "Verifica", "Verification"));
        for (const Text& t : texts)
            control(t.control).setCaption(common::byLanguage(code, t.italian, t.english));
    };
}

ResultRow VerificationWindow::rowBoxes(Frame& frame, int row, const char* label, const char* acting,
                                       const char* resistance, const char* ratio) {
    // Row 0 starts at 780, below the two-line heads that end at 270 + 450 = 720; row 3 starts at
    // 780 + 3 * 360 = 1860.
    const int top = 780 + row * rowHeight;
    add<Label>(label, &frame, 120, top + 30, 2400, 255);
    return {&add<TextBox>(acting, &frame, 2640, top, 1260, boxHeight),
            &add<TextBox>(resistance, &frame, 4080, top, 1260, boxHeight),
            &add<TextBox>(ratio, &frame, 5640, top, ratioWidth, boxHeight)};
}

// beta_N,max [Text14]   beta_V,max [Text15]   beta_N,max^a + beta_V,max^a = [Text1]
ResultRow VerificationWindow::interactionRow() {
    constexpr int top = 360;
    add<Label>("simbolo_betaNmax", &Frame1, 120, top + 30, 780, 255).setCaption("βN,max");
    TextBox& betaNmax = add<TextBox>("Text14", &Frame1, 900, top, ratioWidth, boxHeight);
    add<Label>("simbolo_betaVmax", &Frame1, 2040, top + 30, 780, 255).setCaption("βV,max");
    TextBox& betaVmax = add<TextBox>("Text15", &Frame1, 2820, top, ratioWidth, boxHeight);
    add<Label>("formula_betaN", &Frame1, 3960, top + 30, 780, 255).setCaption("βN,max");
    add<Label>("formula_piu", &Frame1, 4980, top + 30, 1140, 255).setCaption("+  βV,max");
    add<Label>("formula_uguale", &Frame1, 6480, top + 30, 240, 255).setCaption("=");
    TextBox& betaNV = add<TextBox>("Text1", &Frame1, 6840, top, ratioWidth, boxHeight);
    // The three boxes fill the places that rowBoxes gives to acting load, resistance and ratio, so
    // interaction.ratio is the box of the sum.
    return {&betaNmax, &betaVmax, &betaNV};
}

// Also called by the constructor, so the window starts without a verdict. The colour is reset
// along with the text, so that no earlier one remains when the label is shown again.
void VerificationWindow::clearVerdict() {
    verdict.setCaption("");
    verdict.setBackColor(backColor());
    verdict.setVisible(false);
}

// The calculate button comes as an argument because it belongs to the derived window. The last
// button ends at 16800 + 1789 = 18589, within the client width of 18880.
void VerificationWindow::layCommands(CommandButton& calcola) {
    for (auto [button, left] : {std::pair{&calcola, 11640}, {&Command4, 14280}, {&Command2, 16800}}) {
        button->move(left, 120, 1789, 700);
        button->setFont(fontOf("Times New Roman", 12, true));
        button->setBackColor(0xFFC0C0);
    }
}

// The position here is not the row number: the third tension row comes first, the interaction is
// at index 4 and shear takes 5 to 7. Callers that go by index depend on this order.
std::array<TextBox*, 8> VerificationWindow::ratioBoxes() const {
    return {tension[2].ratio,  tension[0].ratio, tension[1].ratio, tension[3].ratio,
            interaction.ratio, shear[0].ratio,   shear[1].ratio,   shear[2].ratio};
}

// The base constructor has finished before this body runs, so layCommands can set Command2 and
// Command4 together with Command1. The height of 7230 gives a client height of 6825.
Ancoraggi3::Ancoraggi3(Program& program) : VerificationWindow(program, Name, 7230) {
    // Adds to the Load handler of the base, which sets the other captions.
    Load += [this] {
        Command1.setCaption(common::byLanguage(common::lingua(this->program()), "Calcola", "Calculate"));
    };
    layCommands(Command1);
    for (Image* help : {&aiuto15, &aiuto16, &aiuto17}) {
        help->setPicture("immagini/aiuto.png");
        help->setStretch(true);
        help->setMousePointer(MousePointer::Hand);
    }
    aiuto15.Click += [this] { mostra_aiuto_verifiche(this->program(), CheckGroup::Tension); };
    aiuto16.Click += [this] { mostra_aiuto_verifiche(this->program(), CheckGroup::Shear); };
    aiuto17.Click += [this] { mostra_aiuto_verifiche(this->program(), CheckGroup::Combined); };
}

} // namespace tenacor::designer::section
