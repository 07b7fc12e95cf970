// The obstacles built as stacks that rise as the ball comes near (risers,
// trees, palm trees, buildings, towers, the wyrm) and the shinto gates.

#include <gtest/gtest.h>

#include <cmath>

#include "ObstacleFixture.h"
#include "level/LevelDesigner.h"
#include "state/GameManagerShared.h"

namespace {

using AnimType = game::TileAnimator::AnimType;
using IntTrio = game::MathUtils::IntTrio;
using game::TileAnimator;

// Shared setup for obstacles driven through the frame pass at chosen ball distances. Most tests
// build one dressed tile, call PassAt from far to near and read heights, turns, sound counts and
// registration after each step.
class StackRoutinesTest : public test::ObstacleFixture {
protected:
    // Overwrites the current world's theme entry with one that holds a single theme of the given
    // number. The riser takes its final height from that number (themes 52 and 53 stand at 1, the
    // others tried here at 0.625), so a test that changes it must do so before the pass.
    static void UseTheme(int number) {
        auto& theme =
            game::LevelDesigner::worldThemes()[static_cast<size_t>(game::shared::GameManager::WorldIndex())];
        theme = game::LevelDesigner::WorldTheme({game::LevelDesigner::Theme(0, number, 1.0f)});
    }
    // Folds an angle above 180 back to its negative, so a bow of -11.25 degrees reads as -11.25
    // and not as 348.75.
    static float TurnZ(const TransformRef& part) {
        float z = part->localEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
    // The base fixture is prepared first and theme 1 is put in afterwards, which gives every test
    // the plain riser height of 0.625 unless it picks another theme.
    void SetUp() override {
        ObstacleFixture::SetUp();
        UseTheme(1);
    }
};

TEST_F(StackRoutinesTest, ARiserRaisesItsPartsLastFirstThenSoundsSwitchesAndFinishes) {
    const IntTrio at(0, 0, 2);
    game::Tile& tile = Obstacle(at, AnimType::Riser, 3);
    const auto& parts = tile.AnimPartTransforms;
    // Part starts 0.775, 0.225 and 0; halfway (d = 4.15) the first is still
    // down, at 2.65 all three stand at 0.625 and nothing has sounded yet.
    PassAt(4.15f);
    EXPECT_NEAR(Height(parts[0]), 0, 1e-5f);
    EXPECT_NEAR(Height(parts[1]), 0.2218f, 1e-4f);
    EXPECT_NEAR(Height(parts[2]), 0.3125f, 1e-5f);
    PassAt(2.65f);
    for (const TransformRef& part : parts) EXPECT_NEAR(Height(part), 0.625f, 1e-5f);
    EXPECT_TRUE(Registered(2));
    EXPECT_EQ(Plays("sound"), 0);
    EXPECT_FALSE(Switched(tile));
    // Finishing needs a distance below 2.65. At exactly 2.65 the parts are full, yet the sound,
    // the switch and the removal wait for the next nearer pass.
    PassAt(2.6f);
    EXPECT_EQ(Plays("sound"), 1);
    EXPECT_TRUE(Switched(tile));
    EXPECT_FALSE(Registered(2));
}

TEST_F(StackRoutinesTest, TheRisersFirstPartStandsFullFromTheStartWithFivePartsAndAtTheTopWithFour) {
    struct Case {
        int parts;
        int theme;
        float d;
        float firstPart;
    };
    const Case cases[] = {
        // Five parts: part 0's window starts above 1, so it is full at once.
        {5, 1, 5.6f, 0.625f},
        {6, 1, 15, 0.625f},
        // Four parts: its window has no width; it stays down until the top
        // and then stands full like the others (never NaN).
        {4, 1, 2.7f, 0},
        {4, 1, 2.65f, 0.625f},
        {4, 1, 2.6f, 0.625f},
        // Themes 52 and 53 raise the parts to 1.
        {3, 52, 2.65f, 1},
        {3, 53, 2.65f, 1},
        {3, 51, 2.65f, 0.625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.parts << " parts, theme " << c.theme << ", d " << c.d);
        // Each case uses the same tile index, so the entry of the case before has to be dropped or
        // the new registration would be refused as a duplicate.
        TileAnimator::ResetForTests();
        UseTheme(c.theme);
        game::Tile& tile = Obstacle(IntTrio(0, 0, 1), AnimType::Riser, c.parts);
        PassAt(c.d);
        float first = Height(tile.AnimPartTransforms[0]);
        // With four parts the first window starts and ends at 1, so dividing by its width at the
        // top would be 0 / 0. A NaN would fail the height check too; this line names the cause.
        EXPECT_FALSE(std::isnan(first));
        EXPECT_NEAR(first, c.firstPart, 1e-5f);
    }
}

// At 3 rows both movements act in one pass. Below 2.65 the rise is over, and the finished entry is
// re-typed to Slider instead of being removed.
TEST_F(StackRoutinesTest, ARiserOnASliderSlidesAndRisesThenGoesOnSliding) {
    game::Tile& tile = Obstacle(IntTrio(0, 0, 2), AnimType::RiserSlider, 2);
    tile.SliderTransform = tile.AnimTransform;
    PassAt(3);
    EXPECT_GT(Height(tile.AnimPartTransforms[1]), 0);
    EXPECT_NE(tile.SliderTransform->position().x, 0) << "the slider moved on the same frame";
    PassAt(2);
    // Stops the test here if the entry is gone, because the next line uses its position to index
    // the row.
    ASSERT_TRUE(Registered(2));
    EXPECT_EQ(RowAt(0)[EntryOf(2)].animType, AnimType::Slider);
}

// With the switch on, the clip starts just below 10 rows and no part is moved. Even at 2 rows,
// where a rising riser would have finished, the heights are 0 and the entry stays registered.
TEST_F(StackRoutinesTest, UnderTheTestSwitchTheRiserPlaysItsClipInsteadOfRising) {
    game::QvLogic::TEST_TILE_LOGIC = true;
    const IntTrio at(0, 0, 2);
    game::Tile& tile = Obstacle(at, AnimType::Riser, 2);
    PassAt(9.9f);
    EXPECT_TRUE(tile.newAnimTrasFromAnimation->IsPlaying("Take 001"));
    PassAt(2);
    EXPECT_EQ(Height(tile.AnimPartTransforms[1]), 0);
    EXPECT_TRUE(Registered(2));
}

// The emptied slot is part 1, and the logged cycleIndex has to name that same slot. The text also
// carries the step, the tile index, the row and entry numbers and the world, and the entry is
// dropped in the same pass.
TEST_F(StackRoutinesTest, AFailingRiserIsDroppedWithItsStepAndContext) {
    const IntTrio at(0, 0, 3);
    game::Tile& tile = Obstacle(at, AnimType::Riser, 3);
    tile.AnimPartTransforms[1] = {};
    PassAt(4);
    EXPECT_EQ(log.Errors("===>TileAnimator.RiseRiser==>5==>cycleIndex:1==>IntTrio:0, 0, 3=>param(0,0)==>"
                         "worldNum:1==>"),
              1)
        << log.LastText();
    EXPECT_FALSE(Registered(3));
    EXPECT_NEAR(Height(tile.AnimPartTransforms[0]), 0, 1e-6f) << "set before the failure";
}

TEST_F(StackRoutinesTest, ATreeGrowsPartByPartThenItsCrownLandsWithTheSound) {
    game::Tile& tile = Obstacle(IntTrio(0, 0, 2), AnimType::Tree, 2);
    const auto& parts = tile.AnimPartTransforms;
    // One tile goes through the steps in order from far to near, so the sound counts are running
    // totals: 1 in a later row means that the sound was not played again.
    struct Step {
        float d;
        float part0, part1, crown;
        int sounds;
    };
    // Two parts: windows of a quarter of the progress each (12.65 to 2.65
    // rows), each overshooting to 0.35 halfway; the crown lands from p 0.5.
    const Step steps[] = {
        {13, 0, 0, 0, 0},
        {11.4f, 0.35f, 0, 0, 0},
        {8.9f, 0.3f, 0.35f, 0, 0},
        {7.6f, 0.3f, 0.3f, 0.00079f, 1},
        {5.15f, 0.3f, 0.3f, 0.36536f, 1},
        {2.65f, 0.3f, 0.3f, 0.4f, 1},
    };
    // Progress is (12.65 - d) / 10. At 11.4 it is 0.125, the middle of part 0's window from 0 to
    // 0.25, hence the overshoot to 0.35; at 8.9 it is 0.375, where part 0 has settled at 0.3 and
    // part 1 is at its own peak.
    for (const Step& s : steps) {
        PassAt(s.d);
        EXPECT_NEAR(Height(parts[0]), s.part0, 1e-4f) << s.d;
        EXPECT_NEAR(Height(parts[1]), s.part1, 1e-4f) << s.d;
        EXPECT_NEAR(Height(tile.AnimTransform), s.crown, 1e-4f) << s.d;
        EXPECT_EQ(Plays("sound"), s.sounds) << s.d;
        EXPECT_TRUE(Registered(2)) << s.d;
    }
    PassAt(2.6f);
    EXPECT_FALSE(Registered(2));
}

// With both alternate flags set the order of the plain tree is turned round. At 11 rows the
// progress is 0.165, so the crown is already moving while the parts still wait for 0.25.
TEST_F(StackRoutinesTest, TheSpecialTreeLandsItsCrownFirstAndRaisesAllItsPartsTogether) {
    Dressing dressing;
    dressing.parts = 3;
    dressing.alternate = Tri(true, true);
    game::Tile& tile = Obstacle(IntTrio(0, 0, 2), AnimType::TreeSlider, dressing);
    tile.SliderTransform = PartOf(tile, "slider");
    PassAt(11);
    EXPECT_GT(Height(tile.AnimTransform), 0);
    for (const TransformRef& part : tile.AnimPartTransforms) EXPECT_EQ(Height(part), 0);
    EXPECT_EQ(Plays("sound"), 0);
    // From p 0.25 (d 10.15) the parts overshoot to 0.125, and reach 0.075 at
    // p 0.4 (d 8.65).
    PassAt(9.4f);
    for (const TransformRef& part : tile.AnimPartTransforms) EXPECT_NEAR(Height(part), 0.125f, 1e-4f);
    EXPECT_EQ(Plays("sound"), 1);
    PassAt(8.65f);
    for (const TransformRef& part : tile.AnimPartTransforms) EXPECT_NEAR(Height(part), 0.075f, 1e-4f);
    EXPECT_NEAR(Height(tile.AnimTransform), 0.78755f, 1e-4f);
    EXPECT_EQ(Plays("sound"), 1);
}

// Parts 0 to 9 are the trunk and rise in height; parts 10 and 11 are fronds and turn about z. At 5
// rows the lower five trunk parts are at 0.2, the upper five are still at 0, and the fronds are
// already opening. The entry survives exactly 2.25 rows and goes below that.
TEST_F(StackRoutinesTest, APalmTreeRaisesItsTrunkThenOpensItsFronds) {
    game::Tile& tile = Obstacle(IntTrio(0, 0, 2), AnimType::PalmTree, 12);
    const auto& parts = tile.AnimPartTransforms;
    PassAt(6.5f);
    EXPECT_EQ(Plays("sound"), 0);
    PassAt(5);
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(Height(parts[i]), i < 5 ? 0.2f : 0, 1e-5f) << i;
    EXPECT_NEAR(TurnZ(parts[10]), 39.704f, 1e-2f);
    EXPECT_EQ(Plays("sound"), 1);
    PassAt(2.25f);
    EXPECT_NEAR(TurnZ(parts[11]), 120, 1e-2f);
    EXPECT_TRUE(Registered(2));
    PassAt(2.2f);
    EXPECT_FALSE(Registered(2));
    EXPECT_EQ(Plays("sound"), 1);

    // Fewer than ten trunk parts: those it has rise.
    TileAnimator::ResetForTests();
    // Three parts are all trunk, so no frond exists to be turned and the missing indexes must not
    // be reached.
    game::Tile& small = Obstacle(IntTrio(0, 0, 1), AnimType::PalmTree, 3);
    PassAt(4);
    EXPECT_NEAR(Height(small.AnimPartTransforms[2]), 0.2f, 1e-5f);
}

TEST_F(StackRoutinesTest, ABuildingLandsItsStoreysSoundsBelowSixRowsAndWarnsOfAnExtraPart) {
    game::Tile& tile = Obstacle(IntTrio(0, 0, 2), AnimType::Building, 6);
    const auto& parts = tile.AnimPartTransforms;
    // Part 5 has no storey of its own. Starting it at 0.4 makes the far pass, which leaves it
    // alone, tell apart from the nearer ones, which put it at 0.
    parts[5]->SetLocalPosition(Vector3(0, 0.4f, 0));
    PassAt(12.5f);
    EXPECT_NEAR(Height(parts[5]), 0.4f, 1e-6f) << "untouched beyond 12 rows";
    PassAt(6);
    const float tops[] = {0.685f, 0.88f, 0.505f, 1.559f, 0.723f};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(Height(parts[i]), tops[i], 1e-5f) << i;
    EXPECT_EQ(Height(parts[5]), 0);
    EXPECT_EQ(Plays("sound"), 0);
    EXPECT_TRUE(Registered(2));
    // All storeys already stand at 6 rows, but the sound and the removal need a distance below 6.
    // The two warnings come from the passes at 6 and 5.99; the one at 12.5 gives none.
    PassAt(5.99f);
    EXPECT_EQ(Plays("sound"), 1);
    EXPECT_FALSE(Registered(2));
    EXPECT_EQ(log.Warnings("Tile Animator: Warning: Received unhandled case of 5 in RiseBuilding"), 2)
        << "every frame";
}

TEST_F(StackRoutinesTest, ATowerLandsItsSectionsUnfoldsItsArmsAndKeepsLookingAtTheBall) {
    const IntTrio at(0, 0, 2);
    game::Tile& tile = Obstacle(at, AnimType::Tower, 17);
    const auto& parts = tile.AnimPartTransforms;
    // Parts 4 to 15 are the arms. They start folded at -35 degrees so that straightening to 0
    // shows as a change.
    for (size_t j = 4; j < 16; ++j) parts[j]->SetLocalEulerAngles(Vector3(0, 0, -35));
    TransformRef head = parts[16];
    head->SetPosition(Vector3(2, 0, 0));
    PassAt(9);
    EXPECT_TRUE(Turned(head->localRotation(), Vector3())) << "nothing beyond 8.65 rows";
    // Sections 0 to 2 land at 0.5, section 3 at 0.25; the arms straighten.
    PassAt(2.65f);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(Height(parts[i]), 0.5f, 1e-5f) << i;
    EXPECT_NEAR(Height(parts[3]), 0.25f, 1e-5f);
    for (size_t j = 4; j < 16; ++j) EXPECT_TRUE(Turned(parts[j]->localRotation(), Vector3())) << j;
    EXPECT_EQ(Plays("sound"), 1);

    struct Look {
        float d;
        float ballX;
        float angle;
    };
    // Level with the row: 90 with the ball to the left of the top or level,
    // -90 to its right; behind the ball the look stays within 90.
    const Look looks[] = {{4, 0, 26.565f}, {4, 4, -26.565f}, {0, 0, 90},
                          {0, 2, 90},      {0, 3, -90},      {-4, 0, 90}};
    // The look is the angle of the sideways gap over the distance: with the head at x 2, the ball
    // at x 0 and 4 rows to go it is atan(2 / 4) = 26.565. At -4 rows the plain angle would be
    // 153.435, and it is held at 90.
    for (const Look& l : looks) {
        game::shared::Ball::Position = Vector3(l.ballX, 0, 0);
        PassAt(l.d);
        EXPECT_TRUE(Turned(head->localRotation(), Vector3(0, l.angle, 0)))
            << l.d << ", " << l.ballX << ": " << head->localEulerAngles().y;
    }
    PassAt(-30);
    EXPECT_TRUE(Registered(2)) << "a tower never finishes";
    EXPECT_EQ(Plays("sound"), 1);
}

// The routine is called directly for row 0, entry 0, and not through the frame pass. The finished
// entry therefore stays in completedTiles, where the last check can count it; the reset for each
// side keeps that count at 1.
TEST_F(StackRoutinesTest, AWyrmRearsUpThenBowsToItsSideAndShakesAtTheEnd) {
    for (Direction side : {Direction::Left, Direction::Right}) {
        TileAnimator::ResetForTests();
        Calm();
        Dressing dressing;
        dressing.parts = 8;
        dressing.direction = side;
        game::Tile& tile = Obstacle(IntTrio(0, 0, 2), AnimType::Wyrm, dressing);
        auto rise = [] { TileAnimator::RiseWyrm(0, 0); };
        CallAt(10.125f, rise);
        EXPECT_NEAR(Height(tile.AnimTransform), 2.1328f, 1e-3f);
        EXPECT_NEAR(TurnZ(tile.AnimPartTransforms[7]), 22.5f, 1e-3f);
        CallAt(8, rise);
        EXPECT_NEAR(TurnZ(tile.AnimPartTransforms[0]), 45, 1e-3f);
        // Bowing from 7 to 1 rows, cubed: halfway an eighth of the way.
        CallAt(4, rise);
        // At 4 rows the bow is halfway, and 0.5 cubed is 0.125: 90 * 0.125 = 11.25 for the whole
        // body, while the parts unbend from 45 to 45 * 0.875 = 39.375.
        EXPECT_NEAR(TurnZ(tile.AltAnimTransform), side == Direction::Right ? -11.25f : 11.25f, 1e-3f);
        EXPECT_NEAR(TurnZ(tile.AnimPartTransforms[3]), 39.375f, 1e-3f);
        EXPECT_EQ(Shake(), 0);
        CallAt(0.9f, rise);
        EXPECT_GT(Shake(), 0);
        EXPECT_EQ(TileAnimator::completedTiles.Length(), 1);
    }
}

TEST_F(StackRoutinesTest, TheRisingGateLowersItsFirstPartThenRaisesItsSecondWithASoundEach) {
    game::Tile& gate = Obstacle(IntTrio(0, 0, 2), AnimType::ShintoRise);
    const TransformRef& part1 = gate.AnimTransform;
    const TransformRef& part2 = gate.AltAnimTransform;
    const Vector3 untouched(9, 9, 9);
    struct Step {
        float d;
        Vector3 part1, part2;
        int sounds, altSounds;
    };
    const Vector3 far1(0, 0, 0.6f), far2(0, -1, 0), rest;
    // d = 7 and 4.5..5 lie in no band: nothing is set there.
    const Step steps[] = {
        {8, far1, far2, 0, 0},
        {7, untouched, untouched, 0, 0},
        {6.25f, {0, 0, 0.3f}, untouched, 1, 0},
        {5.2f, rest, untouched, 1, 0},
        {4.8f, untouched, untouched, 1, 0},
        {3.75f, rest, {0, -0.5f, 0}, 1, 1},
        {2, rest, rest, 1, 1},
        {-3, rest, rest, 1, 1},
    };
    // Both parts are moved to (9, 9, 9) before each pass, so a part the routine leaves alone can
    // be told from one it sets to rest. Halfway through its move part 1 is at z 0.3 of 0.6 and
    // part 2 at y -0.5 of -1.
    for (const Step& s : steps) {
        part1->SetLocalPosition(untouched);
        part2->SetLocalPosition(untouched);
        PassAt(s.d);
        EXPECT_TRUE(Near(part1->localPosition(), s.part1)) << s.d;
        EXPECT_TRUE(Near(part2->localPosition(), s.part2)) << s.d;
        EXPECT_EQ(Plays("sound"), s.sounds) << s.d;
        EXPECT_EQ(Plays("altSound"), s.altSounds) << s.d;
    }
    EXPECT_TRUE(Registered(2)) << "a gate never finishes";
}

TEST_F(StackRoutinesTest, TheFallingGateDoesTheReverseWithTheSoundsSwapped) {
    game::Tile& gate = Obstacle(IntTrio(0, 0, 2), AnimType::ShintoFall);
    struct Step {
        float d;
        Vector3 part1, part2;
        int sounds, altSounds;
    };
    const Step steps[] = {
        {8, {}, {}, 0, 0},
        {6.25f, {}, {0, -0.5f, 0}, 0, 1},
        {3.75f, {0, 0, 0.3f}, {0, -1, 0}, 1, 1},
        {2, {0, 0, 0.6f}, {0, -1, 0}, 1, 1},
    };
    // Nothing is moved between the passes here, so a part keeps what earlier passes gave it. The
    // second part sinks first with altSound, then the first slides out with sound.
    for (const Step& s : steps) {
        PassAt(s.d);
        EXPECT_TRUE(Near(gate.AnimTransform->localPosition(), s.part1)) << s.d;
        EXPECT_TRUE(Near(gate.AltAnimTransform->localPosition(), s.part2)) << s.d;
        EXPECT_EQ(Plays("sound"), s.sounds) << s.d;
        EXPECT_EQ(Plays("altSound"), s.altSounds) << s.d;
    }
}

// At 3.75 rows a gate followed from afar plays its second sound. Here no pass came before 4.8, and
// both kinds stay silent, so that sound depends on the earlier stage having been seen.
TEST_F(StackRoutinesTest, AGateFirstMetNearerThanFiveNeverSounds) {
    for (AnimType kind : {AnimType::ShintoRise, AnimType::ShintoFall}) {
        TileAnimator::ResetForTests();
        ForgetPlays();
        Obstacle(IntTrio(0, 0, 2), kind);
        for (float d : {4.8f, 3.75f, 2.0f}) PassAt(d);
        EXPECT_EQ(Plays("sound") + Plays("altSound"), 0);
    }
}

// At 8 rows neither sound check has been passed yet, which is why both read False in the text. The
// entry is removed after the failure, although a whole gate stays registered for good.
TEST_F(StackRoutinesTest, ARisingGateWithoutItsSecondPartIsDroppedWithItsStepAndContext) {
    game::Tile& gate = Obstacle(IntTrio(0, 0, 1), AnimType::ShintoRise);
    gate.AltAnimTransform = {};
    PassAt(8);
    EXPECT_EQ(log.Errors("===>TileAnimator.RiseShinto==>4==> ifPart1Null:False==>ifPart2Null:True==>"
                         "ifFirstCheck:False==>iSecondCheck:False==>param:(0,0)==>worldNum:1==>"),
              1)
        << log.LastText();
    EXPECT_FALSE(Registered(1));
}

}  // namespace
