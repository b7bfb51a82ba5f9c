#include "farm/blocks/pastoral_maintenance.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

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
// BlockDungExcreta, BlockUrineExcreta, RemovedSuppItemDM, the five monthly feed tables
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

// A single child of the block without creating it: the solver only reads the farm's block.
template <class T>
const T* ExistingChild(const TDefinedStream* parent) {
  return ChildCountOfClass<T>(parent) >= 1 ? ChildOfClass<T>(parent, 0) : nullptr;
}

constexpr int kRemovedSupplementsRead = 16;  // removed supplements a block's row 45 counts

// The balance of a trial fertiliser amount, with what every trial of a block reads but none
// changes taken once: the concentration stage's inputs other than the trial's own, the pasture's
// concentrations at the block's own fertiliser, the removed supplements, the release of the
// nutrients whose release does not follow the K input, and the excreta the animals return. A trial
// of any nutrient but H leaves the terms as any trial at the same amount would, whatever trials
// came before it.
class MaintenanceEvaluation {
 public:
  MaintenanceEvaluation(TBlockV6& block, int blockNo);

  double PastureConc(int n, double amount);
  double Balance(int n, bool withoutEffluent, double amount);
  // Sets the excreta transfer as the last trial's intake factor gives it, for every nutrient; a
  // trial itself works out only its own nutrient's.
  void LeaveExcretaTransfer() const;

 private:
  double RemovedSupplementNutrient(int n, double conc) const;
  double ExcessOf(int n, double factor);
  void SoilRelease(int n);
  void Leaching(int n);
  // Row 27 of nutrient n as the fertiliser-nutrient stage leaves it, worked out the first time.
  void KeptLeaching(int n, double& value, bool& known);
  void PoolChange(int n);

  struct Removed {
    int type = 0;
    double amount = 0;  // RemovedSuppItemDM
  };

  // The working state, taken once: a trial reads and writes its terms many times.
  PastoralBlockState& S() const { return s_; }
  double& T(int row, int n) const { return s_.Terms(row, n); }

  PastoralBlockState& s_ = PastoralState();
  TBlockV6& block_;
  const int blockNo_;
  const double area_;
  PastureConcInputs conc_;
  PerNutrient pasture_;
  bool lucerne_ = false;
  int removedCount_ = 0;
  std::array<Removed, kRemovedSupplementsRead> removed_{};
  NutrientValues release_{};
  bool releaseKnown_ = false;
  int32_t kSoilOrder_ = 0, kSoilGroup_ = 0;
  double kSmapKc_ = 0;
  bool kSoilKnown_ = false;
  // Dung plus urine of each nutrient the block receives, by animal type then month; and the same
  // without its zeros, in the same order (a finite factor times 0 adds nothing to a sum from 0).
  std::array<std::array<double, kAnimalTypes * 12>, kNutrientDim> excreta_{};
  std::array<std::array<double, kAnimalTypes * 12>, kNutrientDim> nonZeroExcreta_{};
  std::array<int, kNutrientDim> nonZeroCount_{};
  std::array<bool, kNutrientDim> excretaKnown_{};
  double lastFactor_ = 1.0;
  bool evaluated_ = false;
  // Row 27 as the fertiliser-nutrient stage leaves it for P, Ca, Mg and Na, which no trial moves;
  // S's by whether the trial puts any S on; K's potential (its leaching follows the K input).
  std::array<double, kNutrientDim> leaching_{};
  std::array<bool, kNutrientDim> leachingKnown_{};
  std::array<double, 2> sLeaching_{};
  std::array<bool, 2> sLeachingKnown_{};
  double kLeachPotential_ = 0;
  bool kLeachPotentialKnown_ = false;
  // The pool terms of P (rows 33 and 31) and S (row 31), which read no trial's amount.
  double pMineralPool_ = 0, pOrganicPool_ = 0, sOrganicPool_ = 0;
  bool pPoolKnown_ = false, sPoolKnown_ = false;
};

