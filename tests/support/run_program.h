#pragma once
// A program run as a script runs it, for the tests of the host: its exit status, standard output
// and standard error apart, and the files around it before and after.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/support/work_dir.h"

namespace tarvo::testing {

struct Outcome {
  int status = -1;  // -1: ended by a signal
  std::string out;  // standard output
  std::string err;  // standard error
};

// `command` is a shell command line.
inline Outcome RunProgram(const std::string& command) {
  static const TempDir scratch;  // standard error goes here, not into the folder under test
  const std::string errFile = scratch.File("stderr.txt");
  Outcome o;
  std::FILE* pipe = popen((command + " 2>" + errFile).c_str(), "r");
  if (pipe == nullptr) return o;
  char buf[4096];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) o.out.append(buf, n);
  const int status = pclose(pipe);
  o.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  o.err = ReadFile(errFile);
  return o;
}

// What each file is and holds, so that a run can be shown to have changed none of them: a device
// or a folder must stay what it is, a file must keep its bytes.
inline std::map<std::string, std::string> Snapshot(const std::vector<std::string>& paths) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> files;
  for (const std::string& p : paths) {
    std::error_code ec;
    const fs::file_type type = fs::symlink_status(p, ec).type();
    files[p] = std::to_string(static_cast<int>(type)) + ":" +
               (type == fs::file_type::regular || type == fs::file_type::symlink ? ReadFile(p) : "");
  }
  return files;
}

}  // namespace tarvo::testing
