/*
 * Turns one parcel's input items and computed results into the records of four tables, then into
 * comma-separated text. The area fractions reach the record builder through the results structure,
 * so they must be filled in before tables 1, 2 and 4 are built. Column order is simply the order
 * in which values are appended. The formatter knows nothing of the tables and wraps at the count
 * it is given.
 */
#include "catchment/result_tables.h"

#include <algorithm>

#include "platform/fortran_io.h"

namespace tarvo::catchment {
namespace {

constexpr float kPerMillion = 1000000;  // m2 to km2
constexpr float kPerThousand = 1000;    // kg to t, mm to m
constexpr float kPercent = 100;
constexpr int kTotalAreaItem = 9;
constexpr int kAdjustedForestItem = 33;
// Record layout: 4(I8,','),F6.4,',',n(G16.6,',').
constexpr int kIntegerWidth = 8;
constexpr int kFixedWidth = 6, kFixedDecimals = 4;
constexpr int kGeneralWidth = 16, kGeneralDigits = 6;
constexpr size_t kMostGeneralValues = 41;  // table 2

}  // namespace

AreaFractions ComputeAreaFractions(const CatchmentInputRecord& r) {
  auto I = [&](int item) { return r.R(item); };
  AreaFractions f;
  const float a = I(kTotalAreaItem);
  // Without a total area there are no shares: all five stay 0 and the divisions below are not
  // reached.
  if (a == 0) return f;
  // Item 76 is the percentage of item 11 left out: with item 11 at 200 and item 76 at 25, 150 is
  // counted.
  const float combined = I(10) + I(11) * (kPercent - I(76)) / kPercent + I(12);
  f.F1 = combined / a;
  f.F2 = (I(75) * I(15) / kPercent - I(76) * I(11) / kPercent + I(77) * (I(76) * I(11) / kPercent) +
          I(59) * I(14) / kPercent + I(63) * I(16) / kPercent + I(67) * I(17) / kPercent +
          I(71) * I(18) / kPercent + I(19)) /
         a;
  f.F3 = I(20) / a;
  // What remains of the whole. Items 14 to 18 count in full here, not by percentage as in F2 and
  // F5, and a sum above 1 gives 0 instead of a negative share.
  f.F4 = std::max(0.0f, 1 - f.F3 - f.F1 - (I(15) + I(14) + I(16) + I(17) + I(18) + I(19)) / a - I(49) / a);
  f.F5 = (I(73) * I(15) / kPercent + combined + I(61) * I(16) / kPercent + I(65) * I(17) / kPercent +
          I(69) * I(18) / kPercent + I(49) + I(57) * I(14) / kPercent + I(29)) /
         a;
  return f;
}

ResultRecord ResultTableRecord(int table, CatchmentInputRecord& w, const ParcelResults& res) {
  auto I = [&](int item) { return w.R(item); };
  auto km2 = [&](int item) { return I(item) / kPerMillion; };
  const FarmLoads& l = res.Loads;
  const EconomicResults& e = res.Economics;
  const AreaFractions& f = res.Fractions;

  ResultRecord rec;
  rec.Ids = {w.I(1), w.I(2), w.I(3), w.I(4)};
  rec.Fixed = I(5);
  std::vector<float>& g = rec.General;
  g.reserve(kMostGeneralValues);
  auto add = [&](std::initializer_list<float> values) {
    for (float v : values) g.push_back(v);
  };
  auto common = [&] { add({I(6), I(7), I(8), I(9)}); };

  switch (table) {
    case 1:
      common();
      add({I(50),
           km2(10),
           I(11) / kPerMillion * (kPercent - I(76)) / kPercent,
           km2(12),
           km2(13),
           I(56) * I(14) / kPerMillion / kPercent,
           I(15) / kPerMillion * I(72) / kPercent,
           I(60) * I(16) / kPerMillion / kPercent,
           I(64) * I(17) / kPerMillion / kPercent,
           I(68) * I(18) / kPerMillion / kPercent,
           km2(19),
           km2(20),
           km2(21),
           km2(49),
           f.F5 * I(22),
           I(23),
           I(24),
           res.TotalLoadN / kPerThousand,
           l.FarmLoadP / kPerThousand,
           I(25),
           I(38) / kPerThousand,
           I(27),
           l.DairyN / kPerThousand,
           l.SheepBeefN / kPerThousand,
           l.HillN / kPerThousand,
           l.DeerN / kPerThousand});
      break;
    case 2:
      // Item 28 comes between items 8 and 9, so the shared leading columns cannot be used here.
      add({I(6), I(7), I(8), I(28), I(9), I(51), I(24), l.FarmLoadP / kPerThousand,
           I(57) * I(14) / kPerMillion / kPercent, km2(31), km2(29), km2(49), f.F5 * I(22), I(26),
           I(38) / kPerThousand, I(27), e.Revenue, e.Cost, e.Margin});
      for (int i = 1; i <= 11; ++i) g.push_back(e.Indicator[i]);
      // The two totals stay in kg while the loads after them are in t: a FarmLoadP of 2500 is 2.5
      // in the earlier column and 2500 here.
      add({res.TotalLoadN, l.FarmLoadP, l.DairyP / kPerThousand, l.SheepBeefP / kPerThousand,
           l.HillP / kPerThousand, l.DeerP / kPerThousand, km2(14), km2(16), km2(17), km2(15)});
      break;
    case 3: {
      common();
      const float adjusted = (I(33) - I(11) + I(11) * (kPercent - I(76)) / kPercent) / kPerMillion;
      // Item 33 is read in m2 but stored back in km2, so building table 3 twice from one record
      // would scale it twice. With items 33, 11 and 76 at 5000000, 2000000 and 25, it becomes 4.5.
      w.Set(kAdjustedForestItem, adjusted);
      add({km2(13), km2(32), adjusted, I(34), I(38) / kPerThousand, I(27), I(92)});
      break;
    }
    case 4:
      common();
      add({I(48), I(25), f.F1, f.F2, f.F3, f.F4, 1.0f});
      break;
    default:
      break;
  }
  return rec;
}

std::string FormatResultRecord(const ResultRecord& record, int generalPerLine) {
  namespace fortran = platform::fortran;
  std::string out;
  for (int32_t id : record.Ids) {
    fortran::AppendI(out, id, kIntegerWidth);
    out += ',';
  }
  fortran::AppendF(out, record.Fixed, kFixedWidth, kFixedDecimals);
  out += ',';
  int onLine = 0;
  for (float v : record.General) {
    // Breaking before a value, not after one, avoids an empty line when the last line is exactly
    // full: 11 values at 9 per line give 9 and 2, at 11 a single line.
    if (onLine == generalPerLine) {
      out += '\n';
      onLine = 0;
    }
    fortran::AppendG(out, v, kGeneralWidth, kGeneralDigits);
    out += ',';
    ++onLine;
  }
  out += '\n';
  return out;
}

}  // namespace tarvo::catchment
