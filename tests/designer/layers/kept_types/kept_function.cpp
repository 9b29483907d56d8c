// A type kept in a program's globals, in the forms that must not compile: a function reached through
// an alias, a function one member down, a plain function pointer. With none of them defined it is
// data and events only, and compiles.
#include "platform/forms/program.h"

#include <functional>
#include <string>
#include <vector>

namespace {

struct Drawing {
    std::string title;
#if defined(FUNCTION_THROUGH_AN_ALIAS)
    using Redraw = std::function<void(int)>;
    Redraw redraw;
#elif defined(FUNCTION_ONE_MEMBER_DOWN)
    struct Steps {
        int count = 0;
        std::function<void(int)> next;
    } steps;
#elif defined(FUNCTION_POINTER)
    void (*redraw)(int) = nullptr;
#endif
    std::vector<double> values;
    tenacor::forms::Event<int> changed;
};

} // namespace

std::string& keptTitle(tenacor::forms::Program& program) {
    return program.globals<Drawing>().title;
}
