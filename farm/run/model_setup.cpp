/*
 * Prepares one farm for a model run by turning its entered inputs into stock units, feed demand,
 * block areas, soil classes and area-weighted means. SetupFarmModelVariables has to come first,
 * because it fixes the climate index and the input flags that SetupBlockModelVariables looks up.
 * That second step fills the block types, areas and rotation marks, from which ResetFarmTotals
 * builds the farm totals and then shrinks the rotation blocks.
 * SetFodderBlockSiteFromPastoralBlocks gives a fodder-crop block the mean site of those rotation
 * blocks, weighted by the areas then in the arrays. State passes between the steps through the one
 * global ModelWorkingArrays, so two farms cannot be set up side by side. The cost sums at the end
 * read the nutrient budgets of a case.
 */
#include "farm/run/model_setup.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <type_traits>

#include "farm/checks/check_preparation.h"
#include "farm/data/UdataMonthlyData.h"
#include "farm/inputs/farm_queries.h"
#include "farm/data/float_compare.h"
#include "farm/inputs/input_defaults.h"
#include "farm/processes/block_soil_inputs.h"
#include "farm/data/model_state.h"
#include "farm/science/climate.h"
#include "farm/science/soil_nutrients.h"
#include "farm/science/soil_parameters.h"
#include "platform/number_format.h"

