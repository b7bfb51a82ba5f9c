#include "farm/blocks/pastoral_soil_pass.h"

#include <gtest/gtest.h>

#include "farm/blocks/pastoral_block.h"

namespace tarvo::farm {
namespace {

TEST(PastoralSoilPass, ConstantsOfThePass) {
  struct Case {
    double production;
    int immob;
    double factor, term, immobilisation;
  } cases[] = {
      {900, 0, 0.1, 3.0, 0.0},  // a low producer keeps the floor of 0.1, not 0.06
      {20000, 0, 20000.0 / 15000, 50, 0.4},
      {20000, 2, 20000.0 / 15000, 50, 0.6},
      {20000, 3, 20000.0 / 15000, 50, 0.0},
      {40000, 0, 40000.0 / 15000, 50, 1.0},
  };
  for (const Case& c : cases) {
    const PastoralSoilPassConstants k = PastoralSoilPassConstantsOf(c.production, 0, c.immob);
    EXPECT_NEAR(k.ProductionFactor, c.factor, 1e-12) << c.production;
    EXPECT_NEAR(k.ProductionTerm, c.term, 1e-12) << c.production;
    EXPECT_NEAR(k.ImmobilisationFactor, c.immobilisation, 1e-12) << c.production << "/" << c.immob;
    EXPECT_DOUBLE_EQ(k.BackgroundFactor, 0.9);
  }
  EXPECT_DOUBLE_EQ(PastoralSoilPassConstantsOf(10000, 0.7, 0).BackgroundFactor, 0.7);
}

TEST(PastoralSoilPass, EffluentAreaSplit) {
  EXPECT_DOUBLE_EQ(PastoralNonEffluentShare(true, 50), 0.5);
  EXPECT_DOUBLE_EQ(PastoralNonEffluentShare(true, 100), 1.0);
  EXPECT_DOUBLE_EQ(PastoralNonEffluentShare(false, 50), 1.0);
  // No effluent area named: the block runs unsplit, with its effluent, rather than dividing by 0.
  EXPECT_DOUBLE_EQ(PastoralNonEffluentShare(true, 0), 1.0);
  EXPECT_DOUBLE_EQ(PastoralNonEffluentShare(true, -5), 1.0);
}

TEST(PastoralRerun, GrazingFactorOfTheShareLeft) {
  EXPECT_DOUBLE_EQ(RerunGrazingFactor(0.2), 0.2);
  EXPECT_DOUBLE_EQ(RerunGrazingFactor(0.0), 0.2);
  EXPECT_NEAR(RerunGrazingFactor(0.5), 0.35, 1e-12);
}

}  // namespace
}  // namespace tarvo::farm
