// Supplement fed out on the paddocks of the catchment dairy farm: 150 t of imported hay at average
// utilisation, so the animals eat 80 % of it and 20 % stays on the blocks as residue. Each type takes
// in the nitrogen of what it eats, no more, and what it eats plus the residue is what was fed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "farm/data/UdataFarm.h"
#include "farm/data/UdataSupplement.h"
#include "farm/data/model_state.h"
#include "farm/run/catchment_farm.h"
#include "farm/run/farm_entry.h"
#include "farm/run/run_wrapper.h"
#include "farm/system/animal_intake.h"
#include "tests/farm_run/farm_run_fixture.h"

namespace tarvo::farm {
namespace {

constexpr int kN = 1;
constexpr int kDairy = 1, kReplacements = 2;

TModelWorkingArrays& w() { return ModelWorkingArrays; }

// Imported supplement DM the type eats on the paddocks over the year, kg.
double EatenImportedPaddockDM(int t) {
  double dm = 0.0;
  for (int m = 1; m <= 12; ++m)
    dm += w().ImportedPaddockDM(t) * w().PaddockMonthShare(t, m) + w().ImportedPaddockMonthDM(t, m);
  return dm;
}

PerType<double> AnnualIntakeN(TFarmDataV6& farm) {
  std::string message;
  CalcAnimalNutrientIntake(farm, 1, w().AnimalAnnualME, message);
  EXPECT_EQ(message, "");
  PerType<double> n;
  for (int t = 1; t <= kAnimalTypes; ++t) n(t) = AnnualNutrientIntakeOf(t, kN);
  return n;
}

TEST(PaddockSupplementIntake, TypesTakeInTheNitrogenOfWhatTheyEatAndTheRestIsResidue) {
  testing::ScopedWorkDir dir;
  dir.CopyBuiltInTables();
  auto farm = std::make_unique<TFarmDataV6>(nullptr);
  farm->SetDefaults();
  SetCatchmentReportSettings(*farm);
  BuildCatchmentFarm(*farm, 1, 4, 1, 1, 1200, 1, 3.2, 0, 0, 0, 0, 1.5, 0, 0);
  auto* item = ChildOfClass<TFarmSuppItemV6>(farm->GetFarmSupp(), 0);
  ASSERT_NE(item, nullptr);
  ASSERT_EQ(item->GeneralType, 1);  // hay: 20 % wasted on the paddocks at average utilisation
  item->Utilisation = 2;
  int pane = 0, block = 0, errorCase = 0;
  std::string message;
  ASSERT_TRUE(RunCatchmentFarm(*farm, 1, 1, 1, pane, block, errorCase, message)) << message;

  const int blocks = w().ModelBlockCount;
  double fedN = 0.0, residueN = 0.0;
  for (int b = 1; b <= blocks; ++b) {
    fedN += w().ImportedSuppBlockNutrient(b, kN) * w().ModelBlockAreas(b);
    residueN += w().SuppResidueN(b) * w().ModelBlockAreas(b);
  }
  // The hay is 1.6 % N and carries no storage loss: 132 t DM fed, 105.6 t eaten.
  EXPECT_NEAR(fedN, 2112.0, 1e-6);
  EXPECT_NEAR(residueN, 422.4, 1e-6);

  // The paddock supplement eaten is what the intake gains from the block tables of imported feed.
  const PerType<double> with = AnnualIntakeN(*farm);
  const BlockByNutrient kept = w().ImportedSuppBlockNutrient;
  w().ImportedSuppBlockNutrient.Fill(0.0);
  const PerType<double> without = AnnualIntakeN(*farm);
  w().ImportedSuppBlockNutrient = kept;

  struct Eater {
    int type;
    double eatenDM, intakeN;  // kg
  };
  const Eater eaters[] = {{kDairy, 99200.0, 1587.2}, {kReplacements, 6400.0, 102.4}};
  double eatenN = 0.0;
  for (const Eater& e : eaters) {
    SCOPED_TRACE(e.type);
    // The block feeding shares of the feed iteration split the eaten DM between the two types to
    // within a kilogram of the stock-unit split of the hand case.
    EXPECT_NEAR(w().ImportedPaddockDM(e.type), e.eatenDM, 1.0);
    const double intake = with(e.type) - without(e.type);
    EXPECT_NEAR(intake, 0.016 * EatenImportedPaddockDM(e.type), 1e-6);
    EXPECT_NEAR(intake, e.intakeN, 0.01);
    eatenN += intake;
  }
  for (int t = 1; t <= kAnimalTypes; ++t) {
    if (t == kDairy || t == kReplacements) continue;
    EXPECT_EQ(with(t), without(t)) << t;
  }
  EXPECT_NEAR(eatenN + residueN, fedN, 1e-6);
}

}  // namespace
}  // namespace tarvo::farm
