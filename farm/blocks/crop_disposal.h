#pragma once
// How crop material leaves the standing crop of a crop or fodder-crop block: the monthly growth
// share, the disposal of a pool by its residue treatment, one defoliation (grazing in situ or cut
// and carry), the supplements made from cut material, and the small accumulators that file
// nutrient vectors into the monthly tables of the crop model. Nutrient vectors are kg/ha of the
// block, indexed 1..8 (N, P, K, S, Ca, Mg, Na, H); dry matter is kg DM/ha.
#include <array>

#include "farm/data/UdataBlock.h"
#include "farm/data/model_state.h"
#include "farm/science/crop_table.h"
#include "farm/science/soil_nutrients.h"

namespace tarvo::farm {

using CropVector = NutrientValues;  // [1..8]
inline constexpr int kCropN = 1, kCropH = 8;
using CropMonthVectors = std::array<CropVector, CropCalendarMonths + 1>;  // [month 0..24]

// What the monthly crop model leaves for the soil pass, the budget and the greenhouse-gas rows.
struct CropModelOutputs {
  CropMonthVectors CropUptake{};    // [1..24] taken up in the month
  CropMonthValues StandingCropN{};  // [1..24] N standing at the end of the month
  CropVector StandingCropAt12{}, StandingCropAt24{};
  CropMonthVectors HarvestedProduct{};  // [1..24]
  CropMonthVectors ResidueReturn{};     // [0..24] to the soil in the month
  CropMonthValues ResidueReturnNFactor{};
  CropMonthVectors RootReturn{};  // [0..24]
  CropMonthValues RootReturnNFactor{};
  // [1..24] removed, burnt off, or taken away by grazing animals (the dung and urine they do not
  // leave on the block)
  CropMonthVectors ResidueOfftake{};
  CropMonthVectors Defoliated{};  // [1..24] taken by defoliations: cut, or eaten less its indigestible part
  CropVector GrazedAnimalProduct{};  // months 13..24
  CropVector AnimalProductTotal{};   // the block's animal-product removals (AddCropBlockPigInputs)
  CropMonthValues GrazedDungN{};     // [1..24]
  // Nutrients of every cut made into supplements (kg for the block): what stays on the farm (row 45)
  // and the exported share (row 25).
  CropVector CropCutSupplementNutrients{}, CropExportedNutrients{};
  std::array<double, 12> CropGHGCategoryRow{};  // [1..11], kg DM of the block; cleared by the driver
  double ResidueN2ON = 0, ResidueBurningCH4 = 0;
};

// Clears every table except CropGHGCategoryRow (the driver clears that per block).
void ClearCropModelOutputs(CropModelOutputs& out);

// The farm feed and supplement tables the crop defoliations add to. Destinations 1..4 are
// "Milking shed", "Feed pad", "Wintering pad/barn", "On pastoral blocks". Amounts are whole-farm
// (per-ha amounts times the block area) unless said otherwise.
struct TCropFeedTables {
  BlockByTypeByMonth<double> BlockCropFeedDM;  // per ha of the receiving pastoral block
  TypeByMonth<double> CropFeedDM, CropFeedME;  // grazed in situ by farm animals
  Table<double, kAnimalDim, kNutrientDim, kMonthDim> CropFeedNutrients;
  Table<double, 5, kAnimalDim, kMonthDim> SuppFedDM, SuppFedME;  // [destination 1..4]
  Table<double, 5, kAnimalDim, kMonthDim, kNutrientDim> SuppFedNutrients;
  Table<double, 4, kNutrientDim> SuppFeedingLoss;  // [destination 1..3]
  double DigestibleFeedTotal = 0;
  PerNutrient ExportedSupplementNutrients;
  // Crop grazed in situ by animals from off the farm, and its indigestible part, kg DM; the final
  // block pass sums them afresh for the greenhouse-gas accounts.
  PerType<double> NonFarmGrazedDM, NonFarmGrazedIndigestibleDM;
  PerType<double> FedCropFreshA, FedCropFreshB;  // the two fed-crop totals of the energy accounts
  BlockByNutrient BlockCropFeedNutrients;        // per ha of the receiving pastoral block
  // Crop fed to farm animals at every place, for the crop's mean digestibility: kg DM and kg DM x %.
  PerType<double> FedDMTotal, FedDigestDMTotal;
};
extern TCropFeedTables CropFeedTables;
// Clears the farm crop-feed tables and the crop ME by place of the model state that the feed
// allocation reads, so that each feed pass sums the crop blocks anew.
void ClearCropFeedTables();

// Where farm animals eat crop: the four supplement destinations and the crop grazed in situ.
enum CropFeedPlace : int {
  PlaceMilkingShed = 1,
  PlaceFeedPad = 2,
  PlaceWinteringPad = 3,
  PlaceOnPastoralBlocks = 4,
  PlaceInSitu = 5,
};
// Crop eaten by farm animals at a place, whole farm, [type 1..8][month of year 1..12]: kg DM, MJ ME
// and kg of nutrient k. In situ the DM is the digestible DM eaten, as the grazing hands it on.
double CropFedDM(int Place, int Type, int Month);
double CropFedME(int Place, int Type, int Month);
double CropFedNutrient(int Place, int Type, int Nutrient, int Month);
// Crop DM eaten by farm animals on a block, kg DM/ha of the block [block][type][month of year]:
// grazed on the crop block itself, or fed out on a pastoral block.
double BlockCropFeedDMPerHa(int Block, int Type, int Month);
// Nutrients of crop cut on crop blocks and fed out on a block, kg/ha of the block.
double BlockCropFeedNutrientPerHa(int Block, int Nutrient);

// Supplement destinations of cut crops.
enum CropDestination : int {
  DestMilkingShed = 1,
  DestFeedPad = 2,
  DestWinteringPad = 3,
  DestPastoralBlocks = 4,
  DestExported = 5,
  DestMultiplePlaces = 6,
  DestStoredThenFed = 7,
};

// Share of the fully developed crop that grows in a month.
double GetCropFraction(int Code, int CropAge, bool FullyDeveloped, double Development,
                       double PreviousDevelopment);

// The parts of a pool after its residue treatment.
struct CropPoolSplit {
  CropVector Offtake{}, Ash{}, Digestible{}, AnimalProduct{}, Dung{}, Urine{}, ToSoil{};
  double EatenDM = 0, EatenME = 0;
};
void SplitCropPoolByTreatment(int Treatment, double& PoolDM, CropVector& Pool, CropPoolSplit& split,
                              double Digestibility, double ME);

// Where the disposal files its parts; the pool and its dry matter are 0 afterwards. Every part is
// filed once, so the parts add up to the pool: a grazed pool's eaten part goes to the products, the
// residue returned (its indigestible part) and the block's excreta, and what of the dung and urine
// no animal type leaves on the block to the offtake (with the ash of burnt residues the exception).
struct CropDisposalContext {
  CropModelOutputs& Out;
  int BlockNo = 0;
  bool StoreResults = false;
};
void DisposeCropPool(CropDisposalContext& ctx, int Code, int Month, int Treatment, CropVector& Pool,
                     double& PoolDM, double Digestibility, double ME, const PerType<double>& AnimalShares,
                     int MonthOfYear);

// One defoliation of Share of Material; Removed is what was eaten or cut.
struct CropDefoliationCall {
  int DefolMan = 0, Defolmethod = 0, DefolDestin = 0;
  double FreshYield = 0, Digestibility = 0, Share = 0, ME = 0;
  bool FarmAnimals = false, Flag = false;
  int MonthOfYear = 1, Month = 1, Code = 0;
};
void DefoliateCrop(CropDisposalContext& ctx, const TBlockV6& Block, const CropDefoliationCall& d,
                   const PerType<double>& AnimalShares, CropVector& Removed, CropVector& Material,
                   double& MaterialDM, int PreviousMonthCrop);

// Supplement share table [month of year 1..12][animal type 1..8][destination 1..4].
using CropSupplementShares = Table<double, kMonthDim, kAnimalDim, 5>;
void PlanCropSupplementShares(const TCropBlockMonthV6& CropMonth, int BlockNo, int Month,
                              CropSupplementShares& Shares, double& ExportedFraction,
                              const PerType<double>& AnimalShares, bool Flag, int DefolDestin, int BlockType,
                              int MonthOfYear);
void CalcCropSupplementsMade(CropModelOutputs& Out, const TCropBlockMonthV6& CropMonth, int BlockNo,
                             int Month, const PerType<double>& AnimalShares, bool Flag, double Area,
                             const CropVector& Cut, double Digestibility, double FreshYield, double CutME,
                             double CutDM, int DefolDestin, int BlockType, int MonthOfYear);

// The accumulators.
void AddCropNutrients(CropModelOutputs& out, int Month, CropVector& v);  // HarvestedProduct; v := 0
void AddCropNutrientRow(CropModelOutputs& out, int Code, int Month, CropVector& v);  // roots, next month
void GetCropCodeFactor(CropModelOutputs& out, int Code, int Month, CropVector& v);   // residues, next month
void AddCropNutrientsB(CropModelOutputs& out, int Month, const CropVector& v);       // ResidueOfftake
void AddCropNutrientsCurrentYear(CropModelOutputs& out, int Month, const CropVector& v);
void AddCropValue(CropModelOutputs& out, int Month, double x);  // GrazedDungN
void AddWeightedNutrients(CropModelOutputs& out, const PerType<double>& shares, double x);
void AddCropTotal(CropModelOutputs& out, double x);
// Returns the share of the dung and urine it placed (the shares of the types it filed under).
double DistributeCropNutrients(int Month, int MonthOfYear, int BlockNo, const CropVector& Dung,
                               const CropVector& Urine, const PerType<double>& Shares, bool StoreResults);
void SpreadCropAmounts(int BlockNo, int Month, int MonthOfYear, const CropVector& Digestible,
                       const PerType<double>& Shares, double ME, double DM);
void ScaleResidueNFactors(CropModelOutputs& out);

}  // namespace tarvo::farm
