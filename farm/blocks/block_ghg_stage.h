#pragma once
// The greenhouse-gas and energy stage of a block's final pass: it feeds the block greenhouse-gas
// calculators with the block's fertiliser, lime, irrigation, excreta and budget figures and keeps
// the block's nitrification-inhibitor reduction, direct N2O and monthly EF3 factor.
#include "farm/blocks/block_state.h"
#include "farm/data/UdataFarm.h"
#include "farm/processes/dcd_model.h"

namespace tarvo::farm {

struct BlockGHGPolicy {
  int FruitSystem = 0;      // the fruit block's system code, else 0
  bool ExcretaLoop = true;  // grazed blocks; cut and carry has none
};

// The soil pass's three monthly series of the stage, from the block's water balance: the raw wet-soil
// factor A, on the EF3 scale, is the block's own EF3; the normalised factors (mean 1) weight the
// entered factors, A those of excreta and B that of fertiliser.
void StoreBlockMonthlyN2OFactors(int blockNo, const DailyWaterBalanceMonthly& water);

// Shared form: monthly factors and reductions for calendar months 1..12; dcd holds the
// nitrification inhibitor's reductions of the block (fractions).
void CalcBlockGHG(BlockWorkState& s, const DCDEffectTables& dcd, int run, int blockNo,
                  double irrigationMethod1, double irrigationMethod2, double irrigationMethod3to5,
                  const TGHGEmissionFactorsV6& factors, const BlockGHGPolicy& policy = {});

// The pastoral unit's stage. Region, NearestTown and Unused pass through to calculators that take
// no part of them.
void CalcPastoralBlockGHG(int Run, int BlockNo, int Region, int NearestTown, int Unused,
                          double IrrigationMethod1, double IrrigationMethod2, double IrrigationMethod3to5,
                          TGHGEmissionFactorsV6& GHGFactors);

}  // namespace tarvo::farm
