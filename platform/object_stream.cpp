#include "platform/object_stream.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include "platform/error.h"

namespace tarvo::platform {

namespace {

enum Tag : uint8_t { kInt32 = 1, kDouble, kSingle, kDateTime, kString, kFalse, kTrue };

const char kReadError[] = "Stream read error";
const char kBadFormat[] = "Invalid stream format";
const char kBadValue[] = "Invalid property value";
const char kTooDeep[] = "Stream nesting too deep";

struct Value {
  uint8_t tag = 0;
  int32_t i = 0;
  double d = 0;  // Double and DateTime
  float f = 0;
  std::string s;
};

bool IsNumeric(uint8_t tag) { return tag == kInt32 || tag == kDouble || tag == kSingle || tag == kDateTime; }

double NumericValue(const Value& v) {
  switch (v.tag) {
    case kInt32:
      return v.i;
    case kSingle:
      return v.f;
    default:
      return v.d;
  }
}

// Names match without regard to letter case (ASCII), as the class library's names do.
bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (size_t k = 0; k < a.size(); ++k)
    if (a[k] != b[k] && fold(a[k]) != fold(b[k])) return false;
  return true;
}

bool IsIdentifier(std::string_view s) {
  if (s.empty()) return false;
  auto start = [](unsigned char c) { return std::isalpha(c) || c == '_'; };
  if (!start(static_cast<unsigned char>(s[0]))) return false;
  for (unsigned char c : s)
    if (!std::isalnum(c) && c != '_') return false;
  return true;
}

// ---- binary writing -------------------------------------------------------------------------

void PutName(ByteStream& out, std::string_view name) {
  if (name.size() > 255)
    throw EError("Name too long for an object stream: " + std::string(name.substr(0, 40)));
  out.push_back(static_cast<uint8_t>(name.size()));
  out.insert(out.end(), name.begin(), name.end());
}

template <class T>
void PutRaw(ByteStream& out, T value) {
  uint8_t bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));  // the build targets little-endian machines
  out.insert(out.end(), bytes, bytes + sizeof(T));
}

void PutString(ByteStream& out, std::string_view s) {
  out.push_back(kString);
  PutRaw<uint32_t>(out, static_cast<uint32_t>(s.size()));
  out.insert(out.end(), s.begin(), s.end());
}

void WriteProperty(ByteStream& out, TComponent& node, const PropInfo& p) {
  void* a = p.address(&node);
  switch (p.kind) {
    case PropKind::Int32: {
      const int32_t v = *static_cast<int32_t*>(a);
      if (p.hasDefault && v == p.defaultValue) return;
      PutName(out, p.name);
      out.push_back(kInt32);
      PutRaw(out, v);
      return;
    }
    case PropKind::Bool: {
      const bool v = *static_cast<bool*>(a);
      if (p.hasDefault && static_cast<int32_t>(v) == p.defaultValue) return;
      PutName(out, p.name);
      out.push_back(v ? kTrue : kFalse);
      return;
    }
    case PropKind::Double:
    case PropKind::DateTime: {
      const double v = *static_cast<double*>(a);
      if (v == 0.0) return;
      PutName(out, p.name);
      out.push_back(p.kind == PropKind::Double ? kDouble : kDateTime);
      PutRaw(out, v);
      return;
    }
    case PropKind::Single: {
      const float v = *static_cast<float*>(a);
      if (v == 0.0f) return;
      PutName(out, p.name);
      out.push_back(kSingle);
      PutRaw(out, v);
      return;
    }
    case PropKind::Text: {
      const std::string& v = *static_cast<std::string*>(a);
      if (v.empty()) return;
      PutName(out, p.name);
      PutString(out, v);
      return;
    }
  }
}

void WriteObject(ByteStream& out, const TComponent& node, std::string_view name) {
  PutName(out, node.ClassName());
  PutName(out, name);
  // Property access goes through the class's address table, which takes a mutable object; the
  // writer only reads through it.
  auto& mutableNode = const_cast<TComponent&>(node);
  for (const PropInfo* p : PublishedProperties(node.ClassType())) WriteProperty(out, mutableNode, *p);
  out.push_back(0);
  for (int k = 0; k < node.ComponentCount(); ++k) {
    const TComponent* child = node.Component(k);
    WriteObject(out, *child, child->ComponentName);
  }
  out.push_back(0);
}

}  // namespace

