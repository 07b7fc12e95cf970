#pragma once
// The line form of the template path and pool description files: the text
// is cut into lines at every carriage return and line feed (empty pieces
// skipped, so CR LF, LF and CR all end a line and blank lines are ignored),
// and each line into fields at every comma. Numeric fields are decimal ints
// with surrounding blanks and a sign allowed.
//
// A bad line throws std::runtime_error naming the file and the line (counted
// among the non-empty lines, from 1): the reading of a file stops there.

#include <string>
#include <string_view>
#include <vector>

#include "track/PrefabName.h"
#include "track/PrefabType.h"

namespace game::InfoText {

std::vector<std::string_view> Lines(std::string_view text);
std::vector<std::string_view> Fields(std::string_view line);

// The fields of a line, at least `needed` of them.
std::vector<std::string_view> FieldsOf(std::string_view line, size_t needed, std::string_view file,
                                       int lineNumber);
int ParseNumber(std::string_view field, std::string_view file, int lineNumber);
PrefabName ParseName(std::string_view field, std::string_view file, int lineNumber);
PrefabType ParseType(std::string_view field, std::string_view file, int lineNumber);
[[noreturn]] void Fail(std::string_view file, int lineNumber, std::string_view problem);

}  // namespace game::InfoText
