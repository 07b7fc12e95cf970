// The classic moving tiles: the floater, the mover, the faller, the airborne
// floater's part and the switcher.

#include <gtest/gtest.h>

#include "RoutineFixture.h"
#include "services/bridge/DeviceQualityChecker.h"

namespace {

using AnimType = game::TileAnimator::AnimType;
using IntTrio = game::MathUtils::IntTrio;
using Quality = game::DeviceQualityChecker::Quality;
using game::TileAnimator;

// Walks the ball past registered tiles and checks where their parts stand, when a sound plays and
// when the entry leaves its row. A test dresses a tile, registers it with TileAnimator::Add and
// then runs updates: PassAt works by the distance between ball and tile, BallOn by the ball's own
// place on the track, for the kinds registered with an offset. The animator's state is static, so
// a loop that repeats a scenario calls ResetForTests before it registers again. The order of
// passes matters, because several expectations read a pose that an earlier pass left behind.
class MoverRoutinesTest : public test::RoutineFixture {
protected:
    void TearDown() override {
        // The floater test overrides the quality through a static call, so it is refreshed here
        // before the base fixture takes its own state down.
        game::DeviceQualityChecker::RefreshQuality();
        test::RoutineFixture::TearDown();
    }
    // A tile registered with its start offset along the track.
    game::Tile& OffsetTile(IntTrio index, AnimType kind, Direction direction, float offset) {
        Dress(index);
        game::Tile& tile = GroundTile(index);
        TileAnimator::Add(index, kind, Tri(false), direction, offset);
        return tile;
    }
    // Runs one update with the ball at y, in the same units as the offset given to OffsetTile:
    // with an offset of 20, BallOn(20.5f) is half a unit into the animation.
    static void BallOn(float y) {
        TileAnimator::BallPos.y = y;
        TileAnimator::UpdateAnimation();
    }
};

// One floater is carried through its whole life from far to near, once per quality, since the
// quality decides whether the alternate shadow grows. The distances are chosen inside the phases,
// not on their borders.
TEST_F(MoverRoutinesTest, TheFloaterRisesSwingsHoldsSlamsItsFlapsAndFinishes) {
    for (Quality quality : {Quality::High, Quality::Low}) {
        game::DeviceQualityChecker::SetQuality(quality);
        TileAnimator::ResetForTests();
        ForgetPlays();
        Dress(IntTrio(0, 0, 2));
        game::Tile& tile = TileOf(IntTrio(0, 0, 2));
        tile.AnimTransform = PartOf(tile, "anim");
        tile.AnimPartTransforms = {PartOf(tile, "part"), PartOf(tile, "part")};
        tile.ShadowAltTransform = PartOf(tile, "shadowAlt");
        tile.ShadowAltTransform->SetLocalScale(Vector3::one() * 0.2f);
        TileAnimator::Add(IntTrio(0, 0, 2), AnimType::Floater);
        engine::Transform& body = *tile.AnimTransform;
        // A height the animation does not produce itself, so finding 5 again after the pass at
        // 10.1 proves the body was not touched yet.
        body.SetLocalPosition(Vector3(0, 0, 5));

        PassAt(10.1f);
        EXPECT_FLOAT_EQ(body.localPosition().z, 5);
        PassAt(6.5f);
        EXPECT_NEAR(body.localPosition().z, -1, 1e-5f);
        EXPECT_TRUE(Turned(body.rotation(), Vector3(360, 0, 0)));
        // Clears the height left by the swing, so the -2 expected next has to be written by the
        // pass at 2.5.
        body.SetLocalPosition(Vector3());
        PassAt(2.5f);
        EXPECT_NEAR(body.localPosition().z, -2, 1e-5f);
        EXPECT_TRUE(Turned(body.rotation(), Vector3(90, 0, 0)));
        // Halfway through the slam: the flaps at the late impact's 0.5, the
        // body nodding 7.5 degrees.
        PassAt(1.5f);
        for (const TransformRef& flap : tile.AnimPartTransforms)
            EXPECT_TRUE(Turned(flap->localRotation(), Vector3(35.225f, 0, 0)));
        EXPECT_TRUE(Turned(body.rotation(), Vector3(97.5f, 0, 0)));
        // At high quality the shadow grows from its starting 0.2 to 1 and has reached 0.73 here;
        // at low quality it keeps the 0.2 set above.
        float halfway = quality == Quality::High ? 0.73f : 0.2f;
        EXPECT_NEAR(tile.ShadowAltTransform->localScale().x, halfway, 1e-5f);
        EXPECT_EQ(Plays("sound"), 0);
        // Below 1 the slam is over: the sound has played once, the nod is gone (97.5 back to 90
        // degrees) and the entry is removed from its row.
        PassAt(0.9f);
        EXPECT_EQ(Plays("sound"), 1);
        EXPECT_TRUE(Turned(body.rotation(), Vector3(90, 0, 0)));
        EXPECT_NEAR(tile.ShadowAltTransform->localScale().x, quality == Quality::High ? 1 : 0.2f, 1e-5f);
        EXPECT_EQ(RowAt(0).Length(), 0);
    }
}

// The ground is placed from the root's position plus a shift, not from where it stood. For Right
// the root's x of 2.5 becomes 3.5 at 20.5 and 3.25 at 20.75, so the shift is full halfway through
// and shrinks again afterwards. A diagonal direction gives no shift, yet the ground still goes to
// the root, the sound plays and the tile ends airborne.
TEST_F(MoverRoutinesTest, TheMoverShiftsItsGroundOneUnitAsTheBallPassesItsOffset) {
    struct Case {
        Direction direction;
        Vector3 shift;
    };
    const Case cases[] = {{Direction::Right, {1, 0, 0}},
                          {Direction::Left, {-1, 0, 0}},
                          {Direction::Top, {0, 1, 0}},
                          {Direction::Bottom, {0, -1, 0}},
                          {Direction::TopRight, {0, 0, 0}}};
    const Vector3 root(2.5f, 3.5f, 0.25f);
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        ForgetPlays();
        game::Tile& tile = OffsetTile(IntTrio(0, 3, 2), AnimType::Mover, c.direction, 20);
        tile.IsIsolated = true;
        tile.IsAirbourne = false;
        tile.transform()->SetPosition(root);
        // Far from the root, so an update that writes the ground before the offset is reached
        // would show.
        tile.GeoTransform()->SetPosition(Vector3(9, 9, 9));
        BallOn(19.9f);
        EXPECT_TRUE(Near(tile.GeoTransform()->position(), Vector3(9, 9, 9)));
        EXPECT_EQ(Plays("sound"), 0);
        BallOn(20.5f);
        EXPECT_TRUE(Near(tile.GeoTransform()->position(), root + c.shift));
        BallOn(20.75f);
        EXPECT_TRUE(Near(tile.GeoTransform()->position(), root + c.shift * 0.75f));
        EXPECT_EQ(Plays("sound"), 1);
        EXPECT_FALSE(tile.IsAirbourne);
        // Just past one whole unit beyond the offset the mover finishes: the airborne flag turns
        // on and the row is empty.
        BallOn(21.01f);
        EXPECT_TRUE(tile.IsAirbourne);
        EXPECT_EQ(RowAt(0).Length(), 0);
    }
}

