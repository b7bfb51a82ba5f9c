#include "farm/system/farm_ghg_report.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "farm/blocks/crop_disposal.h"
#include "farm/data/UDataFertiliser.h"
#include "farm/data/UdataFarmStructure.h"
#include "farm/data/UdataSupplement.h"
#include "farm/system/case_ghg_report.h"
#include "farm/system/farm_effluent.h"
#include "farm/system/farm_ghg_calculators.h"
#include "farm/system/footprint_shares.h"
#include "farm/system/outdoor_pigs.h"
#include "farm/system/product_footprints.h"

namespace tarvo::farm {

namespace {

namespace text {
constexpr std::array<std::string_view, kGHGReportRows> GHGRows = {
    "Methane - enteric",
    "Methane - dung",
    "Methane - effluent and lanes",
    "N2O - excreta paddock",
    "N2O - excreta effluent",
    "N2O - fertiliser",
    "N2O - crop",
    "N2O - indirect",
    "Electricty",
    "Fuel",
    "Transport - stock movement",
    "Transport - dairy replacements",
    "Transport - wintering off",
    "Fertiliser N - manufacturing",
    "Fertiliser N - dissolution",
    "Fertiliser N - transport",
    "Fertiliser N - spreading",
    "Fertiliser - manufacturing",
    "Fertiliser - transport",
    "Fertiliser - spreading",
    "Lime - manufacturing",
    "Lime - dissolution",
    "Lime - transport",
    "Lime - spreading",
    "Organic fertiiliser - manufacturing",
    "Organic fertiiliser - transport",
    "Organic fertiiliser - spreading",
    "Supplements brought in - processing",
    "Supplements brought in - transport",
    "Supplements - on-farm making",
    "Supplements - feeding",
    "Animal health",
    "Refrigerates",
    "Plastics",
    "Chemicals - parasite control",
    "Chemicals - sprays",
    "Chemicals - others",
    "Regrassing",
    "Others",
    "Imported effluents",
    "DM - replacements",
    "DM wintered off",
    "Captial",
};
constexpr std::string_view EnergySupplementsProcessing = "Supplements - processing";
constexpr std::string_view EnergySupplementsTransport = "Supplements - transport";
constexpr std::string_view EnergySupplementsMaking = "Supplements - making";
constexpr std::string_view EnergyCapital = "Capital";
constexpr std::array<std::string_view, kGHGCategories> ProductColumns = {
    "  Dairy (per cow)",
    "",
    "  Sheep (per SU)",
    "  Beef (per SU)",
    "  Deer (per SU)",
    "  Dairy goats (per SU)",
    "  Outdoor pigs (per sow)",
    "  Other animals (per SU)",
    "  Fruit crops (per ha)",
    "  Vegetable/arable crops (per ha)",
    "  Exported supplements (per kg DM)",
};
}  // namespace text

constexpr int kInventoryPotentialsOption = 1;
constexpr double kN2OPerN2ON = 44.0 / 28.0;
constexpr int kDairy = 1, kDairyReplacements = 2, kSheep = 3, kDeer = 5, kDairyGoats = 6;
constexpr int kMonthsPerYear = 12;
constexpr int kFirstEnergyRow = 9;
constexpr int kImportedEffluentRow = 40;

// How a report row is converted from its calculator record.
enum class Gas { CO2e, Methane, N2ON };

// The calculator records of one case, by report row.
struct CaseRecords {
  std::array<GHGRow, kGHGReportRows + 1> GHG{};
  std::array<GHGRow, kGHGReportRows + 1> Energy{};
};

constexpr Gas RowGas(int row) {
  if (row >= 1 && row <= 3) return Gas::Methane;
  if (row >= 4 && row <= 8) return Gas::N2ON;
  if (row == kImportedEffluentRow) return Gas::Methane;
  return Gas::CO2e;
}

// Rows 11, 29, 38 and 43 are shown but left out of the category totals; row 25 has no source.
constexpr bool CountsInTotals(int row) { return row != 11 && row != 25 && row != 29 && row != 38 && row != 43; }

const TModelWorkingArrays& W() { return ModelWorkingArrays; }

int Blocks() { return std::clamp(W().ModelBlockCount, 0, kMaxBlocks); }

FarmBlockInputs BlockInputsOf(const TGHGAllocationInputs& In, const BlockGHGRows& Shares) {
  FarmBlockInputs b;
  b.BlockCount = In.BlockCount;
  b.BlockTypes = In.BlockTypes;
  b.BlockAreas = In.BlockAreas;
  b.Topography = In.BlockTopography;
  b.Shares = Shares;
  return b;
}

// Applications a year and product amounts (kg/ha) of each block's fertiliser programme, as the
// block's fertiliser stage left them: months with urea and with other fertiliser, lime and other
// (organic) input applications, with the products, lime and other-input rates of the year.
FertApplicationInputs FertApplicationsOf() {
  const TModelWorkingArrays& w = W();
  FertApplicationInputs in{};
  for (int b = 1; b <= Blocks(); ++b) {
    in.NApplications(b) = w.BlockNFertApplications(b);
    in.FertApplications(b) = w.BlockFertApplications(b);
    in.LimeApplications(b) = w.BlockLimeApplications(b);
    in.OrganicApplications(b) = w.BlockOrganicApplications(b);
    in.NFertProduct(b) = w.BlockNFertProduct(b);
    in.FertProduct(b) = w.BlockFertProduct(b);
    in.LimeProduct(b) = w.BlockFertLime(b);
    in.OrganicProduct(b) = w.BlockOrganicProduct(b);
  }
  return in;
}

std::vector<const TFarmSuppItemV6*> ImportedSupplementsOf(TFarmDataV6& Farm) {
  std::vector<const TFarmSuppItemV6*> items;
  const TFarmSuppV6& list = *Farm.GetFarmSupp();
  for (int i = 0; i < ChildCountOfClass<TFarmSuppItemV6>(&list); ++i)
    items.push_back(ChildOfClass<TFarmSuppItemV6>(&list, i));
  return items;
}

// Methane of the imported piggery effluent: the liquid N and the N of the pond and screened solids.
double ImportedPigEffluentMethane() {
  const TModelWorkingArrays& w = W();
  const double liquid = w.ImportedPigLiquid(1);
  const double solids = w.ImportedPigPondSolids(1) + w.ImportedPigScreenSolids(1);
  return liquid * 1.071 / 1000.0 + solids * 10.0 * 1.071 / 1000.0;
}

// A farm amount spread over the categories by the farm mean shares (nowhere when there are none).
GHGRow SpreadByShares(double amount, const GHGRow& shares) {
  GHGRow row{};
  double sum = 0.0;
  for (int k = 1; k <= kGHGCategories; ++k) sum += shares(k);
  if (sum <= 0.0) return row;
  for (int k = 1; k <= kGHGCategories; ++k) row(k) = amount * shares(k) / sum;
  return row;
}

PerType<double> Sum(std::initializer_list<const PerType<double>*> tables) {
  PerType<double> s{};
  for (const PerType<double>* t : tables)
    for (int k = 1; k <= kAnimalTypes; ++k) s(k) += (*t)(k);
  return s;
}

void Put(CaseRecords& r, int row, const GHGRowPair& pair) {
  r.GHG[row] = pair.Emission;
  r.Energy[row] = pair.Energy;
}

void Add(GHGRowPair& into, const GHGRowPair& pair) {
  for (int k = 1; k <= kGHGCategories; ++k) {
    into.Emission(k) += pair.Emission(k);
    into.Energy(k) += pair.Energy(k);
  }
}

CaseRecords RunCalculators(TFarmDataV6& Farm) {
  const TModelWorkingArrays& w = W();
  const TGHGEmissionFactorsV6& ef = *Farm.GetGHGEmissionFactors();
  const int region = Farm.Region;
  CaseRecords r;

  // 1. The blocks that carry farm animals.
  PerBlock<bool> animalBlocks;
  PerBlock<std::string> blockNames;
  ListBlockNamesAndFlags(Farm, animalBlocks, blockNames);

  // 2. Category shares of the blocks and the farm.
  const TGHGAllocationInputs in = GatherGHGAllocationInputs();
  BlockGHGRows shares{};
  CalcBlocksGHG(in, shares);
  GHGRow farmMean{}, areaWeighted{};
  MeanBlockValues(in, shares, farmMean, areaWeighted);
  GHGRow typeShares{};
  DistributeAnimalTotals(farmMean, typeShares);
  BlockGHGRows blockRemovedSuppRows{};
  CalcBlocksEnergy(in, blockRemovedSuppRows);
  // The farm's other productive areas (fodder crops, cut and carry, fruit and crops: the block
  // types 2 to 5 that the farm means weigh beside the pastoral blocks the routine sums itself).
  const std::array<double, kFarmAreaTotals> areaTotals{w.ModelFodderCropArea, w.ModelCutCarryArea,
                                                       w.ModelFruitArea, w.ModelCropArea};
  PerType<double> pastoralTypeArea{};
  FarmAreaShares areaShares;
  SumFarmAreaTotals(in, areaTotals, pastoralTypeArea, areaShares.EasyHill, areaShares.SteepHill,
                    areaShares.Other);
  const FarmBlockInputs blocks = BlockInputsOf(in, shares);
  const int cows = w.ModelDairyCowNumber, goats = w.ModelMilkingGoatNumber;
  const PerType<double>& su = w.AnimalTypeStockUnits;

  // 4. Methane and nitrous oxide. The imported piggery effluent is a farm amount: it has a row of
  // its own instead of being added once for each animal type into the effluent row.
  // Only the dung left on the paddocks: the dung dry matter of the shed, yard and pads goes to the
  // effluent system and counts in its methane row. Animals from off the farm grazing the crops
  // leave the indigestible part of what they eat, and that eating adds to the enteric intakes.
  const TCropFeedTables& crops = CropFeedTables;
  // Category 7 of the three methane rows is the outdoor pig model's own (kg CH4).
  const TOutdoorPigResults& pigs = OutdoorPigResults;
  r.GHG[2] = CalcDungMethane(ef, w.DungDMPaddock, crops.NonFarmGrazedIndigestibleDM, pigs.DungMethane);
  r.GHG[3] = CalcEffluentMethane(ef, Farm.FDEPondFrequency, GHGModelState.EffluentQuantityByType, 0.0, 0.0,
                                 pigs.EffluentMethane);
  r.GHG[kImportedEffluentRow] = SpreadByShares(ImportedPigEffluentMethane(), farmMean);
  EntericIntakes intakes{};
  intakes.MonthlyDMIntake = w.AnimalMonthlyDMIntake;
  intakes.FurtherIntake = crops.NonFarmGrazedDM;
  // The sheep trading mob are the young sheep.
  intakes.YoungSheepIntake = w.SheepTradingDMIntake;
  for (int k = 1; k <= 4; ++k)
    intakes.OtherStockIntake[static_cast<std::size_t>(k - 1)] = w.OtherStockDMIntake(k);
  intakes.OutdoorPigMethane = pigs.EntericMethane;
  r.GHG[1] = CalcEntericMethane(intakes, ef);
  // The fertiliser pass's second term of each block is its held organic N (kg N/ha).
  PerBlock<double> secondFertN2O{};
  for (int b = 1; b <= in.BlockCount; ++b) secondFertN2O(b) = w.BlockHeldOrganicN(b) * in.BlockAreas(b);
  SumAnimalGHG(in.BlockCount, shares, secondFertN2O, EffluentGaseousN, EffluentLossN, ef.EFN2OIndirectBkgdVolat,
               ef.EFN2OIndirectBkgdLeach, r.GHG[4], r.GHG[5], r.GHG[6], r.GHG[8]);
  r.GHG[7] = GHGModelState.FarmCropGHG;
  SumBlockGHG(in.BlockCount, shares, r.GHG[15], r.GHG[22]);

  // 5. Energy and CO2 of inputs.
  Put(r, 9,
      CalcElectricityEnergy(in.BlockCount, shares, GHGModelState.BlockIrrigationEnergy, su, cows, goats,
                            Farm.electricity, Farm.unitelectricity, farmMean, ef));
  FuelEstimateInputs fuelIn;
  fuelIn.Region = region;
  fuelIn.FruitLoadFlag = w.FruitLoadFlag;
  fuelIn.Cows = cows;
  fuelIn.SU = su;
  fuelIn.CropDieselPerHa = w.BlockCultivationEnergy;
  fuelIn.DairyFlags = {w.AnimalsOffFarmFlag, w.ReplacementsOffFarmFlag};
  GHGRowPair fuel = CalcFarmFuelEnergy(EstimateFarmFuel(blocks, fuelIn), Farm.petrol,
                                       Farm.diesel + SumContractingFuel(Farm), Farm.Aviation, ef);
  FeedOutAmounts feed{};
  for (int t = 1; t <= kAnimalTypes; ++t) {
    const double plain[] = {w.ImportedShedDM(t),    w.StoredShedDM(t),    w.RemovedShedDM(t),
                            w.ImportedFeedPadDM(t), w.StoredFeedPadDM(t), w.RemovedFeedPadDM(t),
                            w.ImportedPadDM(t),     w.StoredPadDM(t),     w.RemovedPadDM(t)};
    for (int i = 0; i < 9; ++i) feed.Plain(t, i + 1) = plain[i];
    feed.Weighted(t, 1) = w.ImportedPaddockDM(t);
    feed.Weighted(t, 2) = w.StoredPaddockDM(t);
    feed.Weighted(t, 3) = w.RemovedPaddockDM(t);
  }
  Put(r, 31, CalcAnimalTypeEnergy(feed, ef));
  double exported = 0.0;
  for (int b = 1; b <= in.BlockCount; ++b) exported += w.RemovedSuppOffFarmDM(b);
  const PerType<double> stored = Sum({&w.StoredShedDM, &w.StoredFeedPadDM, &w.StoredPadDM, &w.StoredPaddockDM});
  Put(r, 30, CalcBlockEnergyTerms(w.RemovedSuppTypeDM, w.RemovedSuppToStorageTotal, stored, typeShares, exported, ef));
  const std::vector<const TFarmSuppItemV6*> supplements = ImportedSupplementsOf(Farm);
  const std::array<PerType<double>, 4> annualFeeding{w.ImportedShedDM, w.ImportedFeedPadDM, w.ImportedPadDM,
                                                     w.ImportedPaddockDM};
  Put(r, 29, CalcFarmSupplementEnergy2(Farm, supplements, annualFeeding, w.LeftoverPaddockDM));
  const FertApplicationInputs fert = FertApplicationsOf();
  const FertApplicationRows application = CalcFertApplicationEnergy(Farm, blocks, fert, ef);
  Put(r, 17, application.N);
  Put(r, 20, application.Fert);
  Put(r, 24, application.Lime);
  Put(r, 27, application.Organic);
  const FertApplicationRows spreading = CalcSpreadingEnergy(Farm, region, areaShares, blocks, fert);
  Put(r, 16, spreading.N);
  Put(r, 19, spreading.Fert);
  Put(r, 23, spreading.Lime);
  Put(r, 26, spreading.Organic);
  // Each road of the animal model fills its own transport figures and leaves the other's at 0: the
  // stock reconciliation its replacement and graze-off figures, the herd and drystock models theirs.
  // Stock bought in has figures of the reconciliation (and of the pig model) only.
  Put(r, 11, AddFarmEnergyTotal(w.AnimalBoughtTransport));
  const double replacementTransport = w.ReplacementTransportOut + w.ReplacementTransportIn +
                                      w.ReplacementTransportA + w.ReplacementTransportB;
  Put(r, 12, CombineEnergyRecords2(replacementTransport));
  Put(r, 13, AddFarmEnergyTotal2(Sum({&w.AnimalGrazeOffTransport, &w.GrazeOffTransport})));
  Put(r, 28, CalcFarmSupplementEnergy(supplements, blocks, animalBlocks, in.ClassShares));
  SplitEnergyToBlocks(in.BlockCount, shares, r.GHG[14], r.Energy[14], r.GHG[18], r.Energy[18]);
  PerBlock<double> limeProduct{};
  for (int b = 1; b <= in.BlockCount; ++b) limeProduct(b) = fert.LimeProduct(b);
  CalcLimeManufacture(in.BlockCount, in.BlockAreas, limeProduct, shares, r.GHG[21], r.Energy[21]);
  Put(r, 32, CalcMineralManufacture(w.MineralSupplementNutrient));
  Put(r, 33, CalcDairyQuantityItems(w.FarmMilkVolume, w.GoatMilkVolume));
  Put(r, 34,
      CalcAreaAndSilageItems(areaWeighted, in.BlockCount, in.BlockTypes, shares, w.SuppWrappedDM,
                             blockRemovedSuppRows));
  Put(r, 35, SumWithFactors(su));
  CalcBlockTypeEnergy(in, shares, w.BlockCropEnergy, r.GHG[36], r.Energy[36]);
  Put(r, 37, CalcChemicalEnergy(Farm.AcidAlkali, Farm.AnRemedies, Farm.OtherChem, farmMean, typeShares, cows, goats));
  Put(r, 38, CalcRegrassing(in.BlockCount, w.BlockRegrassedArea, typeShares));
  CalcRaceAndSeedEnergy(Farm.RaceAggre, Farm.SeedWeight, in.BlockCount, shares, farmMean, in.BlockAreas,
                        pastoralTypeArea, w.BlockSeedWeight, r.GHG[39], r.Energy[39]);
  PerType<double> offFarmByType{};
  TypeByMonth<double> offFarm = w.AnimalOffFarmME;
  Month24Values replacements{};
  for (int y = 1; y <= 2; ++y)
    for (int m = 1; m <= kMonthsPerYear; ++m) replacements((y - 1) * kMonthsPerYear + m) = w.ReplacementOffFarmME(y, m);
  Put(r, 41, CalcMilkCooling(region, replacements));
  Put(r, 42, CalcMilkByType(region, offFarm));
  FarmCapitalInputs capital;
  capital.Region = region;
  capital.PastoralTypeArea = pastoralTypeArea;
  capital.EffluentMethod = Farm.FDEeffmethod;
  capital.WinterPadOrShelter = w.AnimalUsesWinterPad;
  capital.FeedPad = w.FarmInputFlags.FeedPadData;
  capital.StandOffPad = w.FarmInputFlags.StandOffPadData;
  capital.Cows = cows;
  capital.Goats = goats;
  capital.SU = su;
  capital.Area = w.ModelTotalFarmArea;
  GHGRowPair blockCapital{};
  CalcBlockCapitalRows(in.BlockCount, shares, su, blockCapital.Emission, blockCapital.Energy);
  Put(r, 43, CalcFarmCapital(capital, *Farm.GetCapitalInputs(), blockCapital));

  // 6. Fuel already counted in the rows above comes off the farm's fuel; other transport is added.
  FuelCountedElsewhere counted;
  counted.SupplementMaking = {r.GHG[30], r.Energy[30]};
  counted.FeedingOut = {r.GHG[31], r.Energy[31]};
  counted.Application = application;
  counted.AnimalTransport = {GHGRowPair{r.GHG[11], r.Energy[11]}, GHGRowPair{r.GHG[12], r.Energy[12]},
                             GHGRowPair{r.GHG[13], r.Energy[13]}};
  AllocateFarmFuel(Farm, counted, 0.0, fuel);
  Add(fuel, CalcWeightedInputEnergy(Farm, farmMean));
  Put(r, 10, fuel);
  return r;
}

}  // namespace

void FillGHGRowLabels(GHGRowLabels& Labels) {
  for (int i = 1; i <= kGHGReportRows; ++i) Labels(i) = text::GHGRows[static_cast<std::size_t>(i - 1)];
}

void FillEnergyRowLabels(GHGRowLabels& Labels) {
  for (int i = 1; i < kFirstEnergyRow; ++i) Labels(i).clear();
  for (int i = kFirstEnergyRow; i <= kGHGReportRows; ++i) Labels(i) = text::GHGRows[static_cast<std::size_t>(i - 1)];
  Labels(28) = text::EnergySupplementsProcessing;
  Labels(29) = text::EnergySupplementsTransport;
  Labels(30) = text::EnergySupplementsMaking;
  Labels(43) = text::EnergyCapital;
}

void FillProductColumnLabels(GHGProductLabels& Labels) {
  for (int k = 1; k <= kGHGCategories; ++k) Labels(k) = text::ProductColumns[static_cast<std::size_t>(k - 1)];
}

bool UsesInventoryPotentials(const TGHGEmissionFactorsV6& EF) { return EF.GWPoption == kInventoryPotentialsOption; }

GlobalWarmingPotentials ChooseGlobalWarmingPotentials(const TGHGEmissionFactorsV6& EF) {
  if (UsesInventoryPotentials(EF)) return {EF.GWPmethaneNZ, EF.GWPN2ONZ};
  return {EF.GWPmethane, EF.GWPN2O};
}

TGHGAllocationInputs GatherGHGAllocationInputs() {
  const TModelWorkingArrays& w = W();
  TGHGAllocationInputs in;
  in.BlockCount = Blocks();
  in.BlockTypes = w.ModelBlockTypes;
  in.BlockAreas = w.ModelBlockAreas;
  in.BlockTopography = w.BlockTopographyClass;
  in.ClassShares = w.BlockAnimalTypeShare;
  in.AnimalTypeStockUnits = w.AnimalTypeStockUnits;
  in.CropBlockRows = w.BlockCropGHGFractions;  // the crop block model's rows
  for (int b = 1; b <= in.BlockCount; ++b) {
    const double area = w.ModelBlockAreas(b);
    // Dry matter taken off the block: what the animals ate there and what was cut as supplement.
    double eaten = 0.0;
    for (int t = 1; t <= kAnimalTypes; ++t)
      for (int m = 1; m <= kMonthsPerYear; ++m) eaten += w.BlockPastureIntake(b, t, m);
    in.RemovedSuppDM(b) = w.RemovedSuppBlockHarvest(b) * area;
    in.BlockDMTotal(b) = eaten * area + in.RemovedSuppDM(b);
    in.RemovedSuppExported(b) = w.RemovedSuppOffFarmDM(b);
    in.RemovedSuppToStorage(b) = w.RemovedSuppToStorageDM(b);
    for (int t = 1; t <= kAnimalTypes; ++t) in.RemovedSuppFedByType(b, t) = w.RemovedSuppSourceTypeDM(b, t);
  }
  in.RemovedSuppFedTables = {w.RemovedShedDM, w.RemovedFeedPadDM, w.RemovedPadDM, w.RemovedPaddockDM};
  return in;
}

void CalcFarmGHGAndEnergy(int Case, TFarmDataV6& Farm, double& DirectN2ON, CaseGHGRowTable& GHGRows,
                          GHGRowLabels& GHGLabels, CaseEntericTable& EntericByType, CaseGHGRowTable& EnergyRows,
                          GHGRowLabels& EnergyLabels, CaseGHGCategoryTable& GHGTotals,
                          CaseGHGCategoryTable& EnergyTotals, GHGProductLabels& ProductLabels) {
  if (Case < 1 || Case > kMaxCases) return;
  FillGHGRowLabels(GHGLabels);
  FillEnergyRowLabels(EnergyLabels);
  FillProductColumnLabels(ProductLabels);
  const CaseRecords r = RunCalculators(Farm);

  DirectN2ON = 0.0;
  for (int row = 1; row <= kGHGReportRows; ++row) GHGRows(Case, row) = EnergyRows(Case, row) = 0.0;
  const GlobalWarmingPotentials gwp = ChooseGlobalWarmingPotentials(*Farm.GetGHGEmissionFactors());
  auto factor = [&](int row) {
    switch (RowGas(row)) {
      case Gas::Methane:
        return gwp.Methane;
      case Gas::N2ON:
        return kN2OPerN2ON * gwp.N2O;
      case Gas::CO2e:
        break;
    }
    return 1.0;
  };

  // Row by row: each row's sum over the categories and each category's sum over the rows are
  // summed in locals, in the same order and from 0, so no addition waits for a table store.
  std::array<double, kGHGCategories + 1> ghgTotal{}, energyTotal{};
  for (int row = 1; row <= kGHGReportRows; ++row) {
    const GHGRow& ghgRecord = r.GHG[static_cast<std::size_t>(row)];
    const GHGRow& energyRecord = r.Energy[static_cast<std::size_t>(row)];
    const double rowFactor = factor(row);
    const bool counted = CountsInTotals(row);
    double ghgSum = GHGRows(Case, row), energySum = EnergyRows(Case, row);
    for (int k = 1; k <= kGHGCategories; ++k) {
      const double ghg = ghgRecord(k) * rowFactor;
      ghgSum += ghg;
      const double energy = row >= kFirstEnergyRow ? energyRecord(k) : 0.0;
      energySum += energy;
      if (!counted) continue;
      ghgTotal[static_cast<std::size_t>(k)] += ghg;
      energyTotal[static_cast<std::size_t>(k)] += energy;
    }
    GHGRows(Case, row) = ghgSum;
    EnergyRows(Case, row) = energySum;
  }
  for (int k = 1; k <= kGHGCategories; ++k) {
    GHGTotals(Case, k) = ghgTotal[static_cast<std::size_t>(k)];
    EnergyTotals(Case, k) = energyTotal[static_cast<std::size_t>(k)];
    for (int row = 4; row <= 7; ++row) DirectN2ON += r.GHG[static_cast<std::size_t>(row)](k);
  }
  for (int t = 1; t <= kAnimalTypes; ++t) EntericByType(Case, t) = r.GHG[1](t) * gwp.Methane;
  GHGTotals(Case, kDairy) += GHGTotals(Case, kDairyReplacements);
  GHGTotals(Case, kDairyReplacements) = 0.0;
}

void FillProductionUnitFigures() {
  const TModelWorkingArrays& w = W();
  for (int t = 1; t <= kAnimalTypes; ++t) {
    TProductionUnitFigures& p = ProductionUnitFigures(t);
    p = TProductionUnitFigures{};
    p.Present = w.AnimalTypePresent(t);
    p.Production = w.AnimalAnnualME(t);
    p.Fraction = w.ProductShareOfKeptStock(t);
  }
  ProductionUnitFigures(kDairy).FirstProductShare = w.MilkGHGAllocation;
  ProductionUnitFigures(kDairyGoats).FirstProductShare = w.GoatMilkAllocation;
  TProductionUnitFigures& sheep = ProductionUnitFigures(kSheep);
  sheep.SheepProductQuantity = w.WoolProduced;
  sheep.AdultFlock = {w.SheepSalesBreedingYoung, w.SheepSalesBreedingAdult, w.SheepClassWoolA, w.SheepClassWoolB,
                      w.SheepFineWoolMEShare,    w.SheepMidWoolMEShare,     w.SheepStrongWoolMEShare};
  sheep.YoungFlock = {w.SheepSalesOtherYoung, w.SheepSalesOtherAdult, 0.0, w.SheepClassWoolC,
                      w.SheepFineWoolMEShare, w.SheepMidWoolMEShare,  w.SheepStrongWoolMEShare};
  TProductionUnitFigures& deer = ProductionUnitFigures(kDeer);
  deer.Venison = w.DeerSoldHalfLiveweight;
  if (w.VelvetAntlerProduced && deer.Production > 0.0) {
    // The stags' feed makes the velvet; their part of the breeding stock's feed goes with it.
    deer.VelvetQuantity = std::min(w.DeerStagME, deer.Production);
    deer.VelvetU = deer.VelvetQuantity * std::min(1.0, w.BreedingStockME(kDeer) / deer.Production);
  }
}

void CalcCaseGHGAndEnergy(TFarmDataV6& Farm, int Case) {
  if (Case < 1 || Case > kMaxCases) return;
  TReportStringTables& r = ReportStringTables;
  TRunResultTables& run = RunResultTables;
  CalcFarmGHGAndEnergy(Case, Farm, run.FarmN2OTotal, r.CaseGHGRows, run.GHGReportRowLabels, r.CaseEntericMethane,
                       r.CaseEnergyRows, run.EnergyReportRowLabels, r.CaseGHGCategoryTotals,
                       r.CaseEnergyCategoryTotals, run.GHGCategoryLabels);
  GHGRow ghg{}, energy{};
  for (int k = 1; k <= kGHGCategories; ++k) {
    ghg(k) = r.CaseGHGCategoryTotals(Case, k);
    energy(k) = r.CaseEnergyCategoryTotals(Case, k);
  }
  FillProductionUnitFigures();
  // Divisors: kept breeding head (first share), stock units of the breeding stock (second share)
  // and of all the type's stock (the young stock are the difference). u is the breeding stock's
  // feed, compared with the type's feed.
  const TModelWorkingArrays& w = W();
  PerType<double> c3{}, c2{}, u{};
  PerType<int32_t> c1{};
  for (int t = 1; t <= kAnimalTypes; ++t) {
    const double me = w.AnimalAnnualME(t);
    c1(t) = w.KeptBreedingNumbers(t);
    c3(t) = w.AnimalTypeStockUnits(t);
    u(t) = w.BreedingStockME(t);
    c2(t) = me > 0.0 ? c3(t) * std::min(1.0, u(t) / me) : 0.0;
  }
  // Dairy replacements are reported with the herd.
  c3(kDairy) += c3(kDairyReplacements);
  const double dairyME = w.AnimalAnnualME(kDairy) + w.AnimalAnnualME(kDairyReplacements);
  const double dairyU = u(kDairy) + u(kDairyReplacements);
  c2(kDairy) = dairyME > 0.0 ? c3(kDairy) * std::min(1.0, dairyU / dairyME) : 0.0;
  AllocateGHGToProducts(Farm, Case, ghg, energy, c3, c2, u, c1);
}

}  // namespace tarvo::farm
