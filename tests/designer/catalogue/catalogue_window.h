// A stand-in for the input windows `Ancoraggi1` and `Barre1` as the catalogue sees them: the
// controls it reads and writes, handed over as the windows hand them, the fixed lists, and the list handlers
// that run the catalogue's routines when a list is set to an item (nothing on the heading). The fixture runs
// it under an Italian or an English regional format and interface language.
#pragma once

#include "common/language.h"
#include "designer/catalogue/catalogue.h"
#include "platform/forms/forms.h"
#include "platform/headless/headless_services.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace tenacor::designer::catalogue::testing {

class InputWindow : public forms::Form {
public:
    InputWindow(forms::Program& program, const std::string& name) : Form(program, name) {
        const bool rods = name == "Ancoraggi1";
        const bool italian = common::lingua(program) == common::Italian;
        auto text = [italian](const char* it, const char* en) { return std::string(italian ? it : en); };
        fill(Combo3,
             {text("Condizioni del supporto", "Concrete Conditions"),
              text("CLS Fessurato", "Cracked Concrete"), text("CLS Non Fessurato", "Non-Cracked Concrete")});
        fill(Combo4, {text("Classe calcestruzzo", "Concrete class"), "C20/25", "C30/37", "C40/50", "C50/60"});
        fill(Combo7, {text("Tipologia di perforazione", "Drilling method"),
                      text("Rotopercussione", "Rotopercussion"), text("Foro carotato", "Cored hole")});
        fill(Combo10,
             {text("Condizioni del foro al momento della posa", "Hole conditions at the installation"),
              text("Foro secco, umido o bagnato", "Dry and wet concrete"),
              text("Foro immerso", "Flooded bore hole")});
        fill(Combo8, {text("Tipologia armatura di bordo", "Edge reinforcement type"), "1", "2", "3"});
        fill(Combo5, {text("Scelta del prodotto", "Product")});
        fill(Combo9, {text("Temperatura di esercizio", "Temperature")});
        fill(Combo12, {text("Scegliere dall'elenco", "Choose from the list")});
        fill(Combo1, {text("Scegliere dall'elenco", "Choose from the list")});
        for (forms::TextBox* box : {&Text7, &Text8, &Text9, &Text34, &Text39, &Text40, &Text71, &Text15})
            box->setLocked(true);
        Label17.setVisible(false);
        Label91.setVisible(false);

        handler(Combo3, elenco_prodotti);
        handler(Combo7, elenco_prodotti_perforazione);
        handler(Combo4, imposta_classe_cls);
        handler(Combo5, elenco_temperature_acciaio);
        handler(Combo10, elenco_diametri);
        if (rods) handler(Combo12, elenco_diametri);
        handler(Combo1, aggiorna_parametri_posa);
        // Every refill or selection is counted: a refill must not apply a diameter by itself.
        Combo1.Click += [this] { ++diameterClicks; };
    }

    forms::CheckBox& Check3 = add<forms::CheckBox>("Check3");
    forms::Frame& Frame1 = add<forms::Frame>("Frame1");
    forms::OptionButton& Option1 = add<forms::OptionButton>("Option1", &Frame1);
    forms::OptionButton& Option2 = add<forms::OptionButton>("Option2", &Frame1);
    forms::ComboBox& Combo3 = add<forms::ComboBox>("Combo3");
    forms::ComboBox& Combo4 = add<forms::ComboBox>("Combo4");
    forms::ComboBox& Combo8 = add<forms::ComboBox>("Combo8");
    forms::CheckBox& Check1 = add<forms::CheckBox>("Check1");
    forms::ComboBox& Combo7 = add<forms::ComboBox>("Combo7");
    forms::ComboBox& Combo5 = add<forms::ComboBox>("Combo5");
    forms::ComboBox& Combo9 = add<forms::ComboBox>("Combo9");
    forms::Image& aiuto13 = add<forms::Image>("aiuto13");
    forms::ComboBox& Combo10 = add<forms::ComboBox>("Combo10");
    forms::Label& Label17 = add<forms::Label>("Label17");
    forms::Label& Label91 = add<forms::Label>("Label91");
    forms::ComboBox& Combo12 = add<forms::ComboBox>("Combo12");
    forms::ComboBox& Combo1 = add<forms::ComboBox>("Combo1");
    forms::TextBox& Text10 = add<forms::TextBox>("Text10");
    forms::TextBox& Text7 = add<forms::TextBox>("Text7");
    forms::TextBox& Text8 = add<forms::TextBox>("Text8");
    forms::TextBox& Text33 = add<forms::TextBox>("Text33");
    forms::TextBox& Text34 = add<forms::TextBox>("Text34");
    forms::TextBox& Text39 = add<forms::TextBox>("Text39");
    forms::TextBox& Text40 = add<forms::TextBox>("Text40");
    forms::TextBox& Text9 = add<forms::TextBox>("Text9");
    forms::TextBox& Text15 = add<forms::TextBox>("Text15");
    forms::TextBox& Text71 = add<forms::TextBox>("Text71");
    int diameterClicks = 0;

