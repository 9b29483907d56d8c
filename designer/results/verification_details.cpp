#include "verification_details.h"

#include "certification_window.h"
#include "designer/input/input_window.h"
#include "designer/loads/detail_boxes.h"
#include "designer/section/verification_window.h"
#include "detail_windows.h"

#include <algorithm>
#include <string_view>

namespace tenacor::designer::results {

using namespace tenacor::forms;

namespace {

constexpr int detailsTop = 2500;  // under the certification data
constexpr int seismicTop = 10270; // under the tension and shear details
constexpr int shearLeft = 10200;  // beside the tension details

void place(Form& window, int top, int left) {
    window.show();
    window.move(window.left(), top);
    window.move(left, window.top());
}

// The panels have no frame: their client area is all there is of them.
void resize(Form& window, int width, int height) {
    window.setClientSize(width, height);
}

// The panels of one row, left to right: the last reaches the right side of the input window and all
// take the height of the tallest, so that no cut text of the windows underneath shows between them.
void spanRow(std::initializer_list<DetailWindow*> row, int right) {
    int height = 0;
    for (DetailWindow* panel : row)
        if (panel != nullptr) height = std::max(height, panel->designedHeight());
    DetailWindow* last = nullptr;
    for (DetailWindow* panel : row)
        if (panel != nullptr) {
            resize(*panel, panel->designedWidth(), height);
            last = panel;
        }
    if (last != nullptr) resize(*last, std::max(last->designedWidth(), right - last->left()), height);
}

} // namespace

void showDetails(Program& p, const DetailSet& set, bool tension, bool shear) {
    Form& certification = p.form(set.certification);
    place(certification, 0, 0);
    const Form& input = p.form(input::inputWindowName(*set.family));
    const int right = input.left() + input.width();
    resize(certification, std::max(right, certification.clientWidth()), certification.clientHeight());
    const bool seismic = input.control<CheckBox>("Check3").value() == 1;
    const auto panel = [&p](const char* name) { return &static_cast<DetailWindow&>(p.form(name)); };
    DetailWindow* tensionPanel = nullptr;
    DetailWindow* shearPanel = nullptr;
    DetailWindow* seismicTensionPanel = nullptr;
    DetailWindow* seismicShearPanel = nullptr;
    if (tension) {
        place(*(tensionPanel = panel(set.tension)), detailsTop, 0);
        if (seismic) place(*(seismicTensionPanel = panel(set.seismicTension)), seismicTop, 0);
    }
    if (shear) {
        const int left = tension ? shearLeft : 0;
        place(*(shearPanel = panel(set.shear)), detailsTop, left);
        if (seismic) place(*(seismicShearPanel = panel(set.seismicShear)), seismicTop, left);
    }
    spanRow({tensionPanel, shearPanel}, right);
    spanRow({seismicTensionPanel, seismicShearPanel}, right);
    // One close button closes every detail window on screen: the tension window's when it is
    // there, else the shear window's. Both are set every time, so that a window shown again never
    // keeps the state of an earlier layout.
    if (tension || shear) {
        static_cast<TensionDetails&>(loads::detailWindow(p, set.tension)).Command1.setVisible(tension);
        static_cast<ShearDetails&>(loads::detailWindow(p, set.shear)).Command1.setVisible(!tension);
    }
    certification.control("Text3").setFocus();
}

void showBarDetails(Program& p, bool tension, bool shear) {
    showDetails(p, barDetails, tension, shear);
}

void hideDetailsAfterRun(Program& p, const DetailSet& set) {
    for (const char* name : windowsOf(set))
        if (Form* window = p.loaded(name);
            window != nullptr && (std::string_view(name) != set.loads || set.runHidesLoads))
            window->hide();
}

void hideShownDetails(Program& p, const DetailSet& set) {
    for (const char* name : windowsOf(set))
        if (Form* window = p.loaded(name); window != nullptr && window->visible()) window->hide();
}

void closeDetailsOfNewDesign(Program& p, const DetailSet& set) {
    for (const char* name : windowsOf(set))
        if (std::string_view(name) != set.loads && p.isLoaded(name)) p.unload(name);
}

void connectVerificationWindow(Program& program) {
    program.FormLoaded += [&program](Form& window) {
        if (window.name() != section::Ancoraggi3::Name) return;
        auto& verificationWindow = static_cast<section::Ancoraggi3&>(window);
        auto hideDetails = [&program] { hideShownDetails(program, rodDetails); };
        verificationWindow.Click += hideDetails;
        for (Control* c : verificationWindow.controls()) {
            const ControlKind kind = c->kind();
            if (kind == ControlKind::Frame || kind == ControlKind::Label || kind == ControlKind::TextBox ||
                kind == ControlKind::PictureBox)
                c->Click += hideDetails;
        }
    };
}

} // namespace tenacor::designer::results
