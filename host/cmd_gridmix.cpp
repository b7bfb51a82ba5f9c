// `tarvo gridmix`: the land-use grid overlay under "gmix.txt" in the current directory.
#include <cstdint>
#include <iostream>

#include "host/command.h"
#include "tarvo/gridmix.h"

namespace tarvo::host {
namespace {


CommandRegistration reg(600, [](CLI::App& app) {
  auto* cmd = app.add_subcommand("gridmix", "Overlay land-use rasters and tally zones under gmix.txt");
  cmd->callback([] {
    std::string error;
    auto lib = LoadDeliverable("gridmix", error);
    auto entry = reinterpret_cast<gridMixFunction>(lib.EntryPoint("gridMix"));
    if (entry == nullptr) {
      std::cerr << "gridmix cannot be loaded: " << error << '\n';
      SetExitCode(kExitUsage);
      return;
    }
    const int32_t unused[2] = {0, 0};
    const std::string errors = CallCatchingErrors([&] { entry(&unused[0], &unused[1]); });
    // The overlay ends every refusal with one of these; other lines are notes.
    const bool failed = errors.find("; the overlay ends here") != std::string::npos ||
                        errors.find("gridMix: the overlay ended early") != std::string::npos;
    SetExitCode(failed ? kExitFailed : kExitOk);
  });
  cmd->footer(kExitCodesHelp);
});

}  // namespace
}  // namespace tarvo::host
