// The input window of a post-installed rebar connection, `Riprese1`: the whole project (application
// type, limit state, load mode and actions, product, existing and new member, existing and
// post-installed bars), the main results of the top and bottom bars, and the commands "Calcola",
// "Dettagli" and "Esporta in Excel". Every control keeps the name by which the project file, the
// calculation and the scripts find it ("Text24"); the members give it its engineering name.
#pragma once

#include "key_filters.h"
#include "platform/forms/forms.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tenacor::rebar::input {

// The two looks of an input box: open to typing, or locked in the frame's colour.
void openBox(forms::Control& box);
void lockBox(forms::Control& box);
// Selects an option as a click on it does: its routine runs also when it was selected already.
void selectOption(forms::OptionButton& option, const std::function<void()>& routine);

class Riprese1 : public forms::Form {
public:
    static constexpr const char* Name = "Riprese1";
    explicit Riprese1(forms::Program& program);

    using Frame = forms::Frame;
    using Label = forms::Label;
    using TextBox = forms::TextBox;
    using ComboBox = forms::ComboBox;
    using Option = forms::OptionButton;
    using Image = forms::Image;
    using Button = forms::CommandButton;

    // Application types 1 to 5, with their captions and pictures.
    Frame& Frame2 = add<Frame>("Frame2", nullptr, 120, 0, 3375, 12730);
    Image& Image12 = add<Image>("Image12", &Frame2, 1800, 0, 255, 255);
    Option& Option1 = add<Option>("Option1", &Frame2, 120, 420, 255, 255);
    Label& Label67 = add<Label>("Label67", &Frame2, 420, 390, 2835, 720);
    Image& Image7 = add<Image>("Image7", &Frame2, 420, 1140, 2835, 1095);
    forms::TextBox& Text15 = add<TextBox>("Text15", &Frame2, 120, 1440, 255, 285);
    Option& Option2 = add<Option>("Option2", &Frame2, 120, 2880, 255, 255);
    Label& Label68 = add<Label>("Label68", &Frame2, 420, 2850, 2835, 720);
    Image& Image8 = add<Image>("Image8", &Frame2, 420, 3600, 2835, 1095);
    Option& Option3 = add<Option>("Option3", &Frame2, 120, 5340, 255, 255);
    Label& Label69 = add<Label>("Label69", &Frame2, 420, 5310, 2835, 720);
    Image& Image9 = add<Image>("Image9", &Frame2, 420, 6060, 2835, 1095);
    Option& Option4 = add<Option>("Option4", &Frame2, 120, 7800, 255, 255);
    Label& Label70 = add<Label>("Label70", &Frame2, 420, 7770, 2835, 720);
    Image& Image10 = add<Image>("Image10", &Frame2, 420, 8520, 2835, 1095);
    Option& Option5 = add<Option>("Option5", &Frame2, 120, 10260, 255, 255);
    Label& Label71 = add<Label>("Label71", &Frame2, 420, 10230, 2835, 720);
    Image& Image11 = add<Image>("Image11", &Frame2, 420, 10980, 2835, 1095);

    Frame& Frame8 = add<Frame>("Frame8", nullptr, 3600, 0, 15135, 6975);

    // Limit state.
    Frame& Frame1 = add<Frame>("Frame1", &Frame8, 120, 240, 5175, 1080);
    Option& Option7 = add<Option>("Option7", &Frame1, 240, 330, 255, 255);
    Label& Label10 = add<Label>("Label10", &Frame1, 600, 330, 4400, 285);
    Option& Option6 = add<Option>("Option6", &Frame1, 240, 690, 255, 255);
    Label& Label9 = add<Label>("Label9", &Frame1, 600, 690, 4400, 285);

