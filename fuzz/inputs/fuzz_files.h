#pragma once
// Fuzz inputs that stand for several files, one piece a file, in a scratch folder that the target
// works in: text files split at NUL bytes, binary files (which hold any byte) framed by lengths.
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

// Binary pieces: each is its length in two bytes, low byte first, then its bytes; a length beyond
// the bytes left takes what is left, and pieces past the end are empty.
inline std::vector<std::string_view> FramedPieces(const uint8_t* data, size_t size, size_t count) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> pieces;
  for (size_t i = 0; i < count; ++i) {
    size_t length = 0;
    if (rest.size() >= 2) {
      length = static_cast<uint8_t>(rest[0]) | static_cast<size_t>(static_cast<uint8_t>(rest[1])) << 8;
      rest.remove_prefix(2);
    } else {
      rest = {};
    }
    pieces.push_back(rest.substr(0, length));
    rest.remove_prefix(pieces.back().size());
  }
  return pieces;
}

// The input that FramedPieces splits into `pieces` (each at most 65535 bytes): for seeds and tests.
inline std::string FramePieces(const std::vector<std::string>& pieces) {
  std::string bytes;
  for (const std::string& piece : pieces) {
    bytes += static_cast<char>(piece.size() & 0xff);
    bytes += static_cast<char>(piece.size() >> 8 & 0xff);
    bytes += piece;
  }
  return bytes;
}

inline void WriteFramedPieces(const uint8_t* data, size_t size, const std::vector<std::string>& names) {
  const std::vector<std::string_view> pieces = FramedPieces(data, size, names.size());
  for (size_t i = 0; i < names.size(); ++i) WriteFile(names[i], pieces[i]);
}

}  // namespace tarvo::fuzz
