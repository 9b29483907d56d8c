// Many joints across the input ranges: a run either stops with a reason or every value it shows is
// a finite number within its limits. None ends without finding the neutral axis of its section.
#include "rebar/kernel/rebar_calculation.h"
#include "tests/rebar/kernel/rebar_joint_fixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <initializer_list>
#include <random>

namespace tenacor::rebar::calculation {
namespace {

// An empty row passes, since which rows a run fills depends on the joint type and the limit state;
// only a filled row holding NaN or infinity fails.
bool finite(const Value& v) {
    return !v || std::isfinite(*v);
}

void expectShowable(const SideResults& r, double l_max) {
    // A failed ASSERT returns from this helper alone, so the caller still checks the other side
    // and goes on to the next joint.
    for (const Value* v :
         {&r.ESEd,   &r.EAseff, &r.Esigmasd,       &r.Efbd,    &r.Elbrqd, &r.El0min, &r.El0,
          &r.SEd,    &r.Aseff,  &r.Asnec,          &r.sigmasd, &r.fbd,    &r.lbrqd,  &r.l0min,
          &r.alfa2,  &r.alfa5,  &r.lbmin,          &r.l0,      &r.lbd,    &r.dstar,  &r.al,
          &r.sbarre, &r.lv,     &r.copriferro_min, &r.NRd,     &r.NtotRd, &r.Vm})
        ASSERT_TRUE(finite(*v));
    // These four rows must be filled in every completed run, whatever its type. The check stands
    // before the limits because lv and NRd are dereferenced there.
    ASSERT_TRUE(r.lv && r.NRd && r.Vm && r.copriferro_min);
    EXPECT_GT(*r.lv, 0);
    EXPECT_LE(*r.lv, l_max);
    EXPECT_GE(*r.NRd, 0);
    EXPECT_GE(*r.alfa2, 0.7);
    EXPECT_LE(*r.alfa2, 1.0);
}

TEST(JointSweep, EveryRunStopsWithAReasonOrShowsFiniteValues) {
    // The fixed seed repeats the same joints on each run with a given standard library, so a
    // failing index i can be reproduced.
    std::mt19937 random(7);
    const auto pick = [&](std::initializer_list<double> values) {
        // Both bounds are inclusive, hence size() - 1; an empty list would wrap around to a huge
        // index.
        std::uniform_int_distribution<std::size_t> index(0, values.size() - 1);
        return *(values.begin() + index(random));
    };
    int completed = 0;
    for (int i = 0; i < 20000; ++i) {
        JointInput in = beamSlabJoint();
        // Each pick advances the one generator, so adding, removing or reordering picks changes
        // the joints that follow.
        in.tipo_applicazione = static_cast<int>(pick({1, 2, 3, 4, 5}));
        in.stato_limite = pick({0, 1}) != 0 ? LimitState::ultimate : LimitState::serviceability;
        in.modalita_carico = pick({0, 1}) != 0 ? LoadMode::perSection : LoadMode::perMetre;
        in.NEd = pick({-2000, -500, -100, -10, 0, 10, 100, 500});
        in.MEd = pick({-200, -50, -5, 0, 5, 50, 200});
        in.VEd = pick({-100, -20, 0, 20, 100});
        in.angolo_tirante_puntone = pick({22, 30, 45});
        in.estensione_sollecitazione = pick({50, 300, 900});
        in.prodotto = static_cast<Product>(static_cast<int>(pick({0, 1, 2})));
        in.perforazione = static_cast<Drilling>(static_cast<int>(pick({0, 1, 2})));
        in.guida_perforazione = pick({0, 1}) != 0;
        in.classe_cls = static_cast<ConcreteClass>(static_cast<int>(pick({0, 3, 8})));
        in.altezza_nuova = pick({150, 300, 600});
        // The existing section is never shallower than the new one: 600 gives 600 or 700.
        in.altezza_esistente = in.altezza_nuova + pick({0, 100});
        in.larghezza_nuova = pick({200, 500, 1000});
        in.larghezza_esistente = in.larghezza_nuova + pick({0, 100});
        in.phisup = pick({8, 12, 16, 20, 25});
        in.phiinf = pick({8, 12, 16, 20, 25});
        // The smallest spacing, 100, less the largest bar, 25, still leaves 75 mm clear between
        // new bars.
        in.ssup = pick({100, 150, 200});
        in.sinf = pick({100, 150, 200});
        in.csup = pick({25, 40, 60});
        in.cinf = pick({25, 40, 60});
        in.Ephisup = pick({8, 12, 20});
        in.Ephiinf = pick({8, 12, 20});
        in.Ecsup = pick({20, 30, 50});
        in.Ecinf = pick({20, 30, 50});
        in.Essup = pick({100, 200, 300});
        in.Esinf = pick({100, 200, 300});
        in.allineamento_sezione = static_cast<Alignment>(static_cast<int>(pick({0, 1, 2})));
        in.ptrasv = pick({0, 5, 10});
        const JointOutcome run = calculateJoint(in);
        if (!run.ok()) {
            // A stop is an accepted outcome, but not for these three reasons; i names the joint in
            // the message.
            EXPECT_NE(run.error().kind.reason, StopReason::neutralAxisNotFound) << i;
            EXPECT_NE(run.error().kind.reason, StopReason::sectionNotComputable) << i;
            EXPECT_NE(run.error().kind.reason, StopReason::notComputable) << i;
            continue;
        }
        ++completed;
        SCOPED_TRACE(i);
        expectShowable(run->sup, *run->cert.lmax_sup);
        expectShowable(run->inf, *run->cert.lmax_inf);
    }
    // More than half of the 20000 joints must complete; otherwise the sweep could pass with nearly
    // every run stopping early and no values checked.
    EXPECT_GT(completed, 10000);
}

} // namespace
} // namespace tenacor::rebar::calculation