    // Load mode and actions.
    Frame& Frame11 = add<Frame>("Frame11", &Frame8, 120, 1320, 5175, 3825);
    Image& Image34 = add<Image>("Image34", &Frame11, 1800, 0, 255, 255);
    Label& Label33 = add<Label>("Label33", &Frame11, 120, 330, 2400, 285);
    Option& Option8 = add<Option>("Option8", &Frame11, 240, 660, 255, 255);
    Label& Label27 = add<Label>("Label27", &Frame11, 560, 660, 2000, 285);
    Option& Option9 = add<Option>("Option9", &Frame11, 2640, 660, 255, 255);
    Label& Label28 = add<Label>("Label28", &Frame11, 2960, 660, 2100, 285);
    Label& Label11 = add<Label>("Label11", &Frame11, 120, 1140, 2520, 285);
    TextBox& NEd = add<TextBox>("Text3", &Frame11, 2760, 1080, 1000, 360);
    Label& Label12 = add<Label>("Label12", &Frame11, 3840, 1140, 700, 285);
    Label& Label13 = add<Label>("Label13", &Frame11, 120, 1620, 2520, 285);
    TextBox& VEd = add<TextBox>("Text4", &Frame11, 2760, 1560, 1000, 360);
    Label& Label14 = add<Label>("Label14", &Frame11, 3840, 1620, 700, 285);
    Label& Label15 = add<Label>("Label15", &Frame11, 120, 2100, 2520, 285);
    TextBox& MEd = add<TextBox>("Text5", &Frame11, 2760, 2040, 1000, 360);
    Label& Label16 = add<Label>("Label16", &Frame11, 3840, 2100, 700, 285);
    Label& Label172 = add<Label>("Label172", &Frame11, 120, 2520, 2580, 500);
    TextBox& angolo_tirante_puntone = add<TextBox>("Text6", &Frame11, 2760, 2580, 1000, 360);
    Label& Label20 = add<Label>("Label20", &Frame11, 3840, 2640, 300, 285);
    Image& Image33 = add<Image>("Image33", &Frame11, 4560, 2640, 255, 255);
    Label& Label36 = add<Label>("Label36", &Frame11, 120, 3180, 2580, 500);
    TextBox& estensione_sollecitazione = add<TextBox>("Text14", &Frame11, 2760, 3180, 1000, 360);
    Label& Label37 = add<Label>("Label37", &Frame11, 3840, 3240, 500, 285);
    Image& Image32 = add<Image>("Image32", &Frame11, 4560, 3240, 255, 255);

    // Product and installation.
    Frame& Frame4 = add<Frame>("Frame4", &Frame8, 120, 5160, 5175, 1680);
    Image& Image1 = add<Image>("Image1", &Frame4, 4740, 660, 255, 255);
    ComboBox& tipo_presa = add<ComboBox>("Combo2", &Frame4, 120, 300, 4500, 330);
    ComboBox& prodotto = add<ComboBox>("Combo17", &Frame4, 120, 630, 4500, 330);
    ComboBox& perforazione = add<ComboBox>("Combo6", &Frame4, 120, 960, 4500, 330);
    ComboBox& guida_perforazione = add<ComboBox>("Combo7", &Frame4, 120, 1290, 4500, 330);
    Image& Image5 = add<Image>("Image5", &Frame4, 4740, 1320, 255, 255);

    // New member.
    Frame& Frame6 = add<Frame>("Frame6", &Frame8, 5400, 240, 4630, 1320);
    Label& Label29 = add<Label>("Label29", &Frame6, 120, 360, 900, 285);
    TextBox& larghezza_nuova = add<TextBox>("Text12", &Frame6, 1040, 300, 800, 360);
    Label& unitWidthNew = add<Label>("unitLarghezzaNuova", &Frame6, 1880, 360, 400, 285);
    Label& Label31 = add<Label>("Label31", &Frame6, 2340, 360, 760, 285);
    TextBox& altezza_nuova = add<TextBox>("Text13", &Frame6, 3120, 300, 800, 360);
    Label& unitHeightNew = add<Label>("unitAltezzaNuova", &Frame6, 3960, 360, 400, 285);
    ComboBox& allineamento_sezione = add<ComboBox>("Combo15", &Frame6, 120, 780, 3900, 330);
    Image& Image35 = add<Image>("Image35", &Frame6, 4140, 810, 255, 255);

