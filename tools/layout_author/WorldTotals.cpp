/*
 * Looks up every tile value of the Level rows in the builder's table, sorts what it finds into
 * gems and crowns by the entry's form and pickup, and prints the counts as JSON.
 */
#include "WorldTotals.h"

#include <nlohmann/json.hpp>

#include "level_builder/TileValTable.h"

namespace tools::layout {

namespace {

using game::TileTypes;

bool IsCrown(TileTypes::PickupType type) {
    return type == TileTypes::PickupType::Star || type == TileTypes::PickupType::StarFloater ||
           type == TileTypes::PickupType::StarSlider || type == TileTypes::PickupType::AirCrown;
}

}  // namespace

Totals CountTotals(const Layout& layout) {
    Totals totals{layout.world, 0, 0};
    for (const PlayedRow& played : InPlayOrder(layout.level))
        for (int value : played.row->values) {
            const game::TileValEntry& entry = game::TileValTable::Find(value);
            // A crown slot counts by its form alone; its pickup is not looked at.
            if (entry.form == game::TileValEntry::Form::CrownSlot) {
                ++totals.crowns;
                continue;
            }
            if (entry.form != game::TileValEntry::Form::Plain &&
                entry.form != game::TileValEntry::Form::RandomVariant)
                continue;
            const auto pickup = entry.row.pickup;
            // A key is picked up by the stage's key slots, not counted as a gem.
            if (pickup == TileTypes::PickupType::Null || pickup == TileTypes::PickupType::Key_Test) continue;
            // The conditional picks which counter is raised, so a pickup is a crown or a gem,
            // never both.
            ++(IsCrown(pickup) ? totals.crowns : totals.gems);
        }
    return totals;
}

std::string TotalsText(const std::vector<Totals>& totals) {
    nlohmann::json worlds = nlohmann::json::array();
    // This JSON type sorts keys by name, so a world prints as crowns, gems, world; the worlds keep
    // the caller's order.
    for (const Totals& world : totals)
        worlds.push_back({{"world", world.world}, {"gems", world.gems}, {"crowns", world.crowns}});
    return nlohmann::json{{"format", "world-totals"}, {"version", 1}, {"worlds", worlds}}.dump(2) + "\n";
}

}  // namespace tools::layout
