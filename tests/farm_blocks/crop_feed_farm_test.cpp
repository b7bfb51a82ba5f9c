// Crop feed reaching the farm's animals: a dairy catchment farm with a kale block whose crop is
// grazed by the cows, cut and fed in the milking shed, or kept from them, run as the entry point
// runs it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "farm/blocks/block_frame.h"
#include "farm/blocks/crop_block.h"
#include "farm/blocks/crop_disposal.h"
#include "farm/checks/nutrient_balance_check.h"
#include "farm/data/UdataMonthlyData.h"
#include "farm/data/UdataSupplement.h"
#include "farm/data/feed_pass_tables.h"
#include "farm/data/model_state.h"
#include "farm/run/block_passes.h"
#include "farm/run/catchment_farm.h"
#include "farm/run/run_wrapper.h"
#include "tests/farm_blocks/catchment_farm_fixture.h"

namespace tarvo::farm {
namespace {

constexpr int kCase = 1, kCropBlockType = 5, kFodderCropBlockType = 2, kCropSlot = 3, kDairy = 1;
constexpr int kKale = 59;
constexpr int kSown = 11, kLastDefoliation = 16, kEnd = 17;  // November; February..April; May
constexpr int kFirstDefoliation = 14;

enum class KaleUse { GrazedByCows, GrazedByOtherAnimals, CutForShed, CutAndExported };

// The dairy farm of the catchment builder with a third block of 10 ha sown in kale in November
// before the reporting year and defoliated in February, March and April.
std::unique_ptr<TFarmDataV6> BuildFarm(KaleUse use, bool fodderCrop = false) {
  auto farm = std::make_unique<TFarmDataV6>(nullptr);
  farm->SetDefaults();
  BuildCatchmentFarm(*farm, 1, 4, 1, 1, 1200, 1, 2.8, 0, 0, 0, 0, 1, 2, 0);
  TBlockV6& main = *ChildOfClass<TBlockV6>(farm.get(), 0);
  TBlockV6& block = *farm->AddNewChild<TBlockV6>();
  block.Assign(main);
  block.BlockType = kCropBlockType;
  block.RelProduct = 0;
  block.Name = "Kale";
  block.Area = 10;
  block.PreCrop = 4;
  block.FinalMonth = 12;
  farm->TotalFarmArea += block.Area;
  block.LiquidEffluentBlock = false;
  block.BlockEffWPliquid = false;
  block.StockUnitDairy = block.StockUnitDairyRep = block.StockUnitSheep = block.StockUnitBeef = 0;
  if (fodderCrop) {
    // A fodder crop rotating through the main pastoral block: it takes its area from the rotation.
    block.BlockType = kFodderCropBlockType;
    block.FodderRotationArea = block.Area;
    main.PastureBlockType = 2;
    farm->TotalFarmArea -= block.Area;
  }
  block.AddCropMonths();
  auto month = [&](int m) -> TCropBlockMonthV6& { return *ChildOfClass<TCropBlockMonthV6>(&block, m - 1); };
  month(kSown).Cropmanagement = CropSown;
  month(kSown).CropSeqNumber = kKale;
  const bool grazed = use == KaleUse::GrazedByCows || use == KaleUse::GrazedByOtherAnimals;
  for (int m = kFirstDefoliation; m <= kLastDefoliation; ++m) {
    TCropBlockMonthV6& d = month(m);
    d.Cropmanagement = CropDefoliation;
    d.Defolmethod = grazed ? 2 : 1;
    d.DefolDestin = use == KaleUse::CutForShed ? 1 : use == KaleUse::CutAndExported ? 5 : 4;
    d.FCAnimalSource = use == KaleUse::GrazedByOtherAnimals ? 2 : 1;
    d.FCSUdairy = 100;
  }
  month(kEnd).Cropmanagement = CropEnd;
  // Kale cut for the shed is the only feed there: the herd is fed in the shed in February, March
  // and April (percent of the herd, then hours).
  if (use == KaleUse::CutForShed)
    farm->spadmonInShedDairy = "0,100,100,100,0,0,0,0,0,0,0,0,0,2,2,2,0,0,0,0,0,0,0,0";
  return farm;
}

double YearSum(const TypeByMonth<double>& t, int type) {
  double s = 0;
  for (int m = 1; m <= 12; ++m) s += t(type, m);
  return s;
}

double AnnualPastureDemand() { return YearSum(ModelWorkingArrays.MonthlyPastureDemand, kDairy); }

void ExpectBlockLinesCloseAndFinite(const std::string& what) {
  for (int b = 1; b <= ModelWorkingArrays.ModelBlockCount; ++b)
    for (int n = 1; n <= kNutrients; ++n) {
      for (int r = 1; r <= kBudgetRows; ++r)
        ASSERT_TRUE(std::isfinite(BlockNutrientBudget(kCase, b, n, r)))
            << what << ": block " << b << " nutrient " << n << " row " << r;
      EXPECT_NEAR(BudgetBalance(kCase, b, n), 0.0, 1e-6) << what << ": block " << b << " nutrient " << n;
    }
}

struct RunResult {
  double demand = 0;                           // the cows' pasture demand over the year, kg DM
  double inSitu = 0, shed = 0, elsewhere = 0;  // crop ME the cows eat by place, MJ
  double digest = 0;
};

RunResult RunKaleFarm(KaleUse use, bool fodderCrop, const std::string& what) {
  auto farm = BuildFarm(use, fodderCrop);
  std::string message;
  // The model past the input checks: the farm is built to show what the crop feed does.
  EXPECT_TRUE(RunFarmModel(*farm, kCase, 1, message)) << what << ": " << message;
  EXPECT_EQ(message.find("Not balancing"), std::string::npos) << what << ": " << message;
  EXPECT_EQ(ModelWorkingArrays.ModelBlockTypes(kCropSlot),
            fodderCrop ? kFodderCropBlockType : kCropBlockType);
  ExpectBlockLinesCloseAndFinite(what);
  const TModelWorkingArrays& w = ModelWorkingArrays;
  RunResult r;
  r.demand = AnnualPastureDemand();
  r.inSitu = YearSum(w.CropInSituME, kDairy);
  r.shed = YearSum(w.CropShedME, kDairy);
  r.elsewhere =
      YearSum(w.CropFeedPadME, kDairy) + YearSum(w.CropPadME, kDairy) + YearSum(w.CropPaddockME, kDairy);
  r.digest = FeedPassResults.CropDigest(kDairy);
  // The cows eat the kale fed to them: the shed feed of their intake is the kale cut for the shed
  // (the farm feeds no supplement there), their crop column the kale they graze, each in the
  // months it is taken, and over the year all the crop the feed pass handed them.
  const auto cell = [&](int m, int column) {
    return std::stod(ReportStringTables.AnimalDMIntakeReport(kCase, kDairy, IntakeReportCell(m, column)));
  };
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(cell(m, 1) > 0.0, w.CropShedME(kDairy, m) > 0.0) << what << ": month " << m;
    EXPECT_EQ(cell(m, 4) > 0.0, w.CropInSituME(kDairy, m) + w.CropPaddockME(kDairy, m) > 0.0)
        << what << ": month " << m;
  }
  const double fed = CropFeedTotals.FedDM(kDairy);
  EXPECT_NEAR(cell(13, 1) + cell(13, 4), fed, 1e-3 + 1e-9 * fed) << what;

