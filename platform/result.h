// How a step of the programs says that it failed and why: a result is its value, or the reason
// that kept the value from being made. Every kernel answers in this one shape, so a caller asks
// `ok()` and shows `error().text(...)` the same way whatever the step.
//
// The reason carries its text in both languages of the system, made where the failure is known
// (the caller only picks the language), and a kind that says what failed, for the callers that act
// on it: the box to name, the control to focus, the message box or the status label.
#pragma once

// Below the programs' common layer, so that the platform's own steps (the report workbooks) answer
// in the same shape; common/result.h gives the same names to the programs.

#include <string>
#include <utility>
#include <variant>

namespace tenacor {

// The value of a step that makes nothing but its effect (a file written).
struct Done {};

template <class Kind>
struct Reason {
    Kind kind{};
    std::string italian;
    std::string english;
    const std::string& text(bool inItalian) const { return inItalian ? italian : english; }
};

template <class T, class Kind>
class Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Reason<Kind> reason) : state_(std::in_place_index<1>, std::move(reason)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }
    // The value of a failed step does not exist: asking for it throws, and so does asking a
    // completed step for its reason.
    const T& value() const& { return std::get<0>(state_); }
    T& value() & { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    const T* operator->() const { return &value(); }
    const Reason<Kind>& error() const { return std::get<1>(state_); }

private:
    std::variant<T, Reason<Kind>> state_;
};

} // namespace tenacor
