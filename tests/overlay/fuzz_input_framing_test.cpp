// The overlay's fuzz target frames its files by their lengths, so that it can feed rasters and
// zone-cell lists that hold zero bytes, as nearly every real one does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fuzz/inputs/fuzz_files.h"

namespace tarvo::fuzz {
namespace {

std::vector<std::string> Split(const std::string& bytes, size_t count) {
  std::vector<std::string> pieces;
  for (std::string_view p : FramedPieces(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), count))
    pieces.emplace_back(p);
  return pieces;
}

TEST(FuzzInputFraming, PiecesHoldingZeroBytesComeBackWhole) {
  // A raster cell of class 1 and a zone-cell record framed by its length of 12.
  const std::string raster("\x01\x00\x00\x00\x02\x00\x00\x00", 8);
  const std::string cells =
      std::string("\x0c\x00\x00\x00", 4) + std::string(12, '\0') + std::string("\x0c\x00\x00\x00", 4);
  const std::vector<std::string> pieces = {raster, "", cells, std::string(300, 'z')};
  EXPECT_EQ(Split(FramePieces(pieces), 4), pieces);
}

TEST(FuzzInputFraming, AnyBytesGiveTheFilesAskedFor) {
  // A length beyond the bytes left takes what is left; pieces past the end are empty.
  EXPECT_EQ(Split(std::string("\x05\x00"
                              "abc",
                              5),
                  3),
            (std::vector<std::string>{"abc", "", ""}));
  EXPECT_EQ(Split("", 2), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(Split("\x01", 2), (std::vector<std::string>{"", ""}));
}

}  // namespace
}  // namespace tarvo::fuzz
