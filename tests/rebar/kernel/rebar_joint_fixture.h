// Joints the tests start from.
#pragma once

#include "rebar/kernel/rebar_calculation.h"

#include <gtest/gtest.h>

// A value that a box shows with two decimals.
#define EXPECT_SHOWS(value, expected)                                                                        \
    do {                                                                                                     \
        ASSERT_TRUE((value).has_value());                                                                    \
        EXPECT_NEAR(*(value), expected, 0.0051);                                                             \
    } while (0)

namespace tenacor::rebar::calculation {

// Beam-slab joint at the serviceability state, per metre: existing slab 300 mm with 12 mm bars at
// 200 mm and 30 mm cover top and bottom; new slab 300 mm with 12 mm bars at 200 mm and 40 mm
// cover; "Tenacor RX 720", hammer drilling with drilling aid, C25/30, good bond, top alignment,
// MEd 50 kNm/m.
inline JointInput beamSlabJoint() {
    JointInput in;
    in.tipo_applicazione = 1;
    in.stato_limite = LimitState::serviceability;
    in.modalita_carico = LoadMode::perMetre;
    in.angolo_tirante_puntone = 22;
    in.MEd = 50;
    in.prodotto = Product::RX_720;
    in.perforazione = Drilling::hammer;
    in.guida_perforazione = true;
    in.classe_cls = ConcreteClass::C25_30;
    in.larghezza_esistente = in.larghezza_nuova = 1000;
    in.altezza_esistente = in.altezza_nuova = 300;
    in.allineamento_sezione = Alignment::top;
    in.phisup = in.phiinf = 12;
    in.ssup = in.sinf = 200;
    in.csup = in.cinf = 40;
    in.Ephisup = in.Ephiinf = 12;
    in.Essup = in.Esinf = 200;
    in.Ecsup = in.Ecinf = 30;
    return in;
}

} // namespace tenacor::rebar::calculation
