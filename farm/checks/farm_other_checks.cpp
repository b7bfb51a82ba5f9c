/*
 * Checks the farm-level input sections for relative productivity, dairy effluent, farm DCD,
 * wetlands, contracting and energy, capital and imported effluent. Each entry point takes the farm
 * tree, leaves its finding as text in Message and returns whether the section passed. Section
 * tests are either chained through a CheckChain or written straight to Message, and field rules
 * held elsewhere are called with the farm's values. The shared InputCheckState must be filled
 * beforehand, because animal classes, block copies and the electricity and other-input flags are
 * read here but never set here. All but the DCD check also store the pane code of their section,
 * on success as well as on failure.
 */
#include "farm/checks/farm_other_checks.h"

// Reads: the farm tree and InputCheckState (AnimalClassPresent, the data flags, the block copies).
// Writes: InputCheckState.HasWetlandData and PaneCode.
#include <algorithm>
#include <array>
#include <string_view>

#include "farm/checks/block_pasture_checks.h"
#include "farm/checks/check_messages.h"
#include "farm/checks/energy_capital_rules.h"
#include "farm/checks/farm_check_support.h"
#include "farm/checks/input_check_state.h"
#include "farm/checks/pasture_rules.h"
#include "farm/data/float_compare.h"
#include "farm/inputs/input_predicates.h"

