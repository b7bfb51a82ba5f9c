#pragma once
// Working records that the calculation driver holds for the length of one run and hands to the
// animal, feed and check stages. Each is filled by the stage that owns its contents.

namespace tarvo::farm {

// Feed demand and allocation of the animal classes.
struct TFeedRecord {};
// Monthly feed supply by source.
struct TFeedSupplyTable {};
// Monthly presence of each animal type on the farm's blocks and pads.
struct TMonthlyStockPresence {};
// Pasture offered and eaten on each block.
struct TBlockPastureTable {};

}  // namespace tarvo::farm
