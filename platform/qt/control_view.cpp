#include "control_view.h"

#include "font_mapping.h"
#include "key_translation.h"
#include "mouse_codes.h"
#include "platform/forms/form.h"
#include "system_colors.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <array>

namespace tenacor::qt {

namespace {

constexpr std::array<forms::Property, 15> allProperties = {
    forms::Property::Geometry,  forms::Property::Font,      forms::Property::BackColor,
    forms::Property::ForeColor, forms::Property::Alignment, forms::Property::Text,
    forms::Property::List,      forms::Property::ListIndex, forms::Property::Value,
    forms::Property::Locked,    forms::Property::Picture,   forms::Property::Drawing,
    forms::Property::Other,     forms::Property::Enabled,   forms::Property::Visible,
};

Qt::CursorShape cursorShape(forms::MousePointer pointer) {
    switch (pointer) {
    case forms::MousePointer::Hand: return Qt::PointingHandCursor;
    case forms::MousePointer::Hourglass: return Qt::WaitCursor;
    case forms::MousePointer::Default:
    case forms::MousePointer::Arrow: return Qt::ArrowCursor;
    }
    return Qt::ArrowCursor;
}

} // namespace

ControlView::ControlView(forms::Control& control, QWidget* widget, const ViewContext& context)
    : control_(control), widget_(widget), context_(context) {
    const QPointer<ControlView> self(this);
    control_.Changed += [self](forms::Property what) {
        if (self && !self->detached_) self->apply(what);
    };
    watch(widget);
}

void ControlView::watch(QWidget* part) {
    part->installEventFilter(this);
}

void ControlView::applyAll() {
    for (const forms::Property what : allProperties)
        apply(what);
    const Applying applying(*this);
    if (!control_.toolTip().empty()) widget_->setToolTip(QString::fromStdString(control_.toolTip()));
    if (control_.mousePointer() != forms::MousePointer::Default)
        widget_->setCursor(cursorShape(control_.mousePointer()));
}

QRect ControlView::placeInParent() const {
    const QPoint origin = containerView_ != nullptr ? containerView_->clientOrigin() : QPoint();
    return context_.scale.rect(control_.left(), control_.top(), control_.width(), control_.height())
        .translated(origin);
}

void ControlView::apply(forms::Property what) {
    if (widget_ == nullptr) return;
    const Applying applying(*this);
    switch (what) {
    case forms::Property::Geometry: widget_->setGeometry(placeInParent()); break;
    case forms::Property::Visible: widget_->setVisible(control_.visible()); break;
    case forms::Property::Enabled: widget_->setEnabled(control_.enabled()); break;
    case forms::Property::Font: applyFont(); break;
    case forms::Property::BackColor:
    case forms::Property::ForeColor: applyColors(); break;
    default: break;
    }
    applyProperty(what);
}

void ControlView::applyFont() {
    widget_->setFont(toQFont(control_.font(), context_.scale.factor()));
}

void ControlView::applyColors() {
    QPalette palette = widget_->palette();
    const QColor back = toQColor(control_.backColor());
    const QColor fore = toQColor(control_.foreColor());
    // The disabled group keeps the desktop's grey text, as a disabled control shows it.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, back);
        palette.setColor(group, QPalette::Base, back);
        // Buttons, check boxes and option buttons fill their background with the button role.
        palette.setColor(group, QPalette::Button, back);
        palette.setColor(group, QPalette::WindowText, fore);
        palette.setColor(group, QPalette::Text, fore);
    }
    widget_->setPalette(palette);
}

void ControlView::userAction(const std::function<void()>& action) {
    if (detached_) return;
    if (context_.actions == nullptr) {
        action();
        return;
    }
    context_.actions->run(action);
}

bool ControlView::keyPressed(const QKeyEvent& key) {
    const TranslatedKey translated = translateKey(key);
    userAction([&] { control_.userKey(translated.event, translated.ascii); });
    return true;
}

QPointF ControlView::modelPosition(QPointF pixels) const {
    return {context_.scale.toTwips(pixels.x()), context_.scale.toTwips(pixels.y())};
}

bool ControlView::eventFilter(QObject* watched, QEvent* event) {
    if (detached_) return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        // A key the inner part leaves unhandled travels on to the outer widget: count it once.
        if (watched != focusWidget()) return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const bool tab = key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
        if (tab && !key.modifiers().testFlag(Qt::ControlModifier)) {
            tabPressed(key.key() == Qt::Key_Backtab || key.modifiers().testFlag(Qt::ShiftModifier));
            return true;
        }
        return keyPressed(key);
    }
    case QEvent::FocusIn:
        focusTaken(static_cast<const QFocusEvent&>(*event).reason());
        if (watched == focusWidget()) focusChanged(true);
        return false;
    case QEvent::FocusOut:
        if (watched == focusWidget()) focusChanged(false);
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        if (watched == widget_) mouseEvent(static_cast<const QMouseEvent&>(*event), event->type());
        return false;
    default: return QObject::eventFilter(watched, event);
    }
}

void ControlView::focusTaken(Qt::FocusReason reason) {
    if (applying() || (context_.actions != nullptr && context_.actions->running())) return;
    // Tab is the model's business (see tabPressed); other moves of Qt's own (a hidden widget
    // handing on the focus) are not the user's.
    if (reason != Qt::MouseFocusReason && reason != Qt::ActiveWindowFocusReason &&
        reason != Qt::ShortcutFocusReason)
        return;
    if (!control_.canTakeFocus()) return;
    // The edge of a box that a panel covers may still take a click: the focus stays where it was.
    userAction([&] { control_.focusForUser(); });
}

void ControlView::tabPressed(bool backwards) {
    userAction([&] {
        forms::Form& form = control_.form();
        if (!backwards) {
            form.focusNext();
            return;
        }
        const std::vector<forms::Control*> order = form.tabOrder();
        if (order.empty()) return;
        const auto here = std::find(order.begin(), order.end(), form.activeControl());
        const auto previous =
            (here == order.end() || here == order.begin()) ? std::prev(order.end()) : std::prev(here);
        form.moveFocus(*previous);
    });
}

void ControlView::mouseEvent(const QMouseEvent& mouse, QEvent::Type type) {
    const QPointF at = modelPosition(mouse.position());
    const int shift = shiftCode(mouse.modifiers());
    switch (type) {
    case QEvent::MouseButtonPress:
        userAction([&] { control_.MouseDown(buttonCode(mouse.button()), shift, at.x(), at.y()); });
        break;
    case QEvent::MouseButtonRelease: {
        userAction([&] { control_.MouseUp(buttonCode(mouse.button()), shift, at.x(), at.y()); });
        const bool inside = widget_ != nullptr && widget_->rect().contains(mouse.position().toPoint());
        if (clicksOnRelease() && inside && mouse.button() == Qt::LeftButton)
            userAction([&] { control_.userClick(); });
        break;
    }
    case QEvent::MouseButtonDblClick: userAction([&] { control_.DblClick(); }); break;
    case QEvent::MouseMove:
        userAction([&] { control_.MouseMove(buttonCode(mouse.buttons()), shift, at.x(), at.y()); });
        break;
    default: break;
    }
}

} // namespace tenacor::qt
