#pragma once
// Test helpers: a scratch directory as the current directory (the libraries write their
// diagnostic tables there), small files, and the reach-load entry points loaded as a host does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/library_loader.h"
#include "tests/support/work_dir.h"
#include "tarvo/rQuorrelN.h"
#include "tarvo/rQuorrelP.h"

namespace tarvo::reaches::testing {

using ReachLoad3 = rquorrelPFunction;
using ReachLoad2 = rQuorrelNFunction;

inline void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline std::vector<std::string> ReadLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path, std::ios::binary);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

inline std::vector<std::string> SplitCommas(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream s(line);
  for (std::string f; std::getline(s, f, ',');) fields.push_back(f);
  return fields;
}

// Runs each test in a fresh directory of its own.
class ScratchDirTest : public ::testing::Test {
 protected:
  void SetUp() override { work_.emplace(); }
  void TearDown() override { work_.reset(); }

  template <class Fn>
  Fn Load(const char* deliverable, const char* entry) {
    std::string error;
    lib_ = platform::LoadLibraryFromPath(std::string(TARVO_LIB_DIR) + "/lib" + deliverable + ".so", &error);
    EXPECT_TRUE(lib_.IsLoaded()) << error;
    auto fn = reinterpret_cast<Fn>(lib_.EntryPoint(entry));
    EXPECT_NE(fn, nullptr) << entry;
    return fn;
  }

  // Standard error of one call.
  template <class Call>
  std::string Stderr(Call call) {
    ::testing::internal::CaptureStderr();
    call();
    return ::testing::internal::GetCapturedStderr();
  }

  std::optional<tarvo::testing::WorkDir> work_;
  platform::LoadedLibrary lib_;
};

}  // namespace tarvo::reaches::testing
