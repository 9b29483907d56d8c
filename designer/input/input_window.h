// The input window of a design family: the controls that the twin windows of threaded rods
// (`Ancoraggi1`) and bonded bars (`Barre1`) share, their change routines and their field checks.
// Every control keeps the name by which other windows, the catalogue, the reports and the project
// files find it ("Combo5", "Text10"); the members give it its engineering name.
//
// Layout, in twips: two rows of frames (choices on top, geometry and actions below) and the status
// line across the foot; the window fits above the verification window, which starts at 6880.
#pragma once

#include "designer/base/about_panels.h"
#include "designer/base/family.h"
#include "designer/catalogue/catalogue.h"
#include "platform/forms/forms.h"

#include <array>
#include <optional>

namespace tenacor::designer::input {

// The controls that only the rod window has and that the routines of both windows handle: the
// cylinder strength, the Annex C note in its two languages and the plate sides and thickness.
struct RodOnlyControls {
    forms::TextBox* fck = nullptr;
    forms::Label* annexCNoteItalian = nullptr;
    forms::Label* annexCNoteEnglish = nullptr;
    std::array<forms::TextBox*, 3> plate{}; // tfix, hfix, bfix
};

// The input window of `family`: "Ancoraggi1" for rods, "Barre1" for bars.
const char* inputWindowName(const base::Family& family);

class InputWindow : public forms::Form {
public:
    const base::Family& family() const { return family_; }

    // Top row: seismic option, concrete member, installation and product, fastener, lever arm.
    forms::Frame& Frame1 = add<forms::Frame>("Frame1", nullptr, 60, 60, 2760, 3060);
    forms::CheckBox& verifica_sismica = add<forms::CheckBox>("Check3", &Frame1, 120, 360, 2520, 255);
    forms::Label& Label93 = add<forms::Label>("Label93", &Frame1, 120, 780, 1800, 255);
    forms::Image& aiuto1 = add<forms::Image>("aiuto1", &Frame1, 2280, 720, 300, 300);
    forms::OptionButton& categoria_C1 = add<forms::OptionButton>("Option1", &Frame1, 360, 1140, 900, 255);
    forms::OptionButton& categoria_C2 = add<forms::OptionButton>("Option2", &Frame1, 1320, 1140, 900, 255);
    forms::CheckBox& riempimento_fori = add<forms::CheckBox>("Check4", &Frame1, 120, 1620, 2100, 255);
    forms::Image& aiuto15 = add<forms::Image>("aiuto15", &Frame1, 2280, 1560, 300, 300);
    forms::CheckBox& malta_30MPa = add<forms::CheckBox>("Check2", &Frame1, 120, 2040, 2520, 255);

    forms::Frame& Frame2 = add<forms::Frame>("Frame2", nullptr, 2880, 60, 3660, 3060);
    forms::ComboBox& condizione_cls = add<forms::ComboBox>("Combo3", &Frame2, 120, 360, 3420, 315);
    forms::ComboBox& classe_cls = add<forms::ComboBox>("Combo4", &Frame2, 120, 780, 3420, 315);
    forms::ComboBox& armatura_supporto = add<forms::ComboBox>("Combo6", &Frame2, 120, 1200, 3420, 315);
    forms::ComboBox& armatura_bordo = add<forms::ComboBox>("Combo8", &Frame2, 120, 1620, 3420, 315);
    forms::CheckBox& armatura_fessurazione = add<forms::CheckBox>("Check1", &Frame2, 120, 2100, 3420, 255);
    forms::TextBox& fckcube = add<forms::TextBox>("Text9", &Frame2, 120, 2520, 900, 285);
    forms::TextBox& psic_cls = add<forms::TextBox>("Text71", &Frame2, 1080, 2520, 900, 285);

    forms::Frame& Frame3 = add<forms::Frame>("Frame3", nullptr, 6600, 60, 3900, 3060);
    forms::ComboBox& perforazione = add<forms::ComboBox>("Combo7", &Frame3, 120, 360, 3300, 315);
    forms::ComboBox& prodotto = add<forms::ComboBox>("Combo5", &Frame3, 120, 780, 3300, 315);
    forms::ComboBox& campo_temperatura = add<forms::ComboBox>("Combo9", &Frame3, 120, 1200, 3300, 315);
    forms::Image& aiuto13 = add<forms::Image>("aiuto13", &Frame3, 3480, 1200, 300, 300);
    forms::ComboBox& condizione_foro = add<forms::ComboBox>("Combo10", &Frame3, 120, 1620, 3660, 315);

