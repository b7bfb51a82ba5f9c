/*
 * Turns a handful of catchment parameters into a 100 ha dairy or drystock farm, filling a farm
 * object that already holds a block. BuildCatchmentFarm loads the regional tables, sets region and
 * area, and then chooses a builder by the stock numbers first and the scenario second. Both
 * builders set the stock, the supplement, the site and soil of the block and its fertiliser, and
 * take what the caller did not enter from the shared CatchmentRegionTables. The tables and the
 * farm area therefore have to be in place before either builder runs, since stock and supplement
 * are scaled by that area.
 */
#include "farm/run/catchment_farm.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "farm/data/UDataFertiliser.h"
#include "farm/data/UdataFarmStructure.h"
#include "farm/data/UdataSupplement.h"
#include "farm/run/catchment_arguments.h"
#include "farm/run/catchment_lookups.h"
#include "farm/run/catchment_tables.h"

namespace tarvo::farm {
namespace {

// Inputs of the builder (all of the catchment farm's other values come from the regional tables).
constexpr double kFarmArea = 100.0;               // ha, every catchment farm
// The two dairy blocks together cover the farm, 86 + 14 = 100 ha, and the single drystock block
// covers it alone. A change to one area has to be matched in the others and in kFarmArea.
constexpr double kDairyMainBlockArea = 86.0;      // ha
constexpr double kDairyEffluentBlockArea = 14.0;  // ha
constexpr double kDrystockBlockArea = 100.0;      // ha
constexpr int32_t kCoastDistance = 100;           // km
constexpr int32_t kPastoralBlock = 1;
constexpr double kWinterNShare = 0.125;        // share of the N programme put on in winter
constexpr double kMinimumWinterN = 20.0;       // kg N/ha: smaller winter dressings are left out
constexpr double kEffluentBlockNShare = 0.25;  // of the dairy N programme
constexpr double kEffluentBlockPSShare = 0.5;  // of the dairy P and S programme
constexpr double kDressingSize = 35.0;         // kg N/ha of one N dressing
constexpr int kMaxNDressings = 6;
// The order is one of priority, not of the calendar: a programme of n dressings uses the first n
// months, so two dressings go on in months 9 and 3.
constexpr int32_t kNDressingMonths[kMaxNDressings] = {9, 3, 10, 11, 4, 8};
constexpr int32_t kWinterDressingMonth = 6;
constexpr int32_t kOtherElementsMonth = 11;
constexpr double kSU30 = 30.0;  // weighted drystock numbers above this hand over to the scenario tables
constexpr double kWetRainfall = 700.0;  // mm: the hill scenario's wetter table from here up
constexpr int32_t kDeerRegionSplit = 10;
constexpr double kDrystockKind2Head = 10.5;  // head/ha above which drystock farms take kind 2 fertiliser
constexpr double kDrystockKind3Head = 3.0;
constexpr double kPESoFactor = 1.1;
constexpr int32_t kSilage = 2;
constexpr int32_t kHayCategory = 1;
constexpr int32_t kSilageCategory = 2;
constexpr int32_t kCatchmentSupplementItem = 2;  // item of the feed table within its category
constexpr int32_t kPaddocks = 1;

// Table lines of CatchmentRegionTables.
enum Line : int {
  kMilkSolidsPerHa = 1,
  kCowsPerHa = 2,
  kMilkSolidsPerCow = 3,
  kDairyN = 4,
  kDairyP = 5,
  kDairyK = 6,
  kDairyS = 7,
  // Each fertiliser kind takes four consecutive lines in the order N, P, K, S. The drystock
  // builder names only the first and reaches the others by adding 1 to 3, so these blocks of lines
  // must stay together.
  kKind2N = 8,
  kKind3N = 12,
  kKind4N = 16,
  kScenario2Sheep = 20,
  kScenario2Beef = 21,
  kScenario2Wool = 22,
  kScenario3Sheep = 23,
  kScenario3Beef = 24,
  kScenario3Wool = 25,
  // This line and kScenario4 are not split by region: columns 1 to 3 hold sheep, beef and deer per
  // ha, and column 4 the wool factor applied to the sheep.
  kScenario3Dry = 26,
  kScenario4 = 27,
  kScenario5DeerLow = 28,
  kScenario5DeerHigh = 29,
  // Columns 2, 3 and 4 hold the factors for sheep, beef and deer.
  kPerHeadFactors = 30,
};

// Table and Value read the same cell and differ only in what the second index means: a region
// here, a plain column in Value. The region is the catchment region as the caller gave it, not the
// mapped one stored in Farm.Region.
double Table(int line, int32_t region) { return CatchmentRegionTables.At(line, region); }
double Value(int line, int index) { return CatchmentRegionTables.At(line, index); }

// Step 6 of the dairy farm, shared with the drystock block.
void SetCatchmentBlockSoil(TBlockV6& block, int32_t soilOrder, int32_t soilDepth, int32_t kind) {
  // The soil group has to be set before SetCatchmentSoilTests is called below, because the soil
  // tests are looked up by it.
  block.Soilgroup = static_cast<int32_t>(std::trunc(CatchmentSoilGroupOfOrder(soilOrder)));
  block.Soilorder = soilOrder;
  if (soilOrder == 2 || soilOrder == 12) block.TextureGroup = 2;
  block.PugOccurrence = CatchmentPugOccurrence(soilOrder);
  SetCatchmentSoilTests(block, kind);
  switch (soilDepth) {
    case 4:
      block.ParentMaterial = 2;
      block.NonStdDepth = 30;
      break;
    case 3:
      block.ParentMaterial = 3;
      block.NonStdDepth = 30;
      break;
    case 2:
      block.ParentMaterial = 3;
      block.NonStdDepth = 15;
      break;
    default:
      block.ParentMaterial = 0;
      block.NonStdDepth = 0;
      break;
  }
}

void SetCatchmentBlockSite(TBlockV6& block, int32_t topography, int32_t rainfallClass, double rainfall) {
  block.BlockType = kPastoralBlock;
  block.topography = topography;
  block.Coast = kCoastDistance;
  block.DailyRainCat = rainfallClass;
  block.Rain = CatchmentRoundToInt(rainfall);
}

// Rounds the winter share first and then compares it with the minimum. 200 kg N gives 25 and is
// kept; 150 gives 18.75, rounded to 19, which is below 20 and becomes 0, so the whole amount stays
// in the other dressings.
double WinterNOf(double n) {
  const double winter = CatchmentRoundToInt(n * kWinterNShare);
  return winter < kMinimumWinterN ? 0.0 : winter;
}

// Copies `source` into `copy` leaving out its fertiliser dressings, as a copy whose dressings are
// then freed would: the dressings stand aside from the source during the copy (copying them only
// to free them costs nodes) and go back to their places after it.
void CopyBlockWithoutDressings(TBlockV6& source, TBlockV6& copy) {
  struct Aside {
    TBlockV6& block;
    std::vector<std::pair<int, platform::TComponent*>> dressings;  // place in the list, dressing
    // Putting the dressings back in the destructor restores the source even if the copy throws.
    // They were noted from the last place to the first, so the reverse walk starts with the lowest
    // place. With dressings at 1 and 3, the one for 1 goes in first, and 3 is then the right place
    // for the other.
    ~Aside() {
      for (auto it = dressings.rbegin(); it != dressings.rend(); ++it) {
        block.InsertComponent(it->second);
        block.MoveComponent(block.ComponentCount() - 1, it->first);
      }
    }
  } aside{source, {}};
  // Walking from the end means a removal shifts only children already visited, so each k noted is
  // the place the dressing had in the full list.
  for (int k = source.ChildCount() - 1; k >= 0; --k) {
    TDefinedStream* child = source.GetChild(k);
    if (!child->InheritsFrom(TMonthFertInputV6::StaticClass())) continue;
    aside.dressings.emplace_back(k, child);
    source.RemoveComponent(child);
  }
  copy.Assign(source);
}

// Adds one dressing for the month and returns its soluble fertiliser for the caller to fill in.
// The month is set after Reset so that the reset cannot undo it. The new objects are children of
// the block, and the reference is not the caller's to free.
TSolubleFertV6& AddDressing(TBlockV6& block, int32_t month) {
  auto* input = block.AddNewChild<TMonthFertInputV6>();
  input->Reset();
  input->Month = month;
  return *input->AddNewChild<TSolubleFertV6>();
}

}  // namespace

void BuildCatchmentFarm(TFarmDataV6& Farm, int32_t Scenario, int32_t Region, int32_t SoilOrder,
                        int32_t Topography, double Rainfall, int32_t SoilDepth, double DairyCows,
                        double Sheep, double Beef, double Deer, double ExtraN, double Supplement,
                        int32_t SupplementType, int32_t TableSource) {
  const double head = Sheep + Beef + Deer;
  // Two region numbers are in use from here on: the mapped one goes into Farm.Region and the
  // rainfall category, while the builders get the original Region for their table lookups.
  const int32_t farmRegion = MapCatchmentRegion(Region);
  const int32_t seasonalRain = CatchmentSeasonalRainfallCategory(farmRegion, Topography, kCoastDistance);
  const int32_t rainfallClass = CatchmentRainfallClass(CatchmentRoundToInt(Rainfall), seasonalRain);
  // A farm is either dairy or drystock; only scenario 0 lets both kinds of number through.
  if (DairyCows > 0.0 && head > 0.0) DairyCows = Sheep = Beef = Deer = 0.0;
  if (TableSource >= 1)
    ReadCatchmentTables(kCatchmentTableFile);
  else
    LoadBuiltInCatchmentTables();
  // Has to follow the loading of the tables, which supply the factors. If both kinds of stock were
  // entered the numbers are already zero, so su is 0 and the scenario alone decides.
  const double su =
      Sheep * Value(kPerHeadFactors, 2) + Beef * Value(kPerHeadFactors, 3) + Deer * Value(kPerHeadFactors, 4);
  // Only the head numbers are cleared; su keeps its value. The farm still goes to the drystock
  // builder below, which then finds no animals and takes the stock of the scenario instead. At
  // exactly 30 the entered numbers are kept.
  if (su > kSU30) Sheep = Beef = Deer = 0.0;
  TReportSettingsV6* report = Farm.GetReportSettings();
  report->FileName = "Tarvo";
  report->DirectoryName.clear();
  Farm.Region = farmRegion;
  Farm.TotalFarmArea = kFarmArea;
  // Entered numbers take precedence over the scenario. The scenario branches are reached when no
  // usable number is left, and scenario 0 then matches neither, so no builder runs.
  if (DairyCows > 0.0) {
    BuildCatchmentDairyFarm(Farm, Region, SoilOrder, Topography, rainfallClass, Rainfall, SoilDepth,
                            DairyCows, ExtraN, Supplement, SupplementType);
  } else if (su > 0.0) {
    BuildCatchmentDrystockFarm(Farm, Scenario, Region, SoilOrder, Topography, rainfallClass, Rainfall,
                               SoilDepth, Sheep, Beef, Deer, ExtraN, Supplement, SupplementType);
  } else if (Scenario == 1) {
    BuildCatchmentDairyFarm(Farm, Region, SoilOrder, Topography, rainfallClass, Rainfall, SoilDepth,
                            DairyCows, ExtraN, Supplement, SupplementType);
  } else if (Scenario >= 2 && Scenario <= 5) {
    BuildCatchmentDrystockFarm(Farm, Scenario, Region, SoilOrder, Topography, rainfallClass, Rainfall,
                               SoilDepth, Sheep, Beef, Deer, ExtraN, Supplement, SupplementType);
  }
}

void BuildCatchmentDairyFarm(TFarmDataV6& Farm, int32_t Region, int32_t SoilOrder, int32_t Topography,
                             int32_t RainfallClass, double Rainfall, int32_t SoilDepth, double DairyCows,
                             double ExtraN, double Supplement, int32_t SupplementType) {
  Farm.CaseName = "TarvoNonDairy";
  // With a cow number the milk solids follow from the rounded herd times the regional yield per
  // cow. Without one, both herd and milk solids come from the regional figures per ha, so here the
  // milk solids do not depend on the herd.
  if (DairyCows > 0.0) {
    Farm.SRDairy = CatchmentRoundToInt(DairyCows * Farm.TotalFarmArea);
    Farm.MilkSolids = CatchmentRoundToInt(Farm.SRDairy * Table(kMilkSolidsPerCow, Region));
  } else {
    Farm.SRDairy = CatchmentRoundToInt(Table(kCowsPerHa, Region) * Farm.TotalFarmArea);
    Farm.MilkSolids = CatchmentRoundToInt(Table(kMilkSolidsPerHa, Region) * Farm.TotalFarmArea);
  }
  Farm.CowBreed = 2;
  Farm.OADmilk = 1;
  Farm.DairyReplaceFate = 2;
  Farm.FDEeffmethod = 1;
  AddCatchmentSupplement(Farm, SupplementType, Supplement);

  // The main block is the first block the farm already holds; it is not created here.
  TBlockV6& main = *ChildOfClass<TBlockV6>(&Farm, 0);
  main.Name = "Main block";
  main.Area = kDairyMainBlockArea;
  SetCatchmentBlockSite(main, Topography, RainfallClass, Rainfall);
  Farm.UpdateStockRatios = true;
  SetCatchmentBlockSoil(main, SoilOrder, SoilDepth, kDairySoilTests);
  // The extra N is added in full to both blocks, while only the regional part is reduced for the
  // effluent block. With 200 in the table and 40 extra, the main block gets 240, of which 30 in
  // winter, and the effluent block 50 + 40 = 90, whose winter share of 11 is left out.
  const double mainN = Table(kDairyN, Region) + ExtraN;
  AddCatchmentFertiliser(main, mainN, Table(kDairyP, Region), Table(kDairyK, Region), Table(kDairyS, Region),
                         0, 0, 0, WinterNOf(mainN));

  // The effluent block starts as a copy of the main block. A new block holds what a reset leaves
  // but the months, and the copy replaces every child and the name, so it is not reset first.
  TBlockV6& effluent = *Farm.AddNewChild<TBlockV6>();
  effluent.BuildPropertyList();
  // The main block already has its fertiliser at this point. Copying the dressings too would give
  // the effluent block the full programme on top of its own reduced one.
  CopyBlockWithoutDressings(main, effluent);
  // Name and area are set after the copy, which would otherwise overwrite them with those of the
  // main block.
  effluent.Name = "Effluent block";
  effluent.Area = kDairyEffluentBlockArea;
  SetCatchmentBlockSite(effluent, Topography, RainfallClass, Rainfall);
  effluent.LiquidEffluentBlock = true;
  effluent.effapprate = 2;
  effluent.AreaEffluent = 100;
  const double effluentN = Table(kDairyN, Region) * kEffluentBlockNShare + ExtraN;
  AddCatchmentFertiliser(effluent, effluentN, Table(kDairyP, Region) * kEffluentBlockPSShare, 0,
                         Table(kDairyS, Region) * kEffluentBlockPSShare, 0, 0, 0, WinterNOf(effluentN));
}

void BuildCatchmentDrystockFarm(TFarmDataV6& Farm, int32_t Scenario, int32_t Region, int32_t SoilOrder,
                                int32_t Topography, int32_t RainfallClass, double Rainfall, int32_t SoilDepth,
                                double Sheep, double Beef, double Deer, double ExtraN, double Supplement,
                                int32_t SupplementType) {
  Farm.CaseName = "TarvoNonDairy";
  const double head = Sheep + Beef + Deer;
  const double area = Farm.TotalFarmArea;
  int32_t kind = 0;
  if (head > 0.0) {
    // Entered head are converted by the per-head factors, while the scenario figures further down
    // are multiplied by the area alone.
    Farm.SRSheep = CatchmentRoundToInt(Sheep * Value(kPerHeadFactors, 2) * area);
    Farm.SRBeef = CatchmentRoundToInt(Beef * Value(kPerHeadFactors, 3) * area);
    Farm.SRDeer = CatchmentRoundToInt(Deer * Value(kPerHeadFactors, 4) * area);
    // The kind depends on the plain head per ha, not on the weighted numbers. 8 sheep and 2 beef
    // make 10 head and give kind 3; exactly 10.5 is still kind 3, and exactly 3 is kind 4.
    kind = head > kDrystockKind2Head ? 2 : head > kDrystockKind3Head ? 3 : 4;
  } else {
    // Scenarios 2 to 4 use their own number as the fertiliser kind; 5 has no table lines of its
    // own and is replaced before the lookup.
    kind = Scenario;
    auto stock = [&](double sheep, double beef, double deer) {
      Farm.SRSheep = CatchmentRoundToInt(sheep * area);
      Farm.SRBeef = CatchmentRoundToInt(beef * area);
      Farm.SRDeer = CatchmentRoundToInt(deer * area);
    };
    switch (Scenario) {
      case 2:
        stock(Table(kScenario2Sheep, Region), Table(kScenario2Beef, Region), 0.0);
        break;
      case 3:
        // Exactly 700 mm counts as wet. The wool factor below repeats this test, and the two must
        // agree or the sheep and their wool would come from different tables.
        if (Rainfall >= kWetRainfall)
          stock(Table(kScenario3Sheep, Region), Table(kScenario3Beef, Region), 0.0);
        else
          stock(Value(kScenario3Dry, 1), Value(kScenario3Dry, 2), Value(kScenario3Dry, 3));
        break;
      case 4:
        stock(Value(kScenario4, 1), Value(kScenario4, 2), Value(kScenario4, 3));
        break;
      case 5:
        // The split compares the mapped region in Farm.Region, unlike the regional lookups in this
        // function, which use Region.
        stock(0.0, 0.0,
              Farm.Region <= kDeerRegionSplit ? Value(kScenario5DeerLow, 1) : Value(kScenario5DeerHigh, 1));
        break;
      default:
        break;
    }
  }
  Farm.UpdateStockRatios = true;
  // The wool is worked out from SRSheep and so has to come after the stocking. The factor follows
  // the scenario even when the sheep number was entered by the caller.
  switch (Scenario) {
    case 2:
      Farm.WoolIn = CatchmentRoundToInt(Farm.SRSheep * Table(kScenario2Wool, Region));
      break;
    case 3:
      Farm.WoolIn =
          CatchmentRoundToInt(Farm.SRSheep * (Rainfall >= kWetRainfall ? Table(kScenario3Wool, Region)
                                                                       : Value(kScenario3Dry, 4)));
      break;
    case 4:
      Farm.WoolIn = CatchmentRoundToInt(Farm.SRSheep * Value(kScenario4, 4));
      break;
    default:
      Farm.WoolIn = 0;
      break;
  }
  AddCatchmentSupplement(Farm, SupplementType, Supplement);

  TBlockV6& block = *ChildOfClass<TBlockV6>(&Farm, 0);
  block.Name = "Block";
  block.Area = kDrystockBlockArea;
  SetCatchmentBlockSite(block, Topography, RainfallClass, Rainfall);
  SetCatchmentBlockSoil(block, SoilOrder, SoilDepth, kDrystockSoilTests);

  // The deer scenario without numbers takes the kind 2 programme on flat land, kind 3 elsewhere.
  if (kind == 5) kind = Topography == 1 ? 2 : 3;
  // The extra N goes on top of whichever regional programme the farm takes.
  int firstLine = 0;
  if (kind == 2) firstLine = kKind2N;
  if (kind == 3) firstLine = kKind3N;
  if (kind == 4) firstLine = kKind4N;
  // Without a regional programme the block gets no fertiliser at all, and the extra N is not
  // applied either.
  if (firstLine == 0) return;
  AddCatchmentFertiliser(block, Table(firstLine, Region) + ExtraN, Table(firstLine + 1, Region),
                         Table(firstLine + 2, Region), Table(firstLine + 3, Region), 0, 0, 0, 0);
}

void AddCatchmentSupplement(TFarmDataV6& Farm, int32_t SupplementType, double Amount) {
  // No item is created for a zero amount, so the farm's supplement list stays as it was.
  if (Amount <= 0.0) return;
  // The item goes into the farm's supplement list, where the feed passes look for imported feed.
  auto* item = Farm.GetFarmSupp()->AddNewChild<TFarmSuppItemV6>();
  item->SuppType = kCatchmentSupplementItem;
  // Any type other than 2 is taken as hay.
  item->SuppCat = SupplementType == kSilage ? kSilageCategory : kHayCategory;
  // The amount comes in per ha and is stored for the whole farm: 2 T/ha on 100 ha becomes 200.
  item->Amount = Amount * Farm.TotalFarmArea;
  item->DryWeight = true;
  item->AnimalType = 0;
  item->suppindestin = kPaddocks;
  item->BlockCategory = 1;
  // Category and type select the feed values, so both have to be set before this call.
  CopyCatchmentSupplementFeed(*item, item->SuppCat, item->SuppType);
}

void AddCatchmentFertiliser(TBlockV6& Block, double N, double P, double K, double S, double Ca, double Mg,
                            double Na, double WinterN) {
  if (N <= 0 && P <= 0 && K <= 0 && S <= 0 && Ca <= 0 && Mg <= 0 && Na <= 0) return;
  if (CatchmentRoundToInt(N) > 0) {
    // The winter part is taken out of N, not added to it, so the dressings together still make up
    // N.
    const double r = N - WinterN;
    if (CatchmentRoundToInt(r) > 0) {
      // For 100 kg, 100 / 35 rounds to 3 dressings of 33, and the 1 kg lost in rounding goes to
      // the first, giving 34, 33 and 33. The cap makes large amounts raise the size instead: 300
      // kg is put on as 6 dressings of 50. Amounts that round to no dressing, such as 10 kg, still
      // get one.
      int count = std::min(CatchmentRoundToInt(r / kDressingSize), kMaxNDressings);
      if (count == 0) count = 1;
      const int32_t each = CatchmentRoundToInt(r / count);
      // The remainder can also be negative, when rounding the single dressing up overshoots the
      // total; the first dressing is then the smaller one.
      const int32_t remainder =
          CatchmentRoundToInt(r) - CatchmentRoundToInt(static_cast<double>(count) * each);
      for (int k = 0; k < count; ++k)
        AddDressing(Block, kNDressingMonths[k]).N = each + (k == 0 ? remainder : 0);
    }
    if (CatchmentRoundToInt(WinterN) > 0)
      AddDressing(Block, kWinterDressingMonth).N = CatchmentRoundToInt(WinterN);
  }
  if (P + K + S + Ca + Mg + Na > 0) {
    // A small P dressing is lifted to 1 so that rounding cannot drop it: 0.3 is stored as 1, not
    // 0. The other elements are simply rounded.
    if (P > 0 && P < 1) P = 1;
    TSolubleFertV6& other = AddDressing(Block, kOtherElementsMonth);
    other.P = CatchmentRoundToInt(P);
    other.K = CatchmentRoundToInt(K);
    other.S = CatchmentRoundToInt(S);
    other.Ca = CatchmentRoundToInt(Ca);
    other.Mg = CatchmentRoundToInt(Mg);
    other.Na = CatchmentRoundToInt(Na);
  }
}

// Looks up each test by its number, the farm kind and the block's soil group, so Soilgroup must
// already be set. The numbers do not follow the order of the fields: calcium is test 5 and
// magnesium test 4.
void SetCatchmentSoilTests(TBlockV6& Block, int32_t Kind) {
  const int32_t g = Block.Soilgroup;
  Block.Olsenp = CatchmentSoilTest(1, Kind, g);
  Block.QtK = CatchmentSoilTest(3, Kind, g);
  Block.QTCa = CatchmentSoilTest(5, Kind, g);
  Block.QTMg = CatchmentSoilTest(4, Kind, g);
  Block.QTna = CatchmentSoilTest(6, Kind, g);
  Block.PESo = CatchmentRoundToInt(CatchmentSoilTest(2, Kind, g) * kPESoFactor);
}

}  // namespace tarvo::farm
