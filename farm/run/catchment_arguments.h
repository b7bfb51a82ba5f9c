#pragma once
// The catchment parameters a host passes to the farm model, and the rules that decide whether they
// describe a farm the model can build.
#include <cstdint>
#include <string>

namespace tarvo::farm {

// Name of the regional parameter table file, looked for in the current directory.
inline constexpr const char* kCatchmentTableFile = "FrvTarvo.dat";

// Validation codes kept beside the message (they never leave the library).
enum CatchmentArgumentCode : int32_t {
  kArgumentsValid = 0,
  kTableFileMissing = 2,
  kScenarioOutOfRange = 10,
  kRegionOutOfRange = 11,
  kSoilOrderOutOfRange = 12,
  kTopographyOutOfRange = 13,
  kRainfallOrDepthOutOfRange = 14,
  kDairyScenarioWithDrystock = 20,
  kDrystockScenarioWithDairy = 21,
  kStockUnitsTooHigh = 22,
  kTooManyDairyCows = 23,
  kTooFewDairyCows = 24,
  kNegativeStockNumber = 25,
  kExtraNOutOfRange = 30,
  kSupplementOutOfRange = 31,
  kSupplementTypeOutOfRange = 32,
};

// Checks the catchment parameters in a fixed order; the first rule that fails sets Code and Message
// and ends the check. Message is cleared first and stays empty when every rule passes.
bool ValidateCatchmentArguments(int32_t Scenario, int32_t Region, int32_t SoilOrder, int32_t Topography,
                                double Rainfall, int32_t SoilDepth, double DairyCows, double Sheep,
                                double Beef, double Deer, double ExtraN, double Supplement,
                                int32_t SupplementType, int32_t& Code, std::string& Message);

}  // namespace tarvo::farm
