// The help on the three groups of checks of the rod verification window: tension, shear and
// their interaction, one window per group and language, opened by the help icon of each frame at
// the top left of the screen with a fixed size.
#pragma once

#include "designer/base/help_page.h"

namespace tenacor::designer::section {

class ChecksHelp : public base::HelpPage {
protected:
    // The title follows the language of the page.
    ChecksHelp(forms::Program& program, const char* name, const char* text, bool italian);
};

class Help15 : public ChecksHelp {
public:
    static constexpr const char* Name = "Help15";
    explicit Help15(forms::Program& program);
};

class Help15EN : public ChecksHelp {
public:
    static constexpr const char* Name = "Help15EN";
    explicit Help15EN(forms::Program& program);
};

class Help16 : public ChecksHelp {
public:
    static constexpr const char* Name = "Help16";
    explicit Help16(forms::Program& program);
};

class Help16EN : public ChecksHelp {
public:
    static constexpr const char* Name = "Help16EN";
    explicit Help16EN(forms::Program& program);
};

class Help17 : public ChecksHelp {
public:
    static constexpr const char* Name = "Help17";
    explicit Help17(forms::Program& program);
};

class Help17EN : public ChecksHelp {
public:
    static constexpr const char* Name = "Help17EN";
    explicit Help17EN(forms::Program& program);
};

enum class CheckGroup { Tension, Shear, Combined };

// `mostra_aiuto_verifiche`: the help of a group in the current language; nothing for a language
// other than the two.
void mostra_aiuto_verifiche(forms::Program& program, CheckGroup group);

} // namespace tenacor::designer::section