MaintenanceEvaluation::MaintenanceEvaluation(TBlockV6& block, int blockNo)
    : block_(block), blockNo_(blockNo), area_(ModelWorkingArrays.ModelBlockAreas(blockNo)) {
  // The same inputs as the block's concentration stage, so that the block's own fertiliser gives
  // back the block's own concentration; the trial sets the fertiliser and effluent records.
  const PastoralBlockState& s = S();
  const TModelWorkingArrays& w = ModelWorkingArrays;
  PastureConcInputs& in = conc_;
  in.Monthly.PastureType = block.pasturetype;
  in.SoilGroup = s.Site.SoilGroup;
  in.SClass = RoundToInt(s.Site.SulphateTest);
  in.R1 = {0, 0, s.Tests.OlsenP, s.Tests.K, 0, s.Tests.Ca, s.Tests.Mg, s.Tests.Na, 0};
  MonthValues enteredN{};
  GetBlockMonthlyPastureNP(block, enteredN, in.EnteredP);
  in.CloverShare = s.CloverTerm;
  in.SDrainageType = w.BlockDrainageClass(blockNo);
  in.SDrainageA = RoundToInt(w.BlockAnnualDrainage(blockNo));
  in.SDrainageB = s.Site.AnionStorage;
  // A block without its lime child has none (a new one would hold no rate).
  SetPastoralBlockLimeTerms(s, ExistingChild<TLimeV6>(&block), area_, in);

  for (int k = 1; k <= kNutrients; ++k) pasture_(k) = w.BlockPastureConc(blockNo, k);
  lucerne_ = block.pasturetype == kLucerne;
  removedCount_ = std::min(ChildCountOfClass<TBlockSuppRemovedV6>(&block), kRemovedSupplementsRead);
  for (int k = 0; k < removedCount_; ++k) {
    // A removed supplement without its calculation item is of type 0, as a new item would be.
    const TSuppCalcItemV6* item =
        ExistingChild<TSuppCalcItemV6>(ChildOfClass<TBlockSuppRemovedV6>(&block, k));
    removed_[k].type = item != nullptr ? item->SuppType : 0;
    removed_[k].amount = w.RemovedSuppItemDM(blockNo, k + 1);
  }
}

double MaintenanceEvaluation::PastureConc(int n, double amount) {
  const PastoralBlockState& s = S();
  PastureConcInputs& in = conc_;
  in.R2[kNutK] = kEffluentKToPasture * s.Terms(13, kNutK) + s.Terms(8, kNutK);
  in.R2[kNutMg] = kEffluentMgToPasture * s.Terms(13, kNutMg) + s.Terms(8, kNutMg);
  for (int k = 1; k <= kNutrients; ++k) in.R3[k] = s.Terms(1, k);
  in.R3[n] = amount;
  return CalcPastureNutrientConcOf(in, n);
}

// Supplements removed from the block (row 45) of one nutrient, per ha, at a trial pasture
// concentration of that nutrient.
double MaintenanceEvaluation::RemovedSupplementNutrient(int n, double conc) const {
  PerNutrient pasture = pasture_;
  pasture(n) = conc;
  const double kInput = T(1, kNutK);
  double sum = 0.0;
  for (int k = 0; k < removedCount_; ++k) {
    const int type = removed_[k].type;
    PerNutrient row;
    if (lucerne_)
      GetSupplementNutrientRow(type, kInput, row);
    else
      GetSupplementNutrientRowByType(type == 0 ? 1 : type, pasture, kInput, row);
    sum += row(n) * removed_[k].amount / 100.0;
  }
  return PerHa(sum, area_);
}

// ExcretaExcessAt's entry of one nutrient.
double MaintenanceEvaluation::ExcessOf(int n, double factor) {
  const double above = std::max(0.0, factor - 1.0);
  if (!(above > 0)) return 0.0;
  auto& excreta = excreta_[n];
  if (!excretaKnown_[n]) {
    const TModelWorkingArrays& w = ModelWorkingArrays;
    int& count = nonZeroCount_[n];
    for (int t = 1; t <= kAnimalTypes; ++t)
      for (int m = 1; m <= 12; ++m) {
        const double x = w.BlockDungExcreta(blockNo_, t, m, n) + w.BlockUrineExcreta(blockNo_, t, m, n);
        excreta[(t - 1) * 12 + (m - 1)] = x;
        if (x != 0) nonZeroExcreta_[n][count++] = x;
      }
    excretaKnown_[n] = true;
  }
  double excess = 0.0;
  if (std::isfinite(above)) {
    for (int k = 0; k < nonZeroCount_[n]; ++k) excess += above * nonZeroExcreta_[n][k];
  } else {
    for (double x : excreta) excess += above * x;
  }
  return excess;
}

