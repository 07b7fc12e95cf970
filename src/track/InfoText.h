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

#include "track/BufferTool.h"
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

// The text of a text asset of the app's resources, read straight from the
// engine rather than through the resource cache: the asset is dropped once
// read and freed with the other unused assets. A missing asset throws.
std::string ReadText(std::string_view file);

// "BufferInfo/geoBuffer" + the level number.
std::string PoolDescriptionFile(int levelId);
// The lines of a pool description in their order: the name and kind of
// each, and with withCount its ring size (else PrefabCount stays 0). A line
// with too few fields or a name listed twice is a bad line.
std::vector<BufferTool::BufferInfo> PoolLines(std::string_view text, std::string_view file, bool withCount);

}  // namespace game::InfoText
