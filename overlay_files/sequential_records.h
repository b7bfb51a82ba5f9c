#pragma once
// Sequential binary files of the overlay (the zone-cell list and the zone table): each record is
// framed by its length in bytes as a 4-byte integer before and after it, the framing of the
// sequential unformatted files of the tools that write and read these lists.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace tarvo::overlay {

// Reads one record of exactly `bytes` bytes. 1: read; 0: end of file before the record;
// -1: a broken or wrongly sized record (error set).
int ReadSequentialRecord(std::FILE* file, void* data, size_t bytes, std::string& error);

// The records of one file read the way ReadSequentialRecord reads them, with the same results
// and messages, out of reads of many records at a time.
class SequentialRecordReader {
 public:
  explicit SequentialRecordReader(std::FILE* file) : file_(file) {}
  int Next(void* data, size_t bytes, std::string& error);
  // Up to `count` records of `bytes` bytes each into `data`, one after another; returns how many.
  // `status` is what Next would return after the last of them: 1 while more may follow, else 0 or
  // -1 (error set).
  size_t NextMany(void* data, size_t bytes, size_t count, int& status, std::string& error);

 private:
  // Makes at least `bytes` bytes available unless the file ends first; the bytes available.
  size_t Fill(size_t bytes);

  std::FILE* file_;
  std::string buffer_;
  size_t at_ = 0;  // first byte of buffer_ not yet taken
};

// Appends one framed record to `out`.
void AppendSequentialRecord(std::string& out, const void* data, size_t bytes);

}  // namespace tarvo::overlay
