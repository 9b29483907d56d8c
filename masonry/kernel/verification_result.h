// What a verification of anchors in a masonry wall gives back: every value that the results
// window, the tension and shear detail windows, the certification window and the loads window
// show, unrounded. The caller formats them (two decimals, the loads unformatted); ratios carry
// the colour that their unrounded value earns.
#pragma once

#include "common/result.h"

#include <array>
#include <optional>
#include <variant>

namespace tenacor::masonry::verification {

// Colour of a ratio box: neutral for 0, green up to and including its limit, red above it.
enum class RatioColour { neutral, green, red };

struct Ratio {
    double value = 0; // acting value / shown resistance, not rounded; +inf for a used-up resistance
    RatioColour colour = RatioColour::neutral;
};

// A check that the wall does not need: its row shows "Verification is not required" and its
// detail frame "-".
struct NotRequired {};

// Certification values of the rod in the chosen unit.
struct Certification {
    double NRks = 0;       // kN, characteristic steel tension resistance
    double gamma_Ms = 0;   // partial factor of steel in tension
    double NRds = 0;       // kN, NRks / gamma_Ms
    double NRkp = 0;       // kN, characteristic pull-out resistance
    double gamma_Mm = 0;   // partial factor of masonry
    double NRkb = 0;       // kN, characteristic brick breakout resistance
    double VRks = 0;       // kN, characteristic steel shear resistance, lever arm included
    double gamma_Ms_V = 0; // partial factor of steel in shear
    double VRkb = 0;       // kN, characteristic resistance to local brick failure
    double M0_Rk_s = 0;    // Nm, characteristic bending resistance of the rod
    double s_cr_N = 0;     // mm
    double c_cr_N = 0;     // mm
    double s_cr_V = 0;     // mm
    double c_cr_V = 0;     // mm
    double d0 = 0;         // mm, drill-hole diameter
};

// Forces on one anchor; an anchor that the layout lacks is not present (the loads window "-").
struct AnchorForces {
    bool present = false;
    double N = 0; // kN, negative when compressed
    double V = 0; // kN, resultant shear, never negative
};

// The actions spread over the anchors and the acting values of the checks.
struct LoadSpreading {
    std::array<AnchorForces, 4> anchors; // anchors 1 to 4
    double Nmax = 0;                     // kN, largest anchor tension, never negative
    double NgSd_mattone = 0;             // kN, acting value of the brick breakout, N+ of the group
    double Vmax = 0;                     // kN, largest anchor shear
    double VgSd_locale = 0;              // kN, acting value of the local brick failure, sum of the V
    double NgSd_pullout_mattone = 0;     // kN, pull-out of one brick: largest N+ of the anchors in one unit
    double VgSd_estrazione = 0;          // kN, pushing out of one brick: largest sum of V in one unit
    double V1kN = 0;                     // kN, sum of the direction-1 shears pointing to edge 1 (negative)
    double V1kP = 0;                     // kN, sum of the direction-1 shears pointing to edge 2 (positive)
    double V2kc1 = 0;                    // kN, direction-2 shears of the left column
    double V2kc2 = 0;                    // kN, direction-2 shears of the right column
    double V2kAbs = 0;                   // kN, sum of the direction-2 shears' magnitudes, all anchors
    double VTOTc1 = 0;                   // kN, shear towards edge 1: hypot(V1kN, V2kAbs)
    double VTOTc3 = 0;                   // kN, shear towards edge 2: hypot(V1kP, V2kAbs)
    double V2kP = 0;                     // kN, sum of the direction-2 shears pointing to edge 3 (positive)
    double V2kN = 0;                     // kN, sum of the direction-2 shears pointing to edge 4 (negative)
    double V1kAbs = 0;                   // kN, sum of the direction-1 shears' magnitudes, all anchors
    double VTOTedge3 = 0;                // kN, shear towards edge 3: hypot(V2kP, V1kAbs)
    double VTOTedge4 = 0;                // kN, shear towards edge 4: hypot(V2kN, V1kAbs)
    bool anyTension = false;             // some anchor with N > 0
    bool anyShear = false;               // some anchor with V > 0
};

// Masonry values that depend on the unit and the mortar only.
struct MasonryValues {
    double f_vk0 = 0; // N/mm², initial shear strength
    double A_o = 0;   // mm², bed-joint area of one unit l_b * b_b
    double A_v = 0;   // mm², head-joint area of one unit h_b * b_b
};

struct SteelTensionCheck {
    double NRks = 0, gamma_Ms = 0, NRds = 0; // kN, -, kN
    double NhSd = 0;                         // kN
    Ratio betaNs;
};

struct PullOutCheck {
    double NRkp = 0, alpha_j = 0, gamma_Mm = 0, NRdp = 0; // kN, -, -, kN
    double NhSd = 0;                                      // kN
    Ratio betaNp;
};

// Brick breakout: the group's tension against alpha_g,eff breakout bodies (`alpha_g_N`, shown in its
// box), never more bodies than share the load as the most loaded one carries it.
struct BrickBreakoutCheck {
    double NRkb = 0, alpha_j = 0, alpha_g_N = 0, gamma_Mm = 0, NRdb = 0; // kN, -, -, -, kN
    double NgSd = 0;                                                     // kN, N+ of the group
    double NgSd_body = 0;                                                // kN, N+ of the most loaded body
    Ratio betaNb;
};

// Pull-out of one brick. The tension details show A_o and A_v in cm² (mm² / 100).
struct BrickPullOutCheck {
    double A_o = 0, A_v = 0;                   // mm²
    double f_vk0 = 0;                          // N/mm²
    double NRkpb = 0, gamma_Mm = 0, NRdpb = 0; // kN, -, kN
    double NgSd = 0;                           // kN
    Ratio betaNpb;
};

struct TensionChecks {
    SteelTensionCheck steel;
    PullOutCheck pullOut;
    BrickBreakoutCheck brickBreakout;
    BrickPullOutCheck brickPullOut;
};

struct SteelShearCheck {
    bool withLeverArm = false;
    // With lever arm and N_Sd >= N_Rd,s: no bending resistance is left, V_Rd,s is 0 and the row
    // fails without bound (its ratio +inf, shown "> 99").
    bool bendingUsedUp = false;
    double M_Rk_s = 0; // Nm, bending resistance reduced by the rod's tension (lever arm only)
    double VRks = 0, gamma_Ms_V = 0, VRds = 0; // kN, -, kN
    double VhSd = 0;                           // kN
    Ratio betaVs;
};

// Local brick failure: the group's shear against alpha_g,eff bodies, as the brick breakout.
struct LocalBrickCheck {
    double VRkb = 0, alpha_j = 0, alpha_g_V = 0, gamma_Mm = 0, VRdb = 0; // kN, -, -, -, kN
    double VgSd = 0;                                                     // kN, sum of the anchors' V
    double VgSd_body = 0;                                                // kN, that of the most loaded body
    Ratio betaVb;
};

enum class EdgeSide { edge1, edge2, edge3, edge4 };

// What sets the edge distance of the solid-brick edge check: the side edge's own distance, the
// vertical joint nearer than it (d_min), or with shear towards a dry-jointed edge 2 h / 3 or h_b / 3.
enum class EdgeDistanceFrom { sideEdge, verticalJoint, wallThickness, unitHeight };

// Brick edge at the governing edge. For the solid brick the formula's terms are shown; for
// the other units only the value per anchor (VRkc), the formula's terms show "-".
struct BrickEdgeCheck {
    EdgeSide governing = EdgeSide::edge2;
    bool solidBrickFormula = false;
    double k = 0;                        // 0.25 with shear towards the edge, 0.45 along it
    double d_nom = 0, h_ef = 0, f_b = 0; // mm, mm, N/mm²
    double c = 0;                        // mm, the edge distance used
    EdgeDistanceFrom cFrom = EdgeDistanceFrom::sideEdge;
    double VRkc = 0;                                   // kN; other units: per anchor
    double alpha_j = 0, alpha_g_V = 0, gamma_Mm_V = 0; // alpha_g_V shown only
    double VRdc = 0;                                   // kN
    double VgSd = 0;                                   // kN, shear towards the governing edge
    Ratio betaVc;
};

// Pushing out of one brick. The shear details show A_o / 200 (half the bed joint, cm²).
struct BrickPushOutCheck {
    double A_o = 0;                              // mm²
    double f_vk0 = 0;                            // N/mm²
    double VRkpb = 0, gamma_Mm_V = 0, VRdpb = 0; // kN, -, kN
    double VgSd = 0;                             // kN
    Ratio betaVpb;
};

struct ShearChecks {
    SteelShearCheck steel;
    LocalBrickCheck localBrick;
    std::variant<NotRequired, BrickEdgeCheck> brickEdge;
    std::variant<NotRequired, BrickPushOutCheck> brickPushOut;
};

// Tension and shear together: the largest ratios of each kind (a check not required counts 0)
// and their sum against 1.2 for the solid brick, 1.0 for the other units.
struct CombinedCheck {
    double betaNmax = 0;
    double betaVmax = 0;
    double limit = 0;
    Ratio betaNV;
};

// A completed verification. With every anchor compressed and no shear (`compressedGroup`) no
// check runs and the three result frames are hidden; otherwise the tension frame shows when
// `tension` is there, the shear frame when `shear` is there, the combined frame with both.
struct Verification {
    Certification certification;
    LoadSpreading loads;
    MasonryValues masonry;
    bool compressedGroup = false;
    std::optional<TensionChecks> tension;
    std::optional<ShearChecks> shear;
    std::optional<CombinedCheck> combined;
};

// Why a verification could not be completed. Nothing of the run is shown; the message says what
// to change.
enum class StopReason {
    negativeLeverArm,         // e1 below 0 with a lever-arm case that uses it
    nonPositiveRestraint,     // alpha_M not above 0 with a lever arm
    missingSpacing,           // a spacing the layout uses is 0 or negative
    spacingBelowMinimum,      // a spacing below s_min
    negativeEdgeDistance,     // c1, c2, c3 or c4 below 0
    edgeBelowMinimum,         // c1, c2, c3 or c4 above 0 but below c_min
    negativeWallCompression,  // sigma_d below 0
    negativeJointDistance,    // d_min below 0
    missingJointDistance,     // the brick edge needs d_min and it is 0
    invalidUnit,              // unit dimensions, f_b or h_ef not positive
    nonPositiveWallThickness, // h not above 0
    negativeJointThickness,   // joint thickness below 0
    nonFiniteValue,           // a value of the run is not a finite number; `quantity` names it
    // A choice that is none of its list's items: the tables hold no values for it.
    unknownUnit,
    unknownUnitPosition,
    unknownMortarClass,
    unknownRodDiameter,
    unknownSteelClass,
    unknownLeverArmCase,
    unknownAnchorCount,
};

struct Stop {
    StopReason reason;
    const char* quantity = ""; // with `nonFiniteValue`: the symbol of the value
};

// A stop with its message in both languages, as a run that cannot be completed says it.
using StopMessage = common::Reason<Stop>;
StopMessage stopped(const Stop& stop);

using VerificationOutcome = common::Result<Verification, Stop>;

} // namespace tenacor::masonry::verification
