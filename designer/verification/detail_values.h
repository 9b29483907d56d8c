// The intermediate values of the checks in the detail windows, box by box: the concrete cone,
// combined pull-out and concrete, and splitting checks in tension, the steel, pry-out and concrete
// edge checks in shear, and each row's seismic resistance and ratio copies. One list for rods and
// bars: the writer places each value in its family's window of the box's part.
#pragma once

#include "designer/areas/area_boxes.h"
#include "designer/loads/detail_boxes.h"
#include "designer/resin/resin_boxes.h"
#include "designer/verification/check_boxes.h"
#include "designer/verification/kernel/combined_pullout.h"
#include "designer/verification/kernel/concrete_cone.h"
#include "designer/verification/kernel/concrete_edge.h"
#include "designer/verification/kernel/pryout.h"
#include "platform/forms/program.h"

#include <functional>
#include <optional>
#include <span>
#include <string>

namespace tenacor::designer::verification {

// Writes one value into a box, as the family shows it.
using DetailWriter = std::function<void(const loads::BoxAddress& box, double value)>;

// Every way the checks touch a detail window.
struct DetailTarget {
    DetailWriter value;
    std::function<void(const loads::BoxAddress& box, const std::string& text)> text;
    std::function<void(const loads::BoxAddress& label, const std::string& caption)> caption;
    std::function<void(const loads::BoxAddress& label, bool visible)> show;
};

// The detail windows of `family` (rods or bars): each control goes to the family's window of its
// part, a value as two decimals in the regional format; a control that the family's window lacks
// takes nothing.
DetailTarget familyDetails(forms::Program& program, const resin::ResinWindows& family);

void writeConeDetails(const DetailWriter& write, const ConeValues& v);
void writeCombinedDetails(const DetailWriter& write, const CombinedValues& v);
void writeSplittingDetails(const DetailWriter& write, const ConeValues& v);

// Lines 1 to 9 of the pry-out frame for the set that governs the group (the cone or the bond
// chain of the tension checks), with their subscripts. Areas A_V,N in mm² (shown in cm²).
void writePryoutDetails(const DetailTarget& target, const PryoutValues& v, const ConeValues& cone,
                        const std::optional<CombinedValues>& bond, double A_V_N_c, double A_V_N_p);

// What the seismic pry-out took: the seismic bond strength and its N_Rk [kN].
void writeSeismicPryout(const DetailTarget& target, const SeismicBond& bond, double N_Rk_seis);

// The concrete edge values of the governing edge.
void writeEdgeDetails(const DetailWriter& write, const EdgeValues& v);

// The detail boxes of a waived splitting or edge check, which show "-".
inline constexpr loads::BoxAddress splittingDetailBoxes[] = {
    boxes::N0Rkc_split, areas::AcN_split,    boxes::A0cN_split,    boxes::rappAcN_split,
    boxes::psisN_split, boxes::psireN_split, boxes::psiecN1_split, boxes::psiecN2_split,
    boxes::psihsp,      boxes::NRksp,        resin::gammaMsp,      boxes::NRdsp,
    loads::NgSd_split,  resin::alfagap[3],   resin::alfaseis[3],   resin::alfaseisC1[3]};
inline constexpr loads::BoxAddress edgeDetailBoxes[] = {
    boxes::V0Rkc,      boxes::AcV,         boxes::A0cV,        boxes::rappAcV,
    boxes::psisV,      boxes::psireV,      boxes::psiecV,      boxes::psihV,
    boxes::psialfaV,   boxes::VRkc,        resin::gammaMcV,    boxes::VRdc,
    boxes::VgSd_bordo, resin::alfagapV[2], resin::alfaseis[6], resin::alfaseisC1[6]};

// A waived check: "-" in its detail boxes, its seismic resistance and both copies of its ratio.
void writeWaivedDetails(const DetailTarget& target, std::span<const loads::BoxAddress> details, int mode);

// The result of row `mode` (see boxes::modeBoxes): with the seismic verification its seismic
// resistance and the ratio in the seismic copy, "-" in the ordinary one; without it the ratio in
// the ordinary copy. `ratio` is the text of the row's ratio box.
void writeModeResult(const DetailTarget& target, int mode, bool seismic, std::optional<double> R_d_seis,
                     const std::string& ratio);

} // namespace tenacor::designer::verification
