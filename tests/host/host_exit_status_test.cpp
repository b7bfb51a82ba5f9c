// Every subcommand tells a script by its exit status whether the library produced its result.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/run_program.h"
#include "tests/support/work_dir.h"

namespace tarvo::host {
namespace {

namespace fs = std::filesystem;
using tarvo::testing::ReadFile;
using tarvo::testing::WorkDir;
using tarvo::testing::WriteFile;

using tarvo::testing::Outcome;
using tarvo::testing::Snapshot;

// Runs the built host program as a separate process and checks what a calling script would see:
// exit status, message text and the files left behind. The tests that follow write small inputs
// into the fixture's working directory, run one command line through Tarvo and compare the
// Outcome. Cases that must leave files alone go through ExpectRefused, which takes a snapshot
// before and after the run. Across the cases, status 2 goes with a command line that is refused as
// written, and status 1 with a run that fails on its files, its libraries or the model's own
// limits.
Outcome RunProgram(const std::string& program, const std::string& arguments) {
  return tarvo::testing::RunProgram(program + " " + arguments);
}

// The arguments are one piece of command-line text, not a list, so an empty argument has to be
// written as '' inside the string.
Outcome Tarvo(const std::string& arguments) { return RunProgram(TARVO_HOST, arguments); }

// One bad input of a subcommand: the exit status, a text of standard error, the files it must
// leave as they were.
struct BadInput {
  const char* what;
  std::string arguments;
  int status;
  // A part of the message is enough: it is searched for, not compared whole.
  const char* message;
  // May name a file that does not exist yet, such as an output the refused run must not leave
  // behind.
  std::vector<std::string> unchanged;
};

// The snapshot has to be taken before the run, or there would be nothing to compare with. The
// checks are EXPECT, not ASSERT, so one failing case still lets the rest of its table run.
void ExpectRefused(const BadInput& c) {
  const auto before = Snapshot(c.unchanged);
  const Outcome o = Tarvo(c.arguments);
  EXPECT_EQ(o.status, c.status) << c.what << ": " << o.out << o.err;
  EXPECT_NE(o.err.find(c.message), std::string::npos) << c.what << ": " << o.err;
  EXPECT_EQ(Snapshot(c.unchanged), before) << c.what;
}

class HostExitStatus : public ::testing::Test {
 protected:
  // Relative names in the tests resolve inside this directory, for the test itself and for the
  // program it starts.
  WorkDir dir_;
};

TEST_F(HostExitStatus, OrderFailsWithoutItsTable) {
  // Each record ends in one real (1.5 and 2.5), which agrees with the count of reals, 1, given on
  // the command line.
  WriteFile("in.csv", "h\n2,1,2,3,1.5\n1,1,1,2,2.5\n");
  // A good run comes first: it shows that the input is sound, so the failures below come from what
  // each case changes.
  Outcome o = Tarvo("order S in.csv out.csv 1");
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_TRUE(fs::exists("out.csv"));
  // /dev/full opens normally and fails only when data is written, so the last case gets past the
  // open check that stops the second one.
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
    EXPECT_EQ(o.status, 1) << c.what << ": " << o.err;
    EXPECT_NE(o.err.find(c.message), std::string::npos) << c.what << ": " << o.err;
  }
  EXPECT_TRUE(fs::exists("/dev/full"));  // a failed write never removes what is not a plain file
  // Both files are usable here; only the count is left out, which is a usage error (2) and not a
  // failed run (1).
  EXPECT_EQ(Tarvo("order S in.csv out.csv").status, 2);
}

TEST_F(HostExitStatus, ReachLoadFailsOnAFullDisk) {
  WriteFile("reaches.csv", "header\n1 1 10 12 1 1 0 0 1000000 1 0 3\n");
  // Two source lines, s1 and s2, match the source count 2 on the command lines below; the 1 after
  // it is the count of delivery variables.
  WriteFile("params.txt",
            "e coli\nsources\ns1 2.0 0.0 1.0\ns2 1 0 1\nreservoir\nlabel\nK 1\nx 3\ndecay\n"
            "switch 0\nnk 0\nk\nunused\n");
  EXPECT_EQ(Tarvo("reach-load E reaches.csv params.txt loads.csv 2 1").status, 0);
  // Same inputs as the successful run, with only the output changed. Both the cause and the
  // outcome must be reported.
  const Outcome o = Tarvo("reach-load E reaches.csv params.txt /dev/full 2 1");
  EXPECT_EQ(o.status, 1) << o.err;
  EXPECT_NE(o.err.find("rQuorrelE: cannot write '/dev/full'"), std::string::npos) << o.err;
  EXPECT_NE(o.err.find("rQuorrelE: no load table written"), std::string::npos) << o.err;
}

// Nothing is written to the directory first, so both subcommands run with their input files
// absent.
TEST_F(HostExitStatus, GridmixAndEstuaryFailWithoutTheirInputs) {
  Outcome o = Tarvo("gridmix");
  EXPECT_EQ(o.status, 1) << o.err;
  EXPECT_NE(o.err.find("gmix.txt cannot be opened; the overlay ends here"), std::string::npos) << o.err;
  o = Tarvo("estuary 1 1 1 1");
  EXPECT_EQ(o.status, 1) << o.err;
}

TEST_F(HostExitStatus, LibrariesSaysWhetherEachLoads) {
  EXPECT_EQ(Tarvo("libraries").status, 0);
  fs::create_directory("empty");
  // --lib-dir is taken after the subcommand too.
  const Outcome o = Tarvo("libraries --lib-dir empty");
  EXPECT_EQ(o.status, 1) << o.err;
  // The listing is the command's result, so it is expected on standard output even when the status
  // is 1.
  EXPECT_NE(o.out.find("FrvTarvo: not built"), std::string::npos) << o.out;
}

TEST_F(HostExitStatus, StartedThroughALinkFindsItsLibraries) {
  fs::create_symlink(TARVO_HOST, "tarvo-link");
  // The full path lets the link be started without a search of PATH. No libraries were put beside
  // the link, so a lookup relative to the link's own folder would find none.
  const Outcome o = RunProgram((dir_.path() / "tarvo-link").string(), "libraries");
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.out.find("not built"), std::string::npos) << o.out;
}

