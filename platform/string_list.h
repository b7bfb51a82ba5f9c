#pragma once
// String lists as the class library keeps them: a list of lines, its comma text, and loading and
// saving as a text file.
#include <string>
#include <string_view>
#include <vector>

namespace tarvo::platform {

using TStringList = std::vector<std::string>;

// Items of a comma text (quotes removed, doubled quotes made single):
//  - blanks and control characters (codes 1..32) before an item are skipped;
//  - an item that begins with '"' runs to the matching '"', a doubled '"' standing for one;
//    commas and blanks inside are part of it;
//  - any other item runs to the next ',' or character of code 32 or below;
//  - after an item blanks are skipped; a ',' ends it, blanks after the ',' are skipped too, and a
//    ',' that is the last character adds one empty item;
//  - a character of code 0 ends the text.
TStringList SplitCommaText(std::string_view text);
// The comma text of a list: items that are empty or hold a blank, control character, comma or
// '"' are quoted so that SplitCommaText gives the same items back.
std::string CommaText(const TStringList& items);

// Lines of a text: a line ends at CR, LF or CR LF; a line end as the last character adds no empty
// line; the empty text has no lines.
TStringList SplitLines(std::string_view text);
// Each line followed by LF.
std::string JoinLines(const TStringList& lines);

// Raise EError "Cannot open file "<name>"" / "Cannot create file "<name>"" when the file cannot
// be used.
TStringList LoadStringsFromFile(const std::string& fileName);
void SaveStringsToFile(const TStringList& lines, const std::string& fileName);
std::string LoadFileBytes(const std::string& fileName);
void SaveFileBytes(std::string_view bytes, const std::string& fileName);

}  // namespace tarvo::platform
