/*
 * Pins the figures that the block nutrient input routines return for fertiliser, lime, effluent
 * and other inputs, for grazing animal shares and for the plant N uptake limit. The tests fill
 * plain records, call a routine and compare the result with sums worked out by hand, mostly per
 * hectare. Nutrient arrays are read from index 1, with N at 1, P at 2 and H at 8. The grazing
 * tests also write to the global ModelWorkingArrays, so their fixture resets it first. Several
 * tests pass one output object to successive calls and so rely on a call replacing the former
 * result.
 */
#include "farm/processes/block_nutrient_inputs.h"

#include <gtest/gtest.h>

#include <cmath>

#include "farm/data/UdataFarm.h"
#include "farm/data/startup.h"

namespace tarvo::farm {
namespace {

constexpr double kTol = 1e-9;

class NutrientInputsTest : public ::testing::Test {
 protected:
  // The assertion is fatal, so a test body does not run when the library fails to start.
  void SetUp() override { ASSERT_TRUE(FarmLibraryStartup()); }
};

TEST_F(NutrientInputsTest, SolubleFertiliser) {
  TSolubleFertV6 f(nullptr);
  f.N = 46;
  f.P = 93;
  f.Na = 39;
  const FertiliserInput r = CalcSolubleFertNutrients(f);
  EXPECT_EQ(r.Nutrients[1], 46);
  EXPECT_EQ(r.Forms.N[1], 46);
  // Urea is taken as 46% N, so 46 kg N stands for 46 / 0.46 = 100 kg of product.
  EXPECT_NEAR(r.UreaMass, 100, kTol);
  EXPECT_NEAR(r.ProductMass, 1000 + 100, kTol);
  EXPECT_EQ(r.Nutrients[8], 0);
}

TEST_F(NutrientInputsTest, FertiliserForms) {
  TFertFormV6 f(nullptr);
  f.Nurea = 46;
  f.NNO3 = 10;
  f.PDAP = 20;
  f.Prock = 10;
  f.Selemental = 5;
  f.Ssulphate = 18;
  f.MgSerp = 4;
  f.MgDolomite = 9;
  FertiliserInput r = CalcFertFormNutrients(f);
  // A total is the sum of its forms: N 46 + 10 = 56, P 20 + 10 = 30, S 5 + 18 = 23.
  EXPECT_EQ(r.Nutrients[1], 56);
  EXPECT_EQ(r.Nutrients[2], 30);
  EXPECT_EQ(r.Nutrients[4], 23);
  EXPECT_EQ(r.Nutrients[6], 4);  // dolomite left out of the Mg total
  EXPECT_EQ(r.Forms.Mg[3], 9);
  EXPECT_EQ(r.Forms.N[5], 10);
  // The H entry comes to -0.64 - 0.64 + 0.315 = -0.965: both P forms lower it and elemental S
  // raises it.
  EXPECT_NEAR(r.Nutrients[8], -0.032 * 20 - 0.064 * 10 + 0.063 * 5, kTol);
  // Urea has no term in this sum because its 100 kg is reported apart, in UreaMass. The sulphate
  // has none either as long as the fertiliser contains P.
  const double mass = 20 / 0.201 + 10 / 0.127 + 5 + 4 / 0.2 + 9 / 0.09 + 20 / 0.25;
  EXPECT_NEAR(r.ProductMass, mass, kTol);
  EXPECT_NEAR(r.UreaMass, 100, kTol);
  // Without P the sulphate is counted as gypsum.
  f.PDAP = f.Prock = 0;
  r = CalcFertFormNutrients(f);
  // With the two P terms gone 205 kg is left, and the gypsum term adds 18 / 0.18 = 100 kg.
  EXPECT_NEAR(r.ProductMass, 5 + 4 / 0.2 + 9 / 0.09 + 20 / 0.25 + 18 / 0.18, kTol);
}

TEST_F(NutrientInputsTest, FertiliserItems) {
  TFertV6 fert(nullptr);
  fert.Units = 1;  // tonnes for the block
  // Nutrient contents are percentages of the product. The new item is returned so that a caller
  // can still change it, as the last one does to replace the list's tonnes with its own unit, 3,
  // which is kg/ha.
  auto item = [&](int amount, double n, double p, double s, int nType, int pType, int elemS, int mgType,
                  double mg = 0) {
    TFertItemV6* i = fert.AddNewChild<TFertItemV6>();
    i->Amount = amount;
    i->FertN = n;
    i->FertP = p;
    i->FertS = s;
    i->FertMg = mg;
    i->FertNtype = nType;
    i->FertPtype = pType;
    i->FertElemS = elemS;
    i->FertMgtype = mgType;
    return i;
  };
  item(2, 46, 0, 0, 1, 0, 0, 0);             // 2 t urea on 10 ha: 200 kg/ha, 92 N
  item(1, 18, 20, 0, 5, 2, 0, 0);            // 100 kg/ha DAP-like: 18 N halved into forms 3 and 4
  item(1, 0, 9, 12, 1, 1, 25, 0, 2);         // 100 kg/ha: S split 3:1, Mg to form 1
  item(1, 10, 0, 0, 9, 0, 0, 0)->Units = 3;  // no form 9: its N is left out
  FertiliserInput r = CalcFertItemNutrients(fert, 10);
  // The third item has N type 1 as well, but no N, so it does not count as urea.
  EXPECT_NEAR(r.UreaMass, 200, kTol);
  // The 200 is the 100 kg/ha of each of the two middle items, and the 1 is the last item. The 200
  // kg/ha of urea is again kept out.
  EXPECT_NEAR(r.ProductMass, 200 + 1, kTol);
  EXPECT_NEAR(r.Nutrients[1], 92 + 18, kTol);
  EXPECT_NEAR(r.Forms.N[1], 92, kTol);
  EXPECT_NEAR(r.Forms.N[3], 9, kTol);
  EXPECT_NEAR(r.Forms.N[4], 9, kTol);
  EXPECT_NEAR(r.Forms.P[2], 20, kTol);
  // FertElemS is the percentage of the S that is elemental: of 12 kg, 3 go to form 2 and 9 to form
  // 1.
  EXPECT_NEAR(r.Forms.S[1], 9, kTol);
  EXPECT_NEAR(r.Forms.S[2], 3, kTol);
  EXPECT_NEAR(r.Forms.Mg[1], 2, kTol);
  // Only P of type 2 and elemental S count here: -0.64 + 0.189 = -0.451. The 9 kg of type 1 P adds
  // nothing.
  EXPECT_NEAR(r.Nutrients[8], -0.032 * 20 + 0.063 * 3, kTol);
  // Tonnes for a block of no area give nothing.
  r = CalcFertItemNutrients(fert, 0);
  EXPECT_EQ(r.Nutrients[1], 0);
  EXPECT_EQ(r.UreaMass, 0);
  EXPECT_EQ(r.ProductMass, 1);  // only the kg/ha item
}

// The three kinds of fertiliser record in a month end up in one total: 10 soluble, 20 urea N and
// 30% of 100 kg/ha. The soluble and urea N share form 1. The area of 5 ha has no effect, since the
// item is already in kg/ha.
TEST_F(NutrientInputsTest, SumOfAMonthsInputs) {
  TMonthFertInputV6 month(nullptr);
  month.GetSolubleFert()->N = 10;
  month.GetFertForm()->Nurea = 20;
  TFertItemV6* item = month.GetFert()->AddNewChild<TFertItemV6>();
  item->Amount = 100;
  item->Units = 3;
  item->FertN = 30;
  item->FertNtype = 4;
  FertiliserInput total;
  SumBlockNutrientInputs(month, total, 5);
  EXPECT_NEAR(total.Nutrients[1], 60, kTol);
  EXPECT_NEAR(total.Forms.N[1], 30, kTol);
  EXPECT_NEAR(total.Forms.N[4], 30, kTol);
}

// Holds a fertiliser list and the result that successive calculations write into. Items are made
// in unit 3, kg/ha, unless a test changes the returned item.
class FertListTest : public NutrientInputsTest {
 protected:
  TFertListItemV6* Item(int amount, int month, double n, double p, int nType = 1, int pType = 1) {
    TFertListItemV6* i = list.AddNewChild<TFertListItemV6>();
    i->Amount = amount;
    i->Month = month;
    i->Units = 3;
    i->FertN = n;
    i->FertP = p;
    i->FertNtype = nType;
    i->FertPtype = pType;
    return i;
  }
  TFertListV6 list{nullptr};
  BlockFertiliserList out;
};

TEST_F(FertListTest, ImportedNitrogenSplitByMonth) {
  struct Case {
    const char* name;
    int amount, winterN;
    // Indexed by calendar month from 1, so the leading 0 in each row is a filler.
    MonthValues expected;
  };
  // WinterN goes to June first and the rest is shared equally among the dressings. In the first
  // row 100 - 20 = 80 gives 40 in September and 40 in October; in the second 300 makes six
  // dressings of 50.
  const Case cases[] = {
      {"winter N to June, two dressings", 100, 20, {0, 0, 0, 0, 0, 0, 20, 0, 0, 40, 40, 0, 0}},
      {"six dressings at most", 300, 0, {0, 0, 0, 50, 50, 0, 0, 0, 50, 50, 50, 50, 0}},
      {"one dressing at least", 10, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // The list outlives the loop pass, so without this the former case's item would be added to
    // the new one.
    DeleteChildrenOfClasses(&list, {&TFertListItemV6::StaticClass()});
    list.ImportData = true;
    list.WinterN = c.winterN;
    // A content of 100% makes the amount equal to the N, and month 0 leaves the timing to the
    // split.
    Item(c.amount, 0, 100, 0, 1);  // urea as kg N/ha
    CalcBlockFertiliserItems(list, 4, out);
    for (int m = 1; m <= 12; ++m) {
      EXPECT_NEAR(out.NFormMonths[1][m], c.expected[m], kTol) << c.name << " month " << m;
      // The urea flag must follow the split, being set in just those months that receive some N.
      EXPECT_EQ(out.UreaMonths[m], c.expected[m] > 0) << c.name << " month " << m;
    }
    // The product mass is the entered amount; it is not scaled up to 46% urea.
    EXPECT_NEAR(out.UreaProduct, c.amount, kTol);
  }
}

TEST_F(FertListTest, ImportedPhosphorusAndFlags) {
  list.ImportData = true;
  // The item brings 40% of 100 = 40 kg P. HighRiskP sends 10 of it to June and the remaining 30
  // goes to October.
  list.HighRiskP = 10;
  Item(100, 7, 0, 40, 1, 3);
  // An item with K but neither N nor P, also dated July.
  TFertListItemV6* k = Item(100, 7, 0, 0);
  k->FertK = 50;
  CalcBlockFertiliserItems(list, 4, out);
  EXPECT_NEAR(out.PFormMonths[3][6], 10, kTol);
  EXPECT_NEAR(out.PFormMonths[3][10], 30, kTol);
  EXPECT_TRUE(out.OtherMonths[6]);
  EXPECT_TRUE(out.OtherMonths[10]);
  EXPECT_FALSE(out.OtherMonths[7]);  // the item's own month is not used for imported data
  EXPECT_TRUE(out.OtherNutrients);
  // Type 3 P carries the same -0.064 factor as Prock in the fertiliser forms, giving -2.56.
  EXPECT_NEAR(out.Nutrients[8], -0.064 * 40, kTol);
}

// Without ImportData each item stays in its own month. Unit 1 is tonnes and unit 2 kg for the
// whole block, so both are divided by the 4 ha.
TEST_F(FertListTest, ItemsByMonthWithTheirUnits) {
  Item(2, 3, 46, 0, 1)->Units = 1;        // 2 t on 4 ha of urea: 500 kg/ha, 230 N in March
  Item(100, 9, 10, 10, 5, 2)->Units = 2;  // 25 kg/ha, N halved into forms 3 and 4
  Item(10, 9, 0, 10, 1, 1)->Units = 7;    // other units count as tonnes: 2500 kg/ha
  CalcBlockFertiliserItems(list, 4, out);
  EXPECT_NEAR(out.NFormMonths[1][3], 230, kTol);
  EXPECT_NEAR(out.NFormMonths[3][9], 1.25, kTol);
  EXPECT_NEAR(out.PFormMonths[2][9], 2.5, kTol);
  EXPECT_NEAR(out.PFormMonths[1][9], 250, kTol);
  EXPECT_TRUE(out.UreaMonths[3]);
  EXPECT_TRUE(out.OtherMonths[9]);
  // September's N is of type 5, and its type 1 item contains no N, so nothing there is urea.
  EXPECT_FALSE(out.UreaMonths[9]);
  EXPECT_NEAR(out.UreaProduct, 500, kTol);
  // 25 + 2500 kg/ha; the 500 of urea is counted in UreaProduct alone.
  EXPECT_NEAR(out.OtherProduct, 2525, kTol);
  // A block without area receives nothing.
  CalcBlockFertiliserItems(list, 0, out);
  // The result still held 230 kg of March N, so a zero also shows that the call clears it.
  EXPECT_EQ(out.Nutrients[1], 0);
}

TEST_F(NutrientInputsTest, Lime) {
  struct Case {
    const char* name;
    int rate, units;
    bool dissolves;
    int years;
    // Lime in kg/ha: the rate after unit conversion, the part applied this year and the part
    // carried between years, which is negative when an earlier year's lime is drawn on.
    double area, kgPerHa, applied, carried;
  };
  // Capital lime carries 33% plus a share of the other 67% that grows with the rate: nothing at
  // 2000 kg/ha, 5% at 3000 and 50% at 9000. So 3000 carries 990 + 100.5 = 1090.5, and a year later
  // 95% of the 990 comes back as -940.5. The 400 and 500 kg/ha rows carry nothing.
  const Case cases[] = {
      {"capital lime this year", 3000, 3, false, 0, 10, 3000, 3000, 3000 * 0.33 + 0.05 * 0.67 * 3000},
      {"capital lime last year", 3000, 3, false, 1, 10, 3000, 0, -0.95 * 0.33 * 3000},
      {"dissolves in the year", 3000, 3, true, 0, 10, 3000, 3000, 3000 * 0.05},
      {"maintenance rate", 400, 3, false, 0, 10, 400, 400, 0},
      {"heavy rate", 9000, 3, false, 0, 10, 9000, 9000, 9000 * 0.33 + 0.5 * 0.67 * 9000},
      {"tonnes for the block", 20, 1, false, 0, 10, 2000, 2000, 2000 * 0.33},
      {"kg for the block", 2000, 2, false, 0, 4, 500, 500, 0},
      {"capital lime two years ago", 3000, 3, false, 2, 10, 3000, 0, 0},
      {"no area", 3000, 3, false, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    TLimeV6 lime(nullptr);
    lime.limerate = c.rate;
    lime.Units = c.units;
    lime.DissolvesYear = c.dissolves;
    lime.LimeCapitalYears = c.years;
    lime.limeCa = 40;
    lime.limeMg = 1;
    NutrientValues applied{}, carried{};
    // Starts at a value no case expects, so that a rate left unwritten, for instance without area,
    // is noticed.
    double rate = -1;
    CalcBlockLimeInputs(lime, c.area, applied, carried, rate);
    EXPECT_NEAR(rate, c.kgPerHa, kTol) << c.name;
    // The lime is 40% Ca. The wider tolerance leaves room for rounding in values up to 3600.
    EXPECT_NEAR(applied[5], c.applied * 0.4, 1e-7) << c.name;
    EXPECT_NEAR(carried[5], c.carried * 0.4, 1e-7) << c.name;
    // Ca and Mg are each divided by their own factor to give the H they offset. For 3000 kg/ha
    // that is 30 x (2 + 0.07), about -62.1.
    EXPECT_NEAR(applied[8], -c.applied * (40 / 20.0 + 1 / 14.2857) / 100, 1e-7) << c.name;
  }
}

TEST_F(NutrientInputsTest, OtherInputs) {
  TOtherFertV6 o(nullptr);
  o.othertype = 1;
  o.rate = 20;  // t for the block
  o.DMcontent = 50;
  o.N = 2;
  o.P = 0.5;
  OtherInputNutrients r = CalcOtherInputNutrients(o, 10);
  EXPECT_NEAR(r.Rate, 2000, kTol);
  // 20 t on 10 ha is 2000 kg/ha, half of it dry matter, and 2% of 1000 is 20 kg N.
  EXPECT_NEAR(r.Nutrients[1], 20, kTol);
  EXPECT_NEAR(r.MaterialFactor, 2, kTol);
  EXPECT_EQ(r.AvailableN, 0);
  o.othertype = 5;
  o.InorganicN = 10;
  // The same 20 kg N as before, of which InorganicN makes 10% available.
  EXPECT_NEAR(CalcOtherInputNutrients(o, 10).AvailableN, 2, kTol);

  struct Case {
    const char* name;
    int type, form;
    double availableN, factor, h;
  };
  // The amounts are kg for the block: 200 N and 40 P on 4 ha give 50 and 10 kg/ha. availableN is a
  // fraction of the 50, so piggery form 1 has 34 kg available, and h is multiplied by the 10. The
  // last row of each type shows what a form without figures of its own gets.
  const Case effluents[] = {{"piggery, form 1", 3, 1, 0.68, 2.5, -0.69},
                            {"piggery, form 2", 3, 2, 0.56, 2.5, -0.69},
                            {"piggery, other form", 3, 0, 0.12, 0.5, -0.105},
                            {"imported dairy, form 1", 4, 1, 0.25, 2.5, -0.23},
                            {"imported dairy, other", 4, 2, 0.1, 2.5, -0.105}};
  for (const Case& c : effluents) {
    TOtherFertV6 e(nullptr);
    e.othertype = c.type;
    e.EffForm = c.form;
    e.N = 200;
    e.P = 40;
    r = CalcOtherInputNutrients(e, 4);
    EXPECT_NEAR(r.Nutrients[1], 50, kTol) << c.name;
    EXPECT_NEAR(r.AvailableN, c.availableN * 50, kTol) << c.name;
    EXPECT_EQ(r.MaterialFactor, c.factor) << c.name;
    EXPECT_NEAR(r.Nutrients[8], c.h * 10, kTol) << c.name;
    EXPECT_EQ(r.Piggery, c.type == 3) << c.name;
    EXPECT_EQ(r.ImportedDairy, c.type == 4) << c.name;
    EXPECT_EQ(r.EffluentForm, c.form) << c.name;
  }

  TOtherFertV6 factory(nullptr);
  factory.othertype = 2;
  factory.N = 14;
  factory.K = 30;
  r = CalcOtherInputNutrients(factory, 10);
  // With source unset the rate is derived from the N: 14 / 0.0014 is 10000 for the block, or 1000
  // per hectare.
  EXPECT_NEAR(r.Rate, 14 / 0.0014 / 10, kTol);
  EXPECT_NEAR(r.Nutrients[3], 3, kTol);
  EXPECT_NEAR(r.AvailableN, 0.8 * 1.4, kTol);
  // The depth is the mean of one estimate from N and one from K: 0.1 and 0.2 give 0.15.
  EXPECT_NEAR(CalcDairyFactoryWaterDepth(factory, 10), (1.4 / 0.0014 + 3 / 0.0015) / 10000 / 2, kTol);
  // Source 1 works from the entered rate and concentration instead, so the 14 N no longer counts:
  // 5000 x 0.001 x 300 = 1500. In unit 2 the rate is per hectare already and the area does not
  // divide it.
  factory.source = 1;
  factory.rate = 5000;
  factory.units = 2;
  factory.Neffluent = 300;
  r = CalcOtherInputNutrients(factory, 10);
  EXPECT_NEAR(r.Rate, 5000 * 5.6 / 100, kTol);
  EXPECT_NEAR(r.Nutrients[1], 5000 * 0.001 * 300, kTol);
  EXPECT_NEAR(CalcDairyFactoryWaterDepth(factory, 10), 0.5, kTol);
  // This input is of type 5, not factory water, and so has no depth.
  EXPECT_EQ(CalcDairyFactoryWaterDepth(o, 10), 0);
  // Amounts for a block without area give nothing rather than an infinite rate.
  EXPECT_EQ(CalcOtherInputNutrients(factory, 0).Nutrients[1], 0);
}

// Sets up one crop block on a farm without any animals. The model arrays are global, so stock
// units or ME left by an earlier test would change the shares.
class GrazingSharesTest : public NutrientInputsTest {
 protected:
  void SetUp() override {
    // An override replaces the base set-up, so the library start has to be called explicitly.
    NutrientInputsTest::SetUp();
    ClearModelResults();
    ModelWorkingArrays.AnimalTypeStockUnits.Fill(0);
    ModelWorkingArrays.AnimalMonthlyME.Fill(0);
    block = farm.AddBlock();
    block->BlockType = 5;
  }
  // Crop months are numbered from 1 but stored as children from 0.
  TCropBlockMonthV6& CropMonth(int c) { return *ChildOfClass<TCropBlockMonthV6>(block, c - 1); }
  TFarmDataV6 farm{nullptr};
  TBlockV6* block = nullptr;
  // Fractions by animal type: 1 dairy, 3 sheep, 4 beef, 5 deer.
  AnimalShares shares{};
};

TEST_F(GrazingSharesTest, CropMonthShares) {
  CropMonth(3).FCAnimalType = 3;
  GetGrazingAnimalShares(*block, 1, 3, 3, shares);
  for (int t = 1; t <= 8; ++t) EXPECT_EQ(shares[t], t == 3 ? 1 : 0) << t;
  // Management 4 takes the month's own stock units, 60 and 40 of 100.
  CropMonth(4).Cropmanagement = 4;
  CropMonth(4).FCSUdairy = 60;
  CropMonth(4).FCSUbeef = 40;
  GetGrazingAnimalShares(*block, 1, 4, 4, shares);
  EXPECT_NEAR(shares[1], 0.6, kTol);
  EXPECT_NEAR(shares[4], 0.4, kTol);
  // This destination means that no animals graze the crop, whatever stock units are entered.
  CropMonth(4).DefolDestin = 5;
  GetGrazingAnimalShares(*block, 1, 4, 4, shares);
  EXPECT_EQ(shares[1], 0);
  CropMonth(5).Cropmanagement = 2;  // a harvest month is not grazed
  CropMonth(5).FCSUdairy = 100;
  GetGrazingAnimalShares(*block, 1, 5, 5, shares);
  EXPECT_EQ(shares[1], 0);
}

TEST_F(GrazingSharesTest, FarmRatios) {
  CropMonth(6).Cropmanagement = 1;
  // Asks for the whole farm's animal mix in place of the month's own figures.
  CropMonth(6).FCStockRatio = true;
  // No stock units and no ME: sheep.
  GetGrazingAnimalShares(*block, 1, 6, 6, shares);
  EXPECT_EQ(shares[3], 1);
  EXPECT_EQ(shares[1], 0);
  // By the month's ME (kind 1 is the sowing month, which takes the stock units).
  ModelWorkingArrays.AnimalMonthlyME(1, 6) = 300;
  ModelWorkingArrays.AnimalMonthlyME(5, 6) = 100;
  ModelWorkingArrays.AnimalTypeStockUnits(4) = 50;
  GetGrazingAnimalShares(*block, 1, 6, 6, shares);
  // Beef has the only stock units, so it takes the whole share although the ME belongs to types 1
  // and 5.
  EXPECT_EQ(shares[4], 1);
  CropMonth(6).Cropmanagement = 4;
  GetGrazingAnimalShares(*block, 1, 6, 6, shares);
  // 300 of 400 ME.
  EXPECT_NEAR(shares[1], 0.75, kTol);
  EXPECT_NEAR(shares[5], 0.25, kTol);
  // The prior land use with the farm ratio takes the year's ME.
  block->PreCrop = 1;
  block->PriorFarmRatio = true;
  // Month 0 of a crop block stands for the land use before the first crop. June holds the only ME
  // of the year, so the shares equal June's.
  GetGrazingAnimalShares(*block, 1, 0, 0, shares);
  EXPECT_NEAR(shares[1], 0.75, kTol);
}

TEST_F(GrazingSharesTest, PriorLandUseAndRotation) {
  block->PreCrop = 5;
  block->PriorAnimalSource = 1;
  block->PriorSUsheep = 30;
  block->PriorSUdeer = 70;
  GetGrazingAnimalShares(*block, 1, 0, 0, shares);
  EXPECT_NEAR(shares[3], 0.3, kTol);
  EXPECT_NEAR(shares[5], 0.7, kTol);
  block->PriorAnimalSource = 2;
  // Prior animal types have a numbering of their own: 2 here is type 4, beef, in the shares.
  block->PriorAnimalType = 2;
  GetGrazingAnimalShares(*block, 1, 0, 0, shares);
  EXPECT_EQ(shares[4], 1);
  block->PreCrop = 3;  // not grazed pasture
  GetGrazingAnimalShares(*block, 1, 0, 0, shares);
  EXPECT_EQ(shares[4], 0);

  // A fodder crop rotating through a 30 ha dairy block and a 10 ha sheep block.
  block->BlockType = 2;
  // Must be a reference: a copy would leave the global arrays that the routine reads unchanged.
  auto& w = ModelWorkingArrays;
  w.ModelBlockCount = 3;
  w.BlockInFodderRotation(2) = w.BlockInFodderRotation(3) = true;
  w.ModelBlockAreas(2) = 30;
  w.ModelBlockAreas(3) = 10;
  w.BlockAnimalTypeShare(2, 1) = 100;
  w.BlockAnimalTypeShare(3, 3) = 100;
  GetGrazingAnimalShares(*block, 1, 0, 0, shares);
  // Shares are weighted by area: 30 x 100 of 30 x 100 + 10 x 100.
  EXPECT_NEAR(shares[1], 0.75, kTol);
  EXPECT_NEAR(shares[3], 0.25, kTol);
  // Rotation blocks without animals: the farm's stock units, here none, so sheep.
  w.BlockAnimalTypeShare.Fill(0);
  GetGrazingAnimalShares(*block, 1, 0, 0, shares);
  EXPECT_EQ(shares[3], 1);
}

TEST(PlantNUptakeLimit, FormulaAndCap) {
  // With nothing in the N pools the limit is 0, however favourable the other conditions are.
  EXPECT_EQ(CalcPlantNUptakeLimit(false, 0, 0, 0, 0, 0, 15, 80, 1, 2, 1, 0.5), 0);
  const double u = std::pow(0.1117 * 100 + 0.0598 * 50, 1.548);
  const double b = (1 - std::exp(-0.282 * (15 - 6.23))) * 0.991;
  const double expected = ((0.8 - 0.659) * 0.993 + 1) * (0.5 * 0.4 + 0.6) *
                          ((std::exp(-0.432) + 1.187) / 2.187) * u * b * (1 + 0.153 * 0.5);
  // Keeps the case on the formula: about 45 against a cap of 120. If the cap applied, the
  // comparison below would not test the formula.
  ASSERT_LT(expected, 0.8 * 150);
  EXPECT_NEAR(CalcPlantNUptakeLimit(false, 100, 50, 0, 0, 0, 15, 80, 1, 2, 1, 0.5), expected, 1e-9);
  // Capped at 0.8 of the pools, and no water demand is no shortage.
  EXPECT_NEAR(CalcPlantNUptakeLimit(false, 1000, 0, 0, 0, 10, 25, 100, 0, 0, 0, 0), 0.8 * 1010, 1e-9);
  // With the flag set, 0.05 takes the place of the power term. The 65.9 and the final zeros reduce
  // their factors to 1, and a supply of 3 for a demand of 2 counts as 1, not 1.5.
  EXPECT_NEAR(CalcPlantNUptakeLimit(true, 10, 0, 0, 0, 0, 25, 65.9, 3, 2, 0, 0),
              0.05 * ((std::exp(0) + 1.187) / 2.187) * (1 - std::exp(-0.282 * (25 - 6.23))) * 0.991, 1e-12);
}

}  // namespace
}  // namespace tarvo::farm
