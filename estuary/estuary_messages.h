#pragma once
// Every text the estuary model writes to standard output or to its report.
namespace tarvo::estuary::messages {

inline constexpr const char* kTableFileName = "EstuaryInputs2.csv";
inline constexpr const char* kReportFileName = "testuary.out";

inline constexpr const char* kCouldNotFindTable = "could not find estuary input file ";
inline constexpr const char* kCheckDirectory = "check that this file is located in the following directory:";
inline constexpr const char* kNotFoundExiting = "Estuary not found. Exiting";
inline constexpr const char* kNotFoundName = "Estuary not found";
inline constexpr const char* kReportNotFound = "Estuary_not_found";
inline constexpr const char* kInvalidReturnFlow = "invalid return flow fraction b = ";
inline constexpr const char* kReturnFlowRange = "b must between 0 and 1";
inline constexpr const char* kReturnFlowDefault = "b set to default value of b = 0.5";
inline constexpr const char* kNoACExR = "no ACExR solution for estuary, using Luketina model instead";

// Refusals of our own: a table line that cannot be read, a report that cannot be written, and
// values that give no finite dilution.
inline constexpr const char* kBadTableLine = "estuary input file line cannot be read: line ";
inline constexpr const char* kReportNotWritable = "estuary report cannot be written: ";
inline constexpr const char* kNoFiniteDilution =
    "river flow must be above zero for a finite dilution; no dilution computed, Q = ";
inline constexpr const char* kDilutionNotFinite =
    "dilution or time result is not finite; no dilution computed";

}  // namespace tarvo::estuary::messages
