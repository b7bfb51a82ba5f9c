/*
 * Holds the input checks for animal placement, pads, milking shed feeding, grazing off and calving
 * dates to their exact message texts. Most tests are tables: a struct whose defaults pass the
 * check, one or two fields changed per row, and a Run helper that spreads the struct over the
 * check's long parameter list. The helpers also assert that the returned flag is true exactly when
 * the message is empty, so comparing the text covers both results. Rows that carry two faults at
 * once fix the order in which the checks report.
 */
#include "farm/checks/animal_placement_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tarvo::farm {
namespace {

// month (1..12), percent, time
struct Entry {
  int month;
  double percent, time;
};

// Turns a sparse list into a full grid: row 0 takes percentages, row 1 times, and the column is
// the month less one. {6, 100, 12} sets g[0][5] to 100 and g[1][5] to 12. Unlisted months stay 0,
// which the checks read as not entered, and the order of the list has no effect on the grid.
MonthGrid Grid(std::vector<Entry> entries) {
  MonthGrid g{};
  for (const Entry& e : entries) {
    g[0][e.month - 1] = e.percent;
    g[1][e.month - 1] = e.time;
  }
  return g;
}

// Both rows fill from January, independently of each other: (7, 2) gives 50 % in January to July
// but hours in January and February alone. The default of 6 hours lies inside the grazing limits
// of 1 and 23, so a fault can come from the number of months and not from a single month.
MonthGrid PercentAndTimeMonths(int percentMonths, int timeMonths, double hours = 6) {
  MonthGrid g{};
  for (int m = 0; m < percentMonths; ++m) g[0][m] = 50;
  for (int m = 0; m < timeMonths; ++m) g[1][m] = hours;
  return g;
}

// With neither pad flag set the grazing rules apply, so a default Placement is a grazing one.
struct Placement {
  bool feedPad = false, standOff = false;
  // In the cases below, kind 1 tests the percentages alone, 2 tests percentages and times, and 3
  // tests nothing. A timeUnit of 2 turns the stand-off limit from 20 hours a day into 10 days a
  // month.
  int kind = 2, timeUnit = 0;
};

std::string RunPlacement(const Placement& p, const MonthGrid& g) {
  // Filled on purpose: a check that passes without clearing the message would return true with
  // text left in it, and the comparison of flag and message would fail.
  std::string msg = "stale";
  bool ok = CheckMonthlyPlacement(p.feedPad, p.standOff, p.kind, p.timeUnit, g, msg);
  EXPECT_EQ(ok, msg.empty());
  return msg;
}

// Limits are tested from both sides where it matters: 20 and 21 stand-off hours, 10 and 11 days, 1
// and 23 against 0.5 and 24 grazing hours. The number of months that need a grazing time grows
// with the months that have a percentage: 3 for seven, 2 for five and 1 for three.
TEST(AnimalPlacementRules, MonthlyPlacement) {
  const Placement feedPad{.feedPad = true}, standOffHours{.standOff = true},
      standOffDays{.standOff = true, .timeUnit = 2}, grazing{}, percentOnly{.kind = 1}, nothing{.kind = 3};
  struct Case {
    const char* name;
    Placement p;
    MonthGrid g;
    // Empty for a pass. Times appear in the texts with at most one decimal, so 12.25 hours reads
    // 12.3 while 14 reads 14.
    const char* expected;
  } cases[] = {
      {"empty grid", grazing, {}, ""},
      {"feed pad 12 hours", feedPad, Grid({{6, 100, 12}}), ""},
      {"feed pad 14 hours in June", feedPad, Grid({{6, 100, 14}}),
       "Hours/day on feed pad must be 12 hours or less (it is currently 14 hours) for month June"},
      {"feed pad 12.25 hours", feedPad, Grid({{1, 100, 12.25}}),
       "Hours/day on feed pad must be 12 hours or less (it is currently 12.3 hours) for month "
       "January"},
      {"percent 101", feedPad, Grid({{2, 101, 2}}),
       "Percent of animals for a given month should be between 0 and 100 in month February"},
      {"time without percent", feedPad, Grid({{4, 0, 2}}),
       "Enter percent of animals given that time is entered for month April"},
      {"earlier month first", feedPad, Grid({{3, 0, 2}, {2, 50, 13}}),
       "Hours/day on feed pad must be 12 hours or less (it is currently 13 hours) for month "
       "February"},
      {"stand-off 20 hours", standOffHours, Grid({{5, 50, 20}}), ""},
      {"stand-off 21 hours", standOffHours, Grid({{5, 50, 21}}),
       "Hours/day on stand-off pad must be 20 hours or less for month May"},
      {"stand-off 10 days", standOffDays, Grid({{3, 50, 10}}), ""},
      {"stand-off 11 days in March", standOffDays, Grid({{3, 50, 11}}),
       "Days/month on stand-off pad must be less than or equal to 10 days in the month March"},
      {"grazing 0.5 hours", grazing, Grid({{7, 50, 0.5}}),
       "Hours/day grazing pasture must be at least 1 hour when grazing occurrs (it is currently "
       "0.5 hours) for month July"},
      {"grazing 24 hours", grazing, Grid({{7, 50, 24}}),
       "Hours/day grazing pasture must be 23 hours or less (it is currently 24 hours) for month "
       "July"},
      {"grazing 1 and 23 hours", grazing, Grid({{1, 50, 1}, {2, 50, 23}}), ""},
      {"7 percent months, 2 time months", grazing, PercentAndTimeMonths(7, 2),
       "There must be at least 3 months were grazing time is entered"},
      {"7 percent months, 3 time months", grazing, PercentAndTimeMonths(7, 3), ""},
      {"5 percent months, 2 time months", grazing, PercentAndTimeMonths(5, 2), ""},
      {"5 percent months, 1 time month", grazing, PercentAndTimeMonths(5, 1),
       "There must be at least 2 months were grazing time is entered"},
      {"3 percent months, no time", grazing, PercentAndTimeMonths(3, 0),
       "There must be at least 1 months were grazing time is entered"},
      // The month count fires in the first month that passes, before a later month's own fault.
      {"count before a later month", grazing,
       [] {
         // January passes its own tests, and then two time months against the three needed stop
         // the check there. February's 0.5 hours is under the one-hour minimum, but a check that
         // counted after going through all months would report that instead.
         MonthGrid g = PercentAndTimeMonths(7, 2);
         g[1][1] = 0.5;  // February's own fault comes after January's count
         return g;
       }(),
       "There must be at least 3 months were grazing time is entered"},
      {"percent only ignores time", percentOnly, Grid({{1, 0, 30}, {2, 50, 0.5}}), ""},
      {"percent only still tests percent", percentOnly, Grid({{9, 120, 0}}),
       "Percent of animals for a given month should be between 0 and 100 in month September"},
      {"kind 3 tests nothing", nothing, Grid({{9, 120, 30}}), ""},
  };
  // EXPECT rather than ASSERT lets the remaining rows run after a failure, and the name tells
  // which row it was.
  for (const Case& c : cases) EXPECT_EQ(RunPlacement(c.p, c.g), c.expected) << c.name;
}

// The defaults describe a pad that passes with no solids choices at all. Those choices come into
// play with manure 2 (scraped), unless the scrapings go to the effluent, or with separation
// switched on.
struct FeedPad {
  int manure = 1, management = 0, storage = 0;
  double months = 0;
  bool separation = false, scrapToFDE = false;
  // June at 100 % for 4 hours is well under the 12-hour limit, so rows that keep this grid can
  // fail on the solids and manure fields alone.
  MonthGrid g = Grid({{6, 100, 4}});
};

std::string RunFeedPad(const FeedPad& f) {
  std::string msg = "stale";
  bool ok =
      CheckFeedPadInputs(f.manure, f.management, f.storage, f.months, f.separation, f.scrapToFDE, f.g, msg);
  EXPECT_EQ(ok, msg.empty());
  return msg;
}

// A fault inside the grid comes back with the same text as from the monthly placement check.
// Storage method 2 also needs a storage time, while management 3 and storage 4 lie just past their
// lists and are refused as invalid, not as missing.
TEST(AnimalPlacementRules, FeedPad) {
  struct Case {
    const char* name;
    FeedPad f;
    const char* expected;
  } cases[] = {
      {"washed pad", {}, ""},
      {"empty grid", {.g = {}}, "Enter proportion of animals and time on feed pad"},
      {"grid fault",
       {.g = Grid({{6, 100, 14}})},
       "Hours/day on feed pad must be 12 hours or less (it is currently 14 hours) for month June"},
      {"no manure method", {.manure = 0}, "Select manure collection method"},
      {"scraped to effluent", {.manure = 2, .scrapToFDE = true}, ""},
      {"scraped, no management", {.manure = 2}, "Select solids management method"},
      {"separated, no storage", {.management = 1, .separation = true}, "Select solids storage method"},
      {"management 3",
       {.management = 3, .storage = 1, .separation = true},
       "Select valid solids management method"},
      {"storage 4",
       {.management = 1, .storage = 4, .separation = true},
       "Select valid solids storage method"},
      {"stored without months",
       {.management = 1, .storage = 2, .separation = true},
       "Select time (months) that solids are stored before before applying or removal"},
      {"stored with months", {.management = 2, .storage = 3, .months = 3, .separation = true}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(RunFeedPad(c.f), c.expected) << c.name;
}

// One message string serves all calls here, so each call also has to replace or clear what the
// call before it left behind.
TEST(AnimalPlacementRules, MilkingShedAndGrazedOff) {
  std::string msg;
  // An empty grid is a fault for this check, whereas the monthly placement check lets one pass.
  EXPECT_FALSE(CheckMilkingShedFeeding(1, {}, msg));
  EXPECT_EQ(msg, "Enter proportion of animals fed while milking for  cows ");
  EXPECT_FALSE(CheckMilkingShedFeeding(2, Grid({{10, 150, 0}}), msg));
  EXPECT_EQ(msg,
            "Percent of animals for a given month should be between 0 and 100 in month October for "
            " dairy goats ");
  // Only the percentages count: a short feeding time is no fault here.
  EXPECT_TRUE(CheckMilkingShedFeeding(1, Grid({{10, 50, 0.5}}), msg));
  // The string still held the dairy goats' message before this call, so a pass has to clear it.
  EXPECT_EQ(msg, "");

  EXPECT_FALSE(CheckGrazedOffProportion(0, {}, msg));
  EXPECT_EQ(msg, "Enter proportion of animals grazed off");
  // Half an hour would break the grazing minimum in the monthly placement check; here the time row
  // plays no part.
  EXPECT_TRUE(CheckGrazedOffProportion(0, Grid({{1, 30, 0.5}}), msg));
  // Just over the limit: 100.5 is not rounded down to a permitted 100.
  EXPECT_FALSE(CheckGrazedOffProportion(0, Grid({{12, 100.5, 0}}), msg));
  EXPECT_EQ(msg, "Percent of animals for a given month should be between 0 and 100 in month December");
}

// The defaults are a complete pad: each method chosen, a storage method that needs no storage
// time, and 8 hours in June against the limit of 20.
struct StandOff {
  int scraped = 1, surface = 1, storage = 1, months = 0, unit = 0;
  MonthGrid g = Grid({{6, 100, 8}});
};

std::string RunStandOff(const StandOff& s) {
  std::string msg = "stale";
  bool ok = CheckStandOffPad(s.scraped, s.surface, s.storage, s.months, s.unit, s.g, msg);
  EXPECT_EQ(ok, msg.empty());
  return msg;
}

// The unit is handed on to the monthly placement rules, as the row with 11 days in March shows.
// When both surface and scraped layer are missing, the surface is asked for first.
TEST(AnimalPlacementRules, StandOffPad) {
  struct Case {
    const char* name;
    StandOff s;
    const char* expected;
  } cases[] = {
      {"complete", {}, ""},
      {"empty grid", {.g = {}}, "Enter proportion of animals and time on standoff/loafing pad"},
      {"days unit",
       {.unit = 2, .g = Grid({{3, 50, 11}})},
       "Days/month on stand-off pad must be less than or equal to 10 days in the month March"},
      {"no surface", {.surface = 0}, "Select pad surface"},
      {"no scraped layer", {.scraped = 0}, "Select the method for scraped layer management"},
      {"no storage", {.storage = 0}, "Select the method for storage of solids scraped from surface"},
      {"stored without months",
       {.storage = 2},
       "Select time (months) that scraped solids are stored before before applying or removal"},
      {"stored with months", {.storage = 2, .months = 1}, ""},
      {"surface before scraped layer", {.scraped = 0, .surface = 0}, "Select pad surface"},
  };
  for (const Case& c : cases) EXPECT_EQ(RunStandOff(c.s), c.expected) << c.name;
}

// Index 0 to 2 stands for herd 1 to 3 and 0 means not entered, so the default is a single herd
// calving on 15 August and dried off on 1 May. That is 259 days, inside the permitted 100 to 335.
struct Calving {
  int day[3] = {15, 0, 0}, month[3] = {8, 0, 0}, dryDay[3] = {1, 0, 0}, dryMonth[3] = {5, 0, 0},
      percent[3] = {100, 0, 0};
  // Drops the percentage tests but keeps the lactation length test.
  bool stockRecon = false;
};

// The check takes its values grouped by quantity, three days, then three months and so on, not
// herd by herd. The dates and percentages are plain numbers in a row, so a swapped pair would
// still compile.
std::string RunCalving(const Calving& c) {
  std::string msg = "stale";
  bool ok = CheckCalvingDates(c.day[0], c.day[1], c.day[2], c.month[0], c.month[1], c.month[2], c.dryDay[0],
                              c.dryDay[1], c.dryDay[2], c.dryMonth[0], c.dryMonth[1], c.dryMonth[2],
                              c.percent[0], c.percent[1], c.percent[2], c.stockRecon, msg);
  EXPECT_EQ(ok, msg.empty());
  return msg;
}

TEST(AnimalPlacementRules, CalvingDates) {
  // Each row starts from a fresh default Calving and applies its change to that, so rows cannot
  // influence each other.
  auto with = [](auto change) {
    Calving c;
    change(c);
    return c;
  };
  // Herd 2 calves on 1 March and dries off on 1 December, 275 days, and the shares of 60 and 40
  // add up to 100. The result passes, so a row can build on it and spoil just what it tests.
  auto twoHerds = [](Calving& c) {
    c.day[1] = 1, c.month[1] = 3, c.dryDay[1] = 1, c.dryMonth[1] = 12;
    c.percent[0] = 60, c.percent[1] = 40;
  };
  struct Case {
    const char* name;
    Calving c;
    const char* expected;
  } cases[] = {
      {"15 August to 1 May, 259 days", Calving{}, ""},
      {"drying off 1 October, 47 days", with([](Calving& c) { c.dryMonth[0] = 10; }),
       "Lactation length (difference between median calving and drying off) must be 100 days or "
       "more for herd 1"},
      {"no drying off date", with([](Calving& c) { c.dryDay[0] = c.dryMonth[0] = 0; }), ""},
      {"no day", with([](Calving& c) { c.day[0] = 0; }), "Enter valid median calving date day for calving 1"},
      {"no month", with([](Calving& c) { c.month[0] = 0; }),
       "Enter valid median calving date month for calving 1"},
      {"month 13", with([](Calving& c) { c.month[0] = 13; }),
       "Value greater than 12 is not valid a value month for start calving 1"},
      {"31 September", with([](Calving& c) {
         // The highest day depends on the month: 31 is fine for the default August but not for
         // September.
         c.month[0] = 9;
         c.day[0] = 31;
       }),
       "Value greater than 30 is not a valid value day for start calving 1"},
      {"dry day missing", with([](Calving& c) { c.dryDay[0] = 0; }),
       "Enter valid drying off date day for calving 1"},
      {"dry month 13", with([](Calving& c) { c.dryMonth[0] = 13; }),
       "Value greater than 12 is not valid a value month for drying off for calving 1"},
      {"29 February drying off", with([](Calving& c) {
         // February has 28 days in this check; there is no leap year.
         c.dryMonth[0] = 2;
         c.dryDay[0] = 29;
       }),
       "Value greater than 28 is not a valid value drying off day for calving 1"},
      {"no percentage", with([](Calving& c) { c.percent[0] = 0; }),
       "Enter percentage of herd that is calved at calving 1"},
      {"herd 2 percentage only", with([](Calving& c) {
         // The percentage alone brings herd 2 into the check, which then asks for its date. The
         // total is 100, so the sum is not the fault.
         c.percent[0] = 60;
         c.percent[1] = 40;
       }),
       "Enter valid median calving date day for calving 2"},
      {"herd 3 day tail", with([](Calving& c) {
         // The shares now add up to 110, yet the date fault is the one reported.
         c.day[2] = 31;
         c.month[2] = 4;
         c.percent[2] = 10;
       }),
       "Value greater than 30 is not valid a value day for start calving 3"},
      {"herd 3 dry month", with([](Calving& c) {
         c.day[2] = 1;
         c.month[2] = 4;
         c.dryDay[2] = 1;
         c.dryMonth[2] = 14;
       }),
       "Value greater than 12 is not a valid value month for drying off for calving 3"},
      {"two herds", with(twoHerds), ""},
      {"herd 1 date fault before herd 2", with([&](Calving& c) {
         // Date faults stop at the first herd that has one, so herd 2's missing day goes
         // unreported.
         twoHerds(c);
         c.day[0] = 0;
         c.day[1] = 0;
       }),
       "Enter valid median calving date day for calving 1"},
      {"both too long: herd 2 reported", with([&](Calving& c) {
         // Lactation findings do not stop the check: both herds exceed 335 days and the later
         // herd's message replaces the earlier one.
         twoHerds(c);
         c.dryMonth[0] = 8, c.dryDay[0] = 1;   // 15 August to 1 August: 351 days
         c.dryMonth[1] = 2, c.dryDay[1] = 20;  // 1 March to 20 February: 356 days
       }),
       "Lactation length (difference between median calving and drying off) must be 335 days or "
       "less for herd 2"},
      {"sum replaces a lactation finding", with([](Calving& c) {
         // 1 October alone would give the 47-day lactation message. The sum of the percentages is
         // tested after it and overwrites it.
         c.dryMonth[0] = 10;
         c.percent[0] = 90;
       }),
       "Percentage of herd must add up to 100"},
      {"sum not 100", with([](Calving& c) { c.percent[0] = 99; }), "Percentage of herd must add up to 100"},
      {"stock reconciliation: no percentages", with([](Calving& c) {
         // No percentage would normally be asked for at calving 1; with stock reconciliation the
         // same input passes.
         c.percent[0] = 0;
         c.stockRecon = true;
       }),
       ""},
      {"stock reconciliation: lactation still tested", with([](Calving& c) {
         c.dryMonth[0] = 10;
         c.stockRecon = true;
       }),
       "Lactation length (difference between median calving and drying off) must be 100 days or "
       "more for herd 1"},
  };
  for (const Case& c : cases) EXPECT_EQ(RunCalving(c.c), c.expected) << c.name;
}

}  // namespace
}  // namespace tarvo::farm
