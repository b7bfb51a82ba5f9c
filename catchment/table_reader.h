#pragma once
// The catchment input record and the rows of the lookup tables, read with the free-format
// reader: values separated by commas or blanks, a record running over as many lines as it needs
// and the rest of its last line skipped, texts optionally quoted, and an empty item (two commas
// in a row) leaving its target as it was.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catchment/catchment_record.h"

namespace tarvo::catchment {

enum class ReadStatus { Ok, EndOfFile, Error };

class TableReader {
 public:
  TableReader();
  ~TableReader();
  TableReader(const TableReader&) = delete;
  TableReader& operator=(const TableReader&) = delete;

  bool Open(const std::string& path);
  bool IsOpen() const;
  void Close();
  // Skips one line; false when the file has ended.
  bool SkipLine();
  // The next record of 92 items into `record`; an empty item keeps the value it holds.
  ReadStatus ReadRecord(CatchmentInputRecord& record);
  // The next row of `count` texts, each cut to 40 characters; an empty item keeps its text.
  ReadStatus ReadTextRow(int count, std::vector<std::string>& fields);
  // The next row of a 16-bit integer key followed by `count` single-precision reals; an empty
  // value is nullopt (the table cell keeps what it holds), and so is a NaN or an infinity, which
  // is counted in NonFiniteValues. An empty key keeps `key`.
  ReadStatus ReadKeyedRow(int count, int32_t& key, std::vector<std::optional<float>>& values);
  // What went wrong with the last read: file, line and reason.
  const std::string& Error() const { return error_; }
  // True when the file ended inside a row or record: its values were read, but not all of them.
  bool EndedInsideRow() const { return endedInsideRow_; }
  // NaN and infinite values that ReadKeyedRow has passed over in this file.
  int NonFiniteValues() const { return nonFinite_; }

 private:
  // EndOfFile, noting whether the read had begun its row.
  ReadStatus EndOfFile();

  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string error_;
  bool endedInsideRow_ = false;
  int nonFinite_ = 0;
};

}  // namespace tarvo::catchment
