/*
 * Turns missing, out-of-range or contradictory soil inputs into one message for the user. The
 * checks feed their tests in order to a CheckChain, where the first finding stands, so the order
 * of the tests is also the priority of the messages. Two checks share MoistureContentLadder:
 * CheckSoilWaterContents runs it once something is entered, CheckSoilDescription runs it when no
 * available water content is given. CheckSoilOrganicMatter departs from the pattern, because a
 * conflict found by OrganicMatterConflict replaces what its chain found. Nothing is kept between
 * calls; Msg carries the result.
 */
#include "farm/checks/soil_rules.h"

#include <array>

#include "farm/checks/check_messages.h"
#include "farm/data/float_compare.h"

namespace tarvo::farm {

namespace {

// Messages of the soil rules.
constexpr std::string_view kBulkDensityRange = "Enter bulk density between 200 and 2000 kg/m3";
constexpr std::string_view kStructIntegRange = "Enter structual integrity between 0.01 and 1";
constexpr std::string_view kCarbonRange = "Enter carbon % between 1 and 100";
constexpr std::string_view kClayRange = "Enter clay % between 1 and 100";
constexpr std::string_view kSandRange = "Enter sand % between 1 and 100";
constexpr std::string_view kSandPlusClay = "Total sand plus clay must be less than 100%";
constexpr std::string_view kSubclayRange = "Enter subsoil clay % between 1 and 100";
constexpr std::string_view kKsatRange = "Enter staurated conductivity between 1 and 1000 mm/day";

// Horizon order 0-30 cm, 30-60 cm, >60 cm.
constexpr std::array<std::string_view, 3> kEnterWiltingPoint = {
    "Enter soil moisture content at wilting point for 0-30 cm horizon",
    "Enter soil moisture content at wilting point for 30-60 cm horizon",
    "Enter soil moisture content at wilting point for >60 cm horizon"};
constexpr std::array<std::string_view, 3> kEnterFieldCapacity = {
    "Enter soil moisture content at field capacity for 0-30 cm horizon",
    "Enter soil moisture content at field capacity for 30-60 cm horizon",
    "Enter soil moisture content at field capacity for >60 cm horizon"};
constexpr std::array<std::string_view, 3> kEnterSaturation = {
    "Enter soil moisture content at saturation for 0-30 cm horizon",
    "Enter soil moisture content at saturation for 30-60 cm horizon",
    "Enter soil moisture content at saturation for >60 cm horizon"};
constexpr std::array<std::string_view, 3> kSaturationMaximum = {
    "The maximum soil moisture content at saturation is 100 mm/cm for 0-30 cm horizon",
    "The maximum soil moisture content at saturation is 100 mm/cm for 30-60 cm horizon",
    "The maximum soil moisture content at saturation is 100 mm/cm for >60 cm horizon"};
constexpr std::array<std::string_view, 3> kWiltingAboveFieldCapacity = {
    "Soil moisture content at wilting point must be less than at field capcity for 0-30 cm horizon",
    "Soil moisture content at wilting point must be less than at field capcity for 30-60 cm "
    "horizon",
    "Soil moisture content at wilting point must be less than at field capcity for >60 cm "
    "horizon"};
constexpr std::array<std::string_view, 3> kFieldCapacityAboveSaturation = {
    "Soil moisture content at field capacity must be less than at saturation for 0-30 cm horizon",
    "Soil moisture content at field capacity must be less than at saturation for 30-60 cm horizon",
    "Soil moisture content at field capacity must be less than at saturation for >60 cm horizon"};
// Only saturation has a limit of its own. Once the order tests pass, wilting point and field
// capacity lie at or below saturation and so within 100 as well.
constexpr int kMaxSaturation = 100;  // mm/cm

// From here to kValidKc the texts belong to CheckSoilDescription, which also borrows
// kBulkDensityRange from the group above.
constexpr std::string_view kEnterSiblingName = "Enter sibling name";
constexpr std::string_view kValidSoilOrder = "Select a valid soil order";
constexpr std::string_view kEnterSoilOrder = "Enter soil order";
constexpr std::string_view kEnterMoistureContents = "Enter soil moisture contents";
constexpr std::string_view kSelectSoilProperty = "Select soil property";
constexpr std::array<std::string_view, 3> kEnterPAW = {
    "Enter Profile available water (PAW) for 0-30 cm horizon",
    "Enter Profile available water (PAW)for 30-60 cm horizon",
    "Enter Profile available water (PAW) for > 60 cm horizon"};
constexpr std::array<std::string_view, 3> kSelectMacroporosity = {"Select macroporosity for 0-30 cm horizon",
                                                                  "Select macroporosity for 30-60 cm horizon",
                                                                  "Select macroporosity for >60 cm horizon"};
constexpr std::string_view kValidDrainageClass = "Select a valid profile drainage class";
constexpr std::string_view kEnterDrainageClass = "Enter natural profile drainage class";
// Root depth and impeded layer share one text.
constexpr std::string_view kValidImpededLayerDepth = "Enter a valid Impeded layer depth";
constexpr std::string_view kValidAEC = "Enter a valid anion storage capacity";
// For a negative density only; a positive one outside 200 to 2000 gets kBulkDensityRange.
constexpr std::string_view kValidBulkDensity = "Enter a valid bulk density";
constexpr std::string_view kValidCarbon = "Enter a valid carbon content (0-100)";
constexpr std::string_view kValidTopClay = "Enter a valid top soil clay content (0-100)";
constexpr std::string_view kValidSand = "Enter a valid sand content (0-100)";
constexpr std::string_view kSumClaySand = "Sum of clay plus sand must be less than 100%";
constexpr std::string_view kValidSubClay = "Enter a valid sub-soil clay content (0-100)";
constexpr std::string_view kValidKc = "Enter a valid kc value";

constexpr std::string_view kValidNImmob = "Select a valid N immobilisation potenital value";
constexpr std::string_view kValidOMStatus = "Select a valid organic matter status";
constexpr std::string_view kValidCChange = "Enter valid rate of change in soil carbon";
constexpr std::string_view kEnterFinalOM = "Enter final soil organic matter content";
constexpr std::string_view kEnterInitialOM = "Enter initial soil organic matter content";
constexpr std::string_view kEnterYears = "Enter number of years change occurred over";
constexpr std::string_view kSelectCMethod = "Select C measurement method";
// The texts from here to kRateAndMethod are the results of OrganicMatterConflict, first for a
// status and then for a rate of change.
constexpr std::string_view kStatusAndRate =
    "OM status was selected as well as a rate of C change been entered - please clarify";
constexpr std::string_view kStatusAndLevels =
    "OM status was selected as well as soil C levels  been entered - please clarify";
constexpr std::string_view kStatusAndYears =
    "OM status was selected as well as the number of years over which carbon changes been "
    "entered - please clarify";
constexpr std::string_view kStatusAndMethod =
    "OM status and C measurement technique were selected - please clarify";
constexpr std::string_view kRateAndLevels =
    "Rate of C change and soil C levels have been entered - please clarify";
constexpr std::string_view kRateAndYears =
    "Rate of C change and number of years over which carbon changes have been entered - please "
    "clarify";
constexpr std::string_view kRateAndMethod =
    "Rate of C change was entered and C measurement technique has been selected - please clarify";
constexpr std::string_view kPHRange = "Enter Soil pH between 3.0 and 11.0 (inclusive)";

// The one status that leaves room for a rate of change or for carbon levels; with another code
// each of those is a conflict.
constexpr int kOMStatusUseDefault = 3;
constexpr double kMinPH = 3.0;
constexpr double kMaxPH = 11.0;

// Both limits count as inside, so 200 and 2000 pass for bulk density. Integer inputs widen to
// double without loss.
bool Outside(double value, double low, double high) { return value < low || value > high; }

// Moisture contents of the three horizons: missing values, saturation limit, then the order
// wilting point <= field capacity <= saturation. One ladder: the first finding stands.
void MoistureContentLadder(CheckChain& chain, const std::array<int, 3>& wp, const std::array<int, 3>& fc,
                           const std::array<int, 3>& sat) {
  // Gaps come before comparisons. If the order tests ran first, a field capacity still at 0 under
  // a wilting point of 12 would be reported as a wrong order instead of a missing value.
  for (int h = 0; h < 3; ++h) chain.Fail(wp[h] == 0, kEnterWiltingPoint[h]);
  for (int h = 0; h < 3; ++h) chain.Fail(fc[h] == 0, kEnterFieldCapacity[h]);
  for (int h = 0; h < 3; ++h) chain.Fail(sat[h] == 0, kEnterSaturation[h]);
  for (int h = 0; h < 3; ++h) chain.Fail(sat[h] > kMaxSaturation, kSaturationMaximum[h]);
  // Equal neighbours pass. With 12, 10 and 40 for the top horizon, 12 > 10 picks
  // kWiltingAboveFieldCapacity[0].
  for (int h = 0; h < 3; ++h) chain.Fail(wp[h] > fc[h], kWiltingAboveFieldCapacity[h]);
  for (int h = 0; h < 3; ++h) chain.Fail(fc[h] > sat[h], kFieldCapacityAboveSaturation[h]);
}

// The status and the rate of change each replace the carbon inputs; entering both is a conflict.
std::string_view OrganicMatterConflict(int OMstatus, int OMChange, double InitialOM, double FinalOM,
                                       int Years, int CMethod) {
  const bool levels = IsPositive(InitialOM) || IsPositive(FinalOM);
  // Only the first clash is returned, in the order rate, levels, years, method. Status 1 with a
  // rate of 2 and 10 years gives kStatusAndRate; the years come up once the rate is cleared.
  if (OMstatus != kOMStatusUseDefault) {
    if (OMChange > 0) return kStatusAndRate;
    if (levels) return kStatusAndLevels;
    if (Years > 0) return kStatusAndYears;
    if (CMethod > 0) return kStatusAndMethod;
  } else if (OMChange > 0) {
    if (levels) return kRateAndLevels;
    if (Years > 0) return kRateAndYears;
    if (CMethod > 0) return kRateAndMethod;
  }
  // An empty view means no conflict. The default status without a rate ends here too, since
  // levels, years and method then belong together.
  return {};
}

}  // namespace

// Stops at the first half that fails, so a physical finding is reported without a look at the
// moisture contents.
bool CheckSoilProperties(int BD, int Clay, int Sand, double Carbon, double StructInteg, int Subclay, int Ksat,
                         int WP1, int WP2, int WP3, int FC1, int FC2, int FC3, int Sat1, int Sat2, int Sat3,
                         std::string& Msg) {
  if (!CheckSoilPhysicalProperties(BD, Clay, Sand, Carbon, StructInteg, Subclay, Ksat, Msg)) return false;
  return CheckSoilWaterContents(WP1, WP2, WP3, FC1, FC2, FC3, Sat1, Sat2, Sat3, Msg);
}

// The range tests skip a property that is 0, so a partly filled form passes as long as the values
// present are in range.
bool CheckSoilPhysicalProperties(int BD, int Clay, int Sand, double Carbon, double StructInteg, int Subclay,
                                 int Ksat, std::string& Msg) {
  // The sum of clay and sand needs no guard for blanks, as a blank adds 0. Clay 60 with sand 40
  // passes; 60 with 41 gives kSandPlusClay.
  return CheckChain(Msg)
      .Fail(BD != 0 && Outside(BD, 200, 2000), kBulkDensityRange)
      .Fail(IsNonZero(StructInteg) && Outside(StructInteg, 0, 1), kStructIntegRange)
      .Fail(IsNonZero(Carbon) && Outside(Carbon, 0, 100), kCarbonRange)
      .Fail(Clay != 0 && Outside(Clay, 0, 100), kClayRange)
      .Fail(Sand != 0 && Outside(Sand, 0, 100), kSandRange)
      .Fail(Clay + Sand > 100, kSandPlusClay)
      .Fail(Subclay != 0 && Outside(Subclay, 0, 100), kSubclayRange)
      .Fail(Ksat != 0 && Outside(Ksat, 0, 1000), kKsatRange)
      .Ok();
}

// Moisture contents are optional here, but not by halves: one value above 0 makes all nine
// compulsory. With all nine at 0 the ladder is skipped and the check passes.
bool CheckSoilWaterContents(int WP1, int WP2, int WP3, int FC1, int FC2, int FC3, int Sat1, int Sat2,
                            int Sat3, std::string& Msg) {
  CheckChain chain(Msg);
  // Regrouped by property, so that h picks the same horizon in the values and in the message
  // tables.
  const std::array<int, 3> wp = {WP1, WP2, WP3}, fc = {FC1, FC2, FC3}, sat = {Sat1, Sat2, Sat3};
  bool anyEntered = false;
  for (int h = 0; h < 3; ++h) anyEntered = anyEntered || wp[h] > 0 || fc[h] > 0 || sat[h] > 0;
  if (anyEntered) MoistureContentLadder(chain, wp, fc, sat);
  return chain.Ok();
}

// Water can be given in two ways, and the available water contents take precedence: when one of
// them is above 0, the ladder over WP, FC and Sat does not run.
bool CheckSoilDescription(std::string_view Siblingname, int Soilorder, int WP1, int WP2, int WP3, int FC1,
                          int FC2, int FC3, int Sat1, int Sat2, int Sat3, int AWC1, int AWC2, int AWC3,
                          int SMpropIndex, int MacroPorosity1, int MacroPorosity2, int MacroPorosity3,
                          int ProfileDrainageClass, int MaxRootDepth, int ImpededLayerDepth, int AEC, int BD,
                          double Carbon, int Clay, int Sand, int Subclay, int Kc, std::string& Msg) {
  // With false the chain keeps the message it is given. A text left in Msg by the caller would
  // hide the findings made here and make the result false.
  CheckChain chain(Msg, false);
  chain.Fail(Siblingname.empty(), kEnterSiblingName)
      .Fail(Soilorder < 0 || Soilorder > 14, kValidSoilOrder)  // orders past 14 have no row
      .Fail(Soilorder == 0, kEnterSoilOrder)
      .Fail(AWC1 == 0 && AWC2 == 0 && AWC3 == 0 && WP1 == 0 && WP2 == 0 && WP3 == 0, kEnterMoistureContents);
  // One horizon above 0 makes the other two compulsory, together with a soil property and a
  // macroporosity for each horizon. AWC of 60, 0 and 50 with a property selected gives
  // kEnterPAW[1].
  if (AWC1 > 0 || AWC2 > 0 || AWC3 > 0) {
    chain.Fail(SMpropIndex == 0, kSelectSoilProperty)
        .Fail(AWC1 == 0, kEnterPAW[0])
        .Fail(AWC2 == 0, kEnterPAW[1])
        .Fail(AWC3 == 0, kEnterPAW[2])
        .Fail(MacroPorosity1 == 0, kSelectMacroporosity[0])
        .Fail(MacroPorosity2 == 0, kSelectMacroporosity[1])
        .Fail(MacroPorosity3 == 0, kSelectMacroporosity[2]);
  } else {
    // If WP is blank as well, kEnterMoistureContents already stands, and the ladder cannot replace
    // it with a request for a single horizon.
    MoistureContentLadder(chain, {WP1, WP2, WP3}, {FC1, FC2, FC3}, {Sat1, Sat2, Sat3});
  }
  // These tests follow either branch. Where 0 lies inside the range, as for Clay or AEC, a blank
  // passes; ProfileDrainageClass has a separate test for 0 and is therefore compulsory.
  return chain.Fail(ProfileDrainageClass < 0 || ProfileDrainageClass > 5, kValidDrainageClass)
      .Fail(ProfileDrainageClass == 0, kEnterDrainageClass)
      .Fail(MaxRootDepth < 0, kValidImpededLayerDepth)
      .Fail(ImpededLayerDepth < 0, kValidImpededLayerDepth)
      .Fail(Outside(AEC, 0, 100), kValidAEC)
      .Fail(BD < 0, kValidBulkDensity)
      .Fail(BD > 0 && Outside(BD, 200, 2000), kBulkDensityRange)
      .Fail(IsNegative(Carbon) || Carbon > 100, kValidCarbon)
      .Fail(Outside(Clay, 0, 100), kValidTopClay)
      .Fail(Outside(Sand, 0, 100), kValidSand)
      .Fail(Clay + Sand > 100, kSumClaySand)
      .Fail(Outside(Subclay, 0, 100), kValidSubClay)
      .Fail(Kc < 0, kValidKc)
      .Ok();
}

// Works in three stages: a ladder over the codes and the completeness of the carbon levels, then
// the conflicts, then the pH. Each stage has its own claim on Msg, so their order must stay as it
// is.
bool CheckSoilOrganicMatter(int NImmobPotential, int OMstatus, int OMChange, double InitialOM, double FinalOM,
                            int Years, int CMethod, double PH, std::string& Msg) {
  const bool initialEntered = IsNonZero(InitialOM);
  const bool finalEntered = IsNonZero(FinalOM);
  CheckChain chain(Msg);
  chain.Fail(Outside(NImmobPotential, 0, 3), kValidNImmob)
      .Fail(Outside(OMstatus, 0, 5), kValidOMStatus)
      .Fail(OMChange < 0, kValidCChange);
  // Initial level, final level and years are needed together, and each of the three asks for the
  // other two. An initial level of 4.2 alone gives kEnterFinalOM; 10 years alone give
  // kEnterInitialOM.
  if (initialEntered) chain.Fail(!finalEntered, kEnterFinalOM).Fail(Years == 0, kEnterYears);
  if (finalEntered) chain.Fail(!initialEntered, kEnterInitialOM).Fail(Years == 0, kEnterYears);
  if (Years > 0) chain.Fail(!initialEntered, kEnterInitialOM).Fail(!finalEntered, kEnterFinalOM);
  if (initialEntered || finalEntered) chain.Fail(CMethod < 0, kSelectCMethod);

  // A conflict between the status, the rate and the carbon levels outweighs any earlier finding.
  const std::string_view conflict =
      OrganicMatterConflict(OMstatus, OMChange, InitialOM, FinalOM, Years, CMethod);
  // Assigning overwrites the ladder's finding. With the default status, a rate of 2 and only an
  // initial level of 4.0, the ladder asks for the final level; kRateAndLevels replaces that, since
  // filling the gap would not settle the clash.
  if (!conflict.empty()) Msg.assign(conflict);

  // A second chain that keeps Msg, so a pH finding shows only when neither the ladder nor a
  // conflict left a text, and Ok() still answers for all three stages. A pH of 0 is skipped as not
  // entered; 3.0 and 11.0 pass.
  return CheckChain(Msg, false).Fail(IsNonZero(PH) && Outside(PH, kMinPH, kMaxPH), kPHRange).Ok();
}

}  // namespace tarvo::farm
