/*
 * Table-driven tests of the checks on pasture inputs, pasture quality, snow, runoff sources,
 * wetlands and riparian strips. Where a check takes many inputs, a struct supplies values that
 * pass (Quality, Strip, Catchment) and a small function per row spoils some of them, so the
 * expected message can be traced to that change. The checks answer with a bool and a message text,
 * and the tests expect true exactly when the text ends up empty. Rows with several faults pin
 * which one is reported first. The snow rules run on a block of a farm tree built by the
 * BlockRules fixture.
 */
#include "farm/checks/pasture_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "farm/data/UdataFarm.h"
#include "farm/data/UdataMonthlyData.h"
#include "farm/data/startup.h"

namespace tarvo::farm {
namespace {

// The rows sit on the limits: clover 1 and 5, utilisation 0 and 100 and N 2.5 and 5.0 pass, while
// one step outside fails. N of 0.0 passes as not entered, although it lies below 2.5. The last row
// breaks all three inputs and expects only the clover message, so clover has to be tested first.
TEST(PastureRules, PastureInputs) {
  struct Case {
    int clover, utilisation;
    double pastureN;
    const char* message;
  } cases[] = {
      {3, 80, 0.0, ""},  // annual N not entered
      {1, 0, 2.5, ""},
      {5, 100, 5.0, ""},
      {0, 80, 3.0, "Select a valid clover level"},
      {6, 80, 3.0, "Select a valid clover level"},
      {3, -1, 3.0, "Enter a valid utilisation value"},
      {3, 101, 3.0, "Utilisation must be 100% or lower"},
      {3, 80, -0.1, "Enter a valid pasture N value"},
      {3, 80, 2.4, "Average annual pasture N concentrations should be between 2.50% and 5.00% inclusive"},
      {3, 80, 5.01, "Average annual pasture N concentrations should be between 2.50% and 5.00% inclusive"},
      {0, 101, -1.0, "Select a valid clover level"},
  };
  for (const Case& c : cases) {
    // A new string per row is required: this check keeps text it finds in msg, so one row's
    // message would carry over into the next.
    std::string msg;
    const bool ok = CheckPastureInputs(c.clover, c.utilisation, msg, c.pastureN);
    EXPECT_EQ(msg, c.message) << c.clover << " " << c.utilisation << " " << c.pastureN;
    EXPECT_EQ(ok, msg.empty());
  }
  // The inputs 3, 80 and 3.0 are valid, yet the result is false: the return value follows the
  // message, and text from an earlier check is neither cleared nor replaced. Callers can therefore
  // chain checks on one string and keep the first fault.
  std::string msg = "earlier";
  EXPECT_FALSE(CheckPastureInputs(3, 80, msg, 3.0));
  EXPECT_EQ(msg, "earlier");
}

// Twelve months that pass every quality limit: digestibility 70 lies in 40 to 100, ME 11.0 is
// above 5.8 and at most 14.8, N 3.5 lies in 1.0 to 6.0 and P 0.4 in 0.05 to 1.0. A change to these
// defaults must stay inside the limits, or rows would fail for a month they did not touch.
struct Quality {
  MonthInts digest;
  MonthReals me, n, p;
  Quality() {
    digest.fill(70);
    me.fill(11.0);
    n.fill(3.5);
    p.fill(0.4);
  }
};

// Array index 0 is January, so index 4 must be reported as May and index 11 as December. The three
// flags choose which groups are tested: digestibility with ME, N, and P.
TEST(PastureRules, PastureQualityNamesTheFailingMonth) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*change)(Quality&);
    bool testQuality, testN, testP;
    const char* message;
  } cases[] = {
      {"all good", [](Quality&) {}, true, true, true, ""},
      {"ME 14.8 and digestibility 40 and 100 pass",
       [](Quality& q) {
         // Three limits that belong to the allowed range, each in its own month. The lower ME
         // limit differs: 5.8 itself fails in a later row.
         q.me[0] = 14.8;
         q.digest[1] = 40;
         q.digest[2] = 100;
       },
       true, false, false, ""},
      {"ME 14.9", [](Quality& q) { q.me[4] = 14.9; }, true, false, false,
       "ME must be less than or equal to 14.8 MJ ME/kg DM for May"},
      {"ME 5.8", [](Quality& q) { q.me[6] = 5.8; }, true, false, false,
       "ME must be greater than 5.8 MJ ME/kg DM for July"},
      {"digestibility 101", [](Quality& q) { q.digest[10] = 101; }, true, false, false,
       "Digestibility must be less than or equal to 100% for November"},
      {"digestibility 39", [](Quality& q) { q.digest[0] = 39; }, true, false, false,
       "Digestibility must be 40% or higher for January"},
      {"every digestibility before any ME",
       [](Quality& q) {
         // January has a bad ME and December a bad digestibility. December is expected, so
         // digestibility is walked through all twelve months before ME is looked at; a single loop
         // testing both per month would name January.
         q.me[0] = 20;
         q.digest[11] = 20;
       },
       true, false, false, "Digestibility must be 40% or higher for December"},
      {"December N left at 0", [](Quality& q) { q.n[11] = 0; }, false, true, false,
       "Pasture N concentration must be greater than or equal to 1.0% for December"},
      {"N 6.1", [](Quality& q) { q.n[2] = 6.1; }, false, true, false,
       "Pasture N concentration must be less than or equal to 6.0% for March"},
      {"P 0.04", [](Quality& q) { q.p[3] = 0.04; }, false, false, true,
       "Pasture P concentration must be greater than or equal to 0.05% for April"},
      {"P 1.1", [](Quality& q) { q.p[8] = 1.1; }, false, false, true,
       "Pasture P concentration must be less than or equal to 1.0% for September"},
      {"quality before N before P",
       [](Quality& q) {
         // P and N fail in January but ME only in December, and ME is still expected: the order of
         // the groups outranks the order of the months.
         q.p[0] = 9;
         q.n[0] = 9;
         q.me[11] = 1;
       },
       true, true, true, "ME must be greater than 5.8 MJ ME/kg DM for December"},
      {"groups not asked for are not tested",
       [](Quality& q) {
         // Zero is out of range for all three arrays, but only P is asked for and its 0.4 passes.
         q.digest.fill(0);
         q.me.fill(0);
         q.n.fill(0);
       },
       false, false, true, ""},
  };
  for (const Case& c : cases) {
    // Built anew for each row so that a spoiled month does not leak into the next one.
    Quality q;
    c.change(q);
    std::string msg;
    const bool ok = CheckPastureQuality(q.digest, q.me, q.n, q.p, c.testQuality, c.testN, c.testP, msg);
    EXPECT_EQ(msg, c.message) << c.name;
    EXPECT_EQ(ok, msg.empty()) << c.name;
  }
}

