/*
 * Turns a block's entries and regional defaults into climate series, a layered soil water profile
 * and a water balance, kept in the BlockWorkState passed in and partly mirrored in the shared
 * working arrays. SetupBlockSite comes first: its rainfall, PET, temperatures and depth limits
 * feed LoadBlockSoilAndMonths, which builds the profile, then the month settings, then runs the
 * daily balance and a monthly bucket on its results. The urine-patch inputs come after that, since
 * they take the 60 cm water contents and the annual drainage from it. The pastoral entry points
 * run the same code on PastoralState().
 */
#include "farm/blocks/block_site_stage.h"

#include <algorithm>
#include <cmath>

#include "farm/data/UDataFertiliser.h"
#include "farm/data/UdataMonthlyData.h"
#include "farm/data/defstream.h"
#include "farm/inputs/farm_queries.h"
#include "farm/data/float_compare.h"
#include "farm/inputs/input_defaults.h"
#include "farm/processes/block_nutrient_inputs.h"
#include "farm/processes/block_soil_inputs.h"
#include "farm/science/climate.h"
#include "farm/science/runoff_growth.h"
#include "farm/science/soil_nutrients.h"
#include "farm/science/soil_parameters.h"
#include "farm/processes/soil_water_balance.h"

// Reads: the block's climate, soil, drainage, irrigation and month entries; BlockTopographyClass,
// BlockAnimalTypeShare (types 3, 5, 6, 8), BlockSubsoilClay, BlockDrainageClass.
// Writes: the site and soil-water parts of the block state; BlockMonthlyTemperature,
// BlockUrineNLoad, BlockDCDLeachingReduction, BlockDCDN2OReduction, BlockDirectN2O (to 0),
// BlockAnnualDrainage, BlockAnnualIrrigation, BlockAnnualRunoff, BlockProfileAvailableWater,
// BlockFloodIrrigated; the daily water tables of the block; for the soil N stages, the block's
// urine-patch rows of RunResultTables.BlockMonthlySoilTerms.
namespace tarvo::farm {

namespace {

constexpr int kAnionStorageParam = 23;
constexpr int kUrinePatchRowValues = 9;  // the results of one patch run
constexpr int kLucernePasture = 6;
constexpr int kLucerneRootLayers = SoilLayerCount, kPastureRootLayers = 6;
constexpr int kTopLayers = 6;  // the 60 cm sums
constexpr int kControlledFlood = 6, kBorderDyke = 7;
constexpr double kCmPerM = 100.0;
constexpr double kMonthlyCropFactor = 1.0;
// Water of one unit of snow depth by snow type 1..3.
constexpr double kSnowWaterRatio[] = {0.0, 0.4, 1.0, 1.3};
constexpr double kRootLayerRounding = 1000.0;  // three decimals

double TModelShare(int blockNo, int type) { return ModelWorkingArrays.BlockAnimalTypeShare(blockNo, type); }

// Gathers the station's separate month members into 1-based series. The leading 0 in each array
// keeps month 1 at index 1, so the member lists must stay in calendar order.
ClimateStationValues StationValuesOf(const TBlockV6& b) {
  ClimateStationValues v;
  v.Rain = b.VCSRain;
  v.PET = b.VCSPET;
  v.MeanTemp = b.VCSMeanTemp;
  const double rain[] = {0,          b.VCSRain1, b.VCSRain2, b.VCSRain3,  b.VCSRain4,  b.VCSRain5, b.VCSRain6,
                         b.VCSRain7, b.VCSRain8, b.VCSRain9, b.VCSRain10, b.VCSRain11, b.VCSRain12};
  const double pet[] = {0,         b.VCSPET1, b.VCSPET2, b.VCSPET3,  b.VCSPET4,  b.VCSPET5, b.VCSPET6,
                        b.VCSPET7, b.VCSPET8, b.VCSPET9, b.VCSPET10, b.VCSPET11, b.VCSPET12};
  const double temp[] = {0,          b.VCSTemp1, b.VCSTemp2, b.VCSTemp3,  b.VCSTemp4,  b.VCSTemp5, b.VCSTemp6,
                         b.VCSTemp7, b.VCSTemp8, b.VCSTemp9, b.VCSTemp10, b.VCSTemp11, b.VCSTemp12};
  for (int m = 1; m <= MonthsPerYear; ++m) {
    v.RainMonths[m] = rain[m];
    v.PETMonths[m] = pet[m];
    v.TempMonths[m] = temp[m];
  }
  return v;
}

// A default of 1 or more replaces the entry.
int DefaultOr(int defaultValue, int entered) { return defaultValue >= 1 ? defaultValue : entered; }

}  // namespace

void SetBlockClimateClasses(BlockWorkState& s, const TBlockV6& b, int blockNo, int region) {
  // Local copies take the defaults, so the block's own entries stay as entered.
  // BlockTopographyClass must already be set for this block.
  int petSeason = b.PETseason, petClass = b.PET, rainSeason = b.RainSeason;
  ClimateClassDefaults(region, ModelWorkingArrays.BlockTopographyClass(blockNo), b.AnnualPET, petSeason,
                       petClass, rainSeason, b.Coast);
  s.Site.PETSeason = petSeason;
  s.Site.AnnualPETClass = petClass;
  s.Site.RainSeason = rainSeason;
}

// The share depends on the stock mix as well as the drain layout, so the block's animal type
// shares and subsoil clay must be in the working arrays before the call.
double BlockDrainageFraction(const TBlockV6& b, int blockNo) {
  return CalcArtificialDrainageFraction(b.DrainageMethod, b.PropDrained, b.DepthToDrain,
                                        TModelShare(blockNo, 3), TModelShare(blockNo, 5),
                                        TModelShare(blockNo, 6), TModelShare(blockNo, 8),
                                        ModelWorkingArrays.BlockSubsoilClay(blockNo), b.DrainSpace);
}

// Only reads the state. The site series, the profile, the drainage fraction, the snow water and
// the irrigation settings must all be in s by now; a step moved after this call would leave the
// balance running on values of an earlier block or pass.
DailyWaterBalanceInputs BlockWaterBalanceInputs(const BlockWorkState& s, const TBlockV6& b, int blockNo,
                                                int region) {
  const TModelWorkingArrays& w = ModelWorkingArrays;
  const BlockSoilWater& soil = s.Water;
  DailyWaterBalanceInputs in;
  in.BlockType = b.BlockType;
  in.BlockNumber = blockNo;
  in.Topography = w.BlockTopographyClass(blockNo);
  in.PETClass = s.Site.AnnualPETClass;
  in.PETSeasonality = s.Site.PETSeason;
  in.HydrophobicityClass =
      DefaultHydrophobicCondition(region, in.Topography, s.Site.AnnualRainfall, b.Hydrophobicity);
  in.SoilGroup = s.Site.SoilGroup;
  in.DrainageFraction = soil.DrainageFraction;
  in.TopsoilCompacted = b.TopCompacted;
  in.PuggingOccurrence = b.PugOccurrence;
  // The topsoil store is the top 60 cm, the profile store the root zone.
  in.FC1 = soil.FC60, in.WP1 = soil.WP60, in.SAT1 = soil.Sat60;
  in.FC2 = soil.FCRoot, in.WP2 = soil.WPRoot, in.SAT2 = soil.SatRoot;
  in.ConductivityClass = w.BlockDrainageClass(blockNo);
  in.TopsoilClay = soil.TopsoilClay;
  // Set only for a station climate source; the monthly PET series and the entered annual PET are
  // handed over either way.
  in.UseMonthlyPET = IsStationClimateSource(b.ClimateDataSource);
  in.RainfallCategory = GetRainfallClass(b.Rain, s.Site.RainSeason, b.DailyRainCat);
  in.Snow = soil.SnowWater;
  in.SubsoilClay = w.BlockSubsoilClay(blockNo);
  in.EnteredConductivity = b.ksat;
  in.Temperature = s.Site.Temperature;
  in.PET = s.Site.PET;
  // Water of the liquid other inputs travels in the effluent field, in mm a month.
  in.EffluentWater = soil.OtherInputWater;
  in.EnteredPET = b.AnnualPET;
  in.Rainfall = s.Site.Rainfall;
  // Root-zone water and cover are the same in every month here, so a caller whose crop changes
  // through the year has to overwrite them.
  for (int m = 1; m <= MonthsPerYear; ++m) {
    in.RootZoneWater[m] = soil.RootZoneWater;
    in.Cover[m] = kMonthlyCropFactor;
  }
  // The balance takes this depth in cm: a root depth of 0.6 m goes in as 60.
  in.RootingDepth = soil.RootDepth * kCmPerM;
  // The surface store holds the top layer's available water.
  in.EMIN = 0.0;
  // The floor of 0 gives a layer whose wilting point exceeds its field capacity an empty store
  // instead of a negative one.
  in.EMAX = std::max(soil.FC[1] - soil.WP[1], 0.0);
  in.IrrigationSystem = b.IrrAppMethod;
  in.Irrigation = soil.Irrigation;
  return in;
}

void StoreBlockWaterBalance(BlockWorkState& s, int blockNo) {
  TModelWorkingArrays& w = ModelWorkingArrays;
  BlockSoilWater& soil = s.Water;
  const DailyWaterBalanceAnnual& a = soil.Annual;
  w.BlockAnnualDrainage(blockNo) = a.Drainage;
  w.BlockAnnualRunoff(blockNo) = a.Runoff;
  // The shared table gets the irrigation of the irrigated months, while the state keeps the gross
  // amount in IrrigationSupplied; the two totals are not interchangeable.
  w.BlockAnnualIrrigation(blockNo) = a.IrrigatedMonthsIrrigation;
  soil.IrrigationSupplied = a.GrossIrrigation;
  soil.FrostIrrigation = a.FrostIrrigation;
  soil.IrrigationDrainage = a.IrrigationLoss;
  soil.OutwashWater = a.Outwash;
  soil.Evapotranspiration = a.Evapotranspiration;
  soil.SnowAsRain = a.SnowWater;
  for (int m = 1; m <= MonthsPerYear; ++m) s.Months.Irrigation[m] = soil.Monthly.IrrigationApplied[m];
}

void SetupBlockSite(BlockWorkState& s, TBlockV6& b, int blockNo, int region, int nearestTown) {
  TModelWorkingArrays& w = ModelWorkingArrays;
  BlockSite& site = s.Site;
  int32_t order = 0, group = 0;
  GetBlockSoilOrderAndGroup(b, order, group);
  site.SoilOrder = order;
  site.SoilGroup = group;

  site.OrganicMatterChange = 0.0;
  // Zeroed at the start of the pass so that results of an earlier pass cannot remain where no
  // later stage writes.
  w.BlockUrineNLoad(blockNo) = 0.0;
  w.BlockDCDLeachingReduction(blockNo) = 0.0;
  w.BlockDCDN2OReduction(blockNo) = 0.0;
  w.BlockDirectN2O(blockNo) = 0.0;

  // Has to precede the rainfall and PET call, which takes the three classes this sets.
  SetBlockClimateClasses(s, b, blockNo, region);
  const ClimateStationValues station = StationValuesOf(b);
  GetMonthlyRainfallAndPET(region, nearestTown, site.RainSeason, site.AnnualPETClass, site.PETSeason,
                           b.AnnualPET, GetRainfallClass(b.Rain, site.RainSeason, b.DailyRainCat), b.Rain,
                           b.ClimateDataSource, station, site.Rainfall, site.PET, site.AnnualRainfall,
                           site.AnnualPET);
  GetMonthlyTemperatures(region, nearestTown, b.Altitude, station.TempMonths, station.MeanTemp,
                         b.ClimateDataSource, b.MeanTemp, b.Coast, b.Latitude, site.Temperature,
                         site.MeanTemperature);
  MonthIntegers rates{};
  GetTownOrRegionMonthlyValues(region, nearestTown, rates);
  // Starts at 0, unlike the other month loops, so that all 13 entries are replaced.
  for (int m = 0; m <= MonthsPerYear; ++m) site.GrowthRates[m] = rates[m];
  for (int m = 1; m <= MonthsPerYear; ++m) w.BlockMonthlyTemperature(blockNo, m) = site.Temperature[m];

  // LoadBlockSoilProfile later uses the impeded layer and maximum root depths as limits on
  // rooting; 0 there means no limit.
  site.SoilDepth = GetBlockSoilDepth(b);
  site.ImpededLayerDepth = GetBlockImpededLayerDepth(b);
  site.MaxRootDepth = GetBlockMaxRootDepth(b);

  site.SulphateTest = EstimatePESoTest(group, b.PESo, b.TotalStest, b.QTSO4);
  // Rounded to a whole percent, so 12.6 is kept as 13.
  site.AnionStorage = RoundToInt(
      SoilParameter(kAnionStorageParam, order, group, b.typASC, b.GetSmapSibling()->AEC, b.AEC, false));
}

// Entries that fall in the same month add up: two of 4 mm and 6 mm in month 5 give water[5] = 10.
// Months without an entry stay 0.
MonthValues LiquidOtherInputWater(TBlockV6& b) {
  MonthValues water{};
  const int n = ChildCountOfClass<TMonthFertInputV6>(&b);
  for (int i = 0; i < n; ++i) {
    TMonthFertInputV6& input = *ChildOfClass<TMonthFertInputV6>(&b, i);
    // Skips entries without a valid month, which would otherwise land in the unused slot 0 or
    // outside the array.
    if (input.Month < 1 || input.Month > MonthsPerYear) continue;
    const TOtherFertV6& other = *input.GetOtherFert();
    // Only other inputs of type 2 add water; the rest are ignored here.
    if (other.othertype != 2) continue;
    water[input.Month] += CalcDairyFactoryWaterDepth(other, b.Area);
  }
  return water;
}

// Needs the soil order, soil group and depth limits in s.Site. The root-zone sums always cover
// RootZoneLayers in full; only RootDepth, RootLayers and RootZoneWater follow the depth limits.
void LoadBlockSoilProfile(BlockWorkState& s, TBlockV6& b, int blockNo) {
  BlockSoilWater& soil = s.Water;
  const int order = s.Site.SoilOrder, group = s.Site.SoilGroup;
  const BlockSoilConstants c = GetBlockSoilConstants(b, order, group);
  const TSmapSiblingV6& d = *b.GetSmapSibling();
  soil.TopsoilCarbon = c.Carbon;
  soil.TopsoilClay = DefaultTopsoilClay(b.Topsoiltexture, order, group, b.clay, d.clay, b.typclay);
  soil.Sand = c.Sand;
  soil.BulkDensity = c.BulkDensity;
  soil.RootZoneLayers = b.pasturetype == kLucernePasture ? kLucerneRootLayers : kPastureRootLayers;

  // The state is reused between blocks, so the layers are emptied before they are filled.
  soil.Sat.fill(0.0);
  soil.FC.fill(0.0);
  soil.WP.fill(0.0);
  CalcBlockSoilLayers(b, order, group, RoundToInt(soil.TopsoilClay), soil.Sat, soil.FC, soil.WP);

  // Adds layers 1 to the given count. A layer is 0.1 m thick, so its volume % equals its mm and a
  // plain sum gives mm.
  auto sums = [&](int layers, double& sat, double& fc, double& wp) {
    sat = fc = wp = 0.0;
    for (int i = 1; i <= layers; ++i) sat += soil.Sat[i], fc += soil.FC[i], wp += soil.WP[i];
  };
  sums(kTopLayers, soil.Sat60, soil.FC60, soil.WP60);
  ModelWorkingArrays.BlockProfileAvailableWater(blockNo) = soil.FC60 - soil.WP60;
  // Lucerne's deeper root zone needs sums of its own; with six layers the 60 cm sums already are
  // the root zone.
  if (soil.RootZoneLayers > kTopLayers) {
    sums(soil.RootZoneLayers, soil.SatRoot, soil.FCRoot, soil.WPRoot);
  } else {
    soil.SatRoot = soil.Sat60, soil.FCRoot = soil.FC60, soil.WPRoot = soil.WP60;
  }

  // The shallowest limit wins: six layers give 0.6 m, an impeded layer at 0.45 m cuts that to
  // 0.45, and a maximum root depth of 0.5 m then changes nothing.
  double rootDepth = soil.RootZoneLayers * SoilLayerDepth;
  if (s.Site.ImpededLayerDepth > 0 && s.Site.ImpededLayerDepth < rootDepth)
    rootDepth = s.Site.ImpededLayerDepth;
  if (s.Site.MaxRootDepth > 0 && s.Site.MaxRootDepth < rootDepth) rootDepth = s.Site.MaxRootDepth;
  soil.RootDepth = rootDepth;
  // Rounding removes floating-point residue: 0.3 / 0.1 comes out just under 3 and must count as
  // three whole layers in the test below.
  soil.RootLayers = std::round(rootDepth / SoilLayerDepth * kRootLayerRounding) / kRootLayerRounding;

  // Whole rooted layers count in full and the layer where rooting ends counts by its rooted part.
  // With RootLayers = 4.5, layers 1 to 4 are added whole, layer 5 adds 0.5 of its available water
  // and the loop stops. A whole number such as 6 adds 0 of layer 7.
  double water = 0.0;
  for (int i = 1; i <= SoilLayerCount; ++i) {
    const double awc = soil.FC[i] - soil.WP[i];
    if (soil.RootLayers >= i) {
      water += awc;
    } else {
      water += (soil.RootLayers - (i - 1)) * awc;
      break;
    }
  }
  soil.RootZoneWater = water;
}

double SnowWaterOf(int snow, int snowType) {
  // Types outside 1..3 have no ratio and give no water; the check also keeps the table index in
  // range. Ten units of type 1 give 4 mm, of type 3 give 13 mm.
  if (snowType < 1 || snowType > 3) return 0.0;
  return snow * kSnowWaterRatio[snowType];
}

// Merges the month's entries with the defaults for the irrigation system. The method, outwash and
// frost fields pass through as entered; depths, return period and trigger settings give way to a
// default where there is one.
IrrigationMonthSettings BlockIrrigationMonth(const TIrrManagementMonV6& m, int system, double awc60) {
  const IrrigationDefaults d = GetIrrigationDefaults(m, system, awc60);
  IrrigationMonthSettings s;
  s.Inputmethod = m.Inputmethod;
  s.SMassessment = m.SMassessment;
  s.SMuse = m.SMuse;
  s.DefaultOption = m.DefaultOption;
  // Order of precedence is the fixed default, then the minimum, then the entry. With Depth 0,
  // MinimumDepth 12 and an entry of 5, the result is 12; with both defaults 0 it is 5.
  s.SpecifiedDepth = DefaultOr(d.Depth, DefaultOr(d.MinimumDepth, m.SpecifiedDepth));
  s.ReturnPeriod = DefaultOr(d.ReturnPeriod, DefaultOr(d.MinimumReturnPeriod, m.ReturnPeriod));
  s.MaximumDepth = DefaultOr(d.MaximumDepth, m.MaximumDepth);
  s.CriticalMethod = DefaultOr(d.CriticalMethod, m.CriticalMethod);
  s.TriggerPoint = DefaultOr(d.TriggerPoint, m.TriggerPoint);
  s.TargetPoint = DefaultOr(d.TargetPoint, m.TargetPoint);
  s.UseOutwash = m.UseOutwash;
  s.ApplicationDepth = m.ApplicationDepth;
  s.FrostDegree = m.FrostDegree;
  s.FrostHours = m.FrostHours;
  s.FrostDays = m.FrostDays;
  return s;
}

// Relies on SetupBlockSite having filled the site's climate series, annual rainfall and depth
// limits, which are not rebuilt here.
void LoadBlockSoilAndMonths(BlockWorkState& s, TBlockV6& b, int blockNo, int region) {
  TModelWorkingArrays& w = ModelWorkingArrays;
  BlockSoilWater& soil = s.Water;
  int32_t order = 0, group = 0;
  GetBlockSoilOrderAndGroup(b, order, group);
  s.Site.SoilOrder = order;
  s.Site.SoilGroup = group;
  w.BlockAnnualDrainage(blockNo) = 0.0;
  w.BlockAnnualIrrigation(blockNo) = 0.0;
  soil.IrrigationSupplied = soil.FrostIrrigation = soil.IrrigationDrainage = soil.OutwashWater = 0.0;

  soil.FloodIrrigated = b.IrrAppMethod == kControlledFlood || b.IrrAppMethod == kBorderDyke;
  w.BlockFloodIrrigated(blockNo) = soil.FloodIrrigated;
  soil.OtherInputWater = LiquidOtherInputWater(b);
  SetBlockClimateClasses(s, b, blockNo, region);
  soil.DrainageFraction = BlockDrainageFraction(b, blockNo);
  // Must come before the month loop, whose irrigation defaults depend on FC60 - WP60.
  LoadBlockSoilProfile(s, b, blockNo);

  const int months = ChildCountOfClass<TBlockMonthV6>(&b);
  // Cleared first because a block may have fewer than 12 month children; months without one then
  // have no snow and default irrigation settings, not those of an earlier block.
  soil.SnowWater.fill(0.0);
  soil.Irrigation.fill(IrrigationMonthSettings{});
  for (int m = 1; m <= MonthsPerYear && m <= months; ++m) {
    // Children count from 0 and months from 1, so month m is child m - 1.
    TBlockMonthV6& month = *ChildOfClass<TBlockMonthV6>(&b, m - 1);
    soil.SnowWater[m] = SnowWaterOf(month.Snow, month.SnowType);
    soil.Irrigation[m] =
        BlockIrrigationMonth(month.ReadIrrManagement(), b.IrrAppMethod, soil.FC60 - soil.WP60);
  }

  // Every input field has to be in the state before this line, and everything after it reads the
  // results.
  CalcDailyWaterBalance(BlockWaterBalanceInputs(s, b, blockNo, region), soil.Monthly, soil.Annual);
  StoreBlockWaterBalance(s, blockNo);

  MonthValues rain{}, evaporation{}, transpiration{}, irrigation{}, runoff{}, cover{};
  for (int m = 1; m <= MonthsPerYear; ++m) {
    rain[m] = s.Site.Rainfall[m];
    evaporation[m] = soil.Monthly.SoilEvaporation[m];
    transpiration[m] = soil.Monthly.Transpiration[m];
    irrigation[m] = soil.Monthly.IrrigationApplied[m];
    runoff[m] = soil.Monthly.Runoff[m];
    cover[m] = kMonthlyCropFactor;
  }
  // The monthly bucket runs on the daily balance's evaporation, transpiration, irrigation and
  // runoff, but with half the 60 cm water contents: an FC60 of 210 mm enters as 105. Its results
  // go to Store and StoreDrainage and leave the daily totals untouched.
  UpdateSoilWaterStore(rain, evaporation, transpiration, soil.WP60 / 2, soil.FC60 / 2, irrigation, runoff,
                       soil.SnowWater, cover, soil.Store, soil.StoreDrainage);
}

void SetupPastoralBlockSite(TBlockV6& Block, int BlockNo, int Region, int NearestTown) {
  SetupBlockSite(PastoralState(), Block, BlockNo, Region, NearestTown);
}

void LoadPastoralBlockSoilAndMonths(TBlockV6& Block, int BlockNo, int Region) {
  LoadBlockSoilAndMonths(PastoralState(), Block, BlockNo, Region);
}

// Call after the water balance is stored: the annual drainage and the 60 cm contents are read as
// they stand, and an earlier call would pick up the zeroed drainage.
UrinePatchNInputs BlockUrinePatchSiteInputs(const BlockWorkState& s, TBlockV6& block, int blockNo) {
  const TModelWorkingArrays& w = ModelWorkingArrays;
  UrinePatchNInputs in;
  in.UrineParameters = block.GetUrineParameters();
  in.ClimateIndex = w.ModelClimateIndex;
  in.BlockType = block.BlockType;
  in.NImmobPotential = block.NImmobPotential;
  in.MonthTemperature = s.Site.Temperature;
  in.WaterContentUpper = s.Water.Sat60;
  in.WaterContentLower = s.Water.WP60;
  in.WaterContentMid = s.Water.FC60;
  in.LowerBreakpointDriver = w.BlockAnnualDrainage(blockNo);
  in.PugOccurrence = block.PugOccurrence;
  // The wetter the soil's drainage class, the more of the patch N denitrifies at deposition.
  double rateFactor = 0.0;
  GetSoilClassRateFactor(s.Site.SoilOrder, s.Site.SoilGroup, rateFactor, w.BlockDrainageClass(blockNo));
  in.DenitrificationFraction = rateFactor;
  return in;
}

// Needed because StoreBlockUrinePatchRow writes only the type and month it is given; combinations
// without a patch run would otherwise keep old results.
void ClearBlockUrinePatchRows(int blockNo) {
  for (int t = 1; t <= kAnimalTypes; ++t)
    for (int m = 1; m <= MonthsPerYear; ++m)
      for (int k = 1; k <= kUrinePatchRowValues; ++k)
        RunResultTables.BlockMonthlySoilTerms(blockNo, t, m, k) = 0.0;
}

void StoreBlockUrinePatchRow(int blockNo, int animalType, int month, const UrinePatchNResults& r) {
  // The position here fixes the column in the shared table, where k = 1 is Volatilised, 3 is
  // Leached and 9 is AvoidedLeaching. Reordering the list would silently change what readers of
  // the table get.
  const double values[kUrinePatchRowValues] = {r.Volatilised,
                                               r.Denitrified,
                                               r.Leached,
                                               r.InitialImmobilised,
                                               r.LaterImmobilised,
                                               r.PlantUptake,
                                               r.AvoidedVolatilisation,
                                               r.AvoidedDenitrification,
                                               r.AvoidedLeaching};
  for (int k = 1; k <= kUrinePatchRowValues; ++k)
    RunResultTables.BlockMonthlySoilTerms(blockNo, animalType, month, k) = values[k - 1];
}

}  // namespace tarvo::farm
