// Line and shape controls: drawn on their container below the other controls, and transparent
// to the mouse, as on the desktop they are part of the container's face.
#pragma once

#include "control_view.h"
#include "platform/forms/simple_controls.h"

namespace tenacor::qt {

class PaintedWidget;

class LineView : public ControlView {
public:
    LineView(forms::LineControl& line, QWidget* parent, const ViewContext& context);
    bool graphical() const override { return true; }
    QRect placeInParent() const override;

protected:
    void applyColors() override {}
    void applyProperty(forms::Property what) override;

private:
    void paint(QPainter& painter) const;

    forms::LineControl& line_;
    PaintedWidget* face_;
};

class ShapeView : public ControlView {
public:
    ShapeView(forms::Shape& shape, QWidget* parent, const ViewContext& context);
    bool graphical() const override { return true; }

protected:
    void applyColors() override {}
    void applyProperty(forms::Property what) override;

private:
    void paint(QPainter& painter) const;

    forms::Shape& shape_;
    PaintedWidget* face_;
};

} // namespace tenacor::qt
