/*
 * Turns the worlds source and the layout totals into rows for four tables and has `Compile` make
 * the bytes of each. `CompileWorlds` checks both inputs and the source's world keys first, then
 * walks the totals in ascending world order, laying the default cells, the world's own cells and
 * the counted columns over one another. The difficulty on each card sets its price row at once and
 * the groups after the walk. The first error ends the work with its reason in `error`, so a caller
 * gets all four tables or none.
 */
#include "WorldRows.h"

#include <nlohmann/json.hpp>

#include <map>

namespace tools::TableCompiler {

namespace {

using nlohmann::json;

struct WorldTotal {
    int gems = 0;
    int crowns = 0;
};

// A version written as text is refused by the integer test and never reaches `get`, which would
// throw on it.
bool IsVersioned(const json& document, std::string_view format) {
    return document.is_object() && document.value("format", std::string()) == format &&
           document.contains("version") && document["version"].is_number_integer() &&
           document["version"].get<int>() == kVersion;
}

std::optional<std::map<int, WorldTotal>> ReadTotals(std::string_view text, std::string& error) {
    // With exceptions turned off, text that is not JSON comes back as a discarded value, which the
    // next test refuses.
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded() || !IsVersioned(document, "world-totals") || !document.contains("worlds") ||
        !document["worlds"].is_array()) {
        error = "the totals are not \"world-totals\" of version 1 with a \"worlds\" list";
        return std::nullopt;
    }
    std::map<int, WorldTotal> totals;
    for (const json& world : document["worlds"]) {
        // A missing key yields null, which is no integer, so one test refuses both absent and
        // mistyped counts; 3.0 is refused too, since it parses as a float. The object test comes
        // first because `value` throws on anything else.
        if (!world.is_object() || !world.value("world", json()).is_number_integer() ||
            !world.value("gems", json()).is_number_integer() ||
            !world.value("crowns", json()).is_number_integer()) {
            error = "a world of the totals has no whole world, gems and crowns";
            return std::nullopt;
        }
        // A world listed twice keeps its last entry.
        totals[world["world"].get<int>()] = {world["gems"].get<int>(), world["crowns"].get<int>()};
    }
    return totals;
}

// The cells of `part` ("levelTable", "attribute") of an entry, an empty
// object when it has none; false when they are not an object or name a
// counted column.
bool PartCells(const json& entry, const char* part, std::initializer_list<const char*> counted, json& cells,
               std::string& error, const std::string& where) {
    cells = json::object();
    const auto found = entry.find(part);
    if (found == entry.end()) return true;
    if (!found->is_object()) {
        error = where + ": \"" + part + "\" is not an object";
        return false;
    }
    // Refusing these in the defaults as well as in a world's entry means the counted values laid
    // on later never hide a written one.
    for (const char* column : counted)
        if (found->contains(column)) {
            error = where + ": the column " + column + " of \"" + part + "\" is counted, not written";
            return false;
        }
    cells = *found;
    return true;
}

// The diamond price of a world's unlimited offer, which the checkpoint
// revive screen asks by the world's difficulty.
int UnlimitedPrice(int difficulty) {
    // Difficulty 1 costs 60, 2 and 3 cost 120, and 4 upwards 180.
    return difficulty < 2 ? 60 : difficulty <= 3 ? 120 : 180;
}

// Goes by way of text, so these rows meet the same checks as a hand-written source: a column that
// neither the defaults nor the world's cells fill is refused by `Compile`.
std::optional<Result> CompileTable(const char* table, json rows, std::string& error) {
    const json document{
        {"format", kFormat}, {"version", kVersion}, {"table", table}, {"rows", std::move(rows)}};
    return Compile(document.dump(), error);
}

}  // namespace

