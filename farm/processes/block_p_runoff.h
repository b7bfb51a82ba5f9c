#pragma once
// Phosphorus lost from one block in surface runoff, by source (the soil, P applied with irrigation and
// monthly sources, each effluent kind, two applied series), with the share of each that leaves through
// artificial drains. The block's soil and site values are derived here; the runoff equations are those
// of the runoff and growth unit. Amounts kg P/ha/yr.
#include <array>

#include "farm/data/UdataBlock.h"
#include "farm/science/climate.h"

namespace tarvo::farm {

inline constexpr int PRunoffSourceSeries = 5;
inline constexpr int PRunoffEffluentKinds = 5;  // farm dairy liquid, pad liquid, imported dairy, imported
                                                // pig, pig village
inline constexpr int PRunoffAppliedSeries = 2;

struct BlockPRunoffInputs {
  int RegionClass = 0;                                         // for the wet months
  int EffluentBlockType = 0;                                   // block type as the effluent equation takes it
  double SoilPTest = 0;                                        // Olsen P
  int AnnualIrrigation = 0;                                    // mm
  double AnnualRainfall = 0;                                   // mm
  MonthValues WaterValues{};                                   // a month above 10 counts as wet
  std::array<MonthValues, PRunoffSourceSeries + 1> Sources{};  // series 1..5
  bool AnimalsPresent = false;
  std::array<MonthValues, PRunoffEffluentKinds> EffluentP{};
  std::array<MonthValues, PRunoffAppliedSeries> AppliedP{};
};

struct BlockPRunoffLoss {
  double SoilP = 0;
  double IrrigationAndSourceP = 0;
  std::array<double, PRunoffEffluentKinds> EffluentP{};
  std::array<double, PRunoffAppliedSeries> AppliedP{};
  double SoilDrainage = 0;
  std::array<double, PRunoffEffluentKinds> EffluentDrainedP{};
  std::array<double, PRunoffAppliedSeries> AppliedDrainedP{};
};

void CalcBlockPRunoffLoss(TBlockV6& block, int blockNo, const BlockPRunoffInputs& in, BlockPRunoffLoss& out);

// Months of the year whose irrigation settings hold data: pastoral and cut-and-carry months 1..12, the
// assessment year of a crop calendar after its final month, fruit-crop months 1..12.
void MarkIrrigatedMonths(TBlockV6& block, MonthFlags& irrigated);

}  // namespace tarvo::farm
