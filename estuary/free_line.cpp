#include "estuary/free_line.h"

#include "platform/fortran_io.h"

namespace tarvo::estuary {
namespace {

// G15.7: seven significant digits in fixed point where the magnitude allows, else exponent form;
// the field always begins with a blank, which separates a real from what stands before it.
constexpr int kRealWidth = 15;
constexpr int kRealDigits = 7;

}  // namespace

FreeLine& FreeLine::Text(std::string_view text) {
  if (!empty_ && !lastWasText_) text_ += ' ';
  text_ += text;
  lastWasText_ = true;
  empty_ = false;
  return *this;
}

FreeLine& FreeLine::Real(float value) {
  platform::fortran::AppendG(text_, value, kRealWidth, kRealDigits);
  lastWasText_ = false;
  empty_ = false;
  return *this;
}

void FreeLine::WriteTo(std::FILE* file) const {
  if (file == nullptr) return;
  std::fputs(text_.c_str(), file);
  std::fputc('\n', file);
}

std::string Padded(std::string_view text, std::size_t width) {
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

}  // namespace tarvo::estuary
