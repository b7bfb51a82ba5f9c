// Time of the animal production stage (set-up included) as the calculation driver runs it on a mixed
// farm described by the monthly stock reconciliation, and on a dairy farm of milk inputs.
#include <benchmark/benchmark.h>

#include <array>
#include <initializer_list>
#include <memory>
#include <string>

#include "farm/data/UdataFarm.h"
#include "farm/data/UdataStockreconcil.h"
#include "farm/data/model_state.h"
#include "farm/system/animal_production.h"
#include "farm/system/animal_production_setup.h"

namespace tarvo::farm {
namespace {

// A 30-row grid column with the given values in its first rows.
std::string Column(std::initializer_list<int> top) {
  std::string s;
  auto it = top.begin();
  for (int row = 0; row < 30; ++row) {
    if (row > 0) s.push_back(',');
    s.append(std::to_string(it != top.end() ? *it++ : 0));
  }
  return s;
}

using Field = std::string TStockReconV6::*;
struct GridFields {
  Field cls, breed, weight, age;
  std::array<Field, 12> months;  // July to June
};
#define TARVO_GRID_FIELDS(kind)                                                                            \
  GridFields {                                                                                             \
    &TStockReconV6::stClass_##kind, &TStockReconV6::stBreed_##kind, &TStockReconV6::stMatureWeight_##kind, \
        &TStockReconV6::stAgeStart_##kind, {                                                               \
      &TStockReconV6::stNumberJuly_##kind, &TStockReconV6::stNumberAug_##kind,                             \
          &TStockReconV6::stNumberSept_##kind, &TStockReconV6::stNumberOct_##kind,                         \
          &TStockReconV6::stNumberNov_##kind, &TStockReconV6::stNumberDec_##kind,                          \
          &TStockReconV6::stNumberJan_##kind, &TStockReconV6::stNumberFeb_##kind,                          \
          &TStockReconV6::stNumberMarch_##kind, &TStockReconV6::stNumberApril_##kind,                      \
          &TStockReconV6::stNumberMay_##kind, &TStockReconV6::stNumberJune_##kind                          \
    }                                                                                                      \
  }

// Rows of one kind with the same number in every month.
void Grid(TStockReconV6& recon, const GridFields& f, std::initializer_list<int> classes,
          std::initializer_list<int> numbers, std::initializer_list<int> weights,
          std::initializer_list<int> ages) {
  recon.*f.cls = Column(classes);
  recon.*f.breed = Column({1, 1, 1, 1, 1});
  for (Field month : f.months) recon.*month = Column(numbers);
  recon.*f.weight = Column(weights);
  recon.*f.age = Column(ages);
}

struct Stage {
  std::unique_ptr<TFarmDataV6> farm = std::make_unique<TFarmDataV6>(nullptr);
  void Prepare(bool stockRecon) {
    TModelWorkingArrays& w = ModelWorkingArrays;
    ClearModelResults();
    w.ModelClimateIndex = 4;
    w.ModelBlockCount = 1;
    w.ModelBlockAreas(1) = 300;
    w.FarmInputFlags.StockReconEntered = stockRecon;
    for (int t : {1, 2, 3, 4}) {
      w.AnimalTypePresent(t) = w.BlockAnimalTypePresent(1, t) = true;
      w.BlockAnimalTypeShare(1, t) = 25;
      for (int m = 1; m <= 12; ++m) w.AnimalOnBlocks(t, m) = true;
    }
    w.ModelDairyCowNumber = 400;
    farm->MilkSolids = 160000;
    farm->CowBreed = 2;
    farm->DairyReplaceFate = 2;
    farm->SRSheep = 1200;
    farm->SRBeef = 600;
  }
  bool Run(std::string& message) {
    SetupFarmAnimalProduction(*farm);
    const bool ok = CalcAnimalProduction(*farm, message);
    benchmark::DoNotOptimize(ok);
    return ok;
  }
};

// Two milking herds, replacements, calves and bulls; ewes, replacements, rams and lambs; beef cows,
// replacements and steers: thirteen grid rows.
void BM_AnimalProductionStockReconciliationFarm(benchmark::State& state) {
  Stage stage;
  stage.Prepare(true);
  TStockReconV6& recon = *stage.farm->GetStockRecon();
  Grid(recon, TARVO_GRID_FIELDS(dairy), {1, 2, 4, 6, 5}, {250, 150, 90, 90, 4}, {480, 480, 300, 100, 800},
       {60, 60, 12, 1, 48});
  Grid(recon, TARVO_GRID_FIELDS(sheep), {1, 3, 4, 5}, {800, 200, 10, 900}, {60, 45, 80, 30}, {30, 8, 40, 1});
  Grid(recon, TARVO_GRID_FIELDS(beef), {1, 3, 7}, {100, 20, 80}, {550, 350, 400}, {60, 15, 12});
  std::string message;
  for (auto _ : state)
    if (!stage.Run(message)) {
      state.SkipWithError(message.c_str());
      break;
    }
}

void BM_AnimalProductionDairyFarmFromMilkInputs(benchmark::State& state) {
  Stage stage;
  stage.Prepare(false);
  std::string message;
  for (auto _ : state) stage.Run(message);
}

// The same herd of a milk yield that changes from call to call, over more yields than the stage keeps
// class figures for: every class is worked out afresh, as on a catchment of farms all unlike.
void BM_AnimalProductionDairyFarmFromMilkInputsUnlikeFarms(benchmark::State& state) {
  Stage stage;
  stage.Prepare(false);
  std::string message;
  int call = 0;
  for (auto _ : state) {
    stage.farm->MilkSolids = 160000 + 100 * (call++ % 64);
    stage.Run(message);
  }
}

BENCHMARK(BM_AnimalProductionStockReconciliationFarm)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnimalProductionDairyFarmFromMilkInputs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnimalProductionDairyFarmFromMilkInputsUnlikeFarms)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarvo::farm
