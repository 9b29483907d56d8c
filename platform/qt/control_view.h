// The binding of one control to its widget, both ways. The model's changes reach the widget
// through the control's Changed event; while the view applies them, the widget's own signals
// are ignored. What the user does reaches the model as the user actions of the control
// (userClick, userKey, userChoose), so the model's routines run in their usual order.
#pragma once

#include "platform/forms/control.h"
#include "view_context.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

class QKeyEvent;
class QMouseEvent;

namespace tenacor::qt {

class ControlView : public QObject {
public:
    ControlView(forms::Control& control, QWidget* widget, const ViewContext& context);
    // The widget belongs to its parent widget, which goes with the window.
    ~ControlView() override = default;

    forms::Control& control() const { return control_; }
    QWidget* widget() const { return widget_; }
    // The offset of the container's client area inside its widget (a picture box's border).
    virtual QPoint clientOrigin() const { return {}; }
    // Graphical controls (labels, images, lines, shapes) sit below the windowed ones.
    virtual bool graphical() const { return false; }
    // The widget that takes the keyboard focus when the control has it.
    virtual QWidget* focusWidget() const { return widget_; }

    // Shows the model's whole state; run once the widget has its parent.
    void applyAll();
    // The window is gone from the model: from now on nothing reaches it.
    void detach() { detached_ = true; }
    bool detached() const { return detached_; }

    // The control's place in its container's widget.
    virtual QRect placeInParent() const;
    void setContainerView(const ControlView* container) { containerView_ = container; }

protected:
    // The kind's own properties; the common ones (place, visibility, colours, font) are done.
    virtual void applyProperty(forms::Property what) { (void)what; }
    void applyFont();
    virtual void applyColors();

    // Keys on the focused widget. By default every key that types a character goes to the model
    // (KeyDown, KeyPress, the control's reaction, KeyUp) and not to Qt; others go to both.
    virtual bool keyPressed(const QKeyEvent& key);
    // A mouse click on a control that has no click signal of its own (labels, images, pictures).
    virtual bool clicksOnRelease() const { return false; }
    // The widget took or lost the keyboard focus, after the model heard of a click's focus.
    virtual void focusChanged(bool taken) { (void)taken; }

    void userAction(const std::function<void()>& action);
    bool applying() const { return applying_ > 0; }
    const ViewContext& context() const { return context_; }
    // Watches a widget's keys, mouse and focus for this control (the widget and its inner parts).
    void watch(QWidget* part);
    // The position of a mouse event in the control's units: twips, or a picture's user scale.
    virtual QPointF modelPosition(QPointF pixels) const;

    // While the view changes the widget: Qt's signals are the view's own echo.
    class Applying {
    public:
        explicit Applying(ControlView& view) : view_(view) { ++view_.applying_; }
        ~Applying() { --view_.applying_; }
        Applying(const Applying&) = delete;
        Applying& operator=(const Applying&) = delete;

    private:
        ControlView& view_;
    };

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply(forms::Property what);
    void mouseEvent(const QMouseEvent& mouse, QEvent::Type type);
    void focusTaken(Qt::FocusReason reason);
    void tabPressed(bool backwards);

    forms::Control& control_;
    QPointer<QWidget> widget_;
    const ControlView* containerView_ = nullptr;
    const ViewContext& context_;
    int applying_ = 0;
    bool detached_ = false;
};

} // namespace tenacor::qt
