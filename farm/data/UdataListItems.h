#pragma once
// Element readers of the comma-list properties of the data classes. Every read splits the list anew;
// a list that does not hold exactly its count, a position outside it, or an item that does not
// convert gives the element's default (0, 0.0, False or the given text).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tarvo::farm::list_items {

// Position `pos` counts from 0.
int32_t IntItem(std::string_view list, int count, int pos);
double FloatItem(std::string_view list, int count, int pos);
bool BoolItem(std::string_view list, int count, int pos);
std::string TextItem(std::string_view list, int count, int pos, std::string_view fallback = {});
// Number of items in the list.
int ItemCount(std::string_view list);
// Fills `grid` with 0.0, then, when the list holds exactly grid.size() items, item k into grid[k].
void FloatGrid(std::string_view list, std::span<double> grid);

}  // namespace tarvo::farm::list_items
