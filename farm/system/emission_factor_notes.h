#pragma once
// Notes of the case report on the emission factors a case rests on: the factor-source sentence of
// case 1, the note on the non-default factors of the latest case, and the list of cases with
// non-standard fuel factors. They live with the run's report texts (RunResultTables).

#include <string>

#include "farm/data/UdataFarmStructure.h"

namespace tarvo::farm {

// Compares the factors with their defaults and writes the three notes for the case (1..5).
void BuildEmissionFactorNote(int CaseNumber, const std::string& CaseName,
                             const TGHGEmissionFactorsV6& Factors);

}  // namespace tarvo::farm
