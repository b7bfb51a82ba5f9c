/*
 * Keeps reach records in arrival order, with an index from sequence number to record. Add checks
 * the key and the value count before it stores anything, so a refused record leaves the table as
 * it was. The values lie in one flat array, reals_ per record, and ForEachInOrder relies on this
 * to find a record's values by its position.
 */
#include "reaches/hydorder/reach_order_table.h"

#include <cstdint>

namespace tarvo::reaches {

ReachOrderTable::ReachOrderTable(int reals)
    : reals_(reals < 0 ? 0 : reals), index_(1, 0) {}

bool ReachOrderTable::Add(const ReachKey& key, std::span<const float> reals, long line, std::string& error,
                          std::string& duplicate) {
  duplicate.clear();
  if (key.sequence < 1 || key.sequence > kMaxSequenceNumber) {
    error = "sequence number " + std::to_string(key.sequence) + " on line " + std::to_string(line) +
            " is outside 1.." + std::to_string(kMaxSequenceNumber);
    return false;
  }
  if (reals.size() != static_cast<size_t>(reals_) || keys_.size() >= static_cast<size_t>(INT32_MAX)) {
    error = "record on line " + std::to_string(line) + " cannot be stored";
    return false;
  }
  keys_.push_back(key);
  lines_.push_back(line);
  values_.insert(values_.end(), reals.begin(), reals.end());
  // The index grows to the largest sequence number seen, so a small table costs a small index.
  if (static_cast<size_t>(key.sequence) >= index_.size()) index_.resize(static_cast<size_t>(key.sequence) + 1, 0);
  int32_t& slot = index_[static_cast<size_t>(key.sequence)];
  if (slot != 0) {
    duplicate = "sequence number " + std::to_string(key.sequence) + " on line " + std::to_string(line) +
                " replaces the record on line " + std::to_string(lines_[static_cast<size_t>(slot - 1)]);
  }
  // Stored 1-based because 0 marks an unused number; a replaced record stays in the arrays but is
  // no longer reached.
  slot = static_cast<int32_t>(keys_.size());
  return true;
}

}  // namespace tarvo::reaches
