// The one exported operation of the farm model library.
#include <cstdint>

#include "farm/run/farm_entry.h"
#include "tarvo/FrvTarvo.h"
#include "platform/export.h"

// The library starts on its first call rather than from a static initializer: the tables the start-up
// fills belong to other units, whose own static initialisation may not have run yet when this
// unit's does. The start-up also leaves the object that runs the shut-down when the library unloads.
TARVO_EXPORT int32_t TarvoFrv(int32_t Scenario, int32_t Region, int32_t SoilOrder, int32_t Topography,
                              double Rainfall, int32_t SoilDepth, double DairyCows, double Sheep, double Beef,
                              double Deer, double ExtraN, double Supplement, int32_t SupplementType,
                              int32_t TableSource, double* NResult, double* PResult, uint8_t* Message) {
  return tarvo::farm::CallTarvoFrv(Scenario, Region, SoilOrder, Topography, Rainfall, SoilDepth, DairyCows,
                                   Sheep, Beef, Deer, ExtraN, Supplement, SupplementType, TableSource,
                                   NResult, PResult, Message);
}
