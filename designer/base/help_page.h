// A help page in a window of its own: titled in the language of the page ("Aiuto" or "Help"), a
// fixed border without minimise and maximise buttons, and the page's text filling the window on
// white. The help of the verification frames and of the input windows' icons are such pages.
#pragma once

#include "platform/forms/forms.h"

#include <string>

namespace tenacor::designer::base {

class HelpPage : public forms::Form {
public:
    forms::Document& OLE1 = add<forms::Document>("OLE1");

protected:
    HelpPage(forms::Program& program, std::string name, const char* text, bool italian);
};

} // namespace tenacor::designer::base
