#pragma once
// Sequential binary files of the overlay (the zone-cell list and the zone table): each record is
// framed by its length in bytes as a 4-byte integer before and after it, the framing of the
// sequential unformatted files of the tools that write and read these lists.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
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
  // Up to `count` records of `Bytes` bytes each into `data`, one after another; returns how many.
  // `status` is what Next would return after the last of them: 1 while more may follow, else 0 or
  // -1 (error set).
  template <size_t Bytes>
  size_t NextMany(void* data, size_t count, int& status, std::string& error);

 private:
  // Makes at least `bytes` bytes available unless the file ends first; the bytes available.
  size_t Fill(size_t bytes);

  std::FILE* file_;
  std::string buffer_;
  size_t at_ = 0;  // first byte of buffer_ not yet taken
};

template <size_t Bytes>
size_t SequentialRecordReader::NextMany(void* data, size_t count, int& status, std::string& error) {
  constexpr size_t kRecord = Bytes + 2 * sizeof(int32_t);
  constexpr auto kLength = static_cast<int32_t>(Bytes);
  auto* out = static_cast<char*>(data);
  size_t done = 0;
  status = 1;
  while (done < count) {
    // The records wholly in the buffer are taken straight from it; a record that crosses its end
    // (or any that is not framed as expected) goes through Next.
    const char* p = buffer_.data() + at_;
    size_t whole = std::min((buffer_.size() - at_) / kRecord, count - done);
    for (; whole > 0; --whole, ++done, p += kRecord, out += Bytes) {
      int32_t head = 0, tail = 0;
      std::memcpy(&head, p, sizeof head);
      std::memcpy(&tail, p + sizeof head + Bytes, sizeof tail);
      if (head != kLength || tail != kLength) break;
      std::memcpy(out, p + sizeof head, Bytes);
    }
    at_ = static_cast<size_t>(p - buffer_.data());
    if (done == count) break;
    if ((status = Next(out, Bytes, error)) != 1) break;
    ++done;
    out += Bytes;
  }
  return done;
}

// Appends one framed record to `out`.
void AppendSequentialRecord(std::string& out, const void* data, size_t bytes);

}  // namespace tarvo::overlay
