// The layout sources the content worlds ship, read together: between them
// they name every obstacle kind the content tools make a template for, so
// that a playthrough of the three worlds meets each of their routines.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "ContentWorlds.h"
#include "LayoutSource.h"
#include "level_builder/TileValTable.h"
#include "numeric/EnumUtils.h"
#include "tiles/TileTypes.h"

namespace {

using game::TileTypes;
using Danger = TileTypes::DangerType;

// The obstacle kinds of the shipped worlds, each a danger type of the
// tile values a layout names; their templates (in the form each theme gives
// them) are the world templates' obstacles.
constexpr Danger kObstacleKinds[] = {
    Danger::Crusher,    Danger::CrusherSafe,      Danger::Riser,      Danger::RiserSlider,
    Danger::TallTree,   Danger::TallTreeSlider,   Danger::Roller,     Danger::FloaterGround,
    Danger::FloaterAir, Danger::RadioTower,       Danger::Binary,     Danger::BinaryOffset,
    Danger::BinaryMini, Danger::BinaryMiniOffset, Danger::Spotlight,  Danger::SpotlightSlider,
    Danger::Laser,      Danger::LaserSlider,      Danger::PalmTree,   Danger::Pillar,
    Danger::PillarSafe, Danger::PillarLaser,      Danger::ShintoSafe, Danger::ShintoUnsafe,
    Danger::Switcher,
};

// The danger types named by the shipped sources, with the worlds naming each.
std::map<Danger, std::set<int>> NamedDangers() {
    std::map<Danger, std::set<int>> named;
    const std::filesystem::path folder = "tools/layout_author/worlds";
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() != ".layout") continue;
        std::ifstream in(file.path());
        std::stringstream text;
        text << in.rdbuf();
        std::vector<std::string> errors;
        const auto layout = tools::layout::ReadLayout(text.str(), file.path().string(), errors);
        EXPECT_TRUE(layout) << (errors.empty() ? file.path().string() : errors.front());
        if (!layout) continue;
        for (const auto* segments : {&layout->level, &layout->end})
            for (const auto& segment : *segments)
                for (const auto& row : segment.rows)
                    for (int value : row.values) {
                        const game::TileValEntry& entry = game::TileValTable::Find(value);
                        if (entry.row.danger != Danger::Null) named[entry.row.danger].insert(layout->world);
                    }
    }
    return named;
}

TEST(ShippedLayoutsTest, EveryObstacleKindIsNamedByAShippedLayout) {
    const auto named = NamedDangers();
    std::set<int> worlds;
    for (const auto& [danger, in] : named) worlds.insert(in.begin(), in.end());
    for (int world : content_worlds::kAll)
        EXPECT_TRUE(worlds.contains(world)) << "world " << world << " names no obstacle";
    for (Danger kind : kObstacleKinds)
        EXPECT_TRUE(named.contains(kind))
            << game::EnumUtils::ToString(kind, false) << " is in no shipped layout";
}

}  // namespace
