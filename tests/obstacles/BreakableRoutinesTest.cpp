// The breakable block and the colour gates: their entrance clip, the break
// on the ball's row and column for the right state, once; and the firework
// burst.

#include <gtest/gtest.h>

#include <string_view>

#include "RoutineFixture.h"
#include "services/bridge/DeviceQualityChecker.h"
#include "state/BallShared.h"
#include "state/CameraControlShared.h"

namespace {

using AnimType = game::TileAnimator::AnimType;
using IntTrio = game::MathUtils::IntTrio;
using Colour = game::shared::Ball::ColorState;
using Quality = game::DeviceQualityChecker::Quality;
using game::TileAnimator;

// Moves the ball past dressed tiles one frame pass at a time and reads back what the break left
// behind: the tile's isBroken flag, its clip, its burst, the sound and the ball's shock wave. A
// test dresses a tile through Obstacle, gives the ball its column and state through BallIn, then
// calls PassAt with falling distances, where 0 is the ball on the row and negative values lie
// behind it. Ball position, break power, quality and the animator are static state, so a test with
// several cases resets the animator between them.
class BreakableRoutinesTest : public test::RoutineFixture {
protected:
    engine::Ref<game::shared::Ball> ball;
    engine::Ref<engine::ParticleSystem> shockWave;

    void SetUp() override {
        RoutineFixture::SetUp();
        // The poorest quality shows no shock wave, so a fixed high quality keeps these tests
        // independent of the device they run on.
        game::DeviceQualityChecker::SetQuality(Quality::High);
        ball = tree.Add<game::shared::Ball>("ball");
        shockWave = engine::GameObject::Create("ShockWave", ball->transform())
                        ->AddComponent<engine::ParticleSystem>();
        // The shock wave must be quiet before the first pass, since the tests take isPlaying() as
        // proof that a break started it.
        shockWave->playOnAwake = false;
        shockWave->Stop();
        ball->ShockWave = shockWave;
        game::shared::GameManager::theBall = ball;
    }
    void TearDown() override {
        // These values are static and outlive the test; a leftover column or break power could
        // break an obstacle in the next one.
        game::shared::Ball::TilePosition = {};
        game::shared::Ball::breakEnable = false;
        game::DeviceQualityChecker::RefreshQuality();
        RoutineFixture::TearDown();
    }

