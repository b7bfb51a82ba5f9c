/*
 * Builds log lines item by item and writes them to a file that DriverLog owns. LogLine settles the
 * separator before it appends an item; DriverLog adds the newline and does nothing while no file
 * is open, so callers may log without checking.
 */
#include "catchment/driver_log.h"

#include <charconv>

namespace tarvo::catchment {

void LogLine::Separate(bool nextIsText, std::string_view next) {
  if (empty_) {
    empty_ = false;
    return;
  }
  // line_ starts as one blank, so back() has a character to read. "error " then 1 gives "error 1",
  // with no second blank.
  bool blankAlready = line_.back() == ' ' || (nextIsText && !next.empty() && next.front() == ' ');
  if (!blankAlready) line_ += ' ';
}

LogLine& LogLine::Text(std::string_view text) {
  Separate(true, text);
  line_ += text;
  return *this;
}

LogLine& LogLine::Int(long long value) {
  Separate(false, {});
  line_ += std::to_string(value);
  return *this;
}

// 0.1f widened to double prints as 0.1 here, not as 0.10000000149011612.
LogLine& LogLine::Real(double value) {
  // Rates and results that came from single-precision values read best in that precision.
  if (static_cast<double>(static_cast<float>(value)) == value) return Real(static_cast<float>(value));
  Separate(false, {});
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  line_.append(buf, res.ptr);
  return *this;
}

LogLine& LogLine::Real(float value) {
  Separate(false, {});
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  line_.append(buf, res.ptr);
  return *this;
}

bool DriverLog::Open(const char* path) {
  Close();
  file_ = std::fopen(path, "w");
  return file_ != nullptr;
}

void DriverLog::Write(const LogLine& line) {
  if (!file_) return;
  std::fputs(line.str().c_str(), file_);
  std::fputc('\n', file_);
}

void DriverLog::Flush() {
  if (file_) std::fflush(file_);
}

void DriverLog::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

}  // namespace tarvo::catchment
