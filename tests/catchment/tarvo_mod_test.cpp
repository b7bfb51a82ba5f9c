// TarvoMod as a host calls it: copies of libTarvoMod.so beside test doubles of the farm model.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <map>

#include "platform/library_loader.h"
#include "tests/catchment/fake_farm_model.h"
#include "tests/catchment/test_files.h"
#include "tarvo/TarvoMod.h"

namespace tarvo::catchment {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::ReadLines;
using testing::WriteFile;


// A loaded driver library and its entry point. The pointer leads into the library's code and is
// good only while that library stays loaded; a null entry marks a driver not loaded yet.
struct Driver {
  platform::LoadedLibrary lib;
  TarvoModFunction entry = nullptr;
};

// One driver per test directory, loaded once for the process as a host would.
Driver& DriverIn(const std::string& dir) {
  // Static, so a library loaded for one test serves the later ones, and what the driver keeps
  // between calls, such as its economics rows, lives on with it. A std::map does not move its
  // elements, so the returned reference stays good when another directory is added.
  static std::map<std::string, Driver> drivers;
  Driver& d = drivers[dir];
  if (!d.entry) {
    std::string error;
    d.lib = platform::LoadLibraryFromPath(std::string(CATCHMENT_TEST_LIBS) + "/" + dir + "/libTarvoMod.so",
                                          &error);
    // EXPECT and not ASSERT, because the ASSERT macros return without a value and do not compile
    // in a function that returns a reference. Callers therefore check entry for null themselves.
    EXPECT_TRUE(d.lib.IsLoaded()) << error;
    d.entry = reinterpret_cast<TarvoModFunction>(d.lib.EntryPoint("TarvoMod"));
  }
  return d;
}

// The farm-model double that the driver in fake/ binds (same file, so the same loaded library).
struct FakeFarm {
  platform::LoadedLibrary lib =
      platform::LoadLibraryFromPath(std::string(CATCHMENT_TEST_LIBS) + "/fake/libFrvTarvo.so");
  // Members are initialised in the order of their declaration, so lib has to stand before setup
  // and calls, which are looked up in it.
  fake::SetupFunction setup = reinterpret_cast<fake::SetupFunction>(lib.EntryPoint("FakeFarmModelSetup"));
  fake::CallsFunction calls = reinterpret_cast<fake::CallsFunction>(lib.EntryPoint("FakeFarmModelCalls"));
};
FakeFarm& Farm() {
  static FakeFarm farm;
  return farm;
}

// Economics rows: key then the values of columns 2.. (cells not given are 0).
std::string EconomicsFile(int columnsRead, const std::map<int, std::map<int, float>>& rows) {
  std::string s = "heading one\nheading two\n";
  for (const auto& [key, cells] : rows) {
    s += std::to_string(key);
    // columnsRead counts the key as column 1: 131 gives the key and 130 values.
    for (int c = 2; c <= columnsRead; ++c) {
      auto it = cells.find(c);
      s += ", " + (it == cells.end() ? std::string("0.0") : std::to_string(it->second));
    }
    s += '\n';
  }
  return s;
}

// Rows of every key 1..16, zero but for those given. Table rows persist from one call of the
// driver to the next, so a fixture that writes every key reads nothing of an earlier test's tables.
std::map<int, std::map<int, float>> EveryKey(std::map<int, std::map<int, float>> given = {}) {
  // try_emplace adds only the keys that are absent. Given rows keep their cells, and the new ones
  // are empty maps, which EconomicsFile writes as zeros.
  for (int key = 1; key <= 16; ++key) given.try_emplace(key);
  return given;
}

// An input record with every item 0 but those given.
std::string RecordLine(const std::map<int, std::string>& items) {
  std::string s;
  for (int i = 1; i <= 92; ++i) {
    if (i > 1) s += ',';
    auto it = items.find(i);
    // Items not given are written as 0 or '' and not left empty, because an empty item would keep
    // the value of the record before.
    s += it != items.end() ? it->second : (i == 40 || i == 41 ? "''" : "0");
  }
  return s;
}

// The hand-worked parcel: 100 ha in region 4 on a 10 degree slope with 20 ha dairy, 30 ha sheep
// and beef, 20 ha hill country, 10 ha deer and 5 ha of maize.
const std::map<int, std::string> kParcel = {
    {1, "101"},     {2, "2"},       {3, "3"},       {4, "4"},    {5, "0.5"},  {9, "1000000"}, {14, "200000"},
    {15, "100000"}, {16, "300000"}, {17, "200000"}, {35, "10"},  {36, "4.7"}, {38, "1000"},   {39, "14"},
    {40, "brown"},  {41, "'wet'"},  {42, "50000"},  {52, "100"}, {53, "300"}, {54, "100"},    {55, "100"},
    {56, "100"},    {57, "50"},     {60, "100"},    {61, "100"}, {64, "50"},  {65, "100"},    {72, "100"},
    {73, "100"},    {86, "5"},      {91, "4"}};

// Gives each test its own folder with a full set of tables and a farm double with known answers. A
// test writes in.csv, calls Run, then reads the log and the result tables from dir or asks the
// double which calls it got.
class TarvoModTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = testing::FreshDirectory();
    // The last two numbers are the slope and constant of a line in rainfall. The parcel's brown
    // and wet have to match BROWN WET in spite of the case. Taking the second row instead would
    // give 1 x 1000 + 1 = 1001 kg per ha, not 0.02 x 1000 - 5 = 15.
    WriteFile(dir / "pelmor5.csv", "4,x,Maize,'BROWN WET',0.02,-5.0\n4,x,Maize,'PUMICE DRY',1.0,1.0\n");
    // Only region 4 has amounts that are not zero, so the money in the result tables can be traced
    // to these three cells.
    WriteFile(dir / "tarvo_tbl1.csv", EconomicsFile(131, EveryKey({{4, {{2, 10}, {3, 5}, {4, 20}}}})));
    WriteFile(dir / "tarvo_tbl1b.csv", EconomicsFile(131, EveryKey()));
    WriteFile(dir / "tarvo_tbl2.csv", EconomicsFile(365, EveryKey()));
    WriteFile(dir / "tarvo_tbl2b.csv", EconomicsFile(365, EveryKey()));
    WriteFile(dir / "tarvo_forestry.csv", EconomicsFile(53, EveryKey()));
    // Indexed by scenario number: 1 is dairy, 2 sheep and beef, 3 hill country, 5 deer. N and P
    // are loads per ha. Elements 0 and 4 keep their defaults.
    fake::ScenarioSetup s[6];
    s[1].N = 30, s[1].P = 1;
    // Scenario 2 is refused with the parcel's own stocking and accepted with the retry stocking,
    // while scenario 3 is refused both times. Together they take the driver through both outcomes
    // of a retry.
    s[2].N = 10, s[2].P = 0.8, s[2].refusal = fake::Refusal::UnlessRetryStocking;
    std::strcpy(s[2].message, "Sheep no");
    s[3].refusal = fake::Refusal::Always;
    std::strcpy(s[3].message, "Hill no");
    s[5].N = 12, s[5].P = 0.5;
    ASSERT_NE(Farm().setup, nullptr);
    Farm().setup(s);
  }

  void Run(const std::string& driverDir = "fake", std::array<std::string, 5> names = {}) {
    const std::array<std::string, 5> defaults = {"in.csv", "r1.txt", "r2.txt", "r3.txt", "r4.txt"};
    // An empty name stands for the default, so a test can replace one file and leave the others.
    for (int i = 0; i < 5; ++i)
      if (names[i].empty()) names[i] = defaults[i];
    TarvoModFunction entry = DriverIn(driverDir).entry;
    ASSERT_NE(entry, nullptr);
    // The file names, the driver's own tables and its log are all relative, so the call has to run
    // inside dir. The guard restores the old directory when Run returns.
    testing::ScopedCurrentDirectory cwd(dir);
    auto len = [&](int i) { return static_cast<int32_t>(names[i].size()); };
    entry(names[0].data(), len(0), names[1].data(), len(1), names[2].data(), len(2), names[3].data(), len(3),
          names[4].data(), len(4));
  }

  std::vector<std::string> Log() { return ReadLines(dir / "tarvmod_test.txt"); }
  fs::path dir;
};

