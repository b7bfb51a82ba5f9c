#include "farm/system/animal_production_setup.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "farm/data/UdataFarmStructure.h"
#include "farm/data/UdataStockreconcil.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {
namespace {

// A 30-row grid column with the given values in its first rows.
std::string Column(std::vector<int> top) {
  std::string s;
  for (int row = 0; row < 30; ++row) {
    if (row > 0) s += ',';
    s += std::to_string(row < static_cast<int>(top.size()) ? top[row] : 0);
  }
  return s;
}

// Two rows of twelve months as one comma list.
std::string Twelve24(std::array<int, 12> a, std::array<int, 12> b) {
  std::string s;
  for (int v : a) {
    if (!s.empty()) s.push_back(',');
    s.append(std::to_string(v));
  }
  for (int v : b) {
    s.push_back(',');
    s.append(std::to_string(v));
  }
  return s;
}

class AnimalSetup : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearModelResults();
    farm_ = std::make_unique<TFarmDataV6>(nullptr);
    W().ModelClimateIndex = 1;
  }
  TModelWorkingArrays& W() { return ModelWorkingArrays; }
  PerMonth Curve(int kind, int length, int calvingDay) {
    PerMonth m{};
    CalcLactationCurve(kind, length, calvingDay, m);
    return m;
  }
  std::unique_ptr<TFarmDataV6> farm_;
};

TEST(AnimalSetupFormulas, UrineFractionByNutrient) {
  struct Case {
    const char* what;
    int nutrient;
    double x, expected;
  } cases[] = {
      {"N at 4 % of the diet", 1, 0.04, 0.775},
      {"N capped at 0.8", 1, 0.05, 0.8},
      {"P never in urine", 2, 0.01, 0.0},
      {"K", 3, 0.02, 0.88},
      {"S without a concentration", 4, 0.0, 0.9},
      {"S of a lean diet is not negative", 4, 0.001, 0.0},
      {"S", 4, 0.00228, 0.5},
      {"Ca", 5, 0.01, 0.04},
      {"Mg", 6, 0.01, 0.13},
      {"Na", 7, 0.01, 0.65},
      {"H", 8, 0.01, 0.0},
      {"index outside the nutrients", 9, 0.01, 0.0},
  };
  for (const Case& c : cases) EXPECT_NEAR(GetUrineFraction(c.nutrient, c.x), c.expected, 1e-12) << c.what;
}

TEST(AnimalSetupFormulas, InterpolationTablesAndWool) {
  EXPECT_DOUBLE_EQ(InterpolateTableA(3.5), 1.75);
  EXPECT_DOUBLE_EQ(InterpolateTableA(0.2), 0.5);
  EXPECT_DOUBLE_EQ(InterpolateTableA(1.5), 0.75);
  EXPECT_DOUBLE_EQ(InterpolateTableA(7.0), 2.0);
  EXPECT_DOUBLE_EQ(InterpolateTableB(0.3), 0.0);
  EXPECT_DOUBLE_EQ(InterpolateTableB(2.5), 0.125);
  EXPECT_DOUBLE_EQ(InterpolateTableB(4.0), 0.2);
  EXPECT_DOUBLE_EQ(CalcWoolProduction(1234, 1, 0, 0, 0.5, 100), 1234.0);
  // g = 4.83 x 0 + 4.46 x 0 + 5.1 x 1; a fifth of the ME in the trading mob grows 0.8 of the wool.
  EXPECT_NEAR(CalcWoolProduction(0, 0, 0, 1, 0.2, 100), (0.8 * 5.1 + 0.2 * 5.1 * 0.8) * 100, 1e-9);
}

TEST_F(AnimalSetup, EnteredLactationProportionsAreNormalised) {
  PerMonth m{};
  m(1) = 10, m(2) = 10;
  CalcLactationCurve(1, 270, 200, m);
  EXPECT_DOUBLE_EQ(m(1), 0.5);
  EXPECT_DOUBLE_EQ(m(2), 0.5);
  for (int k = 3; k <= 12; ++k) EXPECT_EQ(m(k), 0.0);
  PerMonth other{};
  other(4) = 3;
  CalcLactationCurve(3, 270, 200, other);  // not a milking kind: unchanged
  EXPECT_EQ(other(4), 3.0);
}

// A curve asked for again, straight after or after several others, is the same curve; a curve of
// another kind, length or calving day is its own.
TEST_F(AnimalSetup, ALactationCurveAskedForAgainIsTheSameCurve) {
  const PerMonth first = Curve(1, 270, 200);
  EXPECT_NE(Curve(1, 270, 201)(3), first(3));
  EXPECT_NE(Curve(1, 271, 200)(3), first(3));
  EXPECT_NE(Curve(6, 270, 200)(3), first(3));
  for (int day = 1; day <= 6; ++day) Curve(1, 300, day);
  for (int pass = 0; pass < 2; ++pass) {
    const PerMonth again = Curve(1, 270, 200);
    for (int m = 0; m <= 12; ++m) EXPECT_EQ(again(m), first(m)) << m;
  }
  PerMonth entered{};
  entered(5) = 2;
  CalcLactationCurve(1, 270, 200, entered);  // entered proportions are not the kept curve
  EXPECT_EQ(entered(5), 1.0);
  EXPECT_EQ(entered(3), 0.0);
}

