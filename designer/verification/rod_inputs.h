// The inputs of one verification of a rod group, read once from the input window at the start of
// the run, each box with the reading it calls for: a typed box by the input boxes' own rule, a
// box the program wrote (limits, factors) in the regional format.
#pragma once

#include "designer/verification/kernel/concrete_cone.h"
#include "designer/verification/kernel/concrete_edge.h"
#include "designer/verification/kernel/range_checks.h"
#include "platform/forms/program.h"
#include "platform/services/services.h"

#include <array>
#include <optional>
#include <string>

namespace tenacor::designer::verification {

// The products as the product list names them.
inline constexpr const char* rx720Name = "Tenacor RX 720";
inline constexpr const char* zrLsName = "Tenacor ZR LS";
inline constexpr const char* rx910Name = "Tenacor RX 910 Quake";
inline constexpr const char* gmLsName = "Tenacor GM LS";

struct RodInputs {
    int lingua = 0;
    bool italian = true;
    services::RegionalFormat format;
    std::string prodotto;
    bool bondProduct = false; // verified for combined pull-out and concrete failure
    bool annexC = false;      // the product verified by pull-out alone
    bool seismic = false;
    bool categoryC2 = false;
    int n = 0;                 // anchors of the layout
    double d = 0;              // mm
    double hef = 0, h = 0;     // mm
    std::array<double, 4> c{}; // c1..c4 [mm]; 0: no edge
    double s1 = 0, s2 = 0;     // mm
    double fckcube = 0;        // N/mm²
    std::optional<double> psic_cls;
    std::string psicText;       // as the box holds it, copied to the certification window
    std::optional<double> hmin; // mm
    std::optional<ConcreteState> state;
    bool denseReinforcement = false;
    EdgeReinforcement edgeReinforcement = EdgeReinforcement::None;
    bool crackControlReinforcement = false;
    // The design shears and the torsion moment; none when the box is empty.
    std::optional<double> VSd1, VSd2, MSd3;
    RangeInput range;
};

RodInputs readRodInputs(forms::Program& program);

} // namespace tenacor::designer::verification
