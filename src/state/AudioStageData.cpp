/*
 * Turns a beat list into text and back, and times its beats. Reading cuts the text into non-empty
 * lines, takes three headers in fixed order, then the counted beats; the first failure logs its
 * reason and yields no list. Writing emits the same layout, so a consistent list with a positive
 * end index reads back unchanged.
 */
#include "state/AudioStageData.h"

#include "engine/core/Log.h"
#include "numeric/ParseUtils.h"

namespace game {

namespace {
constexpr const char* kLineEnd = "\r\n";

// The views point into text, which must outlive them. Either line-end character cuts, so a "\r\n"
// pair leaves an empty piece that is dropped.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Always false, so Header can log and fail in one return.
bool Refuse(const std::string& reason) {
    engine::Log::Error("BEAT: ERROR: the beat list is not read: " + reason);
    return false;
}

// The number after the header's colon.
bool Header(std::string_view line, std::string_view name, int& value) {
    if (line.substr(0, name.size()) != name)
        return Refuse("a line \"" + std::string(line) + "\" where " + std::string(name) + " was expected");
    if (!ParseUtils::CanParseToInt(line.substr(name.size()), value))
        return Refuse("no number after " + std::string(name));
    return true;
}
}  // namespace

std::optional<AudioStageData> AudioStageData::ReadTxt(std::string_view info) {
    const auto lines = Lines(info);
    if (lines.size() < 3) {
        Refuse("it has no three header lines");
        return std::nullopt;
    }
    AudioStageData data;
    if (!Header(lines[0], "max:", data.m_maxIndex) || !Header(lines[1], "audiolength:", data.m_audioLength) ||
        !Header(lines[2], "indexscount:", data.m_indexsCount))
        return std::nullopt;
    if (data.m_maxIndex <= 0) {
        Refuse("its end index is " + std::to_string(data.m_maxIndex));
        return std::nullopt;
    }
    // The negative test comes first because the cast would turn -1 into a huge count. Lines beyond
    // the count are ignored.
    if (data.m_indexsCount < 0 || static_cast<size_t>(data.m_indexsCount) > lines.size() - 3) {
        Refuse("it counts " + std::to_string(data.m_indexsCount) + " beats on " +
               std::to_string(lines.size() - 3) + " lines");
        return std::nullopt;
    }
    for (int i = 0; i < data.m_indexsCount; ++i) {
        int beat = 0;
        if (!ParseUtils::CanParseToInt(lines[static_cast<size_t>(3 + i)], beat)) {
            Refuse("beat line " + std::to_string(i + 1) + " is no number");
            return std::nullopt;
        }
        data.m_indexs.push_back(beat);
    }
    return data;
}

std::string AudioStageData::WriteTxt(const AudioStageData& data) {
    std::string text = "max:" + std::to_string(data.m_maxIndex) + kLineEnd;
    text += "audiolength:" + std::to_string(data.m_audioLength) + kLineEnd;
    // Written from the field, not the vector's size; the two must agree for the text to read back
    // whole.
    text += "indexscount:" + std::to_string(data.m_indexsCount) + kLineEnd;
    for (int beat : data.m_indexs) text += std::to_string(beat) + kLineEnd;
    return text;
}

double AudioStageData::DueMilliseconds(int beatIndex) const {
    // The cast prevents integer division: beat 50 of 200 in 60000 ms gives 0.25, so 15000.
    return static_cast<double>(beatIndex) / m_maxIndex * m_audioLength;
}

}  // namespace game