  // The report's ME by place and source: a month's row adds up to all the cows ate, the kale in
  // the shed (column 3) and grazed in place (column 11) with the pasture (column 12); where pasture
  // makes up the rest, that is their requirement. The year's row is the sum of the months.
  const auto& me = RunResultTables.AnimalMEByLocationTexts;
  const auto meCell = [&](int m, int column) { return std::stod(me(kDairy, m, column)); };
  double yearEaten = 0.0;
  for (int m = 1; m <= 12; ++m) {
    double parts = 0.0;
    for (int k = 1; k <= 16; ++k) parts += meCell(m, k);
    EXPECT_NEAR(parts, meCell(m, 17), 8.0) << what << ": month " << m;  // sixteen roundings
    double eaten = 0.0;
    for (int source = 1; source <= 5; ++source) eaten += AnimalFeedReportTables.FeedSources[source](kDairy, m);
    yearEaten += eaten;
    EXPECT_NEAR(meCell(m, 17), eaten, 0.5) << what << ": month " << m;
    if (w.AnimalPastureMEIntake(kDairy, m) > 0.0) {
      EXPECT_NEAR(meCell(m, 17), w.AnimalMonthlyME(kDairy, m), 0.5) << what << ": month " << m;
    }
    EXPECT_NEAR(meCell(m, 3), w.CropShedME(kDairy, m), 0.5) << what << ": month " << m;
    EXPECT_NEAR(meCell(m, 11), w.CropInSituME(kDairy, m), 0.5) << what << ": month " << m;
    EXPECT_NEAR(meCell(m, 12), w.AnimalPastureMEIntake(kDairy, m), 0.5) << what << ": month " << m;
  }
  EXPECT_NEAR(meCell(13, 17), yearEaten, 0.5) << what;
  return r;
}

// Kale eaten by the cows (grazed where it grows, or cut and fed in the shed) feeds them in the
// months it is taken, so they need less pasture; kale grazed by other animals or sent off the
// farm feeds the cows nothing. A crop block and a fodder crop in the pastoral rotation alike.
TEST(CropFeedFarm, KaleEatenByTheCowsLowersTheirPastureDemand) {
  for (bool fodder : {false, true}) {
    const std::string kind = fodder ? "fodder crop " : "crop block ";
    const RunResult offFarm =
        RunKaleFarm(KaleUse::GrazedByOtherAnimals, fodder, kind + "grazed by other animals");
    const RunResult exported = RunKaleFarm(KaleUse::CutAndExported, fodder, kind + "cut and exported");
    for (const RunResult& none : {offFarm, exported}) {
      EXPECT_EQ(none.inSitu + none.shed + none.elsewhere, 0.0) << kind;
      EXPECT_EQ(none.digest, 0.0) << kind;
    }
    EXPECT_NEAR(offFarm.demand, exported.demand, 1e-6 * exported.demand) << kind;

    const RunResult grazed = RunKaleFarm(KaleUse::GrazedByCows, fodder, kind + "grazed by the cows");
    EXPECT_GT(grazed.inSitu, 0.0) << kind;
    EXPECT_EQ(grazed.shed + grazed.elsewhere, 0.0) << kind;
    for (int m = 1; m <= 12; ++m) {
      const bool taken = m >= kFirstDefoliation - 12 && m <= kLastDefoliation - 12;
      EXPECT_EQ(ModelWorkingArrays.CropInSituME(kDairy, m) > 0.0, taken) << kind << "month " << m;
      // The cows' excreta of the months they graze it land on the kale.
      EXPECT_EQ(ModelWorkingArrays.BlockUrineExcreta(kCropSlot, kDairy, m, kNutN) > 0.0, taken)
          << kind << "month " << m;
    }
    EXPECT_GT(grazed.digest, 0.0) << kind;
    EXPECT_LE(grazed.digest, 100.0) << kind;
    EXPECT_LT(grazed.demand, exported.demand) << kind;

    const RunResult shed = RunKaleFarm(KaleUse::CutForShed, fodder, kind + "cut and fed in the shed");
    EXPECT_GT(shed.shed, 0.0) << kind;
    EXPECT_EQ(shed.inSitu + shed.elsewhere, 0.0) << kind;
    for (int m = 1; m <= 12; ++m) {
      const bool cut = m >= kFirstDefoliation - 12 && m <= kLastDefoliation - 12;
      EXPECT_EQ(ModelWorkingArrays.CropShedME(kDairy, m) > 0.0, cut) << kind << "month " << m;
    }
    EXPECT_GT(shed.digest, 0.0) << kind;
    EXPECT_LE(shed.digest, 100.0) << kind;
    EXPECT_LT(shed.demand, exported.demand) << kind;
  }
}

// Kale grazed by animals from off the farm reaches the greenhouse-gas accounts as the farm's kg DM
// eaten, once: as much as the cows eat when they graze the same kale, whatever the passes of the run.
TEST(CropFeedFarm, KaleGrazedByOtherAnimalsIsTheKgDMTheyEat) {
  for (bool fodder : {false, true}) {
    const std::string kind = fodder ? "fodder crop" : "crop block";
    std::string message;
    auto cows = BuildFarm(KaleUse::GrazedByCows, fodder);
    ASSERT_TRUE(RunFarmModel(*cows, kCase, 1, message)) << kind << ": " << message;
    const double eatenByCows = CropFeedTotals.FedDM(kDairy);
    auto others = BuildFarm(KaleUse::GrazedByOtherAnimals, fodder);
    ASSERT_TRUE(RunFarmModel(*others, kCase, 1, message)) << kind << ": " << message;
    const TCropFeedTables& f = CropFeedTables;
    EXPECT_GT(eatenByCows, 0.0) << kind;
    EXPECT_NEAR(f.NonFarmGrazedDM(kDairy), eatenByCows, 1e-9 * eatenByCows) << kind;
    EXPECT_GT(f.NonFarmGrazedIndigestibleDM(kDairy), 0.0) << kind;
    EXPECT_LT(f.NonFarmGrazedIndigestibleDM(kDairy), f.NonFarmGrazedDM(kDairy)) << kind;
  }
}

// A feed pass's arguments after a run: every pastoral block carries animals, the dairy cows all on
// block 1.
struct FeedPassPlacement {
  PerBlock<bool> carries;
  BlockByType<double> shares;
};
FeedPassPlacement DairyOnPastoralBlocks() {
  const TModelWorkingArrays& w = ModelWorkingArrays;
  FeedPassPlacement p;
  for (int b = 1; b <= w.ModelBlockCount; ++b) p.carries(b) = w.ModelBlockTypes(b) == 1;
  p.shares(1, kDairy) = 100;
  return p;
}

// The crop tables of a feed pass are summed afresh by every pass: running the feed pass, or the
// crop part of it again, gives the same tables, not twice the crop.
TEST(CropFeedFarm, FeedPassGivesTheSameCropTablesEveryTime) {
  for (KaleUse use : {KaleUse::GrazedByCows, KaleUse::CutForShed, KaleUse::CutAndExported}) {
    auto farm = BuildFarm(use);
    std::string message;
    ASSERT_TRUE(RunFarmModel(*farm, kCase, 1, message)) << message;
    const TModelWorkingArrays& w = ModelWorkingArrays;
    const auto [carries, shares] = DairyOnPastoralBlocks();
    auto pass = [&] {
      RunFarmFeedPass(*farm, w.ModelClimateIndex, farm->NearestTown, carries, shares, false);
    };
    pass();
    const TypeByMonth<double> shed = w.CropShedME, inSitu = w.CropInSituME, paddock = w.CropPaddockME;
    const double digest = FeedPassResults.CropDigest(kDairy);
    const double dm = CropFeedTables.FedDMTotal(kDairy);
    // The kale sent off the farm is the crop line's export row (kg/ha of the 10 ha block).
    for (int n = 1; n <= kNutrients; ++n) {
      const double exported = CropFeedTables.ExportedSupplementNutrients(n);
      EXPECT_NEAR(BlockNutrientBudget(kCase, kCropSlot, n, 25) * 10.0, exported, 1e-9 * (1 + std::abs(exported)))
          << "nutrient " << n;
    }
    if (use == KaleUse::CutAndExported) {
      EXPECT_GT(CropFeedTables.ExportedSupplementNutrients(kNutN), 0.0);
      continue;
    }
    ASSERT_GT(YearSum(shed, kDairy) + YearSum(inSitu, kDairy), 0.0);
    if (use == KaleUse::CutForShed) {
      // The cut N the block's line sends to supplements (row 45, kg/ha) is what the shed feeds and
      // loses in feeding out.
      double shedN = CropFeedTables.SuppFeedingLoss(PlaceMilkingShed, kNutN);
      for (int m = 1; m <= 12; ++m) shedN += CropFedNutrient(PlaceMilkingShed, kDairy, kNutN, m);
      EXPECT_GT(shedN, 0.0);
      EXPECT_NEAR(BlockNutrientBudget(kCase, kCropSlot, kNutN, 45) * 10.0, shedN, 1e-9 * shedN);
      // The farm budget takes the feeding-out loss of the pass the animals were fed by.
      EXPECT_GT(CropFeedTotals.FeedingLoss(kNutN), 0.0);
      EXPECT_EQ(CropFeedTotals.FeedingLoss(kNutN), CropFeedTables.SuppFeedingLoss(PlaceMilkingShed, kNutN));
    }
    for (int again = 0; again < 2; ++again) {
      if (again == 0)
        pass();
      else
        RerunCropFeedPass(*farm, w.ModelClimateIndex, farm->NearestTown);
      for (int t = 1; t <= kAnimalTypes; ++t)
        for (int m = 1; m <= 12; ++m) {
          EXPECT_EQ(w.CropShedME(t, m), shed(t, m)) << again << " type " << t << " month " << m;
          EXPECT_EQ(w.CropInSituME(t, m), inSitu(t, m)) << again << " type " << t << " month " << m;
          EXPECT_EQ(w.CropPaddockME(t, m), paddock(t, m)) << again << " type " << t << " month " << m;
        }
      EXPECT_EQ(FeedPassResults.CropDigest(kDairy), digest) << again;
      EXPECT_EQ(CropFeedTables.FedDMTotal(kDairy), dm) << again;
    }
  }
}

// Within a run a feed pass leaves the crop feed tables uncleared only while no crop model has run
// since they were cleared: a farm with a crop block still has its crop summed afresh by every pass.
TEST(CropFeedFarm, FeedPassesOfARunSumTheCropAfreshEveryPass) {
  for (KaleUse use : {KaleUse::GrazedByCows, KaleUse::CutForShed}) {
    auto farm = BuildFarm(use);
    std::string message;
    ASSERT_TRUE(RunFarmModel(*farm, kCase, 1, message)) << message;
    const TModelWorkingArrays& w = ModelWorkingArrays;
    const auto [carries, shares] = DairyOnPastoralBlocks();
    const TFeedPassRun run;
    RunFarmFeedPass(*farm, w.ModelClimateIndex, farm->NearestTown, carries, shares, false);
    const auto first = std::make_unique<TCropFeedTables>(CropFeedTables);
    const TypeByMonth<double> inSitu = w.CropInSituME, shed = w.CropShedME;
    ASSERT_GT(first->FedDMTotal(kDairy), 0.0);
    for (int again = 0; again < 2; ++again) {
      if (again == 0)
        RunFarmFeedPass(*farm, w.ModelClimateIndex, farm->NearestTown, carries, shares, false);
      else
        RerunCropFeedPass(*farm, w.ModelClimateIndex, farm->NearestTown);
      EXPECT_EQ(std::memcmp(&CropFeedTables, first.get(), sizeof(TCropFeedTables)), 0) << again;
      for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(w.CropInSituME(kDairy, m), inSitu(kDairy, m)) << again << " month " << m;
        EXPECT_EQ(w.CropShedME(kDairy, m), shed(kDairy, m)) << again << " month " << m;
      }
    }
  }
}

