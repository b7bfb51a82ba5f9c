// `tarvo farm` runs one call of the farm model from the command line, in the current directory.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/farm_run/farm_run_fixture.h"

namespace tarvo::farm {
namespace {

struct CommandResult {
  int exitCode;
  std::string out;
};

// Runs the program through the shell and gathers standard output and errors in out.txt in the
// current directory. Callers therefore need a ScopedWorkDir first, and each call overwrites the
// text of the last.
CommandResult Tarvo(const std::string& args) {
  const std::string cmd = std::string(TARVO_LIB_DIR) + "/../bin/tarvo farm " + args + " >out.txt 2>&1";
  const int status = std::system(cmd.c_str());
  std::ifstream in("out.txt");
  std::stringstream text;
  text << in.rdbuf();
  // The exit code is only meaningful after a normal exit; otherwise -1 stands in for it.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

TEST(FarmCommand, RunsTheSampleCallAndReportsFailures) {
  testing::ScopedWorkDir dir;
  dir.CopyBuiltInTables();
  // The fourteen values follow the order of BuildCatchmentFarm's arguments: scenario 1, region 4,
  // 2.8 cows per hectare, 1 t of supplement of type 2, table source 0. The printed result is -1
  // for success and 0 for a refusal.
  CommandResult ok = Tarvo("1 4 1 1 1200 1 2.8 0 0 0 0 1 2 0");
  EXPECT_EQ(ok.exitCode, 0) << ok.out;
  EXPECT_NE(ok.out.find("result: -1\n"), std::string::npos) << ok.out;
  EXPECT_NE(ok.out.find("N: "), std::string::npos) << ok.out;
  EXPECT_NE(ok.out.find("P: "), std::string::npos) << ok.out;
  EXPECT_EQ(ok.out.find("nan"), std::string::npos) << ok.out;

  // Differs from the call above only in supplement type 3, so the refusal can have no other cause.
  CommandResult refused = Tarvo("1 4 1 1 1200 1 2.8 0 0 0 0 1 3 0");
  EXPECT_NE(refused.exitCode, 0);
  EXPECT_NE(refused.out.find("result: 0\n"), std::string::npos) << refused.out;
  EXPECT_NE(refused.out.find("message: Supplement type can only be hay (1) or silage (2)"), std::string::npos)
      << refused.out;
  EXPECT_EQ(refused.out.find("N: "), std::string::npos) << "no losses without a run";

  EXPECT_NE(Tarvo("1 4 1").exitCode, 0) << "all fourteen arguments are needed";
}

TEST(FarmCommand, HelpNamesEachArgumentWithItsUnit) {
  testing::ScopedWorkDir dir;
  CommandResult help = Tarvo("--help");
  EXPECT_EQ(help.exitCode, 0);
  for (const char* part :
       {"scenario", "rainfall", "mm/yr", "cows/ha", "kg N/ha/yr", "t DM/ha/yr", "table-source"})
    EXPECT_NE(help.out.find(part), std::string::npos) << part;
}

}  // namespace
}  // namespace tarvo::farm
