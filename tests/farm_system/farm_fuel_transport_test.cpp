/*
 * Checks the farm's fuel, fertiliser, transport and supplement energy calculators against figures
 * worked out by hand from their rates and factors. A test fills the farm, the block inputs and an
 * input structure, calls one calculator, and reads emission and energy rows indexed by category.
 * The fixture supplies one 10 ha block and the diesel and petrol factors that the expected values
 * repeat. Many cases cover the choice between entered values and defaults, and zero inputs that
 * would otherwise lead to a division by zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "farm/system/farm_ghg_calculators.h"

namespace tarvo::farm {
namespace {

// Adds up a row over its 1-based categories, to check totals or to show that nothing was booked
// anywhere.
double Sum(const GHGRow& row) {
  double s = 0.0;
  for (int k = 1; k <= kGHGCategories; ++k) s += row(k);
  return s;
}

class FarmFuelTransport : public ::testing::Test {
 protected:
  // The expected values below write these factors out as numbers, so a change here has to be
  // followed there.
  FarmFuelTransport() : farm(nullptr), ef(nullptr) {
    ef.EFCO2Diesel = 2.68;
    ef.EFEnergyDiesel = 38.6;
    ef.EFCO2Petrol = 2.31;
    ef.EFEnergyPetrol = 34.7;
    blocks.BlockCount = 1;
    blocks.BlockTypes(1) = 1;
    blocks.BlockAreas(1) = 10.0;
    blocks.Topography(1) = 1;
    // The second index is the category that receives the block's result; a share of 1 sends all of
    // block 1 to category 1.
    blocks.Shares(1, 1) = 1.0;
  }
  TFarmDataV6 farm;
  TGHGEmissionFactorsV6 ef;
  FarmBlockInputs blocks;
};

TEST_F(FarmFuelTransport, FuelEstimateAndEnteredFuel) {
  blocks.BlockCount = 3;
  blocks.BlockTypes(2) = 4;  // fruit
  blocks.BlockAreas(2) = 2.0;
  blocks.Shares(2, 9) = 1.0;
  // 50 ha that must add nothing: category 10 stays at exactly 0 in the estimate.
  blocks.BlockTypes(3) = 6;  // not productive
  blocks.BlockAreas(3) = 50.0;
  blocks.Shares(3, 10) = 1.0;
  FuelEstimateInputs in;
  in.Region = 2;
  in.Cows = 100;
  in.DairyFlags = {true, true};
  in.SU(3) = 100.0;
  const FarmFuelEstimate e = EstimateFarmFuel(blocks, in);
  EXPECT_NEAR(e.Diesel(1), 7.5 + 465.5, 1e-9);
  EXPECT_NEAR(e.Petrol(1), 22.5 + 79.9 + 2 * 100 * 0.0159 * 0.23, 1e-9);
  // 2 ha x 0.75 = 1.5 for the area plus 2 x 324 = 648, so 649.5 in region 2. Region 1 leaves just
  // the 1.5, and setting the fruit load flag there adds 324 once.
  EXPECT_NEAR(e.Diesel(9), 2.0 * 0.75 + 2.0 * 324.0, 1e-9);
  EXPECT_NEAR(e.Diesel(3), 54.6, 1e-9);
  EXPECT_EQ(e.Diesel(10), 0.0);
  in.Region = 1;
  EXPECT_NEAR(EstimateFarmFuel(blocks, in).Diesel(9), 1.5, 1e-9);
  in.FruitLoadFlag(2) = true;
  EXPECT_NEAR(EstimateFarmFuel(blocks, in).Diesel(9), 1.5 + 324.0, 1e-9);

  // No fuel entered: the estimate itself.
  const GHGRowPair est = CalcFarmFuelEnergy(e, 0, 0, 0, ef);
  // Lubricating oil is taken as 1 % of the fuel volume, with its own emission factor of 0.79. This
  // is where the 0.0079 per litre in other tests comes from.
  const double oil = (e.Diesel(3) + e.Petrol(3)) * 0.01;
  EXPECT_NEAR(est.Emission(3), 2.68 * e.Diesel(3) + 2.31 * e.Petrol(3) + oil * 0.79, 1e-9);
  // Only aviation fuel: carried by the diesel split.
  const GHGRowPair air = CalcFarmFuelEnergy(e, 0, 0, 100.0, ef);
  EXPECT_NEAR(Sum(air.Emission), 260.8, 1e-9);
  // 100 litres x 35.28 = 3528, shared out by the category's part of the estimated diesel. No oil
  // is added to aviation fuel: 100 x 2.608 is the full 260.8.
  EXPECT_NEAR(air.Energy(3), 3528.0 * e.Diesel(3) / Sum(e.Diesel), 1e-9);
  // Petrol comes before diesel in the arguments: 200 litres of petrol and 1000 of diesel. Entered
  // fuel replaces the estimated volume, while the estimate still decides the split between
  // categories.
  const GHGRowPair entered = CalcFarmFuelEnergy(e, 200.0, 1000.0, 0.0, ef);
  EXPECT_NEAR(Sum(entered.Emission), 1000.0 * (2.68 + 0.0079) + 200.0 * (2.31 + 0.0079), 1e-9);
  // Entered fuel and an empty estimate: no NaN.
  const GHGRowPair empty = CalcFarmFuelEnergy(FarmFuelEstimate{}, 10.0, 10.0, 10.0, ef);
  // An empty estimate has a sum of 0, and dividing by it for the shares would give NaN.
  EXPECT_TRUE(std::isfinite(Sum(empty.Energy)));
}

// Fuel is the sum of products of two lists, position by position: 2 x 10 and 3 x 4 from the
// standard jobs, 1 x 7 from the crop jobs and 5 x 6 from the user's own.
TEST_F(FarmFuelTransport, ContractingFuel) {
  farm.SFuelContracting = "2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,3";
  // The 5 in second place meets a 0 in the other list and so adds nothing.
  farm.SAdvContracting = "10,5,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,4";
  farm.SFuelContractingCrop = "1,0,0,0,0,0,0,0,0,0";
  farm.SAdvContractingCrop = "7,0,0,0,0,0,0,0,0,0";
  farm.SUserContractFuel = "0,0,0,0,0,0,0,0,0,5";
  farm.SUserContractArea = "0,0,0,0,0,0,0,0,0,6";
  EXPECT_NEAR(SumContractingFuel(farm), 20.0 + 12.0 + 7.0 + 30.0, 1e-9);
}

TEST_F(FarmFuelTransport, ApplicationMethods) {
  using M = std::array<int, 3>;
  // With no methods entered, topography decides: 1 gives ground spreading (1) for all kinds, 3 and
  // 4 give aerial (2). The results are in the order N, fertiliser, lime.
  EXPECT_EQ(GetFertApplicationMethods(farm, 1), (M{1, 1, 1}));
  EXPECT_EQ(GetFertApplicationMethods(farm, 3), (M{2, 2, 2}));
  EXPECT_EQ(GetFertApplicationMethods(farm, 4), (M{2, 2, 2}));
  farm.FertAppFlatN = 1;
  farm.FertAppFlatLime = 2;
  farm.FertAppRollN = 2;
  farm.FertAppRollFert = 1;
  farm.FertAppRollLime = 2;
  farm.FertAppHillFert = 2;
  EXPECT_EQ(GetFertApplicationMethods(farm, 2), (M{2, 1, 2}));
  // Once a topography set has an entry, its other kinds stay at 0 and no longer take the default
  // of 2.
  EXPECT_EQ(GetFertApplicationMethods(farm, 4), (M{0, 2, 0}));
  EXPECT_EQ(GetFertApplicationMethods(farm, 5), (M{1, 0, 2}));  // unknown topography: flat set
}

TEST_F(FarmFuelTransport, FertiliserApplication) {
  blocks.BlockCount = 2;
  blocks.BlockTypes(2) = 5;
  blocks.BlockAreas(2) = 4.0;
  // Block 2 is flown and block 1 is ground-spread, so one call covers both ways.
  blocks.Topography(2) = 3;  // aerial without application data
  blocks.Shares(2, 10) = 1.0;
  FertApplicationInputs in;
  in.NApplications(1) = 2.0;
  in.NFertProduct(1) = 100.0;
  in.OrganicApplications(1) = 0.0;
  in.LimeApplications(2) = 2.0;
  in.LimeProduct(2) = 500.0;
  in.FertApplications(2) = 0.0;  // aerial, n = 0
  in.FertProduct(2) = 300.0;
  in.OrganicApplications(2) = 1.0;
  const FertApplicationRows r = CalcFertApplicationEnergy(farm, blocks, in, ef);
  // Ground spreading uses 1.65 litres per hectare and pass: 1.65 x 10 ha x 2 = 33 litres of
  // diesel, to which oil is added in the next lines.
  const double v = 1.65 * 10.0 * 2.0;
  EXPECT_NEAR(r.N.Emission(1), v * 2.68 + v * 0.0079, 1e-9);
  EXPECT_NEAR(r.N.Energy(1), v * 38.6 + v * 0.6823, 1e-9);
  // Litres flown depend on the amount per application: 500 in 2 applications is 250 each, which
  // over 4 ha gives about 32.4 litres.
  const double x = 500.0 * std::pow(250.0, -0.163) * 0.0398 * 4.0;
  // x is the block's aviation fuel of both applications: emission and energy count it once each.
  EXPECT_NEAR(r.Lime.Emission(10), x * 2.608, 1e-9);
  EXPECT_NEAR(r.Lime.Energy(10), x * 35.28, 1e-9);
  // Fertiliser has a product amount but 0 applications, so it must count as not applied instead of
  // being divided by 0.
  EXPECT_EQ(Sum(r.Fert.Emission), 0.0);
  EXPECT_EQ(r.Organic.Emission(1), 0.0);
  const double organic = 1.98 * 4.0;  // organic is ground-spread, crop-block rate
  EXPECT_NEAR(r.Organic.Emission(10), organic * 2.68 + organic * 0.0079, 1e-9);

  // Aerial application of nothing adds nothing (and no NaN).
  FertApplicationInputs none;
  // Applications without product: 0 to the power -0.163 is infinite, and 0 times that is NaN, so
  // the calculator has to leave this case out.
  none.LimeApplications(2) = 3.0;
  const FertApplicationRows z = CalcFertApplicationEnergy(farm, blocks, none, ef);
  EXPECT_EQ(Sum(z.Lime.Emission), 0.0);
  EXPECT_EQ(Sum(z.Lime.Energy), 0.0);
}

// Flown fertiliser, N and lime (rows 17, 20 and 24) scale with the block's area, as ground spreading does.
TEST_F(FarmFuelTransport, AerialApplicationScalesWithBlockArea) {
  blocks.Topography(1) = 4;  // steep hill without application data: every kind flown
  FertApplicationInputs in;
  in.NApplications(1) = 2.0;
  in.NFertProduct(1) = 100.0;
  in.FertApplications(1) = 1.0;
  in.FertProduct(1) = 300.0;
  in.LimeApplications(1) = 1.0;
  in.LimeProduct(1) = 2000.0;
  // The pointer to member picks the result row pair of a kind, so one loop can check all three; a
  // and n repeat the amounts and applications set in the inputs above.
  struct Row {
    const char* name;
    GHGRowPair FertApplicationRows::*rows;
    double a, n;
  };
  const Row kinds[] = {{"N (row 17)", &FertApplicationRows::N, 100.0, 2.0},
                       {"fertiliser (row 20)", &FertApplicationRows::Fert, 300.0, 1.0},
                       {"lime (row 24)", &FertApplicationRows::Lime, 2000.0, 1.0}};
  blocks.BlockAreas(1) = 10.0;
  const FertApplicationRows small = CalcFertApplicationEnergy(farm, blocks, in, ef);
  // Only the area changes, from 10 to 1000 ha, so each result must be exactly a hundred times
  // larger.
  blocks.BlockAreas(1) = 1000.0;
  const FertApplicationRows large = CalcFertApplicationEnergy(farm, blocks, in, ef);
  for (const Row& k : kinds) {
    // For N, 100 in 2 applications: 100 x 50^-0.163 x 0.0398 is about 2.10 litres per hectare, or
    // 21 litres on the small block.
    const double perHa = k.a * std::pow(k.a / k.n, -0.163) * 0.0398;  // litres per ha
    EXPECT_NEAR((small.*k.rows).Emission(1), perHa * 10.0 * 2.608, 1e-9) << k.name;
    EXPECT_NEAR((small.*k.rows).Energy(1), perHa * 10.0 * 35.28, 1e-9) << k.name;
    EXPECT_NEAR((large.*k.rows).Energy(1), 100.0 * (small.*k.rows).Energy(1), 1e-6) << k.name;
    EXPECT_NEAR((large.*k.rows).Emission(1), 100.0 * (small.*k.rows).Emission(1), 1e-6) << k.name;
  }
}

TEST_F(FarmFuelTransport, SpreadingDistances) {
  struct Case {
    FarmAreaShares shares;
    int region;
    double fert, lime;
  };
  // The default distance depends on the region and on which area share is large. In region 5, a
  // first share of 0.6 gives 149, but two shares of 0.4 give 130. Region 3 is the one case here
  // where lime has a distance of its own.
  const Case cases[] = {
      {{0.0, 0.0, 0.6}, 3, 145.0, 89.0},   {{0.0, 0.6, 0.2}, 11, 202.0, 202.0},
      {{0.0, 0.6, 0.2}, 12, 242.0, 242.0}, {{0.6, 0.0, 0.2}, 5, 149.0, 149.0},
      {{0.6, 0.0, 0.2}, 15, 139.0, 139.0}, {{0.4, 0.4, 0.2}, 5, 130.0, 130.0},
      {{0.0, 0.0, 0.0}, 17, 88.0, 88.0},
  };
  for (const Case& c : cases) {
    const SpreadingDistances d = GetSpreadingDistances(farm, c.region, c.shares);
    EXPECT_EQ(d.Fert, c.fert) << c.region;
    EXPECT_EQ(d.Lime, c.lime) << c.region;
    EXPECT_EQ(d.Organic, 30.0);
  }
  // A distance of 0 means not entered and takes the default, while any other value is used as it
  // stands, even the negative one.
  farm.DistFert = 0;
  farm.DistLime = 12;
  farm.Distorg = -5;
  const SpreadingDistances d = GetSpreadingDistances(farm, 3, {0.0, 0.0, 1.0});
  EXPECT_EQ(d.Fert, 145.0);
  EXPECT_EQ(d.Lime, 12.0);
  EXPECT_EQ(d.Organic, -5.0);

  FertApplicationInputs in;
  in.NFertProduct(1) = 200.0;
  in.LimeProduct(1) = 1000.0;
  const FertApplicationRows r = CalcSpreadingEnergy(farm, 3, {0.0, 0.0, 1.0}, blocks, in);
  // 10 ha x 145 km x 0.2 t = 290 tonne-kilometres, at 0.093 each 26.97. The product is given in kg
  // per hectare, hence 0.2 for 200.
  EXPECT_NEAR(r.N.Emission(1), 10.0 * 145.0 * 0.2 * 0.093, 1e-9);
  EXPECT_NEAR(r.Lime.Energy(1), 10.0 * 12.0 * 1.0 * 1.315, 1e-9);
}

TEST_F(FarmFuelTransport, AnimalTransport) {
  AnimalTransportDistances d = GetAnimalTransportDistances(farm, 11);
  EXPECT_EQ(d.Store, 50.0);
  EXPECT_EQ(d.Works, 50.0);
  EXPECT_EQ(d.Brought, 153.0);
  EXPECT_EQ(d.WinterOff, 250.0);
  EXPECT_EQ(d.Replacements, 153.0);
  // Only some distances are entered; Brought is not, so it still follows the region and falls from
  // 153 to 30.
  farm.DistAnStore = 5;
  farm.DistWinOff = 7;
  farm.DistRep = 9;
  d = GetAnimalTransportDistances(farm, 17);
  EXPECT_EQ(d.Store, 5.0);
  EXPECT_EQ(d.Brought, 30.0);
  EXPECT_EQ(d.WinterOff, 7.0);
  EXPECT_EQ(d.Replacements, 9.0);
  // The class values are in the order store, works, brought, winter off. Unlike the spreading
  // distances, only positive ones replace the farm's: 80 and 3 are used, 0 and -1 are passed over.
  const AnimalTransportDistances c = ChooseClassDistances(d, {0.0, 80.0, -1.0, 3.0});
  EXPECT_EQ(c.Store, 5.0);
  EXPECT_EQ(c.Works, 80.0);
  EXPECT_EQ(c.Brought, 30.0);
  EXPECT_EQ(c.WinterOff, 3.0);

  PerType<double> tkm{};
  // The amount is in kg-kilometres: 2000 / 1000 x 0.093 = 0.186, and 2 x 1.315 = 2.63 for energy.
  tkm(4) = 2000.0;
  EXPECT_NEAR(AddFarmEnergyTotal(tkm).Emission(4), 0.186, 1e-12);
  EXPECT_NEAR(AddFarmEnergyTotal2(tkm).Energy(4), 2.63, 1e-12);
  const GHGRowPair rep = CombineEnergyRecords2(1000.0);
  EXPECT_NEAR(rep.Energy(2), 1.315, 1e-12);
  // The whole amount belongs to category 2, so the row's sum must equal that single entry.
  EXPECT_EQ(Sum(rep.Energy), rep.Energy(2));
}

TEST_F(FarmFuelTransport, OtherTransportFeedingOutAndSupplementMaking) {
  GHGRow mean{};
  mean(1) = 0.5;
  mean(9) = 0.5;
  EXPECT_EQ(Sum(CalcWeightedInputEnergy(farm, mean).Energy), 0.0);
  farm.FuelOtherTransport1 = 100;
  farm.FuelOtherTransport4 = 10;
  const GHGRowPair o = CalcWeightedInputEnergy(farm, mean);
  // The first field adds 100 x 0.093 = 9.3 and the fourth 10 x 0.551 = 5.51; category 9 carries
  // half of the 14.81.
  EXPECT_NEAR(o.Emission(9), (9.3 + 5.51) * 0.5, 1e-9);
  EXPECT_NEAR(o.Energy(1), (131.5 + 78.87) * 0.5, 1e-9);

  FeedOutAmounts feed{};
  feed.Plain(1, 1) = 1000.0;
  feed.Weighted(1, 4) = 1000.0;
  feed.Weighted(3, 1) = 1000.0;
  const GHGRowPair f = CalcAnimalTypeEnergy(feed, ef);
  // Two rates apply: 0.28 on a weighted tonnage and 0.08 on the plain one. The two dairy entries
  // weigh 3 and total 2 tonnes, giving 1.0 litre; the sheep entry weighs 3 for 1 tonne, giving
  // 0.92.
  const double dairy = (1.0 + 2.0) * 0.28 + 2.0 * 0.08, sheep = 3.0 * 0.28 + 0.08;
  EXPECT_NEAR(f.Emission(1), dairy * 2.68 + dairy * 0.0079, 1e-9);
  EXPECT_NEAR(f.Energy(3), sheep * 38.6 + sheep * 0.6823, 1e-9);

  PerType<double> fed{}, stored{};
  fed(1) = 1000.0;
  fed(3) = 3000.0;
  GHGRow types{};
  types(4) = 1.0;
  const double perKg = 0.015 * (2.68 + 0.0079);
  struct Case {
    bool storedTable;
    bool fedTable;
    int type;
    double expected;
  };
  // Stored supplement follows the stored table, else the removed-and-fed amounts, else the type shares.
  for (const Case c :
       {Case{true, true, 4, 400.0}, Case{false, true, 3, 3000.0 + 300.0}, Case{false, false, 4, 400.0}}) {
    // The table lives outside the loop, so the 5.0 from the first case has to be cleared before
    // the next.
    stored.Fill(0.0);
    if (c.storedTable) stored(4) = 5.0;
    const GHGRowPair r =
        CalcBlockEnergyTerms(c.fedTable ? fed : PerType<double>{}, 400.0, stored, types, 100.0, ef);
    // In the second case type 3 has 3000 of the 4000 fed, so it takes 300 of the 400 stored on top
    // of its own 3000. In the other two cases type 4 takes all 400.
    EXPECT_NEAR(r.Emission(c.type), c.expected * perKg, 1e-9) << c.type;
    EXPECT_NEAR(r.Emission(11), 100.0 * perKg, 1e-9);
  }
}

TEST_F(FarmFuelTransport, FuelCountedElsewhere) {
  GHGRowPair fuel{};
  fuel.Emission(1) = 100.0;
  fuel.Energy(1) = 1000.0;
  fuel.Emission(3) = 10.0;
  fuel.Energy(3) = 100.0;
  FuelCountedElsewhere counted{};
  counted.FeedingOut.Emission(1) = 20.0;
  counted.FeedingOut.Energy(1) = 200.0;
  counted.SupplementMaking.Emission(1) = 40.0;
  counted.Application.Lime.Emission(3) = 100.0;
  counted.Application.Lime.Energy(3) = 1000.0;
  counted.AnimalTransport[1].Emission(1) = 10.0;
  // Percentages of the matching item to take off the fuel: half of supplement making, all of lime
  // and animal transport. Feeding out has no such setting here and is taken off in full.
  farm.FuelOnFarmSup = 50;
  farm.FuelOnFarmLime = 100;
  farm.FuelOnFarmAnimals = 100;

  // A copy, because AllocateFarmFuel changes the rows it is given.
  GHGRowPair untouched = fuel;
  AllocateFarmFuel(farm, counted, -5.0, untouched);  // nothing entered
  EXPECT_EQ(untouched.Emission(1), 100.0);

  // Any entered fuel turns the deduction on; until then the rows hold an estimate and are left
  // alone.
  farm.diesel = 1;
  AllocateFarmFuel(farm, counted, -5.0, fuel);
  // 100 - 20 for feeding out - 10 for transport - half of 40 for supplement making = 50.
  EXPECT_NEAR(fuel.Emission(1), 100.0 - 20.0 - 10.0 - 20.0, 1e-9);
  EXPECT_NEAR(fuel.Energy(1), 800.0, 1e-9);
  EXPECT_EQ(fuel.Emission(3), -5.0);  // held at the lower bound
  // The bound of -5 applies to emissions; energy, here 100 - 1000, stops at 0.
  EXPECT_EQ(fuel.Energy(3), 0.0);
}

TEST_F(FarmFuelTransport, ImportedSupplementTransport) {
  // Keeps the items alive for the whole test. The lambda hands out plain pointers, which stay
  // valid when the vector grows because the items themselves do not move.
  std::vector<std::unique_ptr<TFarmSuppItemV6>> owned;
  auto item = [&](double amount, bool dry, double dm, int general) {
    owned.push_back(std::make_unique<TFarmSuppItemV6>(nullptr));
    owned.back()->Amount = amount;
    owned.back()->DryWeight = dry;
    owned.back()->SupDM = dm;
    owned.back()->GeneralType = general;
    return owned.back().get();
  };
  // The first item is 2 t of dry matter at 50 %, so 4 t are carried; the second is already a wet
  // weight. The third has no amount and must not add anything.
  const std::vector<const TFarmSuppItemV6*> items = {item(2.0, true, 50.0, 1), item(1.0, false, 90.0, 3),
                                                     item(0.0, false, 90.0, 3)};
  std::array<PerType<double>, 4> annual{};
  TypeByMonth<double> monthly{};
  // Annual and monthly feed are added to get the split: 30 for type 1 and 10 for type 3 make 3/4
  // and 1/4.
  annual[0](1) = 30.0;
  monthly(3, 5) = 10.0;
  // With no feed recorded there are no shares to divide by, and the result is 0 and not NaN.
  EXPECT_EQ(Sum(CalcFarmSupplementEnergy2(farm, items, {}, TypeByMonth<double>{}).Energy), 0.0);
  const GHGRowPair r = CalcFarmSupplementEnergy2(farm, items, annual, monthly);
  // Silage 4 t wet over 30 km, other 1 t over 40 km; dairy carries 3/4.
  EXPECT_NEAR(r.Emission(1), (4.0 * 30.0 + 1.0 * 40.0) * 0.093 * 0.75, 1e-9);
  EXPECT_NEAR(r.Energy(3), (4.0 * 30.0 + 1.0 * 40.0) * 1.315 * 0.25, 1e-9);
  farm.DistSilage = 10;
  farm.DistOtherSupp = 20;
  const SupplementDistances d = GetSupplementDistances(farm);
  EXPECT_EQ(d.Silage, 10.0);
  EXPECT_EQ(d.Other, 20.0);
}

TEST_F(FarmFuelTransport, ImportedSupplementProcessing) {
  blocks.BlockCount = 3;
  blocks.BlockAreas(1) = 30.0;
  blocks.BlockTypes(2) = 1;
  blocks.BlockAreas(2) = 10.0;
  blocks.BlockTypes(3) = 1;
  blocks.BlockAreas(3) = 60.0;
  // Blocks 1 and 2 carry animals and block 3, the largest, does not; the cases below differ in
  // whether block 3 still counts.
  PerBlock<bool> animals{};
  animals(1) = animals(2) = true;
  BlockByType<double> shares{};
  shares(1, 1) = 100.0;
  shares(2, 3) = 50.0;
  shares(2, 4) = 50.0;
  shares(3, 5) = 100.0;

  std::vector<std::unique_ptr<TFarmSuppItemV6>> owned;
  auto make = [&](int cat, int general, int destination) {
    owned.push_back(std::make_unique<TFarmSuppItemV6>(nullptr));
    TFarmSuppItemV6* i = owned.back().get();
    i->Amount = 1.0;
    i->SupDM = 50.0;  // 500 kg DM
    i->SuppCat = cat;
    i->GeneralType = general;
    i->suppindestin = destination;
    return i;
  };
  auto run = [&](const TFarmSuppItemV6* i) { return CalcFarmSupplementEnergy({i}, blocks, animals, shares); };

  // Factors: SuppCat 8 by general type; zero item factors take the fallbacks.
  struct FactorCase {
    int cat, general;
    double emission, energy;
  };
  for (const FactorCase c :
       {FactorCase{8, 2, 0.171, 1.564}, FactorCase{8, 3, 0.15, 1.8}, FactorCase{8, 4, 0.47, 3.905},
        FactorCase{8, 5, 0.3378, 2.513}, FactorCase{8, 1, 0.15, 1.781}, FactorCase{1, 1, 0.1394, 2.34}}) {
    // Destination 3 with an animal type sends the whole item to that type, so the factor can be
    // read off directly: 500 x 0.171 = 85.5 for the first case.
    TFarmSuppItemV6* i = make(c.cat, c.general, 3);
    i->AnimalType = 4;
    const GHGRowPair r = run(i);
    EXPECT_NEAR(r.Emission(4), 500.0 * c.emission, 1e-9) << c.cat << "/" << c.general;
    EXPECT_NEAR(r.Energy(4), 500.0 * c.energy, 1e-9) << c.cat << "/" << c.general;
  }
  TFarmSuppItemV6* own = make(1, 1, 2);
  // Factors on the item go before the table's: 1000 kg x 3.0 = 3000.
  own->EFCO2 = 0.2;
  own->EFEnergy = 3.0;
  own->AnimalType = 6;
  own->DryWeight = true;  // 1000 kg DM
  EXPECT_NEAR(run(own).Energy(6), 3000.0, 1e-9);
  own->Amount = 0.0;
  EXPECT_EQ(Sum(run(own).Energy), 0.0);
  own->Amount = 1.0;
  own->suppindestin = 5;  // elsewhere: nothing
  EXPECT_EQ(Sum(run(own).Energy), 0.0);

  // Paddocks, monthly children by block (non-animal blocks skipped) or by type.
  TFarmSuppItemV6* monthly = make(1, 1, 1);
  monthly->MonSupForBlock = true;
  auto* m1 = monthly->AddNewChild<TSupplementMonthV6>();
  // ItemNumber is a block while MonSupForBlock is set, and an animal type once it is off. The same
  // two children are read both ways below.
  m1->ItemNumber = 2;
  m1->StSupplementMonth = "10,10,0,0,0,0,0,0,0,0,0,20";
  auto* m2 = monthly->AddNewChild<TSupplementMonthV6>();
  m2->ItemNumber = 3;  // carries no animals
  m2->StSupplementMonth = "60,0,0,0,0,0,0,0,0,0,0,0";
  GHGRowPair r = run(monthly);
  // Block 2 has 40 of the 100 supplied and type 3 half of that block: 1170 x 0.4 x 0.5 = 234. The
  // 60 for block 3 still counts in the total, so its part is dropped and not passed on to block 2.
  EXPECT_NEAR(r.Energy(3), 500.0 * 2.34 * 0.4 * 0.5, 1e-9);
  EXPECT_EQ(r.Energy(5), 0.0);
  monthly->MonSupForBlock = false;
  r = run(monthly);
  EXPECT_NEAR(r.Energy(2), 500.0 * 2.34 * 0.4, 1e-9);
  EXPECT_NEAR(r.Energy(3), 500.0 * 2.34 * 0.6, 1e-9);

  // Paddocks without children: to a type, to the selected animal blocks, or over pastoral blocks.
  TFarmSuppItemV6* typed = make(1, 1, 1);
  typed->AnimalType = 8;
  EXPECT_NEAR(run(typed).Energy(8), 1170.0, 1e-9);
  TFarmSuppItemV6* chosen = make(1, 1, 1);
  chosen->BlockCategory = 2;
  chosen->GetBlockApplied()->BlockAppliedst = "0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
  EXPECT_EQ(Sum(run(chosen).Energy), 0.0);  // the only selected block carries no animals
  chosen->GetBlockApplied()->BlockAppliedst = "1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
  r = run(chosen);
  // Among the selected blocks with animals, area decides: 30 of 40 ha gives 0.75. Block 2's
  // quarter is then halved between types 3 and 4.
  EXPECT_NEAR(r.Energy(1), 1170.0 * 0.75, 1e-9);
  EXPECT_NEAR(r.Energy(4), 1170.0 * 0.25 * 0.5, 1e-9);
  TFarmSuppItemV6* spread = make(1, 1, 1);
  // Here the item goes over all three pastoral blocks by area, including block 3: 60 of 100 ha, so
  // type 5 gets 0.6 of the 1170.
  spread->BlockCategory = 1;
  r = run(spread);
  EXPECT_NEAR(r.Energy(1), 1170.0 * 0.3, 1e-9);
  EXPECT_NEAR(r.Energy(5), 1170.0 * 0.6, 1e-9);
  EXPECT_NEAR(Sum(r.Energy), 1170.0, 1e-9);
}

}  // namespace
}  // namespace tarvo::farm
