// `tarvo libraries`: which model libraries this installation can load.
#include <iostream>

#include "host/command.h"

namespace tarvo::host {
namespace {

const char* const kDeliverables[] = {"FrvTarvo", "TarvoMod", "rQuorrelP", "rQuorrelN", "rQuorrelE",
                                     "rQuorrelS", "hydOrderS", "hydOrderP", "TARVOestuary2016", "gridmix"};

CommandRegistration reg(1000, [](CLI::App& app) {
  auto* cmd = app.add_subcommand("libraries", "List the model libraries and whether each one loads");
  cmd->callback([] {
    for (const char* name : kDeliverables) {
      std::string error;
      auto lib = LoadDeliverable(name, error);
      std::cout << name << ": " << (lib.IsLoaded() ? "found" : "not built") << '\n';
    }
  });
});

}  // namespace
}  // namespace tarvo::host
