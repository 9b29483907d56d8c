#include "designer/pryout/bar_pryout.h"

#include "designer/pryout/pryout_frame_glue.h"
#include "designer/resin/resin_boxes.h"

namespace tenacor::designer::pryout {

namespace {

PryoutByAnchorInput byBarInput(const verification::BarGroup& g, const verification::BarCertification& cert,
                               const verification::BarTension& tension, const std::array<double, 9>& V) {
    PryoutByAnchorInput in;
    in.group = {g.n, g.c, g.s1, g.s2};
    in.h_ef = g.h_ef;
    in.denseReinforcement = g.denseReinforcement;
    in.c_cr_N = cert.c_cr_N;
    in.s_cr_N = cert.s_cr_N;
    in.N0_Rk_c = tension.cone.N0_Rk_c;
    in.bond = PryoutByAnchorInput::Bond{cert.c_cr_Np, cert.s_cr_Np, tension.combined.N0_Rk_p};
    in.V = V;
    return in;
}

ShownBasics shownBasics(const verification::BarTension& tension) {
    return {tension.cone.N0_Rk_c, tension.cone.A0_c_N, tension.combined.N0_Rk_p, tension.combined.A0_p_N};
}

} // namespace

verification::Computed<GoverningAnchorFrame> barPryoutByBar(const verification::BarGroup& g,
                                                            const verification::BarCertification& cert,
                                                            const verification::BarTension& tension,
                                                            const std::array<double, 9>& V) {
    return ratedAnchorFrame(byBarInput(g, cert, tension, V), shownBasics(tension));
}

verification::Computed<verification::PryoutOfBar> ratePryoutByBar(forms::Program& program,
                                                                  const verification::BarGroup& g,
                                                                  const verification::BarCertification& cert,
                                                                  const verification::BarTension& tension,
                                                                  const verification::BarLoads& loads) {
    const auto frame = barPryoutByBar(g, cert, tension, loads.V);
    if (!frame.ok()) return frame.error();
    verification::PryoutOfBar rated{frame->N_Rk, frame->V, std::nullopt};
    if (const auto bond = verification::barSeismicBond(g, cert)) {
        if (!bond->ok()) return bond->error();
        const auto seismic =
            ratedAnchorFrame(byBarInput(g, cert, tension, loads.V), shownBasics(tension), (*bond)->N0_Rk_p);
        if (!seismic.ok()) return seismic.error();
        rated.seismic = verification::PryoutCase{seismic->N_Rk, seismic->V};
    }
    // The check goes on with the values that the frame shows.
    showGoverningAnchor(verification::familyDetails(program, resin::barWindows), frame.value());
    return rated;
}

} // namespace tenacor::designer::pryout