// std::getline yields nothing after a final comma, so a result line that ends in one gives exactly
// as many fields as it has commas.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> out;
  std::stringstream s(line);
  for (std::string f; std::getline(s, f, ',');) out.push_back(f);
  return out;
}
// Joins the lines of one record and counts columns from 1 across them. The first line of a record
// in r1.txt has 34 fields, so column 35 is the first field of its second line. at() throws when
// the column lies past the end, which fails the test.
double Column(const std::vector<std::string>& lines, int column) {
  std::vector<std::string> all;
  for (const auto& l : lines)
    for (auto& f : Fields(l)) all.push_back(f);
  return std::strtod(all.at(column - 1).c_str(), nullptr);
}

TEST_F(TarvoModTest, OneParcelWorkedByHand) {
  WriteFile(dir / "in.csv", "parcels\n" + RecordLine(kParcel) + "\n");
  Run();

  fake::Call calls[10];
  // Dairy and deer are accepted at once, sheep and beef on the retry, and hill country is refused
  // twice: 1 + 2 + 2 + 1 = 6 calls. Scenario 4 is not called.
  ASSERT_EQ(Farm().calls(calls, 10), 6);
  const int32_t scenarios[] = {1, 2, 2, 3, 3, 5};
  for (int i = 0; i < 6; ++i) {
    const fake::Call& c = calls[i];
    EXPECT_EQ(c.scenario, scenarios[i]) << i;
    EXPECT_EQ(c.region, 4);
    EXPECT_EQ(c.soilOrder, 1);  // 14 is outside the driver's 13 soil orders
    EXPECT_EQ(c.topography, 2);
    EXPECT_EQ(c.rainfall, 1000);
    EXPECT_EQ(c.soilDepth, 3);
    EXPECT_EQ(c.extraN + c.supplement + c.supplementType + c.tableSource, 0);
  }
  EXPECT_FLOAT_EQ(calls[0].dairy, 1.6f);
  EXPECT_FLOAT_EQ(calls[1].sheep, 22.26f);
  // The retry drops the parcel's own 22.26 sheep for a fixed 30 sheep and no beef. Hill country
  // gets the same stocking on its retry in calls[4].
  EXPECT_EQ(calls[2].sheep, 30);
  EXPECT_EQ(calls[2].beef, 0);
  EXPECT_EQ(calls[4].sheep, 30);
  EXPECT_FLOAT_EQ(calls[5].deer, 2.49f);

  std::vector<std::string> log = Log();
  ASSERT_EQ(log.size(), 19u);
  const std::vector<std::string> expectedStart = {
      " TarvoV6 dll found...",
      " TarvoFrv found ok..",
      " Reading in pelmor...",
      " Reading in economics...",
      " Reading in veg economics...",
      " Reading in forstry economics...",
      " Now starting..",
      " Dairy ws: 4 101 30",
      " Dairy ws: 4 101 1",
      " Sheep no",
      " Recalculating.. 2 22.26 0 ..with sheep=30,beef=0",
      " recalculate ok",
      " Hill no",
      " error.. 3 22.26 0 recalculating..with sheep=30,beef=0",
      " Error in Lstock..giving up.",
      " Deer ws: 4 101 12",
      " Deer ws: 4 101 0.5",
      " Farm scenarios refused (loads written as 0): 1",
  };
  // The last line holds the run time, which changes from run to run, so it is kept out of the
  // exact comparison and only its start and end are checked.
  EXPECT_EQ(std::vector<std::string>(log.begin(), log.end() - 1), expectedStart);
  EXPECT_EQ(log.back().rfind(" Time of operation was ", 0), 0u) << log.back();
  EXPECT_EQ(log.back().substr(log.back().size() - 8), " seconds");

  // Loads, kg/yr: dairy N 30 x 20 ha, P 1 x 20 ha x 50 %; sheep and beef from the retry 10 and
  // 0.8 x 30 ha; hill refused; deer 12 and 0.5 x 10 ha. Maize |0.02 x 1000 - 5| x 5 ha = 75.
  std::vector<std::string> t1 = ReadLines(dir / "r1.txt"), t2 = ReadLines(dir / "r2.txt"),
                           t3 = ReadLines(dir / "r3.txt"), t4 = ReadLines(dir / "r4.txt");
  // A header and two lines for the parcel; r4.txt has one line a parcel.
  ASSERT_EQ(t1.size(), 3u);
  ASSERT_EQ(t2.size(), 3u);
  ASSERT_EQ(t3.size(), 3u);
  ASSERT_EQ(t4.size(), 2u);
  for (const auto* t : {&t1, &t2, &t3, &t4}) EXPECT_EQ(t->front(), " Header..");
  const std::vector<std::string> r1(t1.begin() + 1, t1.end()), r2(t2.begin() + 1, t2.end());
  // N is 600 dairy + 300 sheep and beef + 0 hill + 120 deer + 75 maize = 1095 kg, and P is 10 + 24
  // + 5 = 39 kg.
  EXPECT_DOUBLE_EQ(Column(r1, 27), 1.095);  // total N, t
  EXPECT_DOUBLE_EQ(Column(r1, 28), 0.039);  // farm P, t
  // Columns 32 to 35 split the farm N by land use in tonnes: dairy, sheep and beef, hill country,
  // deer. The refused hill scenario shows as 0.
  EXPECT_DOUBLE_EQ(Column(r1, 32), 0.6);
  EXPECT_DOUBLE_EQ(Column(r1, 33), 0.3);
  EXPECT_DOUBLE_EQ(Column(r1, 34), 0);
  EXPECT_DOUBLE_EQ(Column(r1, 35), 0.12);
  // Dairy revenue 5 x 10 x 20 ha, fixed cost 20 x 20 ha; the drystock land uses without yield
  // still carry the fixed cost of a zero yield, -0.2138 per ha, on 30 + 20 ha.
  EXPECT_DOUBLE_EQ(Column(r2, 22), 1000);
  EXPECT_NEAR(Column(r2, 23), 400 - 0.2138 * 50, 1e-3);
  // Revenue less cost: 400 - 10.69 = 389.31, and 1000 - 389.31 = 610.69.
  EXPECT_NEAR(Column(r2, 24), 600 + 0.2138 * 50, 1e-3);
  // Columns 36 and 37 repeat the totals in kg, while the P of dairy, sheep and beef, and deer in
  // columns 38, 39 and 41 is in tonnes again.
  EXPECT_DOUBLE_EQ(Column(r2, 36), 1095);
  EXPECT_DOUBLE_EQ(Column(r2, 37), 39);
  EXPECT_DOUBLE_EQ(Column(r2, 38), 0.01);
  EXPECT_DOUBLE_EQ(Column(r2, 39), 0.024);
  EXPECT_DOUBLE_EQ(Column(r2, 41), 0.005);
  // F4 = 1 - 80 ha of pasture / 100 ha.
  EXPECT_EQ(t4[1],
            "     101,       2,       3,       4,0.5000,     0.00000    ,     0.00000    ,     0.00000    ,"
            "    0.100000E+07,     0.00000    ,     0.00000    ,     0.00000    ,     0.00000    ,"
            "     0.00000    ,    0.200000    ,     1.00000    ,");
}

