#pragma once
// Comma-list array properties: an array kept in one string property as a comma list of a fixed
// count. Every element read splits the list anew and follows one rule: when the list does not
// hold exactly `count` items the element is the default (0, 0.0, False or the given text); an
// item that does not convert gives the default too. Positions are 0-based; a position outside
// 0..count-1 also gives the default, so nothing is ever read outside the list.
//
// Splitting is platform::SplitCommaText (quoted items, blanks or commas between items, a final
// comma adding an empty item). Conversions: integers in decimal or "$" hexadecimal, floats in
// decimal, Booleans "True"/"False" in any case or a number (0 False, else True).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo::farm {

std::vector<std::string> CommaItems(std::string_view list);
int CommaCount(std::string_view list);

int32_t CommaInt(std::string_view list, int count, int position);
double CommaFloat(std::string_view list, int count, int position);
bool CommaBool(std::string_view list, int count, int position);
// `whenCountDiffers` is the text given for a list of the wrong count (or a position outside it).
std::string CommaName(std::string_view list, int count, int position, std::string_view whenCountDiffers = {});

// Fills `grid` (its size is the count) with 0.0, then, when the list holds exactly that many
// items, item k into grid[k] (items that do not convert stay 0.0).
void ReadCommaGrid(std::string_view list, std::span<double> grid);

// Writers: the comma list of the values, which the readers give back item for item. Floats are
// written in the shortest form that reads back to the same double; names are quoted when they
// are empty or hold a blank, comma or quote.
std::string CommaListOf(std::span<const int32_t> values);
std::string CommaListOf(std::span<const double> values);
std::string CommaListOfBools(std::span<const bool> values);
std::string CommaListOfNames(std::span<const std::string> names);
// Appends one item (as given) to a list's text: "a,b" and "c" make "a,b,c".
void AppendCommaItem(std::string& list, std::string_view item);

}  // namespace tarvo::farm
