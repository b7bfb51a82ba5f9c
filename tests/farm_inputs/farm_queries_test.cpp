/*
 * Builds small farms in memory, sets a few inputs and checks what the query functions conclude
 * from them about crops, grazing, stock, effluent, supplements and edited data. Blocks are found
 * by their order of adding, and the crop events of a block lie on a calendar of 24 months whose
 * second half is the reporting year. Many tests change one input at a time on the same farm, so a
 * later check depends on the lines before it. Others run a table of cases, with a new farm for
 * each wherever the case needs one.
 */
#include "farm/inputs/farm_queries.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "farm/data/float_compare.h"
#include "farm/inputs/input_predicates.h"
#include "farm/science/soil_parameters.h"

namespace tarvo::farm {
namespace {

// The farm holds the block, so the reference is good only while the farm lives. Blocks are
// numbered in the order of these calls, after the one that SetDefaults adds if it was called
// first.
TBlockV6& AddBlockOfType(TFarmDataV6& farm, int type) {
  TBlockV6& b = *farm.AddBlock();
  b.BlockType = type;
  return b;
}

// Months are given from 1 while children are counted from 0, hence the step down. The result is
// dereferenced unchecked, so the block must already hold that many crop months.
TCropBlockMonthV6& CropMonthAt(TBlockV6& b, int i) { return *ChildOfClass<TCropBlockMonthV6>(&b, i - 1); }

TEST(FarmQueries, DigestibilityAndRiskWords) {
  // The result is rounded to a whole number, 74.53 becoming 75. Energy of zero or below gives 0.
  EXPECT_EQ(METoDigestibility(11.0), 75.0);  // 74.53
  EXPECT_EQ(METoDigestibility(0.0), 0.0);
  EXPECT_EQ(METoDigestibility(-3.0), 0.0);
  // The values sit close to the edges between words: 0.05 is still "Nil" but 0.1 is "Very low",
  // and 4.0 is "Very high" but 4.1 "Extremely high".
  const std::pair<double, const char*> words[] = {
      {-1, "Nil"},   {0.05, "Nil"}, {0.1, "Very low"},  {0.3, "Very low"},       {1.19, "Low"},
      {1.9, "High"}, {2.0, "High"}, {4.0, "Very high"}, {4.1, "Extremely high"}, {5.0, "Extremely high"}};
  for (const auto& [value, word] : words) EXPECT_EQ(RiskCategoryWord(value), word) << value;
}

TEST(FarmQueries, CropTableLookups) {
  const std::pair<int, int> categories[] = {{1, 3},  {59, 1}, {64, 5}, {31, 6},
                                            {50, 0}, {66, 0}, {0, 0},  {67, 0}};
  // Category 0 means that there is none. Crop numbers such as 0 and 67 get it too instead of
  // failing.
  for (const auto& [crop, category] : categories) EXPECT_EQ(CropCategory(crop), category) << crop;
  EXPECT_EQ(CropNumberOfName("Kale"), 59);
  // Names are matched with their capitals, and 0 is the answer for a name that is not found.
  EXPECT_EQ(CropNumberOfName("kale"), 0);
  EXPECT_EQ(CropNumberOfName(""), 0);
  EXPECT_EQ(GetDefaultCropYield(1, true), 8.0);
  EXPECT_EQ(GetDefaultCropYield(9, true), 2 * GetDefaultCropYield(9, false));
  EXPECT_EQ(GetDefaultCropYield(70, false), 0.0);

  // Crop, management code, allowed.
  const std::tuple<int, int, bool> events[] = {{28, 4, true},  {28, 1, false}, {28, 3, false}, {45, 4, false},
                                               {30, 4, false}, {30, 5, true},  {59, 4, false}, {64, 6, false},
                                               {55, 4, false}, {16, 6, true}};
  // What is allowed depends on the pair, not on the code alone: management 4 passes for crop 28
  // but not for 30, which takes 5, and code 6 passes for crop 16 but not for 64.
  for (const auto& [crop, management, allowed] : events)
    EXPECT_EQ(IsCropEventAllowed(crop, management), allowed) << crop << " " << management;
}

TEST(FarmQueries, CropDefoliation) {
  TFarmDataV6 farm(nullptr);
  TBlockV6& b = AddBlockOfType(farm, 5);
  TCropBlockMonthV6& sown = CropMonthAt(b, 3);
  sown.Cropmanagement = 1;  // a sowing kept for defoliation counts: the use is looked at first
  sown.DefolMan = 5;
  // Months 0 and 25 lie outside the calendar of 1 to 24, and month 2 comes before the sowing in
  // month 3.
  for (int month : {0, 25, 2}) EXPECT_FALSE(IsCropDefoliable(b, 31, month)) << month;
  EXPECT_TRUE(IsCropDefoliable(b, 31, 3));
  // Month 20 has no event of its own, so the answer comes from the latest one before it, the
  // sowing in month 3.
  EXPECT_TRUE(IsCropDefoliable(b, 31, 20));
  // Management 3 is a cultivation. It ends the crop sown in month 3, so month 20 no longer finds
  // anything to defoliate.
  CropMonthAt(b, 10).Cropmanagement = 3;
  EXPECT_FALSE(IsCropDefoliable(b, 31, 20));
  // Month 3 itself still holds the sowing, so the refusal comes from the crop number and not from
  // the cultivation.
  EXPECT_FALSE(IsCropDefoliable(b, 51, 3));
  EXPECT_TRUE(IsCropDefoliable(b, 45, 0));  // other crops by their table flag
  EXPECT_FALSE(IsCropDefoliable(b, 1, 14));
  EXPECT_FALSE(IsCropDefoliable(b, 99, 14));
}

TEST(FarmQueries, MonthsToDefoliationMonth) {
  TCropBlockMonthV6 m(nullptr);
  struct Case {
    // The start is given twice: as a position in the 24-month calendar and as its month of the
    // year. The function needs both to turn a named month into a position.
    int year, month, start, startMonthOfYear, expected;
  };
  // In the second case position 14 is February, so May lies three months on, at 14 + (5 - 2) = 17.
  // In the fifth, position 20 is August and January of the reporting year is position 13, already
  // past; the end is then 25, one beyond the calendar.
  const Case cases[] = {
      {1, 5, 14, 2, 25},  // first year named, start in the reporting year: none ahead
      {2, 5, 14, 2, 17},  // May of the reporting year
      {2, 2, 14, 2, 14},  // the start month itself
      {1, 8, 3, 3, 8},    // August of the first year
      {2, 1, 20, 8, 25},  // January of the reporting year lies behind
      {2, 4, 26, 2, 26},  // a start past the calendar
  };
  for (const Case& c : cases) {
    m.ContDefolYear = c.year;
    m.ContDefolMonth = c.month;
    // Both outputs start with values that the function must replace, so a path that forgets to
    // write one of them fails.
    bool defoliating = false;
    int end = -1;
    MonthsToDefoliationMonth(m, c.start, c.startMonthOfYear, defoliating, end);
    EXPECT_TRUE(defoliating);
    EXPECT_EQ(end, c.expected) << "year " << c.year << " month " << c.month << " from " << c.start;
  }
}

TEST(FarmQueries, AnimalClassCounts) {
  AnimalClassFlags pigs;
  // Class 7 is pigs. It counts as a flag that is set but is left out of the number of animal
  // classes, which stays 0.
  pigs(7) = true;
  EXPECT_EQ(CountAnimalClasses(pigs), 0);
  EXPECT_TRUE(IsPigsOnlyFarm(pigs));
  EXPECT_TRUE(AnyAnimalClassFlag(pigs));
  pigs(8) = true;  // other stock does not spoil a pigs-only farm
  EXPECT_TRUE(IsPigsOnlyFarm(pigs));
  EXPECT_EQ(CountAnimalClasses(pigs), 1);
  // Class 2 is neither pigs nor other stock, so the farm stops being a pigs-only farm.
  pigs(2) = true;
  EXPECT_FALSE(IsPigsOnlyFarm(pigs));
  EXPECT_FALSE(AnyAnimalClassFlag(AnimalClassFlags{}));
}

TEST(FarmQueries, AnimalClassFlagsFromStockingRates) {
  TFarmDataV6 farm(nullptr);
  farm.SRDairy = 3;
  farm.DairyReplaceFate = 4;  // replacements reared off the farm
  farm.GetOtherStock()->horses1 = 2;
  farm.GetOtherStock()->SUhorses1 = 6.0;
  AnimalClassFlags flags;
  // The returned value is about the dairy replacements and separate from the flags: false while
  // they are reared elsewhere, true once the fate is changed to 2 below.
  EXPECT_FALSE(GetAnimalClassFlags(farm, false, flags));
  EXPECT_TRUE(flags(1));
  EXPECT_TRUE(flags(8));
  // Stock units are the number of animals times the units of each: 2 x 6.0 = 12.
  EXPECT_EQ(CalcOtherStockUnits(*farm.GetOtherStock()), 12.0);
  farm.DairyReplaceFate = 2;
  EXPECT_TRUE(GetAnimalClassFlags(farm, false, flags));
  farm.GetStockRecon()->Count_goatRep = 4;
  // With the second argument true the flags come from the stock reconciliation. SRDairy is still
  // 3, yet flag 1 goes off, so the array is also cleared of what the call before left in it.
  GetAnimalClassFlags(farm, true, flags);
  EXPECT_FALSE(flags(1));
  EXPECT_TRUE(flags(6));
}

TEST(FarmQueries, StockReconciliationQueries) {
  TFarmDataV6 farm(nullptr);
  TStockReconV6& r = *farm.GetStockRecon();
  EXPECT_TRUE(StockReconHasSheepBreed8(r, false));  // without the reconciliation nothing is known
  EXPECT_FALSE(StockReconHasSheepBreed8(r, true));
  // Breed 8 stands only at the very end, so the search has to read the whole list. The pig list
  // below puts its one value last for the same reason.
  r.stBreed_sheep = "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,8";
  EXPECT_TRUE(StockReconHasSheepBreed8(r, true));
  TOutDoorPigNumbersV6& pigs = *r.GetOutDoorPigNumbers();
  EXPECT_FALSE(AnyPigMonthOff(pigs));
  pigs.WeanersOffst = "0,0,0,0,0,0,0,0,0,0,0,10";
  EXPECT_TRUE(AnyPigMonthOff(pigs));
}

TEST(FarmQueries, GrazedBlocks) {
  TFarmDataV6 farm(nullptr);
  EXPECT_FALSE(HasGrazedBlocks(farm));  // no blocks at all
  farm.SetDefaults();
  EXPECT_TRUE(HasGrazedBlocks(farm));
  EXPECT_EQ(CountGrazedBlocks(farm), 1);
  // The farm type overrules the blocks: the default block is still there, but a farm of type 4 has
  // no grazed blocks.
  farm.FarmType = 4;
  EXPECT_FALSE(HasGrazedBlocks(farm));
  farm.FarmType = 1;
  ChildOfClass<TBlockV6>(&farm, 0)->Area = 10;
  AddBlockOfType(farm, 4).HortAnimalSource = 1;
  AddBlockOfType(farm, 6).Area = 3;  // outdoor pigs graze but are not counted as farm-animal blocks
  AddBlockOfType(farm, 8);
  AddBlockOfType(farm, 2).Area = 5;
  EXPECT_EQ(CountGrazedBlocks(farm), 3);
  // The flags are indexed by block position from 1: the default block is 1, and the blocks added
  // above are 2 to 5 in order.
  BlockPositionFlags flags;
  GetAnimalBlockFlags(farm, flags);
  EXPECT_TRUE(flags(1));
  EXPECT_TRUE(flags(3));
  EXPECT_FALSE(flags(4));  // riparian
  EXPECT_FALSE(flags(5));  // fodder crop
  EXPECT_FALSE(flags(6));  // no such block
  // Blocks 1 and 3 give 10 + 3 = 13. The 5 of the fodder crop is left out, and the two blocks
  // without an area add nothing.
  EXPECT_EQ(SumAreaExceptFodderCrop(farm), 13.0);
}

TEST(FarmQueries, CropBlockGrazingByFarmAnimals) {
  TFarmDataV6 farm(nullptr);
  TBlockV6& crop = AddBlockOfType(farm, 5);
  EXPECT_FALSE(CropBlockGrazedByFarmAnimals(crop));
  // Month 14 lies in the reporting year. The sowing has to name both a defoliation and the farm's
  // own animals as its source before the block counts as grazed.
  TCropBlockMonthV6& sown = CropMonthAt(crop, 14);
  sown.Cropmanagement = 1;
  sown.CropSeqNumber = 41;
  sown.DefolMan = 3;
  sown.FCAnimalSource = 1;
  EXPECT_TRUE(CropBlockGrazedByFarmAnimals(crop));
  CropMonthAt(crop, 14).FCAnimalSource = 2;  // grazed by animals from elsewhere
  EXPECT_FALSE(CropBlockGrazedByFarmAnimals(crop));
  // A defoliation by farm animals after the sowing counts again.
  TCropBlockMonthV6& defol = CropMonthAt(crop, 18);
  // The sowing still names animals from elsewhere, so the answer now rests on this later event
  // alone.
  defol.Cropmanagement = 4;
  defol.Defolmethod = 2;
  defol.FCAnimalSource = 1;
  EXPECT_TRUE(CropBlockGrazedByFarmAnimals(crop));

  TBlockV6& pasture = AddBlockOfType(farm, 5);
  // No event is entered in this block: what grew before the calendar and which animals grazed it
  // are enough. The cultivation in month 6 ends that pasture before month 13, when the reporting
  // year begins.
  pasture.PreCrop = 5;
  pasture.PriorAnimalSource = 1;
  EXPECT_TRUE(CropBlockGrazedByFarmAnimals(pasture));
  EXPECT_TRUE(CropBlockUsesFarmAnimalsFirstYear(pasture));
  CropMonthAt(pasture, 6).Cropmanagement = 3;  // cultivated before the reporting year
  EXPECT_FALSE(CropBlockGrazedByFarmAnimals(pasture));
  // Block type 1 is not a crop block, so the answer is no whatever its months hold.
  EXPECT_FALSE(CropBlockGrazedByFarmAnimals(AddBlockOfType(farm, 1)));
}

TEST(FarmQueries, CropSupplementRemoval) {
  TFarmDataV6 farm(nullptr);
  TBlockV6& b = AddBlockOfType(farm, 2);
  b.PriorShowSupplements = true;
  EXPECT_TRUE(CropBlockNeedsSuppRemoval(b));
  EXPECT_FALSE(CropBlockAllowsSuppRemoval(b));  // only after pasture or a grazed fallow
  b.PreCrop = 6;
  EXPECT_TRUE(CropBlockAllowsSuppRemoval(b));
  TCropBlockMonthV6& sown = CropMonthAt(b, 24);
  sown.Cropmanagement = 1;
  sown.CropSeqNumber = 64;
  sown.DefolMan = 2;
  // Switched off so that the need below can only come from the sowing of crop 64 with its cut
  // defoliation.
  b.PriorShowSupplements = false;
  EXPECT_TRUE(CropBlockNeedsSuppRemoval(b));
  EXPECT_FALSE(CropBlockAllowsSuppRemoval(b));  // a sowing in the last month allows nothing
  // The same month and defoliation with crop 59 create no need, so the crop number decides as
  // well.
  sown.CropSeqNumber = 59;
  EXPECT_FALSE(CropBlockNeedsSuppRemoval(b));
}

TEST(FarmQueries, SowingOfAnotherCropKeepsRemovalAllowedButNotNeeded) {
  // Allowing: a sowing of a crop that is not grazed, or in the last month, leaves the flag as it was.
  // Needing: a sowing of such a crop clears it.
  struct Case {
    int month, crop, defolMan;
    bool allows, needs;
  };
  // For crop 64 the defoliation decides both answers: 0 turns them off and 3 leaves them on. Crop
  // 59 affects only the need, even with defoliation 2 in the last case.
  const Case cases[] = {
      {2, 59, 0, true, false},   // kale sown straight after the grazed pasture
      {2, 64, 0, false, false},  // pasture sown without cut defoliation
      {2, 64, 3, true, true},
      {12, 59, 2, true, false},  // the last sowing before the reporting year decides
  };
  for (const Case& c : cases) {
    TFarmDataV6 farm(nullptr);
    TBlockV6& b = AddBlockOfType(farm, 5);
    // These two inputs make both answers true before any event is read, so a false result shows
    // what the sowing took away.
    b.PreCrop = 5;
    b.PriorShowSupplements = true;
    TCropBlockMonthV6& sown = CropMonthAt(b, c.month);
    sown.Cropmanagement = 1;
    sown.CropSeqNumber = c.crop;
    sown.DefolMan = c.defolMan;
    EXPECT_EQ(CropBlockAllowsSuppRemoval(b), c.allows) << c.month << " " << c.crop;
    EXPECT_EQ(CropBlockNeedsSuppRemoval(b), c.needs) << c.month << " " << c.crop;
  }
}

TEST(FarmQueries, BlockSoilOrderAndGroup) {
  TFarmDataV6 farm(nullptr);
  TBlockV6& b = AddBlockOfType(farm, 1);
  int32_t order = -1, group = -1;
  // Without a soil order the group entered on the block is passed on as it stands, and the order
  // is reported as 0.
  b.Soilgroup = 4;
  GetBlockSoilOrderAndGroup(b, order, group);
  EXPECT_EQ(order, 0);
  EXPECT_EQ(group, 4);
  b.Soilorder = 3;
  // The order of the S-map sibling goes before the block's own, 12 instead of 3. The group is then
  // looked up from that order, so the 4 entered above no longer counts.
  b.GetSmapSibling()->Soilorder = 12;
  GetBlockSoilOrderAndGroup(b, order, group);
  EXPECT_EQ(order, 12);
  EXPECT_EQ(group, RoundToInt(SoilOrderParameterTable[SoilGroupOfOrderParam][12]));
}

TEST(FarmQueries, EmissionFactorsEdited) {
  TFarmDataV6 farm(nullptr);
  TFarmInputFlags flags;
  GetFarmDataFlags(farm, flags);
  EXPECT_TRUE(flags.EmissionFactorsEdited);  // UseFarmN2O is false on a new object
  TGHGEmissionFactorsV6& f = *farm.GetGHGEmissionFactors();
  f.UseFarmN2O = true;
  // From here the factors get the values they are compared with. One that differs is enough to
  // report an edit, so a changed default must be changed here too.
  f.EFN2OUrine = f.EFN2OFert = f.EFN2OEffSpary = f.EFN2OIndirectExcrVolat = f.EFN2OIndirectBkgdVolat = 0.01;
  f.EFN2ODung = 0.0025;
  f.EFN2OEff2pond = 0.001;
  f.EFN2OEffOther = 0.02;
  f.EFN2OIndirectExcrLeach = 0.025;
  f.EFN2OIndirectBkgdLeach = 0.0075;
  f.methaneDMIDairy = f.methaneDMIDairyrep = f.methaneDMIBeef = 21.6;
  f.methaneDMISheep = f.methaneDMIGoats = f.methaneDMICamelids = 20.9;
  f.methaneDMIDeer = 21.25;
  f.methaneDMIHorses = 1.8;
  f.methaneDMIUserDefined = 1.5;
  f.methaneDMIyoungsheep = 16.8;
  f.methaneDungDairy = f.methaneDungDairyrep = f.methaneDungBeef = 0.98198;
  f.methaneDungSheep = f.methaneDungDairyGoats = 0.691;
  f.methaneDungDeer = 0.915;
  f.methaneDungOther = 0.69;
  f.EFCO2Diesel = 2.989;
  f.EFCO2Petrol = 2.773;
  f.EFCO2Electricity = 0.271;
  f.EFEnergyDiesel = 42.24;
  f.EFEnergyPetrol = 42.4;
  f.EFEnergyElectricity = 8.21;
  f.GWPmethaneNZ = 25;
  f.GWPN2ONZ = 298;
  f.GWPmethane = 28;  // not compared unless the user's GWP option is chosen
  GetFarmDataFlags(farm, flags);
  EXPECT_FALSE(flags.EmissionFactorsEdited);
  // The change is 0.00005, fifty times the tolerance of 1e-6 but small enough to be lost in a
  // coarser comparison.
  f.EFN2ODung = 0.00255;  // dung is compared to 1e-6
  GetFarmDataFlags(farm, flags);
  EXPECT_TRUE(flags.EmissionFactorsEdited);
  // Dung is put back first, so the last result can only come from the GWP option, which brings
  // GWPmethane into the comparison.
  f.EFN2ODung = 0.0025;
  f.GWPoption = 2;
  GetFarmDataFlags(farm, flags);
  EXPECT_TRUE(flags.EmissionFactorsEdited);
}

TEST(FarmQueries, FarmAndBlockDataFlags) {
  TFarmDataV6 farm(nullptr);
  farm.SetDefaults();
  farm.GetWinterPad(5)->Prop = 40;
  farm.GetWinterPad(12)->Prop = 40;  // a pad of no animal type is ignored
  farm.GrazeoffAutumnHard_beef = true;
  farm.WetoffFarmTypest = "0,0,0,0,0,0,0,0,0,0,0,1";
  TFarmInputFlags f;
  // Read before the block of type 9 is added, so the wetland contribution comes from the farm's
  // own list, where only the last of twelve items is set.
  GetFarmDataFlags(farm, f);
  EXPECT_TRUE(f.WinterPadData(5));
  EXPECT_FALSE(f.WinterPadData(1));
  EXPECT_TRUE(f.GrazeOffData(4));
  EXPECT_TRUE(f.WetlandContributionData);
  EXPECT_FALSE(f.FarmWetlandDefined);
  EXPECT_FALSE(f.SupplementStorageEntered);
  EXPECT_FALSE(f.StockReconEntered);

  TBlockV6& wet = AddBlockOfType(farm, 9);
  wet.WetOffFarmType = 2;
  TBlockDataFlags b = GetBlockDataFlags(wet);
  EXPECT_TRUE(b.WetlandContributions);
  EXPECT_FALSE(b.MonthlyPastureN);
  TBlockV6& pastoral = *ChildOfClass<TBlockV6>(&farm, 0);
  // Months are children counted from 0, so 11 is the twelfth and last one of the year.
  ChildOfClass<TBlockMonthV6>(&pastoral, 11)->PastureP = 0.4;
  pastoral.SMonEffApp = "False,False,True,False,False,False,False,False,False,False,False,False";
  b = GetBlockDataFlags(pastoral);
  EXPECT_TRUE(b.MonthlyPastureP);
  EXPECT_FALSE(b.MonthlyPastureN);
  EXPECT_TRUE(b.EffluentMonths);
  EXPECT_FALSE(b.WetlandContributions);
}

// Snow counts on pasture and cut-and-carry blocks in any month the block holds, a thirteenth too.
TEST(FarmQueries, BlockSnowFlagAsTheSnowPredicate) {
  struct Case {
    const char* name;
    int blockType, month;  // month index 0..12; 12 is a month added beyond the year
    bool snowType, expected;
  };
  const Case cases[] = {{"PastoralJuly", 1, 0, false, true},        {"PastoralJune", 1, 11, true, true},
                        {"PastoralThirteenth", 1, 12, false, true}, {"CutCarry", 3, 5, true, true},
                        {"CropBlock", 5, 5, false, false},          {"NoSnow", 1, -1, false, false}};
  for (const Case& c : cases) {
    TFarmDataV6 farm(nullptr);
    farm.SetDefaults();
    TBlockV6& block = *ChildOfClass<TBlockV6>(&farm, 0);
    block.BlockType = c.blockType;
    block.AddNewChild<TBlockMonthV6>();
    // SetDefaults gives the block twelve months and the line above adds one. Without the
    // thirteenth, the case with index 12 would dereference a month that is not there.
    ASSERT_EQ(ChildCountOfClass<TBlockMonthV6>(&block), 13) << c.name;
    if (c.month >= 0) {
      TBlockMonthV6& m = *ChildOfClass<TBlockMonthV6>(&block, c.month);
      // Snow can be entered in either of two fields, and each alone must be enough.
      if (c.snowType)
        m.SnowType = 2;
      else
        m.Snow = 1;
    }
    EXPECT_EQ(GetBlockDataFlags(block).Snow, c.expected) << c.name;
    // Two functions answer the same question by separate calls, and they have to agree in each
    // case.
    EXPECT_EQ(HasSnowData(block), c.expected) << c.name;
  }
}

// The farm-level list flags against the getters that read the same lists item by item.
TEST(FarmQueries, FarmDataFlagsReadListsAsTheGettersDo) {
  // Builds a comma-separated list of zeros with one value at a position counted from 0; list(3, 1,
  // "5") gives "0,5,0".
  auto list = [](int count, int position, const std::string& value) {
    std::string s;
    for (int i = 0; i < count; ++i) s += std::string(i ? "," : "") + (i == position ? value : "0");
    return s;
  };
  struct Case {
    const char* name;
    std::string ratios;
    std::string grazeOff;
    bool contribution;
    bool grazeOffData;
  };
  // A ratio list holds 12 wetlands x 31 slots = 372 items, so position 371 is the last slot of the
  // last wetland. A list of another length is ignored as a whole. Ratios must be integers, where
  // $1F reads as 31 and 2.5 counts as nothing, while graze-off amounts may be fractions but must
  // be above zero.
  const Case cases[] = {
      {"NothingEntered", "", "", false, false},
      {"LastRatioOfLastWetland", list(372, 371, "5"), "", true, false},
      {"FirstRatio", list(372, 0, "1"), "", true, false},
      {"RatioListOfWrongCount", list(371, 370, "5"), "", false, false},
      {"RatioNotAnInteger", list(372, 40, "2.5"), "", false, false},
      {"RatioInHexadecimal", list(372, 40, "$1F"), "", true, false},
      {"ZeroRatios", list(372, 0, "0"), list(24, 0, "0"), false, false},
      {"LastGrazeOffMonth", "", list(24, 23, "0.5"), false, true},
      {"GrazeOffListOfWrongCount", "", list(23, 22, "5"), false, false},
      {"NegativeGrazeOff", "", list(24, 3, "-2"), false, false},
  };
  for (const Case& c : cases) {
    TFarmDataV6 farm(nullptr);
    farm.SetDefaults();
    farm.WetBlockRatiost = c.ratios;
    farm.spadmongrazeoffSheep = c.grazeOff;
    TFarmInputFlags f;
    GetFarmDataFlags(farm, f);
    EXPECT_EQ(f.WetlandContributionData, c.contribution) << c.name;
    EXPECT_EQ(f.GrazeOffData(3), c.grazeOffData) << c.name;
    bool anyRatio = false;
    // Goes through the same 372 ratios one by one, slot 0 included, so the quick flag and the
    // getter can't drift apart unnoticed.
    for (int w = 1; w <= 12; ++w)
      for (int slot = 0; slot <= 30; ++slot) anyRatio = anyRatio || farm.GetWetBlockRatio(slot, w) > 0;
    EXPECT_EQ(anyRatio, c.contribution) << c.name;
  }
}

TEST(FarmQueries, EffluentSource) {
  TFarmDataV6 farm(nullptr);
  TBlockV6& b = AddBlockOfType(farm, 1);
  EXPECT_FALSE(BlockHasEffluentSource(farm, b));
  // Two things are needed: the block must be marked to receive the effluent, and the farm must
  // have a source of that kind. Each pair of checks below adds the mark first and the source
  // second.
  b.LiquidEffluentBlock = true;
  EXPECT_FALSE(BlockHasEffluentSource(farm, b));
  farm.FDELiquidDisposal = 3;
  EXPECT_TRUE(BlockHasEffluentSource(farm, b));
  // The dairy source stays in place, so this mark has to be removed before the winter pad can be
  // tested alone.
  b.LiquidEffluentBlock = false;
  b.BlockEffWPliquid = true;
  EXPECT_FALSE(BlockHasEffluentSource(farm, b));
  farm.GetWinterPad(4)->LiquidTreatment = 5;
  EXPECT_TRUE(BlockHasEffluentSource(farm, b));
  b.BlockEffWPliquid = false;
  b.EffVillage = true;
  EXPECT_FALSE(BlockHasEffluentSource(farm, b));
  farm.GetStockRecon()->GetOutDoorPigNumbers()->VillageEffluent = 5;
  EXPECT_TRUE(BlockHasEffluentSource(farm, b));
  TBlockV6& crop = AddBlockOfType(farm, 5);
  // The winter pad set up above still supplies liquid, which shows that a crop block can receive
  // it as well as a pastoral one.
  crop.BlockEffWPliquid = true;
  EXPECT_TRUE(BlockHasEffluentSource(farm, crop));
}

TEST(FarmQueries, SupplementWeight) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas can't capture anything and work only on the item
    // passed in.
    void (*set)(TSuppCalcItemV6&);
    double tonnes;
    bool needsArea;
  };
  const Case cases[] = {
      {"FreshWeight",
       [](TSuppCalcItemV6& c) {
         c.SuppType = 1;
         // Weight is entered fresh and the result is dry matter: supplement type 1 counts as 85 %,
         // so 10 gives 8.5. The next case marks the weight as dry and gets it back unchanged.
         c.Weight = 10;
       },
       8.5, false},
      {"DryWeight",
       [](TSuppCalcItemV6& c) {
         c.SuppType = 1;
         c.Weight = 10;
         c.DryWeightBasis = true;
       },
       10, false},
      {"WiltedSilage",
       [](TSuppCalcItemV6& c) {
         c.SuppType = 3;
         // Wilting changes the dry matter used for silage: here it is 35 %, and 10 gives 3.5.
         c.Wilted = 2;
         c.Weight = 10;
       },
       3.5, false},
      {"BaleEquivalents",
       [](TSuppCalcItemV6& c) {
         // Fifty bales come to 2.0 tonnes, or 40 kg a bale, with neither a weight nor a supplement
         // type entered.
         c.Bales = 50;
         c.BaleEquivalents = 2;
       },
       2.0, false},
      {"Volume",
       [](TSuppCalcItemV6& c) {
         c.SuppType = 3;
         c.Volume = 100;
       },
       21.0, false},
      {"RectangularBales",
       [](TSuppCalcItemV6& c) {
         c.SuppType = 1;
         c.Packaging = 1;
         // Dimensions are in centimetres: 1.0 x 0.5 x 0.4 m is 0.2 cubic metres a bale. At 186 kg
         // per cubic metre, 100 bales give 3.72 tonnes.
         c.Dimension1 = 100;
         c.Dimension2 = 50;
         c.Dimension3 = 40;
         c.Bales = 100;
       },
       186 * 100 * 0.2 / 1000, false},
      {"RoundBales",
       [](TSuppCalcItemV6& c) {
         c.SuppType = 2;
         c.Packaging = 2;
         // The second dimension is the diameter and the first the length: a radius of 0.5 m
         // squared is 0.25, times pi and 1.2 m. Ten bales at 133 kg per cubic metre come to about
         // 1.25 tonnes.
         c.Dimension1 = 120;
         c.Dimension2 = 100;
         c.Bales = 10;
       },
       133 * 10 * 3.141592653589793 * 0.25 * 1.2 / 1000, false},
      {"Cuts",
       [](TSuppCalcItemV6& c) {
         c.SuppType = 4;
         c.NumberCuts = 2;
         c.NumberCutsAut = 1;
         // The cuts are worth 9.9 tonnes for each unit of area, so an area of 5 gives 49.5. With
         // pasture type 6 in the next case it is 4.5, and 2 x 4.5 = 9.
         c.AreaCut = 5;
       },
       49.5, false},
      {"FixedPastureCuts",
       [](TSuppCalcItemV6& c) {
         c.PastureType = 6;
         c.NumberCuts = 1;
         c.NumberCutsAut = 1;
         c.AreaCut = 2;
       },
       9.0, false},
      {"CutsWithoutArea",
       [](TSuppCalcItemV6& c) {
         c.SuppType = 4;
         c.NumberCuts = 2;
       },
       0.0, true},
      {"Nothing", [](TSuppCalcItemV6&) {}, 0.0, false},
  };
  for (const Case& k : cases) {
    TFarmDataV6 farm(nullptr);
    TSuppCalcItemV6& item = *farm.AddNewChild<TSuppCalcItemV6>();
    k.set(item);
    // Starts with a text so that the check also proves the message is emptied when no area is
    // asked for.
    std::string message = "stale";
    EXPECT_NEAR(EstimateSupplementWeight(item, message), k.tonnes, 1e-9) << k.name;
    EXPECT_EQ(message, k.needsArea ? "Area needed to display estimated weight" : "") << k.name;
  }
}

