// TarvoFrv reached as a host reaches it: the shared library loaded by file name and the entry point
// called with its seventeen arguments.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/library_loader.h"
#include "tests/farm_run/farm_run_fixture.h"
#include "tarvo/FrvTarvo.h"

namespace tarvo::farm {
namespace {

using TarvoFrvEntry = TarvoFrvFunction;

// Fill for the message buffer before a call, so a byte that still holds 0xA5 afterwards was not
// written.
constexpr uint8_t kUntouched = 0xA5;
// Start value of both result cells. It is exact in binary, so a plain equality check tells an
// untouched cell from a written one.
constexpr double kSentinel = -12345.5;

class TarvoFrvLibrary : public ::testing::Test {
 protected:
  // The reload test also calls this by hand, so it must renew both members: an entry pointer taken
  // before an unload is no longer valid after it.
  void SetUp() override {
    std::string error;
    library_ = platform::LoadLibraryFromPath(std::string(TARVO_LIB_DIR) + "/libFrvTarvo.so", &error);
    ASSERT_TRUE(library_.IsLoaded()) << error;
    entry_ = reinterpret_cast<TarvoFrvEntry>(library_.EntryPoint("TarvoFrv"));
    ASSERT_NE(entry_, nullptr);
  }

  // The defaults describe a farm that runs to a result of -1 when the table file is in place, so a
  // test changes just the inputs it is about.
  struct Call {
    int32_t scenario = 1, region = 4, soilOrder = 1, topography = 1;
    double rainfall = 1200;
    int32_t soilDepth = 1;
    double dairy = 2.8, sheep = 0, beef = 0, deer = 0, extraN = 0, supplement = 1;
    // With tableSource 0 the tables built into the library are used; with 1 they are read from
    // FrvTarvo.dat.
    int32_t supplementType = 2, tableSource = 0;
  };
  // A result of -1 means success and 0 failure. The message has its length in byte 0 and its text
  // from byte 1, with no terminator. A length byte reaches at most 255, so a message takes up to
  // 256 of the 300 bytes and at least 44 remain to show an overrun.
  struct Outcome {
    int32_t result = 0;
    double n = kSentinel, p = kSentinel;
    uint8_t message[300];
    std::string Text() const { return std::string(reinterpret_cast<const char*>(message + 1), message[0]); }
  };

  Outcome Run(const Call& c) {
    Outcome out;
    std::memset(out.message, kUntouched, sizeof out.message);
    out.result = entry_(c.scenario, c.region, c.soilOrder, c.topography, c.rainfall, c.soilDepth, c.dairy,
                        c.sheep, c.beef, c.deer, c.extraN, c.supplement, c.supplementType, c.tableSource,
                        &out.n, &out.p, out.message);
    return out;
  }

