/*
 * Checks four validation rules for fertiliser, effluent, compost and lime inputs, which return
 * true with an empty message or false with the text of the first problem found. Helpers for three
 * of the rules pass a filled-in input to the rule, check that result and message agree, and return
 * the message; the soluble rule is called directly. Messages are compared in full, so rewording
 * one in the rules means changing it here too. Several inputs break more than one rule at once to
 * pin the order of the tests. The tests share no state and can run in any order.
 */
#include "farm/checks/fertiliser_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace tarvo::farm {
namespace {

// Element i of the array becomes the rule's argument i, so a caller can match a bad element to the
// message expected at the same index.
std::string RunRates(const std::array<int, 17>& r) {
  // Starts non-empty so that a rule which accepts the input without clearing the message is
  // caught.
  std::string msg = "stale";
  bool ok = CheckFertiliserRates(r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9], r[10], r[11],
                                 r[12], r[13], r[14], r[15], r[16], msg);
  // Success and an empty message must go together. A mismatch is recorded but does not stop the
  // helper, so the caller's own comparison still runs.
  EXPECT_EQ(ok, msg.empty());
  return msg;
}

TEST(FertiliserRules, NutrientFormRates) {
  // Indexed by argument position. Positions 12 to 15 share the same Mg text, so a swap among those
  // four would not show up here.
  const char* expected[17] = {"Enter valid rate of urea N fertiliser",
                              "Enter valid rate of DAP N fertiliser",
                              "Enter valid rate of other NH4 fertiliser",
                              "Enter valid rate of nitrate N fertiliser",
                              "Enter valid rate of superphoshpate P fertiliser",
                              "Enter valid rate of DAP P fertiliser",
                              "Enter valid rate of rock P fertiliser",
                              "Enter valid rate of Other P fertiliser",
                              "Enter valid rate of sulphate S fertiliser",
                              "Enter valid rate of elemental S fertiliser",
                              "Enter valid rate of K fertiliser",
                              "Enter valid rate of Ca fertiliser",
                              "Enter valid rate of Mg fertiliser",
                              "Enter valid rate of Mg fertiliser",
                              "Enter valid rate of Mg fertiliser",
                              "Enter valid rate of Mg fertiliser",
                              "Enter valid rate of Na fertiliser"};
  // Value-initialised to zeros: a rate of zero is valid, so the whole array must pass.
  std::array<int, 17> rates{};
  EXPECT_EQ(RunRates(rates), "");
  for (int i = 0; i < 17; ++i) {
    // Refilling with a valid 50 removes the -1 left by the previous pass. Without it, the second
    // pass would still report the urea message from index 0.
    rates.fill(50);
    rates[i] = -1;
    // Streaming the index shows which position failed, which the text alone cannot do where
    // messages repeat.
    EXPECT_EQ(RunRates(rates), expected[i]) << i;
  }
  // With every rate negative, the message for index 0 must win, so the rule has to keep the first
  // error and not the last.
  rates.fill(-1);
  EXPECT_EQ(RunRates(rates), expected[0]);
}

TEST(FertiliserRules, SolubleRates) {
  const char* expected[7] = {
      "Enter valid rate of soluble N fertiliser",  "Enter valid rate of soluble P fertiliser",
      "Enter valid rate of soluble K fertiliser",  "Enter valid rate of soluble S fertiliser",
      "Enter valid rate of soluble Ca fertiliser", "Enter valid rate of soluble Mg fertiliser",
      "Enter valid rate of soluble Na fertiliser"};
  // One string is reused for all the calls below, so each call must replace what the one before it
  // left.
  std::string msg = "stale";
  EXPECT_TRUE(CheckSolubleFertiliser(0, 0, 0, 0, 0, 0, 0, msg));
  EXPECT_EQ(msg, "");
  for (int i = 0; i < 7; ++i) {
    // A fresh zeroed array per pass leaves just the chosen rate negative, plus the last one set
    // below.
    std::array<int, 7> r{};
    r[i] = -3;
    // Skipped at index 6, where the chosen rate is already the last. At index 2, for example, both
    // K and Na are negative and the K message is expected.
    if (i < 6) r[6] = -3;  // a later negative rate does not replace the first
    EXPECT_FALSE(CheckSolubleFertiliser(r[0], r[1], r[2], r[3], r[4], r[5], r[6], msg));
    EXPECT_EQ(msg, expected[i]) << i;
  }
}

// Input for one effluent or organic material case. The cases use C++20 designated initialisers,
// which must follow declaration order, so reordering these fields would stop the table compiling.
struct Organic {
  // Type 1 is compost, so a case that leaves the type out is tested under the compost rules. Zero
  // in rate, source or DMcontent counts as not entered.
  int othertype = 1, rate = 0, source = 0, DMcontent = 0;
  // Loadings or concentrations, order N, P, K, S, Ca, Mg, Na.
  std::array<double, 7> load{};
  // Database concentrations of dairy factory effluent, same order.
  std::array<double, 7> eff{};
  // EffForm matters to the imported effluent cases, where 0 means no form was chosen. InorganicN
  // is limited to 100 for type 5 but not for compost: 150 passes there, while 101 fails for type
  // 5.
  int EffForm = 0, InorganicN = 0;
};

