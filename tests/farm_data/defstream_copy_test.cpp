// Assign copies a tree straight from the class property lists; whatever it does must equal writing
// the source to a stream and reading that into the destination, in every case the stream treats
// in its own way.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "farm/data/defstream.h"
#include "platform/object_stream.h"

// clang-format off
#define TCopyRoot_PROPS(PROP_) \
  PROP_(Text, Title, 0, 0) \
  PROP_(Int32, Count, 0, 0) \
  PROP_(Int32, Mode, 1, 7) \
  PROP_(Double, Area, 0, 0) \
  PROP_(Single, Ratio, 0, 0) \
  PROP_(DateTime, Saved, 0, 0) \
  PROP_(Bool, Active, 0, 0) \
  PROP_(Bool, Open, 1, 1)
#define TCopyLeaf_PROPS(PROP_) \
  PROP_(Int32, Value, 0, 0) \
  PROP_(Double, Weight, 0, 0)
#define TCopyUnlisted_PROPS(PROP_) PROP_(Int32, Value, 0, 0)
#define TCopyCased_PROPS(PROP_) \
  PROP_(Int32, Level, 0, 0) \
  PROP_(Int32, level, 0, 0)
// clang-format on

namespace tarvo::farm::copy_test {

class TCopyRoot : public TDefinedStream {
  TARVO_CLASS(TCopyRoot)
 public:
  explicit TCopyRoot(platform::TComponent* owner) : TDefinedStream(owner) { Open = true; }
  TARVO_FIELDS(TCopyRoot_PROPS)
};
class TCopyLeaf : public TDefinedStream {
  TARVO_CLASS(TCopyLeaf)
 public:
  explicit TCopyLeaf(platform::TComponent* owner) : TDefinedStream(owner) { Weight = 2.5; }
  TARVO_FIELDS(TCopyLeaf_PROPS)
};
// Never registered: a reader does not know it.
class TCopyUnlisted : public TDefinedStream {
  TARVO_CLASS(TCopyUnlisted)
 public:
  explicit TCopyUnlisted(platform::TComponent* owner) : TDefinedStream(owner) {}
  TARVO_FIELDS(TCopyUnlisted_PROPS)
};
// Two names that a reader, matching names in any case, cannot tell apart.
class TCopyCased : public TDefinedStream {
  TARVO_CLASS(TCopyCased)
 public:
  explicit TCopyCased(platform::TComponent* owner) : TDefinedStream(owner) {}
  TARVO_FIELDS(TCopyCased_PROPS)
};

TARVO_DEFINE_CLASS(TCopyRoot, TDefinedStream, TCopyRoot_PROPS)
TARVO_DEFINE_CLASS(TCopyLeaf, TDefinedStream, TCopyLeaf_PROPS)
TARVO_DEFINE_CLASS(TCopyUnlisted, TDefinedStream, TCopyUnlisted_PROPS)
TARVO_DEFINE_CLASS(TCopyCased, TDefinedStream, TCopyCased_PROPS)

namespace {

// The tree in text form, with each node's parent link, LoadError and the values a stream leaves
// out (so that a kept destination value shows).
std::string Describe(const TDefinedStream& node) {
  std::string out;
  std::function<void(const TDefinedStream&, int)> walk = [&](const TDefinedStream& n, int depth) {
    out += std::string(static_cast<size_t>(depth) * 2, ' ') + n.ClassName() + " '" + n.ComponentName + "'";
    out += n.LoadError ? " LoadError" : "";
    if (depth > 0) out += n.Parent == n.Owner() ? " parent ok" : " parent WRONG";
    if (const auto* r = dynamic_cast<const TCopyRoot*>(&n))
      out += " Title=" + r->Title + " Count=" + std::to_string(r->Count) + " Mode=" + std::to_string(r->Mode) +
             " Area=" + std::to_string(r->Area) + (std::signbit(r->Area) ? "(neg)" : "") +
             " Ratio=" + std::to_string(r->Ratio) + " Saved=" + std::to_string(r->Saved) +
             " Active=" + std::to_string(r->Active) + " Open=" + std::to_string(r->Open);
    if (const auto* l = dynamic_cast<const TCopyLeaf*>(&n))
      out += " Value=" + std::to_string(l->Value) + " Weight=" + std::to_string(l->Weight);
    if (const auto* u = dynamic_cast<const TCopyUnlisted*>(&n)) out += " Value=" + std::to_string(u->Value);
    if (const auto* c = dynamic_cast<const TCopyCased*>(&n))
      out += " Level=" + std::to_string(c->Level) + " level=" + std::to_string(c->level);
    out += '\n';
    for (int k = 0; k < n.ChildCount(); ++k) walk(*n.GetChild(k), depth + 1);
  };
  walk(node, 0);
  return out;
}

void StreamCopy(const TDefinedStream& source, TDefinedStream& destination) {
  std::vector<uint8_t> stream;
  platform::WriteObjectStream(stream, source, "");
  destination.LoadFromStream(stream);
}

void FillSource(TCopyRoot& root) {
  root.Title = "source";
  root.Count = 0;  // no declared default: written, so it overwrites
  root.Mode = 7;   // at its declared default: left out, the destination keeps its own
  root.Area = -0.0;
  root.Ratio = 0.25f;
  root.Saved = 45000.5;
  root.Active = true;
  root.Open = false;
  auto* leaf = root.AddNewChild<TCopyLeaf>();
  leaf->ComponentName = "first";
  leaf->Value = 3;
  leaf->Weight = 0.0;  // left out: the new leaf keeps the 2.5 its constructor gives
  auto* inner = leaf->AddNewChild<TCopyLeaf>();
  inner->Value = -1;
  inner->Weight = 1e-300;
}

void FillDestination(TCopyRoot& root) {
  root.Title = "kept?";
  root.Count = 9;
  root.Mode = 2;
  root.Area = 5.0;
  root.LoadError = true;
  root.AddNewChild<TCopyLeaf>()->Value = 99;  // replaced by the copy
}

struct CopyCase {
  const char* name;
  std::function<void(TCopyRoot&)> source;   // adds to the filled source
  bool intoOwnChild;                        // the destination is a child of the source
};

class DefinedStreamCopy : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterDefstreamClasses();
    for (const ClassInfo* c : {&TCopyRoot::StaticClass(), &TCopyLeaf::StaticClass(), &TCopyCased::StaticClass()})
      platform::RegisterClass(*c);
  }
};

