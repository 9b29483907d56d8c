#include "user_actions.h"

#include <exception>
#include <iostream>

namespace tenacor::qt {

void UserActions::run(const std::function<void()>& action) {
    ++depth_;
    try {
        action();
    } catch (const std::exception& error) {
        if (reportFailure) {
            reportFailure(error.what());
        } else {
            std::cerr << "unexpected failure: " << error.what() << '\n';
        }
    }
    --depth_;
    if (depth_ == 0 && afterwards) afterwards();
}

} // namespace tenacor::qt
