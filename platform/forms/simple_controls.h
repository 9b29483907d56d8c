// Controls with no state beyond the common one: labels, frames, buttons, images, lines, shapes
// and embedded documents.
#pragma once

#include "control.h"

namespace tenacor::forms {

class Label : public Control {
public:
    Label(Form& form, std::string name, Control* container)
        : Control(form, ControlKind::Label, std::move(name), container) {}

    bool transparent() const { return transparent_; }
    void setTransparent(bool transparent) { transparent_ = transparent; }
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wrap) { wordWrap_ = wrap; }
    bool border() const { return border_; }
    void setBorder(bool border) { border_ = border; }

private:
    bool transparent_ = false;
    bool wordWrap_ = false;
    bool border_ = false;
};

// A frame groups controls: they are placed in its client area and its option buttons are a group.
class Frame : public Control {
public:
    Frame(Form& form, std::string name, Control* container)
        : Control(form, ControlKind::Frame, std::move(name), container) {}
};

class CommandButton : public Control {
public:
    CommandButton(Form& form, std::string name, Control* container)
        : Control(form, ControlKind::CommandButton, std::move(name), container) {}

    bool canTakeFocus() const override { return true; }
    bool isDefault() const { return default_; }
    void setDefault(bool isDefault) { default_ = isDefault; }
    bool isCancel() const { return cancel_; }
    void setCancel(bool isCancel) { cancel_ = isCancel; }

protected:
    void acceptKey(char ascii) override {
        if (ascii == ' ' || ascii == '\r') Click();
    }

private:
    bool default_ = false;
    bool cancel_ = false;
};

// A picture from a file of the program's resources.
class Image : public Control {
public:
    Image(Form& form, std::string name, Control* container)
        : Control(form, ControlKind::Image, std::move(name), container) {}

    const std::string& picture() const { return picture_; }
    void setPicture(std::string picture) {
        picture_ = std::move(picture);
        notify(Property::Picture);
    }
    bool stretch() const { return stretch_; }
    void setStretch(bool stretch) { stretch_ = stretch; }
    std::optional<std::string> property(std::string_view name) const override {
        if (name == "Picture") return picture_;
        return Control::property(name);
    }

private:
    std::string picture_;
    bool stretch_ = false;
};

enum class LineStyle {
    Solid = 0,
    Dash = 1,
    Dot = 2,
    DashDot = 3,
    DashDotDot = 4,
    Transparent = 5,
    InsideSolid = 6
};

// A line drawn between two points of its container, in twips.
class LineControl : public Control {
public:
    LineControl(Form& form, std::string name, Control* container)
        : Control(form, ControlKind::Line, std::move(name), container) {}

    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int borderWidth = 1; // pixels
    LineStyle borderStyle = LineStyle::Solid;
};

enum class ShapeKind {
    Rectangle = 0,
    Square = 1,
    Oval = 2,
    Circle = 3,
    RoundedRectangle = 4,
    RoundedSquare = 5
};

class Shape : public Control {
public:
    Shape(Form& form, std::string name, Control* container)
        : Control(form, ControlKind::Shape, std::move(name), container) {}

    ShapeKind shape = ShapeKind::Rectangle;
    bool filled = false;
    Color fillColor = colors::black;
    Color borderColor = colors::black;
    int borderWidth = 1;
    LineStyle borderStyle = LineStyle::Solid;
};

// Stand-in for an embedded document: rich text (a small HTML subset) or a picture file.
class Document : public Control {
public:
    Document(Form& form, std::string name, Control* container)
        : Control(form, ControlKind::Document, std::move(name), container) {}

    const std::string& richText() const { return richText_; }
    void setRichText(std::string text) {
        richText_ = std::move(text);
        notify(Property::Picture);
    }
    const std::string& source() const { return source_; }
    void setSource(std::string source) {
        source_ = std::move(source);
        notify(Property::Picture);
    }
    // The blank border between the document's edges and its text, twips; nothing keeps the
    // view's own narrow one.
    std::optional<int> margin() const { return margin_; }
    void setMargin(int twips) {
        margin_ = twips;
        notify(Property::Picture);
    }
    // Whether the document shows its sunken border (a document that fills a window of its own has
    // none): without it the text has the document's whole width.
    bool border() const { return border_; }
    void setBorder(bool border) {
        border_ = border;
        notify(Property::Other);
    }

private:
    std::string richText_;
    std::string source_;
    std::optional<int> margin_;
    bool border_ = true;
};

} // namespace tenacor::forms
