/*
 * Tallies which tile values a set of layouts places and turns the tally into a text report.
 * CountKinds collects the values that make a row, marks those found in a layout and groups them by
 * the world number that WorldOfName finds in their names. Its two lists leave it in ascending
 * order, which KindsReport needs to work out what is placed nowhere. ReadReasons supplies the
 * remarks the report prints beside those values.
 */
#include "KindCount.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "engine/core/Text.h"
#include "level/TileVal.h"
#include "level_builder/TileValTable.h"
#include "numeric/EnumUtils.h"

namespace tools::layout {

namespace {

std::string KindCountPercent(int part, int whole) {
    // The 100.0 makes the sum floating-point, so 1 of 3 gives "33.3%" and not 0. A whole of zero
    // gives "0.0%" without dividing.
    char text[16];
    std::snprintf(text, sizeof text, "%.1f%%", whole == 0 ? 0.0 : 100.0 * part / whole);
    return text;
}

std::string KindCountName(int value) {
    return game::EnumUtils::ToString(static_cast<game::TileVal>(value), false);
}

}  // namespace

// Tries every position, so the prefix may stand anywhere in the name. A prefix with no digit after
// it does not end the search. In "Level_71" the digits begin at index 6, past the one underscore
// allowed, and give 71.
int WorldOfName(std::string_view name) {
    for (size_t at = 0; at < name.size(); ++at) {
        size_t digits = std::string_view::npos;
        for (std::string_view prefix : {"Level", "level", "Lv", "LV", "lv"})
            if (name.substr(at, prefix.size()) == prefix) {
                digits = at + prefix.size();
                break;
            }
        if (digits == std::string_view::npos) continue;
        if (digits < name.size() && name[digits] == '_') ++digits;
        int world = 0;
        size_t end = digits;
        // Reading stops once the number reaches 1000, which keeps it from overflowing: "Lv12345"
        // gives 1234.
        while (end < name.size() && name[end] >= '0' && name[end] <= '9' && world < 1000)
            world = world * 10 + (name[end++] - '0');
        if (end > digits) return world;
    }
    return 0;
}

// A bad line is reported and skipped, and the lines after it are still read. When a value appears
// twice, the later reason replaces the earlier one.
Reasons ReadReasons(std::string_view text, std::string_view sourceName, std::vector<std::string>& errors) {
    std::map<std::string, int, std::less<>> values;
    for (const auto& member : game::EnumTraits<game::TileVal>::Members)
        values.emplace(std::string(member.name), static_cast<int>(member.value));
    Reasons reasons;
    int number = 0;
    for (std::string_view line : engine::text::Split(text, '\n')) {
        ++number;
        // The carriage return goes first, so that a blank line with a Windows ending still counts
        // as empty.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        // The first comma splits the line, so a reason may hold further commas. The name is
        // matched exactly, with no spaces trimmed.
        const size_t comma = line.find(',');
        const std::string_view name = line.substr(0, comma);
        const auto value = values.find(name);
        const std::string where = std::string(sourceName) + ":" + std::to_string(number) + ": ";
        if (comma == std::string_view::npos || comma + 1 >= line.size())
            errors.push_back(where + "a line needs a tile-value name, a comma and the reason");
        else if (value == values.end())
            errors.push_back(where + "'" + std::string(name) + "' is no tile value");
        else
            reasons[value->second] = std::string(line.substr(comma + 1));
    }
    return reasons;
}

KindCount CountKinds(const std::vector<Layout>& layouts) {
    KindCount count;
    for (const auto& member : game::EnumTraits<game::TileVal>::Members) {
        const int value = static_cast<int>(member.value);
        if (game::TileValTable::Find(value).form == game::TileValEntry::Form::NoRow) continue;
        count.values.push_back(value);
        // Worlds enter the map here alone, so a world whose number is in no counted name has no
        // entry.
        if (const int world = WorldOfName(member.name)) ++count.worlds[world].own;
    }
    std::sort(count.values.begin(), count.values.end());
    std::set<int> placed;
    std::map<int, std::set<int>> placedBy;
    for (const Layout& layout : layouts) {
        // The test comes first because indexing the map would add an entry for a world that owns
        // nothing.
        if (count.worlds.contains(layout.world)) count.worlds[layout.world].counted = true;
        for (const auto* segments : {&layout.level, &layout.end})
            for (const Segment& segment : *segments)
                for (const Row& row : segment.rows)
                    for (int value : row.values) {
                        placed.insert(value);
                        placedBy[layout.world].insert(value);
                    }
    }
    // Walking the sorted values keeps the placed list ascending, and leaves out values found in a
    // layout that are not in the list.
    for (int value : count.values) {
        if (!placed.contains(value)) continue;
        count.placed.push_back(value);
        const int world = WorldOfName(KindCountName(value));
        // A set piece counts for its owner when the owner's layout holds it. A Lv10 piece found
        // just in world 12's layout adds to the placed total but not to world 10's share.
        if (world && placedBy[world].contains(value)) ++count.worlds[world].placed;
    }
    return count;
}

std::string KindsReport(const KindCount& count, const Reasons& reasons) {
    const int values = static_cast<int>(count.values.size());
    const int placed = static_cast<int>(count.placed.size());
    std::string text = "tile values placed: " + std::to_string(placed) + " of " + std::to_string(values) +
                       " (" + KindCountPercent(placed, values) + ")\n";
    for (const auto& [world, owned] : count.worlds) {
        text += "world " + std::to_string(world) + " places " + std::to_string(owned.placed) + " of its " +
                std::to_string(owned.own) + " own set pieces (" + KindCountPercent(owned.placed, owned.own) +
                ")";
        text += owned.counted ? "\n" : ", its layout not counted\n";
    }
    std::vector<int> nowhere;
    // set_difference needs both lists in ascending order.
    std::set_difference(count.values.begin(), count.values.end(), count.placed.begin(), count.placed.end(),
                        std::back_inserter(nowhere));
    int withReason = 0;
    for (int value : nowhere) withReason += reasons.contains(value) ? 1 : 0;
    text += "placed nowhere: " + std::to_string(nowhere.size()) + ", " + std::to_string(withReason) +
            " of them left out on purpose\n";
    for (int value : nowhere) {
        text += "  " + KindCountName(value) + " (" + std::to_string(value) + ")";
        const auto reason = reasons.find(value);
        if (reason != reasons.end()) text += ": " + reason->second;
        text += "\n";
    }
    return text;
}

}  // namespace tools::layout
