#include "farm/system/feed_supply.h"

#include <array>

#include "farm/data/feed_pass_tables.h"
#include "farm/data/float_compare.h"
#include "farm/science/option_lists.h"
#include "platform/number_format.h"

namespace tarvo::farm {
namespace {

namespace text = feed_supply_text;

constexpr int kOutdoorPigs = 7;     // balanced by the outdoor pig model, never here
constexpr double kAllOff = 100.0;   // percent of a type off the paddocks
constexpr double kHighShare = 1.2;  // feed above 120 % of the requirement is implausible
constexpr double kLowShare = 0.8;   // and below 80 %
constexpr double kPaddockExcessShare = 0.2;
constexpr double kMostlyOneSource = 0.5;  // one source supplies most of a place's feed
constexpr double kMostlyOnePlace = 0.7;   // one place supplies most of the feed off pasture
constexpr int kPadOnlyMethod = 1;         // wintering pad GrazingMethod "Pad/shelter only"
constexpr int8_t kNoBlockDecimals = -8;   // remaining demand rounded to 8 decimals

constexpr std::array<std::string_view, 13> kMonthNames = {
    "",     "January", "February",  "March",   "April",    "May",     "June",
    "July", "August",  "September", "October", "November", "December"};

TModelWorkingArrays& W() { return ModelWorkingArrays; }

std::string_view TypeName(int t) { return OptionCaption(AnimalTypeNameList, t - 1); }
std::string Pct(double share) { return platform::FormatFloat("0", share * 100.0); }
// A share of a total that may be nothing at all: 0 rather than a division by zero.
double ShareOf(double part, double total) { return IsZero(total) ? 0.0 : part / total; }

template <class... Parts>
std::string Join(const Parts&... parts) {
  std::string s;
  (s.append(parts), ...);
  return s;
}

// Supplement ME of one place in a month by source: imported, removed from blocks, stored.
struct PlaceSources {
  double imported = 0.0, removed = 0.0, stored = 0.0, crop = 0.0;
  double Total() const { return imported + removed + stored; }
};

// Everything the balance of one type and month works with.
struct MonthFeed {
  int t = 0, m = 0;
  double me = 0.0;
  PlaceSources shed, feedpad, pad;
  double S = 0.0, F = 0.0, P = 0.0, C = 0.0;  // shed, feed pad, wintering pad, crops on blocks
  double E = 0.0, G = 0.0, H = 0.0;           // paddock supplement: imported, stored, removed
  double B = 0.0;                             // what is left for pasture
  bool onPasture = false;
  double padPercent = 0.0, padHours = 0.0, grazeOff = 0.0;

