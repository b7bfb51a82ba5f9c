#include "catchment/table_reader.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace tarvo::catchment {
namespace {

constexpr size_t kTextItemLength = 40;  // a longer text is cut
constexpr int32_t kInt16Min = -32768, kInt16Max = 32767;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

enum class Item { Value, Null, End };

}  // namespace

std::optional<int32_t> ParseInteger(const std::string& text, int32_t min, int32_t max) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (first != last && *first == '+') ++first;
  if (first == last) return std::nullopt;
  int64_t value = 0;
  auto [ptr, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || ptr != last || value < min || value > max) return std::nullopt;
  return static_cast<int32_t>(value);
}

std::optional<float> ParseReal(const std::string& text) {
  std::string s = text;
  if (!s.empty() && s.front() == '+') s.erase(0, 1);
  if (s.empty() || s.front() == '+') return std::nullopt;
  // Exponent letters D and Q as well as E.
  for (char& c : s)
    if (c == 'd' || c == 'D' || c == 'q' || c == 'Q') c = 'e';
  if (s.find_first_of("iInN") != std::string::npos) return std::nullopt;  // no inf or nan in a table
  double value = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ptr != s.data() + s.size()) return std::nullopt;
  if (ec == std::errc::result_out_of_range) {
    // Underflow reads as zero; overflow does not fit a single-precision cell.
    if (std::fabs(value) <= 1.0) return 0.0f;
    return std::nullopt;
  }
  if (ec != std::errc() || std::fabs(value) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(value);
}

struct TableReader::Impl {
  std::FILE* file = nullptr;
  std::string path;
  std::string line;
  size_t pos = 0;
  long lineNo = 0;
  bool afterValue = false;  // a comma right after a value separates it; a further comma is an empty item

  bool FetchLine() {
    line.clear();
    pos = 0;
    if (!file) return false;
    int c = 0;
    bool any = false;
    while ((c = std::fgetc(file)) != EOF) {
      any = true;
      if (c == '\n') break;
      line += static_cast<char>(c);
    }
    if (!any) return false;
    ++lineNo;
    return true;
  }

  // Every read starts on a fresh line and leaves the rest of its last line behind.
  void BeginRead() {
    line.clear();
    pos = 0;
    afterValue = false;
  }

  Item Next(std::string& text, bool& quoted) {
    text.clear();
    quoted = false;
    for (;;) {
      while (pos < line.size() && IsBlank(line[pos])) ++pos;
      if (pos >= line.size()) {
        if (!FetchLine()) return Item::End;
        continue;
      }
      char c = line[pos];
      if (c == ',' && afterValue) {
        ++pos;
        afterValue = false;
        continue;
      }
      if (c == ',') {
        ++pos;
        return Item::Null;
      }
      afterValue = true;
      if (c == '"' || c == '\'') {
        quoted = true;
        ++pos;
        while (pos < line.size()) {
          if (line[pos] == c) {
            if (pos + 1 < line.size() && line[pos + 1] == c) {  // a doubled quote stands for one
              text += c;
              pos += 2;
              continue;
            }
            ++pos;
            break;
          }
          text += line[pos++];
        }
        return Item::Value;
      }
      while (pos < line.size() && !IsBlank(line[pos]) && line[pos] != ',') text += line[pos++];
      return Item::Value;
    }
  }

  std::string Where() const { return path + ":" + std::to_string(lineNo); }
};

TableReader::TableReader() : impl_(std::make_unique<Impl>()) {}
TableReader::~TableReader() { Close(); }

bool TableReader::Open(const std::string& path) {
  Close();
  impl_->file = std::fopen(path.c_str(), "r");
  impl_->path = path;
  impl_->lineNo = 0;
  impl_->BeginRead();
  return impl_->file != nullptr;
}

bool TableReader::IsOpen() const { return impl_->file != nullptr; }

void TableReader::Close() {
  if (impl_->file) std::fclose(impl_->file);
  impl_->file = nullptr;
}

bool TableReader::SkipLine() {
  impl_->BeginRead();
  return impl_->FetchLine();
}

ReadStatus TableReader::ReadRecord(CatchmentInputRecord& record) {
  impl_->BeginRead();
  std::string text;
  bool quoted = false;
  for (int item = 1; item <= kRecordItems; ++item) {
    Item got = impl_->Next(text, quoted);
    if (got == Item::End) return ReadStatus::EndOfFile;
    if (got == Item::Null) continue;
    ItemKind kind = CatchmentItemKind(item);
    if (kind == ItemKind::Text) {
      (item == 40 ? record.soilWord1 : record.soilWord2) = text.substr(0, kTextItemLength);
      continue;
    }
    std::optional<double> value;
    if (!quoted) {
      if (kind == ItemKind::Real) {
        if (auto v = ParseReal(text)) value = *v;
      } else if (kind == ItemKind::Int16) {
        if (auto v = ParseInteger(text, kInt16Min, kInt16Max)) value = *v;
      } else if (auto v = ParseInteger(text, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max())) {
        value = *v;
      }
    }
    if (!value) {
      error_ = impl_->Where() + ": item " + std::to_string(item) + " \"" + text + "\" is not " +
               (kind == ItemKind::Real ? "a number" : "an integer of its range");
      return ReadStatus::Error;
    }
    record.Set(item, *value);
  }
  return ReadStatus::Ok;
}

ReadStatus TableReader::ReadTextRow(int count, std::vector<std::string>& fields) {
  impl_->BeginRead();
  if (static_cast<int>(fields.size()) < count) fields.resize(count);
  std::string text;
  bool quoted = false;
  for (int i = 0; i < count; ++i) {
    Item got = impl_->Next(text, quoted);
    if (got == Item::End) return ReadStatus::EndOfFile;
    if (got == Item::Value) fields[i] = text.substr(0, kTextItemLength);
  }
  return ReadStatus::Ok;
}

ReadStatus TableReader::ReadKeyedRow(int count, int32_t& key, std::vector<std::optional<float>>& values) {
  impl_->BeginRead();
  values.assign(count, std::nullopt);
  std::string text;
  bool quoted = false;
  for (int i = -1; i < count; ++i) {
    Item got = impl_->Next(text, quoted);
    if (got == Item::End) return ReadStatus::EndOfFile;
    if (got == Item::Null) continue;
    if (i < 0) {
      auto k = quoted ? std::nullopt : ParseInteger(text, kInt16Min, kInt16Max);
      if (!k) {
        error_ = impl_->Where() + ": key \"" + text + "\" is not an integer of its range";
        return ReadStatus::Error;
      }
      key = *k;
      continue;
    }
    auto v = quoted ? std::nullopt : ParseReal(text);
    if (!v) {
      error_ = impl_->Where() + ": value " + std::to_string(i + 1) + " \"" + text + "\" is not a number";
      return ReadStatus::Error;
    }
    values[i] = *v;
  }
  return ReadStatus::Ok;
}

}  // namespace tarvo::catchment
