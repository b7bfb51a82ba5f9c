/*
 * Turns feed intakes, stock numbers, block data and entered farm records into emission and energy
 * rows over the 11 categories. The functions share no state: each builds zeroed rows from its
 * arguments and returns them, except AllocateFarmFuel, which edits the caller's pair. Block
 * amounts are spread by the block's Shares row, while entered farm totals usually keep their own
 * size and borrow the split of an estimate. Fuel therefore has an order: EstimateFarmFuel feeds
 * CalcFarmFuelEnergy, and AllocateFarmFuel then takes out what the application, feeding and
 * transport rows already count. CalcFarmCapital likewise needs the block capital rows beforehand.
 */
#include "farm/system/farm_ghg_calculators.h"

#include <algorithm>
#include <cmath>

#include "farm/data/defstream.h"
#include "farm/data/float_compare.h"
#include "farm/inputs/input_predicates.h"

namespace tarvo::farm {
namespace {

constexpr int kFodderCropBlockType = 2;
// These numbers index both the animal-type tables and the first eight entries of a GHGRow, so a
// type can be written straight into a row. Renumbering one would move its results to another
// category.
constexpr int kDairy = 1, kDairyReplacements = 2, kSheep = 3, kBeef = 4, kDeer = 5, kDairyGoats = 6;
constexpr int kOutdoorPigs = 7, kOtherStock = 8;
constexpr int kFruitCategory = 9, kCropCategory = 10;
// Column numbers of the nutrient table read by CalcMineralManufacture.
constexpr int kNutN = 1, kNutP = 2, kNutCa = 5, kNutMg = 6, kNutNa = 7;

// Electricity estimate: kWh per cow, per head of other stock units.
constexpr double kElectricityPerCow = 163.0;
// Turns goats into cow equivalents: one goat takes 163 / 8 = 20.375 kWh in the electricity
// estimate. HeadsOfType uses it as a divisor for stock units too.
constexpr double kGoatsPerCowEquivalent = 8.0;
// Applies to types 2, 3, 4, 5, 7 and 8; dairy cows and dairy goats are estimated by head instead.
constexpr double kElectricityPerSU = 1.14;
// Share of a whole-property meter that the houses use: dairy farms, other farms.
constexpr double kHouseShareDairy = 0.25, kHouseShareOther = 0.4;

// Effluent methane of the anaerobic pond: volatile solids, methane yield and conversion terms.
constexpr double kPondMethane = (1.0 - 0.08) * 0.24 * 0.67 * 0.74;
constexpr double kPondSludgeDays = 43.0;
// The second effluent table is scaled by (6 - frequency) / 5, so frequency 1 counts the full 43
// days, 5 counts one fifth, and a higher frequency drops the term.
constexpr int kMaxPondFrequency = 5;
constexpr double kPiggeryEffluentMethane = 1.071;
constexpr double kPiggeryDryMatterRatio = 10.0;

// Structure capital.
constexpr double kStructureEmission = 0.107;
// Pad capital: m2 per head for a wintering pad or shelter, a feed pad and a stand-off pad.
constexpr double kPadWinter = 9.0, kPadFeed = 3.5, kPadStandOff = 3.5;
// Item 8 in CalcCapitalInputs uses the same two quotients as literals, so a change here does not
// reach it.
constexpr double kPadEmission = 59.0 / 30.0, kPadEnergy = 590.0 / 30.0;
// Indexed by region 1..17. Entry 0 is padding that CalcPondCapital cannot reach, because it clamps
// the region first.
constexpr std::array<double, 18> kPondCapitalByRegion = {0.0, 3.4, 3.4, 5.0, 6.9, 6.9, 5.0, 5.0, 6.9,
                                                         5.0, 5.0, 6.9, 3.4, 3.4, 1.6, 5.0, 5.0, 5.0};
// Divided by 30 in CalcPondCapital, which leaves about 48.67 per cow.
constexpr double kTwoPondEnergyPerCow = 1460.0;
// A fixed amount for the whole farm, not per goat; CalcFarmCapital adds it once.
constexpr double kGoatShedEnergy = 21845.0;

// Weights of the imported share of the capital items 1..18.
constexpr std::array<double, 19> kCapitalImportWeights = {
    0.0,    500.0,  400.0,  1600.0, 500.0,  500.0,  200.0,  100.0, 500.0, 2000.0,
    1500.0, 1500.0, 1000.0, 200.0,  1500.0, 2000.0, 1000.0, 500.0, 500.0};

// Per-head items: stock units per head and factors per head.
constexpr std::array<double, 9> kSUPerHead = {0.0, 7.0, 4.0, 1.2, 5.0, 2.0, 1.2, 1.0, 1.4};
// Entry 0 pads the table so that the animal type is the index. The matching 0 in kSUPerHead is a
// divisor, so loops over these tables must start at 1.
constexpr std::array<double, 9> kPerHeadEmission = {0.0,      0.005604, 0.005604, 0.010001, 0.005604,
                                                    0.000075, 0.00016,  0.000075, 0.000075};
constexpr std::array<double, 9> kPerHeadEnergy = {0.0,      0.155033, 0.155033, 0.276667, 0.155033,
                                                  0.002079, 0.004421, 0.002079, 0.002079};

// Milk: monthly divisors by region group.
constexpr std::array<std::array<double, 12>, 3> kMilkDivisors = {{
    {10.52, 10.43, 10.93, 10.9, 10.91, 10.95, 11.04, 11.31, 11.31, 11.14, 11.06, 10.89},
    {10.5, 10.39, 10.72, 10.61, 10.89, 11.17, 11.17, 11.67, 11.56, 11.47, 10.83, 10.28},
    {10.44, 10.33, 10.92, 10.94, 11.0, 10.94, 11.33, 11.28, 11.22, 11.44, 11.56, 10.78},
}};

// Rows are counted from 1, so the sum starts there too.
double RowSum(const GHGRow& row, int last = kGHGCategories) {
  double s = 0.0;
  for (int k = 1; k <= last; ++k) s += row(k);
  return s;
}

// Spreads a total over the categories in proportion to `pattern`; false when the pattern is empty.
bool SpreadByRow(double total, const GHGRow& pattern, GHGRow& out) {
  // Written as a negated comparison so that a NaN sum also counts as empty. On false, out is left
  // untouched, which lets a caller try a second pattern; it must have cleared out itself. A total
  // of 100 over a pattern of 30 and 10 gives 75 and 25.
  const double s = RowSum(pattern);
  if (!(s > 0.0)) return false;
  for (int k = 1; k <= kGHGCategories; ++k) out(k) = total * pattern(k) / s;
  return true;
}

// Dairy cows use the real head count. Other types are converted from stock units, so 800 stock
// units count as 100 heads.
double HeadsOfType(int type, int cows, const PerType<double>& su) {
  return type == kDairy ? static_cast<double>(cows) : su(type) / kGoatsPerCowEquivalent;
}

// The result can be 0, so a caller that divides by it has to test it first.
double SUTotal(const PerType<double>& su) {
  double s = 0.0;
  for (int t = 1; t <= kAnimalTypes; ++t) s += su(t);
  return s;
}

}  // namespace

// ---- Methane --------------------------------------------------------------------------------

GHGRow CalcEntericMethane(const EntericIntakes& in, const TGHGEmissionFactorsV6& EF) {
  // Each row is intake times the methane factor of the type, divided by 1000. The further intake
  // is added to the twelve months at the same factor. Sheep, pigs and other stock do not fit this
  // pattern and are filled separately.
  GHGRow row{};
  auto monthly = [&](int type) {
    double s = 0.0;
    for (int m = 1; m <= 12; ++m) s += in.MonthlyDMIntake(type, m);
    return s;
  };
  auto plain = [&](int type, double factor) {
    return (monthly(type) * factor + in.FurtherIntake(type) * factor) / 1000.0;
  };
  row(kDairy) = plain(kDairy, EF.methaneDMIDairy);
  row(kDairyReplacements) = plain(kDairyReplacements, EF.methaneDMIDairyrep);
  row(kBeef) = plain(kBeef, EF.methaneDMIBeef);
  double sheep = 0.0;
  // The monthly sheep intake includes the young sheep, so their part is taken out before the adult
  // factor is applied. In a month with 100 eaten, 30 of it by young sheep, 70 counts at the sheep
  // factor and 30 at the young-sheep factor.
  for (int m = 1; m <= 12; ++m) {
    const double young = in.YoungSheepIntake(m);
    sheep += (in.MonthlyDMIntake(kSheep, m) - young) * EF.methaneDMISheep + young * EF.methaneDMIyoungsheep;
  }
  // The further intake has no young-sheep split and goes wholly at the adult factor.
  row(kSheep) = (sheep + in.FurtherIntake(kSheep) * EF.methaneDMISheep) / 1000.0;
  row(kDeer) = plain(kDeer, EF.methaneDMIDeer);
  row(kDairyGoats) = plain(kDairyGoats, EF.methaneDMIGoats);
  // Arrives as finished methane, so it takes neither a factor nor the division by 1000.
  row(kOutdoorPigs) = in.OutdoorPigMethane;
  // The four slots are counted from 0, unlike the rows, and stand in the order goats, camelids,
  // horses, user-defined. Each has its own factor but all end in one category.
  row(kOtherStock) =
      (in.OtherStockIntake[0] * EF.methaneDMIGoats + in.OtherStockIntake[1] * EF.methaneDMICamelids +
       in.OtherStockIntake[2] * EF.methaneDMIHorses + in.OtherStockIntake[3] * EF.methaneDMIUserDefined) /
      1000.0;
  return row;
}

// Outdoor pigs have no case and get 0. CalcDungMethane and CalcEffluentMethane rely on that and
// set the pig row from an amount passed in.
double GetMethaneDungFactor(int Type, const TGHGEmissionFactorsV6& EF) {
  switch (Type) {
    case kDairy:
      return EF.methaneDungDairy;
    case kDairyReplacements:
      return EF.methaneDungDairyrep;
    case kSheep:
      return EF.methaneDungSheep;
    case kBeef:
      return EF.methaneDungBeef;
    case kDeer:
      return EF.methaneDungDeer;
    case kDairyGoats:
      return EF.methaneDungDairyGoats;
    case kOtherStock:
      return EF.methaneDungOther;
    default:
      return 0.0;
  }
}

// Both dung tables go at the same factor of the type, so only their sum matters to the result.
GHGRow CalcDungMethane(const TGHGEmissionFactorsV6& EF, const PerType<double>& DungA,
                       const PerType<double>& DungB, double OutdoorPigDungMethane) {
  GHGRow row{};
  for (int t = 1; t <= kAnimalTypes; ++t) {
    const double f = GetMethaneDungFactor(t, EF);
    row(t) = f / 1000.0 * DungA(t) + f / 1000.0 * DungB(t);
  }
  // Must follow the loop, which also writes the pig row, with a factor of 0.
  row(kOutdoorPigs) = OutdoorPigDungMethane;
  return row;
}

// Adds five quantity tables per animal type. The first goes at the fixed pond factor of about
// 0.109 and does not use the dung factor of the type; the other four do, the second with the day
// scaling as well.
GHGRow CalcEffluentMethane(const TGHGEmissionFactorsV6& EF, int PondFrequency,
                           const std::array<PerType<double>, kEffluentQuantityTables>& Q, double P1,
                           double P2, double OutdoorPigEffluentMethane) {
  GHGRow row{};
  const double piggery =
      P2 * kPiggeryEffluentMethane / 1000.0 + P1 * kPiggeryDryMatterRatio * kPiggeryEffluentMethane / 1000.0;
  for (int t = 1; t <= kAnimalTypes; ++t) {
    const double f = GetMethaneDungFactor(t, EF) / 1000.0;
    double v = Q[0](t) * kPondMethane;
    // With frequency 2 the quantity counts 43 * 4 / 5 = 34.4 times the dung factor. Above 5 the
    // scaling would reach 0 and then turn negative, so the term is skipped.
    if (PondFrequency <= kMaxPondFrequency)
      v += Q[1](t) * f * kPondSludgeDays * (kMaxPondFrequency + 1 - PondFrequency) / kMaxPondFrequency;
    v += Q[2](t) * f + Q[3](t) * f + Q[4](t) * f;
    row(t) = v + piggery;
  }
  // Replaces what the loop wrote for pigs, so it has to come after it.
  row(kOutdoorPigs) = OutdoorPigEffluentMethane;
  return row;
}

// ---- Electricity ----------------------------------------------------------------------------

GHGRow EstimateElectricityUse(int BlockCount, const BlockGHGRows& Shares,
                              const PerBlock<double>& IrrigationEnergy, const PerType<double>& SU, int Cows,
                              int Goats) {
  // The result serves two purposes in CalcElectricityEnergy: it is the use itself when the farm
  // entered none, and the split of the entered use otherwise.
  GHGRow e{};
  // 400 cows give 65200 kWh, and 80 goats on the next line give 80 * 163 / 8 = 1630 kWh.
  e(kDairy) = Cows * kElectricityPerCow;
  e(kDairyGoats) = Goats * kElectricityPerCow / kGoatsPerCowEquivalent;
  // Types 1 and 6 are left out on purpose: they are already counted by head, and adding their
  // stock units would count them twice.
  for (int t : {2, 3, 4, 5, 7, 8}) e(t) = SU(t) * kElectricityPerSU;
  // The clamp keeps the loop inside the block tables; a negative count becomes 0 and runs no pass.
  const int blocks = std::clamp(BlockCount, 0, kMaxBlocks);
  for (int b = 1; b <= blocks; ++b) {
    if (!(IrrigationEnergy(b) > 0.0)) continue;
    // Irrigation follows the full category row, so fruit, crops and exported supplements can
    // receive electricity here although the stock terms give them none.
    for (int k = 1; k <= kGHGCategories; ++k) e(k) += IrrigationEnergy(b) * Shares(b, k);
  }
  return e;
}

// Unit code 2 marks a whole-property reading, from which the part used by the houses is removed.
// The removed share is a mix of the dairy and non-dairy rates: with 60 % dairy it is 0.6 * 0.25 +
// 0.4 * 0.4 = 0.31, so 1000 becomes 690. Other unit codes pass the amount through unchanged.
double ElectricityForFarm(double Electricity, int UnitElectricity, const GHGRow& FarmMeanShares) {
  double u = Electricity;
  if (UnitElectricity == 2) {
    const double total = RowSum(FarmMeanShares);
    // A farm without shares counts as a non-dairy farm.
    const double c = total > 0.0 ? (FarmMeanShares(kDairy) + FarmMeanShares(kDairyGoats)) / total : 0.0;
    u -= u * (c * kHouseShareDairy + (1.0 - c) * kHouseShareOther);
  }
  return u;
}

GHGRowPair CalcElectricityEnergy(int BlockCount, const BlockGHGRows& Shares,
                                 const PerBlock<double>& IrrigationEnergy, const PerType<double>& SU,
                                 int Cows, int Goats, double Electricity, int UnitElectricity,
                                 const GHGRow& FarmMeanShares, const TGHGEmissionFactorsV6& EF) {
  const GHGRow e = EstimateElectricityUse(BlockCount, Shares, IrrigationEnergy, SU, Cows, Goats);
  const double u = ElectricityForFarm(Electricity, UnitElectricity, FarmMeanShares);
  // Stays as it is when no use was entered, so the estimate itself is then converted.
  GHGRow h = e;
  if (u > 0.0) {
    // Without an estimate to split by, the entered use follows the farm mean shares.
    h.Fill(0.0);
    // A failed spread leaves h alone, which is why it was cleared first. If both patterns are
    // empty, h stays 0 and the entered use reaches no category.
    if (!SpreadByRow(u, e, h)) SpreadByRow(u, FarmMeanShares, h);
  }
  GHGRowPair out{};
  // The conversion comes last, so entered and estimated use go through the same two factors.
  for (int k = 1; k <= kGHGCategories; ++k) {
    out.Emission(k) = h(k) * EF.EFCO2Electricity;
    out.Energy(k) = h(k) * EF.EFEnergyElectricity;
  }
  return out;
}

// ---- Capital --------------------------------------------------------------------------------

double DefaultCapitalItem9(double Paddocks, double Area) {
  // Zero area would divide by zero, and a negative count raised to a fractional power gives NaN,
  // so both return 0. With 100 paddocks on an area of 100 the power is 1 and the value before
  // rounding is 4.94.
  if (!(Area > 0.0) || Paddocks < 0.0) return 0.0;
  return RoundTo(std::pow(Paddocks / Area, 0.58) * Area * 0.0494, -1);
}

// Grows with the square root of the area: 100 gives 10 * 0.7 = 7, and four times the area only
// doubles it.
double DefaultCapitalItem10(double Area) {
  if (!(Area > 0.0)) return 0.0;
  return RoundTo(std::sqrt(Area) * 0.7, -1);
}

// L9 must be the value in use for item 9, entered or default. Its logarithm is divided by Area and
// multiplied back below, so it adds 0.244 * ln(L9) for the whole farm. With 100 paddocks, an area
// of 100 and L9 = 1 the result before rounding is 30.2.
double DefaultCapitalItem11(double Paddocks, double Area, double L9) {
  if (!(Area > 0.0) || Paddocks < 0.0) return 0.0;
  double perHa = std::sqrt(Paddocks / Area) * 0.211 + 0.091;
  // Skipped at 0, where the logarithm would be minus infinity. A value between 0 and 1 has a
  // negative logarithm and lowers the result.
  if (L9 > 0.0) perHa += std::log(L9) * 0.244 / Area;
  return RoundTo(Area * perHa, -1);
}

GHGRowPair CalcStructureCapital(const PerType<double>& P) {
  GHGRowPair out{};
  double n = 0.0;
  for (int t : {2, 3, 4, 5, 7, 8}) n += P(t);
  const double w = std::max(0.5, 2.0 - 0.003 * n);
  // The dairy rate falls with the pastoral area P down to a floor. An area of 100 gives 3.2 - 0.9
  // = 2.3 and so 230000 of energy; from about 267 upwards the floor of 0.8 holds.
  const double xDairy = std::max(0.8, 3.2 - 0.009 * P(kDairy));
  out.Energy(kDairy) = xDairy * 1000.0 * P(kDairy);
  const double xGoats = std::max(0.8, 2.0 - 0.003 * P(kDairyGoats));
  out.Energy(kDairyGoats) = xGoats * 1000.0 * P(kDairyGoats);
  out.Emission(kDairy) = out.Energy(kDairy) * kStructureEmission;
  out.Emission(kDairyGoats) = out.Energy(kDairyGoats) * kStructureEmission;
  if (n > 0.0) {
    for (int t : {2, 3, 4, 5, 7, 8}) {
      out.Energy(t) = P(t) * w * 1000.0 / n;
      out.Emission(t) = P(t) * w * 1000.0 * kStructureEmission / n;
    }
  }
  return out;
}

// Turns the entered capital items into one emission and one energy total without categories;
// CalcFarmCapital does the split. Most items are a quantity times a factor over a fixed divisor,
// and a quantity of 0 adds nothing. Items 9, 10 and 11 are different: there 0 means not entered
// and brings in a default.
CapitalInputTotals CalcCapitalInputs(const TCapitalInputsV6& Capital, const PerType<double>& SU,
                                     double Area) {
  CapitalInputTotals r;
  const double Paddocks = Capital.Paddocks;
  auto C = [&](int i) { return Capital.GetCapital(i); };
  auto add = [&](double emission, double energy) {
    r.Emission += emission;
    r.Energy += energy;
  };
  const double a = C(1) * 189.97 + C(2) * 40.77;
  add(a * 12.8 / 15.0, a * 160.0 / 15.0);
  add(C(3) * 1400.0 * 12.8 / 15.0, C(3) * 1400.0 * 160.0 / 15.0);
  add(C(4) * 90.0 * 12.8 / 10.0, C(4) * 90.0 * 160.0 / 10.0);
  add(C(5) * 190.0 * 12.8 / 10.0, C(5) * 190.0 * 160.0 / 10.0);
  add(C(6) * 12.8 / 15.0, C(6) * 160.0 / 15.0);
  double s = 0.0;
  // The item number is used directly as the index into the weight table of 19 entries, so
  // kCapitalItems must not go beyond 18.
  for (int i = 1; i <= TCapitalInputsV6::kCapitalItems; ++i)
    s += Capital.GetCapitalImp(i) * kCapitalImportWeights[static_cast<std::size_t>(i)];
  add(s * 7.2 / 20.0, s * 80.0 / 20.0);
  // The constant 293 counts even when item 7 is 0, so the whole term hangs on the farm having
  // dairy stock. With item 7 at 0 it adds 14650 of energy and 1465 of emission.
  if (SU(kDairy) > 0.0) {
    const double m = (C(7) * 24.2 + 293.0) * 1000.0 / 20.0;
    add(m * 0.1, m);
  }
  add(C(8) * 59.0 / 30.0, C(8) * 590.0 / 30.0);
  // Must be settled before item 11, whose default takes the logarithm of this value.
  const double l9 = C(9) == 0.0 ? DefaultCapitalItem9(Paddocks, Area) : C(9);
  const double u = l9 * 1000.0 * 75.0;
  add(u * 0.09 / 30.0, u / 30.0);
  const double suTotal = SUTotal(SU);
  // Raises items 10 and 11 by up to 30 % according to the deer part of the stock units. A farm
  // with half its stock units in deer gets 0.15.
  const double deerLoad = suTotal > 0.0 ? 0.3 * SU(kDeer) / suTotal : 0.0;
  const double l10 = C(10) == 0.0 ? DefaultCapitalItem10(Area) : C(10);
  // A length of 7 gives 7 * 1000 * 20 / 25 = 5600, and a deer load of 0.15 lifts that to 6440.
  double b = l10 * 1000.0 * 20.0 / 25.0;
  b += b * deerLoad;
  add(b * 0.09, b);
  const double l11 = C(11) == 0.0 ? DefaultCapitalItem11(Paddocks, Area, l9) : C(11);
  double d = 0.0;
  // The electric variant has its own cost and divisor and takes no deer load, so the surcharge
  // stays inside the other branch.
  if (Capital.Capital3WireElectric) {
    d = l11 * 1000.0 * 4.5 / 15.0;
  } else {
    d = l11 * 1000.0 * 20.0 / 25.0;
    d += d * deerLoad;
  }
  add(d * 0.09, d);
  // Depends on the area alone: an area of 100 adds 500 of emission and 7000 of energy.
  if (Capital.CapitalReticulated) add(Area * 150.0 / 30.0, Area * 2.1 * 1000.0 / 30.0);
  add(C(14) * 50.0 * 0.08 / 50.0, C(14) * 50.0 / 50.0);
  add(C(15) * 40.0 * 1000.0 * 0.08 / 30.0, C(15) * 40.0 * 1000.0 / 30.0);
  // The item has two parts with different divisors, 30 and 5, so they cannot be merged into one
  // quotient. One unit gives 533.3 + 340 = 873.3 of energy.
  add(C(16) * 16.0 * 1000.0 * 0.08 / 30.0 + C(16) * 1.7 * 1000.0 * 0.08 / 5.0,
      C(16) * 16.0 * 1000.0 / 30.0 + C(16) * 1.7 * 1000.0 / 5.0);
  add(C(17) * 25.0 * 1000.0 * 0.08 / 50.0, C(17) * 25.0 * 1000.0 / 50.0);
  return r;
}

// The pads of a type add up, so a type with all three counts 16 m2 per head. 100 cows with a feed
// pad alone make 350 m2, which gives about 688 of emission and 6883 of energy.
GHGRowPair CalcPadCapital(const FarmCapitalInputs& Farm) {
  GHGRowPair out{};
  for (int t = 1; t <= kAnimalTypes; ++t) {
    double perHead = 0.0;
    if (Farm.WinterPadOrShelter(t)) perHead += kPadWinter;
    if (Farm.FeedPad(t)) perHead += kPadFeed;
    if (Farm.StandOffPad(t)) perHead += kPadStandOff;
    const double x = perHead * HeadsOfType(t, Farm.Cows, Farm.SU);
    out.Emission(t) += x * kPadEmission;
    out.Energy(t) += x * kPadEnergy;
  }
  return out;
}

// Only effluent methods 2 and 3 carry pond capital, and all of it goes to dairy cows; other
// methods return zero rows. For 300 cows, method 3 in region 1 gives 3.4 * 100 * 300 / 30 = 3400
// of energy, and method 2 gives 14600.
GHGRowPair CalcPondCapital(int Region, int EffluentMethod, int Cows) {
  GHGRowPair out{};
  double energy = 0.0;
  if (EffluentMethod == 3) {
    // A region outside 1..17 takes the value of the nearest end instead of reading past the table
    // or hitting the padding entry.
    const std::size_t r = static_cast<std::size_t>(std::clamp(Region, 1, 17));
    energy = kPondCapitalByRegion[r] * 100.0 * Cows / 30.0;
  } else if (EffluentMethod == 2) {
    energy = Cows * kTwoPondEnergyPerCow / 30.0;
  }
  out.Energy(kDairy) = energy;
  out.Emission(kDairy) = energy * 0.08;
  return out;
}

// The order decides what entered capital replaces. It takes the place of the structure rows alone
// and borrows their split; block, pad, pond and goat shed capital are added afterwards and are
// counted with or without entered data.
GHGRowPair CalcFarmCapital(const FarmCapitalInputs& Farm, const TCapitalInputsV6& Capital,
                           const GHGRowPair& BlockCapital) {
  GHGRowPair out = CalcStructureCapital(Farm.PastoralTypeArea);
  if (HasCapitalData(Capital)) {
    const CapitalInputTotals totals = CalcCapitalInputs(Capital, Farm.SU, Farm.Area);
    // With no structures to follow, the entered totals go by stock units.
    GHGRow bySU{};
    for (int t = 1; t <= kAnimalTypes; ++t) bySU(t) = Farm.SU(t);
    GHGRow energy{}, emission{};
    // Emission and energy each follow their own structure row. With neither structures nor stock
    // units both rows stay 0, and the entered totals reach no category.
    if (!SpreadByRow(totals.Energy, out.Energy, energy)) SpreadByRow(totals.Energy, bySU, energy);
    if (!SpreadByRow(totals.Emission, out.Emission, emission)) SpreadByRow(totals.Emission, bySU, emission);
    out.Energy = energy;
    out.Emission = emission;
  }
  const GHGRowPair pads = CalcPadCapital(Farm);
  const GHGRowPair ponds = CalcPondCapital(Farm.Region, Farm.EffluentMethod, Farm.Cows);
  for (int k = 1; k <= kGHGCategories; ++k) {
    out.Emission(k) += BlockCapital.Emission(k) + pads.Emission(k) + ponds.Emission(k);
    out.Energy(k) += BlockCapital.Energy(k) + pads.Energy(k) + ponds.Energy(k);
  }
  // The shed is added in full as soon as there are any dairy goat stock units, however few.
  if (Farm.SU(kDairyGoats) > 0.0) {
    out.Energy(kDairyGoats) += kGoatShedEnergy;
    out.Emission(kDairyGoats) += kGoatShedEnergy * 0.1;
  }
  return out;
}

// ---- Chemicals and per-head items -------------------------------------------------------------

GHGRowPair CalcChemicalEnergy(double AA, double AR, double OC, const GHGRow& M, const GHGRow& T, int Cows,
                              int Goats) {
  // Works in two steps: the amounts passed in are converted per animal type, then cows and goats
  // are topped up to a minimum use per head.
  GHGRowPair out{};
  out.Emission(kDairy) = AA * 0.5 * 0.6;
  out.Energy(kDairy) = AA * 0.5 * 10.0;
  for (int t = 1; t <= kAnimalTypes; ++t) {
    // The dairy rows already hold a first term from the lines above, so this loop has to add
    // rather than assign.
    const double base = OC * 0.5 * M(t) + 2.0 * AA * 0.5 * T(t) + AR * 0.5 * T(t);
    out.Emission(t) += base * 13.0;
    out.Energy(t) += base * 220.0;
  }
  const double cowPart = Cows * 3.5;
  const double goatPart = Goats / 8.0 * 3.5;
  // The expected minimum is 3.5 per cow, and eight goats count as one cow: 200 cows and 80 goats
  // expect 700 + 35 = 735.
  const double h = cowPart + goatPart;
  const double g = OC * M(kDairy) + 2.0 * AA + OC * M(kDairyGoats);
  if (h > 0.0) {
    // Only the shortfall against the expected amount is added. With 735 expected and g at 500, x
    // is 235; with g at or above 735 nothing is added.
    const double x = g == 0.0 ? h : (g < h ? h - g : 0.0);
    // The shortfall is split by the expected amounts of cows and goats, 700 / 735 and 35 / 735 in
    // that case. The test on h above keeps these divisions from meeting 0.
    const std::array<std::pair<int, double>, 2> parts{{{kDairy, cowPart / h}, {kDairyGoats, goatPart / h}}};
    for (const auto& [t, s] : parts) {
      out.Emission(t) += x * 0.5 * 13.0 * s;
      out.Energy(t) += x * 0.5 * 220.0 * s;
    }
  }
  return out;
}

// Stock units become heads first, as the factors are per head: 700 dairy stock units are 100 heads
// and give 0.5604 of emission and 15.5033 of energy.
GHGRowPair SumWithFactors(const PerType<double>& SU) {
  GHGRowPair out{};
  for (int t = 1; t <= kAnimalTypes; ++t) {
    const std::size_t i = static_cast<std::size_t>(t);
    const double heads = SU(t) / kSUPerHead[i];
    out.Emission(t) = heads * kPerHeadEmission[i];
    out.Energy(t) = heads * kPerHeadEnergy[i];
  }
  return out;
}

// ---- Milk -----------------------------------------------------------------------------------

double MilkMonthDivisor(int Region, int Month) {
  // Regions up to 4 use the first line of divisors, 5 to 9 the second, and everything above the
  // third. No region is rejected.
  const std::size_t group = Region <= 4 ? 0 : (Region <= 9 ? 1 : 2);
  // Months wrap around the year, so 14 uses the same divisor as 2, which lets CalcMilkCooling pass
  // its 24 months directly. A month below 1 counts as 1.
  const int m = ((std::max(Month, 1) - 1) % 12);
  return kMilkDivisors[group][static_cast<std::size_t>(m)];
}

// Covers 24 consecutive months, all booked to dairy cows. In region 1 a first-month value of 10520
// becomes 10520 / 10.52 = 1000 and adds 57.4 of emission and 536 of energy.
GHGRowPair CalcMilkCooling(int Region, const Month24Values& V) {
  GHGRowPair out{};
  for (int m = 1; m <= 24; ++m) {
    if (V(m) == 0.0) continue;
    const double milk = V(m) / MilkMonthDivisor(Region, m);
    out.Emission(kDairy) += milk * 0.0574;
    out.Energy(kDairy) += milk * 0.536;
  }
  return out;
}

// Uses the same divisors as CalcMilkCooling but keeps the animal types apart, covers 12 months and
// has its own factors: 1000 after the division adds 88 and 308.
GHGRowPair CalcMilkByType(int Region, const TypeByMonth<double>& V) {
  GHGRowPair out{};
  for (int t = 1; t <= kAnimalTypes; ++t) {
    for (int m = 1; m <= 12; ++m) {
      if (V(t, m) == 0.0) continue;
      const double milk = V(t, m) / MilkMonthDivisor(Region, m);
      out.Emission(t) += milk * 0.088;
      out.Energy(t) += milk * 0.308;
    }
  }
  return out;
}

// ---- Area, silage, dairy, regrassing and minerals ---------------------------------------------

GHGRowPair CalcAreaAndSilageItems(const GHGRow& S, int BlockCount, const PerBlock<int>& BlockTypes,
                                  const BlockGHGRows& Shares, const PerBlock<double>& RemovedSilage,
                                  const BlockGHGRows& BlockRemovedSuppRows) {
  // Categories 1 to 10 are first assigned an area item from S. Category 11 has none, so it
  // receives something only from the block loop below, which must add to the rows and not assign
  // them.
  GHGRowPair out{};
  out.Emission(kDairy) = S(kDairy) * 1.26;
  out.Energy(kDairy) = S(kDairy) * 27.11;
  for (int k = 2; k <= kAnimalTypes; ++k) {
    out.Emission(k) = S(k) * 0.3;
    out.Energy(k) = S(k) * 6.454761904761905;
  }
  out.Emission(kFruitCategory) = S(kFruitCategory) * 115.92;
  out.Energy(kFruitCategory) = S(kFruitCategory) * 2494.12;
  out.Emission(kCropCategory) = S(kCropCategory) * 67.41;
  out.Energy(kCropCategory) = S(kCropCategory) * 1450.385;
  const int blocks = std::clamp(BlockCount, 0, kMaxBlocks);
  for (int b = 1; b <= blocks; ++b) {
    const bool fodder = BlockTypes(b) == kFodderCropBlockType;
    const double v = RemovedSilage(b);
    for (int k = 1; k <= kGHGCategories; ++k) {
      if (fodder) {
        out.Emission(k) += Shares(b, k) * 11.214;
        out.Energy(k) += Shares(b, k) * 241.279;
      }
      // Removed silage follows the supplement row of the block, not its category shares, so silage
      // that is exported can end in category 11. A value of 1000 booked wholly to one category
      // adds 12.37 and 279.2.
      if (v > 0.0) {
        out.Emission(k) += v * 0.01237 * BlockRemovedSuppRows(b, k);
        out.Energy(k) += v * 0.2792 * BlockRemovedSuppRows(b, k);
      }
    }
  }
  return out;
}

GHGRowPair CalcDairyQuantityItems(int DairyCount, int GoatCount) {
  GHGRowPair out{};
  out.Emission(kDairy) = DairyCount * 0.002371;
  out.Energy(kDairy) = DairyCount * 0.000128;
  out.Emission(kDairyGoats) = GoatCount * 0.002371;
  out.Energy(kDairyGoats) = GoatCount * 0.000128;
  return out;
}

// The regrassed area is summed over the farm before it is split, so it follows the farm's animal
// shares and not those of the regrassed block. An area of 10 with a share of 0.5 gives 2475 of
// emission and 18500 of energy.
GHGRowPair CalcRegrassing(int BlockCount, const PerBlock<double>& RegrassedArea,
                          const GHGRow& AnimalTypeShares) {
  GHGRowPair out{};
  double r = 0.0;
  const int blocks = std::clamp(BlockCount, 0, kMaxBlocks);
  for (int b = 1; b <= blocks; ++b) r += RegrassedArea(b);
  if (!(r > 0.0)) return out;
  for (int t = 1; t <= kAnimalTypes; ++t) {
    out.Emission(t) = AnimalTypeShares(t) * r * 495.0;
    out.Energy(t) = r * 3700.0 * AnimalTypeShares(t);
  }
  return out;
}

// Adds up five nutrients per animal type; other columns of M do not count.
GHGRowPair CalcMineralManufacture(const TypeByNutrient& M) {
  GHGRowPair out{};
  for (int t = 1; t <= kAnimalTypes; ++t) {
    out.Emission(t) = 3.08 * M(t, kNutMg) + 0.02 * M(t, kNutNa) + 0.004 * M(t, kNutCa) + 2.3 * M(t, kNutN) +
                      5.57 * M(t, kNutP);
    out.Energy(t) = 14.5 * M(t, kNutMg) + 0.5 * M(t, kNutNa) + 0.091 * M(t, kNutCa) + 64.1 * M(t, kNutN) +
                    82.1 * M(t, kNutP);
  }
  return out;
}

// ---- Fuel, fertiliser application, transport and feeding out ------------------------------------

namespace {

// Lubricating oil is taken as 1 % of the fuel litres and is added wherever fuel burnt on the
// ground is converted; aviation fuel carries none.
constexpr double kOilShare = 0.01;
constexpr double kOilEmission = 0.79, kOilEnergy = 68.23;
constexpr double kFreightEmission = 0.093, kFreightEnergy = 1.315;  // per tonne-kilometre
constexpr double kAviationEmission = 2.608, kAviationEnergy = 35.28;

// EstimateFarmFuel tests for productive blocks with the range from the pastoral to the crop code,
// so these two must stay the lowest and highest of them.
constexpr int kPastoralBlock = 1, kCropBlock = 5, kFruitBlock = 4, kExportCategory = 11;

// Fuel estimate: litres per ha of every productive block, of fruit blocks, per cow and per SU.
constexpr double kBlockDiesel = 0.75, kBlockPetrol = 2.25;
// A flagged fruit block takes half the diesel of an unflagged one.
constexpr double kFruitDieselFlagged = 162.0, kFruitDiesel = 324.0;
// The last rate is added once per set dairy flag and comes to about 0.0037 litres per cow.
constexpr double kCowDiesel = 4.655, kCowPetrol = 0.799, kCowFlagPetrol = 0.0159 * 0.23;
constexpr double kSUDiesel = 0.546, kSUPetrol = 0.273;

// Default animal transport distances by region 1..17.
constexpr std::array<double, 18> kBroughtInDistance = {0,  10, 20,  30, 30, 30, 30, 30, 15,
                                                       15, 30, 153, 30, 30, 50, 40, 40, 30};
// Like the table above, it has a padding entry at 0 that RegionIndex keeps out of reach.
constexpr std::array<double, 18> kWinterOffDistance = {0,  15, 40,  50, 50, 50, 50, 30, 20,
                                                       20, 40, 250, 10, 10, 15, 30, 30, 40};
constexpr double kStoreDistance = 50.0, kWorksDistance = 50.0;

// Diesel per tonne of feed handled, and of supplement made.
constexpr double kFeedOutHandling = 0.28, kFeedOutBase = 0.08, kSupplementMaking = 0.015;

// An unknown region such as 0 falls back to region 1, and anything above 17 to region 17.
std::size_t RegionIndex(int region) { return static_cast<std::size_t>(std::clamp(region, 1, 17)); }

// Diesel litres into an emission and energy pair, with the lubricating oil.
void AddDiesel(double litres, const TGHGEmissionFactorsV6& EF, GHGRowPair& out, int k) {
  // 100 litres also bring 1 litre of oil, which adds 0.79 of emission and 68.23 of energy to the
  // diesel itself.
  out.Emission(k) += litres * EF.EFCO2Diesel + litres * kOilShare * kOilEmission;
  out.Energy(k) += litres * EF.EFEnergyDiesel + litres * kOilShare * kOilEnergy;
}

// Share of the category in a row, 0 when the row is empty.
double ShareOf(const GHGRow& row, int k) {
  const double s = RowSum(row);
  return s > 0.0 ? row(k) / s : 0.0;
}

int BlockCountOf(const FarmBlockInputs& b) { return std::clamp(b.BlockCount, 0, kMaxBlocks); }

// Divides by 1000 before applying the factors per tonne-kilometre, so an input of 2000000 gives
// 186 of emission and 2630 of energy.
GHGRowPair FreightRows(const PerType<double>& tkm) {
  GHGRowPair out{};
  for (int t = 1; t <= kAnimalTypes; ++t) {
    out.Emission(t) = tkm(t) / 1000.0 * kFreightEmission;
    out.Energy(t) = tkm(t) / 1000.0 * kFreightEnergy;
  }
  return out;
}

}  // namespace

double LubricantFromFuel(double a, double b) { return (a + b) * kOilShare; }

// Builds the litres by category from two sources: productive blocks by area and share, then
// animals by head or stock unit. CalcFarmFuelEnergy uses the outcome as the fuel itself or merely
// as a split.
FarmFuelEstimate EstimateFarmFuel(const FarmBlockInputs& Blocks, const FuelEstimateInputs& In) {
  FarmFuelEstimate e{};
  for (int b = 1; b <= BlockCountOf(Blocks); ++b) {
    const int type = Blocks.BlockTypes(b);
    // Blocks outside types 1..5 add no fuel of their own.
    if (type < kPastoralBlock || type > kCropBlock) continue;
    const double area = Blocks.BlockAreas(b);
    for (int k = 1; k <= kGHGCategories; ++k) {
      const double s = Blocks.Shares(b, k);
      if (!(s > 0.0)) continue;
      e.Diesel(k) += area * kBlockDiesel * s;
      e.Petrol(k) += area * kBlockPetrol * s;
      // The fruit rate comes on top of the base rate: 10 ha flagged take 7.5 + 1620 litres of
      // diesel. An unflagged fruit block in region 1 keeps the base rate alone.
      if (type == kFruitBlock) {
        if (In.FruitLoadFlag(b))
          e.Diesel(k) += area * kFruitDieselFlagged * s;
        else if (In.Region != 1)
          e.Diesel(k) += area * kFruitDiesel * s;
      } else if (type == kFodderCropBlockType || type == kCropBlock) {
        e.Diesel(k) += area * In.CropDieselPerHa(b) * s;
      }
    }
  }
  e.Diesel(kDairy) += In.Cows * kCowDiesel;
  e.Petrol(kDairy) += In.Cows * kCowPetrol;
  for (bool flag : In.DairyFlags)
    if (flag) e.Petrol(kDairy) += In.Cows * kCowFlagPetrol;
  // Starts at 2 because dairy cows were just counted by head; dairy goats are included here by
  // stock units.
  for (int t = 2; t <= kAnimalTypes; ++t) {
    if (!(In.SU(t) > 0.0)) continue;
    e.Diesel(t) += In.SU(t) * kSUDiesel;
    e.Petrol(t) += In.SU(t) * kSUPetrol;
  }
  return e;
}

// Sums rate times area over 23 general operations and two parallel sets of 10, the crop operations
// and the ones the user defined.
double SumContractingFuel(const TFarmDataV6& Farm) {
  double s = 0.0;
  for (int i = 1; i <= 23; ++i)
    s += static_cast<double>(Farm.GetFuelContracting(i)) * Farm.GetAdvContracting(i);
  for (int i = 1; i <= 10; ++i) {
    s += static_cast<double>(Farm.GetFuelContractingCrop(i)) * Farm.GetAdvContractingCrop(i);
    s += static_cast<double>(Farm.GetUserContractFuel(i)) * Farm.GetUserContractArea(i);
  }
  return s;
}

// Without entered fuel the estimate is converted directly. Otherwise the entered litres are split
// by the estimate: diesel and aviation fuel by its diesel shares, petrol by its petrol shares.
GHGRowPair CalcFarmFuelEnergy(const FarmFuelEstimate& E, double Petrol, double M, double Aviation,
                              const TGHGEmissionFactorsV6& EF) {
  GHGRowPair out{};
  // One entered kind is enough to switch all kinds. With petrol alone entered, M is 0 and the
  // estimated diesel adds nothing.
  if (Petrol + M + Aviation <= 0.0) {
    for (int k = 1; k <= kGHGCategories; ++k) {
      const double oil = LubricantFromFuel(E.Petrol(k), E.Diesel(k));
      out.Emission(k) = EF.EFCO2Diesel * E.Diesel(k) + EF.EFCO2Petrol * E.Petrol(k) + oil * kOilEmission;
      out.Energy(k) = EF.EFEnergyDiesel * E.Diesel(k) + EF.EFEnergyPetrol * E.Petrol(k) + oil * kOilEnergy;
    }
    return out;
  }
  // An empty estimate gives no split: the entered fuel of that kind is then not allocated.
  for (int k = 1; k <= kGHGCategories; ++k) {
    const double dk = ShareOf(E.Diesel, k), pk = ShareOf(E.Petrol, k);
    out.Emission(k) = M * kOilShare * kOilEmission * dk + EF.EFCO2Diesel * M * dk +
                      EF.EFCO2Petrol * Petrol * pk + Aviation * kAviationEmission * dk +
                      Petrol * kOilShare * kOilEmission * pk;
    out.Energy(k) = M * kOilShare * kOilEnergy * dk + EF.EFEnergyDiesel * M * dk +
                    EF.EFEnergyPetrol * Petrol * pk + Aviation * kAviationEnergy * dk +
                    Petrol * kOilShare * kOilEnergy * pk;
  }
  return out;
}

// Returns the methods in the order nitrogen, other fertiliser, lime, which
// CalcFertApplicationEnergy reads by position. A single entry for any slope class counts as data
// for the whole farm, so the defaults are then off for the other classes too.
std::array<int, 3> GetFertApplicationMethods(const TFarmDataV6& F, int Topography) {
  const bool data = F.FertAppFlatN > 0 || F.FertAppFlatFert > 0 || F.FertAppFlatLime > 0 ||
                    F.FertAppRollN > 0 || F.FertAppRollFert > 0 || F.FertAppRollLime > 0 ||
                    F.FertAppEasyN > 0 || F.FertAppEasyFert > 0 || F.FertAppEasyLime > 0 ||
                    F.FertAppHillN > 0 || F.FertAppHillFert > 0 || F.FertAppHillLime > 0;
  if (!data) {
    // Without data, easy and steep hills get method 2, which is costed as aviation, and all other
    // land gets method 1.
    const int m = (Topography == 3 || Topography == 4) ? 2 : 1;
    return {m, m, m};
  }
  switch (Topography) {
    case 2:
      return {F.FertAppRollN, F.FertAppRollFert, F.FertAppRollLime};
    case 3:
      return {F.FertAppEasyN, F.FertAppEasyFert, F.FertAppEasyLime};
    case 4:
      return {F.FertAppHillN, F.FertAppHillFert, F.FertAppHillLime};
    // Flat land and any unknown topography code land here.
    default:
      return {F.FertAppFlatN, F.FertAppFlatFert, F.FertAppFlatLime};
  }
}

// For each block and each of four kinds of product, works out the year's fuel and spreads it by
// the block's shares into the pair of that kind. The kinds stay apart because AllocateFarmFuel
// weights each with its own percentage.
FertApplicationRows CalcFertApplicationEnergy(const TFarmDataV6& Farm, const FarmBlockInputs& Blocks,
                                              const FertApplicationInputs& In,
                                              const TGHGEmissionFactorsV6& EF) {
  FertApplicationRows out{};
  for (int b = 1; b <= BlockCountOf(Blocks); ++b) {
    const int topo = Blocks.Topography(b);
    const int type = Blocks.BlockTypes(b);
    const double area = Blocks.BlockAreas(b);
    // Litres per ha and application. Flat land is tested first, so a flat crop block takes 1.65
    // and not 1.98.
    const double rate = topo == 1                                              ? 1.65
                        : (type == kFodderCropBlockType || type == kCropBlock) ? 1.98
                                                                               : 1.898;
    const std::array<int, 3> methods = GetFertApplicationMethods(Farm, topo);
    // rows points into out, so writing through a Kind fills the result. n is the number of
    // applications and a the product per ha.
    struct Kind {
      GHGRowPair* rows;
      double n, a;
      int method;
    };
    // Organic material has a fixed method of 1, so its product amount is never looked at and
    // stands as 0.
    const std::array<Kind, 4> kinds{{{&out.N, In.NApplications(b), In.NFertProduct(b), methods[0]},
                                     {&out.Fert, In.FertApplications(b), In.FertProduct(b), methods[1]},
                                     {&out.Lime, In.LimeApplications(b), In.LimeProduct(b), methods[2]},
                                     {&out.Organic, In.OrganicApplications(b), 0.0, 1}}};
    for (const Kind& kind : kinds) {
      double emission = 0.0, energy = 0.0;
      // Method 2 alone means flying; any other value, including 0, is costed as ground spreading
      // below. With 200 of product in 2 applications the litres per ha are 200 * 100^-0.163 *
      // 0.0398, about 3.76.
      if (kind.method == 2) {
        // No product means nothing to fly, not a power of zero.
        if (kind.n > 0.0 && kind.a > 0.0) {
          // The year's fuel of the block: a is the year's product per ha, so the litres per ha
          // scale with the area as ground spreading does; emission counts it once, as the energy.
          const double x = kind.a * std::pow(kind.a / kind.n, -0.163) * 0.0398 * area;
          emission = x * kAviationEmission;
          energy = x * kAviationEnergy;
        }
      } else if (kind.n > 0.0) {
        // Ground spreading depends on the number of passes, not on the amount: 10 ha of flat land
        // with 2 applications take 33 litres.
        const double v = rate * area * kind.n;
        emission = v * EF.EFCO2Diesel + v * kOilShare * kOilEmission;
        energy = v * EF.EFEnergyDiesel + v * kOilShare * kOilEnergy;
      }
      // The shares are used as they are, so a block whose row is all 0 adds nothing.
      for (int k = 1; k <= kGHGCategories; ++k) {
        kind.rows->Emission(k) += emission * Blocks.Shares(b, k);
        kind.rows->Energy(k) += energy * Blocks.Shares(b, k);
      }
    }
  }
  return out;
}

// Chooses default distances from the slope class that covers more than half of the farm, then lets
// entered distances replace them.
SpreadingDistances GetSpreadingDistances(const TFarmDataV6& Farm, int Region, const FarmAreaShares& S) {
  SpreadingDistances d;
  d.Organic = Farm.Distorg != 0 ? Farm.Distorg : 30.0;
  const bool south = Region > 11;
  // If no class exceeds one half, the last branch applies: shares of 0.4, 0.3 and 0.2 in a region
  // above 11 give 88 for both products.
  if (S.Other > 0.5) {
    d.Fert = 145.0;
    d.Lime = 89.0;
  } else if (S.SteepHill > 0.5) {
    d.Fert = d.Lime = south ? 242.0 : 202.0;
  } else if (S.EasyHill > 0.5) {
    d.Fert = d.Lime = south ? 139.0 : 149.0;
  } else {
    d.Fert = d.Lime = south ? 88.0 : 130.0;
  }
  // Comes after the defaults so that an entered distance wins; 0 means none was entered.
  if (Farm.DistFert > 0) d.Fert = Farm.DistFert;
  if (Farm.DistLime > 0) d.Lime = Farm.DistLime;
  return d;
}

// Freight of the products to the farm, apart from the fuel of spreading them. An area of 50 with
// 200 kg per ha over 145 km makes 1450 tonne-kilometres, so 134.85 of emission. Nitrogen and other
// fertiliser share one distance.
FertApplicationRows CalcSpreadingEnergy(const TFarmDataV6& Farm, int Region, const FarmAreaShares& AreaShares,
                                        const FarmBlockInputs& Blocks, const FertApplicationInputs& In) {
  FertApplicationRows out{};
  const SpreadingDistances d = GetSpreadingDistances(Farm, Region, AreaShares);
  for (int b = 1; b <= BlockCountOf(Blocks); ++b) {
    const double area = Blocks.BlockAreas(b);
    const std::array<std::pair<GHGRowPair*, double>, 4> kinds{
        {{&out.N, area * d.Fert * In.NFertProduct(b) / 1000.0},
         {&out.Fert, area * d.Fert * In.FertProduct(b) / 1000.0},
         {&out.Lime, area * d.Lime * In.LimeProduct(b) / 1000.0},
         {&out.Organic, area * d.Organic * In.OrganicProduct(b) / 1000.0}}};
    for (const auto& [rows, tkm] : kinds) {
      for (int k = 1; k <= kGHGCategories; ++k) {
        rows->Emission(k) += tkm * kFreightEmission * Blocks.Shares(b, k);
        rows->Energy(k) += tkm * kFreightEnergy * Blocks.Shares(b, k);
      }
    }
  }
  return out;
}

// An entered distance above 0 is taken; otherwise store and works trips use one fixed distance and
// the other three depend on the region.
AnimalTransportDistances GetAnimalTransportDistances(const TFarmDataV6& Farm, int Region) {
  const std::size_t r = RegionIndex(Region);
  AnimalTransportDistances d;
  d.Store = Farm.DistAnStore > 0 ? Farm.DistAnStore : kStoreDistance;
  d.Works = Farm.DistAnWorks > 0 ? Farm.DistAnWorks : kWorksDistance;
  d.Brought = Farm.DistAnBrought > 0 ? Farm.DistAnBrought : kBroughtInDistance[r];
  d.WinterOff = Farm.DistWinOff > 0 ? Farm.DistWinOff : kWinterOffDistance[r];
  // Replacements travel like animals brought in unless the farm gives their own distance.
  d.Replacements = Farm.DistRep > 0 ? Farm.DistRep : kBroughtInDistance[r];
  return d;
}

// C holds store, works, brought-in and winter-off distances in that order. It has no slot for
// replacements, which therefore keep the farm's distance.
AnimalTransportDistances ChooseClassDistances(const AnimalTransportDistances& Farm,
                                              const std::array<double, 4>& C) {
  AnimalTransportDistances d = Farm;
  if (C[0] > 0.0) d.Store = C[0];
  if (C[1] > 0.0) d.Works = C[1];
  if (C[2] > 0.0) d.Brought = C[2];
  if (C[3] > 0.0) d.WinterOff = C[3];
  return d;
}

GHGRowPair AddFarmEnergyTotal(const PerType<double>& TonneKm) { return FreightRows(TonneKm); }
GHGRowPair AddFarmEnergyTotal2(const PerType<double>& TonneKm) { return FreightRows(TonneKm); }

// Same arithmetic as FreightRows, for a single amount booked wholly to dairy replacements.
GHGRowPair CombineEnergyRecords2(double TonneKm) {
  GHGRowPair out{};
  out.Emission(kDairyReplacements) = TonneKm / 1000.0 * kFreightEmission;
  out.Energy(kDairyReplacements) = TonneKm / 1000.0 * kFreightEnergy;
  return out;
}

// Four kinds of transport, each with its own pair of factors, are summed and spread by M. M is not
// normalised here, so a row that sums to less than 1 leaves part of the transport out.
GHGRowPair CalcWeightedInputEnergy(const TFarmDataV6& F, const GHGRow& M) {
  GHGRowPair out{};
  // The first factors of this sum and the next equal the freight constants but are written out, so
  // a change to those constants has to be repeated here.
  const double e = F.FuelOtherTransport1 * 0.093 + F.FuelOtherTransport2 * 0.137 +
                   F.FuelOtherTransport3 * 0.291 + F.FuelOtherTransport4 * 0.551;
  const double g = F.FuelOtherTransport1 * 1.315 + F.FuelOtherTransport2 * 1.966 +
                   F.FuelOtherTransport3 * 4.718 + F.FuelOtherTransport4 * 7.887;
  if (!(e > 0.0)) return out;
  for (int k = 1; k <= kGHGCategories; ++k) {
    out.Emission(k) = e * M(k);
    out.Energy(k) = g * M(k);
  }
  return out;
}

// Diesel for feeding out. Weighted feeds count double for dairy cows and threefold for other types
// in the handling part, but once in the base part. For dairy cows, 10000 plain and 5000 weighted
// give 20 * 0.28 + 15 * 0.08 = 6.8 litres; another type needs 8.2.
GHGRowPair CalcAnimalTypeEnergy(const FeedOutAmounts& Feed, const TGHGEmissionFactorsV6& EF) {
  GHGRowPair out{};
  for (int t = 1; t <= kAnimalTypes; ++t) {
    double plain = 0.0, weighted = 0.0;
    for (int i = 1; i <= kFeedOutPlain; ++i) plain += Feed.Plain(t, i);
    for (int i = 1; i <= kFeedOutWeighted; ++i) weighted += Feed.Weighted(t, i);
    const double all = plain + weighted;
    if (!(all > 0.0)) continue;
    const double w = t == kDairy ? 2.0 : 3.0;
    const double f = (plain + w * weighted) / 1000.0 * kFeedOutHandling + all / 1000.0 * kFeedOutBase;
    AddDiesel(f, EF, out, t);
  }
  return out;
}

GHGRowPair CalcBlockEnergyTerms(const PerType<double>& RemovedFed, double StoredTotal,
                                const PerType<double>& StoredByType, const GHGRow& AnimalTypeShares,
                                double ExportedFromBlocks, const TGHGEmissionFactorsV6& EF) {
  GHGRowPair out{};
  GHGRow stored{}, fed{};
  for (int t = 1; t <= kAnimalTypes; ++t) {
    stored(t) = StoredByType(t);
    fed(t) = RemovedFed(t);
  }
  // Stored supplements are split by the first pattern that is not empty: what each type took from
  // storage, then what was fed to it directly, then the farm's animal shares. With 300 and 100
  // from storage, a stored total of 1000 splits into 750 and 250.
  const GHGRow& pattern = RowSum(stored) > 0.0 ? stored : (RowSum(fed) > 0.0 ? fed : AnimalTypeShares);
  for (int t = 1; t <= kAnimalTypes; ++t) {
    double x = RemovedFed(t);
    if (StoredTotal > 0.0) x += StoredTotal * ShareOf(pattern, t);
    if (x > 0.0) AddDiesel(x * kSupplementMaking, EF, out, t);
  }
  // Making exported supplements is charged to the export category and not to the animals.
  if (ExportedFromBlocks > 0.0) AddDiesel(ExportedFromBlocks * kSupplementMaking, EF, out, kExportCategory);
  return out;
}

// Reduces the farm fuel by what other rows already hold, so that the same litres are not counted
// twice. It changes Fuel in place, so a second call would subtract again.
void AllocateFarmFuel(const TFarmDataV6& F, const FuelCountedElsewhere& C, double LowerBound,
                      GHGRowPair& Fuel) {
  // Without entered fuel there is no farm record to correct, and Fuel is left as it is.
  if (F.petrol < 1 && F.diesel < 1 && F.Aviation < 1) return;
  // The floor for emissions can be negative but not above 0, whatever the caller passes. Energy
  // has a fixed floor of 0.
  const double bound = std::min(LowerBound, 0.0);
  // Takes a pointer to the emission or energy member so that both use the same weights. Each item
  // counts by the percentage of it done with the farm's own fuel; feeding out has no percentage
  // and counts in full. Supplement making of 40 at 50 % and feeding out of 10 take 30 off.
  auto counted = [&](auto member, int k) {
    double v = F.FuelOnFarmSup / 100.0 * (C.SupplementMaking.*member)(k) + (C.FeedingOut.*member)(k) +
               F.FuelOnFarmN / 100.0 * (C.Application.N.*member)(k) +
               F.FuelOnFarmFert / 100.0 * (C.Application.Fert.*member)(k) +
               F.FuelOnFarmLime / 100.0 * (C.Application.Lime.*member)(k) +
               F.FuelOnFarmOrg / 100.0 * (C.Application.Organic.*member)(k);
    for (const GHGRowPair& transport : C.AnimalTransport)
      v += F.FuelOnFarmAnimals / 100.0 * (transport.*member)(k);
    return v;
  };
  for (int k = 1; k <= kGHGCategories; ++k) {
    // A category without positive emission is skipped, which leaves its energy untouched too.
    if (!(Fuel.Emission(k) > 0.0)) continue;
    Fuel.Emission(k) = std::max(bound, Fuel.Emission(k) - counted(&GHGRowPair::Emission, k));
    Fuel.Energy(k) = std::max(0.0, Fuel.Energy(k) - counted(&GHGRowPair::Energy, k));
  }
}

// A distance of 0 means not entered and gives 30 for silage and 40 for other supplements.
SupplementDistances GetSupplementDistances(const TFarmDataV6& Farm) {
  SupplementDistances d;
  d.Silage = Farm.DistSilage != 0 ? Farm.DistSilage : 30.0;
  d.Other = Farm.DistOtherSupp != 0 ? Farm.DistOtherSupp : 40.0;
  return d;
}

GHGRowPair CalcFarmSupplementEnergy2(const TFarmDataV6& Farm,
                                     const std::vector<const TFarmSuppItemV6*>& Items,
                                     const std::array<PerType<double>, 4>& AnnualFeeding,
                                     const TypeByMonth<double>& MonthlyFeeding) {
  // Freight of the supplements by wet weight, since that is what is carried. It runs in two
  // passes: the items are summed into silage (general types 1 and 2) and other, then each sum is
  // spread over the animal types by what they were fed.
  GHGRowPair out{};
  double silage = 0.0, other = 0.0;
  for (const TFarmSuppItemV6* item : Items) {
    if (item == nullptr || !(item->Amount > 0.0)) continue;
    double wet = item->Amount * 1000.0;
    if (item->DryWeight) {
      // A dry weight without a dry-matter content cannot be turned into wet weight.
      if (!(item->SupDM > 0.0)) continue;
      // A dry amount of 10 at 35 % dry matter becomes 10000 / 0.35, about 28571 wet.
      wet /= item->SupDM / 100.0;
    }
    (item->GeneralType == 1 || item->GeneralType == 2 ? silage : other) += wet;
  }
  PerType<double> byType{};
  double shareSum = 0.0;
  for (int t = 1; t <= kAnimalTypes; ++t) {
    for (const PerType<double>& table : AnnualFeeding) byType(t) += table(t);
    for (int m = 1; m <= 12; ++m) byType(t) += MonthlyFeeding(t, m);
    shareSum += byType(t);
  }
  // If no feeding is recorded there is nothing to split by, and the freight stays unallocated.
  if (!(shareSum > 0.0)) return out;
  const SupplementDistances d = GetSupplementDistances(Farm);
  // The two groups differ only in distance. 28571 of silage over 30 km makes about 857
  // tonne-kilometres and 79.7 of emission.
  for (const auto& [total, distance] : {std::pair{other, d.Other}, std::pair{silage, d.Silage}}) {
    if (!(total > 0.0)) continue;
    for (int t = 1; t <= kAnimalTypes; ++t) {
      const double share = byType(t) / shareSum;
      out.Emission(t) += total / 1000.0 * distance * kFreightEmission * share;
      out.Energy(t) += total / 1000.0 * distance * kFreightEnergy * share;
    }
  }
  return out;
}

namespace {

struct SupplementFactors {
  double Emission = 0.0, Energy = 0.0;  // per kg DM
};

SupplementFactors ProcessingFactors(const TFarmSuppItemV6& item) {
  // Starts from the item's own factors. Category 8 replaces them by general type, and a factor
  // that is still 0 at the end counts as not given and takes a default.
  SupplementFactors f{item.EFCO2, item.EFEnergy};
  if (item.SuppCat == 8) {
    // Set before the switch because type 3 and the default case change the energy alone and keep
    // this emission.
    f.Emission = 0.15;
    switch (item.GeneralType) {
      case 2:
        f = {0.171, 1.564};
        break;
      case 3:
        f.Energy = 1.8;
        break;
      case 4:
        f = {0.47, 3.905};
        break;
      case 5:
        f = {0.3378, 2.513};
        break;
      default:
        f.Energy = 1.781;
        break;
    }
  }
  if (f.Emission == 0.0) f.Emission = 0.1394;
  if (f.Energy == 0.0) f.Energy = 2.34;
  return f;
}

// Adds amount x share to each animal type of a block, by the block's class shares.
void AddByClassShares(const BlockByType<double>& shares, int block, double emission, double energy,
                      double weight, GHGRowPair& out) {
  // weight is a fraction and the class shares are percentages: a weight of 0.5 with a share of 40
  // books 0.2 of the amounts. If the shares of a block do not reach 100, the rest is booked
  // nowhere.
  for (int t = 1; t <= kAnimalTypes; ++t) {
    const double s = weight * shares(block, t) / 100.0;
    out.Emission(t) += emission * s;
    out.Energy(t) += energy * s;
  }
}

}  // namespace

// Books the processing of each supplement to the animals that ate it. Destinations 2 to 4 go to
// the item's animal type; destination 1 is resolved by its monthly records, then by its animal
// type, then by block area. Other destinations add nothing.
GHGRowPair CalcFarmSupplementEnergy(const std::vector<const TFarmSuppItemV6*>& Items,
                                    const FarmBlockInputs& Blocks, const PerBlock<bool>& AnimalBlocks,
                                    const BlockByType<double>& ClassShares) {
  GHGRowPair out{};
  const int blocks = BlockCountOf(Blocks);
  for (const TFarmSuppItemV6* item : Items) {
    if (item == nullptr || !(item->Amount > 0.0)) continue;
    double dm = item->Amount * 1000.0;
    // The factors are per kg of dry matter, so here a wet amount is scaled down, the reverse of
    // the freight calculation: 10 wet at 35 % gives 3500.
    if (!item->DryWeight) dm *= item->SupDM / 100.0;
    const SupplementFactors f = ProcessingFactors(*item);
    const double emission = dm * f.Emission, energy = dm * f.Energy;
    const int type = item->AnimalType;
    const bool validType = type >= 1 && type <= kAnimalTypes;
    const int destination = item->suppindestin;
    if (destination >= 2 && destination <= 4) {
      if (validType) {
        out.Emission(type) += emission;
        out.Energy(type) += energy;
      }
      continue;
    }
    if (destination != 1) continue;
    // Monthly records take precedence: if there are any, the block category and animal type of the
    // item are not consulted.
    const int months = ChildCountOfClass<TSupplementMonthV6>(item);
    if (months > 0) {
      for (int c = 0; c < months; ++c) {
        const TSupplementMonthV6* child = ChildOfClass<TSupplementMonthV6>(item, c);
        const int target = child->ItemNumber;
        double percent = 0.0;
        // The months are summed to one percentage per record because the result is yearly. Two
        // records of 60 and 40 book the whole item between them.
        for (int m = 1; m <= 12; ++m) percent += child->GetMonthValue(m);
        const double part = percent / 100.0;
        // This flag decides whether the target number is a block or an animal type.
        if (item->MonSupForBlock) {
          // A target that is out of range or not an animal block loses its part; it is not passed
          // on to the other records.
          if (target < 1 || target > blocks || !AnimalBlocks(target)) continue;
          AddByClassShares(ClassShares, target, emission, energy, part, out);
        } else if (target >= 1 && target <= kAnimalTypes) {
          out.Emission(target) += emission * part;
          out.Energy(target) += energy * part;
        }
      }
      continue;
    }
    // A positive type outside the table still ends the item here, without booking it. A type of 0
    // or less goes on to the spread by area.
    if (item->BlockCategory <= 0 && type > 0) {
      if (validType) {
        out.Emission(type) += emission;
        out.Energy(type) += energy;
      }
      continue;
    }
    // Spread by area over the selected animal blocks, or else over all pastoral blocks.
    const bool selected = item->BlockCategory == 2;
    // Only the first record of applied blocks is read. When blocks should be selected but no
    // record exists, no block qualifies and the item is dropped by the area test below.
    const TBlockAppliedV6* applied = selected && ChildCountOfClass<TBlockAppliedV6>(item) > 0
                                         ? ChildOfClass<TBlockAppliedV6>(item, 0)
                                         : nullptr;
    auto takes = [&](int b) {
      if (selected) return applied != nullptr && AnimalBlocks(b) && applied->GetApplied(b);
      return Blocks.BlockTypes(b) == kPastoralBlock;
    };
    // The area is summed with the same test as the booking loop, so the weights add up to 1: two
    // blocks of 30 and 10 ha take 75 % and 25 %.
    double area = 0.0;
    for (int b = 1; b <= blocks; ++b)
      if (takes(b)) area += Blocks.BlockAreas(b);
    if (!(area > 0.0)) continue;
    for (int b = 1; b <= blocks; ++b)
      if (takes(b)) AddByClassShares(ClassShares, b, emission, energy, Blocks.BlockAreas(b) / area, out);
  }
  return out;
}

}  // namespace tarvo::farm