    forms::Frame& Frame4 = add<forms::Frame>("Frame4", nullptr, 10560, 60, 3000, 3060);
    forms::ComboBox& d = add<forms::ComboBox>("Combo1", &Frame4, 960, 360, 1920, 315);
    forms::ComboBox& classe_acciaio = add<forms::ComboBox>("Combo12", &Frame4, 960, 780, 1920, 315);

    forms::Frame& Frame5 = add<forms::Frame>("Frame5", nullptr, 13620, 60, 5200, 3060);
    forms::ComboBox& braccio_leva = add<forms::ComboBox>("Combo2", &Frame5, 120, 360, 4560, 330);
    forms::Image& aiuto6 = add<forms::Image>("aiuto6", &Frame5, 4770, 375, 300, 300);
    // The lever-arm inputs e1 and alpha_M with their symbols (`etichette_braccio`).
    forms::Label& Label72 = add<forms::Label>("Label72", &Frame5, 240, 900, 150, 255);
    forms::Label& Label18 = add<forms::Label>("Label18", &Frame5, 390, 990, 150, 210);
    forms::TextBox& e1 = add<forms::TextBox>("Text1", &Frame5, 600, 870, 900, 285);
    forms::Label& Label2 = add<forms::Label>("Label2", &Frame5, 1560, 900, 420, 255);
    forms::Label& Label73 = add<forms::Label>("Label73", &Frame5, 2400, 900, 180, 255);
    forms::Label& Label13 = add<forms::Label>("Label13", &Frame5, 2580, 990, 180, 210);
    forms::TextBox& alfaM = add<forms::TextBox>("Text2", &Frame5, 2820, 870, 900, 285);
    forms::Image& Aiuto7 = add<forms::Image>("Aiuto7", &Frame5, 3840, 862, 300, 300);
    forms::LineControl& Line4 = add<forms::LineControl>("Line4", &Frame5, 120, 1380, 4960, 15);
    // The warning that the seismic option allows no lever arm (`avviso_braccio`), one per language.
    forms::Label& Label14 = add<forms::Label>("Label14", &Frame5, 120, 1560, 4960, 495);
    forms::Label& Label92 = add<forms::Label>("Label92", &Frame5, 120, 1560, 4960, 495);

    // Bottom row: number of anchors, layout sketch (rods: base plate), embedment, member thickness,
    // edge distances, spacings and design actions.
    forms::Frame& Frame6 = add<forms::Frame>("Frame6", nullptr, 60, 3180, 1800, 2880);
    forms::ComboBox& numero_ancoranti = add<forms::ComboBox>("Combo11", &Frame6, 120, 360, 1200, 330);

    forms::Frame& Frame7 = add<forms::Frame>("Frame7", nullptr, 1920, 3180, 4080, 2880);

    forms::Frame& Frame8 = add<forms::Frame>("Frame8", nullptr, 6060, 3180, 2100, 2880);
    forms::TextBox& hef = add<forms::TextBox>("Text10", &Frame8, 900, 360, 780, 285);
    forms::TextBox& hefmin = add<forms::TextBox>("Text7", &Frame8, 900, 780, 780, 285);
    forms::TextBox& hefmax = add<forms::TextBox>("Text8", &Frame8, 900, 1200, 780, 285);

    forms::Frame& Frame9 = add<forms::Frame>("Frame9", nullptr, 8220, 3180, 2100, 2880);
    forms::TextBox& h = add<forms::TextBox>("Text33", &Frame9, 900, 360, 780, 285);
    forms::TextBox& hmin = add<forms::TextBox>("Text34", &Frame9, 900, 780, 780, 285);