    // Post-installed bars, with the advanced options over the rows of the bottom bars.
    Frame& Frame7 = add<Frame>("Frame7", &Frame8, 5400, 1605, 4630, 5235);
    Label& Label5 = add<Label>("Label5", &Frame7, 120, 330, 2000, 285);
    Label& tipo_acciaio = add<Label>("Label46", &Frame7, 2160, 330, 1500, 285);
    Image& Image4 = add<Image>("Image4", &Frame7, 4140, 330, 255, 255);
    Label& Label19 = add<Label>("Label19", &Frame7, 120, 660, 3000, 285);
    ComboBox& aderenzasup = add<ComboBox>("Combo1", &Frame7, 240, 930, 2700, 330);
    Image& aiuto1 = add<Image>("aiuto1", &Frame7, 3060, 960, 255, 255);
    ComboBox& phisup = add<ComboBox>("Combo4", &Frame7, 240, 1290, 2700, 330);
    Image& Image3 = add<Image>("Image3", &Frame7, 3060, 1320, 255, 255);
    Label& Label18 = add<Label>("Label18", &Frame7, 240, 1710, 1300, 285);
    TextBox& ssup = add<TextBox>("Text11", &Frame7, 1560, 1650, 900, 360);
    Label& unitSsup = add<Label>("unitSsup", &Frame7, 2520, 1710, 400, 285);
    Label& Label64 = add<Label>("Label64", &Frame7, 240, 2040, 1300, 285);
    TextBox& csup = add<TextBox>("Text24", &Frame7, 1560, 1995, 900, 360);
    Label& unitCsup = add<Label>("unitCsup", &Frame7, 2520, 2040, 400, 285);
    Image& Image15 = add<Image>("Image15", &Frame7, 3060, 2040, 255, 255);
    Label& Label47 = add<Label>("Label47", &Frame7, 120, 2580, 3000, 285);
    ComboBox& aderenzainf = add<ComboBox>("Combo9", &Frame7, 240, 2880, 2700, 330);
    Image& Image19 = add<Image>("Image19", &Frame7, 3060, 2910, 255, 255);
    ComboBox& phiinf = add<ComboBox>("Combo8", &Frame7, 240, 3240, 2700, 330);
    Image& Image17 = add<Image>("Image17", &Frame7, 3060, 3270, 255, 255);
    Label& Label90 = add<Label>("Label90", &Frame7, 240, 3660, 1300, 285);
    TextBox& sinf = add<TextBox>("Text31", &Frame7, 1560, 3600, 900, 360);
    Label& unitSinf = add<Label>("unitSinf", &Frame7, 2520, 3660, 400, 285);
    Label& Label91 = add<Label>("Label91", &Frame7, 240, 4020, 1300, 285);
    TextBox& cinf = add<TextBox>("Text32", &Frame7, 1560, 3960, 900, 360);
    Label& unitCinf = add<Label>("unitCinf", &Frame7, 2520, 4020, 400, 285);
    Image& Image18 = add<Image>("Image18", &Frame7, 3060, 3990, 255, 255);
    Label& Label76 = add<Label>("Label76", &Frame7, 840, 4860, 2100, 285);
    Button& Command5 = add<Button>("Command5", &Frame7, 3000, 4800, 495, 375);

    Frame& Frame9 = add<Frame>("Frame9", &Frame7, 0, 2400, 4590, 2370);
    Button& Command6 = add<Button>("Command6", &Frame9, 3840, 0, 735, 255);
    Label& Label3 = add<Label>("Label3", &Frame9, 840, 360, 1800, 285);
    Label& Label4 = add<Label>("Label4", &Frame9, 2700, 360, 1800, 285);
    Label& Label119 = add<Label>("Label119", &Frame9, 240, 780, 240, 330);
    Label& Label119Index = add<Label>("Label119Index", &Frame9, 480, 900, 150, 240);
    TextBox& alfa3sup = add<TextBox>("Text40", &Frame9, 960, 720, 900, 360);
    TextBox& alfa3inf = add<TextBox>("Text2", &Frame9, 2820, 720, 900, 360);
    Image& Image29 = add<Image>("Image29", &Frame9, 4020, 770, 255, 255);
    Label& Label121 = add<Label>("Label121", &Frame9, 240, 1230, 240, 330);
    Label& Label121Index = add<Label>("Label121Index", &Frame9, 480, 1350, 150, 240);
    ComboBox& alfa4sup = add<ComboBox>("Combo16", &Frame9, 960, 1170, 900, 330);
    ComboBox& alfa4inf = add<ComboBox>("Combo14", &Frame9, 2820, 1170, 900, 330);
    Image& Image28 = add<Image>("Image28", &Frame9, 4020, 1210, 255, 255);
    Label& Label66 = add<Label>("Label66", &Frame9, 240, 1740, 2200, 285);
    TextBox& ptrasv = add<TextBox>("Text25", &Frame9, 2820, 1680, 900, 360);
    Label& Label65 = add<Label>("Label65", &Frame9, 3760, 1740, 500, 285);
    Image& Image16 = add<Image>("Image16", &Frame9, 4260, 1740, 255, 255);

