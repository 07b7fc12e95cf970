// The obstacles that turn, swing or slide: turbine, hammer, slashers,
// gyroscope, pendulum, stakes, and the pacer behind the sliders and rollers.

#include <gtest/gtest.h>

#include "RoutineFixture.h"
#include "level/LevelDesigner.h"
#include "state/CameraControlShared.h"

namespace {

using AnimType = game::TileAnimator::AnimType;
using IntTrio = game::MathUtils::IntTrio;
using game::TileAnimator;

class SpinnerRoutinesTest : public test::RoutineFixture {
protected:
    // A dressed tile (clip part, sounds) with a turning part "anim".
    game::Tile& Spinner(IntTrio index, AnimType kind, bool alternate = false,
                        Direction direction = Direction::Top) {
        Dress(index);
        game::Tile& tile = TileOf(index);
        tile.AnimTransform = PartOf(tile, "anim");
        tile.direction = direction;
        TileAnimator::Add(index, kind, Tri(alternate), direction);
        return tile;
    }
    // A slider tile: its slider part, and its roll part for the rollers.
    game::Tile& SliderTile(IntTrio index, AnimType kind, Direction direction) {
        game::Tile& tile = GroundTile(index);
        tile.SliderTransform = tile.GeoTransform();
        tile.AltAnimTransform = PartOf(tile, "altAnim");
        TileAnimator::Add(index, kind, Tri(false), direction);
        return tile;
    }
    static float TurnY(const game::Tile& tile) { return tile.AnimTransform->localEulerAngles().y; }
};

TEST_F(SpinnerRoutinesTest, TheTurbineClosesItsBladesAndSpeedsUpFromTenRowsToThree) {
    struct Case {
        float d;
        float blades;
        float degreesPerSecond;
    };
    // Halfway in, eased in to 1 - cos 45 degrees.
    const Case cases[] = {{12, 0.3f, 55}, {6.5f, -0.14645f, 322.17f}, {2, -0.5f, 1100}};
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        game::Tile& tile = Spinner(IntTrio(0, 0, 2), AnimType::Turbine);
        tile.AnimPartTransforms = {PartOf(tile, "part"), PartOf(tile, "part")};
        for (const TransformRef& blade : tile.AnimPartTransforms)
            blade->SetLocalPosition(Vector3(0, 0, 0.3f));
        FrameOf(0.1f);
        PassAt(c.d);
        for (const TransformRef& blade : tile.AnimPartTransforms)
            EXPECT_NEAR(blade->localPosition().z, c.blades, 1e-4f) << c.d;
        EXPECT_NEAR(TurnY(tile), c.degreesPerSecond * 0.1f, 1e-2f) << c.d;
    }
}

TEST_F(SpinnerRoutinesTest, TheHammerSwingsEveryTwoBeatsAndSoundsAtTheTopAndTheBottom) {
    game::LevelDesigner::CurrentWorldData().BeatLength = 2;
    game::Tile& plain = Spinner(IntTrio(0, 0, 1), AnimType::BinaryHammer);
    game::Tile& alternate = Spinner(IntTrio(0, 0, 3), AnimType::BinaryHammer, true);
    auto swing = [](const game::Tile& tile) { return tile.AnimTransform->localEulerAngles().z; };
    // A quarter of the way up, and three quarters (on the way down); the
    // alternate timing is half a cycle off.
    PassAt(17);
    EXPECT_NEAR(swing(plain), 2.80f, 1e-2f);
    EXPECT_NEAR(swing(alternate), 143.20f, 1e-2f);
    PassAt(15);
    EXPECT_NEAR(swing(plain), 143.20f, 1e-2f);
    EXPECT_NEAR(swing(alternate), 2.80f, 1e-2f);

    TileAnimator::ResetForTests();
    ForgetPlays();
    Spinner(IntTrio(0, 0, 2), AnimType::BinaryHammer);
    // No sound on the first frame; then at each turn of the swing: 17.9,
    // 16, 13.9 and 12 rows.
    for (int step = 0; step <= 84; ++step) PassAt(18.9f - 0.1f * static_cast<float>(step));
    EXPECT_EQ(Plays("sound"), 4);
    EXPECT_GT(game::shared::CameraControl::shakePercent, 0);
}

TEST_F(SpinnerRoutinesTest, SlashersTurnInEasedHalfTurnsAndTheAlternateOnesTheOtherWayLater) {
    for (AnimType kind : {AnimType::BinarySlasher, AnimType::BinarySlasherMini}) {
        TileAnimator::ResetForTests();
        ForgetPlays();
        game::Tile& plain = Spinner(IntTrio(0, 0, 1), kind);
        game::Tile& alternate = Spinner(IntTrio(0, 0, 3), kind, true);
        PassAt(3);
        EXPECT_TRUE(Turned(plain.AnimTransform->localRotation(), Vector3(0, -206.36f, 0)));
        EXPECT_TRUE(Turned(alternate.AnimTransform->localRotation(), Vector3(0, 26.36f, 0)));
        EXPECT_EQ(Plays("sound"), 0);
        // The sound band (the phase within a quarter of the cycle's ends):
        // at 2 rows the plain one enters it as the alternate one leaves it.
        PassAt(2.1f);
        EXPECT_EQ(Plays("sound"), 0);
        PassAt(1.9f);
        EXPECT_EQ(Plays("sound"), 2);
    }
}

