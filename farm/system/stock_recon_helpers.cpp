/*
 * Books the liveweight that is bought, sold, grazed off and standing on the farm, with its
 * transport in kg x km, and works out the monthly numbers, weights and diet energy behind those
 * bookings. A caller fills a row struct, the row's gains are turned into a weight for each month,
 * and numbers times weights are added to the shared ModelWorkingArrays. The booking functions add
 * to totals that they do not clear, so the caller has to zero them before a run and pass a row
 * just once. Months are indexed by calendar month, while walks that compare one month with the one
 * before go from July to June.
 */
#include "farm/system/stock_recon_helpers.h"

#include <algorithm>
#include <array>

#include "farm/data/float_compare.h"
#include "farm/science/runoff_growth.h"
#include "farm/system/farm_ghg_calculators.h"

namespace tarvo::farm {
namespace {

constexpr int32_t kDairy = 1, kDairyReplacements = 2, kSheep = 3, kBeef = 4, kDeer = 5, kGoats = 6,
                  kOutdoorPigs = 7;
constexpr int32_t kPastoralBlock = 1, kOutdoorPigBlock = 6;
constexpr int32_t kMaxAge = 24;
// Floor of the diet concentration in months with an ME requirement; it also keeps later divisions
// by the diet ME away from zero there.
constexpr double kMinDietME = 7.0;  // MJ/kg DM
// Age in months from which a sheep sale counts as adult; breeding culls are booked with this age
// so that they land in the adult total.
constexpr int32_t kAdultSheepAge = 9;
// A dairy herd culls at most this share by the sixth month; the rest goes by the ninth.
constexpr double kEarlyDairyCull = 0.06;
constexpr int32_t kGoatRows = 30, kClassField = 1, kDataSystemField = 23;
constexpr int32_t kDoesMilking = 1, kDoesMilkingAllYear = 2;
// Index 0 is unused, so a calendar month indexes the table directly; February has 28 days.
constexpr std::array<double, 13> kMonthDays = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// Has to agree with kMonthDays: each entry is the one before plus that month's days, as 32 + 28 =
// 60 for March.
constexpr std::array<int32_t, 13> kMonthFirstDay = {0, 1, 32, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};
constexpr int32_t kFateStore = 1, kFateWorks = 2, kSourceBought = 1;

// Calendar months in the order of the farm year, July to June.
constexpr std::array<int32_t, 12> kYearMonths = {7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6};

// Both arguments count from 1 and i = 1 gives startMonth itself. Start 8 with i = 6 gives (7 + 5)
// % 12 + 1 = 1, January.
int32_t CalendarMonth(int32_t startMonth, int32_t i) { return (startMonth - 1 + i - 1) % 12 + 1; }

bool IsDairy(int32_t type) { return type == kDairy || type == kDairyReplacements; }

// Dairy cows and dairy replacements share one grid, so both types read the same rows. A type
// without a grid gives 0.
int32_t GridNumber(const TStockReconV6& recon, int32_t type, int32_t field, int32_t row) {
  switch (type) {
    case kDairy:
    case kDairyReplacements:
      return recon.GetDairyValue(field, row);
    case kSheep:
      return recon.GetSheepValue(field, row);
    case kBeef:
      return recon.GetBeefValue(field, row);
    case kDeer:
      return recon.GetDeerValue(field, row);
    case kGoats:
      return recon.GetGoatValue(field, row);
    default:
      return 0;
  }
}

// A fall of the number is sold by the row's fate.
void BookSale(const GridFlowRow& row, int32_t age, double kg) {
  // The weight goes to one of two totals by fate.
  TModelWorkingArrays& w = ModelWorkingArrays;
  if (row.Fate == kFateStore) {
    w.AnimalLiveweightSoldStore(row.Type) += kg;
  } else if (row.Fate == kFateWorks) {
    w.AnimalLiveweightSoldWorks(row.Type) += kg;
  } else {
    // Any other fate books nothing, neither in the deer and sheep totals below.
    return;
  }
  // Runs after the fate test, so the deer and sheep totals cover store and works sales alike.
  if (row.Type == kDeer) w.DeerSoldHalfLiveweight += kg / 2.0;
  if (row.Type == kSheep) AddSheepSales(age, row.BreedingUnit, kg);
}

// A rise in number counts as a purchase only when the row's source is bought in; otherwise the
// animals appear without a booking.
void BookPurchase(const GridFlowRow& row, double kg) {
  if (row.Source != kSourceBought) return;
  TModelWorkingArrays& w = ModelWorkingArrays;
  w.AnimalLiveweightBought(row.Type) += kg;
  w.AnimalBoughtTransport(row.Type) += row.BroughtDistance * kg;
}

// Reads trade out of the change in number between neighbouring months. With 100 head in July and
// 80 in August at 50 kg, August books a sale of 20 x 50 = 1000 kg. Standing liveweight is summed
// over the twelve months, so it is a total of kg-months and not a mean.
void AccumulateRowFlows(const GridFlowRow& row, const PerMonth& weights, bool adult) {
  TModelWorkingArrays& w = ModelWorkingArrays;
  double previous = 0.0;
  for (int32_t l = 1; l <= 12; ++l) {
    const int32_t m = kYearMonths[l - 1];
    const double n = row.Numbers(m);
    const double kg = weights(m);
    w.AnimalStandingLiveweight(row.Type) += n * kg;
    if (adult) w.AnimalBreedingStandingLiveweight(row.Type) += n * kg;
    // Age counts from July whether or not the row holds animals then.
    const int32_t age = row.StartAge + l - 1;
    // July has no month before it, so its whole number is taken as the opening purchase; a row
    // that starts later books 0 here and its purchase at the first rise.
    if (l == 1) {
      BookPurchase(row, n * kg);
    } else if (n < previous) {
      BookSale(row, age, (previous - n) * kg);
    } else if (n > previous) {
      BookPurchase(row, (n - previous) * kg);
    }
    // Whatever is left in June is sold too. A fall in June has already been booked above for the
    // animals that went, so the two sales add up to May's number.
    if (l == 12) BookSale(row, age, n * kg);
    previous = n;
  }
}

}  // namespace

// Works out the dry matter behind a month's ME requirement: the feed's own, plus the pasture
// needed for the ME that the feed does not cover. It reads AnimalMonthlyME, so it must run while
// that array still holds the requirement.
void FillAnimalClassTable(int32_t Type, int32_t ClimateIndex, PerMonth& DietME) {
  DietME.Fill(0.0);
  if (Type < 1 || Type > kAnimalTypes) return;
  TModelWorkingArrays& w = ModelWorkingArrays;
  const int32_t t = Type;
  // Annual feed by place, spread over the months by the place's month share.
  const double shedME = w.ImportedShedME(t) + w.RemovedShedME(t) + w.StoredShedME(t);
  // The DM sums have to take the same sources as the ME sums, or the ratio of the two would be
  // off.
  const double shedDM = w.ImportedShedDM(t) + w.RemovedShedDM(t) + w.StoredShedDM(t);
  const double feedPadME = w.ImportedFeedPadME(t) + w.RemovedFeedPadME(t) + w.StoredFeedPadME(t);
  const double feedPadDM = w.ImportedFeedPadDM(t) + w.RemovedFeedPadDM(t) + w.StoredFeedPadDM(t);
  const double padME = w.ImportedPadME(t) + w.RemovedPadME(t) + w.StoredPadME(t);
  const double padDM = w.ImportedPadDM(t) + w.RemovedPadDM(t) + w.StoredPadDM(t);
  const auto& paddockShare = w.PaddockMonthShare;
  const auto& removedPaddockShare = w.RemovedPaddockMonthShare;
  const auto& meShare = w.MEMonthShare;
  for (int32_t m = 1; m <= 12; ++m) {
    double& pastureME = w.AnimalMonthlyPastureME(t, m);
    // A reference, so the zone's value is stored in the working arrays and later readers see it.
    if (IsZero(pastureME)) pastureME = PastureMEOfZone(m, ClimateIndex);
    const double need = w.AnimalMonthlyME(t, m);
    // These months skip the floor of 7 and keep the plain pasture value.
    if (!(need > 0.0)) {
      DietME(m) = pastureME;
      continue;
    }
    // Yearly feed is spread by a month share that depends on where it is fed; the terms indexed by
    // t and m are already monthly and are added as they stand.
    const double feedME =
        shedME * w.ShedMonthShare(t, m) + feedPadME * w.FeedPadMonthShare(t, m) +
        padME * w.PadMonthShare(t, m) + w.LeftoverPadME(t, m) + w.ImportedPaddockME(t) * paddockShare(t, m) +
        w.RemovedPaddockME(t) * removedPaddockShare(t, m) + w.StoredPaddockME(t) * meShare(t, m) +
        w.ImportedPaddockMonthME(t, m) + w.StoredPaddockMonthME(t, m) + w.RemovedPaddockMonthME(t, m) +
        w.LeftoverPaddockME(t, m);
    // Term for term the same shares as feedME; a source added to one sum must be added to the
    // other.
    const double feedDM =
        shedDM * w.ShedMonthShare(t, m) + feedPadDM * w.FeedPadMonthShare(t, m) +
        padDM * w.PadMonthShare(t, m) + w.LeftoverPadDM(t, m) + w.ImportedPaddockDM(t) * paddockShare(t, m) +
        w.RemovedPaddockDM(t) * removedPaddockShare(t, m) + w.StoredPaddockDM(t) * meShare(t, m) +
        w.ImportedPaddockMonthDM(t, m) + w.StoredPaddockMonthDM(t, m) + w.RemovedPaddockMonthDM(t, m) +
        w.LeftoverPaddockDM(t, m);
    // With a need of 3000 MJ, feed of 1100 MJ in 100 kg and pasture at 9.5 MJ/kg, pasture supplies
    // 1900 MJ in 200 kg, and the diet is 3000 / 300 = 10 MJ/kg.
    const double fromPasture = need - feedME;
    double concentration = pastureME;
    if (fromPasture >= 0.0) {
      const double dm = feedDM + (pastureME > 0.0 ? fromPasture / pastureME : 0.0);
      if (dm > 0.0) concentration = need / dm;
    } else if (feedDM > 0.0) {
      // More feed than the requirement: the feed alone sets the diet.
      concentration = feedME / feedDM;
    }
    DietME(m) = std::max(kMinDietME, concentration);
  }
}

// A block counts with its full area for each type it carries, so areas are not split between
// types. A type on 30 ha of class 1 and 10 ha of class 3 gets (30 + 30) / 40 = 1.5.
void SetupAnimalHelper() {
  TModelWorkingArrays& w = ModelWorkingArrays;
  // Both sums are added to without being set here, so they rely on a new PerType holding zeros.
  PerType<double> weighted, area;
  for (int32_t b = 1; b <= w.ModelBlockCount; ++b) {
    const double a = w.ModelBlockAreas(b);
    if (w.ModelBlockTypes(b) == kPastoralBlock) {
      for (int32_t t = 1; t <= kAnimalTypes; ++t) {
        if (!w.BlockAnimalTypePresent(b, t)) continue;
        weighted(t) += a * w.BlockTopographyClass(b);
        area(t) += a;
      }
    } else if (w.ModelBlockTypes(b) == kOutdoorPigBlock) {
      // Pig blocks are weighted as class 1, whatever their topography.
      weighted(kOutdoorPigs) += a;
      area(kOutdoorPigs) += a;
    }
  }
  // A type without any area gets the neutral 1.0, which also avoids dividing by zero.
  for (int32_t t = 1; t <= kAnimalTypes; ++t)
    w.AnimalTerrainFactor(t) = IsZeroOrNegative(area(t)) ? 1.0 : weighted(t) / area(t);
}

// Walks twelve months from StartMonth and changes the number at fixed steps i, not at fixed
// calendar months. 400 dairy cows at 20% stay 400 for five months, are 376 from the sixth and 320
// from the ninth; at 5% they drop once, to 380. Beef, deer and goats keep the peak all year.
int32_t CheckAnimalMonthHelper(int32_t Type, int32_t StartMonth, double PeakNumber, double RatePercent,
                               int32_t MonthOffset, MonthCounts& Expected) {
  Expected.Fill(0);
  // Dairy replacements are not a breeding group and leave the table at zero.
  if (Type < kDairy || Type > kGoats || Type == kDairyReplacements) return 0;
  if (StartMonth < 1 || StartMonth > 12) StartMonth = 1;
  const double e = RatePercent / 100.0;
  double c = PeakNumber;
  int32_t last = 0;
  for (int32_t i = 1; i <= 12; ++i) {
    if (Type == kDairy) {
      if (i == 6) c = e > kEarlyDairyCull ? PeakNumber * (1.0 - kEarlyDairyCull) : PeakNumber * (1.0 - e);
      if (i == 9 && e > kEarlyDairyCull) c = PeakNumber * (1.0 - e);
    } else if (Type == kSheep) {
      // 1000 ewes at 24% rise by 0.25 x 0.24 x 1000 = 60 to 1060 in the month after MonthOffset,
      // and the tenth month takes the 60 off again.
      if (i == MonthOffset + 1) c = PeakNumber + 0.25 * e * PeakNumber;
      if (i == 10) c -= 0.25 * e * PeakNumber;
    }
    // Rounding is applied to the stored number, while c keeps its fraction for later steps.
    last = RoundToInt(c);
    Expected(CalendarMonth(StartMonth, i)) = last;
  }
  return last;
}

// Months have to be passed in order from 1, as each one starts from the Carry left by the one
// before; month 1 takes the entered start number instead. From 100 head with 20 bought and 10
// sold, net is 10, the result is 105 and Carry becomes 110.
int32_t ReconcilMonthNumber(const TMonthStockReconcilV6& Entry, int32_t MonthIndex, int32_t& Carry) {
  const int32_t start = MonthIndex == 1 ? Entry.StartNumber : Carry;
  const int32_t net = Entry.FromAnotherMob + Entry.GrazeReturn + Entry.broughtOn - Entry.ToAnotherMob -
                      Entry.GrazeOff - Entry.Deaths - Entry.SoldStore - Entry.SoldWorks;
  Carry = start + net;
  return start + RoundToInt(net / 2.0);
}

// Ageing starts with the first month that holds animals, and later empty months still add a month
// of age. A row starting at 22 in July fills ages 22, 23 and 24 and then stops, since the table
// ends there.
void AddNumbersByAge(const TStockReconV6& StockRecon, int32_t Type, int32_t StartAge, AgeTable& ByAge,
                     int32_t Row) {
  if (StartAge < 1) return;
  int32_t age = StartAge;
  bool started = false;
  // Fields 3..14 hold the numbers July to June.
  for (int32_t l = 1; l <= 12 && age <= kMaxAge; ++l) {
    const int32_t n = GridNumber(StockRecon, Type, l + 2, Row);
    if (!started && n > 0) started = true;
    if (!started) continue;
    ByAge(age) += n;
    ++age;
  }
}

// Spends the lactation length in days month by month from the kidding day; rows of other classes
// stay at zero.
void CountLactatingGoats(TStockReconV6& StockRecon, int32_t BirthDay, int32_t FirstMonth,
                         GoatRowMonths& Numbers) {
  Numbers.Fill(0.0);
  if (FirstMonth < 1 || FirstMonth > 12) return;
  for (int32_t row = 1; row <= kGoatRows; ++row) {
    const int32_t cls = StockRecon.GetGoatValue(kClassField, row);
    if (cls != kDoesMilking && cls != kDoesMilkingAllYear) continue;
    PerMonth n;
    // Rows kept by monthly entries give mid-month numbers, so carry has to run through all twelve
    // months in order.
    const bool monthly = StockRecon.GetGoatValue(kDataSystemField, row) == 1;
    int32_t carry = 0;
    for (int32_t l = 1; l <= 12; ++l) {
      const int32_t m = kYearMonths[l - 1];
      n(m) = monthly ? ReconcilMonthNumber(*StockRecon.GetMonthReconcil(kGoats, row, l), l, carry)
                     : StockRecon.GetGoatValue(l + 2, row);
    }
    // All-year milkers do not depend on the kidding date.
    if (cls == kDoesMilkingAllYear) {
      for (int32_t m = 1; m <= 12; ++m) Numbers(row, m) = n(m);
      continue;
    }
    double left = StockRecon.Goatlactlen;
    int32_t m = FirstMonth;
    // The day of the year becomes a day of FirstMonth: day 227 in August is 227 - 213 + 1 = 15.
    // The clamp covers a BirthDay that lies outside that month.
    const double firstMonthDays = kMonthDays[static_cast<std::size_t>(m)];
    const double kiddingDayOfMonth =
        std::clamp(BirthDay - kMonthFirstDay[static_cast<std::size_t>(m)] + 1.0, 1.0, firstMonthDays);
    for (int32_t i = 1; i <= 12 && left > 0.0; ++i) {
      const double days = kMonthDays[static_cast<std::size_t>(m)];
      // Counts the kidding day itself, so kidding on 15 August leaves 31 - 15 + 1 = 17 days.
      const double inMonth = i == 1 ? days - kiddingDayOfMonth + 1.0 : days;
      if (left >= inMonth) {
        // The kidding month counts its does in full although the lactation covers just part of it.
        Numbers(row, m) += n(m);
      } else {
        // With 10 days left in a month of 30, a third of the does are counted.
        Numbers(row, m) += n(m) * left / days;  // the month the lactation ends
      }
      left -= inMonth;
      NextMonth(m);
    }
  }
}

// Carries one weight forward and adds each month's gain: 400 kg with gains of 10 and 12 gives 410
// and 422. Months before the first animals stay 0, while empty months after it go on gaining.
void BuildMonthlyLiveweights(const PerMonth& Numbers, const PerMonth& Gains, double StartWeight,
                             PerMonth& Weights) {
  Weights.Fill(0.0);
  bool started = false;
  double previous = 0.0;
  // The farm-year order matters here, as January has to build on December's weight.
  for (const int32_t m : kYearMonths) {
    if (!started) {
      if (!(Numbers(m) > 0.0)) continue;
      started = true;
      previous = StartWeight;
    }
    Weights(m) = previous + Gains(m);
    previous = Weights(m);
  }
}

// A call adds to exactly one of four totals, so together they hold all sheep sales booked.
void AddSheepSales(int32_t Age, bool BreedingUnit, double Kg) {
  TModelWorkingArrays& w = ModelWorkingArrays;
  const bool adult = Age >= kAdultSheepAge;
  if (BreedingUnit) {
    (adult ? w.SheepSalesBreedingAdult : w.SheepSalesBreedingYoung) += Kg;
  } else {
    (adult ? w.SheepSalesOtherAdult : w.SheepSalesOtherYoung) += Kg;
  }
}

// Culling is booked as one yearly weight and not from falls in number: 320 cows of 500 kg at 20%
// give 32000 kg to the works.
void AccumulateBreedingFlows(const BreedingFlowRow& Row) {
  TModelWorkingArrays& w = ModelWorkingArrays;
  PerMonth weights;
  BuildMonthlyLiveweights(Row.Numbers, Row.Gains, Row.StartWeight, weights);
  if (Row.Cows > 0.0) {
    const double culled = Row.Cows * Row.CullWeight * Row.RatePercent / 100.0;
    w.AnimalLiveweightSoldWorks(Row.Type) += culled;
    if (Row.Type == kSheep) AddSheepSales(kAdultSheepAge, true, culled);
  }
  for (int32_t m = 1; m <= 12; ++m) {
    const double standing = Row.Numbers(m) * weights(m);
    w.AnimalStandingLiveweight(Row.Type) += standing;
    w.AnimalBreedingStandingLiveweight(Row.Type) += standing;
    // The weight is 0 before the row's first month with animals, so stock grazed off in those
    // months adds nothing.
    const double off = Row.OffFarm(m) * weights(m);
    w.AnimalLiveweightGrazedOff(Row.Type) += off;
    w.AnimalGrazeOffTransport(Row.Type) += Row.GrazeOffDistance * off;
  }
}

void AccumulateAdultFlows(const GridFlowRow& Row) {
  PerMonth weights;
  BuildMonthlyLiveweights(Row.Numbers, Row.Gains, Row.StartWeight, weights);
  AccumulateRowFlows(Row, weights, true);
}

// Steps from mid-month to mid-month with half the gain of each of the two months. From 100 kg with
// gains of 0 in June, 10 in July and 12 in August, July weighs 105 and August 105 + 5 + 6 = 116.
void AccumulateGridFlows(const GridFlowRow& Row) {
  PerMonth weights;
  double previous = Row.StartWeight + Row.Gains(6) / 2.0 + Row.Gains(7) / 2.0;
  weights(7) = previous;
  for (int32_t l = 2; l <= 12; ++l) {
    const int32_t m = kYearMonths[l - 1];
    const int32_t before = kYearMonths[l - 2];
    previous += Row.Gains(before) / 2.0 + Row.Gains(m) / 2.0;
    weights(m) = previous;
  }
  AccumulateRowFlows(Row, weights, false);
}

// Takes purchases, sales and grazing off straight from the monthly entries, so changes in Numbers
// are not read as trade here.
void AccumulateReconcilFlows(const ReconcilFlowRow& Row) {
  TModelWorkingArrays& w = ModelWorkingArrays;
  const int32_t t = Row.Type;
  AnimalTransportDistances rowDistances;
  rowDistances.Brought = Row.BroughtDistance;
  rowDistances.WinterOff = Row.GrazeOffDistance;
  double weight = 0.0;
  for (int32_t m = 1; m <= 12; ++m) {
    // Mean weight of the month, by calendar month from January.
    weight = m == 1 ? Row.StartWeight + Row.Gains(12) / 2.0 + Row.Gains(1) / 2.0
                    : weight + Row.Gains(m - 1) / 2.0 + Row.Gains(m) / 2.0;
    const double standing = Row.Numbers(m) * weight;
    w.AnimalStandingLiveweight(t) += standing;
    if (Row.BreedingUnit) w.AnimalBreedingStandingLiveweight(t) += standing;
    const TMonthStockReconcilV6* e = Row.Entries[static_cast<std::size_t>(m)];
    // A month without an entry has already added its standing weight and has no movements to book.
    if (e == nullptr) continue;
    // Chosen month by month, since entries of one row can carry different distances.
    const AnimalTransportDistances d = ChooseClassDistances(
        rowDistances,
        {0.0, 0.0, static_cast<double>(e->broughtOnDist), static_cast<double>(e->GrazeOffDist)});
    const double bought = e->broughtOn * weight;
    const double off = e->GrazeOff * weight;
    w.AnimalLiveweightBought(t) += bought;
    w.AnimalLiveweightSoldStore(t) += e->SoldStore * weight;
    w.AnimalLiveweightSoldWorks(t) += e->SoldWorks * weight;
    w.AnimalLiveweightGrazedOff(t) += off;
    w.AnimalBoughtTransport(t) += bought * d.Brought;
    w.AnimalGrazeOffTransport(t) += off * d.WinterOff;
    if (t == kSheep) {
      // Turns the calendar month into months since July: 7 gives 1, 1 gives 7 and 6 gives 12, so
      // age rises along the farm year.
      const int32_t yearMonth = (m - 7 + 12) % 12 + 1;  // July is the first
      AddSheepSales(Row.StartAge + yearMonth - 1, Row.BreedingUnit, (e->SoldStore + e->SoldWorks) * weight);
    }
  }
}

// Compares the number at each age with that at the age before, so the table is read as one group
// growing older. A fall from 50 at age 5 to 40 at age 6, at 150 kg, sells 10 x 150 = 1500 kg as
// store stock.
void AccumulateYoungStockFlows(const YoungStockFlowRow& Row) {
  TModelWorkingArrays& w = ModelWorkingArrays;
  const int32_t t = Row.Type;
  const bool dairy = IsDairy(t);
  for (int32_t age = 1; age <= kMaxAge; ++age) {
    w.AnimalStandingLiveweight(t) += Row.Liveweight(age);
    w.AnimalBreedingStandingLiveweight(t) += Row.Liveweight(age);
    // Age 1 has no age before it to compare with.
    if (age < 2) continue;
    const double n = Row.Numbers(age), before = Row.Numbers(age - 1), kg = Row.WeightPerHead(age - 1);
    if (n < before) {
      w.AnimalLiveweightSoldStore(t) += (before - n) * kg;
      if (dairy && Row.Needed > n)
        w.ReplacementTransportOut += Row.ReplacementDistance * (Row.Needed - n) * kg;
    } else if (age >= 3 && n > before) {
      // Rises count from age 3 on; a rise from age 1 to age 2 books no purchase.
      const double bought = (n - before) * kg;
      w.AnimalLiveweightBought(t) += bought;
      w.AnimalBoughtTransport(t) += Row.BroughtDistance * bought;
      // Replacements come back from rearing off the farm only while the previous age holds fewer than
      // are needed; when it already holds them all the rise is a plain purchase.
      if (dairy && !(Row.Needed < before)) w.ReplacementTransportIn += Row.ReplacementDistance * bought;
    }
  }
  // The replacements weigh on the farm's standing stock when heifers enter the herd, and otherwise
  // go to the total of replacements reared elsewhere.
  const double replacements = Row.Needed * Row.MeanReferenceWeight;
  if (Row.Entering > 0.0) {
    w.AnimalStandingLiveweight(t) += replacements;
  } else if (dairy) {
    w.ReplacementLiveweightTotal += replacements;
  }
}

// Needing 80 with 60 entering at 450 kg books 20 x 450 = 9000 kg. Nothing is booked when enough
// heifers enter.
void AccumulateReplacementShortfall(int32_t Type, double Needed, double Entering, double ReplacementDistance,
                                    double BroughtDistance, double Weight) {
  if (!(Needed > Entering)) return;
  TModelWorkingArrays& w = ModelWorkingArrays;
  const double kg = (Needed - Entering) * Weight;
  // When no dairy heifer enters at all, the shortfall is treated as reared off the farm and not as
  // bought.
  if (IsDairy(Type) && IsZeroOrNegative(Entering)) {
    w.ReplacementLiveweightTotal += kg;
  } else {
    w.AnimalLiveweightBought(Type) += kg;
    w.AnimalBoughtTransport(Type) += BroughtDistance * kg;
  }
  // Dairy replacements travel back to the farm in both cases above.
  if (IsDairy(Type)) w.ReplacementTransportIn += ReplacementDistance * kg;
}

}  // namespace tarvo::farm
