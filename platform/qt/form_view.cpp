/*
 * Shows one model form as a Qt window and keeps the two in step. The model's Changed, ControlAdded
 * and DocumentScroll events lead to the frame, the control views and the scroll bars; what the
 * user does on them goes back to the model through userAction. The constructor builds the frame,
 * then the control views and the menu bar, and applies the first properties last, because the size
 * takes in the menu bar's height and showing the window hands out the focus. applying_ marks
 * changes that come from the model, so that the resize and focus events they cause are not taken
 * for the user's. detached_ cuts both directions once the window is unloaded.
 */
#include "form_view.h"

#include "control_factory.h"
#include "form_surface.h"
#include "key_translation.h"
#include "menu_bar_view.h"
#include "mouse_codes.h"
#include "platform/forms/program.h"
#include "system_colors.h"
#include "window_frames.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>

namespace tenacor::qt {

namespace {

// Border style None counts as fixed too: without a frame there is nothing for the user to drag.
bool fixedSize(forms::BorderStyle style) {
    return style != forms::BorderStyle::Sizable && style != forms::BorderStyle::SizableToolWindow;
}

Qt::WindowFlags frameFlags(const forms::Form& form) {
    Qt::WindowFlags flags = Qt::Window;
    if (form.borderStyle() == forms::BorderStyle::None) return flags | Qt::FramelessWindowHint;
    // CustomizeWindowHint drops the default title bar buttons, so the frame has just those added
    // below. Without a control box there are none at all, whatever minButton and maxButton say.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (form.controlBox()) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        const bool toolWindow = form.borderStyle() == forms::BorderStyle::FixedToolWindow ||
                                form.borderStyle() == forms::BorderStyle::SizableToolWindow;
        const bool dialog = form.borderStyle() == forms::BorderStyle::FixedDialog;
        if (form.minButton() && !toolWindow && !dialog) flags |= Qt::WindowMinimizeButtonHint;
        // A window that cannot be resized is not offered maximizing either. A FixedDialog with a
        // control box, for example, ends up with the system menu and the close button alone.
        if (form.maxButton() && !toolWindow && !dialog && !fixedSize(form.borderStyle()))
            flags |= Qt::WindowMaximizeButtonHint;
    }
    return flags;
}

} // namespace

FormView::FormView(forms::Form& form, const ViewContext& context, QMdiArea* documentArea)
    : form_(form), context_(context) {
    makeFrame(documentArea);
    for (forms::Control* control : form_.controls())
        addControl(*control);
    // Graphical controls lie on their container's face, below the windowed ones; among
    // themselves the later one is on top.
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
        if ((*it)->graphical()) (*it)->widget()->lower();
    // A window inside the document area has no topLevel_ and so gets no menu bar of its own.
    if (topLevel_ != nullptr && !form_.menuBar().empty())
        menus_ = new MenuBarView(form_.menuBar(), *topLevel_->menuBar(), *context_.actions);

    // The handlers are not taken off the model's events when the view goes, so they hold a guarded
    // pointer, which turns null with the view. detached_ covers the time between unloading and
    // destruction.
    const QPointer<FormView> self(this);
    form_.Changed += [self](forms::Property what) {
        if (self && !self->detached_) self->apply(what);
    };
    form_.ControlAdded += [self](forms::Control& control) {
        if (self && !self->detached_) self->addControl(control);
    };
    if (form_.isMdiForm())
        form_.DocumentScroll += [self](bool vertical, forms::Form::ScrollStep step) {
            if (self && !self->detached_) self->scrollDocumentArea(vertical, step);
        };
    // Visible comes last: the window then appears with its title, colour and size in place, and
    // centring it needs the frame's final size.
    for (const auto what : {forms::Property::Text, forms::Property::BackColor, forms::Property::Geometry,
                            forms::Property::Visible})
        apply(what);
}

