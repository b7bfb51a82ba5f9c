#pragma once
// Rules of supplements: paddock left-overs, spreading over blocks, a stored supplement entry, the
// supplement calculator, storage and feeding-out conditions, and animal-health supplements.
#include <array>
#include <cstdint>
#include <string>

#include "farm/data/UdataSupplement.h"

namespace tarvo::farm {

// Block flags 1..30 at their positions (slot 0 unused).
using SupplementBlockFlags = std::array<bool, 31>;

// Leaves the message as found.
bool CheckLeftOvers(int32_t LeftOverRate, int32_t LeftOverDairy, int32_t LeftOverDairyRep,
                    int32_t LeftOverSheep, int32_t LeftOverBeef, int32_t LeftOverDeer, int32_t LeftOverOther,
                    std::string& Msg);
bool CheckSupplementDistribution(bool IsImported, int32_t Method, const SupplementBlockFlags& BlockFlags,
                                 std::string& Msg);
bool CheckSupplementItem(int32_t SupType, int32_t Amount, int32_t Destination, int32_t Animal,
                         int32_t BlockCategory, const TBlockAppliedV6& BlockApplied, bool HasMonthlyFeeding,
                         std::string& Msg);
// IsImported is false for a supplement made on a block.
bool CheckSupplementConservation(bool IsImported, int32_t PastureType, int32_t SuppType,
                                 int32_t EstimationMethod, int32_t Wilted, bool PlasticWrapped,
                                 bool SilageStack, bool StackContained, int32_t Weight, bool DryWeightBasis,
                                 int32_t Volume, int32_t Packaging, int32_t Dimension1, int32_t Dimension2,
                                 int32_t Dimension3, int32_t Bales, double BaleEquivalents,
                                 int32_t NumberCuts, int32_t NumberCutsAut, double AreaCut, std::string& Msg);
// Leaves the message as found. Paddock4 is not tested.
bool CheckSupplementStorage(int32_t StorageLoss1, int32_t StorageLoss2, int32_t StorageLoss3,
                            int32_t StorageLoss4, int32_t Paddock1, int32_t Paddock2, int32_t Paddock3,
                            int32_t Paddock4, int32_t Bin1, int32_t Bin2, int32_t Bin3, int32_t Bin4,
                            std::string& Msg);
// One animal group (dairy or non-dairy).
bool CheckDrenchAndMgRates(bool IsDairy, int32_t TotalMgO, int32_t TotalMgSO4, int32_t TotalMgCl,
                           int32_t TotalSalt, int32_t TotalLimeFlour, int32_t TotalP, int32_t TotalN,
                           int32_t MgSource, double MgRate, int32_t MgWeek, double NaRate, int32_t NaWeek,
                           double CaRate, int32_t CaWeek, int32_t MgDustRate, int32_t NaDustRate,
                           int32_t CaDustRate, int32_t SaltBlockType1, int32_t SaltBlockType2,
                           int32_t SaltBlockRate1, int32_t SaltBlockRate2, std::string& Msg);

}  // namespace tarvo::farm
