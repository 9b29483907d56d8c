// The input window of the masonry program: the masonry unit and its joints, the product, the rod,
// the fixing geometry, the lever arm and the design actions of one fastening in a wall. Its boxes
// and lists are the project; the verification, the project file and the plan read them here.
#pragma once

#include "masonry/results/plan_drawing.h"
#include "platform/forms/forms.h"

#include <array>
#include <functional>
#include <string_view>

namespace tenacor::masonry::input {

class Muratura : public forms::Form {
public:
    static constexpr const char* Name = "Muratura";
    explicit Muratura(forms::Program& program);

    using Box = forms::TextBox;
    using Combo = forms::ComboBox;
    using Frame = forms::Frame;

    // The masonry unit.
    Frame& Frame2 = add<Frame>("Frame2", nullptr, 120, 0, 5295, 3975);
    forms::Image& Image12 = add<forms::Image>("Image12", &Frame2, 4920, 0, 255, 255);
    Combo& tipo_elemento = add<Combo>("Combo13", &Frame2, 240, 360, 4800, 420);
    Box& fb = add<Box>("Text17", &Frame2);
    Box& rhom = add<Box>("Text18", &Frame2);
    Box& bb = add<Box>("Text8", &Frame2);
    Box& lb = add<Box>("Text9", &Frame2);
    Box& hb = add<Box>("Text16", &Frame2);
    Combo& tessitura = add<Combo>("Combo3", &Frame2, 240, 3480, 3000, 360);

    // Joints and plaster.
    Frame& Frame6 = add<Frame>("Frame6", nullptr, 2280, 3960, 3135, 1800);
    forms::Image& Image35 = add<forms::Image>("Image35", &Frame6, 120, 420, 255, 255);
    Combo& riempimento_giunti = add<Combo>("Combo4", &Frame6, 480, 360, 2535, 360);
    forms::Label& Label77 = add<forms::Label>("Label77", &Frame6, 120, 900, 1000, 300);
    Combo& classe_malta = add<Combo>("Combo15", &Frame6, 1200, 840, 1815, 360);
    forms::Label& Label76 = add<forms::Label>("Label76", &Frame6, 120, 1380, 1480, 300);
    Box& spessore_giunto = add<Box>("Text12", &Frame6, 1620, 1320, 1050, 375);
    forms::CheckBox& parete_intonacata = add<forms::CheckBox>("Check3", nullptr, 120, 4800, 2055, 255);

    // Product and installation.
    Frame& Frame17 = add<Frame>("Frame17", nullptr, 120, 5760, 2720, 2175);
    Combo& prodotto = add<Combo>("Combo5", &Frame17, 120, 420, 2040, 360);
    forms::Image& aiuto12 = add<forms::Image>("aiuto12", &Frame17, 2250, 470, 255, 255);
    Combo& campo_temperatura = add<Combo>("Combo9", &Frame17, 120, 1020, 2040, 360);
    forms::Image& aiuto13 = add<forms::Image>("aiuto13", &Frame17, 2250, 1070, 255, 255);
    Combo& condizione_foro = add<Combo>("Combo10", &Frame17, 120, 1620, 2040, 360);

    // The threaded rod.
    Frame& Frame11 = add<Frame>("Frame11", nullptr, 2890, 5760, 2525, 2175);
    forms::Image& aiuto9 = add<forms::Image>("aiuto9", &Frame11, 2175, 0, 255, 255);
    forms::Label& Label162 = add<forms::Label>("Label162", &Frame11, 120, 540, 1000, 300);
    Combo& d = add<Combo>("Combo1", &Frame11, 1140, 480, 1290, 360);
    forms::Label& Label161 = add<forms::Label>("Label161", &Frame11, 120, 1140, 1000, 300);
    Combo& classe_acciaio = add<Combo>("Combo12", &Frame11, 1140, 1080, 1290, 360);

