/*
 * Works out a parcel's revenue, cost, margin and eleven indicators by adding up its land uses.
 * ComputeEconomics takes the region as the table row and passes one Totals through the pastoral
 * uses, crops and forestry, in that order. A land use names the first column of its block, and its
 * rates lie at fixed offsets from there, so a block number must match the table it is used with.
 * Tables have to be filled through StoreRow beforehand, since cells start at 0.
 */
#include "catchment/economics.h"

namespace tarvo::catchment {
namespace {

constexpr int kForestAreaItem = 11;
constexpr int kPastoral4AreaItem = 18;
constexpr int kForestVolumeItem = 80;
constexpr int kSheepBeefTableItem = 81;
constexpr int kLoadFactorItem = 86;
constexpr int kForestSteepSlopeClass = 4;  // steeper classes read the second forestry block

constexpr float kSquareMetresPerHa = 10000;
constexpr float kPercent = 100;
constexpr float kPerThousand = 1000;
constexpr float kPerMillion = 1000000;
constexpr float kForestCostYears = 28;  // divisor of the spread forestry cost terms

// Table takes the fixed cost per ha from column b+2 of the main table; Drystock computes it from
// the yield and leaves that column unread.
enum class FixedCost { Table, Drystock };

struct PastoralUse {
  int block;
  int areaItem;
  int shareItem;  // 0: the whole area
  FixedCost fixed;
};

struct CropUse {
  int block;
  int areaItem;
};

// Crops of the second pair: onion, potato, grape, kiwifruit, apple, maize.
constexpr CropUse kCrops[] = {{132, 43}, {158, 44}, {28, 47}, {54, 45}, {80, 46}, {184, 42}};

constexpr PastoralUse kDairy{2, 14, 56, FixedCost::Table};
constexpr PastoralUse kSheepBeefFirst{28, 16, 60, FixedCost::Drystock};
// Block 288 lies beyond the 136 columns of the first pair, where At would give 0, so this entry
// needs the second pair.
constexpr PastoralUse kSheepBeefSecond{288, 16, 60, FixedCost::Drystock};
constexpr PastoralUse kHill{54, 17, 65, FixedCost::Drystock};
constexpr PastoralUse kPastoral4{80, kPastoral4AreaItem, 0, FixedCost::Drystock};
constexpr PastoralUse kDeer{106, 15, 73, FixedCost::Table};

struct Totals {
  EconomicResults r;
  void Add(float revenue, float cost, float margin, const std::array<float, 12>& ind) {
    r.Revenue += revenue;
    r.Cost += cost;
    r.Margin += margin;
    for (int i = 1; i <= 11; ++i) r.Indicator[i] += ind[i];
  }
};

// Indicators of a pastoral land use or crop: main-table rates T(b+4), T(b+5), second-table Tb(b..b+8).
std::array<float, 12> TableIndicators(const EconomicsTable& t, const EconomicsTable& tb, int row, int b,
                                      float rev, float q) {
  auto T = [&](int c) { return t.At(row, c); };
  auto Tb = [&](int c) { return tb.At(row, c); };
  std::array<float, 12> ind{};
  ind[1] = T(b + 4) * rev;
  ind[2] = Tb(b + 8) * rev / kPerMillion;
  ind[3] = T(b + 5) * rev / kPerMillion;
  ind[4] = Tb(b) * rev / kPerMillion;
  ind[5] = Tb(b + 1) * rev / kPerMillion;
  ind[6] = q;
  ind[7] = Tb(b + 3) * q;
  ind[8] = Tb(b + 4) * rev;
  ind[9] = Tb(b + 5) * rev;
  ind[10] = Tb(b + 6) * rev / kPerMillion;
  ind[11] = Tb(b + 7) * rev / kPerThousand;
  return ind;
}

void AddPastoral(Totals& totals, const EconomicsTable& t, const EconomicsTable& tb, int row,
                 const PastoralUse& use, const CatchmentInputRecord& rec) {
  float area = rec.R(use.areaItem) / kSquareMetresPerHa;
  // 50000 square metres are 5 ha; a share of 40 percent leaves 2 ha.
  if (use.shareItem) area = area * rec.R(use.shareItem) / kPercent;
  const float k = rec.R(kLoadFactorItem);
  const int b = use.block;
  const float y = t.At(row, b);
  const float price = t.At(row, b + 1);
  const float variable = t.At(row, b + 3);
  const float fixed = use.fixed == FixedCost::Table ? t.At(row, b + 2) : DrystockFixedCost(y);
  const float revenue = price * y * area * k;
  const float cost = (fixed + variable * y) * area * k;
  // Formed from the per-hectare terms, not as revenue minus cost, so rounding may make the last
  // digits differ from that difference.
  const float margin = (price * y - fixed - variable * y) * area * k;
  // Based on yield: a rate of 200 at yield 10 over 2 ha with load factor 1 gives q = 4.
  const float q = tb.At(row, b + 2) * y / kPerThousand * area * k;
  totals.Add(revenue, cost, margin, TableIndicators(t, tb, row, b, revenue, q));
}

void AddCrop(Totals& totals, const EconomicsTable& t, const EconomicsTable& tb, int row, const CropUse& use,
             const CatchmentInputRecord& rec) {
  const float area = rec.R(use.areaItem) / kSquareMetresPerHa;
  const int b = use.block;
  const float revenue = t.At(row, b + 1) * area;
  const float cost = t.At(row, b + 2) * area;
  const float margin = (t.At(row, b + 1) - t.At(row, b + 2)) * area;
  // Crops take q from revenue, not yield: rate 5 on a revenue of 200000 gives 1. Area share and
  // load factor play no part.
  const float q = tb.At(row, b + 2) * revenue / kPerMillion;
  totals.Add(revenue, cost, margin, TableIndicators(t, tb, row, b, revenue, q));
}

void AddForestry(Totals& totals, const EconomicsTable& f, int row, const CatchmentInputRecord& rec,
                 const ParcelValues& parcel) {
  // Classes up to 4 read within columns 2 to 21, steeper ones within 28 to 47; the offsets are the
  // same in both blocks.
  const int b = parcel.SlopeClass <= kForestSteepSlopeClass ? 2 : 28;
  auto F = [&](int c) { return f.At(row, c); };
  const float area = rec.R(kForestAreaItem) / kSquareMetresPerHa;
  const float revenue = F(b) * area;
  // F(b+3) and the volume term are each multiplied by F(b+5) and divided by 28: F(b+3) = 1400 with
  // F(b+5) = 2 adds 100 per ha.
  const float cost = (F(b + 1) + F(b + 2) + F(b + 3) * F(b + 5) / kForestCostYears +
                      rec.R(kForestVolumeItem) * F(b + 4) / kPerThousand * F(b + 5) / kForestCostYears) *
                     area;
  const float margin = revenue - cost;
  const float q = F(b + 14) * revenue / kPerMillion;
  std::array<float, 12> ind{};
  ind[1] = F(b + 6) * revenue;
  ind[2] = F(b + 7) * revenue / kPerMillion;
  ind[3] = F(b + 8) * revenue / kPerMillion;
  ind[4] = F(b + 12) * revenue / kPerMillion;
  ind[5] = F(b + 13) * revenue / kPerMillion;
  ind[6] = q;
  ind[7] = F(b + 15) * q;
  ind[8] = F(b + 16) * revenue;
  ind[9] = F(b + 17) * revenue;
  ind[10] = F(b + 18) * revenue / kPerMillion;
  ind[11] = F(b + 19) * revenue / kPerThousand;
  totals.Add(revenue, cost, margin, ind);
}

}  // namespace

bool EconomicsTable::StoreRow(int key, const std::vector<std::optional<float>>& values) {
  if (key < 1 || key > kEconomicsRows) return false;
  // values[0] belongs to column 2, hence c - 2. A short row leaves its remaining cells as they
  // were, and surplus values are ignored.
  for (int c = 2; c <= columnsRead_ && c - 2 < static_cast<int>(values.size()); ++c)
    if (values[c - 2]) cells_[static_cast<size_t>(key) * (columnStorage_ + 1) + c] = *values[c - 2];
  return true;
}

float EconomicsTable::At(int row, int column) const {
  if (row < 1 || row > kEconomicsRows || column < 1 || column > columnStorage_) return 0;
  // Row 0 and column 0 are allocated but unused, which lets keys and column numbers index
  // directly: with 136 columns, row 2 column 3 is cell 277.
  return cells_[static_cast<size_t>(row) * (columnStorage_ + 1) + column];
}

// A cubic in nested form; a yield of 10 gives about 123.88.
float DrystockFixedCost(float y) { return ((0.0827f * y - 0.5883f) * y + 10.022f) * y - 0.2138f; }

EconomicResults ComputeEconomics(const EconomicsTables& tables, const CatchmentInputRecord& rec,
                                 const ParcelValues& parcel) {
  Totals totals;
  const int row = parcel.Region;
  AddPastoral(totals, tables.Main1, tables.Second1, row, kDairy, rec);
  // One of the two table pairs is used, never both, so the sheep and beef area counts once.
  if (rec.R(kSheepBeefTableItem) > 0)
    AddPastoral(totals, tables.Main1, tables.Second1, row, kSheepBeefFirst, rec);
  else
    AddPastoral(totals, tables.Main2, tables.Second2, row, kSheepBeefSecond, rec);
  AddPastoral(totals, tables.Main1, tables.Second1, row, kHill, rec);
  if (rec.R(kPastoral4AreaItem) > 0) AddPastoral(totals, tables.Main1, tables.Second1, row, kPastoral4, rec);
  AddPastoral(totals, tables.Main1, tables.Second1, row, kDeer, rec);
  for (const auto& crop : kCrops) AddCrop(totals, tables.Main2, tables.Second2, row, crop, rec);
  AddForestry(totals, tables.Forestry, row, rec, parcel);
  return totals.r;
}

}  // namespace tarvo::catchment