    // Existing member and bars, with the advanced options over the rows of the bars.
    Frame& Frame5 = add<Frame>("Frame5", &Frame8, 10080, 240, 4935, 4905);
    ComboBox& classe_cls = add<ComboBox>("Combo3", &Frame5, 120, 300, 3900, 330);
    Image& Image2 = add<Image>("Image2", &Frame5, 4140, 330, 255, 255);
    Label& Label23 = add<Label>("Label23", &Frame5, 120, 780, 900, 285);
    TextBox& larghezza_esistente = add<TextBox>("Text7", &Frame5, 1040, 720, 800, 360);
    Label& unitWidthExisting = add<Label>("unitLarghezzaEsistente", &Frame5, 1880, 780, 400, 285);
    Label& Label25 = add<Label>("Label25", &Frame5, 2460, 780, 760, 285);
    TextBox& altezza_esistente = add<TextBox>("Text8", &Frame5, 3240, 720, 800, 360);
    Label& unitHeightExisting = add<Label>("unitAltezzaEsistente", &Frame5, 4080, 780, 400, 285);
    Label& Label115 = add<Label>("Label115", &Frame5, 120, 1260, 3000, 285);
    Label& Label78 = add<Label>("Label78", &Frame5, 240, 1620, 1300, 285);
    TextBox& Ephisup = add<TextBox>("Text26", &Frame5, 1560, 1560, 900, 360);
    Label& unitEphisup = add<Label>("unitEphisup", &Frame5, 2520, 1620, 400, 285);
    Label& Label108 = add<Label>("Label108", &Frame5, 240, 1980, 1300, 285);
    TextBox& Essup = add<TextBox>("Text36", &Frame5, 1560, 1920, 900, 360);
    Label& unitEssup = add<Label>("unitEssup", &Frame5, 2520, 1980, 400, 285);
    Label& Label17 = add<Label>("Label17", &Frame5, 240, 2340, 1300, 285);
    TextBox& Ecsup = add<TextBox>("Text10", &Frame5, 1560, 2280, 900, 360);
    Label& unitEcsup = add<Label>("unitEcsup", &Frame5, 2520, 2340, 400, 285);
    Image& Image13 = add<Image>("Image13", &Frame5, 3060, 2310, 255, 255);
    Image& Image14 = add<Image>("Image14", &Frame5, 3600, 2760, 255, 255);
    Label& Label116 = add<Label>("Label116", &Frame5, 120, 2760, 3000, 285);
    Label& Label109 = add<Label>("Label109", &Frame5, 240, 3120, 1300, 285);
    TextBox& Ephiinf = add<TextBox>("Text37", &Frame5, 1560, 3060, 900, 360);
    Label& unitEphiinf = add<Label>("unitEphiinf", &Frame5, 2520, 3120, 400, 285);
    Label& Label114 = add<Label>("Label114", &Frame5, 240, 3480, 1300, 285);
    TextBox& Esinf = add<TextBox>("Text39", &Frame5, 1560, 3420, 900, 360);
    Label& unitEsinf = add<Label>("unitEsinf", &Frame5, 2520, 3480, 400, 285);
    Label& Label112 = add<Label>("Label112", &Frame5, 240, 3840, 1300, 285);
    TextBox& Ecinf = add<TextBox>("Text38", &Frame5, 1560, 3780, 900, 360);
    Label& unitEcinf = add<Label>("unitEcinf", &Frame5, 2520, 3840, 400, 285);
    Image& Image22 = add<Image>("Image22", &Frame5, 3060, 3810, 255, 255);
    Label& Label117 = add<Label>("Label117", &Frame5, 1080, 4500, 2100, 285);
    Button& Command7 = add<Button>("Command7", &Frame5, 3240, 4440, 495, 375);

