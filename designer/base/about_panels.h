// The designer's about texts in its two information panels, Italian (`PicInfo`) and English
// (`Picture2`): the terms of use, the advice to check the certificates with the link to the maker's
// page, the liability sentence, the version and the contact. The start and intro pages and the
// input windows show the same panels; each panel is white, its texts are stacked in its width and
// it is as high as they need.
#pragma once

#include "platform/forms/forms.h"

#include <string>

namespace tenacor::designer::base {

// The labels of one panel, top to bottom.
struct AboutPanel {
    forms::PictureBox& panel;
    forms::Label& terms;
    forms::Label& advice;
    forms::Label& link; // the maker's web page
    forms::Label& liability;
    forms::Label& versionCaption;
    forms::Label& version;
    forms::Label& contactCaption;
    forms::Label& contact;
};

// The names of the start page's labels; the input windows put the panel's name before them.
struct AboutPanelNames {
    const char* terms;
    const char* advice;
    const char* link;
    const char* liability;
    const char* versionCaption;
    const char* version;
    const char* contactCaption;
    const char* contact;
};
inline constexpr AboutPanelNames italianPanelNames{"Label57", "Label58", "Label59",   "Label56",
                                                   "Label52", "Label51", "labelinfo", "labelmail"};
inline constexpr AboutPanelNames englishPanelNames{"Label11", "Label19", "Label18", "Label12",
                                                   "Label15", "Label16", "Label14", "Label17"};

// Adds a panel's labels to a window, each named `prefix` + its start-page name.
AboutPanel addAboutLabels(forms::Form& form, forms::PictureBox& panel, const AboutPanelNames& names,
                          const std::string& prefix);

// Writes the texts of the language into the panel, lays them out in the panel's width and makes
// the panel as high as its texts; the panel starts hidden. The link opens the maker's page of the
// language.
void fillAboutPanel(forms::Program& program, const AboutPanel& labels, bool italian);

// Lays the texts out again in the panel's present width and fits its height to them.
void layoutAboutPanel(const AboutPanel& labels);

} // namespace tenacor::designer::base
