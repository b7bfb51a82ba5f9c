/*
 * Takes component trees through the object stream and its text form. WriteObjectStream turns a
 * tree into bytes, ObjectBinaryToText and ObjectTextToBinary convert between bytes and text, and
 * ObjectReader fills a component from the bytes. Two small classes supply the published
 * properties. The converters are given no class, so unknown property and class names come to light
 * only when a reader meets them, while syntax errors already stop the text conversion.
 */
#include "platform/object_stream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/component.h"
#include "platform/error.h"

// clang-format off
#define TStreamNode_PROPS(PROP_) \
  PROP_(Text, Caption, 0, 0) \
  PROP_(Int32, Number, 0, 0) \
  PROP_(Double, Amount, 0, 0) \
  PROP_(Single, Share, 0, 0) \
  PROP_(DateTime, When, 0, 0) \
  PROP_(Bool, Flag, 0, 0)
// Number appears here again with another kind than in TStreamNode_PROPS; the tests on redeclared
// properties depend on that clash.
#define TStreamHeir_PROPS(PROP_) \
  PROP_(Int32, Extra, 0, 0) \
  PROP_(Text, Number, 0, 0)
// clang-format on

namespace tarvo::platform::stream_test {

// Has one published property for each value kind under test; Tag and ComponentName come from
// TComponent.
class TStreamNode : public TComponent {
  TARVO_CLASS(TStreamNode)
 public:
  explicit TStreamNode(TComponent* owner) : TComponent(owner) {}
  TARVO_FIELDS(TStreamNode_PROPS)
};
// Takes the same list as TARVO_FIELDS in the class, so a property is added or changed in one
// place.
TARVO_DEFINE_CLASS(TStreamNode, TComponent, TStreamNode_PROPS)

// Redeclares Number (as a text) the way descendants redeclare Name.
class TStreamHeir : public TStreamNode {
  TARVO_CLASS(TStreamHeir)
 public:
  explicit TStreamHeir(TComponent* owner) : TStreamNode(owner) {}
  TARVO_FIELDS(TStreamHeir_PROPS)
};
TARVO_DEFINE_CLASS(TStreamHeir, TStreamNode, TStreamHeir_PROPS)

namespace {

// Gives the message of the conversion error, or a fixed text when there is none, so that wrongly
// accepted input shows up as a plain mismatch in the comparison.
std::string TextError(std::string_view text) {
  try {
    ObjectTextToBinary(text);
  } catch (const EError& e) {
    return e.what();
  }
  return "(no error)";
}

// The s and d endings mark Single and DateTime values. ObjectTextToBinary sees only the text, so
// without them it could not give back the same bytes. In the child, the zero Amount, Share and
// When are left out.
TEST(ObjectStream, TextFormWritesEachValueKindReadably) {
  TStreamNode root(nullptr);
  root.Caption = "it's\r\nhere";
  root.Number = -3;
  root.Amount = 2.5;
  root.Share = 0.25f;
  root.When = 45000;
  root.Flag = true;
  root.Tag = 1;
  // The child is reached through its owner: root is all that the writer gets, and the child comes
  // out nested inside it.
  auto* child = new TStreamNode(&root);
  child->ComponentName = "Named";
  child->Caption = std::string(1, 'x');  // (a one-letter literal here trips a false -Wrestrict in GCC 12)
  ByteStream binary;
  WriteObjectStream(binary, root, "");
  EXPECT_EQ(ObjectBinaryToText(binary),
            "object TStreamNode\n"
            "  Tag = 1\n"
            "  Caption = 'it''s'#13#10'here'\n"
            "  Number = -3\n"
            "  Amount = 2.5\n"
            "  Share = 0.25s\n"
            "  When = 45000.0d\n"
            "  Flag = True\n"
            "  object Named: TStreamNode\n"
            "    Caption = 'x'\n"
            "    Number = 0\n"  // integers and Booleans without a declared default are always written
            "    Flag = False\n"
            "  end\n"
            "end\n");
  // And the text gives back the same bytes.
  EXPECT_EQ(ObjectTextToBinary(ObjectBinaryToText(binary)), binary);
}

// Number keeps index 2, its place in TStreamNode, but has the heir's kind, Text; only Extra goes
// to the end.
TEST(ObjectStream, RedeclaredPropertyTakesTheAncestorsPlace) {
  std::vector<std::string> names;
  for (const PropInfo* p : PublishedProperties(TStreamHeir::StaticClass())) names.push_back(p->name);
  EXPECT_EQ(names, (std::vector<std::string>{"Tag", "Caption", "Number", "Amount", "Share", "When", "Flag",
                                             "Extra"}));
  EXPECT_EQ(PublishedProperties(TStreamHeir::StaticClass())[2]->kind, PropKind::Text);
  // Compares addresses: repeated calls must return the same list, not an equal copy.
  EXPECT_EQ(&PublishedProperties(TStreamHeir::StaticClass()),
            &PublishedProperties(TStreamHeir::StaticClass()));

  TStreamHeir heir(nullptr);
  heir.Number = "seven";
  ByteStream binary;
  WriteObjectStream(binary, heir, "");
  // Number and Flag are neighbours here because Amount, Share and When are zero and therefore not
  // written.
  EXPECT_NE(ObjectBinaryToText(binary).find("  Number = 'seven'\n  Flag = False\n  Extra = 0\n"),
            std::string::npos);
}

TEST(ObjectStream, TextFormAcceptsTheOtherSpellingsOfValues) {
  // The tests that read a stream register the class themselves, so each can run alone and in any
  // order.
  RegisterClass(TStreamNode::StaticClass());
  // Mixes all three line ends, upper-case keywords, a quoted object name and an END with no line
  // end after it. The caption joins its pieces without a separator: #65 is A, then b, then #67 is
  // C.
  const ByteStream binary = ObjectTextToBinary(
      "OBJECT 'a name': TStreamNode\r\n"
      "  Number = $1F\r"
      "  Amount = -1.5E2\n"
      "  Share = +3\n"
      "  Flag = false\n"
      "  Caption = #65'b'#67\n"
      "END");
  TStreamNode node(nullptr);
  ObjectReader reader(binary);
  reader.ReadRoot(node);
  EXPECT_EQ(node.Number, 31);
  EXPECT_EQ(node.Amount, -150);
  EXPECT_EQ(node.Share, 3.0f);  // an integer value is taken by a float property
  EXPECT_FALSE(node.Flag);
  EXPECT_EQ(node.Caption, "AbC");
  // The reader must stop exactly behind the root object, with no byte left over.
  EXPECT_EQ(reader.Position(), binary.size());
}

TEST(ObjectStream, MalformedTextNamesItsLine) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"", "Line 1: Unexpected end of text"},
      {"thing TStreamNode\nend", "Line 1: 'object' expected"},
      {"object 5\nend", "Line 1: Identifier expected"},
      {"object TStreamNode\n  Number = $1FG\nend", "Line 2: Invalid property value"},
      {"object TStreamNode\n  Number 5\nend", "Line 2: '=' expected"},
      {"object TStreamNode\n  Caption = 'open\nend", "Line 2: Unterminated string"},
      {"object TStreamNode\n  Caption = #999\nend", "Line 2: Invalid character code"},
      {"object TStreamNode\n\n  Number = maybe\nend", "Line 3: Invalid property value"},
      {"object TStreamNode\n  Number = 1.2.3\nend", "Line 2: Invalid property value"},
      {"object TStreamNode\n  object TStreamNode\n  end\n", "Line 4: Unexpected end of text"},
  };
  for (const Case& c : cases) EXPECT_EQ(TextError(c.text), c.message) << c.text;
}