FormView::~FormView() {
    // The control views go before the frame, whose deletion takes the client area and the widgets
    // in it along.
    controls_.clear();
    if (document_ != nullptr) {
        // Taking the window out of the area also ends the area's ownership, so the view deletes it
        // itself. If the area was destroyed first, both guarded pointers are already null and
        // nothing is deleted twice.
        if (area_ != nullptr) area_->removeSubWindow(document_);
        delete document_;
    }
    delete topLevel_;
}

// Builds one of three frames: the main window with a document area and no client surface, a window
// inside documentArea, or a plain top-level window. An MDI child without a documentArea becomes a
// top-level window as well. area_ is the view's own area in the first case and the area around the
// window in the second.
void FormView::makeFrame(QMdiArea* documentArea) {
    const auto close = [this] {
        userAction([this] { form_.program().unload(form_, forms::UnloadMode::UserClose); });
    };
    if (form_.isMdiForm()) {
        topLevel_ = new TopLevelFrame(nullptr, frameFlags(form_));
        area_ = new QMdiArea(topLevel_);
        area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        areaViewport_ = area_->viewport();
        // Without tracking, Qt reports mouse moves only while a button is held, and the form's
        // MouseMove would miss the others.
        areaViewport_->setMouseTracking(true);
        areaViewport_->installEventFilter(this);
        topLevel_->setCentralWidget(area_);
        topLevel_->closeRequested = close;
        return;
    }
    surface_ = new FormSurface(form_, context_.scale);
    surface_->mouse = [this](QEvent::Type type, const QMouseEvent& mouse, QPointF twips) {
        mouseOnClientArea(type, mouse, twips);
    };
    surface_->resized = [this](QSize client) { userResized(client); };
    if (form_.mdiChild() && documentArea != nullptr) {
        // A click anywhere on the window that no control takes goes to its client area, and so
        // brings the window forward for the program as well as on the screen.
        surface_->setFocusPolicy(Qt::ClickFocus);
        surface_->focused = [this] { clientAreaFocused(); };
        surface_->key = [this](const QKeyEvent& key) { keyOnClientArea(key); };
        // The Window flag is taken off because it would make the frame a window of the desktop
        // instead of one inside the area.
        document_ = new DocumentFrame(nullptr, frameFlags(form_) & ~Qt::Window);
        document_->setWidget(surface_);
        // Closing must not delete the frame: the view owns it until its destructor runs.
        document_->setAttribute(Qt::WA_DeleteOnClose, false);
        documentArea->addSubWindow(document_);
        area_ = documentArea;
        document_->closeRequested = close;
        document_->setWindowIcon(windowIcon());
        return;
    }
    topLevel_ = new TopLevelFrame(nullptr, frameFlags(form_));
    topLevel_->setCentralWidget(surface_);
    topLevel_->closeRequested = close;
    topLevel_->setWindowIcon(windowIcon());
}

QIcon FormView::windowIcon() const {
    const std::filesystem::path icon = context_.programFolder / form_.icon();
    // The test for an empty name is needed because an empty name joined to the program folder
    // gives the folder itself, which exists.
    if (!form_.icon().empty() && QFileInfo::exists(QString::fromStdString(icon.string())))
        return QIcon(QString::fromStdString(icon.string()));
    if (!QApplication::windowIcon().isNull()) return QApplication::windowIcon();
    // Without an icon of its own a window shows none, rather than the toolkit's logo.
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    return QIcon(blank);
}

// Null once the frame has been destroyed, as both members are guarded pointers; apply checks for
// that.
QWidget* FormView::window() const {
    if (document_ != nullptr) return document_;
    return topLevel_;
}

ControlView* FormView::viewOf(const forms::Control& control) const {
    const auto it = byControl_.find(&control);
    return it == byControl_.end() ? nullptr : it->second;
}

