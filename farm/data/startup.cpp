/*
 * Walks one ordered list of class descriptors and registers each, and at two fixed positions in
 * that walk also builds the start-up farm, the product tables and the custom database. A single
 * state record holds both objects and the flag that start-up, shut-down and the query functions
 * consult. Shut-down and the failure path of start-up take the pieces down again, the custom
 * database first and the farm last. The list, the two position constants and the branches of the
 * start-up loop depend on each other and have to be changed together.
 */
#include "farm/data/startup.h"

#include <array>
#include <exception>
#include <memory>

#include "farm/data/UDataFertiliser.h"
#include "farm/data/UDatabaseCustom.h"
#include "farm/data/UDatabaseSoilTest.h"
#include "farm/data/UdataBlock.h"
#include "farm/data/UdataFarm.h"
#include "farm/data/UdataFarmStructure.h"
#include "farm/data/UdataFertiliserVersion5.h"
#include "farm/data/UdataMonthlyData.h"
#include "farm/data/UdataOtherStock.h"
#include "farm/data/UdataSUCalc.h"
#include "farm/data/UdataStockreconcil.h"
#include "farm/data/UdataSupplement.h"
#include "farm/data/UdataVersion4.h"
#include "farm/data/UdataVersion5.h"
#include "farm/data/defstream.h"
#include "farm/data/model_state.h"
#include "farm/data/product_tables.h"