    forms::Frame& Frame10 = add<forms::Frame>("Frame10", nullptr, 10380, 3180, 1800, 2880);
    forms::TextBox& c1 = add<forms::TextBox>("Text85", &Frame10, 600, 360, 780, 285);
    forms::TextBox& c2 = add<forms::TextBox>("Text87", &Frame10, 600, 720, 780, 285);
    forms::TextBox& c3 = add<forms::TextBox>("Text45", &Frame10, 600, 1080, 780, 285);
    forms::TextBox& c4 = add<forms::TextBox>("Text46", &Frame10, 600, 1440, 780, 285);
    forms::TextBox& cmin = add<forms::TextBox>("Text39", &Frame10, 600, 1860, 780, 285);

    forms::Frame& frame11 = add<forms::Frame>("frame11", nullptr, 12240, 3180, 1800, 2880);
    forms::TextBox& s1 = add<forms::TextBox>("Text50", &frame11, 600, 360, 780, 285);
    forms::TextBox& s2 = add<forms::TextBox>("Text54", &frame11, 600, 720, 780, 285);
    forms::TextBox& smin = add<forms::TextBox>("Text40", &frame11, 600, 1140, 780, 285);

    forms::Frame& Frame15 = add<forms::Frame>("Frame15", nullptr, 14100, 3180, 4720, 2880);
    forms::Frame& Frame12 = add<forms::Frame>("Frame12", &Frame15, 120, 300, 2200, 1230);
    forms::TextBox& NSd = add<forms::TextBox>("Text55", &Frame12, 720, 240, 780, 285);
    forms::TextBox& eN1 = add<forms::TextBox>("Text19", &Frame12, 720, 555, 780, 285);
    forms::TextBox& eN2 = add<forms::TextBox>("Text67", &Frame12, 720, 870, 780, 285);
    forms::Frame& Frame13 = add<forms::Frame>("Frame13", &Frame15, 120, 1590, 2200, 1230);
    forms::TextBox& MSd1 = add<forms::TextBox>("Text3", &Frame13, 720, 240, 780, 285);
    forms::TextBox& MSd2 = add<forms::TextBox>("Text4", &Frame13, 720, 555, 780, 285);
    forms::TextBox& MSd3 = add<forms::TextBox>("Text6", &Frame13, 720, 870, 780, 285);
    forms::Frame& Frame14 = add<forms::Frame>("Frame14", &Frame15, 2400, 300, 2200, 1560);
    forms::TextBox& VSd1 = add<forms::TextBox>("Text58", &Frame14, 720, 240, 780, 285);
    forms::TextBox& VSd2 = add<forms::TextBox>("Text70", &Frame14, 720, 555, 780, 285);
    forms::TextBox& eV1 = add<forms::TextBox>("Text88", &Frame14, 720, 870, 780, 285);
    forms::TextBox& eV2 = add<forms::TextBox>("Text5", &Frame14, 720, 1185, 780, 285);

    forms::Label& messaggio_verifica = add<forms::Label>("Label35", nullptr, 60, 6120, 18760, 285);

    // The about panels (`pannello_info`), Italian and English, shown and hidden from the main
    // window's Info menu: the start page's texts at the window's top right corner.
    forms::PictureBox& PicInfo = add<forms::PictureBox>("PicInfo", nullptr, 14800, 60, 4020, 4095);
    forms::PictureBox& Picture2 = add<forms::PictureBox>("Picture2", nullptr, 14800, 60, 4020, 3255);
    base::AboutPanel italianPanel = base::addAboutLabels(*this, PicInfo, base::italianPanelNames, "PicInfo_");
    base::AboutPanel englishPanel =
        base::addAboutLabels(*this, Picture2, base::englishPanelNames, "Picture2_");

    // The layout sketches (`schizzi_disposizione`) of 1, 2, 3, 4, 6 and 8 anchors.
    const std::array<forms::Control*, 6>& schizzi_disposizione() const { return sketches_; }

    // The controls that the catalogue reads and writes, handed to its routines.
    const catalogue::InputControls& catalogueControls() const { return *catalogueControls_; }

