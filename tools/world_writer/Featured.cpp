#include "Featured.h"

#include <utility>

namespace tools::world {

namespace {

using game::TileVal;

// Each kind beside the world whose theme or pieces it belongs with.
constexpr std::pair<TileVal, int> kFeatured[] = {
    // The laser gates and the laser block, listed with world 9's pieces,
    // and the laser and offset turret forms beside them: world 9.
    {TileVal::EnemyRedLaserV, 9},
    {TileVal::EnemyGreenLaserV, 9},
    {TileVal::EnemeyLaserBlock, 9},
    {TileVal::EnemyLaserFragile, 9},
    {TileVal::EnemyLaserSliderRight, 9},
    {TileVal::EnemyTurretFragileLeftOffsetLeft, 9},
    {TileVal::EnemyTurretFragileRightOffsetRight, 9},
    // The cards, the card soldiers and the umbrella: the card world's, 23.
    {TileVal::EnemyPoker1, 23},
    {TileVal::EnemyUmbrellaLeft, 23},
    {TileVal::EnemySoldierRight, 23},
    // The ringing door: the Christmas world's, 34.
    {TileVal::JingleDoor, 34},
    // The raised floor's laser, after the raised pieces of world 50, and
    // the hidden diamonds of the ground and the raised floor.
    {TileVal::SecondFloor_594_Laser, 50},
    {TileVal::Random_Diamond, 50},
    {TileVal::Second_Random_Diamond, 50},
    // The second step of the jump tiles and the incline's start and end,
    // among world 71's pieces.
    {TileVal::JumpTile_02, 71},
    {TileVal::Incline_Start, 71},
    {TileVal::Incline_End, 71},
};

}  // namespace

int FeaturingWorldOf(TileVal value) {
    for (const auto& [kind, world] : kFeatured)
        if (kind == value) return world;
    return 0;
}

}  // namespace tools::world
