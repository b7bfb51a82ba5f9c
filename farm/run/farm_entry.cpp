#include "farm/run/farm_entry.h"

#include <algorithm>
#include <cfenv>
#include <cstring>
#include <exception>
#include <memory>
#include <string>

#include "farm/data/UdataFarmStructure.h"
#include "farm/data/startup.h"
#include "farm/run/catchment_arguments.h"
#include "farm/run/catchment_farm.h"
#include "farm/run/catchment_tables.h"
#include "farm/run/report_settings.h"
#include "farm/run/run_wrapper.h"
#include "farm/run/scenario_results.h"

namespace tarvo::farm {
namespace {

constexpr int kEntryCase = 1;
constexpr int kEntryCaseKind = 1;
constexpr int kEntryMode = 1;
constexpr int32_t kResultRun = -1;
constexpr int32_t kResultFailed = 0;

constexpr const char* kMsgBuildFailed = "The catchment farm could not be built: ";
constexpr const char* kMsgNotStarted = "The farm model library could not start";
constexpr const char* kMsgCallFailed = "The farm model could not complete the call";

// The farm of the current call; the next call reuses the variable.
std::unique_ptr<TFarmDataV6> CatchmentFarm;

// The entry point's own start-up object: a class with nothing in it that nothing refers to.
struct TFarvelin {};
std::unique_ptr<TFarvelin> Farvelin;

bool Started = false;

// Stops the library when it is unloaded or the program ends. The first start-up makes it, after every
// table and object the stop frees, so that it is destroyed before any of them.
class TStopAtUnload {
 public:
  TStopAtUnload() = default;
  TStopAtUnload(const TStopAtUnload&) = delete;
  TStopAtUnload& operator=(const TStopAtUnload&) = delete;
  ~TStopAtUnload() {
    try {
      StopFarmModelLibrary();
    } catch (...) {
    }
  }
};

// Restores the caller's floating-point environment on every way out of the call.
class FloatingPointGuard {
 public:
  // The run works in the default environment: round to nearest, no flags raised and no trap
  // enabled, so that a floating-point fault of the run is seen in its flags and never as a signal.
  FloatingPointGuard() {
    std::fegetenv(&saved_);
    std::fesetenv(FE_DFL_ENV);
  }
  ~FloatingPointGuard() { std::fesetenv(&saved_); }
  FloatingPointGuard(const FloatingPointGuard&) = delete;
  FloatingPointGuard& operator=(const FloatingPointGuard&) = delete;

