#include "platform/component.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

// clang-format off
#define TStoredNode_PROPS(PROP_) \
  PROP_(Text, Caption, 0, 0) \
  PROP_(Double, Amount, 0, 0)
// clang-format on

namespace tarvo::platform::component_test {

// A node with a text long enough to live on the heap, so that a node freed too early or twice
// shows in its text as well as in its storage.
class TStoredNode : public TComponent {
  TARVO_CLASS(TStoredNode)
 public:
  explicit TStoredNode(TComponent* owner) : TComponent(owner) {
    if (FailNextConstruction) {
      FailNextConstruction = false;
      throw std::runtime_error("construction failed");
    }
    Caption = "a caption longer than a short text";
  }
  TARVO_FIELDS(TStoredNode_PROPS)
  static inline bool FailNextConstruction = false;
};
TARVO_DEFINE_CLASS(TStoredNode, TComponent, TStoredNode_PROPS)

// The class's own factory, as the data tree and the stream reader make children.
TStoredNode* MakeChild(TComponent* owner) {
  return static_cast<TStoredNode*>(TStoredNode::StaticClass().create(owner));
}

// A root with two children, each with two children of its own.
std::unique_ptr<TStoredNode> SmallTree() {
  auto root = std::make_unique<TStoredNode>(nullptr);
  for (int k = 0; k < 2; ++k) {
    TStoredNode* child = MakeChild(root.get());
    child->Tag = k + 1;
    for (int j = 0; j < 2; ++j) MakeChild(child)->Tag = 10 * (k + 1) + j;
  }
  return root;
}

// Every node below `node` still holds what it was given.
void ExpectIntact(const TComponent& node) {
  for (int k = 0; k < node.ComponentCount(); ++k) {
    const auto& child = static_cast<const TStoredNode&>(*node.Component(k));
    EXPECT_EQ(child.Caption, "a caption longer than a short text");
    EXPECT_EQ(child.Owner(), &node);
    ExpectIntact(child);
  }
}

// Nodes made in a tree live as long as the nodes themselves, whatever becomes of the tree: the
// tree's storage goes only with the last node made from it.
TEST(ComponentStorage, NodesOutliveTheTreeTheyWereMadeIn) {
  struct Case {
    const char* name;
    std::function<void()> run;
  } cases[] = {
      {"a branch taken out of its tree before the tree is freed",
       [] {
         auto root = SmallTree();
         TComponent* branch = root->Component(0);
         root->RemoveComponent(branch);
         root.reset();
         ExpectIntact(*branch);
         EXPECT_EQ(branch->ComponentCount(), 2);
         MakeChild(branch);  // the branch still makes children where its own were made
         ExpectIntact(*branch);
         delete branch;
       }},
      {"a branch moved into another tree",
       [] {
         auto first = SmallTree();
         auto second = SmallTree();
         TComponent* branch = first->Component(1);
         second->InsertComponent(branch);
         first.reset();
         EXPECT_EQ(second->ComponentCount(), 3);
         ExpectIntact(*second);
         second->Component(0)->InsertComponent(MakeChild(branch));
         ExpectIntact(*second);
       }},
      {"a node made on its own and adopted by a tree",
       [] {
         auto root = SmallTree();
         auto* orphan = new TStoredNode(nullptr);
         MakeChild(orphan);
         root->Component(0)->InsertComponent(orphan);
         ExpectIntact(*root);
         root.reset();  // frees the adopted node and its child with the tree
       }},
      {"a tree freed node by node, last first and first last",
       [] {
         auto root = SmallTree();
         delete root->Component(0);
         MakeChild(root.get());
         delete root->Component(root->ComponentCount() - 1);
         ExpectIntact(*root);
         EXPECT_EQ(root->ComponentCount(), 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.run();
  }
}

TEST(ComponentStorage, AConstructorThatFailsLeavesTheOwnerAsItWas) {
  auto root = SmallTree();
  const uint64_t changes = root->ComponentChanges();
  TStoredNode::FailNextConstruction = true;
  EXPECT_THROW(MakeChild(root.get()), std::runtime_error);
  EXPECT_EQ(root->ComponentCount(), 2);
  EXPECT_GT(root->ComponentChanges(), changes);  // look-ups over the list see that it changed
  MakeChild(root.get());
  EXPECT_EQ(root->ComponentCount(), 3);
  ExpectIntact(*root);
}

// The owned list keeps one child in place and moves to storage of its own when it grows: every
// change keeps it equal to a plain list of the same changes, across that step and back.
TEST(ComponentList, FollowsEveryChangeLikeAPlainList) {
  auto root = std::make_unique<TStoredNode>(nullptr);
  std::vector<TComponent*> model;
  struct Change {
    const char* name;
    std::function<void()> apply;
  } changes[] = {
      {"a first child", [&] { model.push_back(MakeChild(root.get())); }},
      {"moving the only child in place", [&] { root->MoveComponent(0, 0); }},
      {"a second and third child",
       [&] {
         model.push_back(MakeChild(root.get()));
         model.push_back(MakeChild(root.get()));
       }},
      {"moving the last child first",
       [&] {
         root->MoveComponent(2, 0);
         std::rotate(model.begin(), model.begin() + 2, model.end());
       }},
      {"exchanging two children",
       [&] {
         root->ExchangeComponents(0, 2);
         std::swap(model[0], model[2]);
       }},
      {"removing the middle child",
       [&] {
         TComponent* middle = model[1];
         root->RemoveComponent(middle);
         model.erase(model.begin() + 1);
         delete middle;
       }},
      {"freeing all but one",
       [&] {
         delete model.back();
         model.pop_back();
       }},
      {"making room for many",
       [&] {
         root->ReserveComponents(40);
         for (int k = 0; k < 30; ++k) model.push_back(MakeChild(root.get()));
       }},
      {"moving a child from the end to the middle",
       [&] {
         root->MoveComponent(30, 15);
         std::rotate(model.begin() + 15, model.begin() + 30, model.begin() + 31);
       }},
  };
  for (const Change& change : changes) {
    change.apply();
    SCOPED_TRACE(change.name);
    ASSERT_EQ(root->ComponentCount(), static_cast<int>(model.size()));
    for (size_t k = 0; k < model.size(); ++k) {
      EXPECT_EQ(root->Component(static_cast<int>(k)), model[k]);
      EXPECT_EQ(root->ComponentIndex(model[k]), static_cast<int>(k));
    }
  }
  ExpectIntact(*root);
  try {
    root->Component(31);
    ADD_FAILURE() << "no exception";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "vector::_M_range_check: __n (which is 31) >= this->size() (which is 31)");
  }
}

#if defined(__SANITIZE_ADDRESS__)

// The sanitizer sees a node used after it was freed, though its tree still holds the storage.
TEST(ComponentStorage, TheSanitizerSeesAFreedNodeUsed) {
  auto root = SmallTree();
  auto* child = static_cast<TStoredNode*>(root->Component(0));
  delete child;
  volatile double* amount = &child->Amount;  // a store the compiler cannot leave out
  EXPECT_DEATH({ *amount = 1.0; }, "use-after-poison|use-after-free");
}

#else

// A tree that frees and makes nodes over and over reuses the places of the freed ones instead of
// growing.
TEST(ComponentStorage, FreedNodesMakeRoomForNewOnes) {
  auto root = SmallTree();
  std::set<const void*> places;
  for (int k = 0; k < 10000; ++k) {
    TStoredNode* child = MakeChild(root.get());
    places.insert(child);
    delete child;
  }
  EXPECT_EQ(places.size(), 1u);
  ExpectIntact(*root);
}

#endif

}  // namespace tarvo::platform::component_test
