#include "estuary/estuary_inputs.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "estuary/estuary_messages.h"
#include "estuary/free_line.h"
#include "platform/fortran_io.h"

namespace tarvo::estuary {
namespace {

namespace fio = tarvo::platform::fortran;

constexpr double kNumberTolerance = 0.01;
constexpr std::size_t kTableNameWidth = 50;  // the file name in the could-not-find message
constexpr int kSkippedFields = 4;            // fields 3 to 6
constexpr int kNumbersAfterSixthComma = 7;

// Positions of the field separators. Only a double quote that opens the name field quotes
// anything (up to its closing quote; a doubled quote stands for one): a stray quote in a later
// field or inside an unquoted name is plain text, so it cannot hide the commas after it.
std::vector<std::size_t> FieldCommas(std::string_view line) {
  std::vector<std::size_t> commas;
  std::size_t i = line.find_first_not_of(' ');
  if (i != std::string_view::npos && line[i] == '"') {
    for (++i; i < line.size(); ++i) {
      if (line[i] != '"') continue;
      if (i + 1 < line.size() && line[i + 1] == '"') {
        ++i;
        continue;
      }
      break;
    }
  } else {
    i = 0;
  }
  for (; i < line.size(); ++i)
    if (line[i] == ',') commas.push_back(i);
  return commas;
}

// The name field, its quotes removed (a doubled quote inside stands for one), cut to 100 characters
// and without trailing blanks.
std::string NameOf(std::string_view field) {
  std::string name;
  const std::size_t first = field.find_first_not_of(' ');
  if (first != std::string_view::npos && field[first] == '"') {
    for (std::size_t i = first + 1; i < field.size(); ++i) {
      if (field[i] != '"') {
        name += field[i];
      } else if (i + 1 < field.size() && field[i + 1] == '"') {
        name += '"';
        ++i;
      } else {
        break;
      }
    }
  } else {
    name = field;
  }
  name.resize(std::min(name.size(), kEstuaryNameWidth));
  name.erase(name.find_last_not_of(' ') + 1);
  return name;
}

// Reads `count` numbers from `text`; an empty value or a missing number refuses the line.
bool ReadNumbers(std::string_view text, double* values, int count, long line, std::string& error) {
  fio::ListReader reader(messages::kTableFileName, std::string(text));
  for (int i = 0; i < count; ++i) {
    values[i] = std::numeric_limits<double>::quiet_NaN();
    if (!reader.Read(values[i]) || std::isnan(values[i])) {
      error = std::string(messages::kBadTableLine) + std::to_string(line);
      return false;
    }
  }
  return true;
}

// True when the field holds a number (read into `value`).
bool NumberField(std::string_view field, double& value) {
  if (field.find_first_not_of(" \t") == std::string_view::npos) return false;
  try {
    fio::ListReader reader(messages::kTableFileName, std::string(field));
    value = std::numeric_limits<double>::quiet_NaN();
    return reader.Read(value) && !std::isnan(value);
  } catch (const fio::ReadError&) {
    return false;
  }
}

bool ParseLine(std::string_view line, long lineNumber, EstuaryInputRecord& record, std::string& error) {
  const std::vector<std::size_t> commas = FieldCommas(line);
  // The name ends at the first comma that a number follows, so that an unquoted name holding a
  // comma ("Firth, inner,4,...") does not shift the fields after it.
  std::size_t first = 0;
  while (first + kSkippedFields + 1 < commas.size() &&
         !NumberField(line.substr(commas[first] + 1, commas[first + 1] - commas[first] - 1), record.number)) {
    ++first;
  }
  if (first + kSkippedFields + 1 >= commas.size()) {
    error = std::string(messages::kBadTableLine) + std::to_string(lineNumber);
    return false;
  }
  record.name = NameOf(line.substr(0, commas[first]));
  const std::size_t sixthComma = commas[first + kSkippedFields + 1];
  double numbers[kNumbersAfterSixthComma];
  if (!ReadNumbers(line.substr(sixthComma + 1), numbers, kNumbersAfterSixthComma, lineNumber, error))
    return false;
  record.V = numbers[0];
  record.P = numbers[1];
  record.Q = numbers[2];
  record.b = numbers[3];
  record.c = numbers[4];
  record.e = numbers[5];
  record.unused = numbers[6];
  return true;
}

}  // namespace

bool ParseEstuaryTable(std::string_view text, std::vector<EstuaryInputRecord>& records, std::string& error) {
  records.clear();
  long lineNumber = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (lineNumber == 1) continue;  // the header
    if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
    EstuaryInputRecord record;
    try {
      if (!ParseLine(line, lineNumber, record, error)) return false;
    } catch (const fio::ReadError&) {
      error = std::string(messages::kBadTableLine) + std::to_string(lineNumber);
      return false;
    }
    records.push_back(std::move(record));
  }
  return true;
}

EstuaryLookup ReadEstuaryInputs(float number, EstuaryInputs& inputs, std::FILE* out) {
  std::ifstream file(messages::kTableFileName, std::ios::binary);
  if (!file) {
    FreeLine()
        .Text(messages::kCouldNotFindTable)
        .Text(Padded(messages::kTableFileName, kTableNameWidth))
        .WriteTo(out);
    FreeLine().Text(messages::kCheckDirectory).WriteTo(out);
    std::string directory(4096, '\0');
    FreeLine().Text(::getcwd(directory.data(), directory.size()) ? directory.c_str() : "").WriteTo(out);
    return EstuaryLookup::TableMissing;
  }
  std::ostringstream text;
  text << file.rdbuf();
  std::vector<EstuaryInputRecord> records;
  std::string error;
  if (!ParseEstuaryTable(text.str(), records, error)) {
    FreeLine().Text(error).WriteTo(out);
    return EstuaryLookup::TableMissing;
  }
  const double wanted = number;
  for (const EstuaryInputRecord& r : records) {
    if (std::fabs(r.number - wanted) < kNumberTolerance) {
      inputs.name = Padded(r.name, kEstuaryNameWidth);
      inputs.Q = static_cast<float>(r.Q);
      inputs.V = static_cast<float>(r.V);
      inputs.P = static_cast<float>(r.P);
      inputs.b = static_cast<float>(r.b);
      inputs.c = static_cast<float>(r.c);
      inputs.e = static_cast<float>(r.e);
      return EstuaryLookup::Found;
    }
  }
  FreeLine().Text(messages::kNotFoundExiting).WriteTo(out);
  inputs.name = Padded(messages::kNotFoundName, kEstuaryNameWidth);
  return EstuaryLookup::NotFound;
}

}  // namespace tarvo::estuary