TEST_F(TarvoModTest, EmptyItemsCarryTheRawValuesOfThePreviousRecord) {
  // The second record leaves the depth code (91) and item 33 empty: it runs with depth code 4
  // (class 3 again, not class 3 mapped a second time) and item 33 as read, not as adjusted.
  std::map<int, std::string> first = kParcel;
  first[33] = "3000000";
  first[11] = "1000000";
  first[76] = "50";
  first[91] = "4";
  std::string second = RecordLine(kParcel);
  {
    // Empty items 33 and 91.
    std::vector<std::string> f = Fields(second);
    f[33 - 1] = "";
    f[91 - 1] = "";
    // kParcel lacks items 11 and 76, so they would be read as 0 here, and the adjustment of item
    // 33 needs both.
    f[11 - 1] = "1000000";
    f[76 - 1] = "50";
    second.clear();
    for (size_t i = 0; i < f.size(); ++i) second += (i ? "," : "") + f[i];
  }
  WriteFile(dir / "in.csv", "parcels\n" + RecordLine(first) + "\n" + second + "\n");
  Run();
  fake::Call calls[20];
  ASSERT_EQ(Farm().calls(calls, 20), 12);
  EXPECT_EQ(calls[0].soilDepth, 3);
  // Each record makes six calls, so calls[6] is the first one of the second record.
  EXPECT_EQ(calls[6].soilDepth, 3);
  std::vector<std::string> t3 = ReadLines(dir / "r3.txt");
  ASSERT_EQ(t3.size(), 5u);
  // Column 12: (3000000 - 1000000 + 1000000 x 50 / 100) / 1000000 for both records.
  EXPECT_DOUBLE_EQ(Column({t3[1], t3[2]}, 12), 2.5);
  // Had the adjusted 2500000 been carried over, the second record would give 2500000 - 1000000 +
  // 500000 = 2000000, that is 2.0.
  EXPECT_DOUBLE_EQ(Column({t3[3], t3[4]}, 12), 2.5);
}

