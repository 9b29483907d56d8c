// The masonry input window as the desktop lays out its texts, measured with the desktop's font
// metrics: every frame's caption ends before the frame's right border, and the controls of the
// product and rod frames stay clear of their borders, in either language.
#include "common/language.h"
#include "masonry/masonry_program.h"
#include "platform/forms/forms.h"
#include "platform/headless/headless_services.h"
#include "platform/qt/qt_text_metrics.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using namespace tenacor;

constexpr int border = 45;         // twips that a frame's border line takes at its edge
constexpr int captionIndent = 120; // twips from the frame's left edge to its caption

TEST(MasonryLayout, FrameCaptionsEndBeforeTheRightBorder) {
    forms::setTextMetrics(std::make_shared<qt::QtTextMetrics>());
    services::HeadlessServices services{std::filesystem::temp_directory_path(),
                                        services::RegionalFormat::english(), services::languageEnglishUs};
    forms::Program program{services};
    masonry::programEntry().defineWindows(program);
    for (const int lingua : {common::Italian, common::English}) {
        common::lingua(program) = lingua;
        forms::Form& window = program.form("Muratura");
        for (const forms::Control* c : window.controls()) {
            if (c->kind() == forms::ControlKind::Frame) {
                const int caption =
                    static_cast<int>(std::ceil(forms::textMetrics().widthTwips(c->caption(), c->font())));
                EXPECT_LE(captionIndent + caption + border, c->width()) << c->name() << ": " << c->caption();
            }
            const forms::Control* frame = c->container();
            if (frame == nullptr || (frame->name() != "Frame17" && frame->name() != "Frame11")) continue;
            EXPECT_LE(c->left() + c->width(), frame->width() - border) << c->name();
        }
        program.unload(window);
    }
    forms::setTextMetrics(std::make_shared<forms::TextMetrics>());
}

} // namespace
