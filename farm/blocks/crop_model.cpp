/*
 * Walks one crop block through a 24-month calendar, growing four nutrient pools (product, forage,
 * residue and roots) and moving them into the outputs as crops are grazed, cut, harvested or
 * replaced. CalcCropBlockMonths gathers calendar, climate, water and pasture inputs, and
 * RunCropBlockMonths then drives a CropWalk through Start, PreCrop, a MonthStep for each month and
 * Finish. Pools, plan and management settings carry over from month to month, so the months must
 * run in order. Within a month an ending crop is closed before anything else, and defoliation
 * comes before growth. Months 1 to 12 only warm the block up; burning gases and seed count from
 * month 13.
 */
#include "farm/blocks/crop_model.h"

#include <algorithm>

#include "farm/blocks/block_input_stages.h"
#include "farm/blocks/crop_block.h"
#include "farm/blocks/crop_block_state.h"
#include "farm/blocks/crop_pasture_phase.h"
#include "farm/data/float_compare.h"
#include "farm/inputs/farm_queries.h"
#include "farm/inputs/input_defaults.h"
#include "farm/processes/pasture_concentrations.h"
#include "farm/science/runoff_growth.h"
#include "farm/science/soil_nutrients.h"
#include "farm/science/soil_parameters.h"
#include "farm/system/block_ghg.h"

namespace tarvo::farm {

namespace {

// The crop's pasture: clover share, the dairy share of the grazing above which the default soil
// tests are dairy ones, and the kinds and land use of those defaults.
constexpr double kCropCloverShare = 0.15;
constexpr double kDairyGrazingShare = 0.4;
constexpr int kDairySoilTests = 1, kOtherSoilTests = 2, kCropLandUse = 5;
constexpr double kQTKToSupply = 27.0;  // kg K/ha per unit of QT K
constexpr int kFertiliserRow = 1, kIrrigationRow = 8;

// MonthStep sends these codes through CalcPastureCropMonth instead of the sow, grow and harvest
// steps.
bool IsPastureLike(int code) {
  return code == CloverSeedCrop || code == RyegrassSeedCrop || code == AnnualRyegrassCrop ||
         code == GrazedPastureCrop || code == PastureCrop;
}
bool IsSeedCrop(int code) { return code == CloverSeedCrop || code == RyegrassSeedCrop; }

// Yield type of the partition by crop category: fodder crops by dry matter, forages removed as
// forage, green manure wholly left in the soil, the others by fresh weight.
int YieldType(int category) {
  switch (category) {
    case 1:
      return 1;
    case 2:
      return 2;
    case 4:
      return 4;
    default:
      return 3;
  }
}

void Add(CropVector& a, const CropVector& b, double f = 1.0) {
  for (int k = 1; k <= NutrientCount; ++k) a[k] += f * b[k];
}

// Takes v off a pool; an element that ends tolerantly zero is 0.
void Subtract(CropVector& pool, const CropVector& v) {
  for (int k = 1; k <= NutrientCount; ++k) {
    // There is no lower limit here; the callers cap the material at what the pool holds before
    // they defoliate it.
    pool[k] -= v[k];
    if (IsZero(pool[k])) pool[k] = 0.0;
  }
}

// The state of one run over one block. It keeps references to the block, the run settings, the
// inputs and the outputs, which must outlive it. The management fields (treatment, ME, shares,
// digestibility) belong to the crop in the ground and are read by Dispose and Defoliate, so they
// have to be right before either is called.
struct CropWalk {
  CropWalk(const TBlockV6& b, const CropModelRun& r, const CropCalendarInputs& c, CropModelOutputs& o)
      : B(b), run(r), cal(c), out(o) {}
  const TBlockV6& B;
  const CropModelRun& run;
  const CropCalendarInputs& cal;
  CropModelOutputs& out;
  // Uses out and run, so it must stay declared after them: members are initialised in the order of
  // declaration.
  CropDisposalContext ctx{out, run.BlockNo, run.StoreResults};

  // Contents describe the fully grown crop. Growth adds a fraction of them to the pools below,
  // which hold what stands now.
  CropVector ProductContent{}, ForageContent{}, ResidueContent{}, RootContent{};
  CropVector ProductPool{}, ForagePool{}, ResiduePool{}, RootPool{};
  // HarvestDM and ForageHarvestDM keep the yield of the grown crop, while ProductDM and ForageDM
  // shrink as material is taken.
  double HarvestDM = 0, ProductDM = 0, ForageHarvestDM = 0, ForageDM = 0, ResidueDM = 0, FreshYield = 0;
  // N standing after month 0, from which Grow starts the balance in month 1.
  double InitialCropN = 0;
  int code = 0, category = 0, moy = 1, ResidueTreatment = 1;
  int DefolMan = 0, Defolmethod = 0, DefolDestin = 0;
  double ME = 0, ResidueGrazingDigestibility = 0, DefoliationDigestibility = 0;
  bool farmAnimals = false, ended = false;
  CropDefoliationPlan plan;
  PerType<double> AnimalShares;
  double stockFactor = 1;
  // The pasture-phase step's state of one crop.
  double YieldDM = 0;
  // State of a grazing that runs on over several months: its last month, its number of
  // defoliations and the next one due. Each share is taken from the forage as it stood at the
  // start, kept in baseForage and baseDM.
  bool continuing = false;
  int continuedEnd = 0, continuedCount = 0, continuedNext = 0;
  CropDefoliationPlan continuedPlan;
  CropVector baseForage{};
  double baseDM = 0;
  CropVector pastureConc{};

  // Months count from 1 and the children from 0. The result is dereferenced unchecked, so m must
  // be a calendar month that the block has.
  const TCropBlockMonthV6& Month(int m) const { return *ChildOfClass<TCropBlockMonthV6>(&B, m - 1); }
  double Area() const { return cal.Area; }
  int BlockNo() const { return run.BlockNo; }
  // Keeps the index into the working arrays within 0 to 30 whatever block number the run carries.
  int Slot() const { return std::clamp(run.BlockNo, 0, 30); }

