// `tarvo reach-load P|N|E|S REACHFILE PARAMFILE OUTFILE [COUNTS...]`: routes phosphorus,
// nitrogen, E. coli or sediment loads down a reach network by calling the constituent's library
// as a host does. The phosphorus library takes three counts (sources, delivery variables,
// attributes), the others two.
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "host/arguments.h"
#include "host/command.h"
#include "host/file_checks.h"
#include "tarvo/rQuorrelN.h"
#include "tarvo/rQuorrelP.h"

namespace tarvo::host {
namespace {


struct Constituent {
  const char* letter;
  const char* deliverable;
  const char* entry;
  std::size_t counts;
  const char* diagnosticFile;  // written in the current directory beside the load table; null: none
};
const Constituent kConstituents[] = {
    {"P", "rQuorrelP", "rquorrelP", 3, "quorrelP.dat"},
    {"N", "rQuorrelN", "rQuorrelN", 2, "quorreln.dat"},
    {"E", "rQuorrelE", "rQuorrelE", 2, nullptr},
    {"S", "rQuorrelS", "rQuorrelS", 2, "quorrelS.dat"},
};
const char* const kCountNames[] = {"source", "delivery variable", "attribute"};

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
  // The library reads a negative count as 0; none is meant.
  for (std::size_t i = 0; i < a.counts.size(); ++i) {
    if (a.counts[i] >= 0) continue;
    std::cerr << "reach-load: the " << kCountNames[i] << " count is " << a.counts[i]
              << "; a count is 0 or more\n";
    return kExitUsage;
  }
  std::vector<NamedFile> outputs = {{"the load table", a.outFile}};
  if (c->diagnosticFile) outputs.push_back({"the diagnostic table", c->diagnosticFile});
  if (const std::string refused =
          RefusedOutput(outputs, {{"the reach file", a.reachFile}, {"the parameter file", a.paramFile}},
                        OutputKind::AnyFile);
      !refused.empty()) {
    std::cerr << "reach-load: " << refused << "; nothing was written\n";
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
  if (errors.find(std::string(c->deliverable) + ": no load table written") == std::string::npos)
    return kExitOk;
  // A file that does not fit the counts is misread from the first line where they part: the
  // library names that line, the counts are named here.
  if (errors.find(", line ") != std::string::npos) {
    std::cerr << "reach-load: the files were read with";
    for (std::size_t i = 0; i < a.counts.size(); ++i)
      std::cerr << (i == 0 ? " " : ", ") << a.counts[i] << ' ' << kCountNames[i]
                << (a.counts[i] == 1 ? "" : "s");
    std::cerr << "; check the counts against the files\n";
  }
  return kExitFailed;
}

CommandRegistration reg(300, [](CLI::App& app) {
  static Args args;
  auto* cmd = app.add_subcommand("reach-load", "Route reach loads down a network (P, N, E or S library)");
  cmd->add_option("constituent", args.constituent, "P phosphorus, N nitrogen, E E. coli, S sediment")
      ->required();
  cmd->add_option("reachfile", args.reachFile, "Reach file in hydrological order")->required();
  cmd->add_option("paramfile", args.paramFile, "Parameter file")->required();
  cmd->add_option("outfile", args.outFile, "Load table to write")->required();
  cmd->add_option("counts", args.counts, "Sources, delivery variables (and for P attributes)")
      ->transform(kWholeNumber)
      ->required();
  cmd->footer(kExitCodesHelp);
  cmd->callback([] { SetExitCode(RunReachLoad(args)); });
});

}  // namespace
}  // namespace tarvo::host
