/*
 * Tests the farm's energy and capital inputs, one function for each group of entries, with no
 * state shared between them. Most functions pass their values through a CheckChain that pairs each
 * failing condition with a message and then return the chain's result. CheckContractOptions works
 * differently: it reads the contract lists straight from the farm record, writes the message
 * itself and lets later failures overwrite earlier ones. CheckFuelInputs is tied to contracting
 * through a flag from the caller, since contracted work can make up for having no petrol or
 * diesel.
 */
#include "farm/checks/energy_capital_rules.h"

#include <string_view>

#include "farm/checks/check_messages.h"

namespace tarvo::farm {

namespace {

// Messages of the energy and capital rules.
constexpr std::string_view kPetrolNegative = "Enter valid petrol value";
constexpr std::string_view kDieselNegative = "Enter valid diesel value";
constexpr std::string_view kAviationNegative = "Enter valid aviation fuel value";
constexpr std::string_view kSupNegative = "Enter valid percentage of supplement making done using farm fuel";
constexpr std::string_view kNNegative =
    "Enter valid percentage of fertiliser N spreading done using farm fuel";
constexpr std::string_view kFertNegative =
    "Enter valid percentage of fertiliser spreading done using farm fuel";
constexpr std::string_view kLimeNegative = "Enter valid percentage of lime spreading done using farm fuel";
constexpr std::string_view kOrgNegative = "Enter valid percentage of organic spreading done using farm fuel";
constexpr std::string_view kSupOver =
    "Percentage of supplement making done using farm fuel must be less than 100%";
constexpr std::string_view kNOver =
    "Percentage of fertiliser N spreading done using farm fuel must be less than 100%";
constexpr std::string_view kFertOver =
    "Percentage of fertiliser spreading done using farm fuel must be less than 100%";
constexpr std::string_view kLimeOver =
    "Percentage of lime spreading done using farm fuel must be less than 100%";
constexpr std::string_view kOrgOver =
    "Percentage of organic spreading done using farm fuel must be less than 100%";
constexpr std::string_view kAnimalsOver =
    "Percentage of animal transport done using farm fuel must be less than 100%";
constexpr std::string_view kNoFuel = "Enter amount of petrol and diesel used";
constexpr std::string_view kOtherTransportNegative = "Enter valid other transport value";
// The order must match the FertApp array in CheckApplicationMethods, because one index selects
// both the value and its message. Land runs from flat to steep hill, with N, fertiliser and lime
// inside each, so index 4 is fertiliser on rolling land.
constexpr std::string_view kApplicationMethod[12] = {
    "Select application method for application of fertiliser N on blocsk with flat topography",
    "Select application method for application of fertiliser on blocks with flat topography",
    "Select application method for application of lime on blocks with flat topography",
    "Select application method for application of fertiliser N on blocks with rolling topography",
    "Select application method for application of fertiliser on blocks with rolling topography",
    "Select application method for application of lime on blocks with rolling topography",
    "Select application method for application of fertiliser N on blocks with easy hill topography",
    "Select application method for application of fertiliser on blocks with easy hill  topography",
    "Select application method for application of lime on blocks with easy hill  topography",
    "Select application method for application of fertiliser N on blocks with steep hill topography",
    "Select application method for application of fertiliser on blocks with steep hill topography",
    "Select application method for application of lime on blocks with steep hill topography",
};
constexpr std::string_view kElectricityUnitInvalid = "Select a valid unit for electricity";
constexpr std::string_view kElectricityNegative = "Enter valid electricity value";
constexpr std::string_view kElectricityMissing = "Enter amount of electricity used";
constexpr std::string_view kElectricityUnitMissing =
    "Select whether entered electricity usage includes personnel use or not";
// Ends in a space, like the name message below, because the option number is appended: option 7
// gives "option 7".
constexpr std::string_view kContractFuelMissing = "Enter fuel use for user-defined contract option ";
constexpr std::string_view kContractNameMissing = "Enter activity name for user-defined contract option ";
constexpr std::string_view kAcidAlkaliNegative = "Enter valid acids and alakilis volume";
constexpr std::string_view kAnRemediesNegative = "Enter valid animal remedies volume";
constexpr std::string_view kOtherChemNegative = "Enter valid other chemicals weight";
constexpr std::string_view kRaceAggreNegative = "Enter valid race aggregrates weight";
constexpr std::string_view kSeedWeightNegative = "Enter valid seed weight";

constexpr int32_t kMaxPercent = 100;
// The contract lists are read from 1, so this is the last index as well as the count; the same
// holds for the two limits below.
constexpr int kContractActivities = 23;
constexpr int kCropContractActivities = 10;
constexpr int kUserContractActivities = 10;

// A name of blanks only (the stand-in of a name list that was never filled) is no name.
bool IsBlankName(const std::string& name) { return name.find_first_not_of(' ') == std::string::npos; }

}  // namespace

bool CheckFuelInputs(int32_t petrol, int32_t diesel, int32_t Aviation, int32_t FuelOnFarmSup,
                     int32_t FuelOnFarmN, int32_t FuelOnFarmFert, int32_t FuelOnFarmLime,
                     int32_t FuelOnFarmOrg, int32_t FuelOnFarmAnimals, bool HasContracting,
                     std::string& Msg) {
  // Negative entries are tested ahead of the upper limits and the rule on missing fuel, so that
  // rule comes after petrol and diesel have each been tested for their sign.
  CheckChain chain(Msg);
  // Zero is a valid entry for each value alone; the last test looks at petrol and diesel together.
  // Aviation fuel is not part of that sum, so petrol 0, diesel 0 and aviation 50 fail unless
  // HasContracting is true. A percentage of 100 passes and 101 fails.
  chain.Fail(petrol < 0, kPetrolNegative)
      .Fail(diesel < 0, kDieselNegative)
      .Fail(Aviation < 0, kAviationNegative)
      .Fail(FuelOnFarmSup < 0, kSupNegative)
      .Fail(FuelOnFarmN < 0, kNNegative)
      .Fail(FuelOnFarmFert < 0, kFertNegative)
      .Fail(FuelOnFarmLime < 0, kLimeNegative)
      .Fail(FuelOnFarmOrg < 0, kOrgNegative)
      .Fail(FuelOnFarmSup > kMaxPercent, kSupOver)
      .Fail(FuelOnFarmN > kMaxPercent, kNOver)
      .Fail(FuelOnFarmFert > kMaxPercent, kFertOver)
      .Fail(FuelOnFarmLime > kMaxPercent, kLimeOver)
      .Fail(FuelOnFarmOrg > kMaxPercent, kOrgOver)
      .Fail(FuelOnFarmAnimals > kMaxPercent, kAnimalsOver)
      .Fail(petrol + diesel == 0 && !HasContracting, kNoFuel);
  return chain.Ok();
}

bool CheckOtherTransport(int32_t FuelOtherTransport1, int32_t FuelOtherTransport2,
                         int32_t FuelOtherTransport3, int32_t FuelOtherTransport4, std::string& Msg) {
  CheckChain chain(Msg, false);
  // The four entries share one message, so it does not say which of them is negative. Zero passes,
  // as other transport is optional.
  chain.Fail(FuelOtherTransport1 < 0 || FuelOtherTransport2 < 0 || FuelOtherTransport3 < 0 ||
                 FuelOtherTransport4 < 0,
             kOtherTransportNegative);
  return chain.Ok();
}

bool CheckApplicationMethods(int32_t FertAppFlatN, int32_t FertAppFlatFert, int32_t FertAppFlatLime,
                             int32_t FertAppRollN, int32_t FertAppRollFert, int32_t FertAppRollLime,
                             int32_t FertAppEasyN, int32_t FertAppEasyFert, int32_t FertAppEasyLime,
                             int32_t FertAppHillN, int32_t FertAppHillFert, int32_t FertAppHillLime,
                             std::string& Msg) {
  // Gathers the arguments in the order of kApplicationMethod. A new land class or product needs a
  // place in both arrays and a higher loop bound.
  const int32_t FertApp[12] = {FertAppFlatN,    FertAppFlatFert, FertAppFlatLime, FertAppRollN,
                               FertAppRollFert, FertAppRollLime, FertAppEasyN,    FertAppEasyFert,
                               FertAppEasyLime, FertAppHillN,    FertAppHillFert, FertAppHillLime};
  CheckChain chain(Msg, false);
  // Each of the twelve methods is required, whether or not the farm has such land, because no
  // block data is consulted here. Just 0 counts as not selected; the range of the codes is not
  // tested.
  for (int i = 0; i < 12; ++i) chain.Fail(FertApp[i] == 0, kApplicationMethod[i]);
  return chain.Ok();
}

bool CheckElectricityInputs(int32_t unitelectricity, int32_t electricity, std::string& Msg) {
  CheckChain chain(Msg);
  // Unit 0 passes the range test because it means not chosen, and the last test catches it with a
  // message of its own. Units 1 and 2 are the accepted choices. An amount of 0 fails too, so a
  // farm cannot be entered as using no electricity.
  chain.Fail(unitelectricity < 0 || unitelectricity > 2, kElectricityUnitInvalid)
      .Fail(electricity < 0, kElectricityNegative)
      .Fail(electricity == 0, kElectricityMissing)
      .Fail(unitelectricity == 0, kElectricityUnitMissing);
  return chain.Ok();
}

bool CheckContractOptions(const TFarmDataV6& Farm, std::string& Msg) {
  // The empty string is what marks success at the end, so text left from an earlier check has to
  // go first.
  Msg.clear();
  // Every failing option replaces the message: the last one is reported.
  auto fuelMissing = [&Msg](int option) { Msg = std::string(kContractFuelMissing) + WholeText(option); };
  // An activity counts as used when its entry is above 0, and it then needs a fuel figure; unused
  // activities may leave the fuel at 0.
  for (int i = 1; i <= kContractActivities; ++i)
    if (Farm.GetAdvContracting(i) > 0 && Farm.GetFuelContracting(i) == 0) fuelMissing(i);
  // Runs after the general activities, so its failures take over the message: if general activity
  // 3 and crop activity 2 both lack fuel, the text ends in 2. The number is the position within
  // its own list.
  for (int i = 1; i <= kCropContractActivities; ++i)
    if (Farm.GetAdvContractingCrop(i) > 0 && Farm.GetFuelContractingCrop(i) == 0) fuelMissing(i);
  for (int i = 1; i <= kUserContractActivities; ++i) {
    // A user-defined option without an area is not in use, so its fuel and name are not looked at.
    if (Farm.GetUserContractArea(i) <= 0) continue;
    // Fuel comes before the name, so an option that lacks both is reported for its fuel, and the
    // name is asked for once the fuel is entered.
    if (Farm.GetUserContractFuel(i) == 0)
      fuelMissing(i);
    else if (IsBlankName(Farm.GetUserContractActivity(i)))
      Msg = std::string(kContractNameMissing) + WholeText(i);
  }
  // Any failure above has left text in the message, so an empty one means that all three lists
  // passed.
  return Msg.empty();
}

bool CheckCapitalInputs(int32_t AcidAlkali, int32_t AnRemedies, int32_t OtherChem, int32_t RaceAggre,
                        int32_t SeedWeight, std::string& Msg) {
  CheckChain chain(Msg);
  // Capital items are optional, so 0 passes and just negative amounts fail.
  chain.Fail(AcidAlkali < 0, kAcidAlkaliNegative)
      .Fail(AnRemedies < 0, kAnRemediesNegative)
      .Fail(OtherChem < 0, kOtherChemNegative)
      .Fail(RaceAggre < 0, kRaceAggreNegative)
      .Fail(SeedWeight < 0, kSeedWeightNegative);
  return chain.Ok();
}

}  // namespace tarvo::farm