void FormView::addControl(forms::Control& control) {
    // The main window has no client surface, so its controls get no view here; menu items are
    // shown by MenuBarView.
    if (surface_ == nullptr || control.kind() == forms::ControlKind::MenuItem) return;
    // A container has to be added before the controls in it. If its view is not found, the control
    // is placed directly on the client surface.
    const ControlView* container = control.container() != nullptr ? viewOf(*control.container()) : nullptr;
    QWidget* parent = container != nullptr ? container->widget() : surface_;
    std::unique_ptr<ControlView> view = makeControlView(control, parent, context_);
    if (view == nullptr) return;
    view->setContainerView(container);
    view->applyAll();
    const QPointer<FormView> self(this);
    control.GotFocus += [self] {
        // A routine moved the focus; what the user does is brought in line after the action.
        if (self && !self->detached_ && !self->context_.actions->running()) self->syncFocus();
    };
    // The map only refers to the view, which controls_ owns; the pointer is taken before the move
    // below empties it.
    byControl_.emplace(&control, view.get());
    controls_.push_back(std::move(view));
}

void FormView::apply(forms::Property what) {
    if (window() == nullptr) return;
    // A counter rather than a flag, so that an apply inside another one (1, 2, then 1 again)
    // leaves the outer one marked.
    ++applying_;
    switch (what) {
    case forms::Property::Text: window()->setWindowTitle(QString::fromStdString(form_.caption())); break;
    case forms::Property::BackColor:
        if (area_ != nullptr && form_.isMdiForm()) area_->setBackground(toQColor(form_.backColor()));
        if (surface_ != nullptr) surface_->update();
        break;
    case forms::Property::Geometry: applySize(); break;
    case forms::Property::Visible: applyVisibility(); break;
    case forms::Property::Drawing:
        if (surface_ != nullptr) surface_->update();
        break;
    default: break;
    }
    --applying_;
}

// Brings the model's size and place, held in twips, to the frame in pixels. The model gives the
// size of the client area, so the frame is sized around it.
void FormView::applySize() {
    const QSize client = context_.scale.size(form_.clientWidth(), form_.clientHeight());
    const QPoint place = context_.scale.point(form_.left(), form_.top());
    if (document_ != nullptr) {
        // The client area gets its size before the frame is asked for its size hint. The place
        // below counts from the corner of the document area, not of the screen.
        surface_->resize(client);
        document_->resize(document_->sizeHint());
        document_->move(place);
        if (fixedSize(form_.borderStyle())) document_->setFixedSize(document_->sizeHint());
        return;
    }
    // The menu bar takes its height from inside the window. With a client height of 400 and a menu
    // bar of 22, the window must be 422 high to leave the client area its 400.
    const int menuHeight = menus_ != nullptr ? topLevel_->menuBar()->sizeHint().height() : 0;
    const QSize outer(client.width(), client.height() + menuHeight);
    if (fixedSize(form_.borderStyle())) {
        topLevel_->setFixedSize(outer);
    } else {
        topLevel_->resize(outer);
    }
    // A window still to be centred is left alone here, as placeOnFirstShow finds its place. After
    // the first showing the model's place counts for every start-up position.
    if (shownOnce_ || form_.startUpPosition() == forms::StartUpPosition::Manual ||
        form_.startUpPosition() == forms::StartUpPosition::WindowsDefault)
        topLevel_->move(place);
    // The resize above would leave a maximized window at its normal size. The visibility test
    // matters because showMaximized would bring up a hidden window.
    if (form_.windowState() == forms::WindowState::Maximized && topLevel_->isVisible())
        topLevel_->showMaximized();
}

void FormView::scrollDocumentArea(bool vertical, forms::Form::ScrollStep step) {
    if (area_ == nullptr) return;
    QScrollBar* bar = vertical ? area_->verticalScrollBar() : area_->horizontalScrollBar();
    // The steps of the scroll bar's own arrows and trough.
    switch (step) {
    case forms::Form::ScrollStep::LineUp: bar->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
    case forms::Form::ScrollStep::LineDown: bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
    case forms::Form::ScrollStep::PageUp: bar->triggerAction(QAbstractSlider::SliderPageStepSub); break;
    case forms::Form::ScrollStep::PageDown: bar->triggerAction(QAbstractSlider::SliderPageStepAdd); break;
    }
}

