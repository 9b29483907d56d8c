// The certification values of one rod of the group for the epoxy resin "Tenacor RX 720", from the
// choices of the input window. Every value is the one shown in its box: two decimals, and a value
// that is worked out from another one starts from the shown one.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tenacor::designer::resin {

inline constexpr std::string_view rx720 = "Tenacor RX 720";

struct ResinInput {
    std::string_view prodotto;
    int perforazione = 0;    // 1 hammer drilling, 2 diamond-cored hole
    std::optional<double> d; // mm; nothing when the list shows no diameter
    std::string_view classeAcciaio;
    int casoBraccio = 0; // lever-arm case 1 to 5, 0 when none is chosen
    double e1 = 0;       // mm
    double alfaM = 0;
    double hef = 0; // mm
    double h = 0;   // mm
    std::string_view campoTemperatura;
    int condizioneForo = 0; // 1 dry or wet hole, 2 flooded hole
    bool verificaSismica = false;
    bool riempimentoFori = false;
    std::optional<double> n; // anchors; read only for the seismic factors
    bool categoriaC1 = false;
    double NhSd = 0; // tension of the most loaded anchor [kN], 0 before the distribution
};

struct SeismicFactors {
    std::array<double, 4> alfagap{};  // tension: steel, cone, combined, splitting
    std::array<double, 3> alfagapV{}; // shear: steel, pry-out, edge
    // steel, cone, combined, splitting in tension; steel, pry-out, edge in shear
    std::optional<std::array<double, 7>> alfaseis;
    std::optional<std::array<double, 7>> alfaseisC1; // alpha_N,seis and alpha_V,seis of category C1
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
    std::optional<SeismicFactors> seismic;
    // The value that could not be worked out (its box name); nothing after it is written.
    std::optional<std::string> failed;
};

ResinValues rx720Values(const ResinInput& in);

// The steel class that a list text selects, Italian or English; nothing for another text.
std::optional<int> steelClass(std::string_view text);

// A value as its box shows it: rounded to two decimals as the number text rounds it.
double shown(double value);

} // namespace tenacor::designer::resin