TEST_F(HostExitStatus, FarmArgumentsAreBlamedOnTheArgumentThatIsWrong) {
  // The model's data file must be in the working directory, or the cases below would fail for that
  // reason instead of their own.
  fs::copy_file(TARVO_SOURCE_DIR "/examples/farm/FrvTarvo.dat", "FrvTarvo.dat");
  // Status separates text that cannot be read as the argument (2) from a value that is read and
  // then refused (1). -nan belongs to the second kind: NaN compares false with both limits, so a
  // test for "below 400 or above 6000" would let it through.
  struct Case {
    const char* what;
    const char* arguments;
    int status;
    const char* message;  // on standard error
  } cases[] = {
      {"minus infinity", "farm 1 4 1 1 -inf 1 2.8 0 0 0 0 1 2 0", 1,
       "Rainfall must be between 400 and 6000mm"},
      {"not a number", "farm 1 4 1 1 -nan 1 2.8 0 0 0 0 1 2 0", 1, "Rainfall must be between 400 and 6000mm"},
      {"refused by the model", "farm 1 99 1 1 1200 1 2.8 0 0 0 0 1 2 0", 1, "Region number outside of range"},
      {"whole number out of range", "farm 1 1e39 1 1 1200 1 2.8 0 0 0 0 1 2 0", 2,
       "region: 1e39 is out of range for a whole number"},
      {"not whole", "farm 1 4.5 1 1 1200 1 2.8 0 0 0 0 1 2 0", 2, "region: 4.5 is not a whole number"},
      {"empty scenario", "farm '' 4 1 1 1200 1 2.8 0 0 0 0 1 2 0", 2, "scenario: '' is not a number"},
      {"empty rainfall", "farm 1 4 1 1 '' 1 2.8 0 0 0 0 1 2 0", 2, "rainfall: '' is not a number"},
      {"rainfall in hexadecimal", "farm 1 4 1 1 0x4b0 1 2.8 0 0 0 0 1 2 0", 2,
       "rainfall: '0x4b0' is not a number"},
      {"number with a tail", "farm 1 4 1 1 1200mm 1 2.8 0 0 0 0 1 2 0", 2,
       "rainfall: '1200mm' is not a number"},
  };
  for (const auto& c : cases) {
    const Outcome o = Tarvo(c.arguments);
    EXPECT_EQ(o.status, c.status) << c.what << ": " << o.out << o.err;
    EXPECT_NE(o.err.find(c.message), std::string::npos) << c.what << ": " << o.err;
  }
  // 4.0 has a decimal point but is whole, so it is accepted where 4.5 is refused.
  EXPECT_EQ(Tarvo("farm 1 4.0 1 1 1200 1 2.8 0 0 0 0 1 2 0").status, 0);
  // With the data file gone, a command like the one that just succeeded must fail and say where
  // the file is looked for.
  fs::remove("FrvTarvo.dat");
  const Outcome o = Tarvo("farm 1 4 1 1 1200 1 2.8 0 0 0 0 1 2 0");
  EXPECT_EQ(o.status, 1) << o.err;
  EXPECT_NE(o.err.find("reads FrvTarvo.dat from the folder it runs in"), std::string::npos) << o.err;
}

