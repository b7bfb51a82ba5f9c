#pragma once
// Results of the farm feed pass that the feed models read: the mean digestibility of what each
// animal type eats from each supplement source and from crops, and the forage share of imported ME.
#include "farm/data/model_state.h"

namespace tarvo::farm {

struct TFeedPassResults {
  // Digestibility, %, by animal type: digestible dry matter over dry matter fed.
  PerType<double> ImportedSupplementDigest, StoredSupplementDigest, RemovedSupplementDigest, CropDigest;
  // ME of imported forages (hay and silage) over all imported ME; every feed pass rewrites it.
  double ImportedForageFactor = 0.0;
};
extern TFeedPassResults FeedPassResults;

}  // namespace tarvo::farm