TEST_F(SpinnerRoutinesTest, TheGyroscopeSpinsFasterOnceReachedAndItsWayByItsDirection) {
    struct Case {
        float d;
        Direction direction;
        float degreesPerSecond;
    };
    const Case cases[] = {{18.2f, Direction::Top, 0},    {18.1f, Direction::Top, -180},
                          {0.1f, Direction::Left, 180},  {0, Direction::Top, -720},
                          {-4.9f, Direction::Left, 720}, {-5, Direction::Left, 0}};
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        game::Tile& tile = Spinner(IntTrio(0, 0, 2), AnimType::EnemyLv25Gyroscope, false, c.direction);
        FrameOf(0.1f);
        PassAt(c.d);
        EXPECT_TRUE(Turned(tile.AnimTransform->localRotation(), Vector3(0, c.degreesPerSecond * 0.1f, 0)))
            << c.d;
    }
    // Without its part it is skipped, not dropped.
    game::Tile& bare = Spinner(IntTrio(0, 1, 2), AnimType::EnemyLv25Gyroscope);
    bare.AnimTransform = {};
    PassAt(3, 1);
    EXPECT_EQ(RowAt(1).Length(), 1);
}

TEST_F(SpinnerRoutinesTest, PendulumsOfARowStartOnConsecutiveFramesThenSoundAndShakeOnce) {
    for (AnimType kind : {AnimType::EnemyPendulumL, AnimType::EnemyPendulumR}) {
        TileAnimator::ResetForTests();
        ForgetPlays();
        game::shared::CameraControl::shakePercent = 0;
        Parts first = Dress(IntTrio(0, 0, 1));
        Parts second = Dress(IntTrio(0, 0, 3));
        TileAnimator::Add(IntTrio(0, 0, 1), kind);
        TileAnimator::Add(IntTrio(0, 0, 3), kind);
        PassAt(12.5f);
        EXPECT_FALSE(first.clip->IsPlaying("Take 001"));
        PassAt(12);
        EXPECT_TRUE(first.clip->IsPlaying("Take 001") && Shown(first.clip));
        EXPECT_FALSE(second.clip->IsPlaying("Take 001"));
        EXPECT_EQ(Plays("sound"), 1);
        PassAt(11.9f);
        EXPECT_TRUE(second.clip->IsPlaying("Take 001"));
        EXPECT_EQ(Plays("sound"), 2);
        // Within three rows each sounds once more and shakes the camera.
        PassAt(2.9f);
        PassAt(2);
        EXPECT_EQ(Plays("sound"), 4);
        EXPECT_GT(game::shared::CameraControl::shakePercent, 0);
        first.clip->transform()->SetLocalPosition(Vector3(0, 0, 2));
        PassAt(-5);
        EXPECT_FALSE(Shown(first.clip));
        EXPECT_EQ(Pose(first.clip), Vector3());
    }
}

TEST_F(SpinnerRoutinesTest, APendulumFirstMetWithinThreeRowsNeverSwingsOrShakes) {
    Parts parts = Dress(IntTrio(0, 0, 2));
    TileAnimator::Add(IntTrio(0, 0, 2), AnimType::EnemyPendulumR);
    PassAt(2.5f);
    PassAt(1);
    EXPECT_FALSE(parts.clip->IsPlaying("Take 001"));
    EXPECT_EQ(Plays("sound"), 0);
    EXPECT_EQ(game::shared::CameraControl::shakePercent, 0);
}

TEST_F(SpinnerRoutinesTest, StakesAreShownWithinFifteenRowsPlayOnceAndArePutBackEightBehind) {
    for (AnimType kind : {AnimType::EnemyStakesL, AnimType::EnemyStakesR}) {
        TileAnimator::ResetForTests();
        ForgetPlays();
        Parts parts = Dress(IntTrio(0, 0, 2));
        TileAnimator::Add(IntTrio(0, 0, 2), kind);
        PassAt(15);
        EXPECT_FALSE(Shown(parts.clip));
        PassAt(10);
        EXPECT_TRUE(Shown(parts.clip));
        EXPECT_FALSE(parts.clip->IsPlaying("Take 001"));
        PassAt(6.4f);
        EXPECT_TRUE(parts.clip->IsPlaying("Take 001"));
        EXPECT_EQ(Plays("sound"), 1);
        // Shown on every frame of its window.
        parts.clip->gameObject()->SetActive(false);
        PassAt(0);
        EXPECT_TRUE(Shown(parts.clip));
        parts.clip->transform()->SetLocalPosition(Vector3(0, 0, 2));
        PassAt(-8);
        EXPECT_TRUE(Shown(parts.clip));
        PassAt(-8.1f);
        EXPECT_FALSE(Shown(parts.clip));
        EXPECT_EQ(Pose(parts.clip), Vector3());
        EXPECT_EQ(Plays("sound"), 1);
    }
}

