#include "farm/blocks/pastoral_maintenance.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "farm/blocks/block_frame.h"
#include "farm/blocks/block_input_stages.h"
#include "farm/blocks/block_state.h"
#include "farm/blocks/pastoral_growth.h"
#include "farm/blocks/pastoral_pools.h"
#include "farm/data/UdataSupplement.h"
#include "farm/inputs/farm_queries.h"
#include "farm/data/float_compare.h"
#include "farm/data/model_state.h"
#include "farm/science/option_lists.h"
#include "farm/processes/pasture_concentrations.h"
#include "farm/science/soil_nutrients.h"
#include "farm/system/removed_supplement_rows.h"
#include "platform/number_format.h"

// Reads: the pastoral working state (terms, soil tests, site, effluent), BlockPastureConc,
// ModelBlockAreas, BlockAnimalTypeShare, BlockDrainageClass, BlockAnnualDrainage,
// BlockDungExcreta, BlockUrineExcreta, BlockRemovedSupplementAmounts, the five monthly feed tables
// of the animals (AnimalFeedReportTables.FeedSources) and the block's removed supplements.
// Writes: BlockMaintenanceTexts, BlockMaintenanceAmounts, BlockMaintenanceMessages,
// BlockMaintenanceK; in the working state PastureFeedShare, the excreta transfer term and what the
// re-run stages set (the terms of rows 1, 13 and 32 are put back; the final pass restores row 32).
namespace tarvo::farm {
namespace {

constexpr int kPastoralBlock = 1, kOutdoorPigBlock = 6;
constexpr int kPigs = 7;  // animal type that never eats pasture of a pastoral block
constexpr int kFeedSources = 5;
constexpr double kSearchTolerance = 1e-5;  // kg/ha/yr of fertiliser
constexpr double kSearchHi = 200.0, kSearchHiK = 400.0, kSearchHiH = 20.0, kSearchLo = 0.0;
constexpr double kBracketWidening = 5.0;
constexpr int kMaxRounds = 100;
constexpr double kRelativeTolerance = 2e-5;
constexpr double kBalanceZero = 1e-4;  // kg/ha/yr counted as a closed balance
constexpr double kHPerLime = 20.0;     // H units neutralised per tonne of pure lime, x 1000 / 10
constexpr double kEffluentKToPasture = 0.88, kEffluentMgToPasture = 0.13;
constexpr int kLucerne = 6;
// Support address of the closing sentence; the run wrapper's error message names the same one.
constexpr const char* kSupportAddress = "tarvo.support@example.org";

// Messages of the solver.
constexpr const char* kFailedText = "Maintenance recommendations could not be calculated for ";
constexpr const char* kUnreliableText =
    "Maximum iterations were exceeded. Maintenance recommendations "
    "were unreliable for ";
constexpr const char* kClosingTextA = "Please sent frv file in confidence to ";
constexpr const char* kClosingTextB = " so that improvements can be made.";

PastoralBlockState& S() { return PastoralState(); }
double& T(int row, int n) { return PastoralState().Terms(row, n); }

std::string NutrientName(int n) { return std::string(OptionCaption(NutrientNameList, n - 1)); }

void AppendName(std::string& list, const std::string& name) {
  if (name.empty()) return;
  if (!list.empty()) list += ", ";
  list += name;
}

// Share of pasture in what the animals (outdoor pigs aside) are fed over the year; 1 when they are
// fed nothing, and for an outdoor-pig block.
double PastureFeedShareOf(const TBlockV6& block) {
  if (block.BlockType == kOutdoorPigBlock) return 1.0;
  const auto& sources = AnimalFeedReportTables.FeedSources;
  double pasture = 0.0, total = 0.0;
  for (int t = 1; t <= kAnimalTypes; ++t) {
    if (t == kPigs) continue;
    for (int m = 1; m <= 12; ++m) {
      pasture += sources[1](t, m);
      for (int k = 1; k <= kFeedSources; ++k) total += sources[k](t, m);
    }
  }
  return total > 0 ? pasture / total : 1.0;
}

// Supplements removed from the block (row 45) of one nutrient, per ha, at a trial pasture
// concentration of that nutrient.
double RemovedSupplementNutrient(TBlockV6& block, int blockNo, int n, double conc) {
  const TModelWorkingArrays& w = ModelWorkingArrays;
  PerNutrient pasture;
  for (int k = 1; k <= kNutrients; ++k) pasture(k) = w.BlockPastureConc(blockNo, k);
  pasture(n) = conc;
  const double kInput = T(1, kNutK);
  double sum = 0.0;
  const int children = std::min(ChildCountOfClass<TBlockSuppRemovedV6>(&block), 16);
  for (int k = 0; k < children; ++k) {
    const int type = ChildOfClass<TBlockSuppRemovedV6>(&block, k)->GetSuppCalcItem()->SuppType;
    PerNutrient row;
    if (block.pasturetype == kLucerne)
      GetSupplementNutrientRow(type, kInput, row);
    else
      GetSupplementNutrientRowByType(type == 0 ? 1 : type, pasture, kInput, row);
    sum += row(n) * w.BlockRemovedSupplementAmounts(blockNo, k + 1) / 100.0;
  }
  return PerHa(sum, w.ModelBlockAreas(blockNo));
}

// The excreta the animals return above what they returned at the block's own pasture, when the
// trial concentration scales their intake by `factor`: max(0, factor - 1) of the dung and urine
// nutrients the block receives, summed over animal types and months. 0 at the block's own intake.
NutrientValues ExcretaExcessAt(int blockNo, double factor) {
  const TModelWorkingArrays& w = ModelWorkingArrays;
  NutrientValues excess{};
  const double above = std::max(0.0, factor - 1.0);
  if (!(above > 0)) return excess;
  for (int n = 1; n <= kNutrients; ++n)
    for (int t = 1; t <= kAnimalTypes; ++t)
      for (int m = 1; m <= 12; ++m)
        excess[n] += above * (w.BlockDungExcreta(blockNo, t, m, n) + w.BlockUrineExcreta(blockNo, t, m, n));
  return excess;
}

}  // namespace

double SignOf(double A, double B) { return B >= 0 ? std::fabs(A) : -std::fabs(A); }

double MaintenanceLime(double PoolChangeH, double LimeH, double LimeCarryOverH) {
  const double x = PoolChangeH - LimeH + LimeCarryOverH;
  const double lime = RoundTo(x / kHPerLime * 1000.0 / 10.0) * 10.0;
  return lime < 0 ? 0.0 : lime;
}

std::string MaintenanceMessage(std::string_view Failed, std::string_view Unreliable) {
  std::string message;
  if (!Failed.empty()) message = std::string(kFailedText) + std::string(Failed) + ".";
  if (!Unreliable.empty()) {
    if (!message.empty()) message += "\r";
    message += std::string(kUnreliableText) + std::string(Unreliable) + ".";
  }
  if (!message.empty()) message += std::string("\r") + kClosingTextA + kSupportAddress + kClosingTextB;
  return message;
}

void CalcMaintenancePastureConc(TBlockV6& Block, int BlockNo, int Nutrient, double& Conc, double Value) {
  // The same inputs as the block's concentration stage, with the trial amount as the fertiliser of
  // the nutrient, so that the block's own fertiliser gives back the block's own concentration.
  const PastoralBlockState& s = S();
  const TModelWorkingArrays& w = ModelWorkingArrays;
  PastureConcInputs in;
  in.Monthly.PastureType = Block.pasturetype;
  in.SoilGroup = s.Site.SoilGroup;
  in.SClass = RoundToInt(s.Site.SulphateTest);
  in.R1 = {0, 0, s.Tests.OlsenP, s.Tests.K, 0, s.Tests.Ca, s.Tests.Mg, s.Tests.Na, 0};
  in.R2[kNutK] = kEffluentKToPasture * s.Terms(13, kNutK) + s.Terms(8, kNutK);
  in.R2[kNutMg] = kEffluentMgToPasture * s.Terms(13, kNutMg) + s.Terms(8, kNutMg);
  for (int n = 1; n <= kNutrients; ++n) in.R3[n] = s.Terms(1, n);
  in.R3[Nutrient] = Value;
  MonthValues enteredN{};
  GetBlockMonthlyPastureNP(Block, enteredN, in.EnteredP);
  in.CloverShare = s.CloverTerm;
  in.SDrainageType = w.BlockDrainageClass(BlockNo);
  in.SDrainageA = RoundToInt(w.BlockAnnualDrainage(BlockNo));
  in.SDrainageB = s.Site.AnionStorage;
  if (IsZero(s.Fert.LimeRate)) {
    TLimeV6& lime = *Block.GetLime();
    if (lime.limerate > 0) {
      in.MgB = lime.limematerial;
      in.MgS = BlockLimeTonnesPerHa(lime, w.ModelBlockAreas(BlockNo));
      in.MgG = lime.limeMg;
    }
  }
  PastureConcResults out;
  CalcPastureNutrientConc(in, out);
  Conc = Nutrient >= 1 && Nutrient <= kNutrients ? out.Conc[Nutrient] : 0.0;
}

double EvaluateMaintenanceBalance(TBlockV6& Block, int BlockNo, int Nutrient, bool WithoutEffluent,
                                  double Amount) {
  PastoralBlockState& s = S();
  const int n = Nutrient;
  const double fertiliser = T(1, n), effluent = T(13, n);
  T(32, n) = 0.0;
  T(1, n) = Amount;
  if (WithoutEffluent) T(13, n) = 0.0;

  CalcPastoralBlockLossCoefficient(Block, n);

  double g = 1.0;
  if (n == kNutP || n == kNutK || n == kNutS || n == kNutMg) {
    double conc = 0.0;
    CalcMaintenancePastureConc(Block, BlockNo, n, conc, Amount);
    T(45, n) = RemovedSupplementNutrient(Block, BlockNo, n, conc);
    // A block whose pasture holds none of the nutrient keeps its animals' intake as it is.
    g = SafeDivide(conc, ModelWorkingArrays.BlockPastureConc(BlockNo, n), 1.0) * s.PastureFeedShare;
  }

  const double area = ModelWorkingArrays.ModelBlockAreas(BlockNo);
  LoadPastoralBlockAnimalFlowsScaled(BlockNo, n, g, area);
  s.ExcretaTransfer = ExcretaExcessAt(BlockNo, g);
  s.MaintenanceExcess[n] = s.ExcretaTransfer[n];
  CalcPastoralBlockFertiliserNutrients(Block, BlockNo, n);
  CalcPastoralBlockPoolChange(Block, BlockNo, n);
  // The pool term of a cultivated or rotation block belongs to the balance being solved: the
  // reported budget carries it, so the solved rate must too.
  AdjustPastoralBlockForCultivation(BlockNo, n, Block.pasturetype, Block.PastureCultivated);

  if (n == kNutS && T(31, kNutS) < 0) T(31, kNutS) = 0.0;

  double r = PastoralBlockBalance(BlockNo, n);
  if (n == kNutK) {
    DrawDownPool(T(9, kNutK), r);
    r = PastoralBlockBalance(BlockNo, n);
  }
  // The excess only counts inside an evaluation: the balances of the final pass never see it.
  s.MaintenanceExcess[n] = 0.0;

  T(1, n) = fertiliser;
  T(13, n) = effluent;
  if (n == kNutH) CalcPastoralBlockBalances(Block, BlockNo);
  return std::fabs(r) < kBalanceZero ? 0.0 : r;
}

double MaintenanceBalance(TBlockV6& Block, int BlockNo, int Nutrient, bool WithoutEffluent, double Amount) {
  if (Block.BlockType != kPastoralBlock) return 0.0;
  return EvaluateMaintenanceBalance(Block, BlockNo, Nutrient, WithoutEffluent, Amount);
}

double BrentRootOf(const std::function<double(double)>& f, int Nutrient, std::string& FailName,
                   std::string& UnreliableName, double Tol, double Hi, double Lo) {
  FailName.clear();
  UnreliableName.clear();
  if (Nutrient == kNutK) Hi = kSearchHiK;
  if (Nutrient == kNutH) Hi = kSearchHiH;
  double a = Lo, b = Hi;
  double fa = f(a), fb = f(b);
  if (fa * fb > 0) {
    b = b - kBracketWidening * fb;
    fb = f(b);
    if (fa * fb > 0) {
      FailName = NutrientName(Nutrient);
      return 0.0;
    }
  }
  double c = b, fc = fb, d = 0.0, e = 0.0;
  for (int round = 0; round < kMaxRounds; ++round) {
    if (fb * fc > 0) {
      c = a, fc = fa;
      e = d = b - a;
    }
    if (std::fabs(fc) < std::fabs(fb)) {
      a = b, b = c, c = a;
      fa = fb, fb = fc, fc = fa;
    }
    const double tol1 = kRelativeTolerance * std::fabs(b) + 0.5 * Tol;
    const double xm = (c - b) / 2.0;
    if (std::fabs(xm) <= tol1 || fb == 0.0) return b;
    if (std::fabs(e) >= tol1 && std::fabs(fa) > std::fabs(fb)) {
      const double s = fb / fa;
      double p = 0.0, q = 0.0;
      if (a == c) {
        p = 2.0 * xm * s;
        q = 1.0 - s;
      } else {
        const double q1 = fa / fc, r = fb / fc;
        p = s * (2.0 * xm * q1 * (q1 - r) - (b - a) * (r - 1.0));
        q = (q1 - 1.0) * (r - 1.0) * (s - 1.0);
      }
      if (p > 0) q = -q;
      p = std::fabs(p);
      if (2.0 * p < std::min(3.0 * xm * q - std::fabs(tol1 * q), std::fabs(e * q))) {
        e = d;
        d = p / q;
      } else {
        d = xm;
        e = d;
      }
    } else {
      d = xm;
      e = d;
    }
    a = b, fa = fb;
    b += std::fabs(d) > tol1 ? d : SignOf(tol1, xm);
    fb = f(b);
  }
  UnreliableName = NutrientName(Nutrient);
  return b;
}

double BrentRoot(TBlockV6& Block, int BlockNo, int Nutrient, std::string& FailName,
                 std::string& UnreliableName, double Tol, double Hi, double Lo, bool WithoutEffluent) {
  return BrentRootOf(
      [&](double x) { return MaintenanceBalance(Block, BlockNo, Nutrient, WithoutEffluent, x); }, Nutrient,
      FailName, UnreliableName, Tol, Hi, Lo);
}

double MaintenanceRequirement(TBlockV6& Block, int BlockNo, int Nutrient, std::string& FailName,
                              std::string& UnreliableName, bool WithoutEffluent) {
  if (Nutrient == kNutN) return 0.0;
  if (MaintenanceBalance(Block, BlockNo, Nutrient, WithoutEffluent, 0.0) >= 0) return 0.0;
  return BrentRoot(Block, BlockNo, Nutrient, FailName, UnreliableName, kSearchTolerance, kSearchHi, kSearchLo,
                   WithoutEffluent);
}

void CalcPastoralBlockMaintenance(TBlockV6& Block, int Run, int BlockNo, int FDELiquidDisposal, int Region) {
  (void)FDELiquidDisposal, (void)Region;
  PastoralBlockState& s = S();
  TReportStringTables& t = ReportStringTables;
  TModelWorkingArrays& w = ModelWorkingArrays;
  std::string failed, unreliable;
  t.BlockMaintenanceMessages(Run, BlockNo).clear();

  auto copy = std::make_unique<TBlockV6>(nullptr);
  copy->Assign(Block);
  s.PastureFeedShare = PastureFeedShareOf(Block);

  for (int n = 1; n <= kNutrients; ++n) {
    std::string failName, unreliableName;
    if (n == kNutH) {
      const double lime = MaintenanceLime(T(32, kNutH), T(2, kNutH), T(34, kNutH));
      t.BlockMaintenanceTexts(Run, BlockNo, n) = platform::FormatFloat("0", RoundToDigits(lime, 1));
      w.BlockMaintenanceAmounts(BlockNo, n) = lime;
      continue;
    }
    const double e = MaintenanceRequirement(*copy, BlockNo, n, failName, unreliableName, false);
    if (failName.empty() && unreliableName.empty()) {
      t.BlockMaintenanceTexts(Run, BlockNo, n) = platform::FormatFloat("0", RoundToInt(e));
      w.BlockMaintenanceAmounts(BlockNo, n) = e;
      if (T(13, n) > 0) {
        const double e2 = MaintenanceRequirement(*copy, BlockNo, n, failName, unreliableName, true);
        w.BlockMaintenanceAmounts(BlockNo, n) = e2;
      }
    }
    AppendName(failed, failName);
    AppendName(unreliable, unreliableName);
  }
  // The case report weighs the blocks' K requirement (without their effluent) against the effluent K.
  w.BlockMaintenanceK(BlockNo) = w.BlockMaintenanceAmounts(BlockNo, kNutK);
  t.BlockMaintenanceMessages(Run, BlockNo) = MaintenanceMessage(failed, unreliable);
}

}  // namespace tarvo::farm
