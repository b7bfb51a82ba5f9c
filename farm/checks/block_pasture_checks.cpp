/*
 * Tests entered values against ranges and against one another, leaving the text of a failure in
 * the caller's message, so an empty message means success. CheckBlockPasture and
 * CheckLysimeterInputs start from the message they are given, and a text already in it makes them
 * return false, while CheckDCDInputs starts afresh. Records the block lacks are replaced by zeros
 * or a local object and are not added to it. The pasture and DCD checks end by writing
 * InputCheckState.PaneCode on success as well as on failure, so the code tells which section ran,
 * not that it failed.
 */
#include "farm/checks/block_pasture_checks.h"

#include <array>
#include <string_view>

#include "farm/checks/block_section_checks.h"
#include "farm/checks/check_messages.h"
#include "farm/checks/input_check_state.h"
#include "farm/checks/pasture_rules.h"
#include "farm/inputs/input_predicates.h"

namespace tarvo::farm {

namespace {

// Inputs: pasturetype, Cloverlevel, utilisation, pastureN and the monthly PastureDigest, PastureME,
// PastureN, PastureP; the lysimeter's MonthStart, LysimeterDepth, EffluentType with the block's
// ProfileDrainageClass; the DCD's DCDApplied, DCDLongterm, DCDApp1..3, DCDRotlength1..3 and stock flags.
constexpr int kPastoral = 1, kCutCarry = 3;
constexpr int kMaxPastureType = 7, kMaxDrainageClass = 5, kMaxEffluentType = 6;
constexpr int kMaxLysimeterDepth = 150;  // cm
constexpr int kMaxDCDLongterm = 100;     // %

constexpr std::string_view kSelectPastureType = "Select pasture type";
constexpr std::string_view kCloverRequired = "On pastoral blocks, clover level is required";
constexpr std::string_view kValidMonthStart = "Select valid month experiment starts";
constexpr std::string_view kSelectMonthStart = "Select month experiment starts";
constexpr std::string_view kValidDrainageClass = "Select a valid drainage class";
constexpr std::string_view kValidLysimeterDepth = "Select a valid lysimeter depth";
constexpr std::string_view kMaxLysimeterDepthText = "Current maximum lysimeter depth is 150 cm (1.5 m)";
constexpr std::string_view kValidEffluentType = "Select a valid effluent type";
constexpr std::string_view kSelectDCDClass = "Select the animal class grazing pasture that DCD is applied to";
constexpr std::string_view kDCDStockWithoutDCD =
    "Entered DCD stock types but DCD has not been selected - please clarify";
constexpr std::string_view kDCDAllStockHead =
    "DCD applied to all stock was selected as a specific stock class (";
constexpr std::string_view kDCDAllStockTail = ") - please clarify";
constexpr std::string_view kDCDAbsentHead = "DCD is applied to pasture grazed by ";
constexpr std::string_view kDCDAbsentTail = " but none are present";
constexpr std::string_view kBlockAndFarmDCD = "Block DCD inputs and farm DCD inputs cannot be used together";
constexpr std::string_view kDCDPastoralOnly = "DCD can only be applied to pastoal blocks";
// Indexed 0 to 2 in the order of the months array in CheckDCDInputs; kEnterRotationLength follows
// the rotations array the same way, so the entries must keep their order.
constexpr std::array<std::string_view, 3> kValidDCDMonth = {"Enter valid month for DCD application 1",
                                                            "Enter valid month for DCD application 2",
                                                            "Enter valid month for DCD application 3"};
constexpr std::string_view kSelectFirstDCDMonth = "Select month of application for first DCD application";
constexpr std::string_view kSelectSecondDCDMonth = "Select month of application for second DCD application";
constexpr std::string_view kSelectMonthFirstDCD = "Select month for first DCD application";
constexpr std::array<std::string_view, 3> kEnterRotationLength = {
    "Enter rotation length (days) for first DCD application",
    "Enter rotation length (days) for second DCD application",
    "Enter rotation length (days) for third DCD application"};
constexpr std::string_view kValidDCDLongterm = "Enter valid value for long term effect of DCD (range 0-100)";

// Both bounds belong to the range: Outside(12, 0, 12) is false and Outside(13, 0, 12) is true.
bool Outside(int x, int low, int high) { return x < low || x > high; }

}  // namespace

bool CheckBlockPasture(const TBlockV6& Block, std::string& Msg) {
  const TBlockV6& b = Block;
  CheckChain chain(Msg, false);
  chain.Fail(Outside(b.pasturetype, 0, kMaxPastureType), kSelectPastureType);
  // These stay zero for the other block types and for a month without a record, so both count as
  // nothing entered.
  MonthInts digest{};
  MonthReals me{}, n{}, p{};
  bool testQuality = false, testN = false, testP = false;
  if (b.BlockType == kPastoral || b.BlockType == kCutCarry) {
    for (int m = 1; m <= 12; ++m) {
      const TBlockMonthV6* month = NthChild<TBlockMonthV6>(&b, m);
      if (!month) continue;
      // Months count from 1 and the arrays from 0: month 12 goes to index 11.
      digest[m - 1] = month->PastureDigest;
      me[m - 1] = month->PastureME;
      n[m - 1] = month->PastureN;
      p[m - 1] = month->PastureP;
    }
    testQuality = HasMonthlyPastureQuality(digest, me);
    testN = AnyMonthPositive(n);
    testP = AnyMonthPositive(p);
  }
  chain.Then(
      [&](std::string& msg) { CheckPastureQuality(digest, me, n, p, testQuality, testN, testP, msg); });
  // The else branch is reached when a test above failed and also when there is no pasture data to
  // check. A pastoral block with pasturetype 9 and Cloverlevel 0 therefore ends with the clover
  // message, not the pasture type one.
  if (chain.Ok() && (testQuality || HasPastureData(b)))
    CheckPastureInputs(b.Cloverlevel, b.utilisation, Msg, b.pastureN);
  else if (b.BlockType == kPastoral && b.Cloverlevel == 0)
    Msg.assign(kCloverRequired);  // replaces an earlier failure of the section
  InputCheckState.PaneCode = kPaneBlockPasture;
  return Msg.empty();
}

bool CheckLysimeterInputs(const TBlockV6& Block, std::string& Msg) {
  const TLysimeterV6* found = FindChild<TLysimeterV6>(&Block);
  // Stands in for a missing lysimeter record, so the tests below read a constructed object and
  // never a null pointer.
  const TLysimeterV6 none(nullptr);
  const TLysimeterV6& l = found ? *found : none;
  // Zero lies inside the ranges, so an unselected MonthStart needs its own test after the range
  // test. A depth of 0 passes, as does 150; 151 fails.
  CheckChain(Msg, false)
      .Fail(Outside(l.MonthStart, 0, 12), kValidMonthStart)
      .Fail(l.MonthStart == 0, kSelectMonthStart)
      .Fail(Outside(Block.pasturetype, 0, kMaxPastureType), kSelectPastureType)
      .Fail(Outside(Block.ProfileDrainageClass, 0, kMaxDrainageClass), kValidDrainageClass)
      .Fail(l.LysimeterDepth < 0, kValidLysimeterDepth)
      .Fail(l.LysimeterDepth > kMaxLysimeterDepth, kMaxLysimeterDepthText)
      .Fail(Outside(l.EffluentType, 0, kMaxEffluentType), kValidEffluentType);
  return Msg.empty();
}

// Runs for the farm's DCD and for a block's. The stock class and rotation length tests apply only
// when FarmDCDHasData is set; the month and long-term tests apply in both cases.
bool CheckDCDInputs(TDCDV6& DCD, bool FarmDCDHasData, int BlockType, const PerType<bool>& AnimalClassPresent,
                    std::string& Msg) {
  CheckChain chain(Msg);
  const std::array<int, 3> months = {DCD.DCDApp1, DCD.DCDApp2, DCD.DCDApp3};
  const std::array<int, 3> rotations = {DCD.DCDRotlength1, DCD.DCDRotlength2, DCD.DCDRotlength3};
  if (FarmDCDHasData) {
    bool anyClass = false;
    for (int i = 1; i <= 8; ++i) anyClass = anyClass || DCD.GetDCDStock(i);
    // Index 0 is the all-stock flag and 1 to 8 are the single classes. The two exclude each other,
    // which the loop below tests.
    const bool allStock = DCD.GetDCDStock(0);
    if (DCD.DCDApplied)
      chain.Fail(!anyClass && !allStock, kSelectDCDClass);
    else
      chain.Fail(anyClass, kDCDStockWithoutDCD);
    if (allStock)
      for (int i = 1; i <= 8 && chain.Ok(); ++i)
        chain.FailWith(DCD.GetDCDStock(i), [&] {
          return std::string(kDCDAllStockHead) + std::string(AnimalTypeName(i)) +
                 std::string(kDCDAllStockTail);
        });
    for (int i = 1; i <= 8 && chain.Ok(); ++i)
      chain.FailWith(!AnimalClassPresent(i) && DCD.GetDCDStock(i), [&] {
        return std::string(kDCDAbsentHead) + std::string(AnimalTypeName(i)) + std::string(kDCDAbsentTail);
      });
  }
  // The farm's own check passes BlockType 0 and so does not trip the first test; a block's check
  // does when both levels are in use.
  chain.Fail(FarmDCDHasData && BlockType > 0 && DCD.DCDApplied, kBlockAndFarmDCD)
      .Fail(DCD.DCDApplied && !FarmDCDHasData && BlockType != kPastoral, kDCDPastoralOnly);
  for (int k = 0; k < 3; ++k) chain.Fail(Outside(months[k], 0, 12), kValidDCDMonth[k]);
  // Applications must be filled in from the first without gaps: months 0, 5, 0 ask for the first
  // and 3, 0, 7 for the second. With no month at all, the third test fails if DCDApplied is set.
  chain.Fail(months[0] == 0 && (months[1] > 0 || months[2] > 0), kSelectFirstDCDMonth)
      .Fail(months[1] == 0 && months[2] > 0, kSelectSecondDCDMonth)
      .Fail(months[0] == 0 && DCD.DCDApplied, kSelectMonthFirstDCD);
  if (FarmDCDHasData)
    for (int k = 0; k < 3; ++k) chain.Fail(months[k] > 0 && rotations[k] == 0, kEnterRotationLength[k]);
  chain.Fail(Outside(DCD.DCDLongterm, 0, kMaxDCDLongterm), kValidDCDLongterm);
  InputCheckState.PaneCode = FarmDCDHasData ? kPaneFarmDCD : kPaneBlockDCD;
  return Msg.empty();
}

}  // namespace tarvo::farm
