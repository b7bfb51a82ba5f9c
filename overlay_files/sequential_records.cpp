#include "overlay_files/sequential_records.h"

#include <cstring>

namespace tarvo::overlay {

int ReadSequentialRecord(std::FILE* file, void* data, size_t bytes, std::string& error) {
  int32_t head = 0;
  const size_t got = std::fread(&head, 1, sizeof head, file);
  if (got == 0 && std::feof(file)) return 0;
  int32_t tail = 0;
  if (got != sizeof head || head != static_cast<int32_t>(bytes) ||
      std::fread(data, 1, bytes, file) != bytes || std::fread(&tail, 1, sizeof tail, file) != sizeof tail ||
      tail != head) {
    error = "record of " + std::to_string(bytes) + " bytes expected, found a record framed as " +
            std::to_string(got == sizeof head ? head : -1) + " bytes or cut short";
    return -1;
  }
  return 1;
}

void AppendSequentialRecord(std::string& out, const void* data, size_t bytes) {
  const auto length = static_cast<int32_t>(bytes);
  char marker[sizeof length];
  std::memcpy(marker, &length, sizeof length);
  out.append(marker, sizeof marker);
  out.append(static_cast<const char*>(data), bytes);
  out.append(marker, sizeof marker);
}

}  // namespace tarvo::overlay
