/*
 * Turns one finished plan into the three texts kept for a world: the layout source, the pool list
 * and the steering times. Nothing here changes the plan or touches a file; main passes the same
 * plan to each function and writes what comes back, so the three agree with one another. The
 * layout text is read back and checked before the pools are worked out. Pools take two steps:
 * PoolsOf counts copies from the plan's cells, then PoolListText drops what the common list
 * already holds.
 */
#include "WorldText.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "Score.h"
#include "engine/core/Text.h"
#include "level/LevelDesigner.h"
#include "numeric/EnumUtils.h"

namespace tools::world {

namespace {

using game::PrefabName;
using game::PrefabType;

// A ring holds the most copies on the board at once and a few more.
constexpr int kRingMargin = 4;
// The square ground of the alternative-ground themes: every plain tile of
// a board's reach.
constexpr int kAltGroundRing = 200;
// The pickup bursts live at once, as worlds 1 to 3 pool them.
constexpr int kPickupBurstRing = 15;
// The finger moves this many rows before the ball is to cross.
constexpr double kSteerLeadRows = 1.5;

// A null note means the character needs no remark; LayoutText turns it into empty text before
// TileLine sees it.
struct Key {
    char key;
    const char* value;
    const char* note;
};

// The characters that are not obstacles.
constexpr Key kPlainKeys[] = {
    {'.', "Empty", nullptr},
    {'#', "Ground", nullptr},
    {'J', "Jump", nullptr},
    {'j', "PickupJump", "a jump carrying a gem"},
    {'g', "Pickup", "a gem"},
    {'C', "PickupStarGround", "a crown"},
    {'f', "GroundFragileRow", "fragile ground that falls a row at a time"},
};

std::string Padded(std::string text, size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

// The space goes in before the padding, so a long value still stands apart from its note. The text
// before the value takes 7 characters, so notes line up at column 28 for values of up to 20
// characters and move right after that.
std::string TileLine(char key, std::string_view value, std::string_view note) {
    std::string line = "tile " + std::string(1, key) + " " + std::string(value);
    if (!note.empty()) line = Padded(line + " ", 28) + "// " + std::string(note);
    return line + "\n";
}

// Starts 0, 120 and 260 read "0, 120 and 260"; a single start reads "0".
std::string ThemeList(const WorldDesign& design) {
    std::string text;
    for (size_t i = 0; i < design.themeStarts.size(); ++i)
        text += (i == 0                               ? ""
                 : i + 1 == design.themeStarts.size() ? " and "
                                                      : ", ") +
                std::to_string(design.themeStarts[i]);
    return text;
}

std::string RowList(const std::vector<int>& rows) {
    std::string text;
    for (size_t i = 0; i < rows.size(); ++i) text += (i == 0 ? "" : ", ") + std::to_string(rows[i]);
    return text.empty() ? "none" : text;
}

// The closing stretch past the goal: plain ground with a few gems, as the
// hand-written worlds end.
constexpr const char* kRunOut[] = {"#####", "#####", "#####", "#####", "#####", "#####", "#####", "#####",
                                   "#####", "#####", "#####", "#####", "#####", "#####", "##g##", "#####",
                                   "#####", "#g#g#", "#####", "#####", "##g##", "#####", "#####", "#####"};

}  // namespace

// The mark must be the very first characters: a blank line above it makes main take the source as
// hand-written and refuse to replace it. A source shorter than the mark simply compares unequal.
bool IsWrittenByTheWriter(std::string_view source) {
    return source.substr(0, kWrittenMark.size()) == kWrittenMark;
}

// The seed printed is the one given on the command line, not the mixed one from PlanSeedOf, so
// typing it again gives the same plan.
std::string LayoutText(const Plan& plan, uint32_t seed) {
    const WorldDesign& d = plan.design;
    const int length = d.length;
    std::string text;
    // The mark has to open the text, since IsWrittenByTheWriter looks nowhere else when the world
    // is next written.
    text += std::string(kWrittenMark) + " " + std::to_string(d.world) + " --seed " + std::to_string(seed) +
            ": write it again rather than edit it\n";
    text += "// (a copy without this line is a hand-written source, which the writer leaves alone).\n";
    text += "// World " + std::to_string(d.world) + ": " + std::to_string(length) +
            " rows long by its design, in " + std::to_string(d.themeStarts.size()) +
            " colour themes (from rows " + ThemeList(d) + ").\n";
    text += "// Obstacles stand on the music's beats (every " + engine::text::FormatFloat(d.beatLength) +
            " rows), more of them further on; the lane a good\n";
    text += "// player takes is kept clear and carries " + std::to_string(plan.gems) + " gems and " +
            std::to_string(plan.crowns) + " crowns. Checkpoints on rows " + RowList(plan.checkpoints) + ".\n";
    if (!d.smallLevelStarts.empty())
        text += "// Small levels start on rows " + RowList(d.smallLevelStarts) + ", each on plain ground.\n";
    text += "// Segments are listed in play order, each drawn as the player sees it, the far end on top.\n\n";
    text += "world " + std::to_string(d.world) + "\n\n";

    // Only characters that really occur get a tile line, so a key the plan holds but never placed
    // is left out.
    std::set<char> used;
    for (const auto& row : plan.rows) used.insert(row.begin(), row.end());
    // The run-out below is drawn with these two, whether or not the plan's own rows use them.
    used.insert({'#', 'g'});
    for (const Key& key : kPlainKeys)
        if (used.contains(key.key)) text += TileLine(key.key, key.value, key.note ? key.note : "");
    for (const auto& [key, kind] : plan.keys) {
        if (!used.contains(key)) continue;
        std::string note = kind->key ? kind->note : "";
        if (kind->world == d.world) note = "a set piece of this world's own";
        text += TileLine(key, game::EnumUtils::ToString(kind->value, false), note);
    }

    text += "\n[level]\n";
    const std::vector<int> starts = SegmentStarts(d);
    for (size_t segment = 0; segment < starts.size(); ++segment) {
        const int first = starts[segment];
        // A segment ends on the row before the next start, and the last one on the layout's last
        // row: starts 0, 20 and 33 with length 50 give 0-19, 20-32 and 33-49.
        const int last = (segment + 1 < starts.size() ? starts[segment + 1] : length) - 1;
        // The first row's slot speaks for the whole segment because every theme start is also a
        // cut.
        text += "\nsegment rows " + std::to_string(first) + "-" + std::to_string(last) + ", theme " +
                std::to_string(d.themeNumbers[static_cast<size_t>(SlotOf(d, first))]) + "\n";
        for (int r = last; r >= first; --r) {
            const auto& cells = plan.rows[static_cast<size_t>(r)];
            text += std::string(cells.begin(), cells.end());
            if (std::find(plan.checkpoints.begin(), plan.checkpoints.end(), r) != plan.checkpoints.end())
                text += "  checkpoint";
            text += "\n";
        }
    }
    text += "\n[end]\n\nsegment the run-out past the finish\n";
    for (const char* row : kRunOut) text += std::string(row) + "\n";
    return text;
}

// First gathers, for each template, the rows that need it, once per cell; then finds the fullest
// stretch of kBoardRows rows for each.
std::vector<Pool> PoolsOf(const Plan& plan) {
    const WorldDesign& d = plan.design;
    // Each template's copies by row.
    std::map<int, std::vector<int>> rowsOf;
    std::map<int, PrefabType> typeOf;
    // Remembers TemplatesOf answers by the row's slot and a number packing ball slot and tile
    // value: slot 2 with value 345 gives 20345. The packing keeps pairs apart only while tile
    // values stay within 0 to 9999.
    std::map<std::pair<int, int>, std::set<PrefabName>> known;
    for (int r = 0; r < d.length; ++r)
        for (char cell : plan.rows[static_cast<size_t>(r)]) {
            const Kind* kind = KindAt(plan, cell);
            if (!kind) continue;
            // A set, so a template wanted under several ball slots counts once for the cell; the
            // ball can be in only one of those themes when the segment is built.
            std::set<PrefabName> names;
            for (int ballSlot : BallSlotsOf(d, r)) {
                auto [at, fresh] =
                    known.try_emplace({SlotOf(d, r), ballSlot * 10000 + static_cast<int>(kind->value)});
                if (fresh) at->second = TemplatesOf(d.world, SlotOf(d, r), ballSlot, kind->value);
                names.insert(at->second.begin(), at->second.end());
            }
            const AdditionKind addition = AdditionKindOf(kind->value);
            for (PrefabName name : names) {
                rowsOf[static_cast<int>(name)].push_back(r);
                typeOf[static_cast<int>(name)] = addition.type;
            }
            // The jump and the turning ground are copies needed on top of the kind's own
            // templates, so they are counted in rings of their own.
            if (addition.jump) {
                rowsOf[static_cast<int>(*addition.jump)].push_back(r);
                typeOf[static_cast<int>(*addition.jump)] = PrefabType::Jump;
            }
            if (addition.turningGround) {
                rowsOf[static_cast<int>(PrefabName::TileLv10)].push_back(r);
                typeOf[static_cast<int>(PrefabName::TileLv10)] = PrefabType::Ground;
            }
        }
    std::vector<Pool> pools;
    for (const auto& [name, rows] : rowsOf) {
        int most = 0;
        // A sliding window over rows that the loop above added in rising order, which the count
        // depends on. Rows 10, 10, 40, 69, 70: at 69 all four so far fit (69 - 10 = 59), at 70
        // both tens drop out and three remain, so most is 4 and the ring 8.
        for (size_t i = 0, j = 0; i < rows.size(); ++i) {
            while (rows[i] - rows[j] >= kBoardRows) ++j;
            most = std::max(most, static_cast<int>(i - j + 1));
        }
        pools.push_back({game::PrefabID(typeOf.at(name), static_cast<PrefabName>(name)), most + kRingMargin});
    }
    // The gems' burst: every pickup taken plays it, and the game reads it
    // from the world's list as worlds 1 to 3 list it.
    pools.push_back(
        {game::PrefabID(PrefabType::Particles, PrefabName::Particles_PickupBig), kPickupBurstRing});
    // Worlds count from 1 and the table from 0. One ring of square ground is added however many of
    // the themes lay it.
    const auto& themes = game::LevelDesigner::worldThemes()[static_cast<size_t>(d.world - 1)].themes;
    if (std::any_of(themes.begin(), themes.end(), [](const auto& theme) { return theme.GenerateAltGround; }))
        pools.insert(pools.begin(), {game::PrefabID(PrefabType::Ground, PrefabName::TileOD), kAltGroundRing});
    return pools;
}

// Lines of the common list whose first field is not a number are passed over.
std::string PoolListText(const std::vector<Pool>& pools, std::string_view common) {
    std::set<int> listed;
    for (const auto& line : engine::text::Split(common, '\n')) {
        const auto fields = engine::text::Split(line, ',');
        if (!fields.empty())
            if (auto value = engine::text::ParseInt(fields.front())) listed.insert(*value);
    }
    std::string text;
    for (const Pool& pool : pools) {
        const int name = static_cast<int>(pool.id.prefabName);
        // The match is on the template's value alone; kind and ring size are not compared.
        if (listed.contains(name)) continue;
        text += std::to_string(name) + "," + std::to_string(static_cast<int>(pool.id.prefabType)) + "," +
                std::to_string(pool.ring) + "\n";
    }
    return text;
}

// The times rise only as far as the plan's moves are in row order, since they are written in the
// order found.
std::string SteeringText(const Plan& plan, uint32_t seed) {
    const int world = plan.design.world;
    std::string text =
        "# World " + std::to_string(world) + " played to its end along the lane its writer kept clear (" +
        "world_writer " + std::to_string(world) + " --seed " + std::to_string(seed) +
        "): seconds of\n# game time since the first press, then the column (0 to 4) the finger aims "
        "at from then on.\n";
    text += "0 " + std::to_string(kStartColumn) + "\n";
    for (const LaneMove& move : plan.moves) {
        // A change on row 30 is timed for row 28.5; the scale then turns the music's seconds into
        // the game's.
        const double seconds = music::SecondsToRow(world, move.row - kSteerLeadRows) * music::kRunTimeScale;
        char line[48];
        std::snprintf(line, sizeof line, "%.2f %d\n", seconds, move.column);
        text += line;
    }
    return text;
}

}  // namespace tools::world
