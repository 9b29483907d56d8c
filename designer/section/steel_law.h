// The steel law of the anchor rods by steel class: the strains and the hardening slope that the
// section solver is given for each class the rod lists may offer. Carbon steels take fixed
// values; for the stainless classes the ultimate strain depends on the rod's diameter and
// embedment, and the hardening slope follows from it.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tenacor::designer::section {

struct ClassLaw {
    const char* italiano; // the class as the Italian list shows it
    const char* inglese;  // and as the English one does
    const char* eps_sy;   // strain at the end of the elastic branch
    // Carbon steels: the literal ultimate strain and hardening slope [N/mm²].
    const char* eps_su;
    const char* E2;
    // Stainless steels (eps_su null above): eps_su = k1 d / (k2 hef), E2 = K / (eps_su - eps_sy).
    double k1 = 0;
    double k2 = 0;
    double K = 0; // N/mm²

    bool inox() const { return eps_su == nullptr; }
};

std::span<const ClassLaw> classLaws();
// The row of a class by its exact list text, Italian or English.
const ClassLaw* classLaw(std::string_view testo);

// What a class writes into the steel law window: elements 1, 2 (carbon steels only) and 4, and
// for stainless steels the computed ultimate strain.
struct LawValues {
    std::string eps_sy;
    std::optional<std::string> eps_su;
    std::string E2;
    std::optional<double> epsu_inox;
};
// d and hef in mm.
LawValues lawValues(const ClassLaw& classe, double d, double hef);

// The law as the solver input holds it (`tabella_acciaio`), elements 1 to 5: law type, eps_sy,
// eps_su, E1 [N/mm²], E2 [N/mm²]; element 0 unused.
using SteelLawTable = std::array<double, 6>;

// The bilinear law of the steel window: its law type and elastic modulus [N/mm²].
inline constexpr double bilinearLawType = 3;
inline constexpr double E1_acciaio = 200000;

// The table a class gives with the steel window's law type and modulus, read back as the window's
// boxes read (point text), the stainless ultimate strain rounded to four decimals as the file gets
// it. d and hef in mm.
SteelLawTable lawTable(const ClassLaw& classe, double d, double hef);

// The ultimate stress of a law, sigma_su = E1 eps_sy + (eps_su - eps_sy) E2 [N/mm²].
double sigma_su(const SteelLawTable& legge);

} // namespace tenacor::designer::section