TEST_F(SpinnerRoutinesTest, ThePacerSweepsFromAStartPhaseByColumn) {
    struct Case {
        int column;
        Direction direction;
        float d;
        float x;
    };
    // x = 2.5 - 2 sin(2 pi (d / 20 - phase + 0.0125)), and 1 minus the
    // argument for a slider facing left, whose column is counted from the
    // other side.
    const Case cases[] = {{2, Direction::Top, 0, 2.34308f},
                          {4, Direction::Top, 0, 4.34776f},
                          {4, Direction::Left, 0, 4.44474f},
                          {0, Direction::Left, 0, 0.65224f},
                          {2, Direction::Top, 5, 0.50617f}};
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        game::Tile& tile = SliderTile(IntTrio(0, 0, c.column), AnimType::Slider, c.direction);
        PassAt(c.d);
        EXPECT_NEAR(tile.SliderTransform->position().x, c.x, 1e-4f) << c.column << " at " << c.d;
    }
}

TEST_F(SpinnerRoutinesTest, ARollerRollsWithItsSweepAndStartsInPhase) {
    game::Tile& roller = SliderTile(IntTrio(0, 0, 2), AnimType::Roller, Direction::Top);
    // A quarter of a sweep on: the far left, rolled half a turn.
    PassAt(5);
    EXPECT_NEAR(roller.SliderTransform->position().x, 0.5f, 1e-4f);
    EXPECT_TRUE(Turned(roller.AltAnimTransform->localRotation(), Vector3(0, 0, 180)));
    PassAt(2.5f);
    EXPECT_NEAR(roller.SliderTransform->position().x, 2.5f - 2 * 0.70711f, 1e-4f);
    EXPECT_TRUE(Turned(roller.AltAnimTransform->localRotation(), Vector3(0, 0, 127.28f)));
}

TEST_F(SpinnerRoutinesTest, AStartPhaseGivenAtRegistrationIsKept) {
    game::Tile& tile = GroundTile(IntTrio(0, 0, 0));
    tile.SliderTransform = tile.GeoTransform();
    TileAnimator::Add(IntTrio(0, 0, 0), AnimType::Slider, Tri(false), Direction::Top, 0.0125f);
    PassAt(0);
    EXPECT_NEAR(tile.SliderTransform->position().x, 2.5f, 1e-4f);
    EXPECT_FLOAT_EQ(RowAt(0).GetOffset(0), 0.0125f);
}

TEST_F(SpinnerRoutinesTest, APacerOffTheBoardIsSaidAndFinished) {
    // Column 7 lies off the board: its phase is unexpected (said once, then
    // kept as 0) and the entry is finished each time it is called.
    TileAnimator::Add(IntTrio(0, 0, 7), AnimType::Slider);
    for (int call = 0; call < 2; ++call) {
        CallAt(0, [] { TileAnimator::SlideSlider(0, 0); });
        EXPECT_EQ(TileAnimator::completedTiles.Length(), 1);
        TileAnimator::completedTiles.Reset();
    }
    EXPECT_EQ(log.Errors("TLAN: ERROR: Received unexpected tileIndex of 7 for animated row number 0 0"), 1);
    EXPECT_EQ(log.Warnings("TLAN: ERROR: Invalid slider tile 0, 0, 7 (0, 0)"), 2);
    EXPECT_FLOAT_EQ(RowAt(0).GetOffset(0), 0);
}

TEST_F(SpinnerRoutinesTest, SlidersThatCarryAnotherObstacleSlideAndThenRunIt) {
    game::Tile& turbine = SliderTile(IntTrio(0, 0, 2), AnimType::TurbineSlider, Direction::Top);
    turbine.AnimTransform = PartOf(turbine, "anim");
    FrameOf(0.1f);
    PassAt(5);
    EXPECT_NEAR(turbine.SliderTransform->position().x, 0.50617f, 1e-4f);
    EXPECT_GT(TurnY(turbine), 0);

    // The poker tree plays its clip first, then slides.
    TileAnimator::ResetForTests();
    Parts parts = Dress(IntTrio(0, 0, 3), {"anim1"});
    game::Tile& poker = TileOf(IntTrio(0, 0, 3));
    poker.SliderTransform = PartOf(poker, "slider");
    TileAnimator::Add(IntTrio(0, 0, 3), AnimType::EnemyPokerTreeSlider);
    PassAt(9);
    EXPECT_TRUE(parts.clip->IsPlaying("anim1"));
    EXPECT_NE(poker.SliderTransform->position().x, 0);
}

}  // namespace
