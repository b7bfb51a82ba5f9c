#pragma once
// Monthly feed allocation: each animal type's annual supplement ME of every feeding place (milking
// shed, feed pad, wintering pad, paddocks) spread over the twelve months as month fractions, so that
// each month's feed off pasture can be set against the month's ME requirement.
//
// Reads (model working arrays): AnimalTypePresent, AnimalMonthlyME, the annual supplement ME by
// source and place (Imported/Removed/Stored x Shed/FeedPad/Pad/Paddock ME), the monthly paddock
// feed (Imported/Stored/RemovedPaddockMonthME, LeftoverPadME, LeftoverPaddockME), the crop ME by
// place (CropShedME .. CropInSituME), the placement tables (MonthlyInShedPercent,
// MonthlyFeedPadPercent, MonthlyPadPercent, MonthlyPadHours, MonthlyGrazeOffPercent),
// BlockRemovedSuppFeeding and ModelBlockCount.
// Writes: ShedMonthShare, FeedPadMonthShare, PadMonthShare, PaddockMonthShare,
// RemovedPaddockMonthShare, MEMonthShare and AnimalFeedReportTables.ReportAnimalTypePresent.
#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

// Rebuilds every present type's month shares; UseRemainingDemand places removed supplement by the
// demand left after the other feed (the pasture iteration).
void AllocateMonthlyFeed(const PerType<double>& AnnualME, bool UseRemainingDemand, TFarmDataV6& Farm);
// Shed, feed-pad, wintering-pad and imported-paddock shares of one type.
void CalcMonthlyFeedShares(int AnimalType);
// Month shares of the supplement removed from blocks and fed on paddocks to one type.
void CalcMonthlySupplementShares(int AnimalType, bool UseRemainingDemand, double AnnualME);
// Moves paddock leftovers out of the months a type does not graze into those it does.
void ShiftFeedToPresentMonths();

}  // namespace tarvo::farm
