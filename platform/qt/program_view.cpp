#include "program_view.h"

#include "form_view.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QScreen>
#include <algorithm>

namespace tenacor::qt {

ProgramView::ProgramView(forms::Program& program, std::filesystem::path programFolder,
                         std::optional<TwipsScale> scale)
    : program_(program) {
    context_.scale = scale.value_or(TwipsScale::forScreen(QGuiApplication::primaryScreen()));
    context_.actions = &actions_;
    context_.programFolder = std::move(programFolder);
    actions_.afterwards = [this] { actionDone(); };

    const QPointer<ProgramView> self(this);
    program_.FormLoaded += [self](forms::Form& form) {
        if (self) self->formLoaded(form);
    };
    program_.FormUnloaded += [self](forms::Form& form) {
        if (self) self->formUnloaded(form);
    };
    program_.Ended += [self] {
        if (self == nullptr) return;
        for (const auto& view : self->views_)
            if (view != nullptr) view->detach();
        if (self->ended) self->ended();
    };
    program_.PointerChanged += [self] {
        if (self == nullptr) return;
        QApplication::restoreOverrideCursor();
        if (self->program_.screenPointer() == forms::MousePointer::Hourglass)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    };
    for (forms::Form* form : program_.loadedForms())
        makeView(*form);
}

ProgramView::~ProgramView() {
    for (const auto& view : views_)
        delete view.data();
}

FormView* ProgramView::viewOf(const forms::Form& form) const {
    for (const auto& view : views_)
        if (view != nullptr && &view->form() == &form) return view;
    return nullptr;
}

std::vector<QWidget*> ProgramView::visibleWindows() const {
    std::vector<QWidget*> windows;
    for (const auto& view : views_)
        if (view != nullptr && !view->insideMainWindow() && view->window()->isVisible())
            windows.push_back(view->window());
    return windows;
}

QMdiArea* ProgramView::documentArea() const {
    for (const auto& view : views_)
        if (view != nullptr && view->form().isMdiForm()) return view->documentArea();
    return nullptr;
}

void ProgramView::makeView(forms::Form& form) {
    views_.push_back(new FormView(form, context_, form.mdiChild() ? documentArea() : nullptr));
    views_.back()->setParent(this);
}

void ProgramView::dropView(FormView* view) {
    view->detach();
    // The unload may come from one of the window's own widgets, still inside its signal.
    view->deleteLater();
    views_.erase(std::remove(views_.begin(), views_.end(), view), views_.end());
}

void ProgramView::formLoaded(forms::Form& form) {
    makeView(form);
    if (!form.isMdiForm()) return;
    // Windows of the document area loaded before the main window move into it.
    std::vector<forms::Form*> homeless;
    for (const auto& view : views_)
        if (view != nullptr && view->form().mdiChild() && !view->insideMainWindow())
            homeless.push_back(&view->form());
    for (forms::Form* child : homeless) {
        dropView(viewOf(*child));
        makeView(*child);
    }
}

void ProgramView::formUnloaded(forms::Form& form) {
    if (FormView* view = viewOf(form)) dropView(view);
}

void ProgramView::actionDone() {
    // Once the routine has finished, which may have unloaded every window and loaded another.
    program_.endIfNoWindows();
    if (program_.ended()) return;
    for (const auto& view : views_)
        if (view != nullptr) view->syncFocus();
}

} // namespace tenacor::qt
