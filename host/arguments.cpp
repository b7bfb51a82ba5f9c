/*
 * Both kinds of validator share one parse that returns an empty string for success or the message
 * to show; the whole-number one then adds its own checks and rewrites the text.
 */
#include "host/arguments.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>

namespace tarvo::host {
namespace {

// The number the whole text spells, read as a Real; the reason it is none otherwise.
template <class Real>
std::string ParseWhole(const std::string& text, Real& value) {
  const char* first = text.data();
  const char* last = first + text.size();
  if (first != last && *first == '+') ++first;  // "+5" is 5; "+-5" is nothing
  const auto [end, ec] = std::from_chars(first, last, value);
  // A parse that stops early, as at the x of "4x", leaves end short of last. The sign test is
  // needed because from_chars would read the "-5" left of "+-5".
  if (text.empty() || end != last || ec == std::errc::invalid_argument ||
      (first != text.data() && *first == '-'))
    return "'" + text + "' is not a number";
  if (ec == std::errc::result_out_of_range) return text + " is out of range";
  return {};
}

template <class Real>
CLI::Validator RealValidator() {
  return CLI::Validator(
      [](std::string& text) {
        Real value = 0;
        return ParseWhole(text, value);
      },
      "");
}

}  // namespace

const CLI::Validator kWholeNumber(
    [](std::string& text) -> std::string {
      double v = 0;
      if (std::string why = ParseWhole(text, v); !why.empty()) return why;
      // Written negated so that NaN, which fails every comparison, is refused too; it must precede
      // the casts, which are undefined beyond int32_t.
      if (!(v >= INT32_MIN && v <= INT32_MAX)) return text + " is out of range for a whole number";
      if (v != static_cast<double>(static_cast<int32_t>(v))) return text + " is not a whole number";
      text = std::to_string(static_cast<int32_t>(v));
      return {};
    },
    "");
const CLI::Validator kRealNumber = RealValidator<double>();
const CLI::Validator kSingleNumber = RealValidator<float>();

}  // namespace tarvo::host