TEST_F(DefinedStreamCopy, AssignGivesWhatAStreamGives) {
  const CopyCase cases[] = {
      {"plain tree", [](TCopyRoot&) {}, false},
      {"child of an unregistered class", [](TCopyRoot& r) { r.AddNewChild<TCopyUnlisted>()->Value = 4; }, false},
      {"names equal but for case",
       [](TCopyRoot& r) {
         auto* c = r.AddNewChild<TCopyCased>();
         c->Level = 1;
         c->level = 2;
       },
       false},
      {"not-a-number and a large single",
       [](TCopyRoot& r) {
         r.Saved = std::numeric_limits<double>::quiet_NaN();
         r.Ratio = 3e38f;
       },
       false},
      {"into a child of its own", [](TCopyRoot&) {}, true},
  };
  for (const CopyCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string results[2];
    for (int route = 0; route < 2; ++route) {
      TCopyRoot source(nullptr);
      FillSource(source);
      c.source(source);
      TCopyRoot holder(nullptr);
      TCopyRoot* destination = c.intoOwnChild ? source.AddNewChild<TCopyRoot>() : &holder;
      FillDestination(*destination);
      if (route == 0)
        destination->Assign(source);
      else
        StreamCopy(source, *destination);
      results[route] = Describe(*destination);
    }
    EXPECT_EQ(results[0], results[1]);
  }
}

}  // namespace
}  // namespace tarvo::farm::copy_test
