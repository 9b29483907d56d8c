// The steel law of the anchor rods by steel class, as the section solver is given it: in tension,
// elastic with the window's modulus up to the class's nominal yield strength f_yk, then a hardening
// branch that reaches the nominal tensile strength f_uk at the ultimate strain; in compression
// nothing. A rod of a design that passes the steel check (N_Rd,s = A_s f_uk / gamma_Ms, gamma_Ms >=
// 1.2 f_uk / f_yk) never leaves the elastic branch, so the anchor forces are elastic (TR 029 4.2,
// ETAG 001 Annex C 4.2.1). Carbon steels have a fixed ultimate strain; for the stainless classes it
// depends on the rod's diameter and embedment.
#pragma once

#include "common/result.h"
#include "platform/services/services.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tenacor::designer::section {

struct ClassLaw {
    const char* italian; // the class as the Italian list shows it
    const char* english; // and as the English one does
    double f_yk;         // nominal yield strength [N/mm²] (ISO 898-1, EN ISO 3506-1)
    double f_uk;         // nominal tensile strength [N/mm²]
    // Carbon steels: the ultimate strain. Stainless steels (0 here): eps_su = k1 d / (k2 hef).
    double eps_su = 0;
    double k1 = 0;
    double k2 = 0;

    bool inox() const { return eps_su == 0; }
};

std::span<const ClassLaw> classLaws();
// The row of a class by its exact list text, Italian or English.
const ClassLaw* classLaw(std::string_view text);

// The law type of the rods in the steel window: the solver's bilinear law in tension that carries
// nothing in compression (law 7). Under a plate that bears on the concrete, the concrete takes all
// the compression and the rods in the compressed zone carry no normal force (ETAG 001 Annex C 4.2.1
// c, TR 029 4.2); a rod that took compression would prop the plate and relieve the tensioned ones.
inline constexpr double rodLawType = 7;
// The initial elastic modulus of the steel window [N/mm²].
inline constexpr double E1_steel = 200000;

// What a class writes into the steel law window: elements 1, 2 (carbon steels only) and 4, and
// for stainless steels the computed ultimate strain.
struct LawValues {
    std::string eps_sy;                // f_yk / E_s
    std::optional<std::string> eps_su; // carbon steels
    std::string E2;                    // (f_uk - f_yk) / (eps_su - eps_sy) [N/mm²]
    std::optional<double> epsu_inox;   // stainless steels: k1 d / (k2 hef), unrounded
    // The ultimate strain the solver gets: a stainless one rounded to four decimals. The hardening
    // slope is worked out from it, so that the solver's law ends at f_uk exactly.
    double eps_su_solver = 0;
};

// The largest strain the section solver takes: no steel stretches to twice its length.
inline constexpr double epsOverMaximum = 1;

// A class whose law cannot be formed: its ultimate strain (as the solver would get it) lies below
// f_uk / E_s, so the hardening branch would be steeper than the elastic one, or infinite or
// falling at eps_su <= eps_sy; or above epsOverMaximum. Only a stainless rod embedded far deeper
// than its diameter gets below (A4-70: h_ef above about 61 d), or far shallower above (A4-70:
// h_ef below about d / 4.65).
struct LawRefusal {
    double eps_su = 0;    // as the solver would get it
    double eps_limit = 0; // f_uk / E_s
    double E_s = 0;       // N/mm²
};

// The values of a class, or the refusal with its figures and the message that says it with them.
using LawResult = common::Result<LawValues, LawRefusal>;

// How a refusal's message quotes its figures: the class as the steel list shows it, the numbers
// in the regional format.
struct LawQuoting {
    std::string classText;
    services::RegionalFormat format;
};

// d and hef in mm, E_s the elastic modulus of the window [N/mm²].
LawResult lawValues(const ClassLaw& grade, double d, double hef, double E_s = E1_steel,
                    const LawQuoting& quoting = {});

// The law as the solver input holds it (`tabella_acciaio`), elements 1 to 5: law type, eps_sy,
// eps_su, E1 [N/mm²], E2 [N/mm²]; element 0 unused.
using SteelLawTable = std::array<double, 6>;

// The table a class gives with the steel window's law type and initial modulus, read back as the
// window's boxes read (point text). Nothing when the class's law cannot be formed. d and hef in mm.
std::optional<SteelLawTable> lawTable(const ClassLaw& grade, double d, double hef);

// The ultimate stress of a law, sigma_su = E1 eps_sy + (eps_su - eps_sy) E2 [N/mm²].
double sigma_su(const SteelLawTable& law);

} // namespace tenacor::designer::section
