/*
 * Parses the text form of a world's layout and checks that the result can be played. ReadLayout
 * turns lines into segments of rows and refuses the whole text if it finds an error; CheckLayout
 * then tests an accepted layout. Rows are stored as written, with the far end of a segment first,
 * and InPlayOrder gives the order in which the ball meets them. The checks rely on each segment
 * having a row, which ReadLayout makes sure of.
 */
#include "LayoutSource.h"

#include <charconv>
#include <map>

#include "engine/core/Text.h"
#include "level/TileVal.h"
#include "level_builder/TileValTable.h"

namespace tools::layout {

namespace {

using game::TileVal;
using game::TileValEntry;
using Type = game::TileTypes::Type;
using engine::text::Trim;

// The text before a "//" comment.
std::string_view Code(std::string_view line) {
    const size_t comment = line.find("//");
    return Trim(comment == std::string_view::npos ? line : line.substr(0, comment));
}

// Without a space the whole text is the word and the rest is empty. ReadLayout calls it twice on a
// tile line: "tile g Ground" gives "tile" and "g Ground", then "g" and "Ground".
std::string_view FirstWord(std::string_view text, std::string_view& rest) {
    const size_t space = text.find_first_of(" \t");
    rest = space == std::string_view::npos ? std::string_view() : Trim(text.substr(space));
    return text.substr(0, space);
}

std::optional<int> TileValueNamed(std::string_view name) {
    for (const auto& member : game::EnumTraits<TileVal>::Members)
        if (member.name == name) return static_cast<int>(member.value);
    return std::nullopt;
}

// The control values of the layout format, which the reader replaces: never
// written by hand.
bool IsControlValue(int value) {
    return (value >= 181 && value <= 188) || value == 589 || (value >= 201 && value <= 206) ||
           (value >= 221 && value <= 232);
}

// Null stands for both table forms that have no tile, so callers test the pointer before they read
// the row.
const game::TileValRow* RowOf(int value) {
    const TileValEntry& entry = game::TileValTable::Find(value);
    if (entry.form == TileValEntry::Form::NoRow || entry.form == TileValEntry::Form::NoTile) return nullptr;
    return &entry.row;
}

bool IsEmpty(int value) {
    return value == static_cast<int>(TileVal::Empty);
}

// Goes by the tile's kind in the table, whereas the end-segment test in CheckRows compares against
// two named values.
bool IsJump(int value) {
    const auto* row = RowOf(value);
    return row && row->kind == Type::Jump;
}

// Plain standing ground, a gem or a crown on it: nothing that moves, falls
// or kills.
bool IsPlainGround(int value) {
    const auto* row = RowOf(value);
    return row && row->kind == Type::Ground && row->ground == game::TileTypes::GroundType::Standard &&
           row->danger == game::TileTypes::DangerType::Null && row->anim == game::TileTypes::AnimType::Null &&
           row->edge == game::TileTypes::Edge::Null;
}

bool IsEmptyRow(const Row& row) {
    for (int value : row.values)
        if (!IsEmpty(value)) return false;
    return true;
}

std::string Where(std::string_view source, int line) {
    return std::string(source) + ":" + std::to_string(line) + ": ";
}

}  // namespace

// Pairs a cell's value with the marker that can take its place at a segment's start. No value
// means the cell cannot carry a marker; CheckRows wants at least one cell that can in each entry
// row.
std::optional<int> SegmentMarkerOf(int value) {
    switch (static_cast<TileVal>(value)) {
        case TileVal::Empty:
            return static_cast<int>(TileVal::StartEmpty);
        case TileVal::Ground:
            return static_cast<int>(TileVal::StartGround);
        case TileVal::GroundFragile0:
            return static_cast<int>(TileVal::StartFragile);
        case TileVal::Jump:
            return static_cast<int>(TileVal::StartJump);
        case TileVal::SecondGroundTile:
            return static_cast<int>(TileVal::StartSecondGroundTile);
        default:
            return std::nullopt;
    }
}

// Segments keep their written order, but the rows inside each are reversed. Segments with lines
// a1, a2 and b1, b2 play as a2, a1, b2, b1, numbered 0 to 3. The result points into the given
// segments, so they must outlive it and stay unchanged while it is used.
std::vector<PlayedRow> InPlayOrder(const std::vector<Segment>& segments) {
    std::vector<PlayedRow> rows;
    for (const Segment& segment : segments)
        for (auto row = segment.rows.rbegin(); row != segment.rows.rend(); ++row)
            rows.push_back({&*row, &segment, static_cast<int>(rows.size())});
    return rows;
}

std::optional<Layout> ReadLayout(std::string_view text, std::string_view sourceName,
                                 std::vector<std::string>& errors) {
    // Errors the caller had already gathered do not count against this layout; the size is
    // compared again at the end.
    const size_t errorsBefore = errors.size();
    Layout layout;
    // Rows are translated as they are read, so a tile line must come before the first row that
    // uses its character.
    std::map<char, int> keys;
    std::vector<Segment>* section = nullptr;
    int lineNumber = 0;
    size_t start = 0;
    // The bound includes the size itself, so text after the last newline, even when empty, is read
    // as a line. The next start is then past the size, which ends the loop.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view code = Code(text.substr(start, end - start));
        start = end + 1;
        ++lineNumber;
        if (code.empty()) continue;
        const std::string where = Where(sourceName, lineNumber);
        std::string_view rest;
        const std::string_view word = FirstWord(code, rest);
        if (word == "world") {
            int world = 0;
            // The whole rest must be the number: "12a", an empty rest and a number too large for
            // an int are all refused.
            auto [at, error] = std::from_chars(rest.data(), rest.data() + rest.size(), world);
            if (error != std::errc() || at != rest.data() + rest.size() || world < 1)
                errors.push_back(where + "\"world\" needs a world number, not '" + std::string(rest) + "'");
            else if (layout.world != 0)
                errors.push_back(where + "the world is named twice");
            else
                layout.world = world;
        } else if (word == "tile") {
            // The tests run from the line's shape to the value's meaning, and a line gets one
            // message at most. Empty is let through without asking for a tile, since a hole needs
            // a character too. A character given twice keeps its first value, because emplace does
            // not overwrite.
            std::string_view name;
            const std::string_view key = FirstWord(rest, name);
            const auto value = TileValueNamed(name);
            if (key.size() != 1 || name.empty()) {
                errors.push_back(where + "\"tile\" needs one character and a tile-value name");
            } else if (!value) {
                errors.push_back(where + "'" + std::string(name) + "' is no tile value");
            } else if (IsControlValue(*value)) {
                errors.push_back(
                    where + "'" + std::string(name) +
                    "' is a marker or stamp of the layout format, which the writer places itself");
            } else if (!IsEmpty(*value) && !RowOf(*value)) {
                errors.push_back(where + "'" + std::string(name) + "' makes no tile in the game");
            } else if (!keys.emplace(key.front(), *value).second) {
                errors.push_back(where + "the character '" + std::string(key) +
                                 "' stands for a tile already");
            }
        } else if (word == "[level]" || word == "[end]") {
            // Segments that follow go to this section until the other heading appears. Reading
            // goes on after a bad heading, so later errors are reported in the same run.
            section = word == "[level]" ? &layout.level : &layout.end;
            if (!section->empty() || !rest.empty())
                errors.push_back(where + std::string(word) + " is given twice or followed by text");
        } else if (word == "segment") {
            if (!section) {
                errors.push_back(where + "a segment outside [level] and [end]");
                continue;
            }
            // The line number is kept for the message about a segment without rows, which has no
            // row to point at.
            section->push_back({std::string(rest), {}, lineNumber});
        } else {
            // A line with no known first word is taken for a row, so a misspelt keyword is
            // reported as a misplaced or malformed row.
            if (!section || section->empty()) {
                errors.push_back(where + "a row outside a segment: '" + std::string(code) + "'");
                continue;
            }
            Row row;
            row.line = lineNumber;
            if (word.size() != kRowWidth) {
                errors.push_back(where + "a row has " + std::to_string(kRowWidth) + " tiles, not " +
                                 std::to_string(word.size()) + ": '" + std::string(word) + "'");
                continue;
            }
            for (int column = 0; column < kRowWidth; ++column) {
                auto key = keys.find(word[static_cast<size_t>(column)]);
                if (key == keys.end()) {
                    errors.push_back(where + "'" + std::string(1, word[static_cast<size_t>(column)]) +
                                     "' stands for no tile");
                    // One message per row is enough. The half-filled row is still stored, which
                    // keeps its segment from also being reported as having no rows; the error
                    // already makes the whole result empty.
                    break;
                }
                row.values[static_cast<size_t>(column)] = key->second;
            }
            if (rest == "checkpoint")
                row.checkpoint = true;
            else if (!rest.empty())
                errors.push_back(where + "unknown note after the row: '" + std::string(rest) + "'");
            section->back().rows.push_back(row);
        }
    }
    if (layout.world == 0) errors.push_back(Where(sourceName, 1) + "no \"world\" line");
    if (layout.level.empty()) errors.push_back(Where(sourceName, 1) + "no [level] segment");
    if (layout.end.empty()) errors.push_back(Where(sourceName, 1) + "no [end] segment");
    // CheckRows takes the first and last row of a segment without testing for one, so an empty
    // segment must be refused here.
    for (const auto* segments : {&layout.level, &layout.end})
        for (const Segment& segment : *segments)
            if (segment.rows.empty())
                errors.push_back(Where(sourceName, segment.line) + "segment '" + segment.name +
                                 "' has no rows");
    if (errors.size() != errorsBefore) return std::nullopt;
    return layout;
}

