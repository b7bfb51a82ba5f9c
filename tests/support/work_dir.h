#pragma once
// A fresh directory for one test, made the current directory while the test runs (the numerical
// libraries read and write fixed names there), and removed afterwards with everything in it.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/library_loader.h"

namespace tarvo::testing {

class WorkDir {
 public:
  WorkDir() : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarvo-test-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
    std::filesystem::current_path(path_);
  }
  WorkDir(const WorkDir&) = delete;
  WorkDir& operator=(const WorkDir&) = delete;
  ~WorkDir() {
    std::error_code ec;
    std::filesystem::current_path(previous_, ec);
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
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
