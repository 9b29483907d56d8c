// A window with one control of every kind and a log of the events they fire, in order, for the
// tests of the desktop view.
#pragma once

#include "platform/forms/forms.h"

#include <string>
#include <vector>

namespace tenacor::qt::testing {

class Showcase : public forms::Form {
public:
    static constexpr const char* Name = "Vetrina";

    explicit Showcase(forms::Program& program) : forms::Form(program, Name) {
        using namespace forms;
        setCaption("Vetrina");
        setClientSize(9000, 6000);
        setStartUpPosition(StartUpPosition::Manual);
        move(0, 0);
        Label1.setCaption("Profondità [mm]");
        Text1.setTabIndex(0);
        Text2.setTabIndex(1);
        Combo1.setTabIndex(2);
        for (const char* item : {"C20/25", "C25/30", "C30/37"})
            Combo1.addItem(item);
        for (const char* item : {"M8", "M10", "M12"})
            List1.addItem(item);
        Frame1.setCaption("Categoria");
        Option1.setCaption("C1");
        Option2.setCaption("C2");
        Check1.setCaption("Letto");
        Command1.setCaption("Calcola");
        Line1.x1 = 6000;
        Line1.y1 = 4500;
        Line1.x2 = 8000;
        Line1.y2 = 4500;
        Grid1.setRows(3);
        Grid1.setCols(3);
        mnuFile.setCaption("&File");
        mnuOpen.setCaption("Apri");

        for (Control* control : controls()) {
            const std::string name = control->name();
            control->Change += [this, name] { log.push_back(name + ".Change"); };
            control->Click += [this, name] { log.push_back(name + ".Click"); };
            control->GotFocus += [this, name] { log.push_back(name + ".GotFocus"); };
            control->LostFocus += [this, name] { log.push_back(name + ".LostFocus"); };
            control->Validate += [this, name](bool&) { log.push_back(name + ".Validate"); };
            control->KeyDown += [this, name](KeyEvent&) { log.push_back(name + ".KeyDown"); };
            control->KeyPress += [this, name](int&) { log.push_back(name + ".KeyPress"); };
            control->KeyUp += [this, name](KeyEvent&) { log.push_back(name + ".KeyUp"); };
            control->MouseDown +=
                [this, name](int, int, double, double) { log.push_back(name + ".MouseDown"); };
            control->MouseUp += [this, name](int, int, double, double) { log.push_back(name + ".MouseUp"); };
        }
    }

    std::vector<std::string> log;

    forms::Label& Label1 = add<forms::Label>("Label1", nullptr, 120, 150, 1335, 255);
    forms::TextBox& Text1 = add<forms::TextBox>("Text1", nullptr, 1560, 120, 1455, 315);
    forms::TextBox& Text2 = add<forms::TextBox>("Text2", nullptr, 1560, 600, 1455, 315);
    forms::ComboBox& Combo1 = add<forms::ComboBox>("Combo1", nullptr, 1560, 1080, 2415, 315);
    forms::ListBox& List1 = add<forms::ListBox>("List1", nullptr, 4200, 120, 1500, 1200);
    forms::Frame& Frame1 = add<forms::Frame>("Frame1", nullptr, 120, 1800, 2295, 1095);
    forms::OptionButton& Option1 = add<forms::OptionButton>("Option1", &Frame1, 120, 300, 1335, 255);
    forms::OptionButton& Option2 = add<forms::OptionButton>("Option2", &Frame1, 120, 660, 1335, 255);
    forms::CheckBox& Check1 = add<forms::CheckBox>("Check1", nullptr, 2640, 1800, 1335, 255);
    forms::CommandButton& Command1 = add<forms::CommandButton>("Command1", nullptr, 120, 5280, 1335, 495);
    // A client area of 100 x 100 pixels inside the two-pixel border.
    forms::PictureBox& Picture1 = add<forms::PictureBox>("Picture1", nullptr, 6000, 120, 1560, 1560);
    forms::Image& Image1 = add<forms::Image>("Image1", nullptr, 7800, 120, 450, 450);
    forms::LineControl& Line1 = add<forms::LineControl>("Line1");
    forms::Shape& Shape1 = add<forms::Shape>("Shape1", nullptr, 6000, 4800, 900, 600);
    forms::Grid& Grid1 = add<forms::Grid>("Grid1", nullptr, 120, 3120, 3000, 1200);
    forms::Document& Document1 = add<forms::Document>("Document1", nullptr, 3300, 3120, 2400, 1200);
    forms::MenuItem& mnuFile = add<forms::MenuItem>("mnuFile");
    forms::MenuItem& mnuOpen = add<forms::MenuItem>("mnuOpen", &mnuFile);
    forms::ScrollBar& VScroll1 = add<forms::ScrollBar>("VScroll1", nullptr, 8640, 2400, 255, 2400);
};

} // namespace tenacor::qt::testing
