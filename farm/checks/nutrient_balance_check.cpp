/*
 * Checks after a run that nutrient inputs and outputs cancel out for the blocks and for the farm,
 * and passes on maintenance warnings when they do. CheckNutrientBalance walks the slots from the
 * last block down to the farm slot 0, and CheckSlot writes the failing nutrients into the message.
 * The budget, block types and warnings are read from shared model tables, so the run of the case
 * must have filled them first.
 */
#include "farm/checks/nutrient_balance_check.h"

#include <cmath>

#include "farm/data/model_state.h"
#include "farm/data/support_address.h"
#include "farm/science/option_lists.h"
#include "platform/number_format.h"

// Reads: BlockNutrientBudget of the case, ModelBlockTypes, and the case's BlockMaintenanceMessages
// and CaseBlockNames.
namespace tarvo::farm {
namespace {

// Applies to a surplus and a shortage alike: 0.00005 passes and -0.0002 fails. kImbalancePicture
// shows the same four decimals.
constexpr double kBalanceTolerance = 1e-4;  // kg/ha
constexpr int kPastoralBlock = 1;
constexpr int kHydrogen = 8;
constexpr int kLastInputRow = 23;

constexpr const char* kMsgNotBalancingA = "Internal calculation problem - please save file and send to ";
constexpr const char* kMsgNotBalancingB = ". Not balancing";
constexpr const char* kMsgForBlock = " for block ";
constexpr const char* kMsgForNut = " for nut: ";
constexpr const char* kMsgOnFarm = " on farm for nut: ";
constexpr const char* kMsgMaintenanceBlock = " for block: ";
constexpr const char* kImbalancePicture = "0.0000";

// H is balanced on pastoral blocks only: the other block models do not carry it through.
int NutrientsTested(int slot) {
  // Testing the slot first keeps the farm slot 0 from being used as a block index. The table has
  // no case index, so it must still describe the blocks of the case under test.
  const bool pastoral = slot > 0 && ModelWorkingArrays.ModelBlockTypes(slot) == kPastoralBlock;
  return pastoral ? kHydrogen : kHydrogen - 1;
}

// Adds the slot's failing nutrients to the message; true when the slot closed.
bool CheckSlot(int run, int slot, std::string& message) {
  bool slotFailed = false;
  for (int n = 1; n <= NutrientsTested(slot); ++n) {
    const double e = NutrientBudgetImbalance(run, slot, n);
    if (!(std::fabs(e) > kBalanceTolerance)) continue;
    // The opening text is written once; later failures of the slot are added behind it.
    if (message.empty()) message = std::string(kMsgNotBalancingA) + kSupportEmailAddress + kMsgNotBalancingB;
    if (!slotFailed) {
      message += slot > 0 ? std::string(kMsgForBlock) + std::to_string(slot) + kMsgForNut : kMsgOnFarm;
    } else {
      message += ", ";
    }
    // Nutrients count from 1 and the caption list from 0.
    message += OptionCaption(NutrientNameList, n - 1);
    message += ' ';
    message += platform::FormatFloat(kImbalancePicture, e);
    slotFailed = true;
  }
  return !slotFailed;
}

}  // namespace

double NutrientBudgetImbalance(int Case, int Slot, int Nutrient) {
  double inputs = 0.0, outputs = 0.0;
  for (int row = 1; row <= kLastInputRow; ++row) inputs += BlockNutrientBudget(Case, Slot, Nutrient, row);
  for (int row = kLastInputRow + 1; row <= kBudgetRows; ++row)
    outputs += BlockNutrientBudget(Case, Slot, Nutrient, row);
  return inputs - outputs;
}

bool CheckNutrientBalance(int Case, int BlockCount, std::string& Message) {
  Message.clear();
  const int count = BlockCount < 0 ? 0 : (BlockCount > kMaxBlocks ? kMaxBlocks : BlockCount);
  // Stops at the first slot that fails, so the message covers one slot.
  for (int slot = count; slot >= 0; --slot)
    if (!CheckSlot(Case, slot, Message)) break;
  // An imbalance takes precedence; maintenance warnings are looked at only when the slots close.
  if (!Message.empty()) return false;
  for (int block = 1; block <= count; ++block) {
    const std::string& warning = ReportStringTables.BlockMaintenanceMessages(Case, block);
    if (warning.empty()) continue;
    Message = warning + kMsgMaintenanceBlock + ReportStringTables.CaseBlockNames(Case, block);
    break;
  }
  return Message.empty();
}

}  // namespace tarvo::farm