// The second floor replaces the root's z of 0.25 by -6 and does not add to it; x still takes the
// full shift, 2.5 + 1.
TEST_F(MoverRoutinesTest, AMoverOnTheSecondFloorStandsAtMinusSix) {
    game::Tile& tile = OffsetTile(IntTrio(0, 3, 2), AnimType::Mover, Direction::Right, 20);
    tile.IsSecondFloor = true;
    tile.transform()->SetPosition(Vector3(2.5f, 3.5f, 0.25f));
    BallOn(20.5f);
    EXPECT_TRUE(Near(tile.GeoTransform()->position(), Vector3(3.5f, 3.5f, -6)));
}

TEST_F(MoverRoutinesTest, TheFallerShakesFallsOnceTipsOverAndFinishes) {
    for (bool secondFloor : {false, true}) {
        TileAnimator::ResetForTests();
        game::Tile& tile = OffsetTile(IntTrio(0, 3, 2), AnimType::Faller, Direction::Top, 10);
        tile.IsIsolated = true;
        tile.IsFallen = false;
        tile.IsSecondFloor = secondFloor;
        float floor = secondFloor ? -6.0f : 0.0f;
        engine::Transform& ground = *tile.GeoTransform();
        BallOn(9.9f);
        // Still 0 on the second floor too: the floor's -6 is first applied once the ball has
        // passed the offset.
        EXPECT_FLOAT_EQ(ground.localPosition().z, 0);
        // Three quarters of the way through the shake's wave, at its trough.
        BallOn(10.1875f);
        EXPECT_NEAR(tile.RootTransform->localEulerAngles().x, 0.1875f, 1e-3f);
        EXPECT_NEAR(ground.localPosition().z, floor + 0.01875f, 1e-5f);
        EXPECT_FALSE(tile.IsFallen);
        // The tile counts as fallen well before its drop ends; its entry stays registered until
        // the ball is past 14.5.
        BallOn(11);
        EXPECT_TRUE(tile.IsFallen);
        // Halfway through the drop: eased in to 1 - cos 45 degrees.
        BallOn(12.5f);
        EXPECT_TRUE(Turned(tile.RootTransform->localRotation(), Vector3(26.86f, 0, 0)));
        // The drop is 10 units deep, so the eased 0.29289 gives 2.9289; on the second floor that
        // is -6 + 2.9289 = -3.0711.
        EXPECT_NEAR(ground.localPosition().z, floor + 2.9289f, 1e-3f);
        EXPECT_EQ(RowAt(0).Length(), 1);
        BallOn(14.51f);
        EXPECT_TRUE(Turned(tile.RootTransform->localRotation(), Vector3(90, 0, 0)));
        EXPECT_NEAR(ground.localPosition().z, floor + 10, 1e-4f);
        EXPECT_EQ(RowAt(0).Length(), 0);
    }
}