void FormView::placeOnFirstShow() {
    if (shownOnce_) return;
    // Set before the early returns and before form_.move below, so that placing happens once and
    // an applySize that follows from the move already uses the model's place.
    shownOnce_ = true;
    const auto position = form_.startUpPosition();
    if (position != forms::StartUpPosition::CenterScreen && position != forms::StartUpPosition::CenterOwner)
        return;
    QWidget* frame = window();
    QRect within;
    // Both centred positions use the same rectangle: the area's viewport for a window inside it,
    // otherwise the primary screen without its task bars. Each is in the coordinates that the
    // frame's move expects.
    if (document_ != nullptr && area_ != nullptr) {
        within = area_->viewport()->rect();
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        within = screen->availableGeometry();
    }
    if (within.isEmpty()) return;
    // On an available area of 1920 by 1040 at the origin the centre is (959, 519), so a frame of
    // 400 by 300 goes to (759, 369).
    const QPoint topLeft = within.center() - QPoint(frame->width() / 2, frame->height() / 2);
    frame->move(topLeft);
    // The routines read the window's place as the desktop chose it.
    form_.move(context_.scale.twips(topLeft.x()), context_.scale.twips(topLeft.y()));
}

void FormView::applyVisibility() {
    QWidget* frame = window();
    if (!form_.visible()) {
        frame->hide();
        return;
    }
    // Qt takes up a change of modality only when the window is shown, so it is set while the
    // window is still hidden.
    if (!frame->isVisible()) frame->setWindowModality(form_.modal() ? Qt::ApplicationModal : Qt::NonModal);
    // Placed before it is shown, so that the window does not jump.
    placeOnFirstShow();
    switch (form_.windowState()) {
    case forms::WindowState::Maximized: frame->showMaximized(); break;
    case forms::WindowState::Minimized: frame->showMinimized(); break;
    case forms::WindowState::Normal: frame->show(); break;
    }
    frame->raise();
    // A window inside the area is made active by the area; activateWindow serves top-level
    // windows.
    if (document_ != nullptr && area_ != nullptr) {
        area_->setActiveSubWindow(document_);
    } else {
        frame->activateWindow();
    }
    syncFocus();
}

void FormView::detach() {
    // Set first, so that nothing the steps below set off reaches the model as a user action.
    detached_ = true;
    for (const auto& control : controls_)
        control->detach();
    if (menus_ != nullptr) menus_->detach();
    if (surface_ != nullptr) surface_->detach();
    if (topLevel_ != nullptr) topLevel_->closeRequested = nullptr;
    if (document_ != nullptr) document_->closeRequested = nullptr;
    // The frame is only hidden here; the destructor deletes it.
    if (QWidget* frame = window()) frame->hide();
}

void FormView::syncFocus() {
    if (detached_ || !form_.loaded() || !form_.visible()) return;
    // Only the window that holds the program's focus: giving Qt's focus to another would bring
    // that one in front.
    if (form_.program().focusedForm() != &form_) return;
    QWidget* target = nullptr;
    // When the active control has no view, Qt's focus stays where it is. So it does in a top-level
    // window without an active control, where target stays null.
    if (const forms::Control* active = form_.activeControl()) {
        const ControlView* view = viewOf(*active);
        if (view == nullptr) return;
        target = view->focusWidget();
    } else if (document_ != nullptr) {
        // The window holds the focus itself: its keys come to its client area.
        target = surface_;
    }
    if (target != nullptr && !target->hasFocus()) target->setFocus(Qt::OtherFocusReason);
}

