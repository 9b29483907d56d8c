// The loads per anchor or per bar: the load distribution writes the boxes on every run;
// "Sollecitazioni" on the certification window shows them beside the sketch of the layout.
#include "common/language.h"
#include "common/looks.h"
#include "common/number_text.h"
#include "designer/input/input_window.h"
#include "designer/loads/detail_boxes.h"
#include "detail_layout.h"
#include "detail_windows.h"

#include <string>
#include <utility>
#include <vector>

namespace tenacor::designer::results {

using namespace tenacor::forms;

namespace {

constexpr Color paleBack = common::colore_sola_lettura;
// The design's boxes, wide enough for a grouped force with its decimals ("1.234,56"); wider boxes
// push the shear column, the sketch and the window's right edge along.
constexpr int designBoxWidth = 840;

// Sketch of a layout: the anchors at (column, row) in a grid of `columns` by `rows`, numbered in
// the order given.
struct Sketch {
    const char* control;
    int n;
    int columns, rows;
    std::vector<std::pair<int, int>> anchors;
};

const std::array<Sketch, 6>& sketchTable() {
    static const std::array<Sketch, 6> table{{
        {"OLE1", 1, 1, 1, {{0, 0}}},
        {"OLE2", 2, 2, 1, {{0, 0}, {1, 0}}},
        {"OLE3", 4, 2, 2, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
        {"OLE4", 3, 1, 3, {{0, 0}, {0, 1}, {0, 2}}},
        {"OLE5", 6, 2, 3, {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}}},
        {"OLE6", 8, 3, 3, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}},
    }};
    return table;
}

// The plate (the member around the bars) as a rectangle on white, each anchor a white disc with its
// row number.
void drawSketch(PictureBox& picture, const Sketch& s, Color plate) {
    Canvas& canvas = picture.canvas();
    const double W = picture.clientWidth(), H = picture.clientHeight();
    constexpr double pitch = 1050, radius = 330, margin = 480;
    const double plateW = (s.columns - 1) * pitch + 2 * margin;
    const double plateH = (s.rows - 1) * pitch + 2 * margin;
    const double left = (W - plateW) / 2, top = (H - plateH) / 2;
    canvas.fillSolid = true;
    canvas.fillColor = plate;
    canvas.line(left, top, left + plateW, top + plateH, plate, BoxMode::FilledBox);
    Font number = fontOf("Times New Roman", 14, true);
    canvas.font = number;
    for (std::size_t i = 0; i < s.anchors.size(); ++i) {
        const double x = left + margin + s.anchors[i].first * pitch;
        const double y = top + margin + s.anchors[i].second * pitch;
        canvas.fillColor = colors::white;
        canvas.circle(x, y, radius, colors::black);
        const std::string text = std::to_string(i + 1);
        canvas.foreColor = colors::black;
        canvas.currentX = x - canvas.textWidth(text) / 2;
        canvas.currentY = y - canvas.textHeight(text) / 2;
        canvas.print(text, false);
    }
}

Label& rowLabel(Form& window, Frame& frame, const std::string& name, int left, int top, int width, int height,
                const std::string& caption, double size) {
    Label& label = window.add<Label>(name, &frame, left, top, width, height);
    label.setCaption(caption);
    Font font = fontOf("Times New Roman", size);
    font.italic = true;
    label.setFont(font);
    label.setBackColor(paleBack);
    label.setTransparent(true);
    return label;
}

} // namespace

LoadsWindow::LoadsWindow(Program& program, const DetailSet& set)
    : DetailWindow(program, set, set.loads, 15, 345, 7845 + 2 * (set.loadsBoxWidth - designBoxWidth), 5835),
      Frame3(add<Frame>("Frame3", nullptr, 120, 240, 7605 + 2 * (set.loadsBoxWidth - designBoxWidth), 5295)),
      Command1(add<CommandButton>("Command1", nullptr, 6480 + 2 * (set.loadsBoxWidth - designBoxWidth), 0,
                                  1335, 375)) {
    const int boxWidth = set.loadsBoxWidth;
    const int shift = boxWidth - designBoxWidth; // of the shear column; twice that of the sketch
    Command1.setCaption("Esci");
    Command1.setFont(fontOf("Times New Roman", 9.75, true));
    Command1.setBackColor(paleBack);
    Frame3.setCaption("Sollecitazioni");
    Frame3.setFont(fontOf("Times New Roman", 12, true));
    Frame3.setBackColor(paleBack);
    Font boxFont = fontOf("Times New Roman", 9.75);
    boxFont.italic = true;
    for (int k = 1; k <= 8; ++k) {
        const int top = 495 + 600 * (k - 1);
        const std::string row = std::to_string(k);
        const auto box = [&](const std::string& name, int left) {
            TextBox& b = add<TextBox>(name, &Frame3, left, top, boxWidth, 405);
            b.setLocked(true);
            b.setEnabled(false);
            b.setTabStop(false);
            b.setFont(boxFont);
            b.setBackColor(paleBack);
            b.setAlignment(Alignment::Right);
            return &b;
        };
        rowLabel(*this, Frame3, "simbolo_N" + row, 180, top - 15, 255, 315, "N", 9.75);
        rowLabel(*this, Frame3, "pedice_N" + row, 360, top + 105, 375, 195, row, 8.25);
        NSdanc[k - 1] = box(loads::NSdanc(k), 720);
        rowLabel(*this, Frame3, "unita_N" + row, 720 + boxWidth + 45, top + 30, 360, 285, "kN", 9.75);
        rowLabel(*this, Frame3, "simbolo_V" + row, 2130 + shift, top - 15, 135, 375, "V", 9.75);
        rowLabel(*this, Frame3, "pedice_V" + row, 2280 + shift, top + 150, 375, 195, row, 8.25);
        VSdanc[k - 1] = box(loads::VSdanc(k), 2760 + shift);
        rowLabel(*this, Frame3, "unita_V" + row, 2760 + shift + boxWidth + 45, top + 30, 360, 285, "kN",
                 9.75);
    }
    for (std::size_t i = 0; i < sketchTable().size(); ++i) {
        const Sketch& s = sketchTable()[i];
        PictureBox& picture = add<PictureBox>(s.control, &Frame3, 3930 + 2 * shift, 840, 3585, 3255);
        picture.setBackColor(colors::white);
        picture.setTabStop(false);
        drawSketch(picture, s, set.sketchPlate);
        sketches[i] = &picture;
    }
    Load += [this] {
        const int code = common::lingua(this->program());
        if (code != common::Italian && code != common::English) return;
        Frame3.setCaption(common::byLanguage(code, "Sollecitazioni", "Loads"));
        Command1.setCaption(common::byLanguage(code, "Esci", "Exit"));
    };
    Command1.Click += [this] { hide(); };
    redrawPlanOnPointer({&Frame3});
}

void LoadsWindow::mostra_sollecitazioni() {
    show();
    move(0, top());
    move(left(), 0);
    const auto format = program().services().numberFormat();
    for (const Sketch& s : sketchTable()) {
        // The number of anchors is read afresh for every layout, as the list holds it.
        const auto n = common::regionalValue(
            program().form(input::inputWindowName(*details().family)).control("Combo11").text(), format);
        if (!n || *n != s.n) continue;
        for (std::size_t i = 0; i < sketches.size(); ++i)
            sketches[i]->setVisible(sketchTable()[i].n == s.n);
    }
}

} // namespace tenacor::designer::results
