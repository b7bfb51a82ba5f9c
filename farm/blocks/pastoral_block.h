#pragma once
// The pastoral block model: its pre-pass for the animal distribution, its re-run once the animals
// are placed, the outdoor-pig block pass and the final pass that writes the block's budget line,
// report rows and greenhouse-gas figures. Pastoral (BlockType 1) and outdoor-pig (6) blocks.
#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

void CalcPastoralBlock(TBlockV6& Block, int RunIndex, int BlockNo, int Region, int NearestTown,
                       int FDELiquidDisposal, int TargetEffluent, TDCDV6& FarmDCD,
                       TReportSettingsV6& ReportSettings, TGHGEmissionFactorsV6& GHGFactors);
void PrepassPastoralBlock(TBlockV6& Block, TleftOverV6& LeftOver, TPastleftOverV6& PastLeftOver, int BlockNo,
                          int Region, int NearestTown, const PerBlock<bool>& BlockFlags,
                          bool UseBlockEffluent, const BlockByType<double>& FeedWork);
void RerunPastoralBlock(TBlockV6& Block, int BlockNo, int Region, int NearestTown);
void CalcOutdoorPigBlock(TBlockV6& Block, int BlockNo, int Region, int NearestTown);
void CalcPastoralBlockRemovedSupplements(TBlockV6& Block, TleftOverV6& LeftOver,
                                         TPastleftOverV6& PastLeftOver, const PerBlock<bool>& BlockFlags,
                                         const BlockByType<double>& FeedWork, const PerNutrient& PastureConc,
                                         double KInput, int BlockNo);

// The assumed effluent loading of an effluent block before the farm effluent model has run,
// kg/ha/yr of N, P, K, S, Ca, Mg, Na (H is left as it stands).
extern const double AssumedEffluentLoading[8];

// The re-run's grazing factor of a month in which the removed supplements are not yet grown,
// given the share S of the production left for grazing.
double RerunGrazingFactor(double Share);

}  // namespace tarvo::farm