TEST_F(AnimalSetup, LactationCurvesSumToOneAndWrapOverTheYearEnd) {
  for (int kind : {1, 6})
    for (int length : {22, 150, 270, 300, 344, 345, 365, 400})
      for (int day : {1, 10, 200, 360}) {
        const PerMonth m = Curve(kind, length, day);
        double sum = 0.0;
        for (int k = 1; k <= 12; ++k) {
          EXPECT_GE(m(k), 0.0);
          sum += m(k);
        }
        EXPECT_NEAR(sum, 1.0, 1e-12) << kind << " " << length << " " << day;
      }
  // Calving on day 10: the ramp starts on day 355 of December.
  EXPECT_GT(Curve(1, 270, 10)(12), 0.0);
  EXPECT_EQ(Curve(1, 150, 200)(3), 0.0);  // dry by mid-December
  // A lactation that puts no day in milk gives no milk rather than a division by zero.
  for (int length : {0, -5, 10}) {
    const PerMonth m = Curve(1, length, 200);
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(m(k), 0.0) << length;
  }
}

// The dairy curve of a lactation longer than 344 days: the 42 ramp days around calving and the tail
// from day 22 would overlap; each day of the year counts once, so the ramp days keep the ramp.
TEST_F(AnimalSetup, LongDairyLactationCountsEachDayOnce) {
  auto expected = [](int length, int calvingDay) {
    std::array<double, 366> c{}, daily{};
    double sum = 0.0;
    for (int d = 1; d <= length; ++d) {
      c[d] = std::max(0.001489, (-3.891e-8 * d * d + 1.6361e-6 * d + 0.0044999) * 263.0 / length);
      sum += c[d];
    }
    auto wrap = [](int d) { return ((d - 1) % 365 + 365) % 365 + 1; };
    std::array<bool, 366> taken{};
    for (int j = 1; j <= 42; ++j) {
      daily[wrap(calvingDay - 20 + j - 1)] = j * c[21] / sum / 42.0;
      taken[wrap(calvingDay - 20 + j - 1)] = true;
    }
    for (int k = 22; k <= length; ++k) {
      const int d = wrap(calvingDay + k);
      if (!taken[d]) daily[d] = c[k] / sum, taken[d] = true;
    }
    constexpr int first[13] = {0, 1, 32, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};
    PerMonth m{};
    double total = 0.0;
    for (int d = 1; d <= 365; ++d) {
      int month = 12;
      while (d < first[month]) --month;
      m(month) += daily[d];
      total += daily[d];
    }
    for (int k = 1; k <= 12; ++k) m(k) /= total;
    return m;
  };
  for (int length : {344, 350, 365})
    for (int day : {1, 100, 355}) {
      const PerMonth got = Curve(1, length, day), want = expected(length, day);
      for (int k = 1; k <= 12; ++k) EXPECT_NEAR(got(k), want(k), 1e-12) << length << " " << day << " " << k;
    }
}

TEST_F(AnimalSetup, CalvingPatternDefaultsAndDryOff) {
  std::array<int32_t, 3> p{}, day{}, len{};
  GetCalvingPattern(*farm_, p, day, len);
  EXPECT_EQ(p, (std::array<int32_t, 3>{100, 0, 0}));
  EXPECT_EQ(day, (std::array<int32_t, 3>{195, 0, 0}));  // region 1
  EXPECT_EQ(len, (std::array<int32_t, 3>{264, 0, 0}));

  W().FarmInputFlags.CalvingDatesEntered = true;
  farm_->CalvingHerdPercent = 60, farm_->CalvingHerdPercent2 = 40;
  farm_->Midcarvmonth = 8, farm_->Midcarvday = 1;    // day 213
  farm_->drymonth = 8, farm_->dryday = 1;            // dry-off on the calving day: a whole year
  farm_->Midcarvmonth2 = 3, farm_->Midcarvday2 = 1;  // day 60
  farm_->drymonth2 = 1, farm_->dryday2 = 10;         // day 10 of the next year
  GetCalvingPattern(*farm_, p, day, len);
  EXPECT_EQ(p, (std::array<int32_t, 3>{60, 40, 0}));
  EXPECT_EQ(day, (std::array<int32_t, 3>{213, 60, 0}));
  EXPECT_EQ(len, (std::array<int32_t, 3>{365, 315, 0}));

  // A region outside the tables reads their first row.
  W().ModelClimateIndex = 0;
  W().FarmInputFlags.CalvingDatesEntered = false;
  farm_->Midcarvmonth = 0;
  GetCalvingPattern(*farm_, p, day, len);
  EXPECT_EQ(day[0], 195);
}

