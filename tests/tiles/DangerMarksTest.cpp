/*
 * Checks how a tile changes when it is marked as dangerous and how its riser, animation and
 * movement settings follow from that. A test takes a tile from the fixture through NewTile or
 * Enemy, calls one of the configuring methods and then reads the tile's public fields. Several
 * tests call the same method twice or more on one tile, because what matters there is how a later
 * call merges with an earlier one. The riser test also sets the theme with UseThemes before it
 * makes the tile and counts the logged errors.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/tiles/TileFixture.h"

using game::MathUtils::IntTrio;
using game::MathUtils::Tri;
using tiles_test::Anim;
using tiles_test::Danger;
using tiles_test::Tile;

namespace {

class DangerMarksTest : public tiles_test::TileFixture {};

// An absent margin overwrites the old one, while an absent back index leaves the old one in place.
// The first call covers the margins, the second the index.
TEST_F(DangerMarksTest, SetAsDangerousTakesBothMarginsAndKeepsAnOldBackIndex) {
    auto tile = NewTile();
    // The margins and CanHaveMiniPickup start with the opposite of the expected values, so the
    // checks fail if the call leaves them alone.
    tile->hitMarginX = 0.5f;
    tile->hitMarginY = 0.25f;
    tile->CanHaveMiniPickup = true;
    tile->SetAsDangerous(std::nullopt, std::nullopt, Danger::Heat, IntTrio(1, 2, 3));
    EXPECT_EQ(tile->dangerType, Danger::Heat);
    EXPECT_TRUE(tile->IsDangerous);
    EXPECT_FALSE(tile->CanHaveMiniPickup);
    EXPECT_EQ(tile->hitMarginX, std::nullopt);
    EXPECT_EQ(tile->hitMarginY, std::nullopt);
    EXPECT_EQ(tile->mBackIndex, IntTrio(1, 2, 3));

    // No back index is passed here, so 1, 2, 3 must survive from the first call, while the margin
    // goes from empty to 0.4.
    tile->SetAsDangerous(0.4f, std::nullopt, Danger::EnemyRedLaserH, std::nullopt);
    EXPECT_EQ(tile->hitMarginX, 0.4f);
    EXPECT_EQ(tile->mBackIndex, IntTrio(1, 2, 3));
    EXPECT_EQ(tile->dangerType, Danger::EnemyRedLaserH);
}

// With pyramids on, size 2 gives PyramidMid and size 3 gives PyramidBig; the second flag of
// alternateAnim tells the two apart.
TEST_F(DangerMarksTest, RiserBlocksBecomeAPyramidOfTheirSize) {
    UseThemes(18, {.pyramids = true});
    auto mid = Enemy({.danger = Danger::Riser});
    mid->MakeSuperRiser(2);
    EXPECT_EQ(mid->AdditionPrefabID, game::PrefabID(game::PrefabType::Enemy, game::PrefabName::PyramidMid));
    EXPECT_EQ(mid->alternateAnim, Tri(true, false));
    EXPECT_EQ(mid->animType, Anim::Pyramid);

    auto big = Enemy({.danger = Danger::Riser});
    big->MakeSuperRiser(3);
    EXPECT_EQ(big->AdditionPrefabID.prefabName, game::PrefabName::PyramidBig);
    EXPECT_EQ(big->alternateAnim, Tri(true, true));
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0);

    // Size 4 has no pyramid, and the riser prefab then depends on the theme.
    for (auto [theme, riser] : {std::pair{27, game::PrefabName::Lv15Riser},
                                {29, game::PrefabName::Lv10Riser},
                                {30, game::PrefabName::Riser}}) {
        UseThemes(theme, {});
        auto odd = Enemy({.danger = Danger::Riser});
        // Set beforehand to show that an unhandled size leaves alternateAnim as it was.
        odd->alternateAnim = Tri(true, true);
        // The counts below must be exactly 1 for this theme, so messages from earlier rounds have
        // to go first.
        log.Clear();
        odd->MakeSuperRiser(4);
        EXPECT_EQ(odd->AdditionPrefabID, game::PrefabID(game::PrefabType::Enemy, riser)) << theme;
        EXPECT_EQ(odd->alternateAnim, Tri(true, true));
        // One call reports the size twice, for altRiser and for the normal Riser. The texts are
        // matched as written, so they must change together with those in MakeSuperRiser.
        EXPECT_EQ(
            log.Count(
                engine::LogSeverity::Error,
                "TILE: ERROR: Received unhandled superRiserSize of 4 for altRiser - this type has not yet "
                "been configure in Tile.MakeSuperRiser()"),
            1);
        EXPECT_EQ(
            log.Count(
                engine::LogSeverity::Error,
                "TILE: ERROR: Received unhandled superRiserSize of 4 for normal Riser - this type has not "
                "yet been configured in Tile.MakeSuperRiser()"),
            1);
    }

    // Hiding removes the addition and its animation but not the danger: the type falls back from
    // Riser to the general Danger.
    auto hidden = Enemy({.danger = Danger::Riser});
    hidden->HideRiser();
    EXPECT_FALSE(hidden->HasAddition);
    EXPECT_FALSE(hidden->IsAdditionSwitchable);
    EXPECT_EQ(hidden->animType, Anim::Null);
    EXPECT_EQ(hidden->dangerType, Danger::Danger);
    EXPECT_TRUE(hidden->IsDangerous);
}

TEST_F(DangerMarksTest, AnimationChildrenTakeTheStillAnimationOrAreSkipped) {
    struct Case {
        Anim before;
        Anim after;
        bool skipped;
        bool alternate;
    };
    const Case cases[] = {
        {Anim::TreeSlider, Anim::Tree, false, false},
        {Anim::RiserSlider, Anim::Riser, false, false},
        {Anim::PickupSlider, Anim::Pickup, false, false},
        {Anim::EnemyPokerTreeSlider, Anim::EnemyPokerTree, false, false},
        {Anim::Enemy_853_Level71_zhuzi_L, Anim::Enemy_851_Level71_zhuzi, false, false},
        {Anim::Enemy_1042_Level87, Anim::Enemy_NoAnim_Level87, false, false},
        {Anim::EnemyLeaningTower, Anim::EnemyLeaningTower, false, false},
        {Anim::ChristmasManRoller, Anim::ChristmasManRoller, false, true},
        {Anim::TeslaSlider, Anim::TeslaSlider, true, false},
        {Anim::TurbineSlider, Anim::TurbineSlider, true, false},
        {Anim::Null, Anim::Null, true, false},
    };
    // A skipped animation keeps its animType, so before and after are equal in those rows; the
    // row's number is printed to tell which one failed.
    for (const auto& c : cases) {
        auto tile = NewTile();
        tile->animType = c.before;
        tile->ConfigureAnimChild(3);
        EXPECT_TRUE(tile->IsAnimChild);
        EXPECT_EQ(tile->AnimParentTileNum, 3);
        EXPECT_EQ(tile->animType, c.after) << static_cast<int>(c.before);
        EXPECT_EQ(tile->IsAnimSkipped, c.skipped) << static_cast<int>(c.before);
        EXPECT_EQ(tile->alternateAnim, Tri(c.alternate)) << static_cast<int>(c.before);
    }
}

TEST_F(DangerMarksTest, AnimationParentsKeepTheWidestSpan) {
    auto parent = Enemy({.danger = Danger::RiserSlider, .column = 0});
    // The widest child comes first, so a method that kept the last one would end at 2 instead of
    // 3.
    for (int child : {3, 1, 2}) parent->ConfigureAnimParent(child);
    EXPECT_TRUE(parent->IsAnimParent);
    EXPECT_EQ(parent->animChildrenTotal, 3);

    // The span is the child's column minus the parent's and keeps its sign: 1 - 2 = -1 for a child
    // on the left.
    auto right = Enemy({.danger = Danger::RiserSlider, .column = 2});
    right->ConfigureAnimParent(1);
    EXPECT_EQ(right->animChildrenTotal, -1);
}

TEST_F(DangerMarksTest, MovementLimitsKeepTheNarrowestAndRollersSwapTheirQueues) {
    auto slider = NewTile();
    slider->ConfigureMovementLimits(1, 4, 0, 2);
    // The left limit keeps the larger value, max(1, 0) = 1, and the right one the smaller, min(4,
    // 3) = 3. The queues are not merged this way: the absent left queue replaces the earlier 0.
    slider->ConfigureMovementLimits(0, 3, std::nullopt, 1);
    EXPECT_EQ(slider->leftAnimLimit, 1);
    EXPECT_EQ(slider->rightAnimLimit, 3);
    EXPECT_EQ(slider->leftAnimQueue, std::nullopt);
    EXPECT_EQ(slider->rightAnimQueue, 1);
    slider->ConfigureMovementLimits(std::nullopt, std::nullopt, 2, 3);
    EXPECT_EQ(slider->leftAnimLimit, 1);
    EXPECT_EQ(slider->rightAnimLimit, 3);

    // An absent limit must not count as 0, or the right limit would stay at 0 instead of becoming
    // 2.
    auto unset = NewTile();
    unset->ConfigureMovementLimits(std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    unset->ConfigureMovementLimits(2, 2, std::nullopt, std::nullopt);
    EXPECT_EQ(unset->leftAnimLimit, 2);
    EXPECT_EQ(unset->rightAnimLimit, 2);

    // The queues go in as left 1 and right 3 and come out exchanged for a roller.
    auto roller = Enemy({.danger = Danger::Roller});
    roller->ConfigureMovementLimits(0, 4, 1, 3);
    EXPECT_EQ(roller->leftAnimQueue, 3);
    EXPECT_EQ(roller->rightAnimQueue, 1);
}

}  // namespace
