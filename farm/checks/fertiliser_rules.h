#pragma once
// Validation of one monthly fertiliser input of a block: rates by nutrient form, soluble
// fertiliser, one organic input (compost, dairy factory, piggery or imported dairy effluent, other
// organic material) and one lime application. Each rule clears the message, fills it on the first
// failure and returns true when it is empty.
#include <string>

namespace tarvo::farm {

bool CheckFertiliserRates(int Nurea, int NDAP, int NotherNH4, int NNO3, int PSuper, int PDAP, int Prock,
                          int Pother, int Ssulphate, int Selemental, int K, int Ca, int MgSerp, int MgOxide,
                          int MgDolomite, int MgOther, int Na, std::string& Msg);
bool CheckSolubleFertiliser(int N, int P, int K, int S, int Ca, int Mg, int Na, std::string& Msg);
bool CheckEffluentApplication(int othertype, int rate, int source, int DMcontent, double N, double P,
                              double S, double K, double Ca, double Mg, double Na, double Neffluent,
                              double Peffluent, double Seffluent, double Keffluent, double Caeffluent,
                              double Mgeffluent, double Naeffluent, int EffForm, int InorganicN,
                              std::string& Msg);
// The four flags and the block area come from the caller: PreviousYears marks lime of previous
// years, CropLimeTwoYears an entry at least two years old, CropPreviousYear and CropCurrentYear a
// crop-calendar month in the year before, or in, the assessment year.
bool CheckLimeInputs(int limematerial, int limerate, int Units, bool DissolvesYear, int LimeCapitalYears,
                     bool PreviousYears, bool CropLimeTwoYears, bool CropPreviousYear, bool CropCurrentYear,
                     double Area, double limeCa, std::string& Msg);

}  // namespace tarvo::farm
