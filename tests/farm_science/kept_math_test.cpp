#include "farm/science/kept_math.h"

#include "farm/science/runoff_growth.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace tarvo::farm {
namespace {

uint64_t Bits(double x) { return std::bit_cast<uint64_t>(x); }
// Read at run time, so that no call below is worked out by the compiler.
double Runtime(double x) {
  volatile double v = x;
  return v;
}

// Asked again, in any order and with other arguments sharing its slots, each argument gives back the
// function's own value bit for bit; 0 and -0 are other arguments.
TEST(KeptMath, GivesTheFunctionsOwnValuesWhateverCameBefore) {
  KeptPow<2> pow;  // two slots: most pairs share one
  KeptExp<2> exp;
  KeptFunction<&TemperatureGrowthResponse, 2> response;
  const double xs[] = {0.5, 0.9929, 1.0, 0.0, -0.0, 3.7, 1e-300, 250.0, -2.0};
  const double ys[] = {15.0, 45.0, 0.941, 0.6, 1.548, -1.0, 3.0};
  for (int round = 0; round < 3; ++round)
    for (double listed : xs) {
      const double x = Runtime(listed);
      EXPECT_EQ(Bits(exp(x)), Bits(std::exp(x))) << x;
      EXPECT_EQ(Bits(exp(-x)), Bits(std::exp(-x))) << x;
      EXPECT_EQ(Bits(response(x * 4)), Bits(TemperatureGrowthResponse(x * 4))) << x;
      for (double listedY : ys) {
        const double y = Runtime(listedY);
        EXPECT_EQ(Bits(pow(x, y)), Bits(std::pow(x, y))) << x << " " << y;
      }
    }
}

// A result that raised an error flag is not kept: asked again, the function runs and raises it again.
TEST(KeptMath, AnErrorIsRaisedAgainOnEveryAsk) {
  enum Kind { kPow, kExp, kResponse };
  struct Case {
    const char* what;
    Kind kind;
    double x, y;
    int flag;
    int rounding = FE_TONEAREST;
  };
  const Case cases[] = {
      {"exp overflow", kExp, 1000.0, 0.0, FE_OVERFLOW},
      {"pow overflow", kPow, 10.0, 400.0, FE_OVERFLOW},
      {"pow of a negative base to a fraction", kPow, -2.0, 0.5, FE_INVALID},
      {"pow of 0 to a negative power", kPow, 0.0, -1.0, FE_DIVBYZERO},
      {"temperature response overflow", kResponse, 1e200, 0.0, FE_OVERFLOW},
      // Rounded towards zero, an overflow gives the largest finite number.
      {"exp overflow rounded towards zero", kExp, 1000.0, 0.0, FE_OVERFLOW, FE_TOWARDZERO},
  };
  for (const Case& c : cases) {
    KeptPow<4> pow;
    KeptExp<4> exp;
    KeptFunction<&TemperatureGrowthResponse, 4> response;
    const int rounding = std::fegetround();
    std::fesetround(c.rounding);
    for (int ask = 0; ask < 2; ++ask) {
      std::feclearexcept(FE_ALL_EXCEPT);
      const double x = Runtime(c.x);
      Runtime(c.kind == kPow ? pow(x, Runtime(c.y)) : c.kind == kExp ? exp(x) : response(x));
      EXPECT_NE(std::fetestexcept(c.flag), 0) << c.what << ", ask " << ask;
    }
    std::fesetround(rounding);
  }
  std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace
}  // namespace tarvo::farm