TEST(ObjectStream, DeepNestingIsRefusedNotRecursedWithoutBound) {
  std::string text;
  // Runs from 0 through kMaxObjectDepth + 1, which opens kMaxObjectDepth + 2 objects and closes
  // none. The message is checked because running out of text would be an error too.
  for (int k = 0; k <= kMaxObjectDepth + 1; ++k) text += "object TStreamNode\n";
  EXPECT_NE(TextError(text).find("Stream nesting too deep"), std::string::npos);

  ByteStream binary(kObjectStreamSignature, kObjectStreamSignature + 4);
  for (int k = 0; k <= kMaxObjectDepth + 1; ++k) {
    // The length of the class name, which must match the eleven letters that follow.
    binary.push_back(11);
    binary.insert(binary.end(), {'T', 'S', 't', 'r', 'e', 'a', 'm', 'N', 'o', 'd', 'e'});
    binary.push_back(0);  // no name
    binary.push_back(0);  // no properties
  }
  RegisterClass(TStreamNode::StaticClass());
  TStreamNode node(nullptr);
  ObjectReader reader(binary);
  EXPECT_THROW(reader.ReadRoot(node), EError);
  // Converting to text walks the nested objects without an ObjectReader, so the depth limit has to
  // hold there as well.
  EXPECT_THROW(ObjectBinaryToText(binary), EError);
}

TEST(ObjectStream, UnhandledUnknownNamesRaiseTheirMessage) {
  RegisterClass(TStreamNode::StaticClass());
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"object TStreamNode\n  Missing = 1\nend", "Property Missing does not exist"},
      {"object TStreamNode\n  object TMissing\n  end\nend", "Class TMissing not found"},
      {"object TStreamNode\n  Flag = 1\nend", "Invalid property value"},
  };
  // Each text converts without error; it is ReadRoot that raises. A Bool property does not take
  // the integer 1, although a Single property takes an integer value.
  for (const Case& c : cases) {
    const ByteStream binary = ObjectTextToBinary(c.text);
    TStreamNode node(nullptr);
    ObjectReader reader(binary);
    try {
      reader.ReadRoot(node);
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const EError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

TEST(ObjectStream, NonFiniteValuesSurviveTheTextForm) {
  TStreamNode node(nullptr);
  node.Amount = -std::numeric_limits<double>::infinity();
  ByteStream binary;
  WriteObjectStream(binary, node, "");
  const std::string text = ObjectBinaryToText(binary);
  EXPECT_NE(text.find("Amount = -INF"), std::string::npos);
  EXPECT_EQ(ObjectTextToBinary(text), binary);
}

}  // namespace
}  // namespace tarvo::platform::stream_test