// Maps the arrays onto the positional arguments. Elements 3 and 2 are swapped for both load and
// eff; since all are doubles, the compiler would not notice if one pair were put back in array
// order.
std::string RunOrganic(const Organic& o) {
  std::string msg = "stale";
  const auto& l = o.load;
  const auto& e = o.eff;
  // The rule takes S before K.
  bool ok =
      CheckEffluentApplication(o.othertype, o.rate, o.source, o.DMcontent, l[0], l[1], l[3], l[2], l[4], l[5],
                               l[6], e[0], e[1], e[3], e[2], e[4], e[5], e[6], o.EffForm, o.InorganicN, msg);
  EXPECT_EQ(ok, msg.empty());
  return msg;
}

TEST(FertiliserRules, OrganicInputs) {
  // Adds up to exactly 20, the highest total accepted for factory effluent. The halves are exact
  // in binary, so rounding cannot push the sum over the limit.
  const std::array<double, 7> twenty = {10, 4, 3, 1, 1, 0.5, 0.5};
  // Differs only in Na, 1 instead of 0.5, giving 20.5 and so a rejection.
  const std::array<double, 7> overTwenty = {10, 4, 3, 1, 1, 0.5, 1};
  // Adds up to 40 + 20 + 10 + 10 + 5 + 3 + 2 = 90, the highest composition total accepted for
  // compost and other organic material.
  const std::array<double, 7> ninety = {40, 20, 10, 10, 5, 3, 2};
  // Fields not named in a case keep their defaults. The K case makes S negative as well, so it
  // also pins that K is reported before S. For factory effluent, loadings alone are enough, but a
  // source and a rate each require the other.
  struct Case {
    const char* name;
    Organic o;
    const char* expected;
  } cases[] = {
      {"type 0", {.othertype = 0}, "Select effluent type"},
      {"type 6", {.othertype = 6}, "Select effluent type"},
      {"negative type", {.othertype = -1}, "Select effluent type"},
      {"negative K loading", {.othertype = 3, .load = {1, 1, -1, -1}}, "Enter valid K loading rate"},
      {"negative Na loading",
       {.othertype = 3, .load = {1, 0, 0, 0, 0, 0, -1}},
       "Enter valid Na loading rate"},
      // Dairy factory effluent.
      {"factory source 5", {.othertype = 2, .rate = 10, .source = 5}, "Select valid effluent source"},
      {"factory negative rate", {.othertype = 2, .rate = -1, .source = 1}, "Enter valid effluent rate"},
      {"factory nothing", {.othertype = 2}, "Enter effluent loading values"},
      {"factory loadings only", {.othertype = 2, .load = {20}}, ""},
      {"factory rate without source", {.othertype = 2, .rate = 10}, "Select effluent source"},
      {"factory source without rate",
       {.othertype = 2, .source = 1},
       "Enter annual effluent application rate"},
      {"factory defaults missing",
       {.othertype = 2, .rate = 10, .source = 2},
       "Dairy factory effluent source has been selected but default nutrient concentrations were "
       "not saved from the database.  Please re-enter data"},
      {"factory user-defined missing",
       {.othertype = 2, .rate = 10, .source = 4},
       "User-defined dairy factory effluent has been selected but nutrient concentrations were not "
       "saved from the user-defined database.  Please re-enter data"},
      {"factory at 20", {.othertype = 2, .rate = 10, .source = 2, .eff = twenty}, ""},
      {"factory over 20",
       {.othertype = 2, .rate = 10, .source = 2, .eff = overTwenty},
       "Total concentration of nutrients in dairy factory effluent must be less or equal to 20%.  "
       "This could also indicate that both loading and source are enter - either loading or source "
       "and rate option"},
      // Piggery and imported dairy effluent.
      {"piggery no loadings", {.othertype = 3, .EffForm = 1}, "Enter effluent loading values"},
      {"imported no form", {.othertype = 4, .load = {100}}, "Select effluent form"},
      {"imported valid", {.othertype = 4, .load = {100}, .EffForm = 2}, ""},
      // Compost and other organic material.
      {"compost no rate", {.othertype = 1, .DMcontent = 50, .load = ninety}, "Enter amount of compost added"},
      {"compost no DM", {.othertype = 1, .rate = 5, .load = ninety}, "Enter DM content of compost"},
      {"compost DM 100", {.othertype = 1, .rate = 5, .DMcontent = 100, .load = ninety}, ""},
      {"compost DM 101",
       {.othertype = 1, .rate = 5, .DMcontent = 101, .load = ninety},
       "Maximum DM content is 100% or lower"},
      {"compost no composition",
       {.othertype = 1, .rate = 5, .DMcontent = 50},
       "Enter compost nutrient composition (%)"},
      {"compost over 90",
       {.othertype = 1, .rate = 5, .DMcontent = 50, .load = {91}},
       "Sum of nutrient concentrations must be less than or equal to 90%"},
      {"compost inorganic N not tested",
       {.othertype = 1, .rate = 5, .DMcontent = 50, .load = ninety, .InorganicN = 150},
       ""},
      {"other organic inorganic N",
       {.othertype = 5, .rate = 5, .DMcontent = 50, .load = ninety, .InorganicN = 101},
       "Percentage of N in inorganic form must be 100% or lower"},
  };
  // The case name is printed on failure, and the remaining cases still run.
  for (const Case& c : cases) EXPECT_EQ(RunOrganic(c.o), c.expected) << c.name;
}

