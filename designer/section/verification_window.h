// The verification windows of threaded rods (`Ancoraggi3`) and, as their base, of bonded bars: the rows
// of results (acting value, resistance, ratio), the clause notes, the plan of the group and the
// report and details buttons. The calculation fills them; any change of input clears them.
#pragma once

#include "designer/section/kernel/design_moments.h"
#include "platform/forms/forms.h"

#include <array>
#include <cstdint>
#include <string>

namespace tenacor::designer::section {

// One result row: acting value, resistance and utilisation ratio.
struct ResultRow {
    forms::TextBox* acting;
    forms::TextBox* resistance;
    forms::TextBox* ratio;
};

class VerificationWindow : public forms::Form {
public:
    // The verdict of the last completed run, at the top beside "Calcola", where it is in view
    // whatever part of the window the screen shows: whether the design passes and which check
    // governs. Hidden while there is none.
    forms::Label& verdict = add<forms::Label>("verdictLine", nullptr, 70, 120, 7995, 330);
    // Tension checks.
    forms::Frame& Frame5 = add<forms::Frame>("Frame5", nullptr, 70, 540, 7995, 2340);
    // Shear checks.
    forms::Frame& Frame2 = add<forms::Frame>("Frame2", nullptr, 70, 3000, 7995, 1980);
    // Tension and shear interaction.
    forms::Frame& Frame1 = add<forms::Frame>("Frame1", nullptr, 70, 5100, 7995, 780);

    std::array<ResultRow, 4> tension{rowBoxes(Frame5, 0, "riga_Text42", "Text13", "Text5", "Text42"),
                                     rowBoxes(Frame5, 1, "riga_Text43", "Text9", "Text23", "Text43"),
                                     rowBoxes(Frame5, 2, "Label37", "Text8", "Text59", "Text41"),
                                     rowBoxes(Frame5, 3, "riga_Text44", "Text10", "Text37", "Text44")};
    std::array<ResultRow, 3> shear{rowBoxes(Frame2, 0, "riga_Text2", "Text6", "Text49", "Text2"),
                                   rowBoxes(Frame2, 1, "riga_Text3", "Text7", "Text53", "Text3"),
                                   rowBoxes(Frame2, 2, "riga_Text4", "Text11", "Text12", "Text4")};
    // beta_N,max, beta_V,max and their sum with the exponents.
    ResultRow interaction = interactionRow();

    // The ratio boxes of the steel rows, which tell whether a verification has run.
    forms::TextBox& betaN_acciaio = control<forms::TextBox>("Text42");
    forms::TextBox& betaV_acciaio = control<forms::TextBox>("Text2");
    // The caption of the third tension row: combined pull-out and concrete, or pull-out.
    forms::Label& etichetta_rottura_combinata = control<forms::Label>("Label37");

    // Exponents of the interaction (alpha in the Symbol font): hidden until a verification writes
    // them, and again whenever the results are cleared.
    // Each raised just after the beta of its term in the formula.
    forms::Label& esponente_N = add<forms::Label>("Label2", &Frame1, 4590, 255, 360, 255);
    forms::Label& esponente_V = add<forms::Label>("Label5", &Frame1, 5850, 255, 360, 255);
    // Notices of checks that are not required, over the boxes of their rows: splitting and
    // concrete edge.
    forms::Label& Label47 = add<forms::Label>("Label47", &Frame5, 2640, 1890, 3900, 255);
    forms::Label& Label48 = add<forms::Label>("Label48", &Frame5, 2640, 1890, 3900, 255);
    forms::Label& Label41 = add<forms::Label>("Label41", &Frame2, 2640, 1530, 3900, 255);
    forms::Label& Label49 = add<forms::Label>("Label49", &Frame2, 2640, 1530, 3900, 255);

    // Clause notes, in the column between the frames and the plan: the long note above the
    // clauses of the cone, combined and splitting rows, each clause level with its row, and the
    // note on narrow, thin members beside the shear rows with its clause below it.
    forms::Label& nota_tre_bordi = add<forms::Label>("Label96", nullptr, 8160, 540, 3075, 1110);
    forms::Label& nota_5224f = add<forms::Label>("Label126", nullptr, 8160, 1710, 3075, 255);
    forms::Label& nota_5223g = add<forms::Label>("Label125", nullptr, 8160, 2070, 3075, 255);
    forms::Label& nota_5226 = add<forms::Label>("Label127", nullptr, 8160, 2430, 3075, 255);
    forms::Label& nota_elemento_sottile = add<forms::Label>("Label129", nullptr, 8160, 3120, 3090, 1335);
    forms::Label& nota_5234i = add<forms::Label>("Label128", nullptr, 8160, 4530, 3075, 255);

