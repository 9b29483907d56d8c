// What the field checks of the input windows share: the class that marks a check in progress and
// the warning they give.
#pragma once

#include "platform/forms/forms.h"
#include "platform/forms/program.h"

#include <string_view>

namespace tenacor::designer::input {

// Marks a field check in progress for its lifetime, so that the focus moves it makes do not set
// off the checks of the boxes the focus leaves.
class CheckInProgress {
public:
    explicit CheckInProgress(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
    ~CheckInProgress() { flag_ = before_; }
    CheckInProgress(const CheckInProgress&) = delete;
    CheckInProgress& operator=(const CheckInProgress&) = delete;

private:
    bool& flag_;
    bool before_;
};

// The warning of a field check that put another value into the box (the program's warning box):
// after its own text comes the limit it applied and what the box holds now.
void warnReplaced(forms::Program& program, const char* italian, const char* english, std::string_view symbol,
                  std::string_view bound, std::string_view unit, std::string_view nowHolds);

// The warning of a field check whose least value lies beyond the largest value a box takes: no box
// can hold it, so the box keeps the text the user typed (`text`) and the check says so after its
// own text, with its limit and the largest value.
void warnLimitBeyondRange(forms::Program& program, const char* italian, const char* english,
                          std::string_view symbol, std::string_view bound, std::string_view unit,
                          std::string_view text);

// The end of a field check that found its box under its least value `minimum`: a least value beyond
// the largest value a box takes is refused (warnLimitBeyondRange, the box keeps its text: false);
// any other takes the box's place with a point (warnReplaced: true). Either way the focus goes back
// to the box. `limite` is the least value as the warning shows it.
bool putLeastValue(forms::Program& program, forms::TextBox& box, double minimum, const char* italian,
                   const char* english, std::string_view symbol, std::string_view bound,
                   std::string_view unit);

} // namespace tenacor::designer::input
