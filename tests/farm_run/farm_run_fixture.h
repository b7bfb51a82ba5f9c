#pragma once
// Shared pieces of the farm-run tests: a scratch working directory (the farm model reads
// "FrvTarvo.dat" from the current directory) and the library start-up.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "farm/run/farm_entry.h"

namespace tarvo::farm::testing {

inline std::string BuiltInTableFile() { return std::string(TARVO_TEST_DATA) + "/farm_run/FrvTarvo.dat"; }

// Makes a fresh directory the current directory for the life of the object.
class ScopedWorkDir {
 public:
  ScopedWorkDir() : previous_(std::filesystem::current_path()) {
    dir_ = std::filesystem::temp_directory_path() /
           ("tarvo_farm_run_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    std::filesystem::current_path(dir_);
  }
  ~ScopedWorkDir() {
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  ScopedWorkDir(const ScopedWorkDir&) = delete;
  ScopedWorkDir& operator=(const ScopedWorkDir&) = delete;

  void CopyBuiltInTables() const { std::filesystem::copy_file(BuiltInTableFile(), dir_ / "FrvTarvo.dat"); }
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  const std::filesystem::path& Path() const { return dir_; }

 private:
  static inline int counter_ = 0;
  std::filesystem::path previous_;
  std::filesystem::path dir_;
};

// Lines of the built-in table file, for tests that spoil one of them.
inline std::vector<std::string> BuiltInTableLines() {
  std::ifstream in(BuiltInTableFile());
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

inline std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

// The data classes must be registered before trees are copied; the start-up runs before the first
// test, once every unit of the program has been initialised.
class FarmLibraryEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { ASSERT_TRUE(StartFarmModelLibrary()); }
};
inline ::testing::Environment* const kFarmLibraryEnvironment =
    ::testing::AddGlobalTestEnvironment(new FarmLibraryEnvironment);

}  // namespace tarvo::farm::testing
