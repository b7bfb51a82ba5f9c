#pragma once
// The shared pieces of every input-check message: month names, numbers written into texts, the
// suffixes that say where a failure lies, and a small chain that keeps the first failing test.
// A message is empty when the check passed; a rule's result is true exactly when it is empty.
#include <string>
#include <string_view>
#include <utility>

namespace tarvo::farm {

// "January" .. "December" for 1..12; empty for any other number.
std::string_view MonthName(int month);
// Days in a month of a year without 29 February; 0 outside 1..12.
int DaysInMonth(int month);
// Day of the year on which a month starts (1, 32, 60, ...); 0 outside 1..12.
int FirstDayOfMonth(int month);

// Whole numbers in plain decimal, minus sign for negatives, no grouping.
std::string WholeText(long long value);
// Hours with at most one decimal, no trailing zero, halves away from zero (12.25 -> "12.3").
std::string HoursText(double hours);

// Animal type 1..8 by the lower-case and by the capitalised name list; empty outside 1..8.
std::string_view AnimalTypeName(int animalType);
std::string_view AnimalTypeLabel(int animalType);

// Fixed tails of the fertiliser, supplement and DCD sections.
inline constexpr std::string_view kInSolubleFertiliserInputs = " in 'Soluble fertiliser' inputs";
inline constexpr std::string_view kInLimeInputs = " in 'Lime' inputs";
inline constexpr std::string_view kInOrganicInputs = " in 'Organic' inputs";
inline constexpr std::string_view kInSupplementCalculator = " in the supplement calculator";
inline constexpr std::string_view kForFarmDCDApplications = " for farm DCD applications";
inline constexpr std::string_view kForOutsideFarm = " for Outside farm";

// Suffixes that locate a failing item.
std::string ForMonthSuffix(int month);                   // " for March"
std::string ForBlockSuffix(std::string_view blockName);  // " for block North"
std::string ForBlockPositionSuffix(int position);        // " for block: 3"
std::string ForBlockOnLineSuffix(int position);          // " for block on line 3"
std::string ForMonthNumberSuffix(int month);             // " for month March"
std::string OnLineSuffix(int line);                      // " on line 2"
std::string ForCropSownInSuffix(int month);              // " for crop sown in March"
std::string ForFertiliserSuffix(std::string_view name);  // " for fertiliser Urea"
std::string ForSupplementSuffix(int position);           // " for supplement 2"
std::string OnRowSuffix(int row);                        // " on row 4"

// Appends the suffix to a failure; a passed check keeps its empty message. Returns the result.
bool AppendSuffix(std::string& message, std::string_view suffix);

// Tests in a fixed order; the first failing test's text stands and later tests are skipped.
class CheckChain {
 public:
  explicit CheckChain(std::string& message, bool clearFirst = true) : message_(message) {
    if (clearFirst) message_.clear();
  }
  // Sets the text when the condition holds and nothing has failed yet.
  CheckChain& Fail(bool failed, std::string_view text) {
    if (message_.empty() && failed) message_.assign(text);
    return *this;
  }
  // As Fail, building the text only when it is needed.
  template <class F>
  CheckChain& FailWith(bool failed, F&& text) {
    if (message_.empty() && failed) message_ = std::forward<F>(text)();
    return *this;
  }
  // Runs a sub-check that fills the message itself, only while nothing has failed.
  template <class F>
  CheckChain& Then(F&& check) {
    if (message_.empty()) std::forward<F>(check)(message_);
    return *this;
  }
  CheckChain& Suffix(std::string_view where) {
    AppendSuffix(message_, where);
    return *this;
  }
  // As Suffix, building the suffix only for a failure.
  template <class F>
  CheckChain& SuffixWith(F&& where) {
    if (!message_.empty()) message_.append(std::forward<F>(where)());
    return *this;
  }
  bool Ok() const { return message_.empty(); }
  bool Failed() const { return !message_.empty(); }

 private:
  std::string& message_;
};

}  // namespace tarvo::farm
