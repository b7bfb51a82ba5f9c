#pragma once
// Scratch folders, whole-file reads and writes, and deliverables loaded as a host loads them.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/library_loader.h"

namespace tarvo::testing {

// A fresh folder of a unique name in the system temporary folder, removed with everything in it
// when the object goes. The one way tests and benchmarks make scratch folders: no fixed names in
// the temporary folder, so runs in parallel or left behind by a crash never meet.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarvo-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// A TempDir made the current directory while it exists (the numerical libraries read and write
// fixed names there).
class WorkDir : public TempDir {
 public:
  WorkDir() : previous_(std::filesystem::current_path()) { std::filesystem::current_path(path()); }
  ~WorkDir() {
    std::error_code ec;
    std::filesystem::current_path(previous_, ec);
  }

 private:
  std::filesystem::path previous_;
};

inline void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A deliverable loaded from the build's library folder, as a host loads it.
inline platform::LoadedLibrary LoadDeliverable(const std::string& name) {
  return platform::LoadLibraryFromPath(std::string(TARVO_LIB_DIR) + "/lib" + name + ".so");
}

}  // namespace tarvo::testing
