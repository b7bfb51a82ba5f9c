// The life of the farm model library as its entry point runs it: started by the first call and
// stopped, in the reverse order, when the library is unloaded or the program ends.
#include "farm/run/farm_entry.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "tests/farm_run/farm_run_fixture.h"

namespace tarvo::farm {
namespace {

// Set by the child process of the test below, whose end must find the library stopped.
bool ExpectStoppedAtExit = false;

void CheckStoppedAtExit() {
  if (!ExpectStoppedAtExit || !FarmModelLibraryStarted()) return;
  std::fputs("the farm model library was still started when the program ended\n", stderr);
  std::_Exit(1);
}

// Registered before the library starts: functions registered at exit and static objects are undone
// in the reverse order, so the check runs after everything the start-up left behind.
const bool kStopCheckRegistered = std::atexit(&CheckStoppedAtExit) == 0;

TEST(FarmEntry, TheLibraryStopsWhenTheProgramEnds) {
  ASSERT_TRUE(kStopCheckRegistered);
  ASSERT_TRUE(StartFarmModelLibrary());
  EXPECT_EXIT(
      {
        ExpectStoppedAtExit = true;
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace tarvo::farm
