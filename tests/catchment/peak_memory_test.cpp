// The driver's memory, and that of `tarvo catchment` around it, does not grow with the number of
// parcels: parcels are read as they are run, not held. Each run is a child process of its own, so
// that its peak resident size is its own.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/library_loader.h"
#include "tarvo/TarvoMod.h"
#include "tests/catchment/test_files.h"

namespace tarvo::catchment {
namespace {

namespace fs = std::filesystem;

// The sample catchment's lookup tables and its parcels repeated to `parcels` records.
fs::path Catchment(long parcels) {
  const fs::path dir = testing::FreshDirectory();
  for (const auto& entry : fs::directory_iterator(TARVO_EXAMPLES_DIR "/catchment"))
    if (entry.path().extension() == ".csv" || entry.path().extension() == ".dat")
      fs::copy_file(entry.path(), dir / entry.path().filename());
  std::ifstream sample(dir / "parcels.csv");
  std::string header, line;
  std::getline(sample, header);
  std::vector<std::string> records;  // each without its parcel number
  while (std::getline(sample, line))
    if (!line.empty()) records.push_back(line.substr(line.find(',')));
  std::ofstream in(dir / "in.csv");
  in << header << '\n';
  for (long i = 0; i < parcels; ++i) in << (i + 1) << records[static_cast<size_t>(i) % records.size()] << '\n';
  return dir;
}

enum class Runner { Driver, Host };

// Peak resident size in KiB of a child that runs the catchment in `dir` with the farm-model double:
// the driver loaded and called, or `tarvo catchment` (which also counts the parcels and reads the
// log); -1 when the run did not finish.
long PeakKiB(const fs::path& dir, Runner runner) {
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) {
    if (::chdir(dir.c_str()) != 0) std::_Exit(2);
    if (runner == Runner::Host) {
      if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr)) std::_Exit(4);
      ::execl(TARVO_HOST, TARVO_HOST, "--lib-dir", CATCHMENT_TEST_LIBS "/fake", "catchment", "in.csv", "r1.txt",
              "r2.txt", "r3.txt", "r4.txt", static_cast<char*>(nullptr));
      std::_Exit(5);
    }
    auto lib = platform::LoadLibraryFromPath(std::string(CATCHMENT_TEST_LIBS) + "/fake/libTarvoMod.so");
    auto entry = reinterpret_cast<TarvoModFunction>(lib.EntryPoint("TarvoMod"));
    if (entry == nullptr) std::_Exit(3);
    entry("in.csv", 6, "r1.txt", 6, "r2.txt", 6, "r3.txt", 6, "r4.txt", 6);
    std::_Exit(0);
  }
  int status = 0;
  rusage usage{};
  if (::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return usage.ru_maxrss;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kFreedMemoryIsHeld = true;  // the address sanitizer holds freed blocks in quarantine
#else
constexpr bool kFreedMemoryIsHeld = false;
#endif

TEST(CatchmentMemory, PeakDoesNotGrowWithTheParcels) {
  if (kFreedMemoryIsHeld) GTEST_SKIP() << "freed memory is held back in this build, so the peak grows with any work";
  constexpr long kFew = 2000, kMany = 20000;  // the larger input table is about 7.7 MB more
  constexpr long kMarginKiB = 2048;
  const fs::path few = Catchment(kFew), many = Catchment(kMany);
  ASSERT_GT(fs::file_size(many / "in.csv") - fs::file_size(few / "in.csv"), 3u * kMarginKiB * 1024);
  for (Runner runner : {Runner::Driver, Runner::Host}) {
    const char* what = runner == Runner::Host ? "tarvo catchment" : "the driver";
    const long fewKiB = PeakKiB(few, runner), manyKiB = PeakKiB(many, runner);
    ASSERT_GT(fewKiB, 0) << what;
    ASSERT_GT(manyKiB, 0) << what;
    EXPECT_EQ(testing::ReadLines(many / "r4.txt").size(), static_cast<size_t>(kMany) + 1) << what;
    EXPECT_LT(manyKiB - fewKiB, kMarginKiB) << what << ": " << fewKiB << " KiB for " << kFew << " parcels, "
                                            << manyKiB << " KiB for " << kMany;
  }
}

}  // namespace
}  // namespace tarvo::catchment