TEST_F(AnimalSetup, MilkVolumeWithoutTheStockReconciliation) {
  farm_->MilkSolids = 400;
  farm_->MilkYield = 5000;
  farm_->CowBreed = 1;
  SetupFarmAnimalProduction(*farm_);
  EXPECT_EQ(W().FarmMilkVolume, 0);  // no dairy cows, whatever the milk inputs say

  W().AnimalTypePresent(1) = true;
  farm_->CowBreed = 0;
  SetupFarmAnimalProduction(*farm_);
  EXPECT_EQ(W().FarmMilkVolume, 0);  // no breed: the reset value stays

  farm_->CowBreed = 1;
  SetupFarmAnimalProduction(*farm_);
  EXPECT_EQ(W().FarmMilkVolume, 5000);
}

TEST_F(AnimalSetup, HerdSharesFromTheStockReconciliation) {
  W().AnimalTypePresent(1) = true;
  W().FarmInputFlags.StockReconEntered = true;
  TStockReconV6& r = *farm_->GetStockRecon();
  // Herd 1: 100 Friesians; herd 2: 100 cows of an empty breed code, which reads the first row.
  r.stClass_dairy = Column({1, 2});
  r.stBreed_dairy = Column({1, 0});
  for (std::string* month :
       {&r.stNumberJuly_dairy, &r.stNumberAug_dairy, &r.stNumberSept_dairy, &r.stNumberOct_dairy,
        &r.stNumberNov_dairy, &r.stNumberDec_dairy, &r.stNumberJan_dairy, &r.stNumberFeb_dairy,
        &r.stNumberMarch_dairy, &r.stNumberApril_dairy, &r.stNumberMay_dairy, &r.stNumberJune_dairy})
    *month = Column({100, 100});
  farm_->MilkSolids = 80000;
  SetupFarmAnimalProduction(*farm_);
  const TAnimalSetupState& s = AnimalSetupState;
  EXPECT_EQ(s.HerdPeakNumber(1), 100);
  EXPECT_EQ(s.HerdPeakNumber(2), 100);
  EXPECT_NEAR(s.HerdMilkSolidsShare(1), 0.5, 1e-12);
  EXPECT_NEAR(s.HerdMilkSolidsShare(2), 0.5, 1e-12);
  EXPECT_NEAR(s.HerdFatShare(1) + s.HerdFatShare(2), 1.0, 1e-12);
  EXPECT_NEAR(s.HerdMilkShare(1) + s.HerdMilkShare(2), 1.0, 1e-12);
  // Only the herd with a breed adds milk volume: 40000 kg of Friesian milksolids.
  EXPECT_GT(W().FarmMilkVolume, 0);
  const int32_t volume = W().FarmMilkVolume;
  SetupFarmAnimalProduction(*farm_);  // the input checks run the set-up too: nothing doubles
  EXPECT_EQ(W().FarmMilkVolume, volume);
  farm_->MilkYield = 700000;
  SetupFarmAnimalProduction(*farm_);
  EXPECT_EQ(W().FarmMilkVolume, 700000);
  // Herd 1 on rows 1 and 3: its peak counts both rows' cows, so it is two thirds of the cows.
  r.stClass_dairy = Column({1, 2, 1});
  for (std::string* month : {&r.stNumberJuly_dairy, &r.stNumberAug_dairy}) *month = Column({100, 100, 100});
  SetupFarmAnimalProduction(*farm_);
  EXPECT_EQ(s.HerdPeakNumber(1), 200);
  EXPECT_EQ(s.HerdPeakNumber(2), 100);
  std::array<int32_t, 3> percent{}, day{}, length{};
  GetCalvingPattern(*farm_, percent, day, length);
  EXPECT_EQ(percent[0], 67);
  EXPECT_EQ(percent[1], 33);
}