namespace tarvo::farm {

namespace {

// Messages of these sections.
constexpr std::string_view kMsgRelProdMethod = "Select a Relative Productivity assessment method";
// Ends in a space because the block name is appended directly; the two block messages below work
// the same way.
constexpr std::string_view kMsgRelProdOne =
    "When the method of assessing relative productivity is 'No difference between blocks' then relative "
    "productivity must be 1 for block ";
constexpr std::string_view kMsgRelProdEnter = "Enter a relative productivity for block ";
constexpr std::string_view kMsgRelProdNonPastoral =
    "Entering a relative productivity for a non-pastoral block has no effect - please clarify for ";
constexpr std::string_view kMsgEffluentOption = "Select farm dairy effluent management option";
constexpr std::string_view kMsgEffluentNoDairy =
    "Effluent management system can only be selected for dairy or dairy goat systems";
constexpr std::string_view kMsgSolidMethod = "Select separated solid management method";
constexpr std::string_view kMsgSolidStorage = "Select separated solids on-farm storage method";
constexpr std::string_view kMsgSolidStorageTime =
    "Enter time of storage of solids before applying or removal";
constexpr std::string_view kMsgSolidStorageNotRequired =
    "Separated solids on-farm storage method is not required when solids are not separated";
constexpr std::string_view kMsgSolidTimeNotRequired =
    "Separated solids storage time is not required when solids are not separated";
constexpr std::string_view kMsgPondFrequency =
    "Enter frequency that the pond sludge is removed as the number of years between emptying";
constexpr std::string_view kMsgPondFrequencyZero = "Frequency that the pond sludge is removed should be zero";
constexpr std::string_view kMsgPondSludge = "Select pond sludge management method";
constexpr std::string_view kMsgLiquidDisposal = "Select liquid effluent disposal method";
constexpr std::string_view kMsgImportBlocks =
    "Imported effluent can only be applied to pastoral, cut and carry, fruit, cropping or fodder crop blocks "
    "- none "
    "of these block types are currently on the farm.";
constexpr std::string_view kMsgImportFileEmpty =
    "A file to import dairy farm effluent has been opened but it contains not solid or liquid farm dairy "
    "effluent";
constexpr std::string_view kMsgImportType = "Select the type of dairy effluent to be applied";
constexpr std::string_view kMsgImportNoFile =
    "The file contains imported solid or liquid farm dairy effluent but not associated file name - please "
    "clarify";
constexpr std::string_view kMsgImportLiquidNoFile =
    "The option to apply imported dairy liquid effluent has been checked but there is no associated file "
    "name - "
    "please clarify";
constexpr std::string_view kMsgImportSolidNoFile =
    "The option to apply imported dairy solids effluent has been checked but there is no associated file "
    "name - "
    "please clarify";
// Completed with an entry of kPigClassNames, for example "Enter value for Boars".
constexpr std::string_view kMsgPigValueA = "Enter value for ";
constexpr std::string_view kMsgPigTreatValid = "Select a valid pig effluent treatment method";
constexpr std::string_view kMsgPigSeparation =
    "Pig effluent separation has been selected but no pig numbers have been entered";
constexpr std::string_view kMsgPigTreatNoPigs =
    "Pig effluent treatment method has been selected but no pig numbers have been entered";
constexpr std::string_view kMsgPigLiquidNoPigs =
    "Application of liquid pig effluent has been selected but no pig numbers have been entered";
constexpr std::string_view kMsgPigSolidNoPigs =
    "Application of solid pig effluent has been selected but no pig numbers have been entered";
constexpr std::string_view kMsgPigTreat = "Select a pig effluent treatment method";
constexpr std::string_view kMsgPigType = "Select the type of piggery effluent to be applied";
constexpr std::string_view kMsgWetEffArea = "Enter wetland effective area";
constexpr std::string_view kMsgWetCondition = "Select wetland condition";
constexpr std::string_view kMsgWetCatchArea = "Enter wetland catchment area";
constexpr std::string_view kMsgWetConvergence = "Select wetland convergence";
constexpr std::string_view kMsgWetType = "Select a valid wetland type";
constexpr std::string_view kMsgWetAquitard = "Select a valid aquitard depth";
constexpr std::string_view kMsgWetOffFarm =
    "Some flow must come from within the farm and hence off farm must be less than 100";
constexpr std::string_view kMsgWetAreas =
    "Sum of effective wetland area must be less than or equal to the wetland catchment area";
constexpr std::string_view kForWetland = " for wetland ";

// Pig classes of the imported piggery effluent, PigNumber1..7.
constexpr std::array<std::string_view, 7> kPigClassNames = {
    "Baconers", "Boars", "Dry sows", "Gilts", "Lactating sows and litters", "Porkers", "Weaners"};
// Paired by index with kPigClassNames, so both lists must keep the same order: index 0 is
// PigNumber1 and "Baconers", index 6 is PigNumber7 and "Weaners".
constexpr std::array<int32_t TFarmDataV6::*, 7> kPigNumbers = {
    &TFarmDataV6::PigNumber1, &TFarmDataV6::PigNumber2, &TFarmDataV6::PigNumber3, &TFarmDataV6::PigNumber4,
    &TFarmDataV6::PigNumber5, &TFarmDataV6::PigNumber6, &TFarmDataV6::PigNumber7};

// Block type that must carry a relative productivity under most methods; for other types a
// positive value is reported.
constexpr int kPastoral = 1;
constexpr int kFarmWetlands = 12;
constexpr int kFarmBlockType = 0;  // the farm's own DCD applications

// Both ends count as inside, so InRange(4, 1, 4) is true.
bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// Plain signed total: a negative entry lowers it, so 10 and -10 give 0 and the farm counts as
// having no pigs. CheckImportedEffluent therefore also tests each class for a negative number.
int PigNumberSum(const TFarmDataV6& f) {
  int sum = 0;
  for (auto number : kPigNumbers) sum += f.*number;
  return sum;
}

// Runs for effluent methods 2 and 3 only. Method 3 is tested on solids, pond sludge and liquid
// disposal; method 2 reaches only the pond sludge tests in the middle.
void EffluentSolidsAndPond(const TFarmDataV6& f, CheckChain& chain) {
  if (f.FDEeffmethod == 3 && f.FDESolidSeparation) {
    // Storage choice 1 needs no time, while 2 and 3 need one: storage 2 with time 0 fails the
    // third test, storage 1 with time 0 passes.
    chain.Fail(!InRange(f.FDEsoliddisposal, 1, 2), kMsgSolidMethod)
        .Fail(!InRange(f.FDESepSolidStorage, 1, 3), kMsgSolidStorage)
        .Fail(f.FDESepSolidStorage > 1 && f.FDESepSolidStorageTime == 0, kMsgSolidStorageTime);
  } else if (f.FDEeffmethod == 3) {
    // Without separation the solids fields must all be back at 0, so choices left over from an
    // earlier selection are reported. A leftover disposal method gives the storage message too.
    chain.Fail(f.FDEsoliddisposal != 0 || f.FDESepSolidStorage != 0, kMsgSolidStorageNotRequired)
        .Fail(f.FDESepSolidStorageTime != 0, kMsgSolidTimeNotRequired);
  }
  // The removal frequency must agree with the sludge choice: 1 needs a non-zero number of years, 2
  // needs none. Any other choice, including 0 for nothing selected, fails by itself.
  if (f.FDEpondsludge == 1)
    chain.Fail(f.FDEPondFrequency == 0, kMsgPondFrequency);
  else if (f.FDEpondsludge == 2)
    chain.Fail(f.FDEPondFrequency > 0, kMsgPondFrequencyZero);
  else
    chain.Fail(true, kMsgPondSludge);
  if (f.FDEeffmethod == 3) chain.Fail(!InRange(f.FDELiquidDisposal, 1, 4), kMsgLiquidDisposal);
}

// Tests one wetland in two stages: its own fields if it is defined, then its catchment against the
// farm's blocks if it takes flows. passedSoFar and message are carried from wetland to wetland by
// CheckWetlands, so the outcome depends on the wetlands handled before this one.
void CheckOneWetland(TFarmDataV6& f, int w, bool& passedSoFar, std::string& message) {
  TInputCheckState& s = InputCheckState;
  BlockSlotInts ratios{};
  // The ratios of all wetlands share one list: when it is empty every ratio is 0, and only the
  // off-farm type can say the wetland takes flows.
  const bool anyRatioList = !f.WetBlockRatiost.empty();
  // Slot 0 is read as well as the block slots 1 to kMaxBlocks; it holds the off-farm share that is
  // tested against 100 below.
  if (anyRatioList)
    for (int slot = 0; slot <= kMaxBlocks; ++slot) ratios[slot] = f.GetWetBlockRatio(slot, w);
  // Without a ratio list an off-farm type above 0 is enough to count as taking flows.
  const bool flows =
      anyRatioList ? AnyFlowContribution(ratios, f.GetWetOffFarmType(w)) : f.GetWetOffFarmType(w) > 0;
  // An undefined wetland skips the field tests and leaves passedSoFar as the previous wetlands set
  // it.
  if (IsWetlandDefined(f, w)) {
    CheckChain chain(message, false);
    // The effective area may equal the catchment area. SameValue lets through an excess that is
    // only floating-point noise, which a bare greater-than test would reject.
    chain.Fail(f.GetWetEffArea(w) <= 0, kMsgWetEffArea)
        .Fail(!InRange(f.GetWetCondition(w), 1, 8), kMsgWetCondition)
        .Fail(f.GetWetCatchArea(w) <= 0, kMsgWetCatchArea)
        .Fail(!InRange(f.GetWetConvergence(w), 1, 5), kMsgWetConvergence)
        .Fail(!InRange(f.GetWetType(w), 0, 4), kMsgWetType)
        .Fail(!InRange(f.GetWetAquitard(w), 0, 5), kMsgWetAquitard)
        .Fail(ratios[0] >= 100, kMsgWetOffFarm)
        .Fail(
            f.GetWetEffArea(w) > f.GetWetCatchArea(w) && !SameValue(f.GetWetEffArea(w), f.GetWetCatchArea(w)),
            kMsgWetAreas);
    // Looks at the shared message, so it asks whether any failure is on record, not just whether
    // this wetland's fields are good.
    passedSoFar = message.empty();
  }
  if (!passedSoFar || !flows) return;
  // Set before the message test below, so a catchment failure in an earlier wetland does not stop
  // the flag from being raised.
  s.HasWetlandData = true;
  // An earlier wetland's failure stands: the catchment of this one is only reported while none is.
  if (!message.empty()) return;
  // The block values come from the state's copies, not from the farm tree. Slot 0 keeps its zero
  // in all four arrays, since it stands for no block.
  BlockSlotReals area{};
  BlockSlotInts type{}, drained{}, drainage{};
  for (int k = 1; k <= kMaxBlocks; ++k) {
    area[k] = s.BlockArea(k);
    type[k] = s.BlockTypeOf(k);
    drained[k] = s.BlockPropDrained(k);
    drainage[k] = s.BlockDrainageMethod(k);
  }
  // The wetland number is added after the text left by the catchment check, so a failure in
  // wetland 3 ends in " for wetland 3".
  if (!CheckWetlandCatchment(f.GetWetOffFarmType(w), f.GetWetCatchArea(w), ratios, area, type, drained,
                             drainage, message))
    message += std::string(kForWetland) + WholeText(w);
}

}  // namespace

// Method 1 requires every pastoral block to be 1, within the tolerance of SameValue. Method 2
// leaves pastoral values untested, and the other methods need a positive one. For example, under
// method 3 a pastoral block at 0 is asked for a value, while a non-pastoral block at 0.8 is told
// that its entry has no effect.
bool CheckRelativeProductivity(TFarmDataV6& Farm, std::string& Message) {
  Message.clear();
  const int method = Farm.RelProdMethod;
  if (!InRange(method, 1, 6)) Message = kMsgRelProdMethod;
  const int n = FarmBlockCount(Farm);
  for (int i = 1; i <= n; ++i) {
    const TBlockV6& block = BlockAt(Farm, i);
    if (block.BlockType == kPastoral && method == 1 && !SameValue(block.RelProduct, 1.0))
      Message = std::string(kMsgRelProdOne) + block.Name;
    else if (block.BlockType == kPastoral && method != 1 && method != 2 && IsZeroOrNegative(block.RelProduct))
      Message = std::string(kMsgRelProdEnter) + block.Name;
    else if (block.BlockType != kPastoral && IsPositive(block.RelProduct))
      Message = std::string(kMsgRelProdNonPastoral) + block.Name;
    // Stops at the first block reached with a message set, so later blocks cannot overwrite the
    // name already reported.
    if (!Message.empty()) break;
  }
  InputCheckState.PaneCode = kPaneRelativeProductivity;
  return Message.empty();
}

// Classes 1 and 6 are the ones allowed effluent management, so with either present a method from 1
// to 4 is compulsory. With neither, any of the listed options being set is an error.
bool CheckEffluentManagement(TFarmDataV6& Farm, std::string& Message) {
  const PerType<bool>& p = InputCheckState.AnimalClassPresent;
  const TFarmDataV6& f = Farm;
  CheckChain chain(Message, false);
  if (p(1) || p(6))
    chain.Fail(!InRange(f.FDEeffmethod, 1, 4), kMsgEffluentOption);
  else
    chain.Fail(f.FDEeffmethod > 0 || f.FDESolidSeparation || f.FDEPondFrequency > 0 || f.FDEpondsludge > 0 ||
                   f.FDELiquidDisposal > 0,
               kMsgEffluentNoDairy);
  // The detail tests wait for a valid method choice. On a farm without the dairy classes, method 2
  // has already failed above and goes no further.
  if (chain.Ok() && (f.FDEeffmethod == 2 || f.FDEeffmethod == 3)) EffluentSolidsAndPond(f, chain);
  InputCheckState.PaneCode = kPaneEffluentManagement;
  return chain.Ok();
}

// Hands the farm's own DCD record to the shared DCD rules, with kFarmBlockType in place of a
// block's type. The pane code is not set here.
bool CheckFarmDCD(TFarmDataV6& Farm, std::string& Message) {
  TDCDV6& dcd = *Farm.GetDCD();
  return CheckDCDInputs(dcd, HasDCDData(dcd), kFarmBlockType, InputCheckState.AnimalClassPresent, Message);
}

// Resets the wetland flag before the loop, so a result from an earlier run cannot survive once the
// wetlands are removed.
bool CheckWetlands(TFarmDataV6& Farm, std::string& Message) {
  Message.clear();
  InputCheckState.HasWetlandData = false;
  // Starts false, so undefined wetlands ahead of the first defined one never reach the catchment
  // stage, even if they have flows.
  bool passedSoFar = false;
  for (int w = 1; w <= kFarmWetlands; ++w) CheckOneWetland(Farm, w, passedSoFar, Message);
  InputCheckState.PaneCode = kPaneWetlands;
  return Message.empty();
}

// Each group is checked only when its predicate or flag says there is data, so a farm with none of
// these inputs passes. The lambdas return nothing; a failure reaches the chain through the message
// passed to them.
bool CheckContractAndEnergy(TFarmDataV6& Farm, std::string& Message) {
  const TFarmDataV6& f = Farm;
  CheckChain chain(Message);
  // Worked out once because it is used twice: the fuel rules receive it, and it decides whether
  // the contract options are checked.
  const bool contracting = HasContractingData(f);
  if (HasFuelData(f))
    chain.Then([&](std::string& m) {
      CheckFuelInputs(f.petrol, f.diesel, f.Aviation, f.FuelOnFarmSup, f.FuelOnFarmN, f.FuelOnFarmFert,
                      f.FuelOnFarmLime, f.FuelOnFarmOrg, f.FuelOnFarmAnimals, contracting, m);
    });
  if (contracting) chain.Then([&](std::string& m) { CheckContractOptions(f, m); });
  if (HasOtherTransportFuel(f))
    chain.Then([&](std::string& m) {
      CheckOtherTransport(f.FuelOtherTransport1, f.FuelOtherTransport2, f.FuelOtherTransport3,
                          f.FuelOtherTransport4, m);
    });
  if (HasFertApplicationData(f))
    chain.Then([&](std::string& m) {
      CheckApplicationMethods(f.FertAppFlatN, f.FertAppFlatFert, f.FertAppFlatLime, f.FertAppRollN,
                              f.FertAppRollFert, f.FertAppRollLime, f.FertAppEasyN, f.FertAppEasyFert,
                              f.FertAppEasyLime, f.FertAppHillN, f.FertAppHillFert, f.FertAppHillLime, m);
    });
  if (InputCheckState.HasElectricityData)
    chain.Then([&](std::string& m) { CheckElectricityInputs(f.unitelectricity, f.electricity, m); });
  InputCheckState.PaneCode = kPaneOtherFarmInputs;
  return chain.Ok();
}

// With no other input data the message stays empty and the section passes. It shares its pane code
// with CheckContractAndEnergy.
bool CheckFarmCapital(TFarmDataV6& Farm, std::string& Message) {
  const TFarmDataV6& f = Farm;
  Message.clear();
  if (InputCheckState.HasOtherInputData)
    CheckCapitalInputs(f.AcidAlkali, f.AnRemedies, f.OtherChem, f.RaceAggre, f.SeedWeight, Message);
  InputCheckState.PaneCode = kPaneOtherFarmInputs;
  return Message.empty();
}

// Tests the dairy import, then the pig import. Each has to be consistent in both directions: an
// amount needs its options, and options need an amount.
bool CheckImportedEffluent(TFarmDataV6& Farm, std::string& Message) {
  const TFarmDataV6& f = Farm;
  const TInputCheckState& s = InputCheckState;
  CheckChain chain(Message);
  // Capped at kMaxBlocks, the highest slot used with the state's block copies.
  const int n = std::min(FarmBlockCount(f), kMaxBlocks);
  bool receivingBlock = false;  // pastoral, fodder crop, cut and carry, fruit or crop
  for (int k = 1; k <= n; ++k) receivingBlock = receivingBlock || InRange(s.BlockTypeOf(k), 1, 5);
  const int pigs = PigNumberSum(f);
  const bool file = !f.ImpDairyFile.empty();
  chain.Fail(!receivingBlock && (file || pigs >= 1), kMsgImportBlocks);
  // Liquid and solid nutrients go into one total, so a file holding only one of the two still
  // counts as having content.
  double imported = 0.0;
  for (int entry = 1; entry <= kNutrients; ++entry)
    imported += f.GetImportDairyLiq(entry) + f.GetImportDairySolid(entry);
  if (file)
    chain.Fail(IsZero(imported), kMsgImportFileEmpty)
        .Fail(!f.DairyImportLiquid && !f.DairyImportSolid, kMsgImportType);
  else
    chain.Fail(IsPositive(imported), kMsgImportNoFile)
        .Fail(f.DairyImportLiquid, kMsgImportLiquidNoFile)
        .Fail(f.DairyImportSolid, kMsgImportSolidNoFile);
  // Tests the classes one by one, because the total in pigs can hide a negative entry behind a
  // larger positive one.
  for (std::size_t k = 0; k < kPigNumbers.size(); ++k)
    chain.FailWith(f.*kPigNumbers[k] < 0,
                   [&] { return std::string(kMsgPigValueA) + std::string(kPigClassNames[k]); });
  // 0 means no method chosen and is accepted here; the branch below decides by pig numbers. With
  // no pigs, 2 passes here but fails below; with pigs, 0 fails below.
  chain.Fail(!InRange(f.PigTreatMethod, 0, 3), kMsgPigTreatValid);
  if (pigs <= 0)
    chain.Fail(f.PigSeparation, kMsgPigSeparation)
        .Fail(f.PigTreatMethod >= 1, kMsgPigTreatNoPigs)
        .Fail(f.PigImportLiquid, kMsgPigLiquidNoPigs)
        .Fail(f.PigPond, kMsgPigSolidNoPigs);
  else
    chain.Fail(f.PigTreatMethod == 0, kMsgPigTreat)
        .Fail(!f.PigImportLiquid && !f.PigSeparation && !f.PigPond, kMsgPigType);
  InputCheckState.PaneCode = kPaneImportedEffluent;
  return chain.Ok();
}

}  // namespace tarvo::farm