    const InputControls controls{
        .window = *this,
        .family = name() == "Ancoraggi1" ? base::FamilyKind::Rods : base::FamilyKind::Bars,
        .verifica_sismica = Check3,
        .categoria_C1 = Option1,
        .categoria_C2 = Option2,
        .condizione_cls = Combo3,
        .classe_cls = Combo4,
        .prodotto = Combo5,
        .perforazione = Combo7,
        .armatura_bordo = Combo8,
        .campo_temperatura = Combo9,
        .condizione_foro = Combo10,
        .classe_acciaio = Combo12,
        .d = Combo1,
        .armatura_fessurazione = Check1,
        .hefmin = Text7,
        .hefmax = Text8,
        .fckcube = Text9,
        .hef = Text10,
        .h = Text33,
        .hmin = Text34,
        .cmin = Text39,
        .smin = Text40,
        .psic_cls = Text71,
        .aiuto13 = aiuto13,
        .fck = &Text15,
        .annexCNoteItalian = &Label17,
        .annexCNoteEnglish = &Label91,
    };

    // The user's choice of an item by its text; a list that the rules locked is set as a project
    // file would set it.
    void choose(forms::ComboBox& list, const std::string& item) {
        const int index = list.find(item);
        ASSERT_GE(index, 0) << name() << "." << list.name() << " has no item " << item << " in "
                            << items(list);
        if (list.enabled()) {
            list.userChoose(index);
        } else {
            list.setListIndex(index);
        }
    }
    void choose(forms::ComboBox& list, int position) {
        if (list.enabled()) {
            list.userChoose(position);
        } else {
            list.setListIndex(position);
        }
    }
    static std::string items(const forms::ComboBox& list) { return *list.property("List"); }

private:
    static void fill(forms::ComboBox& list, std::initializer_list<std::string> items) {
        for (const std::string& item : items)
            list.addItem(item);
        list.selectQuietly(0);
    }
    void handler(forms::ComboBox& list, void (*routine)(const InputControls&)) {
        list.Click += [this, &list, routine] {
            if (list.listIndex() > 0) routine(controls);
        };
    }
};

enum class Window { Rods, Bars };
enum class Format { Italian, English };

// A program with the two stand-in windows, in one regional format and interface language.
class CatalogueTest : public ::testing::TestWithParam<Format> {
protected:
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("designer-catalogue-" + std::to_string(::getpid()));
    services::HeadlessServices services{folder, format(), services::languageEnglishUs};
    forms::Program program{services};

    CatalogueTest() {
        std::filesystem::create_directories(folder);
        common::lingua(program) = GetParam() == Format::Italian ? common::Italian : common::English;
        for (const char* name : {"Ancoraggi1", "Barre1"})
            program.define(name,
                           [name](forms::Program& p) { return std::make_unique<InputWindow>(p, name); });
    }
    ~CatalogueTest() override { std::filesystem::remove_all(folder); }

    services::RegionalFormat format() const {
        return GetParam() == Format::Italian ? services::RegionalFormat::italian()
                                             : services::RegionalFormat::english();
    }
    bool italian() const { return GetParam() == Format::Italian; }
    InputWindow& window(Window w) {
        auto& form = static_cast<InputWindow&>(program.form(w == Window::Rods ? "Ancoraggi1" : "Barre1"));
        form.show();
        return form;
    }
    // A number as the tables give it ("60.00") in the regional format of the run ("60,00").
    std::string regional(std::string pointText) const {
        if (italian())
            for (char& c : pointText)
                if (c == '.') c = ',';
        return pointText;
    }
    std::string text(const char* it, const char* en) const { return italian() ? it : en; }
};

inline std::string formatName(const ::testing::TestParamInfo<Format>& info) {
    return info.param == Format::Italian ? "Italian" : "English";
}

} // namespace tenacor::designer::catalogue::testing

namespace tenacor::designer::catalogue::testing {

// Sets a list to an item as a project file restores it: the item is added when the rules would not
// offer it, and the list's handler runs.
inline void restore(forms::ComboBox& list, const std::string& item) {
    if (list.find(item) < 0) list.addItem(item);
    list.setListIndex(list.find(item));
}

} // namespace tenacor::designer::catalogue::testing

namespace tenacor::designer::catalogue::testing {

// Concrete state and drilling method as the user chooses them (0: left on the heading), then the
// product and the diameter as a project file restores them, whether or not the rules offer them.
inline void setUpChoices(InputWindow& w, int state, int drilling, const std::string& product,
                         const std::string& d) {
    w.choose(w.Combo3, state);
    if (state == 2 && drilling != 0) w.choose(w.Combo7, drilling);
    if (w.Combo5.text() != product) restore(w.Combo5, product);
    if (!d.empty()) restore(w.Combo1, d);
}

} // namespace tenacor::designer::catalogue::testing