TEST_F(TarvoModTest, HeaderOnlyAndEmptyInputs) {
  for (const char* input : {"parcels\n", ""}) {
    WriteFile(dir / "in.csv", input);
    Run();
    for (const char* r : {"r1.txt", "r2.txt", "r3.txt", "r4.txt"})
      EXPECT_EQ(ReadFile(dir / r), " Header..\n") << r;
    std::vector<std::string> log = Log();
    // Six start-up lines and the time line. Without a record there is neither a " Now starting.."
    // line nor a count of refused scenarios.
    ASSERT_EQ(log.size(), 7u) << input;
    EXPECT_EQ(log[5], " Reading in forstry economics...");
    EXPECT_EQ(log[6].rfind(" Time of operation was ", 0), 0u);
    EXPECT_EQ(Farm().calls(nullptr, 0), 0);
  }
}

TEST_F(TarvoModTest, FilesThatCannotBeOpenedEndTheCallAtOnce) {
  WriteFile(dir / "in.csv", "parcels\n" + RecordLine(kParcel) + "\n");
  // A result table that cannot be created: the tables before it exist, empty; nothing follows.
  Run("fake", {"", "", "", "no/such/dir/r3.txt", ""});
  // The log stops after the binding lines because the result tables are opened before the input
  // tables are read. The headers wait until all four are open, which is why r1.txt and r2.txt stay
  // empty.
  EXPECT_EQ(Log(), (std::vector<std::string>{" TarvoV6 dll found...", " TarvoFrv found ok.."}));
  EXPECT_EQ(ReadFile(dir / "r1.txt"), "");
  EXPECT_EQ(ReadFile(dir / "r2.txt"), "");
  EXPECT_FALSE(fs::exists(dir / "r4.txt"));
  // A missing input table: headers are written, no record is read, no time line.
  Run("fake", {"missing.csv", "", "", "", ""});
  // Six lines although the call before left two, so each call starts the log anew.
  EXPECT_EQ(Log().size(), 6u);
  EXPECT_EQ(ReadFile(dir / "r4.txt"), " Header..\n");
  EXPECT_EQ(Farm().calls(nullptr, 0), 0);
}