// Reads: the farm tree (farm, blocks and their months, stock reconciliation, other stock, wintering
// pads) and ModelBlockCount. Writes: the farm scalars, flags, areas and site means of
// ModelWorkingArrays, the per-block tables, and the case's block cells of ReportStringTables.
namespace tarvo::farm {
namespace {

// The values are table subscripts as well as codes: they index kHeadStockUnits, the stock-unit
// cells and the pad array, so renumbering one shifts all of those.
enum AnimalType : int {
  kDairy = 1,
  kReplacements = 2,
  kSheep = 3,
  kBeef = 4,
  kDeer = 5,
  kDairyGoats = 6,
  kOutdoorPigs = 7,
  kOtherStock = 8
};
// Unscoped, so the integer BlockType of the farm tree compares with these names directly. Types
// above 10 can occur and land in the default case of ResetFarmTotals.
enum BlockKind : int {
  kPastoral = 1,
  kFodderCrop = 2,
  kCutCarry = 3,
  kFruit = 4,
  kCrop = 5,
  kOutdoorPigBlock = 6,
  kTreesScrub = 7,
  kRiparian = 8,
  kWetland = 9,
  kHouse = 10
};
constexpr int kRotationPastureType = 2;  // PastureBlockType of a pastoral block in the fodder rotation

// Stocking.
constexpr double kMEPerStockUnit = 6000.0;                      // MJ a year
// Works out at 0.025025, so 1000 kg of milk solids make about 25 stock units. Multiplied by
// kMEPerStockUnit again it gives 150.15 MJ for a kilogram.
constexpr double kMilkSolidsStockUnits = 14.3 * 10.5 / 6000.0;  // stock units per kg milk solids
constexpr double kReplacementShare[4] = {0, 0.01, 0.04, 0.17};  // of dairy, by DairyReplaceFate 1..3
constexpr double kHeadStockUnits[7] = {0, 7.0, 4.0, 1.2, 5.0, 2.0, 1.2};  // per head, types 1..6
constexpr double kBreedingPigStockUnits = 1.0;                            // sows, boars, gilts
constexpr double kWeanerStockUnits = 0.6;
constexpr int kReconRows = 30;
constexpr int kFirstMonthField = 3, kLastMonthField = 14;  // July .. June

// Lanes and races taken off the blocks when the farm area is not entered.
constexpr double kDairyLaneShare = 0.015;
constexpr double kOtherLaneShare = 0.01;

// Site means when no block counts for them.
constexpr double kDefaultMeanRainfall = 1200.0;  // mm/yr
constexpr double kDefaultMeanCoast = 25.0;       // km
constexpr double kDefaultMeanAnionStorage = 50.0;
constexpr int kAnionStorageParam = 23;
constexpr int kSandTopsoilTexture = 11;
constexpr int kSolidEffluentKinds = 11;

// Soil class values of a block with no soil group.
constexpr int kDefaultSubsoilClay = 20;
constexpr int kDefaultDrainageClass = 2;

// Animal product factors of milk by OADmilk option 1..6.
constexpr double kMilkProductN = 0.078, kMilkProductP = 0.035;
// Entry 0 only fills the place of a missing option, so that the option number is the subscript;
// SetAnimalProductFactors checks the range before it reads here.
constexpr double kOADMilkNScale[7] = {0, 1.0, 0.8, 0.97, 0.97, 0.93, 0.9};
constexpr double kOADMilkPScale[7] = {0, 1.0, 0.7, 0.95, 0.95, 0.9, 0.85};
constexpr double kGoatProductN = 0.035;
constexpr double kNonMerinoProductP = 0.01;

// Supplement classes by general type 1..5 without storage inputs.
constexpr int kStandardStorageLoss[6] = {0, 3, 3, 3, 3, 3};
constexpr int kStandardPaddockUtilisation[6] = {0, 2, 2, 3, 3, 2};
constexpr int kStandardFeederUtilisation[6] = {0, 1, 1, 1, 1, 1};
constexpr int kConcentratePaddockUtilisation = 3;

// A fodder-crop copy without rotation area keeps these soil values.
constexpr int kNoRotationSoilOrder = 2, kNoRotationSoilGroup = 1;
constexpr int kSoilOrders = 14, kSoilGroups = 7;
// Soil order of each soil group 1..7 when the rotation has none (group 5 also sets texture 1).
constexpr int kOrderOfGroup[8] = {2, 2, 1, 10, 9, 2, 6, 11};
constexpr double kDrainedAreaScale = 0.8;
constexpr int kMaxDrainageCondition = 3;

TModelWorkingArrays& W() { return ModelWorkingArrays; }

// The twelve climate-station months of a block.
using MonthMember = double TBlockV6::*;
// Pointers to members let a month number pick one of twelve separately named fields. Entry 0 is
// null so that month 1 sits at subscript 1; loops over these tables must start at 1, as going
// through the null entry is undefined.
constexpr MonthMember kStationRain[13] = {nullptr,
                                          &TBlockV6::VCSRain1,
                                          &TBlockV6::VCSRain2,
                                          &TBlockV6::VCSRain3,
                                          &TBlockV6::VCSRain4,
                                          &TBlockV6::VCSRain5,
                                          &TBlockV6::VCSRain6,
                                          &TBlockV6::VCSRain7,
                                          &TBlockV6::VCSRain8,
                                          &TBlockV6::VCSRain9,
                                          &TBlockV6::VCSRain10,
                                          &TBlockV6::VCSRain11,
                                          &TBlockV6::VCSRain12};
constexpr MonthMember kStationPET[13] = {nullptr,
                                         &TBlockV6::VCSPET1,
                                         &TBlockV6::VCSPET2,
                                         &TBlockV6::VCSPET3,
                                         &TBlockV6::VCSPET4,
                                         &TBlockV6::VCSPET5,
                                         &TBlockV6::VCSPET6,
                                         &TBlockV6::VCSPET7,
                                         &TBlockV6::VCSPET8,
                                         &TBlockV6::VCSPET9,
                                         &TBlockV6::VCSPET10,
                                         &TBlockV6::VCSPET11,
                                         &TBlockV6::VCSPET12};
constexpr MonthMember kStationTemp[13] = {nullptr,
                                          &TBlockV6::VCSTemp1,
                                          &TBlockV6::VCSTemp2,
                                          &TBlockV6::VCSTemp3,
                                          &TBlockV6::VCSTemp4,
                                          &TBlockV6::VCSTemp5,
                                          &TBlockV6::VCSTemp6,
                                          &TBlockV6::VCSTemp7,
                                          &TBlockV6::VCSTemp8,
                                          &TBlockV6::VCSTemp9,
                                          &TBlockV6::VCSTemp10,
                                          &TBlockV6::VCSTemp11,
                                          &TBlockV6::VCSTemp12};
constexpr int kStationClimateSource = 2;

// The braces zero all the months, which SetFodderBlockSiteFromPastoralBlocks relies on when it
// uses one of these as a running sum.
struct BlockClimate {
  MonthValues rain{}, pet{}, temperature{};
};

// Monthly rainfall, PET and temperature of a block from its own climate inputs.
BlockClimate ClimateOfBlock(const TFarmDataV6& farm, TBlockV6& b) {
  // Holds the right region only after SetupFarmModelVariables has run for this farm.
  const int region = W().ModelClimateIndex;
  ClimateStationValues station;
  station.Rain = b.VCSRain;
  station.PET = b.VCSPET;
  station.MeanTemp = b.VCSMeanTemp;
  for (int m = 1; m <= 12; ++m) {
    station.RainMonths[m] = b.*kStationRain[m];
    station.PETMonths[m] = b.*kStationPET[m];
    station.TempMonths[m] = b.*kStationTemp[m];
  }
  // Local copies go to ClimateClassDefaults, so whatever it fills in serves this calculation and
  // the classes entered on the block stay as they were.
  int petSeason = b.PETseason, petClass = b.PET, rainSeason = b.RainSeason;
  ClimateClassDefaults(region, b.topography, b.AnnualPET, petSeason, petClass, rainSeason, b.Coast);
  BlockClimate c;
  // The annual figures are required by the two calls but dropped here; callers that need them add
  // up the months themselves.
  double totalRain = 0, totalPET = 0, meanTemperature = 0;
  GetMonthlyRainfallAndPET(region, farm.NearestTown, rainSeason, petClass, petSeason, b.AnnualPET,
                           GetRainfallClass(b.Rain, rainSeason, b.DailyRainCat), b.Rain, b.ClimateDataSource,
                           station, c.rain, c.pet, totalRain, totalPET);
  GetMonthlyTemperatures(region, farm.NearestTown, b.Altitude, station.TempMonths, station.MeanTemp,
                         b.ClimateDataSource, b.MeanTemp, b.Coast, b.Latitude, c.temperature,
                         meanTemperature);
  return c;
}

// Capping at kMaxBlocks keeps the block loops inside the per-block tables, which are dimensioned
// for that many; further blocks of the tree are left out.
int BlockCount(const TFarmDataV6& farm) { return std::min(ChildCountOfClass<TBlockV6>(&farm), kMaxBlocks); }
// Block numbers run from 1 while children are counted from 0. The result is dereferenced
// unchecked, so b must lie between 1 and BlockCount.
TBlockV6& BlockOf(const TFarmDataV6& farm, int b) { return *ChildOfClass<TBlockV6>(&farm, b - 1); }

// The farm's pad of a type, without adding one.
const TWinterPadV6* FindWinterPad(const TFarmDataV6& farm, int type) {
  const int n = ChildCountOfClass<TWinterPadV6>(&farm);
  for (int i = 0; i < n; ++i) {
    const TWinterPadV6* pad = ChildOfClass<TWinterPadV6>(&farm, i);
    if (pad->animaltype == type) return pad;
  }
  // Null is an ordinary answer here and means that the farm has no pad of this type, so callers
  // must test for it.
  return nullptr;
}

// Largest monthly number of a reconciliation row.
template <class Get>
int LargestMonthlyNumber(Get get, int row) {
  // Starting from 0 makes a row without animals give 0. The peak is taken, not the sum: months of
  // 120, 150 and 140 give 150, whereas adding them would count the same animals repeatedly.
  int largest = 0;
  for (int field = kFirstMonthField; field <= kLastMonthField; ++field)
    largest = std::max(largest, get(field, row));
  return largest;
}

// Stock units from the reconciliation's animal counts, used when one has been entered. Each count
// of types 1 to 6 is multiplied by its units per head, so 100 animals of type 1 make 700 units and
// 100 of type 4 make 500.
void SetStockUnitsFromRecon(TFarmDataV6& farm) {
  TModelWorkingArrays& w = W();
  TStockReconV6& r = *farm.GetStockRecon();
  const double counts[7] = {
      0, r.Count_Dairy, r.Count_Dairyrepl, r.Count_sheep, r.Count_beef, r.Count_deer, r.Count_goats};
  for (int t = kDairy; t <= kDairyGoats; ++t) w.AnimalTypeStockUnits(t) = counts[t] * kHeadStockUnits[t];
  const TOutDoorPigNumbersV6& p = *r.GetOutDoorPigNumbers();
  // Breeding pigs count 1.0 and weaners 0.6 whichever source they come from: 10 sows, 1 boar and
  // 20 weaners give 11 + 12 = 23 stock units.
  w.AnimalTypeStockUnits(kOutdoorPigs) =
      (p.NumberSows + p.NumberBoars + p.NumberGilts) * kBreedingPigStockUnits +
      (p.WeanersFromOutdoor + p.WeanersBrought) * kWeanerStockUnits;
  w.AnimalTypeStockUnits(kOtherStock) = CalcOtherStockUnits(*farm.GetOtherStock());

  // The three herds can peak in different months, so this sum of their separate peaks may be
  // higher than the number of cows present in one month.
  int cows = 0;
  for (int herd = 1; herd <= 3; ++herd) cows += DairyHerdPeakNumber(r, herd);
  w.ModelDairyCowNumber = cows;
  auto goat = [&](int field, int row) { return r.GetGoatValue(field, row); };
  for (int row = 1; row <= kReconRows; ++row) {
    // Field 1 of a row is its class, not a number of animals; the monthly numbers start at
    // kFirstMonthField.
    const int cls = r.GetGoatValue(1, row);
    if (cls == 1 || cls == 2) w.ModelMilkingGoatNumber += LargestMonthlyNumber(goat, row);
  }
}

// The other source of stock units, for a farm without a reconciliation. Sheep, beef and deer rates
// are already stock units and are taken over as they stand, while dairy is derived from milk
// production.
void SetStockUnitsFromStockingRates(TFarmDataV6& farm) {
  TModelWorkingArrays& w = W();
  // 100000 kg of milk solids give 2502.5 stock units. The replacements below are a share of this
  // cell, so it has to be set first; with fate 3 they come to 0.17 x 2502.5, about 425.
  w.AnimalTypeStockUnits(kDairy) = farm.MilkSolids * kMilkSolidsStockUnits;
  if (farm.DairyReplaceFate >= 1 && farm.DairyReplaceFate <= 3)
    w.AnimalTypeStockUnits(kReplacements) =
        w.AnimalTypeStockUnits(kDairy) * kReplacementShare[farm.DairyReplaceFate];
  w.AnimalTypeStockUnits(kSheep) = farm.SRSheep;
  w.AnimalTypeStockUnits(kBeef) = farm.SRBeef;
  w.AnimalTypeStockUnits(kDeer) = farm.SRDeer;
  w.AnimalTypeStockUnits(kOutdoorPigs) = 0.0;
  w.AnimalTypeStockUnits(kOtherStock) = CalcOtherStockUnits(*farm.GetOtherStock());
  w.ModelDairyCowNumber = farm.SRDairy;
  w.ModelMilkingGoatNumber = 0;
}

void SetWinterPadTables(TFarmDataV6& farm) {
  TModelWorkingArrays& w = W();
  // The pad GetWinterPad gives is the first of its type, as FindWinterPad would find it; only the
  // sheep's pad is looked for without being added.
  std::array<const TWinterPadV6*, kAnimalTypes + 1> pads{};
  // These five types go through GetWinterPad, which adds a missing pad to the farm, so the pointer
  // can be used on the next line without a null test.
  for (int t : {kDairy, kReplacements, kBeef, kDeer, kDairyGoats}) {
    pads[t] = farm.GetWinterPad(t);
    w.WinterPadGrazingMethod(t) = pads[t]->GrazingMethod;
  }
  // This entry may stay null, unlike the five above, and the lambda below then reads it as a pad
  // without hard autumn grazing.
  pads[kSheep] = FindWinterPad(farm, kSheep);
  auto padAutumnHard = [&](int t) {
    const TWinterPadV6* pad = pads[t];
    return pad != nullptr && pad->AutumnHard;
  };
  // Either source is enough: hard grazing on the farm's own pad, or the separate graze-off flag.
  // Replacements and dairy goats have no such flag here, so their pad alone decides.
  w.AutumnHardGrazing(kDairy) = padAutumnHard(kDairy) || farm.GrazeoffAutumnHard_dairy;
  w.AutumnHardGrazing(kReplacements) = padAutumnHard(kReplacements);
  w.AutumnHardGrazing(kSheep) = padAutumnHard(kSheep) || farm.GrazeoffAutumnHard_sheep;
  w.AutumnHardGrazing(kBeef) = padAutumnHard(kBeef) || farm.GrazeoffAutumnHard_beef;
  w.AutumnHardGrazing(kDeer) = padAutumnHard(kDeer) || farm.GrazeoffAutumnHard_deer;
  w.AutumnHardGrazing(kDairyGoats) = padAutumnHard(kDairyGoats);
  w.AutumnHardGrazing(kOtherStock) = false;
}

// The farm data flags of the run: those the run's check worked out, or worked out here. Checked
// builds work them out anyway and stop the run when the kept ones differ, so that a stage that
// comes to change the tree between the check and the set-up fails the tests.
void SetFarmDataFlags(TFarmDataV6& farm, TFarmInputFlags& flags) {
  // When flags kept by the check are available they are used as they are; otherwise they are
  // worked out from the tree, and there is nothing to compare them with.
  if (!TakeCheckedFarmDataFlags(farm, flags)) {
    GetFarmDataFlags(farm, flags);
    return;
  }
  if constexpr (kCheckedTables) {
    // memcmp also compares padding bytes, whose content is unspecified, so a struct with padding
    // could differ although its flags agree. Because this function is not a template, the
    // assertion is tested even in builds that leave the comparison out.
    static_assert(std::has_unique_object_representations_v<TFarmInputFlags>, "flags compare bytewise");
    TFarmInputFlags fresh;
    GetFarmDataFlags(farm, fresh);
    if (std::memcmp(&fresh, &flags, sizeof flags) != 0)
      throw std::logic_error("The farm data flags changed between the check and the model set-up");
  }
}

// Spreads the flags of one block over tables indexed by block number. SetBlockPastureQuality reads
// them from there, so this must have run for the block before SetupBlockModelVariables.
void StoreBlockInputFlags(int b, const TBlockDataFlags& f) {
  TBlockInputFlags& k = W().BlockInputFlags;
  k.Snow(b) = f.Snow;
  k.SoilTypeChosen(b) = f.SoilTypeChosen;
  k.WetlandData(b) = f.WetlandData;
  k.PastoralRiparianData(b) = f.PastoralRiparianData;
  k.MonthlyPastureQuality(b) = f.MonthlyPastureQuality;
  k.MonthlyPastureN(b) = f.MonthlyPastureN;
  k.MonthlyPastureP(b) = f.MonthlyPastureP;
  k.PastureData(b) = f.PastureData;
  k.IrrigationWaterData(b) = f.IrrigationWaterData;
  k.RiparianBlockData(b) = f.RiparianBlockData;
  k.WetlandContributions(b) = f.WetlandContributions;
  k.LimeData(b) = f.LimeData;
  k.PriorAnimalData(b) = f.PriorAnimalData;
  k.EffluentMonths(b) = f.EffluentMonths;
}

// Gives the five general supplement types their storage-loss and utilisation classes, from the
// farm's inputs when storage was entered and from the standard tables otherwise.
void SetSupplementDefaults(const TFarmDataV6& farm) {
  TModelWorkingArrays& w = W();
  if (w.FarmInputFlags.SupplementStorageEntered) {
    // The numbers in the field names do not follow the supplement types: types 3 and 4 share field
    // 4, and type 5 takes field 3. The feeder list below has the same crossing.
    const int loss[6] = {
        0, farm.StorageLoss1, farm.StorageLoss2, farm.StorageLoss4, farm.StorageLoss4, farm.StorageLoss3};
    // Types 3 and 4 have a fixed class in the paddock even when storage was entered. It is the
    // same 3 that the standard table gives them.
    const int paddock[6] = {0,
                            farm.UtilInPaddock1,
                            farm.UtilInPaddock2,
                            kConcentratePaddockUtilisation,
                            kConcentratePaddockUtilisation,
                            farm.UtilInPaddock3};
    const int feeder[6] = {
        0, farm.UtilInBin1, farm.UtilInBin2, farm.UtilInBin4, farm.UtilInBin4, farm.UtilInBin3};
    for (int k = 1; k <= 5; ++k) {
      w.DefaultStorageLossClass(k) = loss[k];
      w.DefaultPaddockUtilisationClass(k) = paddock[k];
      w.DefaultFeederUtilisationClass(k) = feeder[k];
    }
    return;
  }
  for (int k = 1; k <= 5; ++k) {
    w.DefaultStorageLossClass(k) = kStandardStorageLoss[k];
    w.DefaultPaddockUtilisationClass(k) = kStandardPaddockUtilisation[k];
    w.DefaultFeederUtilisationClass(k) = kStandardFeederUtilisation[k];
  }
}

// Hands the block's typASC value, its S-map value and its own AEC to SoilParameter together, which
// settles the one to use; a topsoil texture of 11 is passed on as the sand case.
double AnionStorage(TBlockV6& block) {
  int32_t order = 0, group = 0;
  GetBlockSoilOrderAndGroup(block, order, group);
  return SoilParameter(kAnionStorageParam, order, group, block.typASC, block.GetSmapSibling()->AEC, block.AEC,
                       block.Topsoiltexture == kSandTopsoilTexture);
}

// Area-weighted means over the entered block areas, not the reduced ones in ModelBlockAreas. With
// 30 ha at 1000 mm and 10 ha at 1400 mm the rainfall is 44000 / 40 = 1100 mm.
void SetSiteMeans(const TFarmDataV6& farm) {
  TModelWorkingArrays& w = W();
  double rainArea = 0, rain = 0, siteArea = 0, coast = 0, anion = 0;
  for (int b = 1; b <= BlockCount(farm); ++b) {
    TBlockV6& block = BlockOf(farm, b);
    const double a = block.Area;
    if (block.BlockType == kPastoral || block.BlockType == kCrop) {
      rainArea += a;
      rain += block.Rain * a;
    }
    // A wider set of blocks than for rainfall: cut-and-carry and fruit blocks count towards coast
    // distance and anion storage but not towards rain. That is why two area sums are kept.
    if (block.BlockType == kPastoral || block.BlockType == kCutCarry || block.BlockType == kFruit ||
        block.BlockType == kCrop) {
      siteArea += a;
      coast += block.Coast * a;
      anion += AnionStorage(block) * a;
    }
  }
  // The test prevents a division by zero. A farm with only trees, for example, has no counting
  // block and gets 1200 mm, 25 km and 50.
  w.ModelMeanRainfall = IsPositive(rainArea) ? rain / rainArea : kDefaultMeanRainfall;
  w.ModelMeanCoast = IsPositive(siteArea) ? coast / siteArea : kDefaultMeanCoast;
  w.ModelMeanAnionStorage = IsPositive(siteArea) ? anion / siteArea : kDefaultMeanAnionStorage;
}

// Column 1 holds the nitrogen factor and column 2 the phosphorus factor. ModelNonMerinoFlag must
// be final before this runs, which is why ResetFarmTotals calls it last.
void SetAnimalProductFactors(const TFarmDataV6& farm) {
  TModelWorkingArrays& w = W();
  // Sets a base value for all types first; the dairy and dairy goat rows are then overwritten
  // below, so the loop cannot move after them.
  for (int t = 1; t <= kAnimalTypes; ++t) {
    w.AnimalProductFactors(t, 1) = 0.0;
    w.AnimalProductFactors(t, 2) = w.ModelNonMerinoFlag ? kNonMerinoProductP : 0.0;
  }
  const int k = farm.OADmilk;
  // Option 2 gives 0.078 x 0.8 = 0.0624 for nitrogen and 0.035 x 0.7 = 0.0245 for phosphorus. An
  // option outside 1..6 gives 0 and does not index past the scale tables.
  w.AnimalProductFactors(kDairy, 1) = k >= 1 && k <= 6 ? kMilkProductN * kOADMilkNScale[k] : 0.0;
  w.AnimalProductFactors(kDairy, 2) = k >= 1 && k <= 6 ? kMilkProductP * kOADMilkPScale[k] : 0.0;
  w.AnimalProductFactors(kDairyGoats, 1) = kGoatProductN;
  w.AnimalProductFactors(kDairyGoats, 2) = 0.0;
}

// Adds one block to the farm's effluent areas, using ModelBlockAreas as left by the rotation
// deduction. ResetFarmTotals therefore calls it only after that deduction, and after zeroing the
// totals.
void AddEffluentAreas(TBlockV6& block, int b) {
  TModelWorkingArrays& w = W();
  const double area = w.ModelBlockAreas(b);
  const bool pastoral = block.BlockType == kPastoral;
  // AreaEffluent is a percentage that applies to pastoral blocks only; other blocks count whole. A
  // 50 ha pastoral block with 40 percent counts as 20 ha.
  const double f = pastoral ? block.AreaEffluent / 100.0 : 1.0;
  if (block.LiquidEffluentBlock) w.ModelLiquidEffluentArea += area * f;
  if (block.BlockEffWPliquid) w.ModelPadEffluentArea += area * f;
  // A block that takes both pond and pad liquid appears in both separate totals above but just
  // once here: 20 ha stays 20 ha in the combined area, not 40.
  if (block.LiquidEffluentBlock || block.BlockEffWPliquid) {
    w.BlockReceivesLiquidEffluent(b) = true;
    w.ModelEffluentArea += area * f;
    if (pastoral) w.ModelPastoralEffluentArea += area * f;
  }
  if (block.EffImportDairy) w.ModelDairyImportEffluentArea += area * f;
  if (block.EffImportPig) w.ModelPigImportEffluentArea += area * f / 100.0;
  if (block.EffVillage) w.ModelVillageEffluentArea += area;
  const int n = ChildCountOfClass<TSolidEffAppV6>(&block);
  for (int i = 0; i < n; ++i) {
    const int kind = ChildOfClass<TSolidEffAppV6>(&block, i)->SolidEffType;
    // The range test protects the table, which is indexed by kind from 1 to 11; applications with
    // another kind are passed over.
    if (kind >= 1 && kind <= kSolidEffluentKinds) w.ModelSolidEffluentArea(kind) += area;
  }
}

void SetBlockSoilClasses(TBlockV6& block, int b, int order, int group) {
  TModelWorkingArrays& w = W();
  const TSmapSiblingV6& smap = *block.GetSmapSibling();
  // A block without a soil group gets the fixed values 20, 2 and 2, since there is nothing to look
  // up. Fruit and crop blocks go through the lookups regardless of their group.
  if (block.BlockType != kFruit && block.BlockType != kCrop && group < 1) {
    w.BlockSubsoilClay(b) = kDefaultSubsoilClay;
    w.BlockDrainageClass(b) = kDefaultDrainageClass;
    w.BlockDrainageSelect(b) = kDefaultDrainageClass;
  } else {
    w.BlockSubsoilClay(b) =
        DefaultSubsoilClay(block.TextureGroup, order, group, block.Subclay, smap.Subclay, block.typclay);
    w.BlockDrainageClass(b) =
        RoundToInt(SoilParameter(DrainageClassParam, order, group, block.typDrainClass,
                                 smap.ProfileDrainageClass, block.ProfileDrainageClass, false));
    // Starts from the drainage class stored just above, so the two assignments must keep this
    // order.
    w.BlockDrainageSelect(b) = SelectBoundedValue(w.BlockDrainageClass(b), block.DrainageMethod,
                                                  block.PugOccurrence, block.PropDrained);
  }
  // Uses the subsoil clay from whichever branch ran, the default of 20 included, so it has to stay
  // after both.
  w.BlockSoilFactor(b) =
      CalcTypeIncreaseFactor(block.ProfileDrainageClass, block.PugOccurrence, w.BlockSubsoilClay(b));
}

// Fills the twelve monthly energy and digestibility cells of a block, either from its month
// children or from defaults for the climate region and pasture type.
void SetBlockPastureQuality(TBlockV6& block, int b) {
  TModelWorkingArrays& w = W();
  const int months = ChildCountOfClass<TBlockMonthV6>(&block);
  if (w.BlockInputFlags.MonthlyPastureQuality(b)) {
    for (int m = 1; m <= 12; ++m) {
      // A block can have fewer than twelve month children; leaving the loop here avoids asking for
      // a child that does not exist.
      if (m > months) break;
      const TBlockMonthV6& month = *ChildOfClass<TBlockMonthV6>(&block, m - 1);
      w.BlockMonthlyPastureME(b, m) = month.PastureME;
      w.BlockMonthlyPastureDigestibility(b, m) = month.PastureDigest;
    }
    return;
  }
  PerMonth me{};
  Table<int32_t, kMonthDim> digestibility{};
  DefaultMonthlyPastureDigestibility(w.ModelClimateIndex, block.pasturetype, me, digestibility);
  for (int m = 1; m <= 12; ++m) {
    w.BlockMonthlyPastureME(b, m) = me(m);
    w.BlockMonthlyPastureDigestibility(b, m) = digestibility(m);
  }
}

// The pastoral blocks' cultivation adjustment reads the rotation from these totals: the areas as
// entered, before the fodder crops take theirs from the rotation blocks. Only a farm with both
// fodder crops and rotation blocks rotates its crops through pasture.
void SetFodderRotationTotals() {
  TModelWorkingArrays& w = W();
  auto& rotation = w.FodderRotationTotals;
  rotation.FodderCropArea = w.ModelFodderCropArea;
  rotation.RotationPastoralArea = w.ModelFodderRotationArea;
  rotation.RotatesThroughPastoralBlocks = w.ModelFodderCropArea > 0.0 && w.ModelFodderRotationArea > 0.0;
}

}  // namespace

// First step of the set-up, for the farm as a whole. It works from the general to the dependent:
// flags, then animal types, then stock units, then what rests on those.
void SetupFarmModelVariables(TFarmDataV6& Farm, int Case) {
  TModelWorkingArrays& w = W();
  if (!Farm.ExpressMode) {
    // Changes the farm tree itself, not just the working arrays: outside express mode both express
    // inputs are cleared, so code that reads them later finds none.
    Farm.Expressyearlings = false;
    Farm.ExpressEffluentArea = 0;
  }
  w.ModelClimateIndex = RegionOfTown(Farm.Region, Farm.NearestTown);
  SetFarmDataFlags(Farm, w.FarmInputFlags);
  // Depends on StockReconEntered and thus on the flags of the line above; the type count then
  // depends on this result.
  GetAnimalClassFlags(Farm, w.FarmInputFlags.StockReconEntered, w.AnimalTypePresent);
  w.ModelAnimalTypeCount = CountAnimalClasses(w.AnimalTypePresent);
  w.ModelGrazedBlockCount = CountGrazedBlocks(Farm);
  w.ModelPondFrequency = Farm.FDEPondFrequency;

  if (w.FarmInputFlags.StockReconEntered)
    SetStockUnitsFromRecon(Farm);
  else
    SetStockUnitsFromStockingRates(Farm);
  // Annual energy demand in MJ. The 2502.5 stock units of 100000 kg of milk solids become 15015000
  // MJ.
  for (int t = 1; t <= kAnimalTypes; ++t) w.AnimalAnnualME(t) = w.AnimalTypeStockUnits(t) * kMEPerStockUnit;

  SetWinterPadTables(Farm);

  // Blocks share the farm's stock ratios when option 1 or 2 says so, and also when there is no
  // other possibility: a single grazed block, or a single animal type. Three grazed blocks with
  // sheep and beef under option 0 do not; with sheep alone they do.
  w.BlocksTakeFarmStockRatios =
      w.ModelGrazedBlockCount >= 1 && (Farm.BlockStockRatios == 1 || Farm.BlockStockRatios == 2 ||
                                       w.ModelGrazedBlockCount == 1 || w.ModelAnimalTypeCount == 1);

  // Cleared before the loop, which only ever sets it, so that the previous farm's answer does not
  // carry over.
  w.FarmHasFodderCrop = false;
  for (int b = 1; b <= BlockCount(Farm); ++b) {
    TBlockV6& block = BlockOf(Farm, b);
    StoreBlockInputFlags(b, GetBlockDataFlags(block));
    if (block.BlockType == kFodderCrop) w.FarmHasFodderCrop = true;
    ReportStringTables.CaseBlockNames(Case, b) = block.Name;
    ReportStringTables.CaseBlockTypes(Case, b) = block.BlockType;
    platform::FormatFixedTo(ReportStringTables.CaseBlockAreaTexts(Case, b), 1, block.Area);
  }
  // Reads SupplementStorageEntered, so it cannot run before SetFarmDataFlags.
  SetSupplementDefaults(Farm);
}

// An entered farm area is returned unchanged. Otherwise the blocks are added up with an allowance
// for lanes: 100 ha of dairy pasture and 20 ha of trees give 120 + 1.5 = 121.5 ha.
double CalcTotalFarmArea(TFarmDataV6& Farm, bool DairyPresent, bool ReplacementsPresent, int AnimalTypeCount,
                         int BlockCount) {
  if (IsNonZero(Farm.TotalFarmArea)) return Farm.TotalFarmArea;
  // Decides whether pastoral blocks count as dairy grazed without being marked so themselves. This
  // holds when blocks follow farm ratios, there is one block or one animal type, or the only two
  // types are dairy and replacements.
  const bool dairyLanes =
      DairyPresent && (Farm.BlockStockRatios > 0 || BlockCount == 1 || AnimalTypeCount == 1 ||
                       (AnimalTypeCount == 2 && ReplacementsPresent));
  double total = 0.0;
  // The parameter BlockCount hides the function of that name in this body, so the capped count is
  // written out. Calling the function here would not compile.
  const int n = std::min(ChildCountOfClass<TBlockV6>(&Farm), kMaxBlocks);
  for (int b = 1; b <= n; ++b) {
    const TBlockV6& block = BlockOf(Farm, b);
    // Fodder crops rotate through pastoral blocks whose area is already in the sum; adding them
    // would count that land twice.
    if (block.BlockType == kFodderCrop) continue;
    total += block.Area;
    if (block.BlockType != kPastoral) continue;
    // The dairy share takes precedence over the Merino test. A Merino block gets no lane allowance
    // unless dairy applies to it.
    if (block.GetStockType(kDairy) || dairyLanes)
      total += block.Area * kDairyLaneShare;
    else if (!block.Merino)
      total += block.Area * kOtherLaneShare;
  }
  return total;
}

// The part of the entered farm area that SumAreaExceptFodderCrop does not account for: 120 ha
// entered against 110 ha gives 10 ha. It is zero when the blocks add up to more, and also when no
// area was entered, although CalcTotalFarmArea then estimates one.
double CalcEffectiveFarmArea(TFarmDataV6& Farm) {
  if (!IsPositive(Farm.TotalFarmArea)) return 0.0;
  return std::max(0.0, Farm.TotalFarmArea - SumAreaExceptFodderCrop(Farm));
}

// Adds the areas as entered, so the result can exceed ModelPastoralArea, from which the fodder
// crops have been deducted.
double SumPastoralBlockArea(TFarmDataV6& Farm) {
  double total = 0.0;
  for (int b = 1; b <= BlockCount(Farm); ++b)
    if (BlockOf(Farm, b).BlockType == kPastoral) total += BlockOf(Farm, b).Area;
  return total;
}

// Needs areas, types and rotation marks fresh from SetupBlockModelVariables. It writes reduced
// areas back into ModelBlockAreas, so a second call without refilling them would deduct the fodder
// crops twice.
void ResetFarmTotals(TFarmDataV6& Farm, bool DairyPresent, bool ReplacementsPresent) {
  TModelWorkingArrays& w = W();
  w.ModelTotalFarmArea = CalcTotalFarmArea(Farm, DairyPresent, ReplacementsPresent,
                                           CountAnimalClasses(w.AnimalTypePresent), w.ModelBlockCount);
  w.ModelEffectiveFarmArea = CalcEffectiveFarmArea(Farm);

  w.ModelPastoralArea = w.ModelFodderCropArea = w.ModelFodderRotationArea = w.ModelCutCarryArea = 0.0;
  w.ModelFruitArea = w.ModelCropArea = w.ModelOutdoorPigArea = w.ModelTreesScrubArea = 0.0;
  w.ModelRiparianArea = w.ModelHouseArea = 0.0;
  w.ModelLiquidEffluentArea = w.ModelPadEffluentArea = w.ModelEffluentArea = w.ModelPastoralEffluentArea =
      0.0;
  w.ModelDairyImportEffluentArea = w.ModelPigImportEffluentArea = w.ModelVillageEffluentArea = 0.0;
  w.ModelSolidEffluentArea.Fill(0.0);
  w.BlockReceivesLiquidEffluent.Fill(false);
  w.ModelMeanRainfall = w.ModelMeanCoast = w.ModelMeanAnionStorage = 0.0;
  // Starts true on a farm with dairy; otherwise the loop sets it at the first pastoral block that
  // is not Merino.
  w.ModelNonMerinoFlag = DairyPresent;
  // The house model adds to it; a farm without a house must not carry the last farm's sewage.
  w.HouseExportedNutrients.Fill(0.0);

  const int n = BlockCount(Farm);
  for (int b = 1; b <= n; ++b) {
    const TBlockV6& block = BlockOf(Farm, b);
    const double area = w.ModelBlockAreas(b);
    switch (block.BlockType) {
      case kPastoral:
        w.ModelPastoralArea += area;
        if (block.PastureBlockType == kRotationPastureType) w.ModelFodderRotationArea += area;
        if (!block.Merino) w.ModelNonMerinoFlag = true;
        break;
      case kFodderCrop:
        // A fodder crop counts with its rotation area instead of its block area, and the cell is
        // overwritten too so that later stages see the same figure.
        w.ModelFodderCropArea += block.FodderRotationArea;
        w.ModelBlockAreas(b) = block.FodderRotationArea;
        break;
      case kCutCarry:
        w.ModelCutCarryArea += area;
        break;
      case kFruit:
        w.ModelFruitArea += area;
        break;
      case kCrop:
        w.ModelCropArea += area;
        break;
      case kOutdoorPigBlock:
        w.ModelOutdoorPigArea += area;
        break;
      case kTreesScrub:
        w.ModelTreesScrubArea += area;
        break;
      case kRiparian:
        w.ModelRiparianArea += area;
        break;
      case kHouse:
        w.ModelHouseArea += area;
        break;
      default:
        break;  // wetland and lysimeter blocks count in no total
    }
  }

  // The fodder crops take their area from the pastoral blocks they rotate through.
  if (w.ModelFodderRotationArea > 0.0) {
    // Rebuilt from zero, as the sum from the first loop still contains the land now given to the
    // crops. A second pass is needed because the shares depend on both complete totals.
    w.ModelPastoralArea = 0.0;
    for (int b = 1; b <= n; ++b) {
      if (w.ModelBlockTypes(b) != kPastoral) continue;
      double& area = w.ModelBlockAreas(b);
      // Each rotation block gives up land in proportion to its size. Before rounding, 30 ha of
      // crops over blocks of 60 and 40 ha take 18 and 12 ha and leave 42 and 28.
      // ModelFodderRotationArea is the divisor throughout, so it must not be updated in this loop.
      if (w.BlockInFodderRotation(b))
        area -= RoundTo(w.ModelFodderCropArea * area / w.ModelFodderRotationArea, -1);
      w.ModelPastoralArea += area;
    }
  }

  SetFodderRotationTotals();
  for (int b = 1; b <= n; ++b) AddEffluentAreas(BlockOf(Farm, b), b);
  SetSiteMeans(Farm);
  SetAnimalProductFactors(Farm);
}

// Copies each block's inputs into the per-block tables that the later steps read in place of the
// tree. Running it again restores the areas that ResetFarmTotals has reduced.
void SetupBlockModelVariables(TFarmDataV6& Farm) {
  TModelWorkingArrays& w = W();
  for (int b = 1; b <= BlockCount(Farm); ++b) {
    TBlockV6& block = BlockOf(Farm, b);
    int32_t order = 0, group = 0;
    GetBlockSoilOrderAndGroup(block, order, group);
    w.BlockSoilOrder(b) = order;
    w.BlockSoilGroup(b) = group;

    w.ModelBlockNames(b) = block.Name;
    w.ModelBlockTypes(b) = block.BlockType;
    double area = block.Area;
    // Other land and headlands are percentages of a crop block: 20 ha with 5 and 10 percent leaves
    // 17 ha as the working area.
    if (block.BlockType == kCrop) area = area * (100.0 - block.OtherArea - block.HeadlandArea) / 100.0;
    w.ModelBlockAreas(b) = area;

    // Only pastoral blocks bring their own topography; trees and scrub are put in class 3 and all
    // remaining types in class 1.
    w.BlockTopographyClass(b) =
        block.BlockType == kPastoral ? block.topography : (block.BlockType == kTreesScrub ? 3 : 1);
    w.BlockHighSupplementRemoval(b) = block.HighSupplementRemoval;
    w.BlockMerino(b) = block.Merino;
    w.BlockFinishingBeef(b) = block.FinishingBeef;
    w.BlockFinishingDeer(b) = block.FinishingDeer;
    w.BlockStreamAccess(b) = block.StreamAccess;
    // Set from PastureBlockType alone, whatever the block type, so readers must also test for a
    // pastoral block, as the loops in this code do.
    w.BlockInFodderRotation(b) = block.PastureBlockType == kRotationPastureType;

    SetBlockSoilClasses(block, b, order, group);
    SetBlockPastureQuality(block, b);
    for (int t = 1; t <= kAnimalTypes; ++t) {
      w.BlockAnimalTypePresent(b, t) = block.GetStockType(t);
      w.BlockAnimalTypeShare(b, t) = block.GetStockUnit(t);
    }
  }
}

// Replaces the soil and climate of a fodder-crop block by means over the pastoral blocks in the
// rotation, weighted by ModelBlockAreas. A QtK of 8 on 30 ha and 12 on 10 ha gives 360 / 40 = 9.
// Both the tree block and its table cells are written.
void SetFodderBlockSiteFromPastoralBlocks(TFarmDataV6& Farm, TBlockV6& Block, int BlockNumber) {
  TModelWorkingArrays& w = W();
  double area = 0, coast = 0, drainage = 0, drainSelect = 0, soilFactor = 0, subClay = 0;
  double carbon = 0, clay = 0, sand = 0, bd = 0, ksat = 0, leaching = 0;
  double olsen = 0, k = 0, ca = 0, mg = 0, na = 0, aec = 0;
  double drainedArea = 0, drEffective = 0, drCondition = 0, texture = 0;
  bool drained = false;
  std::array<double, kSoilOrders + 1> orderArea{};
  std::array<double, kSoilGroups + 1> groupArea{};
  SoilLayerValues wiltingPoint{}, fieldCapacity{}, saturation{};
  BlockClimate climate;
  for (int b = 1; b <= BlockCount(Farm); ++b) {
    // The type test matters here, because the rotation mark may also be set on blocks that are not
    // pastoral.
    if (w.ModelBlockTypes(b) != kPastoral || !w.BlockInFodderRotation(b)) continue;
    TBlockV6& p = BlockOf(Farm, b);
    const double a = w.ModelBlockAreas(b);
    area += a;
    const BlockClimate own = ClimateOfBlock(Farm, p);
    for (int m = 1; m <= 12; ++m) {
      climate.rain[m] += own.rain[m] * a;
      climate.pet[m] += own.pet[m] * a;
      climate.temperature[m] += own.temperature[m] * a;
    }
    coast += p.Coast * a;
    olsen += p.Olsenp * a;
    k += p.QtK * a;
    ca += p.QTCa * a;
    mg += p.QTMg * a;
    na += p.QTna * a;
    aec += p.AEC * a;
    leaching += p.KleachingPot * a;
    drainage += p.ProfileDrainageClass * a;
    drainSelect += w.BlockDrainageSelect(b) * a;
    soilFactor += w.BlockSoilFactor(b) * a;
    subClay += w.BlockSubsoilClay(b) * a;
    carbon += p.carbon * a;
    clay += p.clay * a;
    sand += p.sand * a;
    bd += p.BD * a;
    ksat += p.ksat * a;
    texture += p.TextureGroup * a;
    // Only drained blocks add to these sums, yet the means below divide by the whole rotation
    // area, so undrained land counts as zero.
    if (p.DrainageMethod > 0) {
      drained = true;
      drainedArea += p.PropDrained / 100.0 * a;
      drEffective += p.DrEffectiveArea * a;
      drCondition += p.DrCondition * a;
    }
    const int order = static_cast<int>(w.BlockSoilOrder(b));
    const int group = static_cast<int>(w.BlockSoilGroup(b));
    // Order and group are codes and cannot be averaged, so the area under each is collected to
    // find the largest. Codes outside the range are ignored, which keeps the subscript inside the
    // array.
    if (order >= 1 && order <= kSoilOrders) orderArea[order] += a;
    if (group >= 1 && group <= kSoilGroups) groupArea[group] += a;
    // The layers the block's own water balance works with, whichever source gives them.
    const int topsoilClay =
        DefaultTopsoilClay(p.Topsoiltexture, order, group, p.clay, p.GetSmapSibling()->clay, p.typclay);
    SoilLayerValues sat{}, fc{}, wp{};
    CalcBlockSoilLayers(p, order, group, topsoilClay, sat, fc, wp);
    for (int i = 1; i <= SoilLayerCount; ++i) {
      wiltingPoint[i] += wp[i] * a;
      fieldCapacity[i] += fc[i] * a;
      saturation[i] += sat[i] * a;
    }
  }
  // Without rotation area there is nothing to average and the divisions below would fail. Just
  // these four table cells are set; the block in the tree stays as it is.
  if (!IsPositive(area)) {
    w.BlockSoilOrder(BlockNumber) = kNoRotationSoilOrder;
    w.BlockSoilGroup(BlockNumber) = kNoRotationSoilGroup;
    w.BlockDrainageClass(BlockNumber) = kDefaultDrainageClass;
    w.BlockDrainageSelect(BlockNumber) = kDefaultDrainageClass;
    return;
  }
  int order = 0, group = 0;  // the first of equal largest areas
  for (int i = 1; i <= kSoilOrders; ++i)
    if (orderArea[i] > 0 && (order == 0 || orderArea[i] > orderArea[order])) order = i;
  for (int i = 1; i <= kSoilGroups; ++i)
    if (groupArea[i] > 0 && (group == 0 || groupArea[i] > groupArea[group])) group = i;
  // The order decides when one was found, the group only when none was. This is tested before a
  // missing order is filled in below, since that would change which rule applies.
  const bool textured = order != 0 ? (order == 2 || order == 12) : (group == 1 || group == 7);
  int textureGroup = 0;
  if (textured) {
    textureGroup = RoundToInt(texture / area);
    // A mean that rounds to 0 would mean no texture group, so a textured soil falls back to 2.
    if (textureGroup == 0) textureGroup = 2;
  }
  if (order == 0) {
    // With no order known it is taken from the group: group 4 gives order 9, and no group at all
    // gives order 2.
    order = group >= 1 && group <= kSoilGroups ? kOrderOfGroup[group] : kOrderOfGroup[0];
    if (group == 5) textureGroup = 1;
  }
  Block.Soilorder = order;
  Block.Soilgroup = group;
  Block.TextureGroup = textureGroup;
  for (int i = 1; i <= SoilLayerCount; ++i) {
    wiltingPoint[i] /= area;
    fieldCapacity[i] /= area;
    saturation[i] /= area;
  }
  // The copy has no restricting layer of its own: its depths are cleared below.
  StoreBlockSmapValues(Block, order, wiltingPoint, 0.0, 0.0, fieldCapacity, saturation);
  Block.PreCrop = 1;
  Block.Coast = RoundToInt(coast / area);
  // The copy takes the rotation's mean climate as climate-station values.
  Block.ClimateDataSource = kStationClimateSource;
  // Annual totals add the unrounded monthly means: twelve months of 100.4 mm are stored as 100
  // each, but the year becomes 1205 mm, not 1200.
  double rainSum = 0, petSum = 0;
  for (int m = 1; m <= 12; ++m) {
    climate.rain[m] /= area;
    climate.pet[m] /= area;
    climate.temperature[m] /= area;
    Block.*kStationRain[m] = RoundToInt(climate.rain[m]);
    Block.*kStationPET[m] = RoundToInt(climate.pet[m]);
    Block.*kStationTemp[m] = RoundToInt(climate.temperature[m]);
    rainSum += climate.rain[m];
    petSum += climate.pet[m];
  }
  Block.Rain = RoundToInt(rainSum);
  Block.PET = RoundToInt(petSum);
  Block.MeanTemp = DayWeightedAnnualMean(climate.temperature);
  Block.Olsenp = RoundToInt(olsen / area);
  Block.QtK = RoundToInt(k / area);
  Block.QTCa = RoundToInt(ca / area);
  Block.QTMg = RoundToInt(mg / area);
  Block.QTna = RoundToInt(na / area);
  Block.AEC = RoundToInt(aec / area);
  Block.KleachingPot = leaching / area;
  Block.ProfileDrainageClass = RoundToInt(drainage / area);
  if (drained) {
    Block.DrainageMethod = 1;
    // Half-drained land on 20 of 40 ha sums to 10 ha, and 10 / 40 / 0.8 x 100 = 31.25 is stored as
    // 31. Dividing by 0.8 can exceed the whole, as full drainage gives 125, so the result is
    // limited to 100.
    Block.PropDrained = std::min(100, RoundToInt(drainedArea / area / kDrainedAreaScale * 100.0));
    Block.DrEffectiveArea = RoundTo(drEffective / area, -1);
    int condition = RoundToInt(drCondition / area);
    // A condition present on a small part of the rotation could round away: 2 on 5 of 40 ha is
    // 0.25, which rounds to 0 and is raised to 1.
    if (drCondition > 0) condition = std::clamp(condition, 1, kMaxDrainageCondition);
    Block.DrCondition = condition;
  }
  // Runs after the new coast distance is stored, as that is one of its inputs. Only the rain
  // season is used afterwards; the two PET results are dropped.
  int petSeason = Block.PETseason, petClass = 0, rainSeason = Block.RainSeason;
  ClimateClassDefaults(W().ModelClimateIndex, Block.topography, Block.AnnualPET, petSeason, petClass,
                       rainSeason, Block.Coast);
  // Passes 0 where ClimateOfBlock passes the block's own category, so the class follows from the
  // new mean rainfall and not from the value it replaces.
  Block.DailyRainCat = GetRainfallClass(Block.Rain, rainSeason, 0);
  Block.ParentMaterial = 0;
  Block.NonStdDepth = 0;
  Block.ImpededLayerDepth = 0;
  Block.MaxRootDepth = 0;
  Block.carbon = RoundToInt(carbon / area);
  Block.clay = RoundToInt(clay / area);
  Block.sand = RoundToInt(sand / area);
  Block.BD = RoundToInt(bd / area);
  Block.ksat = RoundToInt(ksat / area);

  // The tables were filled from the block's former soil, so they are brought into line here;
  // stages that read the tables then agree with those that read the tree.
  w.BlockDrainageSelect(BlockNumber) = RoundToInt(drainSelect / area);
  w.BlockSoilFactor(BlockNumber) = RoundToInt(soilFactor / area);
  const int meanSubClay = RoundToInt(subClay / area);
  w.BlockSubsoilClay(BlockNumber) = meanSubClay == 0 ? kDefaultSubsoilClay : meanSubClay;
  w.BlockSoilOrder(BlockNumber) = Block.Soilorder;
  w.BlockSoilGroup(BlockNumber) = Block.Soilgroup;
  w.BlockDrainageClass(BlockNumber) = Block.ProfileDrainageClass;
}

namespace {
// Block area x the cost of the fertiliser nutrients N..Na in budget row 1, over the chosen blocks.
template <class Pick>
double SumFertiliserCost(const TReportSettingsV6& r, int caseIndex, Pick pick) {
  // Subscripts 1 to 7 follow the nutrient numbers of the budget, so the order N, P, K, S, Ca, Mg,
  // Na must be kept.
  const double cost[8] = {0,           r.FertCostN,  r.FertCostP,  r.FertCostK,
                          r.FertCostS, r.FertCostCa, r.FertCostMg, r.FertCostNa};
  double total = 0.0;
  // Limited both by the number of blocks in the run and by the table size. The working arrays must
  // still describe the farm whose case is asked for, as types and areas come from them.
  for (int b = 1; b <= std::min(W().ModelBlockCount, kMaxBlocks); ++b) {
    if (!pick(W().ModelBlockTypes(b))) continue;
    double perHa = 0.0;
    for (int n = 1; n <= 7; ++n) perHa += cost[n] * BlockNutrientBudget(caseIndex, b, n, 1);
    // A cost of 1.5 and a budget entry of 100 make 150 per hectare, or 3000 on 20 ha. The area is
    // the working one, so crop headlands and land lent to fodder crops are not charged.
    total += W().ModelBlockAreas(b) * perHa;
  }
  return total;
}
}  // namespace

// Takes in all block types, including those with no grazing.
double SumFarmFertiliserCost(const TReportSettingsV6& ReportSettings, int Case) {
  return SumFertiliserCost(ReportSettings, Case, [](int) { return true; });
}

// Counts pastoral and fodder-crop blocks only, with the same prices and areas as the farm sum, so
// the result can be compared with it directly.
double SumGrazedBlockFertiliserCost(const TReportSettingsV6& ReportSettings, int Case) {
  return SumFertiliserCost(ReportSettings, Case,
                           [](int type) { return type == kPastoral || type == kFodderCrop; });
}

}  // namespace tarvo::farm
