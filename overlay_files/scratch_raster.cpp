#include "overlay_files/scratch_raster.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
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

// Pipe of the kernel copy, and so its piece: the scratch file's page cache gets folios of this
// size, which are cheaper to fill and to free than small ones. Larger ones (1 and 2 MB) cost more
// again, the more so the less free memory the host has: they are cleared out of the cache before
// they are filled, and are the first to need fresh memory.
constexpr int kPipeBytes = 512 << 10;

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
// Whether there is one first, in a loop the compiler runs many codes at a time with lanes that do
// not wait on each other; only cells that hold a refused code are searched for the first one.
size_t FirstRefused(const int32_t* cells, size_t count, int32_t refusedFrom) {
  constexpr size_t kLanes = 16;
  int32_t seen[kLanes] = {};
  size_t k = 0;
  for (; k + kLanes <= count; k += kLanes)
    for (size_t j = 0; j < kLanes; ++j) seen[j] |= cells[k + j] >= refusedFrom ? 1 : 0;
  int32_t any = 0;
  for (; k < count; ++k) any |= cells[k] >= refusedFrom ? 1 : 0;
  for (const int32_t lane : seen) any |= lane;
  if (any == 0) return count;
  k = 0;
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
  int64_t first = 1;
  bool ended = false;
  if (!SpliceRows(base, refusedFrom, first, ended, error)) return false;
  if (ended) return true;
  return ReadRows(base, first, refusedFrom, error);
}

bool ScratchRaster::SpliceRows(std::FILE* base, int32_t refusedFrom, int64_t& first, bool& ended,
                               std::string& error) {
  // The kernel copies page-cache pages of a regular base file to the scratch file through a pipe:
  // the cells are copied once, not into a buffer and out again. The pieces are cut at multiples
  // of the pipe's size in the scratch file, whatever the rows, so that its page cache gets whole
  // large folios. The rows a piece completes are searched in the mapping right after it is
  // written, while they are still in the cache. Whatever this copy cannot do (a base that is not a
  // regular file, no pipe, a piece that fails) is left to ReadRows from the first row not yet
  // searched on, which then gives the same rows and messages as if it had copied every row itself.
  struct stat info {};
  const int from = ::fileno(base);
  if (from < 0 || ::fstat(from, &info) != 0 || !S_ISREG(info.st_mode)) return true;
  const off_t start = ::ftello(base);
  if (start < 0) return true;
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return true;
  int capacity = ::fcntl(ends[1], F_SETPIPE_SZ, kPipeBytes);
  if (capacity < 0) capacity = ::fcntl(ends[1], F_GETPIPE_SZ);
  // Through a smaller pipe (a user over the pipe limits) the kernel's copy in small pieces costs
  // more than the buffered copy: that one copies all.
  const bool usable = capacity >= static_cast<int>(kCopyBytes);
  const size_t piece = usable ? static_cast<size_t>(capacity) : 0;
  const size_t rowBytes = static_cast<size_t>(columns_) * sizeof(int32_t);
  const size_t total = static_cast<size_t>(rowsAllocated_) * rowBytes;
  size_t copied = 0;  // bytes written to the scratch file, from its start
  bool handOver = !usable;
  while (!handOver && copied < total) {
    // Up to the next multiple of the piece; a piece the pipe cannot take whole (one that starts
    // inside a page of the base) comes in the calls it takes.
    const size_t want = std::min(piece - copied % piece, total - copied);
    loff_t in = start + static_cast<loff_t>(copied);
    ssize_t got = 0;
    do {
      got = ::splice(from, &in, ends[1], nullptr, want, SPLICE_F_NONBLOCK);
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
      handOver = true;
      break;
    }
    if (got == 0) {  // the base ends: its whole rows are the last copied
      ended = true;
      break;
    }
    auto out = static_cast<loff_t>(copied);
    for (auto left = static_cast<size_t>(got); left > 0;) {
      const ssize_t put = ::splice(ends[0], nullptr, fd_, &out, left, SPLICE_F_NONBLOCK);
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) {
        handOver = true;
        break;
      }
      left -= static_cast<size_t>(put);
    }
    if (handOver) break;
    copied += static_cast<size_t>(got);
    const auto complete = static_cast<int64_t>(copied / rowBytes);
    if (complete < first) continue;
    const int32_t* cells = Row(first);
    const size_t count = static_cast<size_t>(complete - first + 1) * static_cast<size_t>(columns_);
    if (const size_t k = FirstRefused(cells, count, refusedFrom); k < count) {
      ::close(ends[0]);
      ::close(ends[1]);
      error = RefusedMessage(static_cast<int64_t>(static_cast<size_t>(first - 1) * static_cast<size_t>(columns_) + k),
                             columns_, cells[k], refusedFrom);
      return false;
    }
    rowsCopied_ = complete;
    first = complete + 1;
  }
  ::close(ends[0]);
  ::close(ends[1]);
  if (first > rowsAllocated_) ended = true;
  // The stream goes on from the first row not copied, as after a read of the rows copied. A
  // stream that cannot be placed there cannot give that row: the copy ends as at an unreadable row.
  const off_t next = start + static_cast<off_t>(static_cast<size_t>(first - 1) * rowBytes);
  if (!ended && ::fseeko(base, next, SEEK_SET) != 0) ended = true;
  return true;
}

bool ScratchRaster::ReadRows(std::FILE* base, int64_t first, int32_t refusedFrom, std::string& error) {
  // Many rows at a time, searched while they are in the cache.
  const size_t rowBytes = static_cast<size_t>(columns_) * sizeof(int32_t);
  const size_t batchRows = std::max<size_t>(1, kCopyBytes / rowBytes);
  std::vector<int32_t> buffer(batchRows * static_cast<size_t>(columns_));
  while (first <= rowsAllocated_) {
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

void ScratchRaster::PutCells(int64_t r, int64_t column, const int32_t* cells, size_t count) {
  // Written into the file, not through the mapping: the copy's search mapped the pages for reading
  // only, and a write through the mapping would fault once a page to make it writable. Should the
  // write fail, the cells still go through the mapping, as they always could.
  int32_t* to = Row(r) + (column - 1);
  const char* from = reinterpret_cast<const char*>(cells);
  size_t left = count * sizeof(int32_t);
  auto at = static_cast<off_t>(reinterpret_cast<char*>(to) - reinterpret_cast<char*>(cells_));
  while (left > 0) {
    const ssize_t put = ::pwrite(fd_, from, left, at);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) break;
    from += put;
    left -= static_cast<size_t>(put);
    at += put;
  }
  if (left > 0) std::memcpy(to, cells, count * sizeof(int32_t));
}

}  // namespace tarvo::overlay