// ---- binary reading -------------------------------------------------------------------------

// Bounds-checked reads over the stream; every overrun raises "Stream read error".
struct StreamCursor {
  std::span<const uint8_t> data;
  size_t& pos;

  void Need(size_t n) const {
    if (n > data.size() - pos) throw EError(kReadError);
  }
  uint8_t Byte() {
    Need(1);
    return data[pos++];
  }
  std::string_view Bytes(size_t n) {
    Need(n);
    std::string_view v(reinterpret_cast<const char*>(data.data()) + pos, n);
    pos += n;
    return v;
  }
  template <class T>
  T Raw() {
    Need(sizeof(T));
    T value;
    std::memcpy(&value, data.data() + pos, sizeof(T));
    pos += sizeof(T);
    return value;
  }
  std::string_view Name() { return Bytes(Byte()); }

  Value ReadValue() {
    Value v;
    v.tag = Byte();
    switch (v.tag) {
      case kInt32:
        v.i = Raw<int32_t>();
        break;
      case kDouble:
      case kDateTime:
        v.d = Raw<double>();
        break;
      case kSingle:
        v.f = Raw<float>();
        break;
      case kString:
        v.s = std::string(Bytes(Raw<uint32_t>()));
        break;
      case kFalse:
      case kTrue:
        break;
      default:
        throw EError(kBadFormat);
    }
    return v;
  }

  void SkipObjectRest(int depth) {  // after the two names of an object
    if (depth > kMaxObjectDepth) throw EError(kTooDeep);
    while (!Name().empty()) ReadValue();
    while (!Name().empty()) {
      Name();
      SkipObjectRest(depth + 1);
    }
  }

  void ReadSignature() {
    if (Bytes(4) != std::string_view(kObjectStreamSignature, 4)) throw EError(kBadFormat);
  }
};

namespace {

bool ApplyValue(TComponent& node, const PropInfo& p, const Value& v) {
  void* a = p.address(&node);
  switch (p.kind) {
    case PropKind::Int32:
      if (v.tag != kInt32) return false;
      *static_cast<int32_t*>(a) = v.i;
      return true;
    case PropKind::Double:
    case PropKind::DateTime:
      if (!IsNumeric(v.tag)) return false;
      *static_cast<double*>(a) = NumericValue(v);
      return true;
    case PropKind::Single: {
      if (!IsNumeric(v.tag)) return false;
      const double d = NumericValue(v);
      if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) return false;
      *static_cast<float*>(a) = static_cast<float>(d);
      return true;
    }
    case PropKind::Text:
      if (v.tag != kString) return false;
      *static_cast<std::string*>(a) = v.s;
      return true;
    case PropKind::Bool:
      if (v.tag != kFalse && v.tag != kTrue) return false;
      *static_cast<bool*>(a) = v.tag == kTrue;
      return true;
  }
  return false;
}

}  // namespace

void WriteObjectStream(ByteStream& out, const TComponent& root, std::string_view rootName) {
  out.insert(out.end(), kObjectStreamSignature, kObjectStreamSignature + 4);
  WriteObject(out, root, rootName);
}

void ObjectReader::RaiseOrSkip(const std::string& message) {
  if (onError_ && onError_(message)) return;
  throw EError(message);
}

void ObjectReader::ReadRoot(TComponent& root) {
  StreamCursor c{data_, pos_};
  c.ReadSignature();
  c.Name();  // the root's class and object names are not taken
  c.Name();
  ReadObjectBody(root, nullptr, 0);
}

