/*
 * Builds the table of inputs that a farm leaves open, mostly with the default that will stand in
 * for each, as text rows of label, basis, unit and value in ReportStringTables. Each case has slot
 * 0 for the farm and one slot per block from 1 up. FillDataRequirements clears the case, then
 * writes the farm's dairy rows, then each block's rows. Rows go in through Column, which advances
 * a counter owned by the caller and records how far each slot has been filled; the next clearing
 * relies on that record.
 */
#include "farm/run/data_requirements.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "farm/data/float_compare.h"
#include "farm/data/model_state.h"
#include "farm/inputs/farm_queries.h"
#include "farm/inputs/input_defaults.h"
#include "farm/inputs/input_predicates.h"
#include "farm/processes/block_soil_inputs.h"
#include "farm/science/climate.h"
#include "farm/science/option_lists.h"
#include "farm/science/soil_nutrients.h"
#include "farm/science/soil_parameters.h"
#include "platform/number_format.h"

namespace tarvo::farm {

namespace {

// The texts of the table.
namespace text {
constexpr std::string_view DataRequired = "Data req'd";
constexpr std::string_view Finished = "Finished";
constexpr std::string_view Click = "Click";
constexpr std::string_view Breed = "Breed";
constexpr std::string_view MilkYield = "Milk yield";
constexpr std::string_view MilkFat = "Milk fat";
constexpr std::string_view MilkProtein = "Milk protein";
constexpr std::string_view MilkFatContent = "Milk fat content";
constexpr std::string_view MilkProteinContent = "Milk protein content";
constexpr std::string_view CowWeight = "Average cow weight in herd";
// Starts with its own punctuation because it is appended straight to the breed text, as in "Breed,
// milksolids".
constexpr std::string_view MilksolidsBasis = ", milksolids";
constexpr std::string_view SolidsAndFatBasis = " or milksolids and milk fat";
constexpr std::string_view LitresPerYear = "litres/yr";
constexpr std::string_view KgFatPerYear = "kg fat/yr";
constexpr std::string_view KgProteinPerYear = "kg protein/yr";
constexpr std::string_view Percent = "%";
constexpr std::string_view Kg = "kg";
constexpr std::string_view LactationLength = "Lactation length";
constexpr std::string_view MeanCalvingDay = "Mean calving day";
constexpr std::string_view ReplacementRate = "Milking herd replacement rate";
constexpr std::string_view RegionTown = "Region/nearest town";
constexpr std::string_view Days = "days";
constexpr std::string_view MeanTemperature = "Mean annual temperature";
constexpr std::string_view TemperatureLocationBasis = "Altitude, latitude, coast, region";
constexpr std::string_view DegreesC = "\u00B0C";
constexpr std::string_view RainSeason = "Seasonal rainfall category";
constexpr std::string_view RainSeasonBasis = "Region/nearest town, coast";
constexpr std::string_view AnnualPET = "Annual PET category";
constexpr std::string_view MmPerYear = "mm/yr";
constexpr std::string_view PETSeason = "Seasonal PET category";
constexpr std::string_view Hydrophobic = "Hydrophobic condition";
constexpr std::string_view HydrophobicBasis = "Region/nearest town, topography, rainfall";
constexpr std::string_view DrainageClass = "Profile drainage class";
constexpr std::string_view SoilBasis = "Soil type, order or group";
constexpr std::string_view OrganicS = "Soil organic S test";
constexpr std::string_view OrganicSBasis = "Soil group, total S, QT SO4";
constexpr std::string_view AnionStorage = "Anion storage capacity";
constexpr std::string_view KReserve = "K reserve status";
constexpr std::string_view KReserveTestBasis = "Soil K reserve test";
constexpr std::string_view KLeaching = "K leaching potential";
constexpr std::string_view KLeachingBasis = "Rainfall, soil type, order or group, stony subsoil";
constexpr std::string_view KLeachingStatus = "K leaching potential status";
constexpr std::string_view SelectedKLeaching = "Selected K leaching potential";
constexpr std::string_view PastureQuality = "Pasture quality (digestibility and ME)";
constexpr std::string_view PastureQualityBasis = "Region/nearest town, pasture type";
constexpr std::string_view PastureQualityUnit = "%,\rMJ ME/kg DM";
constexpr std::string_view IrrigationWater = "Irrigation water concentrations";
constexpr std::string_view MgPerLitre = "mg/l";
constexpr std::string_view WetlandType = "Wetland type";
constexpr std::string_view WetlandTypeBasis = "Drainageclass, aquitard depth";
constexpr std::string_view AquitardDepth = "Aquitard depth";
constexpr std::string_view Metres = "m";
constexpr std::string_view AquitardValue = "0-1 m";
}  // namespace text

// The empty entry 0 lets a month number 1..12 serve as the index.
constexpr std::string_view kShortMonthNames[] = {"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Caption lists the table shows (numbers of the option lists).
constexpr int kKReserveStatusList = 26;
constexpr int kHydrophobicConditionList = 76;

constexpr int kRows = kDataRequirementRows;
constexpr int kAnionStorageParam = 23;
constexpr int kMilkingClassLast = 3;  // dairy classes 1..3 are milking herds

// The last row of each slot that may hold text: rows are written only through Column, so clearing
// a case need go no further. Kept with the table, where a run's reset reads it too.
int32_t& RowsWritten(int32_t caseIndex, int32_t slot) {
  // Neither index is checked here, so callers must have validated the case and the slot first.
  return ReportStringTables.DataRequirementRowsHeld[static_cast<std::size_t>(caseIndex)]
                                                   [static_cast<std::size_t>(slot)];
}

// Appends rows to one slot of a case, never past the last row of the table.
class Column {
 public:
  // The row counter is held by reference: several Column objects made one after another on the
  // same counter continue the same list. The counter has to outlive the object.
  Column(int32_t caseIndex, int32_t slot, int32_t& row) : case_(caseIndex), slot_(slot), row_(row) {}
  void Add(std::string_view label, std::string_view basis, std::string_view unit, std::string_view value) {
    // A full slot drops further rows silently and leaves the counter at kRows.
    if (row_ >= kRows) return;
    ++row_;
    int32_t& written = RowsWritten(case_, slot_);
    // The mark only rises here. If a slot held 8 rows and is refilled with 5 without a clearing,
    // it stays at 8, so the old rows 6 to 8 are still found by the next clearing.
    if (written < row_) written = row_;
    TDataRequirementTable& t = ReportStringTables.DataRequirementTable;
    Set(t.Label(case_, slot_, row_), label);
    Set(t.Basis(case_, slot_, row_), basis);
    Set(t.Unit(case_, slot_, row_), unit);
    Set(t.Value(case_, slot_, row_), value);
  }

 private:
  // Into the cell's own storage, which the clearing of the table keeps.
  static void Set(std::string& cell, std::string_view text) {
    cell.clear();
    cell.append(text.data(), text.size());
  }

  int32_t case_;
  int32_t slot_;
  int32_t& row_;
};

bool IsCase(int32_t c) { return c >= 1 && c <= kMaxCases; }

std::string Picture(std::string_view picture, double value) { return platform::FormatFloat(picture, value); }

// A positive value through its picture, else "Data req'd".
std::string PositiveOrRequired(std::string_view picture, double value) {
  // Zero and negative values mean that no default could be worked out, so they are never printed
  // as figures.
  return value > 0 ? Picture(picture, value) : std::string(text::DataRequired);
}

// The caption of a code 1 or more in a list whose index 0 is "Use default", else "Data req'd"
// (both texts of static tables).
std::string_view CaptionOrRequired(int list, int32_t code) {
  if (code < 1) return text::DataRequired;
  return OptionCaption(list, code);
}

std::string BreedBasis(int32_t breed) {
  std::string b;
  b.reserve(64);  // room for the longest suffix added to it
  b.append(text::Breed);
  // The caption list counts from 0 and breeds from 1, so breed 1 takes caption 0. A breed outside
  // the list leaves just the word "Breed".
  if (breed >= 1 && breed <= kDairyBreeds) b.append(" (").append(OptionCaption(DairyBreedList, breed - 1)).append(")");
  return b;
}

MonthValues StationTemperatures(const TBlockV6& b) {
  const double months[] = {b.VCSTemp1, b.VCSTemp2, b.VCSTemp3, b.VCSTemp4,  b.VCSTemp5,  b.VCSTemp6,
                           b.VCSTemp7, b.VCSTemp8, b.VCSTemp9, b.VCSTemp10, b.VCSTemp11, b.VCSTemp12};
  MonthValues values{};
  // MonthValues is filled from index 1, the local array from 0.
  for (int m = 1; m <= 12; ++m) values[m] = months[m - 1];
  return values;
}

bool HasBlockMonthPastureQuality(const TBlockV6& b) {
  std::array<int32_t, 12> digest{};
  std::array<double, 12> me{};
  // Children fill the places in the order they are stored. Places without a child stay 0, and
  // children past the twelfth are ignored, which keeps the writes inside the arrays.
  const int n = ChildCountOfClass<TBlockMonthV6>(&b);
  for (int i = 0; i < n && i < 12; ++i) {
    const TBlockMonthV6& m = *ChildOfClass<TBlockMonthV6>(&b, i);
    digest[i] = m.PastureDigest;
    me[i] = m.PastureME;
  }
  return HasMonthlyPastureQuality(digest, me);
}

void FillSiteAndSoilRows(TBlockV6& b, Column& column, int32_t nearestTown, int32_t region) {
  int32_t order = 0, group = 0;
  GetBlockSoilOrderAndGroup(b, order, group);
  // The sibling record is dereferenced at once, so the block must have one even if its fields are
  // unset.
  const TSmapSiblingV6& sibling = *b.GetSmapSibling();

  // A mean temperature of 0 stands for "not entered"; an entered one produces no row.
  if (IsZero(b.MeanTemp)) {
    // This chooses only the basis text. The value still needs a region or a town: with a latitude
    // but neither of those, the row names altitude and latitude and shows "Data req'd".
    const bool located = b.Latitude > 0 || b.Coast > 0;
    const std::string value =
        (region > 0 || nearestTown > 0)
            ? Picture("0.0", GetMeanAnnualTemperature(region, nearestTown, b.Altitude, StationTemperatures(b),
                                                      b.MeanTemp, b.ClimateDataSource, b.Coast, b.Latitude))
            : std::string(text::DataRequired);
    column.Add(text::MeanTemperature, located ? text::TemperatureLocationBasis : text::RegionTown,
               text::DegreesC, value);
  }

  // The climate categories as the model will default them, on flat land.
  int32_t rainSeason = 0, annualPET = 0, petSeason = 0;
  // Without a region the three categories go into the call as 0, whatever the block holds.
  if (region >= 1) {
    rainSeason = b.RainSeason;
    annualPET = b.AnnualPET;
    petSeason = b.PETseason;
  }
  ClimateClassDefaults(region, 1, b.PET, petSeason, annualPET, rainSeason, b.Coast);
  // The test reads the block's own field, not the local, because the call above may already have
  // filled the local with a default. The next two rows follow the same pattern.
  if (b.RainSeason == 0)
    column.Add(text::RainSeason, text::RainSeasonBasis, "",
               CaptionOrRequired(RainSeasonClassList, rainSeason));
  // An annual PET entered in mm makes the category unnecessary, so both must be missing for the
  // row to appear.
  if (b.AnnualPET == 0 && b.PET == 0)
    column.Add(text::AnnualPET, text::RegionTown, text::MmPerYear,
               CaptionOrRequired(AnnualPETClassList, annualPET));
  if (b.PETseason == 0)
    column.Add(text::PETSeason, text::RegionTown, "", CaptionOrRequired(PETSeasonClassList, petSeason));

  // Uses the block's real topography, unlike the climate categories above.
  if (b.Hydrophobicity == 0)
    column.Add(
        text::Hydrophobic, text::HydrophobicBasis, "",
        CaptionOrRequired(kHydrophobicConditionList,
                          DefaultHydrophobicCondition(region, b.topography, b.Rain, b.Hydrophobicity)));

  if (b.BlockType == 1 && b.ProfileDrainageClass == 0) {
    // The parameter comes back as a real number and is rounded to the code that picks a caption; a
    // code below 1 shows "Data req'd".
    const int32_t drainage =
        RoundToInt(SoilParameter(DrainageClassParam, order, group, b.typDrainClass,
                                 sibling.ProfileDrainageClass, b.ProfileDrainageClass, false));
    column.Add(text::DrainageClass, text::SoilBasis, "",
               CaptionOrRequired(ProfileDrainageClassList, drainage));
  }

  if (b.PESo == 0)
    column.Add(text::OrganicS, text::OrganicSBasis, "",
               PositiveOrRequired("0", EstimatePESoTest(group, b.PESo, b.TotalStest, b.QTSO4)));

  if (b.AEC == 0)
    column.Add(text::AnionStorage, text::SoilBasis, "",
               PositiveOrRequired(
                   "0", SoilParameter(kAnionStorageParam, order, group, 0, sibling.AEC, b.AEC, false)));

  if (b.Kres == 0) {
    // The entered reserve test goes into the call along with the soil, and the basis text of the
    // row names the test whenever one is present.
    const int32_t status = GetKReserveStatus(b.Kres, order, group, 0, b.KreserveTest, sibling.kc, b.typkc);
    column.Add(text::KReserve, b.KreserveTest > 0 ? text::KReserveTestBasis : text::SoilBasis, "",
               CaptionOrRequired(kKReserveStatusList, status));
  }

  // An entered potential is used as it stands; otherwise it is calculated from rainfall and soil.
  // The two rows below share this one number, so the figure and its risk word cannot disagree.
  const bool kLeachingEntered = IsNonZero(b.KleachingPot);
  // The soil depth in metres, as the block model takes it: a shallow soil leaches more.
  const double kLeaching = kLeachingEntered ? b.KleachingPot
                                            : CalcKLeachingPotential(b.Rain, order, group, b.KleachingPot,
                                                                     GetBlockSoilDepth(b), b.ParentMaterial);
  if (!kLeachingEntered)
    column.Add(text::KLeaching, text::KLeachingBasis, "", PositiveOrRequired("0.0", kLeaching));
  // This row is added in both cases: a block with an entered potential gets the status alone, one
  // without gets the figure and the status.
  column.Add(text::KLeachingStatus, kLeachingEntered ? text::SelectedKLeaching : text::KLeachingBasis, "",
             kLeaching > 0 ? RiskCategoryWord(kLeaching) : std::string(text::DataRequired));

  // The value cell holds the word "Click" and no default figure. One usable set of monthly values,
  // as judged by HasMonthlyPastureQuality, is enough to leave the row out.
  if ((b.BlockType == 1 || b.BlockType == 3) && !HasBlockMonthPastureQuality(b))
    column.Add(text::PastureQuality, text::PastureQualityBasis, text::PastureQualityUnit, text::Click);
  if (b.IrrHasMon && (b.irrsource == 1 || b.irrsource == 4 || b.irrsource == 5))
    column.Add(text::IrrigationWater, "", text::MgPerLitre, text::Click);
}

}  // namespace

// Adds three to six rows for one breed, starting below the caller's current row. Protein yield and
// the two content rows are always added; milk yield and fat appear only when the farm has none
// entered, and cow weight only when it is not 0.
void FillDairyBreedRows(const TFarmDataV6& farm, int32_t& row, int32_t breed, double proteinPercent,
                        double fatPercent, int32_t herdAverageWeight, double proteinYield, double fatYield,
                        int32_t milkYield, int32_t caseIndex) {
  if (!IsCase(caseIndex)) return;
  Column column(caseIndex, 0, row);
  // The rows' bases are the breed's basis with a suffix or none, built in one buffer.
  std::string basis = BreedBasis(breed);
  const std::size_t breedLength = basis.size();
  // Each call cuts the buffer back to the breed text and appends anew, so a returned view is good
  // only until the next call. Add copies the text at once, which makes it fine to pass the view
  // directly.
  auto withSuffix = [&](std::string_view suffix) -> std::string_view {
    basis.resize(breedLength);
    basis.append(suffix);
    return basis;
  };
  if (farm.MilkYield == 0)
    column.Add(text::MilkYield, withSuffix(""), text::LitresPerYear, PositiveOrRequired("0", milkYield));
  if (farm.Fat == 0)
    column.Add(text::MilkFat, withSuffix(text::MilksolidsBasis), text::KgFatPerYear,
               PositiveOrRequired("0", fatYield));
  // This view is kept for three rows, so withSuffix must not be called again before the last of
  // them is added.
  const std::string_view solidsAndFat = withSuffix(text::SolidsAndFatBasis);
  column.Add(text::MilkProtein, solidsAndFat, text::KgProteinPerYear, PositiveOrRequired("0", proteinYield));
  column.Add(text::MilkFatContent, solidsAndFat, text::Percent, PositiveOrRequired("0.0", fatPercent));
  column.Add(text::MilkProteinContent, solidsAndFat, text::Percent,
             PositiveOrRequired("0.0", proteinPercent));
  // A weight of 0 leaves the row out instead of asking for data.
  if (herdAverageWeight != 0)
    column.Add(text::CowWeight, withSuffix(""), text::Kg, PositiveOrRequired("0", herdAverageWeight));
}

// Continues below the breed rows through the same counter, so it has to run after them. The caller
// decides through lactationRow whether one lactation length can speak for the herd.
void FillDairyHerdRows(int32_t& row, int32_t caseIndex, bool lactationRow, int32_t replacementRate,
                       int32_t enteredReplacementRate, int32_t lactationLength, int32_t calvingDay,
                       bool calvingDatesEntered) {
  if (!IsCase(caseIndex)) return;
  Column column(caseIndex, 0, row);
  if (lactationRow)
    column.Add(text::LactationLength, text::RegionTown, text::Days,
               lactationLength > 0 ? std::to_string(lactationLength) : std::string(text::DataRequired));
  if (!calvingDatesEntered && calvingDay > 0) {
    const int month = DayToMonth(calvingDay);
    // Protects the index into the month names; a day that maps to no month gives no row.
    if (month >= 1 && month <= 12)
      column.Add(text::MeanCalvingDay, text::RegionTown, "",
                 std::to_string(DayOfMonth(calvingDay)) + " " + std::string(kShortMonthNames[month]));
  }
  // The test is on the entered rate but the text shows the resolved one, so what appears is the
  // default.
  if (enteredReplacementRate == 0)
    column.Add(text::ReplacementRate, "", text::Percent, std::to_string(replacementRate));
}

void FillFarmDataRequirements(TFarmDataV6& farm, int32_t caseIndex) {
  if (!IsCase(caseIndex)) return;
  TStockReconV6& recon = *farm.GetStockRecon();
  const bool fromStockRecon = HasStockReconInputs(recon);
  AnimalClassFlags flags;
  GetAnimalClassFlags(farm, fromStockRecon, flags);
  // Resolved from region and town together; the dairy defaults and the check for a usable region
  // below work from this result, not from farm.Region.
  const int32_t region = RegionOfTown(farm.Region, farm.NearestTown);
  if (!flags(1)) return;  // only dairy farms have farm rows

  const int32_t replacementRate =
      farm.DairyReplacement != 0 ? farm.DairyReplacement : DefaultReplacementRate(1);
  int32_t row = 0;
  int breeds = 0;
  // Declared outside the lambda because the herd rows need it afterwards. It then holds the result
  // of the last breed handled.
  DairyHerdDefaults herd;
  auto fillBreed = [&](int32_t breed, int32_t herdAverage, int32_t mature) {
    herd = CalcDairyHerdDefaults(region, farm.MilkSolids, farm.MilkYield, breed, farm.Fat, farm.LactLen,
                                 herdAverage, mature);
    FillDairyBreedRows(farm, row, breed, herd.ProteinPercent, herd.FatPercent, herd.HerdAverageWeight,
                       herd.ProteinYield, herd.FatYield, herd.MilkYield, caseIndex);
    ++breeds;
  };
  // Stock reconciliation entries take priority over the farm's single breed. They supply a herd
  // average weight and no mature weight; the other branch does the reverse.
  if (fromStockRecon) {
    std::vector<int32_t> seen;
    for (int r = 1; r <= 30; ++r) {
      const int32_t cls = recon.GetDairyValue(1, r);
      if (cls < 1 || cls > kMilkingClassLast) continue;
      const int32_t breed = recon.GetDairyValue(2, r);
      // One set of rows per distinct breed, with the weight of the first entry that has it: breeds
      // 2, 3, 2 give two sets and the third entry is skipped.
      if (std::find(seen.begin(), seen.end(), breed) != seen.end()) continue;
      seen.push_back(breed);
      fillBreed(breed, recon.GetDairyValue(15, r), 0);
    }
  } else if (farm.CowBreed >= 1 && region >= 1) {
    fillBreed(farm.CowBreed, 0, farm.DairyWeight);
  }
  // No breed means that herd was never calculated, so the herd rows would have nothing to show.
  if (breeds == 0) return;
  const bool calvingDates = HasCalvingDates(farm, fromStockRecon);
  // The lactation row needs exactly one breed, since with several the length kept in herd would be
  // that of the last one only.
  FillDairyHerdRows(row, caseIndex, breeds == 1 && !calvingDates, replacementRate, farm.DairyReplacement,
                    herd.LactationLength, herd.CalvingDay, calvingDates);
}

void FillBlockDataRequirements(TBlockV6& block, int32_t caseIndex, int32_t slot, int32_t nearestTown,
                               int32_t region) {
  // Slot 0 belongs to the farm rows, so a block is refused there. The check also protects the
  // unchecked indexing in RowsWritten.
  if (!IsCase(caseIndex) || slot < 1 || slot > kMaxBlocks) return;
  int32_t row = 0;
  Column column(caseIndex, slot, row);
  // Types 1, 3, 4, 5 and 6 share the site and soil rows, some of which test the type again inside.
  // Type 9 gets two fixed rows that read nothing from the block, and other types get only the
  // closing row.
  switch (block.BlockType) {
    case 1:
    case 3:
    case 4:
    case 5:
    case 6:
      FillSiteAndSoilRows(block, column, nearestTown, region);
      break;
    case 9:
      column.Add(text::WetlandType, text::WetlandTypeBasis, "", "");
      column.Add(text::AquitardDepth, "", text::Metres, text::AquitardValue);
      break;
    default:
      break;
  }
  // Closes the list of each block type, even an otherwise empty one; the farm's slot has no such
  // row. If the slot is already full, Column drops this one as well.
  column.Add(text::Finished, "", "", "");
}

void FillDataRequirements(TFarmDataV6& farm, int32_t caseIndex) {
  if (!IsCase(caseIndex)) return;
  TDataRequirementTable& t = ReportStringTables.DataRequirementTable;
  // Clears the slots of the whole case, not just those about to be filled. When a farm goes from
  // five blocks to three, slots 4 and 5 would otherwise keep their old rows.
  for (int slot = 0; slot <= kMaxBlocks; ++slot) {
    int32_t& written = RowsWritten(caseIndex, slot);
    for (int row = 1; row <= written; ++row) {
      t.Label(caseIndex, slot, row).clear();
      t.Basis(caseIndex, slot, row).clear();
      t.Unit(caseIndex, slot, row).clear();
      t.Value(caseIndex, slot, row).clear();
    }
    // Reset only after the loop, which uses it as its bound; from here the mark counts the new
    // rows.
    written = 0;
  }
  FillFarmDataRequirements(farm, caseIndex);
  const int32_t region = RegionOfTown(farm.Region, farm.NearestTown);
  const int blocks = ChildCountOfClass<TBlockV6>(&farm);
  // Block i goes to slot i + 1 because slot 0 is the farm's. Blocks beyond kMaxBlocks have no slot
  // and get no rows.
  for (int i = 0; i < blocks && i < kMaxBlocks; ++i)
    FillBlockDataRequirements(*ChildOfClass<TBlockV6>(&farm, i), caseIndex, i + 1, farm.NearestTown, region);
}

}  // namespace tarvo::farm
