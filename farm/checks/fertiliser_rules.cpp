/*
 * Tests entered rates of fertiliser, soluble nutrients, organic inputs and lime for range,
 * completeness and contradictions between the options. Each public function works from its
 * arguments alone, builds a CheckChain on the caller's Msg, hands it the rules in a fixed order
 * and returns its verdict. Rates and their messages are paired by position, so an argument array
 * and its message table must keep the same order. Range rules come before the rules that ask for a
 * missing entry.
 */
#include "farm/checks/fertiliser_rules.h"

#include <array>
#include <string_view>

#include "farm/checks/check_messages.h"
#include "farm/data/float_compare.h"

namespace tarvo::farm {

namespace {

// Messages of the fertiliser, organic and lime rules.
constexpr std::array<std::string_view, 17> kFertiliserRateMessages = {
    "Enter valid rate of urea N fertiliser",
    "Enter valid rate of DAP N fertiliser",
    "Enter valid rate of other NH4 fertiliser",
    "Enter valid rate of nitrate N fertiliser",
    "Enter valid rate of superphoshpate P fertiliser",
    "Enter valid rate of DAP P fertiliser",
    "Enter valid rate of rock P fertiliser",
    "Enter valid rate of Other P fertiliser",
    "Enter valid rate of sulphate S fertiliser",
    "Enter valid rate of elemental S fertiliser",
    "Enter valid rate of K fertiliser",
    "Enter valid rate of Ca fertiliser",
    "Enter valid rate of Mg fertiliser",
    "Enter valid rate of Mg fertiliser",
    "Enter valid rate of Mg fertiliser",
    "Enter valid rate of Mg fertiliser",
    "Enter valid rate of Na fertiliser"};
// The order is that of the array built in CheckSolubleFertiliser; a row moved here alone would
// blame another nutrient.
constexpr std::array<std::string_view, 7> kSolubleRateMessages = {
    "Enter valid rate of soluble N fertiliser",  "Enter valid rate of soluble P fertiliser",
    "Enter valid rate of soluble K fertiliser",  "Enter valid rate of soluble S fertiliser",
    "Enter valid rate of soluble Ca fertiliser", "Enter valid rate of soluble Mg fertiliser",
    "Enter valid rate of soluble Na fertiliser"};

constexpr std::string_view kSelectEffluentType = "Select effluent type";
// Nutrient order N, P, K, S, Ca, Mg, Na.
constexpr std::array<std::string_view, 7> kLoadingRateMessages = {
    "Enter valid N loading rate", "Enter valid P loading rate",  "Enter valid K loading rate",
    "Enter valid S loading rate", "Enter valid Ca loading rate", "Enter valid Mg loading rate",
    "Enter valid Na loading rate"};
constexpr std::string_view kValidEffluentSource = "Select valid effluent source";
constexpr std::string_view kValidEffluentRate = "Enter valid effluent rate";
constexpr std::string_view kEnterLoadingValues = "Enter effluent loading values";
constexpr std::string_view kSelectEffluentSource = "Select effluent source";
constexpr std::string_view kEnterAnnualRate = "Enter annual effluent application rate";
constexpr std::string_view kUserDefinedNotSaved =
    "User-defined dairy factory effluent has been selected but nutrient concentrations were not "
    "saved from the user-defined database.  Please re-enter data";
constexpr std::string_view kDefaultsNotSaved =
    "Dairy factory effluent source has been selected but default nutrient concentrations were not "
    "saved from the database.  Please re-enter data";
constexpr std::string_view kDairyFactoryTotal =
    "Total concentration of nutrients in dairy factory effluent must be less or equal to 20%.  "
    "This could also indicate that both loading and source are enter - either loading or source "
    "and rate option";
constexpr std::string_view kSelectEffluentForm = "Select effluent form";
constexpr std::string_view kEnterCompostAmount = "Enter amount of compost added";
constexpr std::string_view kEnterCompostDM = "Enter DM content of compost";
constexpr std::string_view kMaximumDM = "Maximum DM content is 100% or lower";
constexpr std::string_view kEnterCompostComposition = "Enter compost nutrient composition (%)";
constexpr std::string_view kCompostTotal = "Sum of nutrient concentrations must be less than or equal to 90%";
constexpr std::string_view kInorganicN = "Percentage of N in inorganic form must be 100% or lower";

constexpr std::string_view kValidLimeMaterial = "Select valid lime material";
constexpr std::string_view kValidLimeRate = "Enter valid lime rate";
constexpr std::string_view kLimeRateLimit = "Lime rate must be 25 T/ha or less";
constexpr std::string_view kValidLimeYears = "Enter valid number of limes since lime was applied";
constexpr std::string_view kSelectLimeMaterial = "Select lime material";
constexpr std::string_view kEnterLimeRate = "Enter lime rate";
constexpr std::string_view kDissolvesAndYears =
    "The number of years since lime was applied has been entered and lime dissolves in 1 year is "
    "selected - please clarify";
constexpr std::string_view kCropTwoYears =
    "Minimum number of years for a crop previous lime application is 2 years";
constexpr std::string_view kCropPreviousYear =
    "For lime applied in year previous to assessment year in crops, the number of years since "
    "applied should be 1";
constexpr std::string_view kCropCurrentYear =
    "For lime applied in current year in crops, number of years since applied should be 0";
constexpr std::string_view kPreviousYears =
    "For lime applied in previous years, enter number of years since applied";
constexpr std::string_view kMonthlyCurrentYear =
    "Monthly inputs record lime applied in current year, not previous years.  Set number of years "
    "since lime applied to zero";
constexpr std::string_view kUserLimeCa =
    "User-defined lime nutrient concentrations need to be entered - all limes must have a Ca "
    "concentration";

// Organic input types.
constexpr int kCompost = 1;
// Types 2 to 4 read the seven nutrient arguments as loadings, while types 1 and 5 read them as a
// composition in percent. The type therefore decides which limits apply to the same arguments.
constexpr int kDairyFactory = 2;
constexpr int kPiggery = 3;
constexpr int kImportedDairy = 4;
constexpr int kOtherOrganic = 5;
constexpr int kUserDefinedFactorySource = 4;
constexpr double kMaxDairyFactoryConcentration = 20;  // % total of the seven nutrients
constexpr double kMaxCompostConcentration = 90;       // % total of the seven nutrients
// Serves both the DM content and the inorganic share of N; 100 itself is accepted.
constexpr int kMaxPercent = 100;

// The last material of the list is also the user-defined one. If the list grows, the two constants
// have to be looked at separately.
constexpr int kLastLimeMaterial = 23;
constexpr int kUserDefinedLime = 23;
constexpr double kMaxLimeRate = 25;  // t/ha
constexpr double kKgPerTonne = 1000;

template <std::size_t N>
void NegativeRateLadder(CheckChain& chain, const std::array<double, N>& rates,
                        const std::array<std::string_view, N>& messages) {
  // Zero passes, as a nutrient that was not applied is a normal entry. Both arrays share N, so a
  // missing message is a compile error, but a wrong order is not.
  for (std::size_t i = 0; i < N; ++i) chain.Fail(rates[i] < 0, messages[i]);
}

// Takes the limit as allowed: a value equal to it is not above it.
bool Above(double value, double limit) { return CompareFloat(value, limit) > 0; }

}  // namespace

bool CheckFertiliserRates(int Nurea, int NDAP, int NotherNH4, int NNO3, int PSuper, int PDAP, int Prock,
                          int Pother, int Ssulphate, int Selemental, int K, int Ca, int MgSerp, int MgOxide,
                          int MgDolomite, int MgOther, int Na, std::string& Msg) {
  CheckChain chain(Msg);
  // The order follows kFertiliserRateMessages. Four of its texts for Mg are identical, so a slip
  // among those would not show in the message. The explicit conversions are needed because braces
  // do not accept an int variable as a double.
  const std::array<double, 17> rates = {
      double(Nurea),  double(NDAP),    double(NotherNH4),  double(NNO3),       double(PSuper), double(PDAP),
      double(Prock),  double(Pother),  double(Ssulphate),  double(Selemental), double(K),      double(Ca),
      double(MgSerp), double(MgOxide), double(MgDolomite), double(MgOther),    double(Na)};
  NegativeRateLadder(chain, rates, kFertiliserRateMessages);
  return chain.Ok();
}

bool CheckSolubleFertiliser(int N, int P, int K, int S, int Ca, int Mg, int Na, std::string& Msg) {
  CheckChain chain(Msg);
  NegativeRateLadder(
      chain,
      std::array<double, 7>{double(N), double(P), double(K), double(S), double(Ca), double(Mg), double(Na)},
      kSolubleRateMessages);
  return chain.Ok();
}

// One entry point for all organic inputs: the type and the loading signs are tested for every
// input, then each group of types has its own required fields. Arguments that a group does not use
// are not looked at.
bool CheckEffluentApplication(int othertype, int rate, int source, int DMcontent, double N, double P,
                              double S, double K, double Ca, double Mg, double Na, double Neffluent,
                              double Peffluent, double Seffluent, double Keffluent, double Caeffluent,
                              double Mgeffluent, double Naeffluent, int EffForm, int InorganicN,
                              std::string& Msg) {
  // sum1 covers the entered loadings or composition, sum2 the concentrations stored with a chosen
  // source. Where no value is negative, a sum of zero means that none of the seven was entered.
  const double sum1 = N + P + K + S + Ca + Mg + Na;
  const double sum2 = Neffluent + Peffluent + Seffluent + Keffluent + Caeffluent + Mgeffluent + Naeffluent;
  CheckChain chain(Msg);
  // A negative type is no choice from the list either.
  chain.Fail(othertype < kCompost || othertype > kOtherOrganic, kSelectEffluentType);
  // The parameters come with S before K, but the messages have K before S, so the array is
  // reordered here. All are doubles, and a swap would compile unnoticed.
  NegativeRateLadder(chain, std::array<double, 7>{N, P, K, S, Ca, Mg, Na}, kLoadingRateMessages);

  // This type can be described in two ways: by loadings, or by a source with an annual rate. With
  // rate and source at 0 and N at 50 the loadings suffice. Source 2 with rate 0 asks for the rate,
  // and source 4 with a rate but a zero sum2 gets the user-defined text. Concentrations are tested
  // once either a rate or a source is given.
  if (othertype == kDairyFactory) {
    const bool rateOrSource = rate > 0 || source > 0;
    chain.Fail(source < 0 || source > kUserDefinedFactorySource, kValidEffluentSource)
        .Fail(rate < 0, kValidEffluentRate)
        .Fail(rate == 0 && source <= 0 && IsZero(sum1), kEnterLoadingValues)
        .Fail(rate > 0 && source <= 0, kSelectEffluentSource)
        .Fail(rate == 0 && source > 0, kEnterAnnualRate)
        .Fail(rateOrSource && IsZero(sum2),
              source == kUserDefinedFactorySource ? kUserDefinedNotSaved : kDefaultsNotSaved)
        .Fail(rateOrSource && Above(sum2, kMaxDairyFactoryConcentration), kDairyFactoryTotal);
  } else if (othertype == kPiggery || othertype == kImportedDairy) {
    // These types have no source list here, so the loadings must be entered directly, together
    // with the form of the effluent.
    chain.Fail(IsZero(sum1), kEnterLoadingValues).Fail(EffForm == 0, kSelectEffluentForm);
  } else if (othertype == kCompost || othertype == kOtherOrganic) {
    // Here the nutrients are percentages of the material, so amount and DM content are needed as
    // well. A composition adding up to 90 passes and 91 fails. The inorganic share of N is
    // examined for type 5 but not for compost.
    chain.Fail(rate == 0, kEnterCompostAmount)
        .Fail(DMcontent == 0, kEnterCompostDM)
        .Fail(DMcontent > kMaxPercent, kMaximumDM)
        .Fail(IsZero(sum1), kEnterCompostComposition)
        .Fail(Above(sum1, kMaxCompostConcentration), kCompostTotal)
        .Fail(othertype == kOtherOrganic && InorganicN > kMaxPercent, kInorganicN);
  }
  return chain.Ok();
}

bool CheckLimeInputs(int limematerial, int limerate, int Units, bool DissolvesYear, int LimeCapitalYears,
                     bool PreviousYears, bool CropLimeTwoYears, bool CropPreviousYear, bool CropCurrentYear,
                     double Area, double limeCa, std::string& Msg) {
  // Units 0 and 3 are per hectare, 1 and 2 per block; 2 and 3 are in kilograms.
  double tonnesPerHa = limerate;
  // Brings the rate to tonnes per hectare for the limit test; the sign and zero tests use the rate
  // as entered. With unit 2, 50000 kg on a block of 10 ha becomes 50 t and then 5 t/ha. Being a
  // double, the value keeps fractions such as 2.5.
  if (Units == 2 || Units == 3) tonnesPerHa /= kKgPerTonne;
  // Without an area a block total cannot be spread, so the value stays as it is, and the limit
  // rule below leaves out entries with no area.
  if ((Units == 1 || Units == 2) && Area > 0) tonnesPerHa /= Area;

  CheckChain chain(Msg);
  // Material 0 and rate 0 mean nothing was chosen or entered; they get their own texts, apart from
  // values outside the range.
  chain.Fail(limematerial < 0 || limematerial > kLastLimeMaterial, kValidLimeMaterial)
      .Fail(limerate < 0, kValidLimeRate)
      .Fail(Above(tonnesPerHa, kMaxLimeRate) && Area > 0, kLimeRateLimit)
      .Fail(LimeCapitalYears < 0, kValidLimeYears)
      .Fail(limematerial == 0, kSelectLimeMaterial)
      .Fail(limerate == 0, kEnterLimeRate);
  // Lime that dissolves within the year has no years to count, so the timing options in the other
  // branch are not examined for it.
  if (DissolvesYear) {
    chain.Fail(LimeCapitalYears > 0, kDissolvesAndYears);
  } else {
    // The options demand different years: at least 2, exactly 1, exactly 0, or simply not 0. No
    // two of the three crop options can therefore be met together, and the current-year option
    // also excludes PreviousYears. With none of the options that allow earlier lime, a positive
    // number of years is refused.
    chain.Fail(CropLimeTwoYears && LimeCapitalYears < 2, kCropTwoYears)
        .Fail(CropPreviousYear && LimeCapitalYears != 1, kCropPreviousYear)
        .Fail(CropCurrentYear && LimeCapitalYears != 0, kCropCurrentYear)
        .Fail(PreviousYears && LimeCapitalYears == 0, kPreviousYears)
        .Fail(LimeCapitalYears > 0 && !PreviousYears && !CropPreviousYear && !CropLimeTwoYears,
              kMonthlyCurrentYear);
  }
  // Applies in both branches above. Just material 23 depends on an entered Ca content; for the
  // listed materials limeCa is not examined.
  return chain.Fail(limematerial == kUserDefinedLime && IsZero(limeCa), kUserLimeCa).Ok();
}

}  // namespace tarvo::farm