TEST_F(TarvoModTest, StopsTheRunAndReturnsWhereTheProcessWouldHaveEnded) {
  const std::string parcel = RecordLine(kParcel) + "\n";
  struct Case {
    const char* what;
    const char* file;
    std::string content;  // empty: the file is removed
    std::string lastLogLine;
  } cases[] = {
      {"missing crop leaching table", "pelmor5.csv", "", " Run stopped: cannot open pelmor5.csv"},
      {"missing economics table", "tarvo_tbl2b.csv", "", " Run stopped: cannot open tarvo_tbl2b.csv"},
      {"missing forestry table", "tarvo_forestry.csv", "", " Run stopped: cannot open tarvo_forestry.csv"},
      {"crop leaching row that cannot be read", "pelmor5.csv",
       "4,x,Maize,'BROWN WET',0.02,-5.0\n4,x,Onion,'BROWN WET,0.5,1.0\n",
       " Run stopped: pelmor5.csv, line 2: quoted text is not closed on its line"},
      {"economics value that does not convert", "tarvo_tbl1.csv", "h\nh\n4, 1.0, x\n",
       " Run stopped: tarvo_tbl1.csv, line 3: 'x' is not a number"},
      {"input item that does not convert", "in.csv", "parcels\n" + parcel + "7,abc\n",
       " Run stopped: in.csv, line 3: 'abc' is not an integer (item 2)"},
  };
  for (const auto& c : cases) {
    // Called by hand to give each case a new folder with complete tables. Otherwise a file removed
    // or spoilt for one case would still be so in the next, and the wrong message would end the
    // log.
    SetUp();
    WriteFile(dir / "in.csv", "parcels\n" + parcel);
    if (c.content.empty())
      fs::remove(dir / c.file);
    else
      WriteFile(dir / c.file, c.content);
    Run();
    std::vector<std::string> log = Log();
    ASSERT_FALSE(log.empty()) << c.what;
    EXPECT_EQ(log.back(), c.lastLogLine) << c.what;
    // The header is there even when the first table, pelmor5.csv, cannot be opened.
    EXPECT_EQ(ReadLines(dir / "r4.txt").front(), " Header..") << c.what;
    Farm().calls(nullptr, 0);
  }
}

