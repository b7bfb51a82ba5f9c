#include "overlay_files/class_attributes.h"

#include <cmath>
#include <limits>

#include "platform/fortran_io.h"

namespace tarvo::overlay {

const ClassAttributes ClassAttributeLayer::kNone{};

ClassAttributeLayer::ClassAttributeLayer() = default;

void ClassAttributeLayer::Clear() {
  direct_.clear();
  other_.clear();
}

ClassAttributes& ClassAttributeLayer::Slot(int32_t code) {
  if (code >= 1 && code <= kMaxDirectClassCode) {
    const auto at = static_cast<size_t>(code);
    if (at >= direct_.size()) direct_.resize(at + 1);
    return direct_[at];
  }
  return other_[code];
}

}  // namespace tarvo::overlay

namespace tarvo::overlay {
namespace {

namespace fio = tarvo::platform::fortran;

constexpr int kOverlayRecordNumbers = 28;
constexpr int kBaseRecordNumbers = 23;
// Base columns that hold the percentage attribute of their own column.
constexpr int kBaseOwnColumns[] = {2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 16, 17, 18, 19, 20, 22, 23};
// Base columns summed into attribute 21.
constexpr int kBaseSummedColumns[] = {10, 13, 14, 15, 21};
constexpr int kBaseSumColumn = 21;

// One record: `count` numbers, every one read as a real (an empty value stays 0). False at the
// end of the table; a record cut short by the end of the table is refused.
bool ReadRecord(fio::ListReader& in, std::array<float, kAttributeColumns + 1>& numbers, int count) {
  numbers.fill(0.0f);
  if (!in.Read(numbers[1])) return false;
  for (int column = 2; column <= count; ++column) {
    if (!in.Read(numbers[static_cast<size_t>(column)])) {
      in.Fail("the record ends after " + std::to_string(column - 1) + " of its " + std::to_string(count) +
              " numbers");
    }
  }
  in.EndRead();
  return true;
}

// Cut toward zero; refused when it does not fit the type.
template <class Int>
Int CutTo(const fio::ListReader& in, double value, int column) {
  const double cut = std::trunc(value);
  if (!(cut >= static_cast<double>(std::numeric_limits<Int>::min()) &&
        cut <= static_cast<double>(std::numeric_limits<Int>::max()))) {
    in.Fail("column " + std::to_string(column) + " holds " + std::to_string(value) +
            ", outside the range of the attribute");
  }
  return static_cast<Int>(cut);
}

bool ReadTable(fio::ListReader& in, bool header, ClassAttributeLayer& layer, std::string& error,
               bool overlayLayer) {
  std::array<float, kAttributeColumns + 1> n{};
  int records = 0;
  try {
    if (header) in.SkipLine();
    for (; ReadRecord(in, n, overlayLayer ? kOverlayRecordNumbers : kBaseRecordNumbers); ++records) {
      ClassAttributes& a = layer.Slot(CutTo<int32_t>(in, n[1], 1));
      a = ClassAttributes{};
      if (overlayLayer) {
        for (int column : kPercentColumns)
          a.percent[static_cast<size_t>(column)] = CutTo<int16_t>(in, n[column], column);
        a.flag = CutTo<int16_t>(in, n[kFlagColumn], kFlagColumn);
        for (int k = 0; k < kValueAttributes; ++k)
          a.value[static_cast<size_t>(k)] = n[static_cast<size_t>(kFirstValueColumn + k)];
      } else {
        for (int column : kBaseOwnColumns)
          a.percent[static_cast<size_t>(column)] = CutTo<int16_t>(in, n[column], column);
        int32_t sum = 0;
        for (int column : kBaseSummedColumns) sum += CutTo<int16_t>(in, n[column], column);
        a.percent[kBaseSumColumn] = CutTo<int16_t>(in, sum, kBaseSumColumn);
      }
    }
  } catch (const fio::ReadError& e) {
    error = e.what();
    return false;
  }
  // A table without a class would leave every cell of its layer without attributes.
  if (records == 0) {
    error = in.Source() + " holds no class records";
    return false;
  }
  return true;
}

}  // namespace

bool ReadOverlayAttributes(fio::ListReader& in, ClassAttributeLayer& layer, std::string& error) {
  return ReadTable(in, false, layer, error, true);
}

bool ReadBaseAttributes(fio::ListReader& in, ClassAttributeLayer& layer, std::string& error) {
  return ReadTable(in, true, layer, error, false);
}

}  // namespace tarvo::overlay
