// The pickups while registered: the gem's and the star's spin, the star's
// show and hide, the big air pickup's lift, and the collect flight into the
// ball.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RoutineFixture.h"
#include "config/ConfigTableWriter.h"
#include "config/ConfigTables.h"
#include "config/CrownRandom.h"
#include "engine/assets/Resources.h"
#include "repository/ResourcesManager.h"
#include "tests/support/Hooks.h"
#include "tests/support/TempFolder.h"

namespace {

using AnimType = game::TileAnimator::AnimType;
using IntTrio = game::MathUtils::IntTrio;
using game::TileAnimator;

// Checks how registered pickups are shown, spun, lifted, hidden and finally collected as the ball
// passes them. PickupTile builds a hidden addition holding the pickup part and registers it;
// FrameOf then sets the frame time that the spin depends on, and PassAt runs an update at a given
// distance. Spin adds up from pass to pass, so the expected angles are running totals. Switching a
// pickup to its collect kind replaces the spin by a flight that ends in scoring and in the entry's
// removal.
class PickupRoutinesTest : public test::RoutineFixture {
protected:
    // A pickup tile: its addition (hidden) holding the pickup part.
    game::Tile& PickupTile(IntTrio index, AnimType kind) {
        game::Tile& tile = TileOf(index);
        tile.RootTransform = tile.transform();
        TransformRef addition = PartOf(tile, "addition");
        addition->gameObject()->SetActive(false);
        tile.SetAdditionTransform(addition);
        tile.PickupTransform = engine::GameObject::Create("pickup", addition)->transform();
        TileAnimator::Add(index, kind);
        return tile;
    }
    // The part's turn about its own y, in degrees. The totals in these tests stay below 360, so an
    // angle read back can be compared with a plain sum.
    static float SpinOf(const game::Tile& tile) { return tile.PickupTransform->localEulerAngles().y; }
};

// The first frame gives 20 * 0.25 = 5 degrees. With the scale at 2, a frame of 0.125 counts as
// 0.25 and adds 5 more. The distances 300 and -40 show that a gem has no range limit, unlike a
// star.
TEST_F(PickupRoutinesTest, AGemSpinsTwentyDegreesASecondOfFrameTimeAtAnyDistance) {
    game::Tile& gem = PickupTile(IntTrio(0, 0, 2), AnimType::Pickup);
    FrameOf(0.25f);
    PassAt(300);
    EXPECT_NEAR(SpinOf(gem), 5, 1e-3f);
    // The frame time follows the run's time scale.
    engine::Time::setScale(2);
    FrameOf(0.125f);
    PassAt(-40);
    EXPECT_NEAR(SpinOf(gem), 10, 1e-3f);
}

// Both borders are exclusive: at exactly 15 the star is neither shown nor spun, and at exactly -5
// it is neither spun nor hidden. In between it turns 30 degrees per 0.25 second frame, so the
// total is 30 after one pass inside the range and 60 after two.
TEST_F(PickupRoutinesTest, AStarIsShownWithinFifteenRowsSpinsAndIsHiddenFiveRowsBehind) {
    game::Tile& star = PickupTile(IntTrio(0, 0, 2), AnimType::Star);
    engine::GameObject& addition = *star.AdditionTransform()->gameObject();
    FrameOf(0.25f);
    PassAt(15);
    EXPECT_FALSE(addition.activeSelf());
    EXPECT_NEAR(SpinOf(star), 0, 1e-3f);
    PassAt(14.9f);
    EXPECT_TRUE(addition.activeSelf());
    EXPECT_NEAR(SpinOf(star), 30, 1e-3f);
    // Shown once: switched off by hand it stays off.
    addition.SetActive(false);
    PassAt(-4.9f);
    EXPECT_FALSE(addition.activeSelf());
    EXPECT_NEAR(SpinOf(star), 60, 1e-3f);
    // At five rows behind nothing happens; beyond, it is hidden.
    addition.SetActive(true);
    PassAt(-5);
    EXPECT_TRUE(addition.activeSelf());
    PassAt(-5.1f);
    EXPECT_FALSE(addition.activeSelf());
    EXPECT_NEAR(SpinOf(star), 60, 1e-3f);
}

// It is the ground part that is moved, to x = 1 for Left and to -1 otherwise; Top, which names no
// side, shares the result of Right.
TEST_F(PickupRoutinesTest, AStarOnAJumpSliderBobsTowardsTheSideItFaces) {
    for (Direction direction : {Direction::Left, Direction::Right, Direction::Top}) {
        TileAnimator::ResetForTests();
        game::Tile& star = PickupTile(IntTrio(0, 0, 2), AnimType::StarFloater);
        star.SetGeoTransform(PartOf(star, "ground"));
        star.IsStarJumpSlider = true;
        star.direction = direction;
        PassAt(12);
        EXPECT_NEAR(star.GeoTransform()->localPosition().x, direction == Direction::Left ? 1 : -1, 1e-5f);
    }
}

// The levels table with world 2's crowns shown as random boxes (world 1's
// as crowns): the same rows as the pickup set-up's test, since the table is
// read once per process.
class RandomCrownWorld {
public:
    // The roots are already saved when this body runs, because members are initialised first. The
    // table's cached bytes are forgotten after the root changes, so that a later load looks in the
    // temporary folder.
    explicit RandomCrownWorld(int world) {
        engine::Resources::SetRoot(folder.str());
        Forget();
        std::vector<game::Levels_levelTable> rows(2);
        rows[0].id = 1;
        rows[0].crowns_type = 1;
        rows[1].id = 2;
        rows[1].crowns_type = 2;
        auto bytes = game::ConfigTableWriter::WriteTable(rows);
        EXPECT_TRUE(bytes);
        std::filesystem::path file =
            folder / ("Base/ExcelData/" + std::string(game::Levels_levelTable::data_file) + ".bytes");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << std::string(bytes->begin(), bytes->end());
        // The world is captured by value, so the answer does not depend on the caller's loop
        // variable.
        game::CrownRandom::answers.CurrentWorldNum = [world] { return world; };
    }
    // Undoes the constructor while the temporary folder still exists: the hook stops answering
    // with this world, the loaded table is dropped and the earlier roots return. Members, the
    // folder among them, are destroyed after this body.
    ~RandomCrownWorld() {
        test::ResetHooks();
        Forget();
        engine::Resources::SetRoots(previousRoots);
    }

private:
    static void Forget() {
        game::ResourcesManager::Unload({"Base/ExcelData/" + std::string(game::Levels_levelTable::data_file)});
        engine::Resources::UnloadUnusedAssets();
    }
    std::vector<std::string> previousRoots = engine::Resources::roots();
    test::TempFolder folder;
};

// Only the spin depends on the world: both show the star at 10 rows, but world 2 leaves its angle
// at 0 where world 1 turns it by 30.
TEST_F(PickupRoutinesTest, InAWorldOfRandomCrownsAStarIsShownButDoesNotSpin) {
    for (int world : {1, 2}) {
        RandomCrownWorld crowns(world);
        TileAnimator::ResetForTests();
        game::Tile& star = PickupTile(IntTrio(0, 0, 2), AnimType::Star);
        star.PickupTransform->SetLocalRotation(Quaternion::identity());
        FrameOf(0.25f);
        PassAt(10);
        EXPECT_TRUE(star.AdditionTransform()->gameObject()->activeSelf()) << world;
        EXPECT_NEAR(SpinOf(star), world == 2 ? 0 : 30, 1e-3f) << world;
    }
}

// Beyond five rows the pickup is set up: shown, its part put back to zero from 0.4, and spun
// slowly, 20 * 0.1 = 2 degrees. From five rows on it rises by 1.5 * (5 - d) / 5, so 0.75 at 2.5,
// and stays at 1.5 once the ball has reached it. A crown is lifted along -z, another pickup along
// y.
TEST_F(PickupRoutinesTest, TheBigAirPickupIsShownFarAwayAndLiftedByUpToOneAndAHalf) {
    for (bool crown : {false, true}) {
        TileAnimator::ResetForTests();
        game::Tile& pickup = PickupTile(IntTrio(0, 0, 2), AnimType::PickupAirBig);
        pickup.IsCrown = crown;
        engine::Transform& part = *pickup.PickupTransform;
        part.SetLocalPosition(Vector3(0, 0.4f, 0));
        FrameOf(0.1f);
        PassAt(5.1f);
        EXPECT_TRUE(pickup.AdditionTransform()->gameObject()->activeSelf());
        EXPECT_TRUE(Near(part.localPosition(), Vector3()));
        EXPECT_NEAR(SpinOf(pickup), 2, 1e-3f);
        struct Step {
            float d;
            float lift;
        };
        for (Step step : {Step{2.5f, 0.75f}, Step{0, 1.5f}, Step{-3, 1.5f}, Step{-5, 1.5f}}) {
            // Back to zero before each pass, so the expected lift has to come from that pass
            // alone.
            part.SetLocalPosition(Vector3());
            PassAt(step.d);
            Vector3 expected = crown ? Vector3(0, 0, -step.lift) : Vector3(0, step.lift, 0);
            EXPECT_TRUE(Near(part.localPosition(), expected)) << step.d << (crown ? " crown" : " gem");
        }
        // 2 degrees beyond five rows, then 30 a frame for the four frames.
        EXPECT_NEAR(SpinOf(pickup), 122, 1e-2f);
        // More than five rows behind, the update leaves the part alone: the zero set here
        // survives.
        part.SetLocalPosition(Vector3());
        PassAt(-5.1f);
        EXPECT_TRUE(Near(part.localPosition(), Vector3()));
    }
}

// The set-up that shows the addition happens beyond five rows. A pickup first met at 4 therefore
// stays hidden for good, even as the ball goes by.
TEST_F(PickupRoutinesTest, TheBigAirPickupMetWithinFiveRowsSkipsItsSetUp) {
    game::Tile& pickup = PickupTile(IntTrio(0, 0, 2), AnimType::PickupAirBig);
    PassAt(4);
    PassAt(-3);
    EXPECT_FALSE(pickup.AdditionTransform()->gameObject()->activeSelf());
    // Met beyond five rows, the set-up runs once per registration.
    TileAnimator::ResetForTests();
    PickupTile(IntTrio(0, 0, 2), AnimType::PickupAirBig);
    PassAt(8);
    pickup.AdditionTransform()->gameObject()->SetActive(false);
    PassAt(7);
    EXPECT_FALSE(pickup.AdditionTransform()->gameObject()->activeSelf());
}

// The flight closes a fraction of the remaining gap per update, so the pickup would approach
// without arriving; a distance of 0.375 counts as arrival. The fraction depends on how far the
// pickup is past its row's middle: 0.1 at the middle, 0.5 at 1.5 beyond it.
TEST_F(PickupRoutinesTest, ACollectedPickupFliesIntoTheBallAndIsScoredWhenItArrives) {
    game::Tile& gem = PickupTile(IntTrio(0, 3, 2), AnimType::Pickup);
    TileAnimator::Alter(IntTrio(0, 3, 2), AnimType::PickupCollect);
    BallAt(0, 3);
    Vector3 target = TileAnimator::BallPos + Vector3(0, 0, 0.5f);
    // 0.376 from its target, at the middle of its row: a tenth of the gap.
    Vector3 start = target + Vector3(0.376f, 0, 0);
    start.y = RowAt(0).RowPosMid;
    target.y = start.y;
    // The target height comes from the ball, so the ball is moved to the row's middle as well;
    // otherwise the gap would not lie along x alone.
    TileAnimator::BallPos.y = target.y;
    gem.PickupTransform->SetPosition(start);
    TileAnimator::UpdateAnimation();
    // The move leaves 0.376 * 0.9 = 0.3384, already under the limit, but the distance was tested
    // before the move, so scoring has to wait.
    EXPECT_FALSE(gem.IsScored);
    EXPECT_NEAR(Vector3::Distance(gem.PickupTransform->position(), target), 0.376f * 0.9f, 1e-4f);
    // Carried past the middle of its row, it closes more of the gap.
    gem.PickupTransform->SetPosition(start + Vector3(0, 1.5f, 0));
    TileAnimator::UpdateAnimation();
    Vector3 gap = target - (start + Vector3(0, 1.5f, 0));
    EXPECT_TRUE(Near(gem.PickupTransform->position(), start + Vector3(0, 1.5f, 0) + gap * 0.5f));
    // Within 0.375 it is scored and finished that frame.
    gem.PickupTransform->SetPosition(target + Vector3(0, 0, 0.375f));
    TileAnimator::UpdateAnimation();
    EXPECT_TRUE(gem.IsScored);
    EXPECT_EQ(RowAt(0).Length(), 0);
}

// With no part to fly, the first pass scores the star and removes its entry. The second pass then
// finds nothing to update, which keeps the warning at one.
TEST_F(PickupRoutinesTest, ACollectedPickupWithoutItsPartIsScoredAtOnceAndSaidOnce) {
    game::Tile& star = PickupTile(IntTrio(0, 0, 2), AnimType::Star);
    star.PickupTransform = {};
    TileAnimator::Alter(IntTrio(0, 0, 2), AnimType::StarCollect);
    PassAt(0);
    PassAt(0);
    EXPECT_TRUE(star.IsScored);
    EXPECT_EQ(RowAt(0).Length(), 0);
    EXPECT_EQ(log.Warnings("TLAN: DEBUG: Unable to find Pickup to collect on tile "), 1);
    EXPECT_EQ(log.Warnings("(anim tile index 0, 0, 2 with animation StarCollect, tile type Ground)"), 1);
}

// The opposite of the collect case: a missing part does not end the spin's entry, so two passes
// give two warnings and the row still holds one tile.
TEST_F(PickupRoutinesTest, ASpinningPickupWithoutItsPartIsSaidEveryFrameAndStaysRegistered) {
    game::Tile& gem = PickupTile(IntTrio(0, 0, 2), AnimType::Pickup);
    gem.PickupTransform = {};
    PassAt(3);
    PassAt(2);
    EXPECT_EQ(log.Warnings("TLAN: DEBUG: Unable to find Pickup to spin on tile "), 2);
    EXPECT_EQ(log.Warnings("with animation Pickup, tile info Ground)"), 2);
    EXPECT_EQ(RowAt(0).Length(), 1);
}

}  // namespace
