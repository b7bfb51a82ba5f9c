#include "farm/system/animal_production.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "farm/data/UdataStockreconcil.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {
namespace {

// One pastoral block of 100 ha carrying every type that is present, all year.
class AnimalProduction : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearModelResults();
    farm_ = std::make_unique<TFarmDataV6>(nullptr);
    TModelWorkingArrays& w = W();
    w.ModelClimateIndex = 4;
    w.ModelBlockCount = 1;
    w.ModelBlockAreas(1) = 100;
    w.BlockTopographyClass(1) = 1;
  }
  void Present(int type, double share = 100) {
    TModelWorkingArrays& w = W();
    w.AnimalTypePresent(type) = true;
    w.BlockAnimalTypePresent(1, type) = true;
    w.BlockAnimalTypeShare(1, type) = share;
    for (int m = 1; m <= 12; ++m) w.AnimalOnBlocks(type, m) = w.AnimalGrazingOnBlocks(type, m) = true;
  }
  void Dairy(int cows) {
    Present(1, 70);
    Present(2, 30);
    W().ModelDairyCowNumber = cows;
    farm_->SRDairy = cows;
    farm_->MilkSolids = cows * 380;
    farm_->CowBreed = 2;
    farm_->DairyReplaceFate = 2;
  }
  bool Run() {
    std::string message = "stale";
    const bool ok = CalcAnimalProduction(*farm_, message);
    EXPECT_EQ(message, "");
    return ok;
  }
  double Sum(const TypeByMonth<double>& t, int type) {
    double s = 0.0;
    for (int m = 1; m <= 12; ++m) s += t(type, m);
    return s;
  }
  // Every figure the stage writes is finite.
  void ExpectFinite() {
    const TModelWorkingArrays& w = W();
    for (int t = 1; t <= kAnimalTypes; ++t) {
      for (int m = 1; m <= 12; ++m) {
        ASSERT_TRUE(std::isfinite(w.AnimalMonthlyME(t, m))) << t << " " << m;
        ASSERT_TRUE(std::isfinite(w.AnimalOffFarmME(t, m))) << t << " " << m;
      }
      for (const auto* table :
           {&w.AnimalAnnualME, &w.AnimalTypeStockUnits, &w.BreedingStockME, &w.ProductShareOfKeptStock,
            &w.LiveweightBrought, &w.LiveweightReared, &w.LiveweightGrown, &w.LiveweightSoldYoung,
            &w.LiveweightSoldCull, &w.LiveweightGrazedOff, &w.GrazeOffTransport})
        ASSERT_TRUE(std::isfinite((*table)(t))) << t;
    }
    for (int m = 1; m <= 12; ++m) {
      ASSERT_TRUE(std::isfinite(w.DairyMonthlyProductionRatio(m)));
      ASSERT_TRUE(std::isfinite(w.DairyMonthlyProductionShare(m)));
      ASSERT_TRUE(std::isfinite(w.ReplacementOffFarmME(1, m)));
      ASSERT_TRUE(std::isfinite(w.ReplacementOffFarmME(2, m)));
    }
    ASSERT_TRUE(std::isfinite(w.WoolProduced));
    ASSERT_TRUE(std::isfinite(w.MilkGHGAllocation));
  }
  TModelWorkingArrays& W() { return ModelWorkingArrays; }
  std::unique_ptr<TFarmDataV6> farm_;
};

