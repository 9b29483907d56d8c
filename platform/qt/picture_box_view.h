// Picture boxes: the display list painted over the back colour, inside a sunken border; the
// controls they hold are placed in the client area within the border.
#pragma once

#include "control_view.h"
#include "platform/forms/picture_box.h"

namespace tenacor::qt {

class PaintedWidget;

class PictureBoxView : public ControlView {
public:
    PictureBoxView(forms::PictureBox& picture, QWidget* parent, const ViewContext& context);
    QPoint clientOrigin() const override;

protected:
    void applyProperty(forms::Property what) override;
    bool clicksOnRelease() const override { return true; }
    QPointF modelPosition(QPointF pixels) const override;

private:
    void paint(QPainter& painter) const;

    forms::PictureBox& picture_;
    PaintedWidget* face_;
};

} // namespace tenacor::qt
