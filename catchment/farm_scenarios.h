#pragma once
// The four farm-model scenarios of a parcel and the loads they give.
#include <array>
#include <cstdint>
#include <string>

#include "catchment/catchment_record.h"
#include "catchment/driver_log.h"

namespace tarvo::catchment {

// The farm model's entry point, bound by name at run time.
using TarvoFrvFunction = int32_t (*)(int32_t scenario, int32_t region, int32_t soilOrder, int32_t topography,
                                     double rainfall, int32_t soilDepth, double dairyCows, double sheep,
                                     double beef, double deer, double extraN, double supplement,
                                     int32_t supplementType, int32_t tableSource, double* nResult,
                                     double* pResult, unsigned char* message);

inline constexpr int kMessageBufferSize = 256;  // length byte + up to 255 characters
inline constexpr int kMessageBlankedBytes = 79;

enum class FarmScenario : int32_t { Dairy = 1, SheepBeef = 2, HillSheepBeef = 3, Deer = 5 };

// Stocking of the retry of a refused sheep-and-beef scenario.
inline constexpr double kRetrySheep = 30.0;  // per ha
inline constexpr double kRetryBeef = 0.0;    // per ha

// Loads of one record, kg per year.
struct FarmLoads {
  float DairyN = 0, DairyP = 0;
  float SheepBeefN = 0, SheepBeefP = 0;
  float HillN = 0, HillP = 0;
  float DeerN = 0, DeerP = 0;
  float FarmLoadN = 0, FarmLoadP = 0;
  int Refused = 0;  // scenarios whose loads are 0 because the farm model refused them (after any retry)
};

// The message the farm model wrote: only its own characters, as many as its length byte says.
std::string MessageText(const unsigned char* buffer);

// Stocking rates of a record, before the farm model is called.
struct ScenarioRates {
  double Dairy = 0;
  double Sheep = 0, Beef = 0;
  double HillSheep = 0, HillBeef = 0;
  double Deer = 0;
};
ScenarioRates StockingRates(const CatchmentInputRecord& record, const ParcelValues& parcel);

// Runs dairy, sheep and beef, hill sheep and beef and deer, logging as it goes. The message
// buffer is the driver's; its first bytes are blanked by the caller once per record.
FarmLoads RunFarmScenarios(const CatchmentInputRecord& record, const ParcelValues& parcel,
                           TarvoFrvFunction tarvoFrv, unsigned char* messageBuffer, DriverLog& log);

}  // namespace tarvo::catchment
