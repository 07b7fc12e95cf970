// The obstacles whose motion ends in a landing: the clip towers and falling
// hammers, the pillars (with the special pillar's toppling), the pyramids
// and the crushers.

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>
#include <vector>

#include "ObstacleFixture.h"
#include "engine/media/AudioSource.h"
#include "services/bridge/DeviceQualityChecker.h"

namespace {

using AnimType = game::TileAnimator::AnimType;
using IntTrio = game::MathUtils::IntTrio;
using Quality = game::DeviceQualityChecker::Quality;
using game::TileAnimator;

// Checks obstacles that come down with a sound and a camera shake, along with related towers and
// pillars that do not. A test dresses an obstacle through Obstacle or ClipTower, steps the
// distance down with PassAt and reads poses, play counts and Shake after each frame. Many routines
// must first be met far enough away to arm the landing that comes nearer by, so the order of the
// distances is part of the test. Cases that share a test reset the animator, and where they count
// sounds or read shakes they clear those too.
class LandingRoutinesTest : public test::ObstacleFixture {
protected:
    // Some tests force a quality level, which is shared static state. It is refreshed here so that
    // the next test does not inherit it.
    void TearDown() override {
        game::DeviceQualityChecker::RefreshQuality();
        ObstacleFixture::TearDown();
    }
    // Gives the obstacle a single clip and leaves the rest of the dressing at its defaults. The
    // result refers to the tile itself, so its clip can be read after each frame.
    game::Tile& ClipTower(IntTrio index, AnimType kind, std::string_view clip) {
        Dressing dressing;
        dressing.clips = {clip};
        return Obstacle(index, kind, dressing);
    }
    // The camera shake a force asks for once eased in.
    static float Eased(float force) { return std::sin((force - 1) * 1.5707964f) + 1; }
    // Pillars and the crusher's side parts move along local z, so their sign matters: a pillar
    // held down by an offset of 2 reads -2. The tops and steps are read with Height instead.
    static float Z(const TransformRef& part) { return part->localPosition().z; }
};

TEST_F(LandingRoutinesTest, EachClipTowerIsShownStartedAndPutBackAtItsOwnDistances) {
    struct Case {
        AnimType kind;
        std::string_view clip;
        // The first distances, in steps of 0.1, at which each change is seen. With strict limits
        // 19.9 stands for a limit of 20, and -8.1 for one of -8.
        float shown, started, putBack;
    };
    const Case cases[] = {
        {AnimType::EnemyLeaningRiser, "Restore", 19.9f, 19.9f, -8.1f},
        {AnimType::EnemyLeaningTower, "enemyTower_UP", 13.9f, 13.9f, -8.1f},
        {AnimType::EnemyTower, "enemyTower", 16.9f, 7.9f, -8.1f},
        {AnimType::EnemyCollapseTower, "enemyTower_down", 11.9f, 11.9f, -10.1f},
        {AnimType::EnemyFallHammerL, "HammerTower", 14.9f, 14.9f, -8.1f},
        {AnimType::EnemyFallHammerR, "HammerTower_R", 14.9f, 14.9f, -8.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        TileAnimator::ResetForTests();
        ForgetPlays();
        game::Tile& tile = ClipTower(IntTrio(0, 0, 2), c.kind, c.clip);
        auto clip = tile.newAnimTrasFromAnimation;
        // Moved away from zero so that the pose check at the end proves the put-back and not
        // merely an untouched clip.
        clip->transform()->SetLocalPosition(Vector3(0, 0, 1));
        // 99 means not seen yet. The sweep starts at 21, so it cannot be mistaken for a real
        // distance.
        float shown = 99, started = 99, putBack = 99;
        for (int k = 0; k <= 330; ++k) {
            // Computed from whole numbers, from 21 down to -12, rather than by subtracting 0.1
            // each time. Rounding errors do not pile up, and limits such as 20 are met exactly.
            float d = static_cast<float>(210 - k) / 10;
            PassAt(d);
            if (Shown(clip) && shown == 99) shown = d;
            if (clip->IsPlaying(c.clip) && started == 99) started = d;
            // The clip is hidden before its window as well, so being hidden counts as put back
            // only after it has been shown.
            if (shown != 99 && !Shown(clip) && putBack == 99) putBack = d;
        }
        EXPECT_NEAR(shown, c.shown, 1e-3f);
        EXPECT_NEAR(started, c.started, 1e-3f);
        EXPECT_NEAR(putBack, c.putBack, 1e-3f);
        EXPECT_TRUE(Near(Pose(clip), Vector3()));
        // EnemyTower and the two hammers make one sound over the whole pass; the other three kinds
        // stay silent.
        EXPECT_EQ(Plays("sound"), c.kind == AnimType::EnemyTower || c.kind == AnimType::EnemyFallHammerL ||
                                          c.kind == AnimType::EnemyFallHammerR
                                      ? 1
                                      : 0);
        EXPECT_TRUE(Registered(2)) << "none finishes";
    }
}

TEST_F(LandingRoutinesTest, AHammerLandsOnceBelowThreeRowsWithItsSoundAndAShake) {
    game::Tile& hammer = ClipTower(IntTrio(0, 0, 1), AnimType::EnemyFallHammerL, "HammerTower");
    // The hammer has to start its clip here, between 15 and 3 rows, for the landing to follow.
    PassAt(10);
    EXPECT_TRUE(hammer.newAnimTrasFromAnimation->IsPlaying("HammerTower"));
    PassAt(3);
    EXPECT_EQ(Plays("sound"), 0) << "3 rows exactly is not below 3";
    PassAt(2.9f);
    EXPECT_EQ(Plays("sound"), 1);
    EXPECT_NEAR(Shake(), Eased(0.4f), 1e-5f);
    // It is still below 3 rows, but the landing has been used up.
    PassAt(1);
    EXPECT_EQ(Plays("sound"), 1);

    // Two hammers of one row start on two frames; one first met at 3 rows or
    // nearer never starts and never lands.
    TileAnimator::ResetForTests();
    ForgetPlays();
    Calm();
    game::Tile& first = ClipTower(IntTrio(0, 1, 0), AnimType::EnemyFallHammerL, "HammerTower");
    game::Tile& second = ClipTower(IntTrio(0, 1, 4), AnimType::EnemyFallHammerR, "HammerTower_R");
    // Both hammers are within 15 rows, yet one starts in this frame and the other in the next,
    // even though their kinds differ.
    PassAt(14, 1);
    EXPECT_TRUE(first.newAnimTrasFromAnimation->IsPlaying("HammerTower"));
    EXPECT_FALSE(second.newAnimTrasFromAnimation->IsPlaying("HammerTower_R"));
    PassAt(13.9f, 1);
    EXPECT_TRUE(second.newAnimTrasFromAnimation->IsPlaying("HammerTower_R"));

    // The play count and the shake are not cleared again. The two hammers above stayed beyond 3
    // rows and never landed, so both are still zero.
    TileAnimator::ResetForTests();
    game::Tile& late = ClipTower(IntTrio(0, 2, 2), AnimType::EnemyFallHammerL, "HammerTower");
    // Starting needs more than 3 rows, so the first frame is already too late, and without a start
    // the frames below 3 rows bring no landing.
    for (float d : {3.0f, 2.0f, 1.0f}) PassAt(d, 2);
    EXPECT_FALSE(late.newAnimTrasFromAnimation->IsPlaying("HammerTower"));
    EXPECT_EQ(Plays("sound"), 0);
    EXPECT_EQ(Shake(), 0);
}

TEST_F(LandingRoutinesTest, TheLeaningTowersTurnTheirGroundInUnlessTheyAreAnimationChildren) {
    for (AnimType kind : {AnimType::EnemyLeaningRiser, AnimType::EnemyLeaningTower}) {
        for (bool child : {false, true}) {
            TileAnimator::ResetForTests();
            game::Tile& tile = ClipTower(IntTrio(0, 0, 2), kind, "Restore");
            // The angle, its flag and the rotation are set anew in each pass, because the same
            // cell is used four times.
            tile.yAngle = 30;
            tile.yAngleIsInit = false;
            tile.transform()->SetRotation(Quaternion::identity());
            tile.IsAnimChild = child;
            // Six rows is the middle of the turn between 8 and 4, so half of the 30 degrees is
            // left. An animation child is not turned at all.
            PassAt(6);
            EXPECT_TRUE(Turned(tile.transform()->rotation(), Vector3(0, child ? 0 : 15, 0))) << child;
        }
    }
}

TEST_F(LandingRoutinesTest, APillarSinksByItsOffsetAndComesBackOnceTheBallHasPassed) {
    Dressing dressing;
    dressing.offset = 2;
    game::Tile& pillar = Obstacle(IntTrio(0, 0, 2), AnimType::Pillar, dressing);
    const TransformRef& part = pillar.AnimTransform;
    // A height the curve never gives, so a frame in which the routine leaves the pillar alone can
    // be told from one in which it writes a value.
    part->SetLocalPosition(Vector3(0, 0, 7));
    struct Step {
        float d;
        float z;
    };
    // Untouched while the curve stays above 0 (2 and 1.236 at 13 and 10
    // rows); held at -2 from 3 rows to 0.5.
    const Step steps[] = {{16, 7}, {13, 7}, {10, 7},         {6, -1.58189f},
                          {3, -2}, {1, -2}, {-1, -1.32588f}, {-2.1f, -0.0895f}};
    for (const Step& s : steps) {
        PassAt(s.d);
        EXPECT_NEAR(Z(part), s.z, 1e-3f) << s.d;
        EXPECT_TRUE(Registered(2)) << s.d;
    }
    // The last stretch is not followed to its end: from -0.0895 the pillar is set to exactly 0,
    // and its entry is removed in the same frame.
    PassAt(-2.2f);
    EXPECT_EQ(Z(part), 0);
    EXPECT_FALSE(Registered(2));
    EXPECT_EQ(log.Errors(), 0) << log.LastText();
}

TEST_F(LandingRoutinesTest, APillarWithoutASinkFinishesAtHalfARowAndOneWithoutAnOffsetSaysSoOnce) {
    for (bool offset : {true, false}) {
        TileAnimator::ResetForTests();
        Dressing dressing;
        // An offset of 0 and a missing offset lead to the same motion; they differ only in the
        // error that the missing one logs.
        if (offset) dressing.offset = 0;
        game::Tile& pillar = Obstacle(IntTrio(0, 0, 2), AnimType::LeaningGeneralCube3, dressing);
        pillar.AnimTransform->SetLocalPosition(Vector3());
        for (float d : {14.0f, 8.0f, 3.0f, 0.6f}) {
            PassAt(d);
            EXPECT_EQ(Z(pillar.AnimTransform), 0) << d;
            EXPECT_TRUE(Registered(2)) << d;
        }
        // With no sink there is nothing to come back from, so the tile finishes ahead of the ball,
        // at 0.5, and not at about -2.2 as a sinking pillar does.
        PassAt(0.5f);
        EXPECT_FALSE(Registered(2));
        // Five frames have passed by now, yet the message must appear once and not once per frame.
        EXPECT_EQ(log.Errors("TLAN: ERROR: The pillar 0, 0, 2 has no offset; it is animated as for 0"),
                  offset ? 0 : 1);
    }
}

TEST_F(LandingRoutinesTest, TheSpecialPillarShakesThenTopplesTurningItsRowAndTheRowsBeforeItDeadly) {
    InstallGrounds();
    // In the second row of its segment, with an empty cell before it.
    const IntTrio at(0, 1, 3);
    // With this cell emptied, the toppling has to create a ground tile before it can mark the cell
    // as deadly. The count of grounds made checks that below.
    game::SmartBoard::TileBoard.SetItem(IntTrio(0, 0, 3), {});
    Dressing dressing;
    dressing.offset = 2;
    dressing.alternate = Tri(true, true);
    game::Tile& pillar = Obstacle(at, AnimType::PillarSlider, dressing);
    pillar.SliderTransform = PartOf(pillar, "slider");
    // The ball stands far to the left of the pillar's column, which drives the stereo pan of both
    // audio players to 1, checked further down.
    TileAnimator::BallPos.x = -3.2f;
    // The first sound and the shaking begin while the pillar is still far off. This frame also
    // arms the toppling that comes below 5 rows.
    PassAt(15, 1);
    EXPECT_EQ(Plays("sound"), 1);
    // Fifteen sways over the band, growing: at 9.5 rows a crest.
    PassAt(9.5f, 1);
    EXPECT_NEAR(pillar.AnimTransform->localPosition().x, 0.02630f, 1e-4f);
    EXPECT_EQ(Plays("altSound"), 0);
    EXPECT_EQ(groundsMade, 0);
    // The toppling does its work in a single frame: second sound, switched parts, shake, the
    // missing ground and the danger marks.
    PassAt(4.9f, 1);
    EXPECT_EQ(Plays("altSound"), 1);
    EXPECT_TRUE(Switched(pillar));
    EXPECT_NEAR(Shake(), Eased(0.8f), 1e-5f);
    EXPECT_EQ(groundsMade, 1);
    // Row 1 holds the pillar itself and row 0 is the cell that was created. Both point back to the
    // pillar as the cause of the danger.
    for (int row : {0, 1}) {
        game::Tile& cell = TileOf(IntTrio(0, row, 3));
        EXPECT_EQ(cell.dangerType, game::DangerType::Heat) << row;
        EXPECT_TRUE(cell.IsDangerous) << row;
        EXPECT_TRUE(cell.mBackIndex.value_or(IntTrio(-1, -1, -1)) == at) << row;
        // The fallback of -1 makes an unset margin fail this check instead of passing unnoticed.
        EXPECT_EQ(cell.hitMarginX.value_or(-1), 0.5f) << row;
        EXPECT_FALSE(cell.hitMarginY) << row;
    }
    // The row behind the pillar is left alone, as the pillar falls towards the rows before it.
    EXPECT_FALSE(TileOf(IntTrio(0, 2, 3)).IsDangerous);
    EXPECT_EQ(pillar.AudioPlayer->panStereo, 1);
    EXPECT_EQ(pillar.AltAudioPlayer->panStereo, 1);
    PassAt(4, 1);
    EXPECT_EQ(Plays("altSound"), 1) << "it topples once";
}

TEST_F(LandingRoutinesTest, ASpecialPillarFirstMetNearerThanFiveNeverTopples) {
    Dressing dressing;
    dressing.offset = 2;
    dressing.alternate = Tri(true, true);
    game::Tile& pillar = Obstacle(IntTrio(0, 5, 3), AnimType::Pillar, dressing);
    // The test above topples its pillar at this same 4.9, but only after frames farther out.
    // Without them nothing happens, even closer in.
    for (float d : {4.9f, 3.0f, 1.0f}) PassAt(d, 5);
    EXPECT_EQ(Plays("sound") + Plays("altSound"), 0);
    EXPECT_EQ(Shake(), 0);
    EXPECT_FALSE(Switched(pillar));
    for (int row = 0; row <= 5; ++row) EXPECT_FALSE(TileOf(IntTrio(0, row, 3)).IsDangerous) << row;
}

TEST_F(LandingRoutinesTest, APyramidPopsItsStepsLiftsItsTopAndLandsWithAShakeByItsKind) {
    struct Case {
        Tri alternate;
        float step;
        float shake;
        float lift;
    };
    // The plain pyramid has small steps and a light landing; the other two share a step of 0.25
    // and differ in lift and shake.
    const Case cases[] = {
        {Tri(false), 0.1875f, 0.25f, 1.25f}, {Tri(true), 0.25f, 0.75f, 2}, {Tri(true, true), 0.25f, 1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shake);
        TileAnimator::ResetForTests();
        ForgetPlays();
        Calm();
        // The shadow is scaled at high quality, while at low quality it keeps its size, so the
        // level is fixed before the shadow is measured.
        game::DeviceQualityChecker::SetQuality(Quality::High);
        Dressing dressing;
        dressing.parts = 4;
        dressing.alternate = c.alternate;
        game::Tile& pyramid = Obstacle(IntTrio(0, 0, 2), AnimType::Pyramid, dressing);
        const auto& parts = pyramid.AnimPartTransforms;
        // The base starts at a height of its own, so that a routine that moved it, even to 0,
        // would be noticed at the end.
        parts[0]->SetLocalPosition(Vector3(0, 0.5f, 0));
        // Tilted beforehand, to show that the routine straightens this part again.
        pyramid.AltAnimTransform->SetLocalEulerAngles(Vector3(0, 0, 40));
        // b 0.2: the first step halfway out to 1.3 steps, the others still in.
        PassAt(8.2f);
        EXPECT_NEAR(Height(parts[1]), 0.65f * c.step, 1e-4f);
        EXPECT_NEAR(Height(parts[2]), 0, 1e-5f);
        EXPECT_NEAR(Height(parts[3]), 0, 1e-5f);
        EXPECT_TRUE(Turned(pyramid.AltAnimTransform->localRotation(), Vector3()));
        // b 0.5: settling from 1.3 steps to 1.
        PassAt(5.5f);
        for (int k = 1; k < 4; ++k) EXPECT_NEAR(Height(parts[k]), 1.225f * c.step, 1e-4f) << k;
        // At the crest the top is lifted and the shadow is smallest.
        PassAt(2.35f);
        EXPECT_NEAR(Height(pyramid.AnimTransform), c.lift, 1e-3f);
        EXPECT_NEAR(pyramid.ShadowTransform->localScale().x, 0.7f, 1e-3f);
        for (int k = 1; k < 4; ++k) EXPECT_NEAR(Height(parts[k]), c.step, 1e-5f) << k;
        EXPECT_EQ(Plays("sound"), 0);
        // Just past b = 1: the top is set down to 0, the sound and shake come once, and the entry
        // is removed. A shake of 1 passes through the easing unchanged, while 0.25 becomes 0.0761.
        PassAt(0.99f);
        for (int k = 1; k < 4; ++k) EXPECT_NEAR(Height(parts[k]), c.step, 1e-5f) << k;
        EXPECT_EQ(Height(pyramid.AnimTransform), 0);
        EXPECT_EQ(Height(parts[0]), 0.5f) << "the base never moves";
        EXPECT_EQ(Plays("sound"), 1);
        EXPECT_NEAR(Shake(), Eased(c.shake), 1e-5f);
        EXPECT_FALSE(Registered(2));
    }
}

TEST_F(LandingRoutinesTest, APyramidOfOnePartOnlyLiftsItsTopAndALowQualityShadowStays) {
    game::DeviceQualityChecker::SetQuality(Quality::Low);
    game::Tile& pyramid = Obstacle(IntTrio(0, 0, 2), AnimType::Pyramid, 1);
    pyramid.ShadowTransform->SetLocalScale(Vector3(2, 2, 2));
    PassAt(8);
    // Even without steps the top still reaches the plain pyramid's lift of 1.25. The single part
    // is the base, so it stays at 0.
    PassAt(2.35f);
    EXPECT_NEAR(Height(pyramid.AnimTransform), 1.25f, 1e-3f);
    EXPECT_EQ(Height(pyramid.AnimPartTransforms[0]), 0);
    EXPECT_EQ(pyramid.ShadowTransform->localScale().x, 2);
    EXPECT_EQ(log.Errors(), 0) << log.LastText();
}

TEST_F(LandingRoutinesTest, ACrusherPoundsInItsCycleWithOneSoundAndShakePerLanding) {
    struct Case {
        Tri alternate;
        // The rows in which it comes down (its phase from 0.85 to 1).
        float slamFrom, slamTo;
    };
    // Both ranges are 3.6 rows long, which is 0.15 of a 24-row cycle. The alternate crusher comes
    // down 5.13 rows later than the plain one.
    const Case cases[] = {{Tri(false), 1.53f, -2.07f}, {Tri(true), -3.6f, -7.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slamFrom);
        TileAnimator::ResetForTests();
        ForgetPlays();
        Calm();
        game::DeviceQualityChecker::SetQuality(Quality::High);
        Dressing dressing;
        dressing.parts = 2;
        dressing.alternate = c.alternate;
        game::Tile& crusher = Obstacle(IntTrio(0, 0, 2), AnimType::Crusher, dressing);
        // At its crest: the top at 2, the parts out by 0.2, barely spinning,
        // the shadow at its smallest.
        FrameOf(0.1f);
        PassAt(c.slamFrom);
        EXPECT_NEAR(Height(crusher.AnimTransform), 2, 1e-3f);
        for (const TransformRef& part : crusher.AnimPartTransforms) EXPECT_NEAR(Z(part), 0.2f, 1e-3f);
        EXPECT_NEAR(crusher.ShadowTransform->localScale().x, 0.7f, 1e-3f);
        EXPECT_EQ(Plays("sound"), 0);
        std::vector<float> landings;
        float shakeAtLanding = 0;
        // This covers 8 rows in steps of 0.05: long enough to contain the whole slam of 3.6 rows,
        // and too short to reach the next one.
        for (int k = 1; k <= 160; ++k) {
            float d = c.slamFrom - 0.05f * static_cast<float>(k);
            PassAt(d);
            if (Plays("sound") > static_cast<int>(landings.size())) {
                landings.push_back(d);
                // Read in the very frame of the landing, since the expected strength depends on
                // the distance at that moment.
                shakeAtLanding = Shake();
            }
        }
        // An assertion that ends the test, because the lines below read the first landing and need
        // it to exist.
        ASSERT_EQ(landings.size(), 1u);
        EXPECT_LT(landings[0], c.slamFrom);
        EXPECT_GT(landings[0], c.slamTo);
        // The shake fades with distance and is gone at 20 rows. A landing 2 rows away asks for 0.5
        // * (1 - 2 / 20) = 0.45 before easing.
        EXPECT_NEAR(shakeAtLanding, Eased(0.5f * (1 - std::fabs(landings[0]) / 20)), 1e-4f);
        // Eight rows after the crest the next cycle has begun, and its first part is spent resting
        // at the bottom.
        EXPECT_EQ(Height(crusher.AnimTransform), 0);
        EXPECT_TRUE(Registered(2)) << "a crusher never finishes";
    }
}

TEST_F(LandingRoutinesTest, ACrusherSpinsSlowlyAtTheBottomAndLandsUnheardOfShakeFarBehind) {
    game::Tile& crusher = Obstacle(IntTrio(0, 0, 2), AnimType::CrusherFaller, 1);
    // Just after a landing the cycle starts again at the bottom: 50 degrees
    // a second.
    FrameOf(0.1f);
    // The slam ends at -2.07, so the new cycle has just begun. At 50 degrees a second a frame of
    // 0.1 seconds turns the part by 5 degrees.
    PassAt(-2.5f);
    EXPECT_NEAR(crusher.AltAnimTransform->localEulerAngles().y, 5, 1e-2f);
    // The next landing comes 24 rows later, more than 20 behind the ball: the
    // sound plays, the camera does not shake.
    for (int k = 1; k <= 500; ++k) PassAt(-2.5f - 0.05f * static_cast<float>(k));
    // The 500 steps reach -27.5, past the end of the next slam at -26.07. There the fading factor,
    // 1 - 26 / 20, has dropped below 0, so the shake stays at exactly 0.
    EXPECT_EQ(Plays("sound"), 1);
    EXPECT_EQ(Shake(), 0);
}

}  // namespace
