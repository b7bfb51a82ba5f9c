#pragma once
// Numbers to text and back as the class library does them, with '.' as the decimal separator.
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvo::platform {

// A number through a picture such as "0", "0.0", "0.00", "#0", "##0.0", "0.#" or "#,##0":
//  - before the point, '0' is a digit always written and '#' one written only when needed;
//    a ',' anywhere there groups the whole part in thousands;
//  - after the point, '0' is a decimal always written and '#' one dropped when it is a trailing 0;
//    the point itself is dropped when no decimal is written;
//  - any other character is copied as it stands (before or after the number).
// The value is first taken to 15 significant digits, then rounded to the picture's decimals with
// halves away from zero (0.125 -> "0.13", -2.5 -> "-3"). A value that rounds to zero has no sign.
// The fixed pictures below (with any leading '#') take their binary path, giving the same text.
std::string FormatFloat(std::string_view picture, double value);

// Pictures of one whole digit and 0..3 fixed decimals ("0", "0.0", "0.00", "0.000"), the common
// report cells. FixedUnits gives |value| x 10^decimals rounded as the picture rounds it, worked in
// binary: away from a tie the 15-digit rounding cannot move the result, so only values within a
// thousandth of a unit of a tie, |value| of 1e9 and more and values not finite are refused (false).
bool FixedUnits(double value, int decimals, double& units);

namespace detail {
inline constexpr std::string_view kFixedZeroTexts[4] = {"0", "0.0", "0.00", "0.000"};
void FormatFixedOutOfLine(std::string& out, int decimals, double value);  // any value
}  // namespace detail

// The text FormatFloat gives through that picture, written over `out` (its storage is reused).
// Zeros are most cells of a farm's tables: their text is written here, at the call (either zero has
// no sign).
inline void FormatFixedTo(std::string& out, int decimals, double value) {
  if (value == 0.0 && decimals >= 0 && decimals <= 3) {
    out.clear();
    out.append(detail::kFixedZeroTexts[decimals].data(), detail::kFixedZeroTexts[decimals].size());
    return;
  }
  detail::FormatFixedOutOfLine(out, decimals, value);
}

// FormatFloat(picture, value) written over `out`. Pictures that are those fixed ones with any
// leading '#' ("##0", "#0.0": the same text) take the binary path.
void FormatFloatTo(std::string& out, std::string_view picture, double value);

// The general form: the shortest text of at most 15 significant digits; fixed point for
// magnitudes from 1e-5 up to 1e15, otherwise a mantissa and "E" exponent ("1E-5", "1.5E20").
std::string FloatToStrGeneral(double value);

// Conversions that report failure instead of raising. Leading and trailing blanks are allowed.
// Integers: decimal with an optional sign, or hexadecimal after "$" or "0x" (up to 8 digits).
bool TryStrToInt(std::string_view text, int32_t& value);
// Decimal numbers: optional sign, digits with an optional point, optional exponent.
bool TryStrToFloat(std::string_view text, double& value);
// "True" / "False" in any letter case, or a number (0 is False, any other number True).
bool TryStrToBool(std::string_view text, bool& value);

// The raising forms, for input whose fault ends the operation: EError "'<text>' is not a valid
// integer value" / "'<text>' is not a valid floating point value".
int32_t StrToInt(std::string_view text);
double StrToFloat(std::string_view text);

}  // namespace tarvo::platform
