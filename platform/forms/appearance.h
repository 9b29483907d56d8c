// Colours, fonts and alignment as the window programs give them.
#pragma once

#include <cstdint>
#include <string>

namespace tenacor::forms {

// Colours keep the Windows numbering: &HBBGGRR for a plain colour; a value with the top bit set
// (&H800000nn) names a system colour by index nn.
using Color = std::uint32_t;

constexpr Color rgb(int red, int green, int blue) {
    return static_cast<Color>(red & 0xFF) | static_cast<Color>(green & 0xFF) << 8 |
           static_cast<Color>(blue & 0xFF) << 16;
}
constexpr int redOf(Color c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int greenOf(Color c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int blueOf(Color c) {
    return static_cast<int>((c >> 16) & 0xFF);
}
constexpr bool isSystemColor(Color c) {
    return (c & 0x80000000u) != 0;
}

namespace colors {
constexpr Color black = 0x000000;
constexpr Color white = 0xFFFFFF;
constexpr Color yellow = 0x00FFFF;
constexpr Color red = 0x0000FF;
constexpr Color lightGreen = 0x80FF80;
// System colours, resolved by the view.
constexpr Color windowBackground = 0x80000005; // COLOR_WINDOW: editable boxes
constexpr Color windowText = 0x80000008;
constexpr Color buttonFace = 0x8000000F;
constexpr Color buttonText = 0x80000012;
constexpr Color applicationWorkspace = 0x8000000C;
} // namespace colors

// "&H00FAF3EE&", the form in which the window programs write colour numbers.
std::string colorText(Color c);

struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;

    bool operator==(const Font&) const = default;
};

inline Font fontOf(std::string name, double size, bool bold = false, bool underline = false) {
    Font f;
    f.name = std::move(name);
    f.size = size;
    f.bold = bold;
    f.underline = underline;
    return f;
}

enum class Alignment { Left = 0, Right = 1, Center = 2 };

enum class MousePointer { Default = 0, Arrow = 1, Hourglass = 11, Hand = 99 };

// Twips: 1/1440 inch; 15 twips are one pixel at 96 dots per inch.
constexpr int twipsPerPixel = 15;

} // namespace tenacor::forms
