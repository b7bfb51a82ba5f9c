#include "farm/system/farm_ghg_calculators.h"

#include <algorithm>
#include <cmath>

#include "farm/data/float_compare.h"
#include "farm/data/input_predicates.h"

namespace tarvo::farm {
namespace {

constexpr int kFodderCropBlockType = 2;
constexpr int kDairy = 1, kDairyReplacements = 2, kSheep = 3, kBeef = 4, kDeer = 5, kDairyGoats = 6;
constexpr int kOutdoorPigs = 7, kOtherStock = 8;
constexpr int kFruitCategory = 9, kCropCategory = 10;
constexpr int kNutN = 1, kNutP = 2, kNutCa = 5, kNutMg = 6, kNutNa = 7;

// Electricity estimate: kWh per cow, per head of other stock units.
constexpr double kElectricityPerCow = 163.0;
constexpr double kGoatsPerCowEquivalent = 8.0;
constexpr double kElectricityPerSU = 1.14;
// Share of a whole-property meter that the houses use: dairy farms, other farms.
constexpr double kHouseShareDairy = 0.25, kHouseShareOther = 0.4;

// Effluent methane of the anaerobic pond: volatile solids, methane yield and conversion terms.
constexpr double kPondMethane = (1.0 - 0.08) * 0.24 * 0.67 * 0.74;
constexpr double kPondSludgeDays = 43.0;
constexpr int kMaxPondFrequency = 5;
constexpr double kPiggeryEffluentMethane = 1.071;
constexpr double kPiggeryDryMatterRatio = 10.0;

// Structure capital.
constexpr double kStructureEmission = 0.107;
// Pad capital: m2 per head for a wintering pad or shelter, a feed pad and a stand-off pad.
constexpr double kPadWinter = 9.0, kPadFeed = 3.5, kPadStandOff = 3.5;
constexpr double kPadEmission = 59.0 / 30.0, kPadEnergy = 590.0 / 30.0;
constexpr std::array<double, 18> kPondCapitalByRegion = {0.0, 3.4, 3.4, 5.0, 6.9, 6.9, 5.0, 5.0, 6.9,
                                                         5.0, 5.0, 6.9, 3.4, 3.4, 1.6, 5.0, 5.0, 5.0};
constexpr double kTwoPondEnergyPerCow = 1460.0;
constexpr double kGoatShedEnergy = 21845.0;

// Weights of the imported share of the capital items 1..18.
constexpr std::array<double, 19> kCapitalImportWeights = {
    0.0,    500.0,  400.0,  1600.0, 500.0,  500.0,  200.0,  100.0, 500.0, 2000.0,
    1500.0, 1500.0, 1000.0, 200.0,  1500.0, 2000.0, 1000.0, 500.0, 500.0};

// Per-head items: stock units per head and factors per head.
constexpr std::array<double, 9> kSUPerHead = {0.0, 7.0, 4.0, 1.2, 5.0, 2.0, 1.2, 1.0, 1.4};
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

double RowSum(const GHGRow& row, int last = kGHGCategories) {
  double s = 0.0;
  for (int k = 1; k <= last; ++k) s += row(k);
  return s;
}

// Spreads a total over the categories in proportion to `pattern`; false when the pattern is empty.
bool SpreadByRow(double total, const GHGRow& pattern, GHGRow& out) {
  const double s = RowSum(pattern);
  if (!(s > 0.0)) return false;
  for (int k = 1; k <= kGHGCategories; ++k) out(k) = total * pattern(k) / s;
  return true;
}

double HeadsOfType(int type, int cows, const PerType<double>& su) {
  return type == kDairy ? static_cast<double>(cows) : su(type) / kGoatsPerCowEquivalent;
}

double SUTotal(const PerType<double>& su) {
  double s = 0.0;
  for (int t = 1; t <= kAnimalTypes; ++t) s += su(t);
  return s;
}

}  // namespace

// ---- Methane --------------------------------------------------------------------------------

GHGRow CalcEntericMethane(const EntericIntakes& in, const TGHGEmissionFactorsV6& EF) {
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
  for (int m = 1; m <= 12; ++m) {
    const double young = in.YoungSheepIntake(m);
    sheep += (in.MonthlyDMIntake(kSheep, m) - young) * EF.methaneDMISheep + young * EF.methaneDMIyoungsheep;
  }
  row(kSheep) = (sheep + in.FurtherIntake(kSheep) * EF.methaneDMISheep) / 1000.0;
  row(kDeer) = plain(kDeer, EF.methaneDMIDeer);
  row(kDairyGoats) = plain(kDairyGoats, EF.methaneDMIGoats);
  row(kOutdoorPigs) = in.OutdoorPigMethane;
  row(kOtherStock) =
      (in.OtherStockIntake[0] * EF.methaneDMIGoats + in.OtherStockIntake[1] * EF.methaneDMICamelids +
       in.OtherStockIntake[2] * EF.methaneDMIHorses + in.OtherStockIntake[3] * EF.methaneDMIUserDefined) /
      1000.0;
  return row;
}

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

GHGRow CalcDungMethane(const TGHGEmissionFactorsV6& EF, const PerType<double>& DungA,
                       const PerType<double>& DungB, double OutdoorPigDungMethane) {
  GHGRow row{};
  for (int t = 1; t <= kAnimalTypes; ++t) {
    const double f = GetMethaneDungFactor(t, EF);
    row(t) = f / 1000.0 * DungA(t) + f / 1000.0 * DungB(t);
  }
  row(kOutdoorPigs) = OutdoorPigDungMethane;
  return row;
}

GHGRow CalcEffluentMethane(const TGHGEmissionFactorsV6& EF, int PondFrequency,
                           const std::array<PerType<double>, kEffluentQuantityTables>& Q, double P1,
                           double P2, double OutdoorPigEffluentMethane) {
  GHGRow row{};
  const double piggery =
      P2 * kPiggeryEffluentMethane / 1000.0 + P1 * kPiggeryDryMatterRatio * kPiggeryEffluentMethane / 1000.0;
  for (int t = 1; t <= kAnimalTypes; ++t) {
    const double f = GetMethaneDungFactor(t, EF) / 1000.0;
    double v = Q[0](t) * kPondMethane;
    if (PondFrequency <= kMaxPondFrequency)
      v += Q[1](t) * f * kPondSludgeDays * (kMaxPondFrequency + 1 - PondFrequency) / kMaxPondFrequency;
    v += Q[2](t) * f + Q[3](t) * f + Q[4](t) * f;
    row(t) = v + piggery;
  }
  row(kOutdoorPigs) = OutdoorPigEffluentMethane;
  return row;
}

// ---- Electricity ----------------------------------------------------------------------------

GHGRow EstimateElectricityUse(int BlockCount, const BlockGHGRows& Shares,
                              const PerBlock<double>& IrrigationEnergy, const PerType<double>& SU, int Cows,
                              int Goats) {
  GHGRow e{};
  e(kDairy) = Cows * kElectricityPerCow;
  e(kDairyGoats) = Goats * kElectricityPerCow / kGoatsPerCowEquivalent;
  for (int t : {2, 3, 4, 5, 7, 8}) e(t) = SU(t) * kElectricityPerSU;
  const int blocks = std::clamp(BlockCount, 0, kMaxBlocks);
  for (int b = 1; b <= blocks; ++b) {
    if (!(IrrigationEnergy(b) > 0.0)) continue;
    for (int k = 1; k <= kGHGCategories; ++k) e(k) += IrrigationEnergy(b) * Shares(b, k);
  }
  return e;
}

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
  GHGRow h = e;
  if (u > 0.0) {
    // Without an estimate to split by, the entered use follows the farm mean shares.
    h.Fill(0.0);
    if (!SpreadByRow(u, e, h)) SpreadByRow(u, FarmMeanShares, h);
  }
  GHGRowPair out{};
  for (int k = 1; k <= kGHGCategories; ++k) {
    out.Emission(k) = h(k) * EF.EFCO2Electricity;
    out.Energy(k) = h(k) * EF.EFEnergyElectricity;
  }
  return out;
}