TEST_F(HostExitStatus, OrderRefusesBadCountsAndAnOutputThatIsItsInput) {
  const std::string table = "h\n2,1,2,3,1.5\n1,1,1,2,2.5\n";
  WriteFile("in.csv", table);
  // Together with ./in.csv this gives the input a second and third name, so comparing the two
  // arguments as text would miss the clash.
  fs::create_symlink("in.csv", "link.csv");
  const std::vector<std::string> files = {"in.csv", "out.csv"};
  const BadInput cases[] = {
      {"a count below 0", "order S in.csv out.csv -1", 2, "the count of reals is -1; it must be at least 1",
       files},
      {"no reals", "order S in.csv out.csv 0", 2, "the count of reals is 0", files},
      {"an empty count", "order S in.csv out.csv ''", 2, "counts: '' is not a number", files},
      {"a count in hexadecimal", "order S in.csv out.csv 0x1", 2, "'0x1' is not a number", files},
      {"an array length below 0", "order P in.csv out.csv 1 -1 0", 2, "array length 2 is -1", files},
      {"the input again", "order S in.csv ./in.csv 1", 2, "the output (./in.csv) is the input", files},
      {"a link to the input", "order S in.csv link.csv 1", 2, "the output (link.csv) is the input", files},
  };
  for (const BadInput& c : cases) ExpectRefused(c);
  EXPECT_EQ(ReadFile("in.csv"), table);
  // A snapshot shows only that nothing changed; this shows that no output was left at all.
  EXPECT_FALSE(fs::exists("out.csv"));
  // Empty arrays are a layout of their own.
  EXPECT_EQ(Tarvo("order P in.csv out.csv 0 0 0").status, 0);
}

