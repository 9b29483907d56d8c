/*
 * Rebuilds both captions from their base text on each call, so a new edge replaces the previous
 * one instead of being added to it.
 */
#include "edge_captions.h"

#include "common/language.h"
#include "results_windows.h"

#include <string>

namespace tenacor::masonry::results {

void nameEdge(forms::Program& program, std::string_view edge) {
    const int code = common::lingua(program);
    // Any other language leaves both captions as they were.
    if (code != common::Italian && code != common::English) return;
    // The blank belongs to the suffix, so without an edge none trails.
    const std::string suffix = edge.empty() ? std::string() : " " + std::string(edge);
    program.form<Ancoraggi33>().control("Label46").setCaption(common::byLanguage(code, "Bordo", "Edge") +
                                                              suffix);
    program.form<Ancoraggi22>().Frame8.setCaption(common::byLanguage(code, "Rottura bordo", "Edge failure") +
                                                  suffix);
}

} // namespace tenacor::masonry::results
