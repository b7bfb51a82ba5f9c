/*
 * Holds the fuel, transport, spreading, electricity, capital and contracting checks to their exact
 * message texts and to a return value that agrees with the message. The fuel, electricity, capital
 * and contract checks are started with a stale text, which a pass must wipe out. The transport and
 * application method checks instead keep a text they are handed and return false because of it, so
 * they need an empty message to begin with. Plain inputs go in as arguments, while the contract
 * options are read from comma lists on a farm object. Where several inputs fail at once, the rows
 * also fix which one is reported.
 */
#include "farm/checks/energy_capital_rules.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "farm/data/startup.h"

namespace tarvo::farm {
namespace {

// A comma list of `count` entries, all "0" except those given (1-based).
std::string CommaList(int count, const std::map<int, std::string>& set) {
  // Positions are 1-based, so CommaList(3, {{2, "8"}}) gives "0,8,0". A key outside 1..count is
  // dropped without a sign, and a count of 0 gives an empty string. Values go in as they stand, so
  // "" produces a blank entry and not a "0".
  std::string list;
  for (int i = 1; i <= count; ++i) {
    if (i > 1) list += ',';
    auto it = set.find(i);
    list += it == set.end() ? "0" : it->second;
  }
  return list;
}

// Rows are filled by position, so the order of these fields has to match the order of the numbers
// in the table; swapping two int fields still compiles and silently changes what is tested.
struct FuelCase {
  const char* name;
  int petrol, diesel, aviation, sup, n, fert, lime, org, animals;
  bool contracting;
  // An empty text marks a case that must pass.
  const char* message;
};

TEST(EnergyCapitalRules, FuelInputs) {
  // Except in the rows on order, a row breaks one rule and leaves the other inputs harmless,
  // usually with petrol at 10 so that the missing fuel message cannot step in. For the limits, 100
  // is the last percentage accepted and 101 the first refused.
  const FuelCase cases[] = {
      {"filled in", 100, 200, 0, 50, 50, 50, 50, 50, 50, false, ""},
      {"100 % farm fuel passes", 100, 0, 0, 100, 100, 100, 100, 100, 100, false, ""},
      {"contracting stands in for fuel", 0, 0, 0, 0, 0, 0, 0, 0, 0, true, ""},
      {"no fuel at all", 0, 0, 0, 0, 0, 0, 0, 0, 0, false, "Enter amount of petrol and diesel used"},
      {"aviation fuel alone is not enough", 0, 0, 50, 0, 0, 0, 0, 0, 0, false,
       "Enter amount of petrol and diesel used"},
      {"petrol negative", -1, 10, 0, 0, 0, 0, 0, 0, 0, false, "Enter valid petrol value"},
      {"diesel negative", 10, -1, 0, 0, 0, 0, 0, 0, 0, false, "Enter valid diesel value"},
      {"aviation negative", 10, 0, -1, 0, 0, 0, 0, 0, 0, false, "Enter valid aviation fuel value"},
      {"supplement negative", 10, 0, 0, -1, 0, 0, 0, 0, 0, false,
       "Enter valid percentage of supplement making done using farm fuel"},
      {"N negative", 10, 0, 0, 0, -1, 0, 0, 0, 0, false,
       "Enter valid percentage of fertiliser N spreading done using farm fuel"},
      {"fertiliser negative", 10, 0, 0, 0, 0, -1, 0, 0, 0, false,
       "Enter valid percentage of fertiliser spreading done using farm fuel"},
      {"lime negative", 10, 0, 0, 0, 0, 0, -1, 0, 0, false,
       "Enter valid percentage of lime spreading done using farm fuel"},
      {"organic negative", 10, 0, 0, 0, 0, 0, 0, -1, 0, false,
       "Enter valid percentage of organic spreading done using farm fuel"},
      {"animal transport has no lower limit", 10, 0, 0, 0, 0, 0, 0, 0, -5, false, ""},
      {"supplement over", 10, 0, 0, 101, 0, 0, 0, 0, 0, false,
       "Percentage of supplement making done using farm fuel must be less than 100%"},
      {"N over", 10, 0, 0, 0, 101, 0, 0, 0, 0, false,
       "Percentage of fertiliser N spreading done using farm fuel must be less than 100%"},
      {"fertiliser over", 10, 0, 0, 0, 0, 101, 0, 0, 0, false,
       "Percentage of fertiliser spreading done using farm fuel must be less than 100%"},
      {"lime 101 fails", 10, 0, 0, 0, 0, 0, 101, 0, 0, false,
       "Percentage of lime spreading done using farm fuel must be less than 100%"},
      {"organic over", 10, 0, 0, 0, 0, 0, 0, 101, 0, false,
       "Percentage of organic spreading done using farm fuel must be less than 100%"},
      {"animals over", 10, 0, 0, 0, 0, 0, 0, 0, 101, false,
       "Percentage of animal transport done using farm fuel must be less than 100%"},
      // Every negative comes before every limit; the first failing test stands.
      {"negative organic before supplement over", 10, 0, 0, 150, 0, 0, 0, -1, 0, false,
       "Enter valid percentage of organic spreading done using farm fuel"},
      {"petrol before percentages", -1, 0, 0, -1, 0, 0, 0, 0, 0, false, "Enter valid petrol value"},
      {"limits before the missing fuel", 0, 0, 0, 0, 0, 0, 0, 0, 200, false,
       "Percentage of animal transport done using farm fuel must be less than 100%"},
  };
  for (const FuelCase& c : cases) {
    // The leftover text shows that the check overwrites its message on a pass too; without it, a
    // check that leaves the message untouched would also satisfy the passing rows.
    std::string msg = "stale";
    const bool ok = CheckFuelInputs(c.petrol, c.diesel, c.aviation, c.sup, c.n, c.fert, c.lime, c.org,
                                    c.animals, c.contracting, msg);
    EXPECT_EQ(msg, c.message) << c.name;
    // Ties the return value to the text, so a check cannot return true and still leave a
    // complaint, or fail without giving a reason.
    EXPECT_EQ(ok, msg.empty()) << c.name;
  }
}

TEST(EnergyCapitalRules, OtherTransportAndApplicationMethodsLeaveTheMessageAsFound) {
  std::string msg;
  // One positive entry among the four is enough, and the zeros beside it are not faults.
  EXPECT_TRUE(CheckOtherTransport(0, 5, 0, 0, msg));
  EXPECT_FALSE(CheckOtherTransport(0, 0, 0, -1, msg));
  EXPECT_EQ(msg, "Enter valid other transport value");

  // Valid inputs together with a text from an earlier check: the result is false although nothing
  // is wrong with the numbers. A caller that chains these checks therefore keeps the first
  // complaint, and one that wants a fresh answer must clear the text first.
  msg = "earlier";
  EXPECT_FALSE(CheckOtherTransport(1, 1, 1, 1, msg));
  EXPECT_EQ(msg, "earlier");
  EXPECT_FALSE(CheckApplicationMethods(1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, msg));
  EXPECT_EQ(msg, "earlier");
}

TEST(EnergyCapitalRules, ApplicationMethodsReportTheFirstUnchosen) {
  // Listed in argument order: three products (fertiliser N, fertiliser, lime) within each of four
  // topographies. Index 4 is 1 * 3 + 1, so rolling topography and fertiliser. The texts are
  // compared character for character, spacing included.
  const char* messages[12] = {
      "Select application method for application of fertiliser N on blocsk with flat topography",
      "Select application method for application of fertiliser on blocks with flat topography",
      "Select application method for application of lime on blocks with flat topography",
      "Select application method for application of fertiliser N on blocks with rolling topography",
      "Select application method for application of fertiliser on blocks with rolling topography",
      "Select application method for application of lime on blocks with rolling topography",
      "Select application method for application of fertiliser N on blocks with easy hill topography",
      "Select application method for application of fertiliser on blocks with easy hill  topography",
      "Select application method for application of lime on blocks with easy hill  topography",
      "Select application method for application of fertiliser N on blocks with steep hill topography",
      "Select application method for application of fertiliser on blocks with steep hill topography",
      "Select application method for application of lime on blocks with steep hill topography",
  };
  for (int missing = 0; missing < 12; ++missing) {
    int v[12];
    // Choices before the gap are 2 and those after it are 1, so for missing = 2 the values run 2,
    // 2, 0, 1, 1 and so on. It is the 0 that counts as unchosen, whichever valid choices surround
    // it.
    for (int i = 0; i < 12; ++i) v[i] = i < missing ? 2 : (i == missing ? 0 : 1);
    std::string msg;
    EXPECT_FALSE(CheckApplicationMethods(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10],
                                         v[11], msg));
    EXPECT_EQ(msg, messages[missing]) << missing;
  }
  // Two unchosen: the earlier one is named.
  std::string msg;
  // Zeros stand at index 4 and index 11, and the return value is left aside because the text alone
  // settles which one was found.
  CheckApplicationMethods(1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 0, msg);
  EXPECT_EQ(msg, messages[4]);
  // Needed because this check keeps a text it is given: with the earlier complaint still in place
  // the valid choices below would return false.
  msg.clear();
  EXPECT_TRUE(CheckApplicationMethods(1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, msg));
}

TEST(EnergyCapitalRules, ElectricityAndCapital) {
  // The rows also fix the order of the tests. A unit outside the choices is reported before a
  // negative amount (-1 with -5), while a missing amount is reported before an unchosen unit (0
  // with 0).
  struct Case {
    int unit, electricity;
    const char* message;
  } electricity[] = {
      {1, 500, ""},
      {2, 1, ""},
      {0, 500, "Select whether entered electricity usage includes personnel use or not"},
      {3, 500, "Select a valid unit for electricity"},
      {-1, -5, "Select a valid unit for electricity"},
      {1, -5, "Enter valid electricity value"},
      {1, 0, "Enter amount of electricity used"},
      {0, 0, "Enter amount of electricity used"},
  };
  for (const Case& c : electricity) {
    std::string msg = "stale";
    const bool ok = CheckElectricityInputs(c.unit, c.electricity, msg);
    EXPECT_EQ(msg, c.message) << c.unit << " " << c.electricity;
    EXPECT_EQ(ok, msg.empty());
  }

  // Zero is a valid entry for all five, since nothing has to be bought; negatives fail. The row
  // with five negatives names the acids, and the rows after it move the first negative along to
  // show the order of the tests.
  struct CapitalCase {
    int acid, remedies, chem, race, seed;
    const char* message;
  } capital[] = {
      {0, 0, 0, 0, 0, ""},
      {5, 5, 5, 5, 5, ""},
      {-1, -1, -1, -1, -1, "Enter valid acids and alakilis volume"},
      {0, -1, -1, 0, 0, "Enter valid animal remedies volume"},
      {0, 0, -1, 0, 0, "Enter valid other chemicals weight"},
      {0, 0, 0, -1, -1, "Enter valid race aggregrates weight"},
      {0, 0, 0, 0, -1, "Enter valid seed weight"},
  };
  for (const CapitalCase& c : capital) {
    std::string msg = "stale";
    const bool ok = CheckCapitalInputs(c.acid, c.remedies, c.chem, c.race, c.seed, msg);
    EXPECT_EQ(msg, c.message);
    EXPECT_EQ(ok, msg.empty());
  }
}

// Gives each test a new farm, because the test library builds a new fixture object per test; lists
// set in one test do not reach the next.
class ContractOptions : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so a library that did not start is
  // reported as such and not as a series of wrong messages.
  void SetUp() override { ASSERT_TRUE(FarmLibraryStartup()); }
  TFarmDataV6 farm{nullptr};
  // Runs the check on the farm as it stands and returns the text. It can be called repeatedly in a
  // test, since each call starts from its own stale message while the farm keeps the lists set so
  // far.
  std::string Check() {
    std::string msg = "stale";
    const bool ok = CheckContractOptions(farm, msg);
    EXPECT_EQ(ok, msg.empty());
    return msg;
  }
};

