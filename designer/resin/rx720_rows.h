// The certified values of the epoxy resin "Tenacor RX 720" for threaded rods: one row per drilling
// method and rod diameter.
#pragma once

#include <array>
#include <span>

namespace tenacor::designer::resin {

// Steel classes by their place in a row.
enum SteelClass { class46, class58, class88, classA4_70, classA4_50, steelClassCount };

// The values of one steel class in a row; a class the row does not serve has served == false.
struct SteelValues {
    bool served = false;
    double NRks = 0; // kN
    double VRks = 0; // kN, without lever arm
    int M0Rks = 0;   // Nm
};

// Characteristic bond strengths [N/mm²] in cracked and non-cracked concrete.
struct BondStrength {
    double tauRkcr = 0;
    double tauRkucr = 0;
};

// Temperature ranges and hole conditions by their place in a row.
inline constexpr const char* temperatureRanges[] = {"24°C/40°C", "43°C/60°C", "43°C/72°C"};
inline constexpr int holeConditions = 2; // 1 dry or wet hole, 2 flooded hole

struct EpoxyRow {
    int perforazione; // 1 hammer drilling, 2 diamond-cored hole
    int d;            // mm
    std::array<SteelValues, steelClassCount> steel;
    std::array<std::array<BondStrength, holeConditions>, 3> bond; // [temperature range][hole condition - 1]
    std::array<double, holeConditions> gammaMp;                   // gamma_Mp = gamma_Mc = gamma_Msp
    bool seismic;
    // Category C1: alpha_N,seis of steel, cone, combined, splitting; alpha_V,seis of steel, pry-out, edge.
    std::array<double, 7> alfaSeisC1;
};

std::span<const EpoxyRow> rx720Rows();

// Partial factors of steel by class, the same in every row: gamma_Ms, gamma_Ms,V.
struct SteelFactors {
    double gammaMs;
    double gammaMsV;
};
inline constexpr std::array<SteelFactors, steelClassCount> steelFactors{
    {{2.00, 1.67}, {1.50, 1.25}, {1.50, 1.25}, {1.87, 1.56}, {2.86, 2.38}}};

// The same in every row: the pry-out factor k and the partial factors of pry-out and concrete edge.
inline constexpr double kcp = 2;
inline constexpr double gamma_Mcp = 1.5;
inline constexpr double gamma_McV = 1.5;

} // namespace tenacor::designer::resin
