/*
 * Turns numbers and names into the wording that the farm's input checks put in their messages. The
 * month and animal type lookups test the range first and give an empty text or zero outside it, so
 * a bad index never reaches a table. The suffix builders join a fixed lead-in to a name or a
 * number, and AppendSuffix attaches such a text to a message that already reports a failure.
 */
#include "farm/checks/check_messages.h"

#include <array>

#include "farm/science/option_lists.h"
#include "platform/number_format.h"

namespace tarvo::farm {

namespace {

constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};
constexpr std::array<int, 12> kDaysInMonth = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// Each entry is the one before plus the length of the month before: March is 32 + 28 = 60. Keep it
// in step with kDaysInMonth.
constexpr std::array<int, 12> kFirstDayOfMonth = {1, 32, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};

bool IsMonth(int month) { return month >= 1 && month <= 12; }

std::string Joined(std::string_view head, std::string_view tail) {
  std::string text(head);
  text.append(tail);
  return text;
}

}  // namespace

std::string_view MonthName(int month) { return IsMonth(month) ? kMonthNames[month - 1] : ""; }
int DaysInMonth(int month) { return IsMonth(month) ? kDaysInMonth[month - 1] : 0; }
int FirstDayOfMonth(int month) { return IsMonth(month) ? kFirstDayOfMonth[month - 1] : 0; }

std::string WholeText(long long value) { return std::to_string(value); }
std::string HoursText(double hours) { return platform::FormatFloat("0.#", hours); }

std::string_view AnimalTypeName(int animalType) {
  // Types count from 1 and captions from 0, so type 8 reads entry 7.
  return (animalType >= 1 && animalType <= 8) ? OptionCaption(AnimalTypeNameList, animalType - 1) : "";
}
std::string_view AnimalTypeLabel(int animalType) {
  return (animalType >= 1 && animalType <= 8) ? OptionCaption(AnimalTypeLabelList, animalType - 1) : "";
}

// A month outside 1..12 leaves just the lead-in, as MonthName is then empty.
std::string ForMonthSuffix(int month) { return Joined(" for ", MonthName(month)); }
std::string ForBlockSuffix(std::string_view blockName) { return Joined(" for block ", blockName); }
std::string ForBlockPositionSuffix(int position) { return Joined(" for block: ", WholeText(position)); }
std::string ForBlockOnLineSuffix(int position) { return Joined(" for block on line ", WholeText(position)); }
std::string ForMonthNumberSuffix(int month) { return Joined(" for month ", MonthName(month)); }
std::string OnLineSuffix(int line) { return Joined(" on line ", WholeText(line)); }
std::string ForCropSownInSuffix(int month) { return Joined(" for crop sown in ", MonthName(month)); }
std::string ForFertiliserSuffix(std::string_view name) { return Joined(" for fertiliser ", name); }
std::string ForSupplementSuffix(int position) { return Joined(" for supplement ", WholeText(position)); }
std::string OnRowSuffix(int row) { return Joined(" on row ", WholeText(row)); }

bool AppendSuffix(std::string& message, std::string_view suffix) {
  // An empty message means the check passed, so adding text here would turn a pass into a failure.
  if (message.empty()) return true;
  message.append(suffix);
  return false;
}

}  // namespace tarvo::farm
