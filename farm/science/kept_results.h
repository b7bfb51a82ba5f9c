#pragma once
// Helpers of the computations that keep their last results and put them back when asked again
// with the same inputs. Inputs are the same when their bytes are: padding is cleared first, and two
// doubles that compare equal with other bits (0 and -0) are other inputs. Kept results must not
// hide a floating-point error from the farm model's run wrapper, which fails a run that raised an
// invalid operation, a division by zero or an overflow: a computation that raised one is not
// kept, so that a later run raises it again.
#include <algorithm>
#include <cfenv>
#include <cstddef>
#include <cstring>
#include <vector>

namespace tarvo::farm {

// Sets the padding bytes of `value` to zero. Without the builtin they are left as they are, and
// equal inputs may then compare unequal: a result is worked out again, never a wrong one reused.
template <class T>
void ClearPadding(T& value) {
#if defined(__has_builtin)
#if __has_builtin(__builtin_clear_padding)
  __builtin_clear_padding(&value);
#endif
#endif
  (void)value;
}

// Floating-point conditions that make a farm run fail; underflow and inexact results stay silent.
inline constexpr int kRunFloatErrorFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// Clears the error flags for the span of one computation and, at its end, sets again those that
// were raised before it; the ones the computation raised stay raised.
class FloatErrorScope {
 public:
  FloatErrorScope() : before_(std::fetestexcept(kRunFloatErrorFlags)) {
    std::fegetexceptflag(&saved_, kRunFloatErrorFlags);
    std::feclearexcept(kRunFloatErrorFlags);
  }
  ~FloatErrorScope() {
    if (before_ != 0) std::fesetexceptflag(&saved_, before_);
  }
  FloatErrorScope(const FloatErrorScope&) = delete;
  FloatErrorScope& operator=(const FloatErrorScope&) = delete;
  // Whether the computation so far raised an error flag.
  static bool Raised() { return std::fetestexcept(kRunFloatErrorFlags) != 0; }

 private:
  int before_;
  std::fexcept_t saved_{};
};

// The last few results of a computation, most recent first. An `Entry` holds the arguments it was
// worked out from as its member `Args`, padding cleared.
template <class Entry, std::size_t Capacity>
class KeptResults {
 public:
  // The entry kept for `args` (padding cleared), brought to the front; null when there is none.
  template <class Args>
  const Entry* Find(const Args& args) {
    static_assert(sizeof(Entry::Args) == sizeof(Args));
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (std::memcmp(&entries_[i].Args, &args, sizeof args) != 0) continue;
      const auto at = entries_.begin() + static_cast<std::ptrdiff_t>(i);
      std::rotate(entries_.begin(), at, at + 1);
      return &entries_.front();
    }
    return nullptr;
  }
  // `work(entry)` fills `entry` for `args`; the entry is kept unless the work raised an error flag.
  template <class Args, class Work>
  void WorkOut(const Args& args, Entry& entry, Work&& work) {
    FloatErrorScope flags;
    work(entry);
    if (FloatErrorScope::Raised()) return;
    entry.Args = args;
    ClearPadding(entry.Args);
    if (entries_.size() == Capacity) entries_.pop_back();
    entries_.insert(entries_.begin(), entry);
  }

 private:
  std::vector<Entry> entries_;
};

}  // namespace tarvo::farm
