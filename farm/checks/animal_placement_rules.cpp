/*
 * Tests entered percentages, times and calving dates against fixed limits and leaves one text in
 * the caller's string. CheckMonthlyPlacement does the month-by-month work; the pad, shed and
 * grazed-off checks first refuse an empty grid, then pass theirs on with the flags and Kind that
 * choose its limits. A CheckChain and the called check share that one string, so a finding made in
 * either is what later tests see. CheckCalvingDates stands apart: it runs a chain of date tests
 * per herd, then writes the lactation and herd share findings straight to the string.
 */
#include "farm/checks/animal_placement_rules.h"

#include <array>
#include <string_view>

#include "farm/checks/check_messages.h"
#include "farm/data/float_compare.h"

namespace tarvo::farm {

namespace {

// Messages of the placement rules.
constexpr std::string_view kPercentRange =
    "Percent of animals for a given month should be between 0 and 100 in month ";
constexpr std::string_view kEnterPercent = "Enter percent of animals given that time is entered for month ";
constexpr std::string_view kStandOffDays =
    "Days/month on stand-off pad must be less than or equal to 10 days in the month";
constexpr std::string_view kStandOffHours = "Hours/day on stand-off pad must be 20 hours or less for month ";
constexpr std::string_view kFeedPadHours = "Hours/day on feed pad must be 12 hours or less (it is currently ";
constexpr std::string_view kGrazingHoursMax =
    "Hours/day grazing pasture must be 23 hours or less (it is currently ";
constexpr std::string_view kGrazingHoursMin =
    "Hours/day grazing pasture must be at least 1 hour when grazing occurrs (it is currently ";
constexpr std::string_view kHoursForMonth = " hours) for month ";
constexpr std::string_view kGrazingMonths3 = "There must be at least 3 months were grazing time is entered";
constexpr std::string_view kGrazingMonths2 = "There must be at least 2 months were grazing time is entered";
constexpr std::string_view kGrazingMonths1 = "There must be at least 1 months were grazing time is entered";

constexpr std::string_view kEnterFeedPad = "Enter proportion of animals and time on feed pad";
constexpr std::string_view kSelectManureMethod = "Select manure collection method";
constexpr std::string_view kSelectSolidsManagement = "Select solids management method";
constexpr std::string_view kSelectSolidsStorage = "Select solids storage method";
constexpr std::string_view kValidSolidsManagement = "Select valid solids management method";
constexpr std::string_view kValidSolidsStorage = "Select valid solids storage method";
constexpr std::string_view kSolidsStoredTime =
    "Select time (months) that solids are stored before before applying or removal";

constexpr std::string_view kEnterMilkingShed = "Enter proportion of animals fed while milking";
constexpr std::string_view kForAnimals = " for ";
constexpr std::string_view kCows = " cows ";
constexpr std::string_view kDairyGoats = " dairy goats ";

constexpr std::string_view kEnterGrazedOff = "Enter proportion of animals grazed off";

constexpr std::string_view kEnterStandOff = "Enter proportion of animals and time on standoff/loafing pad";
constexpr std::string_view kSelectPadSurface = "Select pad surface";
constexpr std::string_view kSelectScrapedLayer = "Select the method for scraped layer management";
constexpr std::string_view kSelectScrapedStorage =
    "Select the method for storage of solids scraped from surface";
constexpr std::string_view kScrapedStoredTime =
    "Select time (months) that scraped solids are stored before before applying or removal";

constexpr std::string_view kEnterCalvingDay = "Enter valid median calving date day for calving ";
constexpr std::string_view kEnterCalvingMonth = "Enter valid median calving date month for calving ";
constexpr std::string_view kEnterDryDay = "Enter valid drying off date day for calving ";
constexpr std::string_view kEnterDryMonth = "Enter valid drying off date month for calving ";
constexpr std::string_view kValueGreaterThan = "Value greater than ";
constexpr std::string_view kEnterHerdPercent = "Enter percentage of herd that is calved at calving ";
// Herds 1..3; the texts differ between herds.
constexpr std::array<std::string_view, 3> kCalvingMonthTooHigh = {
    "Value greater than 12 is not valid a value month for start calving 1",
    "Value greater than 12 is not valid a value month for start calving 2",
    "Value greater than 12 is not valid a value month for start calving 3"};
constexpr std::array<std::string_view, 3> kCalvingDayTail = {" is not a valid value day for start calving 1",
                                                             " is not a valid value day for start calving 2",
                                                             " is not valid a value day for start calving 3"};
constexpr std::array<std::string_view, 3> kDryMonthTooHigh = {
    "Value greater than 12 is not valid a value month for drying off for calving 1",
    "Value greater than 12 is not valid a value month for drying off for calving 2",
    "Value greater than 12 is not a valid value month for drying off for calving 3"};
constexpr std::array<std::string_view, 3> kDryDayTail = {
    " is not a valid value drying off day for calving 1",
    " is not a valid value drying off day for calving 2",
    " is not a valid value drying off day for calving 3"};
constexpr std::string_view kLactationShort =
    "Lactation length (difference between median calving and drying off) must be 100 days or more "
    "for herd ";
constexpr std::string_view kLactationLong =
    "Lactation length (difference between median calving and drying off) must be 335 days or less "
    "for herd ";
constexpr std::string_view kHerdPercentSum = "Percentage of herd must add up to 100";

// The percent, day and hour limits are inclusive: exactly 12 hours on a feed pad passes.
constexpr double kMaxPercent = 100;
constexpr double kMaxStandOffDays = 10;   // days per month
constexpr double kMaxStandOffHours = 20;  // hours per day
constexpr double kMaxFeedPadHours = 12;   // hours per day
constexpr double kMaxGrazingHours = 23;   // hours per day
constexpr double kMinGrazingHours = 1;    // hours per day
constexpr int kStandOffDaysUnit = 2;
constexpr int kManureScraped = 2;
constexpr int kLastSolidsManagement = 2;
constexpr int kLastSolidsStorage = 3;
constexpr int kDaysPerYear = 365;
constexpr int kMinLactationDays = 100;
constexpr int kMaxLactationDays = 335;

bool Above(double value, double limit) { return CompareFloat(value, limit) > 0; }
bool Below(double value, double limit) { return CompareFloat(value, limit) < 0; }

// Zeros count as not entered. One positive cell in either row is enough, so a grid with times but
// no percentages is an entered one.
bool AnyEntered(const MonthGrid& grid) {
  for (const auto& row : grid)
    for (double v : row)
      if (IsPositive(v)) return true;
  return false;
}

int CountEntered(const std::array<double, 12>& row) {
  int n = 0;
  for (double v : row)
    if (IsPositive(v)) ++n;
  return n;
}

std::string Text(std::string_view head, std::string_view tail) {
  std::string t(head);
  t.append(tail);
  return t;
}

std::string HoursMessage(std::string_view head, double hours, int month) {
  return Text(head, HoursText(hours)) + Text(kHoursForMonth, MonthName(month));
}

// Grazing time must be entered in enough months for the months that carry animals.
std::string_view GrazingMonthShortfall(int percentMonths, int timeMonths) {
  // Also covers the empty grid: 0 percentages and 0 times stop here, where the last rule below
  // would otherwise ask for one month.
  if (timeMonths >= percentMonths) return {};
  // The demand grows in steps, not month for month: more than 6 stocked months need 3 months with
  // a time, 4 to 6 need 2, and 1 to 3 need 1. So 8 percentages with 3 times pass, while 5 with 1
  // return the two-month text. An empty view means no shortfall.
  if (percentMonths > 6 && timeMonths < 3) return kGrazingMonths3;
  if (percentMonths >= 4 && percentMonths <= 6 && timeMonths < 2) return kGrazingMonths2;
  if (percentMonths <= 3 && timeMonths == 0) return kGrazingMonths1;
  return {};
}

// One herd's inputs, regrouped from the arguments of CheckCalvingDates. k is the herd number from
// 1, shown in messages and, less one, used as index in the text arrays; a 0 in another field
// stands for not entered.
struct Herd {
  int k, day, month, dryDay, dryMonth, percent;
};

void CalvingDateTests(CheckChain& chain, const Herd& h, bool usesStockRecon) {
  const int i = h.k - 1;
  const std::string k = WholeText(h.k);
  // The month is bounded before the day, because the day limit is the length of that month: day 31
  // in month 4 is reported as greater than 30.
  chain.FailWith(h.day == 0, [&] { return Text(kEnterCalvingDay, k); })
      .FailWith(h.month == 0, [&] { return Text(kEnterCalvingMonth, k); })
      .Fail(h.month > 12, kCalvingMonthTooHigh[i])
      .FailWith(h.day > DaysInMonth(h.month), [&] {
        return Text(kValueGreaterThan, WholeText(DaysInMonth(h.month))) + std::string(kCalvingDayTail[i]);
      });
  // A drying date may be left out altogether, but half of one makes the other half required:
  // dryDay 15 with dryMonth 0 asks for the month.
  if (h.dryDay > 0 || h.dryMonth > 0)
    chain.FailWith(h.dryDay == 0, [&] { return Text(kEnterDryDay, k); })
        .FailWith(h.dryMonth == 0, [&] { return Text(kEnterDryMonth, k); })
        .Fail(h.dryMonth > 12, kDryMonthTooHigh[i])
        .FailWith(h.dryDay > DaysInMonth(h.dryMonth), [&] {
          return Text(kValueGreaterThan, WholeText(DaysInMonth(h.dryMonth))) + std::string(kDryDayTail[i]);
        });
  if (!usesStockRecon) chain.FailWith(h.percent == 0, [&] { return Text(kEnterHerdPercent, k); });
}

// Days from the median calving date to drying off, across the year end when drying off is earlier.
int LactationLength(const Herd& h) {
  // Both dates become day numbers on the same scale, so its starting point cancels out. Calving on
  // 10 August and drying off on 20 May are days 222 and 140 of a 365-day year, giving 140 + 365 -
  // 222 = 283.
  const int calving = FirstDayOfMonth(h.month) + h.day - 1;
  const int drying = FirstDayOfMonth(h.dryMonth) + h.dryDay - 1;
  // Equal dates take the second branch and give 365, not 0.
  return calving < drying ? drying - calving : drying + kDaysPerYear - calving;
}

}  // namespace

bool CheckMonthlyPlacement(bool IsFeedPad, bool IsStandOff, int Kind, int TimeUnit, const MonthGrid& Grid,
                           std::string& Msg) {
  CheckChain chain(Msg);
  const auto& percent = Grid[0];
  const auto& time = Grid[1];
  const int timeMonths = CountEntered(time);
  const int percentMonths = CountEntered(percent);
  if (Kind >= 3) return true;

  // The month-count finding does not depend on the month: it fires in the first month that passes.
  const std::string_view shortfall = GrazingMonthShortfall(percentMonths, timeMonths);
  // Months count from 1 for the names, the rows from 0. The loop ends at the first month with a
  // finding, so a later month cannot replace it.
  for (int m = 1; m <= 12 && chain.Ok(); ++m) {
    const double p = percent[m - 1], t = time[m - 1];
    const std::string_view name = MonthName(m);
    chain.FailWith(Above(p, kMaxPercent), [&] { return Text(kPercentRange, name); });
    if (Kind == 1) continue;
    // A time without animals is refused, such as 5 hours with 0 percent. A percentage without a
    // time passes here; only the grazing branch looks at that, through the shortfall.
    chain.FailWith(Kind == 2 && IsZeroOrNegative(p) && IsPositive(t),
                   [&] { return Text(kEnterPercent, name); });
    // The stand-off flag wins over the feed pad flag. The unit decides what the time row means: 12
    // fails as days per month but passes as hours per day.
    if (IsStandOff && TimeUnit == kStandOffDaysUnit) {
      chain.FailWith(Above(t, kMaxStandOffDays),
                     [&] { return Text(kStandOffDays, " ") + std::string(name); });
    } else if (IsStandOff) {
      chain.FailWith(Above(t, kMaxStandOffHours), [&] { return Text(kStandOffHours, name); });
    } else if (IsFeedPad) {
      chain.FailWith(Above(t, kMaxFeedPadHours), [&] { return HoursMessage(kFeedPadHours, t, m); });
    } else {
      // With neither flag set the time is grazing. A time of 0 counts as not entered and passes,
      // 0.5 is below the minimum and 24 above the maximum.
      chain.FailWith(Above(t, kMaxGrazingHours), [&] { return HoursMessage(kGrazingHoursMax, t, m); })
          .FailWith(IsPositive(t) && Below(t, kMinGrazingHours),
                    [&] { return HoursMessage(kGrazingHoursMin, t, m); })
          .Fail(!shortfall.empty(), shortfall);
    }
  }
  return chain.Ok();
}

// Solids selections are demanded only if solids are separated, or if the manure method is 2 and
// the scrapings stay out of the effluent system. Storage 1 needs no storage time; 2 and 3 need a
// positive MonthsStored.
bool CheckFeedPadInputs(int ManureMethod, int SolidsManagement, int SolidsStorage, double MonthsStored,
                        bool SolidSeparation, bool ScrapToFDE, const MonthGrid& Grid, std::string& Msg) {
  CheckChain chain(Msg);
  // An all-zero grid would pass CheckMonthlyPlacement, with nothing above a limit and no
  // shortfall, so it has to be caught here.
  if (!AnyEntered(Grid))
    chain.Fail(true, kEnterFeedPad);
  else
    CheckMonthlyPlacement(true, false, 2, 0, Grid, Msg);
  chain.Fail(ManureMethod < 1, kSelectManureMethod);
  // Separated or scraped solids that do not go to the effluent system need a management.
  if (SolidSeparation || (ManureMethod == kManureScraped && !ScrapToFDE))
    chain.Fail(SolidsManagement < 1, kSelectSolidsManagement)
        .Fail(SolidsStorage < 1, kSelectSolidsStorage)
        .Fail(SolidsManagement > kLastSolidsManagement, kValidSolidsManagement)
        .Fail(SolidsStorage > kLastSolidsStorage, kValidSolidsStorage)
        .Fail(SolidsStorage > 1 && IsZeroOrNegative(MonthsStored), kSolidsStoredTime);
  return chain.Ok();
}

// Kind 1 is passed on, so only the percentages are judged, although a value in either row makes
// the grid count as entered.
bool CheckMilkingShedFeeding(int AnimalKind, const MonthGrid& Grid, std::string& Msg) {
  CheckChain chain(Msg);
  if (!AnyEntered(Grid))
    chain.Fail(true, kEnterMilkingShed);
  else
    CheckMonthlyPlacement(false, false, 1, 0, Grid, Msg);
  return chain.Suffix(kForAnimals).Suffix(AnimalKind == 1 ? kCows : kDairyGoats).Ok();
}

bool CheckGrazedOffProportion(int /*AnimalGroup*/, const MonthGrid& Grid, std::string& Msg) {
  CheckChain chain(Msg);
  // Returns at once, because the month check starts Msg afresh and would wipe this finding.
  if (!AnyEntered(Grid)) return chain.Fail(true, kEnterGrazedOff).Ok();
  return CheckMonthlyPlacement(false, false, 1, 0, Grid, Msg);
}

// MonthsStored is a whole number here, unlike in the feed pad check, and must be at least 1 once
// SolidsStorage is above 1.
bool CheckStandOffPad(int ScrapedLayerMethod, int PadSurface, int SolidsStorage, int MonthsStored,
                      int TimeUnit, const MonthGrid& Grid, std::string& Msg) {
  CheckChain chain(Msg);
  if (!AnyEntered(Grid))
    chain.Fail(true, kEnterStandOff);
  else
    CheckMonthlyPlacement(false, true, 2, TimeUnit, Grid, Msg);
  return chain.Fail(PadSurface < 1, kSelectPadSurface)
      .Fail(ScrapedLayerMethod < 1, kSelectScrapedLayer)
      .Fail(SolidsStorage < 1, kSelectScrapedStorage)
      .Fail(SolidsStorage > 1 && MonthsStored < 1, kScrapedStoredTime)
      .Ok();
}

// The arguments are grouped by field, not by herd, and nearly all are int, so a swapped pair
// compiles without notice.
bool CheckCalvingDates(int Day1, int Day2, int Day3, int Month1, int Month2, int Month3, int DryDay1,
                       int DryDay2, int DryDay3, int DryMonth1, int DryMonth2, int DryMonth3, int Percent1,
                       int Percent2, int Percent3, bool UsesStockRecon, std::string& Msg) {
  const std::array<Herd, 3> herds = {Herd{1, Day1, Month1, DryDay1, DryMonth1, Percent1},
                                     Herd{2, Day2, Month2, DryDay2, DryMonth2, Percent2},
                                     Herd{3, Day3, Month3, DryDay3, DryMonth3, Percent3}};
  CheckChain chain(Msg);
  for (const Herd& h : herds) {
    // Herd 1 is tested even when blank, so an empty form asks for its calving day. Herds 2 and 3
    // count once one of their fields is above 0.
    const bool entered =
        h.k == 1 || h.day > 0 || h.month > 0 || h.dryDay > 0 || h.dryMonth > 0 || h.percent > 0;
    if (entered && chain.Ok()) CalvingDateTests(chain, h, UsesStockRecon);
  }
  // The length calculation needs days and months within the calendar, so it is reached only when
  // no date test has failed.
  if (chain.Failed()) return false;

  // Every lactation and the herd shares are tested; the last finding is the one reported.
  for (const Herd& h : herds) {
    if (h.day <= 0 || h.month <= 0 || h.dryDay <= 0 || h.dryMonth <= 0) continue;
    const int length = LactationLength(h);
    // Written straight to Msg, so a later herd replaces an earlier one. Calving on 1 March and
    // drying off on 31 May gives 151 - 60 = 91 days, which is too short.
    if (length < kMinLactationDays) Msg = Text(kLactationShort, WholeText(h.k));
    if (length > kMaxLactationDays) Msg = Text(kLactationLong, WholeText(h.k));
  }
  // Replaces any lactation text. Shares of 60, 30 and 10 pass; 60 and 30 with a blank third herd
  // add up to 90 and fail.
  if (!UsesStockRecon && Percent1 + Percent2 + Percent3 != 100) Msg.assign(kHerdPercentSum);
  return Msg.empty();
}

}  // namespace tarvo::farm