TEST_F(AnimalProduction, ResetLeavesTheFiguresTheModelClearsItself) {
  TModelWorkingArrays& w = W();
  w.AnimalMonthlyME(3, 4) = 1;
  w.AnimalTypeStockUnits(3) = 2;
  w.BeefMalePercent = 3;
  w.VelvetAntlerProduced = true;
  w.DairyMonthlyProductionShare(5) = 4;
  w.AnimalAnnualME(3) = 5;
  w.DairyMonthlyProductionRatio(5) = 6;
  w.ReplacementOffFarmME(2, 12) = 7;
  w.KeptBreedingNumbers(4) = 8;
  w.LiveweightGrazedOff(5) = 9;
  w.WoolProduced = 10;
  w.SheepClassWoolC = 11;
  w.AnimalsOffFarmFlag = w.ReplacementsOffFarmFlag = true;
  ResetAnimalModelResults();
  EXPECT_EQ(w.AnimalMonthlyME(3, 4), 1);
  EXPECT_EQ(w.AnimalTypeStockUnits(3), 2);
  EXPECT_EQ(w.BeefMalePercent, 3);
  EXPECT_TRUE(w.VelvetAntlerProduced);
  EXPECT_EQ(w.DairyMonthlyProductionShare(5), 4);
  EXPECT_EQ(w.AnimalAnnualME(3), 0);
  EXPECT_EQ(w.DairyMonthlyProductionRatio(5), 0);
  EXPECT_EQ(w.ReplacementOffFarmME(2, 12), 0);
  EXPECT_EQ(w.KeptBreedingNumbers(4), 0);
  EXPECT_EQ(w.LiveweightGrazedOff(5), 0);
  EXPECT_EQ(w.WoolProduced, 0);
  EXPECT_EQ(w.SheepClassWoolC, 0);
  EXPECT_FALSE(w.AnimalsOffFarmFlag);
  EXPECT_FALSE(w.ReplacementsOffFarmFlag);
}

TEST_F(AnimalProduction, DrystockFromStockingRates) {
  Present(3, 60);
  Present(4, 30);
  Present(5, 10);
  farm_->SRSheep = 900, farm_->SRBeef = 450, farm_->SRDeer = 150;
  farm_->propmale = 40;
  farm_->AntlerIn = 5;
  ASSERT_TRUE(Run());
  const TModelWorkingArrays& w = W();
  EXPECT_EQ(w.AnimalTypeStockUnits(3), 900);
  EXPECT_EQ(w.AnimalTypeStockUnits(4), 450);
  EXPECT_EQ(w.AnimalTypeStockUnits(5), 150);
  EXPECT_NEAR(w.AnimalAnnualME(3), 900 * 6000.0, 1e-6);
  EXPECT_NEAR(w.AnimalAnnualME(4), 450 * 6000.0, 1e-6);
  EXPECT_NEAR(w.AnimalAnnualME(5), 150 * 6000.0, 1e-6);
  EXPECT_NEAR(w.BreedingStockME(3), 0.8 * 900 * 6000.0, 1e-6);
  EXPECT_NEAR(
      Sum(w.AnimalMonthlyME, 3) * 0.2,
      [&] {
        double s = 0;
        for (int m = 1; m <= 12; ++m) s += w.SheepTradingME(m);
        return s;
      }(),
      1e-6);
  EXPECT_EQ(w.BeefMalePercent, 40);
  EXPECT_TRUE(w.VelvetAntlerProduced);
  EXPECT_DOUBLE_EQ(w.VelvetAntlerTransport, 25);
  // Sheep on a plain block: 27.5 kg a stock unit grown, 0.3 of it extra; half of the growth is sold
  // young and half culled.
  EXPECT_NEAR(w.LiveweightReared(3), 900 * 27.5 * 1.3, 1e-9);
  EXPECT_NEAR(w.LiveweightGrown(3), 900 * 27.5 * 0.3, 1e-9);
  EXPECT_NEAR(w.LiveweightSoldYoung(3), 900 * 27.5 * 0.5, 1e-9);
  EXPECT_NEAR(w.SheepSoldLiveweightA, 900 * 27.5 * 0.5, 1e-9);
  // 750 sheep (1.2 SU a head) of which 28 % are replaced.
  EXPECT_EQ(w.KeptBreedingNumbers(3), 540);
  EXPECT_EQ(w.KeptBreedingNumbers(4), 72);
  EXPECT_EQ(w.KeptBreedingNumbers(5), 57);
  EXPECT_GT(w.ProductShareOfKeptStock(3), 0.0);
  // Without an entered wool weight: 5.1 kg a stock unit, 0.8 of it in the trading fifth of the ME.
  EXPECT_NEAR(w.WoolProduced, 900 * (0.8 * 5.1 + 0.2 * 5.1 * 0.8), 1e-9);
  EXPECT_EQ(w.AnimalAnnualME(1), 0.0);
  EXPECT_EQ(w.AnimalTypeStockUnits(1), 0.0);
  EXPECT_EQ(w.AnimalTypeStockUnits(8), 0.0);
  EXPECT_EQ(w.AnimalAnnualME(8), 0.0);
  ExpectFinite();

  farm_->WoolIn = 4321;
  ASSERT_TRUE(Run());
  EXPECT_EQ(W().WoolProduced, 4321);
}

