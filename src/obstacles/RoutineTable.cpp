// The routine table: the animation kinds that run an obstacle routine of
// their own rather than a clip player with settings (ClipSettings.csv), one
// row per routine and constant set with the kinds that share it. A row with
// two routines runs both on every frame, in the order written.
//
// Rows stand in groups by obstacle family, in the order of the families'
// files. To add a row: write it in its family's group as
//
//     Row(table, {A::Kind, ...}, Run<&T::Routine>);                 // one routine
//     Row(table, {A::Kind}, Then<&T::SlideSlider, &T::Routine>);    // two in a row
//     Row(table, {A::Kind}, [](int32_t r, int32_t t, int32_t) {     // with constants
//         T::Routine(r, t, 15, -5, 11, -8);
//     });
//
// Every kind has exactly one place in the dispatch: a row here, a row of the
// clip settings or the kinds without animation (AnimDispatchTest checks it).

#include <cstdint>
#include <initializer_list>

#include "engine/core/Vector.h"
#include "framework/QvLogic.h"
#include "obstacles/AnimDispatch.h"
#include "obstacles/TileAnimator.h"
#include "state/GameManagerShared.h"

namespace game {

namespace {

using A = TileTypes::AnimType;
using T = TileAnimator;
using Step = void (*)(int32_t animRowNum, int32_t animTileNum);

// A routine that takes nothing but the entry's position.
template <Step routine>
void Run(int32_t animRowNum, int32_t animTileNum, int32_t /*setting*/) {
    routine(animRowNum, animTileNum);
}

// Two such routines, first then second.
template <Step first, Step second>
void Then(int32_t animRowNum, int32_t animTileNum, int32_t /*setting*/) {
    first(animRowNum, animTileNum);
    second(animRowNum, animTileNum);
}

void Row(AnimDispatch& table, std::initializer_list<A> kinds, AnimDispatch::Routine routine) {
    for (A kind : kinds) table.SetRoutine(kind, routine);
}

// A clip player or a plain player of the clip family, then the slider, or
// the other way round.
void AddClipAndSliderRows(AnimDispatch& table) {
    Row(table, {A::EnemyPokerTreeSlider}, [](int32_t r, int32_t t, int32_t) {
        T::AnimatorPlay(r, t, 20, -3, 10, -20, "anim1", false, A::TeslaSlider);
        T::SlideSlider(r, t);
    });
    Row(table, {A::Enemy_852_Level71_zhuzi_R, A::Enemy_853_Level71_zhuzi_L},
        [](int32_t r, int32_t t, int32_t) {
            T::SlideSlider(r, t);
            T::AnimatorPlay(r, t, 18, -3, 8, -15, "Take 001", false, A::TeslaSlider);
        });
    Row(table, {A::Enemy_1041_Level87, A::Enemy_1042_Level87}, [](int32_t r, int32_t t, int32_t) {
        T::SlideSlider(r, t);
        T::NoAnimation(r, t, 18, -3, -10);
    });
}

// Jump pads, bobbing ground, jumping boxes, the turn-in and the rising road.
void AddGroundRows(AnimDispatch& table) {
    Row(table, {A::Jump}, Run<&T::JumpTile>);
    Row(table, {A::MoveJumpLeft, A::GroundTileLeft}, Run<&T::MoveJumpTileLeft>);
    Row(table, {A::MoveJumpRight, A::GroundTileRight}, Run<&T::MoveJumpTileRight>);
    Row(table, {A::RoadUp}, Run<&T::RoadUp>);
    Row(table, {A::Rotation}, Run<&T::GroundRotation>);
    Row(table, {A::EnemyJumpFromL1}, Run<&T::EnemyJumpLtoR>);
    Row(table, {A::EnemyJumpFromR1}, Run<&T::EnemyJumpRtoL>);
    Row(table, {A::EnemyJumpFromL2}, Run<&T::JumpFromL2>);
    Row(table, {A::EnemyJumpFromR2}, Run<&T::JumpFromR2>);
    // Before bobs towards -y and After towards +y: the wrappers are named
    // for the other end.
    Row(table, {A::GroundTileBefore}, Run<&T::MoveJumpTileAfter>);
    Row(table, {A::GroundTileAfter}, Run<&T::MoveJumpTileBefore>);
}

// Gems, stars, the big air pickup and the collect flight.
void AddPickupRows(AnimDispatch& table) {
    Row(table, {A::Pickup}, Run<&T::SpinPickup>);
    Row(table, {A::PickupCollect, A::StarCollect}, Run<&T::CollectPickup>);
    Row(table, {A::Star, A::StarFloater}, Run<&T::SpinPickup1>);
    Row(table, {A::PickupAirBig}, Run<&T::SpinPickupAirBig>);
    Row(table, {A::PickupSlider}, Then<&T::SlideSlider, &T::SpinPickup>);
    Row(table, {A::StarSlider}, Then<&T::SlideSlider, &T::SpinPickup1>);
}

// Floaters, movers, fallers, switchers, rollers and sliders. The sliders that
// carry an obstacle of another family (a riser, a tower, a laser...) slide
// first and then run that family's routine; their rows stand with that
// family.
void AddMoverRows(AnimDispatch& table) {
    Row(table, {A::Roller}, Run<&T::RollRoller>);
    Row(table, {A::Floater}, Run<&T::FloatFloater>);
    Row(table, {A::Slider}, Run<&T::SlideSlider>);
    Row(table, {A::Mover}, Run<&T::MoveMover>);
    Row(table, {A::Faller}, Run<&T::FallFaller>);
    Row(table, {A::Switcher}, Run<&T::MoveSwitcher>);
    Row(table, {A::EnemyFloaterAirFallGround}, Run<&T::GroundFallFaller>);
}

// Turbines, hammers, slashers, the gyroscope, pendulums and stakes.
void AddSpinnerRows(AnimDispatch& table) {
    Row(table, {A::TurbineSlider}, Then<&T::SlideSlider, &T::SpinTurbine>);
    Row(table, {A::BinaryHammer}, Run<&T::PoundHammer>);
    Row(table, {A::BinarySlasher}, Run<&T::SpinSlasher>);
    Row(table, {A::BinarySlasherMini}, Run<&T::SpinSlasherMini>);
    Row(table, {A::Turbine}, Run<&T::SpinTurbine>);
    Row(table, {A::EnemyPendulumL, A::EnemyPendulumR},
        [](int32_t r, int32_t t, int32_t) { T::AnimatorPendulum(r, t, false); });
    Row(table, {A::EnemyStakesL, A::EnemyStakesR},
        [](int32_t r, int32_t t, int32_t) { T::AnimatorStakes(r, t, false); });
    Row(table, {A::EnemyLv25Gyroscope}, Run<&T::SpinGyroscope>);
}

// Risers, trees, palm trees, buildings and towers; the shinto gates; the
// clip towers and hammers; pillars, pyramids and crushers. Those on a slider
// slide first.
void AddStackRows(AnimDispatch& table) {
    // Under the tile-logic test switch the riser plays its clip instead.
    Row(table, {A::Riser}, [](int32_t r, int32_t t, int32_t) {
        if (QvLogic::TEST_TILE_LOGIC)
            T::AnimatorPlay(r, t, 18, -3, 10, -15, "Take 001", false, A::TeslaSlider);
        else
            T::RiseRiser(r, t);
    });
    Row(table, {A::RiserSlider}, Then<&T::SlideSlider, &T::RiseRiser>);
    Row(table, {A::Crusher, A::CrusherFaller}, Run<&T::RiseCrusher>);
    Row(table, {A::Tower}, Run<&T::RiseTower>);
    Row(table, {A::TowerSlider}, Then<&T::SlideSlider, &T::RiseTower>);
    Row(table, {A::Building}, Run<&T::RiseBuilding>);
    Row(table, {A::BuildingSlider}, Then<&T::SlideSlider, &T::RiseBuilding>);
    Row(table, {A::Tree}, Run<&T::RiseTree>);
    Row(table, {A::TreeSlider}, Then<&T::SlideSlider, &T::RiseTree>);
    Row(table, {A::PalmTree}, Run<&T::RisePalmTree>);
    Row(table, {A::PalmTreeSlider}, Then<&T::SlideSlider, &T::RisePalmTree>);
    Row(table, {A::Pyramid}, Run<&T::RisePyramid>);
    Row(table, {A::PyramidSlider}, Then<&T::SlideSlider, &T::RisePyramid>);
    Row(table, {A::Pillar, A::LeaningGeneralCube3}, Run<&T::RisePillar>);
    Row(table, {A::PillarSlider}, Then<&T::SlideSlider, &T::RisePillar>);
    Row(table, {A::ShintoRise}, Run<&T::RiseShinto>);
    Row(table, {A::ShintoFall}, Run<&T::FallShinto>);
    Row(table, {A::EnemyLeaningRiser}, Run<&T::LeaningRiser>);
    Row(table, {A::EnemyLeaningTower}, Run<&T::LeaningTower>);
    Row(table, {A::EnemyCollapseTower}, Run<&T::CollapseTower>);
    Row(table, {A::EnemyTower}, Run<&T::EnemyTower>);
    Row(table, {A::EnemyFallHammerL}, Run<&T::FallHammerL>);
    Row(table, {A::EnemyFallHammerR}, Run<&T::FallHammerR>);
}

// Lasers, spotlights and the enemy beams; the radio tower, the turret, the
// tesla tower and the vertical cannon.
void AddBeamRows(AnimDispatch& table) {
    Row(table, {A::Tesla}, Run<&T::MoveTesla>);
    Row(table, {A::TeslaSlider}, Then<&T::SlideSlider, &T::MoveTesla>);
    Row(table, {A::Laser}, Run<&T::FireLaser>);
    Row(table, {A::LaserSlider}, Then<&T::SlideSlider, &T::FireLaser>);
    Row(table, {A::FloodLaser}, Run<&T::FireFloodLaser>);
    Row(table, {A::FloodLaserSlider}, Then<&T::SlideSlider, &T::FireFloodLaser>);
    Row(table, {A::Spotlight}, Run<&T::WaveSpotlight>);
    Row(table, {A::SpotlightSlider}, Then<&T::SlideSlider, &T::WaveSpotlight>);
    Row(table, {A::RadioTower}, Run<&T::RadioPulse>);
    Row(table, {A::Turret}, Run<&T::FireTurret>);
    Row(table, {A::EnemyLaser}, Run<&T::EnemyLaser>);
    Row(table, {A::EnemyRedLaserH, A::EnemyGreenLaserH}, Run<&T::EnemyLaserH>);
    Row(table, {A::EnemyVerticalCannon}, Run<&T::EnemyVerticalCannon>);
}

// Falling block rows and single blocks.
void AddBlockRows(AnimDispatch& table) {
    Row(table, {A::TetrisDownOneLine01}, Run<&T::TetrisDownOneLine01>);
    Row(table, {A::TetrisDownOneLine02}, Run<&T::TetrisDownOneLine02>);
    Row(table, {A::TetrisDownOneLine03}, Run<&T::TetrisDownOneLine03>);
    Row(table, {A::TetrisDownOneLine04}, Run<&T::TetrisDownOneLine04>);
    Row(table, {A::TetrisDownOneLine05}, Run<&T::TetrisDownOneLine05>);
    Row(table, {A::TetrisDownOneLine06}, Run<&T::TetrisDownOneLine06>);
    Row(table, {A::TetrisDownOneLine07}, Run<&T::TetrisDownOneLine07>);
    Row(table, {A::TetrisDownOneLine08}, Run<&T::TetrisDownOneLine08>);
    Row(table, {A::OneBlockInToOffD, A::OneBlockInToOff}, Run<&T::OneBlockInToOff>);
    Row(table, {A::OneBlockOffToInD}, Run<&T::OneBlockOffToInD>);
}

// Snakes, ghosts, skeletons, doors, Christmas cards and figures, the panda,
// the UFO, the extending tile, the particle swarms, the level-9 take-back
// and the Christmas roller.
void AddCreatureRows(AnimDispatch& table) {
    Row(table, {A::EnemyRotateFourBlock}, Run<&T::EnemyRotateFourBlock>);
    Row(table, {A::EnemyLv9TakeBack}, Run<&T::EnemyLv9TakeBack>);
    Row(table, {A::EnemyRetroSnaker01}, Run<&T::EnemyRetroSnaker01>);
    Row(table, {A::EnemyRetroSnaker02}, Run<&T::EnemyRetroSnaker02>);
    Row(table, {A::EnemySnakerWallRight, A::EnemySnakerWallLeft}, Run<&T::EnemySnakerWallRight>);
    Row(table, {A::EnemySnakerFrontMove}, Run<&T::EnemySnakerFrontMove>);
    Row(table, {A::EnemySnakerCoiled01}, Run<&T::EnemySnakerCoiled01>);
    Row(table, {A::EnemySnakerLeftMove, A::EnemySnakerRightMove}, Run<&T::EnemySnakerLeftMove>);
    Row(table, {A::EnemyMiracle}, Run<&T::EnemyMiracle>);
    Row(table, {A::EnemyTombstone}, Run<&T::EnemyTombstone>);
    Row(table, {A::EnemyGhost}, Run<&T::EnemyGhost>);
    Row(table, {A::EnemyGhostL}, Run<&T::EnemyGhostL>);
    Row(table, {A::EnemyGhostR}, Run<&T::EnemyGhostR>);
    Row(table, {A::EnemyWitchSoup},
        [](int32_t r, int32_t t, int32_t) { T::EnemySkeleton(r, t, 15, -5, 11, -8); });
    Row(table, {A::EnemySkeletonHand},
        [](int32_t r, int32_t t, int32_t) { T::EnemySkeleton(r, t, 15, -5, 5, -8); });
    Row(table, {A::EnemySkeletonL, A::EnemySkeletonR},
        [](int32_t r, int32_t t, int32_t) { T::EnemySkeleton(r, t, 19, -5, 18, -8); });
    Row(table, {A::EnemySkeleton1, A::EnemySkeleton2},
        [](int32_t r, int32_t t, int32_t) { T::EnemySkeleton(r, t, 16, -5, 15, -8); });
    Row(table, {A::EnemyGhostFormation1, A::EnemyGhostFormation2},
        [](int32_t r, int32_t t, int32_t) { T::EnemySkeleton(r, t, 22, -5, 20, -8); });
    Row(table, {A::EnemyBatSwarm, A::Fireworks, A::Enemy_1040_Level87},
        [](int32_t r, int32_t t, int32_t) { T::EnemyBatSwarm(r, t, 10, -15); });
    Row(table, {A::EnemyPumpkinLantern},
        [](int32_t r, int32_t t, int32_t) { T::EnemySkeleton(r, t, 11, -5, 10, -8); });
    Row(table, {A::EnemyDoorOpen, A::EnemyDoorClose},
        [](int32_t r, int32_t t, int32_t) { T::EnemySkeleton(r, t, 19, -5, 3, -8); });
    Row(table, {A::EnemyUFO}, Run<&T::EnemyUFO>);
    Row(table,
        {A::EnemyChrisCard_Tree, A::EnemyChrisCard_Snowman, A::EnemyChrisCard_Spirit,
         A::EnemyChrisCard_GingerbreadMan, A::ChristmasMan3D, A::SnowMan3D},
        [](int32_t r, int32_t t, int32_t) { T::EnemySkeleton(r, t, 22, -5, 10, -10); });
    Row(table, {A::EnemyChrisCard_Reindeer},
        [](int32_t r, int32_t t, int32_t) { T::EnemySkeleton(r, t, 22, -5, 14, -10); });
    Row(table, {A::EnemyChrisCard_Environmental},
        [](int32_t r, int32_t t, int32_t) { T::EnemySkeleton(r, t, 22, -5, 9, -10); });
    Row(table, {A::EnemyChrisCard_SantaClaus},
        [](int32_t r, int32_t t, int32_t) { T::EnemySkeleton(r, t, 22, -5, 11, -10); });
    Row(table, {A::ChristmasTreeTo3D},
        [](int32_t r, int32_t t, int32_t) { T::EnemySkeleton(r, t, 15, -5, 14, -10); });
    Row(table, {A::SnowManTo3D, A::ChristmasManTo3D},
        [](int32_t r, int32_t t, int32_t) { T::EnemySkeleton(r, t, 22, -5, 7, -10); });
    Row(table, {A::CakeManTo3D, A::CakeManToLeft, A::CakeManToRight},
        [](int32_t r, int32_t t, int32_t) { T::EnemySkeleton(r, t, 22, -5, 12, -10); });
    Row(table, {A::ChristmasManRoller}, Run<&T::ChristmasRollerAnim>);
    Row(table, {A::JingleDoorRing},
        [](int32_t r, int32_t t, int32_t) { T::EnemySkeleton(r, t, 22, -5, 6, -14); });
    Row(table, {A::GiftBallnoon},
        [](int32_t r, int32_t t, int32_t) { T::EnemySkeleton(r, t, 22, -5, 8, -10); });
    Row(table, {A::RotateChristmasTree},
        [](int32_t r, int32_t t, int32_t) { T::EnemySkeleton(r, t, 22, -5, 15, -10); });
    Row(table, {A::EnemyPanda}, Run<&T::AnimatorPanda>);
    // In world 20 the tile starts further ahead.
    Row(table, {A::EnemyExtendTile}, [](int32_t r, int32_t t, int32_t) {
        T::AnimatorExtendTile(r, t, shared::GameManager::WorldNum() == 20 ? 5.0f : 2.5f);
    });
}

// The breakable block and the colour gates.
void AddBreakableRows(AnimDispatch& table) {
    Row(table, {A::EnemyDestroyUp}, [](int32_t r, int32_t t, int32_t) { T::AnimatorDestroy(r, t, 8, "up"); });
    // In world 20 the moving block starts its clip later.
    Row(table, {A::EnemyDestroyMove}, [](int32_t r, int32_t t, int32_t) {
        T::AnimatorDestroy(r, t, shared::GameManager::WorldNum() == 20 ? 11.0f : 13.0f, "move");
    });
    Row(table, {A::Enemy_859_Level73_Red},
        [](int32_t r, int32_t t, int32_t) { T::AnimatorDestroyColorRed(r, t, 8, "up"); });
    Row(table, {A::Enemy_860_Level73_Blue},
        [](int32_t r, int32_t t, int32_t) { T::AnimatorDestroyColorBlue(r, t, 8, "up"); });
    Row(table, {A::Enemy_861_Level73_Yellow},
        [](int32_t r, int32_t t, int32_t) { T::AnimatorDestroyColorYellow(r, t, 8, "up"); });
}

// World 37's advancing obstacles, world 44's turning pieces and world 46's
// gliding clubs and tiles. TileMoveLeft and TileMoveRight start from the
// side opposite to their names (the direction is the offset they start at).
void AddShiftingTileRows(AnimDispatch& table) {
    Row(table, {A::EnemyLv37Forward1Tile},
        [](int32_t r, int32_t t, int32_t) { T::MoveTile(r, t, 1, false); });
    Row(table, {A::EnemyLv37Forward2Tile},
        [](int32_t r, int32_t t, int32_t) { T::MoveTile(r, t, 2, false); });
    Row(table, {A::EnemyLv37Forward3Tile},
        [](int32_t r, int32_t t, int32_t) { T::MoveTile(r, t, 3, false); });
    Row(table, {A::EnemyLv37Forward4Tile},
        [](int32_t r, int32_t t, int32_t) { T::MoveTile(r, t, 4, false); });
    Row(table, {A::EnemyLv37Forward5Tile},
        [](int32_t r, int32_t t, int32_t) { T::MoveTile(r, t, 5, false); });
    Row(table, {A::EnemyLv44_RightBottom, A::EnemyLv44_RightTop},
        [](int32_t r, int32_t t, int32_t) { T::RotateTile(r, t, -180); });
    Row(table, {A::EnemyLv44_LeftBottom, A::EnemyLv44_LeftTop},
        [](int32_t r, int32_t t, int32_t) { T::RotateTile(r, t, 180); });
    Row(table, {A::EnemyLv46ClubMoveLeft},
        [](int32_t r, int32_t t, int32_t) { T::MoveTile2(r, t, engine::Vector3(-1, 0, 0), 5); });
    Row(table, {A::EnemyLv46ClubMoveRight},
        [](int32_t r, int32_t t, int32_t) { T::MoveTile2(r, t, engine::Vector3(1, 0, 0), 5); });
    Row(table, {A::EnemyLv46ClubMoveForword},
        [](int32_t r, int32_t t, int32_t) { T::MoveTile2(r, t, engine::Vector3(0, 0, 1), 5); });
    Row(table, {A::EnemyLv46ClubMoveBack},
        [](int32_t r, int32_t t, int32_t) { T::MoveTile2(r, t, engine::Vector3(0, 0, -1), 5); });
    Row(table, {A::EnemyLv46TileMoveLeft},
        [](int32_t r, int32_t t, int32_t) { T::MoveTile3(r, t, engine::Vector3(1, 0, 0), 5); });
    Row(table, {A::EnemyLv46TileMoveRight},
        [](int32_t r, int32_t t, int32_t) { T::MoveTile3(r, t, engine::Vector3(-1, 0, 0), 5); });
    Row(table, {A::EnemyLv46TileMoveForword},
        [](int32_t r, int32_t t, int32_t) { T::MoveTile3(r, t, engine::Vector3(0, 1, 0), 5); });
    Row(table, {A::EnemyLv46TileMoveBack},
        [](int32_t r, int32_t t, int32_t) { T::MoveTile3(r, t, engine::Vector3(0, -1, 0), 5); });
}

// The leaping diamond, world 58's random jump tile and world 60's end ground.
void AddRandomJumpRows(AnimDispatch& table) {
    Row(table, {A::Random_Jump_Diamond}, Run<&T::RandomJumpDiamond>);
    Row(table, {A::Jump_737_Level58_Random}, Run<&T::MoveRandomJump>);
    Row(table,
        {A::Move_738_Level60_End1, A::Move_739_Level60_End2, A::Move_740_Level60_End3,
         A::Move_741_Level60_End4, A::Move_742_Level60_End5},
        Run<&T::MoveSpecialEndGround>);
}

// The set pieces of worlds 42, 44, 57, 63 and 91. Both monocycles run the
// same call.
void AddSetPieceRows(AnimDispatch& table) {
    Row(table, {A::EnemyLv42MonocycleRight, A::EnemyLv42MonocycleLeft},
        [](int32_t r, int32_t t, int32_t) { T::MoveLv42Monocycle(r, t, false, 2); });
    Row(table, {A::BeanLv42ClownDown}, Run<&T::DownLv42Clown>);
    Row(table, {A::EnemyLv42Door}, Run<&T::PlayLv42DoorAnimation>);
    Row(table, {A::BeanLv44_Net}, Run<&T::AnimationLv44_Net>);
    Row(table, {A::Enemy_703_Level57_qiaoban_leftalive},
        [](int32_t r, int32_t t, int32_t) { T::RotateQiaoBan(r, t, true); });
    Row(table, {A::Enemy_704_Level57_qiaoban_rightalive},
        [](int32_t r, int32_t t, int32_t) { T::RotateQiaoBan(r, t, false); });
    Row(table, {A::Enemy_705_Level57_suiji}, [](int32_t r, int32_t t, int32_t) {
        T::PlayLevel57SuijiAnim(r, t, 18, -3, 8, -15, false, A::TeslaSlider);
    });
    Row(table, {A::Enemy_770_Level63_qiuyuan},
        [](int32_t r, int32_t t, int32_t) { T::PlayLv62QiuYuanAnim(r, t, 18, -3, 10, -15, false); });
    // In world 92 the WuShi starts a row later.
    Row(table, {A::Enemy_1084_Level91}, [](int32_t r, int32_t t, int32_t) {
        T::PlayLv91WuShiAnim(r, t, 18, -3, shared::GameManager::WorldNum() == 92 ? 9.0f : 10.0f, -15, false);
    });
}

// The key on the track, the key flying to the ball, and the key gate.
void AddStageKeyRows(AnimDispatch& table) {
    Row(table, {A::Pickup_KEY_1111_Level93_TEST}, Run<&T::testKeyPickup>);
    Row(table, {A::Pickup_KEY_1111_Level93_COLLIDER_TEST}, Run<&T::testKeyPickupCollider>);
    Row(table, {A::AT_Mechanism_1112_Level93_TEST}, [](int32_t r, int32_t t, int32_t) {
        T::AnimatorPlayOfMechanism(r, t, 18, -3, 10, -15, "Scene", false, A::TeslaSlider);
    });
}

}  // namespace

void AddRoutineRows(AnimDispatch& table) {
    AddClipAndSliderRows(table);
    AddGroundRows(table);
    AddPickupRows(table);
    AddMoverRows(table);
    AddSpinnerRows(table);
    AddStackRows(table);
    AddBeamRows(table);
    AddBlockRows(table);
    AddCreatureRows(table);
    AddBreakableRows(table);
    AddShiftingTileRows(table);
    AddRandomJumpRows(table);
    AddSetPieceRows(table);
    AddStageKeyRows(table);
}

}  // namespace game