namespace {

// The checks of one layout's rows in play order.
void CheckRows(const std::vector<Segment>& segments, bool isEnd, std::string_view source,
               std::vector<std::string>& problems) {
    for (const Segment& segment : segments) {
        // The last written line of a segment is the first one played.
        const Row& entry = segment.rows.back();
        bool markable = false;
        for (int value : entry.values) markable = markable || SegmentMarkerOf(value).has_value();
        if (!markable)
            problems.push_back(
                Where(source, entry.line) + "segment '" + segment.name +
                "': its entry row needs an empty, ground, fragile or jump cell for the marker");
        // The layout reader's own test of End segments.
        if (isEnd && segment.rows.size() >= 4 && IsEmptyRow(segment.rows.front())) {
            // The fourth written line is the fourth from the segment's far end. A jump there flies
            // over the last three rows and lands on the first row after the segment.
            bool jump = false;
            for (int value : segment.rows[3].values)
                jump = jump || value == static_cast<int>(TileVal::Jump) ||
                       value == static_cast<int>(TileVal::PickupJump);
            if (!jump)
                problems.push_back(Where(source, segment.rows[3].line) + "segment '" + segment.name +
                                   "' ends empty without a jump in its fourth row from the end");
        }
    }
    // The far end of the layout is its first line: an empty one would be
    // dropped by the reader.
    if (!segments.empty() && IsEmptyRow(segments.back().rows.front()))
        problems.push_back(Where(source, segments.back().rows.front().line) +
                           "the layout's last row is empty; the game drops empty rows at a layout's top");

    // The rows of all segments form one list, so a gap that runs across a segment border is
    // measured whole.
    const auto rows = InPlayOrder(segments);
    for (size_t i = 0; i < rows.size();) {
        if (!IsEmptyRow(*rows[i].row)) {
            ++i;
            continue;
        }
        // One past the gap's last empty row.
        size_t gapEnd = i;
        while (gapEnd < rows.size() && IsEmptyRow(*rows[gapEnd].row)) ++gapEnd;
        const int first = static_cast<int>(i);
        const int last = static_cast<int>(gapEnd) - 1;
        const std::string where = Where(source, rows[i].row->line);
        if (gapEnd - i >= 4) {
            problems.push_back(where + "a gap of " + std::to_string(gapEnd - i) +
                               " empty rows; a jump clears three at most");
        } else {
            // A jump lands four rows on: one from the rows just before the
            // gap must land past it, on a row with something to land on.
            bool cleared = false;
            // A jump must start before the gap and land past it, so it may start no earlier than
            // three rows before the gap's last row. For a gap of rows 10 to 12 that leaves row 9,
            // landing on 13; for row 10 alone, rows 7 to 9 will do. A gap at row 0 has no row
            // before it and is reported. Columns are not compared here; CheckLine follows them.
            for (int from = std::max(0, last - 3); from < first && !cleared; ++from) {
                bool jump = false;
                for (int value : rows[static_cast<size_t>(from)].row->values) jump = jump || IsJump(value);
                const size_t landing = static_cast<size_t>(from + 4);
                cleared = jump && landing < rows.size() && !IsEmptyRow(*rows[landing].row);
            }
            if (!cleared)
                problems.push_back(where + "no jump clears the gap of rows " + std::to_string(first) +
                                   " to " + std::to_string(last));
        }
        i = gapEnd;
    }

    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].row->checkpoint) continue;
        const std::string where = Where(source, rows[i].row->line);
        // An empty cell is refused in the checkpoint's own row, while the rows around it may have
        // holes.
        for (int value : rows[i].row->values)
            if (!IsPlainGround(value)) {
                problems.push_back(where + "a checkpoint's row is plain ground from side to side");
                break;
            }
        // Covers three rows to each side, cut off at the layout's ends: row 10 looks at rows 7 to
        // 13, row 1 at rows 0 to 4. The test before the subtraction keeps the unsigned index from
        // wrapping below zero.
        for (size_t j = i >= 3 ? i - 3 : 0; j <= i + 3 && j < rows.size(); ++j)
            for (int value : rows[j].row->values)
                if (!IsEmpty(value) && !IsPlainGround(value)) {
                    problems.push_back(Where(source, rows[j].row->line) +
                                       "only ground and gems within three rows of a checkpoint");
                    // Ends the outer loop as well, so a checkpoint gets one such message, for the
                    // first offending row.
                    j = i + 3;
                    break;
                }
    }
}

