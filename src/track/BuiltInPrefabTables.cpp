// The catalogue's built-in tables: which template names the app's resources
// hold (used in build mode only) and which the asset bundles hold (whose keys
// decide where a name loads from, and whose paths name the bundle to unload),
// and the built-in pool lists of the levels (so far those of list 0 and of
// the first world).
//
// The key sets are complete. Paths are known here only for the rows listed
// below; the others are filled from the template path files when they are
// read (the files and the tables agree by construction), and a path still
// unknown stays empty.

#include <memory>
#include <string_view>

#include "track/BufferManager.h"

namespace game {

namespace {
using N = PrefabName;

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

// The built-in lists of the common pools and of the first world: the pool
// descriptions the app ships, compiled in.
#include "track/PoolList0.inc"
#include "track/PoolList1.inc"

template <size_t Ranges, size_t Paths>
BufferManager::PathMap MakeTable(const ValueRange (&ranges)[Ranges], const KnownPath (&paths)[Paths]) {
    BufferManager::PathMap table;
    for (const ValueRange& range : ranges)
        for (int value = range.first; value <= range.last; ++value)
            table.add(static_cast<PrefabName>(value), {});
    for (const KnownPath& known : paths) table.at(known.name) = known.path;
    return table;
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
            return PoolsOf(kPoolList0, "built-in pool list 0");
        case 1:
            return PoolsOf(kPoolList1, "built-in pool list 1");
        default:
            return {};
    }
}

}  // namespace game
