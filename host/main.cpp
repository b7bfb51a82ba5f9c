#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <vector>

#include "host/command.h"

namespace tarvo::host {
namespace {

struct Entry {
  int order;
  CommandSetup setup;
};

std::vector<Entry>& Registry() {
  static std::vector<Entry> entries;
  return entries;
}

std::string& LibDir() {
  static std::string dir;
  return dir;
}

int& ExitCode() {
  static int code = 0;
  return code;
}

}  // namespace

CommandRegistration::CommandRegistration(int order, CommandSetup setup) {
  Registry().push_back({order, std::move(setup)});
}

void SetExitCode(int code) { ExitCode() = code; }

platform::LoadedLibrary LoadDeliverable(const std::string& deliverable, std::string& error) {
  std::string dir = LibDir();
  if (dir.empty()) {
    // build/bin/tarvo finds build/lib/lib<Deliverable>.so beside its real file, also when it was
    // started through a symbolic link.
    std::error_code ec;
    const auto self = std::filesystem::canonical("/proc/self/exe", ec);
    dir = ec ? platform::ModuleDirectory(reinterpret_cast<const void*>(&LoadDeliverable))
             : self.parent_path().string() + "/";
    dir += "../lib/";
  } else if (dir.back() != '/') {
    dir += '/';
  }
  return platform::LoadLibraryFromPath(dir + "lib" + deliverable + ".so", &error);
}

std::string CallCatching(int fd, const std::function<void()>& call) {
  std::fflush(nullptr);
  std::cout.flush();
  std::cerr.flush();
  std::FILE* caught = std::tmpfile();
  const int saved = caught != nullptr ? ::dup(fd) : -1;
  if (saved < 0 || ::dup2(::fileno(caught), fd) < 0) {
    if (saved >= 0) ::close(saved);
    if (caught != nullptr) std::fclose(caught);
    call();  // nothing can be caught: the messages go straight through
    return {};
  }
  call();
  std::fflush(nullptr);
  std::cout.flush();
  std::cerr.flush();
  ::dup2(saved, fd);
  ::close(saved);
  std::string text;
  std::rewind(caught);
  char buf[4096];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, caught)) > 0;) text.append(buf, n);
  std::fclose(caught);
  std::cerr << text << std::flush;
  return text;
}

}  // namespace tarvo::host

int main(int argc, char** argv) {
  using namespace tarvo::host;
  CLI::App app{"tarvo: land use and water quality models of river catchments"};
  app.set_version_flag("--version", std::string("tarvo ") + TARVO_VERSION);
  app.add_option("--lib-dir", tarvo::host::LibDir(), "Folder holding the model libraries (default: ../lib beside this program)");
  app.require_subcommand(0, 1);
  app.fallthrough();  // --lib-dir may also follow the subcommand
  app.footer(kExitCodesHelp);

  auto& entries = tarvo::host::Registry();
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
  for (auto& entry : entries) entry.setup(app);

  // A negative infinity or NaN ("-inf") would be read as an option and shift every argument
  // after it; "--" before it keeps it and what follows positional.
  std::vector<std::string> args(argv + 1, argv + argc);
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a.size() < 2 || a[0] != '-' || std::isdigit(static_cast<unsigned char>(a[1])) || a[1] == '.') continue;
    char* end = nullptr;
    std::strtod(a.c_str(), &end);
    if (end != a.c_str() && *end == '\0') {
      args.insert(args.begin() + static_cast<std::ptrdiff_t>(i), "--");
      break;
    }
  }
  std::reverse(args.begin(), args.end());  // CLI11 takes the arguments last first
  try {
    app.parse(args);
  } catch (const CLI::ParseError& e) {
    // --help and --version end well; every argument error is a usage error.
    return app.exit(e) == 0 ? kExitOk : kExitUsage;
  } catch (const std::exception& e) {
    // Whatever a subcommand did not foresee ends it with its reason, never with an abort.
    std::cerr << "tarvo: " << e.what() << '\n';
    return kExitFailed;
  }
  if (argc == 1) {
    std::cout << app.help();
    return 0;
  }
  return tarvo::host::ExitCode();
}
