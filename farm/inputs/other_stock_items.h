#pragma once
// The other-stock items as members, kind by kind (goats, horses, camelids, others) and item 1..10:
// the flags and the stock units read every item several times a call, and reading the members
// directly spares a checked getter call per value.
#include <cstdint>
#include <string>

#include "farm/data/UdataOtherStock.h"

namespace tarvo::farm::other_stock {

inline constexpr int kKinds = 4;
inline constexpr int kItems = 10;

#define TARVO_OTHER_STOCK_ITEMS(p)                                                              \
  {                                                                                             \
    &TOtherStockV6::p##1, &TOtherStockV6::p##2, &TOtherStockV6::p##3, &TOtherStockV6::p##4,     \
        &TOtherStockV6::p##5, &TOtherStockV6::p##6, &TOtherStockV6::p##7, &TOtherStockV6::p##8, \
        &TOtherStockV6::p##9, &TOtherStockV6::p##10                                             \
  }
inline constexpr int32_t TOtherStockV6::*kNumbers[kKinds][kItems] = {
    TARVO_OTHER_STOCK_ITEMS(goat), TARVO_OTHER_STOCK_ITEMS(horses), TARVO_OTHER_STOCK_ITEMS(camelids),
    TARVO_OTHER_STOCK_ITEMS(others)};
inline constexpr double TOtherStockV6::*kStockUnits[kKinds][kItems] = {
    TARVO_OTHER_STOCK_ITEMS(SUgoat), TARVO_OTHER_STOCK_ITEMS(SUhorses), TARVO_OTHER_STOCK_ITEMS(SUcamelids),
    TARVO_OTHER_STOCK_ITEMS(SUothers)};
inline constexpr std::string TOtherStockV6::*kNames[kKinds][kItems] = {
    TARVO_OTHER_STOCK_ITEMS(Namegoat), TARVO_OTHER_STOCK_ITEMS(Namehorses),
    TARVO_OTHER_STOCK_ITEMS(Namecamelids), TARVO_OTHER_STOCK_ITEMS(NameOthers)};
#undef TARVO_OTHER_STOCK_ITEMS

}  // namespace tarvo::farm::other_stock
