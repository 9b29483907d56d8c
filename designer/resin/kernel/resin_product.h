// The certified values of one resin product for one family of fasteners (threaded rods or bars), as
// a table: one row per drilling method and diameter. Every product is read by the same writer; a
// product differs from another only in these data and in the few rules named here.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace tenacor::designer::resin {

// A steel grade as the steel list names it: the texts that select it (the Italian and the English
// item, or one text twice) and its partial factors gamma_Ms, gamma_Ms,V.
struct SteelGrade {
    std::array<std::string_view, 2> texts;
    double gammaMs;
    double gammaMsV;
};

inline constexpr int maxGrades = 5;
inline constexpr int maxRanges = 3;
inline constexpr int holeConditions = 2; // 1 dry or wet hole, 2 flooded hole

// The values of one steel grade in a row; a grade the row does not serve has served == false.
struct SteelValues {
    bool served = false;
    double NRks = 0; // kN
    double VRks = 0; // kN, without lever arm
    int M0Rks = 0;   // Nm
};

// Characteristic bond strengths [N/mm²] in cracked and non-cracked concrete; a 0 is a value the
// certificate does not give.
struct BondStrength {
    double tauRkcr = 0;
    double tauRkucr = 0;
};

// How the characteristic splitting distances follow from the depth and the member thickness.
enum class SplittingRule {
    depthRatio,       // c_cr,sp = 2 h_ef (2.5 - h / h_ef), held between h_ef and 2.4 h_ef
    minimumThickness, // s_cr,sp from 4 h_ef at h = h_min down to 2 h_ef at h = 2 h_ef
    fixed,            // certified distances, whatever the depth (a product without bond strengths)
};

// The seismic certification of a row; a 0 means the category is not certified.
struct SeismicData {
    double alphaNseisComb = 0;               // category C1: alpha_N,seis of combined failure
    std::array<double, maxRanges> tauRkC2{}; // category C2: tau_Rk,C2 [N/mm²] by temperature range
};

struct ProductRow {
    int perforazione;                         // 1 hammer drilling, 2 diamond-cored hole, 0 either
    int d;                                    // mm
    std::array<SteelValues, maxGrades> steel; // by the product's grades
    std::array<std::array<BondStrength, holeConditions>, maxRanges> bond; // [range][hole condition - 1]
    std::array<double, holeConditions> gammaMp; // gamma_Mp = gamma_Mc = gamma_Msp; 0: not certified
    SeismicData seismic{};
    double NRkp = 0; // kN, the pull-out resistance of a product without bond strengths
};

// The characteristic distances of a product with fixed ones [mm].
struct FixedDistances {
    double scrN = 0, ccrN = 0, ccrsp = 0, scrsp = 0;
};

struct ResinProduct {
    std::string_view name;
    std::span<const SteelGrade> grades;
    std::span<const std::string_view> temperatureRanges; // empty: no bond strengths (pull-out N_Rk,p)
    SplittingRule splitting;
    FixedDistances fixed;
    std::span<const ProductRow> rows;
};

// The same for every product and row: the pry-out factor k and the partial factors of pry-out and
// concrete edge.
inline constexpr double k_cp = 2;
inline constexpr double gamma_Mcp = 1.5;
inline constexpr double gamma_McV = 1.5;

// The products, one table each.
const ResinProduct& rx720Rods();
const ResinProduct& zrlsRods();
const ResinProduct& gmlsRods();
const ResinProduct& quakeRods();
const ResinProduct& rx720Bars();
const ResinProduct& zrlsBars();

} // namespace tenacor::designer::resin