void FormView::clientAreaFocused() {
    // A click on the window that already holds the focus leaves it with its control: the click's
    // own action brings Qt's focus back there.
    if (detached_ || applying_ > 0 || context_.actions->running()) return;
    if (form_.program().focusedForm() == &form_) return;
    userAction([this] { form_.takeFocus(); });
}

void FormView::keyOnClientArea(const QKeyEvent& key) {
    const TranslatedKey translated = translateKey(key);
    userAction([&] {
        // No control has the focus here, so Tab is not reported as a key but moves the focus on to
        // a control.
        if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) {
            form_.focusNext();
        } else {
            form_.userKey(translated.event, translated.ascii);
        }
    });
}

// The way into the model for what the user does on this window; after detach it does nothing.
// Callers pass lambdas that refer to their own local variables, so the action has to finish before
// this returns.
void FormView::userAction(const std::function<void()>& action) {
    if (detached_) return;
    context_.actions->run(action);
}

// Serves both the client surface and, through eventFilter, the main window's document area. The
// position is in twips already.
void FormView::mouseOnClientArea(QEvent::Type type, const QMouseEvent& mouse, QPointF twips) {
    const int shift = shiftCode(mouse.modifiers());
    switch (type) {
    case QEvent::MouseButtonPress:
        userAction([&] { form_.MouseDown(buttonCode(mouse.button()), shift, twips.x(), twips.y()); });
        break;
    case QEvent::MouseButtonRelease:
        userAction([&] { form_.MouseUp(buttonCode(mouse.button()), shift, twips.x(), twips.y()); });
        // Click is an action of its own after MouseUp. If the MouseUp routine unloaded the window
        // and the view was detached, userAction drops it.
        if (mouse.button() == Qt::LeftButton) userAction([&] { form_.Click(); });
        break;
    case QEvent::MouseMove:
        // For a move Qt names no single button, so the code is built from all the buttons held
        // down.
        userAction([&] { form_.MouseMove(buttonCode(mouse.buttons()), shift, twips.x(), twips.y()); });
        break;
    default: break;
    }
}

bool FormView::eventFilter(QObject* watched, QEvent* event) {
    // The empty part of the main window's document area is the main window's client area.
    if (areaViewport_ == nullptr || watched != areaViewport_) return QObject::eventFilter(watched, event);
    const auto type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseMove) {
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        // The event gives pixels within the viewport, while the form's mouse events take twips.
        const QPointF twips(context_.scale.toTwips(mouse.position().x()),
                            context_.scale.toTwips(mouse.position().y()));
        mouseOnClientArea(type, mouse, twips);
    }
    // The event is only observed: the base class returns false, and the area still handles it
    // itself.
    return QObject::eventFilter(watched, event);
}

void FormView::userResized(QSize client) {
    // A resize during apply was asked for by the model, and one of a hidden window is not the
    // user's work.
    if (detached_ || applying_ > 0 || fixedSize(form_.borderStyle()) || !window()->isVisible()) return;
    const int width = context_.scale.twips(client.width());
    const int height = context_.scale.twips(client.height());
    // The comparison is made in pixels because twips do not survive the way there and back. At 15
    // twips to the pixel, 6010 twips are 400.67 pixels, and no whole number of pixels gives 6010
    // again; the model keeps its exact size unless the pixels differ.
    const int designedWidth = context_.scale.pixels(form_.clientWidth());
    const int designedHeight = context_.scale.pixels(form_.clientHeight());
    if (client.width() == designedWidth && client.height() == designedHeight) return;
    userAction([&] {
        // The model's outer size changes by as much as its client area, which keeps the share of
        // border and title. With a width of 6120, a client width of 6000 and a new client width of
        // 7500, the outer width becomes 7620.
        form_.move(form_.left(), form_.top(), form_.width() + width - form_.clientWidth(),
                   form_.height() + height - form_.clientHeight());
    });
}

} // namespace tenacor::qt
