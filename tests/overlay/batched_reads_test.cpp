// The base raster is copied, and the zone-cell list read, many rows and records at a time: the
// rows copied, the records read and every message stay those of a row-by-row, record-by-record read.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "overlay_files/scratch_raster.h"
#include "overlay_files/sequential_records.h"
#include "tests/support/work_dir.h"

namespace tarvo::overlay {
namespace {

std::FILE* FileOf(const std::string& bytes) {
  std::FILE* f = std::tmpfile();
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::rewind(f);
  return f;
}

std::string Ints(const std::vector<int32_t>& v) {
  return std::string(reinterpret_cast<const char*>(v.data()), v.size() * sizeof(int32_t));
}

// The raster through a pipe: a stream that cannot be mapped.
std::FILE* PipeOf(const std::string& bytes) {
  int ends[2];
  if (::pipe(ends) != 0) return nullptr;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(ends[0]);
    for (size_t at = 0; at < bytes.size();) {
      const ssize_t put = ::write(ends[1], bytes.data() + at, bytes.size() - at);
      if (put <= 0) std::_Exit(1);
      at += static_cast<size_t>(put);
    }
    std::_Exit(0);
  }
  ::close(ends[1]);
  return ::fdopen(ends[0], "rb");
}

// A raster of several copy batches (3,000 columns: 12 kB a row), each cell telling its row and
// column apart, possibly cut inside a row or holding a refused code; read from a file and from a
// pipe.
TEST(BatchedCopy, RowsMessagesAndShortRastersAsRowByRow) {
  constexpr int64_t kColumns = 3000, kRows = 300;
  constexpr int32_t kRefused = 10000000;
  auto cell = [](int64_t r, int64_t c) { return static_cast<int32_t>(r * 10000 + c); };
  std::vector<int32_t> full;
  for (int64_t r = 1; r <= kRows; ++r)
    for (int64_t c = 1; c <= kColumns; ++c) full.push_back(cell(r, c));
  struct Case {
    const char* what;
    size_t bytes;        // of the raster file
    int64_t badRow = 0;  // a refused code at this row and column
    bool ok;
    int64_t rowsCopied;
    const char* error;
    int64_t badColumn = 7;
  };
  const size_t rowBytes = kColumns * sizeof(int32_t);
  const Case cases[] = {
      {"whole raster", kRows * rowBytes, 0, true, kRows, ""},
      {"cut inside row 251", 250 * rowBytes + 100, 0, true, 250, ""},
      {"refused code in a later batch", kRows * rowBytes, 201, false, -1,
       "base raster row 201, column 7 holds class 10000000, which is not below 10000000"},
      // Row 88 runs across the first MB of the raster: copied in two pieces.
      {"refused code in a row copied in two pieces, first part", kRows * rowBytes, 88, false, -1,
       "base raster row 88, column 1000 holds class 10000000, which is not below 10000000", 1000},
      {"refused code in a row copied in two pieces, second part", kRows * rowBytes, 88, false, -1,
       "base raster row 88, column 2000 holds class 10000000, which is not below 10000000", 2000},
  };
  const tarvo::testing::TempDir dir;
  for (const Case& c : cases) {
    for (const bool piped : {false, true}) {
      std::vector<int32_t> cells = full;
      if (c.badRow > 0) cells[static_cast<size_t>((c.badRow - 1) * kColumns + c.badColumn - 1)] = kRefused;
      const std::string bytes = Ints(cells).substr(0, c.bytes);
      const std::string what = std::string(c.what) + (piped ? " (pipe)" : " (file)");
      std::FILE* base = piped ? PipeOf(bytes) : FileOf(bytes);
      ASSERT_NE(base, nullptr) << what;
      ScratchRaster scratch;
      std::string error;
      ASSERT_TRUE(scratch.Create(dir.path().string(), kColumns, kRows, kRows, error)) << error;
      EXPECT_EQ(scratch.CopyRows(base, kRefused, error), c.ok) << what;
      std::fclose(base);
      if (piped) ::wait(nullptr);
      EXPECT_EQ(error, c.error) << what;
      if (!c.ok) continue;
      ASSERT_EQ(scratch.RowsCopied(), c.rowsCopied) << what;
      for (int64_t r = 1; r <= scratch.RowsCopied(); r += 37) {
        EXPECT_EQ(scratch.Row(r)[0], cell(r, 1)) << what << " row " << r;
        EXPECT_EQ(scratch.Row(r)[kColumns - 1], cell(r, kColumns)) << what << " row " << r;
      }
      EXPECT_EQ(scratch.Row(scratch.RowsCopied())[kColumns - 1], cell(scratch.RowsCopied(), kColumns)) << what;
    }
  }
}

// The copy starts at the stream's place, also when the stream has read further ahead than that
// into its own buffer (a header read through it), and takes rows of any width: rows wider than the
// kernel copies a piece at a time (300,000 columns: 1.2 MB a row) and narrow ones.
TEST(BatchedCopy, StartsAtTheStreamsPlaceWithRowsOfAnyWidth) {
  struct Case {
    const char* what;
    int64_t columns, rows;
    size_t header;  // bytes read through the stream before the copy
    size_t cut;     // bytes of the last row missing from the raster
    int64_t rowsCopied;
  };
  const Case cases[] = {
      {"narrow rows after a header", 5, 90000, 100, 0, 90000},
      {"narrow rows after a header, cut in the last row", 5, 90000, 37, 8, 89999},
      {"rows wider than a piece", 300000, 3, 0, 0, 3},
      {"rows wider than a piece after a header, cut", 300000, 3, 12, 4, 2},
  };
  const tarvo::testing::TempDir dir;
  for (const Case& c : cases) {
    std::vector<int32_t> cells(static_cast<size_t>(c.columns * c.rows));
    for (size_t k = 0; k < cells.size(); ++k) cells[k] = static_cast<int32_t>(k * 7 % 9999991);
    const std::string rasterBytes = Ints(cells);
    const std::string bytes =
        std::string(c.header, '\x7f') + rasterBytes.substr(0, rasterBytes.size() - c.cut);
    for (const bool piped : {false, true}) {
      const std::string what = std::string(c.what) + (piped ? " (pipe)" : " (file)");
      std::FILE* base = piped ? PipeOf(bytes) : FileOf(bytes);
      ASSERT_NE(base, nullptr) << what;
      std::string header(c.header, '\0');
      ASSERT_EQ(std::fread(header.data(), 1, header.size(), base), header.size()) << what;
      ScratchRaster scratch;
      std::string error;
      ASSERT_TRUE(scratch.Create(dir.path().string(), c.columns, c.rows, c.rows, error)) << error;
      EXPECT_TRUE(scratch.CopyRows(base, 10000000, error)) << what << ": " << error;
      std::fclose(base);
      if (piped) ::wait(nullptr);
      ASSERT_EQ(scratch.RowsCopied(), c.rowsCopied) << what;
      const size_t copied = static_cast<size_t>(c.rowsCopied * c.columns);
      EXPECT_EQ(std::memcmp(scratch.Cells(), cells.data(), copied * sizeof(int32_t)), 0) << what;
    }
  }
}

std::string Framed(const std::vector<int32_t>& fields, int32_t head, int32_t tail) {
  std::string s = Ints({head});
  s += Ints(fields);
  s += Ints({tail});
  return s;
}

// Each file read by the readers: the same records, statuses and messages, in the same order.
TEST(BatchedZoneCells, SameRecordsStatusesAndMessagesAsOneRecordARead) {
  std::string many;  // more records than one read of the batched reader holds
  for (int32_t k = 0; k < 5000; ++k) many += Framed({k, k + 1, k + 2}, 12, 12);
  const std::string good = Framed({1, 2, 3}, 12, 12);
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"empty", ""},
      {"many records", many},
      {"cut inside a head", many + std::string("\x0c\x00", 2)},
      {"wrong length", good + Framed({1, 2, 3}, 16, 16)},
      {"cut inside the data", good + Framed({1, 2, 3}, 12, 12).substr(0, 9)},
      {"tail differs", good + Framed({4, 5, 6}, 12, 13)},
  };
  for (const Case& c : cases) {
    std::FILE* one = FileOf(c.bytes);
    std::FILE* batched = FileOf(c.bytes);
    SequentialRecordReader reader(batched);
    for (int k = 0;; ++k) {
      int32_t a[3] = {-1, -1, -1}, b[3] = {-1, -1, -1};
      std::string errorA, errorB;
      const int statusA = ReadSequentialRecord(one, a, sizeof a, errorA);
      const int statusB = reader.Next(b, sizeof b, errorB);
      ASSERT_EQ(statusB, statusA) << c.what << " record " << k;
      EXPECT_EQ(errorB, errorA) << c.what << " record " << k;
      if (statusA != 1) break;
      EXPECT_EQ(std::memcmp(a, b, sizeof a), 0) << c.what << " record " << k;
    }
    std::fclose(one);
    std::fclose(batched);
    // Many records a call, in calls that end inside a read of the file and across its edges.
    std::FILE* again = FileOf(c.bytes);
    SequentialRecordReader manyReader(again);
    std::FILE* single = FileOf(c.bytes);
    for (int k = 0;;) {
      int32_t got[7][3];
      int status = 0;
      std::string error;
      const size_t count = manyReader.NextMany<sizeof got[0]>(got, 7, status, error);
      for (size_t i = 0; i < count; ++i, ++k) {
        int32_t a[3];
        std::string errorA;
        ASSERT_EQ(ReadSequentialRecord(single, a, sizeof a, errorA), 1) << c.what << " record " << k;
        EXPECT_EQ(std::memcmp(a, got[i], sizeof a), 0) << c.what << " record " << k;
      }
      if (status == 1) {
        ASSERT_EQ(count, 7u) << c.what;
        continue;
      }
      int32_t a[3];
      std::string errorA;
      EXPECT_EQ(ReadSequentialRecord(single, a, sizeof a, errorA), status) << c.what << " after record " << k;
      EXPECT_EQ(error, errorA) << c.what << " after record " << k;
      break;
    }
    std::fclose(again);
    std::fclose(single);
  }
}

}  // namespace
}  // namespace tarvo::overlay