    // Fixing geometry.
    Frame& Frame13 = add<Frame>("Frame13", nullptr, 5475, 0, 6065, 6015);
    forms::Image& aiuto14 = add<forms::Image>("aiuto14", &Frame13, 5690, 0, 255, 255);
    Frame& Frame5 = add<Frame>("Frame5", &Frame13, 60, 300, 2320, 1395);
    Combo& numero_ancoranti = add<Combo>("Combo11", &Frame5, 120, 420, 1500, 600);
    forms::Image& aiuto10 = add<forms::Image>("aiuto10", &Frame5, 1800, 560, 255, 255);
    Frame& Frame12 = add<Frame>("Frame12", &Frame13, 60, 1680, 2320, 975);
    Box& hef = add<Box>("Text10", &Frame12);
    Frame& Frame14 = add<Frame>("Frame14", &Frame13, 60, 2640, 2320, 975);
    Box& h = add<Box>("Text33", &Frame14);
    Frame& Frame15 = add<Frame>("Frame15", &Frame13, 60, 3600, 2320, 2175);
    Box& smin = add<Box>("Text40", &Frame15);
    Box& s1 = add<Box>("Text50", &Frame15);
    Box& s2 = add<Box>("Text54", &Frame15);
    Frame& Frame1 = add<Frame>("Frame1", &Frame13, 2425, 300, 3580, 3795);
    forms::Image& Image1 = add<forms::Image>("Image1", &Frame1, 3205, 0, 255, 255);
    Box& cmin = add<Box>("Text39", &Frame1);
    Box& c1 = add<Box>("Text85", &Frame1);
    Combo& confinamento1 = add<Combo>("Combo6", &Frame1, 2000, 960, 1520, 360);
    Box& c2 = add<Box>("Text45", &Frame1);
    Combo& confinamento2 = add<Combo>("Combo7", &Frame1, 2000, 1560, 1520, 360);
    Box& c3 = add<Box>("Text87", &Frame1);
    // The upper and lower edges can be confined as the side edges can (a slab above or below).
    Combo& confinement3 = add<Combo>("Combo8", &Frame1, 2000, 2160, 1520, 360);
    Box& c4 = add<Box>("Text46", &Frame1);
    Combo& confinement4 = add<Combo>("Combo14", &Frame1, 2000, 2760, 1520, 360);
    forms::CheckBox& spunta_confinamento1 = add<forms::CheckBox>("Check5", &Frame1, 2000, 2160, 255, 255);
    forms::CheckBox& spunta_confinamento2 = add<forms::CheckBox>("Check7", &Frame1, 2000, 2760, 255, 255);
    Frame& Frame18 = add<Frame>("Frame18", &Frame13, 2425, 4200, 3580, 1575);
    Box& dmin = add<Box>("Text20", &Frame18);
    forms::Image& Image2 = add<forms::Image>("Image2", &Frame18, 2250, 410, 255, 255);
    forms::Label& nota_giunti_verticali = add<forms::Label>("Label7", &Frame18, 120, 840, 3340, 690);
    Frame& Frame16 = add<Frame>("Frame16", &Frame13, 2760, 3600, 2775, 2175);
    Box& bfix = add<Box>("Text14", &Frame16);
    Box& hfix = add<Box>("Text13", &Frame16);
    Box& tfix = add<Box>("Text11", &Frame16);

    // Lever arm.
    Frame& Frame8 = add<Frame>("Frame8", nullptr, 5475, 6000, 6065, 1935);
    Combo& braccio_leva = add<Combo>("Combo2", &Frame8, 120, 360, 4860, 600);
    forms::Image& aiuto6 = add<forms::Image>("aiuto6", &Frame8, 5160, 500, 255, 255);
    Box& e1 = add<Box>("Text1", &Frame8);
    Box& alfaM = add<Box>("Text2", &Frame8);
    forms::CheckBox& malta_30MPa = add<forms::CheckBox>("Check2", &Frame8, 3000, 1200, 2500, 255);

    // Design actions.
    Frame& Frame4 = add<Frame>("Frame4", nullptr, 11585, 0, 2420, 7930);
    Frame& Frame7 = add<Frame>("Frame7", &Frame4, 60, 220, 2300, 1935);
    Box& NSd = add<Box>("Text55", &Frame7);
    Box& eN1 = add<Box>("Text19", &Frame7);
    Box& eN2 = add<Box>("Text67", &Frame7);
    Frame& Frame3 = add<Frame>("Frame3", &Frame4, 60, 2138, 2300, 2650);
    Box& VSd1 = add<Box>("Text58", &Frame3);
    Box& VSd2 = add<Box>("Text70", &Frame3);
    Box& eV1 = add<Box>("Text88", &Frame3);
    Box& eV2 = add<Box>("Text5", &Frame3);
    Frame& Frame10 = add<Frame>("Frame10", &Frame4, 60, 4800, 2300, 2175);
    Box& MSd1 = add<Box>("Text3", &Frame10);
    Box& MSd2 = add<Box>("Text4", &Frame10);
    Box& MSd3 = add<Box>("Text6", &Frame10);
    Frame& Frame9 = add<Frame>("Frame9", &Frame4, 60, 6960, 2300, 900);
    Box& sigmad = add<Box>("Text7", &Frame9);

