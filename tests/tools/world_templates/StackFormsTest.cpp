// The theme forms that stand on their tile (pillars, switchers, shrine
// gates, the themes' risers and trees, palm trees, buildings, pyramids),
// each from its described template: a tile of a world and theme that give
// the form is configured, shown from a pool of the template and set up by
// the game's own recipe, and its routine runs as the ball comes from 20
// rows away to 5 rows past. Nothing throws, nothing worse than information
// is logged, and near the ball the form stands above the ground.

#include <gtest/gtest.h>

#include "FormFixture.h"
#include "scene_helpers/FrameAnimFrame.h"

namespace {

using content_test::Form;
using game::PrefabName;
using game::TileVal;

class StackFormsTest : public content_test::FormFixture, public ::testing::WithParamInterface<Form> {};

TEST_P(StackFormsTest, TheFormIsSetUpAndRunsItsRoutineFromItsTemplate) {
    game::Tile& tile = Shown(GetParam());
    ASSERT_NO_THROW(tile.Display());
    ASSERT_TRUE(tile.AdditionTransform());
    ASSERT_TRUE(tile.IsAnimated) << "set up by its recipe";
    float nearBall = 0;
    for (float d = 20; d >= -5; d -= 0.125f) {
        ASSERT_NO_THROW(PassAt(d, kRow)) << "at " << d;
        if (d == 1.5f) nearBall = Height(tile.AdditionTransform());
    }
    EXPECT_GT(nearBall, 0.4f) << "it stands up from the ground by the ball";
    ExpectNoProblemLogged();
}

// The pillars by theme (the topplers among them), and a safe pillar's gap.
INSTANTIATE_TEST_SUITE_P(
    Pillars, StackFormsTest,
    ::testing::Values(Form{4, 0, TileVal::EnemyPillar1, PrefabName::Pillar},
                      Form{8, 0, TileVal::EnemyPillar2, PrefabName::Lv8Pillar},
                      Form{9, 0, TileVal::EnemyPillar3Safe, PrefabName::Lv9Pillar},
                      Form{10, 0, TileVal::EnemyPillar4, PrefabName::Lv10Pillar},
                      Form{91, 0, TileVal::EnemyPillar2Safe, PrefabName::Lv9Switcher},
                      Form{4, 0, TileVal::EnemyPillarLaser, PrefabName::PillarLaser},
                      Form{9, 0, TileVal::EnemyPillarLaser, PrefabName::Lv9PillarLaser},
                      Form{11, 0, TileVal::EnemyPillarLaser, PrefabName::Lv11EnemyPillarLaser},
                      Form{10, 0, TileVal::Lv10LeaningGeneralCube3, PrefabName::Lv10PillarLaser}));

INSTANTIATE_TEST_SUITE_P(Switchers, StackFormsTest,
                         ::testing::Values(Form{4, 0, TileVal::SwitcherLeft, PrefabName::Switcher},
                                           Form{8, 0, TileVal::SwitcherRight, PrefabName::Lv8Switcher},
                                           Form{9, 0, TileVal::SwitcherLeft, PrefabName::Lv9Switcher},
                                           Form{10, 0, TileVal::SwitcherRight, PrefabName::Lv10Pillar}));

// The rising and the falling gates.
INSTANTIATE_TEST_SUITE_P(ShrineGates, StackFormsTest,
                         ::testing::Values(Form{4, 0, TileVal::EnemyShinto, PrefabName::Shinto},
                                           Form{8, 1, TileVal::EnemyShintoUnsafe, PrefabName::Lv8Shinto},
                                           Form{8, 0, TileVal::EnemyShinto, PrefabName::Them14Shinto},
                                           Form{10, 0, TileVal::EnemyShintoUnsafe, PrefabName::Lv10Shinto},
                                           Form{14, 0, TileVal::EnemyShinto, PrefabName::LV14Shinto},
                                           Form{17, 0, TileVal::EnemyShintoUnsafe, PrefabName::LV17Shinto}));

// The risers of the themes without trees, and the trees of the tree themes
// (a small tree's coin gives its two forms, the second the special growth).
INSTANTIATE_TEST_SUITE_P(
    RisersAndTrees, StackFormsTest,
    ::testing::Values(Form{10, 0, TileVal::EnemyRiser, PrefabName::Lv10Riser},
                      Form{14, 0, TileVal::EnemyRiser, PrefabName::LV14EnemyRiser},
                      Form{15, 0, TileVal::EnemyRiser, PrefabName::Lv15Riser},
                      Form{38, 0, TileVal::EnemyRiser, PrefabName::EnemyLv32ColumnSlider},
                      Form{34, 0, TileVal::EnemyRiserSliderLeft, PrefabName::EnemyLv34ColumnSlider},
                      Form{8, 1, TileVal::EnemyRiser, PrefabName::Lv8TreeSmall1},
                      Form{8, 1, TileVal::EnemyRiser, PrefabName::Lv8TreeSmall2},
                      Form{8, 0, TileVal::EnemyRiser, PrefabName::Them14TreeSmall1},
                      Form{11, 0, TileVal::EnemyRiser, PrefabName::Lv11TreeSmall},
                      Form{8, 1, TileVal::EnemyTallTree, PrefabName::Lv8TreeTall},
                      Form{8, 0, TileVal::EnemyTallTree, PrefabName::Them14TreeTall},
                      Form{11, 0, TileVal::EnemyTallTreeSliderRight, PrefabName::LV11TreeTall},
                      Form{14, 0, TileVal::EnemyTallTree, PrefabName::LV14EnemyBuilding},
                      Form{15, 0, TileVal::EnemyTallTree, PrefabName::Lv15Talltree},
                      Form{38, 0, TileVal::EnemyTallTree, PrefabName::EnemyLv32LongColumnSlider},
                      Form{34, 0, TileVal::EnemyTallTree, PrefabName::EnemyLv34Tree2}));

INSTANTIATE_TEST_SUITE_P(PalmsBuildingsPyramids, StackFormsTest,
                         ::testing::Values(Form{4, 0, TileVal::EnemyPalmTree, PrefabName::TreePalm},
                                           Form{6, 0, TileVal::EnemyTallTree, PrefabName::Building},
                                           Form{9, 0, TileVal::EnemyRiser, PrefabName::PyramidSmall}));

// A toppling pillar stands with its first frame shown and, once it has
// toppled, shows the beam it lays over the rows before it (its display
// steps the frames, moving the ones it hides aside).
class StackLooksTest : public content_test::FormFixture {};

TEST_F(StackLooksTest, AToppledPillarShowsItsBeam) {
    const auto shown = [](game::Tile& tile, std::string_view frame) {
        const auto found = tile.AdditionTransform()->Find(frame);
        EXPECT_TRUE(found) << frame;
        return found && found->gameObject()->activeInHierarchy() &&
               found->localPosition().x > game::FrameAnim::hideCheckDistance;
    };
    game::Tile& tile = Shown({4, 0, TileVal::EnemyPillarLaser, PrefabName::PillarLaser});
    tile.Display();
    EXPECT_TRUE(shown(tile, "state01"));
    EXPECT_FALSE(shown(tile, "state02"));
    for (float d = 20; d >= 4.75f; d -= 0.25f) PassAt(d, kRow);
    EXPECT_TRUE(shown(tile, "state02")) << "toppled";
    EXPECT_FALSE(shown(tile, "state01"));
}

}  // namespace
