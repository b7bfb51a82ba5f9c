#pragma once
// Rules of one wintering pad or animal shelter: feeding regime, obsolete fields of older data, the
// monthly grid of animals and hours on the pad, its construction, solids and liquid effluent, the
// daily time budget and, on the dairy-goat pad, the fate of feed left over.
#include <cstdint>
#include <string>

#include "farm/data/UdataFarmStructure.h"

namespace tarvo::farm {

bool CheckWinterPadInputs(const TWinterPadV6& Pad, const TleftOverV6& LeftOver, std::string& Msg);
// Tests the left-overs only when any is entered and the pad is the dairy-goat pad (animal type 6).
bool CheckPadLeftOvers(const TleftOverV6& LeftOver, int32_t AnimalType, std::string& Msg);
// Leaves the message as found. Its test of who eats the left-overs runs whatever the tests of rate
// and fate gave, and its failure replaces theirs.
bool CheckLeftOverFate(int32_t LeftOverRate, int32_t LeftOverFate, int32_t LeftOverDairy,
                       int32_t LeftOverDairyRep, int32_t LeftOverSheep, int32_t LeftOverBeef,
                       int32_t LeftOverDeer, int32_t LeftOverOther, int32_t LeftOverPlace, std::string& Msg);

}  // namespace tarvo::farm
