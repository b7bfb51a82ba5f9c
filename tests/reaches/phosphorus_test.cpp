// The phosphorus library through its entry point, on a six-reach network: two headwaters meet
// above a reservoir, a tributary joins below it, and a decaying reach leads to the outlet.
//
//   reach 1 (nodes 10->12) and reach 2 (11->12) join in reservoir 3 (12->13); tributary 4
//   (14->13) joins below it; reach 5 (13->15) decays and takes half of node 13; reach 6 (15->16)
//   is the outlet.
#include <cstring>

#include "tests/reaches/reach_library.h"

namespace tarvo::reaches::testing {
namespace {

// seq type from to F Q T H upArea localArea concFactor | src1 src2 | x1 | attr1 attr2 | 4 extra loads | 4
// areas
const char* const kReaches =
    "seq,type,from,to,F,Q,T,H,...\n"
    "1 1 10 12 1 1 0 0 1000000 1000000 0.0315576  1 2  3  1 10  1 0 0 0  0.5 0 0 0\n"
    "2,1,11,12,1,1,0,0,2000000,1000000,0.0315576, 1,0, 4, 2,10, 0,0,0,0, 0,0,0,0\n"
    "3 2 12 13 1 1 0 1 3000000 1000000 0.0315576\n"
    "   0 4  3  3 10  0 0 0 0  0 0 0 0   trailing text is ignored\n"
    "4 1 14 13 1 1 0 0 1000000 1000000 0.0315576  0.5 0  3  4 10  0 0 0 0  0 0 0 0\n"
    "5 1 13 15 0.5 1 1 0 5000000 1000000 0.0315576  1 0  3  5 10  0 0 0 0  0 0 0 0\n"
    "6 1 15 16 1 1 0 0 6000000 2000000 0.0315576  0 0  3  6 10  0 0 0 0  0 0 0 0\n";

// Source 1: coefficient 2, delivery ln 2 per unit above the mean 3; source 2: 1 x factor 0.5.
// Reservoir K = 1; decay switch 1 with k1 = ln 4 and k2 = 0, so c = 1/4 where T = 1.
const char* const kParameters =
    "phosphorus parameters\n"
    "sources\n"
    "name coefficient alpha factor\n"
    "'src one' 2.0 0.6931472 1.0\n"
    "'src two' 1.0 0.0 0.5\n"
    "delivery\n"
    "label mean\n"
    "x1 3.0\n"
    "reservoir\n"
    "K 1.0 9.0\n"
    "decay\n"
    "switch 1\n"
    "nk 2\n"
    "k 1.3862944 0.0\n";

constexpr int32_t kSources = 2, kDelivery = 1, kAttributes = 2;

class Phosphorus : public ScratchDirTest {
 protected:
  void SetUp() override {
    ScratchDirTest::SetUp();
    entry_ = Load<ReachLoad3>("rQuorrelP", "rquorrelP");
  }
  void Run(const std::string& reach, const std::string& param, const std::string& out, int32_t n1 = kSources,
           int32_t n2 = kDelivery, int32_t n3 = kAttributes) {
    entry_(reach.data(), static_cast<int32_t>(reach.size()), param.data(), static_cast<int32_t>(param.size()),
           out.data(), static_cast<int32_t>(out.size()), &n1, &n2, &n3);
  }
  ReachLoad3 entry_ = nullptr;
};

std::string Trim(const std::string& s) {
  auto b = s.find_first_not_of(' ');
  return b == std::string::npos ? "" : s.substr(b);
}

TEST_F(Phosphorus, SixReachNetwork) {
  WriteFile("reaches.csv", kReaches);
  WriteFile("params.txt", kParameters);
  std::string err = Stderr([&] { Run("reaches.csv", "params.txt", "loads.csv"); });
  EXPECT_EQ(err, "");

  auto lines = ReadLines("loads.csv");
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], " Header..");
  EXPECT_EQ(
      lines[1],
      "       1,        3.000000,        1.000000,       10.000000,        0.000000,        0.000000,"
      "        0.000000,        0.000000,        0.000000,        0.000000,        0.000000,        0.000000,"
      "        0.000000,        0.000000,        0.000000,        0.000000,        0.000000,        0.000000,"
      "      1000000.0,       30.00,          3.000000,       0");

