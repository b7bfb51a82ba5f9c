#include "farm/blocks/minor_blocks.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "farm/data/UdataBlock.h"
#include "farm/data/float_compare.h"
#include "farm/data/model_state.h"
#include "farm/science/soil_nutrients.h"
#include "platform/number_format.h"

// Reads: ModelBlockAreas, ModelMeanRainfall, ModelMeanCoast, ModelMeanAnionStorage.
// Writes: the block's line of BlockNutrientBudget, its budget report lines, codes and counts, its
// P loss texts, BlockPLossTotal, BlockPLossComponents 1..3 and (house) HouseExportedNutrients; the
// rain on the uncovered farm area goes into the farm line.
namespace tarvo::farm {

namespace {

constexpr int kFarmSlot = 0;
constexpr int kN = 1;
constexpr int kP = 2;

// Budget rows these models write.
constexpr int kRowRain = 6;
constexpr int kRowFixation = 7;
constexpr int kRowSoilRelease = 9;
constexpr int kRowSewage = 16;
constexpr int kRowOrganicChange = 18;
constexpr int kRowLeachedToWater = 27;
constexpr int kRowRunoffToWater = 28;
constexpr int kRowInorganicChange = 33;
constexpr int kRowToAtmosphere = 36;
constexpr int kRowSewageToWater = 38;
constexpr int kRowExported = 50;

// Codes of the budget report lines that readers pick out.
constexpr int kRainFixationCode = 2;
constexpr int kToWaterCode = 4;

constexpr std::string_view kRainFixationLabel = "Rain/clover N fixation";
constexpr std::string_view kToWaterLabel = "To water";
constexpr std::string_view kInorganicMineralLabel = "Inorganic mineral";
constexpr std::string_view kSewageLabel = "Sewage loading";
constexpr std::string_view kExportedLabel = "Exported";
constexpr std::string_view kToAtmosphereLabel = "To atmosphere";
constexpr std::string_view kOrganicLabel = "Organic";
constexpr std::string_view kHouseInorganicLabel = "InOrganic mineral";

// Sewage of one person a year, kg of N, P, K, S, Ca, Mg, Na and H.
constexpr std::array<double, 9> kSewagePerPerson = {0.0, 6.4, 0.85, 1.77, 0.85, 2.0, 0.7, 7.68, 0.0};
// N that an on-site septic package lets reach water, kg per person a year.
constexpr double kPackageNToWaterPerPerson = 1.0;
constexpr double kPackageExportedShare = 0.3;
constexpr double kSepticNToWaterShare = 0.7;

// Anion storage of the house's soil when the farm has none, %.
constexpr double kHighAnionStorage = 70.0;
constexpr double kLowAnionStorage = 40.0;
constexpr std::array<int, 3> kHighAnionClimateRegions = {3, 4, 7};
// P to water falls with the anion storage and stops at this storage.
constexpr double kAnionStorageNoPLoss = 120.0;

// Lawn and garden of a house block: the first 0.02 ha is neither; per ha, lawn leaches 4 and
// garden 87 times the rain N deposition factor, and lawn fixes 5000 x 0.15 x 0.065 kg N.
constexpr double kHouseFootprint = 0.02;  // ha
constexpr double kLawnLeachFactor = 4.0;
constexpr double kGardenLeachFactor = 87.0;
constexpr double kMinLeachedNPerHa = 2.0;  // kg N per ha of the block's entered area
constexpr double kLawnFixationPerHa = 5000.0 * 0.15 * 0.065;
constexpr double kRainNOffset = 680.0;
constexpr double kHouseRainTermPerMm = 0.51 / 1500.0;
constexpr double kHouseRunoffP = 0.1;

// Rain on the farm area outside the blocks.
constexpr double kOpenRainNOffset = 650.0;
constexpr double kOpenRainNFactor = 2.0;
constexpr double kOpenFixationN = 0.5;  // kg a year for the whole open area, not per ha
constexpr double kOpenPFactor = 0.12;

double& Budget(int c, int s, int n, int row) { return BlockNutrientBudget(c, s, n, row); }

// Per-ha share of a block amount; a block without area holds nothing per ha.
double PerHa(double amount, double area) { return IsPositive(area) ? amount / area : 0.0; }

void WriteLine(CaseBudgetRows& rows, int c, int s, int line, std::string_view label,
               const std::array<double, 9>& values) {
  rows(c, s, line, 0) = std::string(label);
  for (int n = 1; n <= kNutrients; ++n) rows(c, s, line, n) = platform::FormatFloat("0", RoundTo(values[n]));
}

// P loss texts, BlockPLossTotal and the P loss terms of a block without a risk model.
void SetPLoss(int c, int s, double pLossPerHa, double area) {
  TModelWorkingArrays& w = ModelWorkingArrays;
  TReportStringTables& t = ReportStringTables;
  const double total = pLossPerHa * area;
  w.BlockPLossTotal(s) = total;
  t.BlockPLossTexts(c, s, 1) = platform::FormatFloat("0", RoundTo(total));
  t.BlockPLossTexts(c, s, 2) = platform::FormatFloat("0.0", pLossPerHa);
  for (int k = 3; k <= 5; ++k) t.BlockPLossTexts(c, s, k) = std::string(RiskCategoryNames[1]);
  w.BlockPLossComponents(s, 1) = Budget(c, s, kP, kRowLeachedToWater);
  w.BlockPLossComponents(s, 2) = 0.0;
  w.BlockPLossComponents(s, 3) = 0.0;
}

// Wetland, riparian and trees-and-scrub blocks: rain and a little fixation in, soil P released,
// all of it to water.
void RunUnmanagedBlock(int c, int s, double fixationN, double releaseP, bool setToWaterCode) {
  const TModelWorkingArrays& w = ModelWorkingArrays;
  TReportStringTables& t = ReportStringTables;
  std::array<double, 9> in{}, out{}, change{};
  for (int n = 1; n <= kNutrients; ++n) {
    if (n == kN) {
      Budget(c, s, n, kRowRain) = kWetlandRainN;
      Budget(c, s, n, kRowFixation) = fixationN;
      Budget(c, s, n, kRowLeachedToWater) = kWetlandRainN + fixationN;
    } else if (n == kP) {
      Budget(c, s, n, kRowSoilRelease) = releaseP;
      Budget(c, s, n, kRowRunoffToWater) = releaseP;
    } else {
      Budget(c, s, n, kRowRain) = CalcRainNutrientInput(n, w.ModelMeanRainfall, w.ModelMeanCoast);
      Budget(c, s, n, kRowLeachedToWater) = Budget(c, s, n, kRowRain) + Budget(c, s, n, kRowFixation);
    }
    in[n] = Budget(c, s, n, kRowRain) + Budget(c, s, n, kRowFixation);
    out[n] = Budget(c, s, n, kRowLeachedToWater) + Budget(c, s, n, kRowRunoffToWater);
    change[n] = Budget(c, s, n, kRowSoilRelease);
  }
  WriteLine(t.BudgetInputRows, c, s, 1, kRainFixationLabel, in);
  WriteLine(t.BudgetOutputRows, c, s, 1, kToWaterLabel, out);
  WriteLine(t.BudgetChangeRows, c, s, 1, kInorganicMineralLabel, change);
  t.BudgetInputRowCount(c, s) = 1;
  t.BudgetOutputRowCount(c, s) = 1;
  t.BudgetChangeRowCount(c, s) = 1;
  t.BudgetInputRowCodes(c, s, 1) = kRainFixationCode;
  if (setToWaterCode) t.BudgetOutputRowCodes(c, s, 1) = kToWaterCode;

  SetPLoss(c, s, Budget(c, s, kP, kRowRunoffToWater), w.ModelBlockAreas(s));
}

double HouseAnionStorage(int climateRegion) {
  const double farmMean = ModelWorkingArrays.ModelMeanAnionStorage;
  if (IsPositive(farmMean)) return farmMean;
  const bool high = std::find(kHighAnionClimateRegions.begin(), kHighAnionClimateRegions.end(),
                              climateRegion) != kHighAnionClimateRegions.end();
  return high ? kHighAnionStorage : kLowAnionStorage;
}

}  // namespace

void RunWetlandBlock(int RunIndex, int BlockNo) {
  RunUnmanagedBlock(RunIndex, BlockNo, kWetlandFixationN, kWetlandSoilReleaseP, true);
}

void RunRiparianBlock(int RunIndex, int BlockNo) { RunWetlandBlock(RunIndex, BlockNo); }

void RunTreesAndScrubBlock(TBlockV6& Block, int RunIndex, int BlockNo) {
  const bool pines = Block.BushType == kPinesBushType;
  // The output line's code stays as it was: readers of the codes find no "To water" code here.
  RunUnmanagedBlock(RunIndex, BlockNo, pines ? kPinesFixationN : kWetlandFixationN,
                    pines ? kPinesSoilReleaseP : kWetlandSoilReleaseP, false);
}

void RunHouseBlock(TBlockV6& Block, int ClimateRegion, int RunIndex, int BlockNo) {
  TModelWorkingArrays& w = ModelWorkingArrays;
  TReportStringTables& t = ReportStringTables;
  const int c = RunIndex;
  const int s = BlockNo;
  const double area = w.ModelBlockAreas(s);
  const double anion = HouseAnionStorage(ClimateRegion);
  const double people = Block.People;
  const double rain = Block.Rain;

  for (int n = 1; n <= kNutrients; ++n) {
    const double load = people * kSewagePerPerson[n];
    double toWater = 0.0, exported = 0.0;
    switch (Block.SewageDisposal) {
      case kReticulationOrCompost:
        exported = load;
        break;
      case kOnSiteSepticPackage:
        toWater = n == kN ? people * kPackageNToWaterPerPerson : (1.0 - kPackageExportedShare) * load;
        exported = kPackageExportedShare * load;
        break;
      default:
        toWater = n == kN ? kSepticNToWaterShare * load : load;
        break;
    }
    if (n == kP) toWater *= std::min(1.0, 1.0 - anion / kAnionStorageNoPLoss);

    Budget(c, s, n, kRowSewage) = PerHa(load, area);
    Budget(c, s, n, kRowSewageToWater) = PerHa(toWater, area);
    Budget(c, s, n, kRowExported) = PerHa(exported, area);
    const double retained =
        Budget(c, s, n, kRowSewage) - Budget(c, s, n, kRowSewageToWater) - Budget(c, s, n, kRowExported);
    if (n == kN) Budget(c, s, n, kRowToAtmosphere) = retained;
    if (n == kP) Budget(c, s, n, kRowInorganicChange) = retained;
    Budget(c, s, n, kRowRain) = CalcRainNutrientInput(n, rain, Block.Coast);

    if (n == kN) {
      // A block no larger than the house has no lawn, and its leaching falls to the floor.
      const double rainTerm = rain * kHouseRainTermPerMm;
      const double garden = std::min(Block.AreaCultivated * area / 100.0, area - kHouseFootprint);
      const double lawn = std::max(0.0, area - kHouseFootprint - garden);
      const double leached = std::max(
          (kLawnLeachFactor * lawn + kGardenLeachFactor * garden) * CalcRainNDeposition(rain - kRainNOffset),
          kMinLeachedNPerHa * Block.Area);
      Budget(c, s, n, kRowFixation) = PerHa(lawn * kLawnFixationPerHa, area);
      Budget(c, s, n, kRowLeachedToWater) = PerHa(leached, area) + rainTerm;
      Budget(c, s, n, kRowOrganicChange) =
          Budget(c, s, n, kRowLeachedToWater) - Budget(c, s, n, kRowRain) - Budget(c, s, n, kRowFixation);
    } else if (n == kP) {
      Budget(c, s, n, kRowRunoffToWater) = kHouseRunoffP;
      Budget(c, s, n, kRowOrganicChange) = kHouseRunoffP;
    } else {
      Budget(c, s, n, kRowLeachedToWater) = Budget(c, s, n, kRowRain);
    }
    w.HouseExportedNutrients(n) += Budget(c, s, n, kRowExported) * Block.Area;
  }

  std::array<double, 9> rainFix{}, sewage{}, exported{}, atmosphere{}, water{}, organic{}, inorganic{};
  for (int n = 1; n <= kNutrients; ++n) {
    rainFix[n] = Budget(c, s, n, kRowRain) + Budget(c, s, n, kRowFixation);
    sewage[n] = Budget(c, s, n, kRowSewage);
    exported[n] = Budget(c, s, n, kRowExported);
    atmosphere[n] = Budget(c, s, n, kRowToAtmosphere);
    water[n] = Budget(c, s, n, kRowSewageToWater) + Budget(c, s, n, kRowLeachedToWater) +
               Budget(c, s, n, kRowRunoffToWater);
    organic[n] = -Budget(c, s, n, kRowOrganicChange);
    inorganic[n] = Budget(c, s, n, kRowInorganicChange);
  }
  WriteLine(t.BudgetInputRows, c, s, 1, kRainFixationLabel, rainFix);
  WriteLine(t.BudgetInputRows, c, s, 2, kSewageLabel, sewage);
  WriteLine(t.BudgetOutputRows, c, s, 1, kExportedLabel, exported);
  WriteLine(t.BudgetOutputRows, c, s, 2, kToAtmosphereLabel, atmosphere);
  WriteLine(t.BudgetOutputRows, c, s, 3, kToWaterLabel, water);
  WriteLine(t.BudgetChangeRows, c, s, 1, kOrganicLabel, organic);
  WriteLine(t.BudgetChangeRows, c, s, 2, kHouseInorganicLabel, inorganic);
  t.BudgetInputRowCount(c, s) = 2;
  t.BudgetOutputRowCount(c, s) = 3;
  t.BudgetChangeRowCount(c, s) = 2;
  t.BudgetInputRowCodes(c, s, 1) = kRainFixationCode;
  t.BudgetOutputRowCodes(c, s, 3) = kToWaterCode;

  SetPLoss(c, s, water[kP], area);
}

void AddBlockRainNutrientInputs(int RunIndex, double Area) {
  if (!IsPositive(Area)) return;
  const TModelWorkingArrays& w = ModelWorkingArrays;
  const int c = RunIndex;
  for (int n = 1; n <= kNutrients; ++n) {
    if (n == kN) {
      const double b = kOpenRainNFactor * CalcRainNDeposition(w.ModelMeanRainfall - kOpenRainNOffset) * Area;
      Budget(c, kFarmSlot, n, kRowRain) += b;
      Budget(c, kFarmSlot, n, kRowFixation) += kOpenFixationN;
      Budget(c, kFarmSlot, n, kRowLeachedToWater) += b + kOpenFixationN;
    } else if (n == kP) {
      const double b = CalcRainfallFactor(w.ModelMeanRainfall) * kOpenPFactor * Area;
      Budget(c, kFarmSlot, n, kRowSoilRelease) += b;
      Budget(c, kFarmSlot, n, kRowRunoffToWater) += b;
    } else {
      const double b = CalcRainNutrientInput(n, w.ModelMeanRainfall, w.ModelMeanCoast) * Area;
      Budget(c, kFarmSlot, n, kRowRain) += b;
      Budget(c, kFarmSlot, n, kRowLeachedToWater) += b;
    }
  }
}

}  // namespace tarvo::farm