// Cows grazing the kale leave part of what they eat at the shed and yard: the kale block's line
// carries its share of the feeding places' flows in the transfer rows, as a pastoral block does,
// and the farm line, which finds those flows again in the effluent, still closes.
TEST(CropFeedFarm, GrazedKaleCarriesTheFeedingPlaceTransfers) {
  constexpr double kKaleArea = 10.0;
  // BudgetRow and the intake step's table it reads, with the sign it takes.
  struct Transfer {
    int row, table;
    double sign;
  };
  constexpr Transfer kTransfers[] = {{51, 4, -1.0}, {52, 1, 1.0}, {53, 5, -1.0}, {54, 3, 1.0}, {56, 2, 1.0}};
  for (bool fodder : {false, true}) {
    const std::string kind = fodder ? "fodder crop" : "crop block";
    auto farm = BuildFarm(KaleUse::GrazedByCows, fodder);
    std::string message;
    ASSERT_TRUE(RunFarmModel(*farm, kCase, 1, message)) << kind << ": " << message;
    EXPECT_EQ(message.find("Not balancing"), std::string::npos) << kind << ": " << message;
    ExpectBlockLinesCloseAndFinite(kind);
    const TModelWorkingArrays& w = ModelWorkingArrays;
    ASSERT_EQ(w.ModelBlockAreas(kCropSlot), kKaleArea) << kind;
    for (int n = 1; n <= kNutrients; ++n)
      for (const Transfer& t : kTransfers) {
        const double expected = t.sign * w.BlockFeedingAreaNutrients[t.table](kCropSlot, n) / kKaleArea;
        EXPECT_NEAR(BlockNutrientBudget(kCase, kCropSlot, n, t.row), expected, 1e-12 * (1 + std::abs(expected)))
            << kind << " nutrient " << n << " row " << t.row;
      }
    // The milking herd's shed and yard excreta come partly from the kale.
    EXPECT_GT(BlockNutrientBudget(kCase, kCropSlot, kNutN, 52), 0.0) << kind;
    EXPECT_GT(BlockNutrientBudget(kCase, kCropSlot, kNutK, 52), 0.0) << kind;
    // The block's report shows them after the product line.
    EXPECT_EQ(ReportStringTables.BudgetOutputRows(kCase, kCropSlot, 2, 0), "As transfers") << kind;
    EXPECT_EQ(ReportStringTables.BudgetOutputRowCodes(kCase, kCropSlot, 2), 9) << kind;
    // H is carried through on pastoral blocks only.
    for (int n = 1; n < kNutH; ++n)
      EXPECT_NEAR(NutrientBudgetImbalance(kCase, 0, n), 0.0, 1e-4) << kind << " farm line, nutrient " << n;
  }
}

