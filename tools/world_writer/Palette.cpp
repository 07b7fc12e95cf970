#include "Palette.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "KindCount.h"
#include "engine/assets/TreeBuilder.h"
#include "level/LevelDesigner.h"
#include "level_builder/LevelConstructor.h"
#include "level_builder/TileValTable.h"
#include "numeric/EnumUtils.h"
#include "numeric/Randomizer.h"
#include "obstacles/TileSetup.h"
#include "state/GameManagerShared.h"
#include "tiles/Tile.h"

namespace tools::world {

namespace {

using game::TileVal;

// Tosses enough for a coin to show both faces with certainty in practice
// (the small trees' coin); the draws are the writer's, not a run's.
constexpr int kCoinTosses = 24;
// Columns from one edge of the track to the other.
constexpr int kColumnsAcross = 4;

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

namespace {

// A tile configured as a run configures it: world `world`'s switches of
// slot `generatingSlot`, the ball in slot `currentSlot`.
class PaletteTile {
public:
    PaletteTile(int world, int generatingSlot, int currentSlot) : m_world(world) {
        game::shared::GameManager::SetWorldNum(world);
        auto& themes = game::LevelDesigner::worldThemes()[static_cast<size_t>(world - 1)];
        themes.themeIndexCurrent = currentSlot;
        themes.themeIndexGenerating = generatingSlot;
    }
    ~PaletteTile() { game::LevelDesigner::worldThemes()[static_cast<size_t>(m_world - 1)].Reset(); }
    PaletteTile(const PaletteTile&) = delete;
    PaletteTile& operator=(const PaletteTile&) = delete;