TEST_F(AnimalSetup, PlacementTablesAndPadTimes) {
  TModelWorkingArrays& w = W();
  w.ModelDairyCowNumber = 200;
  w.FarmInputFlags.GrazeOffData(3) = true;
  w.FarmInputFlags.FeedPadData(1) = true;
  w.FarmInputFlags.WinterPadData(4) = true;
  w.MonthlyInShedPercent(5, 3) = 99;  // a stale value of an earlier farm
  w.AnimalTypeStockUnits(4) = 700;
  // Feed pad: 50 % of the herd for 4 hours in July, 25 % for 2 hours in August.
  farm_->spadmonFeedPadDairy =
      Twelve24({0, 0, 0, 0, 0, 0, 50, 25, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 4, 2, 0, 0, 0, 0});
  TWinterPadV6& pad = *farm_->GetWinterPad(4);
  pad.PadConstruction = 1;
  pad.ASTimeApron = 2;
  LoadMonthlyAnimalPlacement(*farm_);
  EXPECT_EQ(w.MonthlyInShedPercent(5, 3), 0.0);
  // Feed pad: dairy herd x % / 100 x hours x days.
  EXPECT_EQ(w.MonthlyFeedPadPercent(1, 7), 50.0);
  EXPECT_EQ(w.MonthlyFeedPadHours(1, 8), 2.0);
  EXPECT_DOUBLE_EQ(w.FeedPadAnimalTime, 200 * 0.5 * 4 * 31 + 200 * 0.25 * 2 * 31);
  // Beef pad time: 700 SU / 7 head x the apron multiplier x pad share x days.
  w.MonthlyPadPercent(4, 7) = 50;
  CalcWinterPadAnimalTime(*farm_);
  EXPECT_DOUBLE_EQ(w.PadAnimalTime(4), 2 * (100 * 0.5) * 31);
  EXPECT_EQ(w.PadAnimalTime(1), 0.0);
}

TEST_F(AnimalSetup, ProductAndBodyNutrients) {
  TModelWorkingArrays& w = W();
  w.AnimalTypePresent(1) = w.AnimalTypePresent(3) = w.AnimalTypePresent(5) = true;
  w.FarmMilkVolume = 1000;
  farm_->VelvetIn = 10;
  farm_->AntlerIn = 20;
  w.AnimalStandingLiveweight(3) = 1000;
  w.AnimalLiveweightSoldWorks(3) = 300;
  w.AnimalLiveweightBought(3) = 100;
  w.ModelBlockCount = 1;
  w.ModelBlockAreas(1) = 10;
  w.BlockPastureConc(1, 8) = 2;
  w.BlockPastureGrown(1) = 1000;
  w.BlockAnimalTypeShare(1, 3) = 50;
  CalcAnimalProductNutrients(*farm_, 500);
  EXPECT_NEAR(w.AnimalProductNutrients(1, 1), 1000 * 1.032 * 0.0057, 1e-12);
  // The body share is the flock's gain (200 kg out less in), not its head x kg summed over months.
  EXPECT_NEAR(w.AnimalProductNutrients(3, 1), 500 * 0.132 + 200 * 0.034, 1e-12);
  EXPECT_NEAR(w.AnimalBodyNutrients(3, 1), 200 * 0.034, 1e-12);
  EXPECT_NEAR(w.AnimalNetProductNutrients(3, 1), 500 * 0.132 + 200 * 0.034, 1e-12);
  EXPECT_NEAR(w.AnimalProductNutrients(5, 2), 10 * 0.052 + 20 * 0.102, 1e-12);
  EXPECT_NEAR(w.AnimalProductNutrients(1, 8), 1000 * -5.4e-5, 1e-12);
  EXPECT_NEAR(w.AnimalProductNutrients(3, 8), -0.15 * 2 / 100 * 1000 * 10 * 0.5, 1e-12);
  EXPECT_EQ(w.AnimalBodyNutrients(3, 8), 0.0);
}

// Body nutrients by where the gain comes from: a reconciled herd's out less in (never below 0),
// the pig model's herd gain as it writes it into the standing table.
TEST_F(AnimalSetup, BodyNutrientsHoldTheYearsLiveweightGain) {
  TModelWorkingArrays& w = W();
  struct Case {
    int type;
    double standing, works, store, bought, gain;
  };
  const Case cases[] = {
      {1, 2.4e6, 30000, 10000, 0, 40000},  // a dairy herd: 200 t standing summed over 12 months
      {4, 6000, 500, 0, 800, 0},           // more bought than sold: nothing retained
      {7, 9000, 20000, 1000, 3000, 9000},  // pigs: the herd gain of the pig model
  };
  for (const Case& c : cases) {
    w.AnimalStandingLiveweight(c.type) = c.standing;
    w.AnimalLiveweightSoldWorks(c.type) = c.works;
    w.AnimalLiveweightSoldStore(c.type) = c.store;
    w.AnimalLiveweightBought(c.type) = c.bought;
  }
  CalcAnimalProductNutrients(*farm_, 0);
  const double nContent[] = {0, 0.0326, 0, 0, 0.0326, 0, 0, 0.022};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_NEAR(w.AnimalBodyNutrients(c.type, 1), c.gain * nContent[c.type], 1e-9);
    EXPECT_NEAR(w.AnimalProductNutrients(c.type, 1), c.gain * nContent[c.type], 1e-9);
  }
}

}  // namespace
}  // namespace tarvo::farm