TEST_F(TarvoModTest, EconomicsRowsOutsideTheTableAreRefusedAndRowsOfAnEarlierCallStay) {
  WriteFile(dir / "in.csv", "parcels\n" + RecordLine(kParcel) + "\n");
  Run();
  // A later call whose first table holds no row for region 4 but one with key 17.
  WriteFile(dir / "tarvo_tbl1.csv", EconomicsFile(131, {{17, {{3, 99}}}}));
  WriteFile(dir / "tarvo_tbl1b.csv", EconomicsFile(131, {{1, {}}}));
  Run();
  std::vector<std::string> log = Log();
  EXPECT_NE(std::find(log.begin(), log.end(), " economics row ignored, key outside 1..16: tarvo_tbl1.csv 17"),
            log.end());
  std::vector<std::string> t2 = ReadLines(dir / "r2.txt");
  // Revenue is still 1000, from the region 4 row that the first call loaded. A later file replaces
  // only the rows it holds, and the new one has nothing but key 17, which is ignored.
  EXPECT_DOUBLE_EQ(Column({t2[1], t2[2]}, 22), 1000);
  Farm().calls(nullptr, 0);
}

TEST_F(TarvoModTest, FileNamesAreReadWithinTheirLengthWithoutTrailingBlanks) {
  WriteFile(dir / "in.csv", "parcels\n");
  TarvoModFunction entry = DriverIn("fake").entry;
  ASSERT_NE(entry, nullptr);
  testing::ScopedCurrentDirectory cwd(dir);
  const char in[] = "in.csvXYZ", r1[] = "a1.txt   ", r2[] = "a2.txt", r3[] = "a3.txt", r4[] = "a4.txt";
  // Length 6 cuts in.csvXYZ to in.csv, with no terminator at that place. Length 9 takes in the
  // three blanks after a1.txt, which have to be dropped for the file to get its plain name.
  entry(in, 6, r1, 9, r2, 6, r3, 6, r4, 6);
  EXPECT_EQ(ReadFile(dir / "a1.txt"), " Header..\n");
  // Seven lines mean that in.csv was found; a missing input gives six.
  EXPECT_EQ(Log().size(), 7u);
}

