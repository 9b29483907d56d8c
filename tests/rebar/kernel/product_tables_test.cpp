// Product data: bond strengths by class and product caps, certified lengths, drill holes.
#include "rebar/kernel/bond_strength.h"
#include "rebar/kernel/certified_lengths.h"
#include "rebar/kernel/installation.h"

#include <cmath>
#include <gtest/gtest.h>

namespace tenacor::rebar::calculation {
namespace {

TEST(BondStrength, ClassTableGoodAndPoorBond) {
    // EN 1992-1-1 8.4.2: f_bd = 2.25 f_ctk,0.05 / 1.5 to one decimal; poor bond eta1 = 0.7.
    const double good[] = {1.6, 2.0, 2.3, 2.7, 3.0, 3.4, 3.7, 4.0, 4.3};
    const double poor[] = {1.12, 1.40, 1.61, 1.89, 2.10, 2.38, 2.59, 2.80, 3.01};
    for (int i = 0; i < 9; ++i) {
        const auto concreteClass = static_cast<ConcreteClass>(i);
        EXPECT_DOUBLE_EQ(f_bd_class(concreteClass, Bond::good), good[i]);
        EXPECT_DOUBLE_EQ(f_bd_class(concreteClass, Bond::poor), poor[i]) << i; // shown value, no 2.0999...
        EXPECT_DOUBLE_EQ(f_bd_existing(concreteClass, Bond::poor), poor[i]);
        for (Product product : {Product::ZR_LS, Product::RX_720})
            for (double phi : {8.0, 25.0})
                EXPECT_EQ(f_bd_post(product, concreteClass, Bond::good, Drilling::compressedAirHammer, phi),
                          good[i]);
    }
}

TEST(BondStrength, SeismicProductCapsTheUpperClassesForLargeBars) {
    struct Row {
        Drilling drilling;
        double phi;
        ConcreteClass concreteClass;
        Bond bond;
        std::optional<double> f_bd;
    };
    const Row rows[] = {
        {Drilling::hammer, 28, ConcreteClass::C50_60, Bond::good, 4.30},
        {Drilling::hammer, 28, ConcreteClass::C50_60, Bond::poor, 3.01},
        {Drilling::hammer, 32, ConcreteClass::C50_60, Bond::good, 4.00},
        {Drilling::hammer, 32, ConcreteClass::C50_60, Bond::poor, 2.80},
        {Drilling::hammer, 32, ConcreteClass::C45_55, Bond::good, 4.00},
        {Drilling::coredHole, 25, ConcreteClass::C50_60, Bond::good, 4.30},
        {Drilling::coredHole, 28, ConcreteClass::C35_45, Bond::good, 3.40},
        {Drilling::coredHole, 28, ConcreteClass::C40_50, Bond::good, 3.70},
        {Drilling::coredHole, 28, ConcreteClass::C45_55, Bond::good, 3.70},
        {Drilling::coredHole, 28, ConcreteClass::C50_60, Bond::poor, 2.59},
        {Drilling::coredHole, 32, ConcreteClass::C30_37, Bond::good, 3.00},
        {Drilling::coredHole, 32, ConcreteClass::C50_60, Bond::good, 3.00},
        {Drilling::coredHole, 32, ConcreteClass::C50_60, Bond::poor, 2.10},
        {Drilling::coredHole, 32, ConcreteClass::C25_30, Bond::good, 2.70},
        {Drilling::coredHole, 30, ConcreteClass::C25_30, Bond::good, std::nullopt},
    };
    for (const Row& row : rows)
        EXPECT_EQ(f_bd_post(Product::RX_910_Quake, row.concreteClass, row.bond, row.drilling, row.phi),
                  row.f_bd)
            << row.phi << " " << static_cast<int>(row.concreteClass);
}

TEST(CertifiedLengths, RowsByProductAndDiameter) {
    struct Row {
        Product product;
        double phi, l_b_min, l_0_min, l_max;
    };
    const Row rows[] = {
        {Product::RX_720, 22, 312, 330, 2000},       {Product::RX_720, 8, 113, 200, 1000},
        {Product::ZR_LS, 8, 113, 200, 1000},         {Product::ZR_LS, 10, 142, 200, 1000},
        {Product::RX_720, 12, 170, 200, 1200},       {Product::RX_720, 25, 354, 375, 2000},
        {Product::RX_910_Quake, 32, 455, 480, 2500}, {Product::RX_910_Quake, 8, 115, 200, 700},
        {Product::RX_910_Quake, 25, 355, 375, 2200},
    };
    for (const Row& row : rows) {
        const auto lengths = certifiedLengths(row.product, row.phi);
        ASSERT_TRUE(lengths) << row.phi;
        EXPECT_EQ(lengths->l_b_min, row.l_b_min);
        EXPECT_EQ(lengths->l_0_min, row.l_0_min);
        EXPECT_EQ(lengths->l_max, row.l_max);
    }
    EXPECT_FALSE(certifiedLengths(Product::RX_720, 28));
    EXPECT_FALSE(certifiedLengths(Product::RX_910_Quake, 22));
}

TEST(CertifiedLengths, FollowTheEurocodeMinimaOfTheirGroup) {
    // l_0,min = max(15 phi, 200) for every product; group A's l_b,min = 0.3 l_b,rqd at f_yd with the
    // good-bond f_bd of C20/25.
    for (Product product : {Product::RX_720, Product::RX_910_Quake})
        for (double phi : {8.0, 10.0, 12.0, 14.0, 16.0, 20.0, 22.0, 24.0, 25.0, 28.0, 32.0})
            if (const auto lengths = certifiedLengths(product, phi)) {
                EXPECT_EQ(lengths->l_0_min, std::max(15 * phi, 200.0));
                if (product == Product::RX_720) {
                    EXPECT_EQ(lengths->l_b_min, std::round(0.3 * (phi / 4) * (500 / 1.15) / 2.3)) << phi;
                }
            }
}

TEST(DrillHoles, DiameterByProduct) {
    const double phis[] = {8, 10, 12, 14, 16, 20, 22, 24, 25, 28, 32};
    const std::optional<double> groupA[] = {12, 14, 16, 18, 20, 25, 28, 32, 32, std::nullopt, std::nullopt};
    const std::optional<double> quake[] = {12, 14, 16, 18, 20, 25, std::nullopt, std::nullopt, 30, 35, 40};
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(d0_foro(Product::RX_720, phis[i]), groupA[i]);
        EXPECT_EQ(d0_foro(Product::ZR_LS, phis[i]), groupA[i]);
        EXPECT_EQ(d0_foro(Product::RX_910_Quake, phis[i]), quake[i]);
    }
}

} // namespace
} // namespace tenacor::rebar::calculation
