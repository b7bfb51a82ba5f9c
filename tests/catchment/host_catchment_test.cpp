// `tarvo catchment` as a user runs it, on the sample catchment, with the farm-model test double.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <sstream>

#include "tests/catchment/fake_farm_model.h"
#include "tests/catchment/test_files.h"
#include "tests/support/run_program.h"

namespace tarvo::catchment {
namespace {

namespace fs = std::filesystem;

using tarvo::testing::Outcome;

// The prefix goes directly before the program's path and must bring its own trailing space; it is
// an environment assignment or a setpriv command. The libs argument picks the folder of test
// libraries, and with it which farm model the driver finds.
Outcome RunHost(const std::string& arguments, const std::string& libs = "fake",
                const std::string& prefix = "") {
  return tarvo::testing::RunProgram(prefix + TARVO_HOST + " --lib-dir " + CATCHMENT_TEST_LIBS "/" + libs +
                                    " " + arguments);
}

class HostCatchmentTest : public ::testing::Test {
 protected:
  // Works on copies in a fresh folder, because the tests remove, cut, overwrite and lock these
  // tables. They sit in a subfolder so that a test can tell names resolved against the current
  // folder (the input and the results) from those resolved against --dir (the lookup tables and
  // the log).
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
  EXPECT_EQ(o.status, 0) << o.err;
  // Compared whole, not searched, so that any additional warning fails the test.
  EXPECT_EQ(o.err, "parcels 30 of 30\n");  // a sample run has nothing to warn of
  EXPECT_NE(o.out.find("tarvo catchment: 30 of 30 parcels in "), std::string::npos) << o.out;
  // One heading line and 30 parcels.
  EXPECT_EQ(testing::ReadLines(dir / "r4.txt").size(), 31u);
  EXPECT_TRUE(fs::exists(dir / "tables" / "tarvmod_test.txt"));
}

// Status 1 stands for a run that was attempted but gave no complete results, status 2 for
// arguments refused beforehand. The cases here differ in the message, which must name the cause.
TEST_F(HostCatchmentTest, SaysWhyARunDidNotFinish) {
  testing::ScopedCurrentDirectory cwd(dir);
  fs::remove(dir / "tables" / "tarvo_forestry.csv");
  Outcome o = RunHost("catchment tables/parcels.csv r1.txt r2.txt r3.txt r4.txt --dir tables");
  EXPECT_EQ(o.status, 1) << o.err;
  EXPECT_NE(o.err.find("tarvo_forestry.csv is missing"), std::string::npos) << o.err;
  EXPECT_NE(o.err.find("did not finish: Run stopped: cannot open tarvo_forestry.csv"), std::string::npos)
      << o.err;
  // Puts the forestry table back, so that the missing input is the only thing wrong in the next
  // run.
  fs::copy_file(TARVO_EXAMPLES_DIR "/catchment/tarvo_forestry.csv", dir / "tables" / "tarvo_forestry.csv");
  o = RunHost("catchment missing.csv r1.txt r2.txt r3.txt r4.txt --dir tables");
  EXPECT_EQ(o.status, 1) << o.err;
  EXPECT_NE(o.err.find("the input table cannot be opened"), std::string::npos) << o.err;
  // An input name that exists but is no table, and a result table in a folder that does not exist.
  o = RunHost("catchment tables r1.txt r2.txt r3.txt r4.txt --dir tables");
  EXPECT_EQ(o.status, 1) << o.err;
  EXPECT_NE(o.err.find("the input table cannot be opened"), std::string::npos) << o.err;
  o = RunHost("catchment tables/parcels.csv r1.txt r2.txt no-such-folder/r3.txt r4.txt --dir tables");
  EXPECT_EQ(o.status, 1) << o.err;
  EXPECT_NE(o.err.find("a result table cannot be created"), std::string::npos) << o.err;
  // A table folder that does not exist is an error in the arguments, hence 2 and not 1.
  o = RunHost("catchment tables/parcels.csv r1.txt r2.txt r3.txt r4.txt --dir no-such-folder");
  EXPECT_EQ(o.status, 2) << o.err;
}

// Each case passes one unusable result name among otherwise good ones. The host must find it
// before anything is opened for writing, so the test checks status 2, the message, and that none
// of the files at risk has changed.
TEST_F(HostCatchmentTest, RefusesResultTablesThatNameAnInputOrEachOtherOrAreNoFiles) {
  testing::ScopedCurrentDirectory cwd(dir);
  fs::create_symlink(dir / "tables" / "parcels.csv", dir / "link.csv");
  fs::create_directory(dir / "folder");
  // Opening a fifo for writing normally waits for a reader, so a host that opened it before
  // checking its type would hang here.
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
  // The files, devices and folder that the cases below name as results, directly or through a
  // link; their state is compared before and after each run.
  const std::vector<std::string> untouched = {(dir / "tables" / "parcels.csv").string(),
                                              (dir / "tables" / "pelmor5.csv").string(),
                                              (dir / "tables" / "FrvTarvo.dat").string(),
                                              (dir / "fifo").string(),
                                              "/dev/null",
                                              "/dev/full",
                                              (dir / "folder").string()};
  // Longer than Linux allows for a file name (255 bytes) or a path (4096), so the lookup itself
  // fails with the system's own error text.
  const std::string longName(5000, 'x');
  struct Case {
    const char* what;
    std::string results;
    std::string message;
  } cases[] = {
      {"the input", "r1.txt tables/parcels.csv r3.txt r4.txt", "result table 2 ("},
      {"the input through a link", "r1.txt r2.txt link.csv r4.txt", "is the input table"},
      {"a lookup table", "r1.txt r2.txt r3.txt tables/pelmor5.csv", "is the lookup table pelmor5.csv"},
      {"the farm model's table", "tables/FrvTarvo.dat r2.txt r3.txt r4.txt",
       "is the lookup table FrvTarvo.dat"},
      {"one name twice", "r1.txt r2.txt ./r1.txt r4.txt",
       "result table 3 (" + dir.string() + "/./r1.txt) is also result table 1"},
      {"the log", "r1.txt tables/tarvmod_test.txt r3.txt r4.txt", "is also the log"},
      {"a device", "r1.txt /dev/null r3.txt r4.txt", "result table 2 (/dev/null) is not a regular file"},
      {"a device that never ends", "r1.txt r2.txt r3.txt /dev/full",
       "result table 4 (/dev/full) is not a regular file"},
      {"a pipe", "r1.txt fifo r3.txt r4.txt", "fifo) is not a regular file"},
      {"a folder", "r1.txt r2.txt r3.txt folder", "folder) is a folder"},
      {"no name", "r1.txt '' r3.txt r4.txt", "result table 2 has no name"},
      {"a name too long", "r1.txt r2.txt " + longName + " r4.txt", "cannot be used: File name too long"},
  };
  for (const auto& c : cases) {
    // Taken anew for each case, so that a change is reported under the case that caused it.
    const auto before = tarvo::testing::Snapshot(untouched);
    Outcome o = RunHost("catchment tables/parcels.csv " + c.results + " --dir tables");
    EXPECT_EQ(o.status, 2) << c.what << ": " << o.err;
    EXPECT_NE(o.err.find(c.message), std::string::npos) << c.what << ": " << o.err;
    EXPECT_NE(o.err.find("nothing was run or removed"), std::string::npos) << c.what << ": " << o.err;
    EXPECT_EQ(tarvo::testing::Snapshot(untouched), before) << c.what;
  }
  // The log is rewritten by the driver: it may not be an input either.
  fs::create_symlink(dir / "tables" / "parcels.csv", dir / "tables" / "tarvmod_test.txt");
  // From here on the log's name leads to parcels.csv, so a driver that opened its log would write
  // over the input. That table is among the files compared.
  const auto before = tarvo::testing::Snapshot(untouched);
  Outcome o = RunHost("catchment tables/parcels.csv r1.txt r2.txt r3.txt r4.txt --dir tables");
  EXPECT_EQ(o.status, 2) << o.err;
  EXPECT_NE(o.err.find("tarvmod_test.txt) is the input table"), std::string::npos) << o.err;
  EXPECT_EQ(tarvo::testing::Snapshot(untouched), before);
}

// Two ways in which a run could seem complete while its results are not: a missing farm-model
// table, found before the start, and an input that shrinks during the run, found at the end.
TEST_F(HostCatchmentTest, ARunThatLeavesParcelsOutIsNotProduced) {
  testing::ScopedCurrentDirectory cwd(dir);
  // Without the farm model's table every scenario would be refused and every farm load 0.
  fs::rename(dir / "tables" / "FrvTarvo.dat", dir / "FrvTarvo.dat");
  Outcome o = RunHost("catchment tables/parcels.csv r1.txt r2.txt r3.txt r4.txt --dir tables");
  EXPECT_EQ(o.status, 1) << o.err;
  EXPECT_NE(o.err.find(
                "FrvTarvo.dat is missing: the farm model refuses every scenario without it; nothing was run"),
            std::string::npos)
      << o.err;
  // The last result table must not even have been created, which bears out the message that
  // nothing was run.
  EXPECT_FALSE(fs::exists(dir / "r4.txt"));
  // Restored, since the second half needs a run that gets past this check.
  fs::rename(dir / "FrvTarvo.dat", dir / "tables" / "FrvTarvo.dat");

  // An input table emptied while the run reads it: the driver reads what it had taken in.
  std::vector<std::string> lines = testing::ReadLines(dir / "tables" / "parcels.csv");
  // Builds 2000 records by going round the 30 sample parcels and replacing the number before the
  // first comma. For i = 30 the record gets number 31 and the remaining items of the first parcel.
  // The length matters: much of the table must still be unread when it is emptied.
  std::string text = lines[0] + "\n";
  for (int i = 0; i < 2000; ++i)
    text += std::to_string(i + 1) + lines[1 + i % 30].substr(lines[1 + i % 30].find(',')) + "\n";
  testing::WriteFile(dir / "long.csv", text);
  // The variable makes the farm-model double empty long.csv at its first call, when the driver has
  // already begun to read it.
  o = RunHost("catchment long.csv r1.txt r2.txt r3.txt r4.txt --dir tables", "fake",
              std::string(fake::kEmptiesInput) + "=" + (dir / "long.csv").string() + " ");
  EXPECT_EQ(o.status, 1) << o.err;
  // The search starts at "of the 2000 records" because the number before it depends on how much
  // the driver had buffered.
  EXPECT_NE(o.err.find("of the 2000 records of " + (dir / "long.csv").string() +
                       ": the table changed during the run"),
            std::string::npos)
      << o.err;
  // No summary line on standard output, so that a script reading it cannot take the run for a
  // finished one.
  EXPECT_EQ(o.out, "");
}

// Permissions hold for the host only when it runs without privilege: as root the host is run as the
// user nobody, when setpriv can do so and that user can reach the build. nullopt: it cannot.
std::optional<std::string> WithoutPrivilege(const fs::path& dir) {
  // An empty prefix means that the host can run as it is; nullopt is different and makes the
  // caller skip its test.
  if (::geteuid() != 0) return std::string();
  const std::string prefix = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
  // The folder belongs to root here, so the other user needs these permissions to create files in
  // it.
  fs::permissions(dir, fs::perms::all);
  // Tries the three things the host will need as that user: executing the program, reading the
  // driver library and writing to the test folder. This also fails when setpriv is not installed
  // or when a folder above the build is closed to others.
  const Outcome probe = tarvo::testing::RunProgram(
      prefix + "test -x " TARVO_HOST " -a -r " CATCHMENT_TEST_LIBS "/fake/libTarvoMod.so -a -w " +
      dir.string());
  if (probe.status != 0) return std::nullopt;
  return prefix;
}

TEST_F(HostCatchmentTest, FoldersThatCannotBeWrittenOrReadAreNamed) {
  testing::ScopedCurrentDirectory cwd(dir);
  const std::optional<std::string> prefix = WithoutPrivilege(dir);
  if (!prefix) GTEST_SKIP() << "running as root, and the host cannot be run without privilege here";
  const fs::path tables = dir / "tables";
  // The host writes its log and, in this test, its results here, possibly as another user.
  fs::permissions(tables, fs::perms::all);
  const std::string results = " tables/r1.txt tables/r2.txt tables/r3.txt tables/r4.txt --dir tables";
  // A full run first, to leave a log and result tables of 30 parcels that a later failed run could
  // be mistaken for having produced.
  ASSERT_EQ(RunHost("catchment tables/parcels.csv" + results, "fake", *prefix).status, 0);
  std::vector<std::string> lines = testing::ReadLines(tables / "parcels.csv");
  testing::WriteFile(tables / "two.csv", lines[0] + "\n" + lines[1] + "\n" + lines[2] + "\n");

  // The tables, the log and the results of a 30-parcel run in a folder that cannot be written:
  // a run of 2 parcels there must not pass them off as its own.
  std::vector<std::string> files;
  // Listed after the first run, so that its log and results are included along with the tables.
  for (const auto& e : fs::directory_iterator(tables)) files.push_back(e.path().string());
  const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  for (const auto& f : files) fs::permissions(f, readOnly);
  // The folder keeps its execute bits: files in it can still be found and read, and only writing
  // fails. Without them the run would stop earlier, with the error tested further down.
  fs::permissions(tables, readOnly | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec);
  const auto before = tarvo::testing::Snapshot(files);
  Outcome o = RunHost("catchment tables/two.csv" + results, "fake", *prefix);
  EXPECT_EQ(o.status, 1) << o.out << o.err;
  EXPECT_NE(o.err.find("cannot be written: Permission denied; nothing was run"), std::string::npos) << o.err;
  // The old results must be left exactly as they were, neither emptied nor partly rewritten.
  EXPECT_EQ(tarvo::testing::Snapshot(files), before);

  // A table folder that cannot even be looked into.
  fs::permissions(tables, fs::perms::none);
  // Without search permission the host cannot examine the names in the folder, so it refuses the
  // arguments with 2 instead of starting a run.
  o = RunHost("catchment parcels.csv r1.txt r2.txt r3.txt r4.txt --dir tables", "fake", *prefix);
  EXPECT_EQ(o.status, 2) << o.out << o.err;
  EXPECT_NE(o.err.find("cannot be used: Permission denied"), std::string::npos) << o.err;
  // The folder comes first, because an ordinary user cannot reach the files while it is closed.
  fs::permissions(tables, fs::perms::all);
  for (const auto& f : files) fs::permissions(f, fs::perms::owner_all);
}

// An edit of one file of the sample catchment.
using Edit = std::function<std::string(const std::string&)>;

// Calls the edit once per line, in order, so an edit may count its lines. Each line gets a line
// end, even a last one that had none.
std::string EachLine(const std::string& text, const std::function<std::string(const std::string&)>& edit) {
  std::string out;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) out += edit(line) + "\n";
  return out;
}

// Damages one table per case. Status 1 goes with damage that leaves no usable result, status 0
// with damage that is only reported while the results stand.
TEST_F(HostCatchmentTest, DamagedLookupTablesAreReportedAndATableWithoutRowsIsNoResult) {
  testing::ScopedCurrentDirectory cwd(dir);
  const std::string input = (dir / "tables" / "parcels.csv").string();
  struct Case {
    const char* what;
    const char* file;
    Edit edit;
    int status;
    std::string message;
  } cases[] = {
      {"an empty crop leaching table", "pelmor5.csv", [](const std::string&) { return std::string(); }, 1,
       "the lookup table pelmor5.csv has no usable rows: the results are not produced"},
      {"words for every slope and intercept", "pelmor5.csv",
       [](const std::string& t) {
         // The inner rfind gives the last comma and the outer one the comma before it, so the last
         // two items are replaced: "x,1,2" becomes "x,a,b".
         return EachLine(
             t, [](const std::string& l) { return l.substr(0, l.rfind(',', l.rfind(',') - 1)) + ",a,b"; });
       },
       1, "the driver logged: Values that are not numbers, left as before: pelmor5.csv 720"},
      {"a forestry table of headings only", "tarvo_forestry.csv", [](const std::string&) { return "h\nh\n"; },
       1, "the driver logged: Table without usable rows: tarvo_forestry.csv"},
      {"nan for every value of a row", "tarvo_tbl1.csv",
       [](const std::string& t) {
         // Counts lines across calls of the inner lambda, which is why it is captured by
         // reference. Only the third line is replaced, by the number 1 and 130 times nan (items 2
         // to 131), which is the 130 in the expected message.
         int n = 0;
         return EachLine(t, [&n](const std::string& l) {
           if (++n != 3) return l;
           std::string row = "1";
           for (int c = 2; c <= 131; ++c) row += ",nan";
           return row;
         });
       },
       0, "the driver logged: Values that are not numbers, left as before: tarvo_tbl1.csv 130"},
      {"a last row cut", "tarvo_tbl1b.csv", [](const std::string& t) { return t.substr(0, t.size() - 40); },
       0, "the driver logged: Table ends inside a row, the row not read: tarvo_tbl1b.csv"},
      {"a last record cut", "parcels.csv", [](const std::string& t) { return t.substr(0, t.size() - 20); }, 1,
       input + " ends inside its record 30 ("},
      {"lines of 91 items", "parcels.csv",
       [](const std::string& t) {
         // Drops the last item of each line. A record then takes its missing item from the next
         // line and uses that line up, so the 30 lines give 15 records.
         return EachLine(t, [](const std::string& l) { return l.substr(0, l.rfind(',')); });
       },
       0, "warning: 15 of the 15 records of " + input + " run over more than one line"},
  };
  for (const auto& c : cases) {
    const fs::path table = dir / "tables" / c.file;
    // Kept in memory and written back after the run, so that the damage of one case does not carry
    // over into the next.
    const std::string original = testing::ReadFile(table);
    testing::WriteFile(table, c.edit(original));
    Outcome o = RunHost("catchment tables/parcels.csv r1.txt r2.txt r3.txt r4.txt --dir tables");
    EXPECT_EQ(o.status, c.status) << c.what << ": " << o.err;
    EXPECT_NE(o.err.find(c.message), std::string::npos) << c.what << ": " << o.err;
    testing::WriteFile(table, original);
  }
}

TEST_F(HostCatchmentTest, RecordsWithNonFiniteValuesOrNegativeAreasAreRefused) {
  testing::ScopedCurrentDirectory cwd(dir);
  // Parcel 1001 with its rainfall (item 38) not a number, parcel 1002 with a negative dairy area.
  std::vector<std::string> lines = testing::ReadLines(dir / "tables" / "parcels.csv");
  // Items count from 1. The loop steps over item - 1 commas, so for item 3 start ends up after the
  // second comma, and the text up to the next comma is replaced.
  auto setItem = [](std::string& line, int item, const std::string& value) {
    std::size_t start = 0;
    for (int i = 1; i < item; ++i) start = line.find(',', start) + 1;
    line.replace(start, line.find(',', start) - start, value);
  };
  // Index 0 is the heading, so these are the first two parcels.
  setItem(lines[1], 38, "nan");
  setItem(lines[2], 14, "-5.0");
  std::string text;
  for (const auto& l : lines) text += l + "\n";
  testing::WriteFile(dir / "bad.csv", text);
  Outcome o = RunHost("catchment bad.csv r1.txt r2.txt r3.txt r4.txt --dir tables");
  // Refused records do not fail the run: the other 28 parcels are written, and the refusals appear
  // in the summary and the log.
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_NE(o.out.find("2 records refused"), std::string::npos) << o.out;
  const std::string log = testing::ReadFile(dir / "tables" / "tarvmod_test.txt");
  EXPECT_NE(log.find("Record refused (not written): parcel 1001 item 38 is nan"), std::string::npos) << log;
  EXPECT_NE(log.find("Record refused (not written): parcel 1002 item 14 is -5"), std::string::npos) << log;
  EXPECT_NE(log.find("Records refused (not written): 2"), std::string::npos) << log;
  EXPECT_EQ(testing::ReadLines(dir / "r4.txt").size(), 29u);  // header and 28 parcels
}

TEST_F(HostCatchmentTest, NamesTheFarmModelFileItCouldNotUse) {
  testing::ScopedCurrentDirectory cwd(dir);
  // Each folder holds a driver whose farm model is unusable in a different way: it cannot be
  // loaded, or it loads but lacks the entry point. The two must not be reported alike.
  for (auto [libs, reason] : {std::pair{"nofarm", "libFrvTarvo.so cannot be loaded from the folder of libTarvoMod.so"},
                              {"noentry", "libFrvTarvo.so beside libTarvoMod.so has no entry point TarvoFrv"}}) {
    Outcome o = RunHost("catchment tables/parcels.csv r1.txt r2.txt r3.txt r4.txt --dir tables", libs);
    EXPECT_EQ(o.status, 1) << libs << ": " << o.err;
    EXPECT_NE(o.err.find(reason), std::string::npos) << libs << ": " << o.err;
  }
}

}  // namespace
}  // namespace tarvo::catchment
