// The windows that show a masonry verification: the results window below the input window, the
// tension and shear details, the certification data and the loads per anchor. Their boxes hold
// the results as two-decimal regional text; the verification fills them and an input change
// empties them.
#pragma once

#include "plan_drawing.h"
#include "platform/forms/forms.h"

#include <functional>
#include <string>
#include <vector>

namespace tenacor::masonry::results {

// One result row: acting value, resistance and ratio.
struct ResultRow {
    forms::TextBox* acting;
    forms::TextBox* resistance;
    forms::TextBox* ratio;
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

    ResultRow riga(int numero) const; // 1 to 4 tension, 5 to 8 shear
    // The labels that keep the drawn corners and anchor centres, in their order.
    std::vector<forms::Label*> coordinate_rettangolo;
    std::vector<forms::Label*> coordinate_ancoranti;
    // Corners of the last plan drawn by this window's own redraw.
    DrawingCorners angoli;

private:
    Box& box(const char* name, forms::Frame& frame);
    void writeTexts();
};

// A detail window: a column of labelled boxes in each frame, a close button and a title.
class DetailWindow : public forms::Form {
public:
    forms::TextBox& valore(std::string_view name) const { return control<forms::TextBox>(name); }
    // A box with its symbol on the left and its unit on the right, in a frame.
    forms::TextBox& riga(forms::Frame& frame, const char* name, int top, const char* simbolo,
                         const char* unita = "");

protected:
    DetailWindow(forms::Program& program, const char* name);
};

class Ancoraggi44 : public DetailWindow {
public:
    static constexpr const char* Name = "Ancoraggi44";
    explicit Ancoraggi44(forms::Program& program);
    forms::CommandButton& Command1 = add<forms::CommandButton>("Command1", nullptr, 120, 0, 2415, 375);
    forms::Label& Label153 = add<forms::Label>("Label153", nullptr, 480, 360, 2000, 420);
    forms::Frame& Frame1 = add<forms::Frame>("Frame1", nullptr, 100, 960, 2410, 3375);
    forms::Frame& Frame3 = add<forms::Frame>("Frame3", nullptr, 2600, 0, 2535, 4335);
    forms::Frame& Frame2 = add<forms::Frame>("Frame2", nullptr, 5200, 0, 2410, 4335);
    forms::Frame& Frame4 = add<forms::Frame>("Frame4", nullptr, 7720, 0, 2670, 4335);
};

class Ancoraggi22 : public DetailWindow {
public:
    static constexpr const char* Name = "Ancoraggi22";
    explicit Ancoraggi22(forms::Program& program);
    forms::CommandButton& Command1 = add<forms::CommandButton>("Command1", nullptr, 120, 0, 2415, 375);
    forms::Label& Label44 = add<forms::Label>("Label44", nullptr, 720, 360, 1800, 420);
    forms::Frame& Frame6 = add<forms::Frame>("Frame6", nullptr, 100, 840, 2410, 4935);
    forms::Frame& Frame7 = add<forms::Frame>("Frame7", nullptr, 2640, 0, 2535, 5775);
    forms::Frame& Frame8 = add<forms::Frame>("Frame8", nullptr, 5200, 0, 2410, 6255);
    forms::Frame& Frame4 = add<forms::Frame>("Frame4", nullptr, 7720, 0, 2670, 5775);
};

class Ancoraggi88 : public DetailWindow {
public:
    static constexpr const char* Name = "Ancoraggi88";
    explicit Ancoraggi88(forms::Program& program);
    forms::Frame& Frame3 = add<forms::Frame>("Frame3", nullptr, 50, 120, 5955, 1695);
    forms::CommandButton& Command10 = add<forms::CommandButton>("Command10", nullptr, 7320, 600, 1789, 700);
};

class Soll : public forms::Form {
public:
    static constexpr const char* Name = "Soll";
    explicit Soll(forms::Program& program);
    forms::Frame& Frame3 = add<forms::Frame>("Frame3", nullptr, 50, 240, 7515, 2895);
    forms::CommandButton& Command1 = add<forms::CommandButton>("Command1", nullptr, 6240, 0, 1335, 375);
    forms::TextBox& NSdanc(int anchor) const;
    forms::TextBox& VSdanc(int anchor) const;
    void chooseScheme();
};

// What the results windows need from the program above them: the plan inputs of the input window
// (nothing before a verification) and the number of anchors for the loads scheme.
struct ResultsSource {
    std::function<std::optional<PlanInputs>(forms::Program&)> planInputs;
    std::function<int(forms::Program&)> numero_ancoranti;
};
ResultsSource& resultsSource(forms::Program& program);

// Draws the plan on the results window from a window's redraw: the corners either in the results
// window's variables (rounded bottom right) or local to the call.
void redrawFrom(forms::Program& program, DrawingCorners* angoli);

void defineWindows(forms::Program& program);

} // namespace tenacor::masonry::results