TEST(TarvoModBinding, MissingFarmModelOrEntryPointIsLoggedAndTheCallReturns) {
  struct Case {
    const char* driverDir;
    std::vector<std::string> log;
  } cases[] = {
      {"nofarm", {" error opening Tarvo.dll", " Error occurred finding TarvoFrv in FrvTarvo.dll"}},
      {"noentry", {" TarvoV6 dll found...", " Error occurred finding TarvoFrv in FrvTarvo.dll"}},
  };
  // The first log line tells the two failures apart, as the second is the same for a farm model
  // that cannot be loaded and for one without the entry point.
  for (const auto& c : cases) {
    fs::path dir = testing::FreshDirectory();
    WriteFile(dir / "in.csv", "parcels\n");
    TarvoModFunction entry = DriverIn(c.driverDir).entry;
    ASSERT_NE(entry, nullptr);
    testing::ScopedCurrentDirectory cwd(dir);
    entry("in.csv", 6, "r1.txt", 6, "r2.txt", 6, "r3.txt", 6, "r4.txt", 6);
    EXPECT_EQ(ReadLines(dir / "tarvmod_test.txt"), c.log) << c.driverDir;
    // Binding comes before the result tables are opened, so a failed one leaves none behind.
    EXPECT_FALSE(fs::exists(dir / "r1.txt")) << c.driverDir;
  }
}

// Every line of the four tables of a run over `records` parcels has the fields of its layout.
void ExpectWellFormedTables(const fs::path& dir, size_t records) {
  // For each table, the number of fields on each line of one record, in the order the lines are
  // written.
  const struct {
    const char* file;
    std::vector<size_t> fieldsPerLine;
  } tables[] = {{"r1.txt", {34, 1}}, {"r2.txt", {44, 1}}, {"r3.txt", {14, 2}}, {"r4.txt", {16}}};
  for (const auto& t : tables) {
    std::vector<std::string> lines = ReadLines(dir / t.file);
    // One header and then the lines of each record: 30 parcels give 1 + 30 x 2 = 61 lines in
    // r1.txt and 31 in r4.txt.
    ASSERT_EQ(lines.size(), 1 + records * t.fieldsPerLine.size()) << t.file;
    EXPECT_EQ(lines[0], " Header..");
    for (size_t i = 1; i < lines.size(); ++i) {
      const std::string& line = lines[i];
      const bool first = (i - 1) % t.fieldsPerLine.size() == 0;
      const size_t fields = t.fieldsPerLine[(i - 1) % t.fieldsPerLine.size()];
      // The first line of a record opens with four fields of 9 characters and one of 7, commas
      // included; the others take 17. For r4.txt that is 36 + 7 + 11 x 17 = 230. Further lines
      // hold only fields of 17.
      const size_t width = first ? 4 * 9 + 7 + (fields - 5) * 17 : fields * 17;
      EXPECT_EQ(line.size(), width) << t.file << " line " << i + 1 << ": " << line;
      EXPECT_EQ(line.back(), ',') << t.file << " line " << i + 1;
      // Fortran-style output fills a field with stars when the number does not fit, which leaves
      // the width right, so it needs a check of its own.
      EXPECT_EQ(line.find('*'), std::string::npos) << t.file << " line " << i + 1 << ": " << line;
      EXPECT_EQ(line.find("nan"), std::string::npos) << t.file << " line " << i + 1 << ": " << line;
    }
  }
}

