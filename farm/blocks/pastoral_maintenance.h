#pragma once
// The maintenance fertiliser of a pastoral block: per nutrient, the fertiliser input (kg/ha/yr) at
// which the block's annual balance of the nutrient is zero, found by re-running the pastoral
// nutrient stages with trial amounts, and the lime that holds the block's acidity. N has no
// maintenance amount. Pastoral and outdoor-pig blocks; the solver runs after the block's budget and
// report rows and before its comments.
#include <functional>
#include <string>
#include <string_view>

#include "farm/data/UdataBlock.h"

namespace tarvo::farm {

// Fills BlockMaintenanceTexts (run, block, 1..8), BlockMaintenanceAmounts (block, 1..8) and
// BlockMaintenanceMessages (run, block). The final pass passes its FDELiquidDisposal and Region on;
// the balance evaluation takes them without needing them.
void CalcPastoralBlockMaintenance(TBlockV6& Block, int Run, int BlockNo, int FDELiquidDisposal, int Region);

// 0 for N; 0 when the balance at no fertiliser is already zero or positive; else the root of the
// balance on [0, 200] (K [0, 400]).
double MaintenanceRequirement(TBlockV6& Block, int BlockNo, int Nutrient, std::string& FailName,
                              std::string& UnreliableName, bool WithoutEffluent);
// The balance at a trial fertiliser amount: pastoral blocks only, 0 for any other block type.
double MaintenanceBalance(TBlockV6& Block, int BlockNo, int Nutrient, bool WithoutEffluent, double Amount);
// Inputs less outputs of the nutrient (kg/ha/yr) with the fertiliser input set to Amount.
double EvaluateMaintenanceBalance(TBlockV6& Block, int BlockNo, int Nutrient, bool WithoutEffluent,
                                  double Amount);
double BrentRoot(TBlockV6& Block, int BlockNo, int Nutrient, std::string& FailName,
                 std::string& UnreliableName, double Tol, double Hi, double Lo, bool WithoutEffluent);

// Brent's bracketed root search of f, as BrentRoot runs it for a nutrient (its upper end and its
// names): FailName set when no bracket is found, UnreliableName after 100 rounds.
double BrentRootOf(const std::function<double(double)>& f, int Nutrient, std::string& FailName,
                   std::string& UnreliableName, double Tol, double Hi, double Lo);

// |A| with the sign of B (B = 0 counts as positive).
double SignOf(double A, double B);

// The pasture concentration (%) of nutrient P, K, S or Mg at the block's current terms, as the
// concentration stage computes it; Value is the trial fertiliser amount of the nutrient.
void CalcMaintenancePastureConc(TBlockV6& Block, int BlockNo, int Nutrient, double& Conc, double Value);

// The lime formula: lime (kg/ha/yr, a multiple of 10, never negative) from the H terms.
double MaintenanceLime(double PoolChangeH, double LimeH, double LimeCarryOverH);

// The block's message from its lists of failed and unreliable nutrients ("" when both are empty).
std::string MaintenanceMessage(std::string_view Failed, std::string_view Unreliable);

}  // namespace tarvo::farm
