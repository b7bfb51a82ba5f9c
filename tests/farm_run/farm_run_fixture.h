#pragma once
// Shared pieces of the farm-run tests: a scratch working directory (the farm model reads
// "FrvTarvo.dat" from the current directory) and the library start-up.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "farm/data/model_state.h"
#include "farm/run/farm_entry.h"
#include "tests/support/farm_state.h"
#include "tests/support/work_dir.h"

namespace tarvo::farm::testing {

inline std::string BuiltInTableFile() { return std::string(TARVO_TEST_DATA) + "/farm_run/FrvTarvo.dat"; }

// Makes a fresh directory the current directory for the life of the object.
class ScopedWorkDir {
 public:
  ScopedWorkDir() = default;
  ScopedWorkDir(const ScopedWorkDir&) = delete;
  ScopedWorkDir& operator=(const ScopedWorkDir&) = delete;

  void CopyBuiltInTables() const { std::filesystem::copy_file(BuiltInTableFile(), Path() / "FrvTarvo.dat"); }
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(Path() / name, std::ios::binary) << text;
  }
  const std::filesystem::path& Path() const { return dir_.path(); }

 private:
  tarvo::testing::WorkDir dir_;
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
