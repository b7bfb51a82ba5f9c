// The E. coli and sediment libraries through their entry points, each on the six-reach network
// of the phosphorus test (reaches 1 and 2 join in reservoir 3, tributary 4 joins below it).
#include "tests/reaches/reach_library.h"

namespace tarvo::reaches::testing {
namespace {

class TwoCountLibrary : public ScratchDirTest {
 protected:
  std::string Run(ReachLoad2 entry, int32_t n1, int32_t n2) {
    std::string reach = "reaches.csv", param = "params.txt", out = "loads.csv";
    return Stderr([&] {
      entry(reach.data(), static_cast<int32_t>(reach.size()), param.data(),
            static_cast<int32_t>(param.size()), out.data(), static_cast<int32_t>(out.size()), &n1, &n2);
    });
  }
};

// Two sources summed into one load; reservoirs of type 7 (H = 1) and type 2 with H = 0, which
// counts as 1e-7 so that with K = 1e-7 it keeps half; reach 6 decays to c = 1/4 (k1 = ln 4).
TEST_F(TwoCountLibrary, EColiSixReachNetwork) {
  auto entry = Load<ReachLoad2>("rQuorrelE", "rQuorrelE");
  // seq type from to F Q T H localArea | src1 src2 | x1
  WriteFile("reaches.csv",
            "header\n"
            "1 1 10 12 1 1 0 0 1000000 1 2 4\n"
            "2 1 11 12 1 1 0 0 1000000 1 0 3\n"
            "3 7 12 13 1 1 0 1 1000000 0 0 3\n"
            "4 1 14 13 1 1 0 0 1000000 0 2 3\n"
            "5 2 13 15 1 1 0 0 1000000 0 0 3\n"
            "6 1 15 16 1 1 1 0 500000 1 0 3\n");
  WriteFile("params.txt",
            "e coli\nsources\n"
            "'src one' 2.0 0.6931472 1.0\n"
            "'src two' 1.0 0.0 0.5\n"
            "reservoir\nlabel\n"
            "K 1e-7\n"
            "x1 3.0\n"
            "decay\n"
            "switch 1\nnk 2\nk 1.3862944 0.0\nunused 5 6\n");
  EXPECT_EQ(Run(entry, 2, 1), "");
  // Reach 1: 2 x 2 (one unit above the mean) + 2 x 0.5; yield per hectare without a factor.
  EXPECT_EQ(ReadFile("loads.csv"),
            " \"HYDSEQ\",\"ReachLoad\"\n"
            "         1,            5.00000,            0.05000\n"
            "         2,            2.00000,            0.02000\n"
            "         3,            7.00000,            0.00000\n"
            "         4,            1.00000,            0.01000\n"
            "         5,            4.00000,            0.00000\n"
            "         6,            2.00000,            0.04000\n");
  EXPECT_FALSE(std::filesystem::exists("quorrelE.dat"));
}

// One source with linear delivery over two classes: INC = 2 x 0.5 x value x (x1/4 + x2/2);
// class loads and areas; reach 4 has a load factor of 0, reach 6 one of 2.
TEST_F(TwoCountLibrary, SedimentSixReachNetwork) {
  auto entry = Load<ReachLoad2>("rQuorrelS", "rQuorrelS");
  // seq type from to F Q T H localArea | src1 | x1 x2 | load factor
  WriteFile("reaches.csv",
            "header\n"
            "1 1 10 12 1 1 0 0 1000000 10 0.25 0.75 1\n"
            "2 1 11 12 1 1 0 0 1000000 4 1 0 1\n"
            "3 2 12 13 1 1 0 1 1000000 0 0 0 1\n"
            "4 1 14 13 1 1 0 0 1000000 8 0 1 0\n"
            "5 1 13 15 1 1 0 0 1000000 0 0 0 1\n"
            "6 1 15 16 1 1 0 0 1000000 0 0 0 2\n");
  WriteFile("params.txt",
            "sediment\nsources\n"
            "sed 2.0 0.25 0.5 0.5\n"
            "reservoir\nlabel\n"
            "K 1.0\n"
            "x1 99\nx2 99\n");
  EXPECT_EQ(Run(entry, 1, 2), "");
  // Reservoir 3 keeps half of 4.375 + 1; reach 4 writes 0 but passes its 4 on.
  EXPECT_EQ(ReadFile("loads.csv"),
            " \"HYDSEQ\",\"ReachLoad\"\n"
            "         1,         4.3750,        43.7500\n"
            "         2,         1.0000,        10.0000\n"
            "         3,         2.6875,         0.0000\n"
            "         4,         0.0000,        40.0000\n"
            "         5,         6.6875,         0.0000\n"
            "         6,        13.3750,         0.0000\n");
  auto diag = ReadLines("quorrelS.dat");
  ASSERT_EQ(diag.size(), 6u);
  // Classes 3 and 4 are beyond the two delivery variables.
  EXPECT_EQ(diag[0],
            "        01,       625.0000,        25.0000,      3750.0000,        75.0000,         0.0000,"
            "         0.0000,         0.0000,         0.0000,       625.0000,        25.0000,      3750.0000,"
            "        75.0000,         0.0000,         0.0000,         0.0000,         0.0000");
  EXPECT_EQ(diag[5],
            "        06,         0.0000,         0.0000,         0.0000,         0.0000,         0.0000,"
            "         0.0000,         0.0000,         0.0000,       812.5000,       125.0000,      5875.0000,"
            "       175.0000,         0.0000,         0.0000,         0.0000,         0.0000");
}

TEST_F(TwoCountLibrary, SedimentWithoutDeliveryVariablesHasNoLoad) {
  auto entry = Load<ReachLoad2>("rQuorrelS", "rQuorrelS");
  WriteFile("reaches.csv", "header\n1 1 1 2 1 1 0 0 1000000 10 1\n");
  WriteFile("params.txt", "sediment\nsources\nsed 2.0 0.5\nreservoir\nlabel\nK 1.0\n");
  EXPECT_EQ(Run(entry, 1, 0), "");
  EXPECT_EQ(ReadLines("loads.csv").at(1), "         1,         0.0000,         0.0000");
}

// More reaches than the old fixed storage held, and node numbers beyond its range, are all
// routed: a chain where every reach adds 1.
TEST_F(TwoCountLibrary, NetworkLargerThanTheOldCapacityIsProcessedWhole) {
  auto entry = Load<ReachLoad2>("rQuorrelE", "rQuorrelE");
  constexpr int kReaches = 95003;
  std::string reaches = "header\n";
  for (int k = 1; k <= kReaches; ++k) {
    const int node = 1000000 + 10 * k;  // beyond 950,002
    reaches += std::to_string(k) + " 1 " + std::to_string(node) + " " + std::to_string(node + 10) +
               " 1 1 0 0 10000 1\n";
  }
  WriteFile("reaches.csv", reaches);
  WriteFile("params.txt",
            "e coli\nsources\ns 1 1\nreservoir\nlabel\nK 1\ndecay\nswitch 0\nnk 0\nk\nunused\n");
  EXPECT_EQ(Run(entry, 1, 0), "");
  auto lines = ReadLines("loads.csv");
  ASSERT_EQ(lines.size(), kReaches + 1u);
  EXPECT_EQ(lines.back(), "     95003,        95003.00000,            1.00000");
}

}  // namespace
}  // namespace tarvo::reaches::testing
