/*
 * Estimates how much phosphorus riparian strips hold back from the runoff of the farm's other
 * blocks. CalcRiparianStrips is the entry point: for each riparian block with data it derives the
 * strip factors once, then passes them to CalcRiparianPRemoval for every block that contributes.
 * That function works through the days and adds onto RiparianStripResults by reference, so the
 * results must be zeroed first and are complete after the last source. WriteStripRows then turns
 * them into report rows. Daily water tables, block runoff and P budgets have to be filled for the
 * same case beforehand.
 */
#include "farm/processes/riparian_strip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>
#include <string>

#include "farm/data/defstream.h"
#include "farm/inputs/farm_queries.h"
#include "farm/data/float_compare.h"
#include "farm/inputs/input_predicates.h"
#include "farm/science/climate.h"
#include "farm/science/soil_parameters.h"
#include "farm/processes/soil_water_balance.h"
#include "platform/number_format.h"

// Inputs: each riparian block's strip description (entry condition, age, path length, catchment,
// condition, surface drainage, ponding, channels, contributions), and of every contributing block its
// daily runoff and water input of days 366..730, annual runoff (mm/yr), P in runoff (budget row 28 of
// P), area, model topography, soil macroporosity, drainage class and water table, and rainfall.
// Outputs: RiparianStripResults and the riparian block's other-value rows and comment of the case.

