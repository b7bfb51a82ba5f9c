#pragma once
// The wetland model: nitrogen that farm-scale wetlands and wetland blocks take out of the drainage,
// seepage and runoff of their catchments, day by day over the two years of the daily water balance,
// reported for the second year. It changes no nutrient budget.
#include <array>
#include <string_view>

#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

inline constexpr int FarmWetlandCount = 12;

// kg N a year of the reported year: entry 0 the wetland blocks together, 1..12 the farm wetlands.
using WetlandTable = Table<double, FarmWetlandCount + 1>;
extern WetlandTable WetlandNRemoved;        // farm share
extern WetlandTable WetlandNEntering;       // farm share
extern WetlandTable WetlandNRemovedGross;   // whole catchment
extern WetlandTable WetlandNEnteringGross;  // whole catchment

// Block slots 0 (off farm) and 1..30.
using WetlandContributions = std::array<int, kBlockDim>;
using WetlandShares = std::array<double, kBlockDim>;

namespace wetland_text {
inline constexpr std::string_view Removed = "Farm N removed in wetland (kg N/year)";
inline constexpr std::string_view Effectiveness = "Effectiveness (%)";
inline constexpr std::string_view Comment =
    "Nutrient budget for a wetland block does not include any inputs or outputs of nutrients from drainage "
    "or "
    "runoff entering or leaving the wetland area.  The amount of N lost to the atmosphere is shown in the "
    "output "
    "report for this block, and is included in the total N lost from wetlands shown in the N report";
}  // namespace wetland_text

void CalcWetlands(TFarmDataV6& Farm, int Case);
void CalcWetland(TFarmDataV6& farm, int Case, int condition, int wetlandType, int offFarmType, int catchArea,
                 int convergence, int aquitard, double effArea, bool contributionsGiven,
                 const WetlandContributions& contributions, double catchmentScale, double& farmRemoved,
                 double& farmIn, double& grossRemoved, double& grossIn);
// Percent of the catchment in each block; shares[0] off farm.
void CalcWetlandCatchmentShares(TFarmDataV6& farm, const PerBlock<double>& blockAreas,
                                bool contributionsGiven, double catchArea,
                                const WetlandContributions& contributions, double catchmentScale,
                                WetlandShares& shares);
// The share of the fodder-rotation blocks (PastureBlockType 2) that lies in the catchment.
double FodderCatchmentShare(TFarmDataV6& farm, int catchArea, const WetlandShares& shares);
double WetlandSeepageShare(int catchArea, int wetlandType, int aquitard, double effArea, int drainageClass);
double WetlandRemovalFraction(int kind, double temperature, double inflow, double effArea);
// m a day; a clay of 0 or less gives 0.
double SeepageConductivity(int clay);
double WetlandSlopeTan(int topography);
// The share of a block's drainage that its artificial drains intercept.
double BlockArtificialDrainageFraction(const TBlockV6& block, int blockNo);
void CalcArtificialWetlandN(int block, int wetlandKind, double& removed, double area, double share,
                            double nConc, double effArea);
// Daily water balance of the trees-and-scrub and house blocks on the farm's average soil.
void CalcUnmodelledBlockWater(TFarmDataV6& farm);

}  // namespace tarvo::farm
