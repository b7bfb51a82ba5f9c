#pragma once
// Component object streams: a tree of components written with its class names, property names
// and typed values, and read back by creating each nested object from its class name through the
// class registry. Because every value carries its type, a reader can skip a property or a whole
// object (with its subtree) that it does not know.
//
// Binary form (all integers little-endian):
//   stream   = "TPF0" object
//   object   = name(class name) name(object name) { property } 0x00 { object } 0x00
//   property = name(property name, not empty) value
//   name     = length byte, then that many bytes
//   value    = tag byte, then: 0x01 Int32 (4 bytes), 0x02 Double (8), 0x03 Single (4),
//              0x04 DateTime (8, a Double), 0x05 String (4-byte length, then UTF-8 bytes as given),
//              0x06 False, 0x07 True (no payload)
//
// Text form, one item a line, two blanks of indent per level:
//   object TFarm                      (or "object Name: TFarm" when the object has a name)
//     Area = 12.5                     (Double; Single ends in "s", DateTime in "d": 1.5s, 45000d)
//     BlockType = 3                   (Int32; "$1F" hexadecimal is read too)
//     Name = 'Block 1'#13#10'x'       (quoted parts, '' for a quote, #n for a character code)
//     Grazed = True                   (True / False)
//     object TBlock
//     end
//   end
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"

namespace tarvo::platform {

using ByteStream = std::vector<uint8_t>;

inline constexpr char kObjectStreamSignature[] = "TPF0";
// Deeper nesting than any data tree needs; it bounds the recursion on hostile input.
inline constexpr int kMaxObjectDepth = 200;

// Appends the stream of `root` and all the components it owns, depth first in child order.
// `rootName` is written as the root's object name. Properties equal to their default are left
// out: 0.0 floats, empty texts, and integers and Booleans equal to a default the class declares.
void WriteObjectStream(ByteStream& out, const TComponent& root, std::string_view rootName);

class ObjectReader {
 public:
  // Called with the message of an unknown property ("Property X does not exist"), an unusable
  // value ("Invalid property value") or an unknown class ("Class X not found"); returning true
  // skips the item and goes on, false (or no handler) raises EError with the message.
  using ErrorHandler = std::function<bool(const std::string& message)>;
  // Called for each object read, the root included (parent null), before its properties.
  using ReadStateHook = std::function<void(ObjectReader& reader, TComponent* node, TComponent* parent)>;

  explicit ObjectReader(std::span<const uint8_t> data) : data_(data) {}

  void SetErrorHandler(ErrorHandler handler) { onError_ = std::move(handler); }
  void SetReadStateHook(ReadStateHook hook) { onReadState_ = std::move(hook); }

  // Reads the stream's root object into `root` (its class name in the stream is not checked and
  // its object name is not taken): properties are set by name, properties the stream leaves out
  // keep their values, and each nested object is created as a child of the object it is nested
  // in. Malformed or truncated data raises EError; what was read before stays.
  void ReadRoot(TComponent& root);
  size_t Position() const { return pos_; }
  // The object whose properties or nested objects are being read (null outside ReadRoot); an
  // error handler uses it to learn where the unknown item was met.
  TComponent* Current() const { return current_; }

 private:
  friend struct StreamCursor;
  void ReadObjectBody(TComponent& node, TComponent* parent, int depth);
  void RaiseOrSkip(const std::string& message);

  std::span<const uint8_t> data_;
  size_t pos_ = 0;
  ErrorHandler onError_;
  ReadStateHook onReadState_;
  TComponent* current_ = nullptr;
};

// Conversions between the two forms; both raise EError with a message on malformed input (the
// text form's messages name the line).
std::string ObjectBinaryToText(std::span<const uint8_t> binary);
ByteStream ObjectTextToBinary(std::string_view text);

}  // namespace tarvo::platform
