/*
 * Tests the pieces from which check messages are built: month and animal names, number texts,
 * suffixes, and the chain that runs a series of conditions. The suffix helpers return plain text,
 * which AppendSuffix or a chain adds to a failure message. An empty message means a pass, so
 * adding a suffix to one must leave it empty. The tests share no state and can run in any order.
 */
#include "farm/checks/check_messages.h"

#include <gtest/gtest.h>

namespace tarvo::farm {
namespace {

TEST(CheckMessages, MonthTablesCoverTwelveMonthsAndNothingElse) {
  EXPECT_EQ(MonthName(1), "January");
  EXPECT_EQ(MonthName(12), "December");
  EXPECT_EQ(MonthName(0), "");
  EXPECT_EQ(MonthName(13), "");
  EXPECT_EQ(DaysInMonth(2), 28);
  EXPECT_EQ(DaysInMonth(13), 0);
  // February has 28 days here, with no leap year: 31 + 28 + 1 = 60.
  EXPECT_EQ(FirstDayOfMonth(3), 60);
  EXPECT_EQ(FirstDayOfMonth(12), 335);
  // Each month starts the day after the previous one ends.
  for (int m = 2; m <= 12; ++m)
    EXPECT_EQ(FirstDayOfMonth(m), FirstDayOfMonth(m - 1) + DaysInMonth(m - 1)) << m;
}

TEST(CheckMessages, NumbersInTexts) {
  // One decimal is kept, ties round away from zero and a trailing zero is dropped. 12.25 is exact
  // in binary, so a formatter that rounds ties to even would give 12.2 instead of 12.3.
  struct Case {
    double hours;
    const char* text;
  } cases[] = {{12, "12"}, {12.25, "12.3"}, {0.5, "0.5"}, {0.04, "0"}, {14.05, "14.1"}, {-2.25, "-2.3"}};
  for (const Case& c : cases) EXPECT_EQ(HoursText(c.hours), c.text) << c.hours;
  EXPECT_EQ(WholeText(-1234567), "-1234567");
  EXPECT_EQ(WholeText(0), "0");
}

TEST(CheckMessages, AnimalTypeNamesByList) {
  EXPECT_EQ(AnimalTypeName(1), "dairy");
  EXPECT_EQ(AnimalTypeName(6), "dairy goat");
  EXPECT_EQ(AnimalTypeLabel(6), "Dairy goats");
  EXPECT_EQ(AnimalTypeLabel(8), "Other non-dairy");
  EXPECT_EQ(AnimalTypeName(0), "");
  EXPECT_EQ(AnimalTypeLabel(9), "");
}

TEST(CheckMessages, SuffixesAreAppendedOnlyToAFailure) {
  std::string message = "Enter lime rate";
  EXPECT_FALSE(AppendSuffix(message, ForMonthSuffix(3)));
  EXPECT_EQ(message, "Enter lime rate for March");
  std::string passed;
  EXPECT_TRUE(AppendSuffix(passed, ForBlockSuffix("North")));
  EXPECT_EQ(passed, "");

  EXPECT_EQ(ForBlockSuffix("North"), " for block North");
  EXPECT_EQ(ForBlockPositionSuffix(3), " for block: 3");
  EXPECT_EQ(ForBlockOnLineSuffix(3), " for block on line 3");
  EXPECT_EQ(ForMonthNumberSuffix(5) + OnLineSuffix(2), " for month May on line 2");
  EXPECT_EQ(ForCropSownInSuffix(9), " for crop sown in September");
  EXPECT_EQ(ForFertiliserSuffix("Urea") + OnLineSuffix(2), " for fertiliser Urea on line 2");
  EXPECT_EQ(ForSupplementSuffix(4) + OnRowSuffix(1), " for supplement 4 on row 1");
}

TEST(CheckMessages, ChainKeepsTheFirstFailureAndSuffixesItOnce) {
  std::string message = "left over";
  int calls = 0;
  // The first condition is false and is passed over; the second sets the text and closes the chain
  // to later steps, except that Suffix still extends it. The old content of message is gone
  // because a chain clears it by default.
  bool ok = CheckChain(message)
                .Fail(false, "first")
                .Fail(true, "second")
                .Fail(true, "third")
                .FailWith(true,
                          [&] {
                            ++calls;
                            return std::string("built");
                          })
                .Then([&](std::string& m) {
                  ++calls;
                  m = "sub";
                })
                .Suffix(kInLimeInputs)
                .Ok();
  EXPECT_FALSE(ok);
  EXPECT_EQ(message, "second in 'Lime' inputs");
  EXPECT_EQ(calls, 0);  // nothing after the failure runs

  std::string kept = "earlier";
  // Passing false as the second argument keeps the earlier text and treats it as a failure already
  // found.
  EXPECT_FALSE(CheckChain(kept, false).Fail(true, "later").Ok());
  EXPECT_EQ(kept, "earlier");

  std::string clean;
  EXPECT_TRUE(CheckChain(clean).Fail(false, "x").Suffix(kForOutsideFarm).Ok());
  EXPECT_EQ(clean, "");
}

}  // namespace
}  // namespace tarvo::farm
