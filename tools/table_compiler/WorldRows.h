#pragma once
// The world tables, written from one source and the worlds' layouts: a row
// per content world in the level table (`Levels_levelTable`), a menu card per
// world (`Levels_LevelAttribute`, in world order), the level list's groups
// by difficulty (`Levels_LevelList`) and the price of each world's unlimited
// offer by its difficulty (`Levels_LevelUnlimited`). Adding a world's layout to the build
// adds its rows; what its layout holds (gems, crowns) is counted, never typed.
//
// The source (tools/table_compiler/worlds.json) is
//   {"format": "world-rows", "version": 1,
//    "default": {"levelTable": {<cells>}, "attribute": {<cells>}},
//    "worlds": {"<world>": {"levelTable": {<cells>}, "attribute": {<cells>}}, ...}}
// where a world's cells override the default ones. The counted columns are
// not written: `id`, `isbuild` (0 for a downloaded world, else 1),
// `diamonds` and `crowns` of the level table; `id` (the card's position),
// `level` and `LanguageID` (text 1000 + world, the world's name) of a card.
// The totals are layout_author's (WorldTotals.h). A world the source names
// that has no layout, a counted column written, a difficulty below the
// highest that no world has, are refused.

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "TableCompiler.h"

namespace tools::TableCompiler {

inline constexpr std::string_view kWorldRowsFormat = "world-rows";
inline constexpr int kWorldNameTexts = 1000;
// The worlds the game keeps a record of, its world count: a content world
// past them gets its level-table row but no card, no place in the level
// list and no unlimited offer (the menu could keep no progress of it).
inline constexpr int kRecordedWorlds = 94;

// The four tables; none, with the reason in `error`, when refused.
std::optional<std::vector<Result>> CompileWorlds(std::string_view source, std::string_view totals,
                                                 const std::set<int>& downloaded, std::string& error);

}  // namespace tools::TableCompiler
