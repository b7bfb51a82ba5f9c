#include "catchment/farm_scenarios.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "tests/catchment/test_files.h"

namespace tarvo::catchment {
namespace {

// An in-process stand-in for the farm model: losses and refusals per scenario, calls recorded.
struct Behaviour {
  double n = 0, p = 0;
  int refuseCalls = 0;  // how many calls of this scenario are refused before one is accepted
  std::string message;
};
struct Recorded {
  int32_t scenario, topography, depth;
  double rainfall, dairy, sheep, beef, deer;
};
// Indexed by scenario code, of which the tests use 1, 2, 3 and 5. These are globals because the
// model is handed over as a plain function pointer, which cannot carry state.
Behaviour g_behaviour[6];
int g_refused[6];
std::vector<Recorded> g_calls;

int32_t StandIn(int32_t scenario, int32_t, int32_t, int32_t topography, double rainfall, int32_t depth,
                double dairy, double sheep, double beef, double deer, double, double, int32_t, int32_t,
                double* n, double* p, unsigned char* message) {
  g_calls.push_back({scenario, topography, depth, rainfall, dairy, sheep, beef, deer});
  Behaviour& b = g_behaviour[scenario];
  // With refuseCalls 1 the first call is refused and a retry accepted; with 2 a scenario that is
  // tried twice gets no losses at all.
  if (g_refused[scenario] < b.refuseCalls) {
    ++g_refused[scenario];
    // The text is counted, not terminated: byte 0 holds its length and the characters follow, so a
    // message can have at most 255.
    message[0] = static_cast<unsigned char>(b.message.size());
    std::memcpy(message + 1, b.message.data(), b.message.size());
    *n = *p = 123;  // must not be taken
    return 0;
  }
  message[0] = 0;
  *n = b.n;
  *p = b.p;
  return -1;
}

class FarmScenariosTest : public ::testing::Test {
 protected:
  // RatesLimitsAndReplacements also calls this between its cases, so it must reset the globals and
  // the whole record, not only fill them.
  void SetUp() override {
    rec = CatchmentInputRecord{};
    for (auto& b : g_behaviour) b = {};
    std::memset(g_refused, 0, sizeof g_refused);
    g_calls.clear();
    dir = testing::FreshDirectory();
    // Parcel 77 in region 4 (group 1) on slope class 3: table rates dairy 1.6, sheep 7.42, deer 2.49.
    rec.Set(1, 77);
    rec.Set(86, 1.0);
    for (int item : {14, 15, 16, 17}) rec.Set(item, 20000);  // 2 ha each
    // Percentages of the table rates: 100 leaves dairy at 1.6, and 300 in item 53 turns 7.42 sheep
    // into 22.26.
    for (int item : {52, 53, 54, 55}) rec.Set(item, 100);
    // From here on come the N and P shares in percent, in pairs: dairy 50 and 25, sheep and beef
    // 100 and 100, hill 10 and 20, deer 100 and 50.
    rec.Set(56, 50);
    rec.Set(57, 25);
    rec.Set(60, 100);
    rec.Set(61, 100);
    rec.Set(64, 10);
    rec.Set(65, 20);
    rec.Set(72, 100);
    rec.Set(73, 50);
    parcel.SoilDepthClass = 1;
    parcel.Region = 4;
    parcel.RegionGroup = 1;
    parcel.SoilOrder = 3;
    parcel.SlopeClass = 3;
    parcel.Topography = 2;
    parcel.Rainfall = 1200;
  }
  FarmLoads Run() {
    DriverLog log;
    EXPECT_TRUE(log.Open((dir / "log.txt").c_str()));
    std::memset(buffer, ' ', kMessageBlankedBytes);
    FarmLoads loads = RunFarmScenarios(rec, parcel, &StandIn, buffer, log);
    // Closed before it is read back by name, so that the comparison sees the complete log.
    log.Close();
    logLines = testing::ReadLines(dir / "log.txt");
    return loads;
  }
  std::filesystem::path dir;
  CatchmentInputRecord rec;
  ParcelValues parcel;
  unsigned char buffer[kMessageBufferSize];
  std::vector<std::string> logLines;
};

TEST_F(FarmScenariosTest, FourCallsAndLoadsByAreaAndShare) {
  g_behaviour[1] = {40, 2, 0, ""};
  g_behaviour[2] = {10, 1, 0, ""};
  g_behaviour[3] = {8, 0.5, 0, ""};
  g_behaviour[5] = {20, 1.5, 0, ""};
  FarmLoads l = Run();
  ASSERT_EQ(g_calls.size(), 4u);
  EXPECT_EQ(g_calls[0].scenario, 1);
  EXPECT_FLOAT_EQ(g_calls[0].dairy, 1.6f);
  EXPECT_EQ(g_calls[0].sheep + g_calls[0].beef + g_calls[0].deer, 0);
  EXPECT_EQ(g_calls[1].scenario, 2);
  EXPECT_FLOAT_EQ(g_calls[1].sheep, 7.42f);
  EXPECT_EQ(g_calls[1].beef, 0);
  EXPECT_EQ(g_calls[2].scenario, 3);
  EXPECT_EQ(g_calls[3].scenario, 5);
  EXPECT_FLOAT_EQ(g_calls[3].deer, 2.49f);
  for (const auto& c : g_calls) {
    EXPECT_EQ(c.topography, 2);
    EXPECT_EQ(c.depth, 1);
    EXPECT_EQ(c.rainfall, 1200);
  }
  // kg/ha x ha x share.
  EXPECT_FLOAT_EQ(l.DairyN, 40 * 2 * 0.5f);
  EXPECT_FLOAT_EQ(l.DairyP, 2 * 2 * 0.25f);
  EXPECT_FLOAT_EQ(l.SheepBeefN, 20);
  EXPECT_FLOAT_EQ(l.SheepBeefP, 2);
  EXPECT_FLOAT_EQ(l.HillN, 8 * 2 * 0.1f);
  EXPECT_FLOAT_EQ(l.HillP, 0.5f * 2 * 0.2f);
  EXPECT_FLOAT_EQ(l.DeerN, 40);
  EXPECT_FLOAT_EQ(l.DeerP, 1.5f);
  // The farm totals are the sums of the four scenario loads, 101.6 for N and 4.7 for P.
  EXPECT_FLOAT_EQ(l.FarmLoadN, 40 + 20 + 1.6f + 40);
  EXPECT_FLOAT_EQ(l.FarmLoadP, 1 + 2 + 0.2f + 1.5f);
  EXPECT_EQ(l.Refused, 0);
  const std::vector<std::string> expected = {" Dairy ws: 4 77 40",         " Dairy ws: 4 77 2",
                                             " Sheep&beef ws: 4 77 10",    " Sheep&beef ws: 4 77 1",
                                             " Sheep&beefHill ws: 4 77 8", " Sheep&beefHill ws: 4 77 0.5",
                                             " Deer ws: 4 77 20",          " Deer ws: 4 77 1.5"};
  // The log shows the loss per hectare before area and share: sheep and beef is logged as 10
  // although its load is 20.
  EXPECT_EQ(logLines, expected);
}

TEST_F(FarmScenariosTest, RefusedScenariosRetriesAndTheirLogLines) {
  g_behaviour[1] = {0, 0, 1, "Dairy refused because of a rather long reason"};
  g_behaviour[2] = {10, 1, 1, "Too many sheep"};
  g_behaviour[3] = {0, 0, 2, "Hill no"};
  g_behaviour[5] = {0, 0, 1, "Deer no"};
  rec.Set(53, 300);  // three times the table's sheep rate
  FarmLoads l = Run();
  // One call for dairy, two each for sheep and beef and for hill, one for deer: only scenarios 2
  // and 3 are tried again.
  ASSERT_EQ(g_calls.size(), 6u);
  EXPECT_EQ(g_calls[2].scenario, 2);
  EXPECT_EQ(g_calls[2].sheep, 30.0);
  EXPECT_EQ(g_calls[2].beef, 0.0);
  EXPECT_EQ(g_calls[4].scenario, 3);
  EXPECT_EQ(g_calls[4].sheep, 30.0);
  EXPECT_EQ(l.DairyN, 0);
  EXPECT_FLOAT_EQ(l.SheepBeefN, 20);  // from the retry
  EXPECT_EQ(l.HillN, 0);
  EXPECT_EQ(l.DeerN, 0);
  EXPECT_FLOAT_EQ(l.FarmLoadN, 20);
  // Dairy, hill and deer count; sheep and beef does not, since its retry was accepted.
  EXPECT_EQ(l.Refused, 3);
  // A shorter message after a longer one is logged alone, without the tail of the earlier one.
  const std::vector<std::string> expected = {
      " error 1 1.6",
      " Dairy refused because of a rather long reason",
      " Too many sheep",
      " Recalculating.. 2 22.26 0 ..with sheep=30,beef=0",
      " recalculate ok",
      " Hill no",
      " error.. 3 22.26 0 recalculating..with sheep=30,beef=0",
      " Error in Lstock..giving up.",
      " error 5 2.49",
      " Deer no",
      " Deer ws: 4 77 0",
      " Deer ws: 4 77 0",
  };
  EXPECT_EQ(logLines, expected);
}

// Changes one item per case. 1000 percent of 1.6 would be 16 cows and is held at 4; 10000 percent
// of 2.49 would be 249 deer and is held at 15.
TEST_F(FarmScenariosTest, RatesLimitsAndReplacements) {
  struct Case {
    const char* what;
    int item;
    double value;
    double dairy, hillSheep, hillBeef, deer;
  } cases[] = {
      {"no dairy share still runs 1 cow", 52, 0, 1, 7.42, 0, 2.49},
      {"dairy rate is at most 4", 52, 1000, 4, 7.42, 0, 2.49},
      {"no deer share runs 0.11 deer", 55, 0, 1.6, 7.42, 0, 0.11},
      {"deer rate is at most 15", 55, 10000, 1.6, 7.42, 0, 15},
      {"item 83 replaces both hill rates", 83, 5, 1.6, 5, 0, 2.49},
      {"item 84 replaces both hill rates", 84, 2, 1.6, 0, 2, 2.49},
      {"item 85 replaces the deer table rate", 85, 9, 1.6, 7.42, 0, 9},
  };
  for (const auto& c : cases) {
    SetUp();
    rec.Set(c.item, c.value);
    ScenarioRates r = StockingRates(rec, parcel);
    EXPECT_NEAR(r.Dairy, c.dairy, 1e-6) << c.what;
    EXPECT_NEAR(r.HillSheep, c.hillSheep, 1e-6) << c.what;
    EXPECT_NEAR(r.HillBeef, c.hillBeef, 1e-6) << c.what;
    EXPECT_NEAR(r.Deer, c.deer, 1e-6) << c.what;
    // The plain sheep rate stays put in all cases: items 83 and 84 act on the hill rates alone.
    EXPECT_NEAR(r.Sheep, 7.42, 1e-6) << c.what;
  }
}

TEST(MessageText, OnlyTheMessagesOwnCharacters) {
  unsigned char buffer[kMessageBufferSize];
  std::memset(buffer, 'x', sizeof buffer);
  buffer[0] = 3;
  std::memcpy(buffer + 1, "abc", 3);
  EXPECT_EQ(MessageText(buffer), "abc");
  // The largest length the first byte can hold; it must be read as unsigned, or it would turn
  // negative.
  buffer[0] = 255;
  EXPECT_EQ(MessageText(buffer).size(), 255u);
  buffer[0] = 0;
  EXPECT_EQ(MessageText(buffer), "");
}

}  // namespace
}  // namespace tarvo::catchment