// Supplement cut from a crop block's annual ryegrass: the block pre-pass hands each cut to the
// supplement accounting at the concentrations of the block's pasture, so the nutrients it takes
// leave the crop block's line and reach where the supplement goes.
TEST(CropFeedFarm, SupplementsCutFromACropBlockLeaveTheBlock) {
  constexpr int kAnnualRyegrass = 41, kSilage = 3, kTonnes = 20;
  constexpr int kPaddocks = 1, kOffFarm = 5;
  for (int destination : {kPaddocks, kOffFarm}) {
    auto farm = BuildFarm(KaleUse::CutAndExported);
    TBlockV6& block = *ChildOfClass<TBlockV6>(farm.get(), kCropSlot - 1);
    DeleteChildrenOfClasses(&block, {&TCropBlockMonthV6::StaticClass()});
    block.AddCropMonths();
    TCropBlockMonthV6& sown = *ChildOfClass<TCropBlockMonthV6>(&block, 2 - 1);
    sown.Cropmanagement = CropSown;
    sown.CropSeqNumber = kAnnualRyegrass;
    sown.DefolMan = 2;  // cut and carried only
    testing::AddSupplementCut(block, kSilage, destination, kTonnes);
    std::string message;
    ASSERT_TRUE(RunFarmModel(*farm, kCase, 1, message)) << destination << ": " << message;
    EXPECT_EQ(message.find("Not balancing"), std::string::npos) << destination << ": " << message;
    ExpectBlockLinesCloseAndFinite(destination == kPaddocks ? "fed on the paddocks" : "sent off the farm");
    const TModelWorkingArrays& w = ModelWorkingArrays;
    const double dm = w.RemovedSuppItemDM(kCropSlot, 1);
    ASSERT_GT(dm, 0.0) << destination;
    for (int n = 1; n < kNutrients; ++n)
      EXPECT_NEAR(w.RemovedSuppBlockHarvestNutrient(kCropSlot, n),
                  dm * w.BlockPastureConc(kCropSlot, n) / 100.0 / block.Area, 1e-9)
          << destination << " nutrient " << n;
    EXPECT_GT(w.RemovedSuppBlockHarvestNutrient(kCropSlot, kNutN), 0.0) << destination;
    // The block pre-pass starts the removals afresh: run again, it takes the cut once.
    const double harvestN = w.RemovedSuppBlockHarvestNutrient(kCropSlot, kNutN);
    PerBlock<bool> carries;
    carries(1) = true;
    BlockByType<double> shares;
    shares(1, kDairy) = 100;
    RunBlockPrepass(*farm, true, carries, shares);
    EXPECT_EQ(w.RemovedSuppBlockHarvestNutrient(kCropSlot, kNutN), harvestN) << destination;
    EXPECT_GT(BlockNutrientBudget(kCase, kCropSlot, kNutN, 45), 0.0) << destination;
    if (destination == kOffFarm) {
      EXPECT_GT(w.RemovedSuppOffFarmNutrient(kNutN), 0.0);
    } else {
      EXPECT_GT(w.RemovedSuppBlockNutrient(1, kNutN), 0.0) << "fed on the pastoral block";
    }
  }
}

