// `tarvo reach-load P|N|E|S REACHFILE PARAMFILE OUTFILE [COUNTS...]`: routes phosphorus,
// nitrogen, E. coli or sediment loads down a reach network by calling the constituent's library
// as a host does. The phosphorus library takes three counts (sources, delivery variables,
// attributes), the others two.
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "host/command.h"
#include "tarvo/rQuorrelN.h"
#include "tarvo/rQuorrelP.h"

namespace tarvo::host {
namespace {


struct Constituent {
  const char* letter;
  const char* deliverable;
  const char* entry;
  std::size_t counts;
};
const Constituent kConstituents[] = {
    {"P", "rQuorrelP", "rquorrelP", 3},
    {"N", "rQuorrelN", "rQuorrelN", 2},
    {"E", "rQuorrelE", "rQuorrelE", 2},
    {"S", "rQuorrelS", "rQuorrelS", 2},
};

struct Args {
  std::string constituent, reachFile, paramFile, outFile;
  std::vector<int32_t> counts;
};

int RunReachLoad(const Args& a) {
  const Constituent* c = nullptr;
  for (const auto& k : kConstituents)
    if (a.constituent == k.letter) c = &k;
  if (!c) {
    std::cerr << "reach-load: the constituent is one of P, N, E, S\n";
    return 2;
  }
  if (a.counts.size() != c->counts) {
    std::cerr << "reach-load: " << c->letter << " takes " << c->counts
              << (c->counts == 3 ? " counts (sources, delivery variables, attributes)"
                                 : " counts (sources, delivery variables)")
              << ", " << a.counts.size() << " given\n";
    return kExitUsage;
  }
  std::vector<int32_t> counts = a.counts;
  counts.resize(3, 0);
  std::string error;
  auto lib = LoadDeliverable(c->deliverable, error);
  void* entry = lib.IsLoaded() ? lib.EntryPoint(c->entry) : nullptr;
  if (!entry) {
    std::cerr << "reach-load: cannot load " << c->entry << " from " << c->deliverable << ": " << error
              << '\n';
    return kExitUsage;
  }
  auto len = [](const std::string& s) { return static_cast<int32_t>(s.size()); };
  const std::string errors = CallCatchingErrors([&] {
    if (c->counts == 3)
      reinterpret_cast<rquorrelPFunction>(entry)(a.reachFile.data(), len(a.reachFile), a.paramFile.data(),
                                          len(a.paramFile), a.outFile.data(), len(a.outFile), &counts[0],
                                          &counts[1], &counts[2]);
    else  // N, E and S share one form
      reinterpret_cast<rQuorrelNFunction>(entry)(a.reachFile.data(), len(a.reachFile), a.paramFile.data(),
                                          len(a.paramFile), a.outFile.data(), len(a.outFile), &counts[0],
                                          &counts[1]);
  });
  // Warnings still give a table; this closing line says none was written.
  return errors.find(std::string(c->deliverable) + ": no load table written") == std::string::npos ? kExitOk
                                                                                                   : kExitFailed;
}

CommandRegistration reg(300, [](CLI::App& app) {
  static Args args;
  auto* cmd = app.add_subcommand("reach-load", "Route reach loads down a network (P, N, E or S library)");
  cmd->add_option("constituent", args.constituent, "P phosphorus, N nitrogen, E E. coli, S sediment")
      ->required();
  cmd->add_option("reachfile", args.reachFile, "Reach file in hydrological order")->required();
  cmd->add_option("paramfile", args.paramFile, "Parameter file")->required();
  cmd->add_option("outfile", args.outFile, "Load table to write")->required();
  cmd->add_option("counts", args.counts, "Sources, delivery variables (and for P attributes)")->required();
  cmd->footer(kExitCodesHelp);
  cmd->callback([] { SetExitCode(RunReachLoad(args)); });
});

}  // namespace
}  // namespace tarvo::host
