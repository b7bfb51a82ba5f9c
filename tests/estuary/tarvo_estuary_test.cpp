/*
 * Loads a built library at run time, calls an entry point in it with estuary inputs and compares
 * the results with values worked out by hand. Results come back three ways: D and R written
 * through pointers, text on stdout and the lines of testuary.out, and Call gathers them into one
 * Result. The table EstuaryInputs2.csv is found by its relative name, so SetUp writes it before
 * the first call and the table-failure test removes or replaces it. A failed call shows as D = -1.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/work_dir.h"
#include "tarvo/TARVOestuary2016.h"

namespace tarvo::estuary {
namespace {

using tarvo::testing::ReadFile;
using tarvo::testing::WorkDir;
using tarvo::testing::WriteFile;

using TARVOestuaryFn = TARVOestuaryFunction;

// One estuary of each class for the caller's values used below (T = 44712 s):
//  1 Luketina:   Q 1, P 447120, V 447120: F = 0.1, V' = 670680
//  2 ACExR:      Q 4, P 357696, V 536544: F = 0.5, P/V' = 0.5; c 1.5, e 0.5
//  3 Freshwater: Q 2, P 44712:            F = 2
//  4 a quoted name with a comma, as 2
//  5 ACExR class without a coefficient, as 2 with c = 0
//  6 an unquoted name with a comma, as 2
// 11 a stray double quote inside an unquoted name, as 2
// 12 a stray double quote in a skipped field, as 2
// The table's own Q, V, P and b (fields 7 to 10) differ from the caller's: they only reach line 1.
constexpr const char* kTable =
    "Name,Number,a,b,c,d,V,P,Q,b,c,e,x\n"
    "Upper Harbour,1,x,x,x,x,11,12,13,0.25,0,0,99\n"
    "Mid Inlet,2.0,,,,,21,22,23,0.5,1.5,0.5,99\n"
    "River Mouth,3,x,x,x,x,31,32,33,0.5,1,1,99\n"
    "\"Firth, inner\",4,x,x,x,x,41,42,43,0.5,1.5,0.5,99\n"
    "Lagoon,5,x,x,x,x,51 52 53 0.5 0 0.5 99 trailing words\n"
    "Firth, outer,6,x,x,x,x,61,62,63,0.5,1.5,0.5,99\n"
    "The \"Gut,11,x,x,x,x,111,112,113,0.5,1.5,0.5,99\n"
    "Sandspit,12,x,\"x,x,x,121,122,123,0.5,1.5,0.5,99\n"
    "\n";

// No test expects -99 as a computed result, so an R still at -99 shows that the call never wrote
// it.
struct Result {
  float D = -99.0f;
  float R = -99.0f;
  std::string out;
  std::vector<std::string> report;
};

class TARVOestuary : public ::testing::Test {
 protected:
  // A failed ASSERT here keeps the test body from running, so no test calls through a null call_.
  // The cast sets the signature by hand: TARVOestuaryFunction has to match the exported routine,
  // since the compiler can't check it.
  void SetUp() override {
    lib_ = tarvo::testing::LoadDeliverable("TARVOestuary2016");
    ASSERT_TRUE(lib_.IsLoaded());
    call_ = reinterpret_cast<TARVOestuaryFn>(lib_.EntryPoint("TARVOestuary"));
    ASSERT_NE(call_, nullptr);
    WriteFile("EstuaryInputs2.csv", kTable);
  }

  Result Call(float number, float Q, float V, float P, float b) {
    Result r;
    const float in[5] = {number, Q, V, P, b};
    ::testing::internal::CaptureStdout();
    call_(&in[0], &in[1], &in[2], &in[3], &in[4], &r.D, &r.R);
    std::fflush(stdout);
    r.out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(in[1], Q);  // the caller's values are not changed
    EXPECT_EQ(in[4], b);
    std::istringstream report(ReadFile("testuary.out"));
    for (std::string line; std::getline(report, line);) r.report.push_back(line);
    return r;
  }

  static std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
  }

  WorkDir dir_;
  // call_ points into this library, so it is valid only while lib_ stays loaded.
  platform::LoadedLibrary lib_;
  TARVOestuaryFn call_ = nullptr;
};

// Pads to the report's 100-column name field: River Mouth has 11 characters and gets 89 blanks. A
// name over 100 characters would wrap the unsigned subtraction and make the string constructor
// throw.
std::string Name100(const std::string& name) { return name + std::string(100 - name.size(), ' '); }

TEST_F(TARVOestuary, OneEstuaryOfEachClass) {
  // With QT = Q x 44712, F is QT / P: 44712 / 447120 = 0.1 for the first case, 89424 / 44712 = 2
  // for the third. V' is V + P / 2, so the second case has 536544 + 178848 = 715392.
  struct Case {
    const char* what;
    float number, Q, V, P, b;
    float D, R;
    const char* label;
  } cases[] = {
      // D = (P (1 - b) + 0.5 QT (1 + b)) / QT = (223560 + 33534) / 44712; R = (V' + P) / (Q D) / 3600
      {"Luketina", 1, 1, 447120, 447120, 0.5f, 5.75f, 54.0f, "Luketina"},
      // D = 1.5 x 4^0.5; R = (715392 + 357696) / 12 / 3600
      {"ACExR", 2, 4, 536544, 357696, 0.5f, 3.0f, 24.84f, "ACExR"},
      // R = (1000 + 22356 + 44712) / 2 / 3600
      {"Freshwater", 3, 2, 1000, 44712, 0.5f, 1.0f, 9.453889f, "Freshwater"},
      {"quoted name with a comma", 4, 4, 536544, 357696, 0.5f, 3.0f, 24.84f, "ACExR"},
      {"unquoted name with a comma", 6, 4, 536544, 357696, 0.5f, 3.0f, 24.84f, "ACExR"},
      {"stray quote in the name", 11, 4, 536544, 357696, 0.5f, 3.0f, 24.84f, "ACExR"},
      {"stray quote in a skipped field", 12, 4, 536544, 357696, 0.5f, 3.0f, 24.84f, "ACExR"},
  };
  for (const auto& c : cases) {
    const Result r = Call(c.number, c.Q, c.V, c.P, c.b);
    EXPECT_FLOAT_EQ(r.D, c.D) << c.what;
    EXPECT_FLOAT_EQ(r.R, c.R) << c.what;
    EXPECT_EQ(r.out, "") << c.what;
    ASSERT_EQ(r.report.size(), 2u) << c.what;
    // Line 1: table Q, caller Q, table V, caller V, table P, caller P, table b, caller b.
    const auto line1 = Words(r.report[0]);
    ASSERT_EQ(line1.size(), 8u) << r.report[0];
    // Table row n holds V = 10n + 1, P = 10n + 2 and Q = 10n + 3, so estuary 11 must show 111, 112
    // and 113. This tells the right row from the others and the table's values from the caller's.
    const float base = 10.0f * c.number;
    EXPECT_FLOAT_EQ(std::stof(line1[0]), base + 3) << c.what;
    EXPECT_FLOAT_EQ(std::stof(line1[1]), c.Q) << c.what;
    EXPECT_FLOAT_EQ(std::stof(line1[2]), base + 1) << c.what;
    EXPECT_FLOAT_EQ(std::stof(line1[3]), c.V) << c.what;
    EXPECT_FLOAT_EQ(std::stof(line1[4]), base + 2) << c.what;
    EXPECT_FLOAT_EQ(std::stof(line1[5]), c.P) << c.what;
    EXPECT_NE(r.report[1].find(std::string(c.label) + std::string(10 - std::string(c.label).size(), ' ')),
              std::string::npos)
        << r.report[1];
  }
}

TEST_F(TARVOestuary, ReportLinesAreExact) {
  const Result r = Call(3, 2, 1000, 44712, 0.5f);
  ASSERT_EQ(r.report.size(), 2u);
  EXPECT_EQ(r.report[0],
            "    33.00000       2.000000       31.00000       1000.000       32.00000       44712.00    "
            "  0.5000000      0.5000000    ");
  EXPECT_EQ(r.report[1],
            "    3.000000     " + Name100("River Mouth") + "Freshwater   1.000000       9.453889    ");
  const Result quoted = Call(4, 4, 536544, 357696, 0.5f);
  ASSERT_EQ(quoted.report.size(), 2u);
  EXPECT_NE(quoted.report[1].find(Name100("Firth, inner") + "ACExR     "), std::string::npos)
      << quoted.report[1];
}

TEST_F(TARVOestuary, ReturnFlowOutsideZeroToOneIsReportedAndHalfUsed) {
  // A b of exactly 1 already counts as outside. Used as given it would make D = (0 + 0.5 x 44712 x
  // 2) / 44712 = 1; the expected 5.75 is the result for b = 0.5. Call also checks that the
  // caller's own b still holds 1.
  const Result r = Call(1, 1, 447120, 447120, 1.0f);
  EXPECT_FLOAT_EQ(r.D, 5.75f);
  EXPECT_EQ(r.out,
            " invalid return flow fraction b =    1.000000    \n"
            " b must between 0 and 1\n"
            " b set to default value of b = 0.5\n");
}

TEST_F(TARVOestuary, ACExRWithoutCoefficientFallsBackToLuketina) {
  // D = (P 0.5 + 0.5 QT 1.5) / QT with QT / P = 0.5: 1.75; R = 1073088 / (4 x 1.75) / 3600
  const Result r = Call(5, 4, 536544, 357696, 0.5f);
  EXPECT_FLOAT_EQ(r.D, 1.75f);
  EXPECT_FLOAT_EQ(r.R, 42.582857f);
  // The fallback note takes the second line and moves the result to the third.
  ASSERT_EQ(r.report.size(), 3u);
  EXPECT_EQ(r.report[1], " no ACExR solution for estuary, using Luketina model instead");
  EXPECT_NE(r.report[2].find(Name100("Lagoon") + "Luketina  "), std::string::npos) << r.report[2];
}

TEST_F(TARVOestuary, EstuaryNotFound) {
  // 7 has no row, 1.02 misses estuary 1 by 0.02, and 0 shows that the blank line ending the table
  // isn't taken for an estuary numbered 0.
  for (float number : {7.0f, 1.02f, 0.0f}) {
    const Result r = Call(number, 1, 1, 1, 0.5f);
    EXPECT_EQ(r.D, -1.0f) << number;
    EXPECT_EQ(r.R, -99.0f) << number;  // left as it was
    EXPECT_EQ(r.out, " Estuary not found. Exiting\n") << number;
    EXPECT_EQ(r.report, std::vector<std::string>{" Estuary_not_found"}) << number;
  }
  // Within 0.01 of a number is a match.
  EXPECT_EQ(Call(1.005f, 1, 447120, 447120, 0.5f).D, 5.75f);
}

TEST_F(TARVOestuary, MissingOrUnreadableTable) {
  std::remove("EstuaryInputs2.csv");
  Result r = Call(1, 1, 447120, 447120, 0.5f);
  EXPECT_EQ(r.D, -1.0f);
  EXPECT_EQ(r.R, -99.0f);
  EXPECT_EQ(r.report, std::vector<std::string>{" Estuary_not_found"});
  // The 18-character file name sits in a 50-column field, hence the 32 blanks.
  const std::string first =
      " could not find estuary input file EstuaryInputs2.csv" + std::string(32, ' ') + "\n";
  ASSERT_GE(r.out.size(), first.size());
  EXPECT_EQ(r.out.substr(0, first.size()), first);
  EXPECT_NE(r.out.find("\n check that this file is located in the following directory:\n " +
                       dir_.path().string() + "\n"),
            std::string::npos)
      << r.out;

  WriteFile("EstuaryInputs2.csv", "h\nGood,1,x,x,x,x,1,2,3,0.5,1,1,1\nBad,2,x,x,x,x,1,2,three,0.5,1,1,1\n");
  r = Call(1, 1, 447120, 447120, 0.5f);
  EXPECT_EQ(r.D, -1.0f);
  EXPECT_EQ(r.out, " estuary input file line cannot be read: line 3\n");
  // Twelve fields instead of thirteen: a row that lacks just its last field is unreadable too.
  WriteFile("EstuaryInputs2.csv", "h\nShort,1,x,x,x,x,1,2,3,0.5,1,1\n");
  r = Call(1, 1, 447120, 447120, 0.5f);
  EXPECT_EQ(r.D, -1.0f);
  EXPECT_EQ(r.out, " estuary input file line cannot be read: line 2\n");
}

TEST_F(TARVOestuary, NoRiverFlowGivesNoDilution) {
  // Q is a divisor in the formulas for D and R, so zero or less has no result. The message goes
  // both to stdout and to the report's second line.
  for (float Q : {0.0f, -1.0f}) {
    const Result r = Call(1, Q, 447120, 447120, 0.5f);
    EXPECT_EQ(r.D, -1.0f) << Q;
    EXPECT_EQ(r.R, -99.0f) << Q;
    ASSERT_EQ(r.report.size(), 2u) << Q;
    EXPECT_NE(r.report[1].find("river flow must be above zero"), std::string::npos) << r.report[1];
    EXPECT_NE(r.out.find("river flow must be above zero"), std::string::npos) << r.out;
  }
}

TEST_F(TARVOestuary, AReportThatCannotBeWrittenGivesNoDilution) {
  // Opening /dev/full for writing succeeds but the writes fail for lack of space, so the error
  // appears only when text is written or flushed. The test doesn't use Call, which would read the
  // report back through the link, and /dev/full reads as endless zero bytes.
  std::filesystem::create_symlink("/dev/full", "testuary.out");
  float D = 0, R = 0;
  const float in[5] = {3, 2, 1000, 44712, 0.5f};
  ::testing::internal::CaptureStdout();
  call_(&in[0], &in[1], &in[2], &in[3], &in[4], &D, &R);
  std::fflush(stdout);
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(D, -1.0f);
  EXPECT_NE(out.find("estuary report cannot be written: testuary.out"), std::string::npos) << out;
  EXPECT_TRUE(std::filesystem::exists("/dev/full"));
}

}  // namespace
}  // namespace tarvo::estuary