namespace tarvo::farm {

namespace {

using platform::ClassInfo;

// Registration order of the units' start-ups. The farm class comes before the product tables and
// the custom database; the older-version classes come last.
const std::array<const ClassInfo*, 93>& ClassesInStartupOrder() {
  // The size is written out and must follow each added or removed entry: too small does not
  // compile, too large leaves null pointers at the end that the start-up loop would dereference.
  // An entry added ahead of TUserWheyEffluentItem also shifts one or both of the position
  // constants below.
  static const std::array<const ClassInfo*, 93> classes = {
      &TDefinedStream::StaticClass(),
      // fertiliser
      &TOtherFertV6::StaticClass(),
      &TLimeV6::StaticClass(),
      &TFertFormV6::StaticClass(),
      &TSolubleFertV6::StaticClass(),
      &TFertV6::StaticClass(),
      &TFertItemV6::StaticClass(),
      &TMonthFertInputV6::StaticClass(),
      &TFertListV6::StaticClass(),
      &TFertListItemV6::StaticClass(),
      // months
      &THortBlockMonthV6::StaticClass(),
      &TCropBlockMonthV6::StaticClass(),
      &TBlockMonthV6::StaticClass(),
      &TIrrManagementMonV6::StaticClass(),
      // supplements
      &TSupplementMonthV6::StaticClass(),
      &TBlockAppliedV6::StaticClass(),
      &TBlockNamesV6::StaticClass(),
      &TSuppCalcItemV6::StaticClass(),
      &TSupStoredV6::StaticClass(),
      &TBlockSuppRemovedV6::StaticClass(),
      &TFarmSuppV6::StaticClass(),
      &TFarmSuppItemV6::StaticClass(),
      // farm structure and settings
      &TDCDV6::StaticClass(),
      &TCapitalInputsV6::StaticClass(),
      &TGHGEmissionFactorsV6::StaticClass(),
      &TleftOverV6::StaticClass(),
      &TPastleftOverV6::StaticClass(),
      &TReportSettingsV6::StaticClass(),
      &TScenarioSettingsV6::StaticClass(),
      &TWinterPadV6::StaticClass(),
      // block
      &TBlockV6::StaticClass(),
      &TIrrManageSetupV6::StaticClass(),
      &TLysimeterV6::StaticClass(),
      &TSmapSiblingV6::StaticClass(),
      &TSolidEffAppV6::StaticClass(),
      &TUrineParametersV6::StaticClass(),
      &TSoilwatercontentsV6::StaticClass(),
      &TBlockOutDoorPigsV6::StaticClass(),
      // stock
      &TOtherStockV6::StaticClass(),
      &TSUCalcV6::StaticClass(),
      &TStockReconV6::StaticClass(),
      &TMonthStockReconcilV6::StaticClass(),
      &TOutDoorPigNumbersV6::StaticClass(),
      // soil tests
      &TYearItem::StaticClass(),
      &TBlockItem::StaticClass(),
      &TSoilTestDB::StaticClass(),
      // farm
      &TFarmDataV6::StaticClass(),
      // custom products
      &TCustFertItem::StaticClass(),
      &TCustSuppItem::StaticClass(),
      &TCustDB::StaticClass(),
      &TUserLimeItem::StaticClass(),
      &TUserWheyEffluentItem::StaticClass(),
      // version-5 fertiliser
      &TCompostV5::StaticClass(),
      &TFertItemV5::StaticClass(),
      &TFertV5::StaticClass(),
      &TFodderFertItemV51::StaticClass(),
      &TFodderFertV51::StaticClass(),
      &TMonthFertInputV5::StaticClass(),
      // version 5 and 5.1
      &TBlockV5::StaticClass(),
      &TCropBlockMonthV5::StaticClass(),
      &TCropBlockV5::StaticClass(),
      &TCropFarmV5::StaticClass(),
      &TCropFertItemV5::StaticClass(),
      &TCropFertV5::StaticClass(),
      &TCropV5::StaticClass(),
      &TFarmSuppItemV5::StaticClass(),
      &TFarmSuppV5::StaticClass(),
      &TFarmV5::StaticClass(),
      &THortBlockMonthV5::StaticClass(),
      &THortBlockV5::StaticClass(),
      &THortFarmV5::StaticClass(),
      &TOtherStock::StaticClass(),
      &TPastoralBlockv5::StaticClass(),
      &TPastoralFarmV5::StaticClass(),
      &TPastoralFarmV51::StaticClass(),
      &TStockReconV5::StaticClass(),
      &TSUCalcV5::StaticClass(),
      // version 4
      &TBlock::StaticClass(),
      &TCrop::StaticClass(),
      &TCropFarm::StaticClass(),
      &TCropFert::StaticClass(),
      &TCropFertItem::StaticClass(),
      &TFarm::StaticClass(),
      &TFarmSupp::StaticClass(),
      &TFarmSuppItem::StaticClass(),
      &TFert::StaticClass(),
      &TFertItem::StaticClass(),
      &THortBlock::StaticClass(),
      &THortFarm::StaticClass(),
      &TPastoralBlock::StaticClass(),
      &TPastoralFarm::StaticClass(),
      &TSupp::StaticClass(),
      &TSuppItem::StaticClass(),
  };
  return classes;
}

// Positions in ClassesInStartupOrder where the farm's start-up objects and tables come in.
constexpr size_t kAfterFarmClass = 47;  // the farm class registered: global farm, product tables
// Both constants count the classes registered so far and are not array indexes: TFarmDataV6 is the
// 47th entry (index 46) and TUserWheyEffluentItem the 52nd (index 51), which is why the loop
// compares them with k + 1.
constexpr size_t kAfterCustomDB = 52;   // the custom product classes registered: custom database

// Sole owner of the two start-up objects. Members are destroyed in reverse order of declaration,
// so even without a call to shut-down the database goes before the farm, as it does in
// FarmLibraryShutdown.
struct StartupState {
  bool started = false;
  std::unique_ptr<TFarmDataV6> farm;
  std::unique_ptr<TCustDB> customDatabase;
};

// Built on the first call, so it is ready however early start-up runs, even during the
// initialisation of other static objects.
StartupState& State() {
  static StartupState state;
  return state;
}

}  // namespace

// The span views a static array, so it stays valid for the rest of the program and can be read
// before start-up or after shut-down.
std::span<const ClassInfo* const> StartupClasses() { return ClassesInStartupOrder(); }

// A run that fails leaves the started flag false, so the next call repeats the whole sequence,
// including the registration of classes that the failed run had already registered.
bool FarmLibraryStartup() {
  StartupState& state = State();
  if (state.started) return true;
  try {
    const auto& classes = ClassesInStartupOrder();
    for (size_t k = 0; k < classes.size(); ++k) {
      platform::RegisterClass(*classes[k]);
      if (k + 1 == kAfterFarmClass) {
        state.farm = std::make_unique<TFarmDataV6>(nullptr);
        FillFertiliserTable();
        FillLimeTable();
        FillMineralBlockTable();
        FillSupplementFeedTable();
        FillWheyTable();
      } else if (k + 1 == kAfterCustomDB) {
        state.customDatabase = std::make_unique<TCustDB>(nullptr);
      }
    }
    // Set only after the last class, so an exception at any earlier step leaves the library
    // reported as not started.
    state.started = true;
    return true;
  } catch (const std::exception&) {
    // A start-up that cannot complete leaves nothing half made behind.
    state.customDatabase.reset();
    // Runs whatever step failed, so it has to cope with tables that are still empty or only partly
    // filled.
    ReleaseProductTables();
    state.farm.reset();
    return false;
  }
}

void FarmLibraryShutdown() {
  StartupState& state = State();
  // Makes a second shut-down, or one after a failed start-up, do nothing.
  if (!state.started) return;
  state.customDatabase.reset();
  // The model state's units start after the product tables' and so stop before them.
  ReleaseReportTables();
  ReleaseModelWorkingArrays();
  ReleaseProductTables();
  state.farm.reset();
  // With the flag cleared a later start-up builds the objects and tables anew; until then both
  // object getters return null.
  state.started = false;
}

bool FarmLibraryStarted() { return State().started; }

// The pointer is borrowed: the state record keeps ownership, so callers must neither delete it nor
// hold it past shut-down.
TFarmDataV6* StartupFarm() { return State().farm.get(); }
TCustDB* StartupCustomDatabase() { return State().customDatabase.get(); }

}  // namespace tarvo::farm
