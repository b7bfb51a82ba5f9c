#pragma once
// Reach-table ordering: a reach file read in any order and written again in increasing sequence
// number, the hydrological order the reach-load models expect. The two deliverables differ only in
// the record layout they accept and in how they write the reals.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/fortran_io.h"
#include "reaches/hydorder/reach_order_table.h"

namespace tarvo::reaches {

enum class ReachLayout {
  Sediment,    // hydOrderS: n reals, all in exponent form
  Phosphorus,  // hydOrderP: 6 reals, then three arrays of c1, c2 and c3 reals
};

struct ReachOrderRequest {
  std::string inputFile;
  std::string outputFile;
  ReachLayout layout = ReachLayout::Sediment;
  int32_t n = 0;                   // hydOrderS
  int32_t c1 = 0, c2 = 0, c3 = 0;  // hydOrderP
};

// Reads the input file and writes the output file. Missing files return at once; a value that is
// not a number, a sequence number outside 1..600000 or a record cut short by the end of the file
// end the call without writing a record (the output file is left as it was). Duplicates and other
// notes go to `messages`. False when the call ended without writing.
bool hydOrder(const ReachOrderRequest& request, std::FILE* messages = stderr);

// Reads the header and every record into the table (the table's count of reals per record). False,
// with the reason in `error`, when the input holds something that cannot be stored; a value that is
// not a number throws platform::fortran::ReadError.
bool ReadReachTable(platform::fortran::ListReader& in, ReachOrderTable& table, std::FILE* messages,
                    std::string& error);

// File name handed over as address and length: used only within the length, trailing blanks
// removed.
std::string FileNameArgument(const char* name, int32_t length);

}  // namespace tarvo::reaches