// The defaults form a valid monthly application, so a case states only what it changes and an
// empty initialiser must pass.
struct Lime {
  // In the cases, Units 1 is tonnes and 2 is kilograms for the whole block, while 3 is kilograms
  // per hectare.
  int material = 1, rate = 2, Units = 0;
  bool DissolvesYear = false;
  int Years = 0;
  bool PreviousYears = false, CropLimeTwoYears = false, CropPreviousYear = false, CropCurrentYear = false;
  // Area turns block totals into a rate per hectare: 60 t over 2 ha is 30 t/ha and fails the limit
  // of 25, while 30 t gives 15 and passes. With an area of 0 the limit is not applied. limeCa
  // matters for material 23, the user-defined lime.
  double Area = 10, limeCa = 0;
};

std::string RunLime(const Lime& l) {
  std::string msg = "stale";
  bool ok = CheckLimeInputs(l.material, l.rate, l.Units, l.DissolvesYear, l.Years, l.PreviousYears,
                            l.CropLimeTwoYears, l.CropPreviousYear, l.CropCurrentYear, l.Area, l.limeCa, msg);
  EXPECT_EQ(ok, msg.empty());
  return msg;
}

TEST(FertiliserRules, Lime) {
  // The year cases depend on test order. DissolvesYear with zero Years skips the later year tests,
  // so PreviousYears without a year count passes there but fails otherwise. The last case has both
  // a year conflict and a missing Ca value and expects the year message, so the Ca test must stay
  // last.
  struct Case {
    const char* name;
    Lime l;
    const char* expected;
  } cases[] = {
      {"monthly lime", {}, ""},
      {"material 24", {.material = 24}, "Select valid lime material"},
      {"negative rate", {.rate = -1}, "Enter valid lime rate"},
      {"30 t per 2 ha block", {.rate = 30, .Units = 1, .Area = 2}, ""},
      {"60 t per 2 ha block", {.rate = 60, .Units = 1, .Area = 2}, "Lime rate must be 25 T/ha or less"},
      {"25000 kg/ha", {.rate = 25000, .Units = 3}, ""},
      {"26000 kg/ha", {.rate = 26000, .Units = 3}, "Lime rate must be 25 T/ha or less"},
      {"60000 kg per 2 ha block",
       {.rate = 60000, .Units = 2, .Area = 2},
       "Lime rate must be 25 T/ha or less"},
      {"no area, no limit", {.rate = 100, .Area = 0}, ""},
      {"negative years", {.Years = -1}, "Enter valid number of limes since lime was applied"},
      {"no material", {.material = 0}, "Select lime material"},
      {"no rate", {.rate = 0}, "Enter lime rate"},
      {"dissolves with years",
       {.DissolvesYear = true, .Years = 1, .PreviousYears = true},
       "The number of years since lime was applied has been entered and lime dissolves in 1 year is "
       "selected - please clarify"},
      {"dissolves skips year tests", {.DissolvesYear = true, .PreviousYears = true}, ""},
      {"crop two years",
       {.Years = 1, .CropLimeTwoYears = true},
       "Minimum number of years for a crop previous lime application is 2 years"},
      {"crop previous year",
       {.Years = 2, .CropPreviousYear = true},
       "For lime applied in year previous to assessment year in crops, the number of years since "
       "applied should be 1"},
      {"crop current year",
       {.Years = 1, .CropCurrentYear = true},
       "For lime applied in current year in crops, number of years since applied should be 0"},
      {"previous years need years",
       {.PreviousYears = true},
       "For lime applied in previous years, enter number of years since applied"},
      {"previous years with years", {.Years = 3, .PreviousYears = true}, ""},
      {"monthly with years",
       {.Years = 2},
       "Monthly inputs record lime applied in current year, not previous years.  Set number of "
       "years since lime applied to zero"},
      {"user lime without Ca",
       {.material = 23},
       "User-defined lime nutrient concentrations need to "
       "be entered - all limes must have a Ca concentration"},
      {"user lime with Ca", {.material = 23, .limeCa = 30}, ""},
      {"user lime Ca tested last",
       {.material = 23, .Years = 2},
       "Monthly inputs record lime applied in current year, not previous years.  Set number of "
       "years since lime applied to zero"},
  };
  for (const Case& c : cases) EXPECT_EQ(RunLime(c.l), c.expected) << c.name;
}

}  // namespace
}  // namespace tarvo::farm