void ObjectReader::ReadObjectBody(TComponent& node, TComponent* parent, int depth) {
  StreamCursor c{data_, pos_};
  current_ = &node;
  if (onReadState_) onReadState_(*this, &node, parent);
  const std::vector<const PropInfo*>& props = PublishedProperties(node.ClassType());
  size_t next = 0;
  for (std::string_view name = c.Name(); !name.empty(); name = c.Name()) {
    const std::string propName(name);
    const Value v = c.ReadValue();
    // Streams hold properties in declaration order (defaults left out), so the search starts
    // after the last match and wraps round.
    const PropInfo* p = nullptr;
    for (size_t step = 0; step < props.size(); ++step) {
      const size_t k = (next + step) % props.size();
      if (SameLetters(props[k]->name, propName)) {
        p = props[k];
        next = k + 1;
        break;
      }
    }
    if (p == nullptr)
      RaiseOrSkip("Property " + propName + " does not exist");
    else if (!ApplyValue(node, *p, v))
      RaiseOrSkip(kBadValue);
  }
  for (std::string_view clsName = c.Name(); !clsName.empty(); clsName = c.Name()) {
    const std::string className(clsName);
    const std::string objectName(c.Name());
    if (depth + 1 > kMaxObjectDepth) throw EError(kTooDeep);
    const ClassInfo* cls = FindClass(className);
    if (cls == nullptr) {
      RaiseOrSkip("Class " + className + " not found");
      c.SkipObjectRest(depth + 1);
      continue;
    }
    if (cls->create == nullptr) throw EError("Cannot create an instance of abstract class " + className);
    TComponent* child = cls->create(&node);
    child->ComponentName = objectName;
    ReadObjectBody(*child, &node, depth + 1);
    current_ = &node;
  }
  current_ = parent;
}

// ---- binary to text -------------------------------------------------------------------------

namespace {

void AppendQuoted(std::string& out, std::string_view s) {
  if (s.empty()) {
    out += "''";
    return;
  }
  bool inQuote = false;
  for (char ch : s) {
    const auto u = static_cast<unsigned char>(ch);
    if (u < 32 || u == 127) {
      if (inQuote) out += '\'';
      inQuote = false;
      out += '#';
      out += std::to_string(u);
      continue;
    }
    if (!inQuote) out += '\'';
    inQuote = true;
    out += ch;
    if (ch == '\'') out += '\'';
  }
  if (inQuote) out += '\'';
}

template <class F>
std::string FloatText(F value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof(buf), value);
  std::string s(buf, r.ptr);
  if (s.find_first_of(".e") == std::string::npos) s += ".0";
  return s;
}

std::string ValueText(const Value& v) {
  switch (v.tag) {
    case kInt32:
      return std::to_string(v.i);
    case kDouble:
      return FloatText(v.d);
    case kDateTime:
      return std::isfinite(v.d) ? FloatText(v.d) + "d" : FloatText(v.d);
    case kSingle:
      return std::isfinite(v.f) ? FloatText(v.f) + "s" : FloatText(v.f);
    case kFalse:
      return "False";
    case kTrue:
      return "True";
    default: {
      std::string out;
      AppendQuoted(out, v.s);
      return out;
    }
  }
}

void ObjectToText(StreamCursor& c, std::string& out, int depth) {
  if (depth > kMaxObjectDepth) throw EError(kTooDeep);
  const std::string indent(static_cast<size_t>(depth) * 2, ' ');
  const std::string_view cls = c.Name();
  const std::string_view obj = c.Name();
  if (!IsIdentifier(cls)) throw EError(kBadFormat);
  out += indent + "object ";
  if (!obj.empty()) {
    if (IsIdentifier(obj))
      out += obj;
    else
      AppendQuoted(out, obj);
    out += ": ";
  }
  out += cls;
  out += '\n';
  for (std::string_view name = c.Name(); !name.empty(); name = c.Name()) {
    if (!IsIdentifier(name)) throw EError(kBadFormat);
    out += indent + "  ";
    out += name;
    out += " = ";
    out += ValueText(c.ReadValue());
    out += '\n';
  }
  while (true) {
    const size_t mark = c.pos;
    if (c.Byte() == 0) break;
    c.pos = mark;
    ObjectToText(c, out, depth + 1);
  }
  out += indent + "end\n";
}

}  // namespace

std::string ObjectBinaryToText(std::span<const uint8_t> binary) {
  size_t pos = 0;
  StreamCursor c{binary, pos};
  c.ReadSignature();
  std::string out;
  ObjectToText(c, out, 0);
  return out;
}

// ---- text to binary -------------------------------------------------------------------------

namespace {

class TextParser {
 public:
  explicit TextParser(std::string_view text) : text_(text) {}

