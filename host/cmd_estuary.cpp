// `tarvo estuary <number> <Q> <V> <P> <b>`: dilution factor and time result of one estuary, from
// "EstuaryInputs2.csv" in the current directory; the report goes to "testuary.out".
#include <unistd.h>

#include <iostream>
#include <memory>

#include "host/arguments.h"
#include "host/command.h"
#include "host/file_checks.h"
#include "tarvo/TARVOestuary2016.h"

namespace tarvo::host {
namespace {

constexpr const char* kTableFile = "EstuaryInputs2.csv";
constexpr const char* kReportFile = "testuary.out";

struct EstuaryOptions {
  float number = 0.0f, Q = 0.0f, V = 0.0f, P = 0.0f, b = -1.0f;
};

void RunEstuary(const EstuaryOptions& o) {
  // The report is rewritten from its start: it must not be the table it is made from.
  if (const std::string refused = RefusedOutput({{"the report", kReportFile}},
                                                {{"the estuary table", kTableFile}}, OutputKind::AnyFile);
      !refused.empty()) {
    std::cerr << "tarvo estuary: " << refused << "; nothing was run\n";
    SetExitCode(kExitFailed);
    return;
  }
  std::string error;
  auto lib = LoadDeliverable("TARVOestuary2016", error);
  auto entry = reinterpret_cast<TARVOestuaryFunction>(lib.EntryPoint("TARVOestuary"));
  if (entry == nullptr) {
    std::cerr << "TARVOestuary2016 cannot be loaded: " << error << '\n';
    SetExitCode(kExitUsage);
    return;
  }
  float D = 0.0f, R = 0.0f;
  // The model writes its messages to standard output; they go to standard error, beside the host's.
  CallCatching(STDOUT_FILENO, [&] { entry(&o.number, &o.Q, &o.V, &o.P, &o.b, &D, &R); });
  std::cout << "dilution factor " << D << '\n' << "time result (hours) " << R << '\n';
  if (D == -1.0f) SetExitCode(kExitFailed);  // not in the table, or no finite dilution
}

CommandRegistration reg(500, [](CLI::App& app) {
  auto options = std::make_shared<EstuaryOptions>();
  auto* cmd = app.add_subcommand("estuary", "Dilution factor of an estuary of EstuaryInputs2.csv");
  cmd->add_option("number", options->number, "Estuary number")->check(kSingleNumber)->required();
  cmd->add_option("Q", options->Q, "River flow")->check(kSingleNumber)->required();
  cmd->add_option("V", options->V, "Volume")->check(kSingleNumber)->required();
  cmd->add_option("P", options->P, "Tidal prism")->check(kSingleNumber)->required();
  cmd->add_option("b", options->b, "Return-flow fraction (negative: computed)")
      ->check(kSingleNumber)
      ->capture_default_str();
  cmd->footer(kExitCodesHelp);
  cmd->callback([options] { RunEstuary(*options); });
});

}  // namespace
}  // namespace tarvo::host
