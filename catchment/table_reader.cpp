#include "catchment/table_reader.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/fortran_io.h"

namespace tarvo::catchment {
namespace {

namespace fortran = platform::fortran;

constexpr size_t kTextItemLength = 40;  // a longer text is cut

// An empty value leaves its target as it was; this marks a target that no value reached. It is a
// NaN of its own bits, so that a "nan" of the file is told from an empty value.
constexpr uint32_t kNoValueBits = 0x7fc0dea1;

}  // namespace

struct TableReader::Impl {
  std::optional<fortran::ListReader> reader;
};

TableReader::TableReader() : impl_(std::make_unique<Impl>()) {}
TableReader::~TableReader() = default;

bool TableReader::Open(const std::string& path) {
  endedInsideRow_ = false;
  nonFinite_ = 0;
  // Read as the rows go, so that a long input table costs no more memory than a short one.
  impl_->reader = fortran::ListReader::OpenStream(path);
  return impl_->reader.has_value();
}

ReadStatus TableReader::EndOfFile() {
  endedInsideRow_ = impl_->reader && impl_->reader->ValuesTaken();
  return ReadStatus::EndOfFile;
}

bool TableReader::IsOpen() const { return impl_->reader.has_value(); }

void TableReader::Close() { impl_->reader.reset(); }

bool TableReader::SkipLine() {
  if (!impl_->reader) return false;
  try {
    return impl_->reader->SkipLine();
  } catch (const fortran::ReadError& e) {
    error_ = e.what();  // the file could not be read on: it ends here
    return false;
  }
}

ReadStatus TableReader::ReadRecord(CatchmentInputRecord& record) {
  if (!impl_->reader) return ReadStatus::EndOfFile;
  fortran::ListReader& in = *impl_->reader;
  int item = 1;
  try {
    for (; item <= kRecordItems; ++item) {
      bool got = false;
      switch (CatchmentItemKind(item)) {
        case ItemKind::Int32: {
          int32_t v = record.I(item);
          got = in.Read(v);
          record.Set(item, v);
          break;
        }
        case ItemKind::Int16: {
          int16_t v = static_cast<int16_t>(record.I(item));
          got = in.Read(v);
          record.Set(item, v);
          break;
        }
        case ItemKind::Real: {
          float v = record.R(item);
          got = in.Read(v);
          record.Set(item, v);
          break;
        }
        case ItemKind::Text:
          got = in.ReadText(item == 40 ? record.soilWord1 : record.soilWord2, kTextItemLength);
          break;
      }
      if (!got) return EndOfFile();
    }
    in.EndRead();
  } catch (const fortran::ReadError& e) {
    error_ = std::string(e.what()) + " (item " + std::to_string(item) + ")";
    return ReadStatus::Error;
  }
  return ReadStatus::Ok;
}

ReadStatus TableReader::ReadTextRow(int count, std::vector<std::string>& fields) {
  if (!impl_->reader) return ReadStatus::EndOfFile;
  if (static_cast<int>(fields.size()) < count) fields.resize(count);
  try {
    for (int i = 0; i < count; ++i)
      if (!impl_->reader->ReadText(fields[i], kTextItemLength)) return EndOfFile();
    impl_->reader->EndRead();
  } catch (const fortran::ReadError& e) {
    error_ = e.what();
    return ReadStatus::Error;
  }
  return ReadStatus::Ok;
}

ReadStatus TableReader::ReadKeyedRow(int count, int32_t& key, std::vector<std::optional<float>>& values) {
  if (!impl_->reader) return ReadStatus::EndOfFile;
  fortran::ListReader& in = *impl_->reader;
  values.assign(count, std::nullopt);
  try {
    int16_t k = static_cast<int16_t>(key);
    if (!in.Read(k)) return EndOfFile();
    key = k;
    for (int i = 0; i < count; ++i) {
      float v = std::bit_cast<float>(kNoValueBits);
      if (!in.Read(v)) return EndOfFile();
      if (std::bit_cast<uint32_t>(v) == kNoValueBits) continue;
      if (std::isfinite(v))
        values[i] = v;
      else
        ++nonFinite_;
    }
    in.EndRead();
  } catch (const fortran::ReadError& e) {
    error_ = e.what();
    return ReadStatus::Error;
  }
  return ReadStatus::Ok;
}

}  // namespace tarvo::catchment