  // Routed loads by hand: reservoir b = 1/2 passes half of 2 + 4 and half of its own 2; reach 5
  // passes 1/4 x 0.5 of what reaches node 13 and sqrt(1/4) of its own load.
  struct Row {
    const char *sumOut, *attr1, *attr2, *upArea, *yield, *concentration, *outlet;
  } rows[] = {
      {"3.000000", "1.000000", "10.000000", "1000000.0", "30.00", "3.000000", "0"},
      {"4.000000", "2.000000", "10.000000", "2000000.0", "40.00", "4.000000", "0"},
      {"4.500000", "6.000000", "30.000000", "3000000.0", "20.00", "4.500000", "0"},
      {"1.000000", "4.000000", "10.000000", "1000000.0", "10.00", "1.000000", "0"},
      {"1.687500", "15.000000", "50.000000", "5000000.0", "20.00", "1.687500", "0"},
      {"1.687500", "21.000000", "60.000000", "6000000.0", "0.00", "1.687500", "6"},
  };
  for (int r = 0; r < 6; ++r) {
    auto f = SplitCommas(lines[r + 1]);
    ASSERT_EQ(f.size(), 22u) << r;
    EXPECT_EQ(lines[r + 1].size(), lines[1].size()) << r;
    EXPECT_EQ(Trim(f[0]), std::to_string(r + 1));
    EXPECT_EQ(Trim(f[1]), rows[r].sumOut) << r;
    EXPECT_EQ(Trim(f[2]), rows[r].attr1) << r;
    EXPECT_EQ(Trim(f[3]), rows[r].attr2) << r;
    for (int k = 4; k <= 17; ++k) EXPECT_EQ(Trim(f[k]), "0.000000") << r << " field " << k;
    EXPECT_EQ(Trim(f[18]), rows[r].upArea) << r;
    EXPECT_EQ(Trim(f[19]), rows[r].yield) << r;
    EXPECT_EQ(Trim(f[20]), rows[r].concentration) << r;
    EXPECT_EQ(Trim(f[21]), rows[r].outlet) << r;
  }

  auto diag = ReadLines("quorrelP.dat");
  ASSERT_EQ(diag.size(), 6u);
  // Sources 4 to 8 are beyond the two given: only source 1 enters the combined loads.
  EXPECT_EQ(diag[0],
            "        01,         0.0000,         0.0000,      2000.0000,        50.0000,      1000.0000,"
            "        50.0000,         0.0000,         0.0000,         0.0000,         0.0000,         0.0000,"
            "         0.0000,         0.0000,         0.0000,      2000.0000,        50.0000,      1000.0000,"
            "        50.0000,         0.0000,         0.0000,         0.0000,         0.0000,         0.0000,"
            "         0.0000");
  auto d3 = SplitCommas(diag[2]);
  ASSERT_EQ(d3.size(), 25u);
  EXPECT_EQ(d3[0], "        03");
  EXPECT_EQ(Trim(d3[4]), "100.0000");    // local area 1 km2, no extra areas
  EXPECT_EQ(Trim(d3[15]), "3000.0000");  // routed source 1
  EXPECT_EQ(Trim(d3[16]), "250.0000");   // 3 km2 upstream less the 0.5 of extra area 1
  EXPECT_EQ(Trim(d3[17]), "500.0000");   // routed extra load 1: half of reach 1's
}

TEST_F(Phosphorus, HeaderOnlyReachFile) {
  WriteFile("reaches.csv", "header only\n");
  WriteFile("params.txt", kParameters);
  WriteFile("loads.csv", "old content that is replaced\nline two\n");
  Run("reaches.csv", "params.txt", "loads.csv");
  EXPECT_EQ(ReadFile("loads.csv"), " Header..\n");
  // Nothing is written to the diagnostic table: a new one is empty...
  EXPECT_TRUE(std::filesystem::exists("quorrelP.dat"));
  EXPECT_EQ(ReadFile("quorrelP.dat"), "");
  // ...and one left from an earlier call keeps its content.
  WriteFile("quorrelP.dat", "earlier\n");
  Run("reaches.csv", "params.txt", "loads.csv");
  EXPECT_EQ(ReadFile("quorrelP.dat"), "earlier\n");
}

TEST_F(Phosphorus, FileNamesAreReadWithinTheirLengthAndTrimmed) {
  WriteFile("reaches.csv", kReaches);
  WriteFile("params.txt", kParameters);
  // A name buffer padded with blanks and followed by other characters that are not part of it.
  const char reach[] = "reaches.csv    XXXX";
  const char param[] = "params.txtYYYY";
  const char out[] = "loads.csv  ";
  int32_t n1 = kSources, n2 = kDelivery, n3 = kAttributes;
  entry_(reach, 15, param, 10, out, 11, &n1, &n2, &n3);
  EXPECT_EQ(ReadLines("loads.csv").size(), 7u);
}

