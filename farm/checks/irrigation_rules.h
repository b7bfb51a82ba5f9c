#pragma once
// Validation of a block's irrigation water (source, units and nutrient concentrations) and of one
// month's irrigation management (method, its parameters, frost protection). Each rule clears the
// message, fills it on the first failure and returns true when it is empty.
#include <string>

namespace tarvo::farm {

// The concentrations follow the message; Units arrives as a real.
bool CheckIrrigationInputs(int irrsource, std::string& Msg, double Units, double N, double P, double K,
                           double S, double Ca, double Mg, double Na);
// Month 1..12; SystemType is the block's irrigation system (6 controlled flood, 7 border dyke).
bool CheckFrostAndIrrigation(int SystemType, int Month, int Inputmethod, int SMassessment, int SMuse,
                             int DefaultOption, int SpecifiedDepth, int MaximumDepth, int ReturnPeriod,
                             int CriticalMethod, int TriggerPoint, int TargetPoint, int UseOutwash,
                             int ApplicationDepth, double FrostDegree, int FrostHours, int FrostDays,
                             std::string& Msg);

}  // namespace tarvo::farm
