#include "overlay_files/scratch_raster.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace tarvo::overlay {
namespace {

// Bytes of base rows copied at a time: a piece stays in the cache between its search and its
// write, and the page-cache folios the kernel gives it are small enough to be cleared and filled
// while in the cache (whole 2 MB pieces get folios that cost far more, and erratically so). Much
// smaller pieces cost more in calls than they save.
constexpr size_t kCopyBytes = 256 << 10;

}  // namespace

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

namespace {

// Place of the first code at or above `refusedFrom` among `count` cells; `count` when there is none.
// The largest code first (a loop the compiler runs many codes at a time); only cells that hold a
// refused code are searched for the first one.
size_t FirstRefused(const int32_t* cells, size_t count, int32_t refusedFrom) {
  int32_t largest = std::numeric_limits<int32_t>::min();
  for (size_t k = 0; k < count; ++k) largest = std::max(largest, cells[k]);
  if (largest < refusedFrom) return count;
  size_t k = 0;
  while (cells[k] < refusedFrom) ++k;
  return k;
}

std::string RefusedMessage(int64_t cell, int64_t columns, int32_t code, int32_t refusedFrom) {
  return "base raster row " + std::to_string(cell / columns + 1) + ", column " + std::to_string(cell % columns + 1) +
         " holds class " + std::to_string(code) + ", which is not below " + std::to_string(refusedFrom);
}

std::string WriteFailedMessage(size_t at, size_t rowBytes, int failure) {
  return "scratch raster row " + std::to_string(at / rowBytes + 1) + " cannot be written: " + std::strerror(failure);
}

}  // namespace

bool ScratchRaster::CopyRows(std::FILE* base, int32_t refusedFrom, std::string& error) {
  rowsCopied_ = 0;
  if (columns_ == 0) {
    rowsCopied_ = rows_;
    return true;
  }
  if (rowsAllocated_ == 0) return true;
  // Many rows at a time, searched while they are in the cache.
  const size_t rowBytes = static_cast<size_t>(columns_) * sizeof(int32_t);
  const size_t batchRows = std::max<size_t>(1, kCopyBytes / rowBytes);
  std::vector<int32_t> buffer(batchRows * static_cast<size_t>(columns_));
  for (int64_t first = 1; first <= rowsAllocated_;) {
    const auto want = static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(batchRows), rowsAllocated_ - first + 1));
    const size_t rows = std::fread(buffer.data(), rowBytes, want, base);  // whole rows read
    const size_t cells = rows * static_cast<size_t>(columns_);
    if (const size_t k = FirstRefused(buffer.data(), cells, refusedFrom); k < cells) {
      error = RefusedMessage(static_cast<int64_t>(static_cast<size_t>(first - 1) * static_cast<size_t>(columns_) + k),
                             columns_, buffer[k], refusedFrom);
      return false;  // rows before this batch are the ones copied
    }
    const char* from = reinterpret_cast<const char*>(buffer.data());
    size_t left = rows * rowBytes;
    auto at = static_cast<off_t>(static_cast<size_t>(first - 1) * rowBytes);
    while (left > 0) {
      const ssize_t put = ::pwrite(fd_, from, left, at);
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) {
        error = WriteFailedMessage(static_cast<size_t>(at), rowBytes, put < 0 ? errno : ENOSPC);
        return false;
      }
      from += put;
      left -= static_cast<size_t>(put);
      at += put;
    }
    rowsCopied_ = first - 1 + static_cast<int64_t>(rows);
    if (rows < want) return true;  // a base row that cannot be read ends the copy
    first += static_cast<int64_t>(rows);
  }
  return true;
}

}  // namespace tarvo::overlay
