// `tarvo catchment` as a user runs it, on the sample catchment, with the farm-model test double.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>

#include "tests/catchment/test_files.h"

namespace tarvo::catchment {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  int exitCode = -1;
  std::string output;  // standard output and error
};

Outcome RunHost(const std::string& arguments) {
  const std::string command =
      std::string(TARVO_HOST) + " --lib-dir " + CATCHMENT_TEST_LIBS "/fake " + arguments + " 2>&1";
  Outcome o;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return o;
  char buf[4096];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) o.output.append(buf, n);
  int status = pclose(pipe);
  o.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return o;
}

class HostCatchmentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = testing::FreshDirectory();
    fs::create_directories(dir / "tables");
    for (const auto& e : fs::directory_iterator(TARVO_EXAMPLES_DIR "/catchment"))
      if (e.path().extension() == ".csv") fs::copy_file(e.path(), dir / "tables" / e.path().filename());
  }
  fs::path dir;
};

TEST_F(HostCatchmentTest, RunsTheSampleAndSummarises) {
  // Names relative to where the command runs; the tables and the log in --dir.
  testing::ScopedCurrentDirectory cwd(dir);
  Outcome o = RunHost("catchment tables/parcels.csv r1.txt r2.txt r3.txt r4.txt --dir tables");
  EXPECT_EQ(o.exitCode, 0) << o.output;
  EXPECT_NE(o.output.find("parcels 30 of 30"), std::string::npos) << o.output;
  EXPECT_NE(o.output.find("tarvo catchment: 30 of 30 parcels in "), std::string::npos) << o.output;
  EXPECT_EQ(testing::ReadLines(dir / "r4.txt").size(), 31u);
  EXPECT_TRUE(fs::exists(dir / "tables" / "tarvmod_test.txt"));
}

TEST_F(HostCatchmentTest, SaysWhyARunDidNotFinish) {
  testing::ScopedCurrentDirectory cwd(dir);
  fs::remove(dir / "tables" / "tarvo_forestry.csv");
  Outcome o = RunHost("catchment tables/parcels.csv r1.txt r2.txt r3.txt r4.txt --dir tables");
  EXPECT_EQ(o.exitCode, 1) << o.output;
  EXPECT_NE(o.output.find("tarvo_forestry.csv is missing"), std::string::npos) << o.output;
  EXPECT_NE(o.output.find("did not finish: Run stopped: cannot open tarvo_forestry.csv"), std::string::npos)
      << o.output;
  fs::copy_file(TARVO_EXAMPLES_DIR "/catchment/tarvo_forestry.csv", dir / "tables" / "tarvo_forestry.csv");
  o = RunHost("catchment missing.csv r1.txt r2.txt r3.txt r4.txt --dir tables");
  EXPECT_EQ(o.exitCode, 1) << o.output;
  EXPECT_NE(o.output.find("the input table cannot be opened"), std::string::npos) << o.output;
  // An input name that exists but is no table, and a result table in a folder that does not exist.
  o = RunHost("catchment tables r1.txt r2.txt r3.txt r4.txt --dir tables");
  EXPECT_EQ(o.exitCode, 1) << o.output;
  EXPECT_NE(o.output.find("the input table cannot be opened"), std::string::npos) << o.output;
  o = RunHost("catchment tables/parcels.csv r1.txt r2.txt no-such-folder/r3.txt r4.txt --dir tables");
  EXPECT_EQ(o.exitCode, 1) << o.output;
  EXPECT_NE(o.output.find("a result table cannot be created"), std::string::npos) << o.output;
  o = RunHost("catchment tables/parcels.csv r1.txt r2.txt r3.txt r4.txt --dir no-such-folder");
  EXPECT_EQ(o.exitCode, 2) << o.output;
}

}  // namespace
}  // namespace tarvo::catchment
