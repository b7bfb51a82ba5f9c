/*
 * Checks the estuary functions against values worked by hand. ClassifyEstuary picks a class from
 * tidal prism P, volume V and river flow Q, and the dilution functions give a dilution D for a
 * class. Results come back through reference arguments, and V and the return flow b are both read
 * and written.
 */
#include "estuary/estuary_model.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvo::estuary {
namespace {

constexpr float T = kTidalPeriodSeconds;

TEST(ClassifyEstuary, ClassesByFlushingAndPrismRatio) {
  // P is fixed at 1e6; Q gives the flushing number F = Q T / P; V is chosen so that P / (V + P/2) = r.
  struct Case {
    const char* what;
    float F;
    float r;
    EstuaryType expected;
  } cases[] = {
      {"F = 2: river dominates", 2.0f, 0.5f, EstuaryType::Freshwater},
      {"F = 1.38 is not above the limit", 1.38f, 0.5f, EstuaryType::ACExR},
      {"F = 0.1, r = 0.5: well flushed", 0.1f, 0.5f, EstuaryType::Luketina},
      {"F = 0.5, r = 0.8: large prism", 0.5f, 0.8f, EstuaryType::Luketina},
      {"F = 0.5, r = 0.5", 0.5f, 0.5f, EstuaryType::ACExR},
      {"r = 0.05, F = 0.1", 0.1f, 0.05f, EstuaryType::ACExR},
      {"r = 0.05, F = 1.38", 1.38f, 0.05f, EstuaryType::ACExR},
  };
  const float P = 1.0e6f;
  for (const auto& c : cases) {
    const float Q = c.F * P / T;
    // P / (V + P/2) = r solved for V: r = 0.5 gives 2000000 - 500000 = 1500000.
    float V = P / c.r - P * 0.5f;
    EstuaryType type{};
    ClassifyEstuary(P, V, Q, type);
    EXPECT_EQ(type, c.expected) << c.what;
    // ClassifyEstuary adds half the prism to V in place: 1500000 comes back as 2000000, so P / V
    // is now r. Passing the same V again would add it twice.
    EXPECT_NEAR(P / V, c.r, 1e-5) << c.what;
  }
}

TEST(ClassifyEstuary, NoPrismIsFreshwaterWhateverTheFlow) {
  for (float Q : {0.0f, 1.0f, 1.0e6f}) {
    float V = 100.0f;
    EstuaryType type{};
    // F = Q T / P has no value at P = 0, so this case cannot rest on it. V gains half of nothing
    // and stays 100.
    ClassifyEstuary(0.0f, V, Q, type);
    EXPECT_EQ(type, EstuaryType::Freshwater);
    EXPECT_EQ(V, 100.0f);
    float D = 0.0f;
    FreshwaterDilution(D, 0.0f, Q);
    EXPECT_EQ(D, 1.0f);
  }
}

TEST(LuketinaDilution, ComputedReturnFlowAtUnitFlushing) {
  const float P = 44712.0f;  // Q T = P with Q = 1
  // A negative b asks for the return flow to be computed; it is written back to b and nothing is
  // printed.
  float b = -1.0f;
  float D = 0.0f;
  testing::internal::CaptureStdout();
  LuketinaDilution(D, P, 1.0f, b);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_NEAR(b, 0.9 * std::exp(-1.4), 1e-6);
  EXPECT_NEAR(b, 0.22194, 1e-5);
  // With F = 1, D = (1 - b) + 0.5 (1 + b) = 0.77806 + 0.61097.
  EXPECT_NEAR(D, 1.38903, 1e-5);
}

TEST(LuketinaDilution, ReturnFlowOutsideRangeIsReportedAndSetToHalf) {
  const float P = 44712.0f;
  // The upper limit is itself outside the range, so b = 1 is replaced.
  float b = 1.0f;
  float D = 0.0f;
  testing::internal::CaptureStdout();
  LuketinaDilution(D, P, 1.0f, b);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(b, 0.5f);
  EXPECT_NEAR(D, 1.25f, 1e-6);  // (1 - 0.5) + 0.5 (1 + 0.5)
  EXPECT_NE(out.find(" invalid return flow fraction b = "), std::string::npos) << out;
  EXPECT_NE(out.find("\n b must between 0 and 1\n b set to default value of b = 0.5\n"), std::string::npos)
      << out;
}

TEST(LuketinaDilution, FastFlushingFallsBackToTidalPrism) {
  const float P = 1000.0f;
  const float Q = 3.0f * P / T;  // Q T / P = 3
  float b = 0.3f;
  float D = 0.0f;
  LuketinaDilution(D, P, Q, b);
  float tidal = 0.0f;
  TidalPrismDilution(tidal, P, Q);
  // b = 0.3 is valid but plays no part at F = 3: D is (3000 + 1000) / 3000, exactly what
  // TidalPrismDilution returns.
  EXPECT_EQ(D, tidal);
  EXPECT_NEAR(D, 4.0f / 3.0f, 1e-6);
}

// A negative flow to a fractional power is not a number and fails every ordered comparison, so the
// lower limit of 1 has to catch it as well as small values.
TEST(ACExRDilution, PowerLawNeverBelowOne) {
  struct Case {
    float Q, c, e, expected;
  } cases[] = {
      {100.0f, 2.0f, 0.5f, 20.0f},  // 2 x 100^0.5
      {0.25f, 1.0f, 0.5f, 1.0f},    // 0.5 gives 1 exactly
      {-4.0f, 1.0f, 0.5f, 1.0f},    // not a number gives 1
  };
  for (const auto& c : cases) {
    float D = 0.0f;
    ACExRDilution(D, c.Q, c.c, c.e);
    EXPECT_FLOAT_EQ(D, c.expected) << c.Q;
  }
}

TEST(EstuaryTypeLabel, LabelsOfTheClasses) {
  EXPECT_EQ(EstuaryTypeLabel(EstuaryType::TidalPrism), "TidalPrism");
  EXPECT_EQ(EstuaryTypeLabel(EstuaryType::Luketina), "Luketina");
  EXPECT_EQ(EstuaryTypeLabel(EstuaryType::ACExR), "ACExR");
  EXPECT_EQ(EstuaryTypeLabel(EstuaryType::Freshwater), "Freshwater");
}

}  // namespace
}  // namespace tarvo::estuary
