#pragma once
// Whether the user entered anything at all in a group of inputs. A default is taken when nothing was
// entered, a section is reported only when it holds data, and a check rejects data where none is
// allowed. Shared rules: an integer or double counts when above 0 (plainly, without tolerance), a
// flag when set, a text when not empty, a choice with a non-zero default when it differs from it.
// Predicates change nothing in the tree, except that HasDCDData may bring an old 8-entry stock list
// up to 9 entries and the get-or-create accessors may add a missing single child.
#include <array>
#include <cstdint>
#include <string>

#include "farm/data/UDataFertiliser.h"
#include "farm/data/UdataBlock.h"
#include "farm/data/UdataFarm.h"
#include "farm/data/UdataFarmStructure.h"
#include "farm/data/UdataMonthlyData.h"
#include "farm/data/UdataOtherStock.h"
#include "farm/data/UdataStockreconcil.h"
#include "farm/data/UdataSupplement.h"

namespace tarvo::farm {

// Two rows of 12 months (MonthGrid of the farm class) read as 24 values.
bool AnyMonthValue(const MonthGrid& grid);
bool HasMonthlyValues(const MonthGrid& grid);
// AnyMonthValue of the grid a month-grid list reads (an empty list reads as zeros, unsplit).
bool AnyMonthGridValue(const std::string& list);
// Any position 0..count-1 of an integer comma list above 0 (as CommaInt reads it).
bool AnyCommaIntAbove0(const std::string& list, int count);
bool AnyMonthPositive(const std::array<double, 12>& values);
bool AnyOf12Flags(const std::array<bool, 12>& flags);
// Slot 0 (the farm) and blocks 1..30.
bool AnyBlockContribution(const std::array<int32_t, 31>& contributions);
bool AnyFlowContribution(const std::array<int32_t, 31>& contributions, int32_t offFarmType);
bool HasMonthlyPastureQuality(const std::array<int32_t, 12>& digest, const std::array<double, 12>& me);

bool HasStockReconInputs(TStockReconV6& recon);
bool HasSoilOrganicMatterData(const TBlockV6& block);
bool HasSoilPropertyData(const TBlockV6& block);
// Kind 1 dairy, 2 non-dairy.
bool HasMineralSupplementData(const TFarmDataV6& farm, int32_t kind);
// The herd percentages count only when the flag is clear (no stock reconciliation in use).
bool HasCalvingDates(const TFarmDataV6& farm, bool flag);
bool HasContractingData(const TFarmDataV6& farm);
bool HasCropDefoliationData(const TCropBlockMonthV6& month);
bool HasPriorAnimalData(const TBlockV6& block);
bool HasCropMonthManagementData(const TCropBlockMonthV6& month);
bool HasDCDData(TDCDV6& dcd);
bool HasWetlandBlockData(const TBlockV6& block);
bool HasFeedPadData(const TFarmDataV6& farm);
bool HasFertApplicationData(const TFarmDataV6& farm);
bool HasFertFormData(const TFertFormV6& form);
bool HasOtherFertData(const TOtherFertV6& fert);
bool HasSolubleFertData(const TSolubleFertV6& fert);
bool HasFuelData(const TFarmDataV6& farm);
bool HasOtherTransportFuel(const TFarmDataV6& farm);
bool HasElectricityData(const TFarmDataV6& farm);
bool HasCapitalData(const TCapitalInputsV6& capital);
bool HasGrazeOffData(bool autumnHard, const MonthGrid& grid);
bool HasIrrigationWaterData(const TBlockV6& block);
bool HasIrrigationMonthData(const TIrrManagementMonV6& month);
bool HasLimeData(const TLimeV6& lime);
bool HasLeftOverData(const TleftOverV6& leftOver);
bool HasPastLeftOverData(const TPastleftOverV6& leftOver);
// Monthly grazing entered is TBlockV6::HasMonthGrazing.
bool HasSoilDescriptionData(const TSmapSiblingV6& sibling);
bool HasChemicalsData(const TFarmDataV6& farm);
bool HasOtherStockData(const TOtherStockV6& otherStock);
bool HasPastureData(const TBlockV6& block);
bool HasSnowData(const TBlockV6& block);
bool HasSoilWaterContents(const TSoilwatercontentsV6& contents);
bool HasRiparianData(const TBlockV6& block);
bool HasStandOffPadData(const TFarmDataV6& farm);
bool AnyBlockApplied(const TBlockAppliedV6& applied);
bool HasSupplementEntry(TSupStoredV6& stored);
// The flag is set by the check of imported supplements (AreaCut then counts), clear for removed ones.
bool HasSupplementCalcData(const TSuppCalcItemV6& item, bool flag);
bool HasSupplementStorageData(const TFarmDataV6& farm);
bool HasTransportDistanceData(const TFarmDataV6& farm);
// Farm wetland 1..12.
bool IsWetlandDefined(const TFarmDataV6& farm, int32_t wetland);
// A block ratio of any farm wetland above 0, or a wetland's off-farm type.
bool HasWetlandContributionData(const TFarmDataV6& farm);
bool HasWinterPadData(const TWinterPadV6& pad);

// The typical head count of each animal kind: the mean of the non-zero monthly numbers times the
// number of rows that hold any number. Writes the seven Count_ properties.
void CalcStockReconCounts(TStockReconV6& recon);

}  // namespace tarvo::farm
