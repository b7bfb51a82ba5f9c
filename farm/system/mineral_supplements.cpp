/*
 * Turns the mineral products and salt blocks entered for the farm into kg of nutrient per animal
 * type. The split runs first and overwrites the per-type fields of the non-dairy types, so the
 * table loop can then read dairy and non-dairy types alike. Both steps walk kTypeMinerals, whose
 * member pointers tie an animal type to its TFarmDataV6 fields. The stock units and the dairy cow
 * number in ModelWorkingArrays have to be set beforehand.
 */
#include "farm/system/mineral_supplements.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "farm/data/float_compare.h"

namespace tarvo::farm {

namespace {

// Nutrient positions of the per-type table.
constexpr int kN = 1, kP = 2, kK = 3, kS = 4, kCa = 5, kMg = 6, kNa = 7;

// Element fractions of the mineral products.
constexpr double kMgOfMgO = 0.6;
constexpr double kMgOfMgCl = 0.145;
constexpr double kMgOfMgSO4 = 0.099;
constexpr double kSOfMgSO4 = 0.13;
constexpr double kNaOfSalt = 0.39;
constexpr double kCaOfLimeFlour = 0.33;
constexpr double kNOfNProduct = 0.46;

// Magnesium drench codes that are not magnesium oxide.
constexpr int32_t kDrenchMgSO4 = 2;
constexpr int32_t kDrenchMgCl = 3;

constexpr double kDaysPerWeek = 7.0;
constexpr double kGramsPerKg = 1000.0;

using IntField = int32_t TFarmDataV6::*;
using DoubleField = double TFarmDataV6::*;
using TextField = std::string TFarmDataV6::*;

// One salt or mineral block record: weight (kg) and contents in %.
enum BlockValue {
  // The order has to match the pointer list in TARVO_SALT_BLOCK_, which fills Values by position.
  // S stands before K here, unlike in the nutrient positions, so the two index sets can't be
  // mixed.
  kWt,
  kBlockN,
  kBlockP,
  kBlockS,
  kBlockK,
  kBlockCa,
  kBlockMg,
  kBlockNa,
  kBlockCl,
  kBlockValues
};

// Holds pointers to members, not values, so that one routine can read or write the block of
// whichever type it is given through Farm.*pointer.
struct SaltBlockFields {
  IntField Type;
  IntField Rate;
  TextField Name;
  std::array<DoubleField, kBlockValues> Values;
};

// The mineral products entered as kg a year.
enum Product { kMgO, kMgCl, kMgSO4, kSalt, kLimeFlour, kPProduct, kNProduct, kProducts };

// Totals is indexed by Product, so TARVO_MINERALS_ has to list its fields in the order of that
// enum.
struct MineralFields {
  int Type;  // animal type; 0 for non-dairy stock as a whole
  std::array<IntField, kProducts> Totals;
  std::array<SaltBlockFields, 2> Blocks;
};

// Builds field names by pasting: s = dairy and b = 1 give saltblocktype_dairy1 and salt_dairy1Wt.
// A misspelt or renamed field therefore fails at compile time.
#define TARVO_SALT_BLOCK_(s, b)                                                                              \
  SaltBlockFields {                                                                                          \
    &TFarmDataV6::saltblocktype_##s##b, &TFarmDataV6::saltblockrate_##s##b, &TFarmDataV6::salt_##s##b##Name, \
    {                                                                                                        \
      &TFarmDataV6::salt_##s##b##Wt, &TFarmDataV6::salt_##s##b##N, &TFarmDataV6::salt_##s##b##P,             \
          &TFarmDataV6::salt_##s##b##S, &TFarmDataV6::salt_##s##b##K, &TFarmDataV6::salt_##s##b##Ca,         \
          &TFarmDataV6::salt_##s##b##Mg, &TFarmDataV6::salt_##s##b##Na, &TFarmDataV6::salt_##s##b##Cl        \
    }                                                                                                        \
  }

#define TARVO_MINERALS_(type, s)                                                                     \
  MineralFields {                                                                                    \
    type, {&TFarmDataV6::TotalMgO##s,  &TFarmDataV6::TotalMgCl##s,      &TFarmDataV6::TotalMgSO4##s, \
           &TFarmDataV6::TotalSalt##s, &TFarmDataV6::TotalLimeFlour##s, &TFarmDataV6::TotalP##s,     \
           &TFarmDataV6::TotalN##s},                                                                 \
    {                                                                                                \
      TARVO_SALT_BLOCK_(s, 1), TARVO_SALT_BLOCK_(s, 2)                                               \
    }                                                                                                \
  }

// Outdoor pigs (type 7) have no mineral inputs.
const std::array<MineralFields, 7> kTypeMinerals{TARVO_MINERALS_(1, dairy), TARVO_MINERALS_(2, dairyrep),
                                                 TARVO_MINERALS_(3, sheep), TARVO_MINERALS_(4, beef),
                                                 TARVO_MINERALS_(5, deer),  TARVO_MINERALS_(6, dairygoat),
                                                 TARVO_MINERALS_(8, other)};
// Source record of the split only. It stays out of kTypeMinerals, so its type 0 never becomes a
// row index of the nutrient table.
const MineralFields kNonDairyMinerals = TARVO_MINERALS_(0, nondairy);

#undef TARVO_MINERALS_
#undef TARVO_SALT_BLOCK_

constexpr int kOutdoorPigs = 7;

// A record counts as unused only when both type and rate are zero; either one alone keeps its
// name, weight and contents.
void ClearEmptySaltBlock(TFarmDataV6& Farm, const SaltBlockFields& Block) {
  if (Farm.*Block.Type != 0 || Farm.*Block.Rate != 0) return;
  (Farm.*Block.Name).clear();
  for (DoubleField value : Block.Values) Farm.*value = 0.0;
}

// The rounded parts of Total for the non-dairy types, the remainder added to the largest share.
PerType<int32_t> SplitByShares(const PerType<double>& Shares, int32_t Total) {
  // Type 7 gets no value in the loop, yet AddRoundingRemainder sums types 2..8, so the table has
  // to start at zero. A total of 100 over three equal shares gives 33 each, and the missing 1
  // makes the first of them 34.
  PerType<int32_t> values;
  for (const MineralFields& type : kTypeMinerals)
    if (type.Type != 1) values(type.Type) = RoundToInt(Total * Shares(type.Type));
  AddRoundingRemainder(Shares, Total, values);
  return values;
}

// Adds to the row, so the product totals must already be in it. A weight of 25 with 8 % Na at a
// rate of 10 adds 25 * 8 / 100 * 10 = 20 kg of Na. The chloride content isn't used.
void AddSaltBlock(const TFarmDataV6& Farm, const SaltBlockFields& Block, TypeByNutrient& Table, int Type) {
  const double weight = Farm.*Block.Values[kWt];
  if (!IsPositive(weight)) return;
  const double rate = Farm.*Block.Rate;
  constexpr std::array<std::pair<int, int>, 7> kContents{{{kN, kBlockN},
                                                          {kP, kBlockP},
                                                          {kK, kBlockK},
                                                          {kS, kBlockS},
                                                          {kCa, kBlockCa},
                                                          {kMg, kBlockMg},
                                                          {kNa, kBlockNa}}};
  for (const auto& [nutrient, value] : kContents) {
    const double content = Farm.*Block.Values[value];
    if (IsPositive(content)) Table(Type, nutrient) += weight * content / 100.0 * rate;
  }
}

// kg of a product drenched to the dairy herd: cows x rate per cow a day x weeks of 7 days, in g.
double DrenchedKg(int32_t Cows, int32_t Rate, int32_t Weeks) {
  // The cast on the first factor makes the whole product 64-bit, as large herds could overflow 32
  // bits. 500 cows at 20 for 30 weeks give 300,000, which times 7 / 1000 is 2100 kg.
  const int64_t grams = static_cast<int64_t>(Cows) * Rate * Weeks;
  return static_cast<double>(grams) * kDaysPerWeek / kGramsPerKg;
}

// Adds to row 1 and so has to run after CalcMineralSupplements has assigned that row. A magnesium
// source of zero or less means no magnesium drench, and positive codes other than 2 and 3 count as
// magnesium oxide.
void AddDairyDrenchAndDust(const TFarmDataV6& Farm, TypeByNutrient& Table) {
  const int32_t cows = ModelWorkingArrays.ModelDairyCowNumber;
  if (Farm.Mgsourcedairy > 0) {
    const double q = DrenchedKg(cows, Farm.Mgratedairy, Farm.Mgweekdairy);
    if (Farm.Mgsourcedairy == kDrenchMgSO4) {
      Table(1, kMg) += kMgOfMgSO4 * q;
      Table(1, kS) += kSOfMgSO4 * q;
    } else if (Farm.Mgsourcedairy == kDrenchMgCl) {
      Table(1, kMg) += kMgOfMgCl * q;
    } else {
      Table(1, kMg) += kMgOfMgO * q;
    }
  }
  // Salt and lime flour have no source code to test; a zero rate or zero weeks makes the term
  // vanish.
  Table(1, kNa) += kNaOfSalt * DrenchedKg(cows, Farm.Naratedairy, Farm.Naweekdairy);
  Table(1, kCa) += kCaOfLimeFlour * DrenchedKg(cows, Farm.Caratedairy, Farm.Caweekdairy);
  // The dust amounts are used as kg of product as they stand, without cow number or weeks.
  Table(1, kMg) += kMgOfMgO * Farm.Mgdustratedairy;
  Table(1, kNa) += kNaOfSalt * Farm.Nadustratedairy;
  Table(1, kCa) += kCaOfLimeFlour * Farm.Cadustratedairy;
}

}  // namespace

// Starts at 2 because dairy takes no part in the split. If no share is above another, as when all
// are zero, the result is 2.
int IndexOfLargestShare(const PerType<double>& Shares) {
  int largest = 2;
  for (int t = 3; t <= kAnimalTypes; ++t)
    if (CompareFloat(Shares(t), Shares(largest)) > 0) largest = t;
  return largest;
}

// The remainder can be negative. A total of 10 over shares 0.36, 0.37 and 0.27 rounds to 4, 4 and
// 3, so the 0.37 share gives one back and the parts become 4, 3 and 3.
void AddRoundingRemainder(const PerType<double>& Shares, double Total, PerType<int32_t>& Values) {
  double sum = 0.0;
  for (int t = 2; t <= kAnimalTypes; ++t) sum += Values(t);
  if (CompareFloat(Total, sum) != 0) Values(IndexOfLargestShare(Shares)) += RoundToInt(Total - sum);
}

void SplitNonDairyMinerals(TFarmDataV6& Farm) {
  // Entry 0 of kTypeMinerals is dairy. The tidying comes before the stock unit test, so it also
  // happens on farms without non-dairy stock.
  for (const SaltBlockFields& block : kTypeMinerals[0].Blocks) ClearEmptySaltBlock(Farm, block);
  for (const SaltBlockFields& block : kNonDairyMinerals.Blocks) ClearEmptySaltBlock(Farm, block);

  const auto& units = ModelWorkingArrays.AnimalTypeStockUnits;
  double total = 0.0;
  for (const MineralFields& type : kTypeMinerals)
    if (type.Type != 1) total += units(type.Type);
  // Without non-dairy stock units there is nothing to divide by, and the per-type fields keep
  // their values.
  if (!IsPositive(total)) return;

  PerType<double> shares;
  for (int t = 2; t <= kAnimalTypes; ++t) shares(t) = units(t) / total;
  // Pig units are not in total, so leaving this share in would push the sum above 1. It could also
  // be the largest and draw the rounding remainder to a type that has no fields to store it.
  shares(kOutdoorPigs) = 0.0;

  for (int p = 0; p < kProducts; ++p) {
    const int32_t amount = Farm.*kNonDairyMinerals.Totals[p];
    // A product with no non-dairy total leaves the per-type amounts as entered, unlike the salt
    // blocks below, which are cleared in either case.
    if (amount <= 0) continue;
    const PerType<int32_t> parts = SplitByShares(shares, amount);
    for (const MineralFields& type : kTypeMinerals)
      if (type.Type != 1) Farm.*type.Totals[p] = parts(type.Type);
  }

  for (std::size_t b = 0; b < kNonDairyMinerals.Blocks.size(); ++b) {
    const SaltBlockFields& source = kNonDairyMinerals.Blocks[b];
    // Clearing comes before the rate test so that records from an earlier split can't survive when
    // the non-dairy block has been removed.
    for (const MineralFields& type : kTypeMinerals) {
      if (type.Type == 1) continue;
      const SaltBlockFields& target = type.Blocks[b];
      Farm.*target.Rate = 0;
      Farm.*target.Type = 0;
      for (DoubleField value : target.Values) Farm.*value = 0.0;
    }
    const int32_t rate = Farm.*source.Rate;
    if (rate <= 0) continue;
    const PerType<int32_t> parts = SplitByShares(shares, rate);
    for (const MineralFields& type : kTypeMinerals) {
      if (type.Type == 1) continue;
      const SaltBlockFields& target = type.Blocks[b];
      Farm.*target.Rate = parts(type.Type);
      // A type whose part rounds to zero keeps the cleared record.
      if (Farm.*target.Rate <= 0) continue;
      Farm.*target.Type = Farm.*source.Type;
      // Weight and percentages describe one block and are copied whole; only the rate is divided.
      for (int v = 0; v < kBlockValues; ++v) Farm.*target.Values[v] = Farm.*source.Values[v];
    }
  }
}

void CalcMineralSupplements(TFarmDataV6& Farm) {
  TypeByNutrient& table = ModelWorkingArrays.MineralSupplementNutrient;
  // Row 7 is not written below, so this fill is what leaves it at zero.
  table.Fill(0.0);
  SplitNonDairyMinerals(Farm);
  for (const MineralFields& type : kTypeMinerals) {
    const int t = type.Type;
    auto total = [&](Product p) { return static_cast<double>(Farm.*type.Totals[p]); };
    // These rows are assigned, not added to, which is why the drench, dust and salt blocks follow
    // them.
    table(t, kMg) = kMgOfMgO * total(kMgO) + kMgOfMgCl * total(kMgCl) + kMgOfMgSO4 * total(kMgSO4);
    table(t, kS) = kSOfMgSO4 * total(kMgSO4);
    table(t, kNa) = kNaOfSalt * total(kSalt);
    table(t, kCa) = kCaOfLimeFlour * total(kLimeFlour);
    table(t, kP) = total(kPProduct);
    table(t, kN) = kNOfNProduct * total(kNProduct);
    if (t == 1) AddDairyDrenchAndDust(Farm, table);
    for (const SaltBlockFields& block : type.Blocks) AddSaltBlock(Farm, block, table, t);
  }
}

}  // namespace tarvo::farm