  ByteStream Parse() {
    ByteStream out(kObjectStreamSignature, kObjectStreamSignature + 4);
    ParseObject(out, 0);
    return out;
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw EError("Line " + std::to_string(line_) + ": " + what);
  }

  void SkipBlanks() {
    while (pos_ < text_.size()) {
      const auto u = static_cast<unsigned char>(text_[pos_]);
      if (u == '\n') ++line_;
      if (u > ' ') break;
      ++pos_;
    }
  }
  bool AtEnd() {
    SkipBlanks();
    return pos_ >= text_.size();
  }
  char Peek() {
    SkipBlanks();
    return pos_ < text_.size() ? text_[pos_] : '\0';
  }
  static bool IdentStart(char ch) { return std::isalpha(static_cast<unsigned char>(ch)) || ch == '_'; }
  static bool IdentChar(char ch) { return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_'; }

  std::string_view Identifier() {
    if (!IdentStart(Peek())) Fail("Identifier expected");
    const size_t start = pos_;
    while (pos_ < text_.size() && IdentChar(text_[pos_])) ++pos_;
    return text_.substr(start, pos_ - start);
  }
  std::string_view PeekIdentifier() {
    if (!IdentStart(Peek())) return {};
    size_t end = pos_;
    while (end < text_.size() && IdentChar(text_[end])) ++end;
    return text_.substr(pos_, end - pos_);
  }
  void Expect(char ch) {
    if (Peek() != ch) Fail(std::string("'") + ch + "' expected");
    ++pos_;
  }
  void PutCheckedName(ByteStream& out, std::string_view name) {
    if (name.size() > 255) Fail("Name too long");
    PutName(out, name);
  }

  // One or more adjacent parts: 'quoted text' (with '' for a quote) or #code.
  std::string StringValue() {
    std::string s;
    while (pos_ < text_.size() && (text_[pos_] == '\'' || text_[pos_] == '#')) {
      if (text_[pos_] == '#') {
        ++pos_;
        const size_t start = pos_;
        while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) ++pos_;
        unsigned code = 0;
        auto r = std::from_chars(text_.data() + start, text_.data() + pos_, code);
        if (start == pos_ || r.ec != std::errc() || code > 255) Fail("Invalid character code");
        s += static_cast<char>(code);
        continue;
      }
      ++pos_;
      while (true) {
        if (pos_ >= text_.size() || text_[pos_] == '\n' || text_[pos_] == '\r') Fail("Unterminated string");
        if (text_[pos_] == '\'') {
          if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '\'') {
            s += '\'';
            pos_ += 2;
            continue;
          }
          ++pos_;
          break;
        }
        s += text_[pos_++];
      }
    }
    return s;
  }

  // A value ends at a blank, a line end or the end of the text.
  bool AtValueEnd() const { return pos_ >= text_.size() || static_cast<unsigned char>(text_[pos_]) <= ' '; }