// Holds a farm with default data and a pointer to its first block. The block belongs to the farm's
// tree, so the pointer is good only as long as the farm member lives.
class BlockRules : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal assertion in SetUp keeps the test body from running, which matters because block
    // would still be null.
    ASSERT_TRUE(FarmLibraryStartup());
    farm.SetDefaults();
    block = ChildOfClass<TBlockV6>(&farm, 0);
  }
  // Turns a calendar month into a zero-based child index: Month(7) is child 6, July. The argument
  // must be 1 to 12.
  TBlockMonthV6* Month(int m) { return ChildOfClass<TBlockMonthV6>(block, m - 1); }
  // Starts with an empty message on each call, since the snow check leaves earlier text in place
  // and would otherwise repeat the previous answer.
  std::string Snow() {
    std::string msg;
    const bool ok = CheckSnowInputs(*block, msg);
    EXPECT_EQ(ok, msg.empty());
    return msg;
  }
  TFarmDataV6 farm{nullptr};
  TBlockV6* block = nullptr;
};

// The edits build on each other, so the order of the steps matters. A month passes with neither
// value or with both; a depth alone or a conversion alone is named as missing its partner.
TEST_F(BlockRules, SnowOnPastoralAndCutAndCarryBlocks) {
  EXPECT_EQ(Snow(), "");
  Month(3)->Snow = 10;
  Month(3)->SnowType = 2;
  EXPECT_EQ(Snow(), "");

  Month(7)->Snow = 5;
  EXPECT_EQ(Snow(), "A snow conversion is required for July");
  Month(7)->Snow = 0;
  Month(7)->SnowType = 1;
  EXPECT_EQ(Snow(), "Snow depth (cm) is required for July");
  // July still has no depth here, yet the message is about the ratio: a conversion outside the
  // valid range is reported before the missing depth.
  Month(7)->SnowType = 4;
  EXPECT_EQ(Snow(), "Enter valid snow conversion ratio for July");
  // An earlier month's fault is reported first.
  Month(2)->Snow = -1;
  EXPECT_EQ(Snow(), "Enter valid snow depth for February");

  // Block type 3 falls under the same rules, so the February fault is found again unchanged.
  block->BlockType = 3;
  EXPECT_EQ(Snow(), "Enter valid snow depth for February");
}