    // The plan of the group, drawn to scale by the results; it keeps no drawing of its own.
    forms::PictureBox& Picture1 = add<forms::PictureBox>("Picture1", nullptr, 11328, 960, 7453, 5715);
    // The drawn corners of the outline (X1, Y1 ... X4, Y4) and the centres of anchors 1 to 8 (x, y),
    // in twips within the plan: hidden labels that the report copies.
    std::array<forms::Label*, 8> coordinate_rettangolo = coordinateLabels<8>(97, 9720);
    std::array<forms::Label*, 16> coordinate_ancoranti = coordinateLabels<16>(105, 10680);
    forms::CommandButton& Command2 = add<forms::CommandButton>("Command2", nullptr, 9360, 5040, 2000, 375);
    forms::CommandButton& Command4 = add<forms::CommandButton>("Command4", nullptr, 11520, 5040, 2000, 375);

    std::array<forms::TextBox*, 8> ratioBoxes() const;
    // The names of the rows as the window shows them: the four tension rows, then the three shear
    // rows, in the order of `tension` and `shear`.
    std::array<forms::Label*, 7> rowLabels{};
    // Empties and hides the verdict line.
    void clearVerdict();

protected:
    VerificationWindow(forms::Program& program, const char* name, int windowHeight);
    // "Calcola", "Dettagli" and "Esporta in excel" in a row above the plan, alike on both windows.
    void layCommands(forms::CommandButton& calcola);

private:
    // Hidden labels from LabelN on, passing over the numbers that the window never had.
    template <std::size_t count>
    std::array<forms::Label*, count> coordinateLabels(int first, int left) {
        std::array<forms::Label*, count> labels{};
        int number = first;
        for (std::size_t i = 0; i < count; ++i, ++number) {
            while (number == 110 || number == 115 || number == 121 || number == 123)
                ++number;
            labels[i] = &add<forms::Label>("Label" + std::to_string(number), nullptr, left,
                                           4320 + static_cast<int>(i) * 120, 900, 120);
            labels[i]->setVisible(false);
        }
        return labels;
    }
    ResultRow rowBoxes(forms::Frame& frame, int row, const char* label, const char* acting,
                       const char* resistance, const char* ratio);
    ResultRow interactionRow();
};

class Ancoraggi3 : public VerificationWindow {
public:
    static constexpr const char* Name = "Ancoraggi3";
    explicit Ancoraggi3(forms::Program& program);

    // "Calcola": one design run of the group, which the program connects.
    forms::CommandButton& Command1 = add<forms::CommandButton>("Command1", nullptr, 13800, 5280, 2000, 375);
    // Help on the three groups of checks.
    forms::Image& aiuto15 = add<forms::Image>("aiuto15", &Frame5, 2640, 0, 255, 255);
    forms::Image& aiuto16 = add<forms::Image>("aiuto16", &Frame2, 2640, 0, 255, 255);
    forms::Image& aiuto17 = add<forms::Image>("aiuto17", &Frame1, 2640, 0, 255, 255);

    // The stressed cross-section of one rod of the last run that needed the solver, mm²; the
    // solver's stresses are turned into anchor forces with it.
    double area = 0;
    // The ultimate strain of the last stainless-steel law, which the file gets rounded.
    double epsu_inox = 0;
    // The last line of the solver input; nothing ever changes it.
    std::int16_t tcalc = 0;

    // The routines of the hand-off to the section solver. The start of "Calcola": clears
    // the last results, checks the input and, where a moment needs it, runs the section solver and
    // waits for it; true when the group is to be verified now (the user has been told why not).
    bool prepareCalculation();
    // Whether the input window holds every input a calculation needs (`controllo_dati`), and if
    // not, whether an input is missing (the caller asks to complete the boxes) or a value was
    // refused with a message that names its box.
    enum class InputCheck { complete, missing, refused };
    InputCheck checkInputs();
    bool controllo_dati() { return checkInputs() == InputCheck::complete; }
    void crea_sezione_piastra();
    // Writes "1.in" for the run's axial force (kN) and design moments; false when the section
    // cannot be described (no concrete strength, a steel law that cannot be formed, a number that
    // is not finite) or the working folder could not take it (the user has been told).
    bool scrivi_dati(const std::int16_t& tcalcWritten, double NSd, const DesignMoments& moments);
    // The steel law of the rod class into the steel law window and the solver's table; false when
    // the class's law cannot be formed (the user has been told).
    bool MatAcciaio();
};

} // namespace tenacor::designer::section
