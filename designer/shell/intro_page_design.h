// The design shared by the start page and the three intro pages: a borderless blue page with the
// title, the close image, the logo and pictures, the bottom strip with "Info" and the credit
// lines, and the two information panels (Italian and English) that "Info" shows and hides.
#pragma once

#include "designer/base/about_panels.h"
#include "platform/forms/forms.h"

namespace tenacor::designer::shell {

class IntroPageDesign : public forms::Form {
public:
    forms::Label& Label5 = add<forms::Label>("Label5", nullptr, 240, 120, 7575, 855);
    forms::Label& Label8 = add<forms::Label>("Label8", nullptr, 7320, 550, 735, 255);
    forms::Image& imgClose = add<forms::Image>("imgClose", nullptr, 8580, 120, 315, 315);
    forms::Image& Image2 = add<forms::Image>("Image2", nullptr, 3480, 840, 2700, 2700);
    forms::Image& imgTernu = add<forms::Image>("imgTernu", nullptr, 120, 3600, 3420, 900);
    forms::Image& Image1 = add<forms::Image>("Image1", nullptr, 7560, 3360, 1335, 1215);

    // Bottom strip.
    forms::PictureBox& Picture1 = add<forms::PictureBox>("Picture1", nullptr, 0, 4620, 9000, 855);
    forms::Label& LabInfo = add<forms::Label>("LabInfo", &Picture1, 8370, 240, 495, 315);
    forms::Label& Label2 = add<forms::Label>("Label2", &Picture1, 120, 240, 1215, 255);
    forms::Label& unilab1 = add<forms::Label>("unilab(1)", &Picture1, 1350, 480, 3975, 255);
    forms::Label& unilab2 = add<forms::Label>("unilab(2)", &Picture1, 1350, 240, 3975, 255);
    forms::Label& unilab3 = add<forms::Label>("unilab(3)", &Picture1, 5400, 240, 2895, 255);

    // The information panels, Italian and English, with the designer's about texts.
    forms::PictureBox& PicInfo = add<forms::PictureBox>("PicInfo", nullptr, 4920, 480, 4020, 4095);
    forms::PictureBox& Picture2 = add<forms::PictureBox>("Picture2", nullptr, 4920, 1320, 4020, 3255);
    base::AboutPanel italianPanel = base::addAboutLabels(*this, PicInfo, base::italianPanelNames, "");
    base::AboutPanel englishPanel = base::addAboutLabels(*this, Picture2, base::englishPanelNames, "");
    forms::Label& Label59 = italianPanel.link;
    forms::Label& labelinfo = italianPanel.contactCaption;
    forms::Label& labelmail = italianPanel.contact;
    forms::Label& Label18 = englishPanel.link;
    forms::Label& Label17 = englishPanel.contact;

    // The highest top of an information panel: below the title and the language flags.
    static constexpr int panelTop = 1320;

protected:
    IntroPageDesign(forms::Program& program, std::string name);

    // Places the information panels to end at `bottom`, above the controls that the page's own
    // design puts below them (a panel lies under the windowed controls added after it).
    void placeInfoPanels(int bottom);
    // Credit lines and the places of two of them, for the language in force.
    void applyCredits(int lingua);
    // "Info": shows or hides the panel of the language in force.
    void toggleInfo();
    // Unloads this page and shows the start page again, loaded afresh.
    void backToStartPage();
};

} // namespace tenacor::designer::shell
