#include "farm/system/animal_intake.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "farm/blocks/crop_disposal.h"
#include "farm/data/feed_pass_tables.h"
#include "farm/data/float_compare.h"
#include "farm/science/option_lists.h"
#include "farm/system/animal_production_setup.h"
#include "farm/system/block_intake.h"
#include "platform/number_format.h"

// Inputs: AnimalTypePresent, AnimalMonthlyME, AnimalOnBlocks (the yard part), the monthly placement tables
// (graze-off, pad, in-shed, feed-pad and stand-off percentages and hours), AnimalUsesWinterPad,
// WinterPadGrazingMethod; the supplement DM tables by place and the month shares of the feed
// allocation, LeftoverPadDM, LeftoverPaddockDM; the supplement nutrients eaten at each place, the
// paddock-fed nutrients per block and the DM they were laid with (Imported/Stored/RemovedPaddockFedDM),
// the goat leftover nutrients; MonthlyPastureDemand,
// AnimalMonthlyPastureDigestibility, the feed pass digestibilities; BlockPastureIntake,
// BlockPastureConc, BlockMonthlyPastureN, BlockMonthlyPastureSecond (P); AnimalProductNutrients,
// AnimalBodyNutrients (growth products); DairyMonthlyProductionShare, DairyMonthlyProductionRatio,
// GoatMonthlyProductionShare, GoatMonthlyProductionRatio; MineralSupplementNutrient; AnimalProductFactors
// (the deposit shares A and B of shed and yard); SheepTradingME; OtherStockUnits,
// AnimalTypeStockUnits; the farm's StandoffTimeUnits_dairy; the intake tables of SumBlockIntakes.
// The crop eaten by farm animals at each place, DM and nutrients, as the crop pre-pass of the last
// feed pass left them (CropFedDM, CropFedNutrient), and the crop's digestibility CropDigest.
// Writes: AnimalMonthlyDMIntake, AnimalDungExcreta, AnimalUrineExcreta, AnimalExcretaN,
// AnimalProductNutrientsFromPad, AnimalMineralNutrientsOnPad, the Excreta* and DungDM* effluent
// inputs, BlockFeedingAreaNutrients, SheepTradingDMIntake, OtherStockDMIntake,
// the case's AnimalDMIntakeReport and the product-loss note.

