#include "reaches/hydorder/hydOrder.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <limits>
#include <optional>
#include <vector>

#include "platform/fortran_io.h"
#include "reaches/hydorder/reach_order_table.h"

namespace tarvo::reaches {
namespace {

namespace fio = tarvo::platform::fortran;

constexpr std::size_t kHeaderWidth = 80;
constexpr const char* kOutputHeader = "Header - ignore";

// Output edits of the four leading fields.
constexpr int kSequenceWidth = 10;
constexpr int kTypeWidth = 1;
constexpr int kNodeWidth = 10;
// hydOrderS: every real in exponent form with nine digits, so that a single-precision value is
// written back exactly.
constexpr int kSedimentRealWidth = 16;
constexpr int kSedimentRealDigits = 9;
// hydOrderP: reals 1-4 F15.6, reals 5-6 F15.2, the arrays E15.6.
constexpr int kPhosphorusLeadingReals = 6;
constexpr int kPhosphorusFixedReals = 4;
constexpr int kPhosphorusRealWidth = 15;
constexpr int kPhosphorusFixedDigits = 6;
constexpr int kPhosphorusShortDigits = 2;
constexpr int kPhosphorusArrayDigits = 6;
constexpr size_t kWriteChunk = 1 << 20;  // bytes of output lines built before they are written

// Reals after the four leading fields; a count of 0 or less adds none.
int64_t RealsPerRecord(const ReachOrderRequest& r) {
  auto count = [](int32_t c) { return c < 0 ? int64_t{0} : int64_t{c}; };
  if (r.layout == ReachLayout::Sediment) return count(r.n);
  return kPhosphorusLeadingReals + count(r.c1) + count(r.c2) + count(r.c3);
}

void AppendRecord(std::string& line, ReachLayout layout, const ReachKey& key, std::span<const float> reals) {
  fio::AppendI(line, key.sequence, kSequenceWidth);
  line += ',';
  fio::AppendI(line, key.type, kTypeWidth);  // a type outside 0..9 does not fit and shows as '*'
  line += ',';
  fio::AppendI(line, key.fromNode, kNodeWidth);
  line += ',';
  fio::AppendI(line, key.toNode, kNodeWidth);
  line += ',';
  for (size_t i = 0; i < reals.size(); ++i) {
    if (layout == ReachLayout::Sediment) {
      fio::AppendE(line, reals[i], kSedimentRealWidth, kSedimentRealDigits);
    } else if (i < kPhosphorusFixedReals) {
      fio::AppendF(line, reals[i], kPhosphorusRealWidth, kPhosphorusFixedDigits);
    } else if (i < kPhosphorusLeadingReals) {
      fio::AppendF(line, reals[i], kPhosphorusRealWidth, kPhosphorusShortDigits);
    } else {
      fio::AppendE(line, reals[i], kPhosphorusRealWidth, kPhosphorusArrayDigits);
    }
    line += ',';
  }
  line += '\n';
}

void Note(std::FILE* messages, const std::string& text) {
  if (messages != nullptr) std::fprintf(messages, "%s\n", text.c_str());
}

}  // namespace

bool ReadReachTable(fio::ListReader& in, ReachOrderTable& table, std::FILE* messages, std::string& error) {
  std::string header;
  if (!in.ReadText(header, kHeaderWidth)) return true;  // nothing at all: no records
  in.EndRead();
  // Grown value by value, so that a count larger than the file holds costs no storage.
  std::vector<float> reals;
  std::string duplicate;
  for (;;) {
    ReachKey key;
    if (!in.Read(key.sequence)) return true;
    const long line = in.Line();
    reals.clear();
    bool complete = in.Read(key.type) && in.Read(key.fromNode) && in.Read(key.toNode);
    for (int i = 0; complete && i < table.Reals(); ++i) {
      float value = 0.0f;  // an empty value leaves it 0
      complete = in.Read(value);
      reals.push_back(value);
    }
    if (!complete) {
      error = in.Source() + ", line " + std::to_string(line) +
              ": the last record is cut short by the end of the file";
      return false;
    }
    in.EndRead();
    if (!table.Add(key, reals, line, error, duplicate)) {
      error = in.Source() + ": " + error;
      return false;
    }
    if (!duplicate.empty()) Note(messages, in.Source() + ": " + duplicate);
  }
}

std::string FileNameArgument(const char* name, int32_t length) {
  if (name == nullptr || length <= 0) return {};
  std::string_view text(name, static_cast<size_t>(length));
  const size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

bool hydOrder(const ReachOrderRequest& request, std::FILE* messages) {
  // Read piece by piece: the records are kept, the text they came in need not be.
  std::optional<fio::ListReader> in = fio::ListReader::OpenStream(request.inputFile);
  if (!in) {
    Note(messages, "cannot open reach file '" + request.inputFile + "'");
    return false;
  }
  const int64_t realsPerRecord = RealsPerRecord(request);
  if (realsPerRecord > std::numeric_limits<int32_t>::max()) {
    Note(messages, "the counts give " + std::to_string(realsPerRecord) +
                       " reals per record, more than a record can hold; no output written");
    return false;
  }
  // The output is opened (and made if missing) now, but only emptied once the whole input has been
  // read, so that a refused input leaves an earlier output in place.
  const int fd = ::open(request.outputFile.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) {
    Note(messages, "cannot open output file '" + request.outputFile + "'");
    return false;
  }
  std::FILE* out = ::fdopen(fd, "w");
  if (out == nullptr) {
    ::close(fd);
    Note(messages, "cannot open output file '" + request.outputFile + "'");
    return false;
  }
  ReachOrderTable table(static_cast<int>(realsPerRecord));
  std::string error;
  bool ok = false;
  try {
    ok = ReadReachTable(*in, table, messages, error);
  } catch (const fio::ReadError& e) {
    error = e.what();
  }
  if (!ok) {
    Note(messages, error + "; no output written");
    std::fclose(out);
    return false;
  }
  if (::ftruncate(fd, 0) != 0) {
    std::fclose(out);
    Note(messages, "cannot empty output file '" + request.outputFile + "'");
    return false;
  }
  std::string text = " ";
  text += kOutputHeader;
  text += '\n';
  bool written = true;
  table.ForEachInOrder([&](const ReachKey& key, std::span<const float> reals) {
    AppendRecord(text, request.layout, key, reals);
    if (text.size() >= kWriteChunk) {
      written = written && std::fwrite(text.data(), 1, text.size(), out) == text.size();
      text.clear();
    }
  });
  written = written && std::fwrite(text.data(), 1, text.size(), out) == text.size();
  // A table cut short (a full disk) must not pass for a result: say so and leave no part of it.
  if (std::fclose(out) != 0 || !written) {
    Note(messages, "cannot write output file '" + request.outputFile + "'; no output written");
    std::error_code ec;  // only a plain file goes: an output named as a device or a pipe stays
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(request.outputFile, ec)))
      std::filesystem::remove(request.outputFile, ec);
    return false;
  }
  return true;
}

}  // namespace tarvo::reaches