  platform::LoadedLibrary library_;
  TarvoFrvEntry entry_ = nullptr;
};

TEST_F(TarvoFrvLibrary, EveryCatchmentScenarioRunsWithFiniteLosses) {
  testing::ScopedWorkDir dir;
  // The file has to be present even for the cases that use the built-in tables.
  dir.CopyBuiltInTables();
  struct Case {
    const char* what;
    int32_t scenario;
    double dairy, sheep, beef, deer;
    int32_t tableSource;
  } cases[] = {
      {"dairy with cow numbers", 1, 2.8, 0, 0, 0, 0}, {"dairy from the regional table", 1, 0, 0, 0, 0, 1},
      {"sheep and beef", 2, 0, 0, 0, 0, 0},           {"hill sheep and beef", 3, 0, 0, 0, 0, 1},
      {"lowest sheep and beef", 4, 0, 0, 0, 0, 0},    {"deer", 5, 0, 0, 0, 0, 0},
      {"drystock numbers", 0, 0, 10, 1, 0, 1},
  };
  for (const Case& c : cases) {
    Call call;
    call.scenario = c.scenario;
    call.dairy = c.dairy, call.sheep = c.sheep, call.beef = c.beef, call.deer = c.deer;
    call.tableSource = c.tableSource;
    Outcome out = Run(call);
    EXPECT_EQ(out.result, -1) << c.what << ": " << out.Text();
    EXPECT_TRUE(std::isfinite(out.n)) << c.what;
    EXPECT_TRUE(std::isfinite(out.p)) << c.what;
    // The sentinel is itself finite, so the two checks above would pass on a cell that was never
    // written.
    EXPECT_NE(out.n, kSentinel) << c.what << ": the result cells are written";
  }
}

TEST_F(TarvoFrvLibrary, FailuresLeaveTheResultCellsAndTheBufferTailAlone) {
  testing::ScopedWorkDir dir;
  dir.CopyBuiltInTables();
  Call call;
  call.region = 99;
  Outcome out = Run(call);
  EXPECT_EQ(out.result, 0);
  EXPECT_EQ(out.n, kSentinel);
  EXPECT_EQ(out.p, kSentinel);
  EXPECT_EQ(out.Text(), "Region number outside of range");
  // The text is 30 characters long, so bytes 0 to 30 are in use and the loop checks 31 to 299.
  for (size_t k = 1 + out.message[0]; k < sizeof out.message; ++k)
    ASSERT_EQ(out.message[k], kUntouched) << "byte " << k << " written past the message";

  Outcome ok = Run(Call{});
  EXPECT_EQ(ok.result, -1);
  EXPECT_EQ(ok.message[0], 0);
  // Success writes an empty message: the length byte becomes 0 and the text area keeps its fill.
  EXPECT_EQ(ok.message[1], kUntouched);
}

TEST_F(TarvoFrvLibrary, MissingTableFileFailsEvenWithBuiltInTables) {
  // The work directory stays empty here, while the default call asks for the built-in tables.
  testing::ScopedWorkDir dir;
  Outcome out = Run(Call{});
  EXPECT_EQ(out.result, 0);
  EXPECT_EQ(out.Text(), "File FrvTarvo.dat is missing - please reinstall");
  EXPECT_EQ(out.n, kSentinel);
}

TEST_F(TarvoFrvLibrary, BrokenTableFileFailsCleanlyOnlyWhenItIsRead) {
  testing::ScopedWorkDir dir;
  auto lines = testing::BuiltInTableLines();
  lines[25] = "    2.8     0.5       0   scenario 3 with three numbers";
  dir.Write("FrvTarvo.dat", testing::JoinLines(lines));

  Call fromFile;
  fromFile.tableSource = 1;
  Outcome failed = Run(fromFile);
  EXPECT_EQ(failed.result, 0);
  EXPECT_NE(failed.Text().find("FrvTarvo.dat"), std::string::npos) << failed.Text();
  EXPECT_NE(failed.Text().find("line 26"), std::string::npos) << failed.Text();
  EXPECT_EQ(failed.n, kSentinel);

  // The built-in tables never open the file.
  Outcome builtIn = Run(Call{});
  EXPECT_EQ(builtIn.result, -1) << builtIn.Text();
}

// Unloading runs the library's shut-down; a second load starts it afresh and answers as the first.
TEST_F(TarvoFrvLibrary, UnloadedAndLoadedAgainItAnswersAsBefore) {
  testing::ScopedWorkDir dir;
  dir.CopyBuiltInTables();
  const Outcome before = Run(Call{});
  ASSERT_EQ(before.result, -1) << before.Text();
  const std::string path = std::string(TARVO_LIB_DIR) + "/libFrvTarvo.so";
  // Assigning an empty handle lets go of the library; entry_ must not be called again until SetUp
  // has run.
  library_ = platform::LoadedLibrary();
  // RTLD_NOLOAD returns a handle only if the library is already in the process and never loads it,
  // so null proves that it is gone.
  EXPECT_EQ(dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr) << "the library was unloaded";
  SetUp();  // loads it again
  const Outcome after = Run(Call{});
  EXPECT_EQ(after.result, -1) << after.Text();
  EXPECT_EQ(after.n, before.n);
  EXPECT_EQ(after.p, before.p);
  EXPECT_EQ(after.Text(), before.Text());
}

// A host that ends with the library still loaded (as the catchment driver does) ends cleanly: the
// shut-down runs at the end of the program.
TEST_F(TarvoFrvLibrary, AHostEndingWithTheLibraryLoadedEndsCleanly) {
  testing::ScopedWorkDir dir;
  dir.CopyBuiltInTables();
  // The block runs in a child process, so std::exit ends the child and not the test program. Exit
  // code 2 marks a run that failed, which keeps it apart from a crash during shut-down.
  EXPECT_EXIT(
      {
        const bool ran = Run(Call{}).result == -1;
        library_.Keep();
        std::exit(ran ? 0 : 2);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(TarvoFrvLibrary, NullResultCellsAndBufferAreNeverWrittenThrough) {
  testing::ScopedWorkDir dir;
  dir.CopyBuiltInTables();
  const Call c;
  // Called directly because Run passes real addresses for all three outputs.
  EXPECT_EQ(entry_(c.scenario, c.region, c.soilOrder, c.topography, c.rainfall, c.soilDepth, c.dairy, c.sheep,
                   c.beef, c.deer, c.extraN, c.supplement, c.supplementType, c.tableSource, nullptr, nullptr,
                   nullptr),
            -1);
  // Scenario 7 is refused, which covers the failing path, where there is a message to report but
  // no buffer to take it.
  EXPECT_EQ(
      entry_(7, c.region, c.soilOrder, c.topography, c.rainfall, c.soilDepth, c.dairy, c.sheep, c.beef,
             c.deer, c.extraN, c.supplement, c.supplementType, c.tableSource, nullptr, nullptr, nullptr),
      0);
}

TEST_F(TarvoFrvLibrary, LeavesTheCallersFloatingPointStateAlone) {
  testing::ScopedWorkDir dir;
  dir.CopyBuiltInTables();
  std::fesetround(FE_DOWNWARD);
  std::feclearexcept(FE_ALL_EXCEPT);
  std::feraiseexcept(FE_INEXACT);
  Outcome out = Run(Call{});
  // The state is read before the resets below, which would wipe out what the call left.
  const int round = std::fegetround();
  const bool inexact = std::fetestexcept(FE_INEXACT) != 0;
  const bool invalid = std::fetestexcept(FE_INVALID) != 0;
  // Rounding mode and flags belong to the thread, so they are put back before the checks and later
  // tests run.
  std::fesetround(FE_TONEAREST);
  std::feclearexcept(FE_ALL_EXCEPT);
  EXPECT_EQ(out.result, -1);
  EXPECT_EQ(round, FE_DOWNWARD);
  EXPECT_TRUE(inexact) << "the caller's raised flags survive the call";
  EXPECT_FALSE(invalid);
}

TEST_F(TarvoFrvLibrary, HostTrapsAreNeitherHitNorLost) {
  testing::ScopedWorkDir dir;
  dir.CopyBuiltInTables();
  // A flag an earlier test left raised would trap as soon as its trap is enabled.
  std::feclearexcept(FE_ALL_EXCEPT);
  // An enabled trap turns the exception into a SIGFPE signal, so a division by zero or invalid
  // operation that reached it would end the test program instead of failing a check.
  feenableexcept(FE_DIVBYZERO | FE_INVALID);
  Outcome out = Run(Call{});
  // Read before the traps are switched off, since that clears the mask being checked.
  const int traps = fegetexcept();
  fedisableexcept(FE_ALL_EXCEPT);
  EXPECT_EQ(out.result, -1);
  EXPECT_EQ(traps, FE_DIVBYZERO | FE_INVALID);
}

}  // namespace
}  // namespace tarvo::farm