    // Both clip names are supplied whatever the kind, so IsPlaying with a name shows which clip
    // the routine chose.
    Parts Obstacle(IntTrio index, AnimType kind) { return DressedEntry(index, kind, {"up", "move"}); }
    // The ball in that column, holding that colour and break power.
    void BallIn(int column, Colour colour = Colour::Null, bool breakPower = false) {
        // The column is matched against the third number of a tile's IntTrio: BallIn(2) stands in
        // the column of tile (0, 0, 2).
        game::shared::Ball::TilePosition = game::MathUtils::IntPair(column, 0);
        ball->mColorState = colour;
        game::shared::Ball::breakEnable = breakPower;
    }
    static bool Broken(IntTrio index) { return TileOf(index).isBroken; }
};

TEST_F(BreakableRoutinesTest, TheEntranceClipStartsOnceBelowItsDistanceOneTileOfARowPerFrame) {
    Parts first = Obstacle(IntTrio(0, 0, 1), AnimType::EnemyDestroyUp);
    Parts second = Obstacle(IntTrio(0, 0, 3), AnimType::EnemyDestroyUp);
    PassAt(13);
    // The limit is strict: exactly 8 does not start the clip, 7.9 does.
    PassAt(8);
    EXPECT_FALSE(first.clip->isPlaying() || Shown(first.clip));
    PassAt(7.9f);
    EXPECT_TRUE(first.clip->IsPlaying("up") && Shown(first.clip));
    // The row's second tile has to wait for the next pass, although it is just as close.
    EXPECT_FALSE(second.clip->isPlaying());
    PassAt(7.8f);
    EXPECT_TRUE(second.clip->IsPlaying("up") && Shown(second.clip));
    // Put back below -5 only: at -5 neither the break check nor the reset
    // runs.
    PassAt(-5);
    EXPECT_TRUE(Shown(first.clip));
    // Moved off its origin so that the reset has something visible to undo.
    first.clip->transform()->SetLocalPosition(Vector3(0, 0, 2));
    PassAt(-5.1f);
    EXPECT_FALSE(Shown(first.clip) || Shown(second.clip));
    EXPECT_TRUE(Near(Pose(first.clip), Vector3()));
}

TEST_F(BreakableRoutinesTest, TheMovingBlockStartsLaterInWorldTwenty) {
    for (int world : {20, 21}) {
        TileAnimator::ResetForTests();
        game::shared::GameManager::SetWorldNum(world);
        Parts block = Obstacle(IntTrio(0, 0, 2), AnimType::EnemyDestroyMove);
        // Between the two distances the worlds differ: at 12.9 the clip already plays in world 21
        // but not in 20, and by 10.9 it plays in both. The exact limits are not pinned here.
        PassAt(12.9f);
        EXPECT_EQ(block.clip->IsPlaying("move"), world != 20) << world;
        PassAt(10.9f);
        EXPECT_TRUE(block.clip->IsPlaying("move")) << world;
    }
}

TEST_F(BreakableRoutinesTest, TheBallOnTheRowInTheColumnWithTheRightStateBreaksTheObstacleOnce) {
    struct Case {
        AnimType kind;
        Colour colour;
        bool breakPower;
        std::string_view trace;
    };
    // The block goes by break power and ignores the colour, hence one case with Red and one with
    // Null. The gates go by colour alone and break without break power.
    const Case cases[] = {{AnimType::EnemyDestroyUp, Colour::Red, true, ""},
                          {AnimType::EnemyDestroyMove, Colour::Null, true, ""},
                          {AnimType::Enemy_859_Level73_Red, Colour::Red, false, "播放红色"},
                          {AnimType::Enemy_860_Level73_Blue, Colour::Blue, false, "播放蓝色"},
                          {AnimType::Enemy_861_Level73_Yellow, Colour::Yellow, false, "播放黄色"}};
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        ForgetPlays();
        log.Clear();
        // The shake is static as well; zeroed, the value read below comes from this case's break.
        game::shared::CameraControl::shakePercent = 0;
        shockWave->Stop();
        IntTrio at(0, 0, 2);
        // The tile's next use.
        TileOf(at).isBroken = false;
        Parts obstacle = Obstacle(at, c.kind);
        BallIn(2, c.colour, c.breakPower);
        // Brings the obstacle into view first, so that its clip being hidden after the break is a
        // real change.
        PassAt(7);
        PassAt(0.1f);
        EXPECT_FALSE(Broken(at)) << c.trace;
        PassAt(0);
        EXPECT_TRUE(Broken(at)) << c.trace;
        EXPECT_FALSE(Shown(obstacle.clip));
        EXPECT_TRUE(Emitting(obstacle));
        EXPECT_EQ(Plays("sound"), 1);
        EXPECT_TRUE(shockWave->isPlaying());
        // 0.5, eased in.
        EXPECT_NEAR(game::shared::CameraControl::shakePercent, 0.29289f, 1e-4f);
        // Counting the prefix shared by the three texts as well as the full text shows that no
        // other colour was logged alongside the right one.
        EXPECT_EQ(log.Count(engine::LogSeverity::Info, "播放"), c.trace.empty() ? 0 : 1);
        if (!c.trace.empty()) {
            EXPECT_EQ(log.Count(engine::LogSeverity::Info, c.trace), 1);
        }
        // Once per tile use, however long the ball stays on the row.
        PassAt(-1);
        EXPECT_EQ(Plays("sound"), 1);
        // A broken tile keeps its entry in the row.
        EXPECT_EQ(RowAt(0).Length(), 1);
    }
}

TEST_F(BreakableRoutinesTest, NothingBreaksOffTheRowOutOfTheColumnOrWithoutTheState) {
    struct Case {
        AnimType kind;
        int column;
        float d;
        Colour colour;
        bool breakPower;
    };
    // Each case spoils one condition. The distances 0.05 and -1.1 lie just outside the row on
    // either side; the wrong colours with break power on show that power does not open a gate.
    const Case cases[] = {
        {AnimType::EnemyDestroyUp, 2, -1.1f, Colour::Null, true},
        {AnimType::EnemyDestroyUp, 2, 0.05f, Colour::Null, true},
        {AnimType::EnemyDestroyUp, 3, -0.5f, Colour::Null, true},
        {AnimType::EnemyDestroyUp, 2, -0.5f, Colour::Red, false},
        {AnimType::Enemy_860_Level73_Blue, 1, -0.5f, Colour::Blue, false},
        {AnimType::Enemy_860_Level73_Blue, 2, -0.5f, Colour::Red, true},
        {AnimType::Enemy_859_Level73_Red, 2, -0.5f, Colour::Null, true},
        {AnimType::Enemy_861_Level73_Yellow, 2, -0.5f, Colour::Blue, false},
    };
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        ForgetPlays();
        IntTrio at(0, 0, 2);
        Parts obstacle = Obstacle(at, c.kind);
        BallIn(c.column, c.colour, c.breakPower);
        PassAt(7);
        PassAt(c.d);
        EXPECT_FALSE(Broken(at)) << c.column << " " << c.d;
        EXPECT_TRUE(Shown(obstacle.clip));
        EXPECT_FALSE(Emitting(obstacle) || shockWave->isPlaying());
        EXPECT_EQ(Plays("sound"), 0);
    }
    // No ball at all: no colour.
    TileAnimator::ResetForTests();
    // The last case left the ball's column at 2, so the row and column still match and just the
    // colour is missing.
    game::shared::GameManager::theBall = {};
    Obstacle(IntTrio(0, 0, 2), AnimType::Enemy_859_Level73_Red);
    PassAt(-0.5f);
    EXPECT_FALSE(Broken(IntTrio(0, 0, 2)));
}

