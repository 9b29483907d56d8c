// What the user does reaches the model one action at a time. While an action runs, the widgets
// change because the model changed them, and Qt's signals about those changes (focus, current
// item) are echoes, not new actions.
#pragma once

#include <functional>
#include <string>

namespace tenacor::qt {

class UserActions {
public:
    // Runs an action on the model. A routine that throws must not unwind through Qt's event
    // handling: the failure goes to the failure report and the program goes on.
    void run(const std::function<void()>& action);
    bool running() const { return depth_ > 0; }

    // After the outermost action: bring Qt's focus in line with the model's.
    std::function<void()> afterwards;
    std::function<void(const std::string&)> reportFailure;

private:
    int depth_ = 0;
};

} // namespace tenacor::qt
