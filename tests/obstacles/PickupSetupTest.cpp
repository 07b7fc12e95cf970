// The pickup set-up: crowns shown as crowns or as random boxes by the
// current world's level-table row, and the poses of the other pickups.

#include <gtest/gtest.h>

#include "config/CrownRandom.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/Quaternion.h"
#include "framework/QvLog.h"
#include "obstacles/TileAnimator.h"
#include "obstacles/TileSetup.h"
#include "tests/config/ConfigTableFixture.h"
#include "tests/support/Hooks.h"
#include "tiles/Tile.h"

namespace {

using game::Tile;
using AnimType = game::TileTypes::AnimType;

// Checks which look and pose TileSetup::CreateAnimator gives a pickup before any frame is run.
// SetUp writes a level table in which world 1 has fixed crowns and world 2 random ones, and
// answers the current-world question from the world member. PickupTile then builds an unregistered
// tile with both looks visible, so a look found hidden afterwards was switched off by the set-up.
class PickupSetupTest : public test::ConfigTableFixture {
protected:
    test::HookReset hookReset;
    static constexpr int kRandomCrownWorld = 2;
    static constexpr int kFixedCrownWorld = 1;

    engine::test::LogCapture log;
    engine::test::TreeBuilder tree;
    int world = kFixedCrownWorld;

    void SetUp() override {
        test::ConfigTableFixture::SetUp();
        std::vector<game::Levels_levelTable> rows(2);
        rows[0].id = kFixedCrownWorld;
        rows[0].crowns_type = 1;
        rows[1].id = kRandomCrownWorld;
        rows[1].crowns_type = 2;
        PutRows(rows);
        // Captures the fixture and not the number, so a test can change world between cases and
        // the next set-up sees it.
        game::CrownRandom::answers.CurrentWorldNum = [this] { return world; };
        game::TileAnimator::ResetForTests();
    }
    void TearDown() override {
        // The crown test turns this static switch on; left on, it would add log lines to later
        // tests.
        game::QvLog::LOG_CROWN = false;
        game::TileAnimator::ResetForTests();
        test::ConfigTableFixture::TearDown();
    }

    // A pickup tile whose "pickup" part holds the crown's two looks.
    engine::Ref<Tile> PickupTile(AnimType kind, bool crown) {
        const std::string name = "Pickup" + std::to_string(made++);
        auto tile = tree.Add<Tile>(name);
        tree.Add(name + "/Addition/pickup/crownpart");
        tree.Add(name + "/Addition/pickup/boxpart");
        tile->SetAdditionTransform(tree[name + "/Addition"]->transform());
        tile->animType = kind;
        tile->IsCrown = crown;
        return tile;
    }
    bool Shows(const Tile& tile, const char* look) {
        return tree[tile.gameObject()->name + "/Addition/pickup/" + look]->activeSelf();
    }

    int made = 0;
};

// A box needs both a world of random crowns and a fitting kind: PickupAirBig keeps the crown look
// even in world 2. The crown's pose is the same for either look.
TEST_F(PickupSetupTest, ACrownShowsItsBoxOnlyInAWorldOfRandomCrowns) {
    struct Case {
        int world;
        AnimType kind;
        bool box;
    };
    const Case cases[] = {{kFixedCrownWorld, AnimType::Pickup, false},
                          {kRandomCrownWorld, AnimType::Pickup, true},
                          {kRandomCrownWorld, AnimType::StarFloater, true},
                          {kRandomCrownWorld, AnimType::PickupAirBig, false}};
    game::QvLog::LOG_CROWN = true;
    for (const Case& c : cases) {
        world = c.world;
        auto tile = PickupTile(c.kind, true);
        game::TileSetup::CreateAnimator(*tile);
        EXPECT_EQ(Shows(*tile, "boxpart"), c.box) << static_cast<int>(c.kind) << " in " << c.world;
        EXPECT_EQ(Shows(*tile, "crownpart"), !c.box);
        EXPECT_TRUE(tile->PickupTransform->rotation() == engine::Quaternion::Euler(90, 180, 0));
        EXPECT_TRUE(tile->IsAnimated);
    }
    // Two of the four cases end as a box, and each logs one line while LOG_CROWN is on.
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "设置成？盒子的皇冠"), 2);
}

// These pickups share one upright rotation and differ in position: the star stays at zero, the big
// air pickup stands 1.5 up in y and the key sits at -0.5 in z.
TEST_F(PickupSetupTest, OtherPickupsStandUpright) {
    struct Case {
        AnimType kind;
        engine::Vector3 position;
    };
    const Case cases[] = {{AnimType::Star, {0, 0, 0}},
                          {AnimType::PickupAirBig, {0, 1.5f, 0}},
                          {AnimType::Pickup_KEY_1111_Level93_TEST, {0, 0, -0.5f}}};
    for (const Case& c : cases) {
        // Built as no crown; the flag is then set for the key alone, to show that its kind wins
        // over the crown's pose and look.
        auto tile = PickupTile(c.kind, false);
        // The key keeps its own pose even on a crown slot.
        tile->IsCrown = c.kind == AnimType::Pickup_KEY_1111_Level93_TEST;
        game::TileSetup::CreateAnimator(*tile);
        EXPECT_TRUE(tile->PickupTransform->rotation() == engine::Quaternion::Euler(270, 0, 0));
        EXPECT_LT(engine::Vector3::Distance(tile->PickupTransform->localPosition(), c.position), 1e-5f);
        // Neither look is switched.
        EXPECT_TRUE(Shows(*tile, "crownpart") && Shows(*tile, "boxpart"));
    }
}

}  // namespace