  void Dispose(int c, int m, CropVector& pool, double& dm, double digestibility) {
    DisposeCropPool(ctx, c, m, ResidueTreatment, pool, dm, digestibility, ME, AnimalShares, moy);
  }
  // Residue emissions of a pool handled in calendar month m; the crop's category is the crop group.
  // They are annual block amounts, so only the reporting year's months count, as the residue
  // offtake of the budget does.
  void ResidueGHG(const CropVector& pool, double dm, int m) {
    // Only reads the pool, so it has to be called before Dispose empties it.
    if (m <= 12) return;
    double n2o = 0, ch4 = 0;
    CalcResidueBurningGHG(category, ResidueTreatment, dm, pool[kCropN], n2o, ch4);
    out.ResidueN2ON += n2o;
    out.ResidueBurningCH4 += ch4;
  }
  CropVector StandingPools() const {
    CropVector s{};
    Add(s, ForagePool);
    Add(s, RootPool);
    Add(s, ProductPool);
    Add(s, ResiduePool);
    return s;
  }
  void Defoliate(int m, int c, double share, double digestibility, int method, const PerType<double>& shares,
                 CropVector& material, double& dm, CropVector& removed) {
    CropDefoliationCall d;
    d.DefolMan = DefolMan;
    d.Defolmethod = method;
    d.DefolDestin = DefolDestin;
    d.FreshYield = FreshYield;
    d.Digestibility = digestibility;
    d.Share = std::clamp(share, 0.0, 1.0);
    d.ME = ME;
    d.FarmAnimals = farmAnimals;
    d.Flag = run.Flag;
    d.MonthOfYear = moy;
    d.Month = m;
    d.Code = c;
    // The crop of the month before decides in which month the product of a grazing is booked; the
    // lower limit keeps the index at 0 or above.
    DefoliateCrop(ctx, B, d, shares, removed, material, dm, cal.CropCode[std::max(m - 1, 0)]);
  }

