// The rebar-connection calculation: one joint in, every number of the result windows out.
//
// Input, `JointInput`: the values of the input window `Riprese1` as numbers and choices, named
// after their controls. Lists come as enums (the glue maps list positions: `perforazione` at its
// second item is `Drilling::compressedAirHammer` for "Tenacor ZR LS" and "Tenacor RX 720" and
// `Drilling::coredHole` for "Tenacor RX 910 Quake"); typed boxes as the numbers read from them
// (point reading; an empty box is 0). The post-installed diameters are the list numbers. The
// existing-bar values are read only for application types 1 and 2.
//
// Output, from `calculateJoint`: a `JointCalculation`, or the `Stop` that ended the run early.
//  - The stop carries its message in both languages (`messageText` makes each, the numbers it
//    quotes written in the input's regional `format` as their boxes show them) and says where it
//    goes (a message box titled "Attenzione"/"Caution" or the status label `messaggio_verifica`
//    with its alarm look), which control takes the focus, and the number the message quotes. On a
//    stop the glue clears every result and hides the export and details buttons: no value of a
//    stopped run is shown.
//  - `sup`, `inf`: the boxes of `Risultatisup` and `Risultatiinf` (same names in both), `cert`
//    the boxes of `DatiCertR`. A `Value` is a number or "-" (std::nullopt: does not apply). Every
//    number is the value the box shows; the glue writes it with the decimals named beside it
//    (two unless said otherwise) in the regional format. Where the calculation reads a shown box
//    back (bond strengths, coefficients, l_b,rqd, lengths, N_Rd, the minimum cover) it already
//    works with the rounded value, so the text and the later steps agree.
//  - `nsup`, `ninf`: bar counts into `nbarresup`/`nbarreinf` and `nbarre`: per metre (`barsPerMetre`)
//    1000 / s with two decimals, over a member's width a plain whole number. `lvsup`, `NtotRdsup`, `Vmsup`
//    (and the bottom ones) of `Riprese1` are `sup.lv`, `sup.NtotRd`, `sup.Vm`.
//  - `coverFailures`: the cover checks that failed, with their messages, top first (cover box red,
//    focus, message in the status label; the last one's message is the one shown). When one
//    fails, the results of `Riprese1` (`lvsup`, `nbarresup`, `nbarreinf`, `NtotRdsup`, `Vmsup` and
//    the bottom ones) are emptied and the buttons stay hidden; the result windows keep their
//    values. A passing side's cover box gets the window colour back.
//  - `asterisco_lbmin`, `asterisco_l0min` of each side: marks shown for this run (all hidden at
//    the start of every run).
//
// Number texts: `lv` (and `lvsup`/`lvinf`) is a plain number text when `lvPlainText` (a lap
// lengthened for the offset of the bars), else two decimals; `d0_foro`, `Vm`, `fyk_cert` and the
// certified l_b,min and l_0,min have no decimals; `lmax_sup`/`lmax_inf` are whole numbers without
// digit grouping; everything else has two decimals. A message that quotes a number gets it from
// the glue in the same format as its box (`messageText`).
//
// Guards: every value the calculation would divide by zero or that would come out infinite stops
// the run with a message; the neutral axis is sought within the section (Newton's method first,
// then every root of the section) and its absence stops the run; N acts at mid-height of the
// section and M is taken about it; a section wholly in tension goes to the bars alone, which share
// N and M by statics; every layer in tension takes the shear's tie force |V| cot theta / 2, a
// compressed layer keeps its compression; alpha2 alpha3 alpha5 is kept at 0.7 or more (EN 1992-1-1
// (8.5)); bars in compression take the compression column of Table 8.2; the area, the anchorage depth
// and the cover are checked on their values before their boxes round them; existing bars that do not
// fit, or that a lap would take beyond f_yd, stop the run; bars following the moment diagram under a
// state without a lever arm of its own take the distance of the bar layers, and shift the extent of
// the load by a_l as they shift the force at the joint.
#pragma once

#include "common/result.h"
#include "platform/services/services.h"

#include <array>
#include <optional>
#include <string>

