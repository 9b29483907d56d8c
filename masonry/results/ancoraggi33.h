// The masonry results window below the input window: the tension and shear rows of acting value,
// resistance and ratio, the combined ratios and the plan of the anchors.
#pragma once

#include "plan_drawing.h"
#include "platform/forms/forms.h"

#include <vector>

namespace tenacor::masonry::results {

// One result row: acting value, resistance and ratio, and the label that names it.
struct ResultRow {
    forms::TextBox* acting;
    forms::TextBox* resistance;
    forms::TextBox* ratio;
    forms::Label* name = nullptr;
};

class Ancoraggi33 : public forms::Form {
public:
    static constexpr const char* Name = "Ancoraggi33";
    explicit Ancoraggi33(forms::Program& program);

    using Box = forms::TextBox;
    forms::Frame& Frame5 = add<forms::Frame>("Frame5", nullptr, 70, 100, 7995, 2910);
    forms::Frame& Frame2 = add<forms::Frame>("Frame2", nullptr, 70, 3100, 7995, 2895);
    forms::Frame& Frame1 = add<forms::Frame>("Frame1", nullptr, 70, 6000, 7995, 1095);
    forms::PictureBox& Picture1 = add<forms::PictureBox>("Picture1", nullptr, 11328, 960, 7453, 5715);

    Box& NSd_acciaio = box("Text13", Frame5);
    Box& NRd_acciaio = box("Text5", Frame5);
    Box& betaN_acciaio = box("Text42", Frame5);
    Box& NSd_pullout = box("Text9", Frame5);
    Box& NRd_pullout = box("Text23", Frame5);
    Box& betaN_pullout = box("Text43", Frame5);
    Box& NSd_mattone = box("Text8", Frame5);
    Box& NRd_mattone = box("Text59", Frame5);
    Box& betaN_mattone = box("Text41", Frame5);
    Box& NSd_pullout_mattone = box("Text10", Frame5);
    Box& NRd_pullout_mattone = box("Text37", Frame5);
    Box& betaN_pullout_mattone = box("Text44", Frame5);
    Box& VSd_acciaio = box("Text6", Frame2);
    Box& VRd_acciaio = box("Text49", Frame2);
    Box& betaV_acciaio = box("Text2", Frame2);
    Box& VSd_locale = box("Text7", Frame2);
    Box& VRd_locale = box("Text53", Frame2);
    Box& betaV_locale = box("Text3", Frame2);
    Box& VSd_bordo = box("Text11", Frame2);
    Box& VRd_bordo = box("Text12", Frame2);
    Box& betaV_bordo = box("Text4", Frame2);
    Box& VSd_estrazione = box("Text18", Frame2);
    Box& VRd_estrazione = box("Text20", Frame2);
    Box& betaV_estrazione = box("Text19", Frame2);
    Box& betaNmax = box("Text14", Frame1);
    Box& betaVmax = box("Text15", Frame1);
    Box& betaNV = box("Text1", Frame1);

    forms::Label& Label41 = add<forms::Label>("Label41", &Frame2, 2400, 1920, 5300, 375);
    forms::Label& Label49 = add<forms::Label>("Label49", &Frame2, 2400, 1920, 5300, 375);
    forms::Label& Label47 = add<forms::Label>("Label47", &Frame2, 2400, 2400, 5300, 375);
    forms::Label& Label48 = add<forms::Label>("Label48", &Frame2, 2400, 2400, 5300, 375);
    forms::Image& aiuto15 = add<forms::Image>("aiuto15", &Frame5, 7560, 0, 255, 255);
    forms::Image& aiuto16 = add<forms::Image>("aiuto16", &Frame2, 7560, 0, 255, 255);
    forms::Image& aiuto17 = add<forms::Image>("aiuto17", &Frame1, 7560, 0, 255, 255);

    ResultRow resultRow(int number) const; // 1 to 4 tension, 5 to 8 shear
    // The labels that keep the drawn corners and anchor centres, in their order.
    std::vector<forms::Label*> coordinate_rettangolo;
    std::vector<forms::Label*> coordinate_ancoranti;
    // Corners of the last plan drawn by this window's own redraw.
    DrawingCorners corners;

private:
    Box& box(const char* name, forms::Frame& frame);
    void writeTexts();
};

} // namespace tenacor::masonry::results
