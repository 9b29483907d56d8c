// The help pages of the input and verification windows belong to their windows: a new design
// puts away the Italian pages that are open, whichever family it is for.
#include "designer/input/new_design.h"
#include "input_fixture.h"

#include <gtest/gtest.h>

namespace tenacor::testing {
namespace {

TEST_F(InputWindows, ANewDesignClosesTheItalianHelpPagesOfBothWindows) {
    const char* pages[] = {"Help1", "Help6", "Help7", "Help13", "Help18", "Help15", "Help16", "Help17"};
    for (const base::Family* family : base::families) {
        SCOPED_TRACE(family->rods() ? "rods" : "bars");
        for (const char* page : pages)
            program.form(page).show();
        program.form("Help6EN").show();
        designer::input::reimposta_finestre(program, *family, true);
        for (const char* page : pages)
            EXPECT_FALSE(program.isLoaded(page)) << page;
        // The English pages stay, as they always have.
        EXPECT_TRUE(program.isLoaded("Help6EN"));
        program.unload("Help6EN");
    }
}

} // namespace
} // namespace tenacor::testing
