// The block's soil-map description: the kept answer follows every change of the block's children
// and is always the one a fresh look-up over the owned list finds (or makes).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "farm/data/UdataBlock.h"
#include "farm/data/UdataFarm.h"
#include "farm/data/UdataMonthlyData.h"
#include "farm/data/startup.h"

namespace tarvo::farm {
namespace {

class BlockSmapSiblingTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(FarmLibraryStartup()); }
};

// The answer of a walk over the block's children, without any kept answer.
TSmapSiblingV6* FirstSmapChild(const TBlockV6& block) {
  for (int i = 0; i < block.ChildCount(); ++i)
    if (block.GetChild(i)->InheritsFrom(TSmapSiblingV6::StaticClass()))
      return static_cast<TSmapSiblingV6*>(block.GetChild(i));
  return nullptr;
}
int SmapChildCount(const TBlockV6& block) {
  int n = 0;
  for (int i = 0; i < block.ChildCount(); ++i)
    if (block.GetChild(i)->InheritsFrom(TSmapSiblingV6::StaticClass())) ++n;
  return n;
}

// Asked again with nothing changed, the block gives the same node and makes no second one.
TEST_F(BlockSmapSiblingTest, MadeOnceAndGivenAgain) {
  TFarmDataV6 farm(nullptr);
  TBlockV6* block = farm.AddBlock();
  const int children = block->ChildCount();
  const bool had = FirstSmapChild(*block) != nullptr;
  TSmapSiblingV6* first = block->GetSmapSibling();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Owner(), block);
  EXPECT_EQ(block->ChildCount(), children + (had ? 0 : 1));
  for (int k = 0; k < 3; ++k) EXPECT_EQ(block->GetSmapSibling(), first);
  EXPECT_EQ(SmapChildCount(*block), 1);
}

// Each change is made after the block has answered once (so that an answer is kept); the next
// answer must be the first soil-map child of the owned list, made anew only when there is none.
TEST_F(BlockSmapSiblingTest, KeptAnswerFollowsEveryChangeOfTheChildren) {
  struct Case {
    const char* name;
    // Changes the block's children; `kept` is the block's answer before the change, `other`
    // another block of the farm.
    std::function<void(TBlockV6& block, TSmapSiblingV6* kept, TBlockV6& other)> change;
    bool madeAnew;  // the answer is a new node, with default values
  };
  // Nodes detached from the tree, freed at the end.
  std::vector<std::unique_ptr<TSmapSiblingV6>> detached;
  const std::vector<Case> cases = {
      {"another child added", [](TBlockV6& b, TSmapSiblingV6*, TBlockV6&) { b.AddNewChild<TBlockMonthV6>(); },
       false},
      {"a second description added behind",
       [](TBlockV6& b, TSmapSiblingV6*, TBlockV6&) { b.AddNewChild<TSmapSiblingV6>()->Soilorder = 5; }, false},
      {"the description freed", [](TBlockV6&, TSmapSiblingV6* kept, TBlockV6&) { delete kept; }, true},
      {"the description detached", [&detached](TBlockV6& b, TSmapSiblingV6* kept, TBlockV6&) {
         b.RemoveComponent(kept);
         detached.emplace_back(kept);
       },
       true},
      {"the description moved to another block",
       [](TBlockV6&, TSmapSiblingV6* kept, TBlockV6& other) { other.InsertComponent(kept); }, true},
      {"every child freed", [](TBlockV6& b, TSmapSiblingV6*, TBlockV6&) { b.ClearChildren(); }, true},
      {"the first of two freed",
       [](TBlockV6& b, TSmapSiblingV6* kept, TBlockV6&) {
         b.AddNewChild<TSmapSiblingV6>()->Soilorder = 5;
         delete kept;
       },
       false},
      {"a later description moved ahead",
       [](TBlockV6& b, TSmapSiblingV6*, TBlockV6&) {
         b.AddNewChild<TSmapSiblingV6>()->Soilorder = 5;
         b.MoveComponent(b.ChildCount() - 1, 0);
       },
       false},
      {"a later description exchanged with the first",
       [](TBlockV6& b, TSmapSiblingV6* kept, TBlockV6&) {
         b.AddNewChild<TSmapSiblingV6>()->Soilorder = 5;
         b.ExchangeComponents(b.ComponentIndex(kept), b.ChildCount() - 1);
       },
       false},
      {"the block read back from its own stream",
       [](TBlockV6& b, TSmapSiblingV6*, TBlockV6&) {
         std::vector<uint8_t> stream;
         b.SaveToStream(stream);
         b.LoadFromStream(stream);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TFarmDataV6 farm(nullptr);
    TBlockV6* block = farm.AddBlock();
    TBlockV6* other = farm.AddBlock();
    TSmapSiblingV6* otherOwn = other->GetSmapSibling();
    TSmapSiblingV6* kept = block->GetSmapSibling();
    kept->Soilorder = 12;
    kept->Siblingname = "Horotiu";

    c.change(*block, kept, *other);
    TSmapSiblingV6* expected = FirstSmapChild(*block);
    const int before = SmapChildCount(*block);
    TSmapSiblingV6* answer = block->GetSmapSibling();
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->Owner(), block);
    EXPECT_EQ(answer, FirstSmapChild(*block));
    if (c.madeAnew) {
      EXPECT_EQ(expected, nullptr);
      EXPECT_EQ(SmapChildCount(*block), 1);
      EXPECT_EQ(answer->Soilorder, 0);
      EXPECT_EQ(answer->Siblingname, "");
    } else {
      EXPECT_EQ(answer, expected);
      EXPECT_EQ(SmapChildCount(*block), before);
    }
    EXPECT_EQ(block->GetSmapSibling(), answer);  // and kept again
    // The other block's own answer is still its first description, whatever it was given.
    EXPECT_EQ(other->GetSmapSibling(), otherOwn);
    EXPECT_EQ(other->GetSmapSibling(), FirstSmapChild(*other));
  }
}

}  // namespace
}  // namespace tarvo::farm
