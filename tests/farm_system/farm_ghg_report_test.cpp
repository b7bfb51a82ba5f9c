#include "farm/system/farm_ghg_report.h"

#include <gtest/gtest.h>

#include <memory>

#include "farm/blocks/crop_disposal.h"
#include "farm/data/UdataBlock.h"
#include "farm/data/UdataFarmStructure.h"
#include "farm/system/emission_factor_notes.h"
#include "farm/system/farm_effluent.h"
#include "farm/system/ghg_accounts.h"
#include "farm/system/outdoor_pigs.h"

namespace tarvo::farm {
namespace {

constexpr int kCase = 2;

// One 10 ha pastoral block grazed by dairy cows only, with enteric intake and excreta N2O.
class FarmGHGReport : public ::testing::Test {
 protected:
  void SetUp() override {
    static const auto* fresh = new TModelWorkingArrays{};
    ModelWorkingArrays = *fresh;
    ResetGHGResults();
    ClearCropFeedTables();
    EffluentGaseousN.Fill(0.0);
    EffluentLossN.Fill(0.0);
    ResetOutdoorPigResults();
    farm_ = std::make_unique<TFarmDataV6>(nullptr);
    farm_->SetDefaults();
    TBlockV6& block = *farm_->AddBlock();
    block.BlockType = 1;
    block.Area = 10;
    TModelWorkingArrays& w = ModelWorkingArrays;
    w.ModelBlockCount = 1;
    w.ModelBlockTypes(1) = 1;
    w.ModelBlockAreas(1) = 10;
    w.ModelTotalFarmArea = 10;
    w.BlockAnimalTypeShare(1, 1) = 100;
    w.BlockPastureIntake(1, 1, 1) = 100;
    w.AnimalTypeStockUnits(1) = 30;
    w.AnimalMonthlyDMIntake(1, 1) = 1000;
    GHGModelState.ExcretaN2OByType(1) = 7;
    GHGModelState.BlockUreaCO2(1) = 50;
    TGHGEmissionFactorsV6& ef = Factors();
    ef.GWPoption = 1;
    ef.GWPmethaneNZ = 25;
    ef.GWPN2ONZ = 298;
    ef.GWPmethane = 0;
    ef.GWPN2O = 0;
    ef.methaneDMIDairy = 21.6;
  }
  TGHGEmissionFactorsV6& Factors() { return *farm_->GetGHGEmissionFactors(); }
  void Run() {
    CalcFarmGHGAndEnergy(kCase, *farm_, n2o_, ghg_, ghgLabels_, enteric_, energy_, energyLabels_, ghgTotals_,
                         energyTotals_, productLabels_);
  }

