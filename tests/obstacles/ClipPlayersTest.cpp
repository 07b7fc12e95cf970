/*
 * Puts dressed tiles through the clip players of TileAnimator and checks what becomes of their
 * parts as the ball moves past. A test dresses a tile, registers it with TileAnimator::Add, then
 * either runs a whole pass with PassAt or calls one player through CallAt at a distance in rows,
 * positive while the tile is ahead and negative once it is behind. Visibility, playback, pose,
 * sounds and particles are read after each call, so the order of the distances matters: what a
 * player has already done carries over to the next. The registry is static, which is why tests
 * that loop over cases reset it between them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ClipPlayerFixture.h"
#include "engine/core/Time.h"
#include "obstacles/ClipSettings.h"
#include "state/CameraControlShared.h"

namespace {

using AnimType = game::TileAnimator::AnimType;
using IntTrio = game::MathUtils::IntTrio;
using engine::Vector3;
using game::TileAnimator;

// Tiles dressed without a list of clips are expected to hold a clip of this name, so most checks
// of playback ask for it.
constexpr std::string_view take = "Take 001";

class ClipPlayersTest : public test::ClipPlayerFixture {
protected:
    // The distances, in steps of half a row from 30 rows ahead to 40
    // behind, at which the part is first shown, its clip first plays and the
    // part is first put back (hidden at local zero) after being shown; 99 for
    // never.
    struct Sweep {
        // The sweep runs from 30 down to -40, so 99 can't be mistaken for a distance that was
        // really met.
        float shown = 99;
        float playing = 99;
        float putBack = 99;
    };
    // Runs one tile past the ball and notes the first distance of each event. The tile must be
    // freshly registered, since a start that was already spent would leave playing at 99.
    Sweep SweepThrough(const Parts& parts, std::string_view clipName) {
        Sweep sweep;
        // Halves are exact in binary floating point, so the recorded distances can be compared
        // with EXPECT_EQ. A strict limit of 7 shows up as 6.5, the first step below it.
        for (float d = 30; d >= -40; d -= 0.5f) {
            // Read before the pass, because a put-back is the change from shown to hidden; a part
            // that is still hidden far ahead must not count as one.
            bool wasShown = Shown(parts.clip);
            // Moved off zero before every pass, so that a zero pose at the put-back can only come
            // from the player and not from a part that never moved.
            parts.clip->transform()->SetLocalPosition(Vector3(0, 0, 2));
            PassAt(d);
            if (Shown(parts.clip) && sweep.shown == 99) sweep.shown = d;
            if (parts.clip->IsPlaying(clipName) && sweep.playing == 99) sweep.playing = d;
            if (wasShown && !Shown(parts.clip) && sweep.putBack == 99) {
                sweep.putBack = d;
                EXPECT_EQ(Pose(parts.clip), Vector3()) << d;
            }
        }
        return sweep;
    }
};

// The pairs 18 and 17.9, 10 and 9.9, -15 and -15.1 bracket each limit and show that all three are
// strict: at exactly 18 the part is still hidden, at exactly -15 it is not yet put back.
TEST_F(ClipPlayersTest, TheUsualSetShowsStartsAndPutsBackAtItsEdges) {
    // Enemy_1043_Level89 plays with its sound, Enemy_1045_Level89 without.
    for (AnimType kind : {AnimType::Enemy_1043_Level89, AnimType::Enemy_1045_Level89}) {
        TileAnimator::ResetForTests();
        // Sound counts add up over passes. Without this the second kind, which expects none, would
        // still see the sound of the first.
        ForgetPlays();
        Board(1);
        Parts parts = Dress(IntTrio(0, 0, 2));
        TileAnimator::Add(IntTrio(0, 0, 2), kind);
        int sounds = kind == AnimType::Enemy_1043_Level89 ? 1 : 0;
        struct Step {
            float d;
            bool shown;
            bool playing;
        };
        // Ordered from far ahead to behind, as each step builds on the one before: the clip
        // started at 9.9 is expected to be playing still at -3 and -15.
        const Step steps[] = {{18, false, false}, {17.9f, true, false}, {10, true, false},
                              {9.9f, true, true}, {-3, true, true},     {-15, true, true}};
        for (const Step& step : steps) {
            PassAt(step.d);
            EXPECT_EQ(Shown(parts.clip), step.shown) << step.d;
            EXPECT_EQ(parts.clip->IsPlaying(take), step.playing) << step.d;
            // The count stays at one for the later steps as well, so this also proves that the
            // sound is not repeated while the clip runs.
            EXPECT_EQ(Plays("sound"), step.playing ? sounds : 0) << step.d;
            // Between -3 and -15 rows the part is left as its clip posed it.
            parts.clip->transform()->SetLocalPosition(Vector3(0, 0, 2));
        }
        EXPECT_EQ(Pose(parts.clip), Vector3(0, 0, 2));
        PassAt(-15.1f);
        EXPECT_FALSE(Shown(parts.clip));
        EXPECT_EQ(Pose(parts.clip), Vector3());
        // The start is once per registration.
        PassAt(5);
        // At 5 rows the tile is inside its start range again, yet no second sound is heard. The
        // entry also stays registered after its put-back.
        EXPECT_EQ(Plays("sound"), sounds);
        EXPECT_EQ(TileAnimator::Row(0).Length(), 1);
    }
}

// Each expected value is the first half step past a limit, not the limit itself. EnemyBee has the
// limits 13, 7 and -10 in its setting, which the sweep sees as 12.5, 6.5 and -10.5.
TEST_F(ClipPlayersTest, KindsShowStartAndPutBackAtTheirOwnDistances) {
    struct Case {
        AnimType kind;
        int world;
        float shown;
        float playing;
        float putBack;
    };
    // EnemyGamePad is the odd one, with -13 and not -13.5: the end of its window is exclusive, and
    // its reset distance of -5 is long past by then, so the part goes back at exactly -13.
    const Case cases[] = {
        {AnimType::EnemyBee, 1, 12.5f, 6.5f, -10.5f},
        // Its reset distance lies inside its window: put back as soon as the
        // row leaves the window.
        {AnimType::EnemyGamePad, 1, 19.5f, 12.5f, -13},
        {AnimType::EnemyLv25CubeLive, 1, 17.5f, 9.5f, -15.5f},
        // Starts only between 0 and 3 rows behind the ball.
        {AnimType::EnemyLv26DaDiShuLife, 1, 17.5f, -0.5f, -20.5f},
        {AnimType::Enemy_926_Level77_maotouyingR, 77, 17.5f, 2.5f, -15.5f},
        {AnimType::Enemy_938_Level77_shangqiangR, 77, 17.5f, 6.5f, -25.5f},
        {AnimType::Enemy_885_Level75_Ldown0, 75, 17.5f, 2.5f, -15.5f},
        {AnimType::Enemy_885_Level75_Ldown0, 76, 17.5f, 5.5f, -15.5f},
        {AnimType::Enemy_771_Level63_hezi, 63, 17.5f, 9.5f, -15.5f},
        {AnimType::Enemy_771_Level63_hezi, 64, 17.5f, 7.5f, -15.5f},
    };
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        Board(1);
        // Set before the sweep because some kinds pick their start distance by world:
        // Enemy_771_Level63_hezi starts below 10 rows in world 63 but below 8 in world 64, hence
        // 9.5 and 7.5.
        game::shared::GameManager::SetWorldNum(c.world);
        const game::ClipSetting* setting = game::ClipSettings::Find(c.kind);
        // Fatal on purpose, as the setting is dereferenced right after to name the clip the tile
        // is dressed with.
        ASSERT_NE(setting, nullptr);
        Parts parts = Dress(IntTrio(0, 0, 2), {setting->animName});
        TileAnimator::Add(IntTrio(0, 0, 2), c.kind);
        Sweep sweep = SweepThrough(parts, setting->animName);
        std::string name = game::EnumUtils::ToString(c.kind, false) + " in world " + std::to_string(c.world);
        EXPECT_EQ(sweep.shown, c.shown) << name;
        EXPECT_EQ(sweep.playing, c.playing) << name;
        EXPECT_EQ(sweep.putBack, c.putBack) << name;
    }
}

TEST_F(ClipPlayersTest, APartWithTheCannonResetKindKeepsItsPoseWhenPutBack) {
    for (AnimType resetKind : {AnimType::TeslaSlider, AnimType::EnemyLv32Cannon}) {
        Parts parts = Dress(IntTrio(0, 0, 2));
        TileAnimator::Add(IntTrio(0, 0, 2), AnimType::Wyrm);
        // Calling the player directly lets the reset kind vary while all else stays equal. The
        // four numbers are where the part shows (18), where its window ends (-3), where the clip
        // starts (10) and where the part is put back (-15).
        auto play = [&] { TileAnimator::AnimatorPlay(0, 0, 18, -3, 10, -15, take, false, resetKind); };
        CallAt(9, play);
        // A pose that is neither zero nor the one used elsewhere, so the check after the put-back
        // can tell a kept pose from a cleared one.
        parts.clip->transform()->SetLocalPosition(Vector3(1, 0, 2));
        CallAt(-16, play);
        EXPECT_FALSE(Shown(parts.clip));
        EXPECT_EQ(Pose(parts.clip), resetKind == AnimType::EnemyLv32Cannon ? Vector3(1, 0, 2) : Vector3());
        TileAnimator::ResetForTests();
    }
}

TEST_F(ClipPlayersTest, TwoTilesOfARowStartOnConsecutiveFramesInRowOrder) {
    Parts first = Dress(IntTrio(0, 0, 1));
    Parts second = Dress(IntTrio(0, 0, 3));
    TileAnimator::Add(IntTrio(0, 0, 1), AnimType::Enemy_1045_Level89);
    TileAnimator::Add(IntTrio(0, 0, 3), AnimType::Enemy_1045_Level89);
    // Both tiles are within 10 rows here, but a row gives out one start per frame. The second tile
    // is already shown and has to wait for the next pass to play.
    PassAt(9);
    EXPECT_TRUE(first.clip->IsPlaying(take));
    EXPECT_FALSE(second.clip->IsPlaying(take));
    EXPECT_TRUE(Shown(second.clip));
    PassAt(8.9f);
    EXPECT_TRUE(second.clip->IsPlaying(take));
}

TEST_F(ClipPlayersTest, TheRestorePassRestartsClipsOnlyFromSixRowsAhead) {
    // Rows 0 and 2: with the ball so that row 0 lies 5 ahead, row 2 lies 7.
    Parts near = Dress(IntTrio(0, 0, 2));
    Parts far = Dress(IntTrio(0, 2, 2));
    TileAnimator::Add(IntTrio(0, 0, 2), AnimType::Enemy_1045_Level89);
    TileAnimator::Add(IntTrio(0, 2, 2), AnimType::Enemy_1045_Level89);
    // Row 2 lies two rows further on, so it is at exactly 10 now, which is not yet below its start
    // limit. The next pass brings it to 9.5 and starts it. Two passes are needed for both clips to
    // run.
    PassAt(8);
    PassAt(7.5f);  // the second row comes within 10 rows
    // Both clips have to be running before their times are set, or the restart could not be told
    // from an ordinary first start.
    ASSERT_TRUE(near.clip->IsPlaying(take) && far.clip->IsPlaying(take));
    (*near.clip)[take]->time = 0.5f;
    (*far.clip)[take]->time = 0.5f;
    // A request that one pass uses up: the flag is expected to be false again afterwards. Row 0 at
    // 5 rows keeps its time of 0.5, while row 2 at 7 rows goes back to 0 and plays on.
    game::shared::GameManager::restoreAnimInSitu = true;
    PassAt(5);
    EXPECT_FLOAT_EQ((*near.clip)[take]->time, 0.5f);
    EXPECT_FLOAT_EQ((*far.clip)[take]->time, 0);
    EXPECT_TRUE(far.clip->IsPlaying(take));
    EXPECT_FALSE(game::shared::GameManager::restoreAnimInSitu);
}

TEST_F(ClipPlayersTest, AnEmptyClipNameShowsThePartAndStillTakesTheRowsStart) {
    Parts parts = Dress(IntTrio(0, 0, 2));
    Dress(IntTrio(0, 0, 3));
    TileAnimator::Add(IntTrio(0, 0, 2), AnimType::BeanLv28BasketballStandsLeft);
    TileAnimator::Add(IntTrio(0, 0, 3), AnimType::BeanLv28BasketballStandsLeft);
    // The ball is placed and the tiles are animated by hand, without PassAt, so that the IsPlayed
    // flag of the row can be read between its two tiles, before OnRowEnd is called.
    BallAt(9);
    TileAnimator::AnimateTile(0, 0);
    EXPECT_TRUE(Shown(parts.clip));
    EXPECT_FALSE(parts.clip->isPlaying());
    EXPECT_TRUE(TileAnimator::Row(0).IsPlayed);
    // The other tile of the row found the start taken: its latch is unspent.
    TileAnimator::AnimateTile(0, 1);
    TileAnimator::Row(0).OnRowEnd();
    // Index 1 is the second tile in the row. Having found the start taken, it must have no cycle
    // recorded, which leaves it free to start on a later frame.
    EXPECT_EQ(TileAnimator::Row(0).GetCyclePure(1), std::nullopt);
}

TEST_F(ClipPlayersTest, Play2ShowsThePartOnlyAtItsStartAndOnlyHidesItAfterwards) {
    Parts parts = Dress(IntTrio(0, 0, 2));
    TileAnimator::Add(IntTrio(0, 0, 2), AnimType::Wyrm);
    auto play = [] { TileAnimator::AnimatorPlay2(0, 0, 18, -3, 10, -15, take, true, AnimType::TeslaSlider); };
    // 15 rows is inside the show distance of 18, where AnimatorPlay would already show the part.
    // This player waits for the start distance of 10.
    CallAt(15, play);
    EXPECT_FALSE(Shown(parts.clip));
    CallAt(9, play);
    EXPECT_TRUE(Shown(parts.clip));
    EXPECT_TRUE(parts.clip->IsPlaying(take));
    EXPECT_EQ(Plays("sound"), 1);
    // Switched off by hand to prove that later calls don't show the part again: at 5 rows it is
    // still in range, but its start is spent.
    parts.clip->gameObject()->SetActive(false);
    CallAt(5, play);
    EXPECT_FALSE(Shown(parts.clip));
    parts.clip->gameObject()->SetActive(true);
    // The pose is moved off zero to show that this player hides the part without putting it back,
    // unlike AnimatorPlay with the same reset kind.
    parts.clip->transform()->SetLocalPosition(Vector3(0, 0, 2));
    CallAt(-16, play);
    EXPECT_FALSE(Shown(parts.clip));
    EXPECT_EQ(Pose(parts.clip), Vector3(0, 0, 2));
}

TEST_F(ClipPlayersTest, Play3HidesTheParticlesWithThePart) {
    Parts parts = Dress(IntTrio(0, 0, 2));
    // Switched on by hand, so the check at 9 rows shows that the start leaves the particles alone,
    // and the one at -16 that the player itself turned them off.
    parts.particles->gameObject()->SetActive(true);
    TileAnimator::Add(IntTrio(0, 0, 2), AnimType::Wyrm);
    auto play = [] {
        TileAnimator::AnimatorPlay3(0, 0, 18, -3, 10, -15, take, false, AnimType::TeslaSlider);
    };
    CallAt(9, play);
    EXPECT_TRUE(parts.clip->IsPlaying(take));
    EXPECT_TRUE(parts.particles->gameObject()->activeSelf());
    CallAt(-16, play);
    EXPECT_FALSE(Shown(parts.clip));
    EXPECT_FALSE(parts.particles->gameObject()->activeSelf());
}

TEST_F(ClipPlayersTest, OnlyTheClipStartersLeaveAHiddenTileAlone) {
    struct Case {
        const char* player;
        std::function<void()> call;
        // True when the player must not show the part of a tile marked hidden; the expected
        // visibility is the negation of this.
        bool leftAlone;
    };
    const AnimType neutral = AnimType::TeslaSlider;
    const Case cases[] = {
        {"AnimatorPlay", [&] { TileAnimator::AnimatorPlay(0, 0, 18, -3, 10, -15, take, false, neutral); },
         true},
        {"AnimatorPlay2", [&] { TileAnimator::AnimatorPlay2(0, 0, 18, -3, 10, -15, take, false, neutral); },
         true},
        {"AnimatorPlay3", [&] { TileAnimator::AnimatorPlay3(0, 0, 18, -3, 10, -15, take, false, neutral); },
         true},
        {"AnimatorPlayByZhuzi",
         [&] { TileAnimator::AnimatorPlayByZhuzi(0, 0, 18, -3, 10, -15, take, false, neutral); }, true},
        {"AnimatorPlayShakeCamerastatic",
         [&] { TileAnimator::AnimatorPlayShakeCamerastatic(0, 0, 18, -3, 10, -15, take, false, neutral); },
         false},
        {"AnimatorPlayCreatReset",
         [&] { TileAnimator::AnimatorPlayCreatReset(0, 0, 18, -3, 10, -15, take, false); }, false},
        {"AnimatorPlayParticle2", [&] { TileAnimator::AnimatorPlayParticle2(0, 0, 18, -3, 10, -15, take); },
         false},
        {"NotPlayAnimation", [&] { TileAnimator::NotPlayAnimation(0, 0, 18, -3, -15); }, false},
    };
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        Board(1);
        Parts parts = Dress(IntTrio(0, 0, 2));
        TileOf(IntTrio(0, 0, 2)).IsHidden = true;
        TileAnimator::Add(IntTrio(0, 0, 2), AnimType::Wyrm);
        // 9 rows is below both the show and the start distance. AnimatorPlay2 needs the latter,
        // since it shows nothing before its start and would otherwise pass here for the wrong
        // reason.
        CallAt(9, c.call);
        EXPECT_EQ(Shown(parts.clip), !c.leftAlone) << c.player;
    }
}

TEST_F(ClipPlayersTest, TheStaticShakeStartsInsideItsWindowAndShakesOnceAfterIt) {
    namespace camera = game::shared;
    struct Case {
        float firstMet;
        float starts;
        float shakes;
    };
    // Start distance 7: the clip starts between 7 and 4 rows ahead and the
    // camera shakes once nearer than 4; a row first met nearer than 4 does
    // neither.
    const Case cases[] = {{12, 6.5f, 3.5f}, {5, 5, 3.5f}, {3.5f, 99, 99}};
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        Board(1);
        Parts parts = Dress(IntTrio(0, 0, 2));
        TileAnimator::Add(IntTrio(0, 0, 2), AnimType::Wyrm);
        float starts = 99;
        float shakes = 99;
        int shakeCount = 0;
        for (float d = c.firstMet; d >= -2; d -= 0.5f) {
            // Cleared before each call, so that a positive value afterwards belongs to this call
            // alone and the shakes can be counted.
            camera::CameraControl::shakePercent = 0;
            CallAt(d, [] {
                TileAnimator::AnimatorPlayShakeCamerastatic(0, 0, 18, -3, 7, -15, "Take 001", false,
                                                            AnimType::EnemyLv32Cannon);
            });
            if (parts.clip->IsPlaying(take) && starts == 99) starts = d;
            if (camera::CameraControl::shakePercent > 0) {
                ++shakeCount;
                if (shakes == 99) shakes = d;
            }
        }
        EXPECT_EQ(starts, c.starts) << c.firstMet;
        EXPECT_EQ(shakes, c.shakes) << c.firstMet;
        // Derived from the expected distance: 99 means no shake at all, anything else exactly one
        // over the whole approach.
        EXPECT_EQ(shakeCount, c.shakes == 99 ? 0 : 1) << c.firstMet;
    }
}

TEST_F(ClipPlayersTest, CreationResetRewindsStartsCleanlyAndFreezesAtTheBall) {
    for (bool byDikuai : {false, true}) {
        TileAnimator::ResetForTests();
        Board(1);
        Parts parts = Dress(IntTrio(0, 0, 2));
        TileAnimator::Add(IntTrio(0, 0, 2), AnimType::Wyrm);
        auto play = [byDikuai] {
            if (byDikuai)
                TileAnimator::AnimatorPlayCreatResetByDikuai(0, 0, 18, -3, 10, -15, take, false);
            else
                TileAnimator::AnimatorPlayCreatReset(0, 0, 18, -3, 10, -15, take, false);
        };
        // Held by reference, so the checks below see what the player writes to the speed and time
        // of the clip.
        engine::AnimationState& state = *(*parts.clip)[take];
        // Left mid-clip by an earlier use: back at its first pose before it
        // comes into view.
        parts.clip->Play(take);
        state.setNormalizedTime(0.5f);
        // 20 rows is beyond the show distance of 18, which is where the rewind happens. A clip
        // left at half its length is stopped at time 0 before the part can be seen.
        CallAt(20, play);
        EXPECT_FLOAT_EQ(state.normalizedTime(), 0);
        EXPECT_FALSE(parts.clip->isPlaying());

        CallAt(9.5f, play);
        EXPECT_TRUE(parts.clip->IsPlaying(take));
        EXPECT_FLOAT_EQ(state.speed, 1);
        CallAt(0.5f, play);
        EXPECT_FLOAT_EQ(state.speed, 1);
        // The ball reaches the row at distance 0. AnimatorPlayCreatReset holds the clip there by
        // setting its speed to 0, while the ByDikuai player lets it run on at 1.
        CallAt(0, play);
        EXPECT_FLOAT_EQ(state.speed, byDikuai ? 1 : 0) << byDikuai;
        // The freeze is once per registration.
        state.speed = 2;
        CallAt(-1, play);
        EXPECT_FLOAT_EQ(state.speed, 2);

        state.setNormalizedTime(0.5f);
        // Just past the put-back distance of -15. The clip is rewound and stopped as well as
        // hidden, so the tile is ready for its next use.
        CallAt(-15.5f, play);
        EXPECT_FLOAT_EQ(state.normalizedTime(), 0);
        EXPECT_FALSE(parts.clip->isPlaying());
        EXPECT_FALSE(Shown(parts.clip));
    }
}

TEST_F(ClipPlayersTest, ParticlePlayersStageTheirShowBurstAndHide) {
    struct Step {
        float d;
        bool shown;
        // Whether this very call emits particles, not whether any are left over from an earlier
        // step.
        bool burst;
    };
    struct Case {
        const char* name;
        bool simple;
        std::vector<Step> steps;
    };
    // A tile met beyond its range is shown first and bursts once on entering. The simple player
    // shows its particles only while the tile is still far off, so one first met at 10 rows stays
    // off for good.
    const Case cases[] = {
        // Shown beyond 18, one burst and play within, hidden behind -5.
        {"met beyond", false, {{20, true, false}, {10, true, true}, {9, true, false}, {-6, false, false}}},
        // Met inside its range: it bursts on two frames running.
        {"met inside", false, {{10, true, true}, {9, true, true}, {8, true, false}}},
        // The particle system alone, at its own distances.
        {"simple", true, {{20, true, false}, {16, true, false}, {10, true, true}, {-16, false, false}}},
        {"simple met inside", true, {{10, false, false}, {-16, false, false}}},
    };
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        Board(1);
        Parts parts = Dress(IntTrio(0, 0, 2));
        parts.addition->gameObject()->SetActive(true);
        TileAnimator::Add(IntTrio(0, 0, 2), AnimType::Wyrm);
        for (const Step& step : c.steps) {
            // Emptied before each call, so the count afterwards is the burst of this step alone: 4
            // for one burst, 0 for none.
            parts.particles->ClearParticles();
            CallAt(step.d, [&] {
                if (c.simple)
                    TileAnimator::AnimatorPlayParticle(0, 0);
                else
                    TileAnimator::AnimatorPlayParticle2(0, 0, 18, -3, 10, -5, take);
            });
            EXPECT_EQ(parts.particles->gameObject()->activeSelf(), step.shown) << c.name << " at " << step.d;
            EXPECT_EQ(parts.particles->particleCount(), step.burst ? 4 : 0) << c.name << " at " << step.d;
            if (!c.simple) {
                EXPECT_EQ(Shown(parts.clip), step.shown) << c.name << " at " << step.d;
                if (step.burst) {
                    EXPECT_TRUE(parts.clip->IsPlaying(take)) << c.name << " at " << step.d;
                }
            }
        }
    }
}

TEST_F(ClipPlayersTest, NoAnimationSwitchesTheAdditionOnOnceAndOffBehindTheReset) {
    Parts parts = Dress(IntTrio(0, 0, 2));
    TileAnimator::Add(IntTrio(0, 0, 2), AnimType::BeanBack6Tile);  // 18, -5, -5
    auto addition = parts.addition->gameObject();
    // The show distance is exclusive, so nothing happens at exactly 18.
    PassAt(18);
    EXPECT_FALSE(addition->activeSelf());
    PassAt(17);
    EXPECT_TRUE(addition->activeSelf());
    // Switched off by hand to show that the player switches the addition on a single time: the
    // pass at 16 leaves it off.
    addition->SetActive(false);
    PassAt(16);
    EXPECT_FALSE(addition->activeSelf());
    addition->SetActive(true);
    // Exactly -5 still counts as in range; the addition goes off only beyond it, at -5.5.
    PassAt(-5);
    EXPECT_TRUE(addition->activeSelf());
    PassAt(-5.5f);
    EXPECT_FALSE(addition->activeSelf());
    // Not while the tile's own object is off.
    addition->SetActive(true);
    // With the object of the tile off, the player leaves the addition as it is. The check reads
    // activeSelf, the addition's own flag, which the state of its parent does not change.
    TileOf(IntTrio(0, 0, 2)).gameObject()->SetActive(false);
    PassAt(-6);
    EXPECT_TRUE(addition->activeSelf());
}

TEST_F(ClipPlayersTest, NotPlayAnimationShowsThePartWithoutPlayingIt) {
    Parts parts = Dress(IntTrio(0, 0, 2));
    TileAnimator::Add(IntTrio(0, 0, 2), AnimType::EnemyLv28Wall2);
    PassAt(9);
    EXPECT_TRUE(Shown(parts.clip));
    EXPECT_FALSE(parts.clip->isPlaying());
    // Moved off zero so the check below proves that the part is put back and not merely hidden.
    parts.clip->transform()->SetLocalPosition(Vector3(0, 0, 2));
    PassAt(-15.5f);
    EXPECT_FALSE(Shown(parts.clip));
    EXPECT_EQ(Pose(parts.clip), Vector3());
}

TEST_F(ClipPlayersTest, TheMirrorTriggerGathersTargetsThenGlidesItsSectionsTiles) {
    // A row of another kind first, so that the trigger row has registry
    // index 1; the trigger row holds two triggers.
    TileAnimator::Add(IntTrio(0, 1, 0), AnimType::Wyrm);
    Parts trigger = Dress(IntTrio(0, 5, 2));
    Dress(IntTrio(0, 5, 3));
    TileAnimator::Add(IntTrio(0, 5, 2), AnimType::Enemy_1071_Level89);
    TileAnimator::Add(IntTrio(0, 5, 3), AnimType::Enemy_1071_Level89);
    auto& items = game::Tile::statics.listMirrorItems;
    // Section 3 is the first with a tile at or after the trigger's row.
    items = {{0, 2, 0, 2}, {0, 6, 0, 3}, {0, 6, 4, 3}, {0, 7, 1, 3}, {0, 8, 0, 4}};
    // The three tiles of section 3, in the order in which the mirror list names them. The tile of
    // section 4 serves as a control that must stay where it is.
    const IntTrio section[] = {IntTrio(0, 6, 0), IntTrio(0, 6, 4), IntTrio(0, 7, 1)};
    const IntTrio other(0, 8, 0);
    for (IntTrio index : {section[0], section[1], section[2], other}) {
        game::Tile& tile = TileOf(index);
        tile.RootTransform = tile.transform();
        // Tile z of a row starts at x = z + 0.5, so the five places run from 0.5 to 4.5 and the
        // mirror image of x is 5 - x: 0.5 goes to 4.5, and 1.5 goes to 3.5.
        tile.RootTransform->SetPosition(
            Vector3(static_cast<float>(index.z) + 0.5f, static_cast<float>(index.y), 0));
    }
    // The middle tile is hidden: it takes no target and does not move.
    TileOf(section[1]).IsHidden = true;

    // The second argument names the row the distance is measured from, here the trigger row 5.
    // This first pass only gathers the targets; the tiles are expected to be still in place after
    // it.
    PassAt(-1, 5);
    EXPECT_EQ(game::shared::TileAnimator::CurrentMirrorRowNum, 1);
    EXPECT_EQ(TileAnimator::nSouYinIndex, 3);
    // Two targets for three tiles, since the hidden one adds none. Positions in this list
    // therefore don't match positions in the section, and the glide has to skip hidden tiles in
    // the same way or the third tile would miss its target.
    EXPECT_EQ(TileAnimator::targetPos, (std::vector<Vector3>{Vector3(4.5f, 6, 0), Vector3(3.5f, 7, 0)}));
    EXPECT_TRUE(trigger.addition->gameObject()->activeSelf());
    EXPECT_EQ(TileOf(section[0]).RootTransform->position(), Vector3(0.5f, 6, 0));
    // The second trigger of the row stands down.
    EXPECT_FALSE(TileOf(IntTrio(0, 5, 3)).bIsHasTouch1071);

    // Each pass covers this share of the way that is left, starting from where the tile is now.
    // The steps thus grow smaller, and the pass at -3 is expected to start from first and not from
    // the original place.
    float share = 12 * engine::Time::fixedStep();
    Vector3 first = Vector3::Slerp(Vector3(0.5f, 6, 0), Vector3(4.5f, 6, 0), share);
    Vector3 third = Vector3::Slerp(Vector3(1.5f, 7, 0), Vector3(3.5f, 7, 0), share);
    PassAt(-2, 5);
    EXPECT_EQ(TileOf(section[0]).RootTransform->position(), first);
    EXPECT_EQ(TileOf(section[2]).RootTransform->position(), third);
    EXPECT_EQ(TileOf(section[1]).RootTransform->position(), Vector3(4.5f, 6, 0));
    EXPECT_EQ(TileOf(other).RootTransform->position(), Vector3(0.5f, 8, 0));
    PassAt(-3, 5);
    EXPECT_EQ(TileOf(section[0]).RootTransform->position(),
              Vector3::Slerp(first, Vector3(4.5f, 6, 0), share));
    // Outside its window (from 15 rows past the trigger) nothing moves.
    Vector3 before = TileOf(section[0]).RootTransform->position();
    PassAt(-15, 5);
    EXPECT_EQ(TileOf(section[0]).RootTransform->position(), before);
}

TEST_F(ClipPlayersTest, TheZhuziSearchHoldsOnlyTheCurrentTilesParts) {
    auto addPart = [](IntTrio index, bool active) {
        game::Tile& tile = TileOf(index);
        tile.RootTransform = tile.transform();
        auto part = engine::GameObject::Create("part1", tile.transform());
        auto clip = engine::MakeAsset<engine::AnimationClip>();
        clip->name = "Take 001";
        clip->length = 1;
        auto animation = part->AddComponent<engine::Animation>();
        animation->AddClip(clip, "Take 001");
        part->SetActive(active);
        return animation;
    };
    auto firstPart = addPart(IntTrio(0, 0, 2), true);
    // A second part of the same name on the same tile, but inactive. The search must leave it out,
    // as the list is expected to hold one entry.
    addPart(IntTrio(0, 0, 2), false);
    auto secondPart = addPart(IntTrio(0, 3, 2), true);
    TileAnimator::Add(IntTrio(0, 0, 2), AnimType::Wyrm);
    TileAnimator::Add(IntTrio(0, 3, 2), AnimType::Wyrm);
    // Takes the index of the row in the registry, not on the board: board row 3 was registered
    // second and is row 1 here. The inner lambda copies the index, because the parameter is gone
    // by the time it runs.
    auto play = [](int row) {
        return [row] {
            TileAnimator::AnimatorPlayByZhuzi(row, 0, 18, -3, 10, -15, take, false, AnimType::TeslaSlider);
        };
    };
    CallAt(9, play(0), 0);
    ASSERT_EQ(TileAnimator::m_animlist.size(), 1u);
    EXPECT_EQ(TileAnimator::m_animlist[0], firstPart);
    EXPECT_TRUE(firstPart->IsPlaying(take));
    // The list is shared static state, so the search for the second tile has to replace what the
    // first one left. Otherwise the put-back at -16 would hide firstPart too.
    CallAt(9, play(1), 1);
    ASSERT_EQ(TileAnimator::m_animlist.size(), 1u);
    EXPECT_EQ(TileAnimator::m_animlist[0], secondPart);
    CallAt(-16, play(1), 1);
    EXPECT_FALSE(secondPart->gameObject()->activeSelf());
    EXPECT_TRUE(firstPart->gameObject()->activeSelf());
}

TEST_F(ClipPlayersTest, ATileWithoutThePartItsPlayerUsesIsDroppedWithAnError) {
    struct Case {
        AnimType kind;
        const char* missing;
        float d;
    };
    // Each distance is one at which the player already needs the missing piece; a tile still out
    // of its reach would stay registered and log nothing.
    const Case cases[] = {
        {AnimType::Enemy_1045_Level89, "clip component", 16},
        // Its clip is asked for while its row is still beyond 18 rows.
        {AnimType::Enemy_788_Level65_baoxiang_show, "clip", 20},
        {AnimType::ParticlesLv44Lihua, "particle system", 20},
        {AnimType::BeanBack6Tile, "addition", 17},
    };
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        Board(1);
        log.Clear();
        // Dressed with another clip, so a kind that plays Take 001 finds the component but not the
        // clip. The other cases remove their piece from the tile below.
        Dress(IntTrio(0, 0, 2), {"Take 002"});
        game::Tile& tile = TileOf(IntTrio(0, 0, 2));
        std::string_view missing = c.missing;
        if (missing == "clip component") tile.newAnimTrasFromAnimation = {};
        if (missing == "particle system") tile.AnimParticleSystem = {};
        if (missing == "addition") tile.SetAdditionTransform({});
        TileAnimator::Add(IntTrio(0, 0, 2), c.kind);
        PassAt(c.d);
        // One failing pass is enough to drop the entry, and the error is logged a single time for
        // it.
        EXPECT_TRUE(TileAnimator::Row(0).IsEmpty()) << c.missing;
        EXPECT_EQ(
            log.Errors("TLAN: ERROR: Animation of Tile: 2 = " + game::EnumUtils::ToString(c.kind, false)), 1)
            << c.missing;
        // Only this case has a second message that names the clip; the general one names just the
        // tile and its kind.
        if (missing == "clip") {
            EXPECT_EQ(log.Errors("has no clip \"Take 001\""), 1);
        }
    }
}

}  // namespace
