// The creatures and props: the skeleton pattern with its distances by kind,
// the members with distances of their own, the UFO's landing, the extending
// tile, the particle swarms, the level-9 take-back and the Christmas roller.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "RoutineFixture.h"
#include "numeric/EnumUtils.h"
#include "state/CameraControlShared.h"

namespace {

using AnimType = game::TileAnimator::AnimType;
using IntTrio = game::MathUtils::IntTrio;
using game::TileAnimator;

// Drives one registered tile at a time, or a few in one row, past the ball and checks what its
// routine does at each distance. A test dresses a tile and registers it through Creature, or by
// hand for the roller, then calls PassAt with falling distances, each call standing for one frame.
// Expectations read the clip's visibility and pose, the particles, the count of sounds and the
// camera shake. The animator, the play counts and the shake outlive a single pass, so a test that
// goes through several cases resets them before it registers the next tile.
class CreatureRoutinesTest : public test::RoutineFixture {
protected:
    // The clip name goes in as a one-element list, so the tile carries just the clip that the test
    // later asks about with IsPlaying.
    Parts Creature(IntTrio index, AnimType kind, std::string_view clip) {
        return DressedEntry(index, kind, {clip});
    }
    // Both halves matter: a clip that is merely hidden keeps its displaced pose. A test has to
    // displace the clip first, or the zero pose would prove nothing.
    static bool PutBack(const Parts& parts) {
        return !Shown(parts.clip) && Near(Pose(parts.clip), Vector3());
    }
};

// The distances of a show-play-reset creature: nothing from `returnAt`
// ahead; shown below `windowTo`; started below `playBelow` (and above
// `playFrom`); put back below `resetBelow`.
struct Distances {
    AnimType kind;
    // Each limit is exclusive: the routine acts below the number and not at it. windowTo equals
    // returnAt except for the three ghosts. playBelow may lie above windowTo, and then the window
    // decides when the clip can start.
    float returnAt, windowTo, playFrom, playBelow, resetBelow;
    std::string_view clip;
    // Whether starting the clip also plays the tile's sound. It is false for the UFO, which makes
    // its sound later, on landing.
    bool sound;
};

// Lies below each distance passed in this test, the lowest being -18.05, so as playFrom it means
// there is no lower limit.
constexpr float anywhere = -100;

TEST_F(CreatureRoutinesTest, EachKindShowsPlaysAndPutsBackAtItsOwnDistances) {
    // The skeleton's kinds by their four distances, and the members with
    // their own.
    const Distances cases[] = {
        {AnimType::EnemyWitchSoup, 15, 15, anywhere, 11, -8, "anim01", true},
        {AnimType::EnemySkeletonHand, 15, 15, anywhere, 5, -8, "anim01", true},
        {AnimType::EnemySkeletonR, 19, 19, anywhere, 18, -8, "anim01", true},
        {AnimType::EnemySkeletonL, 19, 19, anywhere, 18, -8, "anim01", true},
        {AnimType::EnemySkeleton2, 16, 16, anywhere, 15, -8, "anim01", true},
        {AnimType::EnemySkeleton1, 16, 16, anywhere, 15, -8, "anim01", true},
        {AnimType::EnemyGhostFormation1, 22, 22, anywhere, 20, -8, "anim01", true},
        {AnimType::EnemyGhostFormation2, 22, 22, anywhere, 20, -8, "anim01", true},
        {AnimType::EnemyPumpkinLantern, 11, 11, anywhere, 10, -8, "anim01", true},
        {AnimType::EnemyDoorClose, 19, 19, anywhere, 3, -8, "anim01", true},
        {AnimType::EnemyDoorOpen, 19, 19, anywhere, 3, -8, "anim01", true},
        {AnimType::SnowMan3D, 22, 22, anywhere, 10, -10, "anim01", true},
        {AnimType::EnemyChrisCard_Tree, 22, 22, anywhere, 10, -10, "anim01", true},
        {AnimType::EnemyChrisCard_Snowman, 22, 22, anywhere, 10, -10, "anim01", true},
        {AnimType::EnemyChrisCard_Spirit, 22, 22, anywhere, 10, -10, "anim01", true},
        {AnimType::EnemyChrisCard_GingerbreadMan, 22, 22, anywhere, 10, -10, "anim01", true},
        {AnimType::ChristmasMan3D, 22, 22, anywhere, 10, -10, "anim01", true},
        {AnimType::EnemyChrisCard_Reindeer, 22, 22, anywhere, 14, -10, "anim01", true},
        {AnimType::EnemyChrisCard_Environmental, 22, 22, anywhere, 9, -10, "anim01", true},
        {AnimType::EnemyChrisCard_SantaClaus, 22, 22, anywhere, 11, -10, "anim01", true},
        {AnimType::ChristmasTreeTo3D, 15, 15, anywhere, 14, -10, "anim01", true},
        {AnimType::ChristmasManTo3D, 22, 22, anywhere, 7, -10, "anim01", true},
        {AnimType::SnowManTo3D, 22, 22, anywhere, 7, -10, "anim01", true},
        {AnimType::CakeManToRight, 22, 22, anywhere, 12, -10, "anim01", true},
        {AnimType::CakeManTo3D, 22, 22, anywhere, 12, -10, "anim01", true},
        {AnimType::CakeManToLeft, 22, 22, anywhere, 12, -10, "anim01", true},
        {AnimType::JingleDoorRing, 22, 22, anywhere, 6, -14, "anim01", true},
        {AnimType::GiftBallnoon, 22, 22, anywhere, 8, -10, "anim01", true},
        {AnimType::RotateChristmasTree, 22, 22, anywhere, 15, -10, "anim01", true},
        {AnimType::EnemyRetroSnaker02, 20, 20, anywhere, 16, -8, "snake", true},
        {AnimType::EnemyRetroSnaker01, 20, 20, anywhere, 16, -8, "snake", true},
        {AnimType::EnemySnakerWallLeft, 20, 20, anywhere, 16, -8, "snake", true},
        {AnimType::EnemySnakerWallRight, 20, 20, anywhere, 16, -8, "snake", true},
        {AnimType::EnemySnakerFrontMove, 16, 16, anywhere, 16, -8, "snake", true},
        {AnimType::EnemySnakerCoiled01, 26, 26, anywhere, 25, -8, "snake", true},
        {AnimType::EnemySnakerRightMove, 15, 15, anywhere, 16, -8, "snake", true},
        {AnimType::EnemySnakerLeftMove, 15, 15, anywhere, 16, -8, "snake", true},
        {AnimType::EnemyRotateFourBlock, 20, 20, anywhere, 16, -8, "blocksRotate", false},
        {AnimType::EnemyMiracle, 17, 17, anywhere, 8, -8, "Sign", false},
        {AnimType::EnemyTombstone, 15, 15, anywhere, 10, -15, "anim01", false},
        {AnimType::EnemyGhost, 15, 8, anywhere, 7, -14, "anim01", true},
        {AnimType::EnemyGhostL, 15, 13, anywhere, 12, -16, "anim01", true},
        {AnimType::EnemyGhostR, 15, 13, anywhere, 12, -16, "anim01", true},
        {AnimType::EnemyPanda, 17, 17, 3, 17, -6, "Take 001", true},
        {AnimType::EnemyUFO, 15, 15, 3, 8, -18, "001", false},
    };
    // The step used to land just inside or just outside a limit. The limits themselves are passed
    // exactly, which tells a strict comparison from one that includes the limit.
    constexpr float e = 0.05f;
    for (const Distances& c : cases) {
        const std::string kind = game::EnumUtils::ToString(c.kind, false);
        // Registers the kind anew with its clip displaced and hidden, so that showing it and
        // putting it back both leave a visible change. The parts returned by an earlier call
        // belong to a registration that the reset has dropped, hence the reassignment at each use.
        auto fresh = [&] {
            TileAnimator::ResetForTests();
            ForgetPlays();
            Parts parts = Creature(IntTrio(0, 0, 2), c.kind, c.clip);
            Displace(parts);
            parts.clip->gameObject()->SetActive(false);
            return parts;
        };
        // Out of reach: at the return distance, and between the window's
        // top and it.
        Parts parts = fresh();
        PassAt(c.returnAt);
        // For EnemyGhost this passes 15 and then 8: at 8 it is already within the return distance,
        // but the window is still shut.
        if (c.windowTo < c.returnAt) PassAt(c.windowTo);
        EXPECT_FALSE(Shown(parts.clip)) << kind;
        // In the window, not yet started.
        float shownOnly = c.playBelow < c.windowTo ? (c.playBelow + c.windowTo) / 2 : c.playFrom - e;
        // Kinds that start as soon as they are shown have no such stretch and skip this block, as
        // EnemySnakerLeftMove does with 16 against a window of 15. EnemyWitchSoup is tried at (11
        // + 15) / 2 = 13. EnemyPanda starts at the window's top, so it is tried under its lower
        // limit instead, at 2.95.
        if (c.playBelow < c.windowTo || c.playFrom > anywhere) {
            parts = fresh();
            PassAt(shownOnly);
            EXPECT_TRUE(Shown(parts.clip)) << kind;
            EXPECT_FALSE(parts.clip->isPlaying()) << kind;
        }
        // Started once, just inside the play distance.
        parts = fresh();
        // The smaller of the two limits counts. EnemySnakerLeftMove may play below 16 but is shown
        // below 15, so it is tried at 14.95.
        float start = std::min(c.playBelow, c.windowTo) - e;
        PassAt(start);
        EXPECT_TRUE(Shown(parts.clip) && parts.clip->IsPlaying(c.clip)) << kind;
        EXPECT_EQ(Plays("sound"), c.sound ? 1 : 0) << kind;
        // A second frame within range must not start the clip again, which a second sound would
        // give away.
        PassAt(start - e);
        EXPECT_EQ(Plays("sound"), c.sound ? 1 : 0) << kind;
        // At the window's foot nothing, below the reset distance put back.
        Displace(parts);
        PassAt(-5);
        EXPECT_TRUE(Shown(parts.clip)) << kind;
        // Exactly at the reset distance the clip is still left alone; the put-back comes one small
        // step later.
        if (c.resetBelow < -5) {
            PassAt(c.resetBelow);
            EXPECT_TRUE(Shown(parts.clip)) << kind;
        }
        PassAt(c.resetBelow - e);
        EXPECT_TRUE(PutBack(parts)) << kind;
        // Putting the clip back does not finish the tile: its entry stays in the row.
        EXPECT_EQ(RowAt(0).Length(), 1) << kind;
    }
}

TEST_F(CreatureRoutinesTest, TilesOfOneRowStartOnConsecutiveFrames) {
    Parts first = Creature(IntTrio(0, 0, 1), AnimType::EnemyRetroSnaker01, "snake");
    Parts second = Creature(IntTrio(0, 0, 3), AnimType::EnemyRetroSnaker01, "snake");
    // Both tiles are shown in this frame, but the row lets one clip start per frame, and the first
    // registered goes first.
    PassAt(15);
    EXPECT_TRUE(first.clip->IsPlaying("snake"));
    EXPECT_TRUE(Shown(second.clip) && !second.clip->isPlaying());
    // The distance hardly changes, so it is the new frame, and not a nearer ball, that lets the
    // second tile start.
    PassAt(14.9f);
    EXPECT_TRUE(second.clip->IsPlaying("snake"));
    // One sound for each start. A first tile that started again in the second frame would make it
    // three.
    EXPECT_EQ(Plays("sound"), 2);
}

TEST_F(CreatureRoutinesTest, OnlyTheSkeletonAsksWhetherTheTileHasASound) {
    Parts skeleton = Creature(IntTrio(0, 0, 1), AnimType::EnemyWitchSoup, "anim01");
    Parts snake = Creature(IntTrio(0, 0, 3), AnimType::EnemyRetroSnaker01, "snake");
    TileOf(IntTrio(0, 0, 1)).HasAudio = false;
    TileOf(IntTrio(0, 0, 3)).HasAudio = false;
    // At 10 rows both kinds are within their play distances, 11 and 16. Two frames are passed
    // because tiles of one row can start on consecutive ones.
    PassAt(10);
    PassAt(9.9f);
    EXPECT_TRUE(skeleton.clip->IsPlaying("anim01") && snake.clip->IsPlaying("snake"));
    EXPECT_EQ(Plays("sound"), 0);
    // The snake's sound call reports the missing sound; the skeleton made none.
    EXPECT_EQ(log.Count(engine::LogSeverity::Info, "PlaySound() on a tile WITHOUT"), 1);

    // A sound without an audio player is not played either.
    TileAnimator::ResetForTests();
    ForgetPlays();
    // The log is emptied as well, so that the last count covers the tile without a player and
    // nothing from the first half.
    log.Clear();
    Parts silent = Creature(IntTrio(0, 0, 2), AnimType::EnemyWitchSoup, "anim01");
    // HasAudio is left as the fixture set it, so here it is the empty player alone that keeps the
    // skeleton quiet. It has to test for this before the sound call, which would otherwise log a
    // message.
    TileOf(IntTrio(0, 0, 2)).AudioPlayer = {};
    PassAt(10);
    EXPECT_TRUE(silent.clip->IsPlaying("anim01"));
    EXPECT_EQ(Plays("sound"), 0);
    EXPECT_EQ(log.Count(engine::LogSeverity::Info, "No Audio Player attached"), 0);
}

TEST_F(CreatureRoutinesTest, APandaFirstMetWithinThreeRowsNeverPlays) {
    Parts panda = Creature(IntTrio(0, 0, 2), AnimType::EnemyPanda, "Take 001");
    // A panda starts between 17 and 3 rows, both exclusive. At exactly 3 it is inside the window
    // and so is shown, but it has already missed its start, and coming nearer does not make up for
    // it.
    PassAt(3);
    PassAt(1);
    EXPECT_TRUE(Shown(panda.clip));
    EXPECT_FALSE(panda.clip->isPlaying());
    EXPECT_EQ(Plays("sound"), 0);
}

TEST_F(CreatureRoutinesTest, TheUfoLandsOnceWithItsSoundAndAShakeOnlyAfterItsClipStarted) {
    Parts ufo = Creature(IntTrio(0, 0, 2), AnimType::EnemyUFO, "001");
    // The UFO's clip starts between 8 and 3 rows without a sound.
    PassAt(5);
    EXPECT_TRUE(ufo.clip->IsPlaying("001"));
    EXPECT_EQ(Plays("sound"), 0);
    PassAt(3);
    EXPECT_EQ(Plays("sound"), 0);
    // The landing comes below 3 rows, not at 3. It asks for a shake of 0.4, which the easing turns
    // into sin((0.4 - 1) * pi / 2) + 1 = 0.19098.
    PassAt(2.9f);
    EXPECT_EQ(Plays("sound"), 1);
    // 0.4, eased in.
    EXPECT_NEAR(game::shared::CameraControl::shakePercent, 0.19098f, 1e-4f);
    // Still below 3 rows, but the landing has been spent, so the count stays at one.
    PassAt(2);
    EXPECT_EQ(Plays("sound"), 1);

    TileAnimator::ResetForTests();
    ForgetPlays();
    // The shake is shared static state, left over from the landing above. It is cleared by hand so
    // that the last check can read exactly 0.
    game::shared::CameraControl::shakePercent = 0;
    Creature(IntTrio(0, 0, 2), AnimType::EnemyUFO, "001");
    // First met below 3 rows, this UFO is too near to start its clip, and without a started clip
    // there is no landing, sound or shake.
    PassAt(2.5f);
    PassAt(2);
    EXPECT_EQ(Plays("sound"), 0);
    EXPECT_EQ(game::shared::CameraControl::shakePercent, 0);
}

TEST_F(CreatureRoutinesTest, TheExtendingTileReachesFurtherInWorldTwentyAndLightsItsPartsOnce) {
    struct Case {
        int world;
        float firstPlay;  // the first of the frames 4.9, 4, 2.6, 2.4 that starts the clip
    };
    // World 20 starts the clip below 5 rows: not at 5, but at 4.9. World 21 waits until somewhere
    // between 2.6 and 2.4.
    for (Case c : {Case{20, 4.9f}, Case{21, 2.4f}}) {
        TileAnimator::ResetForTests();
        ForgetPlays();
        game::shared::GameManager::SetWorldNum(c.world);
        Parts tile = Creature(IntTrio(0, 0, 2), AnimType::EnemyExtendTile, "Take 001");
        game::Tile& board = TileOf(IntTrio(0, 0, 2));
        auto a = engine::GameObject::Create("tx_shensuo", tile.addition);
        auto b = engine::GameObject::Create("tx_shensuo", tile.addition);
        a->SetActive(false);
        b->SetActive(false);
        // The empty entry in the middle checks that a missing part is skipped and that the one
        // after it is still reached.
        board.extendPartices = {a, {}, b};
        PassAt(5);
        EXPECT_FALSE(tile.clip->isPlaying());
        for (float d : {4.9f, 4.0f, 2.6f, 2.4f}) {
            PassAt(d);
            // From its first frame on the clip must keep playing. In world 21 the four frames give
            // false, false, false, true; in world 20 they are all true.
            EXPECT_EQ(tile.clip->IsPlaying("Take 001"), d <= c.firstPlay) << c.world << " " << d;
        }
        // World 20 spends four frames within reach and still makes one sound.
        EXPECT_EQ(Plays("sound"), 1);
        // Its clip part is never shown by the routine.
        EXPECT_FALSE(Shown(tile.clip));
        PassAt(1);
        EXPECT_FALSE(a->activeSelf());
        PassAt(0.5f);
        EXPECT_TRUE(a->activeSelf() && b->activeSelf());
        // Switching a part off by hand shows that lighting happens once: the next frame in range
        // leaves it dark.
        a->SetActive(false);
        PassAt(0.4f);
        EXPECT_FALSE(a->activeSelf());
        PassAt(-8);
        EXPECT_TRUE(b->activeSelf());
        PassAt(-8.1f);
        EXPECT_FALSE(b->activeSelf());
        // Switching off is not done once like the lighting. Behind 8 rows a part that was turned
        // on again goes dark in the next frame.
        b->SetActive(true);
        PassAt(-9);
        EXPECT_FALSE(b->activeSelf());
        EXPECT_FALSE(Shown(tile.clip));
    }
    // Its parts stay off when its clip never started.
    TileAnimator::ResetForTests();
    Parts late = Creature(IntTrio(0, 0, 2), AnimType::EnemyExtendTile, "Take 001");
    auto part = engine::GameObject::Create("tx_shensuo", late.addition);
    part->SetActive(false);
    TileOf(IntTrio(0, 0, 2)).extendPartices = {part};
    // This is near enough to light the parts, but no earlier frame has started the clip, and
    // lighting depends on that start.
    PassAt(0.5f);
    EXPECT_FALSE(part->activeSelf());
}

TEST_F(CreatureRoutinesTest, SwarmsOfARowStartTogetherAndStopBehindFifteenRows) {
    for (AnimType kind : {AnimType::EnemyBatSwarm, AnimType::Fireworks, AnimType::Enemy_1040_Level87}) {
        TileAnimator::ResetForTests();
        ForgetPlays();
        Parts first = Creature(IntTrio(0, 0, 1), kind, "Take 001");
        Parts second = Creature(IntTrio(0, 0, 3), kind, "Take 001");
        PassAt(10);
        EXPECT_FALSE(Emitting(first));
        // Both swarms start in the same frame, unlike the clips, which take turns within a row.
        PassAt(9.9f);
        EXPECT_TRUE(Emitting(first) && Emitting(second));
        EXPECT_EQ(Plays("sound"), 2);
        PassAt(-15);
        EXPECT_TRUE(Emitting(first));
        PassAt(-15.1f);
        EXPECT_FALSE(Emitting(first) || Emitting(second));
        // Turned on again by hand, the particles are switched off by the next frame, so the stop
        // repeats for as long as the tile is behind. It makes no further sound.
        first.particles->gameObject()->SetActive(true);
        PassAt(-16);
        EXPECT_FALSE(first.particles->gameObject()->activeSelf());
        EXPECT_EQ(Plays("sound"), 2);
    }
}

TEST_F(CreatureRoutinesTest, TheTakeBackClimbsAFixedStepAFrameForNineFrames) {
    Parts parts = Creature(IntTrio(0, 0, 2), AnimType::EnemyLv9TakeBack, "Take 001");
    parts.addition->SetLocalPosition(Vector3(0.5f, 0.25f, -1));
    PassAt(4);
    EXPECT_EQ(parts.addition->localPosition().z, -1);
    // Long and short frames alike.
    for (int frame = 1; frame <= 12; ++frame) {
        // The frame time alternates between 0.2 and 0.01 seconds. A step scaled by time would miss
        // the expected end position.
        FrameOf(frame % 2 ? 0.2f : 0.01f);
        PassAt(3.9f - 0.01f * static_cast<float>(frame));
        // From -1 to 0.35 in nine frames is 0.15 a frame. Eight steps would make exactly 0.2 on
        // paper, but the float sum must still be under it here, and a ninth step follows.
        if (frame == 8) {
            EXPECT_LT(parts.addition->localPosition().z, 0.2f);
        }
    }
    // Twelve frames were passed, three more than the climb needs, so a climb that did not stop
    // would end above 0.35.
    EXPECT_NEAR(parts.addition->localPosition().z, 0.35f, 1e-5f);
    EXPECT_TRUE(
        Near(parts.addition->localPosition(), Vector3(0.5f, 0.25f, parts.addition->localPosition().z)));
}

TEST_F(CreatureRoutinesTest, TheChristmasRollerPacesAndRollsAsARollerDoes) {
    // Builds both rollers alike, with the tile's own ground as the slider and a separate part to
    // roll. The kind and the row are then the only differences between them.
    auto roller = [&](IntTrio index, AnimType kind) -> game::Tile& {
        game::Tile& tile = GroundTile(index);
        tile.SliderTransform = tile.GeoTransform();
        tile.AltAnimTransform = PartOf(tile, "altAnim");
        TileAnimator::Add(index, kind, Tri(false), Direction::Right);
        return tile;
    };
    game::Tile& christmas = roller(IntTrio(0, 3, 2), AnimType::ChristmasManRoller);
    game::Tile& plain = roller(IntTrio(0, 4, 2), AnimType::Roller);
    // Row 3 at 6.3 rows ahead and row 4 at 6.3 rows ahead in turn.
    PassAt(6.3f, 3);
    // The first roller's pose is copied before the other row is passed, so the comparison does not
    // depend on what that second pass does.
    engine::Vector3 slid = christmas.SliderTransform->localPosition();
    engine::Quaternion rolled = christmas.AltAnimTransform->localRotation();
    PassAt(6.3f, 4);
    EXPECT_TRUE(Near(slid, plain.SliderTransform->localPosition()));
    EXPECT_LT(Quaternion::Angle(rolled, plain.AltAnimTransform->localRotation()), 0.1f);
    // Two rollers that never turned would also agree, so the roll must differ from rest by more
    // than a degree.
    EXPECT_GT(Quaternion::Angle(rolled, Quaternion::identity()), 1);
}

}  // namespace
