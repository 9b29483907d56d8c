// A scroll bar that a window's designer placed: the model's range, steps and value, and the
// user's dragging and clicking handed back as the model's scroll.
#pragma once

#include "control_view.h"
#include "platform/forms/scroll_bar.h"

class QScrollBar;

namespace tenacor::qt {

class ScrollBarView : public ControlView {
public:
    ScrollBarView(forms::ScrollBar& bar, QWidget* parent, const ViewContext& context);

protected:
    void applyColors() override {} // the desktop's scroll bar colours
    void applyProperty(forms::Property what) override;

private:
    forms::ScrollBar& bar_;
    QScrollBar* widget_;
};

} // namespace tenacor::qt
