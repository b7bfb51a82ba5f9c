// The stock reconciliation runs every grid row of every animal kind through the class energy model
// once per animal pass: full grids of 30 rows are its worst case.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "farm/data/UdataFarm.h"
#include "farm/data/UdataStockreconcil.h"
#include "farm/system/animal_production_setup.h"
#include "farm/system/stock_reconciliation.h"

namespace tarvo::farm {
namespace {

// A 30-row list holding v in every row.
std::string Rows(int v) {
  std::string s;
  for (int r = 1; r <= 30; ++r) {
    if (r > 1) s.push_back(',');
    s.append(std::to_string(v));
  }
  return s;
}

// A 30-row list cycling through the values.
std::string Cycle(std::initializer_list<int> values) {
  std::string s;
  // The iterator wraps at the end of the list, so the values must not be empty: the first one is
  // read before any end check. Four values over 30 rows give seven full rounds and then 1 and 2
  // again, so classes 1 and 2 fill eight rows each and 3 and 4 fill seven.
  auto it = values.begin();
  for (int r = 1; r <= 30; ++r) {
    if (r > 1) s.push_back(',');
    s.append(std::to_string(*it));
    if (++it == values.end()) it = values.begin();
  }
  return s;
}

// Expands to several statements that write to a local named recon, so it needs that name in scope
// and braces if put under a condition. The kind is pasted onto the field names, and one list is
// built and copied to all twelve months.
#define TARVO_FILL_GRID(kind, classes, number, weight)                                                    \
  recon.stClass_##kind = classes;                                                                         \
  recon.stBreed_##kind = Rows(1);                                                                         \
  recon.stNumberJuly_##kind = recon.stNumberAug_##kind = recon.stNumberSept_##kind =                      \
      recon.stNumberOct_##kind = recon.stNumberNov_##kind = recon.stNumberDec_##kind =                    \
          recon.stNumberJan_##kind = recon.stNumberFeb_##kind = recon.stNumberMarch_##kind =              \
              recon.stNumberApril_##kind = recon.stNumberMay_##kind = recon.stNumberJune_##kind = Rows(number); \
  recon.stMatureWeight_##kind = Rows(weight);                                                             \
  recon.stAgeStart_##kind = Rows(10)

std::unique_ptr<TFarmDataV6> FullFarm(bool allKinds) {
  auto farm = std::make_unique<TFarmDataV6>(nullptr);
  TStockReconV6& recon = *farm->GetStockRecon();
  TARVO_FILL_GRID(dairy, Cycle({1, 2, 3, 4, 5, 6}), 40, 500);
  TARVO_FILL_GRID(sheep, Cycle({1, 2, 3, 4, 5, 6, 7, 8}), 300, 60);
  TARVO_FILL_GRID(beef, Cycle({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 50, 550);
  TARVO_FILL_GRID(deer, Cycle({1, 2, 3, 4, 5, 6, 7, 8}), 60, 100);
  TARVO_FILL_GRID(goat, Cycle({1, 2, 3, 4}), 60, 60);
  farm->MilkSolids = 400000;
  TModelWorkingArrays& w = ModelWorkingArrays;
  // Clearing comes before the settings below, so that nothing it resets in the shared working
  // arrays can undo them.
  ClearModelResults();
  w.ModelClimateIndex = 3;
  w.AnimalTerrainFactor.Fill(1.5);
  w.FarmInputFlags.StockReconEntered = true;
  w.AnimalTypePresent(1) = w.AnimalTypePresent(2) = true;
  // The five grids are filled either way; only these presence marks differ between the two cases.
  if (allKinds) w.AnimalTypePresent(3) = w.AnimalTypePresent(4) = w.AnimalTypePresent(5) = w.AnimalTypePresent(6) = true;
  SetupFarmAnimalProduction(*farm);
  // Set after the set-up call, so the timed calls start from 600 whatever the set-up does with
  // this field.
  w.ModelDairyCowNumber = 600;
  return farm;
}

void Reconcile(benchmark::State& state) {
  // Built once outside the timed loop; message, stag and grazing likewise carry over from one pass
  // to the next.
  auto farm = FullFarm(state.range(0) != 0);
  std::string message;
  bool stag = false;
  double grazing = 0.0;
  for (auto _ : state) {
    const bool ok = CheckStockReconciliation(*farm, 20, 30, message, stag, grazing, 50);
    benchmark::DoNotOptimize(ok);
  }
}
// Argument 0 marks animal types 1 and 2 as present, 1 marks all six.
BENCHMARK(Reconcile)->Arg(0)->Arg(1)->ArgNames({"all_kinds"})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarvo::farm
