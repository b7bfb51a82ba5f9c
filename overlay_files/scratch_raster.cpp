#include "overlay_files/scratch_raster.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <algorithm>
#include <vector>

namespace tarvo::overlay {

ScratchRaster::~ScratchRaster() {
  if (cells_ != nullptr) munmap(cells_, bytes_);
  if (fd_ >= 0) close(fd_);
}

bool ScratchRaster::Create(const std::string& directory, int64_t columns, int64_t rows, int64_t rowsHeld,
                           std::string& error) {
  if (columns < 0 || rows < 0) {
    error = "scratch raster of " + std::to_string(columns) + " columns and " + std::to_string(rows) +
            " rows cannot be made";
    return false;
  }
  columns_ = columns;
  rows_ = rows;
  rowsAllocated_ = std::clamp<int64_t>(rowsHeld, 0, rows);
  const auto cells = static_cast<unsigned long long>(columns) * static_cast<unsigned long long>(rowsAllocated_);
  if (columns != 0 &&
      cells / static_cast<unsigned long long>(columns) != static_cast<unsigned long long>(rowsAllocated_)) {
    error = "scratch raster too large";
    return false;
  }
  if (cells > std::numeric_limits<size_t>::max() / sizeof(int32_t)) {
    error = "scratch raster too large";
    return false;
  }
  std::string path = (directory.empty() ? std::string(".") : directory) + "/tempast.XXXXXX";
  std::vector<char> name(path.begin(), path.end());
  name.push_back('\0');
  fd_ = mkstemp(name.data());
  if (fd_ < 0) {
    error = "scratch raster cannot be made in " + directory + ": " + std::strerror(errno);
    return false;
  }
  unlink(name.data());
  bytes_ = static_cast<size_t>(cells) * sizeof(int32_t);
  if (bytes_ == 0) return true;
  // The blocks are reserved now: a mapped page that the disk has no room for would otherwise end
  // the host process with a bus error when it is first written.
  if (const int failed = posix_fallocate(fd_, 0, static_cast<off_t>(bytes_)); failed != 0) {
    error = std::string("scratch raster cannot be sized: ") + std::strerror(failed);
    return false;
  }
  void* map = mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, 0);
  if (map == MAP_FAILED) {
    error = std::string("scratch raster cannot be mapped: ") + std::strerror(errno);
    return false;
  }
  cells_ = static_cast<int32_t*>(map);
  return true;
}

bool ScratchRaster::CopyRows(std::FILE* base, int32_t refusedFrom, std::string& error) {
  rowsCopied_ = 0;
  if (columns_ == 0) {
    rowsCopied_ = rows_;
    return true;
  }
  const size_t columns = static_cast<size_t>(columns_);
  for (int64_t r = 1; r <= rowsAllocated_; ++r) {
    int32_t* row = Row(r);
    if (std::fread(row, sizeof(int32_t), columns, base) != columns) return true;
    for (size_t c = 0; c < columns; ++c) {
      if (row[c] >= refusedFrom) {
        error = "base raster row " + std::to_string(r) + ", column " + std::to_string(c + 1) +
                " holds class " + std::to_string(row[c]) + ", which is not below " +
                std::to_string(refusedFrom);
        return false;
      }
    }
    rowsCopied_ = r;
  }
  return true;
}

}  // namespace tarvo::overlay