namespace tarvo::farm {

// Holds one case at a time: the next CalcRiparianStrips overwrites it, so read it before another
// case runs.
TRiparianStripResults RiparianStripResults;

namespace {

constexpr int kPastoral = 1, kTreesScrub = 7, kRiparian = 8, kWetland = 9;
constexpr int kPNutrient = 2;
constexpr int kRunoffPRow = 28;
constexpr int kMacroporosityParam = 34;
constexpr int kFlatEntry = 3;  // "Bottom of hill, flat entry": infiltration and sorption act

constexpr double kStripSlopeDegrees[5] = {0, 4, 11, 21, 31};               // model topography 1..4
constexpr double kStripEntrySlopeFactor[4] = {0, 1.0, 0.75, 0.25};         // RipEntry 1..3
constexpr double kStripManningN[5] = {0, 0.24, 0.14, 0.44, 0.34};          // condition 1..4
constexpr double kStripBypassShare[5] = {0, 0.1, 0.5, 0.7, 0.4};           // ripCondition 1..4
constexpr double kStripChannelShare[6] = {0, 0.0, 0.25, 0.5, 0.75, 1.0};   // ripRunoffChannels 1..5
constexpr double kStripSorptionFactor[6] = {0, 0.5, 0.25, 0.1, 0.0, 0.0};  // rainfall band 1..5
constexpr double kDryChannelFactor[3] = {0, 0.25, 0.75};                   // ripDryChannels 1..2
constexpr double kSorptionConstant = 2.4504422698000385;
constexpr double kSorptionPathShare = 0.8;
constexpr double kAgeLogSlope = 0.2591, kAgeIntercept = 0.9396;
constexpr double kWaterTableFactor = 0.5;
// The two shares must add up to 1, or a day without any settling would still show P removed.
constexpr double kFineShare = 0.25, kCoarseShare = 0.75;
constexpr double kFineSettling = 0.0555, kCoarseSettling = 2.803;  // per (t / y)
constexpr double kMaxRemovedShare = 0.8;                           // of the P entering on a day
constexpr double kFlowDepthExponent = 0.6;
constexpr double kHoursPerDay = 24, kSecondsPerHour = 3600;
constexpr double kM2PerHa = 10000, kMmPerM = 1000, kGPerKg = 1000;
constexpr int kStripRows = 5;  // removed, efficiency and the three shares

template <std::size_t N>
double Entry(const double (&table)[N], int index) {
  // An index outside the table reads entry 1, so the zero at index 0 is never used: condition 7
  // gives Manning's n 0.24.
  return table[(index >= 1 && index < static_cast<int>(N)) ? index : 1];
}

// One row of the riparian block's other-value list; rows past the list are not written.
void PutRow(int Case, int r, int row, std::string_view label, const std::string& text) {
  if (row < 1 || row > kOtherValueLines) return;
  ReportStringTables.BlockOtherValueLabels(Case, r, row) = std::string(label);
  ReportStringTables.BlockOtherValueTexts(Case, r, row) = text;
}

void WriteStripRows(int Case, int r) {
  const TRiparianStripResults& res = RiparianStripResults;
  // A reference, so the additions below move the block's stored row counter.
  int& count = ReportStringTables.BlockOtherValueCount(Case, r);
  const int row = count + 1;  // the counter holds the rows already written
  const double removed = res.Removed(r);
  PutRow(Case, r, row, riparian_text::Removed, platform::FormatFloat("#0", removed));
  if (removed > 0) {
    // CarriedIn covers the whole runoff, including flow that misses the strip. A share that rounds
    // to 0 is shown as "< 1": 0.4 kg of 100 kg does so.
    const int efficiency = res.CarriedIn(r) > 0 ? RoundToInt(removed / res.CarriedIn(r) * 100) : 0;
    PutRow(Case, r, row + 1, riparian_text::Efficiency,
           efficiency <= 0 ? std::string(riparian_text::BelowOne) : std::to_string(efficiency));
    const double parts = res.Settled(r) + res.Infiltrated(r) + res.Sorbed(r);
    if (parts > 0) {
      PutRow(Case, r, row + 2, riparian_text::BySettling,
             platform::FormatFloat("#0", res.Settled(r) / parts * 100));
      PutRow(Case, r, row + 3, riparian_text::ByInfiltration,
             platform::FormatFloat("#0", res.Infiltrated(r) / parts * 100));
      PutRow(Case, r, row + 4, riparian_text::BySorption,
             platform::FormatFloat("#0", res.Sorbed(r) / parts * 100));
      count += kStripRows;
    } else {
      count += 2;
    }
    ReportStringTables.BlockComments(Case, r) = std::string(riparian_text::Comment);
  } else {
    count += 1;
  }
  // PutRow drops rows past the list, but the additions above still count them; the cap keeps the
  // counter within the list.
  count = std::min(count, kOtherValueLines);
}

// The block's annual rainfall (mm). With climate-station values and an entered annual total, the
// total ratio rescales the station months, and the year is their rescaled sum.
double AnnualRainfallOf(const TBlockV6& b) {
  // Slot 0 is a filler so that the index is the month number; the sum below therefore starts one
  // past the beginning.
  const MonthValues months = {0,           b.VCSRain1,  b.VCSRain2, b.VCSRain3, b.VCSRain4,
                              b.VCSRain5,  b.VCSRain6,  b.VCSRain7, b.VCSRain8, b.VCSRain9,
                              b.VCSRain10, b.VCSRain11, b.VCSRain12};
  const double total = GetClimateTotalRatio(b.ClimateDataSource, months, b.VCSRain, b.Rain);
  // For station data with an annual total, the value is a ratio and not millimetres: 1.1 with
  // months adding to 1000 mm gives 1100 mm.
  if (!IsStationClimateSource(b.ClimateDataSource) || !IsNonZero(b.VCSRain)) return total;
  return total * std::accumulate(months.begin() + 1, months.end(), 0.0);
}

}  // namespace

double StripSlopeDegreesOf(int topography) { return Entry(kStripSlopeDegrees, topography); }

int ModelTopographyOf(const TBlockV6& block) {
  if (block.BlockType == kPastoral) return block.topography;
  if (block.BlockType == kTreesScrub) return 3;
  return 1;
}

// An entered drainage percentage takes precedence over the geometry: 40 gives 0.4, whatever the
// widths. Without it, a 30 long strip in a 120 wide valley gives 0.25.
double StripLengthFraction(int surfaceDrain, int stripLength, int valleyWidth) {
  double f = 0.0;
  if (surfaceDrain > 0)
    f = surfaceDrain / 100.0;
  else if (valleyWidth > 0)
    f = static_cast<double>(stripLength) / valleyWidth;
  // Without a valley width the strip's share of the flow is unknown: it takes none.
  return std::min(f, 1.0);
}

// The first description that applies decides, from channels through dry channels and bypass to the
// plain percentage. Runoff channels 4 give 1 - 0.75 = 0.25; 5 or more give 0, and
// CalcRiparianPRemoval then adds nothing, not even to the P carried in.
double StripFlowThroughFactor(int runoffChannels, int dryChannels, int condition, int runoffPass,
                              bool bypass) {
  if (runoffChannels > 0) return 1 - kStripChannelShare[std::min(runoffChannels, 5)];
  if (dryChannels == 1 || dryChannels == 2) return kDryChannelFactor[dryChannels];
  if (bypass) return 1 - Entry(kStripBypassShare, condition);
  return runoffPass / 100.0;
}

double StripSorptionCapacity(double pondLength, double pathLength, double k) {
  return pondLength * kSorptionPathShare * pathLength * k;
}

// None of these values depends on the source block, so one call serves all sources of a strip.
void GetRiparianStripFactors(const TBlockV6& strip, double& lengthFraction, double& flowThroughFactor,
                             double& pondLength, double& sorptionCapacity) {
  lengthFraction = StripLengthFraction(strip.ripSurfaceDrain, strip.ripStripLength, strip.ripValleyWidth);
  flowThroughFactor =
      StripFlowThroughFactor(strip.ripRunoffChannels, strip.ripDryChannels, strip.ripCondition,
                             strip.ripRunoffPass, strip.Ripconditionbypass);
  pondLength = strip.ripLengthPond / 100.0 * strip.ripStripLength;
  sorptionCapacity = StripSorptionCapacity(pondLength, strip.ripPathLength, kSorptionConstant);
}

void CalcRiparianPRemoval(TBlockV6& source, int ripEntry, int stripAge, double annualRainfall,
                          double lengthFraction, double flowThroughFactor, double pondLength,
                          double sorptionCapacity, int pathLength, double catchmentArea, int condition,
                          int /*riparianBlock*/, int sourceIndex, int /*spare*/, int contributionPercent,
                          double runoffPConc, double& removed, double& settled, double& infiltrated,
                          double& sorbed, double& carriedIn) {
  if (sourceIndex < 1 || sourceIndex > kMaxBlocks) return;
  // Written as !(x > 0) so that NaN is turned away along with zero and negatives. Each early
  // return leaves the running totals as they were.
  if (!(ModelWorkingArrays.BlockAnnualRunoff(sourceIndex) > 0) || !(flowThroughFactor > 0)) return;
  // A strip without age, ponding length, catchment or share of the flow has no storage to work with.
  if (stripAge <= 0 || !(pondLength > 0) || !(catchmentArea > 0) || !(lengthFraction > 0))
    return;

  const int band = GetRainfallBand(RoundToInt(annualRainfall));
  int soilOrder = 0, soilGroup = 0;
  GetBlockSoilOrderAndGroup(source, soilOrder, soilGroup);
  const double k = SoilParameter(kMacroporosityParam, soilOrder, soilGroup, -1,
                                 source.GetSmapSibling()->MacroPorosity1, 0, false);
  const double w = (ModelWorkingArrays.BlockDrainageSelect(sourceIndex) > 2 && source.WaterTablePresent)
                       ? kWaterTableFactor
                       : 1.0;
  // The volume that can soak in on a day, the same for each day. The age term is 0.9396 at 1 year,
  // where the logarithm is 0, and about 1.536 at 10 years; the check on stripAge above keeps the
  // logarithm defined.
  const double infiltrationCapacity =
      k * (kAgeLogSlope * std::log(static_cast<double>(stripAge)) + kAgeIntercept) / 100 * w * pondLength *
      pathLength;
  const int entry = (ripEntry >= 1 && ripEntry <= 3) ? ripEntry : 1;
  // The smallest possible angle is 4 * 0.25 = 1 degree, so tanS stays above 0 and can be divided
  // by below. Topography 3 with a flat entry gives 21 * 0.25 = 5.25 degrees.
  const double theta = StripSlopeDegreesOf(ModelTopographyOf(source)) * kStripEntrySlopeFactor[entry];
  const double tanS = std::tan(theta * std::numbers::pi / 180);
  // Manning's n describes the strip's own vegetation.
  const double n = Entry(kStripManningN, condition);
  // Bands 4 and 5 have factor 0, so nothing is sorbed at the highest rainfall.
  const double sorptionFactor = kStripSorptionFactor[std::clamp(band, 1, 5)];

  // Daily sums in grams, since m3 times g/m3 gives g; they become kilograms after the loop.
  double sumS = 0, sumI = 0, sumQ = 0, sumIn = 0;
  // Read only: a write through the daily tables makes the block's next water balance copy its days again.
  const DailyBlockTable& dailyRunoff = DailyBlockRunoff;
  const DailyBlockTable& dailyWater = DailyBlockWaterInput;
  for (int d = DaysPerYear + 1; d <= WaterBalanceDays; ++d) {
    const double rd = dailyRunoff(d, sourceIndex), wd = dailyWater(d, sourceIndex);
    if (!(rd > 0) || !(wd > 0)) continue;
    // Hours of runoff grow with the share of water that runs off: 5 mm of 20 mm gives sqrt(0.25) *
    // 24 = 12 h.
    const double duration = std::sqrt(rd / wd) * kHoursPerDay;
    // Volume in m3 from the whole catchment: 5 mm over 2 ha is 100 m3.
    const double vc = rd / kMmPerM * catchmentArea * kM2PerHa;
    const double vin = flowThroughFactor * lengthFraction * vc;
    const double q = vin / (duration * kSecondsPerHour * pondLength);
    // Manning's equation for wide shallow flow, solved for depth; this is where the exponent 3/5
    // comes from.
    const double y = std::pow(q * n / std::sqrt(tanS), kFlowDepthExponent);
    const double a1 = y * pondLength * pathLength;
    const double a2 = y / tanS * y * pondLength / 2;
    // Water held on the strip is the sheet a1 plus the wedge a2 ponded against the slope; the
    // wedge counts for at most as much as the sheet.
    const double v = a2 > a1 ? 2 * a1 : a1 + a2;
    // A ratio of held water to the day's inflow, not a time in seconds.
    const double t = v / vin;
    const double pin = vin * runoffPConc;
    // P concentration left after settling, worked out as if each fraction were all the P; the
    // shares come in at s. With t / y = 1 the fine part keeps 0.946 and the coarse 0.061, so about
    // 72% settles.
    double cf = runoffPConc * std::exp(-kFineSettling * t / y);
    double cc = runoffPConc * std::exp(-kCoarseSettling * t / y);
    // Clearing tiny remainders lets the tests against 0 below skip a fraction that has settled
    // out.
    if (IsZero(cf)) cf = 0;
    if (IsZero(cc)) cc = 0;
    double s = pin - (vin * kFineShare * cf + vin * kCoarseShare * cc);
    double in = 0, sorb = 0;
    if (ripEntry == kFlatEntry) {
      const double through = std::min(infiltrationCapacity, vin);
      // Ends as the fine fraction's infiltrated amount whenever cf is not 0, because fine is
      // handled after coarse; the sorption step relies on that order.
      double last = 0;
      if (cc != 0) {
        last = through * cc;
        in += last;
      }
      if (cf != 0) {
        last = through * cf;
        in += last;
      }
      // Infiltration can take no more than settling left; when it takes everything, sorption stays
      // 0.
      if (IsZeroOrNegative(pin - s - in)) {
        in = pin - s;
      } else {
        const double fine = std::max(vin * kFineShare * cf - last, 0.0);
        // The capacity limits first, then rainfall scales: 100 g of fine P, capacity 60 and band 2
        // give 60 * 0.25 = 15 g.
        sorb = std::min(fine, sorptionCapacity) * sorptionFactor;
        if (IsZeroOrNegative(pin - s - in - sorb)) sorb = pin - s - in;
      }
    }
    const double total = s + in + sorb;
    // Scaling all three alike keeps their proportions: 70, 20 and 10 g of 100 g become 56, 16 and
    // 8. With no P entering, the total is 0 and the division is not reached.
    if (total > kMaxRemovedShare * pin) {
      const double scale = kMaxRemovedShare * pin / total;
      s *= scale;
      in *= scale;
      sorb *= scale;
    }
    sumS += s;
    sumI += in;
    sumQ += sorb;
    // Uses vc rather than vin, so if half the runoff reaches the strip, the 80% limit allows an
    // efficiency of 40% at most.
    sumIn += vc * runoffPConc;
  }
  // Applies the source's percentage and turns grams into kilograms: 500000 g at 20% is 100 kg.
  const double c = contributionPercent / 100.0 / kGPerKg;
  removed += (sumS + sumI + sumQ) * c;
  settled += sumS * c;
  infiltrated += sumI * c;
  sorbed += sumQ * c;
  carriedIn += sumIn * c;
}

void CalcRiparianStrips(TFarmDataV6& Farm, int Case) {
  TRiparianStripResults& res = RiparianStripResults;
  // Must come before the loops, as the removal only adds; blocks skipped below then report 0.
  for (PerBlock<double>* t : {&res.Removed, &res.Settled, &res.Infiltrated, &res.Sorbed, &res.CarriedIn})
    t->Fill(0.0);
  const TModelWorkingArrays& w = ModelWorkingArrays;
  // The smallest of the three counts keeps both the array indexes and the child lookups in range.
  const int blocks = std::min({w.ModelBlockCount, kMaxBlocks, ChildCountOfClass<TBlockV6>(&Farm)});
  std::array<bool, kMaxBlocks + 1> contributing{};
  for (int s = 1; s <= blocks; ++s)
    contributing[s] = w.ModelBlockTypes(s) != kRiparian && w.ModelBlockTypes(s) != kWetland;

  for (int r = 1; r <= blocks; ++r) {
    if (w.ModelBlockTypes(r) != kRiparian) continue;
    // Blocks are numbered from 1, the farm's children from 0.
    TBlockV6& strip = *ChildOfClass<TBlockV6>(&Farm, r - 1);
    if (!HasRiparianData(strip)) continue;
    double lengthFraction = 0, flowThrough = 0, pondLength = 0, sorptionCapacity = 0;
    GetRiparianStripFactors(strip, lengthFraction, flowThrough, pondLength, sorptionCapacity);
    std::array<int32_t, kBlockDim> contributions{};
    for (int slot = 0; slot <= kMaxBlocks; ++slot) contributions[slot] = strip.GetRipBlockContribution(slot);
    // Decided for the strip as a whole: once any contribution is entered, a block without one
    // counts as none instead of falling back to its area.
    const bool given = AnyBlockContribution(contributions);

    for (int s = 1; s <= blocks; ++s) {
      const double runoff = w.BlockAnnualRunoff(s);
      if (!contributing[s] || !(runoff > 0)) continue;
      // 1 kg/ha in 1 mm is 1000 g in 10 m3, hence the 100: 0.9 kg/ha in 300 mm is 0.3 g/m3. The
      // check above rules out zero runoff.
      const double runoffPConc =
          BlockNutrientBudget(Case, s, kPNutrient, kRunoffPRow) / runoff * 100;  // g/m3
      // The fallback is the block's whole-number percentage of farm area: 30 of 200 ha gives 15,
      // while a 0.3% block rounds to 0 and is skipped.
      int contribution = contributions[s];
      if (!given)
        contribution =
            w.ModelTotalFarmArea > 0 ? RoundToInt(w.ModelBlockAreas(s) / w.ModelTotalFarmArea * 100) : 0;
      if (contribution <= 0) continue;
      TBlockV6& source = *ChildOfClass<TBlockV6>(&Farm, s - 1);
      // Rainfall of the source block, not of the strip, picks the sorption band.
      const double rainfall = AnnualRainfallOf(source);
      CalcRiparianPRemoval(source, strip.RipEntry, strip.ripStripAge, rainfall, lengthFraction, flowThrough,
                           pondLength, sorptionCapacity, strip.ripPathLength, strip.ripCatchArea,
                           strip.ripCondition, r, s, 0, contribution, runoffPConc, res.Removed(r),
                           res.Settled(r), res.Infiltrated(r), res.Sorbed(r), res.CarriedIn(r));
    }
    // Runs once all sources are added. It appends after the rows already counted, so it must run
    // once per strip and case.
    WriteStripRows(Case, r);
  }
}

}  // namespace tarvo::farm