TEST_F(AnimalProduction, GrazingOffAndMonthsAway) {
  Present(4);
  farm_->SRBeef = 500;
  TModelWorkingArrays& w = W();
  w.AnimalGrazedOff(4) = true;
  w.MonthlyGrazeOffPercent(4, 6) = 50;
  w.MonthlyGrazeOffPercent(4, 7) = 100;
  ASSERT_TRUE(Run());
  // The year's ME is raised for the months away, so that the farm still feeds 6000 MJ a stock unit.
  EXPECT_NEAR(w.AnimalAnnualME(4), 500 * 6000.0, 1e-6);
  EXPECT_EQ(w.AnimalMonthlyME(4, 7), 0.0);
  EXPECT_GT(w.AnimalOffFarmME(4, 6), 0.0);
  // 100 beef head at most 100 % away, 640 kg each, trucked the store distance (50 km by default).
  EXPECT_DOUBLE_EQ(w.LiveweightGrazedOff(4), 100 * 640.0);
  EXPECT_DOUBLE_EQ(w.GrazeOffTransport(4), 100 * 640.0 * 50);
  ExpectFinite();

  // A type grazed off all year and absent from the blocks keeps finite, zero on-farm ME.
  for (int m = 1; m <= 12; ++m) {
    w.MonthlyGrazeOffPercent(4, m) = 100;
    w.AnimalOnBlocks(4, m) = false;
  }
  ASSERT_TRUE(Run());
  EXPECT_EQ(Sum(w.AnimalMonthlyME, 4), 0.0);
  ExpectFinite();
}

TEST_F(AnimalProduction, OtherStockUsesTheSheepProfile) {
  farm_->GetOtherStock()->horses1 = 4;
  farm_->GetOtherStock()->SUhorses1 = 10;
  ASSERT_TRUE(Run());
  const TModelWorkingArrays& w = W();
  EXPECT_DOUBLE_EQ(w.AnimalTypeStockUnits(8), 40);
  EXPECT_NEAR(w.AnimalMonthlyME(8, 1), 40 * 6000 * 0.082543869, 1e-9);
  EXPECT_NEAR(w.AnimalAnnualME(8), Sum(w.AnimalMonthlyME, 8), 1e-9);
}

TEST_F(AnimalProduction, DairyHerdFromMilkInputs) {
  Dairy(300);
  ASSERT_TRUE(Run());
  const TModelWorkingArrays& w = W();
  double share = 0.0;
  for (int m = 1; m <= 12; ++m) share += w.DairyMonthlyProductionShare(m);
  EXPECT_NEAR(share, 1.0, 1e-12);
  EXPECT_NEAR(w.AnimalAnnualME(1), Sum(w.AnimalMonthlyME, 1), 1e-6);
  EXPECT_NEAR(w.AnimalTypeStockUnits(1), w.AnimalAnnualME(1) / 6000, 1e-9);
  EXPECT_NEAR(w.AnimalTypeStockUnits(2), w.AnimalAnnualME(2) / 6000, 1e-9);
  EXPECT_GT(w.AnimalAnnualME(2), 0.0);
  EXPECT_EQ(w.KeptBreedingNumbers(1), 231);  // 23 % replaced by default
  EXPECT_GT(w.LiveweightSoldCull(1), 0.0);
  EXPECT_GE(w.LiveweightReared(1), 0.0);
  EXPECT_GE(w.MilkGHGAllocation, 0.5);
  EXPECT_LE(w.MilkGHGAllocation, 0.95);
  ExpectFinite();
}