// The release term as CalcPastoralBlockLossCoefficient sets it; only K's moves with the trial.
void MaintenanceEvaluation::SoilRelease(int n) {
  if (n == kNutK) {
    // Only the K input moves from trial to trial: the soil's order, group and K curve terms are
    // looked up on the first K trial.
    if (!kSoilKnown_) {
      GetBlockSoilOrderAndGroup(block_, kSoilOrder_, kSoilGroup_);
      kSmapKc_ = block_.GetSmapSibling()->kc;
      kSoilKnown_ = true;
    }
    const PastoralBlockState& s = S();
    const double kInput = s.Tests.K + T(1, kNutK) + T(8, kNutK) - T(46, kNutK);
    T(9, kNutK) = CalcSoilKRelease(block_.Kres, kSoilOrder_, kSoilGroup_, block_.typkc, kSmapKc_,
                                   block_.KreserveTest, block_.QtK, kInput);
    return;
  }
  if (n != kNutP && n != kNutCa && n != kNutMg && n != kNutNa) {
    CalcPastoralBlockLossCoefficient(block_, n);
    return;
  }
  if (!releaseKnown_) {
    PastoralBlockSoilRelease(block_, release_);
    releaseKnown_ = true;
  }
  T(9, n) = release_[n];
}

// The leaching (row 27) as CalcPastoralBlockFertiliserNutrients sets it. Of K only the input moves
// from trial to trial and of S only whether there is any; P, Ca, Mg and Na read the soil, the
// site and the N leaching, which no trial changes. N and H are worked out each time.
void MaintenanceEvaluation::KeptLeaching(int n, double& value, bool& known) {
  if (!known) {
    CalcPastoralBlockFertiliserNutrients(block_, blockNo_, n);
    value = T(27, n);
    known = true;
  }
  T(27, n) = value;
}

void MaintenanceEvaluation::Leaching(int n) {
  PastoralBlockState& s = S();
  switch (n) {
    case kNutK:
      if (!kLeachPotentialKnown_) {
        kLeachPotential_ = BlockKLeachingPotential(s, block_);
        kLeachPotentialKnown_ = true;
      }
      CalcBlockKLeachingWith(s, block_, kLeachPotential_);
      return;
    case kNutS: {
      const int k = T(1, kNutS) > 0 ? 1 : 0;
      KeptLeaching(n, sLeaching_[k], sLeachingKnown_[k]);
      return;
    }
    case kNutP:
    case kNutCa:
    case kNutMg:
    case kNutNa:
      KeptLeaching(n, leaching_[n], leachingKnown_[n]);
      return;
    default:
      CalcPastoralBlockFertiliserNutrients(block_, blockNo_, n);
      return;
  }
}

// The pool change as CalcPastoralBlockPoolChange sets it: P's rows read the soil tests and P's
// leaching, S's row the excreta, effluent and pasture, none a trial's amount. N's is worked out
// each time (it moves the immobilisation).
void MaintenanceEvaluation::PoolChange(int n) {
  if (n == kNutP) {
    if (!pPoolKnown_) {
      CalcPastoralBlockPoolChange(block_, blockNo_, n);
      pMineralPool_ = T(33, kNutP);
      pOrganicPool_ = T(31, kNutP);
      pPoolKnown_ = true;
    }
    T(33, kNutP) = pMineralPool_;
    T(31, kNutP) = pOrganicPool_;
    return;
  }
  if (n == kNutS) {
    if (!sPoolKnown_) {
      CalcPastoralBlockPoolChange(block_, blockNo_, n);
      sOrganicPool_ = T(31, kNutS);
      sPoolKnown_ = true;
    }
    T(31, kNutS) = sOrganicPool_;
    return;
  }
  CalcPastoralBlockPoolChange(block_, blockNo_, n);
}