std::optional<std::vector<Result>> CompileWorlds(std::string_view source, std::string_view totalsText,
                                                 const std::set<int>& downloaded, std::string& error) {
    const json document = json::parse(source, nullptr, false);
    if (document.is_discarded() || !IsVersioned(document, kWorldRowsFormat)) {
        error = "the source is not \"world-rows\" of version 1";
        return std::nullopt;
    }
    const auto totals = ReadTotals(totalsText, error);
    if (!totals) return std::nullopt;
    const json defaults = document.value("default", json::object());
    const json worlds = document.value("worlds", json::object());
    if (!defaults.is_object() || !worlds.is_object()) {
        error = "\"default\" and \"worlds\" must be objects";
        return std::nullopt;
    }
    const auto levelCounted = {"id", "isbuild", "diamonds", "crowns"};
    const auto cardCounted = {"id", "level", "LanguageID"};
    json levelDefault, cardDefault;
    if (!PartCells(defaults, "levelTable", levelCounted, levelDefault, error, "the default") ||
        !PartCells(defaults, "attribute", cardCounted, cardDefault, error, "the default"))
        return std::nullopt;
    // The rows are built from the totals, so a source key without a layout would never be visited
    // there; this pass over the source refuses it before any row is made.
    for (const auto& [key, entry] : worlds.items()) {
        const std::string where = "world " + key;
        int world = 0;
        try {
            size_t used = 0;
            world = std::stoi(key, &used);
            // `stoi` stops at the first character it cannot use: "12x" gives 12 with `used` 2
            // against a size of 3, and is refused. The catch also takes keys with no number at all
            // and those out of int's range.
            if (used != key.size()) throw std::invalid_argument(key);
        } catch (const std::exception&) {
            error = where + ": not a world number";
            return std::nullopt;
        }
        if (!totals->contains(world)) {
            error = where + " has no layout in the build";
            return std::nullopt;
        }
        if (!entry.is_object()) {
            error = where + " is not an object";
            return std::nullopt;
        }
    }

    json levelRows = json::array(), cardRows = json::array(), unlimitedRows = json::array();
    std::map<int, std::vector<int>> byDifficulty;
    int position = 0;
    for (const auto& [world, total] : *totals) {
        const std::string key = std::to_string(world), where = "world " + key;
        // A world the source does not name gets the default cells alone.
        const json entry = worlds.value(key, json::object());
        json levelCells, cardCells;
        if (!PartCells(entry, "levelTable", levelCounted, levelCells, error, where) ||
            !PartCells(entry, "attribute", cardCounted, cardCells, error, where))
            return std::nullopt;
        json level = levelDefault;
        // `update` replaces a key that is already there, so the order of the layers decides which
        // value wins.
        level.update(levelCells);
        level.update(json{{"id", world},
                          {"isbuild", downloaded.contains(world) ? 0 : 1},
                          {"diamonds", total.gems},
                          {"crowns", total.crowns}});
        levelRows.push_back(std::move(level));
        // Leaves before `position` is counted, so card ids have no gaps: worlds 1, 3 and 95 give
        // cards 1 and 2, the second with level 3 and LanguageID 1003, while world 95 has its level
        // row only.
        if (world > kRecordedWorlds) continue;
        json card = cardDefault;
        card.update(cardCells);
        card.update(json{{"id", ++position}, {"level", world}, {"LanguageID", kWorldNameTexts + world}});
        // Read from the merged card, so the default may supply it. The lower bound matters to the
        // groups below, whose loop starts at 1 and would pass over a smaller difficulty.
        const json difficulty = card.value("LevelDifficulty", json());
        if (!difficulty.is_number_integer() || difficulty.get<int>() < 1) {
            error = where + ": its card has no LevelDifficulty of 1 or more";
            return std::nullopt;
        }
        byDifficulty[difficulty.get<int>()].push_back(world);
        cardRows.push_back(std::move(card));
        unlimitedRows.push_back({{"id", world},
                                 {"notes", "the checkpoint revive screen's unlimited offer"},
                                 {"diamond_price", UnlimitedPrice(difficulty.get<int>())},
                                 {"levelNumber", world}});
    }

    json groups = json::array();
    // The map is ordered, so its last key is the highest difficulty; with no cards this is 0 and
    // the group list stays empty.
    const int highest = byDifficulty.empty() ? 0 : byDifficulty.rbegin()->first;
    for (int difficulty = 1; difficulty <= highest; ++difficulty) {
        // Group ids run from 1 without gaps: when the worlds have only the difficulties 1 and 3,
        // the loop stops at 2 and the source is refused.
        const auto found = byDifficulty.find(difficulty);
        if (found == byDifficulty.end()) {
            error = "no world has the difficulty " + std::to_string(difficulty) + ", below the highest, " +
                    std::to_string(highest);
            return std::nullopt;
        }
        std::string numbers;
        // Worlds were added in ascending order, so 3, 7 and 12 become "3-7-12".
        for (int world : found->second) numbers += (numbers.empty() ? "" : "-") + std::to_string(world);
        groups.push_back({{"id", difficulty},
                          {"notes", "difficulty " + std::to_string(difficulty)},
                          {"levelNumber", numbers}});
    }

    std::vector<Result> results;
    // The pairs hold pointers because the elements of an initializer list are const; through them
    // the row arrays can still be moved out, which leaves them used up.
    for (auto& [table, rows] :
         {std::pair{"Levels_levelTable", &levelRows}, std::pair{"Levels_LevelAttribute", &cardRows},
          std::pair{"Levels_LevelList", &groups}, std::pair{"Levels_LevelUnlimited", &unlimitedRows}}) {
        auto result = CompileTable(table, std::move(*rows), error);
        if (!result) return std::nullopt;
        results.push_back(std::move(*result));
    }
    return results;
}

}  // namespace tools::TableCompiler
