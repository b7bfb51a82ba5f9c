#pragma once
// The estuary table "EstuaryInputs2.csv": a header line, then one estuary per line. The name is the
// first field, the number the second; fields 3 to 6 are skipped; the seven numbers after the sixth
// comma are V, P, Q, b, c, e and one more that is not used.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo::estuary {

inline constexpr std::size_t kEstuaryNameWidth = 100;

struct EstuaryInputRecord {
  std::string name;  // trailing blanks removed, at most 100 characters
  double number = 0.0;
  double V = 0.0, P = 0.0, Q = 0.0, b = 0.0, c = 0.0, e = 0.0, unused = 0.0;
};

// Parses the whole table. A name may be quoted ("Firth, inner"): its commas then do not count as
// field separators; an unquoted name ends at the first comma that a number follows. Blank lines
// hold no estuary. False, with the file line in `error`, when a line
// cannot be read.
bool ParseEstuaryTable(std::string_view text, std::vector<EstuaryInputRecord>& records, std::string& error);

enum class EstuaryLookup : int { Found = 1, NotFound = -1, TableMissing = -2 };

// The model's values of one estuary, rounded to single precision; the name padded to 100 characters.
struct EstuaryInputs {
  std::string name;
  float Q = 0.0f, V = 0.0f, P = 0.0f, b = 0.0f, c = 0.0f, e = 0.0f;
};

// Reads "EstuaryInputs2.csv" from the current directory and returns the first estuary whose number
// is within 0.01 of `number`. Messages go to `out`.
EstuaryLookup ReadEstuaryInputs(float number, EstuaryInputs& inputs, std::FILE* out = stdout);

}  // namespace tarvo::estuary
