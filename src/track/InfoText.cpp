/*
 * Turns the text of a pool description into checked records. Lines and Fields cut the text into
 * views through one shared splitter, the Parse functions turn a field into a number or an enum
 * value, and PoolLines runs them line by line. Problems in a line go through Fail, which throws,
 * so a caller gets either the whole list or an exception. The views point into the text passed in,
 * which must outlive them; the finished records hold none.
 */
#include "track/InfoText.h"

#include <stdexcept>

#include "collections/OrderedEnumMap.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "numeric/EnumUtils.h"

namespace game::InfoText {

namespace {
std::vector<std::string_view> Split(std::string_view text, std::string_view separators, bool skipEmpty) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    // The test is <= so that a separator at the very end still yields a last, empty piece: "5,"
    // cut at commas gives "5" and "", two fields. With skipEmpty such pieces are dropped.
    while (start <= text.size()) {
        const size_t end = text.find_first_of(separators, start);
        const std::string_view piece = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (!skipEmpty || !piece.empty()) pieces.push_back(piece);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return pieces;
}
}  // namespace

std::vector<std::string_view> Lines(std::string_view text) {
    return Split(text, "\r\n", true);
}

std::vector<std::string_view> Fields(std::string_view line) {
    return Split(line, ",", false);
}

void Fail(std::string_view file, int lineNumber, std::string_view problem) {
    throw std::runtime_error("BFMN: ERROR: " + std::string(file) + " line " + std::to_string(lineNumber) +
                             ": " + std::string(problem));
}

// Only a shortage is an error; surplus fields are returned with the rest. Empty fields count, so
// "1,,2" has three.
std::vector<std::string_view> FieldsOf(std::string_view line, size_t needed, std::string_view file,
                                       int lineNumber) {
    auto fields = Fields(line);
    if (fields.size() < needed)
        Fail(file, lineNumber,
             "needs " + std::to_string(needed) + " fields, has " + std::to_string(fields.size()) + ": '" +
                 engine::Log::Excerpt(line) + "'");
    return fields;
}

int ParseNumber(std::string_view field, std::string_view file, int lineNumber) {
    auto number = engine::text::ParseInt(field);
    if (!number) Fail(file, lineNumber, "'" + engine::Log::Excerpt(field) + "' is not a decimal integer");
    // Reached only with a value, since Fail does not return.
    return *number;
}

PrefabName ParseName(std::string_view field, std::string_view file, int lineNumber) {
    const auto name = static_cast<PrefabName>(ParseNumber(field, file, lineNumber));
    // The cast accepts numbers that match no enumerator, so this check is what keeps them out.
    if (!ArrayUtils::OrderedEnumMap<PrefabName, int>::IsKey(name))
        Fail(file, lineNumber, "'" + engine::Log::Excerpt(field) + "' is no template name");
    return name;
}

PrefabType ParseType(std::string_view field, std::string_view file, int lineNumber) {
    const auto type = static_cast<PrefabType>(ParseNumber(field, file, lineNumber));
    if (!ArrayUtils::OrderedEnumMap<PrefabType, int>::IsKey(type))
        Fail(file, lineNumber, "'" + engine::Log::Excerpt(field) + "' is no template kind");
    return type;
}

std::string ReadText(std::string_view file) {
    auto text = engine::Resources::Load<engine::TextAsset>(file);
    if (!text) throw std::runtime_error("BFMN: ERROR: Missing text asset " + std::string(file));
    // Returned as a string of its own, so it stays valid after the asset handle is gone.
    return text->text();
}

std::string PoolDescriptionFile(int levelId) {
    return "BufferInfo/geoBuffer" + std::to_string(levelId);
}

std::vector<BufferTool::BufferInfo> PoolLines(std::string_view text, std::string_view file, bool withCount) {
    std::vector<BufferTool::BufferInfo> lines;
    ArrayUtils::OrderedEnumMap<PrefabName, bool> seen;
    int lineNumber = 0;
    for (std::string_view line : Lines(text)) {
        ++lineNumber;
        // Without withCount two fields are enough, and a third is left unread.
        auto fields = FieldsOf(line, withCount ? 3 : 2, file, lineNumber);
        BufferTool::BufferInfo info;
        info.PrefabName = ParseName(fields[0], file, lineNumber);
        info.PrefabType = ParseType(fields[1], file, lineNumber);
        if (withCount) info.PrefabCount = ParseNumber(fields[2], file, lineNumber);
        // Keyed by name alone, so the same template listed under two kinds is refused too.
        if (!seen.add(info.PrefabName, true))
            Fail(file, lineNumber,
                 "template " + EnumUtils::ToString(info.PrefabName, false) + " is listed twice");
        lines.push_back(info);
    }
    return lines;
}

}  // namespace game::InfoText
