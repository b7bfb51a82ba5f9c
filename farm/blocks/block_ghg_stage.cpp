#include "farm/blocks/block_ghg_stage.h"

#include "farm/data/UdataFarmStructure.h"
#include "farm/data/model_state.h"
#include "farm/system/block_ghg.h"

// Reads: the block state's fertiliser N forms, P forms, S and Mg forms, uptake limits and rows 1
// and 2; ModelBlockAreas, ModelBlockTypes, BlockAnimalTypeShare, BlockAnnualIrrigation,
// BlockFloodIrrigated, BlockReceivesLiquidEffluent, BlockDungExcreta, BlockUrineExcreta (N), the
// block's N budget rows 27, 28, 35, 37, 47, 49 and 55 of the run; the soil pass's monthly EF3 and
// weights (RunResultTables.BlockMonthlyGHGA/B/C); the nitrification inhibitor's reductions.
// Writes: BlockDCDN2OReduction, BlockDirectN2O (added to), BlockMonthlyEF3, and through the
// calculators the block's greenhouse-gas accumulators; for the soil passes, BlockMonthlyGHGA/B/C
// from the water balance's wetness factors.
namespace tarvo::farm {

namespace {
constexpr double kPercent = 100.0;
constexpr int kForm4 = 4, kForm5 = 5;
}  // namespace

void StoreBlockMonthlyN2OFactors(int blockNo, const DailyWaterBalanceMonthly& water) {
  for (int m = 1; m <= MonthsPerYear; ++m) {
    RunResultTables.BlockMonthlyGHGA(blockNo, m) = water.WetnessARaw[m];
    RunResultTables.BlockMonthlyGHGB(blockNo, m) = water.WetnessANormalised[m];
    RunResultTables.BlockMonthlyGHGC(blockNo, m) = water.WetnessBNormalised[m];
  }
}

void CalcBlockGHG(BlockWorkState& s, const DCDEffectTables& dcd, int run, int blockNo,
                  double irrigationMethod1, double irrigationMethod2, double irrigationMethod3to5,
                  const TGHGEmissionFactorsV6& f, const BlockGHGPolicy& policy) {
  TModelWorkingArrays& w = ModelWorkingArrays;
  const TRunResultTables& rr = RunResultTables;
  const double area = w.ModelBlockAreas(blockNo);

  PerType<double> shares;
  for (int t = 1; t <= kAnimalTypes; ++t) shares(t) = w.BlockAnimalTypeShare(blockNo, t);

  NFertFormMonths nForms;
  OtherFertMonths otherForms;
  for (int m = 1; m <= MonthsPerYear; ++m) {
    for (int k = 1; k <= kNFertForms; ++k) nForms(k, m) = s.Months.FertNForms[k][m];
    for (int k = 1; k <= kOtherFertRows; ++k) otherForms(k, m) = s.Months.FertSecondForms[k][m];
  }
  OtherFertExtraAmounts extra;  // the sulphur forms
  for (int k = 1; k <= kOtherFertExtras; ++k) extra(k) = s.Fert.SForms[k];
  MinorInputAmounts minor;  // the magnesium forms (3 dolomite)
  for (int k = 1; k <= kMinorInputs; ++k) minor(k) = s.Fert.MgForms[k];
  PerNutrient fertiliser;
  for (int n = 1; n <= kNutrients; ++n) fertiliser(n) = s.Terms(1, n);
  CalcBlockFertiliserGHG(blockNo, nForms, otherForms, extra, minor, fertiliser, s.Terms(2, kNutCa),
                         s.Terms(2, kNutMg), area);

  CalcBlockInputEnergy(blockNo, w.ModelBlockTypes(blockNo), policy.FruitSystem, shares, irrigationMethod1,
                       irrigationMethod2, irrigationMethod3to5, w.BlockAnnualIrrigation(blockNo),
                       w.BlockFloodIrrigated(blockNo), w.BlockReceivesLiquidEffluent(blockNo), area);

  // The block's own monthly factor, the entered annual factors, or those weighted by month.
  for (int m = 1; m <= MonthsPerYear; ++m) {
    double efUrine = 0, efDung = 0;
    if (f.UseFarmN2O) {
      efUrine = efDung = rr.BlockMonthlyGHGA(blockNo, m);
    } else if (f.UseAnnualN2O) {
      efUrine = f.EFN2OUrine;
      efDung = f.EFN2ODung;
    } else {
      efUrine = f.EFN2OUrine * rr.BlockMonthlyGHGB(blockNo, m);
      efDung = f.EFN2ODung * rr.BlockMonthlyGHGB(blockNo, m);
    }
    if (!policy.ExcretaLoop) continue;
    w.BlockMonthlyEF3(blockNo, m) = efUrine;
    for (int t = 1; t <= kAnimalTypes; ++t) {
      double reduction = 0, net = 0;
      CalcBlockEmission(t, area, dcd.Efficacy(blockNo, t, m) * kPercent,
                        w.BlockUrineExcreta(blockNo, t, m, kNutN), w.BlockDungExcreta(blockNo, t, m, kNutN),
                        efUrine, efDung, reduction, net);
      w.BlockDCDN2OReduction(blockNo) += reduction;
      w.BlockDirectN2O(blockNo) += net;
    }
  }

  for (int m = 1; m <= MonthsPerYear; ++m) {
    const double efFert = f.UseFarmN2O     ? rr.BlockMonthlyGHGA(blockNo, m)
                          : f.UseAnnualN2O ? f.EFN2OFert
                                           : f.EFN2OFert * rr.BlockMonthlyGHGC(blockNo, m);
    if (!policy.ExcretaLoop) w.BlockMonthlyEF3(blockNo, m) = efFert;
    const auto& n = s.Months.FertNForms;
    double reduction = 0, net = 0;
    CalcBlockN2O(blockNo, area, n[1][m] + n[2][m] + n[3][m], s.Months.NUptakeLimit[m], n[kForm4][m],
                 n[kForm5][m], efFert, dcd.MonthEfficacy(blockNo, m) * kPercent, reduction, net);
    w.BlockDCDN2OReduction(blockNo) += reduction;
    w.BlockDirectN2O(blockNo) += net;
  }

  auto row = [&](int r) { return BlockNutrientBudget(run, blockNo, kNutN, r); };
  CalcBlockIndirectN2O(blockNo, area, row(47), row(49), row(35), row(37), row(27) + row(28) + row(55),
                       f.EFN2OIndirectExcrVolat, f.EFN2OIndirectExcrLeach, f.EFN2OIndirectBkgdVolat,
                       f.EFN2OIndirectBkgdLeach);
}

void CalcPastoralBlockGHG(int Run, int BlockNo, int Region, int NearestTown, int Unused,
                          double IrrigationMethod1, double IrrigationMethod2, double IrrigationMethod3to5,
                          TGHGEmissionFactorsV6& GHGFactors) {
  PastoralBlockState& s = PastoralState();
  CalcBlockGHG(s, s.DCD, Run, BlockNo, IrrigationMethod1, IrrigationMethod2, IrrigationMethod3to5,
               GHGFactors);
}

}  // namespace tarvo::farm
