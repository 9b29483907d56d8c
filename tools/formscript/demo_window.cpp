#include "demo_window.h"

#include "common/number_text.h"
#include "platform/forms/forms.h"
#include "platform/services/services.h"

#include <cctype>
#include <fstream>

namespace tenacor::formscript {

using namespace tenacor::forms;
namespace svc = tenacor::services;

namespace {

class Attempt : public Form {
public:
    static constexpr const char* Name = "Prova";

    explicit Attempt(Program& p) : Form(p, Name) {
        setCaption("Prova");
        setClientSize(7200, 5400);
        move(0, 0);
        Text1.move(1560, 240, 1455, 315);
        Text1.setAlignment(Alignment::Right);
        Text1.setTabIndex(0);
        Text2.move(1560, 720, 1455, 315);
        Text2.setTabIndex(1);
        Label1.setCaption("Profondità [mm]");
        Label2.setCaption("");
        Combo1.move(1560, 1200, 2415, 315);
        Combo1.setTabIndex(2);
        Frame1.setCaption("Categoria");
        Option1.setCaption("C1");
        Option2.setCaption("C2");
        Check1.setCaption("Letto");
        Command1.setCaption("Salva");
        Command2.setCaption("Conferma");
        Command1.setTabIndex(3);
        Command2.setTabIndex(4);
        mnuFile.setCaption("&File");
        mnuSave.setCaption("Salva");
        mnuExit.setCaption("Esci");

        Load += [this] {
            Combo1.addItem("Scegliere...");
            for (const char* item : {"C20/25", "C25/30", "C30/37"})
                Combo1.addItem(item);
            Combo1.setListIndex(0);
        };
        // The key filter of the number boxes: a comma becomes a point, other characters are refused.
        Text1.KeyPress += [](int& key) {
            if (key == ',') key = '.';
            if (!(std::isdigit(key) || key == '.' || key == '-' || key == 8)) key = 0;
        };
        Text1.Change += [this] { Label2.setCaption("changed"); };
        Text1.LostFocus += [this] {
            const double hef = common::pointValue(Text1.text());
            if (hef <= 100) return;
            program().services().messageBox({"Valore massimo 100 mm", "Attenzione", svc::MessageButtons::Ok,
                                             svc::MessageIcon::Exclamation});
            Text1.setText("100");
            Text1.setFocus();
        };
        Combo1.Click += [this] { Label2.setCaption("classe " + Combo1.text()); };
        Option1.Click += [this] { Label2.setCaption("C1"); };
        Option2.Click += [this] { Label2.setCaption("C2"); };
        Command1.Click += [this] { save(); };
        mnuSave.Click += [this] { save(); };
        Command2.Click += [this] {
            const auto answer = program().services().messageBox(
                {"Confermare?", "Domanda", svc::MessageButtons::YesNo, svc::MessageIcon::Question});
            Label2.setCaption(answer == svc::Answer::Yes ? "confermato" : "annullato");
        };
        Picture1.canvas().line(100, 100, 1900, 100);
        Picture1.canvas().circle(1000, 700, 400, colors::red);
        Picture1.canvas().currentX = 100;
        Picture1.canvas().currentY = 1100;
        Picture1.canvas().print("s1 = 120");
        mnuExit.Click += [this] {
            program().unloadAll();
            program().end();
        };
    }

    TextBox& Text1 = add<TextBox>("Text1");
    TextBox& Text2 = add<TextBox>("Text2");
    Label& Label1 = add<Label>("Label1", nullptr, 120, 270, 1335, 255);
    Label& Label2 = add<Label>("Label2", nullptr, 3240, 270, 2655, 255);
    ComboBox& Combo1 = add<ComboBox>("Combo1");
    Frame& Frame1 = add<Frame>("Frame1", nullptr, 120, 1800, 2295, 1095);
    OptionButton& Option1 = add<OptionButton>("Option1", &Frame1, 120, 300, 1335, 255);
    OptionButton& Option2 = add<OptionButton>("Option2", &Frame1, 120, 660, 1335, 255);
    CheckBox& Check1 = add<CheckBox>("Check1", nullptr, 2640, 1800, 1335, 255);
    CommandButton& Command1 = add<CommandButton>("Command1", nullptr, 120, 4680, 1335, 495);
    CommandButton& Command2 = add<CommandButton>("Command2", nullptr, 1560, 4680, 1335, 495);
    PictureBox& Picture1 = add<PictureBox>("Picture1", nullptr, 4440, 1800, 2535, 2055);
    MenuItem& mnuFile = add<MenuItem>("mnuFile");
    MenuItem& mnuSave = add<MenuItem>("mnuSave", &mnuFile);
    MenuItem& mnuExit = add<MenuItem>("mnuExit", &mnuFile);

private:
    void save() {
        auto& services = program().services();
        svc::FileDialogRequest request;
        request.title = "Salva";
        request.filter = "Testo (*.txt)|*.txt";
        request.initialFolder = services.programFolder();
        request.fileName = "prova";
        request.overwritePrompt = true;
        const auto path = services.fileDialog(svc::FileDialogKind::Save, request);
        if (!path) return;
        std::ofstream out(*path, std::ios::binary);
        out << Text1.text() << "\r\n"
            << Combo1.text() << "\r\n"
            << common::twoDecimals(1234.5, services.numberFormat()) << "\r\n";
    }
};

} // namespace

ProgramEntry demoProgram() {
    return {"demo", [](Program& p) { p.define<Attempt>(); }, [](Program& p) { p.form<Attempt>().show(); }};
}

} // namespace tenacor::formscript