TEST_F(AnimalProduction, ReplacementFates) {
  Dairy(200);
  farm_->DairyReplaceFate = 4;  // no replacements reared
  ASSERT_TRUE(Run());
  EXPECT_EQ(Sum(W().AnimalMonthlyME, 2), 0.0);
  EXPECT_EQ(W().AnimalTypeStockUnits(2), 0.0);
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(W().ReplacementOffFarmME(2, m), 0.0);

  farm_->DairyReplaceFate = 2;
  ASSERT_TRUE(Run());
  double away = 0.0;
  for (int m = 1; m <= 12; ++m) away += W().ReplacementOffFarmME(2, m);
  EXPECT_GT(away, 0.0);  // yearlings grazed away

  farm_->DairyReplaceFate = 3;  // yearlings stay on the farm even without Expressyearlings
  ASSERT_TRUE(Run());
  away = 0.0;
  for (int m = 1; m <= 12; ++m) away += W().ReplacementOffFarmME(2, m);
  EXPECT_EQ(away, 0.0);
  EXPECT_GT(W().BreedingStockME(2), 0.0);
}

// Liveweight flows of a herd of 300 F x J cows (mature 495 kg), 23 % replaced, by replacement fate,
// worked out by hand: culls 495 x 0.23 x 300 = 34155 kg, heifers entering 0.88 of that = 30056.4 kg,
// young stock sold 300 x 0.1 x 495 x 0.77 = 11434.5 kg; replacements travel 30 km (region 4).
TEST_F(AnimalProduction, DairyLiveweightFlowsByReplacementFate) {
  struct Case {
    int fate;
    double share;  // of mature weight, for the replacement weight A
    bool reared;   // replacements reared off the farm and brought back
  } cases[] = {{1, 0.225, true}, {2, 0.38, true}, {3, 0.88, false}, {4, 0.08, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fate);
    SetUp();
    Dairy(300);
    farm_->DairyReplaceFate = c.fate;
    ASSERT_TRUE(Run());
    const TModelWorkingArrays& w = W();
    const double a = 300 * 0.23 * 495 * c.share;
    EXPECT_NEAR(w.LiveweightSoldCull(1), 34155.0, 1e-6);
    EXPECT_NEAR(w.LiveweightReared(1), 34155.0 - 30056.4, 1e-6);
    EXPECT_NEAR(w.LiveweightGrown(1), 34155.0 - 30056.4 + a, 1e-6);
    EXPECT_NEAR(w.LiveweightBrought(2), c.reared ? 30056.4 : 0.0, 1e-6);
    EXPECT_NEAR(w.LiveweightSoldYoung(2), (c.reared ? a : 0.0) + 11434.5, 1e-6);
    EXPECT_NEAR(w.ReplacementTransportA, c.fate == 3 ? 0.0 : 30 * a, 1e-6);
    EXPECT_NEAR(w.ReplacementTransportB, c.fate == 3 ? 0.0 : 30 * 30056.4, 1e-6);
    EXPECT_EQ(w.LiveweightBrought(1), 0.0);
    EXPECT_EQ(w.LiveweightGrazedOff(1), 0.0);
  }
}

