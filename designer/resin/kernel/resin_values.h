// The certification values of one fastener of the group for the chosen resin product, from the
// choices of the input window: one writer for every product and family, reading the product's
// table. Every value is the one shown in its box: two decimals, and a value that is worked out from
// another one starts from the shown one.
#pragma once

#include "designer/resin/kernel/resin_product.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tenacor::designer::resin {

struct ResinInput {
    std::string_view prodotto;
    int perforazione = 0;    // 1 hammer drilling, 2 diamond-cored hole
    std::optional<double> d; // mm; nothing when the list shows no diameter
    std::string_view steelGrade;
    int leverArmCase = 0; // lever-arm case 1 to 5, 0 when none is chosen
    double e1 = 0;        // mm
    double alfaM = 0;
    double hef = 0;  // mm
    double h = 0;    // mm
    double hmin = 0; // mm, the minimum member thickness the catalogue derived from the depth
    std::string_view temperatureRange;
    int holeCondition = 0; // 1 dry or wet hole, 2 flooded hole
    int concreteState = 0; // 1 cracked, 2 non-cracked concrete, 0 not chosen
    bool seismicCheck = false;
    bool holeFilling = false;
    std::optional<double> n; // anchors; read only for the seismic factors
    bool categoryC1 = false;
    bool categoryC2 = false;
    double NhSd = 0; // tension of the most loaded anchor [kN], 0 before the distribution
};

struct SeismicFactors {
    std::array<double, 4> alfagap{};  // tension: steel, cone, combined, splitting
    std::array<double, 3> alfagapV{}; // shear: steel, pry-out, edge
    // steel, cone, combined, splitting in tension; steel, pry-out, edge in shear
    std::array<double, 7> alfaseis{};
    // alpha_N,seis and alpha_V,seis of the chosen category, in the same order
    std::array<double, 7> alfaseisCategory{};
    bool categoryC2 = false; // the category C2 factors, which the boxes show as "1"
};

// Why a run cannot go on with the values of the chosen product.
enum class Refusal {
    Missing,        // a value the choices select has no entry (steel text, temperature, hole, case)
    NoRow,          // the product has no data for this drilling method and diameter
    NotCertified,   // the certificate gives 0 for a value the design needs
    NoSeismicValues // the product certifies no seismic factors for this diameter and category
};

// What one run writes; a value left empty is not written.
struct ResinValues {
    bool applies = false; // the product, drilling method and diameter have a row
    std::optional<double> NRks, gammaMs, NRds, gammaMsV, VRks;
    std::optional<int> m0rks; // Nm
    std::optional<double> kcp, gammaMcp, gammaMcV;
    std::optional<double> tauRkcr, tauRkucr;
    std::optional<double> scrNp_cert, ccrNp_cert, scrN_cert, ccrN_cert, ccrsp_cert, scrsp_cert;
    std::optional<double> gammaMp; // gamma_Mp = gamma_Mc = gamma_Msp
    std::optional<double> NRkp;    // kN, a product without bond strengths
    // A product without bond strengths shows "-" for them and for the combined-failure distances.
    bool bondDashes = false;
    // Under category C2 the cracked bond strength is the seismic one and the other shows "-"; a bond
    // strength the certificate does not give (a 0 in its table) shows "-" too, never 0,00.
    bool tauRkcrDash = false;
    bool tauRkucrDash = false;
    std::optional<SeismicFactors> seismic;
    // The value that could not be worked out (its box name) and why; nothing after it is written.
    std::optional<std::string> failed;
    Refusal refusal = Refusal::Missing;
};

// The values of `product` for the input; nothing applies when the input names another product.
ResinValues resinValues(const ResinProduct& product, const ResinInput& in);

// The values of whichever rod or bar product the input names.
ResinValues rodResinValues(const ResinInput& in);
ResinValues barResinValues(const ResinInput& in);

// A value as its box shows it: rounded to two decimals as the number text rounds it.
double shown(double value);

} // namespace tenacor::designer::resin
