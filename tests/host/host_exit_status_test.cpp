// Every subcommand tells a script by its exit status whether the library produced its result.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

#include "tests/support/work_dir.h"

namespace tarvo::host {
namespace {

namespace fs = std::filesystem;
using tarvo::testing::ReadFile;
using tarvo::testing::WorkDir;
using tarvo::testing::WriteFile;

struct Outcome {
  int status = -1;
  std::string output;  // standard output and error together
};

Outcome RunProgram(const std::string& program, const std::string& arguments) {
  Outcome o;
  std::FILE* pipe = popen((program + " " + arguments + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return o;
  char buf[4096];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) o.output.append(buf, n);
  const int status = pclose(pipe);
  o.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return o;
}

Outcome Tarvo(const std::string& arguments) { return RunProgram(TARVO_HOST, arguments); }

class HostExitStatus : public ::testing::Test {
 protected:
  WorkDir dir_;
};

TEST_F(HostExitStatus, OrderFailsWithoutItsTable) {
  WriteFile("in.csv", "h\n2,1,2,3,1.5\n1,1,1,2,2.5\n");
  Outcome o = Tarvo("order S in.csv out.csv 1");
  EXPECT_EQ(o.status, 0) << o.output;
  EXPECT_TRUE(fs::exists("out.csv"));
  struct Case {
    const char* what;
    const char* arguments;
    const char* message;
  } cases[] = {
      {"missing input", "order S missing.csv out2.csv 1", "cannot open reach file 'missing.csv'"},
      {"unwritable output", "order S in.csv no/such/dir/out.csv 1", "cannot open output file"},
      {"full disk", "order S in.csv /dev/full 1", "hydOrderS: the reach table could not be ordered"},
  };
  for (const auto& c : cases) {
    o = Tarvo(c.arguments);
    EXPECT_EQ(o.status, 1) << c.what << ": " << o.output;
    EXPECT_NE(o.output.find(c.message), std::string::npos) << c.what << ": " << o.output;
  }
  EXPECT_TRUE(fs::exists("/dev/full"));  // a failed write never removes what is not a plain file
  EXPECT_EQ(Tarvo("order S in.csv out.csv").status, 2);
}

TEST_F(HostExitStatus, ReachLoadFailsOnAFullDisk) {
  WriteFile("reaches.csv", "header\n1 1 10 12 1 1 0 0 1000000 1 0 3\n");
  WriteFile("params.txt",
            "e coli\nsources\ns1 2.0 0.0 1.0\ns2 1 0 1\nreservoir\nlabel\nK 1\nx 3\ndecay\n"
            "switch 0\nnk 0\nk\nunused\n");
  EXPECT_EQ(Tarvo("reach-load E reaches.csv params.txt loads.csv 2 1").status, 0);
  const Outcome o = Tarvo("reach-load E reaches.csv params.txt /dev/full 2 1");
  EXPECT_EQ(o.status, 1) << o.output;
  EXPECT_NE(o.output.find("rQuorrelE: cannot write '/dev/full'"), std::string::npos) << o.output;
  EXPECT_NE(o.output.find("rQuorrelE: no load table written"), std::string::npos) << o.output;
}

TEST_F(HostExitStatus, GridmixAndEstuaryFailWithoutTheirInputs) {
  Outcome o = Tarvo("gridmix");
  EXPECT_EQ(o.status, 1) << o.output;
  EXPECT_NE(o.output.find("gmix.txt cannot be opened; the overlay ends here"), std::string::npos) << o.output;
  o = Tarvo("estuary 1 1 1 1");
  EXPECT_EQ(o.status, 1) << o.output;
}

TEST_F(HostExitStatus, LibrariesSaysWhetherEachLoads) {
  EXPECT_EQ(Tarvo("libraries").status, 0);
  fs::create_directory("empty");
  // --lib-dir is taken after the subcommand too.
  const Outcome o = Tarvo("libraries --lib-dir empty");
  EXPECT_EQ(o.status, 1) << o.output;
  EXPECT_NE(o.output.find("FrvTarvo: not built"), std::string::npos) << o.output;
}

TEST_F(HostExitStatus, StartedThroughALinkFindsItsLibraries) {
  fs::create_symlink(TARVO_HOST, "tarvo-link");
  const Outcome o = RunProgram((dir_.path() / "tarvo-link").string(), "libraries");
  EXPECT_EQ(o.status, 0) << o.output;
  EXPECT_EQ(o.output.find("not built"), std::string::npos) << o.output;
}

TEST_F(HostExitStatus, FarmArgumentsAreBlamedOnTheArgumentThatIsWrong) {
  fs::copy_file(TARVO_SOURCE_DIR "/examples/farm/FrvTarvo.dat", "FrvTarvo.dat");
  struct Case {
    const char* what;
    const char* arguments;
    int status;
    const char* message;
  } cases[] = {
      {"minus infinity", "farm 1 4 1 1 -inf 1 2.8 0 0 0 0 1 2 0", 1, "Rainfall must be between 400 and 6000mm"},
      {"not a number", "farm 1 4 1 1 -nan 1 2.8 0 0 0 0 1 2 0", 1, "Rainfall must be between 400 and 6000mm"},
      {"whole number out of range", "farm 1 1e39 1 1 1200 1 2.8 0 0 0 0 1 2 0", 2,
       "region: 1e39 is out of range for a whole number"},
      {"not whole", "farm 1 4.5 1 1 1200 1 2.8 0 0 0 0 1 2 0", 2, "region: 4.5 is not a whole number"},
  };
  for (const auto& c : cases) {
    const Outcome o = Tarvo(c.arguments);
    EXPECT_EQ(o.status, c.status) << c.what << ": " << o.output;
    EXPECT_NE(o.output.find(c.message), std::string::npos) << c.what << ": " << o.output;
  }
  EXPECT_EQ(Tarvo("farm 1 4.0 1 1 1200 1 2.8 0 0 0 0 1 2 0").status, 0);
  fs::remove("FrvTarvo.dat");
  const Outcome o = Tarvo("farm 1 4 1 1 1200 1 2.8 0 0 0 0 1 2 0");
  EXPECT_EQ(o.status, 1) << o.output;
  EXPECT_NE(o.output.find("reads FrvTarvo.dat from the folder it runs in"), std::string::npos) << o.output;
}

}  // namespace
}  // namespace tarvo::host
