#pragma once
// Numeric arguments of the subcommands. Each must be one number written whole: an empty or
// misspelt argument is a usage error, never read as 0 or as the number it begins with.
#include <CLI/CLI.hpp>

namespace tarvo::host {

// A 32-bit whole number ("4", also "4.0" or "4e0"); the text is rewritten to its digits for the
// option to take.
extern const CLI::Validator kWholeNumber;
// A real number of double precision. Infinities and NaN are numbers here: the library judges them.
extern const CLI::Validator kRealNumber;
// The same for a single-precision argument: a number beyond its range is refused, not made infinite.
extern const CLI::Validator kSingleNumber;

}  // namespace tarvo::host