// Dairy present but no cows, no milk or no breed: neutral figures, never NaN.
TEST_F(AnimalProduction, DairyWithoutCowsMilkOrBreedStaysFinite) {
  struct Case {
    const char* what;
    int cows, milkSolids, breed;
  } cases[] = {{"no cows", 0, 0, 2},
               {"no milk", 100, 0, 2},
               {"no breed", 100, 38000, 0},
               {"unknown breed", 100, 38000, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Dairy(c.cows);
    farm_->MilkSolids = c.milkSolids;
    farm_->CowBreed = c.breed;
    ASSERT_TRUE(Run());
    ExpectFinite();
    if (c.cows == 0) {
      EXPECT_EQ(W().AnimalAnnualME(1), 0.0);
      for (int m = 1; m <= 12; ++m) EXPECT_EQ(W().DairyMonthlyProductionShare(m), 0.0);
    } else {
      EXPECT_GT(W().AnimalAnnualME(1), 0.0);
    }
  }
}

TEST_F(AnimalProduction, NoDairyLeavesDairyTypesAtZero) {
  W().AnimalMonthlyME(1, 3) = 99;  // left from an earlier pass
  ASSERT_TRUE(Run());
  EXPECT_EQ(Sum(W().AnimalMonthlyME, 1), 0.0);
  EXPECT_EQ(Sum(W().AnimalMonthlyME, 2), 0.0);
  EXPECT_EQ(W().AnimalTypeStockUnits(1), 0.0);
  EXPECT_EQ(W().AnimalTypeStockUnits(2), 0.0);
}

// A 30-row grid column with the given values in its first rows.
std::string Column(std::initializer_list<int> top) {
  std::string s;
  auto it = top.begin();
  for (int row = 0; row < 30; ++row) {
    if (row > 0) s.push_back(',');
    s.append(std::to_string(it != top.end() ? *it++ : 0));
  }
  return s;
}

TEST_F(AnimalProduction, StockReconciliationRoad) {
  Present(3);
  Present(7);
  TModelWorkingArrays& w = W();
  w.FarmInputFlags.StockReconEntered = true;
  w.AnimalTypeStockUnits(7) = 55;  // from the pig numbers of the set-up
  TStockReconV6& r = *farm_->GetStockRecon();
  r.stClass_sheep = Column({1});
  r.stBreed_sheep = Column({8});  // Merino: fine wool
  for (std::string* month :
       {&r.stNumberJuly_sheep, &r.stNumberAug_sheep, &r.stNumberSept_sheep, &r.stNumberOct_sheep,
        &r.stNumberNov_sheep, &r.stNumberDec_sheep, &r.stNumberJan_sheep, &r.stNumberFeb_sheep,
        &r.stNumberMarch_sheep, &r.stNumberApril_sheep, &r.stNumberMay_sheep, &r.stNumberJune_sheep})
    *month = Column({1000});
  r.stLiveWeightStart_sheep = Column({50});
  r.stAgeStart_sheep = Column({30});
  farm_->SRSheep = 12345;  // stocking rates do not count on this road
  ASSERT_TRUE(Run());
  EXPECT_GT(w.AnimalAnnualME(3), 0.0);
  EXPECT_NEAR(w.AnimalAnnualME(3), Sum(w.AnimalMonthlyME, 3), 1e-6);
  EXPECT_NEAR(w.AnimalTypeStockUnits(3), w.AnimalAnnualME(3) / 6000, 1e-9);
  EXPECT_EQ(w.AnimalTypeStockUnits(7), 55);
  // A fine-wool flock grows 4.46 kg a stock unit.
  EXPECT_NEAR(w.SheepClassWoolB, 1.0, 1e-12);
  EXPECT_NEAR(w.WoolProduced, 4.46 * w.AnimalTypeStockUnits(3), 1e-9);
  ExpectFinite();
}

TEST_F(AnimalProduction, AFailingStockReconciliationEndsTheStage) {
  Present(1);
  TModelWorkingArrays& w = W();
  w.FarmInputFlags.StockReconEntered = true;
  TStockReconV6& r = *farm_->GetStockRecon();
  r.stClass_dairy = Column({5});  // breeding bulls only
  r.stNumberJuly_dairy = Column({3});
  r.stMatureWeight_dairy = Column({800});
  std::string message;
  EXPECT_FALSE(CalcAnimalProduction(*farm_, message));
  EXPECT_EQ(message, "There are breeding bulls but no breeding female animals for dairy");
  EXPECT_EQ(w.AnimalAnnualME(1), 0.0);
  EXPECT_EQ(w.WoolProduced, 0.0);
}

}  // namespace
}  // namespace tarvo::farm