TEST_F(TarvoModTest, SampleCatchmentWithTheTestDouble) {
  // SetUp has already put tables into dir. Without overwrite_existing, copy_file would throw on a
  // sample file of the same name.
  for (const auto& entry : fs::directory_iterator(TARVO_EXAMPLES_DIR "/catchment"))
    if (entry.path().extension() == ".csv")
      fs::copy_file(entry.path(), dir / entry.path().filename(), fs::copy_options::overwrite_existing);
  fs::rename(dir / "parcels.csv", dir / "in.csv");
  Run();
  std::vector<std::string> log = Log();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back().rfind(" Time of operation was ", 0), 0u) << log.back();
  // The driver logs this line once for each parcel.
  EXPECT_EQ(std::count(log.begin(), log.end(), " Now starting.."), 30);
  ExpectWellFormedTables(dir, 30);
  // Sheep and beef is refused and then taken on its retry, hill refused twice: six calls a parcel.
  EXPECT_EQ(Farm().calls(nullptr, 0), 30 * 6);
}

// Runs the sample parcels through the built libraries rather than the doubles. It checks the
// binding, the end of the run and the form of the tables, but no computed load or amount.
TEST(SampleCatchment, RunsWithTheFarmModel) {
  const fs::path farm = fs::path(TARVO_LIB_DIR) / "libFrvTarvo.so";
  const fs::path parameters = fs::path(TARVO_EXAMPLES_DIR) / "farm" / "FrvTarvo.dat";
  if (!fs::exists(farm) || !fs::exists(parameters)) GTEST_SKIP() << "the farm model is not built here";
  fs::path dir = testing::FreshDirectory();
  for (const auto& entry : fs::directory_iterator(TARVO_EXAMPLES_DIR "/catchment"))
    if (entry.path().extension() == ".csv") fs::copy_file(entry.path(), dir / entry.path().filename());
  // The parameter file goes into the folder the call runs in, next to the catchment tables.
  fs::copy_file(parameters, dir / "FrvTarvo.dat");
  std::string error;
  platform::LoadedLibrary lib =
      platform::LoadLibraryFromPath(std::string(TARVO_LIB_DIR) + "/libTarvoMod.so", &error);
  auto entry = reinterpret_cast<TarvoModFunction>(lib.EntryPoint("TarvoMod"));
  ASSERT_NE(entry, nullptr) << error;
  {
    testing::ScopedCurrentDirectory cwd(dir);
    entry("parcels.csv", 11, "r1.txt", 6, "r2.txt", 6, "r3.txt", 6, "r4.txt", 6);
  }
  std::vector<std::string> log = ReadLines(dir / "tarvmod_test.txt");
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[0], " TarvoV6 dll found...");
  EXPECT_EQ(log[1], " TarvoFrv found ok..");
  EXPECT_EQ(log.back().rfind(" Time of operation was ", 0), 0u) << log.back();
  ExpectWellFormedTables(dir, 30);
}

TEST(TarvoModBinding, FarmModelIsFoundBesideADriverLoadedThroughARelativePath) {
  // A host that loads the driver by a relative name and then changes its directory.
  fs::path dir = testing::FreshDirectory();
  WriteFile(dir / "in.csv", "parcels\n");
  // Declared outside the block so that the library stays loaded after the current directory has
  // been put back.
  platform::LoadedLibrary lib;
  {
    testing::ScopedCurrentDirectory cwd(fs::path(CATCHMENT_TEST_LIBS) / "..");
    std::string error;
    lib = platform::LoadLibraryFromPath("./catchment_libs/relative/libTarvoMod.so", &error);
    ASSERT_TRUE(lib.IsLoaded()) << error;
  }
  auto entry = reinterpret_cast<TarvoModFunction>(lib.EntryPoint("TarvoMod"));
  ASSERT_NE(entry, nullptr);
  // From here ./catchment_libs no longer resolves. A search for the farm model along that path
  // would log " error opening Tarvo.dll" instead of the two lines expected below.
  testing::ScopedCurrentDirectory cwd(dir);
  entry("in.csv", 6, "r1.txt", 6, "r2.txt", 6, "r3.txt", 6, "r4.txt", 6);
  std::vector<std::string> log = ReadLines(dir / "tarvmod_test.txt");
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[0], " TarvoV6 dll found...");
  EXPECT_EQ(log[1], " TarvoFrv found ok..");
}

}  // namespace
}  // namespace tarvo::catchment
