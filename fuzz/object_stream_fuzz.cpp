// Feeds arbitrary bytes to the object stream readers: the binary reader (through a data-tree
// node, as a load does), the binary-to-text converter and the text parser. Any outcome but a
// clean load or an EError is a fault.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "farm/data/defstream.h"
#include "platform/error.h"
#include "platform/object_stream.h"

// A two-class tree with every property kind.
// clang-format off
#define TFuzzNode_PROPS(PROP_) \
  PROP_(Text, Name, 0, 0) \
  PROP_(Int32, Count, 1, 3) \
  PROP_(Double, Area, 0, 0) \
  PROP_(Single, Ratio, 0, 0) \
  PROP_(DateTime, Saved, 0, 0) \
  PROP_(Bool, Active, 0, 0)
#define TFuzzLeaf_PROPS(PROP_) \
  PROP_(Int32, Value, 0, 0)
// clang-format on

namespace tarvo::farm {

class TFuzzNode : public TDefinedStream {
  TARVO_CLASS(TFuzzNode)
 public:
  explicit TFuzzNode(platform::TComponent* owner) : TDefinedStream(owner) {}
  TARVO_FIELDS(TFuzzNode_PROPS)
};
class TFuzzLeaf : public TFuzzNode {
  TARVO_CLASS(TFuzzLeaf)
 public:
  explicit TFuzzLeaf(platform::TComponent* owner) : TFuzzNode(owner) {}
  TARVO_FIELDS(TFuzzLeaf_PROPS)
};
TARVO_DEFINE_CLASS(TFuzzNode, TDefinedStream, TFuzzNode_PROPS)
TARVO_DEFINE_CLASS(TFuzzLeaf, TFuzzNode, TFuzzLeaf_PROPS)

}  // namespace tarvo::farm

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tarvo;
  static const bool registered = [] {
    farm::RegisterDefstreamClasses();
    platform::RegisterClass(farm::TFuzzNode::StaticClass());
    platform::RegisterClass(farm::TFuzzLeaf::StaticClass());
    return true;
  }();
  (void)registered;
  const std::vector<uint8_t> bytes(data, data + size);
  try {
    farm::TFuzzNode node(nullptr);
    node.LoadFromStream(bytes);
    std::vector<uint8_t> again;
    node.SaveToStream(again);
  } catch (const platform::EError&) {
  }
  try {
    (void)platform::ObjectBinaryToText(bytes);
  } catch (const platform::EError&) {
  }
  try {
    farm::TFuzzNode node(nullptr);
    node.LoadFromStream(
        platform::ObjectTextToBinary(std::string_view(reinterpret_cast<const char*>(data), size)));
  } catch (const platform::EError&) {
  }
  return 0;
}