// Kale cut and fed out on the pastoral blocks: what the cows are fed there comes onto those blocks'
// lines as supplement (row 12), and the lines still close.
TEST(CropFeedFarm, CropCutAndFedOnThePastoralBlocksReachesTheirLines) {
  auto farm = BuildFarm(KaleUse::GrazedByCows);
  TBlockV6& block = *ChildOfClass<TBlockV6>(farm.get(), kCropSlot - 1);
  for (int m = kFirstDefoliation; m <= kLastDefoliation; ++m)
    ChildOfClass<TCropBlockMonthV6>(&block, m - 1)->Defolmethod = 1;  // cut and carried
  std::string message;
  ASSERT_TRUE(RunFarmModel(*farm, kCase, 1, message)) << message;
  ExpectBlockLinesCloseAndFinite("kale fed on the pastoral blocks");
  // The farm takes no supplement off its blocks: all of row 12 is the kale.
  double fedN = 0.0;
  for (int b = 1; b <= 2; ++b) {
    EXPECT_EQ(ModelWorkingArrays.RemovedSuppBlockNutrient(b, kNutN), 0.0) << "block " << b;
    fedN += BlockNutrientBudget(kCase, b, kNutN, 12);
  }
  EXPECT_GT(fedN, 0.0) << "the cut kale is fed on the pastoral blocks";
  EXPECT_GT(BlockCropFeedNutrientPerHa(1, kNutN) + BlockCropFeedNutrientPerHa(2, kNutN), 0.0);
}

}  // namespace
}  // namespace tarvo::farm