TEST_F(BlockRules, SnowOnOtherBlockTypes) {
  block->BlockType = 4;
  EXPECT_EQ(Snow(), "");
  // A conversion without any depth already counts as snow data on a block type that may not have
  // it.
  Month(12)->SnowType = 1;
  EXPECT_EQ(Snow(), "Snow data is not permitted for blocks other than pastoral or cut and carry");

  // December still breaks the rule, but the earlier text stays: the check does not overwrite a
  // message it was handed.
  std::string msg = "earlier";
  EXPECT_FALSE(CheckSnowInputs(*block, msg));
  EXPECT_EQ(msg, "earlier");
}

// Slot 0 of the percentages is the share from outside the farm and slots 1 to 30 are blocks.
// Several rows add up to 100 on purpose, such as -5 + 100 + 5 and 50 + 50, so that only the sign
// or the permission can fail. In the last row slots 2 and 3 are both bad and slot 2 is named.
TEST(PastureRules, RunoffSources) {
  BlockSlotNames names;
  for (int i = 1; i <= 30; ++i) names[i] = std::string("B").append(std::to_string(i));
  // Only blocks 1 and 2 may contribute, which makes any share in slot 3 the forbidden case.
  BlockSlotFlags may{};
  may[1] = may[2] = true;
  struct Case {
    const char* name;
    int outside, b1, b2, b3;
    const char* message;
  } cases[] = {
      {"nothing entered", 0, 0, 0, 0, ""},
      {"80 % from outside passes", 80, 20, 0, 0, ""},
      {"85 % from outside", 85, 15, 0, 0,
       "At least 20% of the flow must come from within the farm.  Hence the off-farm area must be less than "
       "80% of "
       "total catchment area"},
      {"sum short of 100", 10, 50, 30, 0,
       "Sum of percentage contibution of runoff sources must add up to 100%"},
      {"outside negative", -5, 100, 5, 0, "Enter a valid percentage for Outside farm"},
      {"block over 100", 0, 101, 0, 0, "Maximum percentage contribution of 100% was exceeded for block B1"},
      {"block not allowed", 0, 50, 0, 50,
       "Riparian runoff has been sourced from a block that is not allowed to contribute to riparian runoff "
       "for block "
       "B3"},
      {"first failing slot ends the loop", 0, 0, -1, 150, "Enter a valid percentage for block B2"},
  };
  for (const Case& c : cases) {
    // Zeroed so that slots 4 to 30 add nothing to the sum.
    BlockSlotInts percent{};
    percent[0] = c.outside;
    percent[1] = c.b1;
    percent[2] = c.b2;
    percent[3] = c.b3;
    std::string msg;
    const bool ok = CheckRunoffSources(percent, may, names, msg);
    EXPECT_EQ(msg, c.message) << c.name;
    EXPECT_EQ(ok, msg.empty()) << c.name;
  }
}

// Area and condition must be given together or both left at zero. The row with condition 4 and
// area -1.0 breaks both and expects the area message, so area is tested first.
TEST(PastureRules, WetlandInsideABlock) {
  struct Case {
    int condition;
    double area;
    const char* message;
  } cases[] = {
      {0, 0.0, ""},
      {2, 1.5, ""},
      {2, 0.0, "Enter wetland area"},
      {0, 1.5, "Select wetland condition"},
      {4, 1.5, "Select wetland condition"},
      {4, -1.0, "Enter wetland area"},
  };
  for (const Case& c : cases) {
    // Unlike the pasture and snow checks, this one must discard the text it is given; the passing
    // rows expect an empty message.
    std::string msg = "stale";
    const bool ok = CheckWetlandInputs(c.condition, msg, c.area);
    EXPECT_EQ(msg, c.message) << c.condition << " " << c.area;
    EXPECT_EQ(ok, msg.empty());
  }
}

// A strip that passes as it stands. Valley, channels and dry may stay 0 because a surface drain
// share of 50 and a runoff pass of 20 already answer the questions they are alternatives to.
struct Strip {
  bool grass = false;
  int surfaceDrain = 50, runoffPass = 20;
  double catchArea = 4.0;
  int lengthPond = 10, age = 5, width = 10, condition = 2, valley = 0, length = 100, channels = 0, dry = 0,
      entry = 1;
  bool bypass = false;
};

