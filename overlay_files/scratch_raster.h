#pragma once
// The scratch raster of an overlay: a copy of the base raster that the overlay rewrites and the
// tally reads. It lives in a file of its own, unique in the directory it is made in and removed
// from that directory as soon as it is made, so that it never replaces a user's file and never
// outlives the call on any return path. The file is mapped, so that the tally reads a cell without
// reading its row.
#include <cstdint>
#include <cstdio>
#include <string>

namespace tarvo::overlay {

class ScratchRaster {
 public:
  ScratchRaster() = default;
  ScratchRaster(const ScratchRaster&) = delete;
  ScratchRaster& operator=(const ScratchRaster&) = delete;
  ~ScratchRaster();

  // Makes a scratch raster of columns x rows cells in `directory`, with room for the first
  // `rowsHeld` rows only (the rows the base raster holds), so that a grid larger than its raster
  // costs no storage for rows that can never be copied.
  bool Create(const std::string& directory, int64_t columns, int64_t rows, int64_t rowsHeld, std::string& error);

  // Copies rows 1.. from the base raster (fixed-length records of columns x 4 bytes, from the
  // stream's place on) until the grid's rows are copied or a row cannot be read. A base code at or
  // above `refusedFrom` would read as an overlay cell later: the copy is refused (false, error set).
  // The base is read, never mapped: a raster another process shrinks during the copy then gives a
  // short copy, where a mapping would end the host process with a bus error. A regular base file is
  // copied by the kernel from its page cache (the copied rows are then searched in the mapping);
  // any other stream through a buffer.
  bool CopyRows(std::FILE* base, int32_t refusedFrom, std::string& error);

  int64_t Columns() const { return columns_; }
  int64_t Rows() const { return rows_; }
  int64_t RowsCopied() const { return rowsCopied_; }
  // Row r (from 1) of the copied rows.
  int32_t* Row(int64_t r) { return cells_ + (r - 1) * columns_; }
  const int32_t* Cells() const { return cells_; }
  // Puts `count` cells into copied row r (from 1) from column `column` (from 1) on.
  void PutCells(int64_t r, int64_t column, const int32_t* cells, size_t count);

 private:
  // The kernel's copy of the rows from row `first` (1) on; `first` becomes the first row it did not
  // copy and search, and `ended` tells that no row is left to copy. False (error set) for a refused
  // code.
  bool SpliceRows(std::FILE* base, int32_t refusedFrom, int64_t& first, bool& ended, std::string& error);
  // The copy through a buffer, from row `first` and the stream's place on.
  bool ReadRows(std::FILE* base, int64_t first, int32_t refusedFrom, std::string& error);

  int fd_ = -1;
  int32_t* cells_ = nullptr;
  size_t bytes_ = 0;
  int64_t columns_ = 0;
  int64_t rows_ = 0;
  int64_t rowsAllocated_ = 0;
  int64_t rowsCopied_ = 0;
};

}  // namespace tarvo::overlay
