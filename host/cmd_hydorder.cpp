// `tarvo order S|P <input> <output> <counts>`: a reach table written in sequence-number order by
// hydOrderS (one count: reals per record) or hydOrderP (three counts: the array lengths).
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "host/arguments.h"
#include "host/command.h"
#include "host/file_checks.h"
#include "tarvo/hydOrderP.h"
#include "tarvo/hydOrderS.h"

namespace tarvo::host {
namespace {


// Checks one request to reorder a reach table, then passes it to one of two libraries that differ
// in how many counts they take. The parser fills the options, and the run tests the counts, then
// the output path, and only then loads the library and calls it. Success is read from the text the
// library writes to standard error, because its entry points return nothing.
struct OrderOptions {
  std::string layout;
  std::string input;
  std::string output;
  std::vector<int32_t> counts;
};

void RunOrder(const OrderOptions& o) {
  const bool sediment = o.layout == "S";
  // This check also guards the call below, which takes the address of counts[1] and counts[2] for
  // P.
  const size_t countsNeeded = sediment ? 1 : 3;
  if (o.counts.size() != countsNeeded) {
    std::cerr << "order " << o.layout << " takes " << countsNeeded << (sediment ? " count" : " counts")
              << '\n';
    SetExitCode(kExitUsage);
    return;
  }
  // A record of S has reals; the three arrays of P may be empty.
  for (std::size_t i = 0; i < o.counts.size(); ++i) {
    // The lowest count allowed is 1 for S and 0 for P. With P and counts 4 0 -2, the loop stops at
    // i = 2 and reports array length 3.
    if (o.counts[i] >= (sediment ? 1 : 0)) continue;
    std::cerr << "order " << o.layout << ": "
              << (sediment ? "the count of reals" : "array length " + std::to_string(i + 1)) << " is "
              << o.counts[i] << (sediment ? "; it must be at least 1\n" : "; it must be 0 or more\n");
    SetExitCode(kExitUsage);
    return;
  }
  // Tested before the library is loaded, so a refused run leaves the existing files untouched.
  if (const std::string refused =
          RefusedOutput({{"the output", o.output}}, {{"the input", o.input}}, OutputKind::AnyFile);
      !refused.empty()) {
    std::cerr << "order " << o.layout << ": " << refused << "; nothing was written\n";
    SetExitCode(kExitUsage);
    return;
  }
  // One name serves as the library to load, the symbol to look up and the prefix of the closing
  // line searched for below.
  const std::string name = sediment ? "hydOrderS" : "hydOrderP";
  std::string error;
  auto lib = LoadDeliverable(name, error);
  void* entry = lib.EntryPoint(name.c_str());
  if (entry == nullptr) {
    std::cerr << name << " cannot be loaded: " << error << '\n';
    SetExitCode(kExitUsage);
    return;
  }
  // The paths are passed as a pointer and a length, and the counts by address.
  const auto inLength = static_cast<int32_t>(o.input.size());
  const auto outLength = static_cast<int32_t>(o.output.size());
  const std::string errors = CallCatchingErrors([&] {
    if (sediment) {
      reinterpret_cast<hydOrderSFunction>(entry)(o.input.data(), inLength, o.output.data(), outLength, &o.counts[0]);
    } else {
      reinterpret_cast<hydOrderPFunction>(entry)(o.input.data(), inLength, o.output.data(), outLength, &o.counts[0],
                                         &o.counts[1], &o.counts[2]);
    }
  });
  // Notes (duplicate sequence numbers) still give a table; this closing line says none was written.
  const bool ordered = errors.find(name + ": the reach table could not be ordered") == std::string::npos;
  SetExitCode(ordered ? kExitOk : kExitFailed);
}

CommandRegistration reg(400, [](CLI::App& app) {
  // The callback's copy of this pointer keeps the struct alive after the setup returns; the
  // options hold only references into it.
  auto options = std::make_shared<OrderOptions>();
  auto* cmd = app.add_subcommand("order", "Write a reach table in increasing sequence-number order");
  cmd->add_option("layout", options->layout, "S: n reals per record; P: six reals and three arrays")
      ->required()
      ->check(CLI::IsMember({"S", "P"}));
  cmd->add_option("input", options->input, "Reach table to order")->required();
  cmd->add_option("output", options->output, "Ordered reach table to write")->required();
  // How many counts are needed depends on the layout, so RunOrder checks that after parsing.
  cmd->add_option("counts", options->counts, "S: the count of reals; P: the three array lengths")
      ->transform(kWholeNumber)
      ->required();
  cmd->footer(kExitCodesHelp);
  cmd->callback([options] { RunOrder(*options); });
});

}  // namespace
}  // namespace tarvo::host