// A cell the ball can roll on: a tile that is no obstacle.
bool IsSafe(int value) {
    // Movement is not looked at, so ground that IsPlainGround refuses for its animation can still
    // count here. Jump tiles pass too.
    const auto* row = RowOf(value);
    return row && row->kind != Type::Enemy && row->kind != Type::Air &&
           row->danger == game::TileTypes::DangerType::Null;
}

// Whether a line runs from the middle of the first row to the far end of
// the End layout: each row on a safe cell, the next row's within a column
// of it, a jump carrying the ball four rows on in its column. Lenient (it
// knows nothing of reaches, moves or timing): a layout it refuses cannot
// be finished at all.
void CheckLine(const Layout& layout, std::string_view source, std::vector<std::string>& problems) {
    // The end stretch is joined to the level, so a line must also carry over the border between
    // them. Play numbers start again at 0 there, so the code below uses positions in the joined
    // list.
    auto rows = InPlayOrder(layout.level);
    for (const PlayedRow& row : InPlayOrder(layout.end)) rows.push_back(row);
    if (rows.empty()) return;
    const size_t count = rows.size();
    // The four extra rows take the marks of a move that leaves the layout: a jump from the last
    // row, count - 1, marks row count + 3.
    std::vector<std::array<bool, kRowWidth>> reached(count + 4, std::array<bool, kRowWidth>{});
    const auto value = [&](size_t row, int column) {
        return rows[row].row->values[static_cast<size_t>(column)];
    };
    if (IsSafe(value(0, kRowWidth / 2))) reached[0][kRowWidth / 2] = true;
    for (size_t i = 0; i < count; ++i) {
        bool any = false;
        for (int column = 0; column < kRowWidth; ++column) {
            if (!reached[i][static_cast<size_t>(column)]) continue;
            any = true;
            // A jump tile gives no rolling step to the next row. Landing beyond the last row
            // counts as reaching the end.
            if (IsJump(value(i, column))) {
                if (i + 4 >= count || IsSafe(value(i + 4, column)))
                    reached[i + 4][static_cast<size_t>(column)] = true;
                continue;
            }
            // The ball may stay in its column or shift by one, within the track's edges.
            for (int next = std::max(0, column - 1); next <= std::min(kRowWidth - 1, column + 1); ++next)
                if (i + 1 >= count || IsSafe(value(i + 1, next)))
                    reached[i + 1][static_cast<size_t>(next)] = true;
        }
        // The rows a jump flies over are reached by none.
        for (size_t ahead = i + 1; ahead < i + 4 && !any; ++ahead)
            for (bool at : reached[ahead]) any = any || at;
        // An unreached row is accepted when one of the next three is marked, since a jump over it
        // lands there. A jump on row 5 marks row 9, which excuses rows 6 to 8. With no mark ahead
        // either, nothing further on can be reached and the search stops.
        if (!any) {
            // Turns the joined position back into a row of its own stretch: with 100 level rows,
            // position 103 is reported as row 3 of the end stretch.
            const size_t levelRows = InPlayOrder(layout.level).size();
            problems.push_back(
                Where(source, rows[i].row->line) + "no line past the obstacles and holes reaches " +
                (i < levelRows ? "row " + std::to_string(i)
                               : "row " + std::to_string(i - levelRows) + " of the end stretch"));
            return;
        }
    }
}

}  // namespace

// Expects a layout that ReadLayout accepted. The checks all run whatever the earlier ones found,
// and an empty result means that none of them found a problem.
std::vector<std::string> CheckLayout(const Layout& layout, int goalLength, std::string_view sourceName) {
    std::vector<std::string> problems;
    // The goal length is compared with the Level rows alone; the end stretch does not count
    // towards it.
    const int rows = static_cast<int>(InPlayOrder(layout.level).size());
    if (rows != goalLength)
        problems.push_back(Where(sourceName, layout.level.empty() ? 1 : layout.level.front().line) +
                           "the level has " + std::to_string(rows) + " rows; world " +
                           std::to_string(layout.world) + " is " + std::to_string(goalLength) +
                           " rows long by its design");
    // Each stretch is checked by itself for gaps and checkpoints, so the distance from a
    // checkpoint is not measured across the border.
    CheckRows(layout.level, false, sourceName, problems);
    CheckRows(layout.end, true, sourceName, problems);
    CheckLine(layout, sourceName, problems);
    for (const Segment& segment : layout.end)
        for (const Row& row : segment.rows)
            if (row.checkpoint)
                problems.push_back(Where(sourceName, row.line) + "a checkpoint in the end stretch");
    return problems;
}

}  // namespace tools::layout
