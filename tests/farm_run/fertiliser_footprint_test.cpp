// The footprint's fertiliser, lime and organic rows of a whole farm whose programme carries products,
// lime and compost besides the soluble dressings of the catchment builder: the rows follow what the
// block's fertiliser stage leaves for the farm accounts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "farm/data/UDataFertiliser.h"
#include "farm/data/UdataBlock.h"
#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"
#include "farm/run/catchment_farm.h"
#include "farm/run/farm_entry.h"
#include "farm/run/run_wrapper.h"

namespace tarvo::farm {
namespace {

// Both runs below use the same case, so the second run's results replace the first's. Tables are
// indexed from 1.
constexpr int kCase = 1, kBlock = 1;

// One row number serves both the greenhouse-gas and the energy table, so a single list of rows can
// check the two together.
enum Row : int {
  kNTransport = 16,
  kNSpreading = 17,
  kFertTransport = 19,
  kFertSpreading = 20,
  kLimeManufacture = 21,
  kLimeTransport = 23,
  kLimeSpreading = 24,
  kOrganicTransport = 26,
  kOrganicSpreading = 27,
};

double Ghg(int row) { return ReportStringTables.CaseGHGRows(kCase, row); }
double Energy(int row) { return ReportStringTables.CaseEnergyRows(kCase, row); }

// The last five arguments that matter here are 2.8 cows, no sheep, beef, deer or extra N, and a
// supplement of 1.
std::unique_ptr<TFarmDataV6> DairyFarm() {
  auto farm = std::make_unique<TFarmDataV6>(nullptr);
  farm->SetDefaults();
  SetCatchmentEmissionFactors(*farm);
  SetCatchmentReportSettings(*farm);
  BuildCatchmentFarm(*farm, 1, 4, 1, 1, 1200, 1, 2.8, 0, 0, 0, 0, 1, 2, 0);
  return farm;
}

// Adds a new input on each call and never looks for one of the same month, so the two calls for
// month 2 below give two separate dressings.
TMonthFertInputV6& AddDressing(TBlockV6& block, int month) {
  TMonthFertInputV6& input = *block.AddNewChild<TMonthFertInputV6>();
  input.Month = month;
  return input;
}

TEST(FertiliserFootprint, ProductsLimeAndCompostReachTheirRows) {
  auto farm = DairyFarm();
  std::string message;
  ASSERT_TRUE(RunFarmModel(*farm, kCase, 1, message)) << message;
  // This is a reference to the global arrays, which the second run overwrites, so the baseline
  // figures are copied into plain values first.
  const TModelWorkingArrays& w = ModelWorkingArrays;
  const double solubleUrea = w.BlockNFertProduct(kBlock);
  const double solubleOther = w.BlockFertProduct(kBlock);
  const int nMonths = w.BlockNFertApplications(kBlock);
  EXPECT_GT(solubleUrea, 0.0) << "the builder's dressings are soluble N";
  // These rows must start at zero, so that a positive value after the second run can only come
  // from the lime and compost added below.
  for (int row : {kLimeManufacture, kLimeTransport, kLimeSpreading, kOrganicTransport, kOrganicSpreading})
    EXPECT_EQ(Ghg(row), 0.0) << "row " << row << ": no lime or compost yet";
  const double nTransport = Ghg(kNTransport), fertTransport = Ghg(kFertTransport);

  TBlockV6& block = *ChildOfClass<TBlockV6>(farm.get(), 0);
  TFertItemV6& urea = *AddDressing(block, 2).GetFert()->AddNewChild<TFertItemV6>();
  urea.Units = 3;
  urea.Amount = 200;  // kg/ha, in a month without soluble N
  urea.FertN = 46;
  urea.FertNtype = 1;
  // The K is entered as the element and counted as product at twice its weight: 40 becomes the 80
  // expected below.
  AddDressing(block, 2).GetFertForm()->K = 40;  // 80 kg/ha of potash
  TLimeV6& lime = *AddDressing(block, 4).GetLime();
  lime.Units = 3;
  lime.limerate = 2500;  // kg/ha
  lime.limeCa = 38;
  TOtherFertV6& compost = *AddDressing(block, 5).GetOtherFert();
  compost.othertype = 1;
  compost.rate = 500;  // tonnes for the block
  compost.DMcontent = 40;
  compost.N = 1;
  ASSERT_TRUE(RunFarmModel(*farm, kCase, 1, message)) << message;

  // The weight of product is counted, not its N: 200 kg/ha of urea adds 200, not the 92 kg of N it
  // holds at 46 %.
  EXPECT_DOUBLE_EQ(w.BlockNFertProduct(kBlock), solubleUrea + 200.0);
  EXPECT_EQ(w.BlockNFertApplications(kBlock), nMonths + 1);
  EXPECT_DOUBLE_EQ(w.BlockFertProduct(kBlock), solubleOther + 80.0);
  EXPECT_DOUBLE_EQ(w.BlockFertLime(kBlock), 2500.0);
  EXPECT_EQ(w.BlockLimeApplications(kBlock), 1);
  // Tonnes for the whole block become kg per ha: on a block of 100 ha, 500 t would be 5000 kg/ha.
  EXPECT_DOUBLE_EQ(w.BlockOrganicProduct(kBlock), 500.0 * 1000.0 / block.Area);
  EXPECT_EQ(w.BlockOrganicApplications(kBlock), 1);
  // The builder's own dressings may already fill the transport rows, so these are compared with
  // the first run and not with zero.
  EXPECT_GT(Ghg(kNTransport), nTransport);
  EXPECT_GT(Ghg(kFertTransport), fertTransport);
  for (int row : {kNSpreading, kFertSpreading, kLimeManufacture, kLimeTransport, kLimeSpreading,
                  kOrganicTransport, kOrganicSpreading}) {
    EXPECT_GT(Ghg(row), 0.0) << "row " << row;
    EXPECT_GT(Energy(row), 0.0) << "row " << row;
  }
}

}  // namespace
}  // namespace tarvo::farm
