#pragma once
// Risk categories of a block's P loss to water, shared by the block models and the case report.

namespace tarvo::farm {

// Soil, fertiliser and effluent P loss (kg P/ha/yr) to their risk categories 1..5.
void ClassifyPLossRisk(int& soil, int& fertiliser, int& effluent, double soilLoss, double fertiliserLoss,
                       double effluentLoss);

}  // namespace tarvo::farm
