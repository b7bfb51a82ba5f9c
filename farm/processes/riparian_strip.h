#pragma once
// The riparian-strip model: phosphorus that a vegetated strip between farmland and a stream takes
// out of the runoff of the farm's other blocks, by settling, infiltration and sorption, day by day
// over the reported year of the daily water balance. It changes no nutrient budget.
#include <string_view>

#include "farm/data/UdataBlock.h"
#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

// kg P a year per riparian block 1..30; zeroed by every CalcRiparianStrips.
struct TRiparianStripResults {
  PerBlock<double> Removed;  // settling + infiltration + sorption
  PerBlock<double> Settled;
  PerBlock<double> Infiltrated;
  PerBlock<double> Sorbed;
  PerBlock<double> CarriedIn;  // carried into the strip by runoff
};
extern TRiparianStripResults RiparianStripResults;

// Texts of the riparian block's report rows.
namespace riparian_text {
inline constexpr std::string_view Removed = "P remove by riparian blocks (kg P)";
inline constexpr std::string_view Efficiency = "    Strip efficiency (%)";
inline constexpr std::string_view BySettling = "    % by settling";
inline constexpr std::string_view ByInfiltration = "    % by infiltration";
inline constexpr std::string_view BySorption = "    % by sorption";
inline constexpr std::string_view BelowOne = "< 1";
inline constexpr std::string_view Comment =
    "The nutrient budget for a riparian block does not include any inputs or outputs of nutrients from "
    "drainage or runoff entering or leaving the riparian strip.  The P removed by the riparian strips has no "
    "effect on any nutrient budgets.  The estimated total amount removed is shown in the outputs report, and "
    "the total from all riparian strips blocks is shown in the Block P report.";
}  // namespace riparian_text

// Slope of a block's model topography 1..4 in degrees; 0 or less, or past 4, reads topography 1.
double StripSlopeDegreesOf(int topography);
// The pastoral block's own topography, 3 for trees and scrub, 1 for every other block type.
int ModelTopographyOf(const TBlockV6& block);

double StripLengthFraction(int surfaceDrain, int stripLength, int valleyWidth);
double StripFlowThroughFactor(int runoffChannels, int dryChannels, int condition, int runoffPass,
                              bool bypass);
double StripSorptionCapacity(double pondLength, double pathLength, double k);
void GetRiparianStripFactors(const TBlockV6& strip, double& lengthFraction, double& flowThroughFactor,
                             double& pondLength, double& sorptionCapacity);

// Adds the P that the strip removes from the runoff of source block sourceIndex (1..30) over days
// 366..730 to the five results (kg P a year). riparianBlock and spare take part in no calculation.
void CalcRiparianPRemoval(TBlockV6& source, int ripEntry, int stripAge, double annualRainfall,
                          double lengthFraction, double flowThroughFactor, double pondLength,
                          double sorptionCapacity, int pathLength, double catchmentArea, int condition,
                          int riparianBlock, int sourceIndex, int spare, int contributionPercent,
                          double runoffPConc, double& removed, double& settled, double& infiltrated,
                          double& sorbed, double& carriedIn);

void CalcRiparianStrips(TFarmDataV6& Farm, int Case);

}  // namespace tarvo::farm
