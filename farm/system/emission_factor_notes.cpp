/*
 * Compares one case's greenhouse gas factors with their defaults and turns the result into report
 * sentences held in RunResultTables. BuildEmissionFactorNote works out one flag per group of
 * factors, and the text helpers join fixed fragments according to those flags. Case 1 gets a
 * sentence on where its factors come from, while any other case number gets a list of its
 * non-default groups. The fuel note grows from case to case and is emptied only by case 1, so case
 * 1 has to be built first.
 */
#include "farm/system/emission_factor_notes.h"

#include <string_view>

#include "farm/inputs/farm_queries.h"
#include "farm/data/float_compare.h"
#include "farm/data/model_state.h"
#include "farm/system/farm_ghg_report.h"

namespace tarvo::farm {

namespace {

// Texts of the notes.
namespace text {
// The fragments carry their own spaces and commas, so the builders append them without adding
// separators.
constexpr std::string_view SourceStart = "This report has been developed using ";
constexpr std::string_view Default = "default";
constexpr std::string_view UserDefined = "user-defined";
constexpr std::string_view MethaneAnd = " methane and ";
constexpr std::string_view FarmSpecific = "farm specific (default)";
constexpr std::string_view Annual = "annual";
constexpr std::string_view MonthlyAdjusted = "monthly adjusted";
constexpr std::string_view NonDefaultSuffix = " non default";
constexpr std::string_view DefaultSuffix = " default";
constexpr std::string_view NitrousOxideAnd = " nitrous oxide emission factors, and ";
constexpr std::string_view SourceEnd = " global warming potentials.";

// A group that can follow another has a plain form for opening the list and joined forms that
// start with a comma or "and".
constexpr std::string_view NonDefaultStart = "Non-default greenhouse gas factors were used for ";
constexpr std::string_view NitrousOxide = "nitrous oxide";
constexpr std::string_view Methane = "methane";
constexpr std::string_view CommaMethane = ", methane";
constexpr std::string_view AndMethane = " and methane";
constexpr std::string_view Fuel = "fuel";
constexpr std::string_view AndFuel = " and fuel";
constexpr std::string_view EmissionFactors = " emission factors";
constexpr std::string_view Potentials = "global warming potentials";
constexpr std::string_view CommaPotentials = ", global warming potentials";
constexpr std::string_view AndPotentials = " and global warming potentials";
constexpr std::string_view Allocations = "product allocations";
constexpr std::string_view CommaAllocations = ", product allocations";
constexpr std::string_view AndAllocations = " and product allocations";
constexpr std::string_view Prices = "product prices";
constexpr std::string_view AndPrices = " and product prices";

constexpr std::string_view FuelNote = "Non-standard fuel factors were used for fuel emission factors";
constexpr std::string_view ForCase = " for case ";
constexpr std::string_view NameOpen = " (";
constexpr std::string_view NameClose = ")";
}  // namespace text

constexpr double kTolerance = 1e-4;

// Each row of the defaults pairs a pointer to member with its value and its own tolerance, so a
// further factor is checked by adding a row to the table.
template <std::size_t Count>
bool AnyDiffers(const TGHGEmissionFactorsV6& f, const EmissionFactorDefault (&defaults)[Count]) {
  for (const EmissionFactorDefault& d : defaults)
    if (!SameValue(f.*d.factor, d.value, d.tolerance)) return true;
  return false;
}

// The pointer arrays and the default arrays are matched by index alone, so both must keep the same
// order and length.
bool MethaneDiffers(const TGHGEmissionFactorsV6& f) {
  for (int i = 0; i < kMethanePerDMIKinds; ++i)
    if (!SameValue(f.*MethanePerDMIFactors[i], EmissionDefaultTables.MethanePerDMI[i], kTolerance))
      return true;
  for (int i = 0; i < kDungMethaneKinds; ++i)
    if (!SameValue(f.*DungMethaneFactors[i], EmissionDefaultTables.DungMethane[i], kTolerance)) return true;
  return false;
}

// Only the pair of potentials in use is compared: the farm's own pair or the inventory pair. A
// difference in the other pair leaves the flag false.
bool PotentialsDiffer(const TGHGEmissionFactorsV6& f) {
  // The farm's own potentials count as default only when both are 0.
  if (!UsesInventoryPotentials(f))
    return !SameValue(f.GWPmethane, 0.0, kTolerance) || !SameValue(f.GWPN2O, 0.0, kTolerance);
  return !SameValue(f.GWPmethaneNZ, kGWPMethaneNZDefault, kTolerance) ||
         !SameValue(f.GWPN2ONZ, kGWPN2ONZDefault, kTolerance);
}

// An allocation of 0 means the built-in split, so only a full set counts as the farm's own.
bool AllocationsSet(const TGHGEmissionFactorsV6& f) {
  return f.AllocationDairy != 0 && f.AllocationSheep != 0 && f.AllocationDeer != 0 && f.AllocationGoats != 0;
}

// The prices count only when PriceUse is on and all six are non-zero; one price left at 0 keeps
// the whole group out of the note.
bool PricesSet(const TGHGEmissionFactorsV6& f) {
  return f.PriceUse && IsNonZero(f.PriceWoolLamb) && IsNonZero(f.PriceWoolOther) &&
         IsNonZero(f.PriceMeatLamb) && IsNonZero(f.PriceMeatOther) && IsNonZero(f.PriceVelvet) &&
         IsNonZero(f.PriceVenison);
}

// Case 2 named Base gives " for case 2 (Base)".
std::string CaseSuffix(int caseNumber, const std::string& caseName) {
  std::string s(text::ForCase);
  s += std::to_string(caseNumber);
  s += text::NameOpen;
  s += caseName;
  s += text::NameClose;
  return s;
}

// With farm-specific nitrous oxide factors the flag n has no effect on the text. Otherwise annual
// factors with n true read "annual non default nitrous oxide emission factors".
std::string FactorSourceNote(const TGHGEmissionFactorsV6& f, bool n, bool m) {
  std::string s(text::SourceStart);
  s += m ? text::UserDefined : text::Default;
  s += text::MethaneAnd;
  if (f.UseFarmN2O) {
    s += text::FarmSpecific;
  } else {
    s += f.UseAnnualN2O ? text::Annual : text::MonthlyAdjusted;
    s += n ? text::NonDefaultSuffix : text::DefaultSuffix;
  }
  s += text::NitrousOxideAnd;
  s += UsesInventoryPotentials(f) ? text::Default : text::UserDefined;
  s += text::SourceEnd;
  return s;
}

// The groups are joined so that the last two read "x and y" and earlier ones take commas.
std::string NonDefaultList(bool n, bool m, bool fuel, bool g, bool a, bool p) {
  std::string s;
  bool first = true;
  if (n) {
    s += text::NitrousOxide;
    first = false;
  }
  if (m) {
    // Methane takes a comma only when fuel follows it: all three give "nitrous oxide, methane and
    // fuel", the first two alone "nitrous oxide and methane".
    s += first ? text::Methane : (fuel ? text::CommaMethane : text::AndMethane);
    first = false;
  }
  if (fuel) {
    s += first ? text::Fuel : text::AndFuel;
    first = false;
  }
  // The words "emission factors" close the first three groups once, before the potentials,
  // allocations and prices join the list.
  if (!first) s += text::EmissionFactors;
  if (g) {
    s += first ? text::Potentials : ((a || p) ? text::CommaPotentials : text::AndPotentials);
    first = false;
  }
  if (a) {
    s += first ? text::Allocations : (p ? text::CommaAllocations : text::AndAllocations);
    first = false;
  }
  if (p) s += first ? text::Prices : text::AndPrices;
  return s;
}

}  // namespace

void BuildEmissionFactorNote(int CaseNumber, const std::string& CaseName,
                             const TGHGEmissionFactorsV6& Factors) {
  TRunResultTables& run = RunResultTables;
  // Cleared for every case, so a case with default factors doesn't keep the note of the case
  // before it.
  run.GHGNonDefaultNote.clear();

  const bool n = AnyDiffers(Factors, NitrousOxideFactorDefaults);
  const bool m = MethaneDiffers(Factors);
  const bool fuel = AnyDiffers(Factors, FuelFactorDefaults);
  const bool g = PotentialsDiffer(Factors);

  if (CaseNumber == 1) {
    run.GHGFactorSourceNote = FactorSourceNote(Factors, n, m);
    run.FuelFactorNote.clear();
  } else {
    // Allocations and prices are looked at only here, because the sentence of case 1 doesn't
    // mention them.
    const bool a = AllocationsSet(Factors);
    const bool p = PricesSet(Factors);
    if (n || m || fuel || g || a || p) {
      run.GHGNonDefaultNote = std::string(text::NonDefaultStart) + NonDefaultList(n, m, fuel, g, a, p) +
                              CaseSuffix(CaseNumber, CaseName);
    }
  }

  // Appended rather than assigned, so the note names each case with differing fuel factors;
  // building a case twice would name it twice.
  if (fuel) run.FuelFactorNote += std::string(text::FuelNote) + CaseSuffix(CaseNumber, CaseName);
}

}  // namespace tarvo::farm
