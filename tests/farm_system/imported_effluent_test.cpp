#include "farm/system/imported_effluent.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "farm/data/model_state.h"

namespace tarvo::farm {
namespace {

using Nutrients = std::array<double, 8>;

constexpr double kUntouched = 7777.0;  // marks a table the set-up must leave alone

void ExpectTable(const PerNutrient& table, const Nutrients& expected, const char* name) {
  for (int n = 1; n <= 8; ++n) {
    EXPECT_NEAR(table(n), expected[n - 1], 1e-9 * (1 + std::fabs(expected[n - 1])))
        << name << " nutrient " << n;
  }
}

void ExpectAll(const PerNutrient& table, double value, const char* name) {
  ExpectTable(table, {value, value, value, value, value, value, value, value}, name);
}

class ImportedEffluent : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearModelResults();
    farm_ = std::make_unique<TFarmDataV6>(nullptr);
  }
  void TearDown() override { ClearModelResults(); }

  // The three pig tables hold a marker, so that a table the set-up writes shows it.
  static void MarkPigTables() {
    ModelWorkingArrays.ImportedPigLiquid.Fill(kUntouched);
    ModelWorkingArrays.ImportedPigScreenSolids.Fill(kUntouched);
    ModelWorkingArrays.ImportedPigPondSolids.Fill(kUntouched);
  }
  void Sows(int method, bool liquid = true, bool screened = true, bool pond = true) {
    farm_->PigNumber5 = 100;
    farm_->PigTreatMethod = method;
    farm_->PigImportLiquid = liquid;
    farm_->PigSeparation = screened;
    farm_->PigPond = pond;
  }

  std::unique_ptr<TFarmDataV6> farm_;
  TModelWorkingArrays& w_ = ModelWorkingArrays;
};

TEST_F(ImportedEffluent, DairyLiquidNeedsALinkedFileButSolidsAreAlwaysCopied) {
  farm_->ImportDairyLiqst = "100,20,30,4,5,6,7,-8";
  farm_->ImportDairySolidst = "50,10,5,2,3,1,0.5,-2.5";
  farm_->ImportDairyLiqNst = "1,2,3,4,5,6,7,8,9,10,11,12";
  w_.ImportedDairyLiquid.Fill(kUntouched);
  w_.ImportedDairyLiquidMonthlyN.Fill(kUntouched);

  SetupImportedDairyEffluent(*farm_);
  ExpectAll(w_.ImportedDairyLiquid, 0.0, "liquid without file");
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(w_.ImportedDairyLiquidMonthlyN(m), 0.0) << m;
  ExpectTable(w_.ImportedDairySolid, {50, 10, 5, 2, 3, 1, 0.5, -2.5}, "solid without file");

  farm_->ImpDairyFile = "neighbour.frm";
  SetupImportedDairyEffluent(*farm_);
  ExpectTable(w_.ImportedDairyLiquid, {100, 20, 30, 4, 5, 6, 7, -8}, "liquid");
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(w_.ImportedDairyLiquidMonthlyN(m), m) << m;
  ExpectTable(w_.ImportedDairySolid, {50, 10, 5, 2, 3, 1, 0.5, -2.5}, "solid");
}

TEST_F(ImportedEffluent, DairyListOfTheWrongLengthGivesAZeroTable) {
  struct Case {
    const char* liquid;
    const char* solid;
    const char* monthlyN;
  };
  const Case cases[] = {
      {"1,2,3,4,5,6,7", "1,2,3,4,5,6,7,8,9", "1,2,3,4,5,6,7,8,9,10,11"},
      {"", "", ""},
      {"1,2,3,4,5,6,7,8,9", "1,2,3,4,5,6,7", "1,2,3,4,5,6,7,8,9,10,11,12,13"},
  };
  farm_->ImpDairyFile = "neighbour.frm";
  for (const Case& c : cases) {
    farm_->ImportDairyLiqst = c.liquid;
    farm_->ImportDairySolidst = c.solid;
    farm_->ImportDairyLiqNst = c.monthlyN;
    w_.ImportedDairyLiquid.Fill(kUntouched);
    w_.ImportedDairySolid.Fill(kUntouched);
    w_.ImportedDairyLiquidMonthlyN.Fill(kUntouched);
    SetupImportedDairyEffluent(*farm_);
    ExpectAll(w_.ImportedDairyLiquid, 0.0, c.liquid);
    ExpectAll(w_.ImportedDairySolid, 0.0, c.solid);
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(w_.ImportedDairyLiquidMonthlyN(m), 0.0) << c.monthlyN;
  }
}

TEST_F(ImportedEffluent, DairyEntryThatIsNotANumberReadsAsZero) {
  farm_->ImpDairyFile = "neighbour.frm";
  farm_->ImportDairyLiqst = "100,abc,30,4,5,6,7,8";
  SetupImportedDairyEffluent(*farm_);
  ExpectTable(w_.ImportedDairyLiquid, {100, 0, 30, 4, 5, 6, 7, 8}, "liquid");
}

TEST_F(ImportedEffluent, NoTreatmentMethodWritesNoPigTable) {
  for (int method : {0, -1}) {
    Sows(method);
    MarkPigTables();
    SetupPiggeryEffluent(*farm_);
    ExpectAll(w_.ImportedPigLiquid, kUntouched, "liquid");
    ExpectAll(w_.ImportedPigScreenSolids, kUntouched, "screened");
    ExpectAll(w_.ImportedPigPondSolids, kUntouched, "pond");
  }
}

