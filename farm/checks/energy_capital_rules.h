#pragma once
// Rules of the farm's energy and capital inputs: fuel, other transport, fertiliser application
// methods, electricity, contracted work and capital items.
#include <cstdint>
#include <string>

#include "farm/data/UdataFarm.h"

namespace tarvo::farm {

// HasContracting: contracted work is entered (HasContractingData); it stands in for farm fuel.
bool CheckFuelInputs(int32_t petrol, int32_t diesel, int32_t Aviation, int32_t FuelOnFarmSup,
                     int32_t FuelOnFarmN, int32_t FuelOnFarmFert, int32_t FuelOnFarmLime,
                     int32_t FuelOnFarmOrg, int32_t FuelOnFarmAnimals, bool HasContracting, std::string& Msg);
// Leaves the message as found.
bool CheckOtherTransport(int32_t FuelOtherTransport1, int32_t FuelOtherTransport2,
                         int32_t FuelOtherTransport3, int32_t FuelOtherTransport4, std::string& Msg);
// Flat, rolling, easy hill and steep hill land, each N, fertiliser and lime. Leaves the message as found.
bool CheckApplicationMethods(int32_t FertAppFlatN, int32_t FertAppFlatFert, int32_t FertAppFlatLime,
                             int32_t FertAppRollN, int32_t FertAppRollFert, int32_t FertAppRollLime,
                             int32_t FertAppEasyN, int32_t FertAppEasyFert, int32_t FertAppEasyLime,
                             int32_t FertAppHillN, int32_t FertAppHillFert, int32_t FertAppHillLime,
                             std::string& Msg);
bool CheckElectricityInputs(int32_t unitelectricity, int32_t electricity, std::string& Msg);
// The last failing contract option is reported.
bool CheckContractOptions(const TFarmDataV6& Farm, std::string& Msg);
bool CheckCapitalInputs(int32_t AcidAlkali, int32_t AnRemedies, int32_t OtherChem, int32_t RaceAggre,
                        int32_t SeedWeight, std::string& Msg);

}  // namespace tarvo::farm
