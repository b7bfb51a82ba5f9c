/*
 * Turns string lists into comma text or line text and back, and moves whole files between disk and
 * memory as bytes. Loading a list reads the file first and then splits it into lines; saving joins
 * the lines first and then writes the result. Both file helpers open in binary mode, so line ends
 * are interpreted by SplitLines alone, and a file with CR LF ends is saved again with LF.
 */
#include "platform/string_list.h"

#include <fstream>
#include <iterator>

#include "platform/error.h"

namespace tarvo::platform {

namespace {

bool IsBlank(unsigned char c) { return c >= 1 && c <= 32; }

}  // namespace

TStringList SplitCommaText(std::string_view text) {
  // The cut at code 0 also keeps the loop below moving: such a character would end an unquoted
  // item without counting as blank, so the position would stay on it for ever.
  text = text.substr(0, text.find('\0'));
  TStringList items;
  size_t p = 0;
  const size_t n = text.size();
  auto at = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  while (p < n && IsBlank(at(p))) ++p;
  while (p < n) {
    std::string item;
    if (text[p] == '"') {
      ++p;
      while (p < n) {
        if (text[p] == '"') {
          if (p + 1 < n && text[p + 1] == '"') {
            item += '"';
            p += 2;
            continue;
          }
          ++p;
          break;
        }
        item += text[p++];
      }
    } else {
      const size_t start = p;
      while (p < n && at(p) > ' ' && text[p] != ',') ++p;
      item.assign(text.substr(start, p - start));
    }
    items.push_back(std::move(item));
    while (p < n && IsBlank(at(p))) ++p;
    if (p < n && text[p] == ',') {
      // For "a," this gives a second, empty item; in "a, " the comma is not last, so the blank is
      // skipped and the list ends after "a".
      if (p + 1 == n) items.emplace_back();
      do ++p;
      while (p < n && IsBlank(at(p)));
    }
  }
  return items;
}

std::string CommaText(const TStringList& items) {
  std::string out;
  for (size_t k = 0; k < items.size(); ++k) {
    if (k > 0) out += ',';
    const std::string& s = items[k];
    // A list of one empty item must not become an empty text, which would split into no items.
    bool quote = s.empty();
    for (unsigned char c : s)
      if (c <= ' ' || c == ',' || c == '"') quote = true;
    if (!quote) {
      out += s;
      continue;
    }
    out += '"';
    for (char c : s) {
      out += c;
      if (c == '"') out += '"';
    }
    out += '"';
  }
  return out;
}

TStringList SplitLines(std::string_view text) {
  TStringList lines;
  size_t start = 0;
  for (size_t k = 0; k < text.size(); ++k) {
    if (text[k] != '\r' && text[k] != '\n') continue;
    lines.emplace_back(text.substr(start, k - start));
    if (text[k] == '\r' && k + 1 < text.size() && text[k + 1] == '\n') ++k;
    start = k + 1;
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

std::string JoinLines(const TStringList& lines) {
  std::string out;
  for (const std::string& line : lines) {
    out += line;
    out += '\n';
  }
  return out;
}

std::string LoadFileBytes(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in) throw EError("Cannot open file \"" + fileName + "\"");
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw EError("Cannot read file \"" + fileName + "\"");
  return bytes;
}

void SaveFileBytes(std::string_view bytes, const std::string& fileName) {
  std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
  if (!out) throw EError("Cannot create file \"" + fileName + "\"");
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes buffered bytes, so a write that fails this late still shows in the check
  // below.
  out.close();
  if (!out) throw EError("Cannot write file \"" + fileName + "\"");
}

TStringList LoadStringsFromFile(const std::string& fileName) { return SplitLines(LoadFileBytes(fileName)); }

void SaveStringsToFile(const TStringList& lines, const std::string& fileName) {
  SaveFileBytes(JoinLines(lines), fileName);
}

}  // namespace tarvo::platform
