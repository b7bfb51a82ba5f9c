/*
 * Loads two shared libraries at run time and calls their exported ordering functions through
 * pointers, as a host program would. A test puts a reach file in a temporary folder that is also
 * the current directory, passes bare file names with their lengths, and then judges the call by
 * the exact bytes of out.csv and the text on standard error. The fixture must have loaded both
 * libraries before a test body makes a call, and the pointers hold only while those libraries stay
 * loaded.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "tests/support/work_dir.h"
#include "tarvo/hydOrderP.h"
#include "tarvo/hydOrderS.h"

namespace tarvo::reaches {
namespace {

using tarvo::testing::ReadFile;
using tarvo::testing::WorkDir;
using tarvo::testing::WriteFile;

using HydOrderS = hydOrderSFunction;
using HydOrderP = hydOrderPFunction;

class HydOrder : public ::testing::Test {
 protected:
  // A failed ASSERT here keeps the test body from running, so no test calls through a null
  // pointer.
  void SetUp() override {
    libS_ = tarvo::testing::LoadDeliverable("hydOrderS");
    libP_ = tarvo::testing::LoadDeliverable("hydOrderP");
    ASSERT_TRUE(libS_.IsLoaded());
    ASSERT_TRUE(libP_.IsLoaded());
    orderS_ = reinterpret_cast<HydOrderS>(libS_.EntryPoint("hydOrderS"));
    orderP_ = reinterpret_cast<HydOrderP>(libP_.EntryPoint("hydOrderP"));
    ASSERT_NE(orderS_, nullptr);
    ASSERT_NE(orderP_, nullptr);
  }

  // Calls hydOrderS on in.csv -> out.csv, the names padded with blanks as a fixed-length caller
  // would pass them, and returns what it wrote to standard error.
  std::string OrderS(const std::string& input, int32_t n) {
    WriteFile(dir_.File("in.csv"), input);
    // Each name is passed as 10 characters, blanks included. The output is later read as plain
    // out.csv, so the tests pass only if the trailing blanks are dropped.
    const std::string in = "in.csv    ", out = "out.csv   ";
    ::testing::internal::CaptureStderr();
    orderS_(in.data(), static_cast<int32_t>(in.size()), out.data(), static_cast<int32_t>(out.size()), &n);
    return ::testing::internal::GetCapturedStderr();
  }
  std::string Output() const { return ReadFile(dir_.File("out.csv")); }

  // Declared first, so it is destroyed last, after the library handles.
  WorkDir dir_;
  platform::LoadedLibrary libS_, libP_;
  HydOrderS orderS_ = nullptr;
  HydOrderP orderP_ = nullptr;
};

TEST_F(HydOrder, ShuffledRecordsComeOutInSequenceOrderWithTheLaterDuplicate) {
  const std::string errors = OrderS(
      "HYDSEQ,type,from,to,a,b\n"
      "30, 1, 300, 310, 3.0, 3.5\n"
      "10 2 100 110 1.0 1.5\n"
      "20,10,200,210,\n"  // a record may go on over the next line; type 10 does not fit I1
      "   2.0, -2.25\n"
      "10,3,101,111,0.1,1e-20\n",
      2);
  EXPECT_EQ(Output(),
            " Header - ignore\n"
            "        10,3,       101,       111, 0.100000001E+00, 0.999999968E-20,\n"
            "        20,*,       200,       210, 0.200000000E+01,-0.225000000E+01,\n"
            "        30,1,       300,       310, 0.300000000E+01, 0.350000000E+01,\n");
  EXPECT_NE(errors.find("sequence number 10 on line 6 replaces the record on line 3"), std::string::npos)
      << errors;
}

// With no reals a record is just its four integers. The first line that is not blank is used up as
// the header, so of records 5 and 6 in the last case only 6 is written.
TEST_F(HydOrder, HeaderOnlyBlankFirstLinesAndEmptyInput) {
  struct Case {
    const char* what;
    const char* input;
    const char* expected;
  } cases[] = {
      {"header only", "seq,type,from,to\n", " Header - ignore\n"},
      {"empty file", "", " Header - ignore\n"},
      {"blank lines before the first record: the record is taken as the header", "\n  \n5,1,2,3\n6,1,2,3\n",
       " Header - ignore\n         6,1,         2,         3,\n"},
  };
  for (const auto& c : cases) {
    OrderS(c.input, 0);
    EXPECT_EQ(Output(), c.expected) << c.what;
  }
}

TEST_F(HydOrder, RefusedInputLeavesTheOutputAsItWas) {
  struct Case {
    const char* what;
    const char* input;
    const char* message;
  } cases[] = {
      {"not a number", "h\n1,1,2,3,x1.5\n", "line 2"},
      {"sequence number past the index", "h\n600001,1,2,3,1.5\n", "outside 1..600000"},
      {"sequence number 0", "h\n0,1,2,3,1.5\n", "outside 1..600000"},
      {"type too wide for a 16-bit integer", "h\n1,40000,2,3,1.5\n", "line 2"},
      {"last record cut short", "h\n1,1,2,3,1.5\n2,1,2\n", "cut short"},
  };
  for (const auto& c : cases) {
    // Known text is put back before each case, so a run that opened or emptied the output before
    // refusing its input would show. In the last case the first record is good, yet nothing of it
    // may be written.
    WriteFile(dir_.File("out.csv"), "earlier output\n");
    const std::string errors = OrderS(c.input, 1);
    EXPECT_EQ(Output(), "earlier output\n") << c.what;
    EXPECT_NE(errors.find(c.message), std::string::npos) << c.what << ": " << errors;
  }
}

TEST_F(HydOrder, CountsBeyondWhatTheFileHoldsAreRefusedWithoutStorage) {
  WriteFile(dir_.File("out.csv"), "earlier output\n");
  // The one record holds a single real, so the reader runs out of file long before it reaches this
  // count.
  std::string errors = OrderS("h\n1,1,2,3,1.5\n", INT32_MAX);
  EXPECT_NE(errors.find("cut short"), std::string::npos) << errors;
  const std::string in = "in.csv", out = "out.csv";
  // Passed three times, this adds up to 6442450941, which does not fit in 32 bits, so the sum of
  // the counts has to be formed in a wider type or checked first.
  const int32_t big = INT32_MAX;
  ::testing::internal::CaptureStderr();
  orderP_(in.data(), static_cast<int32_t>(in.size()), out.data(), static_cast<int32_t>(out.size()), &big,
          &big, &big);
  errors = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(errors.find("more than a record can hold"), std::string::npos) << errors;
  EXPECT_EQ(Output(), "earlier output\n");
}

TEST_F(HydOrder, FilesThatCannotBeOpenedReturnAtOnce) {
  const int32_t n = 1;
  // OrderS cannot serve here because it creates in.csv on each call.
  auto call = [&](const std::string& in, const std::string& out) {
    ::testing::internal::CaptureStderr();
    orderS_(in.data(), static_cast<int32_t>(in.size()), out.data(), static_cast<int32_t>(out.size()), &n);
    return ::testing::internal::GetCapturedStderr();
  };
  EXPECT_EQ(call("missing.csv", "out.csv"),
            "cannot open reach file 'missing.csv'\nhydOrderS: the reach table could not be ordered\n");
  // A missing input must be noticed before the output file is created.
  EXPECT_FALSE(std::filesystem::exists(dir_.File("out.csv")));
  WriteFile(dir_.File("in.csv"), "h\n1,1,2,3,1.5\n");
  EXPECT_EQ(call("in.csv", "no/such/dir/out.csv"),
            "cannot open output file 'no/such/dir/out.csv'\nhydOrderS: the reach table could not be ordered\n");
}

// For counts 1, 2 and 0 a record has nine reals, written 15 wide: four with six decimals, two with
// two decimals and three with an exponent. 123456789 with six decimals needs 16 characters, so its
// field is filled with asterisks. The tie 0.125 rounds away from zero to 0.13, where printf in its
// default rounding gives 0.12.
TEST_F(HydOrder, PhosphorusLayoutWritesFixedAndExponentFields) {
  WriteFile(dir_.File("in.csv"),
            "header\n"
            "2,0,20,0, 1.25,2,3,4, 12345.678,6, 7.5, 8e5,9\n"
            "1,9,10,20, 0.5,0,0,123456789, 0.125,-6, 1, 2, 3\n");
  const std::string in = "in.csv", out = "out.csv";
  const int32_t c1 = 1, c2 = 2, c3 = 0;
  orderP_(in.data(), static_cast<int32_t>(in.size()), out.data(), static_cast<int32_t>(out.size()), &c1, &c2,
          &c3);
  EXPECT_EQ(
      Output(),
      " Header - ignore\n"
      "         1,9,        10,        20,       0.500000,       0.000000,       0.000000,"
      "***************,           0.13,          -6.00,   0.100000E+01,   0.200000E+01,   0.300000E+01,\n"
      "         2,0,        20,         0,       1.250000,       2.000000,       3.000000,"
      "       4.000000,       12345.68,           6.00,   0.750000E+01,   0.800000E+06,   0.900000E+01,\n");
}

}  // namespace
}  // namespace tarvo::reaches