    Frame& Frame10 = add<Frame>("Frame10", &Frame5, 0, 1200, 4870, 3210);
    Button& Command8 = add<Button>("Command8", &Frame10, 4080, 0, 735, 255);
    Label& Label134 = add<Label>("Label134", &Frame10, 1080, 360, 1800, 285);
    Label& Label137 = add<Label>("Label137", &Frame10, 2940, 360, 1800, 285);
    Label& Label45 = add<Label>("Label45", &Frame10, 120, 780, 900, 285);
    ComboBox& Eaderenzasup = add<ComboBox>("Combo10", &Frame10, 1080, 720, 1500, 330);
    ComboBox& Eaderenzainf = add<ComboBox>("Combo11", &Frame10, 2940, 720, 1500, 330);
    Image& Image26 = add<Image>("Image26", &Frame10, 4500, 760, 255, 255);
    Label& Label126 = add<Label>("Label126", &Frame10, 480, 1230, 240, 330);
    Label& Label126Index = add<Label>("Label126Index", &Frame10, 720, 1350, 150, 240);
    ComboBox& Ealfa1sup = add<ComboBox>("Combo13", &Frame10, 1080, 1170, 1500, 330);
    ComboBox& Ealfa1inf = add<ComboBox>("Combo12", &Frame10, 2940, 1170, 1500, 330);
    Image& Image25 = add<Image>("Image25", &Frame10, 4500, 1210, 255, 255);
    Label& Label124 = add<Label>("Label124", &Frame10, 480, 1680, 240, 330);
    Label& Label124Index = add<Label>("Label124Index", &Frame10, 720, 1800, 150, 240);
    TextBox& Ealfa3sup = add<TextBox>("Text43", &Frame10, 1080, 1620, 900, 360);
    TextBox& Ealfa3inf = add<TextBox>("Text45", &Frame10, 2940, 1620, 900, 360);
    Image& Image24 = add<Image>("Image24", &Frame10, 4500, 1670, 255, 255);
    Label& Label2 = add<Label>("Label2", &Frame10, 120, 2220, 2500, 285);
    TextBox& Eptrasv = add<TextBox>("Text1", &Frame10, 2940, 2160, 900, 360);
    Label& Label1 = add<Label>("Label1", &Frame10, 3900, 2220, 500, 285);
    Image& Image31 = add<Image>("Image31", &Frame10, 4500, 2220, 255, 255);

    // Commands and the message line, which shares its place with the export and details buttons.
    Button& Command1 = add<Button>("Command1", &Frame8, 11520, 5280, 2055, 615);
    Label& messaggio_riprese = add<Label>("Label35", &Frame8, 10080, 6000, 4905, 855);
    Button& Command2 = add<Button>("Command2", &Frame8, 10320, 6000, 1935, 615);
    Button& Command3 = add<Button>("Command3", &Frame8, 12840, 6000, 1935, 615);

    // Main results.
    Frame& Frame3 = add<Frame>("Frame3", nullptr, 14280, 6960, 4455, 5775);
    Label& Label106 = add<Label>("Label106", &Frame3, 120, 330, 4200, 330);
    Label& Label72 = add<Label>("Label72", &Frame3, 120, 780, 2400, 285);
    TextBox& lvsup = add<TextBox>("Text18", &Frame3, 2520, 720, 900, 400);
    Label& unitLvsup = add<Label>("unitLvsup", &Frame3, 3480, 780, 600, 285);
    Label& Label73 = add<Label>("Label73", &Frame3, 120, 1260, 2400, 285);
    TextBox& NtotRdsup = add<TextBox>("Text21", &Frame3, 2520, 1200, 900, 400);
    Label& unitNtotRdsup = add<Label>("unitNtotRdsup", &Frame3, 3480, 1260, 600, 285);
    Label& Label60 = add<Label>("Label60", &Frame3, 120, 1740, 2400, 285);
    TextBox& Vmsup = add<TextBox>("Text23", &Frame3, 2520, 1680, 900, 400);
    Label& unitVmsup = add<Label>("unitVmsup", &Frame3, 3480, 1740, 600, 285);
    Label& Label38 = add<Label>("Label38", &Frame3, 120, 2220, 2400, 285);
    Label& nbarresup = add<Label>("Label40", &Frame3, 2520, 2220, 900, 285);
    Label& Label105 = add<Label>("Label105", &Frame3, 120, 2700, 4200, 330);
    Label& Label96 = add<Label>("Label96", &Frame3, 120, 3150, 2400, 285);
    TextBox& lvinf = add<TextBox>("Text33", &Frame3, 2520, 3090, 900, 400);
    Label& unitLvinf = add<Label>("unitLvinf", &Frame3, 3480, 3150, 600, 285);
    Label& Label95 = add<Label>("Label95", &Frame3, 120, 3630, 2400, 285);
    TextBox& NtotRdinf = add<TextBox>("Text34", &Frame3, 2520, 3570, 900, 400);
    Label& unitNtotRdinf = add<Label>("unitNtotRdinf", &Frame3, 3480, 3630, 600, 285);
    Label& Label103 = add<Label>("Label103", &Frame3, 120, 4110, 2400, 285);
    TextBox& Vminf = add<TextBox>("Text35", &Frame3, 2520, 4050, 900, 400);
    Label& unitVminf = add<Label>("unitVminf", &Frame3, 3480, 4110, 600, 285);
    Label& Label39 = add<Label>("Label39", &Frame3, 120, 4590, 2400, 285);
    Label& nbarreinf = add<Label>("Label44", &Frame3, 2520, 4590, 900, 285);
    Label& Label34 = add<Label>("Label34", &Frame3, 120, 5040, 4200, 600);
    // The verdict of the last completed run at the top of the results, where it is in view with
    // "Calcola": whether the joint passes and which check governs. Empty while there is none.
    Label& verdict = add<Label>("verdictLine", &Frame3, 120, 330, 4200, 540);

