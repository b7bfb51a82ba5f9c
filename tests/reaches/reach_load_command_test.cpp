// `tarvo reach-load` loads the constituent's library and calls it as a host does.
#include <cstdlib>

#include "tests/reaches/reach_library.h"

namespace tarvo::reaches::testing {
namespace {

class ReachLoadCommand : public ScratchDirTest {
 protected:
  int Tarvo(const std::string& args) {
    const std::string cmd = std::string(TARVO_LIB_DIR) + "/../bin/tarvo reach-load " + args + " 2>stderr.txt";
    return std::system(cmd.c_str());
  }
};

TEST_F(ReachLoadCommand, RunsEachConstituentAndChecksItsArguments) {
  WriteFile("reaches.csv", "header\n1 1 10 12 1 1 0 0 1000000 1 0 3\n2 1 12 13 1 1 0 0 1000000 0 0 3\n");
  WriteFile("params.txt",
            "e coli\nsources\ns1 2.0 0.0 1.0\ns2 1 0 1\nreservoir\nlabel\nK 1\nx 3\ndecay\n"
            "switch 0\nnk 0\nk\nunused\n");
  ASSERT_EQ(Tarvo("E reaches.csv params.txt loads.csv 2 1"), 0);
  EXPECT_EQ(ReadFile("loads.csv"),
            " \"HYDSEQ\",\"ReachLoad\"\n"
            "         1,            2.00000,            0.02000\n"
            "         2,            2.00000,            0.00000\n");

  EXPECT_EQ(Tarvo("X reaches.csv params.txt loads.csv 1 1") >> 8, 2);
  EXPECT_NE(ReadFile("stderr.txt").find("one of P, N, E, S"), std::string::npos);
  EXPECT_EQ(Tarvo("N reaches.csv params.txt loads.csv 1 2 3") >> 8, 2);
  EXPECT_NE(ReadFile("stderr.txt").find("N takes 2 counts (sources, delivery variables), 3 given"),
            std::string::npos);
  // Counts left out are said to be missing, not found wanting in the parameter file.
  EXPECT_EQ(Tarvo("P reaches.csv params.txt loads.csv 2 1") >> 8, 2);
  EXPECT_NE(ReadFile("stderr.txt").find("P takes 3 counts (sources, delivery variables, attributes), 2 given"),
            std::string::npos);
  // The library's own report of a missing file reaches standard error, and the call failed.
  EXPECT_EQ(Tarvo("P missing.csv params.txt loads.csv 2 1 0") >> 8, 1);
  EXPECT_NE(ReadFile("stderr.txt").find("rQuorrelP: cannot open reach file 'missing.csv'"),
            std::string::npos);
}

}  // namespace
}  // namespace tarvo::reaches::testing