    // Routines that other windows and the File commands run.
    void azzera_risultati();
    void nascondi_dettagli();
    void aggiorna_verifica_sismica();
    void aggiorna_geometria();
    void flessione();
    // Field checks, run when their box is left and again, in their order, by the calculations.
    // `controlla_hef` is the catalogue's check of the embedment depth, run as a field check. A
    // check that answers false found its box below a least value that no box may hold (a spacing
    // of a kilometre makes a member thickness or a plate side beyond `largestBoxValue`): it said
    // so and left the box as it was, and no calculation may go on.
    void controlla_hef();
    bool controlla_h();
    bool controlla_s1();
    bool controlla_s2();
    bool controlla_c1();
    bool controlla_c2();
    bool controlla_c3();
    bool controlla_c4();
    void controlla_alfaM();
    // The field checks again, in their order, as when their boxes are left: the calculations run
    // them before they read the boxes and go on with what they correct; false when one of them
    // stopped the calculation.
    bool rerunFieldChecks();
    // Refuses a calculation on a required box left empty: a beep and the request to complete the
    // boxes, on yellow under the input (no text with a language code other than the two).
    void askToCompleteFields();
    // The field that stops a calculation for missing input, named by the next request to complete
    // the boxes; without one the request names the field that has the focus.
    void setMissingField(const forms::Control& field) { missingField_ = &field; }
    // The lever-arm case chosen, 1 to 5 (rods) or 1 to 3 (bars); 0 with none.
    int caso_braccio() const { return braccio_leva.listIndex() + 1; }

    // Marks, for its lifetime, the texts that code puts into the typed boxes: they are kept as
    // they come (a project file's values), where a text that the user brings in without the key
    // filter is put into number form.
    class TextsFromCode {
    public:
        explicit TextsFromCode(InputWindow& window)
            : flag_(window.textsFromCode_), before_(window.textsFromCode_) {
            flag_ = true;
        }
        ~TextsFromCode() { flag_ = before_; }
        TextsFromCode(const TextsFromCode&) = delete;
        TextsFromCode& operator=(const TextsFromCode&) = delete;

    private:
        bool& flag_;
        bool before_;
    };

protected:
    InputWindow(forms::Program& program, const base::Family& family);
    // Called by each window's constructor once every control exists: captions and units, looks,
    // events.
    void finishSetup(std::array<forms::Control*, 6> sketches, RodOnlyControls rod = {});
    // The boxes whose change clears the results and the action boxes emptied when left at zero.
    std::vector<forms::TextBox*> typedBoxes() const;
    // Runs a field check unless another one is running: a check that moves the focus must not
    // set off the check of the box the focus leaves.
    // The checks of a box whose value was just refused as beyond range do not run on the limit
    // put in its place.
    template <class Check>
    void runCheck(Check check) {
        if (!checkInProgress_ && !outOfRange_) check();
    }
    // A typed number whose magnitude the calculation cannot carry (too large, or too small to be
    // told from 0), or a text that reads like thousands ("1.000"), stays as typed, for the calculation to
    // name; the box's own checks do not run on it, so that no correction of theirs turns it into a value the
    // user did not type.
    void checkFieldRange(forms::TextBox& box);
    bool checkAgainstLimit(forms::TextBox& box, forms::TextBox& bound, const char* symbol,
                           const char* italian, const char* english);
    bool checkEdge(forms::TextBox& box);
    bool checkSpacing(forms::TextBox& box);
    // The plate checks of the rod window, between the edge checks and the member thickness.
    virtual bool rerunPlateChecks() { return true; }
    void svuota_se_nullo(forms::TextBox& box);

private:
    void addUnitLabels();
    void applyLooks();
    void connectTypedBoxes();
    void connectFieldChecks();
    void connectLists();
    void connectHelpAndDetails();
    void loadInputWindow();
    void connectList(forms::ComboBox& list, void (*routine)(const catalogue::InputControls&));
    void chooseCategoryC1();
    void chooseCategoryC2();
    void anchorCountChosen();
    void leverArmChosen();
    void textChanged(forms::TextBox& box);

    const base::Family& family_;
    std::array<forms::Control*, 6> sketches_{};
    RodOnlyControls rod_;
    std::optional<catalogue::InputControls> catalogueControls_;
    // A key that the filter let through is being typed: its change needs no further care.
    bool keyFiltered_ = false;
    bool textsFromCode_ = false;
    bool makingNumeric_ = false;

protected:
    const forms::Control* missingField_ = nullptr;
    bool checkInProgress_ = false;
    bool outOfRange_ = false;
};

} // namespace tenacor::designer::input
