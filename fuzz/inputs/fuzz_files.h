#pragma once
// Fuzz inputs that stand for several files: the bytes split at NUL bytes, one piece a file, in a
// scratch folder that the target works in.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo::fuzz {

inline void WorkInScratchFolder() {
  static const bool made = [] {
    std::string pattern = "/tmp/tarvo-fuzz-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr || ::chdir(pattern.c_str()) != 0) std::abort();
    return true;
  }();
  (void)made;
}

inline void WriteFile(const std::string& name, std::string_view bytes) {
  std::FILE* f = std::fopen(name.c_str(), "wb");
  if (f == nullptr) std::abort();
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

// Writes the pieces to `names` in order; names without a piece get an empty file.
inline void WritePieces(const uint8_t* data, size_t size, const std::vector<std::string>& names) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  for (const std::string& name : names) {
    const size_t cut = rest.find('\0');
    WriteFile(name, rest.substr(0, cut));
    rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
  }
}

}  // namespace tarvo::fuzz
