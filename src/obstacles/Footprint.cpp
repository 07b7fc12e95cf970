/*
 * Reads a short text into a list of marks and later applies them around a tile. Parse cuts the
 * text at semicolons, ReadGroup splits each group into cells and a type, and ReadCell and Offset
 * turn one cell into two numbers. WriteOn then calls the tile method that fits each mark's
 * operation. For example, "second [0,0] [-1,0] JumpToDeath; fall [1,0]" gives two SecondDanger
 * marks and one Fall mark.
 */
#include "obstacles/Footprint.h"

#include <array>
#include <charconv>
#include <utility>

#include "numeric/EnumTraits.h"
#include "tiles/Tile.h"

namespace game {

namespace {

using SecondDangerType = TileTypes::SecondDangerType;

// ReadGroup refuses a name not listed here, so a second danger type needs its line in this table
// before a text can use it.
constexpr std::array<std::pair<std::string_view, SecondDangerType>, 4> kSecondDangerNames{{
    {"Null", SecondDangerType::Null},
    {"RollOnDeath", SecondDangerType::RollOnDeath},
    {"JumpToDeath", SecondDangerType::JumpToDeath},
    {"NotJumpToDeath", SecondDangerType::NotJumpToDeath},
}};

// Names are matched exactly: several danger types differ only in case.
std::optional<int32_t> DangerTypeNamed(std::string_view name) {
    for (const auto& member : EnumTraits<TileTypes::DangerType>::Members)
        if (member.name == name) return static_cast<int32_t>(member.value);
    return std::nullopt;
}

std::optional<int32_t> SecondDangerTypeNamed(std::string_view name) {
    for (const auto& [text, value] : kSecondDangerNames)
        if (text == name) return static_cast<int32_t>(value);
    return std::nullopt;
}

// Strips spaces only, so a tab stays part of its word. The result is a view into the caller's
// text, not a copy.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// One signed offset of a cell: "0", "-2", "+1".
std::optional<int> Offset(std::string_view text) {
    // from_chars accepts a minus but no plus sign, so a leading plus is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "2x" stops early and is refused, as are an empty text and a
    // number too large for int.
    if (problem != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// "[a,b]" into a mark's offsets.
bool ReadCell(std::string_view word, Footprint::Mark& mark) {
    // The shortest cell, "[0,0]", has 5 characters. Groups are split at spaces, so a cell must
    // hold none: "[1, 2]" arrives as two words and fails here.
    if (word.size() < 5 || word.front() != '[' || word.back() != ']') return false;
    word = word.substr(1, word.size() - 2);
    const size_t comma = word.find(',');
    if (comma == std::string_view::npos) return false;
    const auto row = Offset(word.substr(0, comma));
    const auto column = Offset(word.substr(comma + 1));
    if (!row || !column) return false;
    mark.dRow = *row;
    mark.dColumn = *column;
    return true;
}

// One group: its leading word (fall, second) or none, its cells, its type.
bool ReadGroup(std::string_view group, std::vector<Footprint::Mark>& marks, std::string& error) {
    std::vector<std::string_view> words;
    // Trimming before each cut makes a run of spaces count as one separator.
    while (!(group = Trimmed(group)).empty()) {
        const size_t space = group.find(' ');
        words.push_back(group.substr(0, space));
        group = space == std::string_view::npos ? std::string_view() : group.substr(space);
    }
    auto operation = Footprint::Operation::Danger;
    size_t first = 0;
    if (!words.empty() && words.front() == "fall") operation = Footprint::Operation::Fall, first = 1;
    if (!words.empty() && words.front() == "second")
        operation = Footprint::Operation::SecondDanger, first = 1;
    // A fall group has no type, so its cells run to the last word; in the others the last word is
    // the type. For an empty group size() - 1 wraps round to a huge number, which is why the next
    // test also checks words.size().
    const size_t cellsEnd = operation == Footprint::Operation::Fall ? words.size() : words.size() - 1;
    if (words.size() <= first || cellsEnd <= first) {
        error = "a group without cells or without its type";
        return false;
    }
    // Holds a value of either danger enum; the mark's operation tells WriteOn which one to cast it
    // back to. A fall mark keeps 0, which is not read.
    int32_t type = 0;
    if (operation != Footprint::Operation::Fall) {
        const std::string_view name = words.back();
        const auto found =
            operation == Footprint::Operation::Danger ? DangerTypeNamed(name) : SecondDangerTypeNamed(name);
        if (!found) {
            error = "'" + std::string(name) + "' is no danger type of its group";
            return false;
        }
        type = *found;
    }
    for (size_t w = first; w < cellsEnd; ++w) {
        Footprint::Mark mark;
        if (!ReadCell(words[w], mark)) {
            error = "'" + std::string(words[w]) + "' is no cell";
            return false;
        }
        mark.operation = operation;
        mark.type = type;
        marks.push_back(mark);
    }
    return true;
}

}  // namespace

std::optional<Footprint> Footprint::Parse(std::string_view text, std::string& error) {
    std::vector<Mark> marks;
    // An empty text gives a footprint without marks, and a semicolon at the end is allowed, but an
    // empty group before another one is an error.
    while (!Trimmed(text).empty()) {
        const size_t end = text.find(';');
        // ReadGroup may have added marks before it failed; they go with the local list, so a
        // caller gets the whole footprint or none.
        if (!ReadGroup(text.substr(0, end), marks, error)) return std::nullopt;
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return Footprint(std::move(marks));
}

void Footprint::WriteOn(Tile& tile) const {
    // Marks are applied in the order of the text, so of two on one cell the later is applied last.
    // On a tile at row 40, column 2, the mark [-1,+1] addresses row 39, column 3.
    for (const Mark& mark : m_marks) {
        const int row = tile.Index.y + mark.dRow;
        const int column = tile.Index.z + mark.dColumn;
        switch (mark.operation) {
            case Operation::Danger:
                tile.SetAppointTileDanger(row, column, static_cast<TileTypes::DangerType>(mark.type));
                break;
            case Operation::SecondDanger:
                tile.SetAppointSecondTileDanger(row, column, static_cast<SecondDangerType>(mark.type));
                break;
            case Operation::Fall:
                tile.SetAppointTileFall(row, column);
                break;
        }
    }
}

}  // namespace game
