// The verification window of bonded bars, `Barre3`: three frames of checks (tension, shear and
// their interaction) with a row per failure mode under column headings, the notes of the
// simplified procedures beside them, the plan of the group on the right and the buttons
// "Calcola", "Dettagli" and "Esporta in excel" above it. The checks fill it; this file lays it
// out, gives it its texts in the two languages and opens the help.
#pragma once

#include "bar_group_values.h"
#include "platform/forms/forms.h"
#include "verification_window.h"

#include <array>

namespace tenacor::designer::section {

class Barre3 : public VerificationWindow {
public:
    static constexpr const char* Name = "Barre3";
    explicit Barre3(forms::Program& program);

    forms::Frame& tensionFrame() { return Frame5; }
    forms::Frame& shearFrame() { return Frame2; }
    forms::Frame& interactionFrame() { return Frame1; }

    // The forces and group values of the last load distribution.
    BarGroupValues group;

    // "Calcola", which the program connects.
    forms::CommandButton& Command1 = add<forms::CommandButton>("Command1", nullptr, 11640, 120, 1789, 700);
    // Help on the three groups of checks.
    forms::Image& aiuto15 = add<forms::Image>("aiuto15", &Frame5, 7560, 0, 255, 255);
    forms::Image& aiuto16 = add<forms::Image>("aiuto16", &Frame2, 7560, 0, 255, 255);
    forms::Image& aiuto17 = add<forms::Image>("aiuto17", &Frame1, 7560, 0, 255, 255);

    // Column headings of the tension and of the shear frame.
    forms::Label& Label18 = add<forms::Label>("Label18", &Frame5, 120, 240, 2160, 255);
    forms::Label& Label20 = add<forms::Label>("Label20", &Frame5, 2160, 240, 2160, 255);
    forms::Label& Label22 = add<forms::Label>("Label22", &Frame5, 4680, 240, 2160, 255);
    forms::Label& Label13 = add<forms::Label>("Label13", &Frame2, 120, 240, 2160, 255);
    forms::Label& Label14 = add<forms::Label>("Label14", &Frame2, 2160, 240, 2160, 255);
    forms::Label& Label16 = add<forms::Label>("Label16", &Frame2, 4680, 240, 2160, 255);
    // Names of the rows.
    forms::Label& Label35 = add<forms::Label>("Label35", &Frame5, 120, 900, 2160, 300);
    forms::Label& Label36 = add<forms::Label>("Label36", &Frame5, 120, 1320, 2160, 300);
    // The combined row's name is the base's Label37.
    forms::Label& Label38 = add<forms::Label>("Label38", &Frame5, 120, 2160, 2160, 300);
    forms::Label& Label44 = add<forms::Label>("Label44", &Frame2, 120, 900, 2160, 300);
    forms::Label& pryOutRow = add<forms::Label>("pryOutRow", &Frame2, 120, 1320, 2160, 300);
    forms::Label& Label46 = add<forms::Label>("Label46", &Frame2, 120, 1740, 2160, 300);

    // The coordinates of the plan for the report: the outline's four corners, then x and y of
    // bars 1 to 8. Never shown.
    std::array<forms::Label*, 24> coordinateCaptions() const;
};

} // namespace tenacor::designer::section