    // Pictures of the group layout, the message line, the commands and the about panels.
    forms::Document& OLE1 = add<forms::Document>("OLE1", nullptr, 14040, 0, 5160, 5535);
    forms::Document& OLE2 = add<forms::Document>("OLE2", nullptr, 14040, 0, 5160, 5535);
    forms::Document& OLE3 = add<forms::Document>("OLE3", nullptr, 14040, 0, 5160, 5535);
    forms::Label& messaggio_verifica = add<forms::Label>("Label166", nullptr, 14040, 7200, 5145, 800);
    forms::CommandButton& Command10 = add<forms::CommandButton>("Command10", nullptr, 15840, 5640, 1789, 700);
    forms::CommandButton& Command4 = add<forms::CommandButton>("Command4", nullptr, 14760, 6480, 1789, 700);
    forms::CommandButton& Command2 = add<forms::CommandButton>("Command2", nullptr, 17040, 6480, 1789, 700);
    forms::PictureBox& PicInfo = add<forms::PictureBox>("PicInfo", nullptr, 12840, 0, 4020, 4095);
    forms::Label& Label59 = add<forms::Label>("Label59", &PicInfo, 240, 3360, 3540, 300);
    forms::PictureBox& Picture2 = add<forms::PictureBox>("Picture2", nullptr, 11400, 0, 4020, 3255);
    forms::Label& Label65 = add<forms::Label>("Label65", &Picture2, 240, 2520, 3540, 300);

    // Tension and shear of each anchor of the last load spreading [kN].
    std::array<double, 5> Nanc{};
    std::array<double, 5> Vanc{};
    // Corners of the last plan drawn from this window.
    results::DrawingCorners corners;

    // Rules of the lists and of the plastered-wall tick.
    void aggiorna_unita_muratura();
    void aggiorna_tessitura();
    void aggiorna_diametro();
    void aggiorna_numero_ancoranti();
    void aggiorna_braccio_leva();
    void aggiorna_giunti();
    void aggiorna_parete_intonacata();
    // Every input change: the results go.
    void dato_modificato();
    void scelta_modificata();

    // Checks run when a box is left, by the verification and by the project-file reader.
    void controlla_e1();
    void controlla_NSd();
    void controlla_spessore_giunto();
    void controlla_h();
    void checkEdges(Box& c);
    void checkSpacings(Box& s);
    void svuota_se_nullo(Box& box);
    // Every required box holds a number; otherwise the first that does not takes the focus and is
    // kept in `missingBox` (nothing while every box passes).
    bool controllo_dati_muratura();
    const Box* missingBox = nullptr;
    // A box as the window labels it: its symbol ("s1", "eN,1"), or the caption beside it.
    std::string boxName(const Box& box) const;
    // The same name with its index set off, as the messages write it: "c_2", "s_1".
    std::string indexedName(const Box& box) const;

    // The number of anchors and the diameter as their lists show them.
    int number() const;
    int diameter() const;

    // What the plan is drawn from: the count, the diameter, the edge distances and spacings.
    results::PlanInputs planInputs() const;
    // Redraws the plan while results are on screen, on a pointer move: only when it would change.
    void ridisegna_muratura();
    void disegna_ancoraggi_muratura();

    // The lists' items and the labels' captions in the language of the program.
    void setTexts(int lingua);

private:
    void arrange();
    void connect();
    void carica_muratura();
    void message(const char* italian, const char* english);
    void hideDetailWindows();
    void nascondi_dettagli();
    void showLocked(Box& box, bool locked);
    void applyLimits();
};

// The masonry units in the order of their list. The project file keeps the Italian text in both
// languages; the English window shows its own.
struct MasonryUnit {
    const char* italianText;
    const char* englishText;
    double fb;   // N/mm²
    double rhom; // kg/m³
    int b, l, h; // mm
    bool headOnInstallation;
};
const std::array<MasonryUnit, 6>& elementi_muratura();
// The position of a unit in the list from its text in either language; -1 when there is none.
int unitIndex(std::string_view text);

// The installation limits of a diameter in the solid brick or another unit [mm].
struct PlacementLimits {
    int hef, smin, cmin;
};
const PlacementLimits* limiti_posa_muratura(int d, bool solidBrick);

// The three lever-arm cases in each language.
struct LeverArmCase {
    const char* italian;
    const char* english;
};
const std::array<LeverArmCase, 3>& leverArmCases();
// The position of a lever-arm case from its text in either language; -1 when there is none.
int leverArmCaseIndex(std::string_view text);

// Empties every result, detail and certification box, wipes the plan, withdraws "Dettagli" and
// "Esporta in excel" and clears the message line: no value of an earlier run stays on show.
void azzera_risultati_muratura(forms::Program& program);

// A plastered wall needs filled joints no thicker than 5 mm: the warning when the tick is refused.
void plasteredWallWarning(forms::Program& program);

// The warning of a check that put its limit into the box (the program's warning box): after its own
// words come the limit and what the box holds now.
void replacedNotice(forms::Program& program, const char* italian, const char* english,
                    std::string_view symbol, std::string_view bound, std::string_view nowHolds);

} // namespace tenacor::masonry::input
