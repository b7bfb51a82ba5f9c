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

Outcome RunHost(const std::string& arguments, const std::string& libs = "fake") {
  const std::string command =
      std::string(TARVO_HOST) + " --lib-dir " + CATCHMENT_TEST_LIBS "/" + libs + " " + arguments + " 2>&1";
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
      if (e.path().extension() == ".csv" || e.path().extension() == ".dat")
        fs::copy_file(e.path(), dir / "tables" / e.path().filename());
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

TEST_F(HostCatchmentTest, RefusesResultTablesThatNameAnInputOrEachOther) {
  testing::ScopedCurrentDirectory cwd(dir);
  const std::string input = testing::ReadFile(dir / "tables" / "parcels.csv");
  fs::create_symlink(dir / "tables" / "parcels.csv", dir / "link.csv");
  struct Case {
    const char* what;
    const char* results;
    const char* message;
  } cases[] = {
      {"the input", "r1.txt tables/parcels.csv r3.txt r4.txt", "result table 2 (" },
      {"the input through a link", "r1.txt r2.txt link.csv r4.txt", "is the input table"},
      {"a lookup table", "r1.txt r2.txt r3.txt tables/pelmor5.csv", "is the lookup table pelmor5.csv"},
      {"the farm model's table", "tables/FrvTarvo.dat r2.txt r3.txt r4.txt", "is the lookup table FrvTarvo.dat"},
      {"one name twice", "r1.txt r2.txt ./r1.txt r4.txt", "result tables 1 and 3 name one file"},
  };
  for (const auto& c : cases) {
    Outcome o = RunHost(std::string("catchment tables/parcels.csv ") + c.results + " --dir tables");
    EXPECT_EQ(o.exitCode, 2) << c.what << ": " << o.output;
    EXPECT_NE(o.output.find(c.message), std::string::npos) << c.what << ": " << o.output;
    EXPECT_NE(o.output.find("nothing was run or removed"), std::string::npos) << c.what << ": " << o.output;
  }
  EXPECT_EQ(testing::ReadFile(dir / "tables" / "parcels.csv"), input);
  EXPECT_TRUE(fs::exists(dir / "tables" / "pelmor5.csv"));
}

TEST_F(HostCatchmentTest, WarnsOfAMissingFarmModelTable) {
  testing::ScopedCurrentDirectory cwd(dir);
  fs::remove(dir / "tables" / "FrvTarvo.dat");
  Outcome o = RunHost("catchment tables/parcels.csv r1.txt r2.txt r3.txt r4.txt --dir tables");
  EXPECT_NE(o.output.find("FrvTarvo.dat is missing"), std::string::npos) << o.output;
}

TEST_F(HostCatchmentTest, RecordsWithNonFiniteValuesOrNegativeAreasAreRefused) {
  testing::ScopedCurrentDirectory cwd(dir);
  // Parcel 1001 with its rainfall (item 38) not a number, parcel 1002 with a negative dairy area.
  std::vector<std::string> lines = testing::ReadLines(dir / "tables" / "parcels.csv");
  auto setItem = [](std::string& line, int item, const std::string& value) {
    std::size_t start = 0;
    for (int i = 1; i < item; ++i) start = line.find(',', start) + 1;
    line.replace(start, line.find(',', start) - start, value);
  };
  setItem(lines[1], 38, "nan");
  setItem(lines[2], 14, "-5.0");
  std::string text;
  for (const auto& l : lines) text += l + "\n";
  testing::WriteFile(dir / "bad.csv", text);
  Outcome o = RunHost("catchment bad.csv r1.txt r2.txt r3.txt r4.txt --dir tables");
  EXPECT_EQ(o.exitCode, 0) << o.output;
  EXPECT_NE(o.output.find("2 records refused"), std::string::npos) << o.output;
  const std::string log = testing::ReadFile(dir / "tables" / "tarvmod_test.txt");
  EXPECT_NE(log.find("Record refused (not written): parcel 1001 item 38 is nan"), std::string::npos) << log;
  EXPECT_NE(log.find("Record refused (not written): parcel 1002 item 14 is -5"), std::string::npos) << log;
  EXPECT_NE(log.find("Records refused (not written): 2"), std::string::npos) << log;
  EXPECT_EQ(testing::ReadLines(dir / "r4.txt").size(), 29u);  // header and 28 parcels
}

TEST_F(HostCatchmentTest, NamesTheFarmModelFileItCouldNotUse) {
  testing::ScopedCurrentDirectory cwd(dir);
  for (auto [libs, reason] : {std::pair{"nofarm", "libFrvTarvo.so cannot be loaded from the folder of libTarvoMod.so"},
                              {"noentry", "libFrvTarvo.so beside libTarvoMod.so has no entry point TarvoFrv"}}) {
    Outcome o = RunHost("catchment tables/parcels.csv r1.txt r2.txt r3.txt r4.txt --dir tables", libs);
    EXPECT_EQ(o.exitCode, 1) << libs << ": " << o.output;
    EXPECT_NE(o.output.find(reason), std::string::npos) << libs << ": " << o.output;
  }
}

}  // namespace
}  // namespace tarvo::catchment
