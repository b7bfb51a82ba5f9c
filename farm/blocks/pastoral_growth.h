#pragma once
// The pasture and the animals of a pastoral block: monthly growth and its shares, plant N uptake and
// clover N fixation, the nutrient concentrations of the pasture, the relative yield of the pre-pass,
// and the per-ha nutrient flows the animal, feed and supplement models leave for the block.
#include "farm/blocks/block_state.h"
#include "farm/data/UdataBlock.h"
#include "farm/processes/pasture_concentrations.h"

namespace tarvo::farm {

// Clover fraction of pasture N by animal type 1..8 and Cloverlevel 1..5.
extern const double CloverFractionByType[9][6];

// Monthly growth, its shares and the growth factors; also leaves the clover-and-grazing term and the
// monthly N input in the working state.
void CalcPastoralBlockMonthlyGrowth(int PastureType, int IrrSource, int CloverLevel, double SouthIslandFactor,
                                    const AnimalShares& ClassShares, double ProfileWater, double IrrConcN);
void CalcPastoralBlockGrowthSeries(int BlockNo, int PastureType, int CloverLevel,
                                   const AnimalShares& ClassShares);
void CalcPastoralBlockPastureConc(TBlockV6& Block, int BlockNo, int Region);
// The lime the pasture Mg routine weighs: that of the fertiliser months when they bring lime (its Ca
// in kg/ha and its Mg content in %), else the block's own lime (its form, its Mg content in % and the
// Ca of the dressing as t/ha x % Ca); none without either. OwnLime is null for a block without its
// lime child.
void SetPastoralBlockLimeTerms(const PastoralBlockState& s, const TLimeV6* OwnLime, double Area,
                               PastureConcInputs& In);
void CalcPrepassRelativeYield(TBlockV6& Block, int BlockNo);

// The five animal transfer terms of one nutrient (rows 52, 56, 54, 51, 53), per ha of block.
void LoadPastoralBlockAnimalFlows(int BlockNo, int Nutrient, double Area);
void LoadPastoralBlockAnimalFlowsScaled(int BlockNo, int Nutrient, double Factor, double Area);
// Animal products (row 26).
void LoadPastoralBlockPigInputs(int BlockNo);
// Supplements removed from the block (row 45).
void LoadPastoralBlockTransfers(int BlockNo);
// Feed brought onto the block (rows 10, 11, 12, 15).
void LoadPastoralBlockFeedInputs(int BlockNo);

// The irrigation N concentration of a block's water source (g/m3).
double PastoralIrrigationN(int IrrSource, double IrrConcN);

}  // namespace tarvo::farm
