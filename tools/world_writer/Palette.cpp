#include "Palette.h"

#include "engine/assets/TreeBuilder.h"
#include "level/LevelDesigner.h"
#include "level_builder/TileValTable.h"
#include "numeric/Randomizer.h"
#include "state/GameManagerShared.h"
#include "tiles/Tile.h"

namespace tools::world {

namespace {

using game::TileVal;

// Tosses enough for a coin to show both faces with certainty in practice
// (the small trees' coin); the draws are the writer's, not a run's.
constexpr int kCoinTosses = 24;

}  // namespace

const std::vector<Kind>& Kinds() {
    // The reaches are the danger spreads the configuration gives each kind
    // (a hammer strikes two tiles to its side, a small blade one, a mast the
    // four around it, a shrine gate its two neighbours), a tile either side
    // of a tall tree, whose tower form swings its arms over its neighbours,
    // of a palm tree and of a switcher, and the rows a toppled pillar lays
    // its beam over.
    static const std::vector<Kind> kinds = {
        {TileVal::EnemyRiser, 'i', "a column (or a small tree) rising from its tile"},
        {TileVal::EnemyTallTree, 't', "a tall tree (a lattice tower in the tower themes)", 1, 1, 0},
        {TileVal::EnemyCrusher, 'c', "a crusher falling on its tile"},
        {TileVal::EnemyCrusherSafe, 'k', "a crusher that stays up"},
        {TileVal::EnemyFloaterGround, 'F', "a floater rising from its tile"},
        // A laser fires down its column: its own row and the 14 before it
        // turn deadly.
        {TileVal::EnemyLaser, 'b', "a laser firing down its column over the 14 rows before it", 0, 0, 14},
        {TileVal::EnemySpotlight, 'v', "a spotlight swaying on its tile"},
        {TileVal::EnemyBinaryLeft, 'h', "a hammer (or a slasher) striking its two tiles to the left", 2, 0,
         0},
        {TileVal::EnemyBinaryRight, 'H', "... and to the right", 0, 2, 0},
        {TileVal::EnemyBinaryMiniLeft, 'm', "a small blade sweeping the tile to its left", 1, 0, 0},
        {TileVal::EnemyBinaryMiniRight, 'M', "... and to its right", 0, 1, 0},
        {TileVal::EnemyRadioTower, 'w', "a mast: its tile and the four around it are deadly", 1, 1, 1},
        {TileVal::EnemyPalmTree, 'P', "a palm tree, its fronds over its neighbours", 1, 1, 0},
        {TileVal::EnemyPillar2, 'p', "a pillar rising two blocks from its tile"},
        {TileVal::EnemyPillar4, 'l', "a pillar rising four blocks"},
        {TileVal::EnemyPillar2Safe, 'o', "a pillar with a gap at the ground"},
        {TileVal::EnemyPillarLaser, 'L', "a pillar that topples over the seven rows before it", 0, 0, 7},
        {TileVal::EnemyShinto, 's', "a shrine gate rising over its tile, its posts on the tiles beside", 1, 1,
         0},
        {TileVal::EnemyShintoUnsafe, 'S', "a shrine gate falling on its tile and the tiles beside", 1, 1, 0},
        {TileVal::SwitcherLeft, 'x', "a block sliding onto the tile to its left", 1, 1, 0},
        {TileVal::SwitcherRight, 'X', "... and to its right", 1, 1, 0},
    };
    return kinds;
}

const Kind* KindOf(char key) {
    for (const Kind& kind : Kinds())
        if (kind.key == key) return &kind;
    return nullptr;
}

std::set<game::PrefabName> TemplatesOf(int world, int generatingSlot, int currentSlot, game::TileVal value) {
    const game::TileValEntry& entry = game::TileValTable::Find(static_cast<int>(value));
    std::set<game::PrefabName> names;
    if (entry.form == game::TileValEntry::Form::NoRow || entry.form == game::TileValEntry::Form::NoTile)
        return names;
    const game::TileValRow& row = entry.row;
    game::shared::GameManager::SetWorldNum(world);
    auto& themes = game::LevelDesigner::worldThemes()[static_cast<size_t>(world - 1)];
    themes.themeIndexCurrent = currentSlot;
    themes.themeIndexGenerating = generatingSlot;
    engine::test::TreeBuilder tree;
    game::Randomizer::SeedRandom(world * 100 + generatingSlot);
    for (int toss = 0; toss < kCoinTosses; ++toss) {
        auto tile = tree.Add<game::Tile>("Tile" + std::to_string(toss));
        tile->SetAttributes(tile->gameObject(), 0, 0, 0, 0, 0.5f, 0.5f, 0, static_cast<int>(value), false,
                            row.kind, row.ground, row.pickup, row.danger, row.anim, row.direction, row.edge,
                            row.animValue);
        if (tile->HasAddition && !tile->AdditionPrefabID.IsNull)
            names.insert(tile->AdditionPrefabID.prefabName);
    }
    themes.Reset();
    return names;
}

std::vector<const Kind*> KindsFor(int world, int generatingSlot, const std::vector<int>& currentSlots,
                                  const DescribedQuery& described) {
    std::vector<const Kind*> kinds;
    for (const Kind& kind : Kinds()) {
        bool usable = true;
        for (int current : currentSlots) {
            const auto names = TemplatesOf(world, generatingSlot, current, kind.value);
            usable = usable && !names.empty();
            for (game::PrefabName name : names) usable = usable && described(name);
        }
        if (usable) kinds.push_back(&kind);
    }
    return kinds;
}

}  // namespace tools::world