struct RefusedCase {
  const char* what;
  const char* reaches;  // null: no such file
  const char* params;   // null: no such file
  int32_t n1, n2, n3;
  const char* message;  // part of the message on standard error
};

TEST_F(Phosphorus, RefusedCallsWriteNothing) {
  const RefusedCase cases[] = {
      {"missing reach file", nullptr, kParameters, 2, 1, 2, "cannot open reach file 'reaches.csv'"},
      {"missing parameter file", kReaches, nullptr, 2, 1, 2, "cannot open parameter file 'params.txt'"},
      {"too many sources", kReaches, kParameters, 11, 1, 2, "source count 11 is more than the 10"},
      {"too many delivery variables", kReaches, kParameters, 2, 4, 2,
       "delivery-variable count 4 is more than the 3"},
      {"too many attributes", kReaches, kParameters, 2, 1, 19, "attribute count 19 is more than the 18"},
      {"malformed number", "h\n1 1 10 12 1 1 0 0 1 1 1 1 2 3 1 10 1 0 0 0 0.5 0 0 0\n2 1 11 12 x\n",
       kParameters, 2, 1, 2, "reaches.csv, line 3: 'x' is not a number"},
      {"record cut short by the end of the file", "h\n1 1 10 12 1 1 0 0 1 1 1\n", kParameters, 2, 1, 2,
       "reaches.csv, line 2: the record of reach 1 ends before its 24 values"},
      {"truncated parameter file", kReaches, "a\nb\nc\n'src one' 2.0 0.69 1.0\n", 2, 1, 2,
       "params.txt, line 5: the file ends before its source lines"},
      {"too many decay coefficients", kReaches,
       "a\nb\nc\ns1 1 0 1\ns2 1 0 1\nd\nd\nx 3\nr\nK 1 1\nd\nswitch 1\nnk 5\nk 1 2 3 4 5\n", 2, 1, 2,
       "params.txt, line 13: decay coefficient count 5 is more than the 4 the parameter layout holds"},
      {"type beyond 16 bits", "h\n1 70000 10 12\n", kParameters, 2, 1, 2,
       "'70000' does not fit a 16-bit integer"},
  };
  for (const auto& c : cases) {
    std::filesystem::remove("reaches.csv");
    std::filesystem::remove("params.txt");
    std::filesystem::remove("loads.csv");
    std::filesystem::remove("quorrelP.dat");
    if (c.reaches) WriteFile("reaches.csv", c.reaches);
    if (c.params) WriteFile("params.txt", c.params);
    std::string err = Stderr([&] { Run("reaches.csv", "params.txt", "loads.csv", c.n1, c.n2, c.n3); });
    EXPECT_NE(err.find(c.message), std::string::npos) << c.what << ": " << err;
    EXPECT_EQ(err.rfind("rQuorrelP: ", 0), 0u) << c.what;
    EXPECT_FALSE(std::filesystem::exists("loads.csv")) << c.what;  // no table presented as a result
    EXPECT_FALSE(std::filesystem::exists("quorrelP.dat")) << c.what;
  }
}

TEST_F(Phosphorus, OutputThatCannotBeOpenedIsReported) {
  WriteFile("reaches.csv", kReaches);
  WriteFile("params.txt", kParameters);
  std::string err = Stderr([&] { Run("reaches.csv", "params.txt", "no/such/dir/loads.csv"); });
  EXPECT_NE(err.find("cannot open output file 'no/such/dir/loads.csv'"), std::string::npos) << err;
  EXPECT_FALSE(std::filesystem::exists("quorrelP.dat"));
}

// One reach after a headwater that brings 2 units of source 1 to node 1.
struct ReservoirCase {
  const char* what;
  const char* type;
  const char* H;
  const char* K;
  const char* sumOut;  // of the second reach, own load 1
  const char* attr1;   // accumulated attribute 1 (1 + 1), times the transmit flag
  const char* yield;
};