TEST(FarmQueries, DistributeOverMonths) {
  // One array serves all the calls, so each of them must clear it first: February holds 28 after
  // the second call and has to be 0 after the third.
  MonthAmounts v;
  DistributeOverMonths(182, 7, 1, v, 100);  // 1 July: whole months, nothing in the last
  for (int m = 7; m <= 9; ++m) EXPECT_EQ(v(m), 100) << m;
  EXPECT_EQ(v(10), 0);
  EXPECT_EQ(v(6), 0);

  // Day 319 is 15 November, with 14 days gone. The start month loses 14/30 and a fourth month gets
  // that share, so the total stays 32 + 60 + 60 + 28 = 180, three months of 60.
  DistributeOverMonths(319, 11, 1, v, 60);  // 15 November, wrapping into February
  EXPECT_EQ(v(11), 32);                     // 60 x (1 - 14/30) = 32
  EXPECT_EQ(v(12), 60);
  EXPECT_EQ(v(1), 60);
  EXPECT_EQ(v(2), 28);  // 60 x 14/30 = 28
  EXPECT_EQ(v(3), 0);

  // Period 2 is nine months' worth. Day 100 is 10 April with 9 days gone, so April gets 10 x (1 -
  // 9/30) = 7 and the remaining 3 fall in January.
  DistributeOverMonths(100, 4, 2, v, 10);  // 10 April over ten months
  EXPECT_EQ(v(4), 7);
  EXPECT_EQ(v(12), 10);
  EXPECT_EQ(v(1), 3);  // the tenth month
  EXPECT_EQ(v(2), 0);

  // Period 3 ignores the start: January, which lies before April, gets the full amount too.
  DistributeOverMonths(100, 4, 3, v, 7);
  EXPECT_EQ(v(1), 7);
  EXPECT_EQ(v(12), 7);
  // Period 4 spreads nothing, and April must lose the 7 left by the call before.
  DistributeOverMonths(100, 4, 4, v, 7);
  EXPECT_EQ(v(4), 0);
  DistributeOverMonths(100, 13, 1, v, 7);  // no such start month
  EXPECT_EQ(v(1), 0);
}

}  // namespace
}  // namespace tarvo::farm