    // The tile of the value; of a random-variant value, its variant-th
    // variant (1 to 5), as the random-tile bag would draw it.
    auto Make(game::TileVal value, int variant = 1) {
        game::TileValRow row = game::TileValTable::Find(static_cast<int>(value)).row;
        row.danger = static_cast<game::Tile::DangerType>(static_cast<int>(row.danger) + variant - 1);
        auto tile = m_tree.Add<game::Tile>("Tile" + std::to_string(m_count++));
        tile->SetAttributes(tile->gameObject(), 0, 0, 0, 0, 0.5f, 0.5f, 0, static_cast<int>(value), false,
                            row.kind, row.ground, row.pickup, row.danger, row.anim, row.direction, row.edge,
                            row.animValue);
        return tile;
    }

private:
    int m_world;
    int m_count = 0;
    engine::test::TreeBuilder m_tree;
};

// The characters that stand for ground, holes, jumps and pickups, the
// comment's, and the kinds' own: none of them is free for a world's kinds.
bool PaletteTakenKey(char key) {
    if (std::string_view("#.JjgCf/").find(key) != std::string_view::npos) return true;
    for (const Kind& kind : Kinds())
        if (kind.key == key) return true;
    return false;
}

bool PaletteNameHas(std::string_view name, std::string_view part) {
    return name.find(part) != std::string_view::npos;
}

// The reach of a kind without a character of its own, from its configured
// tile: at least two tiles to each side and two rows either way (a piece
// whose routine moves it reaches past the cells its configuration marks).
Kind PaletteReachOf(game::TileVal value) {
    const std::string name = game::EnumUtils::ToString(value, false);
    Kind kind{value, 0, "", 2, 2, 2, tools::layout::WorldOfName(name)};
    const game::TileValEntry& entry = game::TileValTable::Find(static_cast<int>(value));
    const bool toLeft = entry.row.direction == game::Direction::Left;
    const auto widen = [&](int left, int right, int rows) {
        kind.left = std::max(kind.left, left);
        kind.right = std::max(kind.right, right);
        kind.rows = std::max(kind.rows, rows);
    };
    PaletteTile configure(1, 0, 0);
    const auto tile = configure.Make(value);
    using Spread = game::Tile::DangerSpreadType;
    if (tile->IsDangerSpreader && tile->dangerSpreadLength >= 1) {
        const int length = tile->dangerSpreadLength;
        if (tile->dangerSpreadType == Spread::OneSide)
            widen(toLeft ? length : 0, toLeft ? 0 : length, 1);
        else if (tile->dangerSpreadType == Spread::Connected)
            widen(toLeft ? kColumnsAcross : 0, toLeft ? 0 : kColumnsAcross, 1);
        else
            widen(std::max(2, length), std::max(2, length), std::max(2, length));
    }
    // The cells its set-up marks deadly or takes off the board (a drawer
    // three columns off, a gate's posts).
    std::vector<const game::Footprint*> footprints;
    if (const auto* setup = game::TileSetup::Table::Get().SetupOf(tile->animType))
        footprints.push_back(&setup->footprint);
    footprints.push_back(game::TileSetup::GroundFootprintByTile(tile->animType));
    for (const game::Footprint* footprint : footprints) {
        if (!footprint) continue;
        for (const game::Footprint::Mark& mark : footprint->marks()) {
            if (mark.operation == game::Footprint::Operation::SecondDanger) continue;
            // Either side: a tile facing the other way mirrors its marks.
            widen(std::abs(mark.dColumn), std::abs(mark.dColumn), std::abs(mark.dRow));
        }
    }
    // A slider slides into the tiles beside it; a roller rolls the way it
    // faces across the track.
    if (tile->IsSlider) widen(2, 2, 1);
    if (tile->IsRoller) widen(toLeft ? kColumnsAcross : 1, toLeft ? 1 : kColumnsAcross, 1);
    if (entry.row.kind == game::TileTypes::Type::Mover || entry.row.kind == game::TileTypes::Type::MoverAuto)
        widen(2, 2, 2);
    // A laser lays its strip down its column; one across the track (its
    // name ends in H) reaches every column of its row.
    if (PaletteNameHas(name, "Laser") && !PaletteNameHas(name, "Trigger")) {
        if (name.back() == 'H')
            widen(kColumnsAcross, kColumnsAcross, 1);
        else
            widen(1, 1, 14);
    }
    // Swinging, falling and toppling pieces sweep the tiles about them.
    for (const char* sweeping : {"Fall", "Swing", "Pendulum", "Hammer", "Collapse", "Leaning", "Topple",
                                 "Tower", "Cannon", "Turret"})
        if (PaletteNameHas(name, sweeping)) widen(2, 2, 3);
    // An end ground lines up in the column its number gives, the first the
    // left edge, taking that column's cell: it reaches its own column, the
    // target and those between, and no further (a flat ground that strikes
    // nothing beside it).
    const int firstEnd = static_cast<int>(TileVal::Move_738_Level60_End1);
    const int end = static_cast<int>(value) - firstEnd;
    if (end >= 0 && value <= TileVal::Move_742_Level60_End5) {
        kind.left = kind.right = 0;
        kind.toColumn = end;
    }
    kind.note = name;
    return kind;
}

}  // namespace

const std::vector<Kind>& AllKinds() {
    static const std::vector<Kind> kinds = [] {
        std::vector<Kind> all = Kinds();
        std::set<game::TileVal> known;
        for (const Kind& kind : all) known.insert(kind.value);
        // Ground, holes, jumps and pickups are the writer's own characters.
        for (game::TileVal plain : {TileVal::Empty, TileVal::Ground, TileVal::Jump, TileVal::PickupJump,
                                    TileVal::Pickup, TileVal::PickupStarGround, TileVal::GroundFragileRow})
            known.insert(plain);
        for (const auto& member : game::EnumTraits<TileVal>::Members) {
            if (known.contains(member.value)) continue;
            const auto form = game::TileValTable::Find(static_cast<int>(member.value)).form;
            if (form != game::TileValEntry::Form::Plain && form != game::TileValEntry::Form::RandomVariant)
                continue;
            // A world's crowns are the three on its lane.
            using Pickup = game::TileTypes::PickupType;
            const Pickup pickup = game::TileValTable::Find(static_cast<int>(member.value)).row.pickup;
            if (pickup == Pickup::Star || pickup == Pickup::StarFloater || pickup == Pickup::StarSlider ||
                pickup == Pickup::AirCrown)
                continue;
            all.push_back(PaletteReachOf(member.value));
            known.insert(member.value);
        }
        return all;
    }();
    return kinds;
}

const Kind* KindOfValue(game::TileVal value) {
    for (const Kind& kind : AllKinds())
        if (kind.value == value) return &kind;
    return nullptr;
}

bool IsFreeKey(char key) {
    return key > ' ' && key < 127 && !PaletteTakenKey(key);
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
    PaletteTile configure(world, generatingSlot, currentSlot);
    // A random-variant value shows any of its variants.
    const int variants =
        entry.form == game::TileValEntry::Form::RandomVariant ? game::TileValTable::kRandomVariants : 1;
    for (int variant = 1; variant <= variants; ++variant) {
        // A kind that draws nothing while it is configured is configured once.
        const int seed = world * 100 + generatingSlot;
        game::Randomizer::SeedRandom(seed);
        game::Randomizer::GetRandomInt(0, 1 << 30);
        const int untouched = game::Randomizer::GetRandomInt(0, 1 << 30);
        game::Randomizer::SeedRandom(seed);
        game::Randomizer::GetRandomInt(0, 1 << 30);
        const auto first = configure.Make(value, variant);
        if (first->HasAddition && !first->AdditionPrefabID.IsNull)
            names.insert(first->AdditionPrefabID.prefabName);
        if (game::Randomizer::GetRandomInt(0, 1 << 30) == untouched) continue;
        game::Randomizer::SeedRandom(seed);
        for (int toss = 0; toss < kCoinTosses; ++toss) {
            const auto tile = configure.Make(value, variant);
            if (tile->HasAddition && !tile->AdditionPrefabID.IsNull)
                names.insert(tile->AdditionPrefabID.prefabName);
        }
    }
    return names;
}

AdditionKind AdditionKindOf(game::TileVal value) {
    PaletteTile configure(1, 0, 0);
    const auto tile = configure.Make(value);
    AdditionKind kind;
    if (tile->HasAddition && !tile->AdditionPrefabID.IsNull) kind.type = tile->AdditionPrefabID.prefabType;
    kind.turningGround = tile->IsNeedRotation;
    if (tile->type == game::Tile::Type::Jump || tile->type == game::Tile::Type::SuperJump)
        kind.jump = game::LevelConstructor::JumpTemplateOf(*tile);
    return kind;
}

namespace {

// Whether a kind makes no addition of its own (a ground or trigger tile
// that the game shows as it stands, on a turning ground where it turns); an
// obstacle always makes one.
bool PaletteIsBare(int world, int generatingSlot, int currentSlot, game::TileVal value,
                   const DescribedQuery& described) {
    if (game::TileValTable::Find(static_cast<int>(value)).row.kind == game::TileTypes::Type::Enemy)
        return false;
    PaletteTile configure(world, generatingSlot, currentSlot);
    const auto tile = configure.Make(value);
    if (tile->IsNeedRotation && !described(game::PrefabName::TileLv10)) return false;
    // A jump shows its own ground, which the world's list pools.
    if ((tile->type == game::Tile::Type::Jump || tile->type == game::Tile::Type::SuperJump) &&
        !described(game::LevelConstructor::JumpTemplateOf(*tile)))
        return false;
    return !tile->HasAddition || tile->AdditionPrefabID.IsNull;
}

}  // namespace

std::vector<const Kind*> KindsFor(int world, int generatingSlot, const std::vector<int>& currentSlots,
                                  const DescribedQuery& described) {
    std::vector<const Kind*> kinds;
    for (const Kind& kind : AllKinds()) {
        if (kind.world != 0 && kind.world != world) continue;
        bool usable = true;
        for (int current : currentSlots) {
            const auto names = TemplatesOf(world, generatingSlot, current, kind.value);
            if (names.empty()) {
                usable = usable && PaletteIsBare(world, generatingSlot, current, kind.value, described);
                continue;
            }
            for (game::PrefabName name : names) usable = usable && described(name);
        }
        if (usable) kinds.push_back(&kind);
    }
    return kinds;
}

}  // namespace tools::world