// ---- Capital --------------------------------------------------------------------------------

double DefaultCapitalItem9(double Paddocks, double Area) {
  if (!(Area > 0.0) || Paddocks < 0.0) return 0.0;
  return RoundTo(std::pow(Paddocks / Area, 0.58) * Area * 0.0494, -1);
}

double DefaultCapitalItem10(double Area) {
  if (!(Area > 0.0)) return 0.0;
  return RoundTo(std::sqrt(Area) * 0.7, -1);
}

double DefaultCapitalItem11(double Paddocks, double Area, double L9) {
  if (!(Area > 0.0) || Paddocks < 0.0) return 0.0;
  double perHa = std::sqrt(Paddocks / Area) * 0.211 + 0.091;
  if (L9 > 0.0) perHa += std::log(L9) * 0.244 / Area;
  return RoundTo(Area * perHa, -1);
}

GHGRowPair CalcStructureCapital(const PerType<double>& P) {
  GHGRowPair out{};
  double n = 0.0;
  for (int t : {2, 3, 4, 5, 7, 8}) n += P(t);
  const double w = std::max(0.5, 2.0 - 0.003 * n);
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
  for (int i = 1; i <= TCapitalInputsV6::kCapitalItems; ++i)
    s += Capital.GetCapitalImp(i) * kCapitalImportWeights[static_cast<std::size_t>(i)];
  add(s * 7.2 / 20.0, s * 80.0 / 20.0);
  if (SU(kDairy) > 0.0) {
    const double m = (C(7) * 24.2 + 293.0) * 1000.0 / 20.0;
    add(m * 0.1, m);
  }
  add(C(8) * 59.0 / 30.0, C(8) * 590.0 / 30.0);
  const double l9 = C(9) == 0.0 ? DefaultCapitalItem9(Paddocks, Area) : C(9);
  const double u = l9 * 1000.0 * 75.0;
  add(u * 0.09 / 30.0, u / 30.0);
  const double suTotal = SUTotal(SU);
  const double deerLoad = suTotal > 0.0 ? 0.3 * SU(kDeer) / suTotal : 0.0;
  const double l10 = C(10) == 0.0 ? DefaultCapitalItem10(Area) : C(10);
  double b = l10 * 1000.0 * 20.0 / 25.0;
  b += b * deerLoad;
  add(b * 0.09, b);
  const double l11 = C(11) == 0.0 ? DefaultCapitalItem11(Paddocks, Area, l9) : C(11);
  double d = 0.0;
  if (Capital.Capital3WireElectric) {
    d = l11 * 1000.0 * 4.5 / 15.0;
  } else {
    d = l11 * 1000.0 * 20.0 / 25.0;
    d += d * deerLoad;
  }
  add(d * 0.09, d);
  if (Capital.CapitalReticulated) add(Area * 150.0 / 30.0, Area * 2.1 * 1000.0 / 30.0);
  add(C(14) * 50.0 * 0.08 / 50.0, C(14) * 50.0 / 50.0);
  add(C(15) * 40.0 * 1000.0 * 0.08 / 30.0, C(15) * 40.0 * 1000.0 / 30.0);
  add(C(16) * 16.0 * 1000.0 * 0.08 / 30.0 + C(16) * 1.7 * 1000.0 * 0.08 / 5.0,
      C(16) * 16.0 * 1000.0 / 30.0 + C(16) * 1.7 * 1000.0 / 5.0);
  add(C(17) * 25.0 * 1000.0 * 0.08 / 50.0, C(17) * 25.0 * 1000.0 / 50.0);
  return r;
}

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

