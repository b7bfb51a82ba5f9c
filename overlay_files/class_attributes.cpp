#include "overlay_files/class_attributes.h"

namespace tarvo::overlay {

ClassAttributeLayer::ClassAttributeLayer() : direct_(static_cast<size_t>(kMaxDirectClassCode) + 1) {}

void ClassAttributeLayer::Clear() {
  std::fill(direct_.begin(), direct_.end(), ClassAttributes{});
  other_.clear();
}

ClassAttributes& ClassAttributeLayer::Slot(int32_t code) {
  if (code >= 1 && code <= kMaxDirectClassCode) return direct_[static_cast<size_t>(code)];
  return other_[code];
}

}  // namespace tarvo::overlay
