// The desktop view of a window program: a view for each window the program loads, made when
// the window loads (the registry creates windows lazily) and dropped when it unloads.
#pragma once

#include "platform/forms/program.h"
#include "twips_scale.h"
#include "user_actions.h"
#include "view_context.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>
#include <vector>

class QMdiArea;
class QWidget;

namespace tenacor::qt {

class FormView;

class ProgramView : public QObject {
public:
    // Without a scale, the primary screen's.
    ProgramView(forms::Program& program, std::filesystem::path programFolder,
                std::optional<TwipsScale> scale = std::nullopt);
    ~ProgramView() override;

    FormView* viewOf(const forms::Form& form) const;
    // The frames the desktop shows on their own (not the windows inside the main window), in
    // the order their windows were loaded.
    std::vector<QWidget*> visibleWindows() const;
    UserActions& actions() { return actions_; }
    const TwipsScale& scale() const { return context_.scale; }

    // The program has ended (its End, or a user's action that left no window loaded).
    std::function<void()> ended;

private:
    void formLoaded(forms::Form& form);
    void formUnloaded(forms::Form& form);
    void makeView(forms::Form& form);
    void dropView(FormView* view);
    QMdiArea* documentArea() const;
    void actionDone();

    forms::Program& program_;
    UserActions actions_;
    ViewContext context_;
    std::vector<QPointer<FormView>> views_;
};

} // namespace tenacor::qt
