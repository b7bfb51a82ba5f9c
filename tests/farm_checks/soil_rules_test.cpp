/*
 * Exercises the soil entry rules by running rows of inputs through small wrappers and comparing
 * the exact message. A wrapper calls the check, asserts that the returned flag agrees with an
 * empty message, and hands the message back, so the tables need to state only the text. Input
 * structs default to values that pass, and a row alters just the fields under test. Most wrappers
 * start from a stale message to prove that the check overwrites it; the sibling description is
 * different, as it keeps a message that is already there.
 */
#include "farm/checks/soil_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::farm {
namespace {

// Zero means not entered, and a fully zero struct passes. Rows use designated initialisers, which
// must follow the declaration order of the fields.
struct Physical {
  int BD = 0, Clay = 0, Sand = 0;
  double Carbon = 0, StructInteg = 0;
  int Subclay = 0, Ksat = 0;
};

std::string RunPhysical(const Physical& p) {
  // The check has to replace this text even when it finds nothing wrong; otherwise the comparison
  // with an empty message fails.
  std::string msg = "stale";
  // The first three arguments are all integers, so swapping density, clay and sand would compile
  // and only show up as a wrong message.
  bool ok =
      CheckSoilPhysicalProperties(p.BD, p.Clay, p.Sand, p.Carbon, p.StructInteg, p.Subclay, p.Ksat, msg);
  EXPECT_EQ(ok, msg.empty());
  return msg;
}

TEST(SoilRules, PhysicalPropertiesEachTestAndItsBoundaries) {
  // Limits are inclusive: density 200 passes and 199 fails, and clay 40 plus sand 60 makes exactly
  // 100 and passes, whereas 50 plus 51 makes 101 and fails. Density 0 passes because it counts as
  // not entered. In the last row both density and conductivity are out of range, and the density
  // message stands because it is found first.
  struct Case {
    const char* name;
    Physical p;
    const char* expected;
  } cases[] = {
      {"nothing entered", {}, ""},
      {"bounds pass", {200, 40, 60, 100, 1, 100, 1000}, ""},
      {"carbon half a percent", {.Carbon = 0.5}, ""},
      {"BD low", {.BD = 199}, "Enter bulk density between 200 and 2000 kg/m3"},
      {"BD high", {.BD = 2001}, "Enter bulk density between 200 and 2000 kg/m3"},
      {"struct", {.StructInteg = 1.01}, "Enter structual integrity between 0.01 and 1"},
      {"carbon negative", {.Carbon = -0.5}, "Enter carbon % between 1 and 100"},
      {"clay", {.Clay = 101}, "Enter clay % between 1 and 100"},
      {"sand", {.Sand = -1}, "Enter sand % between 1 and 100"},
      {"sum", {.Clay = 50, .Sand = 51}, "Total sand plus clay must be less than 100%"},
      {"subclay", {.Subclay = 101}, "Enter subsoil clay % between 1 and 100"},
      {"ksat", {.Ksat = 1001}, "Enter staurated conductivity between 1 and 1000 mm/day"},
      {"first failure stands", {.BD = 100, .Ksat = -5}, "Enter bulk density between 200 and 2000 kg/m3"},
  };
  for (const Case& c : cases) EXPECT_EQ(RunPhysical(c.p), c.expected) << c.name;
}

// Arguments come in three groups, wilting point, field capacity and saturation, and within a group
// they run from the top horizon down: 0-30, 30-60 and over 60 cm.
std::string RunWater(int wp1, int wp2, int wp3, int fc1, int fc2, int fc3, int s1, int s2, int s3) {
  std::string msg = "stale";
  bool ok = CheckSoilWaterContents(wp1, wp2, wp3, fc1, fc2, fc3, s1, s2, s3, msg);
  EXPECT_EQ(ok, msg.empty());
  return msg;
}

TEST(SoilRules, WaterContentsLadder) {
  // Water contents are optional as a whole: nine zeros mean that nothing was entered.
  EXPECT_EQ(RunWater(0, 0, 0, 0, 0, 0, 0, 0, 0), "");
  // One value anywhere makes the full set required. Only the second wilting point is given, so the
  // first gap found is the wilting point of the top horizon.
  EXPECT_EQ(RunWater(0, 10, 0, 0, 0, 0, 0, 0, 0),
            "Enter soil moisture content at wilting point for 0-30 cm horizon");
  // Eight of nine values are present, and the gap in the last position is still found.
  EXPECT_EQ(RunWater(10, 10, 10, 20, 20, 20, 40, 40, 0),
            "Enter soil moisture content at saturation for >60 cm horizon");
  // Equal neighbours pass, saturation 100 is the limit.
  EXPECT_EQ(RunWater(20, 20, 20, 20, 20, 20, 100, 20, 20), "");
  // 101 in the second horizon is one over the limit, and the message must name that horizon.
  EXPECT_EQ(RunWater(10, 10, 10, 20, 20, 20, 40, 101, 40),
            "The maximum soil moisture content at saturation is 100 mm/cm for 30-60 cm horizon");
  // Wilting point 30 exceeds field capacity 20 in the deepest horizon; the two horizons above are
  // in order.
  EXPECT_EQ(RunWater(10, 10, 30, 20, 20, 20, 40, 40, 40),
            "Soil moisture content at wilting point must be less than at field capcity for >60 cm "
            "horizon");
  // Field capacity 50 is above its wilting point of 10 but also above saturation 40, so the second
  // comparison is the one that fails.
  EXPECT_EQ(RunWater(10, 10, 10, 50, 20, 20, 40, 40, 40),
            "Soil moisture content at field capacity must be less than at saturation for 0-30 cm "
            "horizon");
  // A saturation above 100 is reported before an order fault of an earlier horizon.
  EXPECT_EQ(RunWater(30, 10, 10, 20, 20, 20, 40, 40, 101),
            "The maximum soil moisture content at saturation is 100 mm/cm for >60 cm horizon");
}

TEST(SoilRules, PropertiesRunWaterContentsOnlyAfterPhysicalPass) {
  std::string msg;
  // The first seven values are the physical properties and the next nine the water contents, so
  // the 5 is the second wilting point. Density 100 and the incomplete water contents are both
  // faults, and only the density is reported.
  EXPECT_FALSE(CheckSoilProperties(100, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, msg));
  EXPECT_EQ(msg, "Enter bulk density between 200 and 2000 kg/m3");
  // With the density in range the same 5 now comes to light, as a missing wilting point in the top
  // horizon.
  EXPECT_FALSE(CheckSoilProperties(1000, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, msg));
  EXPECT_EQ(msg, "Enter soil moisture content at wilting point for 0-30 cm horizon");
  EXPECT_TRUE(CheckSoilProperties(1000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, msg));
}

// Defaults describe a sibling that passes in the moisture form: 10, 20 and 40 rise in each
// horizon, and clay 20 plus sand 30 stays under 100. The available water and macroporosity fields
// are zero because they belong to the alternative PAW form.
struct Sibling {
  std::string Name = "Kaipaki";
  int Soilorder = 3;
  int WP[3] = {10, 10, 10}, FC[3] = {20, 20, 20}, Sat[3] = {40, 40, 40}, AWC[3] = {0, 0, 0};
  int SMpropIndex = 0, Macro[3] = {0, 0, 0};
  int Drainage = 2, MaxRootDepth = 0, Impeded = 0, AEC = 30, BD = 1000;
  double Carbon = 4;
  int Clay = 20, Sand = 30, Subclay = 20, Kc = 0;
};

// The message is taken by value and returned, so a caller can seed it with an earlier finding and
// see what became of it. The other wrappers in these tests offer no such choice.
std::string RunDescription(const Sibling& s, std::string msg = "") {
  bool ok = CheckSoilDescription(s.Name, s.Soilorder, s.WP[0], s.WP[1], s.WP[2], s.FC[0], s.FC[1], s.FC[2],
                                 s.Sat[0], s.Sat[1], s.Sat[2], s.AWC[0], s.AWC[1], s.AWC[2], s.SMpropIndex,
                                 s.Macro[0], s.Macro[1], s.Macro[2], s.Drainage, s.MaxRootDepth, s.Impeded,
                                 s.AEC, s.BD, s.Carbon, s.Clay, s.Sand, s.Subclay, s.Kc, msg);
  // The flag follows the message and not just this sibling: with an earlier message present, false
  // is expected even for valid data.
  EXPECT_EQ(ok, msg.empty());
  return msg;
}

TEST(SoilRules, DescriptionOfASibling) {
  // Builds a row from a fresh valid sibling and applies one change to it, so a row's message can
  // be traced to that change alone.
  auto with = [](auto change) {
    Sibling s;
    change(s);
    return s;
  };
  // Switches a sibling to the PAW form. Only the wilting points are cleared; field capacity and
  // saturation keep their values. The "no contents" row does the same without giving PAW and gets
  // "Enter soil moisture contents", so zero wilting points are enough to leave the moisture form.
  auto pawForm = [](Sibling& s) {
    s.WP[0] = s.WP[1] = s.WP[2] = 0;
    s.AWC[0] = s.AWC[1] = s.AWC[2] = 50;
    s.SMpropIndex = 1;
    s.Macro[0] = s.Macro[1] = s.Macro[2] = 2;
  };
  // Several fields separate missing from invalid: soil order 0 asks for an entry, while 15 is
  // refused as not valid. Density has three outcomes, with 0 accepted as not entered, -1 invalid
  // and 150 below the range. Carbon is compared with a tolerance, so -1e-13 passes as zero and
  // -0.1 does not.
  struct Case {
    const char* name;
    Sibling s;
    const char* expected;
  } cases[] = {
      {"valid moisture form", Sibling{}, ""},
      {"valid PAW form", with(pawForm), ""},
      {"no name", with([](Sibling& s) { s.Name.clear(); }), "Enter sibling name"},
      {"order 15", with([](Sibling& s) { s.Soilorder = 15; }), "Select a valid soil order"},
      {"order 0", with([](Sibling& s) { s.Soilorder = 0; }), "Enter soil order"},
      {"no contents", with([](Sibling& s) { s.WP[0] = s.WP[1] = s.WP[2] = 0; }),
       "Enter soil moisture contents"},
      {"PAW 2 missing", with([&](Sibling& s) {
         // The form has to be switched first, because it fills the very fields that the row then
         // blanks.
         pawForm(s);
         s.AWC[1] = 0;
       }),
       "Enter Profile available water (PAW)for 30-60 cm horizon"},
      {"PAW property", with([&](Sibling& s) {
         pawForm(s);
         // All three PAW amounts are still there, so the missing property is the first gap.
         s.SMpropIndex = 0;
       }),
       "Select soil property"},
      {"macroporosity", with([&](Sibling& s) {
         pawForm(s);
         // Blanking the deepest horizon shows that macroporosity is required for each one, not
         // just for the top.
         s.Macro[2] = 0;
       }),
       "Select macroporosity for >60 cm horizon"},
      {"moisture ladder", with([](Sibling& s) { s.FC[1] = 50; }),
       "Soil moisture content at field capacity must be less than at saturation for 30-60 cm "
       "horizon"},
      {"drainage 6", with([](Sibling& s) { s.Drainage = 6; }), "Select a valid profile drainage class"},
      {"drainage 0", with([](Sibling& s) { s.Drainage = 0; }), "Enter natural profile drainage class"},
      {"root depth", with([](Sibling& s) { s.MaxRootDepth = -1; }), "Enter a valid Impeded layer depth"},
      {"AEC", with([](Sibling& s) { s.AEC = 101; }), "Enter a valid anion storage capacity"},
      {"BD negative", with([](Sibling& s) { s.BD = -1; }), "Enter a valid bulk density"},
      {"BD low", with([](Sibling& s) { s.BD = 150; }), "Enter bulk density between 200 and 2000 kg/m3"},
      {"BD zero", with([](Sibling& s) { s.BD = 0; }), ""},
      {"carbon", with([](Sibling& s) { s.Carbon = -0.1; }), "Enter a valid carbon content (0-100)"},
      {"carbon tiny negative", with([](Sibling& s) { s.Carbon = -1e-13; }), ""},
      {"sum", with([](Sibling& s) {
         // 60 plus 41 gives 101, one over the limit, with both values in range on their own.
         s.Clay = 60;
         s.Sand = 41;
       }),
       "Sum of clay plus sand must be less than 100%"},
      {"kc", with([](Sibling& s) { s.Kc = -1; }), "Enter a valid kc value"},
      {"ladder before step five", with([](Sibling& s) {
         // Two faults far apart in the order of tests: the missing name is reported and the kc
         // value is not.
         s.Name.clear();
         s.Kc = -1;
       }),
       "Enter sibling name"},
  };
  for (const Case& c : cases) EXPECT_EQ(RunDescription(c.s), c.expected) << c.name;
}

TEST(SoilRules, DescriptionLeavesAnEarlierMessage) {
  Sibling valid;
  // The sibling itself is valid, so the text can only survive if the check neither clears nor
  // replaces it.
  EXPECT_EQ(RunDescription(valid, "earlier finding"), "earlier finding");
}

// Immobilisation 1 and status 3 are the neutral choices, and zero elsewhere means not entered.
// Status 3 matters: the rows combine it freely with carbon data, while 1, 2, 4 and 5 clash with
// such data.
struct Organic {
  int NImmob = 1, OMstatus = 3, OMChange = 0;
  double InitialOM = 0, FinalOM = 0;
  int Years = 0, CMethod = 0;
  double PH = 0;
};

std::string RunOrganic(const Organic& o) {
  // As with the physical properties, a pass must wipe this text.
  std::string msg = "stale";
  bool ok = CheckSoilOrganicMatter(o.NImmob, o.OMstatus, o.OMChange, o.InitialOM, o.FinalOM, o.Years,
                                   o.CMethod, o.PH, msg);
  EXPECT_EQ(ok, msg.empty());
  return msg;
}

TEST(SoilRules, OrganicMatter) {
  // Carbon levels and years must be given together, but a clash outranks a gap: status 2 with only
  // an initial level reports the clash and not the missing final level. Among clashes the rate
  // comes before the levels (status 5, rate 10, initial 4), and the levels come before the years.
  // For pH, 3.0 and 11.0 are both inside, 2.9 is outside and the default 0 is not tested as a
  // value. The last row has a bad pH too, yet the earlier immobilisation message stays.
  struct Case {
    const char* name;
    Organic o;
    const char* expected;
  } cases[] = {
      {"defaults", {}, ""},
      {"full carbon change", {.InitialOM = 4, .FinalOM = 5, .Years = 3, .CMethod = 1}, ""},
      {"immobilisation", {.NImmob = 4}, "Select a valid N immobilisation potenital value"},
      {"status", {.OMstatus = 6}, "Select a valid organic matter status"},
      {"negative rate", {.OMChange = -1}, "Enter valid rate of change in soil carbon"},
      {"initial only", {.InitialOM = 4}, "Enter final soil organic matter content"},
      {"initial and final", {.InitialOM = 4, .FinalOM = 5}, "Enter number of years change occurred over"},
      {"final only", {.FinalOM = 5}, "Enter initial soil organic matter content"},
      {"years only", {.Years = 5}, "Enter initial soil organic matter content"},
      {"method", {.InitialOM = 4, .FinalOM = 5, .Years = 3, .CMethod = -1}, "Select C measurement method"},
      {"status and years",
       {.OMstatus = 1, .Years = 5},
       "OM status was selected as well as the number of years over which carbon changes been "
       "entered - please clarify"},
      {"status replaces missing final",
       {.OMstatus = 2, .InitialOM = 4},
       "OM status was selected as well as soil C levels  been entered - please clarify"},
      {"status and rate",
       {.OMstatus = 5, .OMChange = 10, .InitialOM = 4},
       "OM status was selected as well as a rate of C change been entered - please clarify"},
      {"status and method",
       {.OMstatus = 4, .CMethod = 2},
       "OM status and C measurement technique were selected - please clarify"},
      {"rate alone", {.OMChange = 10}, ""},
      {"rate and levels",
       {.OMChange = 10, .InitialOM = 4, .FinalOM = 5, .Years = 2},
       "Rate of C change and soil C levels have been entered - please clarify"},
      {"rate and years",
       {.OMChange = 10, .Years = 2},
       "Rate of C change and number of years over which carbon changes have been entered - please "
       "clarify"},
      {"rate and method",
       {.OMChange = 10, .CMethod = 1},
       "Rate of C change was entered and C measurement technique has been selected - please "
       "clarify"},
      {"pH 3", {.PH = 3.0}, ""},
      {"pH 11", {.PH = 11.0}, ""},
      {"pH 2.9", {.PH = 2.9}, "Enter Soil pH between 3.0 and 11.0 (inclusive)"},
      {"pH after a failure", {.NImmob = -1, .PH = 12}, "Select a valid N immobilisation potenital value"},
  };
  for (const Case& c : cases) EXPECT_EQ(RunOrganic(c.o), c.expected) << c.name;
}

}  // namespace
}  // namespace tarvo::farm
