#pragma once
// One call of the farm model as the exported entry point makes it: validate, build the
// representative farm, run it as case 1 and hand back the N and P losses and a message.
#include <cstdint>
#include <string>

#include "farm/data/UdataFarm.h"

namespace tarvo::farm {

// Capacity of the caller's message buffer: a length byte and up to this many characters.
inline constexpr int kMessageCapacity = 255;

// Start-up of the library: registers the data classes so that trees can be copied and streamed.
// Safe to call more than once; false when the start-up could not complete. The first start-up also
// arranges for StopFarmModelLibrary to run when the library is unloaded or the program ends.
bool StartFarmModelLibrary();
// Shut-down, in the reverse order of the start-up: frees the entry point's objects, then the data
// model's (FarmLibraryShutdown). A later call starts the library again.
void StopFarmModelLibrary();
// Whether the library has started and not stopped since.
bool FarmModelLibraryStarted();

// The whole call of TarvoFrv. Never lets an exception out and leaves the caller's floating-point
// environment as it found it. Result -1 when the farm was built and run (the result cells written),
// 0 otherwise; null result cells or a null message buffer are never written through.
int32_t CallTarvoFrv(int32_t Scenario, int32_t Region, int32_t SoilOrder, int32_t Topography, double Rainfall,
                     int32_t SoilDepth, double DairyCows, double Sheep, double Beef, double Deer,
                     double ExtraN, double Supplement, int32_t SupplementType, int32_t TableSource,
                     double* NResult, double* PResult, uint8_t* Message) noexcept;

// The caller's message: a length byte of at most 255, then that many characters and nothing more.
void CopyMessageToBuffer(const std::string& text, uint8_t* buffer);

// Defaults that every catchment farm gets before it is built.
void SetCatchmentEmissionFactors(TFarmDataV6& Farm);
void SetCatchmentReportSettings(TFarmDataV6& Farm);

}  // namespace tarvo::farm