 private:
  std::fenv_t saved_;
};

// Builds and runs the validated farm; errors of the build (above all an unreadable table file) end
// the call with their own message, as they come before the run wrapper.
int32_t BuildAndRun(int32_t Scenario, int32_t Region, int32_t SoilOrder, int32_t Topography, double Rainfall,
                    int32_t SoilDepth, double DairyCows, double Sheep, double Beef, double Deer,
                    double ExtraN, double Supplement, int32_t SupplementType, int32_t TableSource,
                    double* NResult, double* PResult, std::string& message) {
  TFarmDataV6& farm = *CatchmentFarm;
  try {
    SetCatchmentEmissionFactors(farm);
    SetCatchmentReportSettings(farm);
    BuildCatchmentFarm(farm, Scenario, Region, SoilOrder, Topography, Rainfall, SoilDepth, DairyCows, Sheep,
                       Beef, Deer, ExtraN, Supplement, SupplementType, TableSource);
  } catch (const CatchmentTableError& error) {
    message = error.what();
    return kResultFailed;
  } catch (const std::exception& error) {
    message = std::string(kMsgBuildFailed) + error.what();
    return kResultFailed;
  }
  int paneCode = 0, errorBlock = 0, errorCase = 0;
  if (!RunCatchmentFarm(farm, kEntryCase, kEntryCaseKind, kEntryMode, paneCode, errorBlock, errorCase,
                        message))
    return kResultFailed;
  double n = 0.0, p = 0.0;
  GetCatchmentResults(n, p);
  if (NResult != nullptr) *NResult = n;
  if (PResult != nullptr) *PResult = p;
  return kResultRun;
}

}  // namespace

bool StartFarmModelLibrary() {
  if (Started) return true;
  if (!FarmLibraryStartup()) return false;
  Farvelin = std::make_unique<TFarvelin>();
  static TStopAtUnload stopAtUnload;
  Started = true;
  return true;
}

void StopFarmModelLibrary() {
  CatchmentFarm.reset();
  Farvelin.reset();
  FarmLibraryShutdown();
  Started = false;
}

bool FarmModelLibraryStarted() { return Started; }

void CopyMessageToBuffer(const std::string& text, uint8_t* buffer) {
  if (buffer == nullptr) return;
  const size_t length = std::min<size_t>(text.size(), kMessageCapacity);
  buffer[0] = static_cast<uint8_t>(length);
  if (length > 0) std::memcpy(buffer + 1, text.data(), length);
}

void SetCatchmentEmissionFactors(TFarmDataV6& Farm) {
  TGHGEmissionFactorsV6& f = *Farm.GetGHGEmissionFactors();
  f.EFN2OUrine = 0.01;
  f.EFN2ODung = 0.01;
  f.EFN2OFert = 0.01;
  f.EFN2OEffSpary = 0.01;
  f.EFN2OEff2pond = 0.001;
  f.EFN2OEffOther = 0.01;
  f.EFN2OIndirectExcrVolat = 0.01;
  f.EFN2OIndirectExcrLeach = 0.025;
  f.EFN2OIndirectBkgdVolat = 0.01;
  f.EFN2OIndirectBkgdLeach = 0.025;
  f.methaneDMIDairy = 21.6;
  f.methaneDMIDairyrep = 21.6;
  f.methaneDMISheep = 20.9;
  f.methaneDMIBeef = 21.6;
  f.methaneDMIDeer = 21.3;
  f.methaneDMIGoats = 20.9;
  f.methaneDMICamelids = 20.9;
  f.methaneDMIHorses = 1.8;
  f.methaneDMIUserDefined = 1.5;
  f.methaneDMIyoungsheep = 16.8;
  f.methaneDungDairy = 0.982;
  f.methaneDungDairyrep = 0.982;
  f.methaneDungSheep = 0.691;
  f.methaneDungBeef = 0.982;
  f.methaneDungDeer = 0.915;
  f.methaneDungDairyGoats = 0.691;
  f.methaneDungOther = 0.691;
  f.EFCO2Diesel = 2.989;
  f.EFCO2Petrol = 2.772;
  f.EFCO2Electricity = 0.271;
  f.EFEnergyDiesel = 36.1;
  f.EFEnergyPetrol = 34.5;
  f.EFEnergyElectricity = 8.21;
  f.GWPmethane = 25;
  f.GWPN2O = 298;
  f.GWPmethaneNZ = 21;
  f.GWPN2ONZ = 310;
  f.GWPoption = 1;
  f.UseFarmN2O = true;
  f.PriceUse = false;
}

void SetCatchmentReportSettings(TFarmDataV6& Farm) {
  TReportSettingsV6& r = *Farm.GetReportSettings();
  r.BenchMarkFarm = 1;
  r.GreenHouseUnits = 1;
  r.TargetEffluent = 150;
  r.FertCostN = DefaultFertiliserCosts[0];
  r.FertCostP = DefaultFertiliserCosts[1];
  r.FertCostK = DefaultFertiliserCosts[2];
  r.FertCostS = DefaultFertiliserCosts[3];
  r.FertCostCa = DefaultFertiliserCosts[4];
  r.FertCostMg = DefaultFertiliserCosts[5];
  r.FertCostNa = DefaultFertiliserCosts[6];
}

int32_t CallTarvoFrv(int32_t Scenario, int32_t Region, int32_t SoilOrder, int32_t Topography, double Rainfall,
                     int32_t SoilDepth, double DairyCows, double Sheep, double Beef, double Deer,
                     double ExtraN, double Supplement, int32_t SupplementType, int32_t TableSource,
                     double* NResult, double* PResult, uint8_t* Message) noexcept {
  FloatingPointGuard fpGuard;
  std::string message;
  int32_t result = kResultFailed;
  try {
    if (!StartFarmModelLibrary()) {
      CopyMessageToBuffer(kMsgNotStarted, Message);
      return kResultFailed;
    }
    int32_t code = 0;
    const bool valid =
        ValidateCatchmentArguments(Scenario, Region, SoilOrder, Topography, Rainfall, SoilDepth, DairyCows,
                                   Sheep, Beef, Deer, ExtraN, Supplement, SupplementType, code, message);
    CatchmentFarm = std::make_unique<TFarmDataV6>(nullptr);
    CatchmentFarm->SetDefaults();
    if (valid)
      result =
          BuildAndRun(Scenario, Region, SoilOrder, Topography, Rainfall, SoilDepth, DairyCows, Sheep, Beef,
                      Deer, ExtraN, Supplement, SupplementType, TableSource, NResult, PResult, message);
  } catch (...) {
    result = kResultFailed;
    message = kMsgCallFailed;
  }
  try {
    CatchmentFarm.reset();
  } catch (...) {
  }
  CopyMessageToBuffer(message, Message);
  return result;
}

}  // namespace tarvo::farm
