/*
 * Puts trees of property-carrying nodes through child look-up, ownership changes, clearing,
 * sorting, copying, and saving and loading, and compares the results with known values. A small
 * family of node classes is declared through property-list macros, and the fixture registers them
 * before each test so that names found in streams lead back to classes. Fill builds one reference
 * tree and ExpectSameTree checks it, so a round trip is Fill on one root, a save, a load into
 * another root, and the check there. Failing calls go through ErrorOf, which turns a raised EError
 * into its message text.
 */
#include "farm/data/defstream.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "farm/data/UDataFertiliser.h"
#include "farm/data/UdataBlock.h"
#include "farm/data/UdataMonthlyData.h"
#include "platform/error.h"
#include "platform/object_stream.h"
#include "tests/support/work_dir.h"

// A small tree of classes with one property of every kind, so that every value type and the
// declared-default rule take part in the round trips.
// clang-format off
#define TTreeRoot_PROPS(PROP_) \
  PROP_(Text, Title, 0, 0) \
  PROP_(Int32, Count, 0, 0) \
  PROP_(Int32, Mode, 1, 7) \
  PROP_(Double, Area, 0, 0) \
  PROP_(Single, Ratio, 0, 0) \
  PROP_(DateTime, Saved, 0, 0) \
  PROP_(Bool, Active, 0, 0)
// The property called Name is streamed like the others but left out of the property list, so a
// branch lists Weight alone; the property-list test counts on that.
#define TTreeBranch_PROPS(PROP_) \
  PROP_(Text, Name, 0, 0) \
  PROP_(Double, Weight, 0, 0)
#define TTreeLeaf_PROPS(PROP_) \
  PROP_(Int32, Value, 0, 0) \
  PROP_(Text, Label, 0, 0)
// Only the class's own property stands here. Value and Label come from TTreeLeaf through the
// ancestor named in TARVO_DEFINE_CLASS.
#define TTreeSpecialLeaf_PROPS(PROP_) \
  PROP_(Bool, Special, 0, 0)
// clang-format on

namespace tarvo::farm::tree_test {

class TTreeRoot : public TDefinedStream {
  TARVO_CLASS(TTreeRoot)
 public:
  explicit TTreeRoot(platform::TComponent* owner) : TDefinedStream(owner) {}
  // Mode is the only property with a declared default, 7. A Mode of 7 is left out of a stream,
  // whereas a Count of 0 is written because Count declares no default.
  TARVO_FIELDS(TTreeRoot_PROPS)
};
class TTreeBranch : public TDefinedStream {
  TARVO_CLASS(TTreeBranch)
 public:
  explicit TTreeBranch(platform::TComponent* owner) : TDefinedStream(owner) {}
  TARVO_FIELDS(TTreeBranch_PROPS)
};
class TTreeLeaf : public TDefinedStream {
  TARVO_CLASS(TTreeLeaf)
 public:
  explicit TTreeLeaf(platform::TComponent* owner) : TDefinedStream(owner) {}
  TARVO_FIELDS(TTreeLeaf_PROPS)
};
// Descends from TTreeLeaf so that look-ups by class, property lists and clearing can be checked on
// a node with inherited properties.
class TTreeSpecialLeaf : public TTreeLeaf {
  TARVO_CLASS(TTreeSpecialLeaf)
 public:
  explicit TTreeSpecialLeaf(platform::TComponent* owner) : TTreeLeaf(owner) {}
  TARVO_FIELDS(TTreeSpecialLeaf_PROPS)
};
// Exists to be refused: creating it by template or from a stream must raise the abstract-class
// message. It is registered all the same, so that a stream naming it gets that message and is not
// skipped as an unknown class.
class TTreeAbstract : public TDefinedStream {
  TARVO_CLASS(TTreeAbstract)
 public:
  explicit TTreeAbstract(platform::TComponent* owner) : TDefinedStream(owner) {}
};
// The define macro takes a property list even for a class without properties, so the list is
// empty.
#define TTreeAbstract_PROPS(PROP_)

// The second argument has to repeat the C++ base class. TTreeSpecialLeaf names TTreeLeaf, and
// look-ups by TTreeLeaf are expected to find it.
TARVO_DEFINE_CLASS(TTreeRoot, TDefinedStream, TTreeRoot_PROPS)
TARVO_DEFINE_CLASS(TTreeBranch, TDefinedStream, TTreeBranch_PROPS)
TARVO_DEFINE_CLASS(TTreeLeaf, TDefinedStream, TTreeLeaf_PROPS)
TARVO_DEFINE_CLASS(TTreeSpecialLeaf, TTreeLeaf, TTreeSpecialLeaf_PROPS)
TARVO_DEFINE_ABSTRACT_CLASS(TTreeAbstract, TDefinedStream, TTreeAbstract_PROPS)

namespace {

using platform::EError;

// Runs before each test, so within one process the same classes are registered repeatedly and
// registration has to accept that.
void RegisterTreeClasses() {
  RegisterDefstreamClasses();
  for (const ClassInfo* c :
       {&TTreeRoot::StaticClass(), &TTreeBranch::StaticClass(), &TTreeLeaf::StaticClass(),
        &TTreeSpecialLeaf::StaticClass(), &TTreeAbstract::StaticClass(), &TBlockV6::StaticClass(),
        &TBlockMonthV6::StaticClass(), &TCropBlockMonthV6::StaticClass(), &THortBlockMonthV6::StaticClass()})
    platform::RegisterClass(*c);
}

// Gives the message of the EError raised by the action. The fixed text for a quiet return makes a
// missing error show up as a readable mismatch, and exceptions of other types pass through and
// fail the test.
std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const EError& e) {
    // The text is copied into the returned string before the exception object goes away.
    return e.what();
  }
  return "(no error)";
}

class DefinedStreamTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterTreeClasses(); }

  // Root (all kinds set) -> two branches -> leaves; the second branch has a leaf of a
  // descendant class between two plain leaves.
  static void Fill(TTreeRoot& root) {
    // Both kinds of quote mark are in the title because the text form has to quote it and get it
    // back unchanged.
    root.Title = "A farm, with 'quotes' and \"double quotes\"";
    root.Count = -42;
    // Differs from the declared default 7; a 7 here would be left out of the stream and the load
    // could not restore it.
    root.Mode = 3;
    root.Area = 123.456789012345;
    // 0.1 has no exact binary form, so the text form must carry enough digits to give back the
    // identical float; the check uses plain equality.
    root.Ratio = 0.1f;
    root.Saved = 45000.25;
    root.Active = true;
    auto* b1 = root.AddNewChild<TTreeBranch>();
    b1->Name = "Block 1";
    // Tiny but not zero: a writer that treated it as zero would leave it out, and the text form
    // needs an exponent for it.
    b1->Weight = 1e-300;
    b1->AddNewChild<TTreeLeaf>()->Value = 1;
    auto* b2 = root.AddNewChild<TTreeBranch>();
    // The double space, tab and line break must survive the line-based text form, where a raw line
    // break would end the property.
    b2->Name = "Block  two\twith\r\nline end";
    auto* l2 = b2->AddNewChild<TTreeLeaf>();
    l2->Value = 2;
    l2->Label = "x";
    // Sits between two plain leaves so that a load which restored the base class, or changed the
    // order, would be noticed.
    auto* s = b2->AddNewChild<TTreeSpecialLeaf>();
    s->Value = 3;
    s->Special = true;
    b2->AddNewChild<TTreeLeaf>()->Value = 4;
  }

  static void ExpectSameTree(const TTreeRoot& root) {
    EXPECT_EQ(root.Title, "A farm, with 'quotes' and \"double quotes\"");
    EXPECT_EQ(root.Count, -42);
    EXPECT_EQ(root.Mode, 3);
    EXPECT_EQ(root.Area, 123.456789012345);
    EXPECT_EQ(root.Ratio, 0.1f);
    EXPECT_EQ(root.Saved, 45000.25);
    EXPECT_TRUE(root.Active);
    // An ASSERT leaves only this helper, not the calling test. The counts are asserted so that the
    // look-ups below do not ask for children that are absent.
    ASSERT_EQ(root.ChildCount(), 2);
    auto* b1 = dynamic_cast<TTreeBranch*>(root.GetChild(0));
    auto* b2 = dynamic_cast<TTreeBranch*>(root.GetChild(1));
    ASSERT_NE(b1, nullptr);
    ASSERT_NE(b2, nullptr);
    EXPECT_EQ(b1->Parent, &root);
    EXPECT_EQ(b2->Parent, &root);
    EXPECT_EQ(b1->Name, "Block 1");
    EXPECT_EQ(b1->Weight, 1e-300);
    EXPECT_EQ(b2->Name, "Block  two\twith\r\nline end");
    ASSERT_EQ(b1->ChildCount(), 1);
    ASSERT_EQ(b2->ChildCount(), 3);
    const char* classes[] = {"TTreeLeaf", "TTreeSpecialLeaf", "TTreeLeaf"};
    for (int k = 0; k < 3; ++k) {
      auto* leaf = static_cast<TTreeLeaf*>(b2->GetChild(k));
      EXPECT_STREQ(leaf->ClassName(), classes[k]);
      // Fill gave the three leaves 2, 3 and 4 in order, so k = 0 expects 2 and k = 2 expects 4.
      // This checks order and values together.
      EXPECT_EQ(leaf->Value, k + 2);
      EXPECT_EQ(leaf->Parent, b2);
      // Parent and owner are checked separately because a loaded node must have both links set to
      // the same branch.
      EXPECT_EQ(leaf->Owner(), b2);
    }
    EXPECT_EQ(static_cast<TTreeLeaf*>(b2->GetChild(0))->Label, "x");
    EXPECT_TRUE(static_cast<TTreeSpecialLeaf*>(b2->GetChild(1))->Special);
    EXPECT_EQ(static_cast<TTreeLeaf*>(b1->GetChild(0))->Parent, b1);
  }
};