  void PutNumber(ByteStream& out) {
    bool negative = false;
    if (text_[pos_] == '+' || text_[pos_] == '-') negative = text_[pos_++] == '-';
    if (pos_ < text_.size() && text_[pos_] == '$') {
      ++pos_;
      const size_t digits = pos_;
      while (pos_ < text_.size() && std::isxdigit(static_cast<unsigned char>(text_[pos_]))) ++pos_;
      uint32_t u = 0;
      auto r = std::from_chars(text_.data() + digits, text_.data() + pos_, u, 16);
      if (digits == pos_ || r.ec != std::errc() || !AtValueEnd()) Fail(kBadValue);
      out.push_back(kInt32);
      PutRaw(out, static_cast<int32_t>(negative ? 0u - u : u));
      return;
    }
    if (IdentStart(pos_ < text_.size() ? text_[pos_] : '\0')) {  // -INF
      const std::string_view word = Identifier();
      if (!SameLetters(word, "INF")) Fail(kBadValue);
      out.push_back(kDouble);
      PutRaw(out,
             negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity());
      return;
    }
    const size_t body = pos_;
    bool isFloat = false;
    auto digits = [&] {
      while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    };
    digits();
    if (pos_ < text_.size() && text_[pos_] == '.') {
      isFloat = true;
      ++pos_;
      digits();
    }
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
      isFloat = true;
      ++pos_;
      if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
      digits();
    }
    const size_t end = pos_;
    char suffix = 0;
    if (pos_ < text_.size() &&
        (text_[pos_] == 's' || text_[pos_] == 'S' || text_[pos_] == 'd' || text_[pos_] == 'D')) {
      suffix = static_cast<char>(std::tolower(static_cast<unsigned char>(text_[pos_++])));
      isFloat = true;
    }
    if (!AtValueEnd()) Fail(kBadValue);
    // from_chars takes no leading '+', so the sign is applied here.
    const char* first = text_.data() + body;
    const char* last = text_.data() + end;
    if (first == last) Fail(kBadValue);
    if (!isFloat) {
      int64_t v = 0;
      auto r = std::from_chars(first, last, v);
      if (r.ec == std::errc() && r.ptr == last) {
        if (negative) v = -v;
        if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) {
          out.push_back(kInt32);
          PutRaw(out, static_cast<int32_t>(v));
          return;
        }
      }
    }
    if (suffix == 's') {
      float f = 0;
      auto r = std::from_chars(first, last, f);
      if (r.ec != std::errc() || r.ptr != last) Fail(kBadValue);
      out.push_back(kSingle);
      PutRaw(out, negative ? -f : f);
      return;
    }
    double d = 0;
    auto r = std::from_chars(first, last, d);
    if (r.ec != std::errc() || r.ptr != last) Fail(kBadValue);
    out.push_back(suffix == 'd' ? kDateTime : kDouble);
    PutRaw(out, negative ? -d : d);
  }

  void ParseValue(ByteStream& out) {
    const char ch = Peek();
    if (ch == '\'' || ch == '#') {
      PutString(out, StringValue());
      return;
    }
    if (std::isdigit(static_cast<unsigned char>(ch)) || ch == '-' || ch == '+' || ch == '$' || ch == '.') {
      PutNumber(out);
      return;
    }
    if (IdentStart(ch)) {
      const std::string_view word = Identifier();
      if (SameLetters(word, "True")) {
        out.push_back(kTrue);
      } else if (SameLetters(word, "False")) {
        out.push_back(kFalse);
      } else if (SameLetters(word, "INF") || SameLetters(word, "NAN")) {
        out.push_back(kDouble);
        PutRaw(out, SameLetters(word, "INF") ? std::numeric_limits<double>::infinity()
                                             : std::numeric_limits<double>::quiet_NaN());
      } else {
        Fail(kBadValue);
      }
      return;
    }
    if (ch == '\0') Fail("Unexpected end of text");
    Fail(kBadValue);
  }

  void ParseObject(ByteStream& out, int depth) {
    if (depth > kMaxObjectDepth) Fail(kTooDeep);
    if (AtEnd()) Fail("Unexpected end of text");
    if (!SameLetters(PeekIdentifier(), "object")) Fail("'object' expected");
    Identifier();
    std::string name;
    std::string cls;
    if (Peek() == '\'' || Peek() == '#') {
      name = StringValue();
      Expect(':');
      cls = Identifier();
    } else {
      cls = Identifier();
      if (Peek() == ':') {
        ++pos_;
        name = cls;
        cls = Identifier();
      }
    }
    PutCheckedName(out, cls);
    PutCheckedName(out, name);
    while (true) {
      const std::string_view word = PeekIdentifier();
      if (word.empty()) {
        if (AtEnd()) Fail("Unexpected end of text");
        Fail("Identifier expected");
      }
      if (SameLetters(word, "object") || SameLetters(word, "end")) break;
      PutCheckedName(out, Identifier());
      Expect('=');
      ParseValue(out);
    }
    out.push_back(0);
    while (SameLetters(PeekIdentifier(), "object")) ParseObject(out, depth + 1);
    if (!SameLetters(PeekIdentifier(), "end")) {
      if (AtEnd()) Fail("Unexpected end of text");
      Fail("'end' expected");
    }
    Identifier();
    out.push_back(0);
  }

  std::string_view text_;
  size_t pos_ = 0;
  int line_ = 1;
};

}  // namespace

ByteStream ObjectTextToBinary(std::string_view text) { return TextParser(text).Parse(); }

}  // namespace tarvo::platform