// FallFaller takes the second number as a place in the animated row, not as a column. The tile in
// column 3 is the row's single entry, so 3 is out of range: a warning is logged and 3 is still put
// on the completed list.
TEST_F(MoverRoutinesTest, AFallerCalledBeyondItsRowIsSaidAndFinished) {
    OffsetTile(IntTrio(0, 3, 2), AnimType::Faller, Direction::Top, 10);
    TileAnimator::FallFaller(0, 3);
    EXPECT_EQ(
        log.Warnings("TLAN: Attempt to access invalid faller tile 3 in animated Row 0, which only has 1 "
                     "animated tiles currently"),
        1);
    ASSERT_EQ(TileAnimator::completedTiles.Length(), 1);
    EXPECT_EQ(TileAnimator::completedTiles.Item(0), 3);
    // The list is static, so the 3, which matches no entry in the row, is taken out again.
    TileAnimator::completedTiles.Reset();
}

// Between 8 and 2 rows the height is 8 minus the distance, so 5 rows give 3, and from 2 rows on it
// stays at 6. The second floor mirrors the sign. The steps run in order on one tile, which is why
// 0.5 still finds the 6 written at 1.5.
TEST_F(MoverRoutinesTest, TheAirbornePartTravelsSixUnitsFromEightRowsToTwo) {
    for (bool secondFloor : {false, true}) {
        TileAnimator::ResetForTests();
        game::Tile& tile = GroundTile(IntTrio(0, 0, 2));
        tile.AnimTransform = PartOf(tile, "anim");
        tile.IsSecondFloor = secondFloor;
        TileAnimator::Add(IntTrio(0, 0, 2), AnimType::EnemyFloaterAirFallGround);
        float sign = secondFloor ? -1.0f : 1.0f;
        struct Step {
            float d;
            float z;
        };
        // Beyond 8 and within 1 the part stays where it was.
        for (Step step : {Step{8.5f, 0}, Step{8, 0}, Step{5, 3}, Step{1.5f, 6}, Step{0.5f, 6}}) {
            PassAt(step.d);
            EXPECT_NEAR(tile.AnimTransform->localPosition().z, sign * step.z, 1e-5f) << step.d;
        }
    }
}

TEST_F(MoverRoutinesTest, TheSwitchPartSlidesToItsSideAlongTheTracksX) {
    game::Tile& tile = GroundTile(IntTrio(0, 0, 2));
    tile.AnimTransform = PartOf(tile, "anim");
    tile.direction = Direction::Left;
    // The root is turned a quarter about z: the slide still runs along x.
    tile.transform()->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    TileAnimator::Add(IntTrio(0, 0, 2), AnimType::Switcher);
    // Turns the part's local position by the root's rotation, so the slide can be compared in the
    // track's axes. With the quarter turn, a local (0, 0.5, -1) reads as (-0.5, 0, -1).
    auto along = [&] { return tile.transform()->localRotation() * tile.AnimTransform->localPosition(); };
    PassAt(6);
    EXPECT_TRUE(Near(tile.AnimTransform->localPosition(), Vector3(0, 0, -1)));
    // The slide runs from 5 rows to 3.5: at 4.25 it is (5 - 4.25) / 1.5 = 0.5 of the way.
    PassAt(4.25f);
    EXPECT_TRUE(Near(along(), Vector3(-0.5f, 0, -1)));
    PassAt(3);
    EXPECT_TRUE(Near(along(), Vector3(-1, 0, -1)));

    // Facing neither side, it keeps its pose within 5 rows; at exactly 5 so
    // does any switcher.
    tile.direction = Direction::Top;
    PassAt(3);
    EXPECT_TRUE(Near(along(), Vector3(-1, 0, -1)));
    // The direction is read during the update, so changing it on a registered tile takes effect at
    // the next pass. At 5 the old -1 remains; at 3.4 the part stands fully on the right.
    tile.direction = Direction::Right;
    PassAt(5);
    EXPECT_TRUE(Near(along(), Vector3(-1, 0, -1)));
    PassAt(3.4f);
    EXPECT_TRUE(Near(along(), Vector3(1, 0, -1)));
}

}  // namespace