TEST_F(DefinedStreamTest, ChildLookupCountsDescendantsAndReportsBadIndexes) {
  TTreeRoot root(nullptr);
  // The component name becomes the first part of the out-of-bounds message, before the class name
  // and the index.
  root.ComponentName = "Farm";
  EXPECT_EQ(ChildCountOfClass<TTreeLeaf>(&root), 0);
  EXPECT_EQ(ErrorOf([&] { ChildOfClass<TTreeLeaf>(&root, 0); }), "Index out of bounds: Farm.TTreeLeaf (0)");

  auto* first = root.AddNewChild<TBlockMonthV6>();
  // Placed between two TBlockMonthV6 children and not counted as one of them, so index 1 of that
  // class must give the third child.
  root.AddNewChild<TCropBlockMonthV6>();
  auto* third = root.AddNewChild<TBlockMonthV6>();
  auto* special = root.AddNewChild<TTreeSpecialLeaf>();
  auto* leaf = root.AddNewChild<TTreeLeaf>();
  EXPECT_EQ(ChildCountOfClass<TBlockMonthV6>(&root), 2);
  EXPECT_EQ(ChildOfClass<TBlockMonthV6>(&root, 0), first);
  EXPECT_EQ(ChildOfClass<TBlockMonthV6>(&root, 1), third);
  // The special leaf counts as a TTreeLeaf. Indexes run over the matching children in child order,
  // so children 3 and 4 become 0 and 1.
  EXPECT_EQ(ChildCountOfClass<TTreeLeaf>(&root), 2);
  EXPECT_EQ(ChildOfClass<TTreeLeaf>(&root, 0), special);
  EXPECT_EQ(ChildOfClass<TTreeLeaf>(&root, 1), leaf);
  // Each child descends from TDefinedStream, so asking for that class counts all five.
  EXPECT_EQ(ChildCountOfClass<TDefinedStream>(&root), 5);

  struct Case {
    int index;
    const char* message;
  } cases[] = {
      {-1, "Index out of bounds: Farm.TBlockMonthV6 (-1)"},
      {2, "Index out of bounds: Farm.TBlockMonthV6 (2)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ErrorOf([&] { ChildOfClass<TBlockMonthV6>(&root, c.index); }), c.message);
  // Nodes made by AddNewChild have no component name.
  EXPECT_EQ(ErrorOf([&] { ChildOfClass<TTreeLeaf>(first, 0); }), "Index out of bounds: .TTreeLeaf (0)");
}

// Look-ups keep what they found until the children change: after each kind of change, every
// class asked for gives what a walk over the children gives. A short list asked for one class is
// walked, a list asked for several classes in turn or too long to walk is indexed, so each way is
// followed through the same changes.
TEST_F(DefinedStreamTest, ChildLookupFollowsEveryChangeOfTheChildren) {
  // The classes overlap on purpose: a special leaf matches three of them. TBlockMonthV6 has no
  // child until the last change, so the empty result is checked as well.
  const std::vector<const ClassInfo*> severalClasses = {
      &TTreeLeaf::StaticClass(), &TTreeSpecialLeaf::StaticClass(), &TTreeBranch::StaticClass(),
      &TDefinedStream::StaticClass(), &TBlockMonthV6::StaticClass()};
  struct Way {
    const char* name;
    int branchesFirst;  // branches the list starts with
    std::vector<const ClassInfo*> asked;
  } ways[] = {
      {"a short list asked for several classes", 0, severalClasses},
      {"a short list asked for one class", 0, {&TTreeLeaf::StaticClass()}},
      {"a long list asked for several classes", 12, severalClasses},
      {"a long list asked for one class", 12, {&TTreeLeaf::StaticClass()}},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    TTreeRoot root(nullptr);
    for (int k = 0; k < way.branchesFirst; ++k) root.AddNewChild<TTreeBranch>();
    // Compares the look-ups with a plain walk over the children. Each call also leaves the look-up
    // with whatever it keeps, so the next change meets results gathered from the older list.
    auto expectLikeAWalk = [&](const char* after) {
      for (const ClassInfo* cls : way.asked) {
        std::vector<TDefinedStream*> walked;
        for (int k = 0; k < root.ChildCount(); ++k)
          if (root.GetChild(k)->InheritsFrom(*cls)) walked.push_back(root.GetChild(k));
        // The count is asserted first because the indexes asked for below are valid only if both
        // sides agree on it.
        ASSERT_EQ(ChildCountOfClass(&root, *cls), static_cast<int>(walked.size())) << after << " " << cls->name;
        for (size_t k = 0; k < walked.size(); ++k)
          EXPECT_EQ(ChildOfClass(&root, *cls, static_cast<int>(k)), walked[k]) << after << " " << cls->name;
      }
    };
    // The changes add up on one root, so their order matters. The fixed indexes need enough
    // children: a list that starts empty holds 7 (2 + 2 + 1 + 2) when children 0 and 3 are
    // exchanged and child 4 is moved to 1.
    struct Change {
      const char* name;
      std::function<void()> apply;
    } changes[] = {
        {"appending leaves", [&] { root.AddNewChild<TTreeLeaf>(), root.AddNewChild<TTreeLeaf>(); }},
        {"appending other classes", [&] { root.AddNewChild<TTreeBranch>(), root.AddNewChild<TTreeSpecialLeaf>(); }},
        {"appending a leaf after them", [&] { root.AddNewChild<TTreeLeaf>(); }},
        {"making room for many more children", [&] { root.ReserveComponents(root.ComponentCount() + 100); }},
        {"appending more leaves", [&] { root.AddNewChild<TTreeSpecialLeaf>(), root.AddNewChild<TTreeLeaf>(); }},
        {"exchanging two children", [&] { root.ExchangeComponents(0, 3); }},
        {"moving a child", [&] { root.MoveComponent(4, 1); }},
        {"re-adding a child to its owner", [&] { root.AddChild(root.GetChild(0)); }},
        {"deleting a child", [&] { root.GetChild(2)->Delete(); }},
        {"removing without freeing", [&] {
           // Fetched before the removal, because afterwards index 0 means another child.
           platform::TComponent* leaf = root.Component(0);
           root.RemoveComponent(leaf);
           // Removing a component hands it back without freeing it, so the test has to delete it.
           delete leaf;
         }},
        {"deleting a class", [&] { DeleteChildrenOfClasses(&root, {&TTreeLeaf::StaticClass()}); }},
        {"appending after a deletion", [&] { root.AddNewChild<TTreeSpecialLeaf>(); }},
        {"clearing the children", [&] { root.ClearChildren(); }},
        {"appending to an empty list", [&] { root.AddNewChild<TBlockMonthV6>(); }},
    };
    // Asked once before the first change, so that this change already meets kept results.
    expectLikeAWalk("no change");
    for (const Change& change : changes) {
      change.apply();
      expectLikeAWalk(change.name);
    }
  }
}

TEST_F(DefinedStreamTest, ChildrenKnowTheirParentAndAreFreedWithIt) {
  TTreeRoot root(nullptr);
  auto* branch = root.AddNewChild<TTreeBranch>();
  EXPECT_EQ(branch->Parent, &root);
  EXPECT_EQ(branch->Owner(), &root);
  // The class name is matched without regard to case: all lower case still finds TTreeLeaf.
  auto* byName = root.AddNewChildByName("ttreeleaf");
  EXPECT_STREQ(byName->ClassName(), "TTreeLeaf");
  EXPECT_EQ(byName->Parent, &root);
  // The refused creations here and below must leave no half-made child behind; the count of 2
  // further down would show one.
  EXPECT_EQ(ErrorOf([&] { root.AddNewChildByName("TNoSuchClass"); }), "Class TNoSuchClass not found");
  EXPECT_EQ(ErrorOf([&] { root.AddNewChild<TTreeAbstract>(); }),
            "Cannot create an instance of abstract class TTreeAbstract");

  // Adopting moves a node from its old owner; the node is last and knows its new parent.
  auto* orphan = new TTreeLeaf(nullptr);
  EXPECT_EQ(orphan->Parent, nullptr);
  EXPECT_EQ(branch->AddChild(orphan), orphan);
  EXPECT_EQ(orphan->Parent, branch);
  // Adopting a node that already has an owner takes it out of the old one, so branch ends up with
  // no children and the node is not freed twice.
  root.AddChild(orphan);
  EXPECT_EQ(orphan->Parent, &root);
  EXPECT_EQ(branch->ChildCount(), 0);
  EXPECT_EQ(root.GetChild(root.ChildCount() - 1), orphan);
  EXPECT_EQ(ErrorOf([&] { root.AddChild(nullptr); }), "New child can not be NIL.. Use AddNewChild");
  // A node can not become a child of its own subtree.
  EXPECT_THROW(branch->AddChild(&root), EError);

  orphan->Delete();
  // What remains is branch and the leaf made by name.
  EXPECT_EQ(root.ChildCount(), 2);
  // Removes the leaf made by name and spares branch, whose class is not in the list.
  DeleteChildrenOfClasses(&root, {&TTreeLeaf::StaticClass()});
  ASSERT_EQ(root.ChildCount(), 1);
  EXPECT_EQ(root.GetChild(0), branch);
}

TEST_F(DefinedStreamTest, GetOrCreateReturnsTheSameSingleChild) {
  TTreeRoot root(nullptr);
  auto* a = GetOrCreate<TTreeBranch>(&root);
  // Finds the child made by the first call; a second creation would give another pointer and a
  // count of 2.
  auto* b = GetOrCreate<TTreeBranch>(&root);
  EXPECT_EQ(a, b);
  EXPECT_EQ(ChildCountOfClass<TTreeBranch>(&root), 1);
}

TEST_F(DefinedStreamTest, PropertyListLeavesOutNameAndTagAncestorsFirst) {
  TTreeSpecialLeaf leaf(nullptr);
  EXPECT_EQ(leaf.PropertyCount(), 0);  // not built yet
  leaf.BuildPropertyList();
  // Value and Label come from TTreeLeaf and Special from the class itself, which makes indexes 0
  // to 2 valid; -1 and 3 are the nearest ones outside.
  ASSERT_EQ(leaf.PropertyCount(), 3);
  EXPECT_STREQ(leaf.PropertyInfo(0).name, "Value");
  EXPECT_STREQ(leaf.PropertyInfo(1).name, "Label");
  EXPECT_STREQ(leaf.PropertyInfo(2).name, "Special");
  for (int index : {-1, 3})
    EXPECT_EQ(ErrorOf([&] { leaf.PropertyInfo(index); }), "Property index out of bounds") << index;

  TTreeBranch branch(nullptr);
  branch.BuildPropertyList();
  ASSERT_EQ(branch.PropertyCount(), 1);
  EXPECT_STREQ(branch.PropertyInfo(0).name, "Weight");
}

TEST_F(DefinedStreamTest, ClearPropertiesKeepsNamesAndTagResetAlsoFreesChildren) {
  TBlockV6 block(nullptr);
  block.Name = "Block 1";
  block.Tag = 9;
  block.Area = 12.5;
  block.BlockType = 1;
  block.PastureCultivated = true;
  block.VersionNumber = "6.0";
  // Sets the properties to zero, false or empty, while Name and Tag keep what they held.
  block.ClearProperties();
  EXPECT_EQ(block.Name, "Block 1");
  EXPECT_EQ(block.Tag, 9);
  EXPECT_EQ(block.Area, 0.0);
  EXPECT_EQ(block.BlockType, 0);
  EXPECT_FALSE(block.PastureCultivated);
  EXPECT_EQ(block.VersionNumber, "");

  TTreeRoot root(nullptr);
  Fill(root);
  // The qualified call runs the TDefinedStream version itself, whatever version a descendant might
  // supply.
  root.TDefinedStream::Reset();
  EXPECT_EQ(root.ChildCount(), 0);
  EXPECT_EQ(root.Title, "");
  // Mode goes to 0 and not to its declared default 7: the default decides what is written, not
  // what clearing leaves.
  EXPECT_EQ(root.Mode, 0);
  EXPECT_EQ(root.Ratio, 0.0f);

  // Every node of a class keeps its values in the same places, its ancestors' ones included.
  TTreeLeaf plain(nullptr);
  auto* special = plain.AddNewChild<TTreeSpecialLeaf>();
  // The casts give the list one element type. The special leaf comes twice, so clearing is also
  // checked on a node that was cleared before and filled again.
  for (TTreeLeaf* leaf : {&plain, static_cast<TTreeLeaf*>(special), static_cast<TTreeLeaf*>(special)}) {
    leaf->Value = 5;
    leaf->Label = "y";
    leaf->Tag = 3;
    special->Special = true;
    leaf->ClearProperties();
    EXPECT_EQ(leaf->Value, 0);
    EXPECT_EQ(leaf->Label, "");
    EXPECT_EQ(leaf->Tag, 3);
    // When plain is cleared, its child must keep Special as true; when the special leaf itself is
    // cleared, Special must become false. Reaching only the inherited properties would leave it
    // true.
    EXPECT_EQ(special->Special, leaf != special);
  }
}

TEST_F(DefinedStreamTest, SortsOrderChildrenOnlyWhenAsked) {
  // Reads each child as a TTreeLeaf without checking, so it suits only nodes whose children are
  // all leaves.
  auto values = [](const TDefinedStream& node) {
    std::vector<int> v;
    for (int k = 0; k < node.ChildCount(); ++k) v.push_back(static_cast<TTreeLeaf*>(node.GetChild(k))->Value);
    return v;
  };
  TTreeRoot root(nullptr);
  for (int v : {5, 3, 9, 1, 3, 7}) root.AddNewChild<TTreeLeaf>()->Value = v;

  root.SortChildren();  // no callback: not even the class-name pass
  root.QuickSortChildren();
  EXPECT_EQ(values(root), (std::vector<int>{5, 3, 9, 1, 3, 7}));

  // A negative result puts a before b and a positive one puts b first: 5 against 3 gives 2, so 3
  // comes first.
  root.OnQuickCompareItems = [](TDefinedStream*, TDefinedStream* a, TDefinedStream* b) {
    return static_cast<TTreeLeaf*>(a)->Value - static_cast<TTreeLeaf*>(b)->Value;
  };
  root.QuickSortChildren();
  EXPECT_EQ(values(root), (std::vector<int>{1, 3, 3, 5, 7, 9}));

  // The sort must hand over needSwap as false, so a callback that leaves it alone keeps the pair.
  // Here the pair 1, 3 asks for a swap, which sorts in descending order.
  root.OnCompareItems = [](TDefinedStream* sender, TDefinedStream* a, TDefinedStream* b, bool& needSwap) {
    EXPECT_FALSE(needSwap);
    needSwap = static_cast<TTreeLeaf*>(a)->Value < static_cast<TTreeLeaf*>(b)->Value;
  };
  root.SortChildren();
  EXPECT_EQ(values(root), (std::vector<int>{9, 7, 5, 3, 3, 1}));

  // Class-name order: the byte order of the bubble sort is stable among equal names.
  TTreeRoot mixed(nullptr);
  mixed.AddNewChild<TTreeSpecialLeaf>()->Value = 1;
  // The leaves holding 2 and 3 share a class name, and their order after the sort shows that equal
  // names are not exchanged.
  mixed.AddNewChild<TTreeLeaf>()->Value = 2;
  mixed.AddNewChild<TTreeBranch>();
  mixed.AddNewChild<TTreeLeaf>()->Value = 3;
  mixed.SortByClassName();
  EXPECT_STREQ(mixed.GetChild(0)->ClassName(), "TTreeBranch");
  EXPECT_EQ(static_cast<TTreeLeaf*>(mixed.GetChild(1))->Value, 2);
  EXPECT_EQ(static_cast<TTreeLeaf*>(mixed.GetChild(2))->Value, 3);
  EXPECT_STREQ(mixed.GetChild(3)->ClassName(), "TTreeSpecialLeaf");

  // Over children of several classes: without a callback SortChildren leaves the order as it is;
  // with one it first orders by class name, then lets the callback reorder.
  auto classNames = [](const TDefinedStream& node) {
    std::vector<std::string> v;
    for (int k = 0; k < node.ChildCount(); ++k) v.emplace_back(node.GetChild(k)->ClassName());
    return v;
  };
  TTreeRoot classes(nullptr);
  classes.AddNewChild<TTreeSpecialLeaf>();
  classes.AddNewChild<TTreeLeaf>();
  classes.AddNewChild<TTreeBranch>();
  const std::vector<std::string> added{"TTreeSpecialLeaf", "TTreeLeaf", "TTreeBranch"};
  classes.SortChildren();
  EXPECT_EQ(classNames(classes), added);
  int compared = 0;
  // Counts the comparisons but asks for no swap, so the final order is the work of the class-name
  // pass alone.
  classes.OnCompareItems = [&compared](TDefinedStream*, TDefinedStream*, TDefinedStream*, bool&) {
    ++compared;
  };
  classes.SortChildren();
  EXPECT_EQ(classNames(classes), (std::vector<std::string>{"TTreeBranch", "TTreeLeaf", "TTreeSpecialLeaf"}));
  EXPECT_EQ(compared, 3 * 2);  // n passes over the n - 1 adjacent pairs

  // The quick class-name sort puts its own comparison in place only while it runs.
  TTreeRoot quick(nullptr);
  quick.AddNewChild<TTreeSpecialLeaf>();
  quick.AddNewChild<TTreeBranch>();
  quick.AddNewChild<TTreeLeaf>();
  int calls = 0;
  // Calls every pair equal and counts its calls. The count must stay 0, since the class-name sort
  // has to use its own comparison.
  quick.OnQuickCompareItems = [&calls](TDefinedStream*, TDefinedStream*, TDefinedStream*) {
    return ++calls, 0;
  };
  quick.QuickSortByClassName();
  EXPECT_EQ(calls, 0);
  EXPECT_STREQ(quick.GetChild(0)->ClassName(), "TTreeBranch");
  EXPECT_STREQ(quick.GetChild(1)->ClassName(), "TTreeLeaf");
  EXPECT_STREQ(quick.GetChild(2)->ClassName(), "TTreeSpecialLeaf");
  // The caller's callback must be in place again after the sort.
  ASSERT_TRUE(static_cast<bool>(quick.OnQuickCompareItems));

  TTreeRoot single(nullptr);
  single.AddNewChild<TTreeLeaf>();
  single.OnQuickCompareItems = [&calls](TDefinedStream*, TDefinedStream*, TDefinedStream*) {
    return ++calls, 0;
  };
  // One child leaves nothing to compare, so the counter shared with the sort above must still be
  // 0.
  single.QuickSortChildren();
  EXPECT_EQ(calls, 0);
}

// One way of moving a tree from one root to another. Each entry saves and loads by itself, and the
// shared checks are done by the loop that runs it.
struct Carrier {
  const char* name;
  std::function<void(TTreeRoot& from, TTreeRoot& to)> roundTrip;
};

std::string TempPath(const char* name) {
  // Made on the first call and shared by the later ones, so the same name gives the same path for
  // the whole run.
  static const tarvo::testing::TempDir dir;
  return dir.File(name);
}

TEST_F(DefinedStreamTest, EveryCarrierRestoresTheTree) {
  const Carrier carriers[] = {
      {"binary stream",
       [](TTreeRoot& from, TTreeRoot& to) {
         std::vector<uint8_t> s;
         from.SaveToStream(s);
         // Asserted before the signature is read, because forming begin() + 4 needs at least four
         // bytes.
         ASSERT_GE(s.size(), 4u);
         EXPECT_EQ(std::string(s.begin(), s.begin() + 4), "TPF0");
         to.LoadFromStream(s);
       }},
      {"file",
       [](TTreeRoot& from, TTreeRoot& to) {
         const std::string path = TempPath("tree.bin");
         from.SaveToFile(path);
         to.LoadFromFile(path);
         std::remove(path.c_str());
       }},
      {"string list",
       [](TTreeRoot& from, TTreeRoot& to) {
         // The old line must be gone after saving: the first line has to be the object header.
         // That header carries the class alone, although the root is named \"Saved\" at this
         // point.
         std::vector<std::string> lines{"stale line"};
         from.SaveToStrings(lines);
         ASSERT_FALSE(lines.empty());
         EXPECT_EQ(lines.front(), "object TTreeRoot");
         to.LoadFromStrings(lines);
       }},
      {"text file",
       [](TTreeRoot& from, TTreeRoot& to) {
         const std::string path = TempPath("tree.txt");
         from.SaveToTextFile(path);
         to.LoadFromTextFile(path);
         std::remove(path.c_str());
       }},
      {"buffer",
       [](TTreeRoot& from, TTreeRoot& to) {
         std::vector<uint8_t> buffer(4096);
         const size_t n = from.SaveToBuffer(buffer.data(), buffer.size());
         // Only the n bytes written are offered, not the whole 4096, and the load must report that
         // it used all of them.
         EXPECT_EQ(to.LoadFromBuffer(buffer.data(), n), n);
       }},
      {"assign", [](TTreeRoot& from, TTreeRoot& to) { to.Assign(from); }},
  };
  for (const Carrier& c : carriers) {
    SCOPED_TRACE(c.name);
    TTreeRoot from(nullptr);
    from.ComponentName = "Saved";
    Fill(from);
    TTreeRoot to(nullptr);
    // A load must leave the target's own component name alone, so the two roots bear different
    // names.
    to.ComponentName = "Kept";
    to.AddNewChild<TTreeLeaf>()->Value = 99;  // a load replaces the children
    c.roundTrip(from, to);
    // A leftover leaf with 99 would make three children, where this check demands exactly two.
    ExpectSameTree(to);
    EXPECT_FALSE(to.LoadError);
    EXPECT_EQ(to.ComponentName, "Kept");
    EXPECT_EQ(from.ComponentName, "Saved");  // restored after the write
  }
}

TEST_F(DefinedStreamTest, ValuesAtTheirDefaultAreLeftOutOfTheStream) {
  // 5.0 survives an Assign from a source holding 0.0, and the declared default 7 of Mode is not
  // written, while an undeclared 0 is.
  TTreeRoot source(nullptr);
  source.Mode = 7;
  TTreeRoot destination(nullptr);
  destination.Area = 5.0;
  destination.Title = "kept";
  destination.Mode = 2;
  destination.Count = 4;
  // Area and Title hold nothing in the source and are not written, so 5.0 and \"kept\" stay. Mode
  // equals its declared default, so 2 stays. Count declares none, so its 0 is written and replaces
  // 4.
  destination.Assign(source);
  EXPECT_EQ(destination.Area, 5.0);
  EXPECT_EQ(destination.Title, "kept");
  EXPECT_EQ(destination.Mode, 2);
  EXPECT_EQ(destination.Count, 0);

  // Copying into a fresh node gives an exact copy, AddCopy included.
  TTreeRoot tree(nullptr);
  Fill(tree);
  TTreeRoot holder(nullptr);
  auto* copy = static_cast<TTreeRoot*>(holder.AddCopy(&tree));
  EXPECT_EQ(copy->Parent, &holder);
  ExpectSameTree(*copy);
  EXPECT_THROW(holder.AddCopy(nullptr), EError);
}

TEST_F(DefinedStreamTest, SaveToBufferNeedsRoomForTheWholeStream) {
  TTreeRoot tree(nullptr);
  Fill(tree);
  std::vector<uint8_t> stream;
  tree.SaveToStream(stream);
  // Filled with 0xEE so that bytes the save did not reach would differ from the stream.
  std::vector<uint8_t> exact(stream.size(), 0xEE);
  EXPECT_EQ(tree.SaveToBuffer(exact.data(), exact.size()), stream.size());
  EXPECT_EQ(exact, stream);
  std::vector<uint8_t> shortBuffer(stream.size() - 1, 0xEE);
  EXPECT_EQ(ErrorOf([&] { tree.SaveToBuffer(shortBuffer.data(), shortBuffer.size()); }),
            "Destination buffer too small");
  // One byte too few must leave the buffer untouched: the size is checked before anything is
  // copied.
  EXPECT_EQ(shortBuffer, std::vector<uint8_t>(stream.size() - 1, 0xEE));
  // A null buffer of size 0 gets the same message, so the size has to be judged before the pointer
  // is used.
  EXPECT_EQ(ErrorOf([&] { tree.SaveToBuffer(nullptr, 0); }), "Destination buffer too small");
}

TEST_F(DefinedStreamTest, UnknownPropertiesAndClassesAreSkippedWithLoadError) {
  const std::vector<std::string> text = {
      "object TTreeRoot",
      "  Count = 5",
      "  NoSuchProperty = 'x'",
      "  Title = 'after'",
      "  object TNoSuchClass",
      "    Value = 1",
      "    object TTreeLeaf",
      "      Value = 2",
      "    end",
      "  end",
      "  object TTreeBranch",
      "    Name = 'b'",
      "    object TTreeLeaf",
      "      Value = 3",
      "    end",
      "  end",
      "end",
  };
  TTreeRoot root(nullptr);
  root.LoadFromStrings(text);
  EXPECT_TRUE(root.LoadError);
  EXPECT_EQ(root.Count, 5);
  // Title follows the unknown property, so its value shows that reading goes on at the right place
  // after a skip.
  EXPECT_EQ(root.Title, "after");
  ASSERT_EQ(root.ChildCount(), 1);  // the unknown object went with its subtree
  auto* branch = static_cast<TTreeBranch*>(root.GetChild(0));
  EXPECT_EQ(branch->Name, "b");
  ASSERT_EQ(branch->ChildCount(), 1);
  // The leaf with 2 inside the unknown object is lost although its class is known. The leaf with 3
  // lies after that object and must still be read.
  EXPECT_EQ(static_cast<TTreeLeaf*>(branch->GetChild(0))->Value, 3);

  // A later clean load clears the flag.
  TTreeRoot clean(nullptr);
  clean.Count = 1;
  std::vector<uint8_t> s;
  clean.SaveToStream(s);
  root.LoadFromStream(s);
  EXPECT_FALSE(root.LoadError);
  // The saved root had no children, and loading it removes the branch left from the first load.
  EXPECT_EQ(root.ChildCount(), 0);
}

TEST_F(DefinedStreamTest, OtherStreamFaultsAreRaisedAndKeepWhatWasRead) {
  struct Case {
    const char* name;
    std::vector<std::string> text;
    const char* message;
    int countAfter;  // the text is converted whole before it is read, so only a read fault keeps values
  } cases[] = {
      {"abstract class",
       {"object TTreeRoot", "  Count = 1", "  object TTreeAbstract", "  end", "end"},
       "Cannot create an instance of abstract class TTreeAbstract",
       1},
      {"missing end", {"object TTreeRoot", "  Count = 1"}, "Line 3: Unexpected end of text", 0},
      {"bad value", {"object TTreeRoot", "  Count = 1x", "end"}, "Line 2: Invalid property value", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TTreeRoot root(nullptr);
    EXPECT_EQ(ErrorOf([&] { root.LoadFromStrings(c.text); }), c.message);
    // Count = 1 is read before the abstract object stops the load, so 1 remains. The other two
    // texts fail while being converted, and Count keeps its initial 0.
    EXPECT_EQ(root.Count, c.countAfter);
  }
  // In the binary form a value of the wrong type is an invalid property value, which the
  // reader skips like an unknown property.
  TTreeRoot root(nullptr);
  root.LoadFromStrings({"object TTreeRoot", "  Count = 'text'", "  Title = 'ok'", "end"});
  EXPECT_TRUE(root.LoadError);
  EXPECT_EQ(root.Title, "ok");

  EXPECT_EQ(ErrorOf([&] { root.LoadFromFile(TempPath("missing.bin")); }),
            "Cannot open file \"" + TempPath("missing.bin") + "\"");
}

TEST_F(DefinedStreamTest, TruncatedOrCorruptStreamsFailWithAMessage) {
  TTreeRoot tree(nullptr);
  Fill(tree);
  std::vector<uint8_t> stream;
  tree.SaveToStream(stream);
  // Tries each proper prefix, from the empty stream to one byte short of the whole; all of them
  // must raise.
  for (size_t n = 0; n < stream.size(); ++n) {
    TTreeRoot target(nullptr);
    EXPECT_THROW(target.LoadFromBuffer(stream.data(), n), EError) << "length " << n;
  }
  // Every single byte changed: either it still reads, or it fails with an EError.
  for (size_t k = 0; k < stream.size(); ++k) {
    std::vector<uint8_t> bad = stream;
    // Flipping all eight bits ensures that the byte really changes, whatever it was.
    bad[k] ^= 0xFF;
    TTreeRoot target(nullptr);
    try {
      target.LoadFromStream(bad);
    } catch (const EError&) {
    }
  }
  std::vector<uint8_t> wrongSignature = stream;
  wrongSignature[0] = 'X';
  TTreeRoot target(nullptr);
  EXPECT_EQ(ErrorOf([&] { target.LoadFromStream(wrongSignature); }), "Invalid stream format");
}

}  // namespace
}  // namespace tarvo::farm::tree_test