namespace tenacor::rebar::calculation {

enum class Language { italian, english };

enum class Product {
    ZR_LS,
    RX_720,
    RX_910_Quake
}; // "Tenacor ZR LS", "Tenacor RX 720", "Tenacor RX 910 Quake"
enum class Drilling { hammer, compressedAirHammer, coredHole };
// `classe_cls` in list order, C12/15 to C50/60.
enum class ConcreteClass { C12_15, C16_20, C20_25, C25_30, C30_37, C35_45, C40_50, C45_55, C50_60 };
enum class Bond { good, poor };
enum class LimitState { none, serviceability, ultimate };
enum class LoadMode { perMetre, perSection };
enum class Alignment { top, bottom, centred }; // "Superiore", "Inferiore", "Centrata"

std::optional<Product> productFromText(const std::string& text);

struct JointInput {
    int tipo_applicazione = 1; // 1 to 5
    LimitState stato_limite = LimitState::serviceability;
    LoadMode modalita_carico = LoadMode::perMetre;
    double angolo_tirante_puntone = 22; // strut-and-tie angle, degrees

    // Actions (serviceability state only): kN, kN, kNm; per metre of joint in the per-metre mode.
    double NEd = 0;                       // positive in tension
    double VEd = 0;                       // positive to the top tie
    double MEd = 0;                       // positive with the top face in tension
    double estensione_sollecitazione = 0; // mm, application type 5

    Product prodotto = Product::RX_720;
    Drilling perforazione = Drilling::hammer;
    bool guida_perforazione = false; // with drilling aid
    ConcreteClass classe_cls = ConcreteClass::C25_30;

    double larghezza_esistente = 1000, altezza_esistente = 0; // mm
    double larghezza_nuova = 1000, altezza_nuova = 0;         // mm
    Alignment allineamento_sezione = Alignment::top;

    // Post-installed bars: diameter, spacing, cover in mm; alpha3 and alpha4 as chosen. Every cover
    // here is the clear cover to the bar's surface: the bar axis lies at cover + phi / 2 from the
    // face, in the sections, the bar counts and the offset of lapped bars.
    Bond aderenzasup = Bond::good;
    double phisup = 0, ssup = 0, csup = 0, alfa3sup = 1, alfa4sup = 1;
    Bond aderenzainf = Bond::good;
    double phiinf = 0, sinf = 0, cinf = 0, alfa3inf = 1, alfa4inf = 1;
    double ptrasv = 0; // transverse pressure on the post-installed bars, MPa

    // Existing bars (application types 1 and 2): mm; alpha1 and alpha3 as chosen.
    Bond Eaderenzasup = Bond::good;
    double Ephisup = 0, Essup = 0, Ecsup = 0, Ealfa1sup = 1, Ealfa3sup = 1;
    Bond Eaderenzainf = Bond::good;
    double Ephiinf = 0, Esinf = 0, Ecinf = 0, Ealfa1inf = 1, Ealfa3inf = 1;
    double Eptrasv = 0; // MPa

