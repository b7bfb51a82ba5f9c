/*
 * Exercises the in-memory table behind the ordering directly, without files. Records go in through
 * Add, which returns false and fills the error text when it refuses one, and fills a separate text
 * when a record replaces an earlier one. InOrder then walks the table and copies out what the
 * checks compare.
 */
#include "reaches/hydorder/reach_order_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvo::reaches {
namespace {

struct Written {
  int32_t sequence;
  float first;
};

std::vector<Written> InOrder(const ReachOrderTable& table) {
  std::vector<Written> out;
  table.ForEachInOrder([&](const ReachKey& key, std::span<const float> reals) {
    // A table made for zero reals hands over an empty span, which has no element 0 to read.
    out.push_back({key.sequence, reals.empty() ? 0.0f : reals[0]});
  });
  return out;
}

TEST(ReachOrderTable, WritesInSequenceOrderAndTheLastDuplicateWins) {
  ReachOrderTable table(2);
  std::string error, duplicate;
  const struct {
    int32_t sequence;
    float value;
  } records[] = {{30, 3.0f}, {10, 1.0f}, {600000, 9.0f}, {20, 2.0f}, {10, 1.5f}};
  std::vector<std::string> duplicates;
  long line = 2;
  for (const auto& r : records) {
    const float reals[] = {r.value, -r.value};
    ASSERT_TRUE(table.Add({r.sequence, 1, 0, 0}, reals, line++, error, duplicate)) << error;
    if (!duplicate.empty()) duplicates.push_back(duplicate);
  }
  const auto out = InOrder(table);
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0].sequence, 10);
  EXPECT_EQ(out[0].first, 1.5f);
  EXPECT_EQ(out[1].sequence, 20);
  EXPECT_EQ(out[2].sequence, 30);
  EXPECT_EQ(out[3].sequence, 600000);
  ASSERT_EQ(duplicates.size(), 1u);
  EXPECT_EQ(duplicates[0], "sequence number 10 on line 6 replaces the record on line 3");
}

// 0 and 600001 lie just outside the two ends of the range; a refused record must leave the table
// empty.
TEST(ReachOrderTable, RefusesSequenceNumbersOutsideTheIndex) {
  for (int32_t sequence : {0, -5, 600001}) {
    ReachOrderTable table(0);
    std::string error, duplicate;
    EXPECT_FALSE(table.Add({sequence, 1, 0, 0}, {}, 7, error, duplicate)) << sequence;
    EXPECT_NE(error.find("outside 1..600000"), std::string::npos) << error;
    EXPECT_NE(error.find("line 7"), std::string::npos) << error;
    EXPECT_TRUE(InOrder(table).empty());
  }
}

TEST(ReachOrderTable, RecordWithoutRealsAndWrongCountOfReals) {
  ReachOrderTable table(0);
  std::string error, duplicate;
  EXPECT_TRUE(table.Add({5, 1, 2, 3}, {}, 2, error, duplicate));
  const float one[] = {1.0f};
  // The count of reals must equal the one given to the constructor, and the refusal leaves record
  // 5 in place.
  EXPECT_FALSE(table.Add({6, 1, 2, 3}, one, 3, error, duplicate));
  ASSERT_EQ(InOrder(table).size(), 1u);
}

}  // namespace
}  // namespace tarvo::reaches