  void Start();
  void PreCrop();
  void MonthStep(int m);
  void Terminate(int m, int previousCategory);
  void CalcPastureCropMonth(int m);
  void OtherDefoliation(int m);
  void Sow(int m);
  void Grow(int m);
  void Harvest(int m);
  void EndOfMonth(int m);
  void Finish();
};

// Clears the outputs and sets the state that month 0 begins with. The animal shares are set before
// the digestibility that is worked out from them.
void CropWalk::Start() {
  auto& w = ModelWorkingArrays;
  out.ResidueN2ON = out.ResidueBurningCH4 = 0;
  w.BlockSeedWeight(Slot()) = 0;
  w.BlockRegrassedArea(Slot()) = 0;
  ClearCropModelOutputs(out);
  for (int t = 1; t <= 8; ++t) AnimalShares(t) = w.BlockAnimalTypeShare(Slot(), t) / 100.0;
  // The month of the year for month 0; a value outside 1 to 12 is taken as 1.
  moy = B.FinalMonth > 12 || B.FinalMonth < 1 ? 1 : B.FinalMonth;
  code = cal.CropCode[0];
  category = 0;
  ResidueTreatment = 1;
  ResidueGrazingDigestibility = CropFeedDigestibility(AnimalShares);
  ME = GetCropME(code, run.Region, moy);
  pastureConc = cal.PastureConc;
  for (int k = 1; k <= NutrientCount; ++k) w.BlockPastureConc(Slot(), k) = pastureConc[k];
  for (int mo = 1; mo <= 12; ++mo) {
    w.BlockMonthlyPastureN(Slot(), mo) = cal.PastureN[mo];
    w.BlockMonthlyPastureSecond(Slot(), mo) = cal.PastureSecond[mo];
  }
  stockFactor = CalcCropStockFactor(BlockNo(), B.BlockType);
}

// Fills the pools with the crop that already stands in month 0, since no sowing in the calendar
// does it. Pasture and ryegrass seed get a partition and one step of growth, codes 52 and 53 the
// growth reached so far, and other crops start with empty pools.
void CropWalk::PreCrop() {
  if (code == GrazedPastureCrop || code == RyegrassSeedCrop) {
    ForageDM = 0;
    ResidueDM = 1000;
    PastureCropPartition p;
    PartitionPastureCrop(code, pastureConc, p, 0.0, ResidueDM, ForageDM);
    ForageHarvestDM = p.DM;
    ProductContent = p.Seed;
    ForageContent = p.ContentAt5000;
    ResidueContent = p.Ratio;
    RootContent = p.Pool;
    ForagePool = p.First;
    RootPool = RootContent;
    HarvestDM = p.SeedDM;
    FreshYield = p.SeedDM;
    // The standing pasture is treated as grazed: management 1, method 2, fed on the pastoral
    // blocks.
    DefolMan = 1;
    Defolmethod = 2;
    DefolDestin = 4;
    AnimalShares = cal.MonthAnimalShares[0];
    DefoliationDigestibility = CropFeedDigestibility(AnimalShares);
    // Starting returns by nutrient 1 to 8, with index 0 unused. The tables ending in 51 serve
    // grazed pasture and those ending in 31 ryegrass seed.
    static constexpr double kResidue51[9] = {0, 20, 4, 12, 1.5, 7, 3, 1, 0};
    static constexpr double kRoot51[9] = {0, 38, 4, 28, 2, 6, 2, 1.6, 0};
    static constexpr double kResidue31[9] = {0, 25.8, 1.7, 24.1, 1.7, 1.7, 5.2, 0.2, 0};
    static constexpr double kRoot31[9] = {0, 7.8, 0.4, 7.2, 0.5, 0.2, 1.4, 0.6, 0};
    const bool pasture = code == GrazedPastureCrop;
    for (int k = 1; k <= NutrientCount; ++k) {
      out.ResidueReturn[0][k] = pasture ? kResidue51[k] : kResidue31[k];
      out.RootReturn[0][k] = pasture ? kRoot51[k] : kRoot31[k];
    }
    // Already a finished factor: ScaleResidueNFactors begins at month 1 and does not divide it.
    out.RootReturnNFactor[0] = 0.1;
    out.ResidueReturnNFactor[0] = 0.2;
    PastureCropGrowth g;
    g.PastureNPercent = cal.PastureN[moy];
    g.PastureConc = pastureConc;
    g.YieldRatio = stockFactor;
    g.WaterFactor = CalcWaterSupplyFactor(cal.WaterAvailable, cal.WaterWilting, cal.WaterStored[0],
                                          cal.WaterDemand[moy], cal.Rainfall[moy]);
    g.TemperatureResponse = TemperatureGrowthResponse(cal.Temperature[moy]);
    g.FullyDeveloped = cal.FullyDeveloped[0];
    g.Development = cal.DevelopmentFraction[0];
    // The growth of month 0 changes the pools, but its uptake is dropped because the outputs count
    // uptake from month 1.
    CropVector uptake{};
    GrowPastureCrop(code, cal.CropAge[0], ResiduePool, RootPool, ForagePool, uptake, ResidueDM, ForageDM,
                    RootContent, ResidueContent, g);
  } else if (code == 52 || code == 53) {
    category = code == 52 ? 3 : 7;
    CropYieldParts parts;
    CalcCropYieldPartition(code, YieldType(category), false, parts, 0.0, 0.0, 0.0);
    ProductContent = parts.Product;
    ForageContent = parts.Removed;
    ResidueContent = parts.Residue;
    RootContent = parts.Roots;
    ResidueTreatment = 1;
    // With a previous development of 0, all growth so far is credited at once: a development of
    // 0.6 puts 60 % of the grown crop into the pools. A crop marked fully developed gives 0 and
    // leaves them empty.
    const double g =
        GetCropFraction(code, cal.CropAge[0], cal.FullyDeveloped[0], cal.DevelopmentFraction[0], 0.0);
    if (g > 0) {
      Add(ProductPool, ProductContent, g);
      Add(ForagePool, ForageContent, g);
      Add(RootPool, RootContent, g);
      // The residue pool is not filled here, so the starting N leaves it out too.
      InitialCropN = g * (ProductContent[kCropN] + ForageContent[kCropN] + RootContent[kCropN]);
    }
  }
  plan = CropDefoliationPlan{};
  ended = false;
  // A fodder block is grazed by the farm's own animals. On other blocks the entered animal source
  // decides for the three crops named below, and other crops keep false.
  if (B.BlockType == 2)
    farmAnimals = true;
  else if (code == CloverSeedCrop || code == RyegrassSeedCrop || code == GrazedPastureCrop)
    farmAnimals = B.PriorAnimalSource == 1;
}

// Closes the crop of the month before when a new one is sown or the ground is cultivated. The
// field code already holds the new crop, so the old one is read from the calendar. After an
// earlier harvest ProductDM is 0 and its dry matter is not counted again.
void CropWalk::Terminate(int m, int previousCategory) {
  const TCropBlockMonthV6& c = Month(m);
  const int previous = cal.CropCode[m - 1];
  out.StandingCropN[m] = 0;
  // The product of the ending crop is filed in every month, so that the warm-up year keeps its
  // nutrients too; only the reporting year counts its dry matter.
  if (!IsSeedCrop(previous)) {
    if (m > 12) out.CropGHGCategoryRow[10] += ProductDM;
    // The product of categories 1 and 2 is feed and is disposed of by the residue treatment; that
    // of other crops leaves as harvested product.
    if (previousCategory == 1 || previousCategory == 2)
      Dispose(cal.CropCode[m], m, ProductPool, ProductDM, ResidueGrazingDigestibility);
    else
      AddCropNutrients(out, m, ProductPool);
  }
  ProductDM = 0;
  ProductPool = CropVector{};
  const int previousCategoryOfCode = CropCategory(previous);
  // Managed pasture and the feed crops get one last defoliation of all their forage before the
  // disposal below files what is still in the pool.
  if ((IsPastureLike(previous) && (DefolMan == 1 || DefolMan == 3)) || previousCategoryOfCode == 1 ||
      previousCategoryOfCode == 2) {
    DefoliationDigestibility = CropFeedDigestibility(AnimalShares);
    CropVector removed{};
    Defoliate(m, cal.CropCode[m], 1.0, DefoliationDigestibility, Defolmethod, AnimalShares, ForagePool,
              ForageDM, removed);
  }
  (void)c;
  // Filed under the old crop's code, because the N factor of the return depends on the crop.
  Dispose(previous, m, ForagePool, ForageDM, ResidueGrazingDigestibility);
  Dispose(previous, m, ResiduePool, ResidueDM, ResidueGrazingDigestibility);
  AddCropNutrientRow(out, previous, m, RootPool);
  // Treatment 0 sends later residues to the soil until Sow or the pasture step sets the next
  // crop's own.
  ResidueTreatment = 0;
  ForageDM = ResidueDM = ME = ResidueGrazingDigestibility = 0;
}

// Takes one defoliation from a crop that is not pasture. Category 1 gives its product and category
// 2 its forage, by the plan made at sowing; other crops give product only when the calendar shows
// a regrowth deficit, and nothing otherwise.
void CropWalk::OtherDefoliation(int m) {
  const TCropBlockMonthV6& c = Month(m);
  AnimalShares = cal.MonthAnimalShares[m];
  Defolmethod = c.Defolmethod;
  DefolDestin = c.DefolDestin;
  double share = 0, dm = 0;
  CropVector material{};
  CropVector* pool = &ProductPool;
  if (category == 1) {
    // The share refers to the grown crop, not to what is left: two shares of 0.5 of 8000 kg take
    // 4000 kg each.
    share = plan.NextShare();
    material = ProductContent;
    dm = HarvestDM;
    DefoliationDigestibility = GetCropLinearPercent(code, 0, HarvestDM);
    farmAnimals = c.FCAnimalSource == 1;
  } else if (category == 2) {
    share = plan.NextShare();
    material = ForageContent;
    pool = &ForagePool;
    dm = ForageHarvestDM;
    DefoliationDigestibility = GetCropLinearPercent(code, 0, ForageHarvestDM);
    farmAnimals = c.FCAnimalSource == 1;
  } else if (cal.RegrowthDeficit[m] > 0) {
    // The deficit is the part left standing, so 0.3 means that 0.7 of the crop is taken.
    share = 1.0 - cal.RegrowthDeficit[m];
    material = ProductContent;
    dm = HarvestDM;
    DefoliationDigestibility = 90;
    farmAnimals = c.FCAnimalSource == 1;
  } else {
    return;
  }
  // A defoliation takes its share of the grown crop, never more than the crop holds.
  for (int k = 1; k <= NutrientCount; ++k) material[k] = std::min(material[k], std::max((*pool)[k], 0.0));
  PerType<double> shares = AnimalShares;
  if ((category == 1 || category == 2) && run.Flag) shares = plan.NextAnimalShares(AnimalShares);
  CropVector removed{};
  // Works on a copy of the contents, so the pool changes only through the Subtract below.
  Defoliate(m, code, share, DefoliationDigestibility, Defolmethod, shares, material, dm, removed);
  if (category == 1 || category == 2) {
    // Moved on only after share and animal shares were read for the current defoliation. MonthStep
    // compares it with Planned + 1 to see that the last one is done.
    ++plan.Next;
    ForageDM = 0;
  }
  if (category == 1) {
    ProductDM -= share * HarvestDM;
    if (IsZero(ProductDM) || ProductDM < 0) ProductDM = 0;
    Subtract(ProductPool, removed);
  } else if (category == 2) {
    ForageDM = std::max(ForageDM - share * ForageHarvestDM, 0.0);
    Subtract(ForagePool, removed);
  } else {
    Subtract(ProductPool, removed);
  }
}

// Sets up the new crop's contents, yields and plan. Terminate has already closed the old crop in
// the same month, and Grow, called next, puts the first growth into the pools.
void CropWalk::Sow(int m) {
  const TCropBlockMonthV6& c = Month(m);
  auto& w = ModelWorkingArrays;
  ended = false;
  plan = CropDefoliationPlan{};
  ForageDM = 0;
  out.StandingCropN[m] = 0;
  ME = GetCropME(cal.CropCode[m], run.Region, moy);
  // Method and destination are read from the month entry when a defoliation comes.
  DefolMan = Defolmethod = DefolDestin = 0;
  CropYieldParts parts;
  CalcCropYieldPartition(code, YieldType(category), c.ChineseCut, parts, c.ProductYld, cal.RatioSeriesA[m],
                         cal.RatioSeriesB[m]);
  ProductContent = parts.Product;
  ForageContent = parts.Removed;
  ResidueContent = parts.Residue;
  RootContent = parts.Roots;
  HarvestDM = ProductDM = parts.ProductDM;
  ResidueDM = parts.ResidueDM;
  ForageDM = ForageHarvestDM = parts.RemovedDM;
  FreshYield = parts.FreshYield;
  // The crop's own N2O term: the flag, the block area as weight, the crop's fixed N and the harvest.
  AddBlockFertN2O(run.UseFarmN2O, Area(), CropParameter(code, 20), HarvestDM);
  // Categories 1, 2 and 4 leave their residues to the soil; for the others the entered treatment
  // holds.
  ResidueTreatment = (category == 1 || category == 2 || category == 4) ? 1 : c.ResidTreatment;
  if (category == 1 || category == 2) {
    CropPlanRequest r;
    r.Month = m;
    r.MonthOfYear = moy;
    r.Code = code;
    r.Category = category;
    r.Restore = run.FinalPass;
    r.ME = ME;
    r.ForageDM = ForageHarvestDM;
    r.HarvestDM = HarvestDM;
    r.FreshYield = FreshYield;
    // The plan is made on the part the animals get: the forage for category 2, the product for
    // category 1.
    PlanCropDefoliations(B, BlockNo(), r, plan, DefoliationDigestibility,
                         category == 2 ? ForageContent : ProductContent);
  } else if (category == 9) {
    // For category 9 this field holds the number of harvests, which Harvest reads as H; it is not
    // a position in a plan.
    plan.Next = c.NumberHarvests;
  }
  if (m > 12) w.BlockSeedWeight(Slot()) += CropParameter(code, 42);
  ResidueGrazingDigestibility = CropFeedDigestibility(AnimalShares);
  farmAnimals = c.FCAnimalSource == 1;
}

// Adds the month's fraction of the grown crop to the pools and carries the standing N forward.
// Pools and uptake grow by the same amounts.
void CropWalk::Grow(int m) {
  const TCropBlockMonthV6& c = Month(m);
  const double g = GetCropFraction(code, cal.CropAge[m], cal.FullyDeveloped[m], cal.DevelopmentFraction[m],
                                   cal.DevelopmentFraction[m - 1]);
  // After a sowing, a cultivation or the end of a crop the standing N starts again instead of
  // adding to the month before.
  const bool restart = c.Cropmanagement == CropSown || c.Cropmanagement == CropCultivation || ended;
  if (!IsZero(g)) {
    for (int k = 1; k <= NutrientCount; ++k) {
      double inc = 0;
      if (g > 0) {
        ProductPool[k] += ProductContent[k] * g;
        ForagePool[k] += ForageContent[k] * g;
        RootPool[k] += RootContent[k] * g;
        inc = (ProductContent[k] + ForageContent[k] + RootContent[k]) * g;
        if (code != AnnualRyegrassCrop && code != GrazedPastureCrop && code != PastureCrop) {
          ResiduePool[k] += ResidueContent[k] * g;
          inc += ResidueContent[k] * g;
        }
      }
      out.CropUptake[m][k] = inc;
      // 40 kg N standing and 12 kg taken up give 52. Month 1 has no month before it in the table
      // and adds to InitialCropN.
      if (k == kCropN)
        out.StandingCropN[m] = restart ? inc : (m == 1 ? InitialCropN : out.StandingCropN[m - 1]) + inc;
    }
  } else {
    out.StandingCropN[m] = restart ? 0.0 : (m > 1 ? out.StandingCropN[m - 1] : 0.0);
  }
}

// Empties the pools, either in one go or, for a category 9 crop with more than one harvest and no
// event entered in the month, in equal parts over the months that follow.
void CropWalk::Harvest(int m) {
  const TCropBlockMonthV6& c = Month(m);
  const int H = plan.Next;
  if (category == 9 && H > 1 && c.Cropmanagement <= 0) {
    const double residueDM = ResidueDM / H, forageDM = ForageHarvestDM / H;
    int j = m, year = moy;
    // j runs ahead of the walk and books each part under its own month. It stops at the end of the
    // calendar, so parts due later are not taken.
    for (int i = 1; i <= H && j <= CropCalendarMonths; ++i, ++j, year = year >= 12 ? 1 : year + 1) {
      CropVector product{}, residue{}, forage{}, roots{};
      auto take = [](CropVector& pool, const CropVector& content, int h, CropVector& part) {
        for (int k = 1; k <= NutrientCount; ++k) {
          // 90 kg over 3 harvests is 30 kg each. The cap keeps a crop that is not fully grown from
          // giving more than its pool holds.
          part[k] = std::min(content[k] / h, std::max(pool[k], 0.0));
          pool[k] -= part[k];
        }
      };
      take(ProductPool, ProductContent, H, product);
      take(ResiduePool, ResidueContent, H, residue);
      take(ForagePool, ForageContent, H, forage);
      take(RootPool, RootContent, H, roots);
      const CropVector left = StandingPools();
      if (j < CropCalendarMonths) out.StandingCropN[j + 1] = left[kCropN];
      // The walk has not reached month j yet, so the balances of months 12 and 24 are written
      // here, while the later parts still stand.
      if (j == 12) out.StandingCropAt12 = left;
      if (j == 24) out.StandingCropAt24 = left;
      AddCropNutrients(out, j, product);
      // Dispose books excreta under moy, so it is switched to the month of the part and restored
      // afterwards.
      const int keep = moy;
      moy = year;
      double rdm = residueDM, fdm = forageDM;
      ResidueGHG(residue, rdm, j);
      Dispose(code, j, residue, rdm, ResidueGrazingDigestibility);
      ResidueGHG(forage, fdm, j);
      Dispose(code, j, forage, fdm, ResidueGrazingDigestibility);
      AddCropNutrientRow(out, code, j, roots);
      moy = keep;
    }
    ResidueDM = 0;
    ForageDM = 0;
  } else {
    if (m > 12) out.CropGHGCategoryRow[10] += ProductDM;
    if (category == 1 || category == 2)
      Dispose(code, m, ProductPool, ProductDM, ResidueGrazingDigestibility);
    else
      AddCropNutrients(out, m, ProductPool);
    // The gases are worked out first, because the disposal that follows empties the pool.
    ResidueGHG(ResiduePool, ResidueDM, m);
    Dispose(code, m, ResiduePool, ResidueDM, ResidueGrazingDigestibility);
    ResidueGHG(ForagePool, ForageDM, m);
    Dispose(code, m, ForagePool, ForageDM, ResidueGrazingDigestibility);
    AddCropNutrientRow(out, code, m, RootPool);
    ForageDM = ResidueDM = 0;
  }
  // Filed once: the product's dry matter does not count again when the next crop is sown.
  ProductDM = 0;
  ResidueTreatment = 0;
  ME = ResidueGrazingDigestibility = 0;
  if (m < CropCalendarMonths) out.StandingCropN[m + 1] = 0;
}

void CropWalk::EndOfMonth(int m) {
  const CropVector s = StandingPools();
  if (m == 12 || m == 24) {
    CropVector& at = m == 12 ? out.StandingCropAt12 : out.StandingCropAt24;
    // Fills only what is still 0, so balances that a staged harvest or the pasture step has
    // already written are kept.
    for (int k = 1; k <= NutrientCount; ++k)
      if (IsZero(at[k])) at[k] = s[k];
  }
}

// Runs the events of a month in a fixed order: close the old crop, defoliate, sow, grow, harvest.
// Defoliation comes before growth and so takes only what stood at the start of the month.
void CropWalk::MonthStep(int m) {
  const TCropBlockMonthV6& c = Month(m);
  moy = CropMonthOfYear(B, m);
  code = cal.CropCode[m];
  // Kept before the category changes, since Terminate has to treat the ending crop by its own
  // category.
  const int previousCategory = category;
  // A month without a crop number keeps the category of the crop in the ground.
  if (c.CropSeqNumber > 0) category = CropCategory(c.CropSeqNumber);
  const int e = c.Cropmanagement;
  if (e == CropSown || e == CropCultivation) Terminate(m, previousCategory);
  if (IsPastureLike(code)) {
    CalcPastureCropMonth(m);
    EndOfMonth(m);
    return;
  }
  if (e == CropDefoliation && !continuing) OtherDefoliation(m);
  if (e == CropSown) Sow(m);
  Grow(m);
  // All planned defoliations are taken: with 3 planned, the third moves Next to 4. Next then stays
  // there, so the test of ended below stops the crop from being harvested again in each later
  // month.
  const bool planEnd = (category == 1 || category == 2) && plan.Planned > 0 && plan.Next == plan.Planned + 1;
  if (e == CropHarvest || e == CropEnd || cal.HarvestFlag[m] || (e == CropDefoliation && c.FinalHarvest) ||
      (planEnd && !ended)) {
    ended = true;
    Harvest(m);
  }
  EndOfMonth(m);
}

// Handles a month of a pasture-like crop: sowing, or a defoliation by plan (management 5), or the
// regular grazing and cutting of managements 1 to 3. Growth follows, then a seed harvest and the
// end of the crop if due.
void CropWalk::CalcPastureCropMonth(int m) {
  const TCropBlockMonthV6& c = Month(m);
  const auto& w = ModelWorkingArrays;
  const int e = c.Cropmanagement;
  const int b = Slot();
  if (e == CropSown) {
    plan = CropDefoliationPlan{};
    continuing = false;
    continuedEnd = 0;
    baseForage = CropVector{};
    baseDM = 0;
    ProductDM = 1000;
    ForageDM = 0;
    ResidueDM = 0;
    PastureCropPartition p;
    PartitionPastureCrop(code, pastureConc, p, c.ProductYld, ProductDM, ForageDM);
    ForageHarvestDM = p.DM;
    ProductContent = p.Seed;
    ForageContent = p.ContentAt5000;
    ResidueContent = p.Ratio;
    RootContent = p.Pool;
    // Terminate has filed the old crop's pools by now. The new pasture starts with the forage of
    // the partition and nothing in the other pools.
    ProductPool = ResiduePool = RootPool = CropVector{};
    ForagePool = p.First;
    HarvestDM = p.SeedDM;
    FreshYield = p.SeedDM;
    // Entered in tonnes and kept in kg, so 8 becomes 8000. The value 0 means no yield was entered,
    // which is how seed crops are treated.
    YieldDM = IsSeedCrop(code) ? 0.0 : c.ProductYld * 1000.0;
    DefolMan = c.DefolMan;
    ResidueTreatment = c.ResidTreatment;
    ME = GetCropME(code, run.Region, moy);
    farmAnimals = c.FCAnimalSource == 1;
    switch (DefolMan) {
      case 1:
      case 3:
        Defolmethod = 2;
        DefolDestin = 4;
        AnimalShares = cal.MonthAnimalShares[m];
        break;
      case 2:
        Defolmethod = 1;
        DefolDestin = 4;
        // A cut is carried away, so no animal type has a share in it.
        AnimalShares = PerType<double>{};
        break;
      default:
        Defolmethod = DefolDestin = 0;
        AnimalShares = PerType<double>{};
        break;
    }
    DefoliationDigestibility = CropFeedDigestibility(AnimalShares);
    if (DefolMan == 5 && (IsSeedCrop(code) || code == AnnualRyegrassCrop)) {
      // The dry matter that the plan divides up: the entered yield of annual ryegrass or, without
      // one, the pasture growth expected from the next month until the crop ends.
      double dm = 0;
      if (code == AnnualRyegrassCrop && YieldDM > 0) {
        dm = YieldDM;
      } else if (m < 23) {
        int year = moy;
        for (int j = m + 1; j <= CropCalendarMonths; ++j) {
          year = year >= 12 ? 1 : year + 1;
          // A month that begins another crop or ends this one stops the sum before its growth is
          // added, while the month of the final harvest still counts.
          const auto& cj = Month(j);
          if (cj.Cropmanagement == CropSown || cj.Cropmanagement == CropCultivation ||
              cj.Cropmanagement == CropEnd)
            break;
          dm += w.BlockAnnualGrowth(b) * w.BlockMonthlyGrowthShare(b, year);
          if (cj.FinalHarvest) break;
        }
      }
      CropPlanRequest r;
      r.Month = m;
      r.MonthOfYear = moy;
      r.Code = code;
      r.Category = category;
      r.Restore = run.FinalPass;
      r.Specified = true;
      r.SpecifiedDM = dm;
      r.ME = ME;
      r.ForageDM = ForageHarvestDM;
      r.FreshYield = FreshYield;
      // The planning call can overwrite the digestibility, but pasture keeps the one that follows
      // from its animal shares.
      const double keep = DefoliationDigestibility;
      PlanCropDefoliations(B, BlockNo(), r, plan, DefoliationDigestibility, ForageContent);
      DefoliationDigestibility = keep;
      // Marks a planned crop without an entered yield. It is neither 0 nor positive, so the yield
      // ratio further down becomes 1 and not the stock factor.
      if (YieldDM == 0) YieldDM = -99;
    }
    if (m > 12) ModelWorkingArrays.BlockSeedWeight(b) += CropParameter(code, 42);
    if (DefolMan == 5) baseDM = EstimateContinuedGrazingDM(B, BlockNo(), m, c.ProductYld, moy);
    stockFactor = CalcCropStockFactor(BlockNo(), B.BlockType);
  } else if (DefolMan == 5 && (e == CropDefoliation || continuing)) {
    // Starts a continued grazing. The forage is noted before the first bite, because all shares of
    // the series refer to it.
    if (c.ContDefolMonth > 0 && !continuing) {
      AnimalShares = cal.MonthAnimalShares[m];
      baseDM = ForageDM;
      baseForage = ForagePool;
      MonthsToDefoliationMonth(c, m, moy, continuing, continuedEnd);
      continuedCount = ContinueCropDefoliation(m, continuedEnd, moy, AnimalShares, continuedPlan);
      continuedPlan.Planned = continuedCount;
      continuedNext = 1;
    }
    if (e == CropDefoliation) {
      Defolmethod = c.Defolmethod;
      DefolDestin = c.DefolDestin;
      farmAnimals = c.FCAnimalSource == 1;
      AnimalShares = cal.MonthAnimalShares[m];
      DefoliationDigestibility = CropFeedDigestibility(AnimalShares);
    }
    const PerType<double> shares = run.Flag ? plan.NextAnimalShares(AnimalShares) : AnimalShares;
    double share = 0;
    CropVector material{};
    double dm = 0;
    if (continuing) {
      continuedPlan.Next = continuedNext;
      // Each share comes from the noted start: with 3000 kg and shares of 0.25, each month takes
      // 750 kg. A single defoliation takes its share of what stands now.
      share = continuedPlan.NextShare();
      material = baseForage;
      dm = baseDM;
    } else {
      share = plan.NextShare();
      material = ForagePool;
      dm = ForageDM;
    }
    // What the defoliation takes leaves the standing forage; the forage never goes below 0.
    for (int k = 1; k <= NutrientCount; ++k)
      material[k] = std::min(material[k], std::max(ForagePool[k], 0.0));
    CropVector removed{};
    Defoliate(m, code, share, DefoliationDigestibility, Defolmethod, shares, material, dm, removed);
    Subtract(ForagePool, removed);
    // Must use the same base as the share above, or dry matter and nutrients drift apart.
    ForageDM = std::max(ForageDM - share * (continuing ? baseDM : ForageDM), 0.0);
    ++plan.Next;
    if (continuing) {
      ++continuedNext;
      // The series ends with its last month or its last planned defoliation, whichever comes
      // first.
      if (m >= continuedEnd || continuedNext > continuedCount) continuing = false;
    }
  } else if ((DefolMan == 1 || DefolMan == 2 || DefolMan == 3) && cal.MonthsSinceEvent[m] > 3) {
    // Reached only when more than three months have passed since the event the calendar counts
    // from, which gives young pasture time to establish.
    const double R = w.RemovedSuppBlockHarvest(b), growth = w.BlockAnnualGrowth(b),
                 eaten = w.BlockPastureGrown(b);
    // Without growth or intake to compare with, the whole forage is taken.
    auto ratio = [](double x, double y) { return y > 0 ? x / y : 1.0; };
    double share = 1.0, digestibility = DefoliationDigestibility;
    int method = 2;
    if (DefolMan == 2) {
      digestibility = 100;
      method = 1;
    } else if (DefolMan == 3) {
      // Under management 3 the animals get what the cuts leave. A yield of 10000 kg less 2000 kg
      // removed, over 12000 kg grown, is a share of 0.67; the floor of 0.1 keeps some grazing when
      // the cuts take nearly everything.
      if (YieldDM > 0)
        share = std::max(ratio(YieldDM - R, growth), 0.1);
      else if (IsZero(eaten))
        share = std::max(ratio(growth - R, growth), 0.1);
      else
        share = ratio(eaten - R, eaten);
    }
    bool graze = true;
    if ((DefolMan == 1 || DefolMan == 3) && m > 12) {
      // In the reporting year pasture is grazed only in months with animals on the block, and the
      // share drops to 0.6 of itself when none were there the month before. The month before
      // January is December.
      const int before = moy == 1 ? 12 : moy - 1;
      bool now = false, earlier = false;
      for (int t = 1; t <= 8; ++t) {
        now = now || w.BlockMonthlyAnimalPresence(b, t, moy);
        earlier = earlier || w.BlockMonthlyAnimalPresence(b, t, before);
      }
      graze = now;
      if (!earlier) share *= 0.6;
    }
    if (graze) {
      CropVector removed{};
      Defoliate(m, code, share, digestibility, method, AnimalShares, ForagePool, ForageDM, removed);
      if (DefolMan == 3) {
        // Management 3 also cuts the block after the grazing, and only in months that are grazed.
        const double cut = IsZero(eaten) ? std::max(ratio(growth - R, growth), 0.1) : ratio(eaten - R, eaten);
        Defoliate(m, code, cut, 100, 1, AnimalShares, ForagePool, ForageDM, removed);
      }
    }
  }
  // Growth.
  CapCropPool(out, code, m, RootContent, RootPool, ForagePool, ForageDM, ForageHarvestDM);
  PastureCropGrowth g;
  g.TemperatureResponse = TemperatureGrowthResponse(cal.Temperature[moy]);
  g.WaterFactor = CalcWaterSupplyFactor(cal.WaterAvailable, cal.WaterWilting, cal.WaterStored[m],
                                        cal.WaterDemand[moy], cal.Rainfall[moy] + cal.Irrigation[moy]);
  g.SoilWaterPrevious = cal.SoilWater[m - 1];
  g.SoilWater = cal.SoilWater[m];
  g.PastureNPercent = cal.PastureN[moy];
  g.PastureConc = pastureConc;
  const double growth = w.BlockAnnualGrowth(b);
  // An entered yield scales the growth: 8000 kg against 10000 kg gives 0.8. With a yield of 0 the
  // stock factor applies, and with the -99 set at sowing the ratio is 1.
  g.YieldRatio = YieldDM > 0 ? (growth > 0 ? YieldDM / growth : 1.0) : YieldDM == 0 ? stockFactor : 1.0;
  g.PreviousDevelopment = cal.DevelopmentFraction[m - 1];
  g.FullyDeveloped = cal.FullyDeveloped[m];
  g.Development = cal.DevelopmentFraction[m];
  GrowPastureCrop(code, cal.CropAge[m], ResiduePool, RootPool, ForagePool, out.CropUptake[m], ProductDM,
                  ForageDM, RootContent, ResidueContent, g);
  // Seed harvest: the seed leaves from the standing forage.
  if (IsSeedCrop(code) && (e == CropHarvest || cal.HarvestFlag[m])) {
    CropVector seed{};
    for (int k = 1; k <= NutrientCount; ++k) {
      // These crops hold their seed within the forage, so it is taken from that pool, up to what
      // stands there.
      seed[k] = std::min(ProductContent[k], std::max(ForagePool[k], 0.0));
      ForagePool[k] -= seed[k];
    }
    if (m > 12) out.CropGHGCategoryRow[10] += HarvestDM;
    AddCropNutrients(out, m, seed);
    // What is left after the seed harvest is straw and is disposed of at once, after its gases are
    // counted.
    ResidueGHG(ForagePool, ForageDM, m);
    Dispose(code, m, ForagePool, ForageDM, 90);
  }
  // The last planned defoliation also ends a category 2 crop, as in MonthStep.
  const bool forageEnd = category == 2 && plan.Planned > 0 && plan.Next == plan.Planned + 1;
  if (e == CropEnd || (e == CropDefoliation && c.FinalHarvest) || forageEnd) {
    ResidueGHG(ResiduePool, ResidueDM, m);
    Dispose(code, m, ResiduePool, ResidueDM, DefoliationDigestibility);
    ResidueGHG(ForagePool, ForageDM, m);
    Dispose(code, m, ForagePool, ForageDM, DefoliationDigestibility);
    AddCropNutrientRow(out, code, m, RootPool);
    ResidueTreatment = 0;
    ForageDM = ResidueDM = ProductDM = ME = DefoliationDigestibility = 0;
    if (m < CropCalendarMonths) out.StandingCropN[m + 1] = 0;
  }
  const CropVector s = StandingPools();
  // Written outright, so that EndOfMonth, which fills only zeros, leaves these balances alone.
  if (m == 12) out.StandingCropAt12 = s;
  if (m == 24) out.StandingCropAt24 = s;
  out.StandingCropN[m] = s[kCropN];
}

// The N factors can be scaled only now, when no more residue will be filed.
void CropWalk::Finish() {
  ScaleResidueNFactors(out);
  // A fodder block that does not end in pasture is counted as sown back to it, with the pasture's
  // seed and the whole block area.
  if (B.BlockType == 2 && cal.CropCode[CropCalendarMonths] != PastureCrop) {
    ModelWorkingArrays.BlockSeedWeight(Slot()) += CropParameter(PastureCrop, 42);
    ModelWorkingArrays.BlockRegrassedArea(Slot()) += Area();
  }
}

// The block's pasture concentrations and monthly series, as the pastoral blocks work them out:
// the default soil tests of the grazing's kind (dairy when DairyFlag is set) with the reporting-year
// averages of the crops in force, the reporting year's fertiliser N by month, the year's fertiliser
// and the nutrients of its irrigation water, the block's own lime and its drainage. A month of the
// reporting year whose 60 cm store, irrigation included, stays below field capacity grows pasture
// of lower N, as on a pastoral block.
void CalcCropPastureConcentrations(TBlockV6& Block, int BlockNo, int Region, bool DairyFlag,
                                   CropCalendarInputs& cal) {
  const CropBlockState& s = CropState();
  const auto& w = ModelWorkingArrays;
  PastureConcInputs in;
  in.Monthly.PastureType = 1;
  in.Monthly.Region = Region;
  for (int t = 1; t <= 8; ++t) in.Monthly.AnimalPercent[t] = w.BlockAnimalTypeShare(BlockNo, t);
  // Only months 13 to 24 are read, each stored under its month of the year.
  for (int m = kCropReportFirstMonth; m <= CropCalendarMonths; ++m) {
    const int moy = s.Calendar.MonthOfYear[m];
    in.Monthly.PastureValues[moy] = s.FertiliserN[m];
    in.Monthly.WaterValues[moy] = s.Water.Monthly.MeanTopsoilStore[m];
  }
  in.Monthly.ReferenceValue = s.Water.FC60;
  const int order = s.Site.SoilOrder, group = s.Site.SoilGroup;
  in.SoilGroup = group;
  PerNutrient tests;
  DefaultSoilTestValues(DairyFlag ? kDairySoilTests : kOtherSoilTests, kCropLandUse, group, tests);
  in.SClass = RoundToInt(tests(kNutS));
  // All nutrients first get the default test. The block's own values then replace P, K, Ca, Mg and
  // Na, so this loop has to come before them.
  for (int k = 1; k <= NutrientCount; ++k) in.R1[k] = tests(k);
  // The crops' own tests replace the defaults, converted as for pasture.
  in.R1[kNutP] = ConvertOlsenPBySoil(order, group, s.AverageOlsenP);
  in.R1[kNutK] = kQTKToSupply * s.AverageQTK;
  in.R1[kNutCa] = s.AverageQTCa * SoilParameter(20, order, group, 0, 0, 0, false);
  in.R1[kNutMg] = s.AverageQTMg * SoilParameter(21, order, group, 0, 0, 0, false);
  in.R1[kNutNa] = s.AverageQTNa * SoilParameter(22, order, group, 0, 0, 0, false);
  // Irrigation and fertiliser come from the block's Terms table, which must be filled before this
  // call.
  in.R2[kNutK] = s.Terms(kIrrigationRow, kNutK);
  in.R2[kNutMg] = s.Terms(kIrrigationRow, kNutMg);
  for (int k = 1; k <= NutrientCount; ++k) in.R3[k] = s.Terms(kFertiliserRow, k);
  in.CloverShare = kCropCloverShare;
  in.SDrainageType = w.BlockDrainageClass(BlockNo);
  in.SDrainageA = RoundToInt(w.BlockAnnualDrainage(BlockNo));
  in.SDrainageB = s.Site.AnionStorage;
  const TLimeV6& lime = *Block.GetLime();
  // Without lime the lime inputs keep their initial values.
  if (lime.limerate > 0) {
    in.MgB = lime.LimeCapitalYears;
    in.MgS = lime.limeMg;
    in.MgG = lime.limeCa * BlockLimeTonnesPerHa(lime, w.ModelBlockAreas(BlockNo));
  }
  PastureConcResults r;
  CalcPastureNutrientConc(in, r);
  // Start copies these results into the working arrays, so they have to be in cal before the walk
  // begins.
  for (int k = 1; k <= NutrientCount; ++k) cal.PastureConc[k] = r.Conc[k];
  cal.PastureN = r.MonthlyN;
  cal.PastureSecond = r.MonthlyP;
}

}  // namespace

// Copies the block's calendar, climate and water state into the inputs of the walk, works out the
// pasture concentrations and leaves the results in the Model part of the shared crop state. That
// state must already describe this block.
void CalcCropBlockMonths(TBlockV6& Block, int BlockNo, int Region, bool StoreResults, bool UseFarmN2O,
                         bool UseAnnualN2O, bool Flag, bool FinalPass) {
  CropBlockState& s = CropState();
  const CropCalendar& c = s.Calendar;
  CropCalendarInputs cal;
  cal.CropCode = c.CropCode;
  cal.CropAge = c.CropAge;
  cal.MonthsSinceEvent = c.MonthsSinceEvent;
  cal.SowingPractice = c.SowingPractice;
  cal.FullyDeveloped = c.FullyDeveloped;
  cal.HarvestFlag = c.HarvestFlag;
  cal.DevelopmentFraction = c.DevelopmentFraction;
  cal.RegrowthDeficit = c.RegrowthDeficit;
  cal.RatioSeriesA = c.RegrowthRatio;
  cal.RatioSeriesB = c.RegrowthComplement;
  // Month 0 is included because PreCrop takes the animal shares of the standing pasture from it.
  for (int m = 0; m <= CropCalendarMonths; ++m)
    GetCropMonthAnimalShares(Block, BlockNo, m, CropMonthOfYear(Block, m), cal.MonthAnimalShares[m]);
  cal.Temperature = s.MonthlyTemperature;
  cal.Rainfall = s.Site.Rainfall;
  cal.Irrigation = s.Months.Irrigation;
  // The water plants can use is field capacity less wilting point.
  cal.WaterAvailable = s.Water.FC60 - s.Water.WP60;
  cal.WaterWilting = s.Water.WP60;
  for (int m = 0; m <= CropCalendarMonths; ++m) {
    // SoilWater follows the topsoil store and WaterStored the whole profile; the growth step uses
    // both.
    cal.SoilWater[m] = s.Water.Monthly.MeanTopsoilStore[m];
    cal.WaterStored[m] = s.Water.Monthly.MeanProfileStore[m];
  }
  cal.WaterDemand = s.Site.PET;
  cal.Area = ModelWorkingArrays.ModelBlockAreas(std::clamp(BlockNo, 0, 30));
  const int slot = std::clamp(BlockNo, 0, 30);
  // Type 1 must have more than 40 % of the grazing: 45 % selects the dairy soil tests and exactly
  // 40 % does not.
  const bool dairy = ModelWorkingArrays.BlockAnimalTypeShare(slot, 1) / 100.0 > kDairyGrazingShare;
  CalcCropPastureConcentrations(Block, slot, Region, dairy, cal);
  CropModelRun run;
  run.BlockNo = BlockNo;
  run.Region = Region;
  run.StoreResults = StoreResults;
  run.UseFarmN2O = UseFarmN2O;
  run.UseAnnualN2O = UseAnnualN2O;
  run.Flag = Flag;
  run.FinalPass = FinalPass;
  RunCropBlockMonths(Block, run, cal, s.Model);
  // A sowing without a cultivation practice counts as the first practice for the soil N pools,
  // except in the last two months of the calendar.
  for (int m = 1; m <= CropCalendarMonths - 2; ++m)
    if (s.Calendar.SowingPractice[m] == 0) s.Calendar.SowingPractice[m] = 1;
}

// Adds the block's product removals to the crop model's total. It has to follow the monthly run,
// which clears that total at its start, and a second call would add the removals again.
void AddCropBlockPigInputs(int BlockNo) {
  if (BlockNo < 1 || BlockNo > 30) return;
  CropVector& total = CropState().Model.AnimalProductTotal;
  for (int k = 1; k <= NutrientCount; ++k)
    total[k] += ModelWorkingArrays.BlockProductRemovalPerHa(BlockNo, k);
}

void RunCropBlockMonths(const TBlockV6& Block, const CropModelRun& run, const CropCalendarInputs& cal,
                        CropModelOutputs& out) {
  // A new walk for each run, so no pool or plan is carried over from another block or pass.
  CropWalk w(Block, run, cal, out);
  w.Start();
  w.PreCrop();
  for (int m = 1; m <= CropCalendarMonths; ++m) w.MonthStep(m);
  w.Finish();
}

}  // namespace tarvo::farm