    // How a stop's message writes the numbers it quotes: as their boxes show them.
    services::RegionalFormat format;
};

// A result box: the number it shows, or "-" (std::nullopt) where the value does not apply.
using Value = std::optional<double>;

// One result window, `Risultatisup` (top connection) or `Risultatiinf` (bottom connection).
struct SideResults {
    // Frame "Armatura esistente" (cast-in-place bars).
    Value ESEd, EAseff, Esigmasd;    // kN, mm², N/mm²
    Value Efbd, Elbrqd, El0min, El0; // N/mm², mm, mm, mm
    Value Ealfa1, Ealfa2, Ealfa3, Ealfa5, Ealfa6;
    std::optional<Bond> Eaderenza; // label: "Buona"/"Mediocre" ("Good"/"Poor"); "-" when nullopt
    // Frame "Armatura post-installata".
    Value SEd, Aseff, Asnec, sigmasd; // kN, mm², mm², N/mm²
    Value fbd, lbrqd, l0min;          // N/mm², mm, mm
    Value alfa1, alfa2, alfa3, alfa4, alfa5, alfa6;
    Bond aderenza = Bond::good; // label
    Value d0_foro;              // mm, no decimals
    // Frame "Risultati".
    Value lbmin, l0, lbd, dstar, al; // mm
    Value sbarre, c1barre;           // mm
    Value lv;                        // mm; plain number text (no fixed decimals) when lvPlainText
    bool lvPlainText = false;
    Value copriferro_min; // mm
    Value NRd, NtotRd;    // kN
    Value Vm;             // ml, no decimals
    bool asterisco_lbmin = false, asterisco_l0min = false;
    // How much of each limit the run used, not rounded, for the verdict of a completed run: the
    // tie force over what the bars' area carries at f_yd (post-installed and existing bars, at the
    // serviceability state), and the anchorage depth the layer needs over l_max.
    std::optional<double> areaUse, existingAreaUse, depthUse;
};

// `DatiCertR`: certification data of the product.
struct CertificationData {
    Value lbmin_cert_sup, l0min_cert_sup, lmax_sup; // mm, no decimals (l_max without digit grouping)
    Value lbmin_cert_inf, l0min_cert_inf, lmax_inf;
    Value fbd_cert_sup, fbd_cert_inf; // N/mm², two decimals
    Value fyk_cert;                   // N/mm², no decimals
    Value gammas_cert;                // two decimals
};

enum class StopReason {
    // Consistency of the input, told in a message box.
    existingWidthTooSmall,  // focus larghezza_esistente
    existingHeightTooSmall, // focus altezza_esistente
    spacingTooSmall,        // focus ssup or sinf; limits by product
    spacingTooSmallQuake,   // focus ssup or sinf
    noRoomTopBars,          // "Inserire armatura superiore"
    noRoomBottomBars,       // "Inserire armatura inferiore"
    noRoomExistingTopBars,  // "Inserire armatura esistente superiore"
    noRoomExistingBottomBars,
    noLimitState, // no message at all
    // Conditions of the calculation proper, told in the status label.
    topReinforcementTooSmall, // quotes the area needed and the area there (mm², two decimals)
    bottomReinforcementTooSmall,
    existingTopReinforcementTooSmall, // the existing bars beyond f_yd; quotes the two areas
    existingBottomReinforcementTooSmall,
    topAnchorageAboveLmax, // quotes l_max (plain whole number)
    bottomAnchorageAboveLmax,
    topCoverTooSmall, // quotes the minimum cover (two decimals); see coverFailures
    bottomCoverTooSmall,
    // Values the calculation cannot compute, told in the status label.
    strutAngleZero, // focus angolo_tirante_puntone
    noBondStrength,
    noCertifiedData,
    zeroInput,          // a spacing, diameter or height of 0
    coversExceedHeight, // the two bar layers of a section meet or cross
    invalidChoice,      // an application type or a concrete class outside its list
    neutralAxisNotFound,
    sectionNotComputable,
    notComputable, // any other value that comes out infinite or undefined
};

enum class StopPlace { none, messageBox, statusLabel };

// The value that a `notComputable` stop names: its symbol and the bars it belongs to.
struct Quantity {
    const char* symbol = nullptr;
    const char* barsItalian = "";
    const char* barsEnglish = "";
};

struct Stop {
    StopReason reason{};
    StopPlace place = StopPlace::none;
    const char* focus = nullptr; // control that takes the focus, or nullptr
    double value = 0;            // the number the message quotes, where it quotes one
    Quantity quantity;           // with `notComputable`: the value that is not finite
    double secondValue = 0;      // a second number it quotes: the area there beside the area needed
};

// The message of a stop in one language. `numberText` and `secondNumberText` are the quoted numbers
// as the glue writes them (l_max as a plain whole number, the minimum cover and the areas with two
// regional decimals).
std::string messageText(const Stop& stop, Language language, const std::string& numberText = {},
                        const std::string& secondNumberText = {});

// A stop with its message in both languages, the numbers it quotes written in `format` as their
// boxes show them (l_max as a plain whole number, the minimum cover and the areas with two decimals).
using StopMessage = common::Reason<Stop>;
StopMessage stopMessage(const Stop& stop, const services::RegionalFormat& format);

struct JointCalculation {
    SideResults sup, inf;
    CertificationData cert;
    double nsup = 0, ninf = 0; // bars of each layer: 1000 / s per metre, whole over a width
    bool barsPerMetre = false; // the counts of a metre of joint, shown with two decimals
    std::array<std::optional<StopMessage>, 2> coverFailures; // top, bottom
};

using JointOutcome = common::Result<JointCalculation, Stop>;

JointOutcome calculateJoint(const JointInput& input);

} // namespace tenacor::rebar::calculation
