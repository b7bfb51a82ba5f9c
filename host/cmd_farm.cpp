// `tarvo farm`: one call of the farm model as a host makes it, run in the current directory (which
// must hold "FrvTarvo.dat").
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>

#include "host/arguments.h"
#include "host/command.h"
#include "tarvo/FrvTarvo.h"

namespace tarvo::host {
namespace {


// Turns fourteen command-line values into one call of the farm model library, and the answer into
// printed text and an exit status. The parser writes the values into one shared struct; the
// callback then runs the model with them and hands the returned status to SetExitCode. Parsing has
// to come first, since the run takes no parameters and reads the struct directly.
struct FarmArguments {
  int32_t scenario = 0, region = 0, soilOrder = 0, topography = 0, soilDepth = 0, supplementType = 0,
          tableSource = 0;
  double rainfall = 0, dairyCows = 0, sheep = 0, beef = 0, deer = 0, extraN = 0, supplement = 0;
};

// The options below bind to these fields by reference, so the struct must outlive the setup
// lambda; static storage gives it that.
FarmArguments args;

// Returns the exit status: 2 when the library or its entry point is not available, 1 when the
// model refuses the call, 0 otherwise.
int RunFarm() {
  std::string error;
  auto lib = LoadDeliverable("FrvTarvo", error);
  if (!lib.IsLoaded()) {
    std::cerr << "tarvo farm: " << error << '\n';
    return 2;
  }
  auto entry = reinterpret_cast<TarvoFrvFunction>(lib.EntryPoint("TarvoFrv"));
  if (entry == nullptr) {
    std::cerr << "tarvo farm: the farm model library has no entry point TarvoFrv\n";
    return 2;
  }
  double n = 0.0, p = 0.0;
  uint8_t message[256] = {};
  // Arguments go by position, and swapped neighbours of one type would still compile. Rainfall
  // sits between topography and soil depth here, unlike in the struct.
  const int32_t result = entry(args.scenario, args.region, args.soilOrder, args.topography, args.rainfall,
                               args.soilDepth, args.dairyCows, args.sheep, args.beef, args.deer, args.extraN,
                               args.supplement, args.supplementType, args.tableSource, &n, &p, message);
  // Byte 0 holds the length and the text starts at byte 1, so no terminator is needed. A length of
  // 5 takes bytes 1 to 5; the largest, 255, ends at the last byte of the buffer.
  const std::string text(reinterpret_cast<const char*>(message + 1), message[0]);
  std::cout << "result: " << result << '\n';
  if (result != 0) {
    std::cout << "N: " << n << " kg N/ha/yr\n";
    std::cout << "P: " << p << " kg P/ha/yr\n";
    std::cout << "message: " << text << '\n';
  } else {
    std::cerr << "message: " << text << '\n';  // the reason it refused
  }
  std::error_code ec;
  // The error_code overloads report a failed lookup without throwing, and the hint is added only
  // to a refusal.
  if (result == 0 && !std::filesystem::exists("FrvTarvo.dat", ec))
    std::cerr << "tarvo farm: the model reads FrvTarvo.dat from the folder it runs in, "
              << std::filesystem::current_path(ec).string() << "; it is not there\n";
  // The model returns 0 for a refusal, the reverse of an exit status, so 0 becomes 1 and any other
  // value 0.
  return result == 0 ? 1 : 0;
}

CommandRegistration reg(100, [](CLI::App& app) {
  auto* cmd = app.add_subcommand("farm", "Run the farm model (TarvoFrv) on one set of catchment parameters");
  // Names without dashes are positional and are filled in the order they are added, so moving one
  // of these calls changes the command line.
  cmd->add_option("scenario", args.scenario,
                  "Farm scenario: 1 dairy, 2 sheep and beef, 3 hill sheep and beef, 4 sheep and beef at the "
                  "lowest stocking, 5 deer, 0 from the animal numbers")
      ->transform(kWholeNumber)
      ->required();
  cmd->add_option("region", args.region, "Catchment region 1..15")->transform(kWholeNumber)
      ->required();
  cmd->add_option("soil-order", args.soilOrder, "Soil order 1..14")->transform(kWholeNumber)
      ->required();
  cmd->add_option("topography", args.topography, "Topography class 1..4")->transform(kWholeNumber)
      ->required();
  cmd->add_option("rainfall", args.rainfall, "Annual rainfall, mm/yr (400..6000)")
      ->check(kRealNumber)
      ->required();
  cmd->add_option(
         "soil-depth", args.soilDepth,
         "Soil depth class: 1 deep, 2 soil matrix from 30 cm, 3 stony from 30 cm, 4 stony from 15 cm")
      ->transform(kWholeNumber)
      ->required();
  cmd->add_option("dairy-cows", args.dairyCows, "Dairy cows, cows/ha")->check(kRealNumber)->required();
  cmd->add_option("sheep", args.sheep, "Sheep, head/ha")->check(kRealNumber)->required();
  cmd->add_option("beef", args.beef, "Beef cattle, head/ha")->check(kRealNumber)->required();
  cmd->add_option("deer", args.deer, "Deer, head/ha")->check(kRealNumber)->required();
  cmd->add_option("extra-n", args.extraN, "Extra fertiliser N, kg N/ha/yr (0..400)")
      ->check(kRealNumber)
      ->required();
  cmd->add_option("supplement", args.supplement, "Imported supplement, t DM/ha/yr (0..5)")
      ->check(kRealNumber)
      ->required();
  cmd->add_option("supplement-type", args.supplementType, "Supplement type: 2 silage, otherwise hay")
      ->transform(kWholeNumber)
      ->required();
  cmd->add_option("table-source", args.tableSource,
                  "Regional tables: 1 or more read \"FrvTarvo.dat\", 0 or less use the built-in tables")
      ->transform(kWholeNumber)
      ->required();
  cmd->footer(
      "The model reads \"FrvTarvo.dat\" from the folder it is run in; the file must be there whichever regional "
      "tables are used.\nExit status: 0 the model returned its losses, 1 it refused the call (the message says "
      "why), 2 bad arguments or the library cannot be loaded.");
  cmd->callback([] { SetExitCode(RunFarm()); });
});

}  // namespace
}  // namespace tarvo::host
