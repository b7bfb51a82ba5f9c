// The one exported operation of the farm model library.
#include <cstdint>

#include "farm/run/farm_entry.h"
#include "platform/export.h"

namespace {

// The library's start-up runs when it is loaded. What it made is freed by the static objects that
// hold it when the library is unloaded; a shut-down call from here could run after some of them.
const bool farmLibraryStarted = tarvo::farm::StartFarmModelLibrary();

}  // namespace

TARVO_EXPORT int32_t TarvoFrv(int32_t Scenario, int32_t Region, int32_t SoilOrder, int32_t Topography,
                              double Rainfall, int32_t SoilDepth, double DairyCows, double Sheep, double Beef,
                              double Deer, double ExtraN, double Supplement, int32_t SupplementType,
                              int32_t TableSource, double* NResult, double* PResult, uint8_t* Message) {
  return tarvo::farm::CallTarvoFrv(Scenario, Region, SoilOrder, Topography, Rainfall, SoilDepth, DairyCows,
                                   Sheep, Beef, Deer, ExtraN, Supplement, SupplementType, TableSource,
                                   NResult, PResult, Message);
}
