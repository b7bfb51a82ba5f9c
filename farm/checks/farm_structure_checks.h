#pragma once
// Checks called from inside other checks: the block temperature against the region's estimate, the
// farm's stocking rates, the feeding structures that were set up but get no feed, the crop fed by
// cut and carry, and the wetland and riparian catchment areas allocated to each block.
#include <string>

#include "farm/data/UdataFarm.h"
#include "farm/data/UdataMonthlyData.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

// Clears the message.
bool CheckTemperatureEstimate(int ClimateIndex, int NearestTown, int Altitude, double MeanTemp,
                              double Latitude, int Coast, std::string& Message);
// Called with an empty message (a message on entry fails it).
bool CheckStockingRates(TFarmDataV6& Farm, bool FromStockRecon, bool GrazedBlocks,
                        const PerType<bool>& AnimalClassPresent, std::string& Message);
// Runs only while the message is empty. The structure flags are the model's per-type set-up flags
// (milking-shed feeding, feed pad, wintering pad); the supplement flags are those the supplement
// checks gathered; the crop flags say a cut-and-carry crop is fed there.
bool CheckFeedingStructuresSupplied(TFarmDataV6& Farm, const PerType<bool>& MilkingShedFeeding,
                                    const PerType<bool>& FeedPadPresent,
                                    const PerType<bool>& AnimalUsesWinterPad,
                                    const PerType<bool>& ShedFeedGiven, const PerType<bool>& FeedPadFeedGiven,
                                    const PerType<bool>& WinterPadFeedGiven, bool CropFedInShed,
                                    bool CropFedOnFeedPad, bool CropFedOnWinterPad, std::string& Message);
// One crop-calendar month; clears the message. The pastoral area is the one the check preparation
// kept for the farm under test.
bool CheckCutCarryFeeding(const TCropBlockMonthV6& Month, const PerType<bool>& AnimalClassPresent,
                          const PerType<bool>& MilkingShedFeeding, const PerType<bool>& FeedPadPresent,
                          const PerType<bool>& AnimalUsesWinterPad, std::string& Message);
// The lower-case name of the first animal type with crop-month stock units above 0 while its flag is
// clear; empty when there is none.
std::string FirstCropEaterWithout(const TCropBlockMonthV6& Month, const PerType<bool>& Flags);
// Both clear the message.
bool CheckWetlandCatchmentArea(TFarmDataV6& Farm, bool FarmWetlandsEntered, std::string& Message);
bool CheckRiparianCatchmentArea(TFarmDataV6& Farm, std::string& Message);

}  // namespace tarvo::farm
