// The farm-level sections one by one, with the faults they mend: supplement timing rows, supplement
// types of every category, the calculator estimate, the paddock test, pig feed amounts, milk solids
// per cow, the calving month of weaned calves and the animal type of shed feeding.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "farm/checks/check_preparation.h"
#include "farm/checks/farm_level_checks.h"
#include "farm/checks/farm_milk_checks.h"
#include "farm/checks/farm_mob_checks.h"
#include "farm/checks/farm_other_checks.h"
#include "farm/checks/farm_pad_checks.h"
#include "farm/checks/farm_pig_checks.h"
#include "farm/checks/farm_stock_checks.h"
#include "farm/checks/farm_structure_checks.h"
#include "farm/checks/farm_supplement_checks.h"
#include "farm/checks/input_check_driver.h"
#include "farm/checks/input_check_state.h"
#include "farm/inputs/farm_queries.h"
#include "farm/data/model_state.h"
#include "farm/run/catchment_farm.h"
#include "farm/run/model_setup.h"
#include "farm/science/climate.h"

namespace tarvo::farm {
namespace {

// Starting point for most tests here: a farm that the catchment builder has already filled in, so
// a test needs to change just the input it is about. The shared check state is not touched; tests
// that depend on it call Prepare themselves.
std::unique_ptr<TFarmDataV6> DairyFarm() {
  auto farm = std::make_unique<TFarmDataV6>(nullptr);
  farm->SetDefaults();
  BuildCatchmentFarm(*farm, 1, 4, 1, 1, 1200, 1, 2.8, 0, 0, 0, 0, 0, 0, 0);
  return farm;
}

// The farm's shared check state as the driver prepares it, with the run's area services.
void Prepare(TFarmDataV6& farm) {
  // The area functions are handed over before the preparation runs, so that they are in place for
  // the preparation and for the section checks called after it.
  TInputCheckRunServices services;
  services.TotalFarmArea = &CalcTotalFarmArea;
  services.PastoralBlockArea = &SumPastoralBlockArea;
  SetInputCheckRunServices(services);
  // The state is global and outlives a test, so it is emptied first; otherwise pane codes or flags
  // from an earlier test could satisfy an expectation. The reset has to come before the
  // preparation, which fills the same object.
  InputCheckState = TInputCheckState{};
  PrepareInputCheckFarmStructure(farm);
}

// Twelve equal entries, so Months(2) is "2,2,...,2". The list ends with the December figure and no
// comma, which lets a caller append ".5" to change December alone: Months(12) + ".5" ends in 12.5.
std::string Months(int value) {
  std::string list = std::to_string(value);
  for (int m = 2; m <= 12; ++m) {
    list += ',';
    list += std::to_string(value);
  }
  return list;
}
// Builds one stock reconciliation row over 30 mob columns: Grid({1, 1}) is "1,1" followed by 28
// zeros. Give at least one value, because the filling loop puts a comma before each zero and would
// start an empty list with one. More than 30 values are written out uncut.
std::string Grid(std::initializer_list<int> firstRows) {
  std::string list;
  int row = 0;
  for (int v : firstRows) {
    // The counter is tested before it is raised, so the first value gets no comma and the counter
    // ends as the number of values written.
    if (row++) list += ',';
    list += std::to_string(v);
  }
  for (; row < 30; ++row) list += ",0";
  return list;
}

// Slots 0..30 (0 off the farm) with one share.
std::string Slots(int slot, int share) {
  // The list has 31 entries, one more than the 30 slots for blocks, so Slots(1, 50) is
  // "0,50,0,..." and gives 50 to the first block. A slot outside 0..30 leaves the whole list at
  // zero.
  std::string list;
  for (int k = 0; k <= 30; ++k) {
    if (k) list += ',';
    list += std::to_string(k == slot ? share : 0);
  }
  return list;
}

// Adds a new item on every call and does not look up an earlier one. The item is a child of the
// farm's supplement list, so the farm must outlive the reference.
TFarmSuppItemV6& Imported(TFarmDataV6& farm) { return *farm.GetFarmSupp()->AddNewChild<TFarmSuppItemV6>(); }

// ---------------------------------------------------------------------------------------------
// Supplements.

TEST(SupplementTiming, ItemNumbersBelowOneAreRefusedLikeZero) {
  auto farm = DairyFarm();
  Prepare(*farm);
  struct Case {
    int item;
    bool ok;
  } cases[] = {{0, false}, {-1, false}, {-30, false}, {1, true}};
  for (const Case& c : cases) {
    TFarmSuppItemV6& imported = Imported(*farm);
    TSupStoredV6& stored = *farm->AddNewChild<TSupStoredV6>();
    // The imported and the stored item get the same month row through their common base. Its
    // months total 100, so the item number is the one thing that differs between a refused and an
    // accepted case.
    for (TDefinedStream* item :
         {static_cast<TDefinedStream*>(&imported), static_cast<TDefinedStream*>(&stored)}) {
      TSupplementMonthV6& row = *item->AddNewChild<TSupplementMonthV6>();
      row.ItemNumber = c.item;
      row.StSupplementMonth = "100,0,0,0,0,0,0,0,0,0,0,0";
    }
    const TInputCheckState& s = InputCheckState;
    std::string a, b;
    EXPECT_EQ(CheckImportedSupplementTiming(imported, s.BlockCarriesAnimals, s.BlockNames, a, 2), c.ok)
        << c.item;
    EXPECT_EQ(CheckStoredSupplementTiming(stored, s.BlockCarriesAnimals, s.BlockNames, b, 2), c.ok) << c.item;
    // The two checks word this refusal slightly differently, so each text is compared on its own
    // and cannot be replaced by a shared constant.
    if (!c.ok) {
      EXPECT_EQ(
          a,
          "Item number must be greater than zero - send file for correction, do not open supplement timing "
          "dialog -");
      EXPECT_EQ(
          b,
          "Item number must be greater than zero - send file or correction, do not open supplement timing "
          "dialog -");
    }
  }
}

TEST(SupplementTiming, TotalsOtherThan100AreReportedWithTheTotal) {
  auto farm = DairyFarm();
  Prepare(*farm);
  TFarmSuppItemV6& item = Imported(*farm);
  TSupplementMonthV6& row = *item.AddNewChild<TSupplementMonthV6>();
  row.ItemNumber = 1;
  // 90 + 9 gives the 99 quoted in the message, which shows that the real total is reported and not
  // just the fact that it is off.
  row.StSupplementMonth = "90,9,0,0,0,0,0,0,0,0,0,0";
  std::string m;
  EXPECT_FALSE(CheckImportedSupplementTiming(item, InputCheckState.BlockCarriesAnimals,
                                             InputCheckState.BlockNames, m, 2));
  EXPECT_EQ(
      m, "Total distribution across all animal types and months must add up to 100 - current total is 99%");
  // With this flag set the item number is read as a block number. The months still total 99, yet
  // the expected text is about the block, so that refusal takes precedence over the one about the
  // total.
  item.MonSupForBlock = true;
  row.ItemNumber = 3;
  EXPECT_FALSE(CheckImportedSupplementTiming(item, InputCheckState.BlockCarriesAnimals,
                                             InputCheckState.BlockNames, m, 2));
  EXPECT_EQ(m, "Item number must be less than or equal to the number of blocks");
}

TEST(SupplementItem, ATypeBeyondItsCategorysItemsIsRefusedInEveryCategory) {
  struct Case {
    int category, type;
    const char* name;
    // The pairs straddle the last type of a category: 6 and 7 in category 1, 9 and 10 in category
    // 2, 13 and 14 in category 7. In category 8, type 2 is refused without a name but accepted
    // once the user has named the mix. Type 0 means none chosen, and category 9 does not exist.
    bool typeOk;
  } cases[] = {{1, 6, "", true},       {1, 7, "", false},  {2, 9, "", true}, {2, 10, "", false},
               {7, 13, "", true},      {7, 14, "", false}, {8, 1, "", true}, {8, 2, "", false},
               {8, 2, "My mix", true}, {3, 0, "", false},  {9, 1, "", false}};
  for (const Case& c : cases) {
    TFarmSuppItemV6 item(nullptr);
    item.SuppCat = c.category;
    item.SuppType = c.type;
    item.SuppTypeName = c.name;
    // A valid amount keeps the later tests quiet, so an accepted type leaves the message empty.
    item.Amount = 10;
    std::string m;
    CheckSupplementItemBasics(item, m);
    // A category past the last one is reported as a missing category, before its type is looked
    // at.
    const std::string expected = c.category > 8 ? "Select a supplement category" : "Select a supplement type";
    if (c.typeOk)
      EXPECT_EQ(m, "") << c.category << "/" << c.type;
    else
      EXPECT_EQ(m, expected) << c.category << "/" << c.type;
  }
}

TEST(SupplementItem, TheCalculatorEstimateMatchesTheAmountWithinTheTolerance) {
  auto farm = DairyFarm();
  Prepare(*farm);
  TFarmSuppItemV6& item = Imported(*farm);
  item.SuppCat = 1, item.SuppType = 1, item.SuppTypeName = "Hay", item.suppindestin = 1, item.AnimalType = 1;
  TSuppCalcItemV6& calc = *item.GetSuppCalcItem();
  calc.SuppType = 2, calc.EstimationMethod = 1, calc.Packaging = 1;
  // A weight whose dry matter, worked out in binary, is not the decimal amount written down.
  double estimate = 0, amount = 0;
  // Tries weights until the estimate and its value rounded to two decimals are different numbers.
  // Both start at 0, so the loop is entered, and it stops at the first weight that separates them,
  // leaving that weight in the calculator for the checks below.
  for (int weight = 1; weight <= 50 && estimate == amount; ++weight) {
    calc.Weight = weight;
    std::string note;
    estimate = EstimateSupplementWeight(calc, note);
    amount = std::round(estimate * 100) / 100;
  }
  // If none of the 50 weights separated the two, the amount would equal the estimate exactly and
  // the tolerance would go untested, so the test stops here.
  ASSERT_NE(estimate, amount);
  item.Amount = amount;
  std::string m;
  EXPECT_TRUE(CheckImportedSupplementItem(item, 2, 100, m)) << m << " " << estimate << " " << amount;
  // Rounding to two decimals moves the amount by about 0.005 at most, which has to be accepted as
  // shown above; a further 0.01 has to be refused. This brackets the tolerance from both sides.
  item.Amount = amount + 0.01;
  EXPECT_FALSE(CheckImportedSupplementItem(item, 2, 100, m));
  EXPECT_EQ(m,
            "Amount of supplement differs from that estimated using the supplement calculator.  Please "
            "verify which "
            "value is correct");
}

// The dairy farm, or the same farm without pastoral blocks, prepared for its checks, with the
// opposite pastoral area left in the model state by an earlier run.
std::unique_ptr<TFarmDataV6> PreparedFarm(bool pastoral) {
  auto farm = DairyFarm();
  // The block types are changed before Prepare, so that the shared state is built from the farm as
  // the check will see it.
  if (!pastoral)
    for (int i = 0; i < ChildCountOfClass<TBlockV6>(farm.get()); ++i)
      ChildOfClass<TBlockV6>(farm.get(), i)->BlockType = 3;
  Prepare(*farm);
  // The planted area contradicts the farm: 0 where there is pasture, 100 where there is none. A
  // check that read this leftover and not the blocks would give the opposite answer, and the tests
  // using this farm would fail.
  ModelWorkingArrays.ModelPastoralArea = pastoral ? 0.0 : 100.0;
  return farm;
}

TEST(ImportedSupplements, ThePaddockTestReadsThePastoralAreaOfTheFarmUnderTest) {
  for (bool pastoral : {true, false}) {
    auto farm = PreparedFarm(pastoral);
    TFarmSuppItemV6& item = Imported(*farm);
    // No animal type is set although the destination is 1, so the item must fail on both farms.
    // Just the wording differs: an animal type is offered as a way out when the farm has pasture.
    item.SuppCat = 1, item.SuppType = 1, item.SuppTypeName = "Hay", item.Amount = 5, item.suppindestin = 1;
    std::string m;
    EXPECT_FALSE(CheckImportedSupplements(*farm, m));
    EXPECT_EQ(m, pastoral
                     ? "Supplements imported: Select an Animal type or block destination for Hay on row 1"
                     : "Supplements imported: Select a block destination for Hay on row 1");
    EXPECT_EQ(InputCheckState.PaneCode, 9);
  }
}

TEST(ImportedSupplements, DestinationsMarkTheFeedingStructures) {
  auto farm = DairyFarm();
  Prepare(*farm);
  // These flags live in the global model state and may hold values from another test, so they are
  // cleared to make the first call fail for the intended reason.
  ModelWorkingArrays.FarmInputFlags.InShedData.Fill(false);
  TFarmSuppItemV6& item = Imported(*farm);
  item.SuppCat = 3, item.SuppType = 1, item.SuppTypeName = "Meal", item.Amount = 5, item.suppindestin = 4;
  item.AnimalType = 1;
  item.SupDM = 90, item.SupME = 12, item.SupN = 2;
  std::string m;
  EXPECT_FALSE(CheckImportedSupplements(*farm, m));
  EXPECT_EQ(m,
            "Supplements imported: Supplement declared as going to the milking shed but milking shed feeding "
            "has not "
            "been set up for dairy animals for Meal on row 1");
  // The item stays as it was; setting up shed feeding for type 1 is enough to turn the refusal
  // into a pass.
  ModelWorkingArrays.FarmInputFlags.InShedData(1) = true;
  EXPECT_TRUE(CheckImportedSupplements(*farm, m)) << m;
  // A pass has a side effect that matters later: the shared state now records that type 1 is given
  // feed in the shed.
  EXPECT_TRUE(InputCheckState.ShedFeedGiven(1));
}

TEST(StoredSupplements, AFailingItemIsNamedByItsPosition) {
  auto farm = DairyFarm();
  farm->AddNewChild<TSupStoredV6>();
  farm->AddNewChild<TSupStoredV6>();
  // The two items before it are left empty and must pass, so that the number in the message shows
  // the position, counted from 1, and not a count of failures.
  TSupStoredV6& third = *farm->AddNewChild<TSupStoredV6>();
  third.SupType = 1, third.Amount = 5, third.Destination = 1;
  TSupplementMonthV6& row = *third.AddNewChild<TSupplementMonthV6>();
  row.ItemNumber = 1;
  row.StSupplementMonth = "50,0,0,0,0,0,0,0,0,0,0,0";
  Prepare(*farm);
  std::string m;
  EXPECT_FALSE(CheckStoredSupplements(*farm, m));
  EXPECT_EQ(m,
            "Stored supplements 3: Stored supplements: Total distribution across all animal types and months "
            "must add up to 100 - current total is 50%");
  EXPECT_EQ(InputCheckState.PaneCode, 8);
  // 50 + 50 reaches the required 100 and nothing else changes, so the total was the sole fault.
  row.StSupplementMonth = "50,50,0,0,0,0,0,0,0,0,0,0";
  m.clear();  // the section is called with an empty message
  EXPECT_TRUE(CheckStoredSupplements(*farm, m)) << m;
}

// ---------------------------------------------------------------------------------------------
// Effluent, imported effluent, wetlands and grazing off.

TEST(OtherFarmSections, EffluentWetlandsAndGrazingOff) {
  {
    auto farm = DairyFarm();
    // The first block becomes type 7 and any others type 10, neither of which may receive imported
    // effluent, so the farm has blocks but no place for it.
    for (int i = 0; i < ChildCountOfClass<TBlockV6>(farm.get()); ++i)
      ChildOfClass<TBlockV6>(farm.get(), i)->BlockType = i ? 10 : 7;
    farm->ImpDairyFile = "import.txt";
    Prepare(*farm);
    // The test copies the block types into the shared state itself. Blocks are numbered from 1
    // there but from 0 among the farm's children, hence the i - 1.
    for (int i = 1; i <= ChildCountOfClass<TBlockV6>(farm.get()); ++i)
      InputCheckState.BlockTypeOf(i) = ChildOfClass<TBlockV6>(farm.get(), i - 1)->BlockType;
    std::string m;
    EXPECT_FALSE(CheckImportedEffluent(*farm, m));
    EXPECT_EQ(m,
              "Imported effluent can only be applied to pastoral, cut and carry, fruit, cropping or fodder "
              "crop blocks "
              "- none of these block types are currently on the farm.");
    EXPECT_EQ(InputCheckState.PaneCode, 14);
  }
  {
    auto farm = DairyFarm();
    // Entry 1 of the four lists describes a single wetland. Its area, catchment and condition are
    // acceptable, and the convergence of 6 is outside the choices, so the request to select one is
    // expected.
    farm->WetEffAreast = "2,0,0,0,0,0,0,0,0,0,0,0";
    farm->WetCatchAreast = "20,0,0,0,0,0,0,0,0,0,0,0";
    farm->WetConditionst = "1,0,0,0,0,0,0,0,0,0,0,0";
    farm->WetConvergencest = "6,0,0,0,0,0,0,0,0,0,0,0";
    Prepare(*farm);
    std::string m;
    EXPECT_FALSE(CheckWetlands(*farm, m));
    EXPECT_EQ(m, "Select wetland convergence");
    EXPECT_EQ(InputCheckState.PaneCode, 12);
  }
  {
    auto farm = std::make_unique<TFarmDataV6>(nullptr);
    farm->SetDefaults();
    farm->SRSheep = 100;
    // One grazing off figure among the 24 entries, the 120 in sixth place, is enough to bring the
    // sheep grazing off tests into play on a farm that has sheep and no dairy setup.
    farm->spadmongrazeoffSheep = "0,0,0,0,0,120,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
    Prepare(*farm);
    // The flags are derived from the farm's inputs, so this must run after the sheep and grazing
    // off entries are set and before the section that is tested.
    GetFarmDataFlags(*farm, ModelWorkingArrays.FarmInputFlags);
    std::string m;
    EXPECT_FALSE(CheckStockSection(*farm, m));
    const std::string tail = " for sheep grazing off";
    // Protects the next line: with a text shorter than the tail the unsigned subtraction would
    // wrap round and substr would throw. Comparing the ending alone leaves the first part of the
    // message free to change.
    ASSERT_GT(m.size(), tail.size());
    EXPECT_EQ(m.substr(m.size() - tail.size()), tail) << m;
    EXPECT_EQ(InputCheckState.PaneCode, 4);
  }
}

// ---------------------------------------------------------------------------------------------
// Stocking rates and temperatures.

TEST(StockingRates, CowsPerPastoralHectare) {
  auto farm = DairyFarm();
  Prepare(*farm);
  const double area = SumPastoralBlockArea(*farm);
  // Both limits themselves are accepted: 20 and 0.1 cows/ha pass, 20.5 and 0.05 do not.
  struct Case {
    double cowsPerHa;
    std::string message;
  } cases[] = {{20, ""},
               {20.5, "Cow numbers on pasture area must be less than 20 cows/ha"},
               {0.1, ""},
               {0.05, "Cow numbers on pasture area must be greater than 0.1 cows/ha"}};
  for (const Case& c : cases) {
    // Cows are whole animals, so the rate really tested is the rounded number divided by the area.
    // If the built farm's area changes, the cases that sit on a limit may round to its wrong side.
    farm->SRDairy = static_cast<int>(std::lround(c.cowsPerHa * area));
    std::string m;
    CheckStockingRates(*farm, false, true, InputCheckState.AnimalClassPresent, m);
    EXPECT_EQ(m, c.message) << c.cowsPerHa;
    m.clear();
    // The same numbers are tried again with the first flag set, and even 20.5 cows/ha must then
    // pass.
    EXPECT_TRUE(CheckStockingRates(*farm, true, true, InputCheckState.AnimalClassPresent, m))
        << "numbers of the stock reconciliation are not held against the area";
  }
}

TEST(TemperatureEstimate, TheRegionsEstimateMayBeTwiceOrHalfTheEnteredTemperature) {
  const double e = EstimateMeanAnnualTemperature(4, 0, 0, 0, 0);
  // The cases below are multiples of this estimate, so at zero they would all collapse into the
  // "nothing entered" case.
  ASSERT_GT(e, 0);
  struct Case {
    double entered;
    std::string message;
  } cases[] = {
      {e / 2, ""},
      {e / 2.01,
       "Temperature estimated using region is more than twice the entered temperature.  This may result in "
       "calculation errors"},
      {e * 2, ""},
      {e * 2.01,
       "Temperature estimated using region is less than half the entered temperature.  This may result in "
       "calculation errors"},
      {0, ""}};
  // Multiplying or dividing by 2 is exact in binary, so the first and third cases sit right on the
  // limits and must pass, while the factor 2.01 falls just outside. An entered temperature of 0 is
  // not compared, and the leftover text must be cleared then as well.
  for (const Case& c : cases) {
    std::string m = "left";
    CheckTemperatureEstimate(4, 0, 0, c.entered, 0, 0, m);
    EXPECT_EQ(m, c.message) << c.entered;
  }
}

// ---------------------------------------------------------------------------------------------
// Outdoor pigs.

void FeedAll(TOutDoorPigNumbersV6& p, const std::string& amounts) {
  // Walks over pointers to members so that ten lists can be filled by one loop. All animal classes
  // get the same amounts, and a test can then spoil a single list knowing that the others are in
  // order. A feed list added to the class has to be added here too.
  for (std::string TOutDoorPigNumbersV6::*list :
       {&TOutDoorPigNumbersV6::CreepAmount, &TOutDoorPigNumbersV6::WeanerAmount,
        &TOutDoorPigNumbersV6::GrowerAmount, &TOutDoorPigNumbersV6::FinisherAmount,
        &TOutDoorPigNumbersV6::GiltDeveloperAmount, &TOutDoorPigNumbersV6::SowGeneralAmount,
        &TOutDoorPigNumbersV6::SowEarlyGestAmount, &TOutDoorPigNumbersV6::SowMidGestAmount,
        &TOutDoorPigNumbersV6::SowLateGestAmount, &TOutDoorPigNumbersV6::LacatingSowAmount})
    p.*list = amounts;
}

TEST(OutdoorPigs, FeedAmountsMustBeAboveZeroAndWithinTheLimits) {
  struct Case {
    const char* what;
    // Names the list that the case replaces; null leaves the farm fully fed. The month in the
    // expected text follows from the position in the list: the third entry is March, the fifth
    // May.
    std::string TOutDoorPigNumbersV6::*list;
    std::string amounts;
    bool creeps;
    std::string message;
  } cases[] = {
      {"all fed", nullptr, "", false, ""},
      {"negative", &TOutDoorPigNumbersV6::GiltDeveloperAmount, "2,2,-1,2,2,2,2,2,2,2,2,2", false,
       "The amount of feed is required for Gilt developers in March"},
      {"none", &TOutDoorPigNumbersV6::SowGeneralAmount, "2,2,2,2,0,2,2,2,2,2,2,2", false,
       "The amount of feed is required for Sows mating and dry, boars in May"},
      {"12 kg for lactating sows", &TOutDoorPigNumbersV6::LacatingSowAmount, Months(12), false, ""},
      {"12.5 kg for lactating sows", &TOutDoorPigNumbersV6::LacatingSowAmount, Months(12) + ".5", false,
       "Maximum amount of feed per day is 12 kg/animal for Lactating sow in December"},
      {"12 kg for creeps", &TOutDoorPigNumbersV6::CreepAmount, Months(12), true,
       "Maximum amount of feed per day is 10 kg/animal for Creeps in January"},
  };
  for (const Case& c : cases) {
    TOutDoorPigNumbersV6 pigs(nullptr);
    FeedAll(pigs, Months(2));
    pigs.CreepFed = c.creeps;
    // Must follow FeedAll, which would otherwise overwrite the spoilt list with the ordinary
    // amounts.
    if (c.list) pigs.*c.list = c.amounts;
    std::string m;
    CheckOutdoorPigFeeding(pigs, m);
    // The compositions follow the amounts; only the amounts are under test here.
    if (c.message.empty())
      EXPECT_EQ(m.find("amount"), std::string::npos) << c.what << ": " << m;
    else
      EXPECT_EQ(m, c.message) << c.what;
  }
}

TEST(OutdoorPigs, SowHerdAndPurchases) {
  auto herd = [](TOutDoorPigNumbersV6& p) {
    // A herd whose numbers are all acceptable, so each case needs to alter just the values it is
    // about.
    p.NumberSows = 100, p.WeightCulling = 200, p.Replacementrate = 40, p.LittersPerYear = 2,
    p.AvLitterSize = 10;
    p.WeaningAge = 28, p.WeaningWeight = 8, p.NumberBoars = 5, p.BoarReplacement = 50, p.NumberGilts = 10;
  };
  // Dry days are what is left of the time between litters. With 2 litters and weaning at 28 days,
  // 365 / 2 - 28 leaves 154.5 days; with 2.5 litters and 35 days, 365 / 2.5 - 35 leaves 111. That
  // loss of 43.5 days takes the sows from about 39 dry days to about -4.
  struct Case {
    const char* what;
    void (*change)(TOutDoorPigNumbersV6&);
    std::string message;
  } cases[] = {
      {"39 dry days", [](TOutDoorPigNumbersV6&) {}, ""},
      {"weaning at 21 days", [](TOutDoorPigNumbersV6& p) { p.WeaningAge = 21; }, ""},
      {"weaning at 20 days", [](TOutDoorPigNumbersV6& p) { p.WeaningAge = 20; },
       "Minimum weaning age is 21 days (3 weeks)"},
      {"weaning at 50 days", [](TOutDoorPigNumbersV6& p) { p.WeaningAge = 50; },
       "Maximum weaning age is 49 days (7 weeks)"},
      {"-4 dry days", [](TOutDoorPigNumbersV6& p) { p.LittersPerYear = 2.5, p.WeaningAge = 35; },
       "The number of litters per year and weaning age indicate that for sows, there is less than 5 days "
       "between "
       "weaning and becoming pregnant.  This is outside the model range"},
      {"bought weaners heavier than sold",
       [](TOutDoorPigNumbersV6& p) {
         // The purchase weight is held against an estimated live weight, not against the entered
         // sale weight: the 60 entered here appears as 80 kg in the message, and 90 is above it.
         p.WeanersBrought = 50, p.AverageGrowerSoldWeight = 60, p.AveragePurchaseWeight = 90;
         p.AverageGrowerSoldAge = 150, p.AveragePurchaseAge = 60;
       },
       "Average live weight at purchase must be less than estimate live weight at sale (80kg live weight)"},
  };
  for (const Case& c : cases) {
    TOutDoorPigNumbersV6 p(nullptr);
    herd(p);
    c.change(p);
    std::string m;
    CheckOutdoorPigNumbers(p, m);
    // These pigs have no feed entered, so an accepted herd still ends with a message, but one from
    // the feeding tests. Its opening words prove that the number tests were passed.
    if (c.message.empty())
      EXPECT_TRUE(m.find("Feeding") == 0 || m.find("Select feeding") == 0 || m.find("The amount") == 0)
          << c.what << ": " << m;
    else
      EXPECT_EQ(m, c.message) << c.what;
  }
  // With no pigs entered there is nothing to check: the result is a pass, without a request for
  // feed, and the leftover text is cleared.
  TOutDoorPigNumbersV6 none(nullptr);
  std::string m = "left";
  EXPECT_TRUE(CheckOutdoorPigNumbers(none, m));
  EXPECT_EQ(m, "");
}

// ---------------------------------------------------------------------------------------------
// Milk, shed feeding and pads.

TEST(MilkAndProducts, MilkSolidsPerCowNeverDividesByNoCows) {
  // The production per cow follows from the columns: 40000 / 500 is 80, below 100, and 40000 / 30
  // is 1333, above 1000. In the last case 10 and -10 cancel to no cows, and the production is
  // given as 0 where a division would have no meaning.
  struct Case {
    double countDairy;
    int srDairy, milkSolids;
    std::string message;
  } cases[] = {
      {0, 100, 40000, ""},
      {0, 500, 40000,
       "Average milk production per cow must be greater than or equal to 100 kg Milksolids/cow.  Current "
       "estimated "
       "production is 80 kg Milksolids/cow"},
      {0, 30, 40000,
       "Average milk production per cow must be less than or equal to 1000 kg Milksolids/cow.  Current "
       "estimated "
       "production is 1333 kg Milksolids/cow."},
      {10, -10, 30000,
       "Average milk production per cow must be greater than or equal to 100 kg Milksolids/cow.  Current "
       "estimated "
       "production is 0 kg Milksolids/cow"},
  };
  for (const Case& c : cases) {
    auto farm = DairyFarm();
    Prepare(*farm);
    // Marks dairy cows as present by hand, so the test of production per cow is reached whatever
    // numbers the case gives.
    InputCheckState.AnimalClassPresent(1) = true;
    farm->GetStockRecon()->Count_Dairy = c.countDairy;
    farm->SRDairy = c.srDairy;
    farm->MilkSolids = c.milkSolids;
    std::string m;
    CheckMilkAndProducts(*farm, m);
    EXPECT_EQ(m, c.message) << c.srDairy;
    // Expected for the passing case too: this section sets its pane on entry and not just on
    // failure.
    EXPECT_EQ(InputCheckState.PaneCode, 5);
  }
}

TEST(MilkAndProducts, InputsWithoutAnimalsNameWhatWasEntered) {
  auto farm = DairyFarm();
  Prepare(*farm);
  // Clears the dairy entries that the built farm brings along, because any of them left over could
  // be named in place of the milk yield.
  farm->SRDairy = 0, farm->MilkSolids = 0, farm->CowBreed = 0, farm->DairyReplaceFate = 0,
  farm->FDEeffmethod = 0;
  ModelWorkingArrays.FarmInputFlags = TFarmInputFlags{};
  farm->MilkYield = 3000;
  std::string m;
  EXPECT_FALSE(CheckInputsWithoutAnimals(*farm, m));
  EXPECT_EQ(
      m, "Milk yield has been entered but there are no dairy animals but there are no animals on the farm");
  // The yield is withdrawn before the pad is set, so the second message can come from the pad
  // alone. Type 3 is named as sheep.
  farm->MilkYield = 0;
  ModelWorkingArrays.FarmInputFlags.WinterPadData(3) = true;
  EXPECT_FALSE(CheckInputsWithoutAnimals(*farm, m));
  EXPECT_EQ(m,
            "Wintering pad/animal shelter for sheep has been selected but there are no animals on the farm");
}

TEST(MilkingAndPads, ShedFeedingNamesTheAnimalTypeThatFailed) {
  auto farm = DairyFarm();
  Prepare(*farm);
  for (int type : {3, 4, 8}) {
    // Emptied on every pass of the loop; otherwise the shed flag of the previous type would still
    // be set and sheep could be reported when beef is under test.
    ModelWorkingArrays.FarmInputFlags = TFarmInputFlags{};
    ModelWorkingArrays.FarmInputFlags.InShedData(type) = true;
    std::string m;
    EXPECT_FALSE(CheckShedFeedingOfTypes(*farm, m));
    EXPECT_EQ(m, "Feeding to milking sheds only is allowed for " +
                     std::string(type == 3   ? "sheep"
                                 : type == 4 ? "beef"
                                             : "other non-dairy") +
                     " feeding in milking shed");
  }
  ModelWorkingArrays.FarmInputFlags = TFarmInputFlags{};
  ModelWorkingArrays.FarmInputFlags.WinterPadData(3) = true;
  std::string m;
  // Here the pad is refused for sheep through the section as a whole, which also sets the pane
  // that the helper for shed feeding is not asked about.
  EXPECT_FALSE(CheckMilkingAndPads(*farm, m));
  EXPECT_EQ(m, "Wintering pad/animal shelter is not allowed for sheep");
  EXPECT_EQ(InputCheckState.PaneCode, 6);
}

// ---------------------------------------------------------------------------------------------
// Stock reconciliation.

TEST(StockRecon, WeanedCalvesTakeTheirBirthMonthFromAValidCalvingMonth) {
  // With calving in August, July must be empty and August filled: "0,0,50" lacks the birth month
  // and "50,50,50" has animals before it. The same "50,50,50" is right for calving in July. Month
  // 13 is refused before the numbers are considered.
  struct Case {
    int calvingMonth;
    std::string numbers;  // July, August, September of mob 1
    std::string message;
  } cases[] = {
      {8, "0,0,50",
       "When source 'Weaned' is selected, numbers must be entered for birth month of August (month "
       "weaned from mother) for dairy in column 1"},
      {8, "50,50,50",
       "Numbers of replacements are entered prior to birth month of August for dairy in column 1"},
      {8, "0,50,50", ""},
      {7, "50,50,50", ""},
      {13, "0,50,50", "Enter valid month (1-12) for dairy"},
  };
  for (const Case& c : cases) {
    auto farm = DairyFarm();
    farm->Midcarvday = 15;
    farm->Midcarvmonth = c.calvingMonth;
    TStockReconV6& r = *farm->GetStockRecon();
    // Source 3 in the first column is the 'Weaned' of the message; the other columns stay at zero.
    r.stSystem_dairy = Grid({3});
    // Conversion stops at the comma, so the whole remainder can be passed for August. The
    // September figure is not read from the text but set to 50 below, which means that changing it
    // in a case has no effect.
    const int july = std::stoi(c.numbers.substr(0, c.numbers.find(',')));
    const int aug = std::stoi(c.numbers.substr(c.numbers.find(',') + 1));
    r.stNumberJuly_dairy = Grid({july});
    r.stNumberAug_dairy = Grid({aug});
    r.stNumberSept_dairy = Grid({50});
    std::string m;
    CheckWeanedReplacements(*farm, m);
    EXPECT_EQ(m, c.message) << c.calvingMonth << " " << c.numbers;
  }
}

TEST(StockRecon, InvalidClassesAreListedByGrid) {
  auto farm = DairyFarm();
  TStockReconV6& r = *farm->GetStockRecon();
  // The 7s stand in columns 3 and 12, and the list counts from 1. Faults are collected over all
  // the animal grids before the check returns, so both dairy columns and the goat column appear in
  // one text, with the closing comma and space included.
  r.stClass_dairy = Grid({0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 7});
  r.stClass_goat = Grid({5});
  std::string m;
  EXPECT_FALSE(CheckStockReconGrids(*farm, m));
  EXPECT_EQ(m,
            "Invalid classes for the following animal types and columns\rDairy: 3, 12, \rDairy goats: 1, ");
}

TEST(StockRecon, MobScanRefusesNegativesAndReadsMonthRowsWithoutAddingThem) {
  auto farm = DairyFarm();
  TStockReconV6& r = *farm->GetStockRecon();
  r.stClass_dairy = Grid({1, 1});
  r.stBreed_dairy = Grid({1, 1});
  r.stNumberJuly_dairy = Grid({100, 0});
  // Mob 2 has no animals in July and -5 in October. The scan must therefore go on past an empty
  // month to find the negative.
  r.stNumberOct_dairy = Grid({100, -5});
  std::string m;
  EXPECT_FALSE(CheckDairyMobs(*farm, m));
  EXPECT_EQ(m, "Negative value entered for mob 2 and row 6 for dairy");
  // Numbers kept month by month: the month rows are read, a missing one as empty.
  r.stNumberOct_dairy = Grid({100});
  // Switches mob 1 to monthly records. The farm has no filled month rows for it, so the numbers
  // are asked for even though July and October still hold 100.
  r.stDataSystem_dairy = Grid({1});
  const int rows = ChildCountOfClass<TMonthStockReconcilV6>(&r);
  CheckDairyMobs(*farm, m);
  EXPECT_EQ(m, "Enter stock numbers for each month for mob 1 for dairy");
  // The count taken before the check must be unchanged: looking up a month that has no row may not
  // add one, as a check must leave the farm as it found it.
  EXPECT_EQ(ChildCountOfClass<TMonthStockReconcilV6>(&r), rows);
  TMonthStockReconcilV6 row(nullptr);
  // 10 - 11 leaves -1 animals, which is refused, and the count is still handed back so that the
  // caller can see it. With 10 deaths the month ends at 0, and that passes.
  row.StartNumber = 10, row.Deaths = 11;
  int count = 0;
  EXPECT_FALSE(CheckMonthlyReconRow(row, 1, count, m));
  EXPECT_EQ(m, "Change in numbers at end of the month must be greater than zero");
  EXPECT_EQ(count, -1);
  row.Deaths = 10;
  EXPECT_TRUE(CheckMonthlyReconRow(row, 1, count, m));
}

TEST(StockRecon, HerdLevelTestsNameTheirAnimalType) {
  {
    auto farm = DairyFarm();
    farm->GetStockRecon()->lambingday = 30, farm->GetStockRecon()->lambingmonth = 2;
    std::string m;
    EXPECT_FALSE(CheckSheepMobs(*farm, m));
    EXPECT_EQ(m, "Enter a valid day (less than 28 days for February) for lambing date for sheep");
  }
  {
    auto farm = DairyFarm();
    TStockReconV6& r = *farm->GetStockRecon();
    // A single mob of class 4 is complete in itself, with breed, number, age and system, so the
    // complaint can be about the herd as a whole: it has no milkers.
    r.stClass_dairy = Grid({4});
    r.stBreed_dairy = Grid({1});
    r.stNumberJuly_dairy = Grid({50});
    r.stAgeStart_dairy = Grid({3});
    r.stSystem_dairy = Grid({1});
    std::string m;
    EXPECT_FALSE(CheckDairyMobs(*farm, m));
    EXPECT_EQ(
        m,
        "Dairy system requires at least 1 dairy milker mob. For farms running dairy replacements only, enter "
        "these under beef animals");
    // Two milker mobs are added, which settles the previous complaint but uses class 1 twice. The
    // fault is put on mob 3, the second to use it, and not on mob 2.
    r.stClass_dairy = Grid({4, 1, 1});
    r.stBreed_dairy = Grid({1, 1, 1});
    r.stNumberJuly_dairy = Grid({50, 100, 100});
    EXPECT_FALSE(CheckDairyMobs(*farm, m));
    EXPECT_EQ(m, "Milking herd 1 can only be selected once for mob 3 for dairy");
  }
}

TEST(StockRecon, DatesAreCheckedAgainstTheirMonth) {
  struct Case {
    int day, month;
    std::string text;
  } cases[] = {{0, 0, ""},
               {30, 2, "Enter a valid day (less than 28 days for February)"},
               {28, 2, ""},
               {1, 13, "Enter valid month (1-12)"},
               {-1, 3, "Enter valid day number for March"},
               {5, 0, "Enter a month"},
               {0, 5, "Enter a day"}};
  for (const Case& c : cases) {
    std::string t;
    CheckMonthAndDay(c.day, c.month, t);
    EXPECT_EQ(t, c.text) << c.day << "/" << c.month;
  }
}

TEST(OtherStock, NamedClassesNeedTheirStockUnits) {
  // Each case fills a new object through a small function, so fields not named keep their starting
  // values. A stock class counts as used when it has animals: "Angora" with 20 needs stock units,
  // "Milkers" without any does not. 15 units pass and 15.5 do not.
  struct Case {
    void (*fill)(TOtherStockV6&);
    std::string message;
  } cases[] = {
      {[](TOtherStockV6& o) { o.Namegoat5 = "Angora", o.goat5 = 20; },
       "For goats, RSU is required for Angora, item 5"},
      {[](TOtherStockV6& o) { o.Namegoat2 = "Milkers"; }, ""},
      {[](TOtherStockV6& o) { o.Namegoat5 = "Angora", o.SUgoat5 = 15; }, ""},
      {[](TOtherStockV6& o) { o.Namegoat5 = "Angora", o.SUgoat5 = 15.5; },
       "For goats, RSU for a stock class must be 15 or lower"},
      {[](TOtherStockV6& o) { o.Namegoat5 = "Angora", o.goat5 = 20, o.horses1 = -2; },
       "Invalid entry of Horses item 1"},
      {[](TOtherStockV6& o) { o.Namegoat5 = "Angora", o.goat5 = 20, o.horses3 = -2; },
       "For goats, RSU is required for Angora, item 5"},
      {[](TOtherStockV6& o) { o.others1 = 4; },
       "For user defined, number of animals have been defined but Stock class is required for item 1"},
  };
  for (const Case& c : cases) {
    TOtherStockV6 stock(nullptr);
    c.fill(stock);
    std::string m;
    CheckOtherStock(stock, m);
    EXPECT_EQ(m, c.message);
  }
}

// ---------------------------------------------------------------------------------------------
// Farm structure, reasons, relative productivity, catchment areas and feeding structures.

TEST(FarmStructure, BlockListAreasAndMainTypes) {
  struct Case {
    const char* what;
    void (*change)(TFarmDataV6&);
    std::string message;
  } cases[] = {
      {"as built", [](TFarmDataV6&) {}, ""},
      {"fodder crop without an area",
       [](TFarmDataV6& f) {
         // The new block is given a type and no area; a fodder crop may stay that way, unlike the
         // dairy block in the last case.
         TBlockV6* b = f.AddBlock();
         b->BlockType = 2;
       },
       ""},
      {"only type 0 blocks",
       [](TFarmDataV6& f) {
         // Type 0 does not count as any of the four main types, so a farm can have blocks and
         // still be refused.
         for (int i = 0; i < ChildCountOfClass<TBlockV6>(&f); ++i)
           ChildOfClass<TBlockV6>(&f, i)->BlockType = 0;
       },
       "One of the following block types must be present on the farm : \rPastoral, Fruit crop, Crop, Cut and "
       "Carry"},
      {"sum just above within the tolerance", [](TFarmDataV6& f) { f.TotalFarmArea *= 1 - 1e-14; }, ""},
      {"sum 0.1 ha above", [](TFarmDataV6& f) { f.TotalFarmArea -= 0.1; },
       "Sum of the block areas must be less than or equal to total farm area"},
      {"no area", [](TFarmDataV6& f) { ChildOfClass<TBlockV6>(&f, 0)->Area = 0; },
       "Enter block area for block " + std::string("Dairy block") + " on 'Farm block' data pane"},
  };
  for (const Case& c : cases) {
    auto farm = DairyFarm();
    ChildOfClass<TBlockV6>(farm.get(), 0)->Name = "Dairy block";
    c.change(*farm);
    // The pane is global, so it is zeroed for every case. A 3 can then come from this check alone,
    // and a 0 shows that a passing structure leaves the pane untouched.
    InputCheckState.PaneCode = 0;
    std::string m;
    CheckFarmStructure(*farm, m);
    EXPECT_EQ(m, c.message) << c.what;
    EXPECT_EQ(InputCheckState.PaneCode, c.message.empty() ? 0 : 3) << c.what;
  }
}

TEST(FarmStructure, CropMonthsExplainWhyAnimalsAreRequired) {
  // Both numbers mean March: the crop calendar runs over 24 months, so 3 lies in the previous year
  // and 15, which is 12 + 3, in the current one.
  for (int k : {3, 15}) {
    auto farm = std::make_unique<TFarmDataV6>(nullptr);
    farm->SetDefaults();
    TBlockV6& crop = *ChildOfClass<TBlockV6>(farm.get(), 0);
    crop.BlockType = 5, crop.Name = "Flats", crop.FinalMonth = 12;
    // The month children must exist before one can be fetched. They are counted from 0, so month k
    // is child k - 1.
    crop.AddCropMonths();
    TCropBlockMonthV6& month = *ChildOfClass<TCropBlockMonthV6>(&crop, k - 1);
    month.FCAnimalSource = 1, month.CropSeqNumber = 64;
    std::string text;
    AnimalsRequiredReason(*farm, text);
    // The reason begins with a full stop and spaces because it is written to follow another
    // message.
    EXPECT_EQ(text, ".  Farm animals are required for sown pasture in March for blockFlats" +
                        std::string(k <= 12 ? " of the previous year" : " of the current year"));
  }
}

TEST(RelativeProductivity, MethodsAndBlockValues) {
  // Method 1 declares the blocks equal and therefore accepts nothing but 1. Under method 3 a value
  // of 0 counts as not entered, and 7 is not a method, which is reported although the value itself
  // is fine.
  struct Case {
    int method;
    double value;
    std::string message;
  } cases[] = {{1, 1.0, ""},
               {1, 0.9,
                "When the method of assessing relative productivity is 'No difference between blocks' then "
                "relative productivity must be 1 for block Dairy block"},
               {2, 1.2, ""},
               {3, 0, "Enter a relative productivity for block Dairy block"},
               {7, 1.0, "Select a Relative Productivity assessment method"}};
  for (const Case& c : cases) {
    auto farm = DairyFarm();
    // All blocks get a valid value first and the first block is changed afterwards, so the case's
    // block is the one that can fail. In the reverse order the loop would wipe out the case's
    // value.
    for (int i = 0; i < ChildCountOfClass<TBlockV6>(farm.get()); ++i)
      ChildOfClass<TBlockV6>(farm.get(), i)->RelProduct = 1.0;
    ChildOfClass<TBlockV6>(farm.get(), 0)->Name = "Dairy block";
    ChildOfClass<TBlockV6>(farm.get(), 0)->RelProduct = c.value;
    farm->RelProdMethod = c.method;
    std::string m;
    CheckRelativeProductivity(*farm, m);
    EXPECT_EQ(m, c.message) << c.method << " " << c.value;
  }
}

TEST(CatchmentAreas, WetlandBlocksMayNotTakeMoreThanTheBlockArea) {
  auto farm = std::make_unique<TFarmDataV6>(nullptr);
  farm->SetDefaults();
  TBlockV6& land = *ChildOfClass<TBlockV6>(farm.get(), 0);
  land.Name = "Paddocks", land.Area = 10;
  TBlockV6& wetland = *farm->AddBlock();
  wetland.BlockType = 9, wetland.WetCatchArea = 30;
  // Half of the wetland's 30 ha catchment is taken from the first block: 30 * 50 / 100 = 15 ha,
  // more than its 10 ha.
  wetland.WetBlockRatiost = Slots(1, 50);
  std::string m;
  EXPECT_FALSE(CheckWetlandCatchmentArea(*farm, false, m));
  EXPECT_EQ(
      m,
      "The total wetland catchment area allocated to Paddocks using the 'Contribution of blocks to Wetland "
      "flows' dialog  from wetland blocks of (15.0 ha) exceeds block area of (10.0 ha).");
  // An allocation equal to the block's area is allowed, so 15 ha out of 15 passes.
  land.Area = 15;
  EXPECT_TRUE(CheckWetlandCatchmentArea(*farm, false, m)) << m;
  TBlockV6& riparian = *farm->AddBlock();
  // 40 ha at 50 % gives 20 ha against the 15 available. The message names 20 and not 35, so the
  // wetland's share is not added to the riparian total.
  riparian.BlockType = 8, riparian.ripCatchArea = 40, riparian.RipBlockContributionst = Slots(1, 50);
  EXPECT_FALSE(CheckRiparianCatchmentArea(*farm, m));
  EXPECT_EQ(
      m,
      "The total riparian catchment area allocated to Paddocks using the 'Distribution of source of riparian "
      "runoff' dialog (20.0 ha) exceeds block area of (15.0 ha).");
}

TEST(FeedingStructures, AStructureSetUpNeedsFeed) {
  auto farm = DairyFarm();
  // The first three sets say which structures exist for each animal type, the other three which of
  // them have been given feed. All begin as false, so setting shed(1) creates a shed with no feed.
  PerType<bool> shed, pad, winter, shedGiven, padGiven, winterGiven;
  shed(1) = true;
  std::string m;
  EXPECT_FALSE(CheckFeedingStructuresSupplied(*farm, shed, pad, winter, shedGiven, padGiven, winterGiven,
                                              false, false, false, m));
  EXPECT_EQ(
      m,
      "Feeding in the milking shed has been defined for dairy animals but no supplementary feed or fodder "
      "crop has been allocated to feeding in the milking shed.");
  m.clear();
  EXPECT_TRUE(CheckFeedingStructuresSupplied(*farm, shed, pad, winter, shedGiven, padGiven, winterGiven, true,
                                             false, false, m))
      << "a fodder crop fed in the shed feeds every type";
  // A second structure is added while the shed stays covered by the fodder crop, so a failure here
  // could come from the pad alone.
  winter(4) = true;
  farm->GetWinterPad(4)->GrazingMethod = 2;
  EXPECT_TRUE(CheckFeedingStructuresSupplied(*farm, shed, pad, winter, shedGiven, padGiven, winterGiven, true,
                                             false, false, m))
      << "a pad without concrete or apron needs no feed";
}

TEST(CutCarryFeeding, TheCropMustGoWhereItsEatersAre) {
  TCropBlockMonthV6 month(nullptr);
  month.Defolmethod = 1, month.DefolDestin = 1, month.FCSUsheep = 5;
  // The four sets are changed step by step, and each change clears one complaint to uncover the
  // next. Sheep are on the farm but have no shed feeding, so they fail first.
  PerType<bool> present, shed, pad, winter;
  present(3) = true;
  std::string m;
  EXPECT_FALSE(CheckCutCarryFeeding(month, present, shed, pad, winter, m));
  EXPECT_EQ(
      m,
      "Cut and carry defoliated crop was selected to be fed in the milking shed for sheep animals but this "
      "has not been set up for these animals ");
  shed(3) = true;
  // Beef now eat from the crop without a shed and without being on the farm. The shed is
  // complained about first; their absence comes up once shed(4) is set.
  month.FCSUbeef = 2;
  EXPECT_FALSE(CheckCutCarryFeeding(month, present, shed, pad, winter, m));
  EXPECT_EQ(
      m,
      "Cut and carry defoliated crop was selected to be fed in the milking shed for beef animals but this "
      "has not been set up for these animals ");
  shed(4) = true;
  EXPECT_FALSE(CheckCutCarryFeeding(month, present, shed, pad, winter, m));
  EXPECT_EQ(m, "The crop was selected to be eaten by beef but these animals are not on the farm");
}

TEST(CutCarryFeeding, ThePastoralDestinationReadsThePastoralAreaOfTheFarmUnderTest) {
  for (bool pastoral : {true, false}) {
    auto farm = PreparedFarm(pastoral);
    TCropBlockMonthV6 month(nullptr);
    // No animal is given a share of the crop, so the result depends on the pastoral destination
    // alone.
    month.Defolmethod = 1, month.DefolDestin = 4;
    PerType<bool> present, shed, pad, winter;
    std::string m = "stale";
    EXPECT_EQ(CheckCutCarryFeeding(month, present, shed, pad, winter, m), pastoral);
    EXPECT_EQ(m, pastoral ? ""
                          : "Cut and carry defoliated crop was selected to be fed on pastoral blocks but there "
                            "are no pastoral blocks on the farm");
  }
}

TEST(NResponseAndReportSettings, ZeroPassesNegativeFails) {
  TScenarioSettingsV6 s(nullptr);
  std::string m;
  // Settings as first built pass, so costs and prices that were not entered are not treated as
  // faults.
  EXPECT_TRUE(CheckNResponse(s, m));
  s.NumberMilkratio = 100;
  EXPECT_TRUE(CheckNResponse(s, m));
  s.SupplementCost = -0.1;
  EXPECT_FALSE(CheckNResponse(s, m));
  EXPECT_EQ(m, "Supplement costs must be greater than 0");
  TReportSettingsV6 r(nullptr);
  r.GreenHouseUnits = 4;
  // Drops the complaint about the supplement cost, so the report check starts with an empty
  // message.
  m.clear();
  EXPECT_FALSE(CheckReportSettings(r, m));
  EXPECT_EQ(m, "Select a valid greenhouse gas units");
  // The report settings belong to pane 1, which the check sets itself; no preparation was run in
  // this test.
  EXPECT_EQ(InputCheckState.PaneCode, 1);
}

}  // namespace
}  // namespace tarvo::farm