namespace tarvo::farm {

std::string AnimalIntakeNote;

namespace {

constexpr int kDairy = 1, kSheep = 3, kGoats = 6, kOutdoorPigs = 7, kOtherStock = 8;
constexpr int kNutN = 1, kNutP = 2, kNutS = 4, kNutNa = 7, kNutH = 8;
constexpr int kReportRows = 13;
constexpr double kHoursPerDay = 24.0;
constexpr double kLowProductRatio = 0.8;  // intake below 0.8 of the product is worth a message
constexpr int kDaysInMonth[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::string_view kMonthNames[13] = {"",        "January",  "February", "March",  "April",
                                              "May",     "June",     "July",     "August", "September",
                                              "October", "November", "December"};
// Other non-dairy stock kinds behind the four entries of OtherStockDMIntake.
constexpr int kOtherStockKind[5] = {0, 1, 3, 2, 4};

// Messages of the intake model.
constexpr std::string_view kMsgShedNoFeedA =
    " animals are fed in the milking shed but no supplements or crops are been fed to";
constexpr std::string_view kMsgShedNoFeedB =
    " these animals, or the feed from crops already exceeds animal requirements  ";
constexpr std::string_view kMsgFeedPadNoFeedA =
    " animals are on the feed pad but no supplements or crops are been fed to";
constexpr std::string_view kMsgFeedPadNoFeedB =
    " these animals, or the feed from in-shed feeding or from crops already exceeds animal requirements ";
constexpr std::string_view kMsgForTheMonth = " for the month of ";
constexpr std::string_view kMsgNoDMA = "There was no DM available for the month of ";
constexpr std::string_view kMsgNoDMB = " to feed to ";
constexpr std::string_view kMsgNoDMC = " animals. ";
constexpr std::string_view kMsgNoDMD =
    "This may occur if growth rates or pasture or crops are zero between harvests, and no supplements are "
    "been fed.";
constexpr std::string_view kMsgNoNutrientA = "There was no nutrients available for ";
constexpr std::string_view kMsgNoNutrientB = " animals.";
constexpr std::string_view kMsgNoNutrientC =
    "This occurs when animals are not on pasture, fed supplements or on a crop for the month listed.";
constexpr std::string_view kMsgPadNoNutrientA =
    "animals are on the wintering pad, barn or animal shelter but no ";
constexpr std::string_view kMsgPadNoNutrientB = " was present in supplements or crops fed to them";
constexpr std::string_view kMsgProductLossA =
    "Estimated product loss exceeded nutrient intake.  Please check nutrient contents of supplements and "
    "crops for ";
constexpr std::string_view kMsgFor = " for ";
constexpr std::string_view kNoteProductLossHead = "Total product loss is greater than nutrient intake for:";
constexpr std::string_view kNoteAndNutrient = " and nutrient ";
constexpr std::string_view kNoteProductLossTail =
    ". This typically occurs when supplement nutrient contents are low.  Please check.";
constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kNoteIndent = "   ";

TModelWorkingArrays& W() { return ModelWorkingArrays; }

std::string_view TypeLower(int t) { return OptionCaption(AnimalTypeNameList, t - 1); }
std::string_view TypeLabel(int t) { return OptionCaption(AnimalTypeLabelList, t - 1); }
std::string_view NutrientName(int n) { return OptionCaption(NutrientNameList, n - 1); }
// a / b for a divisor above zero: a zero numerator is its own quotient (of its sign, exactly, and
// raising nothing), and most feed sources and nutrients of a month are zero.
double OverPositive(double a, double b) { return a == 0.0 ? a : a / b; }
double Ratio(double a, double b) { return b > 0.0 ? OverPositive(a, b) : 0.0; }

// Working tables of one intake calculation.
struct AnimalIntakeState {
  TypeByNutrient AnnualNutrientIntake, AnnualProductNutrients;
  // Returns of the feeding places [1..5]; only the rows of the types worked out (Ran) are written,
  // every nutrient and month of them, and read.
  std::array<TypeByNutrientByMonth, 6> R;
  PerType<bool> Ran;
  PerNutrient ImportedPaddockConc, StoredPaddockConc, RemovedPaddockConc;  // kg per kg DM
  double Ds = 0.0, Df = 0.0, Dp = 0.0;  // digestibility of shed, feed-pad and pad feed, %
};
AnimalIntakeState s{};

void ResetIntakeState() {
  s.AnnualNutrientIntake.Fill(0.0);
  s.AnnualProductNutrients.Fill(0.0);
  s.Ran.Fill(false);
  s.ImportedPaddockConc.Fill(0.0);
  s.StoredPaddockConc.Fill(0.0);
  s.RemovedPaddockConc.Fill(0.0);
  s.Ds = s.Df = s.Dp = 0.0;
}

void StartIntakeType(int t) { s.Ran(t) = true; }

// The returns of a type's nutrient and month are written once by the balance, which starts them
// from 0 as a cleared row would; those it leaves are set to 0 here.
void NoReturns(int t, int n, int m) {
  for (int k = 1; k <= 5; ++k) s.R[static_cast<std::size_t>(k)](t, n, m) = 0.0;
}

// DM of one type and month by place, kg.
struct MonthDM {
  double shed = 0, feedPad = 0, pad = 0, crop = 0, pasture = 0, imported = 0, stored = 0, removed = 0;
  double Total() const { return shed + feedPad + pad + crop + pasture + imported + stored + removed; }
};

// Crop DM eaten at a place of one month, kg (the crop feed tables read directly: the callers' type
// and month are always in range).
double CropDMAt(int place, int t, int m) {
  const TCropFeedTables& f = CropFeedTables;
  return place == PlaceInSitu ? f.CropFeedDM(t, m) : f.SuppFedDM(place, t, m);
}

MonthDM DMOf(int t, int m) {
  const TModelWorkingArrays& w = W();
  MonthDM d;
  d.shed = (w.ImportedShedDM(t) + w.RemovedShedDM(t) + w.StoredShedDM(t)) * w.ShedMonthShare(t, m);
  d.feedPad =
      (w.ImportedFeedPadDM(t) + w.RemovedFeedPadDM(t) + w.StoredFeedPadDM(t)) * w.FeedPadMonthShare(t, m);
  d.pad = (w.ImportedPadDM(t) + w.RemovedPadDM(t) + w.StoredPadDM(t)) * w.PadMonthShare(t, m) +
          w.LeftoverPadDM(t, m);
  d.shed += CropDMAt(PlaceMilkingShed, t, m);
  d.feedPad += CropDMAt(PlaceFeedPad, t, m);
  d.pad += CropDMAt(PlaceWinteringPad, t, m);
  d.crop = CropDMAt(PlaceInSitu, t, m) + CropDMAt(PlaceOnPastoralBlocks, t, m);
  d.pasture = w.MonthlyPastureDemand(t, m);
  d.imported = w.ImportedPaddockDM(t) * w.PaddockMonthShare(t, m) + w.ImportedPaddockMonthDM(t, m) +
               w.LeftoverPaddockDM(t, m);
  d.stored = w.StoredPaddockDM(t) * w.MEMonthShare(t, m) + w.StoredPaddockMonthDM(t, m);
  d.removed = w.RemovedPaddockDM(t) * w.RemovedPaddockMonthShare(t, m) + w.RemovedPaddockMonthDM(t, m);
  return d;
}

// The partition keeps paddock-fed nutrients per block only: a type's paddock supplement is taken at
// the mean concentration of everything of that kind fed on the paddocks. The block tables hold the
// wasted share too, so the concentration is over the DM laid out, not the DM eaten: a type takes in
// what it eats, and the waste stays on the block as residue.
void CalcPaddockConcentrations() {
  const TModelWorkingArrays& w = W();
  const int blocks = std::clamp(w.ModelBlockCount, 0, kMaxBlocks);
  const auto conc = [&](const BlockByNutrient& nutrient, double totalDM, PerNutrient& out) {
    out.Fill(0.0);
    if (!(totalDM > 0.0)) return;
    for (int n = 1; n <= kNutrients; ++n) {
      double x = 0.0;
      for (int b = 1; b <= blocks; ++b) x += nutrient(b, n) * w.ModelBlockAreas(b);
      out(n) = OverPositive(x, totalDM);
    }
  };
  conc(w.ImportedSuppBlockNutrient, w.ImportedPaddockFedDM, s.ImportedPaddockConc);
  conc(w.StoredSuppBlockNutrient, w.StoredPaddockFedDM, s.StoredPaddockConc);
  conc(w.RemovedSuppBlockNutrient, w.RemovedPaddockFedDM, s.RemovedPaddockConc);
}

double CropYearDM(int place, int t) {
  double dm = 0.0;
  for (int m = 1; m <= 12; ++m) dm += CropDMAt(place, t, m);
  return dm;
}

// Mean digestibility of everything fed at one place over the year: every source in the DM is in
// the mean, the crop fed there included.
double PlaceDigestibility(int t, double imported, double stored, double removed, int cropPlace) {
  const TFeedPassResults& f = FeedPassResults;
  const double crop = CropYearDM(cropPlace, t);
  const double dm = imported + stored + removed + crop;
  if (!(dm > 0.0)) return 0.0;
  return (imported * f.ImportedSupplementDigest(t) + stored * f.StoredSupplementDigest(t) +
          removed * f.RemovedSupplementDigest(t) + crop * f.CropDigest(t)) /
         dm;
}

// Terms of one type and month that the balance of every nutrient reads: the month shares of the
// place feed, the ME share, the pasture eaten per block (kg DM x ha) and the crop nutrients eaten at
// each place, read once for the month instead of once a nutrient.
struct MonthTerms {
  double dmIntake = 0, shedShare = 0, feedPadShare = 0, padShare = 0, importedDM = 0;
  double meMonth = 0, annualME = 0, meShare = 0, production = 0, padPct = 0, off = 0, returnShare = 0;
  int blocks = 0;
  std::array<double, kBlockDim> pastureDM{};
  PerNutrient cropShed, cropFeedPad, cropPad, cropPaddock;
};

// Crop nutrient n eaten at each place of one month, kg: the in situ crop and the crop fed out on
// the blocks count together.
void ReadCropNutrients(int t, int m, MonthTerms& k) {
  const TCropFeedTables& f = CropFeedTables;
  for (int n = 1; n <= kNutrients; ++n) {
    double shed = 0.0, feedPad = 0.0, pad = 0.0, paddock = 0.0;
    shed += f.SuppFedNutrients(PlaceMilkingShed, t, m, n);
    feedPad += f.SuppFedNutrients(PlaceFeedPad, t, m, n);
    pad += f.SuppFedNutrients(PlaceWinteringPad, t, m, n);
    paddock += f.CropFeedNutrients(t, n, m);
    paddock += f.SuppFedNutrients(PlaceOnPastoralBlocks, t, m, n);
    k.cropShed(n) = shed;
    k.cropFeedPad(n) = feedPad;
    k.cropPad(n) = pad;
    k.cropPaddock(n) = paddock;
  }
}

double CalcPastureNutrientIntake(const MonthTerms& k, int m, int n) {
  const TModelWorkingArrays& w = W();
  double x = 0.0;
  if (n == kNutN) {
    for (int b = 1; b <= k.blocks; ++b)
      x += OverPositive(k.pastureDM[static_cast<std::size_t>(b)] * w.BlockMonthlyPastureN(b, m), 100.0);
  } else if (n == kNutP) {
    for (int b = 1; b <= k.blocks; ++b)
      x += OverPositive(k.pastureDM[static_cast<std::size_t>(b)] * w.BlockMonthlyPastureSecond(b, m), 100.0);
  } else {
    for (int b = 1; b <= k.blocks; ++b)
      x += OverPositive(k.pastureDM[static_cast<std::size_t>(b)] * w.BlockPastureConc(b, n), 100.0);
  }
  return x;
}

double ParseOrZero(const std::string& text) {
  double v = 0.0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  return r.ec == std::errc() && r.ptr == text.data() + text.size() ? v : 0.0;
}

}  // namespace

// A report cell ("0.000") is the value through the number picture; its thousandths, where binary
// arithmetic decides them, give the value the text reads as without the text.
constexpr double kThousandths = 1000.0;

namespace {

// Values below this take the cells' binary path (platform::FixedUnits): a non-negative value a
// cell reads back as is then a correctly rounded whole number of thousandths and reads back as
// itself, so adding a zero cell to it leaves it.
constexpr double kCellDirectLimit = 1e9;
bool ReadsBackAsItself(double read) { return !std::signbit(read) && read < kCellDirectLimit; }

}  // namespace

std::string IntakeCellText(double value) {
  std::string text;
  platform::FormatFixedTo(text, 3, value);
  return text;
}

double IntakeCellValue(double value) {
  double n = 0.0;
  if (!platform::FixedUnits(value, 3, n)) return ParseOrZero(IntakeCellText(value));
  if (n == 0.0) return 0.0;
  return std::signbit(value) ? -(n / kThousandths) : n / kThousandths;
}

namespace {

// What each DM report cell was last given and the text that gave: both intake passes of a run, and
// runs alike, write the same DM figures, and a cell that still holds the text of its value is left
// as it is; one that lost it (a case's reset empties the cells) takes the text kept here. Texts
// that do not fit are written every time.
struct ShownCell {
  double value = 0.0;
  bool known = false;
  uint8_t size = 0;
  std::array<char, 22> text{};
};
Table<ShownCell, kAnimalDim, kReportRows + 1, 9> shownCells;

// Whether two texts of n characters (n at most 22, a cell's) are the same, without a library call:
// the first and last eight (or four) characters of each, overlapping, then the middle ones.
[[gnu::always_inline]] inline bool SameCellText(const char* a, const char* b, std::size_t n) {
  const auto same = [&](std::size_t at, std::size_t width) {
    uint64_t x = 0, y = 0;
    std::memcpy(&x, a + at, width);
    std::memcpy(&y, b + at, width);
    return x == y;
  };
  if (n >= 8) {
    if (!same(0, 8) || !same(n - 8, 8)) return false;
    return n <= 16 || same(8, 8);
  }
  if (n >= 4) return same(0, 4) && same(n - 4, 4);
  for (std::size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

// Inlined into the month's cells, which are mostly found to hold their texts already.
[[gnu::always_inline]] inline void WriteIntakeCell(int Case, int t, int row, int c, double value) {
  std::string& cell = ReportStringTables.AnimalDMIntakeReport(Case, t, IntakeReportCell(row, c));
  ShownCell& shown = shownCells(t, row, c);
  if (shown.known && std::bit_cast<uint64_t>(shown.value) == std::bit_cast<uint64_t>(value)) {
    if (cell.size() != shown.size || !SameCellText(cell.data(), shown.text.data(), shown.size))
      cell.assign(shown.text.data(), shown.size);
    return;
  }
  platform::FormatFixedTo(cell, 3, value);  // IntakeCellText, in place
  shown.known = cell.size() <= shown.text.size();
  if (!shown.known) return;
  shown.value = value;
  shown.size = static_cast<uint8_t>(cell.size());
  std::memcpy(shown.text.data(), cell.data(), cell.size());
}

// The parts of x left in the shed, on the stand-off pad, on the feed pad and on the yard.
struct Parts {
  double shed = 0, standoff = 0, feedPad = 0, yard = 0;
  double padFedShed = 0, padFedYard = 0, pad = 0, padProduct = 0, R2 = 0, R3 = 0;
  double Off() const { return shed + standoff + feedPad + yard + padFedShed + padFedYard + pad; }
};

// What the split of excreta by place reads of one type and month, read once for the month.
struct PlaceTerms {
  bool milking = false, dairy = false, present = false, usesPad = false;
  double A = 0, B = 0, q = 0, h = 0;  // shed and yard shares; month production share; stand-off time unit
  double standoffHours = 0, standoffPercent = 0, feedPadHours = 0, feedPadPercent = 0;
  double padPercent = 0, off = 0, padHours = 0, padMethod = 0, dairyRatio = 0;
};

PlaceTerms PlaceTermsOf(int t, int m, int standoffUnits) {
  const TModelWorkingArrays& w = W();
  PlaceTerms k;
  k.milking = t == kDairy || t == kGoats;
  k.dairy = t == kDairy;
  k.present = w.AnimalOnBlocks(t, m);
  k.usesPad = w.AnimalUsesWinterPad(t);
  k.A = w.AnimalProductFactors(t, 1);
  k.B = w.AnimalProductFactors(t, 2);
  k.dairyRatio = w.DairyMonthlyProductionRatio(m);
  if (k.milking) {
    k.q = t == kDairy ? k.dairyRatio : w.GoatMonthlyProductionRatio(m);
    k.h = standoffUnits == 2 ? kDaysInMonth[m] : kHoursPerDay;
    k.standoffHours = w.MonthlyStandOffHours(t, m);
    k.standoffPercent = w.MonthlyStandOffPercent(t, m);
    k.feedPadHours = w.MonthlyFeedPadHours(t, m);
    k.feedPadPercent = w.MonthlyFeedPadPercent(t, m);
  }
  k.padPercent = w.MonthlyPadPercent(t, m);
  k.off = w.MonthlyGrazeOffPercent(t, m);
  k.padHours = w.MonthlyPadHours(t, m);
  k.padMethod = w.WinterPadGrazingMethod(t);
  return k;
}

// Both splits are inlined where they are used, about 400 times a call, so that the parts need not
// go through memory.
[[gnu::always_inline]] inline Parts SplitExcretaByPlace(const PlaceTerms& k, double x) {
  Parts p;
  if (k.milking) {
    p.shed = x * k.A * k.q;
    p.standoff = OverPositive(OverPositive(x * k.standoffHours, k.h) * k.standoffPercent, 100.0);
    p.feedPad = OverPositive(OverPositive(x * k.feedPadHours, kHoursPerDay) * k.feedPadPercent, 100.0);
    p.yard = x * k.B * k.q;
  } else {
    p.yard = x * k.B;
  }
  if (!k.present) p.yard = 0.0;
  return p;
}

// The wintering pad's share of intake, products and excreta; I_pad and I_shed are the intakes fed
// on the pad and in the shed.
[[gnu::always_inline]] inline void SplitPadExcreta(const PlaceTerms& k, double I_all, double I_pad,
                                                   double I_shed, double P, double x, Parts& p) {
  const double pad = k.padPercent, off = k.off;
  if (pad > 0.0 && off < 100.0) I_pad += pad / (100.0 - off) * I_shed;
  if (!k.usesPad || !(pad > 0.0)) return;
  const double u = Ratio(I_pad, I_all);
  p.padProduct = P * u;
  p.padFedShed = u * p.shed;
  p.shed -= p.padFedShed;
  const double v = off > 0.0 ? std::min(1.0, pad * (1.0 + off / 100.0) / 100.0) : pad / 100.0;
  if (!k.dairy || k.dairyRatio == 0.0) p.yard += x * k.B * v;
  p.padFedYard = u * p.yard;
  p.yard -= p.padFedYard;
  if (IsZero(I_pad)) {
    p.shed += p.padFedShed;
    p.yard += p.padFedYard;
    p.padFedShed = p.padFedYard = 0.0;
  }
  const double hours = k.padHours;
  if (k.padMethod == 2 && hours > 0.0) {
    p.R3 = (I_all - I_pad) * v;
    const double six = p.shed + p.padFedShed + p.yard + p.padFedYard + p.feedPad + p.standoff;
    p.R2 = OverPositive(v * std::max(0.0, x - six) * hours, kHoursPerDay);
    p.pad = I_pad + p.R3 - p.R2 - p.padProduct - p.padFedYard - p.padFedShed;
  } else {
    p.padFedYard = 0.0;
    p.pad = I_pad - p.padProduct - p.padFedShed;
  }
  p.pad = std::max(0.0, p.pad);
}

// Terms of one type that every month's balance of a nutrient reads: the supplement eaten at each
// place over the year, the minerals, the products and the body growth, and the urine share of the
// nutrients whose share does not follow the diet.
struct TypeTerms {
  PerNutrient shed, feedPad, pad, mineral, product, growth, urineShare;
};

void ReadTypeTerms(int t, TypeTerms& k) {
  const TModelWorkingArrays& w = W();
  for (int n = 1; n <= kNutrients; ++n) {
    k.shed(n) = w.ImportedSuppShedIntake(t, n) + w.StoredSuppShedIntake(t, n) + w.RemovedSuppShedIntake(t, n);
    k.feedPad(n) = w.ImportedSuppFeedPadIntake(t, n) + w.StoredSuppFeedPadIntake(t, n) +
                   w.RemovedSuppFeedPadIntake(t, n);
    k.pad(n) = w.ImportedSuppWinteringPadIntake(t, n) + w.StoredSuppWinteringPadIntake(t, n) +
               w.RemovedSuppWinteringPadIntake(t, n);
    k.mineral(n) = w.MineralSupplementNutrient(t, n);
    k.product(n) = w.AnimalProductNutrients(t, n);
    k.growth(n) = w.AnimalBodyNutrients(t, n);
    k.urineShare(n) = GetUrineFraction(n, 0.0);
  }
}

// Intake and products of one nutrient in one month, before the messages and deposits.
struct NutrientMonth {
  double shed, feedPad, pad, pasture, d, I, P;  // set for every nutrient before it is read
};

class IntakeCalculation {
 public:
  IntakeCalculation(TFarmDataV6& farm, int Case, const PerType<double>& annualME, std::string& message)
      : farm_(farm), case_(Case), annualME_(annualME), message_(message) {}
  void Run();

 private:
  void CalcMonthlyDMIntake(int t, int m);
  void PrepareMonthTerms(int t, int m);
  void BalanceMonthNutrients(int t, int m);
  void CalcNutrientIntake(int t, int n, int m, NutrientMonth& b) const;
  // One nutrient's balance of the month from its intake and products worked out before. Inlined
  // into the month's balances: eight a month, and the parts of each stay in registers.
  [[gnu::always_inline]] inline void CalcMonthlyNutrientBalance(int t, int n, int m, const NutrientMonth& b);
  void CalcMonthlyDungDM(int t, int m);
  void AddProductLossNote();
  void DistributeToBlocksByIntake();
  std::string MonthText(int m) const { return std::string(kMonthNames[m]); }

  TFarmDataV6& farm_;
  const int case_;  // whose report the pass writes
  const PerType<double>& annualME_;
  std::string& message_;
  MonthDM dm_;
  MonthTerms k_;
  TypeTerms type_;
  PlaceTerms place_;
  std::array<double, 9> totalRead_{};  // the year's DM columns so far, as their cells read back
};

void IntakeCalculation::CalcMonthlyDMIntake(int t, int m) {
  TModelWorkingArrays& w = W();
  dm_ = DMOf(t, m);
  const double total = dm_.Total();
  w.AnimalMonthlyDMIntake(t, m) = total;
  const double cells[9] = {0,        dm_.shed,    dm_.feedPad,  dm_.pad,
                           dm_.crop, dm_.pasture, dm_.imported, dm_.stored + dm_.removed,
                           total};
  // The year's column adds each month to the total as its cell reads back; the total's text is
  // written once, in the last month.
  if (m == 1) totalRead_.fill(0.0);
  for (int c = 1; c <= 8; ++c) {
    WriteIntakeCell(case_, t, m, c, cells[c]);
    double& read = totalRead_[static_cast<std::size_t>(c)];
    const double sum = read + cells[c];
    if (m == 12)
      WriteIntakeCell(case_, t, kReportRows, c, sum);
    else if (!(cells[c] == 0.0 && ReadsBackAsItself(read)))
      read = IntakeCellValue(sum);
  }
  if (t == kSheep && w.AnimalMonthlyME(kSheep, m) > 0.0)
    w.SheepTradingDMIntake(m) = total * w.SheepTradingME(m) / w.AnimalMonthlyME(kSheep, m);
  if (t == kOtherStock && w.AnimalTypeStockUnits(kOtherStock) > 0.0)
    for (int k = 1; k <= 4; ++k)
      w.OtherStockDMIntake(k) +=
          total * w.OtherStockUnits(kOtherStockKind[k]) / w.AnimalTypeStockUnits(kOtherStock);
  if (dm_.shed == 0.0 && w.MonthlyInShedPercent(t, m) > 0.0) {
    message_ = std::string(TypeLabel(t));
    message_.append(kMsgShedNoFeedA)
        .append(kMsgShedNoFeedB)
        .append(kMsgForTheMonth)
        .append(MonthText(m))
        .append(".");
  } else if (dm_.feedPad == 0.0 && w.MonthlyFeedPadPercent(t, m) > 0.0) {
    message_ = std::string(TypeLabel(t));
    message_.append(kMsgFeedPadNoFeedA)
        .append(kMsgFeedPadNoFeedB)
        .append(kMsgForTheMonth)
        .append(MonthText(m))
        .append(".");
  } else if (total == 0.0 && w.AnimalMonthlyME(t, m) > 0.0) {
    message_ = std::string(kMsgNoDMA);
    message_.append(MonthText(m)).append(kMsgNoDMB).append(TypeLower(t)).append(kMsgNoDMC).append(kMsgNoDMD);
  }
}

void IntakeCalculation::PrepareMonthTerms(int t, int m) {
  const TModelWorkingArrays& w = W();
  MonthTerms& k = k_;
  k.dmIntake = w.AnimalMonthlyDMIntake(t, m);
  k.shedShare = w.ShedMonthShare(t, m);
  k.feedPadShare = w.FeedPadMonthShare(t, m);
  k.padShare = w.PadMonthShare(t, m);
  k.importedDM = dm_.imported - w.LeftoverPaddockDM(t, m);
  k.meMonth = w.AnimalMonthlyME(t, m);
  k.annualME = annualME_(t);
  k.meShare = Ratio(k.meMonth, k.annualME);
  k.production = t == kDairy   ? w.DairyMonthlyProductionShare(m)
                 : t == kGoats ? w.GoatMonthlyProductionShare(m)
                               : 0.0;
  k.padPct = w.MonthlyPadPercent(t, m);
  k.off = w.MonthlyGrazeOffPercent(t, m);
  k.returnShare = k.off >= 100.0 ? k.padPct / 100.0 : k.padPct / (100.0 - k.off);
  k.blocks = std::clamp(w.ModelBlockCount, 0, kMaxBlocks);
  for (int b = 1; b <= k.blocks; ++b)
    k.pastureDM[static_cast<std::size_t>(b)] = w.BlockPastureIntake(b, t, m) * w.ModelBlockAreas(b);
  ReadCropNutrients(t, m, k);
}

// Runs only for a month with DM intake (PrepareMonthTerms for the month first). The intake and
// products of every nutrient, which no message of the month changes, are worked out first, so that
// the nutrients' divisions need not wait on each other; the messages and deposits then follow
// nutrient by nutrient.
void IntakeCalculation::BalanceMonthNutrients(int t, int m) {
  std::array<NutrientMonth, kNutrientDim> balance;
  for (int n = 1; n <= kNutrients; ++n) CalcNutrientIntake(t, n, m, balance[static_cast<std::size_t>(n)]);
  for (int n = 1; n <= kNutrients; ++n)
    CalcMonthlyNutrientBalance(t, n, m, balance[static_cast<std::size_t>(n)]);
}

void IntakeCalculation::CalcNutrientIntake(int t, int n, int m, NutrientMonth& b) const {
  const TModelWorkingArrays& w = W();
  const MonthTerms& k = k_;
  // 1. Intake by place.
  const TypeTerms& y = type_;
  const double shed = y.shed(n) * k.shedShare + k.cropShed(n);
  const double feedPad = y.feedPad(n) * k.feedPadShare + k.cropFeedPad(n);
  double pad = y.pad(n) * k.padShare + k.cropPad(n) + w.LeftoverPadNutrients(t, n, m) +
               w.RemovedLeftoverPadNutrients(t, n, m);
  const double imported = s.ImportedPaddockConc(n) * k.importedDM + w.LeftoverPaddockNutrients(t, n, m) +
                          w.RemovedLeftoverPaddockNutrients(t, n, m);
  const double stored = s.StoredPaddockConc(n) * dm_.stored;
  const double removed = s.RemovedPaddockConc(n) * dm_.removed;
  const double crop = k.cropPaddock(n);
  const double pasture = CalcPastureNutrientIntake(k, m, n);
  // 2. Minerals: the share eaten with the pad feed counts as pad intake.
  double M = Ratio(y.mineral(n) * k.meMonth, k.annualME);
  const double Tt = pasture + shed + feedPad + pad + crop + imported + stored + removed;
  double d = Ratio(M * pad, Tt);
  if (IsZero(pasture) && !IsZero(shed) && !IsZero(pad)) d = Ratio((pad + shed) * M, Tt);
  pad += d;
  M -= d;
  // The pad's share moved from the minerals to the pad feed is still eaten.
  const double I = Tt + d + M;
  // 4, 5. Products; a milking type's months without production carry growth only.
  const double meShare = k.meShare;
  double P = 0.0;
  if (t == kDairy || t == kGoats) {
    const double production = k.production;
    const double growth = y.growth(n);
    P = growth * meShare + (production > 0.0 ? (y.product(n) - growth) * production : 0.0);
  } else {
    P = y.product(n) * meShare;
  }
  b.shed = shed, b.feedPad = feedPad, b.pad = pad, b.pasture = pasture, b.d = d, b.I = I, b.P = P;
}

void IntakeCalculation::CalcMonthlyNutrientBalance(int t, int n, int m, const NutrientMonth& b) {
  TModelWorkingArrays& w = W();
  const MonthTerms& k = k_;
  const TypeTerms& y = type_;
  const double dmIntake = k.dmIntake;
  const double shed = b.shed, feedPad = b.feedPad, pad = b.pad, pasture = b.pasture, I = b.I;
  w.AnimalMineralNutrientsOnPad(t, n) += b.d;
  // 3. No nutrient at all.
  if (message_.empty() && n != kNutH && !(I > 0.0)) {
    const double method = w.WinterPadGrazingMethod(t);
    if (!IsZero(pasture) || w.MonthlyPadPercent(t, m) != 100.0 ||
        !(method == 1 || (method == 2 && w.MonthlyPadHours(t, m) == 0.0))) {
      message_ = std::string(kMsgNoNutrientA);
      message_.append(NutrientName(n))
          .append(kMsgForTheMonth)
          .append(MonthText(m))
          .append(kMsgNoDMB)
          .append(TypeLower(t))
          .append(kMsgNoNutrientB)
          .append(" ")
          .append(kMsgNoNutrientC);
    } else {
      message_ = std::string(TypeLabel(t));
      message_.append(" ")
          .append(kMsgPadNoNutrientA)
          .append(NutrientName(n))
          .append(kMsgPadNoNutrientB)
          .append(kMsgForTheMonth)
          .append(MonthText(m));
    }
  }
  // 6. Excreta.
  double P = b.P;
  double E = I - P;
  s.AnnualNutrientIntake(t, n) += I;
  s.AnnualProductNutrients(t, n) += P;
  if (n != kNutH && E < 0.0) {
    if (message_.empty() && n != kNutNa && P > 0.0 && I / P < kLowProductRatio) {
      message_ = std::string(kMsgProductLossA);
      message_.append(NutrientName(n))
          .append(kMsgForTheMonth)
          .append(MonthText(m))
          .append(kMsgFor)
          .append(TypeLower(t))
          .append(kMsgNoNutrientB);
    }
    E = 0.0;
    P = I;
  }
  if (n == kNutN) w.AnimalExcretaN(t, m) = E;
  if (!message_.empty()) {
    NoReturns(t, n, m);
    return;
  }
  // 7. Deposits by place.
  Parts p = SplitExcretaByPlace(place_, E);
  SplitPadExcreta(place_, I, pad, shed, P, E, p);
  w.ExcretaShedNutrients(t, n) += p.shed + p.padFedShed;
  w.ExcretaYardNutrients(t, n) += p.yard + p.padFedYard;
  w.ExcretaFeedPadNutrients(t, n) += p.feedPad;
  w.ExcretaStandoffNutrients(t, n) += p.standoff;
  w.ExcretaPadNutrients(t, n) += p.pad;
  if (n == kNutN) {
    w.ExcretaShedNMonthly(t, m) += p.shed + p.padFedShed;
    w.ExcretaFeedPadNMonthly(t, m) += p.feedPad;
    w.ExcretaStandoffNMonthly(t, m) += p.standoff;
    w.ExcretaPadNMonthly(t, m) += p.pad;
  }
  if (n == kNutP) w.ExcretaPadPMonthly(t, m) += p.pad;
  w.AnimalProductNutrientsFromPad(t, n) += p.padProduct;
  s.R[2](t, n, m) = 0.0 + p.R2;
  s.R[3](t, n, m) = 0.0 + p.R3;
  const double padShare = k.returnShare;
  s.R[1](t, n, m) = 0.0 + (p.shed + p.feedPad + p.yard + p.standoff);
  s.R[4](t, n, m) = 0.0 + feedPad;
  s.R[5](t, n, m) = 0.0 + (1.0 - padShare) * shed;
  double X = E - p.Off();
  if (n != kNutH) X = std::max(0.0, X);
  if (!IsZero(X)) {
    // Only the N and S shares depend on the diet's concentration.
    const double f = n == kNutN || n == kNutS ? GetUrineFraction(n, I / dmIntake) : y.urineShare(n);
    w.AnimalDungExcreta(t, n, m) += (1.0 - f) * X;
    w.AnimalUrineExcreta(t, n, m) += f * X;
  }
}

void IntakeCalculation::CalcMonthlyDungDM(int t, int m) {
  TModelWorkingArrays& w = W();
  const TFeedPassResults& f = FeedPassResults;
  const auto indigestible = [](double digest, double dm) {
    return OverPositive((100.0 - digest) * dm, 100.0);
  };
  const double D = indigestible(w.AnimalMonthlyPastureDigestibility(t, m), dm_.pasture) +
                   indigestible(f.ImportedSupplementDigest(t), dm_.imported) +
                   indigestible(f.StoredSupplementDigest(t), dm_.stored) +
                   indigestible(f.RemovedSupplementDigest(t), dm_.removed) + indigestible(s.Ds, dm_.shed) +
                   indigestible(s.Df, dm_.feedPad) + indigestible(s.Dp, dm_.pad) +
                   indigestible(f.CropDigest(t), dm_.crop);
  Parts p = SplitExcretaByPlace(place_, D);
  SplitPadExcreta(place_, dm_.Total(), dm_.pad, dm_.shed, 0.0, D, p);
  w.DungDMShed(t) += p.shed + p.padFedShed;
  w.DungDMStandoff(t) += p.standoff;
  w.DungDMPad(t) += p.pad;
  w.DungDMYard(t) += p.yard + p.padFedYard;
  w.DungDMFeedPad(t) += p.feedPad;
  w.DungDMPaddock(t) += std::max(0.0, D - p.Off());
}

void IntakeCalculation::AddProductLossNote() {
  bool added = false;
  for (int t = 1; t <= kAnimalTypes; ++t)
    for (int n = 1; n < kNutH && s.Ran(t); ++n) {  // the others' figures stay 0
      if (!(s.AnnualProductNutrients(t, n) > s.AnnualNutrientIntake(t, n))) continue;
      if (!added) AnimalIntakeNote.append(kNoteProductLossHead);
      added = true;
      AnimalIntakeNote.append(kLineBreak)
          .append(kNoteIndent)
          .append(std::string(TypeLabel(t)))
          .append(kNoteAndNutrient)
          .append(NutrientName(n));
    }
  if (added) AnimalIntakeNote.append(kLineBreak).append(kNoteProductLossTail);
}

void IntakeCalculation::DistributeToBlocksByIntake() {
  TModelWorkingArrays& w = W();
  const BlockDistributionTotals& g = BlockIntakeTotals();
  const int blocks = std::clamp(w.ModelBlockCount, 0, kMaxBlocks);
  for (int k = 1; k <= 5; ++k) {
    BlockByNutrient& Y = w.BlockFeedingAreaNutrients[k];  // cleared by ResetAnimalIntake
    const TypeByNutrientByMonth& R = s.R[static_cast<std::size_t>(k)];
    // Each block row adds the months of a type in the order of the types and months.
    for (int t = 1; t <= kAnimalTypes; ++t) {
      if (!s.Ran(t)) continue;  // no returns
      for (int m = 1; m <= 12; ++m) {
        // The nutrients returned in the month (the first `count` of each).
        std::array<int, kNutrients> returned;
        std::array<double, kNutrients> X;
        int count = 0;
        for (int n = 1; n <= kNutrients; ++n) {
          const double x = R(t, n, m);
          if (!(x > 0.0)) continue;
          returned[static_cast<std::size_t>(count)] = n;
          X[static_cast<std::size_t>(count++)] = x;
        }
        if (count == 0) continue;
        const double intake = g.TypeMonthIntakeTotal(t, m), area = g.TypeMonthPastoralArea(t, m);
        if (intake > 0.0) {
          for (int b = 1; b <= blocks; ++b) {
            const double share = g.BlockTypeMonthIntake(b, t, m);
            for (int i = 0; i < count; ++i)
              Y(b, returned[static_cast<std::size_t>(i)]) +=
                  OverPositive(X[static_cast<std::size_t>(i)] * share, intake);
          }
        } else if (area > 0.0) {
          for (int b = 1; b <= blocks; ++b) {
            const double share = g.BlockTypeMonthPastoralArea(b, t, m);
            for (int i = 0; i < count; ++i)
              Y(b, returned[static_cast<std::size_t>(i)]) +=
                  OverPositive(X[static_cast<std::size_t>(i)] * share, area);
          }
        }
      }
    }
  }
}

// Whether the intake tables are as a run's reset left them, until the run's first intake pass.
bool IntakeTablesClearInRun = false;

void IntakeCalculation::Run() {
  TModelWorkingArrays& w = W();
  message_.clear();
  if (!std::exchange(IntakeTablesClearInRun, false)) ResetAnimalIntake();
  ResetIntakeState();
  // The types worked out below write every cell of their report.
  uint32_t& typesHeld = ReportStringTables.IntakeReportTypesHeld[static_cast<std::size_t>(case_)];
  for (int t = 1; t <= kAnimalTypes; ++t) {
    if (w.AnimalTypePresent(t) && t != kOutdoorPigs) {
      typesHeld |= 1u << t;
      continue;
    }
    std::string* cells = &ReportStringTables.AnimalDMIntakeReport(case_, t, 1);
    for (int k = 0; k < kIntakeReportCells; ++k)
      if (!cells[k].empty()) cells[k].clear();  // most are empty already: a read instead of two writes
  }
  w.OtherStockDMIntake.Fill(0.0);
  CalcPaddockConcentrations();
  for (int t = 1; t <= kAnimalTypes; ++t) {
    // Outdoor pigs have their own model.
    if (!w.AnimalTypePresent(t) || t == kOutdoorPigs) continue;
    StartIntakeType(t);
    s.Ds =
        PlaceDigestibility(t, w.ImportedShedDM(t), w.StoredShedDM(t), w.RemovedShedDM(t), PlaceMilkingShed);
    s.Df = PlaceDigestibility(t, w.ImportedFeedPadDM(t), w.StoredFeedPadDM(t), w.RemovedFeedPadDM(t),
                              PlaceFeedPad);
    s.Dp = PlaceDigestibility(t, w.ImportedPadDM(t), w.StoredPadDM(t), w.RemovedPadDM(t), PlaceWinteringPad);
    bool typeTermsRead = false;
    for (int m = 1; m <= 12; ++m) {
      CalcMonthlyDMIntake(t, m);
      place_ = PlaceTermsOf(t, m, farm_.StandoffTimeUnits_dairy);
      // A month without DM intake has no nutrient balance.
      if (w.AnimalMonthlyDMIntake(t, m) > 0.0) {
        // Summed where the first balance needs them, as each month's balance summed them before.
        if (!typeTermsRead) ReadTypeTerms(t, type_);
        typeTermsRead = true;
        PrepareMonthTerms(t, m);
        BalanceMonthNutrients(t, m);
      } else {
        for (int n = 1; n <= kNutrients; ++n) NoReturns(t, n, m);
      }
      CalcMonthlyDungDM(t, m);
    }
  }
  if (message_.empty()) {
    AddProductLossNote();
    DistributeToBlocksByIntake();
  }
}

}  // namespace

TIntakeRunReset::TIntakeRunReset() {
  ResetAnimalIntake();
  IntakeTablesClearInRun = true;
}
TIntakeRunReset::~TIntakeRunReset() { IntakeTablesClearInRun = false; }

void ResetAnimalIntake() {
  TModelWorkingArrays& w = W();
  AnimalIntakeNote.clear();
  for (auto* t : {&w.AnimalDungExcreta, &w.AnimalUrineExcreta}) t->Fill(0.0);
  for (auto* t : {&w.AnimalExcretaN, &w.ExcretaShedNMonthly, &w.ExcretaFeedPadNMonthly,
                  &w.ExcretaStandoffNMonthly, &w.ExcretaPadNMonthly, &w.ExcretaPadPMonthly})
    t->Fill(0.0);
  for (auto* t : {&w.AnimalProductNutrientsFromPad, &w.AnimalMineralNutrientsOnPad, &w.ExcretaShedNutrients,
                  &w.ExcretaYardNutrients, &w.ExcretaFeedPadNutrients, &w.ExcretaStandoffNutrients,
                  &w.ExcretaPadNutrients})
    t->Fill(0.0);
  for (auto* t :
       {&w.DungDMShed, &w.DungDMYard, &w.DungDMFeedPad, &w.DungDMStandoff, &w.DungDMPad, &w.DungDMPaddock})
    t->Fill(0.0);
  w.SheepTradingDMIntake.Fill(0.0);
  w.OtherStockDMIntake.Fill(0.0);
  // The block returns are rebuilt by every intake pass; a run that ends before it leaves none. A
  // pass writes the rows of the run's blocks only.
  static TBlockRowReach blockReturnRows;
  const int rows = blockReturnRows.RowsToClear();
  for (auto& table : w.BlockFeedingAreaNutrients) ZeroBlockRows<0>(table, rows);
}

double AnnualNutrientIntakeOf(int AnimalType, int Nutrient) {
  return s.AnnualNutrientIntake(AnimalType, Nutrient);
}
double AnnualProductNutrientsOf(int AnimalType, int Nutrient) {
  return s.AnnualProductNutrients(AnimalType, Nutrient);
}

void CalcAnimalNutrientIntake(TFarmDataV6& Farm, int Case, const PerType<double>& AnnualME,
                              std::string& Message) {
  IntakeCalculation(Farm, Case, AnnualME, Message).Run();
}

}  // namespace tarvo::farm
