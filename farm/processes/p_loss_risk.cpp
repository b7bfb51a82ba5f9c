/*
 * Sorts three P losses into categories by fixed thresholds, each loss on its own scale.
 */
#include "farm/processes/p_loss_risk.h"

namespace tarvo::farm {

void ClassifyPLossRisk(int& soil, int& fertiliser, int& effluent, double soilLoss, double fertiliserLoss,
                       double effluentLoss) {
  // Upper bounds are exclusive here, so 0.7 is category 3. Only an exact 0 gives category 1; a
  // negative loss gives 2.
  if (soilLoss < 0.0)
    soil = 2;
  else if (soilLoss == 0.0)
    soil = 1;
  else if (soilLoss < 0.7)
    soil = 2;
  else if (soilLoss < 1.4)
    soil = 3;
  else if (soilLoss >= 3.0)
    soil = 5;
  else
    soil = 4;

  // Upper bounds are inclusive here, unlike soil: 0.1 is still category 2.
  if (fertiliserLoss < 0.0)
    fertiliser = 2;
  else if (fertiliserLoss == 0.0)
    fertiliser = 1;
  else if (fertiliserLoss <= 0.1)
    fertiliser = 2;
  else if (fertiliserLoss <= 0.25)
    fertiliser = 3;
  else if (fertiliserLoss <= 0.5)
    fertiliser = 4;
  else
    fertiliser = 5;

  // Anything under 0.001, negatives included, is category 1.
  if (effluentLoss < 0.001)
    effluent = 1;
  else if (effluentLoss <= 0.1)
    effluent = 2;
  else if (effluentLoss <= 0.25)
    effluent = 3;
  else if (effluentLoss <= 0.5)
    effluent = 4;
  else
    effluent = 5;
}

}  // namespace tarvo::farm
