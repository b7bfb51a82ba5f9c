#pragma once
// Land-use class attributes of the two layers of an overlay: the base classes and the overlay
// classes. Codes 1..280000 are held in a table indexed directly by code (up to the largest code
// listed); a code outside that range
// that a table lists is kept aside, so that no listed class is lost and no index leaves the table.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/fortran_io.h"

namespace tarvo::overlay {

inline constexpr int32_t kMaxDirectClassCode = 280000;
// Attribute columns of the tables: 1 is the class code, 2-12 and 16-23 percentages, 24 the flag,
// 25-28 value attributes. Columns 13-15 carry nothing into the tally.
inline constexpr int kAttributeColumns = 28;
inline constexpr int kFlagColumn = 24;
inline constexpr int kFirstValueColumn = 25;
inline constexpr int kValueAttributes = 4;
inline constexpr std::array<int, 19> kPercentColumns = {2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                                        12, 16, 17, 18, 19, 20, 21, 22, 23};

struct ClassAttributes {
  std::array<int16_t, kAttributeColumns + 1> percent{};  // indexed by column; only kPercentColumns used
  int16_t flag = 0;
  std::array<float, kValueAttributes> value{};  // columns 25..28
};

class ClassAttributeLayer {
 public:
  ClassAttributeLayer();
  void Clear();
  // Attributes of a class; null for a code outside 1..280000 that no table lists (a class the
  // tables do not list has no attributes either way).
  const ClassAttributes* Find(int32_t code) const {
    if (code >= 1 && code <= kMaxDirectClassCode)
      return static_cast<size_t>(code) < direct_.size() ? &direct_[static_cast<size_t>(code)] : &kNone;
    auto it = other_.find(code);
    return it == other_.end() ? nullptr : &it->second;
  }
  ClassAttributes& Slot(int32_t code);
  // Codes below this one (from 1) are held directly; those from it to 280000 are not listed.
  size_t DirectCodes() const { return direct_.size(); }

 private:
  static const ClassAttributes kNone;  // a class in range that no table lists
  // Indexed by code, sized to the largest code listed, so a call costs no more than its tables.
  std::vector<ClassAttributes> direct_;
  std::unordered_map<int32_t, ClassAttributes> other_;
};

struct ClassAttributeTable {
  ClassAttributeLayer base;     // layer 1
  ClassAttributeLayer overlay;  // layer 2
};

// "luseattr.txt": no header, 28 numbers per class record. A table of no record is refused, as a
// malformed one is.
bool ReadOverlayAttributes(platform::fortran::ListReader& in, ClassAttributeLayer& layer, std::string& error);
// The base class table: a header line, then 23 numbers per class record.
bool ReadBaseAttributes(platform::fortran::ListReader& in, ClassAttributeLayer& layer, std::string& error);

}  // namespace tarvo::overlay
