#include "farm/blocks/pastoral_pools.h"

#include <algorithm>

#include "farm/blocks/block_frame.h"
#include "farm/blocks/block_state.h"
#include "farm/blocks/pastoral_budget.h"
#include "farm/inputs/farm_queries.h"
#include "farm/data/float_compare.h"
#include "farm/inputs/input_defaults.h"
#include "farm/data/model_state.h"
#include "farm/science/soil_parameters.h"

// Reads: the block's soil tests, organic-matter entries, NImmobPotential, pH, Coast; the working
// state's terms, soil tests, site, fertiliser and effluent series, immobilisation; the shared
// tables ModelBlockTypes, BlockPastureUtilisation, BlockPastureGrown, BlockAnimalTypeShare and
// the fodder-rotation areas.
// Writes: the soil test levels, the organic-matter change, the terms of rows 7, 9, 27, 31..36, 48,
// 49 and the immobilisation of the working state.
namespace tarvo::farm {
namespace {

constexpr int kSoilPRelease = 1;        // soil parameter: P release, kg/ha/yr
constexpr int kSoilPOrganicFactor = 2;  // soil parameter: organic P per unit of Olsen P
constexpr int kSoilCaFactor = 20, kSoilMgFactor = 21, kSoilNaFactor = 22;
constexpr double kMineralPShare = 0.05 * 0.75;  // of converted Olsen P x anion storage / 100
constexpr double kSToInput = 0.03;              // kg S per unit of the weighted S input
constexpr double kCultivatedRotation = 3.0;     // rotation ratio of a cultivated block
constexpr double kMaxRotationRatio = 5.0;
constexpr double kCultivationLossCut = 0.06;  // at the largest ratio
constexpr double kCultivationFixationGain = 0.1;
constexpr double kCultivationPSGain = 2.0;  // 0.1 x 100 / 5, kg/ha
constexpr double kHPerN = 0.07;             // H units per kg N transformed
constexpr double kHOrganicMatter = 0.00035;
constexpr double kFixationFloor = 10.0;  // kg N/ha kept when the losses take the rest
constexpr double kMaxFixationRaise = 40.0;
constexpr int kLucerne = 6, kPastureType7 = 7;

PastoralBlockState& S() { return PastoralState(); }
double& T(int row, int n) { return PastoralState().Terms(row, n); }

double MonthSum(const MonthValues& v) {
  double s = 0.0;
  for (int m = 1; m <= 12; ++m) s += v[m];
  return s;
}

// H of the five animal transfer terms as they count in the budget.
double TransferH() { return T(52, kNutH) + T(56, kNutH) + T(54, kNutH) - T(51, kNutH) - T(53, kNutH); }

double SoilParam(int key, int order, int group) { return SoilParameter(key, order, group, 0, 0, 0, false); }

}  // namespace

void CalcPastoralBlockSoilTestLevels(TBlockV6& Block) {
  int32_t order = 0, group = 0;
  GetBlockSoilOrderAndGroup(Block, order, group);
  BlockSoilTests& t = S().Tests;
  t.OlsenP = ConvertOlsenPBySoil(order, group, Block.Olsenp);
  t.K = MultiplyBy27(Block.QtK);
  t.Ca = SoilParam(kSoilCaFactor, order, group) * Block.QTCa;
  t.Mg = SoilParam(kSoilMgFactor, order, group) * Block.QTMg;
  t.Na = SoilParam(kSoilNaFactor, order, group) * Block.QTna;
}

void PastoralBlockSoilRelease(TBlockV6& Block, NutrientValues& Release) {
  const double kInput = S().Tests.K + T(1, kNutK) + T(8, kNutK) - T(46, kNutK);
  CalcBlockSoilNutrientRelease(Block, Release, Block.QtK, kInput, S().Site.MeanTemperature,
                               S().Site.AnnualRainfall);
}

void CalcPastoralBlockLossCoefficient(TBlockV6& Block, int Nutrient) {
  if (Nutrient == kNutN || Nutrient == kNutS) {
    T(9, Nutrient) = 0.0;
    return;
  }
  if (Nutrient == kNutH) return;
  const double kInput = S().Tests.K + T(1, kNutK) + T(8, kNutK) - T(46, kNutK);
  T(9, Nutrient) = CalcBlockSoilNutrientReleaseOf(Block, Nutrient, Block.QtK, kInput, S().Site.MeanTemperature,
                                                  S().Site.AnnualRainfall);
}

void CalcPastoralBlockOrganicMatterChange(TBlockV6& Block) {
  double& change = S().Site.OrganicMatterChange;
  if (Block.Ctype > 0 && Block.OMchange1 > 0 && Block.OMchange2 > 0 && Block.OMchangeyears > 0) {
    const double bd =
        RoundToInt(SoilParameter(9, S().Site.SoilOrder, S().Site.SoilGroup, 0, 0, Block.BD, false));
    change = CalcSoilNChangeFromTests(S().Site.SoilGroup, Block.Ctype, bd, Block.OMchangeyears,
                                      Block.OMchange2, Block.OMchange1);
    return;
  }
  if (IsNonZero(Block.OMChange)) {
    change = Block.OMChange;
    return;
  }
  switch (Block.OMstatus) {
    case 1:
      change = -500;
      return;
    case 2:
      change = -250;
      return;
    case 4:
      change = 250;
      return;
    case 5:
      change = 500;
      return;
    default:
      break;
  }
  change = Block.NImmobPotential == 3 ? 0.0 : Block.NImmobPotential == 2 ? 250.0 : 100.0;
}

void CalcPastoralBlockPoolChange(TBlockV6& Block, int BlockNo, int Nutrient) {
  PastoralBlockState& s = S();
  switch (Nutrient) {
    case kNutN: {
      const double c = s.Site.OrganicMatterChange / 10.0;
      if (Block.NImmobPotential == 3) {
        s.Immobilisation = 0.0;
        return;
      }
      T(31, kNutN) += std::max(s.Immobilisation, c);
      return;
    }
    case kNutP: {
      T(33, kNutP) = s.Tests.OlsenP * kMineralPShare * s.Site.AnionStorage / 100.0;
      const double organic =
          s.Tests.OlsenP * SoilParam(kSoilPOrganicFactor, s.Site.SoilOrder, s.Site.SoilGroup) - T(33, kNutP) -
          T(27, kNutP);
      T(31, kNutP) = std::max(0.0, organic);
      return;
    }
    case kNutS: {
      // Dung returned to the block adds organic matter; it does not drain the pool. The weighted
      // input takes 1.875 times its last argument off, which with the dung's S / 0.03 took 62.5
      // times that S off the pool, so it is 0 here as on every other block.
      const BlockEffluentInputs& e = s.Effluent;
      T(31, kNutS) = CalcWeightedNetInput(
          s.Site.SulphateTest, ModelWorkingArrays.BlockPastureUtilisation(BlockNo),
          ModelWorkingArrays.BlockPastureGrown(BlockNo), (e.Liquid[kNutS] + e.Imported[kNutS]) / kSToInput,
          (e.FarmSolidsRecord[kNutS] + e.ImportedSolidsRecord[kNutS]) / kSToInput, 0.0);
      return;
    }
    default:
      return;
  }
}

void AdjustPastoralBlockForCultivation(int BlockNo, int Nutrient, int PastureType, bool PastureCultivated) {
  const auto& rotation = ModelWorkingArrays.FodderRotationTotals;
  if (!rotation.RotatesThroughPastoralBlocks && !PastureCultivated) return;
  (void)BlockNo;
  if (Nutrient == kNutN) {
    const double c = PastureCultivated
                         ? kCultivatedRotation
                         : std::min(kMaxRotationRatio,
                                    SafeDivide(rotation.RotationPastoralArea, rotation.FodderCropArea, 0.0));
    const double cut = 1.0 - c * kCultivationLossCut / kMaxRotationRatio;
    T(27, kNutN) *= cut;
    T(36, kNutN) *= cut;
    T(48, kNutN) *= cut;
    T(49, kNutN) *= cut;
    if (PastureType != kLucerne && PastureType != kPastureType7)
      T(7, kNutN) *= 1.0 + c * kCultivationFixationGain / kMaxRotationRatio;
  } else if (Nutrient == kNutP || Nutrient == kNutS) {
    T(31, Nutrient) += kCultivationPSGain;
  }
}

void CalcPastoralBlockBalances(TBlockV6& Block, int BlockNo) {
  PastoralBlockState& s = S();
  const double transfer = TransferH();
  const BlockMonthSeries& months = s.Months;
  const double f2 = MonthSum(months.FertNForms[2]), f3 = MonthSum(months.FertNForms[3]),
               f4 = MonthSum(months.FertNForms[4]);
  const double organic = MonthSum(months.OrganicNApplied);
  // The two effluent N series of the acidity terms are the two imported liquids of row 19, which
  // the N coming in has no row for: piggery effluent, and dairy effluent, which acts as the farm's
  // own liquid effluent does. Imported solids are row 20 already.
  const double e1 = MonthSum(s.Effluent.MonthlyN[ImportedPig]);
  const double e2 = MonthSum(s.Effluent.MonthlyN[ImportedDairy]);
  double nIn = transfer + e1 + e2;
  for (int row : {1, 2, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 20}) nIn += T(row, kNutN);
  const double organicN = T(31, kNutN);
  if (organicN < 0) nIn -= organicN;

  const double irrigationN = T(8, kNutN), liquidN = T(13, kNutN), solidN = T(14, kNutN);
  const double p = 0.5 * irrigationN + organic + 0.178 * (transfer + liquidN + e2) + 0.05 * solidN + 0.3 * e1;
  const double q =
      0.5 * irrigationN + 0.3 * e1 + 0.006 * solidN + 0.007 * (liquidN + transfer + e2) + f4 + 2.0;
  const double mm = f2 + f3;
  // Shares of the N flows; a block with no N coming in has no acidity from them.
  auto share = [&](double x) { return SafeDivide(x, nIn, 0.0); };

  const double air = T(36, kNutN);
  T(36, kNutH) = -kHPerN * air * share(p) - kHPerN * air * share(mm) + kHPerN * air * share(q);
  const double leached = T(27, kNutN);
  T(27, kNutH) = -kHPerN * leached * share(p) - 2.0 * kHPerN * leached * share(mm);
  T(49, kNutH) = -kHPerN * T(49, kNutN);
  T(7, kNutH) = T(7, kNutN) * kHPerN * share(leached);
  if (organicN < 0) T(27, kNutH) -= organicN * kHPerN * share(leached);
  if (organicN > 0) T(31, kNutH) = -kHPerN * organicN * share(p) + kHPerN * organicN * share(q);
  const bool dairy = ModelWorkingArrays.BlockAnimalTypeShare(BlockNo, 1) > 0;
  const double ph = DefaultSoilPH(dairy, Block.BlockType, Block.pH);
  T(31, kNutH) -= (ph - 3.0) * s.Site.OrganicMatterChange * kHOrganicMatter;
}

double PastoralBlockBalance(int BlockNo, int Nutrient) {
  // The balance reads one nutrient's rows only; the settlement and the solver ask it many times.
  return PastoralBudgetColumnBalance(BlockNo, Nutrient) - S().MaintenanceExcess[Nutrient];
}

void SettlePastoralBlockNPools(int BlockNo) {
  double b = PastoralBlockBalance(BlockNo, kNutN);
  if (b >= 0) {
    T(27, kNutN) *= 1.2;
    T(36, kNutN) *= 1.1;
    b = PastoralBlockBalance(BlockNo, kNutN);
  }
  double& fixation = T(7, kNutN);
  if (b >= 0 && fixation - kFixationFloor < b) {
    // The fixation goes to the floor and the losses take the rest; a fixation raised to the floor
    // brings that much more for them to take, so the line still closes.
    const double rest = b - (fixation - kFixationFloor);
    fixation = kFixationFloor;
    const double leached = T(27, kNutN), air = T(36, kNutN);
    const double leachShare = SafeDivide(leached, leached + air, 1.0);
    T(27, kNutN) += rest * leachShare;
    T(36, kNutN) += rest * (1.0 - leachShare);
    return;
  }
  fixation -= b;
}

void SettlePastoralBlockPools(int BlockNo, int Nutrient, int NImmobPotential) {
  if (Nutrient == kNutN) {
    if (NImmobPotential == 3) {
      SettlePastoralBlockNPools(BlockNo);
      return;
    }
    if (NImmobPotential == 2) {
      T(48, kNutN) *= 0.8;
      T(49, kNutN) *= 0.8;
    }
    const double b = PastoralBlockBalance(BlockNo, kNutN);
    double& fixation = T(7, kNutN);
    if (b > 0) {
      if (b > fixation)
        fixation *= 0.5;
      else
        fixation -= b * 0.5;
    } else if (b < 0) {
      fixation += std::min(-b * 0.5, kMaxFixationRaise);
    }
    T(31, kNutN) += PastoralBlockBalance(BlockNo, kNutN);
    return;
  }
  double b = PastoralBlockBalance(BlockNo, Nutrient);
  switch (Nutrient) {
    case kNutK:
      if (b > 0) {
        DrawDownPool(T(9, kNutK), b);
        b = PastoralBlockBalance(BlockNo, kNutK);
      }
      T(32, kNutK) += b;
      return;
    case kNutS:
      if (b > 0)
        T(27, kNutS) += b;
      else
        T(31, kNutS) += b;
      return;
    default:
      T(32, Nutrient) += b;
      return;
  }
}

}  // namespace tarvo::farm
