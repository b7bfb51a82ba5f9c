// The advisory comment of a pastoral block, built from a working state set up by hand so that each
// sentence fires on its own.
#include "farm/blocks/pastoral_comments.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "farm/blocks/block_state.h"
#include "farm/data/model_state.h"
#include "farm/science/soil_parameters.h"

namespace tarvo::farm {
namespace {

constexpr int kRun = 2, kSlot = 3;
const std::string kCrLf = "\r\n";

double& T(int row, int n) { return PastoralState().Terms(row, n); }

// Texts joined end to end.
std::string Cat(std::initializer_list<std::string_view> parts) {
  std::string s;
  for (std::string_view p : parts) s.append(p);
  return s;
}

// The defaults describe a block with nothing to report, so a case names just the arguments that
// set off its sentence. Designated initialisers must follow the order of these fields.
struct Args {
  double nInDrainage = 0;
  int targetEffluent = 150;
  int nImmob = 1;
  int soilGroup = 0;  // 0: no Olsen P target and no soil test change text
  int soilOrder = 0;
};

// Members are public because the set-up functions of the cases reach them through a
// PastoralComments reference. TEST_F derives a class from this one, and C++ does not let a derived
// class use protected members through a reference to its base.
class PastoralComments : public ::testing::Test {
 public:
  TBlockV6 block{nullptr};

  // Runs before each test and again for each case in the loops, so it must undo whatever a case
  // may change. Fields are reset one by one; a case that touches a new field needs it added here,
  // or the value leaks into the cases after it.
  void SetUp() override {
    PastoralBlockState& s = PastoralState();
    s.Terms.Fill(0.0);
    s.ExcretaTransfer.fill(0.0);
    TReportStringTables& r = ReportStringTables;
    TModelWorkingArrays& w = ModelWorkingArrays;
    r.BlockComments(kRun, kSlot).clear();
    r.BlockMaintenanceKNotes(kRun, kSlot).clear();
    for (int n = 1; n <= kNutrients; ++n) {
      // Empty is a meaningful value here: an empty K text raises no caution about low K, while an
      // empty P text counts as a need of 0.
      r.BlockMaintenanceTexts(kRun, kSlot, n).clear();
      for (int k = 1; k <= 2; ++k) w.BlockOtherInputNutrientsA(kSlot, k, n) = 0.0;
      for (int k = 1; k <= 3; ++k) w.BlockOtherInputNutrientsB(kSlot, k, n) = 0.0;
    }
    for (int k = 1; k <= 5; ++k) w.BlockPLossComponents(kSlot, k) = 0.0;
    w.BlockInputFlags.PastoralRiparianData(kSlot) = false;
    w.BlockAnimalTypePresent(kSlot, 1) = false;
    w.BlockFloodIrrigated(kSlot) = false;
    block.Cloverlevel = 3;
    block.QTMg = 30;
    block.Olsenp = 0;
    block.pH = 5.8;
  }

