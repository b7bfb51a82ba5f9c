#include "farm/checks/irrigation_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace tarvo::farm {
namespace {

struct Water {
  int source = 3;
  double units = 1;
  std::array<double, 7> conc = {5, 1, 0, 0, 0, 0, 0};  // N, P, K, S, Ca, Mg, Na
};

std::string RunWater(const Water& w) {
  std::string msg = "stale";
  const auto& c = w.conc;
  bool ok = CheckIrrigationInputs(w.source, msg, w.units, c[0], c[1], c[2], c[3], c[4], c[5], c[6]);
  EXPECT_EQ(ok, msg.empty());
  return msg;
}

TEST(IrrigationRules, Water) {
  struct Case {
    const char* name;
    Water w;
    const char* expected;
  } cases[] = {
      {"entered", {}, ""},
      {"at the limits", {.conc = {200, 100, 200, 100, 100, 100, 100}}, ""},
      {"source 6", {.source = 6}, "Select a valid irrigation source"},
      {"units 5", {.units = 5}, "Select valid irrigation units"},
      {"negative Mg", {.conc = {1, 0, 0, 0, 0, -1, 0}}, "Enter a valid Ng concentration"},
      {"negative before a high one", {.conc = {300, 0, 0, 0, 0, 0, -1}}, "Enter a valid Na concentration"},
      {"N 200.5", {.conc = {200.5, 100}}, "Enter a valid N concentration"},
      {"K 201", {.conc = {0, 0, 201}}, "Enter a valid K concentration"},
      {"S 101", {.conc = {0, 0, 0, 101}}, "Enter a valid S concentration"},
      {"no source", {.source = 0}, "Select source of data for irrigation nutrient concentrations"},
      {"no units", {.units = 0}, "Select units that irrigation nutrient concentrations are in"},
      {"computer-defined missing",
       {.source = 2, .conc = {}},
       "Computer defined irrigation concentrations need to be set in the options dialog.  Click "
       "link"},
      {"entered missing", {.conc = {}}, "Enter irrigation concentrations"},
      {"default alone", {.source = 1, .units = 0, .conc = {}}, ""},
      {"default and entered",
       {.source = 1, .units = 0},
       "Farvelin default was selected and irrigation nutrient concentrations entered - please "
       "clarify"},
      {"outwash and entered",
       {.source = 4},
       "Border dyke outwash was selected and entered irrigation concentrations entered - please "
       "clarify"},
      {"recycled and entered",
       {.source = 5, .conc = {0, 0, 0, 0, 0, 0, 2}},
       "Recycled border dyke outwash was selected and entered irrigation concentrations entered - "
       "please clarify"},
  };
  for (const Case& c : cases) EXPECT_EQ(RunWater(c.w), c.expected) << c.name;
}

struct Month {
  int system = 1, month = 1, method = 0, assessment = 1, use = 0, option = 1, depth = 0, maxDepth = 0,
      returnPeriod = 0, critical = 0, trigger = 0, target = 0, outwash = 0, appDepth = 0;
  double frostDegree = 0;
  int frostHours = 0, frostDays = 0;
};

std::string RunMonth(const Month& m) {
  std::string msg = "stale";
  bool ok = CheckFrostAndIrrigation(m.system, m.month, m.method, m.assessment, m.use, m.option, m.depth,
                                    m.maxDepth, m.returnPeriod, m.critical, m.trigger, m.target, m.outwash,
                                    m.appDepth, m.frostDegree, m.frostHours, m.frostDays, msg);
  EXPECT_EQ(ok, msg.empty());
  return msg;
}

// Frost protection and depth-only months. System 1 definition 1 is a default system.
TEST(IrrigationRules, FrostProtectionAndDepthOnly) {
  const Month frost{.month = 2,
                    .method = 2,
                    .assessment = 0,
                    .option = 0,
                    .frostDegree = 2.5,
                    .frostHours = 24,
                    .frostDays = 28};
  auto with = [&](auto change) {
    Month m = frost;
    change(m);
    return m;
  };
  struct Case {
    const char* name;
    Month m;
    const char* expected;
  } cases[] = {
      {"February 28 days, 24 hours", frost, ""},
      {"no degrees", with([](Month& m) { m.frostDegree = 0; }), "Enter average degrees of frost"},
      {"no hours", with([](Month& m) { m.frostHours = 0; }), "Enter average number of hours of frost"},
      {"no days", with([](Month& m) { m.frostDays = 0; }), "Enter number of days of frost"},
      {"25 hours", with([](Month& m) { m.frostHours = 25; }), "Maximum number of frost hours is 24 hours"},
      {"29 days in February", with([](Month& m) { m.frostDays = 29; }),
       "Maximum number of frost days is 28 days"},
      {"31 days in March", with([](Month& m) {
         m.month = 3;
         m.frostDays = 31;
       }),
       ""},
      {"with a depth", with([](Month& m) { m.appDepth = 10; }),
       "Application depth and frost protection inputs cannot be entered at the same time."},
      {"border dyke", with([](Month& m) { m.system = 7; }),
       "Frost protection input is not an option for controlled flood or border dyke irrigation"},
      {"scheduling input", with([](Month& m) { m.option = 1; }), "Default option is not required"},
      {"target input", with([](Month& m) { m.target = 5; }), "Target valie is not required"},
      {"depth only", {.method = 3, .assessment = 0, .option = 0, .appDepth = 20}, ""},
      {"depth only missing",
       {.method = 3, .assessment = 0, .option = 0},
       "Enter application depth with caution"},
      {"depth only with frost",
       {.method = 3, .assessment = 0, .option = 0, .appDepth = 20, .frostDays = 2},
       "Application depth and frost protection inputs cannot be entered at the same time."},
      {"depth only with return period",
       {.method = 3, .assessment = 0, .option = 0, .returnPeriod = 7, .appDepth = 20},
       "Return period is not required"},
  };
  for (const Case& c : cases) EXPECT_EQ(RunMonth(c.m), c.expected) << c.name;
}

TEST(IrrigationRules, FloodSystems) {
  struct Case {
    const char* name;
    Month m;
    const char* expected;
  } cases[] = {
      {"border dyke default", {.system = 7, .assessment = 0, .option = 1, .outwash = 1}, ""},
      {"border dyke no outwash",
       {.system = 7, .assessment = 0, .option = 1},
       "Select outwash management option"},
      {"flood with outwash",
       {.system = 6, .assessment = 0, .option = 1, .outwash = 1},
       "Outwash management option is not required for controlled flood irrigation"},
      {"no definition", {.system = 6, .assessment = 0, .option = 0}, "Select management system definition"},
      {"assessment",
       {.system = 6, .assessment = 1},
       "Soil moisture assessment method is not required for controlled flood and border dyke "
       "systems"},
      {"maximum depth",
       {.system = 6, .assessment = 0, .maxDepth = 40},
       "Maximum application depth is not required"},
      {"target", {.system = 6, .assessment = 0, .target = 40}, "Target value is not required"},
      {"user-defined needs depth",
       {.system = 6, .assessment = 0, .option = 2, .returnPeriod = 10},
       "Enter depth per application (mm)"},
      {"user-defined needs return period",
       {.system = 6, .assessment = 0, .option = 2, .depth = 50},
       "Enter return period (days)"},
      {"user-defined complete",
       {.system = 6, .assessment = 0, .option = 2, .depth = 50, .returnPeriod = 10},
       ""},
  };
  for (const Case& c : cases) EXPECT_EQ(RunMonth(c.m), c.expected) << c.name;
}

// Soil-moisture scheduled systems; system 1 with definition 2 is user-defined and needs values.
TEST(IrrigationRules, SoilMoistureScheduling) {
  struct Case {
    const char* name;
    Month m;
    const char* expected;
  } cases[] = {
      {"outwash", {.outwash = 1}, "Outwash option is not required"},
      {"no assessment", {.assessment = 0}, "Select soil moisture assessment method"},
      {"no use", {.assessment = 3}, "Select soil moisture use method"},
      {"no definition", {.option = 0}, "Select management system definition"},
      // Fixed schedule.
      {"fixed default", {}, ""},
      {"fixed needs depth", {.option = 2, .returnPeriod = 7}, "Enter depth per application (mm)"},
      {"fixed needs return period", {.option = 2, .depth = 20}, "Enter return period (days)"},
      {"fixed default with trigger", {.trigger = 50}, "Trigger point value is not required"},
      {"fixed default with max depth", {.maxDepth = 50}, "Maximum depth per application is not required"},
      // Trigger-based.
      {"trigger complete",
       {.assessment = 3, .use = 1, .option = 2, .depth = 20, .critical = 1, .trigger = 100},
       ""},
      {"trigger no units",
       {.assessment = 3, .use = 1, .option = 2, .depth = 20, .trigger = 50},
       "Select critical values units"},
      {"trigger no value",
       {.assessment = 3, .use = 1, .option = 2, .depth = 20, .critical = 1},
       "Enter Trigger point value"},
      {"trigger 101 %",
       {.assessment = 3, .use = 1, .option = 2, .depth = 20, .critical = 1, .trigger = 101},
       "Trigger point value must to 100% or less"},
      {"trigger 251 mm",
       {.assessment = 3, .use = 1, .option = 2, .depth = 20, .critical = 2, .trigger = 251},
       "Trigger point value must to 250mm or less"},
      {"trigger default with target",
       {.assessment = 3, .use = 1, .target = 50},
       "Target valie is not required"},
      // Return-period based.
      {"return period equal depths",
       {.assessment = 3,
        .use = 2,
        .option = 2,
        .depth = 20,
        .maxDepth = 20,
        .returnPeriod = 7,
        .critical = 1,
        .target = 80},
       ""},
      {"return period minimum above maximum",
       {.assessment = 3,
        .use = 2,
        .option = 2,
        .depth = 25,
        .maxDepth = 20,
        .returnPeriod = 7,
        .critical = 1,
        .target = 80},
       "Maximum depth per application must be greater than or equal to minimum depth per "
       "application"},
      {"return period missing",
       {.assessment = 3, .use = 2, .option = 2, .critical = 1, .target = 80},
       "Enter return period (days)"},
      {"return period target 251 mm",
       {.assessment = 3, .use = 2, .option = 2, .returnPeriod = 7, .critical = 2, .target = 251},
       "Target value must less than 250 mm"},
      {"return period target 101 %",
       {.assessment = 3, .use = 2, .option = 2, .returnPeriod = 7, .critical = 1, .target = 101},
       "Target value must to 100% or less"},
      {"return period default with trigger",
       {.assessment = 3, .use = 2, .trigger = 40},
       "Trigger point value is not required"},
      // Trigger and target.
      {"mm trigger 60 target 40",
       {.assessment = 3, .use = 3, .option = 2, .critical = 2, .trigger = 60, .target = 40},
       ""},
      {"mm target equal to trigger",
       {.assessment = 3, .use = 3, .option = 2, .critical = 2, .trigger = 60, .target = 60},
       "Target value must be less than trigger value"},
      {"mm trigger 251",
       {.assessment = 3, .use = 3, .option = 2, .critical = 2, .trigger = 251, .target = 40},
       "Target point value  than or equal to  250 mm"},
      {"mm target 251",
       {.assessment = 3, .use = 3, .option = 2, .critical = 2, .trigger = 40, .target = 251},
       "Target point value  than or equal to 250 mm"},
      {"% trigger 60 target 80",
       {.assessment = 3, .use = 3, .option = 2, .critical = 1, .trigger = 60, .target = 80},
       ""},
      {"% target below trigger",
       {.assessment = 3, .use = 3, .option = 2, .critical = 1, .trigger = 60, .target = 50},
       "Target value must be greater than trigger value"},
      {"% trigger 101",
       {.assessment = 3, .use = 3, .option = 2, .critical = 1, .trigger = 101, .target = 50},
       "Trigger point value must than or equal to 100%"},
      {"% target 101",
       {.assessment = 3, .use = 3, .option = 2, .critical = 1, .trigger = 60, .target = 101},
       "Target value must less than or equal to 100%"},
      {"trigger and target no units",
       {.assessment = 3, .use = 3, .option = 2},
       "Select units for trigger value"},
      {"trigger and target no target",
       {.assessment = 3, .use = 3, .option = 2, .critical = 1, .trigger = 60},
       "Enter target value"},
      // A default system asks for none of the values, but unwanted ones still fail.
      {"default trigger and target", {.assessment = 3, .use = 3}, ""},
      {"default trigger and target with depth",
       {.assessment = 3, .use = 3, .depth = 20},
       "Depth per application is not required"},
      {"default trigger and target with return period",
       {.assessment = 3, .use = 3, .returnPeriod = 7},
       "Return period is not required"},
  };
  for (const Case& c : cases) EXPECT_EQ(RunMonth(c.m), c.expected) << c.name;
}

}  // namespace
}  // namespace tarvo::farm