// The check stops at the first fault, so each row spoils one input or shows an alternative that
// makes up for a missing one. The last row lacks both age and ponding and expects age, which fixes
// their order.
TEST(PastureRules, RiparianStripLadder) {
  struct Case {
    const char* name;
    void (*change)(Strip&);
    const char* message;
  } cases[] = {
      {"complete", [](Strip&) {}, ""},
      {"no catchment", [](Strip& s) { s.catchArea = 0; }, "Enter catchment area (ha) for the riparian strip"},
      {"grass filter named",
       [](Strip& s) {
         // The grass flag changes the name of the strip in the message; the fault is the same
         // missing catchment area as in the row before.
         s.grass = true;
         s.catchArea = 0;
       },
       "Enter catchment area (ha) for the grass filter strip"},
      {"no length", [](Strip& s) { s.length = 0; }, "Enter length of riparian strip (m)"},
      {"no width", [](Strip& s) { s.width = 0; }, "Enter width of riparian strip (m)"},
      {"no age", [](Strip& s) { s.age = 0; }, "Enter age or riparian strip, in years"},
      {"no entry", [](Strip& s) { s.entry = 0; }, "Select entry condition"},
      {"no condition", [](Strip& s) { s.condition = 0; }, "Select riparian strip type and condition"},
      {"surface drain over", [](Strip& s) { s.surfaceDrain = 101; },
       "Percentage of surface flow that drains through riparian strip must be less than 100"},
      {"100 % surface drain passes", [](Strip& s) { s.surfaceDrain = 100; }, ""},
      {"neither drain nor valley", [](Strip& s) { s.surfaceDrain = 0; },
       "Enter the percentage of surface flow that drains through riparian strip, or the width of the valley "
       "(m)"},
      {"valley instead of drain",
       [](Strip& s) {
         // A valley width of 30 stands in for the missing surface drain share, so one of the two
         // is enough.
         s.surfaceDrain = 0;
         s.valley = 30;
       },
       ""},
      {"runoff pass over",
       [](Strip& s) {
         s.grass = true;
         s.runoffPass = 101;
       },
       "Percentage of runoff that passes through the grass filter strip in channels must be less than 100"},
      {"no channel information", [](Strip& s) { s.runoffPass = 0; },
       "Enter percentage of runoff that is intercepted by the strip or runoff that is not in channels.  "
       "Alternatively estimate the amount of runoff carried by channels during a runoff event, or the "
       "presence of "
       "channels"},
      {"condition bypass instead",
       [](Strip& s) {
         // The bypass flag counts as channel information, so a runoff pass of 0 is accepted with
         // it.
         s.runoffPass = 0;
         s.bypass = true;
       },
       ""},
      {"no ponding", [](Strip& s) { s.lengthPond = 0; },
       "Enter percentage of length of riparian strip that ponds water"},
      {"first of two",
       [](Strip& s) {
         s.lengthPond = 0;
         s.age = 0;
       },
       "Enter age or riparian strip, in years"},
  };
  for (const Case& c : cases) {
    Strip s;
    c.change(s);
    std::string msg = "stale";
    // The long run of int arguments is matched by position alone; two of them swapped would still
    // compile and test the wrong field.
    const bool ok = CheckRiparianStripInputs(s.grass, s.surfaceDrain, s.runoffPass, s.catchArea, s.lengthPond,
                                             s.age, s.width, s.condition, s.valley, s.length, s.channels,
                                             s.dry, s.entry, s.bypass, msg);
    EXPECT_EQ(msg, c.message) << c.name;
    EXPECT_EQ(ok, msg.empty()) << c.name;
  }
}

// A catchment of 10 with thirty blocks of type 1 and area 20, so any one block can hold all of it.
// Slot 0 of ratio is the off-farm share. No shares are set, so unless the catchment area is zeroed
// a row has to enter some to pass.
struct Catchment {
  int offFarmType = 0, catchArea = 10;
  BlockSlotInts ratio{}, type{}, drained{}, drainage{};
  BlockSlotReals area{};
  Catchment() {
    for (int i = 1; i <= 30; ++i) {
      type[i] = 1;
      area[i] = 20.0;
    }
  }
};