TEST_F(ImportedEffluent, ScreeningSplitsTheSowsEffluentBetweenLiquidAndScreenedSolids) {
  Sows(2);
  MarkPigTables();
  SetupPiggeryEffluent(*farm_);
  // Excreted: N 5000 less a tenth, P 1300, K 1100, S 1300, Ca 2250, Mg 340, Na 330.
  ExpectTable(w_.ImportedPigLiquid, {3195, 559, 979, 910, 1282.5, 221, 231, -385.71}, "liquid");
  ExpectTable(w_.ImportedPigScreenSolids, {1305, 741, 121, 390, 967.5, 119, 99, -511.29}, "screened");
  ExpectAll(w_.ImportedPigPondSolids, 0.0, "pond");
}

TEST_F(ImportedEffluent, PondsTakeTheirShareAndKeepHalfOfTheirN) {
  Sows(3);
  MarkPigTables();
  SetupPiggeryEffluent(*farm_);
  ExpectTable(w_.ImportedPigLiquid, {1080, 273, 781, 390, 315, 136, 198, -188.37}, "liquid");
  ExpectTable(w_.ImportedPigScreenSolids, {1305, 741, 121, 390, 967.5, 119, 99, -511.29}, "screened");
  ExpectTable(w_.ImportedPigPondSolids, {1057.5, 286, 198, 520, 967.5, 85, 33, -30.03}, "pond");
}

TEST_F(ImportedEffluent, OtherMethodsGiveNoPigEffluent) {
  for (int method : {1, 4}) {
    Sows(method);
    MarkPigTables();
    SetupPiggeryEffluent(*farm_);
    ExpectAll(w_.ImportedPigLiquid, 0.0, "liquid");
    ExpectAll(w_.ImportedPigScreenSolids, 0.0, "screened");
    ExpectAll(w_.ImportedPigPondSolids, 0.0, "pond");
  }
}

TEST_F(ImportedEffluent, ATableWhoseFlagIsClearIsLeftAlone) {
  struct Case {
    int method;
    bool liquid, screened, pond;
  };
  const Case cases[] = {{2, true, false, true}, {3, false, true, false}, {3, true, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "method " << c.method << " flags " << c.liquid << c.screened
                                    << c.pond);
    Sows(c.method, c.liquid, c.screened, c.pond);
    MarkPigTables();
    SetupPiggeryEffluent(*farm_);
    const double liquidN = c.method == 2 ? 3195 : 1080;
    const double pondN = c.method == 2 ? 0 : 1057.5;
    EXPECT_DOUBLE_EQ(w_.ImportedPigLiquid(1), c.liquid ? liquidN : kUntouched);
    EXPECT_DOUBLE_EQ(w_.ImportedPigScreenSolids(1), c.screened ? 1305 : kUntouched);
    EXPECT_DOUBLE_EQ(w_.ImportedPigPondSolids(1), c.pond ? pondN : kUntouched);
    // H follows the table's own P only where the table was written.
    EXPECT_DOUBLE_EQ(w_.ImportedPigLiquid(8), c.liquid ? -0.69 * w_.ImportedPigLiquid(2) : kUntouched);
    EXPECT_DOUBLE_EQ(w_.ImportedPigScreenSolids(8), c.screened ? -0.69 * 741 : kUntouched);
  }
}

TEST_F(ImportedEffluent, EveryPigClassAddsItsOwnExcretion) {
  // One pig per class at a time, under screening: the screened N is 0.29 of the class's N less a tenth.
  const double classN[] = {15.8, 15.0, 13.9, 12.0, 50.0, 9.6, 3.9};
  const double classK[] = {4.1, 3.8, 3.7, 4.0, 11.0, 6.3, 1.1};
  farm_->PigTreatMethod = 2;
  farm_->PigSeparation = true;
  const auto SetCounts = [this](int a, int b, int c, int d, int e, int f, int g) {
    farm_->PigNumber1 = a;
    farm_->PigNumber2 = b;
    farm_->PigNumber3 = c;
    farm_->PigNumber4 = d;
    farm_->PigNumber5 = e;
    farm_->PigNumber6 = f;
    farm_->PigNumber7 = g;
  };
  double sumN = 0, sumK = 0;
  for (int c = 0; c < 7; ++c) {
    SetCounts(c == 0 ? 10 : 0, c == 1 ? 10 : 0, c == 2 ? 10 : 0, c == 3 ? 10 : 0, c == 4 ? 10 : 0,
              c == 5 ? 10 : 0, c == 6 ? 10 : 0);
    SetupPiggeryEffluent(*farm_);
    EXPECT_NEAR(w_.ImportedPigScreenSolids(1), 0.29 * 0.9 * 10 * classN[c], 1e-9) << "class " << c + 1;
    EXPECT_NEAR(w_.ImportedPigScreenSolids(3), 0.11 * 10 * classK[c], 1e-9) << "class " << c + 1;
    sumN += classN[c];
    sumK += classK[c];
  }
  SetCounts(1, 1, 1, 1, 1, 1, 1);
  SetupPiggeryEffluent(*farm_);
  EXPECT_NEAR(w_.ImportedPigScreenSolids(1), 0.29 * 0.9 * sumN, 1e-9);
  EXPECT_NEAR(w_.ImportedPigScreenSolids(3), 0.11 * sumK, 1e-9);
}

TEST_F(ImportedEffluent, NoPigsGiveZerosNotNaN) {
  farm_->PigTreatMethod = 3;
  farm_->PigImportLiquid = true;
  farm_->PigSeparation = true;
  farm_->PigPond = true;
  MarkPigTables();
  SetupPiggeryEffluent(*farm_);
  ExpectAll(w_.ImportedPigLiquid, 0.0, "liquid");
  ExpectAll(w_.ImportedPigScreenSolids, 0.0, "screened");
  ExpectAll(w_.ImportedPigPondSolids, 0.0, "pond");
}

}  // namespace
}  // namespace tarvo::farm
