#include <algorithm>
#include <cstdio>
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
    // build/bin/tarvo finds build/lib/lib<Deliverable>.so
    dir = platform::ModuleDirectory(reinterpret_cast<const void*>(&LoadDeliverable)) + "../lib/";
  } else if (dir.back() != '/') {
    dir += '/';
  }
  return platform::LoadLibraryFromPath(dir + "lib" + deliverable + ".so", &error);
}

}  // namespace tarvo::host

int main(int argc, char** argv) {
  using namespace tarvo::host;
  CLI::App app{"tarvo: land use and water quality models of river catchments"};
  app.set_version_flag("--version", std::string("tarvo ") + TARVO_VERSION);
  app.add_option("--lib-dir", tarvo::host::LibDir(), "Folder holding the model libraries (default: ../lib beside this program)");
  app.require_subcommand(0, 1);

  auto& entries = tarvo::host::Registry();
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
  for (auto& entry : entries) entry.setup(app);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  }
  if (argc == 1) {
    std::cout << app.help();
    return 0;
  }
  return tarvo::host::ExitCode();
}
