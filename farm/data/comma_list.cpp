#include "farm/data/comma_list.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "platform/number_format.h"
#include "platform/string_list.h"

namespace tarvo::farm {

namespace {

// The item at `position` when the list has exactly `count` items; null otherwise.
const std::string* ItemAt(const std::vector<std::string>& items, int count, int position) {
  if (static_cast<int>(items.size()) != count || position < 0 || position >= count) return nullptr;
  return &items[static_cast<size_t>(position)];
}

// The items of a list as a recent read split them. Model code reads the same list item by item
// (twelve months, thirty rows), so each distinct text is split once while it stays among the last
// few read; a list that changes is simply a new text.
const std::vector<std::string>& SplitItems(std::string_view list) {
  struct Kept {
    std::string text;
    std::vector<std::string> items;
    bool used = false;
  };
  static constexpr size_t kKept = 16;
  static std::array<Kept, kKept> kept;
  static size_t next = 0;
  for (Kept& k : kept)
    if (k.used && k.text == list) return k.items;
  Kept& k = kept[next];
  next = (next + 1) % kKept;
  k.text.assign(list);
  k.items = platform::SplitCommaText(list);
  k.used = true;
  return k.items;
}

}  // namespace

std::vector<std::string> CommaItems(std::string_view list) { return platform::SplitCommaText(list); }

int CommaCount(std::string_view list) { return static_cast<int>(SplitItems(list).size()); }

int32_t CommaInt(std::string_view list, int count, int position) {
  if (list.empty()) return 0;  // no item converts, whatever the count
  const auto& items = SplitItems(list);
  int32_t value = 0;
  const std::string* item = ItemAt(items, count, position);
  if (item == nullptr || !platform::TryStrToInt(*item, value)) return 0;
  return value;
}

double CommaFloat(std::string_view list, int count, int position) {
  if (list.empty()) return 0.0;  // no item converts, whatever the count
  const auto& items = SplitItems(list);
  double value = 0.0;
  const std::string* item = ItemAt(items, count, position);
  if (item == nullptr || !platform::TryStrToFloat(*item, value)) return 0.0;
  return value;
}

bool CommaBool(std::string_view list, int count, int position) {
  if (list.empty()) return false;  // no item converts, whatever the count
  const auto& items = SplitItems(list);
  bool value = false;
  const std::string* item = ItemAt(items, count, position);
  if (item == nullptr || !platform::TryStrToBool(*item, value)) return false;
  return value;
}

std::string CommaName(std::string_view list, int count, int position, std::string_view whenCountDiffers) {
  const auto& items = SplitItems(list);
  const std::string* item = ItemAt(items, count, position);
  return item == nullptr ? std::string(whenCountDiffers) : *item;
}

void ReadCommaGrid(std::string_view list, std::span<double> grid) {
  std::fill(grid.begin(), grid.end(), 0.0);
  if (list.empty()) return;
  const auto& items = SplitItems(list);
  if (items.size() != grid.size()) return;
  for (size_t k = 0; k < items.size(); ++k) {
    double value = 0.0;
    if (platform::TryStrToFloat(items[k], value)) grid[k] = value;
  }
}

std::string CommaListOf(std::span<const int32_t> values) {
  std::string out;
  for (size_t k = 0; k < values.size(); ++k) {
    if (k > 0) out += ',';
    out += std::to_string(values[k]);
  }
  return out;
}

std::string CommaListOf(std::span<const double> values) {
  std::string out;
  for (size_t k = 0; k < values.size(); ++k) {
    if (k > 0) out += ',';
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof(buf), values[k]);
    out.append(buf, r.ptr);
  }
  return out;
}

std::string CommaListOfBools(std::span<const bool> values) {
  std::string out;
  for (size_t k = 0; k < values.size(); ++k) {
    if (k > 0) out += ',';
    out += values[k] ? "True" : "False";
  }
  return out;
}

std::string CommaListOfNames(std::span<const std::string> names) {
  return platform::CommaText(platform::TStringList(names.begin(), names.end()));
}

void AppendCommaItem(std::string& list, std::string_view item) {
  list += ',';
  list += item;
}

}  // namespace tarvo::farm
