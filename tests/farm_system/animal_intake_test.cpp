#include "farm/system/animal_intake.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "farm/blocks/crop_disposal.h"
#include "farm/data/feed_pass_tables.h"
#include "farm/data/model_state.h"
#include "farm/system/block_intake.h"
#include "platform/number_format.h"

namespace tarvo::farm {
namespace {

constexpr int kDairy = 1, kSheep = 3;
constexpr int kN = 1, kP = 2, kNa = 7;
// Pasture and supplement contents, % of DM, N..Na.
constexpr double kPastureConc[9] = {0, 3.5, 0.4, 2.8, 0.3, 0.5, 0.2, 0.08, 0};
constexpr double kSuppConc[9] = {0, 1.8, 0.3, 1.5, 0.2, 0.4, 0.2, 0.05, 0};
constexpr double kCropConc[9] = {0, 2.4, 0.35, 3.0, 0.5, 1.2, 0.3, 0.1, 0};
constexpr double kCropDigest = 80;  // %

TModelWorkingArrays& w() { return ModelWorkingArrays; }
// A cell of the herd's DM intake report: row 1..12 a month, 13 the year.
std::string& Cell(int row, int column, int c = 1) {
  return ReportStringTables.AnimalDMIntakeReport(c, kDairy, IntakeReportCell(row, column));
}

// A dairy herd on two pastoral blocks of 40 and 60 ha, eating 8 t DM of pasture a month, with stored
// feed in the milking shed, imported feed on the feed pad and harvested feed on a wintering pad in
// May to July, standing off 10 % of the herd six hours a day; milk from August to April.
class AnimalIntake : public ::testing::Test {
 protected:
  void SetUp() override {
    static const auto blank = std::make_unique<TModelWorkingArrays>();
    ModelWorkingArrays = *blank;
    FeedPassResults = TFeedPassResults{};
    CropFeedTables = TCropFeedTables{};
    w().ModelBlockCount = 2;
    const double areas[] = {0, 40, 60};
    for (int b = 1; b <= 2; ++b) {
      w().ModelBlockTypes(b) = 1;
      w().ModelBlockAreas(b) = areas[b];
      w().BlockAnimalTypeShare(b, kDairy) = 100;
      for (int n = 1; n <= 7; ++n) w().BlockPastureConc(b, n) = kPastureConc[n];
      for (int m = 1; m <= 12; ++m) {
        w().BlockMonthlyPastureN(b, m) = kPastureConc[kN];
        w().BlockMonthlyPastureSecond(b, m) = kPastureConc[kP];
        w().BlockMonthlyAnimalPresence(b, kDairy, m) = true;
        w().BlockPastureIntake(b, kDairy, m) = 8000.0 / 100.0;
      }
    }
    w().AnimalTypePresent(kDairy) = true;
    w().AnimalProductFactors(kDairy, 1) = 0.078;
    w().AnimalProductFactors(kDairy, 2) = 0.035;
    for (int m = 1; m <= 12; ++m) {
      const bool milking = m >= 8 || m <= 4;
      w().MonthlyStockPresence(kDairy, m) = w().AnimalOnBlocks(kDairy, m) = true;
      w().AnimalMonthlyME(kDairy, m) = 1e5;
      w().MonthlyPastureDemand(kDairy, m) = 8000;
      w().ShedMonthShare(kDairy, m) = w().FeedPadMonthShare(kDairy, m) = 1.0 / 12.0;
      w().MonthlyInShedPercent(kDairy, m) = 100;
      w().MonthlyFeedPadPercent(kDairy, m) = 20;
      w().MonthlyFeedPadHours(kDairy, m) = 4;
      w().MonthlyStandOffPercent(kDairy, m) = 10;
      w().MonthlyStandOffHours(kDairy, m) = 6;
      w().DairyMonthlyProductionRatio(m) = milking ? 0.5 : 0.0;
      w().DairyMonthlyProductionShare(m) = milking ? 1.0 / 9.0 : 0.0;
      w().AnimalMonthlyPastureDigestibility(kDairy, m) = 75;
    }
    for (int m = 5; m <= 7; ++m) {
      w().PadMonthShare(kDairy, m) = 1.0 / 3.0;
      w().MonthlyPadPercent(kDairy, m) = 50;
      w().MonthlyPadHours(kDairy, m) = 8;
    }
    w().AnimalUsesWinterPad(kDairy) = true;
    w().WinterPadGrazingMethod(kDairy) = 1;
    w().AnimalAnnualME(kDairy) = 1.2e6;
    w().StoredShedDM(kDairy) = 12000;
    w().ImportedFeedPadDM(kDairy) = 6000;
    w().RemovedPadDM(kDairy) = 6000;
    for (int n = 1; n <= 7; ++n) {
      w().StoredSuppShedIntake(kDairy, n) = 12000 * kSuppConc[n] / 100;
      w().ImportedSuppFeedPadIntake(kDairy, n) = 6000 * kSuppConc[n] / 100;
      w().RemovedSuppWinteringPadIntake(kDairy, n) = 6000 * kSuppConc[n] / 100;
      w().AnimalProductNutrients(kDairy, n) = 40 * kSuppConc[n];
      w().AnimalBodyNutrients(kDairy, n) = 4 * kSuppConc[n];
    }
    w().MineralSupplementNutrient(kDairy, kNa) = 50;
    FeedPassResults.ImportedSupplementDigest(kDairy) = 70;
    FeedPassResults.StoredSupplementDigest(kDairy) = 65;
    FeedPassResults.RemovedSupplementDigest(kDairy) = 60;
    farm_.StandoffTimeUnits_dairy = 1;
    SumBlockIntakes();
  }
  std::string Run() {
    std::string message;
    CalcAnimalNutrientIntake(farm_, 1, w().AnimalAnnualME, message);
    return message;
  }
  double Deposits(int t, int n) const {
    return w().ExcretaShedNutrients(t, n) + w().ExcretaYardNutrients(t, n) + w().ExcretaPadNutrients(t, n) +
           w().ExcretaStandoffNutrients(t, n) + w().ExcretaFeedPadNutrients(t, n);
  }
  double Paddock(int t, int n) const {
    double x = 0.0;
    for (int m = 1; m <= 12; ++m) x += w().AnimalDungExcreta(t, n, m) + w().AnimalUrineExcreta(t, n, m);
    return x;
  }
  // Crop of kg DM fed to the herd at a place in a month, at the crop's contents.
  static void FeedCrop(int place, int m, double dm) {
    TCropFeedTables& f = CropFeedTables;
    for (int n = 1; n <= 7; ++n) {
      const double x = dm * kCropConc[n] / 100;
      if (place == PlaceInSitu)
        f.CropFeedNutrients(kDairy, n, m) = x;
      else
        f.SuppFedNutrients(place, kDairy, m, n) = x;
    }
    if (place == PlaceInSitu)
      f.CropFeedDM(kDairy, m) = dm;
    else
      f.SuppFedDM(place, kDairy, m) = dm;
    FeedPassResults.CropDigest(kDairy) = kCropDigest;
  }
  TFarmDataV6 farm_{nullptr};
};

// Every nutrient eaten leaves in products, at a feeding place or on the paddocks, whichever way the
// herd is fed on the wintering pad.
TEST_F(AnimalIntake, IntakeEqualsProductsDepositsAndPaddockExcreta) {
  struct Case {
    const char* name;
    double method, padHours;
  } cases[] = {{"pad only", 1, 8}, {"pad and grazing, no pad hours", 2, 0}, {"pad and grazing, 8 pad hours", 2, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    w().WinterPadGrazingMethod(kDairy) = c.method;
    for (int m = 5; m <= 7; ++m) w().MonthlyPadHours(kDairy, m) = c.padHours;
    ASSERT_EQ(Run(), "");
    for (int n = 1; n <= 7; ++n) {
      SCOPED_TRACE(n);
      const double intake = AnnualNutrientIntakeOf(kDairy, n);
      EXPECT_GT(intake, 0.0);
      EXPECT_NEAR(intake, AnnualProductNutrientsOf(kDairy, n) + Deposits(kDairy, n) + Paddock(kDairy, n),
                  1e-9 * intake);
      EXPECT_GT(w().ExcretaShedNutrients(kDairy, n), 0.0);
      EXPECT_GT(w().ExcretaFeedPadNutrients(kDairy, n), 0.0);
      EXPECT_GT(w().ExcretaStandoffNutrients(kDairy, n), 0.0);
      EXPECT_GT(w().ExcretaPadNutrients(kDairy, n), 0.0);
    }
    // Milk and growth over the year are the type's products.
    EXPECT_NEAR(AnnualProductNutrientsOf(kDairy, kN), w().AnimalProductNutrients(kDairy, kN), 1e-9);
    // Phosphorus never goes to urine.
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(w().AnimalUrineExcreta(kDairy, kP, m), 0.0);
    double padMonths = 0.0, pMonths = 0.0;
    for (int m = 1; m <= 12; ++m) padMonths += w().ExcretaPadNMonthly(kDairy, m), pMonths += w().ExcretaPadPMonthly(kDairy, m);
    EXPECT_NEAR(padMonths, w().ExcretaPadNutrients(kDairy, kN), 1e-9);
    EXPECT_NEAR(pMonths, w().ExcretaPadNutrients(kDairy, kP), 1e-9);
  }
}

// The mineral supplement is eaten whole, its share taken with the pad feed included: the year's Na
// intake is the feed's Na and the 50 kg of minerals, with or without pad feed.
TEST_F(AnimalIntake, MineralsAreEatenWhole) {
  for (const double padFeed : {6000.0, 0.0}) {
    SCOPED_TRACE(padFeed);
    SetUp();
    w().RemovedPadDM(kDairy) = padFeed;
    w().RemovedSuppWinteringPadIntake(kDairy, kNa) = padFeed * kSuppConc[kNa] / 100;
    w().MineralSupplementNutrient(kDairy, kNa) = 0;
    ASSERT_EQ(Run(), "");
    const double feed = AnnualNutrientIntakeOf(kDairy, kNa);
    w().MineralSupplementNutrient(kDairy, kNa) = 50;
    ASSERT_EQ(Run(), "");
    EXPECT_NEAR(AnnualNutrientIntakeOf(kDairy, kNa), feed + 50, 1e-9);
    if (padFeed > 0) {
      EXPECT_GT(w().AnimalMineralNutrientsOnPad(kDairy, kNa), 0.0);
    }
  }
}

// Stored feed in the shed is digested like stored feed: a herd fed only pasture and stored feed
// leaves (100 - 75) % of its pasture and (100 - 65) % of its stored feed as dung DM.
TEST_F(AnimalIntake, DungDryMatterCountsEveryFeedAtItsDigestibility) {
  w().ImportedFeedPadDM(kDairy) = w().RemovedPadDM(kDairy) = 0;
  for (int n = 1; n <= 7; ++n) w().ImportedSuppFeedPadIntake(kDairy, n) = w().RemovedSuppWinteringPadIntake(kDairy, n) = 0;
  for (int m = 1; m <= 12; ++m) w().MonthlyFeedPadPercent(kDairy, m) = 0;
  ASSERT_EQ(Run(), "");
  const double dung = w().DungDMShed(kDairy) + w().DungDMYard(kDairy) + w().DungDMFeedPad(kDairy) +
                      w().DungDMStandoff(kDairy) + w().DungDMPad(kDairy) + w().DungDMPaddock(kDairy);
  EXPECT_NEAR(dung, 0.25 * 12 * 8000 + 0.35 * 12000, 1e-6);
  EXPECT_GT(w().DungDMShed(kDairy), 0.0);

  // Crop fed in the shed and grazed leaves (100 - 80) % of it, the shed mean taking it in.
  FeedCrop(PlaceMilkingShed, 2, 3000);
  FeedCrop(PlaceInSitu, 3, 2000);
  ASSERT_EQ(Run(), "");
  const double withCrop = w().DungDMShed(kDairy) + w().DungDMYard(kDairy) + w().DungDMFeedPad(kDairy) +
                          w().DungDMStandoff(kDairy) + w().DungDMPad(kDairy) + w().DungDMPaddock(kDairy);
  EXPECT_NEAR(withCrop, dung + 0.2 * (3000 + 2000), 1e-6);
}

// The yard takes excreta and dung in the months the herd is on the farm's blocks, whether or not
// the farm has stock in the month otherwise.
TEST_F(AnimalIntake, YardExcretaFollowTheMonthsOnTheBlocks) {
  ASSERT_EQ(Run(), "");
  const double yardN = w().ExcretaYardNutrients(kDairy, kN), yardDung = w().DungDMYard(kDairy);
  ASSERT_GT(yardN, 0.0);
  ASSERT_GT(yardDung, 0.0);
  w().MonthlyStockPresence(kDairy, 9) = false;  // a milking month
  ASSERT_EQ(Run(), "");
  EXPECT_EQ(w().ExcretaYardNutrients(kDairy, kN), yardN);
  EXPECT_EQ(w().DungDMYard(kDairy), yardDung);
  w().MonthlyStockPresence(kDairy, 9) = true;
  w().AnimalOnBlocks(kDairy, 9) = false;
  ASSERT_EQ(Run(), "");
  EXPECT_LT(w().ExcretaYardNutrients(kDairy, kN), yardN);
  EXPECT_LT(w().DungDMYard(kDairy), yardDung);
}

// A month without pasture or supplements ends the run, unless the herd eats crop in it.
TEST_F(AnimalIntake, MonthWithoutFeedEndsTheRunWithItsMessage) {
  const std::string noDM =
      "There was no DM available for the month of March to feed to dairy animals. This may occur if growth "
      "rates or pasture or crops are zero between harvests, and no supplements are been fed.";
  const struct {
    int place;
    const char* expected;
  } cases[] = {{0, noDM.c_str()}, {PlaceInSitu, ""}, {PlaceOnPastoralBlocks, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.place);
    SetUp();
    w().MonthlyPastureDemand(kDairy, 3) = 0;
    w().ShedMonthShare(kDairy, 3) = w().FeedPadMonthShare(kDairy, 3) = 0;
    w().MonthlyInShedPercent(kDairy, 3) = w().MonthlyFeedPadPercent(kDairy, 3) = 0;
    if (c.place != 0) FeedCrop(c.place, 3, 5000);
    EXPECT_EQ(Run(), c.expected);
  }
}

// A herd milked in the shed with nothing but crop fed there has shed feed; only a month without
// it is the shed message.
TEST_F(AnimalIntake, CropFedInTheShedIsShedFeed) {
  const auto shedOnlyCrop = [&](int monthWithout) {
    SetUp();
    w().StoredShedDM(kDairy) = 0;
    for (int n = 1; n <= 7; ++n) w().StoredSuppShedIntake(kDairy, n) = 0;
    for (int m = 1; m <= 12; ++m)
      if (m != monthWithout) FeedCrop(PlaceMilkingShed, m, 1000);
    return Run();
  };
  EXPECT_EQ(shedOnlyCrop(0), "");
  EXPECT_EQ(shedOnlyCrop(3),
            "Dairy animals are fed in the milking shed but no supplements or crops are been fed to these animals, "
            "or the feed from crops already exceeds animal requirements   for the month of March.");
}

// The feeding-place returns of a type worked out in one call reach no block in a later call
// without that type.
TEST_F(AnimalIntake, ReturnsOfATypeNoLongerPresentReachNoBlock) {
  ASSERT_EQ(Run(), "");
  double before = 0.0;
  for (int k = 1; k <= 5; ++k) before += w().BlockFeedingAreaNutrients[k](1, kN);
  ASSERT_GT(before, 0.0);
  w().AnimalTypePresent(kDairy) = false;
  ASSERT_EQ(Run(), "");
  for (int k = 1; k <= 5; ++k)
    for (int b = 1; b <= 2; ++b)
      for (int n = 1; n <= 8; ++n) EXPECT_EQ(w().BlockFeedingAreaNutrients[k](b, n), 0.0) << k << b << n;
}

// A run's reset stands for its first intake pass only: the next pass of the run, and any pass after
// the run, resets the tables itself, so a caller's values and an absent type's returns are gone.
TEST_F(AnimalIntake, ARunsResetStandsForItsFirstPassOnly) {
  auto passAfterJunkWithoutTheType = [&] {
    w().AnimalTypePresent(kDairy) = false;
    w().BlockFeedingAreaNutrients[2](1, kN) = 5.0;  // as a caller could have left it
    EXPECT_EQ(Run(), "");
    double left = 0.0;
    for (int k = 1; k <= 5; ++k)
      for (int b = 1; b <= 2; ++b)
        for (int n = 1; n <= 8; ++n) left += std::abs(w().BlockFeedingAreaNutrients[k](b, n));
    w().AnimalTypePresent(kDairy) = true;
    return left;
  };
  {
    const TIntakeRunReset run;
    ASSERT_EQ(Run(), "");  // the run's first pass
    EXPECT_EQ(passAfterJunkWithoutTheType(), 0.0) << "second pass of a run";
  }
  {
    const TIntakeRunReset run;  // a run that ends before its first pass
  }
  EXPECT_EQ(passAfterJunkWithoutTheType(), 0.0) << "pass after a run";
}

// A report cell written and read back without the number picture is the picture's text and the
// value that text reads as: near ties, at halves the 15-digit rounding carries, for large, tiny,
// negative and not-finite values.
TEST(IntakeCellValue, IsTheNumberPicturesTextAndTheValueItReadsAs) {
  const auto readBack = [](double x) {
    const std::string text = platform::FormatFloat("0.000", x);
    double v = 0.0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() ? v : 0.0;
  };
  const double ties[] = {0.0005,  0.0015, 0.00049999999999999, 0.0004999999999999999, 1.2345,
                         -1.2345, 2.0005, 1234.5675,           999999999.9995,        999999999.9994};
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const double edges[] = {0.0, -0.0, 1e9, 123456789012.3456, 1e-9, -1e-9, 4.35e-4, 1e300, -1e300, kInf, NAN};
  std::vector<double> values(std::begin(ties), std::end(ties));
  values.insert(values.end(), std::begin(edges), std::end(edges));
  std::mt19937_64 random(25);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  for (int k = 0; k < 20000; ++k) {
    const double scale = std::pow(10.0, std::floor(unit(random) * 12.0) - 3.0);
    const double x = (unit(random) - 0.3) * scale;
    values.push_back(x);
    values.push_back(std::round(x * 1000.0) / 1000.0 + 0.0005);  // on or next to a tie
    values.push_back(std::nextafter(std::round(x * 1000.0) / 1000.0 + 0.0005, 0.0));
  }
  for (double x : values) {
    EXPECT_EQ(IntakeCellText(x), platform::FormatFloat("0.000", x)) << std::hexfloat << x;
    const double expected = readBack(x), got = IntakeCellValue(x);
    if (std::isnan(expected)) {
      EXPECT_TRUE(std::isnan(got)) << x;
      continue;
    }
    EXPECT_EQ(std::bit_cast<uint64_t>(got), std::bit_cast<uint64_t>(expected)) << std::hexfloat << x;
  }
}

// A year's DM column skips reading a zero cell back: any non-negative value a cell reads back as,
// below 1e9, must read back as itself, bit for bit.
TEST(IntakeCellValue, AReadBackValueReadsBackAsItself) {
  std::vector<double> values = {0.0, 0.0005, 0.0015, 1.2345, 2.0005, 1234.5675, 999999999.9994,
                                999999999.4995, 999999999.9995};
  std::mt19937_64 random(26);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  for (int k = 0; k < 20000; ++k) {
    const double x = unit(random) * std::pow(10.0, std::floor(unit(random) * 12.0) - 3.0);
    values.push_back(x);
    values.push_back(std::round(x * 1000.0) / 1000.0 + 0.0005);
    values.push_back(std::nextafter(std::round(x * 1000.0) / 1000.0 + 0.0005, 0.0));
  }
  int checked = 0;
  for (double x : values) {
    const double read = IntakeCellValue(x);
    if (std::signbit(read) || !(read < 1e9)) continue;
    ++checked;
    EXPECT_EQ(std::bit_cast<uint64_t>(IntakeCellValue(read)), std::bit_cast<uint64_t>(read))
        << std::hexfloat << x;
    EXPECT_EQ(std::bit_cast<uint64_t>(IntakeCellValue(read + 0.0)), std::bit_cast<uint64_t>(read));
    EXPECT_EQ(std::bit_cast<uint64_t>(IntakeCellValue(read + -0.0)), std::bit_cast<uint64_t>(read));
  }
  EXPECT_GT(checked, 50000);
}

// Crop eaten at each place adds its DM to the month's intake and report column, and its nutrients
// to the intake, which still leaves wholly in products, deposits and paddock excreta.
TEST_F(AnimalIntake, CropEatenAtEveryPlaceIsIntake) {
  const struct {
    int place, month, column;
  } fed[] = {{PlaceMilkingShed, 2, 1}, {PlaceFeedPad, 10, 2}, {PlaceWinteringPad, 6, 3},
             {PlaceInSitu, 3, 4},      {PlaceOnPastoralBlocks, 9, 4}};
  constexpr double kCropDM = 2000;
  ASSERT_EQ(Run(), "");
  const TypeByMonth<double> before = w().AnimalMonthlyDMIntake;
  const auto reportBefore = ReportStringTables.AnimalDMIntakeReport;
  PerNutrient intakeBefore;
  for (int n = 1; n <= 7; ++n) intakeBefore(n) = AnnualNutrientIntakeOf(kDairy, n);
  for (const auto& f : fed) FeedCrop(f.place, f.month, kCropDM);
  ASSERT_EQ(Run(), "");
  for (const auto& f : fed) {
    SCOPED_TRACE(f.place);
    EXPECT_NEAR(w().AnimalMonthlyDMIntake(kDairy, f.month), before(kDairy, f.month) + kCropDM, 1e-9);
    const double was = std::stod(reportBefore(1, kDairy, IntakeReportCell(f.month, f.column)));
    EXPECT_NEAR(std::stod(Cell(f.month, f.column)) - was, kCropDM, 1e-3);
  }
  EXPECT_EQ(Cell(13, 4), "4000.000");
  // Na also carries the minerals, whose pad share moves with the pad intake.
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    const double intake = AnnualNutrientIntakeOf(kDairy, n);
    EXPECT_NEAR(intake - intakeBefore(n), 5 * kCropDM * kCropConc[n] / 100, 1e-9 * intake);
    EXPECT_NEAR(intake, AnnualProductNutrientsOf(kDairy, n) + Deposits(kDairy, n) + Paddock(kDairy, n),
                1e-9 * intake);
  }
}

// A run that works out the figures of the run before writes the same report, whatever was done to
// the report's texts in between; a changed figure changes its cells.
TEST_F(AnimalIntake, EveryRunWritesTheTextsOfItsDMFigures) {
  ASSERT_EQ(Run(), "");
  const auto first = ReportStringTables.AnimalDMIntakeReport;
  EXPECT_EQ(Cell(3, 5), "8000.000");
  // The first cell whose text differs from the first run's, -1 for none.
  const auto firstDifference = [&] {
    for (std::size_t i = 0; i < first.size(); ++i)
      if (ReportStringTables.AnimalDMIntakeReport.data()[i] != first.data()[i]) return static_cast<int>(i);
    return -1;
  };
  const struct {
    const char* name;
    void (*change)();
  } changes[] = {
      {"nothing", [] {}},
      {"a month cell rewritten", [] { Cell(3, 5) = "8000.001"; }},
      {"a total cell cleared", [] { Cell(13, 8).clear(); }},
      {"a longer text", [] { Cell(7, 1) = "1234567890123456789012345"; }},
      // One character in place, where each part of a cell's text is compared.
      {"the first character of a month cell", [] { Cell(3, 5)[0] = '9'; }},
      {"the last character of a total cell", [] { Cell(13, 5).back() = 'x'; }},
      {"the last character of a short cell",
       [] {
         for (int r = 1; r <= 13; ++r)
           for (int c = 1; c <= 8; ++c) {
             std::string& cell = Cell(r, c);
             if (cell.size() < 8) {
               cell.back() = 'x';
               return;
             }
           }
         FAIL() << "no cell shorter than eight characters";
       }},
      {"the whole report cleared",
       [] {
         auto& report = ReportStringTables.AnimalDMIntakeReport;
         for (auto* cell = report.data(); cell != report.data() + report.size(); ++cell) cell->clear();
       }},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.name);
    c.change();
    ASSERT_EQ(Run(), "");
    EXPECT_EQ(firstDifference(), -1);
  }
  // A text past sixteen characters, changed in its middle.
  w().MonthlyPastureDemand(kDairy, 3) = 1e15;
  ASSERT_EQ(Run(), "");
  EXPECT_EQ(Cell(3, 5), "1000000000000000.000");
  Cell(3, 5)[11] = '7';
  ASSERT_EQ(Run(), "");
  EXPECT_EQ(Cell(3, 5), "1000000000000000.000");
  w().MonthlyPastureDemand(kDairy, 3) = 9000.5;
  ASSERT_EQ(Run(), "");
  EXPECT_EQ(Cell(3, 5), "9000.500");
  EXPECT_EQ(Cell(13, 5), "97000.500");
  EXPECT_EQ(Cell(4, 5), first(1, kDairy, IntakeReportCell(4, 5)));
}

// Products above intake set the excreta of that nutrient to 0 and leave a note, not a message, when
// the shortfall is small; a large one in a month is a message.
TEST_F(AnimalIntake, ProductsAboveIntakeLeaveNoExcretaAndANote) {
  const double intake = [&] {
    Run();
    return AnnualNutrientIntakeOf(kDairy, kP);
  }();
  // Growth products, spread by ME like the intake: 10 % above it in every month.
  w().AnimalProductNutrients(kDairy, kP) = w().AnimalBodyNutrients(kDairy, kP) = intake * 1.1;
  EXPECT_EQ(Run(), "");
  EXPECT_EQ(w().AnimalDungExcreta(kDairy, kP, 1), 0.0);  // January: no pad feed, intake below products
  EXPECT_GT(w().AnimalDungExcreta(kDairy, kP, 6), 0.0);  // June: the pad feed lifts intake above them
  EXPECT_NE(AnimalIntakeNote.find("Total product loss is greater than nutrient intake for:\r\n   Dairy and nutrient P"),
            std::string::npos);
  w().AnimalBodyNutrients(kDairy, kP) = 0;  // all milk, in the nine milking months
  EXPECT_EQ(Run(),
            "Estimated product loss exceeded nutrient intake.  Please check nutrient contents of supplements and "
            "crops for P for the month of January for dairy animals.");
}

// The feeding places' transfers go to the blocks by what the type ate there (40 : 60).
TEST_F(AnimalIntake, FeedingPlaceTransfersFollowTheIntakeOnEachBlock) {
  ASSERT_EQ(Run(), "");
  for (int k : {1, 4, 5}) {
    const auto& table = w().BlockFeedingAreaNutrients[k];
    EXPECT_GT(table(1, kN), 0.0) << k;
    EXPECT_NEAR(table(1, kN) / table(2, kN), 40.0 / 60.0, 1e-9) << k;
  }
  // Types not present, and outdoor pigs, are left alone.
  EXPECT_EQ(AnnualNutrientIntakeOf(kSheep, kN), 0.0);
}

}  // namespace
}  // namespace tarvo::farm