// Rows aimed at one rule keep the others satisfied, mostly by letting the shares add up to 100. A
// catchment area of 0 passes even with shares entered.
TEST(PastureRules, WetlandCatchment) {
  struct Case {
    const char* name;
    void (*change)(Catchment&);
    const char* message;
  } cases[] = {
      {"nothing entered", [](Catchment& c) { c.catchArea = 0; }, ""},
      {"all on one block", [](Catchment& c) { c.ratio[1] = 100; }, ""},
      {"shares without area",
       [](Catchment& c) {
         c.catchArea = 0;
         c.ratio[1] = 100;
       },
       ""},
      {"area without shares", [](Catchment&) {}, "Enter percentage of wetland catchment within a block"},
      {"share on a wetland block",
       [](Catchment& c) {
         c.ratio[1] = 70;
         c.ratio[4] = 30;
         c.type[4] = 9;
       },
       "Catchment areas cannot include riparian or wetland block areas for block: 4"},
      {"share on a fodder block",
       [](Catchment& c) {
         c.ratio[2] = 100;
         c.type[2] = 2;
       },
       "Fodder block areas are included in the catchment area via pastoral blocks they rotate around for "
       "block: 2"},
      {"share out of range",
       [](Catchment& c) {
         // The shares 120 and -20 add up to 100, so only the range rule can catch them, and the
         // lower slot is the one named.
         c.ratio[3] = 120;
         c.ratio[5] = -20;
       },
       "Percentage of wetland catchment within a block must be in the range 0-100 for block: 3"},
      {"sum over 100",
       [](Catchment& c) {
         c.ratio[1] = 60;
         c.ratio[2] = 50;
       },
       "Total percentage of the wetland catchment area that is in each block or is off-farm must add up to "
       "less "
       "than 100"},
      {"off farm below zero",
       [](Catchment& c) {
         // The blocks take 100 and slot 0 holds -10, so the off-farm message is expected and not
         // one about a block.
         c.ratio[0] = -10;
         c.ratio[1] = 100;
       },
       "The off-farm area contributing runoff to the wetland is less than zero indicating that more than "
       "100% of "
       "the catchment area was allocated to blocks on farm"},
      {"off farm type invalid",
       [](Catchment& c) {
         c.ratio[1] = 100;
         c.offFarmType = 6;
       },
       "Select a valid off farm type"},
      {"off farm share without type",
       [](Catchment& c) {
         c.ratio[0] = 20;
         c.ratio[1] = 80;
       },
       "Select catchment type for catchment area that was off-farm"},
      {"type without off farm share",
       [](Catchment& c) {
         // The reverse of the row before: a type is chosen but no share is left for off-farm land.
         c.ratio[1] = 100;
         c.offFarmType = 2;
       },
       "An outside farm source was selected but the total catchment area allocated to blocks equals or "
       "exceeds the "
       "catchment area"},
      {"off farm over 90",
       [](Catchment& c) {
         c.ratio[0] = 95;
         c.ratio[1] = 5;
         c.offFarmType = 1;
       },
       "At least 10% of the flow must come from within the farm.  Hence the off-farm area must be less than "
       "90% of "
       "total catchment area"},
      {"share larger than the block",
       [](Catchment& c) {
         // 60 % of 10 is 6, more than the 5 of block 3, while block 1 needs 4 of its 20.
         c.ratio[1] = 40;
         c.ratio[3] = 60;
         c.area[3] = 5.0;
       },
       "Catchment area * the percentage of the wetland catchment area is greater than the allowed block area "
       "for "
       "block on line 3"},
      {"share exactly the block",
       [](Catchment& c) {
         // 50 % of 10 is exactly the 5 available, and equality passes.
         c.ratio[1] = 50;
         c.ratio[3] = 50;
         c.area[3] = 5.0;
       },
       ""},
      {"drained part does not count",
       [](Catchment& c) {
         // With a drainage method set, 25 % of the 12 is left out and 9 remains, too little for
         // the 10 needed.
         c.ratio[2] = 100;
         c.area[2] = 12.0;
         c.drainage[2] = 1;
         c.drained[2] = 25;
       },
       "Catchment area * the percentage of the wetland catchment area is greater than the allowed block area "
       "for "
       "block on line 2"},
      {"drained share without a drainage method counts",
       [](Catchment& c) {
         // Without a drainage method the drained share of 25 is ignored, so the full 12 covers the
         // 10.
         c.ratio[2] = 100;
         c.area[2] = 12.0;
         c.drained[2] = 25;
       },
       ""},
  };
  for (const Case& c : cases) {
    Catchment w;
    c.change(w);
    std::string msg = "stale";
    const bool ok = CheckWetlandCatchment(w.offFarmType, w.catchArea, w.ratio, w.area, w.type, w.drained,
                                          w.drainage, msg);
    EXPECT_EQ(msg, c.message) << c.name;
    EXPECT_EQ(ok, msg.empty()) << c.name;
  }
}

}  // namespace
}  // namespace tarvo::farm
