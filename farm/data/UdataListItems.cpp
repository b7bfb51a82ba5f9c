/*
 * Reads single elements or a whole grid out of comma-list strings. The typed readers go through
 * ItemAt, which checks position and count, and then convert the text strictly, so a half-valid
 * number yields the default and not its leading digits. FloatGrid splits the list once for all its
 * elements.
 */
#include "farm/data/UdataListItems.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <vector>

#include "platform/string_list.h"

namespace tarvo::farm::list_items {

namespace {

std::vector<std::string> Split(std::string_view text) { return platform::SplitCommaText(text); }

// Accepts an optional sign, then decimal digits or hexadecimal after $ or 0x: "-$1F" gives -31.
// Blanks or trailing characters make it fail, and value is then left untouched.
bool ParseInt(std::string_view s, int32_t& value) {
  if (s.empty()) return false;
  bool negative = false;
  size_t i = 0;
  if (s[0] == '+' || s[0] == '-') {
    negative = s[0] == '-';
    ++i;
  }
  int base = 10;
  if (i < s.size() && s[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  // Rejects a bare sign or prefix, such as "-" or "0x".
  if (i >= s.size()) return false;
  // Held in 64 bits so that 2147483648 fits before negation, which lets "-2147483648" through.
  int64_t magnitude = 0;
  const char* first = s.data() + i;
  const char* last = s.data() + s.size();
  auto [end, ec] = std::from_chars(first, last, magnitude, base);
  // from_chars takes a minus sign itself, so "--5" arrives here as -5 and is refused.
  if (ec != std::errc() || end != last || magnitude < 0) return false;
  const int64_t v = negative ? -magnitude : magnitude;
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
  value = static_cast<int32_t>(v);
  return true;
}

bool ParseFloat(std::string_view s, double& value) {
  // from_chars doesn't accept a leading plus, so one is stripped first; a second one fails.
  if (!s.empty() && s[0] == '+') s.remove_prefix(1);
  if (s.empty() || s[0] == '+') return false;
  // Only plain decimal numbers: no "inf", "nan" or hexadecimal floats.
  for (char c : s)
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == 'E' || c == '+')) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
  // value may already be written when this returns false, as with "1.5x", so callers must test the
  // result before using it.
  return ec == std::errc() && end == s.data() + s.size();
}

bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
           return lower(x) == lower(y);
         });
}

// The item at `pos` when the list holds exactly `count` items.
bool ItemAt(std::string_view list, int count, int pos, std::string& item) {
  // Checked before the split, so a bad position costs no parsing and the index below stays in
  // range.
  if (pos < 0 || pos >= count) return false;
  std::vector<std::string> items = Split(list);
  if (static_cast<int>(items.size()) != count) return false;
  item = std::move(items[static_cast<size_t>(pos)]);
  return true;
}

}  // namespace

int ItemCount(std::string_view list) { return static_cast<int>(Split(list).size()); }

int32_t IntItem(std::string_view list, int count, int pos) {
  std::string item;
  int32_t value = 0;
  if (!ItemAt(list, count, pos, item) || !ParseInt(item, value)) return 0;
  return value;
}

double FloatItem(std::string_view list, int count, int pos) {
  std::string item;
  double value = 0.0;
  if (!ItemAt(list, count, pos, item) || !ParseFloat(item, value)) return 0.0;
  return value;
}

bool BoolItem(std::string_view list, int count, int pos) {
  std::string item;
  if (!ItemAt(list, count, pos, item)) return false;
  // "TRUE" and "2" give true; "0", "yes" and an empty item give false.
  if (SameTextIgnoringCase(item, "true")) return true;
  double number = 0.0;
  return ParseFloat(item, number) && number != 0.0;
}

std::string TextItem(std::string_view list, int count, int pos, std::string_view fallback) {
  std::string item;
  // The fallback covers a wrong count or position only; an item that is present but empty is
  // returned empty.
  if (!ItemAt(list, count, pos, item)) return std::string(fallback);
  return item;
}

void FloatGrid(std::string_view list, std::span<double> grid) {
  std::fill(grid.begin(), grid.end(), 0.0);
  const std::vector<std::string> items = Split(list);
  if (items.size() != grid.size()) return;
  for (size_t k = 0; k < items.size(); ++k) {
    double value = 0.0;
    // An item that fails to convert keeps its 0.0 and the others are still filled: "1,x,3" gives
    // 1, 0, 3.
    if (ParseFloat(items[k], value)) grid[k] = value;
  }
}

}  // namespace tarvo::farm::list_items