  std::unique_ptr<TFarmDataV6> farm_;
  double n2o_ = -1;
  CaseGHGRowTable ghg_{}, energy_{};
  GHGRowLabels ghgLabels_, energyLabels_;
  CaseEntericTable enteric_{};
  CaseGHGCategoryTable ghgTotals_{}, energyTotals_{};
  GHGProductLabels productLabels_;
};

TEST_F(FarmGHGReport, ConvertsMethaneAndNitrousOxideByThePotentials) {
  Run();
  EXPECT_NEAR(ghg_(kCase, 1), 1000 * 21.6 / 1000 * 25, 1e-9);
  EXPECT_NEAR(enteric_(kCase, 1), ghg_(kCase, 1), 1e-12);
  EXPECT_NEAR(ghg_(kCase, 4), 7 * 44.0 / 28.0 * 298, 1e-9);
  EXPECT_NEAR(ghg_(kCase, 15), 50, 1e-9);  // urea CO2 as it is
  EXPECT_NEAR(n2o_, 7, 1e-12);             // direct N2O-N before any factor
  EXPECT_EQ(ghgLabels_(43), "Captial");
  EXPECT_EQ(energyLabels_(1), "");
  EXPECT_EQ(energyLabels_(28), "Supplements - processing");
  EXPECT_EQ(energyLabels_(30), "Supplements - making");
  EXPECT_EQ(productLabels_(2), "");
  EXPECT_EQ(productLabels_(11), "  Exported supplements (per kg DM)");
}

// Option 1 takes the inventory potentials, every other option (0 included) the farm's own; the
// emission-factor note reads the options the same way.
TEST_F(FarmGHGReport, EveryOptionButOneTakesTheFarmsOwnPotentials) {
  struct Case {
    int option;
    double methane, expected;
    bool nonDefault;
  };
  for (const Case& c : {Case{1, 0, 25, false}, Case{0, 0, 0, false}, Case{2, 0, 0, false}, Case{0, 30, 30, true},
                        Case{2, 28, 28, true}}) {
    SCOPED_TRACE(c.option);
    Factors().GWPoption = c.option;
    Factors().GWPmethane = c.methane;
    Run();
    EXPECT_NEAR(ghg_(kCase, 1), 21.6 * c.expected, 1e-9);
    if (c.expected == 0) {
      EXPECT_EQ(ghg_(kCase, 4), 0.0);
    }
    RunResultTables.GHGNonDefaultNote.clear();
    BuildEmissionFactorNote(1, "Base", Factors());
    const bool userDefined =
        RunResultTables.GHGFactorSourceNote.find("user-defined global warming") != std::string::npos;
    EXPECT_EQ(userDefined, c.option != 1);
    BuildEmissionFactorNote(2, "Other", Factors());
    EXPECT_EQ(RunResultTables.GHGNonDefaultNote.find("global warming") != std::string::npos, c.nonDefault)
        << RunResultTables.GHGNonDefaultNote;
  }
}

TEST_F(FarmGHGReport, ImportedPiggeryEffluentHasItsOwnRow) {
  Run();
  const double without = ghgTotals_(kCase, 1);
  TModelWorkingArrays& w = ModelWorkingArrays;
  w.ImportedPigLiquid(1) = 1000;
  w.ImportedPigPondSolids(1) = 200;
  w.ImportedPigScreenSolids(1) = 100;
  Run();
  const double methane = 1000 * 1.071 / 1000 + 300 * 10 * 1.071 / 1000;
  EXPECT_NEAR(ghg_(kCase, 40), methane * 25, 1e-9);
  // It counts toward the totals of the categories grazing the blocks, once for the farm, not once
  // for each animal type in the effluent row.
  EXPECT_NEAR(ghgTotals_(kCase, 1) - without, ghg_(kCase, 40), 1e-9);
  EXPECT_EQ(ghg_(kCase, 3), 0.0);
  // Only the N of the effluent counts.
  w.ImportedPigLiquid(1) = 0;
  w.ImportedPigLiquid(3) = 500;
  Run();
  EXPECT_NEAR(ghg_(kCase, 40), 300 * 10 * 1.071 / 1000 * 25, 1e-9);
}

// The outdoor pig model's enteric, dung and effluent methane are category 7 of the three methane
// rows, converted like every other methane.
TEST_F(FarmGHGReport, OutdoorPigMethaneIsCategorySevenOfTheMethaneRows) {
  Run();
  const double enteric = ghg_(kCase, 1), dung = ghg_(kCase, 2), effluent = ghg_(kCase, 3);
  const double pigsBefore = ghgTotals_(kCase, 7);
  OutdoorPigResults.EntericMethane = 100;
  OutdoorPigResults.DungMethane = 10;
  OutdoorPigResults.EffluentMethane = 4;
  Run();
  EXPECT_NEAR(ghg_(kCase, 1) - enteric, 100 * 25, 1e-9);
  EXPECT_NEAR(ghg_(kCase, 2) - dung, 10 * 25, 1e-9);
  EXPECT_NEAR(ghg_(kCase, 3) - effluent, 4 * 25, 1e-9);
  EXPECT_NEAR(enteric_(kCase, 7), 100 * 25, 1e-9);
  EXPECT_NEAR(ghgTotals_(kCase, 7) - pigsBefore, 114 * 25, 1e-9);
  // A run start clears what a pig farm left for the next farm.
  ResetEffluentResults();
  Run();
  EXPECT_NEAR(ghg_(kCase, 1), enteric, 1e-9);
}

// Dung methane is the paddock dung of the intake model (the dung of the shed, yard and pads counts
// in the effluent row); enteric methane takes the young sheep and the four kinds of other stock.
TEST_F(FarmGHGReport, MethaneReadsTheIntakeModelsDungAndIntakes) {
  TModelWorkingArrays& w = ModelWorkingArrays;
  TGHGEmissionFactorsV6& ef = Factors();
  ef.methaneDungDairy = 0.98;
  ef.methaneDungOther = 0.5;
  ef.methaneDMISheep = 20.9;
  ef.methaneDMIyoungsheep = 16.8;
  ef.methaneDMIGoats = 18.0;
  ef.methaneDMICamelids = 15.0;
  ef.methaneDMIHorses = 17.0;
  ef.methaneDMIUserDefined = 1.5;
  w.DungDMPaddock(1) = 400;
  w.DungDMPaddock(8) = 50;
  for (PerType<double>* off : {&w.DungDMShed, &w.DungDMYard, &w.DungDMFeedPad, &w.DungDMStandoff, &w.DungDMPad})
    (*off)(1) = 1000;
  w.AnimalMonthlyDMIntake(3, 2) = 500;
  w.SheepTradingDMIntake(2) = 100;
  const double other[] = {10, 20, 30, 40};  // goats, camelids, horses, user-defined
  for (int k = 1; k <= 4; ++k) w.OtherStockDMIntake(k) = other[k - 1];
  Run();
  EXPECT_NEAR(ghg_(kCase, 2), (400 * 0.98 + 50 * 0.5) / 1000 * 25, 1e-9);
  EXPECT_NEAR(enteric_(kCase, 3), (400 * 20.9 + 100 * 16.8) / 1000 * 25, 1e-9);
  EXPECT_NEAR(enteric_(kCase, 8), (10 * 18.0 + 20 * 15.0 + 30 * 17.0 + 40 * 1.5) / 1000 * 25, 1e-9);
  EXPECT_NEAR(enteric_(kCase, 1), 1000 * 21.6 / 1000 * 25, 1e-9);
}

// The fuel estimate gives a fruit block whose model marked it for frost protection 162 L of diesel a
// ha instead of the 324 L of a fruit block outside region 1.
TEST_F(FarmGHGReport, FrostProtectedFruitBlockTakesLessDiesel) {
  farm_->Region = 4;
  TBlockV6& fruit = *farm_->AddBlock();
  fruit.BlockType = 4;
  fruit.Area = 5;
  TModelWorkingArrays& w = ModelWorkingArrays;
  w.ModelBlockCount = 2;
  w.ModelBlockTypes(2) = 4;
  w.ModelBlockAreas(2) = 5;
  w.ModelTotalFarmArea = 15;
  double fuelEnergy[2] = {};
  for (bool flag : {false, true}) {
    w.FruitLoadFlag(2) = flag;
    Run();
    fuelEnergy[flag] = energy_(kCase, 10);
  }
  const TGHGEmissionFactorsV6& ef = Factors();
  const double saved = 5 * (324 - 162);  // litres of diesel
  EXPECT_NEAR(fuelEnergy[0] - fuelEnergy[1], saved * (ef.EFEnergyDiesel + 0.01 * 68.23), 1e-6);
}

// Replacement and wintering-off transport (rows 12 and 13) come from whichever road of the animal
// model ran: the stock reconciliation's figures, or those of the herd and drystock models.
TEST_F(FarmGHGReport, TransportRowsReadTheFiguresOfEitherRoad) {
  TModelWorkingArrays& w = ModelWorkingArrays;
  struct Road {
    const char* name;
    double* replacementsA;
    double* replacementsB;
    PerType<double>* grazedOff;
  };
  const Road roads[] = {
      {"herd and drystock models", &w.ReplacementTransportA, &w.ReplacementTransportB, &w.GrazeOffTransport},
      {"stock reconciliation", &w.ReplacementTransportOut, &w.ReplacementTransportIn,
       &w.AnimalGrazeOffTransport}};
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    w.ReplacementTransportA = w.ReplacementTransportB = w.ReplacementTransportOut = w.ReplacementTransportIn =
        0;
    w.GrazeOffTransport.Fill(0.0);
    w.AnimalGrazeOffTransport.Fill(0.0);
    *road.replacementsA = 363409;  // kg km
    *road.replacementsB = 841579;
    (*road.grazedOff)(4) = 200000;
    Run();
    const double replacements = (363409.0 + 841579.0) / 1000;
    EXPECT_NEAR(ghg_(kCase, 12), replacements * 0.093, 1e-9);
    EXPECT_NEAR(energy_(kCase, 12), replacements * 1.315, 1e-9);
    EXPECT_NEAR(ghg_(kCase, 13), 200.0 * 0.093, 1e-9);
    EXPECT_NEAR(energy_(kCase, 13), 200.0 * 1.315, 1e-9);
    // Both rows reach the totals: replacements with the dairy herd, the wintered-off beef its own.
    EXPECT_NEAR(energyTotals_(kCase, 2), replacements * 1.315, 1e-9);
    EXPECT_NEAR(energyTotals_(kCase, 4), 200.0 * 1.315, 1e-9);
  }
}

// Crop grazed by animals from off the farm is eaten by their type (enteric methane) and leaves its
// indigestible part as dung on the crop (dung methane).
TEST_F(FarmGHGReport, CropGrazedByOtherAnimalsCountsInTheirMethane) {
  TGHGEmissionFactorsV6& ef = Factors();
  ef.methaneDMISheep = 20.9;
  ef.methaneDungSheep = 0.69;
  Run();
  const double enteric = enteric_(kCase, 3), dung = ghg_(kCase, 2);
  CropFeedTables.NonFarmGrazedDM(3) = 6000;  // kg DM
  CropFeedTables.NonFarmGrazedIndigestibleDM(3) = 1500;
  Run();
  EXPECT_NEAR(enteric_(kCase, 3) - enteric, 6000 * 20.9 / 1000 * 25, 1e-9);
  EXPECT_NEAR(ghg_(kCase, 2) - dung, 1500 * 0.69 / 1000 * 25, 1e-9);
}

// The fertiliser row takes each block's held organic N beside its fertiliser N2O, for the block.
TEST_F(FarmGHGReport, FertiliserRowAddsTheHeldOrganicNOfEachBlock) {
  GHGModelState.BlockFertiliserN2O(1) = 3;
  Run();
  const double fertiliser = ghg_(kCase, 6);
  EXPECT_NEAR(fertiliser, 3 * 44.0 / 28.0 * 298, 1e-9);
  ModelWorkingArrays.BlockHeldOrganicN(1) = 0.5;  // kg N/ha of the 10 ha block
  Run();
  EXPECT_NEAR(ghg_(kCase, 6) - fertiliser, 5 * 44.0 / 28.0 * 298, 1e-9);
}

// The default distances of fertiliser and lime transport weigh the farm's crop, fruit, fodder-crop
// and cut-and-carry areas beside its pastoral blocks: a farm of crops alone is all "other" land.
TEST_F(FarmGHGReport, SpreadingDistancesWeighTheFarmsOtherAreas) {
  TModelWorkingArrays& w = ModelWorkingArrays;
  farm_->Region = 3;
  struct Case {
    const char* name;
    double pastoralHa;  // steep hill pastoral block 1, 0 for none
    double fertKm, limeKm;
  };
  const Case cases[] = {{"crops alone", 0, 145, 89},
                        {"crops beside a smaller steep hill block", 10, 145, 89}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w.ModelBlockCount = 2;
    w.ModelBlockTypes(1) = 1;
    w.ModelBlockAreas(1) = c.pastoralHa;
    w.BlockTopographyClass(1) = 4;
    w.ModelBlockTypes(2) = 5;
    w.ModelBlockAreas(2) = w.ModelCropArea = 30;
    w.BlockCropGHGFractions(2, 10) = 1;
    w.BlockNFertProduct(2) = 100;  // kg/ha
    w.BlockFertLime(2) = 1000;
    Run();
    EXPECT_NEAR(ghg_(kCase, 16), 30 * c.fertKm * 100 / 1000 * 0.093, 1e-9);
    EXPECT_NEAR(ghg_(kCase, 23), 30 * c.limeKm * 1000 / 1000 * 0.093, 1e-9);
  }
}

TEST_F(FarmGHGReport, ACallRewritesItsCaseAndNoOther) {
  ghg_.Fill(99);
  energy_.Fill(99);
  ghgTotals_.Fill(99);
  energyTotals_.Fill(99);
  enteric_.Fill(99);
  Run();
  for (int row : {25, 40}) EXPECT_EQ(ghg_(kCase, row), 0.0) << row;
  for (int row = 1; row <= 8; ++row) EXPECT_EQ(energy_(kCase, row), 0.0) << row;
  EXPECT_EQ(ghgTotals_(kCase, 2), 0.0);
  EXPECT_EQ(ghg_(1, 1), 99.0);
  EXPECT_EQ(ghgTotals_(3, 1), 99.0);
  const double first = ghg_(kCase, 1);
  Run();
  EXPECT_EQ(ghg_(kCase, 1), first);
}

}  // namespace
}  // namespace tarvo::farm
