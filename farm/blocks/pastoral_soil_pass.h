#pragma once
// The pastoral block's nitrogen: the monthly soil pass that runs the block's soil organic and mineral
// N pools over the two-year month run, and the soil N of the urine patches of each animal class.
#include "farm/data/UdataBlock.h"
#include "farm/processes/soil_n_pools.h"

namespace tarvo::farm {

// The constants of the soil pass (step 1) for a pasture production P (kg DM/ha/yr).
struct PastoralSoilPassConstants {
  double ProductionFactor = 0.1;  // P / 15000, at least 0.1
  double ProductionTerm = 0;      // 50 P / 15000, at most 50
  double BackgroundFactor = 0.9;
  double ImmobilisationFactor = 0;  // 0..1
};
PastoralSoilPassConstants PastoralSoilPassConstantsOf(double Production, double BackgroundFactor,
                                                      int NImmobPotential);

// Share of the block that runs without its liquid effluent: 1 when the block is not split (also
// when it names no effluent area, which cannot carry the block's effluent).
double PastoralNonEffluentShare(bool ReceivesLiquidEffluent, double AreaEffluent);

// The pool model's inputs of one run of the soil pass; EffluentScale multiplies the liquid effluent
// of the effluent area (0 in the part without it, 1 / share on the effluent area, 1 unsplit).
void BuildPastoralSoilNPoolInputs(TBlockV6& Block, int BlockNo, double EffluentScale, SoilNPoolInputs& In);

void CalcPastoralBlockSoilMonths(TBlockV6& Block, int RunIndex, int BlockNo);
void CalcPastoralBlockSoilN(TBlockV6& Block, int BlockNo);

}  // namespace tarvo::farm
