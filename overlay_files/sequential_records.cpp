/*
 * Reads and writes records framed by their length. ReadSequentialRecord takes each record straight
 * from the stream, while SequentialRecordReader fills buffer_ in bulk and hands records out from
 * at_ on. The reader's stream therefore runs ahead of the records taken, and the two must not be
 * mixed on one open file.
 */
#include "overlay_files/sequential_records.h"

#include <algorithm>
#include <cstring>

namespace tarvo::overlay {

int ReadSequentialRecord(std::FILE* file, void* data, size_t bytes, std::string& error) {
  int32_t head = 0;
  const size_t got = std::fread(&head, 1, sizeof head, file);
  // Only a file that stops exactly between records ends normally; one to three stray bytes give
  // -1.
  if (got == 0 && std::feof(file)) return 0;
  int32_t tail = 0;
  // The head is compared before `data` is touched; a bad tail shows only after `data` has been
  // overwritten.
  if (got != sizeof head || head != static_cast<int32_t>(bytes) ||
      std::fread(data, 1, bytes, file) != bytes || std::fread(&tail, 1, sizeof tail, file) != sizeof tail ||
      tail != head) {
    error = "record of " + std::to_string(bytes) + " bytes expected, found a record framed as " +
            std::to_string(got == sizeof head ? head : -1) + " bytes or cut short";
    return -1;
  }
  return 1;
}

size_t SequentialRecordReader::Fill(size_t bytes) {
  constexpr size_t kReadBytes = 1 << 16;
  size_t available = buffer_.size() - at_;
  if (available >= bytes) return available;
  // Dropping the taken bytes keeps the buffer from growing with the file, but moves the rest:
  // pointers into buffer_ do not survive this.
  buffer_.erase(0, at_);
  at_ = 0;
  while (available < bytes) {
    const size_t want = std::max(kReadBytes, bytes - available);
    buffer_.resize(available + want);
    const size_t got = std::fread(buffer_.data() + available, 1, want, file_);
    available += got;
    buffer_.resize(available);
    if (got < want) break;  // end of file or a read error: what there is
  }
  return available;
}

int SequentialRecordReader::Next(void* data, size_t bytes, std::string& error) {
  const size_t record = bytes + 2 * sizeof(int32_t);
  const size_t available = Fill(record);
  if (available == 0 && std::feof(file_)) return 0;
  const char* p = buffer_.data() + at_;
  int32_t head = 0, tail = 0;
  const bool hasHead = available >= sizeof head;
  if (hasHead) std::memcpy(&head, p, sizeof head);
  // The tail is looked at only when the whole record is buffered; otherwise this would read past
  // the buffer.
  if (available >= record) std::memcpy(&tail, p + sizeof head + bytes, sizeof tail);
  if (!hasHead || head != static_cast<int32_t>(bytes) || available < record || tail != head) {
    error = "record of " + std::to_string(bytes) + " bytes expected, found a record framed as " +
            std::to_string(hasHead ? head : -1) + " bytes or cut short";
    return -1;
  }
  std::memcpy(data, p + sizeof head, bytes);
  // Only a good record moves at_, so a refused one stays at the front of the buffer.
  at_ += record;
  return 1;
}

// A 12-byte payload adds 20 bytes: 12, the payload, 12 again.
void AppendSequentialRecord(std::string& out, const void* data, size_t bytes) {
  const auto length = static_cast<int32_t>(bytes);
  char marker[sizeof length];
  std::memcpy(marker, &length, sizeof length);
  out.append(marker, sizeof marker);
  out.append(static_cast<const char*>(data), bytes);
  out.append(marker, sizeof marker);
}

}  // namespace tarvo::overlay