  std::string_view Type() const { return TypeName(t); }
  std::string_view Month() const { return kMonthNames[m]; }
  bool AllOnPadFullTime() const { return padPercent == kAllOff && padHours == 0.0; }
};

MonthFeed LoadMonth(int t, int m) {
  const auto& w = W();
  MonthFeed f;
  f.t = t, f.m = m;
  f.me = w.AnimalMonthlyME(t, m);
  const double shedShare = w.ShedMonthShare(t, m), feedpadShare = w.FeedPadMonthShare(t, m),
               padShare = w.PadMonthShare(t, m);
  f.shed = {w.ImportedShedME(t) * shedShare, w.RemovedShedME(t) * shedShare, w.StoredShedME(t) * shedShare,
            w.CropShedME(t, m)};
  f.feedpad = {w.ImportedFeedPadME(t) * feedpadShare, w.RemovedFeedPadME(t) * feedpadShare,
               w.StoredFeedPadME(t) * feedpadShare, w.CropFeedPadME(t, m)};
  f.pad = {w.ImportedPadME(t) * padShare, w.RemovedPadME(t) * padShare, w.StoredPadME(t) * padShare,
           w.CropPadME(t, m)};
  f.S = f.shed.Total() + f.shed.crop;
  f.F = f.feedpad.Total() + f.feedpad.crop;
  f.P = f.pad.Total() + w.LeftoverPadME(t, m) + f.pad.crop;
  f.C = w.CropInSituME(t, m) + w.CropPaddockME(t, m);
  f.E = w.ImportedPaddockME(t) * w.PaddockMonthShare(t, m) + w.ImportedPaddockMonthME(t, m) +
        w.LeftoverPaddockME(t, m);
  f.G = w.StoredPaddockME(t) * w.MEMonthShare(t, m) + w.StoredPaddockMonthME(t, m);
  f.H = w.RemovedPaddockME(t) * w.RemovedPaddockMonthShare(t, m) + w.RemovedPaddockMonthME(t, m);
  f.onPasture = w.AnimalGrazingOnBlocks(t, m);
  f.padPercent = w.MonthlyPadPercent(t, m);
  f.padHours = w.MonthlyPadHours(t, m);
  f.grazeOff = w.MonthlyGrazeOffPercent(t, m);
  return f;
}

bool PadOnlyRegime(const MonthFeed& f) {
  return W().WinterPadGrazingMethod(f.t) == kPadOnlyMethod || f.padHours == 0.0;
}

// ---------------------------------------------------------------------------------------------
// Message builders.

void PadWithoutFeed(const MonthFeed& f, std::string& msg) {
  if (!(f.AllOnPadFullTime() && IsZero(f.P))) return;
  msg = Join(text::kFor, f.Type(), text::kIn, f.Month(), text::kPadNoFeed);
  if (f.B < 0.0 && IsPositive(f.S + f.F)) msg += text::kPadNoFeedExcess;
}

// Which source of one place supplies most of it.
std::string PlaceSource(const PlaceSources& place, double total, std::string_view cropWords,
                        std::string_view closing) {
  const std::array<std::pair<double, std::string_view>, 3> sources = {
      {{place.imported, text::kSourceImported},
       {place.removed, text::kSourceFarmGrown},
       {place.stored, text::kSourceFarmStored}}};
  for (const auto& [value, words] : sources)
    if (ShareOf(value, total) > kMostlyOneSource) return Join(words, text::kCheckSupplements);
  if (ShareOf(place.crop, total) > kMostlyOneSource) return Join(cropWords, text::kCheckCrops);
  return std::string(closing);
}

std::string FullTimePadDiagnosis(const MonthFeed& f) {
  if (ShareOf(f.pad.crop, f.P) > kMostlyOneSource)
    return Join(text::kFromCropStorage, text::kCheckCropGrazing);
  const std::array<std::pair<double, std::string_view>, 3> sources = {
      {{f.pad.imported, text::kFromImported},
       {f.pad.removed, text::kFromFarmGrown},
       {f.pad.stored, text::kFromFarmStored}}};
  for (const auto& [value, words] : sources)
    if (ShareOf(value, f.P) > kMostlyOneSource) return Join(words, text::kCheckSupplements);
  return std::string(text::kCheckSupplementsOrCropsDot);
}

std::string PlacesDiagnosis(const MonthFeed& f, double O) {
  std::string s;
  if (IsZero(f.P) && W().AnimalUsesWinterPad(f.t)) s = text::kPadNoFeedSentence;
  if (f.C / O > kMostlyOnePlace) return Join(s, text::kFromCrops, text::kCheckCropGrazing);
  if (f.S / O > kMostlyOnePlace)
    return Join(s, text::kFedInShed, PlaceSource(f.shed, f.S, text::kShedCropWords, text::kShedClosing));
  if (f.F / O > kMostlyOnePlace)
    return Join(s, text::kFedOnFeedPad,
                PlaceSource(f.feedpad, f.F, text::kFeedPadCropWords, text::kFeedPadClosing));
  if (f.P / O > kMostlyOnePlace)
    return Join(s, text::kFedOnPad, PlaceSource(f.pad, f.P, text::kPadCropWords, text::kPadClosing));
  if ((f.S + f.F + f.P) / O <= kMostlyOnePlace) return Join(s, text::kCheckSupplementsOrCrops);
  s += text::kFedInStructures;
  const double u = (f.shed.crop + f.feedpad.crop + f.pad.crop) / O;
  if (IsZero(u)) return Join(s, text::kCheckSupplements);
  if (u <= kMostlyOnePlace) return Join(s, text::kCheckSupplementsOrCropShare, Pct(u), text::kOfFeedForMonth);
  s += text::kCheckCrops;
  if (u < 1.0) s += Join(text::kAndPossiblySupplements, Pct(1.0 - u), text::kOfFeedForMonth);
  return s;
}

void OffPastureExcess(const MonthFeed& f, std::string& msg) {
  const double O = f.S + f.F + f.P + f.C;
  if (!(O > kHighShare * f.me)) return;
  msg = Join(text::kFor, f.Type(), text::kIn, f.Month(), text::kOffPastureExcess, Pct(O / f.me),
             text::kPercentEnd, f.AllOnPadFullTime() ? FullTimePadDiagnosis(f) : PlacesDiagnosis(f, O));
}

void PaddockExcess(const MonthFeed& f, std::string& msg) {
  if (!(CompareFloat(-f.B, kPaddockExcessShare * f.me) > 0)) return;
  const double T = f.E + f.G + f.H + f.C + f.S + f.F + f.P;
  auto pct = [&](double x) { return Pct(ShareOf(x, T)); };
  msg = Join(text::kPaddockExcess, f.Type(), text::kIn, f.Month(), text::kSourceOfFeed);
  if (f.S > 0.0 || f.F > 0.0 || f.P > 0.0) {
    msg += text::kFedOn;
    if (f.S > 0.0) msg += Join(text::kOnShed, pct(f.S), text::kOnShedEnd);
    if (f.F > 0.0) msg += Join(text::kOnFeedPad, pct(f.F), text::kPartEnd);
    if (f.P > 0.0) msg += Join(text::kOnPad, pct(f.P), text::kPartEnd);
  }
  if (f.C > 0.0) msg += Join(text::kCropsOnBlocks, pct(f.C), text::kPartEnd);
  if (f.E > 0.0 || f.G > 0.0 || f.H > 0.0)
    msg += Join(text::kSupplements, text::kBroughtIn, pct(f.E), text::kPartEnd, text::kFromStorage, pct(f.G),
                text::kPartEnd, text::kFarmGrown, pct(f.H), text::kPercent);
  msg += Join(text::kClose, text::kCheckBroughtIn, text::kOrTimeOffPasture, text::kCheckFromStorage,
              text::kOrTimeOffPasture, text::kConsiderReducing);
}

// A month off pasture: the feed supplied there is all the type gets. The share of the type on the
// pad or grazed off only chooses the wording of a pad-fed type's message; whether there is too
// little or too much is judged on the feed itself, so that a farm that feeds its animals fully is
// not refused because its placement percentages do not add up to 100.
void OffPastureMonth(const MonthFeed& f, std::string& msg) {
  msg.clear();
  const double q = (f.S + f.F + f.P + f.C + f.E + f.G + f.H) / f.me;
  const auto& w = W();
  if (w.AnimalUsesWinterPad(f.t) && f.padPercent > 0.0 && PadOnlyRegime(f)) {
    const double r = kAllOff / (f.padPercent + f.grazeOff);
    if (CompareFloat(r, kLowShare) < 0 && q < kLowShare)
      msg = Join(text::kInsufficientOffPasture, f.Type(), text::kWhenNotOnPasture, f.Month(), text::kOnly,
                 Pct(q), text::kWasSupplied);
    else if (CompareFloat(r, kHighShare) > 0 && q > kHighShare)
      msg = Join(text::kTooMuchOffPasture, f.Type(), text::kWhenNotOnPasture, f.Month(), text::kSentenceEnd,
                 Pct(q), text::kWasSupplied);
  }
  if (!msg.empty()) return;
  if (q > kHighShare)
    msg = Join(text::kTotalFeedFor, f.Type(), text::kIn, f.Month(), text::kOverEstimated, Pct(q),
               text::kOfRequirements);
  else if (q < kLowShare)
    msg = Join(text::kTotalFeedFor, f.Type(), text::kIn, f.Month(), text::kUnderEstimated, Pct(q),
               text::kOfRequirements);
}

void PadOnlyShortage(const MonthFeed& f, std::string& msg) {
  if (!(PadOnlyRegime(f) && f.padPercent + f.grazeOff == kAllOff)) return;
  // With the shed and feed pad already meeting the need, the pad has nothing to supply: no shortage.
  const double need = f.me - f.S - f.F;
  const double r = IsPositive(need) ? f.P / need : 1.0;
  if (r > 0.0 && CompareFloat(r, kLowShare) < 0)
    msg = Join(text::kPadOnlyShortage, f.Type(), text::kPadOnlyRegime, Pct(r), text::kPadOnlyDivert);
}

void NoBlock(const MonthFeed& f, std::string& msg) {
  if (RoundTo(f.B, kNoBlockDecimals) > 0.0 && W().AnimalMonthlyPastureME(f.t, f.m) <= 0.0)
    msg = Join(text::kNoBlock, f.Type(), text::kForTheMonthOf, f.Month(), text::kCheckGrazingOption);
}

// ---------------------------------------------------------------------------------------------
// Tables.

// The first check after a run's resets finds the tables only it writes clear already.
void ClearFeedSupplyTables() {
  auto& w = W();
  w.AnimalMonthlyDMIntake.Fill(0.0);
  if (!w.FeedSupplyTablesClear) {
    w.AnnualPastureDemand.Fill(0.0);
    w.MonthlyPastureDemand.Fill(0.0);
    w.AnimalPastureMEIntake.Fill(0.0);
    w.AnimalImportedFeedMEReport.Fill(0.0);
    w.AnimalOtherImportedMEReport.Fill(0.0);
    w.AnimalFarmSupplementME.Fill(0.0);
    w.AnimalCropME.Fill(0.0);
    w.AnimalShedFeedBreakdown.Fill(0.0);
    w.AnimalFeedPadFeedBreakdown.Fill(0.0);
    w.AnimalPadFeedBreakdown.Fill(0.0);
    w.AnimalPaddockFeedBreakdown.Fill(0.0);
    for (auto& source : AnimalFeedReportTables.FeedSources) source.Fill(0.0);
    AnimalFeedReportTables.FeedSeriesA.Fill(0.0);
    AnimalFeedReportTables.FeedSeriesB.Fill(0.0);
  }
  if (!RunResultTables.FeedBalanceTableClear) RunResultTables.AnimalFeedBalanceTable.Fill(0.0);
  // The check writes them now.
  w.FeedSupplyTablesClear = RunResultTables.FeedBalanceTableClear = false;
}

void WriteMonthTables(const MonthFeed& f) {
  auto& w = W();
  const int t = f.t, m = f.m;
  w.AnimalPastureMEIntake(t, m) = f.B;
  w.AnimalFarmSupplementME(t, m) = f.pad.stored + f.pad.removed + f.feedpad.stored + f.feedpad.removed +
                                   f.shed.stored + f.shed.removed + f.G + f.H;
  const double paddockImported = w.ImportedPaddockME(t) * w.PaddockMonthShare(t, m);
  const double I = paddockImported + f.pad.imported + f.feedpad.imported + f.shed.imported;
  w.AnimalImportedFeedMEReport(t, m) =
      I * FeedPassResults.ImportedForageFactor + w.ImportedPaddockMonthForageME(t, m);
  w.AnimalOtherImportedMEReport(t, m) = I + w.ImportedPaddockMonthME(t, m) + w.LeftoverPaddockME(t, m) +
                                        w.LeftoverPadME(t, m) - w.AnimalImportedFeedMEReport(t, m);
  w.AnimalCropME(t, m) = f.shed.crop + f.feedpad.crop + f.pad.crop + f.C;

  const PlaceSources* places[3] = {&f.shed, &f.feedpad, &f.pad};
  double structures = 0.0;
  for (int k = 0; k < 3; ++k) {
    const double row[3] = {places[k]->imported, places[k]->removed + places[k]->stored, places[k]->crop};
    for (int j = 0; j < 3; ++j) {
      if (k == 0) w.AnimalShedFeedBreakdown(t, m, j + 1) = row[j];
      if (k == 1) w.AnimalFeedPadFeedBreakdown(t, m, j + 1) = row[j];
      if (k == 2) w.AnimalPadFeedBreakdown(t, m, j + 1) = row[j];
      structures += row[j];
    }
  }
  w.AnimalPadFeedBreakdown(t, m, 4) = w.LeftoverPadME(t, m);
  w.AnimalPaddockFeedBreakdown(t, m, 1) = paddockImported + w.ImportedPaddockMonthME(t, m);
  w.AnimalPaddockFeedBreakdown(t, m, 2) = f.G + f.H;
  w.AnimalPaddockFeedBreakdown(t, m, 3) = w.CropPaddockME(t, m);
  w.AnimalPaddockFeedBreakdown(t, m, 4) = w.LeftoverPaddockME(t, m);

  auto& balance = RunResultTables.AnimalFeedBalanceTable;
  balance(t, m, 6) = f.B;
  balance(t, m, 7) = w.AnimalPaddockFeedBreakdown(t, m, 1);
  balance(t, m, 8) = f.G + f.H;
  balance(t, m, 9) = w.AnimalCropME(t, m);
  balance(t, m, 10) = structures;

  // The report's diet by source (pasture, imported forage, other imported, farm-grown supplement,
  // crop) and its feed by location (in the shed and on pads; on the blocks other than pasture).
  auto& report = AnimalFeedReportTables;
  report.FeedSources[1](t, m) = w.AnimalPastureMEIntake(t, m);
  report.FeedSources[2](t, m) = w.AnimalImportedFeedMEReport(t, m);
  report.FeedSources[3](t, m) = w.AnimalOtherImportedMEReport(t, m);
  report.FeedSources[4](t, m) = w.AnimalFarmSupplementME(t, m);
  report.FeedSources[5](t, m) = w.AnimalCropME(t, m);
  report.FeedSeriesA(t, m) = structures;
  report.FeedSeriesB(t, m) = f.E + f.G + f.H + f.C;
}

}  // namespace

bool CheckFeedSupply(const PerType<double>& AnnualME, std::string& Message) {
  auto& w = W();
  ClearFeedSupplyTables();
  bool flag = !Message.empty();
  // Runs a builder while no message stands; the flag follows the message it leaves.
  auto build = [&](auto&& builder, const MonthFeed& f) {
    if (flag) return;
    builder(f, Message);
    flag = !Message.empty();
  };
  for (int t = 1; t <= kAnimalTypes; ++t) {
    if (t == kOutdoorPigs || !IsPositive(AnnualME(t))) continue;
    for (int m = 1; m <= 12; ++m) {
      if (!IsPositive(w.AnimalMonthlyME(t, m))) continue;
      MonthFeed f = LoadMonth(t, m);
      f.B = f.onPasture ? f.me - f.S - f.F - f.P - f.C : 0.0;
      build(PadWithoutFeed, f);
      if (IsNegative(f.B)) {
        build(OffPastureExcess, f);
        f.B = 0.0;
      }
      f.B = f.onPasture ? f.B - f.E - f.G - f.H : 0.0;
      if (IsNegative(f.B)) {
        // A surplus of up to a fifth raises no message, yet ends the search all the same.
        if (!flag) PaddockExcess(f, Message);
        flag = true;
        f.B = 0.0;
      }
      if (!f.onPasture) build(OffPastureMonth, f);
      WriteMonthTables(f);
      build(PadOnlyShortage, f);
      build(NoBlock, f);
      const double pastureME = w.AnimalMonthlyPastureME(t, m);
      if (IsPositive(pastureME)) {
        w.MonthlyPastureDemand(t, m) = f.B / pastureME;
        w.AnnualPastureDemand(t) += w.MonthlyPastureDemand(t, m);
      }
    }
  }
  return Message.empty();
}

}  // namespace tarvo::farm
