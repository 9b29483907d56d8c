// A paragraph whose sentences hold links to documents: the paragraph label shows its text with a
// gap of blanks where each link belongs, and each link label is laid over its gap, so the link
// reads inline in its sentence. The lines are broken with the text metrics of the desktop; the
// lines that run beside a picture below and to the right are kept short of it.
#pragma once

#include "platform/forms/forms.h"

#include <span>
#include <string_view>

namespace tenacor::designer::shell {

// A picture beside the paragraph's lower lines: lines reaching below `top` (twips, in the
// paragraph's window) end before `left`.
struct PictureBeside {
    int left;
    int top;
};

// Lays out `text` in the paragraph's width; "{N}" in the text stands for links[N], and what
// follows it without a blank ("{3}.") stays right after the link. The paragraph gets the text
// with its line ends and is made as high as its lines; each link is moved over its gap.
void layOutParagraph(forms::Label& paragraph, std::string_view text, std::span<forms::Label* const> links,
                     PictureBeside picture);

} // namespace tenacor::designer::shell
