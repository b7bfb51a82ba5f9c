#pragma once
// A scratch directory for one benchmark, made the current directory while it exists.
#include <unistd.h>

#include <filesystem>
#include <string>

namespace tarvo::bench {

class BenchDir {
 public:
  BenchDir() : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarvo-bench-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
    std::filesystem::current_path(path_);
  }
  BenchDir(const BenchDir&) = delete;
  BenchDir& operator=(const BenchDir&) = delete;
  ~BenchDir() {
    std::error_code ec;
    std::filesystem::current_path(previous_, ec);
    std::filesystem::remove_all(path_, ec);
  }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

}  // namespace tarvo::bench
