#pragma once
// Reach records indexed by their hydrological sequence number, so that they can be written in
// increasing sequence order without a comparison sort: one pass to index, one pass over the
// sequence numbers to write.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tarvo::reaches {

inline constexpr int32_t kMaxSequenceNumber = 600000;

struct ReachKey {
  int32_t sequence = 0;
  int16_t type = 0;
  int32_t fromNode = 0;
  int32_t toNode = 0;
};

class ReachOrderTable {
 public:
  // `reals` values follow the four leading fields of every record.
  explicit ReachOrderTable(int reals);

  int Reals() const { return reals_; }
  size_t Size() const { return keys_.size(); }

  // Stores a record read from `line`. A sequence number outside 1..600000 is refused (false,
  // error set). A later record with a sequence number already seen replaces the earlier one in the
  // index; `duplicate` then tells which line it replaced.
  bool Add(const ReachKey& key, std::span<const float> reals, long line, std::string& error,
           std::string& duplicate);

  // Calls fn(key, reals) for the indexed records in increasing sequence number.
  template <class Fn>
  void ForEachInOrder(Fn&& fn) const {
    for (size_t k = 1; k < index_.size(); ++k) {
      const int32_t at = index_[k];
      if (at == 0) continue;
      const size_t i = static_cast<size_t>(at - 1);
      fn(keys_[i], std::span<const float>(reals_ == 0 ? nullptr : &values_[i * static_cast<size_t>(reals_)],
                                          static_cast<size_t>(reals_)));
    }
  }

 private:
  int reals_;
  std::vector<ReachKey> keys_;
  std::vector<long> lines_;
  std::vector<float> values_;
  std::vector<int32_t> index_;  // by sequence number up to the largest seen: 1-based position of the last record, or 0
};

}  // namespace tarvo::reaches
