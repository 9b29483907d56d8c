// The help windows of the rebar program: eighteen topics, each with an Italian window `HelpNR`
// and an English twin `HelpNREN`, opened by the help icons of the input and certification
// windows at the top left corner of the screen, as wide as the topic's window and as high as its
// text, within the screen.
#pragma once

#include "platform/forms/forms.h"

#include <string>

namespace tenacor::rebar::help {

constexpr int topicCount = 18;

class HelpWindow : public forms::Form {
public:
    HelpWindow(forms::Program& program, int topic, bool english);
    forms::Document& document() const { return *document_; }
    // The client height that shows the whole text in a client area `clientWidth` twips wide.
    int textHeight(int clientWidth) const;

private:
    forms::Document* document_ = nullptr;
};

std::string helpWindowName(int topic, bool english);
void defineWindows(forms::Program& program);
// Shows the help of the topic in the language in force, at the top left corner with the topic's
// width and the height of its text; nothing for another language code.
void mostra_aiuto(forms::Program& program, int topic);
// Unloads the 36 help windows, Italian first.
void closeHelpWindows(forms::Program& program);

} // namespace tenacor::rebar::help
