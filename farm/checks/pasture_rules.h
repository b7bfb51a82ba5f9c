#pragma once
// Rules of a block's pasture (clover, utilisation, pasture N and monthly quality), its monthly snow,
// and the mitigation areas: riparian runoff sources, a wetland inside a block, a riparian or grass
// filter strip and the catchment of a wetland block.
#include <array>
#include <cstdint>
#include <string>

#include "farm/data/UdataBlock.h"

namespace tarvo::farm {

// Month m (1..12) is element m - 1.
using MonthInts = std::array<int32_t, 12>;
using MonthReals = std::array<double, 12>;
// Slot 0 off the farm (where a list has it), blocks 1..30 at their positions.
using BlockSlotInts = std::array<int32_t, 31>;
using BlockSlotReals = std::array<double, 31>;
using BlockSlotFlags = std::array<bool, 31>;
using BlockSlotNames = std::array<std::string, 31>;

// Leaves the message as found; the real comes after the message.
bool CheckPastureInputs(int32_t Cloverlevel, int32_t utilisation, std::string& Msg, double pastureN);
// Leaves the message as found. Once a group is asked for, every month of it is tested.
bool CheckPastureQuality(const MonthInts& Digest, const MonthReals& ME, const MonthReals& N,
                         const MonthReals& P, bool TestQuality, bool TestN, bool TestP, std::string& Msg);
// Leaves the message as found.
bool CheckSnowInputs(const TBlockV6& Block, std::string& Msg);
// Percent[0] is the share from outside the farm. Leaves the message as found.
bool CheckRunoffSources(const BlockSlotInts& Percent, const BlockSlotFlags& MayContribute,
                        const BlockSlotNames& BlockNames, std::string& Msg);
bool CheckWetlandInputs(int32_t DrCondition, std::string& Msg, double DrEffectiveArea);
bool CheckRiparianStripInputs(bool IsGrassFilter, int32_t ripSurfaceDrain, int32_t ripRunoffPass,
                              double ripCatchArea, int32_t ripLengthPond, int32_t ripStripAge,
                              int32_t ripPathLength, int32_t ripCondition, int32_t ripValleyWidth,
                              int32_t ripStripLength, int32_t ripRunoffChannels, int32_t ripDryChannels,
                              int32_t RipEntry, bool Ripconditionbypass, std::string& Msg);
// Ratio[0] is the share off the farm; the block arrays hold blocks 1..30 (slot 0 unused).
bool CheckWetlandCatchment(int32_t WetOffFarmType, int32_t WetCatchArea, const BlockSlotInts& Ratio,
                           const BlockSlotReals& BlockArea, const BlockSlotInts& BlockType,
                           const BlockSlotInts& PropDrained, const BlockSlotInts& DrainageMethod,
                           std::string& Msg);

}  // namespace tarvo::farm