  // Returns a copy of the whole stored comment, including text that was there before the call. Two
  // calls in one test therefore need a SetUp between them, unless the joined text is wanted.
  std::string Comment(Args a = {}) {
    double n = a.nInDrainage;
    CommentPastoralBlock(block, kRun, kSlot, n, a.targetEffluent, a.nImmob, a.soilGroup, a.soilOrder);
    return ReportStringTables.BlockComments(kRun, kSlot);
  }
  // The comment takes maintenance needs from the report texts, so cases give them as strings. The
  // lime text of 120, for example, reappears in its sentence as written.
  void SetMaintenanceText(int n, std::string text) {
    ReportStringTables.BlockMaintenanceTexts(kRun, kSlot, n) = std::move(text);
  }
};

const std::string kDrinking =
    "N losses from the root zone from this block exceed 11.3 ppm.  This could contribute to high drinking "
    "water "
    "levels.  The drinking water standard is 11.3 ppm. Note that the drinking water standard is not a "
    "environmental water quality standard, which is usually lower than the drinking water standard or a "
    "regulatory standard. Consider mitigation options to reduce this loss";
const std::string kImmob =
    "Typically, N immobilisation status will move to the standard condition over time. As this occurs, N "
    "leaching and N concentrations in drainage will increase.The block N concentrations suggests that when "
    "this "
    "occurs, concentrations in drainage could exceed drinking water standards.";
// Begins the part on effluent. It stands first in the expected text of the cases below that have
// effluent N, even when no advice follows it.
const std::string kOpening =
    "Maintenance nutrient requirements for this block take account of nutrients added in effluent.\r\n\r\n";
const std::string kCouncil =
    "Please check with the relevant council for actual target and effluents to be included.\r\n"
    "Consider increasing area for effluent application";

// One row of a table test: setup changes the state left by SetUp, args go to the call, and
// expected is the entire comment, so an extra sentence fails the case as surely as a missing one.
struct Case {
  const char* what;
  std::function<void(PastoralComments&)> setup;
  Args args;
  std::string expected;
};

TEST_F(PastoralComments, EachSentenceFiresOnItsOwn) {
  // Some limits are tried from both sides: a drainage concentration of 11.3 ppm stays silent and
  // 11.31 fires, and a K need of 10 is silent where 9 fires. Keep such pairs together when a limit
  // changes.
  const Case cases[] = {
      {"nothing to say", [](PastoralComments&) {}, {}, ""},
      {"exactly 11.3 ppm is within the standard", [](PastoralComments&) {}, {.nInDrainage = 11.3}, ""},
      {"11.31 ppm exceeds it",
       [](PastoralComments&) {},
       {.nInDrainage = 11.31},
       Cat({kDrinking, kCrLf, kCrLf, kCrLf})},
      {"high immobilisation at 9.5 ppm",
       [](PastoralComments&) {},
       {.nInDrainage = 9.5, .nImmob = 2},
       Cat({kImmob, kCrLf})},
      {"low clover depleting soil N",
       [](PastoralComments& f) {
         // Both conditions are set: clover below the 3 of SetUp, and a loss of soil N. N has its
         // change in row 31, while the cases for other nutrients use row 32.
         f.block.Cloverlevel = 2;
         T(31, kNutN) = -5;
       },
       {},
       "Low clover growth and N fixation is depleting soil N status. Review farm system or increase N input "
       "from "
       "clover, fertiliser or supplements.  \r\n\r\n"},
      {"N sold in supplements",
       [](PastoralComments&) { T(45, kNutN) = 60; },
       {},
       "High N removal in supplement sold. Model assumes this is replaced from increased clover growth and N "
       "fixation. If clover growth is not strong, review management and adequacy of N inputs.\r\n\r\n"},
      {"pools rising with fertiliser and falling",
       [](PastoralComments&) {
         // P rises by 25 and gets fertiliser, so a reduction is advised. K rises by more but stays
         // out of the list for want of fertiliser, and Ca falls by 25, which gives the second
         // sentence.
         T(32, kNutP) = 25, T(1, kNutP) = 30;
         T(32, kNutK) = 30;  // no K fertiliser: not named
         T(32, kNutCa) = -25;
       },
       {},
       "The change in inorganic soil pool indicates that fertiliser nutrients can be reduced for P.\r\n"
       "\r\n\r\nThe change in inorganic soil pool indicates that additional fertiliser nutrients may be "
       "required "
       "to maintain production for Ca.\r\n\r\n"},
      {"two pools falling",
       [](PastoralComments&) { T(32, kNutCa) = -25, T(32, kNutMg) = -21; },
       {},
       "The change in inorganic soil pool indicates that additional fertiliser nutrients may be required to "
       "maintain production for Ca, Mg.\r\n\r\n"
       "Soil Mg status is slowly declining.  Mg containing fertiliser will eventually be needed to maintain "
       "current production.\r\n\r\n"},
      {"filter strip",
       [](PastoralComments&) { ModelWorkingArrays.BlockInputFlags.PastoralRiparianData(kSlot) = true; },
       {},
       "The P runoff value shown in the nutrient budget includes a reduction due to P removed by the grass "
       "filter "
       "strip\r\n\r\n"},
      {"K maintenance below 10",
       [](PastoralComments& f) { f.SetMaintenanceText(kNutK, "9"); },
       {},
       " Use maintenance K analysis with caution as maintenance K levels were less than 10 kg K/ha.\r\n\r\n"},
      {"K maintenance above 100",
       [](PastoralComments& f) { f.SetMaintenanceText(kNutK, "101"); },
       {},
       " Use maintenance K analysis with caution as maintenance K levels were greater than 100 kg "
       "K/ha.\r\n\r\n"},
      {"K maintenance of 10 and 100 are no caution",
       [](PastoralComments& f) { f.SetMaintenanceText(kNutK, "10"); },
       {},
       ""},
      {"K from supplements",
       [](PastoralComments&) { T(32, kNutK) = 5, T(1, kNutK) = 10, T(10, kNutK) = 6, T(15, kNutK) = 5; },
       {},
       "K input as supplements is contributing to increased soil K. Consider reducing other K inputs (see "
       "maintenance fertiliser requirements).\r\n"},
      {"Mg and Na declining, low Mg on a dairy block",
       [](PastoralComments& f) {
         // A fall of 6 is enough for the sentences on slow decline but not for the one on the
         // inorganic pool, which fires for Mg at -21 in the case of two falling pools.
         T(32, kNutMg) = -6, T(32, kNutNa) = -6;
         f.block.QTMg = 7;
         ModelWorkingArrays.BlockAnimalTypePresent(kSlot, 1) = true;
       },
       {},
       "Soil Mg status is slowly declining.  Mg containing fertiliser will eventually be needed to maintain "
       "current production.\r\n"
       "Low soil Mg test indicates that Mg may be limiting pasture production.  Apply fertiliser Mg or "
       "dolomite.\r\n"
       "Low Mg availability in spring may induce hypomagnesaemia or limit milk production.  Use Mg dusting "
       "and/or drenching.\r\n"
       "Soil Na status is slowly declining.  Check pasture Na status,especially on pumice soil, to ascertain "
       "need for Na supplementation.\r\n\r\n"},
      {"Mg test 7 is enough without dairy", [](PastoralComments& f) { f.block.QTMg = 7; }, {}, ""},
      {"acidifying soil, lime on a high pH",
       [](PastoralComments& f) {
         // A positive change in H means acidifying soil. The pH of 6.2 is above 6.0, which adds
         // the warning on trace elements to the advice on lime.
         T(32, kNutH) = 0.5;
         f.SetMaintenanceText(kNutH, "120");
         f.block.pH = 6.2;
       },
       {},
       "Soil is slowly acidifying and would be neutralised by a maintenance lime application of 120 kg/ha/yr "
       "pure lime.  Review soil pH and lime requirement.\r\n"
       "Applying maintenance lime to soils with pH > 6.0 can lead to trace element deficiencies.  Please "
       "check "
       "with a consultant first\r\n\r\n"},
      {"acidifying soil already limed",
       [](PastoralComments&) { T(32, kNutH) = 0.5, T(2, kNutCa) = 500; },
       {},
       ""},
      {"fertiliser P loss high and above 1.5",
       [](PastoralComments&) {
         // Component 2 is the loss from fertiliser. Here it is 2.0 of 2.5 in all, or 80%, and also
         // above 1.5 kg, so the sentence names both limits.
         ModelWorkingArrays.BlockPLossComponents(kSlot, 1) = 0.5;
         ModelWorkingArrays.BlockPLossComponents(kSlot, 2) = 2.0;
       },
       {},
       "Fertiliser P loss is greater than 10% of total P loss and 1.5 kg P/ha/yr - this is outside the range "
       "of "
       "data available for New Zealand and P loss data should be used with caution. "
       "Potential P loss from fertiliser is high.  Check fertiliser rates are not too high. If P is applied "
       "in "
       "high risk months consider alternative months of application or changing the form of P.\r\n\r\n"},
      {"fertiliser P loss a large share, border dyke",
       [](PastoralComments&) {
         // 0.4 of 1.4 is about 29%, over the 10% share but under 1.5 kg, so the sentence names the
         // share alone. The flood flag adds the advice on border dyke irrigation.
         ModelWorkingArrays.BlockPLossComponents(kSlot, 1) = 1.0;
         ModelWorkingArrays.BlockPLossComponents(kSlot, 2) = 0.4;
         ModelWorkingArrays.BlockFloodIrrigated(kSlot) = true;
       },
       {},
       "Fertiliser P loss is greater than 10% of total P loss - this is outside the range of data available "
       "for "
       "New Zealand and P loss data should be used with caution. "
       "Potential P loss from fertiliser is high. Losses under border dyke irrigation can be high, "
       "particularly "
       "if fertiliser is applied within 3 weeks of irrigation. Check fertiliser rates are not too high. If P "
       "is "
       "applied in high risk months consider alternative months of application or changing the form of P.\r\n"
       "\r\n"},
      {"fertiliser P loss above 1.5 and a small share",
       [](PastoralComments&) {
         // The large first component holds the share down: 1.6 of 19.6 is about 8%, under the
         // limit of 10%, while 1.6 kg is over 1.5. The sentence therefore names the amount alone.
         ModelWorkingArrays.BlockPLossComponents(kSlot, 1) = 18.0;
         ModelWorkingArrays.BlockPLossComponents(kSlot, 2) = 1.6;
       },
       {},
       "Fertiliser P loss is greater than 1.5 kg P/ha/yr - this is outside the range of data available for "
       "New "
       "Zealand and P loss data should be used with caution. "
       "Potential P loss from fertiliser is high.  Check fertiliser rates are not too high. If P is applied "
       "in "
       "high risk months consider alternative months of application or changing the form of P.\r\n\r\n"},
  };
  for (const Case& c : cases) {
    // Without this the state of one case would carry over and the comments would pile up, because
    // the call appends to the stored text.
    SetUp();
    c.setup(*this);
    EXPECT_EQ(Comment(c.args), c.expected) << c.what;
  }
}

TEST_F(PastoralComments, EffluentPartNamesTheEffluentsAboveTheTarget) {
  // The target of 150 is the default in Args. Effluent N adds up over its sources: 100 on the
  // block and 60 imported make 160, over the target although neither is so alone. The sources
  // present then decide the wording. A total of 100 is within the target, and the P and K advice
  // can be seen by itself.
  const Case cases[] = {
      {"160 kg of block effluent N over a target of 150",
       [](PastoralComments&) { T(13, kNutN) = 160; },
       {},
       Cat({kOpening, "You are already applying in excess of 150 kg N/ha/yr as effluent N. ", kCouncil,
            kCrLf})},
      {"imported effluent, N fertiliser on the block",
       [](PastoralComments&) { T(13, kNutN) = 100, T(19, kNutN) = 60, T(1, kNutN) = 20; },
       {},
       Cat({kOpening,
            "You are already applying in excess of 150 kg N/ha/yr as effluent N, including effluent imported "
            "onto "
            "the farm. ",
            kCouncil, "Also consider stopping N applications to the effluent block.", kCrLf})},
      {"effluent as other inputs",
       [](PastoralComments&) { ModelWorkingArrays.BlockOtherInputNutrientsB(kSlot, 2, kNutN) = 200; },
       {},
       Cat({kOpening,
            "You are already applying in excess of 150 kg N/ha/yr as effluent N, including effluent applied "
            "as "
            "fertiliser. ",
            kCouncil, kCrLf})},
      {"both",
       [](PastoralComments&) {
         T(20, kNutN) = 100;
         ModelWorkingArrays.BlockOtherInputNutrientsA(kSlot, 1, kNutN) = 100;
       },
       {},
       Cat({kOpening,
            "You are already applying in excess of 150 kg N/ha/yr as liquid and solid effluent N, including "
            "effluent imported onto the farm or applied as fertiliser. ",
            kCouncil, kCrLf})},
      {"within the target, P fertiliser raising the pool",
       [](PastoralComments&) { T(13, kNutN) = 100, T(1, kNutP) = 10, T(32, kNutP) = 6; },
       {},
       Cat({kOpening,
            "Excess P being applied as fertiliser. Consider reducing fertiliser P applications to the "
            "effluent "
            "blocks.\r\n\r\n"})},
      {"K of effluent 90 above product removal",
       [](PastoralComments&) { T(13, kNutN) = 100, T(13, kNutK) = 120, T(26, kNutK) = 10, T(1, kNutK) = 5; },
       {},
       Cat({kOpening,
            "Effluent K rate are 90 kg more than product removal, which is normally more K than is required "
            "for "
            "pasture growth.  Consider: \r\n   - increasing the area effluent is applied to.\r\n   - pasture "
            "analysis to check K status. \r\n   - not applying K fertiliser to the effluent block. \r\nNote "
            "that "
            "high K levels can reduce Ca and Mg absorption by animals and increase the risk of hypocalcaemia "
            "and "
            "hypomagnesaemia (grass staggers).\r\n\r\n"})},
      {"no effluent: no part at all", [](PastoralComments&) { T(32, kNutP) = -10; }, {}, ""},
  };
  for (const Case& c : cases) {
    SetUp();
    c.setup(*this);
    EXPECT_EQ(Comment(c.args), c.expected) << c.what;
  }
}

TEST_F(PastoralComments, EffluentPStatusNeedsTheSoilsTestChangeRate) {
  // A soil without a test change rate gives a neutral ratio: the falling pool says nothing, where
  // dividing by the rate of 0 would call any loss of P an insufficiency.
  T(13, kNutN) = 100;
  T(32, kNutP) = -10;
  SetMaintenanceText(kNutP, "25");
  // Guards the premise: soil order 0 must have no rate. If it gained one, the expectation below
  // would test something else, so the test stops here.
  ASSERT_EQ(SoilParameter(7, 0, 0, 0, 0, 0, false), 0.0);
  EXPECT_EQ(Comment(), kOpening);

  const int order = 1;
  const double rate = SoilParameter(7, order, 0, 0, 0, 0, false);
  ASSERT_GT(rate, 0.0);
  SetUp();
  T(13, kNutN) = 100;
  // Scaling by the rate makes the fall worth two units of soil test, whatever the rate is: -2.0 *
  // rate / rate = -2. This is why the rate must be above 0.
  T(32, kNutP) = -2.0 * rate;
  SetMaintenanceText(kNutP, "25");
  const std::string comment = Comment({.soilOrder = order});
  const std::string expected = Cat({kOpening,
                                    "Effluent P insufficient for pasture requirements.  Consider applying P "
                                    "fertiliser at 25 kg P/ha/yr to maintain soil P status.\r\n\r\n"});
  // Compares just the beginning, so the check does not depend on sentences that may come after it.
  // A comment shorter than expected gives a shorter string and fails the comparison, without an
  // exception.
  EXPECT_EQ(comment.substr(0, expected.size()), expected);
}

TEST_F(PastoralComments, OlsenPAboveTheTargetOfTheSoilGroup) {
  const std::string consultant =
      "Olsen P (31) is above that required for near maximum pasture production (30). "
      "See a consultant about reducing fertiliser P inputs.";
  // Volcanic soil (target 30), fertiliser P above half the maintenance P.
  block.Olsenp = 31;
  // Half of the maintenance need of 30 is 15, and 20 is above it. The Olsen P of 31 is one above
  // the target for group 2.
  T(1, kNutP) = 20;
  SetMaintenanceText(kNutP, "30");
  std::string c = Comment({.soilGroup = 2});
  EXPECT_NE(c.find(consultant), std::string::npos) << c;
  EXPECT_NE(c.find("The estimated change in sampled soil test values are:"), std::string::npos) << c;

  // Pumice soil (target 45): no Olsen P sentence.
  SetUp();
  block.Olsenp = 31;
  T(1, kNutP) = 20;
  SetMaintenanceText(kNutP, "30");
  c = Comment({.soilGroup = 3});
  // Group 3 has a target of 45, so 31 is below it. Searching for this short piece rules out both
  // Olsen P sentences of this test, as each contains it.
  EXPECT_EQ(c.find("Olsen P ("), std::string::npos) << c;

  // A failed P maintenance (empty text) counts as 0: the inputs then exceed it by more than 10.
  SetUp();
  // SetUp has put the Olsen P back to 0 and emptied the P need. The inputs exceed that need by 20
  // - 0 = 20, over the margin of 10, and the empty text leaves a gap before the unit in the
  // sentence.
  block.Olsenp = 31;
  T(1, kNutP) = 20;
  c = Comment({.soilGroup = 2});
  EXPECT_NE(
      c.find("Total P inputs of fertiliser, imported effluent and on-farm effluent (20 kg P/ha/yr) should "
             "be lower than maintenance P ( kg P/ha/yr) when Olsen P (31) is above that required for near "
             "maximum pasture production (30).  Note that on high producing dairy farms, target Olsen P "
             "levels are higher.\r\n"),
      std::string::npos)
      << c;
}

TEST_F(PastoralComments, CommentAppendsToWhatTheBlockAlreadySaid) {
  // The two line ends after this text separate it from the new sentence. On an empty comment the
  // same sentence starts without them, as in the case of two falling pools.
  ReportStringTables.BlockComments(kRun, kSlot) = "Wetland.";
  T(32, kNutCa) = -25;
  EXPECT_EQ(Comment(),
            "Wetland.\r\n\r\nThe change in inorganic soil pool indicates that additional fertiliser "
            "nutrients may be required to maintain production for Ca.\r\n\r\n");
}

TEST(OlsenPTarget, BySoilGroupAndNothingOutside) {
  // Indexed by soil group, so the nine entries must match the loop from 0 to 8. Groups 3 and 6
  // have the higher target of 45, while 0 and 8 lie just outside the range and give 0.
  const double expected[] = {0, 30, 30, 45, 30, 30, 45, 30, 0};
  for (int g = 0; g <= 8; ++g) EXPECT_EQ(OlsenPTarget(g), expected[g]) << g;
}

}  // namespace
}  // namespace tarvo::farm