TEST_F(HostExitStatus, ReachLoadRefusesWhatItCannotRouteAndNamesTheCounts) {
  const std::string reaches = "header\n1 1 10 12 1 1 0 0 1000000 1 0 3\n";
  const std::string params =
      "e coli\nsources\ns1 2.0 0.0 1.0\ns2 1 0 1\nreservoir\nlabel\nK 1\nx 3\ndecay\nswitch 0\nnk "
      "0\nk\nunused\n";
  WriteFile("reaches.csv", reaches);
  WriteFile("quorrelP.dat", reaches);  // a reach file under the phosphorus model's diagnostic name
  WriteFile("params.txt", params);
  WriteFile("nan.csv", "header\n1 1 10 12 1 nan 0 0 1000000 1 0 3\n");
  WriteFile("inf.txt",
            "e coli\nsources\ns1 2.0 0.0 inf\ns2 1 0 1\nreservoir\nlabel\nK 1\nx 3\ndecay\n"
            "switch 0\nnk 0\nk\nunused\n");
  // 1e39 fits a double but exceeds the largest float, about 3.4e38.
  WriteFile("big.csv", "header\n1 1 10 12 1 1e39 0 0 1000000 1 0 3\n");
  fs::create_symlink("params.txt", "link.txt");
  const std::vector<std::string> files = {"reaches.csv", "params.txt", "loads.csv", "quorrelP.dat"};
  // A clash of file names or an unreadable count ends with 2. Counts that do not fit the files,
  // and bad values inside them, show up only on reading and end with 1; those messages repeat the
  // counts used.
  const BadInput cases[] = {
      {"the reach file as the load table", "reach-load E reaches.csv params.txt reaches.csv 2 1", 2,
       "the load table (reaches.csv) is the reach file", files},
      {"a link to the parameter file", "reach-load E reaches.csv params.txt link.txt 2 1", 2,
       "the load table (link.txt) is the parameter file", files},
      {"the reach file as the diagnostic table", "reach-load P quorrelP.dat params.txt loads.csv 2 1 0", 2,
       "the diagnostic table (quorrelP.dat) is the reach file", files},
      {"a source count below 0", "reach-load E reaches.csv params.txt loads.csv -1 1", 2,
       "the source count is -1", files},
      {"an empty count", "reach-load E reaches.csv params.txt loads.csv 2 ''", 2, "'' is not a number",
       files},
      {"a count the files do not fit", "reach-load E reaches.csv params.txt loads.csv 2 0", 1,
       "read with 2 sources, 0 delivery variables", files},
      {"no sources", "reach-load E reaches.csv params.txt loads.csv 0 1", 1,
       "read with 0 sources, 1 delivery variable;", files},
      {"beyond single precision", "reach-load E big.csv params.txt loads.csv 2 1", 1,
       "'1e39' is not a number", files},
      {"nan in a reach", "reach-load E nan.csv params.txt loads.csv 2 1", 1,
       "nan.csv, line 2: value 6 of the record of reach 1 is nan, not a finite number", files},
      {"inf in the parameters", "reach-load E reaches.csv inf.txt loads.csv 2 1", 1,
       "inf.txt, line 3: inf is not a finite number", files},
  };
  for (const BadInput& c : cases) ExpectRefused(c);
  EXPECT_EQ(ReadFile("reaches.csv"), reaches);
  EXPECT_EQ(ReadFile("params.txt"), params);
  EXPECT_FALSE(fs::exists("loads.csv"));
}

TEST_F(HostExitStatus, EstuaryMessagesAreOnStandardErrorAndItsReportIsNotItsTable) {
  const std::string table = "h\nGood,1,x,x,x,x,1,2,3,0.5,1,1,1\n";
  Outcome o = Tarvo("estuary 1 1 1 1");  // no table
  EXPECT_EQ(o.status, 1);
  EXPECT_NE(o.err.find("could not find estuary input file EstuaryInputs2.csv"), std::string::npos) << o.err;
  // Whole-text comparison: the result lines are still printed when the table is missing, and no
  // message may be mixed in with them.
  EXPECT_EQ(o.out, "dilution factor -1\ntime result (hours) 0\n");
  WriteFile("EstuaryInputs2.csv", table);
  EXPECT_EQ(Tarvo("estuary 1 1 1 1").status, 0);
  // The link cannot be created while a file of that name exists, and an earlier run may have left
  // its report there.
  fs::remove("testuary.out");
  // Writing the report through this link would overwrite the table.
  fs::create_symlink("EstuaryInputs2.csv", "testuary.out");
  const std::vector<std::string> files = {"EstuaryInputs2.csv"};
  // The report's name is not an argument, so that clash ends with 1, while the unreadable numbers
  // end with 2. The fifth number, b, may be left out, as the successful run above does.
  const BadInput cases[] = {
      {"the report a link to the table", "estuary 1 1 1 1", 1,
       "the report (testuary.out) is the estuary table; nothing was run", files},
      {"an empty number", "estuary '' 1 1 1", 2, "number: '' is not a number", files},
      {"beyond single precision", "estuary 1 1e39 1 1", 2, "Q: 1e39 is out of range", files},
      {"a number with a tail", "estuary 1 1 1 1 0.5x", 2, "b: '0.5x' is not a number", files},
  };
  for (const BadInput& c : cases) ExpectRefused(c);
  EXPECT_EQ(ReadFile("EstuaryInputs2.csv"), table);
}

}  // namespace
}  // namespace tarvo::host