TEST_F(ContractOptions, NothingEnteredPasses) { EXPECT_EQ(Check(), ""); }

TEST_F(ContractOptions, TheLastFailingOptionIsReported) {
  // Options 3, 7 and 9 are in use but fuel is given for 9 alone, so both 3 and 7 fail and the
  // later one, 7, must be named.
  farm.SAdvContracting = CommaList(23, {{3, "10"}, {7, "20"}, {9, "5"}});
  farm.SFuelContracting = CommaList(23, {{9, "40"}});
  EXPECT_EQ(Check(), "Enter fuel use for user-defined contract option 7");

  // A failure in a later loop replaces one of an earlier loop.
  farm.SAdvContractingCrop = CommaList(10, {{2, "8"}});
  // Options 3 and 7 still fail here. Option 2 is reported because its list is checked later, not
  // because of its number.
  EXPECT_EQ(Check(), "Enter fuel use for user-defined contract option 2");
}

TEST_F(ContractOptions, UserDefinedOptionsNeedFuelAndAName) {
  farm.SUserContractArea = CommaList(10, {{2, "12"}});
  farm.SUserContractFuel = CommaList(10, {{2, "30"}});
  // Entry 2 is blanked explicitly; left out of the map it would hold the text "0" and would not
  // test an empty name.
  farm.SUserContractActivity = CommaList(10, {{1, "Baling"}, {2, ""}});
  EXPECT_EQ(Check(), "Enter activity name for user-defined contract option 2");

  // A name list that was never filled reads as blanks: still no name.
  farm.SUserContractActivity = "";
  EXPECT_EQ(Check(), "Enter activity name for user-defined contract option 2");

  farm.SUserContractActivity = CommaList(10, {{2, "Hedging"}});
  EXPECT_EQ(Check(), "");

  // Without fuel the fuel is asked for first; an option without area asks nothing.
  farm.SUserContractFuel = CommaList(10, {{5, "30"}});
  EXPECT_EQ(Check(), "Enter fuel use for user-defined contract option 2");
  farm.SUserContractArea = CommaList(10, {});
  EXPECT_EQ(Check(), "");
}

}  // namespace
}  // namespace tarvo::farm
