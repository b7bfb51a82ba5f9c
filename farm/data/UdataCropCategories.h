#pragma once
// Captions of the crop categories; position 0 is the empty caption of no category.
#include <array>
#include <string_view>

namespace tarvo::farm {

inline constexpr std::array<std::string_view, 11> CropCategoryNames = {
    "",
    "Fodder crops",
    "Forages",
    "Grain crops",
    "Green manure",
    "Permanent pasture",
    "Seed crops",
    "Vegetables: greens",
    "Vegetables: legumes",
    "Vegetables: root crops",
    "Vegetables: other",
};

}  // namespace tarvo::farm
