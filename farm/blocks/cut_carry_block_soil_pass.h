#pragma once
// The cut-and-carry block's monthly soil pass: the block's soil organic and mineral N pools over the
// two-year month run, driven on the plant side by the N that leaves in the cuts (no dung or urine
// reaches the block). It fills the block's fifteen soil month tables of the run and leaves the N
// leached, the N taken into the organic pool, the two losses to air and the fixation for the later
// stages.
#include "farm/data/UdataBlock.h"
#include "farm/processes/soil_n_pools.h"

namespace tarvo::farm {

// The harvest terms of the pool model from the DM the cuts remove (kg DM/ha/yr): the high-production
// fraction F = (P - 10000) / 25000 (0 up to 10000, at most 1) and the production ratio R = P / 15000
// (at least 0.1).
struct CutCarryHarvestTerms {
  double HighProductionFraction = 0;
  double ProductionRatio = 0.1;
};
CutCarryHarvestTerms CutCarryHarvestTermsOf(double RemovedDM);

// The pool model's inputs of the block (one run over 24 months).
void BuildCutCarrySoilNPoolInputs(TBlockV6& Block, int BlockNo, SoilNPoolInputs& In);
void CalcCutCarryBlockSoilMonths(TBlockV6& Block, int RunIndex, int BlockNo);

}  // namespace tarvo::farm
