// The design shared by the start page and the three intro pages: a borderless blue page with the
// title, the close image, the logo and pictures, the bottom strip with "Info" and the credit
// lines, and the two information panels (Italian and English) that "Info" shows and hides.
#pragma once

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

    // Italian information panel.
    forms::PictureBox& PicInfo = add<forms::PictureBox>("PicInfo", nullptr, 4920, 480, 4020, 4095);
    forms::Label& Label57 = add<forms::Label>("Label57", &PicInfo, 120, 120, 3780, 1095);
    forms::Label& Label58 = add<forms::Label>("Label58", &PicInfo, 120, 1260, 3780, 735);
    forms::Label& Label59 = add<forms::Label>("Label59", &PicInfo, 120, 2010, 3780, 255);
    forms::Label& Label56 = add<forms::Label>("Label56", &PicInfo, 120, 2340, 3780, 735);
    forms::Label& Label52 = add<forms::Label>("Label52", &PicInfo, 120, 3180, 1455, 255);
    forms::Label& Label51 = add<forms::Label>("Label51", &PicInfo, 1620, 3180, 2175, 255);
    forms::Label& labelinfo = add<forms::Label>("labelinfo", &PicInfo, 120, 3540, 1455, 255);
    forms::Label& labelmail = add<forms::Label>("labelmail", &PicInfo, 1620, 3540, 2295, 255);

    // English information panel.
    forms::PictureBox& Picture2 = add<forms::PictureBox>("Picture2", nullptr, 4920, 1320, 4020, 3255);
    forms::Label& Label11 = add<forms::Label>("Label11", &Picture2, 120, 120, 3780, 855);
    forms::Label& Label19 = add<forms::Label>("Label19", &Picture2, 120, 1020, 3780, 495);
    forms::Label& Label18 = add<forms::Label>("Label18", &Picture2, 120, 1530, 3780, 255);
    forms::Label& Label12 = add<forms::Label>("Label12", &Picture2, 120, 1860, 3780, 495);
    forms::Label& Label15 = add<forms::Label>("Label15", &Picture2, 120, 2460, 1455, 255);
    forms::Label& Label16 = add<forms::Label>("Label16", &Picture2, 1620, 2460, 2175, 255);
    forms::Label& Label14 = add<forms::Label>("Label14", &Picture2, 120, 2820, 1455, 255);
    forms::Label& Label17 = add<forms::Label>("Label17", &Picture2, 1620, 2820, 2295, 255);

protected:
    IntroPageDesign(forms::Program& program, std::string name);

    // Credit lines and the places of two of them, for the language in force.
    void applyCredits(int lingua);
    // "Info": shows or hides the panel of the language in force.
    void toggleInfo();
    // Unloads this page and shows the start page again, loaded afresh.
    void backToStartPage();
};

} // namespace tenacor::designer::shell