    // The explanatory sketch of each application type, Italian (OLE1, OLE3 to OLE6) and English
    // (OLE7 to OLE11).
    std::array<forms::Document*, 10> sketches{};

    // The about panels, Italian and English, shown and hidden by the Info menu.
    forms::PictureBox& PicInfo = add<forms::PictureBox>("PicInfo", nullptr, 9120, 0, 4020, 4095);
    forms::PictureBox& Picture2 = add<forms::PictureBox>("Picture2", nullptr, 8760, 0, 4020, 3255);

    // The selected application type 1 to 5, 0 with none.
    int tipo_applicazione() const;

    // Routines of the options, the lists and the results.
    void imposta_applicazione();
    void imposta_stato_esercizio();
    void imposta_stato_ultimo();
    void imposta_carico_per_metro();
    void imposta_carico_per_sezione();
    void elenco_prodotti_riprese();
    void liste_prodotto_riprese();
    // Clears the results, the status line with them: what it says belongs to the input as it was.
    void azzera_risultati_riprese();
    // The status line's neutral look: the frame's colour, no text.
    void clearStatusLine();
    void mostra_dettagli();
    // Whether the result boxes hold a calculation of the input as it stands: set by a calculation
    // that passed every check, withdrawn by every clearing of the results. The report writes only
    // such results.
    bool resultsCurrent = false;
    // Fills both diameter lists with the heading and the diameters of the product, heading selected.
    void fillDiameters(const std::vector<const char*>& diameters);
    // Gives the focus to a box or list where the user sees it: a closed advanced-option panel that
    // holds it opens, a panel open over it closes.
    void focusInView(forms::Control& control);
    // The warning of a spacing of the post-installed bars (`ssup` or `sinf`) below the least
    // spacing of the product for the diameter of its bars, in the language of `code`: the box, the
    // least spacing and its rule. Nothing when the spacing is enough or no diameter is chosen.
    std::optional<std::string> spacingWarning(const forms::TextBox& box, int code) const;
    // Brings a cover, alpha_3 or the angle into its range, as leaving the box does, and says so:
    // the warning names the limit and what the box holds now. False when the box has no such rule
    // (a locked existing cover has none) or its value is in range.
    bool bringIntoRange(forms::TextBox& box);

    // The typed boxes with their key filters.
    struct TypedBox {
        forms::TextBox* box;
        KeyFilter filter;
    };
    const std::vector<TypedBox>& typedBoxes() const { return typedBoxes_; }

    // Marks, for its lifetime, that code is putting values into the boxes: no key filter and no
    // field check runs on them.
    class CodeFills {
    public:
        explicit CodeFills(Riprese1& window) : flag_(window.codeFills_), before_(flag_) { flag_ = true; }
        ~CodeFills() { flag_ = before_; }
        CodeFills(const CodeFills&) = delete;
        CodeFills& operator=(const CodeFills&) = delete;

    private:
        bool& flag_;
        bool before_;
    };

private:
    void setUpOnLoad();
    void setCaptions(int lingua);
    void connectRoutines();
    void textChanged(forms::TextBox& box, KeyFilter filter);
    void clampOnLeaving(forms::TextBox& box);
    bool warnOnLeaving(forms::TextBox& box);
    void imposta_sollecitazioni();
    void showSketch();
    void buildInfoPanels();

    std::vector<TypedBox> typedBoxes_;
    // The warning last told for each spacing box since its text changed: told once, the spacing
    // may be left.
    std::map<const forms::TextBox*, std::string> spacingSaid_;
    bool codeFills_ = false;
    bool keyFiltered_ = false;
    bool refiltering_ = false;
    bool checking_ = false;
};

} // namespace tenacor::rebar::input
