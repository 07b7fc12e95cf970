// The catalogue's built-in tables: which template names the app's resources
// hold (used in build mode only) and which the asset bundles hold (whose keys
// decide where a name loads from, and whose paths name the bundle to unload),
// and the built-in pool lists of the levels.
//
// The key sets are complete. Paths are known here only for the rows listed
// below; the others are filled from the template path files when they are
// read (the files and the tables agree by construction), and a path still
// unknown stays empty.

#include <memory>
#include <utility>

#include "track/BufferManager.h"
#include "track/GeoBuffer.h"

namespace game {

namespace {
using N = PrefabName;
using T = PrefabType;

struct ValueRange {
    int first;
    int last;
};

// The 245 names of the app's resources.
constexpr ValueRange kResourceNames[] = {{0, 24},    {26, 68},   {70, 73},   {77, 78},
                                         {80, 109},  {111, 112}, {114, 243}, {245, 250},
                                         {364, 364}, {527, 527}, {834, 834}};
// The 711 names of the asset bundles.
constexpr ValueRange kBundleNames[] = {{244, 244}, {251, 276}, {278, 295}, {298, 327}, {329, 361},
                                       {365, 393}, {396, 405}, {407, 526}, {528, 734}, {739, 833},
                                       {835, 911}, {914, 933}, {936, 958}, {962, 979}, {982, 985}};

struct KnownPath {
    PrefabName name;
    const char* path;
};

constexpr KnownPath kResourcePaths[] = {
    {N::DebugText, "Core/00_debugText"},
    {N::Root, "Core/00_root"},
    {N::RootDebug, "Core/01_rootDebug"},
    {N::Ball, "Core/02_ball"},
    {N::FinishLine, "Core/03_finish"},
    {N::Portal, "Core/04_portal_new"},
    {N::Sound, "Core/06_soundEffect"},
    {N::Normal, "Core/07_jump"},
    {N::MoveJumpLeft, "Core/07_jump 1"},
    {N::MoveJumpRight, "Core/07_jump 1"},
    {N::GIFT_08, "Core/08_Gift"},
    {N::TileX, "Ground/01_X"},
    {N::TileLv10, "Ground/17_R"},
    {N::PickupBig, "Pickups/01_pickup"},
    {N::PickupStar, "Pickups/02_star"},
    {N::PickupText, "Pickups/03_pickupText"},
    {N::pickupCrown, "Pickups/04_crown"},
    {N::ArrowMover, "Arrows/01_moveArrow"},
    {N::ArrowMoverAuto, "Arrows/02_moveAutoArrow"},
    {N::TrrigerRedLaser, "Arrows/01_triggerRedLaser"},
    {N::TrrigerGreenLaser, "Arrows/02_triggerGreenLaser"},
    {N::Particles_PickupBig, "Explosions/1A_pickupExplosion"},
    {N::Particles_PickupStar, "Explosions/1A_pickupExplosion"},
    {N::Particles_PickupBigLight, "Explosions/1B_pickupExplosionLight"},
    {N::Particles_PickupStarLight, "Explosions/1B_pickupExplosionLight"},
    {N::Particles_PickupBox, "Explosions/1A_boxExplosion"},
    {N::Particles_PickupCrown, "Explosions/1A_CrownExplosion"},
    {N::PortalStart, "Explosions/2A_portalStartExplosion"},
    {N::Heat, "Explosions/3_heatExplosion"},
    {N::PortalEnd, "Explosions/4_laserExplosion"},
    {N::Particles_Laser, "Explosions/4_laserExplosion"},
    {N::newplay_Particle, "Explosions/newplay_Particle"},
    {N::Block1, "Midground/midground1a"},
    {N::Riser, "Enemies/01_enemyRiser"},
    {N::EnemyLv20CubeDes, "Enemies/172_level20CubeDes"},
};

constexpr KnownPath kBundlePaths[] = {
    {N::EnemyPoker1, "Level23/Enemies/173_Level23Poker1"},
    {N::EnemyLv32AirWheel, "Level32/Enemies/276_Level32_AirWheel"},
    {N::Mechanism_1112_TEST, "Level93/Enemies/1111_level_93_door"},
};

struct PoolRow {
    PrefabName name;
    PrefabType type;
    int size;
};

// List 0, the common pools.
constexpr PoolRow kList0[] = {
    {N::Root, T::Root, 650},
    {N::TileX, T::Ground, 100},
    {N::TileX1, T::Ground, 20},
    {N::TileX2a, T::Ground, 15},
    {N::TileX2b, T::Ground, 15},
    {N::TileX3, T::Ground, 5},
    {N::TileX4, T::Ground, 10},
    {N::TileT, T::Ground, 80},
    {N::TileT1a, T::Ground, 15},
    {N::TileT1b, T::Ground, 10},
    {N::TileT2, T::Ground, 15},
    {N::TileL, T::Ground, 45},
    {N::TileL1, T::Ground, 30},
    {N::TileI, T::Ground, 90},
    {N::TileD, T::Ground, 70},
    {N::TileO, T::Ground, 120},
    {N::PickupBig, T::Pickup, 10},
    {N::PickupStar, T::Pickup, 2},
    {N::pickupCrown, T::Pickup, 10},
    {N::PickupText, T::Pickup, 15},
    {N::Particles_PickupBox, T::Particles, 10},
    {N::Particles_PickupCrown, T::Particles, 3},
    {N::PortalStart, T::Particles, 1},
    {N::PortalEnd, T::Particles, 1},
    {N::Heat, T::Particles, 1},
    {N::newplay_Particle, T::Particles, 20},
    {N::Ball, T::General, 1},
    {N::GIFT_08, T::General, 1},
    {N::FinishLine, T::General, 2},
    {N::Portal, T::General, 1},
    {N::Sound, T::General, 50},
    {N::Normal, T::Jump, 60},
    {N::Laser, T::Enemy, 10},
    {N::ArrowMover, T::Arrow, 40},
    {N::ArrowMoverAuto, T::Arrow, 50},
    {N::Block1, T::Midground, 60},
    {N::Block2, T::Midground, 60},
    {N::Block3L, T::Midground, 45},
    {N::Block3R, T::Midground, 45},
    {N::Block4L, T::Midground, 20},
    {N::Block4R, T::Midground, 20},
    {N::Block5, T::Midground, 60},
    {N::Block8L, T::Midground, 40},
    {N::Block8R, T::Midground, 10},
    {N::midground9, T::Midground, 40},
    {N::midground10L, T::Midground, 40},
    {N::midground10R, T::Midground, 40},
    {N::midground11L, T::Midground, 40},
    {N::midground11R, T::Midground, 40},
    {N::midground12L, T::Midground, 40},
    {N::midground12R, T::Midground, 40},
    {N::midground13L, T::Midground, 40},
    {N::midground13R, T::Midground, 40},
    {N::midground14, T::Midground, 40},
    {N::midground15, T::Midground, 40},
    {N::midground16, T::Midground, 40},
    {N::midground19, T::Midground, 40},
    {N::TreePalmAlt, T::Enemy, 10},
    {N::PyramidMid, T::Enemy, 5},
    {N::Them14TreeSmall2, T::Enemy, 20},
};

// List 1, the first world.
constexpr PoolRow kList1[] = {
    {N::Riser, T::Enemy, 41},
    {N::Crusher, T::Enemy, 18},
    {N::Roller, T::Enemy, 6},
    {N::Pounder, T::Enemy, 5},
    {N::BinaryMini, T::Enemy, 13},
    {N::Floater, T::Enemy, 10},
    {N::TreeTall, T::Enemy, 35},
    {N::TreeSmall1, T::Enemy, 20},
    {N::TreeSmall2, T::Enemy, 15},
    {N::Spotlight, T::Enemy, 10},
    {N::Particles_PickupBig, T::Particles, 15},
    {N::Particles_PickupStar, T::Particles, 2},
};

template <size_t Ranges, size_t Paths>
BufferManager::PathMap MakeTable(const ValueRange (&ranges)[Ranges], const KnownPath (&paths)[Paths]) {
    BufferManager::PathMap table;
    for (const ValueRange& range : ranges)
        for (int value = range.first; value <= range.last; ++value)
            table.add(static_cast<PrefabName>(value), {});
    for (const KnownPath& known : paths) table.at(known.name) = known.path;
    return table;
}

template <size_t Rows>
BufferManager::GeoBufferSet MakeList(const PoolRow (&rows)[Rows]) {
    BufferManager::GeoBufferSet list;
    for (const PoolRow& row : rows)
        list.add(row.name,
                 std::make_shared<BufferManager::GeoBuffer>(PrefabID(row.type, row.name), row.size));
    return list;
}
}  // namespace

const BufferManager::PathMap& BufferManager::prefabPaths() {
    static const PathMap table = MakeTable(kResourceNames, kResourcePaths);
    return table;
}

BufferManager::PathMap& BufferManager::prefabPathsNew() {
    if (!bundlePathTable) bundlePathTable = std::make_unique<PathMap>(MakeTable(kBundleNames, kBundlePaths));
    return *bundlePathTable;
}

BufferManager::GeoBufferSet BufferManager::GetLevelBufferByLevel(int levelId) {
    switch (levelId) {
        case 0:
            return MakeList(kList0);
        case 1:
            return MakeList(kList1);
        default:
            return {};
    }
}

}  // namespace game