double MaintenanceEvaluation::Balance(int n, bool withoutEffluent, double amount) {
  PastoralBlockState& s = S();
  TBlockV6& block = block_;
  const double fertiliser = T(1, n), effluent = T(13, n);
  T(32, n) = 0.0;
  T(1, n) = amount;
  if (withoutEffluent) T(13, n) = 0.0;

  SoilRelease(n);

  double g = 1.0;
  if (n == kNutP || n == kNutK || n == kNutS || n == kNutMg) {
    const double conc = PastureConc(n, amount);
    T(45, n) = RemovedSupplementNutrient(n, conc);
    // Only the pasture share of the animals' feed follows the trial pasture, so the block's own
    // fertiliser leaves their intake, and the balance, as the block reports them. A block whose
    // pasture holds none of the nutrient keeps its animals' intake as it is.
    g = 1.0 + (SafeDivide(conc, pasture_(n), 1.0) - 1.0) * s.PastureFeedShare;
  }

  LoadPastoralBlockAnimalFlowsScaled(blockNo_, n, g, area_);
  lastFactor_ = g;
  evaluated_ = true;
  s.MaintenanceExcess[n] = ExcessOf(n, g);
  Leaching(n);
  PoolChange(n);
  // The pool term of a cultivated or rotation block belongs to the balance being solved: the
  // reported budget carries it, so the solved rate must too.
  AdjustPastoralBlockForCultivation(blockNo_, n, block.pasturetype, block.PastureCultivated);

  if (n == kNutS && T(31, kNutS) < 0) T(31, kNutS) = 0.0;

  double r = PastoralBlockBalance(blockNo_, n);
  if (n == kNutK) {
    DrawDownPool(T(9, kNutK), r);
    r = PastoralBlockBalance(blockNo_, n);
  }
  // The excess only counts inside an evaluation: the balances of the final pass never see it.
  s.MaintenanceExcess[n] = 0.0;

  T(1, n) = fertiliser;
  T(13, n) = effluent;
  if (n == kNutH) CalcPastoralBlockBalances(block, blockNo_);
  return std::fabs(r) < kBalanceZero ? 0.0 : r;
}

void MaintenanceEvaluation::LeaveExcretaTransfer() const {
  if (evaluated_) S().ExcretaTransfer = ExcretaExcessAt(blockNo_, lastFactor_);
}

// The balance of one nutrient as the search asks for it. A trial of P, K, S, Ca, Mg or Na depends
// on its amount alone, so an amount asked again straight after (the search opens where the
// zero-fertiliser test left off) is answered from the last trial. An H trial recomputes the acidity
// terms from those the trial before it left, so each one runs.
class MaintenanceObjective {
 public:
  MaintenanceObjective(MaintenanceEvaluation& evaluation, int n, bool withoutEffluent)
      : evaluation_(evaluation), n_(n), withoutEffluent_(withoutEffluent) {}
  double operator()(double amount) {
    const uint64_t bits = std::bit_cast<uint64_t>(amount);
    if (known_ && bits == lastBits_ && n_ != kNutH) return lastValue_;
    lastValue_ = evaluation_.Balance(n_, withoutEffluent_, amount);
    lastBits_ = bits;
    known_ = true;
    return lastValue_;
  }

 private:
  MaintenanceEvaluation& evaluation_;
  const int n_;
  const bool withoutEffluent_;
  bool known_ = false;
  uint64_t lastBits_ = 0;
  double lastValue_ = 0;
};

