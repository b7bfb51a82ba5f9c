#pragma once
// Free-format lines of the estuary model's report and messages: a leading blank, reals with seven
// significant digits, texts at their full width; two adjacent texts are not separated.
#include <cstdio>
#include <string>
#include <string_view>

namespace tarvo::estuary {

class FreeLine {
 public:
  FreeLine() : text_(" ") {}
  FreeLine& Text(std::string_view text);
  FreeLine& Real(float value);
  const std::string& str() const { return text_; }
  // Writes the line and its end to `file` (nothing when file is null).
  void WriteTo(std::FILE* file) const;

 private:
  std::string text_;
  bool lastWasText_ = false;
  bool empty_ = true;
};

// `text` cut or padded with blanks to `width` characters.
std::string Padded(std::string_view text, std::size_t width);

}  // namespace tarvo::estuary
