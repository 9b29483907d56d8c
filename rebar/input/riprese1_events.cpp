// What the user's actions on the rebar input window set off: the option and list routines, the
// key filters, the clearing of the results on every change, the checks when a box is left, the
// advanced-option panels, the help icons and the about panels.
#include "box_names.h"
#include "common/language.h"
#include "common/number_entry.h"
#include "common/number_text.h"
#include "common/shell_open.h"
#include "common/warning_box.h"
#include "field_rules.h"
#include "maker_settings.h"
#include "rebar/help/help_windows.h"
#include "riprese1.h"

namespace tenacor::rebar::input {

using namespace tenacor::forms;

namespace {

// Marks a routine in progress for its lifetime.
class Running {
public:
    explicit Running(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
    ~Running() { flag_ = before_; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

private:
    bool& flag_;
    bool before_;
};

void warn(Program& program, const char* italian, const char* english) {
    // This window says nothing under a language code other than Italian or English.
    const int code = common::lingua(program);
    if (code != common::Italian && code != common::English) return;
    common::showWarning(program, italian, english);
}

} // namespace

void Riprese1::connectRoutines() {
    // Options, their captions and pictures.
    const std::pair<OptionButton*, std::vector<Control*>> types[] = {{&Option1, {&Image7, &Label67}},
                                                                     {&Option2, {&Image8, &Label68}},
                                                                     {&Option3, {&Image9, &Label69}},
                                                                     {&Option4, {&Image10, &Label70}},
                                                                     {&Option5, {&Image11, &Label71}}};
    for (const auto& type : types) {
        OptionButton* option = type.first;
        option->Click += [this] { imposta_applicazione(); };
        for (Control* c : type.second)
            c->Click += [this, option] {
                if (option->value()) {
                    imposta_applicazione();
                } else {
                    option->setValue(true);
                }
                azzera_risultati_riprese();
            };
    }
    Option6.Click += [this] { imposta_stato_ultimo(); };
    Option7.Click += [this] { imposta_stato_esercizio(); };
    Option8.Click += [this] { imposta_carico_per_metro(); };
    Option9.Click += [this] { imposta_carico_per_sezione(); };
    auto byCaption = [this](Label& caption, OptionButton& option, void (Riprese1::*routine)(), bool onlySls) {
        caption.Click += [this, &option, routine, onlySls] {
            if (!onlySls || Option7.value()) {
                if (option.value()) {
                    (this->*routine)();
                } else {
                    option.setValue(true);
                }
            }
            azzera_risultati_riprese();
        };
    };
    byCaption(Label9, Option6, &Riprese1::imposta_stato_ultimo, false);
    byCaption(Label10, Option7, &Riprese1::imposta_stato_esercizio, false);
    byCaption(Label27, Option8, &Riprese1::imposta_carico_per_metro, true);
    byCaption(Label28, Option9, &Riprese1::imposta_carico_per_sezione, true);

    // Lists: each choice clears the results; the product setting and the product refill their lists.
    for (ComboBox* list :
         {&aderenzasup, &classe_cls, &phisup, &perforazione, &guida_perforazione, &phiinf, &aderenzainf,
          &Eaderenzasup, &Eaderenzainf, &Ealfa1inf, &Ealfa1sup, &alfa4inf, &alfa4sup, &allineamento_sezione})
        list->Click += [this] { azzera_risultati_riprese(); };
    tipo_presa.Click += [this] {
        elenco_prodotti_riprese();
        azzera_risultati_riprese();
    };
    prodotto.Click += [this] {
        liste_prodotto_riprese();
        azzera_risultati_riprese();
    };

    // Typed boxes: the key filter, the number form of a text that came without the keys, the
    // clearing of the results, and the scrolling keys.
    for (const TypedBox& typed : typedBoxes_) {
        TextBox* box = typed.box;
        const KeyFilter filter = typed.filter;
        const common::BoxName& name = *boxName(box->name());
        box->KeyPress += [this, box, filter, &name](int& key) {
            if (key == ',' || key == '.')
                key = common::typedSeparator(program(), name, key, box->text(), box->selStart(),
                                             box->selLength());
            key = filteredKey(filter, key, box->text());
            keyFiltered_ = key != 0;
        };
        box->KeyUp += [this](KeyEvent&) { keyFiltered_ = false; };
        // A pasted text is taken only as the keys would have taken it in full: "1e3" is no 13.
        box->setWholeTextRule(common::wholeNumberRule(
            program(), name, [filter](std::string_view text) { return takenWhole(filter, text); }));
        box->Change += [this, box, filter] { textChanged(*box, filter); };
        // Clamps when the box is left; warnings keep the focus, which also stops a click elsewhere.
        box->LostFocus += [this, box] { clampOnLeaving(*box); };
        box->Validate += [this, box](bool& keep) { keep = warnOnLeaving(*box); };
    }

    // Advanced options and commands.
    Command5.Click += [this] { Frame9.setVisible(!Frame9.visible()); };
    Command7.Click += [this] { Frame10.setVisible(!Frame10.visible()); };
    Command6.Click += [this] { Frame9.setVisible(false); };
    Command8.Click += [this] { Frame10.setVisible(false); };
    Command3.Click += [this] { mostra_dettagli(); };

    // Help icons by topic.
    const std::pair<Image*, int> helps[] = {
        {&Image1, 1},   {&Image5, 2},   {&Image2, 3},   {&Image13, 4},  {&Image22, 4},
        {&Image15, 4},  {&Image18, 4},  {&Image14, 5},  {&aiuto1, 6},   {&Image19, 6},
        {&Image26, 6},  {&Image3, 7},   {&Image17, 7},  {&Image4, 8},   {&Image16, 9},
        {&Image31, 9},  {&Image12, 10}, {&Image29, 11}, {&Image24, 11}, {&Image28, 12},
        {&Image25, 13}, {&Image32, 15}, {&Image34, 16}, {&Image33, 17}, {&Image35, 18}};
    for (const auto& entry : helps) {
        const int topic = entry.second;
        entry.first->Click += [this, topic] { help::mostra_aiuto(program(), topic); };
    }
}

// A text that did not come key by key through the filter (pasted, dropped) is given the form the
// keys would have given it before anything reads it; then the results go, as on every change.
void Riprese1::textChanged(TextBox& box, KeyFilter filter) {
    if (!keyFiltered_ && !codeFills_ && !refiltering_ && !box.locked()) {
        std::string filtered = filteredText(filter, box.text());
        if (filtered != box.text()) {
            const Running guard(refiltering_);
            box.setText(std::move(filtered));
        }
    }
    keyFiltered_ = false;
    // A changed spacing is a new one to tell of.
    spacingSaid_.erase(&box);
    azzera_risultati_riprese();
}

bool Riprese1::bringIntoRange(TextBox& box) {
    std::optional<ClampRule> rule;
    if (&box == &csup || &box == &cinf || ((&box == &Ecsup || &box == &Ecinf) && !box.locked()))
        rule = ClampRule::controlla_copriferro;
    if (&box == &alfa3sup || &box == &alfa3inf || &box == &Ealfa3sup || &box == &Ealfa3inf)
        rule = ClampRule::controlla_alfa3;
    if (&box == &angolo_tirante_puntone) rule = ClampRule::controlla_angolo;
    if (!rule) return false;
    const std::optional<std::string> replaced = clampedText(*rule, box.text());
    if (!replaced) return false;
    // Every language code hears of it: a design other than the one typed is never calculated
    // unawares.
    const int code = common::lingua(program());
    const std::optional<std::string> warning = replacementWarning(
        *rule, box.text(), code, program().services().numberFormat(), boxPlaceText(box.name(), code));
    box.setText(*replaced);
    if (warning) common::showWarning(program(), *warning);
    return true;
}

std::optional<std::string> Riprese1::spacingWarning(const TextBox& box, int code) const {
    const services::RegionalFormat& format = program().services().numberFormat();
    const ComboBox& diameter = &box == &ssup ? phisup : phiinf;
    const auto d = common::regionalValue(diameter.text(), format);
    if (!d) return std::nullopt;
    return input::spacingWarning(prodotto.text(), *d, box.text(), code, format,
                                 boxPlaceText(box.name(), code));
}

// A box that the user leaves with a cover, alpha_3 or angle out of range: the value in range, the
// warning, and the focus back in the box so that the user sees what it holds now. No other check
// runs while the focus returns.
void Riprese1::clampOnLeaving(TextBox& box) {
    if (codeFills_ || checking_) return;
    const Running guard(checking_);
    if (bringIntoRange(box)) box.setFocus();
}

// The checks that warn: the message, and the focus stays in the box (true). Two boxes that fail
// together cannot hand the focus back and forth, since the focus never leaves the first.
bool Riprese1::warnOnLeaving(TextBox& box) {
    if (checking_ || codeFills_) return false;
    const Running guard(checking_);
    auto keepFocus = [this](const char* italian, const char* english) {
        warn(program(), italian, english);
        return true;
    };
    if (&box == &ssup || &box == &sinf) {
        // Said once for each spacing, diameter and product: the box keeps the focus the first time,
        // and "Calcola" refuses the spacing by the same words.
        const int code = common::lingua(program());
        const std::optional<std::string> warning = spacingWarning(box, code);
        if (!warning || spacingSaid_[&box] == *warning) return false;
        spacingSaid_[&box] = *warning;
        if (code == common::Italian || code == common::English) common::showWarning(program(), *warning);
        return true;
    }
    // A pair of sizes: nothing while the other box reads 0, else the existing one at least as large.
    auto smaller = [](const TextBox& existing, const TextBox& added, const TextBox& other) {
        return common::pointValue(other.text()) != 0 &&
               common::pointValue(existing.text()) < common::pointValue(added.text());
    };
    if (&box == &larghezza_nuova && smaller(larghezza_esistente, larghezza_nuova, larghezza_esistente))
        return keepFocus("La base della struttura nuova non può essere superiore alla base della struttura "
                         "esistente",
                         "The width of the new structure can not be higher than the width of the existing "
                         "structure");
    if (&box == &altezza_nuova && smaller(altezza_esistente, altezza_nuova, altezza_esistente))
        return keepFocus(
            "L'altezza della struttura nuova non può essere superiore all'altezza della struttura "
            "esistente",
            "The height of the new structure can not be higher than the height of the existing "
            "structure");
    if (&box == &larghezza_esistente && smaller(larghezza_esistente, larghezza_nuova, larghezza_nuova))
        return keepFocus(
            "La base della struttura esistente non può essere inferiore alla base della struttura "
            "nuova",
            "The width of the existing structure can not be lower than the width of the new "
            "structure");
    if (&box == &altezza_esistente && smaller(altezza_esistente, altezza_nuova, altezza_nuova))
        return keepFocus("L'altezza della struttura esistente non può essere inferiore all'altezza della "
                         "struttura nuova",
                         "The height of the existing structure can not be lower than the height of the new "
                         "structure");
    if (&box == &NEd && Option4.value()) {
        // The box's point form, as its keys write it: "+.5" is a tension in either language.
        const auto value = common::boxValue(NEd.text());
        if (value && *value > 0)
            return keepFocus(
                "La tipologia di applicazione scelta consente di effettuare solo verifiche in "
                "compressione: inserire valore negativo dello sforzo normale",
                "The application type allows you to make only verifications in compression: Enter "
                "a negative value of the normal force");
        return false;
    }
    if (&box == &MEd && Option5.value() && common::pointValue(MEd.text()) == 0)
        return keepFocus("Inserire un momento flettente", "Enter a value of bending moment");
    return false;
}

void Riprese1::buildInfoPanels() {
    const MakerSettings& maker = makerSettings();
    struct Line {
        const char* text;
        int top;
        int height;
        bool value;
    };
    auto panel = [this](PictureBox& box, const std::vector<Line>& lines, const char* prefix) {
        box.setBackColor(colors::white);
        box.setBorder(false);
        box.setVisible(false);
        int i = 0;
        for (const Line& line : lines) {
            auto& label =
                add<Label>(std::string(prefix) + std::to_string(i++), &box, 120, line.top, 3780, line.height);
            label.setCaption(line.text);
            label.setWordWrap(true);
            label.setBackColor(colors::white);
            Font f = fontOf("Calibri", 9.75);
            f.italic = line.value;
            label.setFont(f);
            label.setForeColor(line.value ? 0xC00000 : 0x400000);
        }
    };
    panel(PicInfo,
          {{"Si raccomanda di verificare la data di validità delle certificazioni e l’aggiornamento delle "
            "schede "
            "tecniche con l’ultima versione disponibile sul sito internet ",
            120, 960, false},
           {"Gli autori, pur assicurando di aver fatto ogni sforzo per il corretto funzionamento del "
            "programma, "
            "non riconoscono agli utenti alcuna garanzia e non saranno in alcun caso responsabili per gli "
            "eventuali danni derivanti dall'uso del prodotto.",
            1440, 1440, false},
           {"Versione software:", 3000, 255, false},
           {"3.0 (Settembre 2015)", 3000, 255, true},
           {"Per informazioni:", 3480, 255, false},
           {maker.technicalOfficeEmail, 3720, 255, true}},
          "infoIt");
    panel(Picture2,
          {{"Checking the validity date of certification and updating of the data-sheets with the latest "
            "version "
            "is recommended.",
            120, 720, false},
           {"The authors do not give to users any security and shall not liable for any damage arising from "
            "the "
            "use of the product.",
            1200, 720, false},
           {"Software version:", 2160, 255, false},
           {"3.0 (September 2015)", 2160, 255, true},
           {"Info:", 2640, 255, false},
           {maker.technicalOfficeEmail, 2640, 255, true}},
          "infoEn");
    // The values stand to the right of their captions.
    for (const char* name : {"infoIt3", "infoEn3", "infoEn5"}) {
        Control& value = control(name);
        value.move(1800, value.top(), 2100, value.height());
    }
    control("infoIt5").move(120, 3720, 3780, 255);
    auto& Label59 = add<Label>("Label59", &PicInfo, 120, 1080, 3780, 255);
    auto& Label7 = add<Label>("Label7", &Picture2, 120, 840, 3780, 255);
    Label59.setCaption(maker.italianSiteText);
    Label7.setCaption(maker.internationalSiteText);
    for (Label* link : {&Label59, &Label7}) {
        Font f = fontOf("Calibri", 9.75);
        f.italic = true;
        f.underline = true;
        link->setFont(f);
        link->setForeColor(0xC00000);
        link->setBackColor(colors::white);
        link->setMousePointer(MousePointer::Hand);
    }
    Label59.Click += [this] { common::openWebAddress(program(), makerSettings().italianSiteAddress); };
    Label7.Click += [this] { common::openWebAddress(program(), makerSettings().internationalSiteAddress); };
}

} // namespace tenacor::rebar::input