template <class F>
double BrentSearch(F& f, int Nutrient, std::string& FailName, std::string& UnreliableName, double Tol,
                   double Hi, double Lo) {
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

// MaintenanceRequirement over one block's trials.
double SolveRequirement(MaintenanceEvaluation& evaluation, const TBlockV6& block, int n,
                        std::string& FailName, std::string& UnreliableName, bool WithoutEffluent) {
  if (n == kNutN) return 0.0;
  // Any other block's balance is 0 at every amount: nothing to search.
  if (block.BlockType != kPastoralBlock) return 0.0;
  MaintenanceObjective f(evaluation, n, WithoutEffluent);
  if (f(kSearchLo) >= 0) return 0.0;
  return BrentSearch(f, n, FailName, UnreliableName, kSearchTolerance, kSearchHi, kSearchLo);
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
  MaintenanceEvaluation evaluation(Block, BlockNo);
  Conc = evaluation.PastureConc(Nutrient, Value);
}

double EvaluateMaintenanceBalance(TBlockV6& Block, int BlockNo, int Nutrient, bool WithoutEffluent,
                                  double Amount) {
  MaintenanceEvaluation evaluation(Block, BlockNo);
  const double r = evaluation.Balance(Nutrient, WithoutEffluent, Amount);
  evaluation.LeaveExcretaTransfer();
  return r;
}

double MaintenanceBalance(TBlockV6& Block, int BlockNo, int Nutrient, bool WithoutEffluent, double Amount) {
  if (Block.BlockType != kPastoralBlock) return 0.0;
  return EvaluateMaintenanceBalance(Block, BlockNo, Nutrient, WithoutEffluent, Amount);
}

double BrentRootOf(const std::function<double(double)>& f, int Nutrient, std::string& FailName,
                   std::string& UnreliableName, double Tol, double Hi, double Lo) {
  return BrentSearch(f, Nutrient, FailName, UnreliableName, Tol, Hi, Lo);
}

double BrentRoot(TBlockV6& Block, int BlockNo, int Nutrient, std::string& FailName,
                 std::string& UnreliableName, double Tol, double Hi, double Lo, bool WithoutEffluent) {
  MaintenanceEvaluation evaluation(Block, BlockNo);
  auto f = [&](double x) {
    return Block.BlockType == kPastoralBlock ? evaluation.Balance(Nutrient, WithoutEffluent, x) : 0.0;
  };
  const double root = BrentSearch(f, Nutrient, FailName, UnreliableName, Tol, Hi, Lo);
  evaluation.LeaveExcretaTransfer();
  return root;
}

double MaintenanceRequirement(TBlockV6& Block, int BlockNo, int Nutrient, std::string& FailName,
                              std::string& UnreliableName, bool WithoutEffluent) {
  MaintenanceEvaluation evaluation(Block, BlockNo);
  const double e = SolveRequirement(evaluation, Block, Nutrient, FailName, UnreliableName, WithoutEffluent);
  evaluation.LeaveExcretaTransfer();
  return e;
}

void CalcPastoralBlockMaintenance(TBlockV6& Block, int Run, int BlockNo, int FDELiquidDisposal, int Region) {
  (void)FDELiquidDisposal, (void)Region;
  PastoralBlockState& s = S();
  TReportStringTables& t = ReportStringTables;
  TModelWorkingArrays& w = ModelWorkingArrays;
  std::string failed, unreliable;
  t.BlockMaintenanceMessages(Run, BlockNo).clear();

  s.PastureFeedShare = PastureFeedShareOf(Block);
  MaintenanceEvaluation evaluation(Block, BlockNo);

  for (int n = 1; n <= kNutrients; ++n) {
    std::string failName, unreliableName;
    if (n == kNutH) {
      const double lime = MaintenanceLime(T(32, kNutH), T(2, kNutH), T(34, kNutH));
      // The "0" picture's text, written over the cell's storage.
      platform::FormatFixedTo(t.BlockMaintenanceTexts(Run, BlockNo, n), 0, RoundToDigits(lime, 1));
      w.BlockMaintenanceAmounts(BlockNo, n) = lime;
      continue;
    }
    const double e = SolveRequirement(evaluation, Block, n, failName, unreliableName, false);
    if (failName.empty() && unreliableName.empty()) {
      platform::FormatFixedTo(t.BlockMaintenanceTexts(Run, BlockNo, n), 0, RoundToInt(e));
      w.BlockMaintenanceAmounts(BlockNo, n) = e;
      if (T(13, n) > 0) {
        const double e2 = SolveRequirement(evaluation, Block, n, failName, unreliableName, true);
        w.BlockMaintenanceAmounts(BlockNo, n) = e2;
      }
    }
    AppendName(failed, failName);
    AppendName(unreliable, unreliableName);
  }
  evaluation.LeaveExcretaTransfer();
  // The case report weighs the blocks' K requirement (without their effluent) against the effluent K.
  w.BlockMaintenanceK(BlockNo) = w.BlockMaintenanceAmounts(BlockNo, kNutK);
  t.BlockMaintenanceMessages(Run, BlockNo) = MaintenanceMessage(failed, unreliable);
}

}  // namespace tarvo::farm
