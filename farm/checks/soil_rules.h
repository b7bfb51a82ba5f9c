#pragma once
// Validation of a block's soil inputs: physical properties, moisture contents by horizon, the soil
// description of a mapped sibling, and organic matter with its carbon change. A value of 0 means
// that nothing was entered. Each rule fills the message on failure and returns true when it is empty.
#include <string>
#include <string_view>

namespace tarvo::farm {

bool CheckSoilProperties(int BD, int Clay, int Sand, double Carbon, double StructInteg, int Subclay, int Ksat,
                         int WP1, int WP2, int WP3, int FC1, int FC2, int FC3, int Sat1, int Sat2, int Sat3,
                         std::string& Msg);
bool CheckSoilPhysicalProperties(int BD, int Clay, int Sand, double Carbon, double StructInteg, int Subclay,
                                 int Ksat, std::string& Msg);
bool CheckSoilWaterContents(int WP1, int WP2, int WP3, int FC1, int FC2, int FC3, int Sat1, int Sat2,
                            int Sat3, std::string& Msg);
// Leaves the message as found: a caller hands it an empty message.
bool CheckSoilDescription(std::string_view Siblingname, int Soilorder, int WP1, int WP2, int WP3, int FC1,
                          int FC2, int FC3, int Sat1, int Sat2, int Sat3, int AWC1, int AWC2, int AWC3,
                          int SMpropIndex, int MacroPorosity1, int MacroPorosity2, int MacroPorosity3,
                          int ProfileDrainageClass, int MaxRootDepth, int ImpededLayerDepth, int AEC, int BD,
                          double Carbon, int Clay, int Sand, int Subclay, int Kc, std::string& Msg);
bool CheckSoilOrganicMatter(int NImmobPotential, int OMstatus, int OMChange, double InitialOM, double FinalOM,
                            int Years, int CMethod, double PH, std::string& Msg);

}  // namespace tarvo::farm
