// The windows of the wait for the section solver: the wait notice and the notice that the solver
// did not end within its time limit, one of each per language, captioned in their language. The
// "processing finished" windows are never shown and stay as the shell defines them.
#pragma once

#include "platform/forms/forms.h"

#include <vector>

namespace tenacor::designer::section {

class WaitNotice : public forms::Form {
public:
    forms::Label& row1 = add<forms::Label>("Label1", nullptr, 240, 600, 4080, 375);
    forms::Label& row2 = add<forms::Label>("Label2", nullptr, 240, 1200, 4080, 375);

protected:
    WaitNotice(forms::Program& program, const char* name, bool italian, const char* before,
               const char* second);
};

class Form1 : public WaitNotice {
public:
    static constexpr const char* Name = "Form1";
    explicit Form1(forms::Program& program)
        : WaitNotice(program, Name, true, "Elaborazione in corso", "Attendere . . .") {}
};

class Form1EN : public WaitNotice {
public:
    static constexpr const char* Name = "Form1EN";
    explicit Form1EN(forms::Program& program)
        : WaitNotice(program, Name, false, "Processing in progress", "Please Wait . . .") {}
};

// The solver did not end within its time limit and was stopped: the window says so, with the limit
// in force when it shows. OK puts away the windows of the run and leaves the input and verification
// windows, with the project, as they are.
class CompatibilityError : public forms::Form {
public:
    forms::Label& messageLabel = add<forms::Label>("Label1", nullptr, 240, 240, 6120, 1500);
    forms::CommandButton& ok = add<forms::CommandButton>("Command1", nullptr, 2640, 1920, 1335, 495);

protected:
    CompatibilityError(forms::Program& program, const char* name, bool italian);

private:
    void tellTimeLimit();

    bool italian_;
};

class Form3 : public CompatibilityError {
public:
    static constexpr const char* Name = "Form3";
    explicit Form3(forms::Program& program);
};

class Form3EN : public CompatibilityError {
public:
    static constexpr const char* Name = "Form3EN";
    explicit Form3EN(forms::Program& program);
};

// What the OK of the compatibility-error window puts away: the notices and the section windows, in
// this order; the detail windows of the run close themselves on the event that follows.
const std::vector<const char*>& runWindows();

} // namespace tenacor::designer::section
