#include "farm/checks/check_preparation.h"

// Reads: the farm tree. Writes: InputCheckState (UsesStockRecon to PastoralBlockArea, all but
// GrazedBlocksPresent) and the model's farm input flags.
#include "farm/checks/input_check_driver.h"
#include "farm/checks/input_check_state.h"
#include "farm/inputs/farm_queries.h"
#include "farm/data/model_state.h"
#include "farm/system/case_ghg_report.h"

namespace tarvo::farm {

namespace {

// The flags of the last preparation and the farm they were worked out for (null once taken or
// forgotten).
struct CheckedFarmFlags {
  const TFarmDataV6* farm = nullptr;
  TFarmInputFlags flags;
};
CheckedFarmFlags Checked;

// BlockStockRatios values that already say how the animals share the blocks.
bool StockRatiosChosen(int blockStockRatios) { return blockStockRatios == 1 || blockStockRatios == 2; }

void CopyFarmDataFlags(const TFarmInputFlags& f, TInputCheckState& s) {
  s.UsesStockRecon = f.StockReconEntered;
  s.HasFuelInputs = f.FuelData;
  s.HasTransportOrApplicationData = f.TransportApplicationData;
  s.HasElectricityData = f.ElectricityData;
  s.HasOtherInputData = f.ChemicalsData;
  s.HasOtherStockData = f.OtherStockData;
  s.HasStoredSupplementData = f.StoredSupplementData;
  s.HasStorageLossData = f.SupplementStorageEntered;
  s.HasWetlandData = f.WetlandContributionData;
  s.HasFarmWetlandDefined = f.FarmWetlandDefined;
  s.HasCapitalData = f.CapitalData;
  s.HasEditedEmissionFactors = f.EmissionFactorsEdited;
  s.HasPastureLeftOverData = f.PastureLeftOverData;
}

}  // namespace

void PrepareInputCheckFarmStructure(TFarmDataV6& Farm) {
  TInputCheckState& s = InputCheckState;
  GetFarmDataFlags(Farm, ModelWorkingArrays.FarmInputFlags);
  Checked = {&Farm, ModelWorkingArrays.FarmInputFlags};
  CopyFarmDataFlags(ModelWorkingArrays.FarmInputFlags, s);
  GetAnimalClassFlags(Farm, s.UsesStockRecon, s.AnimalClassPresent);
  s.SheepBreed8 = StockReconHasSheepBreed8(*Farm.GetStockRecon(), s.UsesStockRecon);
  s.StockRatioChoiceNeeded = CountGrazedBlocks(Farm) > 1 && !StockRatiosChosen(Farm.BlockStockRatios) &&
                             CountAnimalClasses(s.AnimalClassPresent) != 1;
  s.BlockStockRatios = Farm.BlockStockRatios;
  ListBlockNamesAndFlags(Farm, s.BlockCarriesAnimals, s.BlockNames);
  GetAnimalBlockFlags(Farm, s.BlockTakesAnimals);
  s.PastoralBlockArea = CheckPastoralBlockArea(Farm);
}

bool TakeCheckedFarmDataFlags(const TFarmDataV6& Farm, TFarmInputFlags& Flags) {
  if (Checked.farm != &Farm) return false;
  Flags = Checked.flags;
  Checked.farm = nullptr;
  return true;
}

void ForgetCheckedFarmDataFlags() { Checked.farm = nullptr; }

}  // namespace tarvo::farm
