// Pry-out of a bar group rated bar by bar, from the bar group, the certification values and the
// tension chains as shown, against the published formulas worked out by hand.
#include "designer/pryout/bar_pryout.h"

#include <gtest/gtest.h>

using namespace tenacor::designer;
using namespace tenacor::designer::verification;

namespace {

constexpr double tol = 1e-9;

TEST(BarPryout, GoverningBarOfTwo) {
    // Two bars, c1 100, s1 200, h_ef 60 with dense reinforcement (psi_re 0,8), one pair of
    // characteristic values for both modes (150, 300); N0_Rk,c 36,00 and N0_Rk,p 26,39 shown.
    BarGroup g;
    g.n = 2;
    g.c = {100, 0, 0, 0};
    g.s1 = 200;
    g.h_ef = 60;
    g.denseReinforcement = true;
    BarCertification cert;
    cert.c_cr_N = cert.c_cr_Np = 150;
    cert.s_cr_N = cert.s_cr_Np = 300;
    BarTension t;
    t.cone.N0_Rk_c = 36.00;
    t.cone.A0_c_N = 900.00;
    t.combined.N0_Rk_p = 26.39;
    t.combined.A0_p_N = 900.00;
    const auto frame = pryout::barPryoutByBar(g, cert, t, {4, 6});
    ASSERT_TRUE(frame.ok());
    // Bar 1: (100 + 100) x 300 with psi_s 0,9; bar 2: (100 + 150) x 300 with psi_s 1, both lower by
    // bond: 4 / 12,67 against 6 / 17,59.
    EXPECT_EQ(frame->node, 2);
    EXPECT_EQ(frame->set, PryoutSet::Bond);
    EXPECT_NEAR(frame->V, 6.00, tol);
    EXPECT_NEAR(frame->A, 750.00, tol);
    EXPECT_NEAR(frame->psi_re, 0.80, tol);
    EXPECT_NEAR(frame->N_Rk, 17.59, tol);
    // Without the cone's characteristic spacing nothing can be rated.
    cert.s_cr_N.reset();
    EXPECT_EQ(pryout::barPryoutByBar(g, cert, t, {4, 6}).error().kind.quantity, "s_cr,N");
}

} // namespace