TEST_F(BreakableRoutinesTest, AGateBreaksOnTheFirstFrameTheBallTakesItsColourOnItsRow) {
    IntTrio at(0, 0, 2);
    Obstacle(at, AnimType::Enemy_861_Level73_Yellow);
    BallIn(2, Colour::Red);
    PassAt(0);
    PassAt(-0.3f);
    EXPECT_FALSE(Broken(at));
    // The state is looked at again on each pass over the row: Red at 0 and -0.3 did not use up the
    // chance, and -0.6 still lies within it.
    ball->mColorState = Colour::Yellow;
    PassAt(-0.6f);
    EXPECT_TRUE(Broken(at));
    PassAt(-0.9f);
    EXPECT_EQ(Plays("sound"), 1);
}

TEST_F(BreakableRoutinesTest, MissingPartsAreToleratedAndTheObstacleStillBreaks) {
    IntTrio at(0, 0, 2);
    Parts obstacle = Obstacle(at, AnimType::Enemy_859_Level73_Red);
    TileOf(at).newAnimTrasFromAnimation = {};
    TileOf(at).TileParticle = {};
    BallIn(2, Colour::Red);
    PassAt(7);
    EXPECT_EQ(log.Errors("has no clip component"), 1);
    PassAt(-0.5f);
    EXPECT_TRUE(Broken(at));
    EXPECT_EQ(log.Errors("has no burst particles"), 1);
    EXPECT_EQ(Plays("sound"), 1);
    EXPECT_TRUE(shockWave->isPlaying());
    // Below -5 the reset runs, which must also cope with the missing clip.
    PassAt(-6);
    EXPECT_EQ(RowAt(0).Length(), 1);
    // The emitter still exists, but the tile no longer refers to it.
    EXPECT_FALSE(Emitting(obstacle));
}

TEST_F(BreakableRoutinesTest, ThePoorestQualityShowsNoShockWave) {
    game::DeviceQualityChecker::SetQuality(Quality::Pour);
    IntTrio at(0, 0, 2);
    Obstacle(at, AnimType::EnemyDestroyUp);
    BallIn(2, Colour::Null, true);
    // No earlier pass has started the entrance clip; the break does not depend on it.
    PassAt(-0.5f);
    EXPECT_TRUE(Broken(at));
    EXPECT_FALSE(shockWave->isPlaying());
    // A ball object without a shock wave shows none.
    game::DeviceQualityChecker::SetQuality(Quality::High);
    ball->ShockWave = {};
    // There is nothing to compare: the call just has to return without a shock wave to play.
    ball->ShowShockWave();
}

TEST_F(BreakableRoutinesTest, TheFireworkBurstsThenSoundsThenStops) {
    IntTrio at(0, 0, 2);
    Parts firework = Obstacle(at, AnimType::Fireworks);
    // The last three numbers are the distances for burst, sound and stop. All three are strict:
    // 12, 4 and -6 themselves change nothing, while 11, 3 and -6.5 do.
    auto fireAt = [&](float d) { CallAt(d, [] { TileAnimator::EnemyFireworks(0, 0, 12, 4, -6); }); };
    fireAt(12);
    EXPECT_FALSE(Emitting(firework));
    fireAt(11);
    EXPECT_TRUE(Emitting(firework));
    EXPECT_EQ(Plays("sound"), 0);
    fireAt(4);
    EXPECT_EQ(Plays("sound"), 0);
    fireAt(3);
    // A second frame below the sound distance, to show that the sound is not started again.
    fireAt(2);
    EXPECT_EQ(Plays("sound"), 1);
    fireAt(-6);
    EXPECT_TRUE(Emitting(firework));
    fireAt(-6.5f);
    EXPECT_FALSE(Emitting(firework));

    // First met below its sound distance: no burst, no sound.
    TileAnimator::ResetForTests();
    ForgetPlays();
    Parts late = Obstacle(at, AnimType::Fireworks);
    // At 3 the burst's stretch from 12 down to 4 has been missed, and the sound is left out along
    // with it.
    fireAt(3);
    EXPECT_FALSE(Emitting(late));
    EXPECT_EQ(Plays("sound"), 0);
}

}  // namespace
