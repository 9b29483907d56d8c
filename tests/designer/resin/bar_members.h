// The certified members of the resins for reinforcing bars as their certificates print them, and
// a check of one member through the bar detail windows: every number of every temperature range and
// hole condition, and the seismic factors of category C1.
#pragma once

#include "resin_windows.h"

namespace tenacor::testing {

using designer::resin::Refusal;
using designer::resin::ResinValues;

struct Tau {
    double cr, ucr;
};

// One member: its drilling method, steel text, diameter, steel values, N_Rd,s as the certificate
// shows it, bond strengths by (range, hole) pair, installation factor by hole condition and
// alpha_N,seis of combined failure (0: no seismic values).
struct Member {
    int perforazione;
    const char* steel;
    int d;
    double NRks, VRks, m0rks;
    const char* NRds;
    Tau tau[6];
    double gamma[2];
    double alphaNseisComb;
};

struct BarMembers : ProductWindows {
    void checkMember(const char* product, const Member& m, const char* const ranges[6]) {
        for (int k = 0; k < 6; ++k) {
            const int hole = k % 2 + 1;
            SCOPED_TRACE(::testing::Message() << product << " drilling " << m.perforazione << " d " << m.d
                                              << " " << ranges[k] << " hole " << hole);
            choose("Barre1", {.prodotto = product,
                              .perforazione = m.perforazione,
                              .d = m.d,
                              .grade = m.steel,
                              .temperature = ranges[k],
                              .hole = hole,
                              .hef = "1000",
                              .h = "2000"});
            const ResinValues v = barRun();
            if (m.tau[k].ucr == 0) {
                // Not certified (a flooded hole of the larger vinylester bars): refused, nothing shown.
                EXPECT_EQ(v.tauRkucr, 0);
                EXPECT_EQ(v.tauRkcr, m.tau[k].cr);
                EXPECT_EQ(v.refusal, Refusal::NotCertified);
                EXPECT_EQ(box("Barre8", "Text61"), "");
                continue;
            }
            ASSERT_FALSE(v.failed);
            EXPECT_EQ(box("Barre4", "Text3"), shown(m.NRks));
            EXPECT_EQ(box("Barre4", "Text1"), shown(1.4));
            EXPECT_EQ(box("Barre4", "Text4"), local(m.NRds));
            EXPECT_EQ(box("Barre2", "Text48"), shown(1.5));
            EXPECT_EQ(box("Barre2", "Text47"), shown(m.VRks));
            EXPECT_EQ(box("Barre8", "Text14"), shown(m.m0rks));
            EXPECT_EQ(box("Barre2", "Text57"), shown(2));
            EXPECT_EQ(box("Barre2", "Text51"), shown(1.5));
            EXPECT_EQ(box("Barre2", "Text83"), shown(1.5));
            EXPECT_EQ(box("Barre8", "Text60"), bond(m.tau[k].cr));
            EXPECT_EQ(box("Barre8", "Text61"), bond(m.tau[k].ucr));
            EXPECT_EQ(box("Barre8", "Text62"), shown(20 * m.d * std::sqrt(m.tau[k].ucr / 7.5)));
            for (const char* b : {"Text57", "Text22", "Text36"})
                EXPECT_EQ(box("Barre4", b), shown(m.gamma[hole - 1])) << b;
        }
        // Seismic factors of category C1, one bar, gap not filled.
        choose("Barre1", {.prodotto = product,
                          .perforazione = m.perforazione,
                          .d = m.d,
                          .grade = m.steel,
                          .temperature = ranges[0],
                          .cls = 1,
                          .seismic = true,
                          .n = 1});
        const ResinValues v = barRun();
        if (m.alphaNseisComb == 0) {
            EXPECT_EQ(v.refusal, Refusal::NoSeismicValues);
            EXPECT_EQ(box("Barre6", "Text9"), "");
            return;
        }
        ASSERT_FALSE(v.failed);
        const std::pair<const char*, double> tension[] = {{"Text3", 1},
                                                          {"Text2", 1},
                                                          {"Text8", 1},
                                                          {"Text12", 1},
                                                          {"Text1", 1},
                                                          {"Text6", 0.85},
                                                          {"Text10", 1},
                                                          {"Text15", 1},
                                                          {"Text4", 1},
                                                          {"Text5", 1},
                                                          {"Text9", m.alphaNseisComb},
                                                          {"Text14", 1}};
        for (const auto& [b, value] : tension)
            EXPECT_EQ(box("Barre6", b), shown(value)) << b;
        const std::pair<const char*, double> shear[] = {{"Text3", 0.5}, {"Text2", 0.5},  {"Text8", 0.5},
                                                        {"Text1", 1},   {"Text6", 0.85}, {"Text10", 1},
                                                        {"Text4", 0.7}, {"Text5", 1},    {"Text9", 1}};
        for (const auto& [b, value] : shear)
            EXPECT_EQ(box("Barre7", b), shown(value)) << b;
    }
};

} // namespace tenacor::testing
