#include "overlay_files/scratch_raster.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>
#include "tests/support/work_dir.h"

namespace tarvo::overlay {
namespace {

namespace fs = std::filesystem;

// A scratch raster larger than the room left on its disk is refused when it is made. Written
// through its mapping instead, the first page without a block would end the host process with a
// bus error. The small disk is a private tmpfs, which needs a mount namespace of its own.
TEST(ScratchRaster, LargerThanTheDiskIsRefusedNotFaulted) {
  constexpr int kSkip = 77, kRefused = 0, kMade = 1, kCopyFailed = 2;
  constexpr int64_t kColumns = 1000, kRows = 1000;  // 4 MB of cells against a 64 kB disk
  const tarvo::testing::TempDir temp;
  const fs::path dir = temp.path();
  fs::create_directories(dir / "disk");
  const fs::path base = dir / "base.bin";
  {
    std::FILE* f = std::fopen(base.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    const std::vector<int32_t> row(kColumns, 1);
    for (int64_t r = 0; r < kRows; ++r) std::fwrite(row.data(), sizeof(int32_t), row.size(), f);
    std::fclose(f);
  }
  std::fflush(nullptr);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", (dir / "disk").c_str(), "tmpfs", 0, "size=64k") != 0) {
      std::_Exit(kSkip);
    }
    std::FILE* in = std::fopen(base.c_str(), "rb");
    ScratchRaster scratch;
    std::string error;
    if (!scratch.Create((dir / "disk").string(), kColumns, kRows, kRows, error)) std::_Exit(kRefused);
    const bool copied = in != nullptr && scratch.CopyRows(in, 10000000, error);
    std::_Exit(copied ? kMade : kCopyFailed);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == kSkip) GTEST_SKIP() << "no private tmpfs can be mounted here";
  EXPECT_EQ(WEXITSTATUS(status), kRefused);
}

}  // namespace
}  // namespace tarvo::overlay
