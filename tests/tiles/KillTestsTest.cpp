/*
 * Tests how a tile decides whether the ball dies on it. The table test checks which kind of rule a
 * danger type maps to, and most of the others place one tile, set the ball's state and position,
 * and read the verdict of ShouldKillBall(). That call also has side effects on the tile, such as
 * marking it fallen, hiding it or stepping its beam, so several tests check the tile as well as
 * the result. The ball, the game mode and the ball position are static state shared with the code
 * under test, so the fixture sets them before a test and clears them after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Log.h"
#include "framework/Debuger.h"
#include "persistence/UserSettings.h"
#include "scene_helpers/FrameAnim.h"
#include "state/BallShared.h"
#include "state/GameManagerShared.h"
#include "tests/support/Hooks.h"
#include "tiles/KillTable.h"
#include "tiles/Tile.h"

using engine::Ref;
using engine::Vector3;
using game::Tile;
using Danger = Tile::DangerType;
using Second = Tile::SecondDangerType;
using BallState = game::shared::Ball::State;
using Colour = game::shared::Ball::ColorState;
using Role = game::shared::Ball::RoleState;
namespace shared = game::shared;

namespace {

// The tile stands at (2.5, 0.5, 0); the ball rolls on the ground above it.
constexpr Vector3 kTilePlace{2.5f, 0.5f, 0};
// Height runs towards negative z, so a ball at z -2.0 is higher than one at -0.5. The y axis
// points ahead along the track and x across it.
constexpr Vector3 kOnTheGround{2.5f, 0.5f, -0.5f};

// Holds one rolling ball that the game state points to, plus helpers that build tiles around
// kTilePlace. Tests change the ball or the tile after building them and before asking for the
// verdict.
class KillTestsTest : public ::testing::Test {
protected:
    test::HookReset hookReset;
    engine::test::LogCapture log;
    engine::test::TreeBuilder tree;
    Ref<shared::Ball> ball;
    // Danger type and clone flag of each KillBall request. ShouldKillBall() returns its verdict
    // instead, so this list matters to the test of QueryEnd(), which asks for the kill itself.
    std::vector<std::pair<Danger, bool>> kills;

    void SetUp() override {
        // Static tile state survives from one test to the next, so it is reset at both ends of a
        // test.
        Tile::ResetStaticsForTests();
        shared::GameManager::m_GameMode = game::GameMode::Normal;
        ball = tree.Add<shared::Ball>("Ball");
        // Rolling on the ground is the baseline. Tests about the second floor or teleporting
        // overwrite this state, because the verdict depends on it as well as on the jumping
        // argument.
        ball->state = BallState::Rolling;
        shared::GameManager::theBall = ball;
        // The handler captures this fixture, so it is valid only while the fixture lives.
        shared::GameManager::answers.KillBallHandler = [this](Danger type, bool isClone) {
            kills.emplace_back(type, isClone);
        };
        shared::Ball::Position = kOnTheGround;
        shared::Ball::breakEnable = false;
        game::Debuger::EnableLog = true;
    }
    // Runs before the fixture's members are destroyed, so theBall is cleared while the tree that
    // made the ball still exists.
    void TearDown() override {
        game::Debuger::EnableLog = false;
        shared::GameManager::theBall = {};
        shared::GameManager::m_GameMode = game::GameMode::Normal;
        shared::Ball::Position = {};
        shared::Ball::breakEnable = false;
        Tile::ResetStaticsForTests();
    }

    // A tile in use with its danger, standing on its own root.
    Ref<Tile> Danger_(Danger danger, int typeVal = 1) {
        // The running number gives every tile its own name, which matters because Part() and the
        // beam test build child paths from that name.
        auto tile = tree.Add<Tile>("Tile" + std::to_string(made++));
        // With the tile as its own root, the margin tests measure from kTilePlace. A test that
        // needs a tile without a root clears this field again.
        tile->RootTransform = tile->transform();
        tile->transform()->SetPosition(kTilePlace);
        tile->type = Tile::Type::Enemy;
        tile->dangerType = danger;
        tile->TypeVal = typeVal;
        // Tests that need a harmless or differently typed tile do not use this helper, since it
        // marks the tile as a dangerous enemy in use.
        tile->IsDangerous = true;
        tile->IsInUse = true;
        return tile;
    }
    // A part of the tile (ground or animated part) at a world position.
    Ref<engine::Transform> Part(const Ref<Tile>& tile, const char* name, Vector3 at) {
        // The path puts the part below the tile, but the position given is in world space.
        // Part(tile, "anim", At(3.0f, 0.5f, 0)) therefore stands 0.5 to the right of the tile, not
        // 3.0.
        auto part = tree.Add(std::string(tile->gameObject()->name) + "/" + name)->transform();
        part->SetPosition(at);
        return part;
    }
    // Whether the tile kills a ball at `at` (also the ball's position).
    bool Kills(Tile& tile, bool jumping, Vector3 at = kOnTheGround) {
        // The static position and the argument are kept equal, so a rule may read either one and
        // see the same ball.
        shared::Ball::Position = at;
        // The danger type used is dropped here. Tests that check it call ShouldKillBall()
        // directly.
        Danger used = Danger::Null;
        return tile.ShouldKillBall(jumping, at, used);
    }

    int made = 0;
};

Vector3 At(float x, float y, float z) {
    return Vector3(x, y, z);
}

// Guards the table as a whole: a type moved to another kind changes two counts, even if none of
// the types named below is touched.
TEST(KillTableTest, EveryDangerTypeUpTo852HasOneRowOfItsKind) {
    using game::KillTable::Kind;
    std::map<Kind, int> counts;
    // Casting the loop counter relies on the danger types with a row being numbered from 0 without
    // a gap up to kTypesWithRow.
    for (int type = 0; type < game::KillTable::kTypesWithRow; ++type) {
        const auto* row = game::KillTable::RowOf(static_cast<Danger>(type));
        // A fatal check, because the next line dereferences the row. The number printed is the
        // type without one.
        ASSERT_NE(row, nullptr) << type;
        ++counts[row->kind];
    }
    // The six kinds checked here cover 784 types. Types of other kinds are counted in the map too
    // but have no expected number.
    EXPECT_EQ(counts[Kind::Always], 153);
    EXPECT_EQ(counts[Kind::Grounded], 324);
    EXPECT_EQ(counts[Kind::Airborne], 74);
    EXPECT_EQ(counts[Kind::Never], 195);
    EXPECT_EQ(counts[Kind::FallThrough], 20);
    EXPECT_EQ(counts[Kind::SecondNotJumpToDeath], 18);
    // Far fewer rows than types: many danger types share one row, so changing a row changes the
    // verdict for its whole group.
    EXPECT_EQ(game::KillTable::Rows().size(), 37u);
    // A type past the end of the table and the Null type both give a null pointer, so callers have
    // to test the result before reading the kind.
    EXPECT_EQ(game::KillTable::RowOf(Danger::DT_Mechanism_1112_Level93_TEST), nullptr);
    EXPECT_EQ(game::KillTable::RowOf(Danger::Null), nullptr);
    // Rows named by their types.
    EXPECT_EQ(game::KillTable::RowOf(Danger::ShintoSafe)->kind, Kind::Always);
    EXPECT_EQ(game::KillTable::RowOf(Danger::TetrisDownOneLine05)->kind, Kind::Always);
    EXPECT_EQ(game::KillTable::RowOf(Danger::EnemyPlane)->kind, Kind::Always);
    EXPECT_EQ(game::KillTable::RowOf(Danger::BinaryMini)->kind, Kind::Grounded);
    EXPECT_EQ(game::KillTable::RowOf(Danger::Wyrm)->kind, Kind::Grounded);
    EXPECT_EQ(game::KillTable::RowOf(Danger::EnemyLv26Door)->kind, Kind::Airborne);
    EXPECT_EQ(game::KillTable::RowOf(Danger::BackwardQueryLv26shunyiEnd)->kind, Kind::Never);
    EXPECT_EQ(game::KillTable::RowOf(Danger::PickDownLv25Cube)->kind, Kind::Never);
}

// Shows the precedence of the three danger fields: the first one that is set decides, and the
// later ones are not consulted.
TEST_F(KillTestsTest, CanKillBallAsksTheFakeThenTheSecondThenTheOwnDanger) {
    auto crusher = Danger_(Danger::Crusher);
    EXPECT_TRUE(crusher->CanKillBall());
    // Setting the fake danger to Null differs from leaving it unset. Here it counts as an answer
    // of no danger and hides both the second danger and the tile's own Crusher.
    crusher->fakeDangerType = Danger::Null;
    crusher->secondDangerType = Second::RollOnDeath;
    EXPECT_FALSE(crusher->CanKillBall());

    auto none = Danger_(Danger::Null);
    EXPECT_FALSE(none->CanKillBall());
    // With no fake set, the second danger is enough to make a tile deadly even though its own
    // danger is Null.
    none->secondDangerType = Second::RollOnDeath;
    EXPECT_TRUE(none->CanKillBall());
    none->secondDangerType = Second::Null;
    EXPECT_FALSE(none->CanKillBall());
}

// One row of the decision table: a tile of the given danger, a change to it or to the shared ball,
// a ball pose and the expected verdict.
struct PoseCase {
    const char* what;
    Danger danger;
    // Runs after the ball has been reset and before the verdict. Some rows ignore the tile and
    // change the ball's colour, shape or breaking flag instead.
    std::function<void(Tile&)> setUp;
    bool jumping;
    Vector3 ball;
    bool kills;
};

TEST_F(KillTestsTest, KillDecisionsForBallPoses) {
    // Leaves the tile just as Danger_() built it.
    const auto none = [](Tile&) {};
    // The value is captured by copy because the returned lambda outlives this call. Some types
    // decide by TypeVal: Pillar with 143 kills a jumping ball, while with 144 it spares a rolling
    // one.
    const auto typeVal = [](int value) { return [value](Tile& t) { t.TypeVal = value; }; };
    // Paired rows pin the borders. A margin includes its edge: with hitMarginY 0.3 and the root at
    // y 0.5, a ball at 0.8 dies and one at 0.81 does not. The two bridge types work in opposite
    // ways: EnemyLv25Brigde kills from 0.3 sideways outwards, whereas the edge type kills closer
    // than 0.2 and spares a ball at exactly 0.2. JumpTile_03 spares a ball at z -2.0 and kills it
    // at -1.99.
    const PoseCase cases[] = {
        {"always, jumping", Danger::ShintoSafe, none, true, kOnTheGround, true},
        {"grounded, rolling", Danger::Riser, none, false, kOnTheGround, true},
        {"grounded, jumping", Danger::Riser, none, true, kOnTheGround, false},
        {"airborne, jumping", Danger::EnemyBee, none, true, kOnTheGround, true},
        {"airborne, rolling", Danger::EnemyBee, none, false, kOnTheGround, false},
        {"never", Danger::EnemyRetroSnaker01, none, false, kOnTheGround, false},
        {"danger within the margin ahead", Danger::Danger, [](Tile& t) { t.hitMarginY = 0.3f; }, false,
         At(2.5f, 0.8f, -0.5f), true},
        {"danger past the margin ahead", Danger::Danger, [](Tile& t) { t.hitMarginY = 0.3f; }, false,
         At(2.5f, 0.81f, -0.5f), false},
        {"danger within the margin across", Danger::Heat, [](Tile& t) { t.hitMarginX = 0.5f; }, false,
         At(3.0f, 0.5f, -0.5f), true},
        {"danger past the margin across", Danger::Heat, [](Tile& t) { t.hitMarginX = 0.5f; }, false,
         At(3.1f, 0.5f, -0.5f), false},
        {"margins without a root pass", Danger::Danger,
         [](Tile& t) {
             // The ball is 2.5 ahead of the tile, far outside this margin of 0.1. It dies all the
             // same because without a root there is nothing to measure from and the margin test
             // passes.
             t.hitMarginY = 0.1f;
             t.RootTransform = {};
         },
         false, At(2.5f, 3.0f, -0.5f), true},
        {"danger, jumping", Danger::BinaryOffset, none, true, kOnTheGround, false},
        {"danger, jumping into a plane", Danger::BinaryMiniOffset,
         [](Tile& t) {
             // The added plane prefab makes this tile deadly to a jumping ball, which a plain
             // danger tile such as the BinaryOffset row spares.
             t.AdditionPrefabID = game::PrefabID(game::PrefabType::Enemy, game::PrefabName::EnemyPlane);
         },
         true, kOnTheGround, true},
        {"danger, jumping onto the pillar laser's tile", Danger::Danger, typeVal(149), true, kOnTheGround,
         true},
        {"safe pillar, rolling", Danger::PillarSafe, none, false, kOnTheGround, false},
        {"pillar, rolling", Danger::PillarLaser, none, false, kOnTheGround, true},
        {"pillar 3, jumping", Danger::Pillar, typeVal(143), true, kOnTheGround, true},
        {"safe pillar 4, jumping", Danger::PillarSafeSlider, typeVal(148), true, kOnTheGround, true},
        {"pillar 4, rolling", Danger::Pillar, typeVal(144), false, kOnTheGround, false},
        {"safe pillar 3, jumping", Danger::PillarSafe, typeVal(147), true, kOnTheGround, true},
        {"crusher, rolling", Danger::Crusher, none, false, kOnTheGround, true},
        {"safe crusher, rolling", Danger::CrusherSafe, none, false, kOnTheGround, false},
        {"a crusher's fake over a safe crusher", Danger::CrusherSafe,
         [](Tile& t) { t.fakeDangerType = Danger::Crusher; }, false, kOnTheGround, false},
        {"floater without its ground", Danger::FloaterAir, none, true, kOnTheGround, false},
        {"tall tree, rolling", Danger::PalmTreeSlider, none, false, kOnTheGround, true},
        {"tall tree, jumping without its ground", Danger::TallTree, none, true, kOnTheGround, false},
        {"destroyable, rolling", Danger::EnemyDestroy2Right, none, false, kOnTheGround, true},
        {"destroyable, the ball breaking", Danger::EnemyDestroy1Left,
         [](Tile&) { shared::Ball::breakEnable = true; }, false, kOnTheGround, false},
        {"christmas roller without its part", Danger::ChristmasManRoller, none, false, kOnTheGround, false},
        {"roller without its part", Danger::Roller, none, false, kOnTheGround, false},
        {"destroy 3, rolling", Danger::EnemyDestroy3, none, false, kOnTheGround, true},
        {"bridge, exactly 0.3 beside", Danger::EnemyLv25Brigde,
         [](Tile& t) { t.transform()->SetLocalPosition(At(0, 0.5f, 0)); }, true, At(0.3f, 0.5f, -0.5f), true},
        {"bridge, closer", Danger::EnemyLv25Brigde,
         [](Tile& t) { t.transform()->SetLocalPosition(At(0, 0.5f, 0)); }, false, At(0.25f, 0.5f, -0.5f),
         false},
        {"bridge edge, exactly 0.2 beside", Danger::Enemy_759_Level63_qiukuang_edge,
         [](Tile& t) { t.transform()->SetLocalPosition(At(0, 0.5f, 0)); }, false, At(0.2f, 0.5f, -0.5f),
         false},
        {"bridge edge, closer", Danger::Enemy_759_Level63_qiukuang_edge,
         [](Tile& t) { t.transform()->SetLocalPosition(At(0, 0.5f, 0)); }, true, At(0.1f, 0.5f, -0.5f), true},
        {"wall, not shot", Danger::EnemyLv28Wall2, none, true, kOnTheGround, true},
        {"wall, shot", Danger::EnemyLv28Wall2, [](Tile& t) { t.IsShootBall = true; }, false, kOnTheGround,
         false},
        {"door, not shot, jumping", Danger::EnemyLv32Door, none, true, kOnTheGround, false},
        {"shot target, jumping", Danger::Enemy_718_Level57_tv2, [](Tile& t) { t.IsShootBall = true; }, true,
         kOnTheGround, true},
        {"jump tile 3, high enough", Danger::JumpTile_03, none, true, At(2.5f, 0.5f, -2.0f), false},
        {"jump tile 3, too low", Danger::JumpTile_03, none, true, At(2.5f, 0.5f, -1.99f), true},
        {"jump tile 4, too low", Danger::JumpTile_04, none, true, At(2.5f, 0.5f, -2.3f), true},
        {"up 0, high enough", Danger::Level75_up0t, none, false, At(2.5f, 0.5f, -0.7f), false},
        {"up 2, too low", Danger::Level75_up2t, none, false, At(2.5f, 0.5f, -1.7f), true},
        {"red block, red ball", Danger::Enemy_859_Level73_Red,
         [this](Tile&) { ball->mColorState = Colour::Red; }, false, kOnTheGround, false},
        {"red block, blue ball", Danger::Enemy_859_Level73_Red,
         [this](Tile&) { ball->mColorState = Colour::Blue; }, false, kOnTheGround, true},
        {"yellow block, jumping", Danger::Enemy_861_Level73_Yellow, none, true, kOnTheGround, false},
        {"shape gate 4, pentagon", Danger::Enemy_997_Level83_4,
         [this](Tile&) { ball->Rolestate = Role::Pentagon; }, true, kOnTheGround, false},
        {"shape gate 5, square", Danger::Enemy_997_Level83_5,
         [this](Tile&) { ball->Rolestate = Role::Square; }, true, kOnTheGround, true},
        {"no row", Danger::DT_Mechanism_1112_Level93_TEST, none, false, kOnTheGround, false},
    };
    for (const auto& c : cases) {
        // A new tile per row, since a verdict can change the tile and must not influence the next
        // row.
        auto tile = Danger_(c.danger);
        // The ball is shared by all rows, so a colour, shape or breaking flag set by one row would
        // otherwise leak into the next.
        ball->mColorState = Colour::Null;
        ball->Rolestate = Role::Null;
        shared::Ball::breakEnable = false;
        c.setUp(*tile);
        EXPECT_EQ(Kills(*tile, c.jumping, c.ball), c.kills) << c.what;
    }
    // A failure inside ShouldKillBall() is logged as an error and returned as no kill. Without
    // this check, a row expecting false could pass because its rule had failed.
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0);
}

// Obstacles with separate parts are judged by where the part is, not by where the tile stands, so
// moving the part alone flips the verdict.
TEST_F(KillTestsTest, PartsOfTheObstacleDecideWithinTheirMargins) {
    auto floater = Danger_(Danger::FloaterGround);
    // The ground is 0.2 ahead of the ball at y 0.5, which still hits. Moved to 0.71 it is 0.21
    // ahead and misses.
    floater->m_GeoTransform = Part(floater, "ground", At(2.5f, 0.7f, 0));
    EXPECT_TRUE(Kills(*floater, true));
    floater->m_GeoTransform->SetPosition(At(2.5f, 0.71f, 0));
    EXPECT_FALSE(Kills(*floater, true));

    auto tree_ = Danger_(Danger::RadioTower);
    // Only 0.1 ahead of the ball, so the jumping ball is hit. The table above shows the same kind
    // of obstacle sparing a jump when it has no ground part.
    tree_->m_GeoTransform = Part(tree_, "ground", At(2.5f, 0.6f, 0));
    EXPECT_TRUE(Kills(*tree_, true));

    for (Danger roller : {Danger::Roller, Danger::ChristmasManRoller}) {
        auto tile = Danger_(roller);
        // The rollers are measured across the track: a part at x 3.0 is 0.5 from the ball and
        // kills, one at 3.1 is 0.6 away and does not.
        tile->AnimTransform = Part(tile, "anim", At(3.0f, 0.5f, 0));
        EXPECT_TRUE(Kills(*tile, false));
        tile->AnimTransform->SetPosition(At(3.1f, 0.5f, 0));
        EXPECT_FALSE(Kills(*tile, false));
    }
}

// These rows use the verdict call to change the tile's state, so the result is false and the flags
// carry the outcome.
TEST_F(KillTestsTest, FlagRowsMarkTheTileAndNeverHit) {
    auto falling = Danger_(Danger::Enemy_893_Level75_Lup1);
    EXPECT_FALSE(Kills(*falling, false));
    EXPECT_TRUE(falling->IsFallen);

    // The type value picks the effect: with 117 the tile falls and stays airborne, with 118 it
    // does not fall and loses its airborne flag.
    auto ownValue = Danger_(Danger::EnemyFloaterAirFallGround, 117);
    ownValue->IsAirbourne = true;
    EXPECT_FALSE(Kills(*ownValue, false));
    EXPECT_TRUE(ownValue->IsFallen);
    EXPECT_TRUE(ownValue->IsAirbourne);

    auto otherValue = Danger_(Danger::EnemyFloaterAirFallGround, 118);
    otherValue->IsAirbourne = true;
    EXPECT_FALSE(Kills(*otherValue, false));
    EXPECT_FALSE(otherValue->IsFallen);
    EXPECT_FALSE(otherValue->IsAirbourne);
}

// The fake danger is reported as the type used although nothing is killed. ShintoSafe would kill a
// rolling ball on a visible tile, so the false verdict comes from the tile being hidden.
TEST_F(KillTestsTest, AHiddenTileDropsTheBallAndReportsTheDangerTypeUsed) {
    auto tile = Danger_(Danger::Crusher);
    tile->fakeDangerType = Danger::ShintoSafe;
    tile->IsHidden = true;
    Danger used = Danger::Null;
    EXPECT_FALSE(tile->ShouldKillBall(false, kOnTheGround, used));
    EXPECT_EQ(used, Danger::ShintoSafe);
    EXPECT_TRUE(tile->IsFallen);
}

TEST_F(KillTestsTest, SecondFloorTilesKillOnlyBySecondDangerUpThere) {
    // High enough to count as the second floor. The check further down at z -6.4 is already too
    // low for a second danger to kill.
    const Vector3 upThere = At(2.5f, 0.5f, -6.5f);
    // A second-floor tile of a NotJumpToDeath row lays its second danger.
    auto tile = Danger_(Danger::SecondHeat);
    tile->IsSecondFloor = true;
    // NotJumpToDeath spares a jumping ball, so this first call only lays the second danger. The
    // rolling state set afterwards turns the same tile deadly.
    ball->state = BallState::SecondJumping;
    EXPECT_FALSE(Kills(*tile, true, upThere));
    EXPECT_EQ(tile->secondDangerType, Second::NotJumpToDeath);
    ball->state = BallState::SecondFloorRolling;
    EXPECT_TRUE(Kills(*tile, false, upThere));
    EXPECT_FALSE(tile->IsFallen);
    // Below the second floor, not jumping: no kill, and the tile has no ground.
    ball->state = BallState::Rolling;
    EXPECT_FALSE(Kills(*tile, false, kOnTheGround));
    EXPECT_TRUE(tile->IsFallen);

    // The same row on an ordinary tile is a plain grounded test.
    auto ground = Danger_(Danger::SecondHeat);
    // Without IsSecondFloor the row leaves the second danger unset, which is what separates the
    // two uses of the row.
    EXPECT_TRUE(Kills(*ground, false));
    EXPECT_EQ(ground->secondDangerType, std::nullopt);

    // Up there, a hit without a second danger does not kill.
    auto always = Danger_(Danger::ShintoSafe);
    EXPECT_FALSE(Kills(*always, false, upThere));

    // A second danger alone kills up there, with Null as the danger used.
    auto second = Danger_(Danger::Null);
    second->secondDangerType = Second::RollOnDeath;
    // Starts as something other than Null, so the check below proves that the call wrote the
    // value.
    Danger used = Danger::Danger;
    shared::Ball::Position = upThere;
    EXPECT_TRUE(second->ShouldKillBall(false, upThere, used));
    EXPECT_EQ(used, Danger::Null);
    EXPECT_FALSE(Kills(*second, false, At(2.5f, 0.5f, -6.4f)));

    auto jumpTo = Danger_(Danger::Null);
    // The mirror image of NotJumpToDeath: it kills while the ball jumps on the second floor and
    // spares it while it rolls there.
    jumpTo->secondDangerType = Second::JumpToDeath;
    ball->state = BallState::SecondJumping;
    EXPECT_TRUE(Kills(*jumpTo, true, upThere));
    ball->state = BallState::SecondFloorRolling;
    EXPECT_FALSE(Kills(*jumpTo, false, upThere));
}

// The limit lies between z -2.5, where the ball is still spared, and z -2.0, where the tile's
// usual rule applies again.
TEST_F(KillTestsTest, ABallFallingFromTheSecondFloorIsSparedUntilItIsLow) {
    auto tile = Danger_(Danger::ShintoUnsafe);
    ball->state = BallState::SecondFloorFallDown;
    EXPECT_FALSE(Kills(*tile, false, At(2.5f, 0.5f, -3.0f)));
    EXPECT_FALSE(Kills(*tile, false, At(2.5f, 0.5f, -2.5f)));
    EXPECT_TRUE(Kills(*tile, false, At(2.5f, 0.5f, -2.0f)));
}

// For a slider the moving part must be near the ball across the track. At x 3.2 it is 0.7 away and
// misses; at 2.0 it is 0.5 away and hits. Without a part the slider kills like an ordinary tile.
TEST_F(KillTestsTest, ASliderKillsWhenItsPartIsBesideTheBall) {
    auto slider = Danger_(Danger::Riser);
    slider->IsSlider = true;
    EXPECT_TRUE(Kills(*slider, false));
    slider->AnimTransform = Part(slider, "anim", At(3.2f, 0.5f, 0));
    EXPECT_FALSE(Kills(*slider, false));
    slider->AnimTransform->SetPosition(At(2.0f, 0.5f, 0));
    EXPECT_TRUE(Kills(*slider, false));

    // The pillar slider of level 71 loses its part for good.
    auto pillar = Danger_(Danger::Enemy_851_Level71_zhuzi);
    pillar->IsSlider = true;
    // The part is 2.0 away, which would spare the ball on the slider above. This type drops the
    // reference to the part instead, and the hit stands.
    pillar->AnimTransform = Part(pillar, "anim", At(4.5f, 0.5f, 0));
    EXPECT_TRUE(Kills(*pillar, false));
    EXPECT_FALSE(pillar->AnimTransform);
}

// The beam moves on a hit, not on every query: the jumping ball misses the Riser and leaves the
// beam at its first state.
TEST_F(KillTestsTest, AHitStepsTheBeamSwitch) {
    auto tile = Danger_(Danger::Riser);
    // Two states make first and last neighbours, so a single step is enough to go from one to the
    // other.
    tree.Add(tile->gameObject()->name + "/beam/state0");
    tree.Add(tile->gameObject()->name + "/beam/state1");
    auto beam = tree[tile->gameObject()->name + "/beam"]->transform();
    tile->tileBeamSwitch = std::make_unique<game::FrameAnim::SequenceAuto>(beam);
    tile->IsBeamSwitchable = true;
    EXPECT_TRUE(tile->tileBeamSwitch->isFirst());
    EXPECT_FALSE(Kills(*tile, true));
    EXPECT_TRUE(tile->tileBeamSwitch->isFirst());
    EXPECT_TRUE(Kills(*tile, false));
    EXPECT_TRUE(tile->tileBeamSwitch->isLast());
}

// In this mode a hit gives no kill but hides the tile. Since both calls return false, IsHideTile
// is what tells the hit from the miss.
TEST_F(KillTestsTest, TheSmashedModeSmashesInsteadOfKilling) {
    shared::GameManager::m_GameMode = game::GameMode::Smashed;
    auto tile = Danger_(Danger::ShintoSafe);
    EXPECT_FALSE(Kills(*tile, false));
    EXPECT_TRUE(tile->IsHideTile);
    auto miss = Danger_(Danger::Riser);
    EXPECT_FALSE(Kills(*miss, true));
    EXPECT_FALSE(miss->IsHideTile);
}

TEST_F(KillTestsTest, AFailureInsideIsReportedAndIsNoKill) {
    // The blue block's rule needs the ball's colour, so taking the ball away makes it fail inside.
    shared::GameManager::theBall = {};
    shared::GameManager::SetWorldNum(7);
    auto tile = Danger_(Danger::Enemy_860_Level73_Blue);
    // Makes the report say False for the ground part, while the animated part, left unset, is
    // reported as True. This shows that the fields are filled in one by one.
    tile->m_GeoTransform = tile->transform();
    Danger used = Danger::Null;
    EXPECT_FALSE(tile->ShouldKillBall(false, kOnTheGround, used));
    // The type used is written before the failure, so the caller still learns which danger was
    // being judged.
    EXPECT_EQ(used, Danger::Enemy_860_Level73_Blue);
    ASSERT_EQ(log.Count(engine::LogSeverity::Error,
                        "===>Tile.ShouldKillBall==>0==>AnimTransformNull:True==>GeoTransformNull:False=>"
                        "RootTransformNullFalse==>dangerType:Enemy_860_Level73_Blue==>worldNum:7:percent:0==>"
                        "ifBallKilled:False==>"),
              1);

    // A failure after the per-kind test names its step.
    auto grounded = Danger_(Danger::Riser);
    // Drops the first failure, so the count below sees just the report from this tile. Riser's own
    // rule does not need the ball, hence the later step number 3 instead of 0.
    log.Clear();
    EXPECT_FALSE(Kills(*grounded, false));
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "===>Tile.ShouldKillBall==>3==>"), 1);
    // TearDown() does not set the world number, so the test puts it back itself.
    shared::GameManager::SetWorldNum(1);
}

// Safe and maybe safe are separate answers, not grades of one: a jump tile is safe without being
// maybe safe, a ground gem is both, and a floater ground is only maybe safe.
TEST_F(KillTestsTest, SafeAndMaybeSafeTiles) {
    using T = Tile::Type;
    using P = Tile::PickupType;
    using G = Tile::GroundType;
    struct SafeCase {
        const char* what;
        std::function<void(Tile&)> setUp;
        bool safe;
        bool maybeSafe;
    };
    // Neighbouring rows differ in what tips the verdict. A slider is maybe safe when harmless but
    // not when dangerous, and a fragile checker is maybe safe while a sliding fragile column is
    // not.
    const SafeCase cases[] = {
        {"jump", [](Tile& t) { t.type = T::Jump; }, true, false},
        {"mover trigger", [](Tile& t) { t.type = T::Mover, t.IsMover = t.IsMobileTrigger = true; }, true,
         false},
        {"auto mover", [](Tile& t) { t.type = T::MoverAuto, t.IsMoverAuto = t.IsMobileTrigger = true; },
         false, false},
        {"gem", [](Tile& t) { t.type = T::Ground, t.HasPickup = true, t.pickupType = P::Big; }, true, true},
        {"floating gem", [](Tile& t) { t.type = T::Air, t.HasPickup = true, t.pickupType = P::BigFloater; },
         false, false},
        {"floating crown",
         [](Tile& t) { t.type = T::Air, t.HasPickup = true, t.pickupType = P::StarFloater; }, false, false},
        {"floater ground",
         [](Tile& t) { t.type = T::Enemy, t.IsDangerous = true, t.dangerType = Danger::FloaterGround; },
         false, true},
        {"safe crusher",
         [](Tile& t) { t.type = T::Enemy, t.IsDangerous = true, t.dangerType = Danger::CrusherSafe; }, false,
         true},
        {"dangerous slider", [](Tile& t) { t.type = T::Enemy, t.IsDangerous = t.IsSlider = true; }, false,
         false},
        {"checker", [](Tile& t) { t.type = T::Air, t.IsFragile = true, t.groundType = G::FragileChecker; },
         false, true},
        {"fragile column",
         [](Tile& t) { t.type = T::Air, t.IsFragile = t.IsSlider = true, t.groundType = G::FragileColumn; },
         false, false},
        {"harmless slider", [](Tile& t) { t.type = T::Enemy, t.IsDangerous = false, t.IsSlider = true; },
         false, true},
    };
    for (const auto& c : cases) {
        // Built without Danger_(), so fields that the row does not set keep the tile's own
        // defaults rather than those of a dangerous enemy.
        auto tile = tree.Add<Tile>(std::string("Safe ") + c.what);
        c.setUp(*tile);
        EXPECT_EQ(tile->IsSafe(), c.safe) << c.what;
        EXPECT_EQ(tile->IsMaybeSafe(), c.maybeSafe) << c.what;
    }
}

// QueryEnd() acts by the tile's TypeVal and the ball's state; the danger type of the tiles here is
// Null throughout.
TEST_F(KillTestsTest, BackwardQueryEndsTeleportOrKill) {
    game::UserSettings::SetSoundTo(true);
    auto sound = tree.Add<engine::AudioSource>("Ball/teleport");
    ball->TeleportingSound = sound;
    // The fake device is shared, so earlier calls are dropped before plays are counted.
    engine::Audio::fakeDevice()->ClearCalls();
    auto playsOfTheTeleport = [] {
        int plays = 0;
        // The source is known by the last part of its path, so "Ball/teleport" is matched as
        // "teleport".
        for (const auto& call : engine::Audio::fakeDevice()->calls())
            if (call.source == "teleport" && call.action == "Play") ++plays;
        return plays;
    };

    auto start = Danger_(Danger::Null, 328);
    // The target height for the ball comes from the tile's local y: 12.5 plus 5 gives the 17.5
    // checked below.
    start->transform()->SetLocalPosition(At(2.5f, 12.5f, 0));
    start->QueryEnd();
    EXPECT_TRUE(start->isQuery);
    EXPECT_EQ(ball->state, BallState::TeleportingStart);
    EXPECT_EQ(ball->mChangeBallYPostion, 17.5f);
    EXPECT_EQ(playsOfTheTeleport(), 1);

    auto end = Danger_(Danger::Null, 333);
    // The end tile finishes a teleport only when one is under way in this state.
    ball->state = BallState::Teleportinging;
    end->QueryEnd();
    EXPECT_EQ(ball->state, BallState::TeleportingEnd);
    EXPECT_TRUE(kills.empty());
    // The ball is now in TeleportingEnd, so the same call asks for a kill. It passes
    // BackwardQueryLv26shunyiEnd rather than the tile's own Null, and it plays the sound too,
    // which makes three plays in total.
    end->QueryEnd();
    EXPECT_EQ(kills, (std::vector<std::pair<Danger, bool>>{{Danger::BackwardQueryLv26shunyiEnd, false}}));
    EXPECT_EQ(playsOfTheTeleport(), 3);

    game::UserSettings::SetSoundTo(false);
    auto other = Danger_(Danger::Null, 5);
    ball->state = BallState::Rolling;
    // A type value with no teleport role still marks the tile as queried but leaves the ball
    // alone.
    other->QueryEnd();
    end->QueryEnd();
    EXPECT_TRUE(other->isQuery);
    EXPECT_EQ(ball->state, BallState::Rolling);
    // The end tile was asked again just before, so the unchanged count shows that the sound
    // setting silences it.
    EXPECT_EQ(playsOfTheTeleport(), 3);
    game::UserSettings::SetSoundTo(true);
}

}  // namespace
