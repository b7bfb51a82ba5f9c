/*
 * Checks what has been entered as fertiliser, both in a monthly dressing and in the block's
 * fertiliser list. A dressing is taken group by group, from soluble fertiliser to organic inputs,
 * and stops at the first group that fails, whose name is added to the message. Groups with nothing
 * entered pass without reaching their rule. Calculator products and list lines share one set of
 * product tests, while the list adds its own rules on months, importing and the winter N and
 * high-risk P rates. HasData builds up across the groups of a dressing, but the list starts it
 * afresh.
 */
#include "farm/checks/block_fertiliser_checks.h"

#include <initializer_list>
#include <string_view>

#include "farm/checks/block_section_checks.h"
#include "farm/checks/check_messages.h"
#include "farm/checks/fertiliser_rules.h"
#include "farm/checks/input_check_state.h"
#include "farm/data/float_compare.h"
#include "farm/inputs/input_predicates.h"

namespace tarvo::farm {

namespace {

// Inputs: the dressing's soluble fertiliser, nutrient forms, calculator products (TFertV6 Units and
// its TFertItemV6), lime and organic input; the fertiliser list's WinterN, HighRiskP, ImportData and
// its TFertListItemV6 (Category, FertName, Amount, Month, Units, CatIndex, FertIndex, the seven
// concentrations and the N, P, elemental S and Mg types).
constexpr int kMaxUnits = 3, kMaxElementalS = 100, kUserDefinedCategory = 8;

constexpr std::string_view kInNutrientFormInputs = " in 'Nutrient form' inputs";
constexpr std::string_view kInFertiliserProductInputs = " in 'Fertiliser product' inputs";
constexpr std::string_view kCalculatorTail = " added using the fertiliser calculator";
constexpr std::string_view kSelectFertiliserTypeFor = "Select a fertiliser type for fertiliser ";
constexpr std::string_view kEnterFertiliserRateFor = "Enter a fertiliser rate for fertiliser ";
constexpr std::string_view kSelectValidUnits = "Select valid units";
constexpr std::string_view kSelectUnits = "Select units";
constexpr std::string_view kDatabaseTail =
    " in the fertiliser calculator.  This is probably an import or database problem";
constexpr std::string_view kNameRequired = "A fertiliser type name is required for fertiliser ";
constexpr std::string_view kNTypeRequired = "A fertiliser N type is required for fertiliser ";
constexpr std::string_view kPTypeRequired = "A fertiliser P type is required for fertiliser ";
constexpr std::string_view kElementalSRequired =
    "A valid percentage of elemental S is required for fertiliser ";
constexpr std::string_view kMgTypeRequired = "A fertiliser Mg type is required for fertiliser ";
constexpr std::string_view kFertiliserHead = "Fertiliser ";
constexpr std::string_view kNoLongerInDatabase =
    " is no longer in the database, and fertiliser nutrient concentrations were not saved with the file. It "
    "is "
    "recommended that this fertiliser is added as a user defined fertiliser and the inputs in the fertiliser "
    "calculator re-selected";
constexpr std::string_view kListNoLongerInUserDatabase =
    " is a user defined fertiliser that is no longer in the user-defined database, and fertiliser nutrient "
    "concentrations were not saved with the file. It is recommended that this fertiliser is added as a "
    "user-defined fertiliser and the inputs in the fertiliser calculator re-selected";
constexpr std::string_view kListNoLongerInDatabase =
    " is no longer in the database, and fertiliser nutrient concentrations were not saved with the file. It "
    "is "
    "recommended that this fertiliser is added as a user defined fertiliser and the inputs in the fertiliser "
    "calculator modified";
constexpr std::string_view kSelectAValidUnit = "Select a valid unit";
constexpr std::string_view kSelectUnitsInDialog = "Select units in fertiliser product dialog";
constexpr std::string_view kSelectFertiliserProduct = "Select a fertiliser product";
constexpr std::string_view kEnterFertiliserAmount = "Enter a fertiliser amount";
constexpr std::string_view kSelectRateUnits = "Select units that the rate is enter";
constexpr std::string_view kSelectValidMonth = "Select valid month";
constexpr std::string_view kSelectMonthAdded = "Select month that fertiliser was added";
constexpr std::string_view kValidWinterN = "Enter valid Winter N rate";
constexpr std::string_view kValidHighRiskP = "Enter valid high P risk rate";
constexpr std::string_view kMonthWhenImporting = "Month of application cannot be use when importing data";
constexpr std::string_view kWinterNNotImporting = "Winter N rate cannot be used when not importing data";
constexpr std::string_view kHighRiskPNotImporting = "High P risk cannot be used when not importing data";
constexpr std::string_view kImportWithoutItems = "Data importing cannot be used when there are no items";
constexpr std::string_view kWinterNWithoutItems = "Winter N rate cannot be used when there are no items";
constexpr std::string_view kHighRiskPWithoutItems = "High P risk cannot be used when there are no items";

// Text(kSelectFertiliserTypeFor, 2, kCalculatorTail) reads 'Select a fertiliser type for
// fertiliser 2 added using the fertiliser calculator'. The tails bring their own leading space.
std::string Text(std::string_view head, int k, std::string_view tail = {}) {
  return std::string(head) + WholeText(k) + std::string(tail);
}

// A calculator product or a list item: both carry the same product fields.
template <class Item>
double ConcentrationSum(const Item& i) {
  // The sum serves two ends: zero for a named product means its concentrations are missing, and
  // above zero marks a list line as entered. FertElemS is left out, as it has its own range test.
  return i.FertN + i.FertP + i.FertK + i.FertS + i.FertCa + i.FertMg + i.FertNa;
}

template <class Item>
std::string ProductName(const Item& i, int k) {
  return i.FertName.empty() ? WholeText(k) : i.FertName;
}

// The product ladder shared by the calculator and the list; the last message differs between them.
template <class Item>
void CheckProductFields(const Item& i, int k, CheckChain& chain, std::string_view noLongerInDatabase) {
  // A type is asked for where its nutrient is present: FertN of 20 with FertNtype 0 fails, while
  // FertN of 0 needs no N type. Elemental S may be 0 to 100, both ends included. If the seven
  // concentrations are all 0, the type tests stay quiet and the last test reports the product as
  // no longer in the database.
  chain.FailWith(i.FertName.empty(), [&] { return Text(kNameRequired, k, kDatabaseTail); })
      .FailWith(i.FertN > 0 && i.FertNtype == 0, [&] { return Text(kNTypeRequired, k, kDatabaseTail); })
      .FailWith(i.FertP > 0 && i.FertPtype == 0, [&] { return Text(kPTypeRequired, k, kDatabaseTail); })
      .FailWith(i.FertElemS < 0 || i.FertElemS > kMaxElementalS,
                [&] { return Text(kElementalSRequired, k, kDatabaseTail); })
      .FailWith(i.FertMg > 0 && i.FertMgtype == 0, [&] { return Text(kMgTypeRequired, k, kDatabaseTail); })
      .FailWith(IsZero(ConcentrationSum(i)) && (i.FertIndex > 0 || !i.FertName.empty()), [&] {
        return std::string(kFertiliserHead) + ProductName(i, k) + std::string(noLongerInDatabase);
      });
}

// A group is examined when any of its values is entered, negative ones too: the data predicates
// count only values above 0, so a lone negative rate would otherwise pass unseen into the model.
bool AnyEntered(std::initializer_list<double> values) {
  for (double v : values)
    if (v != 0) return true;
  return false;
}

}  // namespace

// HasData is set, not cleared, here: a form with nothing entered leaves an earlier group's true in
// place. It is set before the rule runs, so a failing form still counts as data.
bool CheckFertFormInputs(const TFertFormV6& f, bool& HasData, std::string& Msg) {
  // Without the casts, a field of an integer type would not compile in this braced list, as int to
  // double is a narrowing conversion.
  if (!HasFertFormData(f) &&
      !AnyEntered({double(f.Nurea), double(f.NDAP), double(f.NotherNH4), double(f.NNO3), double(f.PSuper),
                   double(f.PDAP), double(f.Prock), double(f.Pother), double(f.Ssulphate),
                   double(f.Selemental), double(f.K), double(f.Ca), double(f.MgSerp), double(f.MgOxide),
                   double(f.MgDolomite), double(f.MgOther), double(f.Na)}))
    return true;
  HasData = true;
  // The values go by position and numbers convert silently, so two swapped arguments would compile
  // and be tested under the wrong rule. Keep the order in step with CheckFertiliserRates.
  return CheckFertiliserRates(f.Nurea, f.NDAP, f.NotherNH4, f.NNO3, f.PSuper, f.PDAP, f.Prock, f.Pother,
                              f.Ssulphate, f.Selemental, f.K, f.Ca, f.MgSerp, f.MgOxide, f.MgDolomite,
                              f.MgOther, f.Na, Msg);
}

bool CheckSolubleFertInputs(const TSolubleFertV6& f, bool& HasData, std::string& Msg) {
  if (!HasSolubleFertData(f) && !AnyEntered({double(f.N), double(f.P), double(f.K), double(f.S), double(f.Ca),
                                             double(f.Mg), double(f.Na)}))
    return true;
  HasData = true;
  return CheckSolubleFertiliser(f.N, f.P, f.K, f.S, f.Ca, f.Mg, f.Na, Msg);
}

bool CheckOtherFertInputs(const TOtherFertV6& f, bool& HasData, std::string& Msg) {
  // The selections othertype, source and EffForm count as entries beside the amounts, so a type
  // picked without a rate still reaches the rule.
  if (!HasOtherFertData(f) &&
      !AnyEntered({double(f.othertype), double(f.rate), double(f.source), double(f.DMcontent), f.N, f.P, f.S,
                   f.K, f.Ca, f.Mg, f.Na, double(f.EffForm), double(f.InorganicN)}))
    return true;
  HasData = true;
  return CheckEffluentApplication(f.othertype, f.rate, f.source, f.DMcontent, f.N, f.P, f.S, f.K, f.Ca, f.Mg,
                                  f.Na, f.Neffluent, f.Peffluent, f.Seffluent, f.Keffluent, f.Caeffluent,
                                  f.Mgeffluent, f.Naeffluent, f.EffForm, f.InorganicN, Msg);
}

bool CheckMonthLimeInputs(const TLimeV6& l, bool PreviousYears, bool CropLimeTwoYears, bool CropPreviousYear,
                          bool CropCurrentYear, double Area, bool& HasData, std::string& Msg) {
  if (!HasLimeData(l)) return true;
  HasData = true;
  return CheckLimeInputs(l.limematerial, l.limerate, l.Units, l.DissolvesYear, l.LimeCapitalYears,
                         PreviousYears, CropLimeTwoYears, CropPreviousYear, CropCurrentYear, Area, l.limeCa,
                         Msg);
}

bool CheckFertiliserItem(const TFertV6& Fert, bool& HasData, std::string& Msg) {
  CheckChain chain(Msg);
  const int count = ChildCountOfClass<TFertItemV6>(&Fert);
  for (int k = 1; k <= count && chain.Ok(); ++k) {
    const TFertItemV6& i = *ChildOfClass<TFertItemV6>(&Fert, k - 1);
    HasData = true;
    // This if governs the whole chain up to the units test. CatIndex 0 skips these tests but not
    // CheckProductFields, which looks at the name and nutrients of every product reached.
    if (i.CatIndex > 0)
      chain
          .FailWith(i.FertIndex == 0 && i.FertName.empty(),
                    [&] { return Text(kSelectFertiliserTypeFor, k, kCalculatorTail); })
          .FailWith(i.Amount == 0, [&] { return Text(kEnterFertiliserRateFor, k, kCalculatorTail); })
          .Fail(i.Units > kMaxUnits, kSelectValidUnits)
          .Fail(Fert.Units == 0, kSelectUnits);
    CheckProductFields(i, k, chain, kNoLongerInDatabase);
  }
  // Units of the dressing must be 1 to 3 once it holds a product. The 0 case is repeated here for
  // products with CatIndex 0: one of those with Units 0 gets the dialog message, while an
  // otherwise complete product with CatIndex 2 has already failed on kSelectUnits. Without
  // products, Units is not looked at.
  if (count > 0)
    chain.Fail(Fert.Units < 0 || Fert.Units > kMaxUnits, kSelectAValidUnit)
        .Fail(Fert.Units == 0, kSelectUnitsInDialog);
  return chain.Ok();
}

// The right side of || runs when the check returns false, so the group name is added to failures
// alone. Each group asks for an empty message first, so one failure ends the work and the groups
// after it add nothing to HasData.
bool CheckFertiliserInputs(const TMonthFertInputV6& Input, bool PreviousYears, bool CropLimeTwoYears,
                           bool CropPreviousYear, bool CropCurrentYear, double Area, bool& HasData,
                           std::string& Msg) {
  // A group the dressing does not hold has nothing entered.
  if (const auto* f = FindChild<TSolubleFertV6>(&Input); f && Msg.empty())
    CheckSolubleFertInputs(*f, HasData, Msg) || AppendSuffix(Msg, kInSolubleFertiliserInputs);
  if (const auto* f = FindChild<TFertFormV6>(&Input); f && Msg.empty())
    CheckFertFormInputs(*f, HasData, Msg) || AppendSuffix(Msg, kInNutrientFormInputs);
  // CheckFertiliserItem clears the message, so without the Msg.empty() test a failure of an
  // earlier group would be lost here.
  if (const auto* f = FindChild<TFertV6>(&Input); f && Msg.empty())
    CheckFertiliserItem(*f, HasData, Msg) || AppendSuffix(Msg, kInFertiliserProductInputs);
  if (const auto* l = FindChild<TLimeV6>(&Input); l && Msg.empty())
    CheckMonthLimeInputs(*l, PreviousYears, CropLimeTwoYears, CropPreviousYear, CropCurrentYear, Area,
                         HasData, Msg) ||
        AppendSuffix(Msg, kInLimeInputs);
  if (const auto* f = FindChild<TOtherFertV6>(&Input); f && Msg.empty())
    CheckOtherFertInputs(*f, HasData, Msg) || AppendSuffix(Msg, kInOrganicInputs);
  return Msg.empty();
}

bool CheckFertiliserList(const TFertListV6& List, bool& HasData, std::string& Msg) {
  CheckChain chain(Msg);
  HasData = false;
  // Gathered over the lines because the ban on months while importing is applied once, after the
  // loop.
  bool monthEntered = false;
  const int count = ChildCountOfClass<TFertListItemV6>(&List);
  for (int k = 1; k <= count && chain.Ok(); ++k) {
    const TFertListItemV6& i = *ChildOfClass<TFertListItemV6>(&List, k - 1);
    // Month 0 means none chosen and is accepted here while importing. With ImportData off, Month 0
    // fails and 1 to 12 pass; with it on, a month passes here but is refused after the loop.
    if (i.CatIndex > 0)
      chain.Fail(i.FertIndex == 0 && i.FertName.empty(), kSelectFertiliserProduct)
          .Fail(i.Amount == 0, kEnterFertiliserAmount)
          .Fail(i.Units < 0 || i.Units > kMaxUnits, kSelectValidUnits)
          .Fail(i.Units == 0, kSelectRateUnits)
          .Fail(i.Month < 0 || i.Month > 12, kSelectValidMonth)
          .Fail(i.Month == 0 && !List.ImportData, kSelectMonthAdded);
    // A blank line passes and leaves HasData as it was; without this test CheckProductFields would
    // demand a name for it.
    const bool entered = !i.FertName.empty() || !i.Category.empty() || i.FertIndex > 0 || i.CatIndex > 0 ||
                         ConcentrationSum(i) > 0;
    if (entered) {
      HasData = true;
      CheckProductFields(
          i, k, chain,
          i.CatIndex == kUserDefinedCategory ? kListNoLongerInUserDatabase : kListNoLongerInDatabase);
    }
    if (i.Month > 0) monthEntered = true;
    // Has to stay inside the loop, where k and the name are still those of the failing line.
    // Failures found after the loop concern the list as a whole and get no line number.
    chain.SuffixWith([&] { return ForFertiliserSuffix(i.FertName) + OnLineSuffix(k); });
  }
  chain.Fail(List.WinterN < 0, kValidWinterN).Fail(List.HighRiskP < 0, kValidHighRiskP);
  // The count includes blank lines. A WinterN of 20 passes with lines and ImportData on, gets
  // kWinterNNotImporting with lines and ImportData off, and gets kWinterNWithoutItems when the
  // list has no lines and ImportData is off.
  if (count > 0) {
    if (List.ImportData)
      chain.Fail(monthEntered, kMonthWhenImporting);
    else
      chain.Fail(List.WinterN > 0, kWinterNNotImporting).Fail(List.HighRiskP > 0, kHighRiskPNotImporting);
  } else {
    chain.Fail(List.ImportData, kImportWithoutItems)
        .Fail(List.WinterN > 0, kWinterNWithoutItems)
        .Fail(List.HighRiskP > 0, kHighRiskPWithoutItems);
  }
  InputCheckState.PaneCode = kPaneBlockFertiliser;
  return chain.Ok();
}

}  // namespace tarvo::farm
