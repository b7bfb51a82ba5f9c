#include "farm/blocks/block_p_loss_risk.h"

#include <string>
#include <string_view>

#include "farm/data/float_compare.h"
#include "farm/processes/p_loss_risk.h"
#include "platform/number_format.h"

// Reads: BlockPLossComponents 1..5, ModelBlockAreas. Writes: BlockPLossTotal and the block's
// BlockPLossTexts 1..5.
namespace tarvo::farm {

namespace {

constexpr int kLossText = 1;
constexpr int kLossPerHaText = 2;
constexpr int kSoilRiskText = 3;
constexpr int kFertiliserRiskText = 4;
constexpr int kEffluentRiskText = 5;
constexpr int kNotApplicable = 1;

// The risk method rests on data with fertiliser P losses up to these: above the floor, a loss
// past the ceiling or past the share of the soil, fertiliser and effluent terms is marked.
constexpr double kFertiliserPLossFloor = 0.2;     // kg P/ha/yr
constexpr double kFertiliserPLossCeiling = 1.5;   // kg P/ha/yr
constexpr double kFertiliserPLossMaxShare = 0.1;  // of terms 1..3
constexpr std::string_view kOutOfRangeMark = "**";

double Term(int slot, int k) { return ModelWorkingArrays.BlockPLossComponents(slot, k); }

double TermSum(int slot) {
  double sum = 0.0;
  for (int k = 1; k <= 5; ++k) sum += Term(slot, k);
  return sum;
}

std::string RiskName(int category) { return std::string(RiskCategoryNames[category]); }

// The loss texts and BlockPLossTotal of a loss of `perHa` kg P/ha/yr.
void WriteLoss(int run, int slot, double perHa) {
  TModelWorkingArrays& w = ModelWorkingArrays;
  TReportStringTables& t = ReportStringTables;
  const double total = perHa * w.ModelBlockAreas(slot);
  w.BlockPLossTotal(slot) = total;
  t.BlockPLossTexts(run, slot, kLossText) = platform::FormatFloat("0", RoundTo(total));
  t.BlockPLossTexts(run, slot, kLossPerHaText) = platform::FormatFloat("0.0", perHa);
}

void WriteRisk(int run, int slot, const TPLossRiskCategories& risk, bool markFertiliser) {
  TReportStringTables& t = ReportStringTables;
  t.BlockPLossTexts(run, slot, kSoilRiskText) = RiskName(risk.Soil);
  t.BlockPLossTexts(run, slot, kFertiliserRiskText) = RiskName(risk.Fertiliser);
  if (markFertiliser) t.BlockPLossTexts(run, slot, kFertiliserRiskText) += kOutOfRangeMark;
  t.BlockPLossTexts(run, slot, kEffluentRiskText) = RiskName(risk.Effluent);
}

// Fruit-crop and cut-and-carry blocks: no filter strip, classified and marked.
void FillReturningMember(int run, int slot, int& soilRisk, int& fertiliserRisk, int& effluentRisk) {
  WriteLoss(run, slot, TermSum(slot));
  const TPLossRiskCategories risk = ClassifyBlockPLossRisk(slot);
  WriteRisk(run, slot, risk, FertiliserPLossOutOfRange(slot));
  soilRisk = risk.Soil;
  fertiliserRisk = risk.Fertiliser;
  effluentRisk = risk.Effluent;
}

}  // namespace

TPLossRiskCategories ClassifyBlockPLossRisk(int Slot) {
  TPLossRiskCategories risk;
  ClassifyPLossRisk(risk.Soil, risk.Fertiliser, risk.Effluent, Term(Slot, 1) + Term(Slot, 4), Term(Slot, 2),
                    Term(Slot, 3) + Term(Slot, 5));
  return risk;
}

bool FertiliserPLossOutOfRange(int Slot) {
  const double fertiliser = Term(Slot, 2);
  if (fertiliser <= kFertiliserPLossFloor) return false;
  if (fertiliser > kFertiliserPLossCeiling) return true;
  // Terms 1..3 hold at least the fertiliser term here unless another term is negative; a sum of
  // zero or less gives no share.
  const double firstThree = Term(Slot, 1) + fertiliser + Term(Slot, 3);
  return IsPositive(firstThree) && fertiliser / firstThree > kFertiliserPLossMaxShare;
}

void FillPastoralBlockPLossRisk(int Run, int Slot, double FilterStripPRemoved) {
  const double area = ModelWorkingArrays.ModelBlockAreas(Slot);
  // A block without area has no per-ha share of the strip's removal.
  const double removedPerHa = IsPositive(area) ? FilterStripPRemoved / area : 0.0;
  WriteLoss(Run, Slot, TermSum(Slot) - removedPerHa);
  WriteRisk(Run, Slot, ClassifyBlockPLossRisk(Slot), FertiliserPLossOutOfRange(Slot));
}

void FillCropBlockPLossRisk(int Run, int Slot) {
  WriteLoss(Run, Slot, TermSum(Slot));
  const TPLossRiskCategories none{kNotApplicable, kNotApplicable, kNotApplicable};
  WriteRisk(Run, Slot, none, false);
}

void FillFruitBlockPLossRisk(int Run, int Slot, int& SoilRisk, int& FertiliserRisk, int& EffluentRisk) {
  FillReturningMember(Run, Slot, SoilRisk, FertiliserRisk, EffluentRisk);
}

void FillCutCarryBlockPLossRisk(int Run, int Slot, int& SoilRisk, int& FertiliserRisk, int& EffluentRisk) {
  FillReturningMember(Run, Slot, SoilRisk, FertiliserRisk, EffluentRisk);
}

}  // namespace tarvo::farm
