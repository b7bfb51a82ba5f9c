// `tarvo libraries`: which model libraries this installation can load.
#include <iostream>

#include "host/command.h"

namespace tarvo::host {
namespace {

// Tries to load each named model library in turn, prints one line for each, and sets a failing
// exit status if one or more did not load.
const char* const kDeliverables[] = {"FrvTarvo", "TarvoMod", "rQuorrelP", "rQuorrelN", "rQuorrelE",
                                     "rQuorrelS", "hydOrderS", "hydOrderP", "TARVOestuary2016", "gridmix"};

CommandRegistration reg(1000, [](CLI::App& app) {
  auto* cmd = app.add_subcommand("libraries", "List the model libraries and whether each one loads");
  cmd->footer("Exit status: 0 every library loads, 1 one or more do not.");
  cmd->callback([] {
    int missing = 0;
    for (const char* name : kDeliverables) {
      std::string error;
      // Only loading is tested; no entry point is looked up or called.
      auto lib = LoadDeliverable(name, error);
      std::cout << name << ": " << (lib.IsLoaded() ? "found" : "not built") << '\n';
      // Counting instead of stopping at the first failure lets the list cover every library.
      missing += lib.IsLoaded() ? 0 : 1;
    }
    SetExitCode(missing == 0 ? kExitOk : kExitFailed);
  });
});

}  // namespace
}  // namespace tarvo::host
