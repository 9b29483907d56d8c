// The view of one window: its frame (a top-level window, the main window with its document
// area, or a window inside that area), its client area with the controls, and its menu bar.
// The frame follows the model's caption, place, size, visibility and modality; the close
// button asks the model to unload the window.
#pragma once

#include "control_view.h"
#include "platform/forms/form.h"
#include "view_context.h"
#include "window_frames.h"

#include <QIcon>
#include <QMdiArea>
#include <QObject>
#include <QPointer>
#include <map>
#include <memory>
#include <vector>

namespace tenacor::qt {

class FormSurface;
class MenuBarView;

class FormView : public QObject {
public:
    // A window inside the main window goes into documentArea when there is one.
    FormView(forms::Form& form, const ViewContext& context, QMdiArea* documentArea);
    ~FormView() override;

    forms::Form& form() const { return form_; }
    // The frame that the desktop shows.
    QWidget* window() const;
    // The client area, which holds the controls (none for the main window).
    FormSurface* surface() const { return surface_; }
    // The document area of the main window.
    QMdiArea* documentArea() const { return area_; }
    bool insideMainWindow() const { return document_ != nullptr; }
    ControlView* viewOf(const forms::Control& control) const;

    // The window was unloaded: hide it and stop touching the model.
    void detach();
    // Qt's keyboard focus to the control that has the model's focus.
    void syncFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeFrame(QMdiArea* documentArea);
    QIcon windowIcon() const;
    void addControl(forms::Control& control);
    void apply(forms::Property what);
    void applySize();
    void applyVisibility();
    void placeOnFirstShow();
    // The keyboard's scrolling of the main window's document area, a line or a page at a time.
    void scrollDocumentArea(bool vertical, forms::Form::ScrollStep step);
    void mouseOnClientArea(QEvent::Type type, const QMouseEvent& mouse, QPointF twips);
    // A window inside the main window: the user brought it forward, or pressed a key while it
    // holds the focus itself.
    void clientAreaFocused();
    void keyOnClientArea(const QKeyEvent& key);
    void userResized(QSize client);
    void userAction(const std::function<void()>& action);

    forms::Form& form_;
    ViewContext context_;
    QPointer<TopLevelFrame> topLevel_;
    QPointer<DocumentFrame> document_;
    QPointer<QMdiArea> area_;
    // The document area's viewport, whose mouse events the view filters. The filter still sees the
    // events of its destruction, when the area around it is no longer a QMdiArea, so it is known
    // by a pointer of its own.
    QPointer<QWidget> areaViewport_;
    FormSurface* surface_ = nullptr;
    MenuBarView* menus_ = nullptr;
    std::vector<std::unique_ptr<ControlView>> controls_;
    std::map<const forms::Control*, ControlView*> byControl_;
    bool shownOnce_ = false;
    int applying_ = 0;
    bool detached_ = false;
};

} // namespace tenacor::qt
