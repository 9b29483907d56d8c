// Drawing on a picture box or a window, kept as a display list. Routines draw in the user scale
// of the surface (ScaleLeft/Top/Width/Height); the list holds twips from the top left corner of
// the client area, which tests read and the view paints.
#pragma once

#include "appearance.h"
#include "simple_controls.h"

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tenacor::forms {

enum class BoxMode { None, Box, FilledBox };

struct DrawnLine {
    double x1, y1, x2, y2; // twips
    Color color;
    int width; // pixels
    LineStyle style;
    BoxMode box; // a rectangle with the two points as corners
    bool operator==(const DrawnLine&) const = default;
};

struct DrawnCircle {
    double x, y, radius; // twips; the radius is measured along the horizontal axis
    Color color;
    int width;
    LineStyle style;
    std::optional<Color> fill;
    bool operator==(const DrawnCircle&) const = default;
};

struct DrawnText {
    double x, y; // twips, top left corner of the text
    std::string text;
    Font font;
    Color color;
    bool operator==(const DrawnText&) const = default;
};

using DrawnItem = std::variant<DrawnLine, DrawnCircle, DrawnText>;

class Canvas {
public:
    // The client size in twips comes from the owner, which may be resized.
    explicit Canvas(std::function<std::pair<double, double>()> clientSize);

    void cls();
    void line(double x1, double y1, double x2, double y2, std::optional<Color> color = std::nullopt,
              BoxMode box = BoxMode::None);
    // From the current point, as "Line -(x, y)".
    void lineTo(double x2, double y2, std::optional<Color> color = std::nullopt);
    void circle(double x, double y, double radius, std::optional<Color> color = std::nullopt);
    // Prints at CurrentX/CurrentY; with newline the current point moves to the start of the next line.
    void print(const std::string& text, bool newline = true);
    double textWidth(const std::string& text) const;  // user units
    double textHeight(const std::string& text) const; // user units

    // User scale: the client area runs from (left, top) to (left + width, top + height).
    void scale(double x1, double y1, double x2, double y2);
    void resetScale();
    double scaleLeft() const { return custom_ ? left_ : 0; }
    double scaleTop() const { return custom_ ? top_ : 0; }
    double scaleWidth() const { return custom_ ? width_ : clientSize_().first; }
    double scaleHeight() const { return custom_ ? height_ : clientSize_().second; }

    double currentX = 0, currentY = 0;
    int drawWidth = 1;
    LineStyle drawStyle = LineStyle::Solid;
    Color foreColor = colors::black;
    bool fillSolid = false; // FillStyle 0 (solid) rather than 1 (transparent)
    Color fillColor = colors::black;
    Font font;
    bool autoRedraw = false;

    const std::vector<DrawnItem>& items() const { return items_; }
    std::function<void()> onChanged;

    double toTwipsX(double x) const;
    double toTwipsY(double y) const;

private:
    void add(DrawnItem item);

    std::function<std::pair<double, double>()> clientSize_;
    bool custom_ = false;
    double left_ = 0, top_ = 0, width_ = 1, height_ = 1;
    std::vector<DrawnItem> items_;
};

} // namespace tenacor::forms
