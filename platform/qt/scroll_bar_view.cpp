#include "scroll_bar_view.h"

#include <QScrollBar>

namespace tenacor::qt {

ScrollBarView::ScrollBarView(forms::ScrollBar& bar, QWidget* parent, const ViewContext& context)
    : ControlView(bar, new QScrollBar(parent), context), bar_(bar),
      widget_(static_cast<QScrollBar*>(widget())) {
    widget_->setOrientation(bar.orientation == forms::ScrollBar::Orientation::Vertical ? Qt::Vertical
                                                                                       : Qt::Horizontal);
    widget_->setFocusPolicy(Qt::NoFocus);
    QObject::connect(widget_, &QScrollBar::valueChanged, this, [this](int value) {
        if (applying() || value == bar_.value()) return;
        userAction([&] { bar_.userScroll(value); });
    });
}

void ScrollBarView::applyProperty(forms::Property what) {
    if (what != forms::Property::Value && what != forms::Property::Other) return;
    const Applying applying(*this);
    // The steps are plain fields of the model: taken again with every change of range or value.
    widget_->setRange(std::min(bar_.min(), bar_.max()), std::max(bar_.min(), bar_.max()));
    widget_->setSingleStep(bar_.smallChange);
    widget_->setPageStep(bar_.largeChange);
    widget_->setValue(bar_.value());
}

} // namespace tenacor::qt