TEST_F(Phosphorus, ReservoirRetention) {
  const ReservoirCase cases[] = {
      {"ordinary reach", "1", "0", "1", "3.000000", "2.000000", "10.00"},
      {"reservoir with H = K", "2", "1", "1", "1.500000", "2.000000", "10.00"},
      {"reservoir with no load passes nothing", "2", "0", "1", "0.000000", "0.000000", "0.00"},
      {"reservoir with neither K nor H retains nothing", "2", "0", "0", "3.000000", "2.000000", "10.00"},
      {"type 3 is an ordinary reach", "3", "0", "1", "3.000000", "2.000000", "10.00"},
  };
  for (const auto& c : cases) {
    WriteFile("reaches.csv", std::string("h\n1 1 1 2 1 1 0 0 1 1000000 0 2 0 3 1 0 0 0 0 0 0 0 0 0\n") +
                                 "2 " + c.type + " 2 3 1 1 0 " + c.H +
                                 " 1 1000000 0 1 0 3 1 0 0 0 0 0 0 0 0 0\n");
    std::string params = kParameters;
    params.replace(params.find("K 1.0 9.0"), 9, std::string("K ") + c.K + " 9.0");
    // No decay, source 1 counted as is.
    params.replace(params.find("switch 1"), 8, "switch 0");
    params.replace(params.find("'src one' 2.0"), 13, "'src one' 1.0");
    WriteFile("params.txt", params);
    Run("reaches.csv", "params.txt", "loads.csv");
    auto lines = ReadLines("loads.csv");
    ASSERT_EQ(lines.size(), 3u) << c.what;
    auto f = SplitCommas(lines[2]);
    EXPECT_EQ(Trim(f[1]), c.sumOut) << c.what;
    EXPECT_EQ(Trim(f[2]), c.attr1) << c.what;
    EXPECT_EQ(Trim(f[19]), c.yield) << c.what;
  }
}

TEST_F(Phosphorus, ReachListedBeforeItsUpstreamReach) {
  // Reach 2 flows into node 2, which reach 1 leaves, but comes after it in the file.
  WriteFile("reaches.csv",
            "h\n"
            "1 1 2 3 1 1 0 0 1 1000000 0 1 0 3 0 0 0 0 0 0 0 0 0 0\n"
            "2 1 1 2 1 1 0 0 1 1000000 0 1 0 3 0 0 0 0 0 0 0 0 0 0\n");
  std::string params = kParameters;
  params.replace(params.find("switch 1"), 8, "switch 0");
  WriteFile("params.txt", params);
  std::string err = Stderr([&] { Run("reaches.csv", "params.txt", "loads.csv"); });
  EXPECT_NE(err.find("reach 1 is listed before reach 2 that flows into it"), std::string::npos) << err;
  auto lines = ReadLines("loads.csv");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(Trim(SplitCommas(lines[1])[1]), "2.000000");  // its own load only
  EXPECT_EQ(Trim(SplitCommas(lines[1])[21]), "1");        // node 3: an outlet
}

TEST_F(Phosphorus, NodeNumbersBeyondTheOldRangeAndZeroDivisors) {
  // Node numbers far outside 1..600,002; the second reach has no flow and no local area, which
  // gives non-finite yield and concentration of its own but does not reach the third.
  WriteFile("reaches.csv",
            "h\n"
            "1 1 -5 90000000 1 1 0 0 1 1000000 0.0315576 1 0 3 0 0 0 0 0 0 0 0 0 0\n"
            "2 1 90000000 2000000000 1 0 0 0 1 0 1 1 0 3 0 0 0 0 0 0 0 0 0 0\n"
            "3 1 2000000000 7 1 1 0 0 1 1000000 0.0315576 0 0 3 0 0 0 0 0 0 0 0 0 0\n");
  std::string params = kParameters;
  params.replace(params.find("switch 1"), 8, "switch 0");
  WriteFile("params.txt", params);
  Run("reaches.csv", "params.txt", "loads.csv");
  auto lines = ReadLines("loads.csv");
  ASSERT_EQ(lines.size(), 4u);
  auto r2 = SplitCommas(lines[2]);
  EXPECT_EQ(Trim(r2[1]), "4.000000");
  EXPECT_EQ(Trim(r2[19]), "Infinity");
  EXPECT_EQ(Trim(r2[20]), "Infinity");
  auto r3 = SplitCommas(lines[3]);
  EXPECT_EQ(Trim(r3[1]), "4.000000");
  EXPECT_EQ(Trim(r3[20]), "4.000000");
  EXPECT_EQ(Trim(r3[21]), "3");
}

}  // namespace
}  // namespace tarvo::reaches::testing
