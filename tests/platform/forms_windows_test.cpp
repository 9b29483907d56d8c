// Lifetime of windows: loaded when first touched, unloaded on request (which they may refuse),
// and loaded anew when touched after their unloading.
#include "forms_test_window.h"

#include <gtest/gtest.h>

using namespace tenacor::forms;
using namespace tenacor::forms::testing;
using Log = std::vector<std::string>;

namespace {

// Follows windows through a program's define, form and unload calls, checking which are loaded,
// which events ran and in what order. A defined window is created when form() first asks for it,
// and unloading asks QueryUnload before Unload runs. The later tests call back into the program
// from inside a window's own routines, then cover sizes and the passing of the focus between
// windows inside the main window. Each test builds its own fixture, so no window carries over.
TEST(FormsWindows, WindowLoadsOnceOnFirstTouch) {
    WindowFixture f;
    EXPECT_FALSE(f.program.isLoaded("Window"));
    Window& first = f.window();
    Window& again = f.window();
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(f.log.take(), (Log{"Window.Load"}));
    EXPECT_FALSE(first.visible()); // loading is not showing
}

TEST(FormsWindows, QueryUnloadCanRefuse) {
    WindowFixture f;
    // Touching the window here also loads it, which is why the log is emptied before the unload.
    f.window().refuseUnload = true;
    f.log.take();
    EXPECT_FALSE(f.program.unload("Window", UnloadMode::UserClose));
    // A refusal ends the sequence, so Unload does not run.
    EXPECT_EQ(f.log.take(), (Log{"Window.QueryUnload"}));
    EXPECT_TRUE(f.program.isLoaded("Window"));
}

TEST(FormsWindows, TouchedAgainAfterUnloadIsANewWindow) {
    WindowFixture f;
    Window& first = f.window();
    first.Text1.setText("changed");
    f.log.take();
    EXPECT_TRUE(f.program.unload(first));
    EXPECT_EQ(f.log.take(), (Log{"Window.QueryUnload", "Window.Unload"}));
    EXPECT_FALSE(f.program.isLoaded("Window"));
    Window& second = f.window();
    EXPECT_NE(&first, &second);
    // The new window starts from its defaults: the text written to the first one is gone.
    EXPECT_EQ(second.Text1.text(), "");
    EXPECT_EQ(f.log.take(), (Log{"Window.Load"}));
}

TEST(FormsWindows, MainWindowUnloadsTheWindowsInsideItFirst) {
    WindowFixture f;
    f.program.define("Main", [](Program& p) {
        auto form = std::make_unique<Form>(p, "Main");
        form->setMdiForm(true);
        form->Unload += [](bool&) { Window::note("Main.Unload"); };
        return form;
    });
    f.program.define("Child", [](Program& p) {
        auto form = std::make_unique<Form>(p, "Child");
        form->setMdiChild(true);
        form->Unload += [](bool&) { Window::note("Child.Unload"); };
        return form;
    });
    Form& main = f.program.form("Main");
    EXPECT_TRUE(f.program.form("Child").visible()); // a window inside the main window shows on load
    f.log.take();
    EXPECT_TRUE(f.program.unload(main, UnloadMode::UserClose));
    // These forms record only Unload, so the list shows just the order of unloading, the inner
    // window before the main one.
    EXPECT_EQ(f.log.take(), (Log{"Child.Unload", "Main.Unload"}));
    EXPECT_TRUE(f.program.loadedForms().empty());
}

TEST(FormsWindows, RoutineRunningInAnUnloadedWindowStillFindsItsControls) {
    // "Unload Me" followed by more statements of the same routine.
    WindowFixture f;
    Window& w = f.window();
    // The routine touches Text1 after its own window is unloaded, so the window object has to
    // outlive the unload at least until the routine returns.
    w.Command1.Click += [&] {
        f.program.unload(w);
        w.Text1.setText("after unload");
    };
    w.Command1.userClick();
    EXPECT_FALSE(f.program.isLoaded("Window"));
}

TEST(FormsWindows, WindowUnloadingItselfAgainFromItsOwnRoutinesIsUnloadedOnce) {
    WindowFixture f;
    Window& w = f.window();
    // Both routines ask for an unload that is already under way. Those inner calls must not start
    // the sequence again, or each would call itself without end; the log therefore holds each
    // event once.
    w.QueryUnload += [&](bool&, UnloadMode) { f.program.unload(w); };
    w.Unload += [&](bool&) { f.program.unload(w); };
    f.log.take();
    EXPECT_TRUE(f.program.unload(w));
    EXPECT_EQ(f.log.take(), (Log{"Window.QueryUnload", "Window.Unload"}));
    EXPECT_FALSE(f.program.isLoaded("Window"));
}

TEST(FormsWindows, WindowThatUnloadsItselfWhileLoadingIsNotShown) {
    WindowFixture f;
    int announced = 0;
    f.program.FormLoaded += [&](Form&) { ++announced; };
    f.program.define("Brief", [](Program& p) {
        auto form = std::make_unique<Form>(p, "Brief");
        // A window inside the main window shows itself on loading, so the check that this one
        // stays hidden means something.
        form->setMdiChild(true);
        // Ownership goes to the program when the form is returned, so the Load routine keeps a
        // plain pointer to the same object.
        Form* self = form.get();
        form->Load += [&p, self] { p.unload(*self); };
        return form;
    });
    // form() still returns a usable reference although the window was unloaded during its own
    // loading. FormLoaded is not announced for it.
    Form& brief = f.program.form("Brief");
    EXPECT_FALSE(brief.loaded());
    EXPECT_FALSE(brief.visible());
    EXPECT_EQ(announced, 0);
    EXPECT_FALSE(f.program.isLoaded("Brief"));
}

TEST(FormsWindows, ClosingEverythingEndsEvenWhenAWindowRefusesAndOpensAnother) {
    WindowFixture f;
    Window& w = f.window();
    f.program.define("Ask", [](Program& p) { return std::make_unique<Form>(p, "Ask"); });
    // Each time it is asked, this window opens another one and refuses. unloadAll has to finish
    // all the same with nothing loaded, so a refusal does not hold there.
    w.QueryUnload += [&](bool& refuse, UnloadMode) {
        f.program.form("Ask");
        refuse = true;
    };
    f.program.unloadAll();
    EXPECT_TRUE(f.program.loadedForms().empty());
}

TEST(FormsWindows, MainWindowAsksEveryInnerWindowBeforeUnloadingAny) {
    WindowFixture f;
    f.program.define("Main", [](Program& p) {
        auto form = std::make_unique<Form>(p, "Main");
        form->setMdiForm(true);
        return form;
    });
    for (const char* name : {"First", "Second"}) {
        f.program.define(name, [name](Program& p) {
            auto form = std::make_unique<Form>(p, name);
            form->setMdiChild(true);
            form->QueryUnload += [name](bool& refuse, UnloadMode) { refuse = std::string(name) == "Second"; };
            return form;
        });
    }
    // First is loaded before Second, the one that refuses. If windows were unloaded as they were
    // asked, First could be gone before the refusal came.
    Form& main = f.program.form("Main");
    f.program.form("First");
    f.program.form("Second");
    EXPECT_FALSE(f.program.unload(main, UnloadMode::UserClose));
    EXPECT_TRUE(f.program.isLoaded("First")); // nothing went while one of them refused
    EXPECT_TRUE(f.program.isLoaded("Second"));
    EXPECT_TRUE(f.program.isLoaded("Main"));
}

TEST(FormsWindows, UnknownWindowIsAnError) {
    WindowFixture f;
    EXPECT_THROW(f.program.form("Nowhere"), std::out_of_range);
}

TEST(FormsWindows, ClientSizeAndOuterSizeMoveTogether) {
    WindowFixture f;
    Window& w = f.window();
    int resized = 0;
    w.Resize += [&] { ++resized; };
    w.setClientSize(9000, 5475);
    EXPECT_EQ(w.clientWidth(), 9000);
    // The borders keep their size, so 150 more outside gives 150 more inside: 9000 becomes 9150.
    // Resize runs once over the two calls together.
    w.move(0, 0, w.width() + 150, w.height());
    EXPECT_EQ(w.clientWidth(), 9150);
    EXPECT_EQ(resized, 1);
}

// The windows inside the main window take the focus as the desktop hands it: the one shown last
// holds it, so that the keys go to the window in front and no other is brought back over it; when
// it hides or unloads, the one that held it before takes it back. A window of its own on the
// desktop leaves it where it is.
TEST(FormsWindows, TheWindowShownLastInsideTheMainWindowHoldsTheFocus) {
    WindowFixture f;
    for (const char* name : {"Input", "Details", "Loads"})
        f.program.define(name, [name](Program& p) {
            auto form = std::make_unique<Form>(p, name);
            form->setMdiChild(true);
            TextBox& box = form->add<TextBox>("Text1");
            box.LostFocus += [name] { Window::note(std::string(name) + ".Text1.LostFocus"); };
            form->KeyDown += [name](KeyEvent& key) {
                Window::note(std::string(name) + ".KeyDown " + std::to_string(key.keyCode));
            };
            return form;
        });
    Program& p = f.program;
    Form& input = p.form("Input");
    // Gives Input a focused box, so that loading Details has a focus to take away and LostFocus is
    // logged.
    input.control("Text1").setFocus();
    Form& details = p.form("Details");
    EXPECT_EQ(p.focusedForm(), &details);
    EXPECT_EQ(input.activeControl(), nullptr);
    // Details holds the focus as a window without any of its controls being active, so the key
    // below reaches the form's own KeyDown.
    EXPECT_EQ(details.activeControl(), nullptr);
    details.userKey({34, 0}, 0);
    EXPECT_EQ(f.log.take(), (Log{"Input.Text1.LostFocus", "Details.KeyDown 34"}));

    Form& loads = p.form("Loads");
    // Window.Load is the only entry this adds, and Loads keeps the focus.
    f.window().show(); // not inside the main window
    EXPECT_EQ(p.focusedForm(), &loads);
    EXPECT_EQ(f.log.take(), (Log{"Window.Load"}));
    loads.hide();
    EXPECT_EQ(p.focusedForm(), &details);
    // Showing Loads again puts it back in front, so the unload is tested from the same position as
    // the hide before it.
    loads.show();
    p.unload(loads);
    EXPECT_EQ(p.focusedForm(), &details);
    details.hide();
    EXPECT_EQ(p.focusedForm(), &input);
    // No box held the focus during these moves, so no LostFocus was recorded.
    EXPECT_TRUE(f.log.take().empty());
}

} // namespace
