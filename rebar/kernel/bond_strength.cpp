#include "rebar/kernel/bond_strength.h"

#include "rebar/kernel/shown_value.h"

#include <algorithm>
#include <array>

namespace tenacor::rebar::calculation {

namespace {

// Good-bond f_bd by concrete class, C12/15 to C50/60, N/mm².
constexpr std::array<double, 9> kF_bd_good{1.6, 2.0, 2.3, 2.7, 3.0, 3.4, 3.7, 4.0, 4.3};
constexpr double eta1_poor = 0.7;

// "Tenacor RX 910 Quake": the strongest class whose value a large bar may take.
struct QuakeCap {
    bool hammerDrilling;
    double phiFrom; // mm, the row holds from this diameter on (hammer) or for this diameter (cored)
    ConcreteClass highestClass;
};
constexpr std::array<QuakeCap, 3> kQuakeCaps{{
    {true, 28, ConcreteClass::C45_55},  // hammer drilling, bars above 28 mm
    {false, 28, ConcreteClass::C40_50}, // cored hole, 28 mm
    {false, 32, ConcreteClass::C30_37}, // cored hole, 32 mm
}};

} // namespace

double f_bd_class(ConcreteClass concreteClass, Bond bond) {
    const double good = kF_bd_good[static_cast<std::size_t>(concreteClass)];
    return bond == Bond::good ? good : shown2(eta1_poor * good);
}

double f_bd_existing(ConcreteClass concreteClass, Bond bond) {
    return f_bd_class(concreteClass, bond);
}

std::optional<double> f_bd_post(Product product, ConcreteClass concreteClass, Bond bond, Drilling drilling,
                                double phi) {
    if (product != Product::RX_910_Quake) return f_bd_class(concreteClass, bond);
    // The second drilling method of this product is the cored hole.
    const bool hammer = drilling == Drilling::hammer;
    ConcreteClass column = concreteClass;
    if (hammer) {
        if (phi > kQuakeCaps[0].phiFrom) column = std::min(concreteClass, kQuakeCaps[0].highestClass);
    } else if (phi > 25) {
        const auto cap = std::find_if(kQuakeCaps.begin(), kQuakeCaps.end(), [&](const QuakeCap& row) {
            return !row.hammerDrilling && row.phiFrom == phi;
        });
        if (cap == kQuakeCaps.end()) return std::nullopt;
        column = std::min(concreteClass, cap->highestClass);
    }
    return f_bd_class(column, bond);
}

} // namespace tenacor::rebar::calculation