GHGRowPair CalcPondCapital(int Region, int EffluentMethod, int Cows) {
  GHGRowPair out{};
  double energy = 0.0;
  if (EffluentMethod == 3) {
    const std::size_t r = static_cast<std::size_t>(std::clamp(Region, 1, 17));
    energy = kPondCapitalByRegion[r] * 100.0 * Cows / 30.0;
  } else if (EffluentMethod == 2) {
    energy = Cows * kTwoPondEnergyPerCow / 30.0;
  }
  out.Energy(kDairy) = energy;
  out.Emission(kDairy) = energy * 0.08;
  return out;
}

GHGRowPair CalcFarmCapital(const FarmCapitalInputs& Farm, const TCapitalInputsV6& Capital,
                           const GHGRowPair& BlockCapital) {
  GHGRowPair out = CalcStructureCapital(Farm.PastoralTypeArea);
  if (HasCapitalData(Capital)) {
    const CapitalInputTotals totals = CalcCapitalInputs(Capital, Farm.SU, Farm.Area);
    // With no structures to follow, the entered totals go by stock units.
    GHGRow bySU{};
    for (int t = 1; t <= kAnimalTypes; ++t) bySU(t) = Farm.SU(t);
    GHGRow energy{}, emission{};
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
  if (Farm.SU(kDairyGoats) > 0.0) {
    out.Energy(kDairyGoats) += kGoatShedEnergy;
    out.Emission(kDairyGoats) += kGoatShedEnergy * 0.1;
  }
  return out;
}

// ---- Chemicals and per-head items -------------------------------------------------------------

GHGRowPair CalcChemicalEnergy(double AA, double AR, double OC, const GHGRow& M, const GHGRow& T, int Cows,
                              int Goats) {
  GHGRowPair out{};
  out.Emission(kDairy) = AA * 0.5 * 0.6;
  out.Energy(kDairy) = AA * 0.5 * 10.0;
  for (int t = 1; t <= kAnimalTypes; ++t) {
    const double base = OC * 0.5 * M(t) + 2.0 * AA * 0.5 * T(t) + AR * 0.5 * T(t);
    out.Emission(t) += base * 13.0;
    out.Energy(t) += base * 220.0;
  }
  const double cowPart = Cows * 3.5;
  const double goatPart = Goats / 8.0 * 3.5;
  const double h = cowPart + goatPart;
  const double g = OC * M(kDairy) + 2.0 * AA + OC * M(kDairyGoats);
  if (h > 0.0) {
    const double x = g == 0.0 ? h : (g < h ? h - g : 0.0);
    const std::array<std::pair<int, double>, 2> parts{{{kDairy, cowPart / h}, {kDairyGoats, goatPart / h}}};
    for (const auto& [t, s] : parts) {
      out.Emission(t) += x * 0.5 * 13.0 * s;
      out.Energy(t) += x * 0.5 * 220.0 * s;
    }
  }
  return out;
}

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
  const std::size_t group = Region <= 4 ? 0 : (Region <= 9 ? 1 : 2);
  const int m = ((std::max(Month, 1) - 1) % 12);
  return kMilkDivisors[group][static_cast<std::size_t>(m)];
}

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
                                  const BlockGHGRows& RemovedSuppRows) {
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
      if (v > 0.0) {
        out.Emission(k) += v * 0.01237 * RemovedSuppRows(b, k);
        out.Energy(k) += v * 0.2792 * RemovedSuppRows(b, k);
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

}  // namespace tarvo::farm
