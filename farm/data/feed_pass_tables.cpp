/*
 * Defines the one mutable results object that includers of the header share.
 */
#include "farm/data/feed_pass_tables.h"

namespace tarvo::farm {

// ImportedForageFactor starts at 0.0 and keeps its last written value.
TFeedPassResults FeedPassResults;

}  // namespace tarvo::farm
