// The theme forms that move or fire (tesla towers, flood lasers and lights,
// turrets, the themes' lasers, floaters, crushers, masts, slashers and
// rollers), each from its described template: a tile of a world and theme
// that give the form is configured, shown from a pool of the template and
// set up by the game's own recipe, and its routine runs as the ball comes
// from 20 rows away to 5 rows past, with sounds on. Nothing throws, nothing
// worse than information is logged, and the audible ones sound.

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "FormFixture.h"
#include "scene_helpers/FrameAnimFrame.h"

namespace {

using content_test::Form;
using game::PrefabName;
using game::TileVal;

class MoverFormsTest : public content_test::FormFixture, public ::testing::WithParamInterface<Form> {};

TEST_P(MoverFormsTest, TheFormIsSetUpAndRunsItsRoutineFromItsTemplate) {
    game::Tile& tile = Shown(GetParam());
    ASSERT_NO_THROW(tile.Display());
    ASSERT_TRUE(tile.AdditionTransform());
    ASSERT_TRUE(tile.IsAnimated) << "set up by its recipe";
    for (float d = 20; d >= -5; d -= 0.125f) ASSERT_NO_THROW(PassAt(d, kRow)) << "at " << d;
    if (tile.HasAudio || tile.HasAltAudio) {
        EXPECT_GT(Plays("sound") + Plays("altSound"), 0);
    }
    ExpectNoProblemLogged();
}

using P = PrefabName;
using T = TileVal;

// World 7's first theme has teslas, world 6's flood lights; 17, 9, 10, 14
// and 15 have their own lasers, floaters, crushers and masts.
INSTANTIATE_TEST_SUITE_P(
    Beams, MoverFormsTest,
    ::testing::Values(
        Form{7, 0, T::EnemyTallTree, P::TeslaTower}, Form{7, 0, T::EnemyTallTreeSliderLeft, P::TeslaTower},
        Form{6, 0, T::EnemyLaser, P::FloodLaser}, Form{6, 0, T::EnemyLaserSliderLeft, P::FloodLaser},
        Form{6, 0, T::EnemySpotlight, P::FloodLight}, Form{6, 0, T::EnemySpotlightSliderRight, P::FloodLight},
        Form{1, 0, T::EnemyTurretLeft, P::Turret}, Form{1, 0, T::EnemyTurretRightOffsetLeft, P::Turret},
        Form{1, 0, T::EnemyTurretDown, P::Turret}, Form{17, 0, T::EnemyLaser, P::LV17Laser},
        Form{9, 0, T::EnemyFloaterGround, P::LV9_Floater}, Form{10, 0, T::EnemyCrusher, P::Lv10Crusher},
        Form{14, 0, T::EnemyRadioTower, P::LV14RadioTower}, Form{15, 0, T::EnemyRadioTower, P::Lv15Bigtree},
        Form{15, 0, T::EnemyBinaryLeft, P::Lv15Slasher}));

// A world of each roller theme.
INSTANTIATE_TEST_SUITE_P(Rollers, MoverFormsTest,
                         ::testing::Values(Form{14, 0, T::EnemyRollerLeft, P::LV14EnemyRoller},
                                           Form{15, 0, T::EnemyRollerRight, P::ChristmasManRoller},
                                           Form{25, 0, T::EnemyRollerLeft, P::EnemyLv25GunLun},
                                           Form{28, 0, T::EnemyRollerLeft, P::EnemyLv28GunLun},
                                           Form{38, 0, T::EnemyRollerLeft, P::EnemyLv32GunLun},
                                           Form{34, 0, T::EnemyRollerLeft, P::EnemyLv34GunLun},
                                           Form{37, 0, T::EnemyRollerLeft, P::EnemyLv37GunLun},
                                           Form{44, 0, T::EnemyRollerLeft, P::EnemyLv44GunLun},
                                           Form{46, 0, T::EnemyRollerLeft, P::EnemyLv46GunLun},
                                           Form{47, 0, T::EnemyRollerLeft, P::Enemy_579_Level48ClockRight},
                                           Form{50, 0, T::EnemyRollerLeft, P::EnemyLv50GunLun},
                                           Form{57, 0, T::EnemyRollerLeft, P::Enemy_715_Level57_gunlun},
                                           Form{60, 0, T::EnemyRollerLeft, P::Enemy_748_Level60_gunlun},
                                           Form{63, 0, T::EnemyRollerLeft, P::Enemy_766_Level63_gunlun},
                                           Form{67, 0, T::EnemyRollerLeft, P::Enemy_Level67_gunlun},
                                           Form{69, 0, T::EnemyRollerLeft, P::Enemy_Level69_gunlun},
                                           Form{71, 0, T::EnemyRollerLeft, P::Enemy_841_Level71_gunlun_old},
                                           Form{71, 0, T::Enemy_841_Level71_gunlun_L,
                                                P::Enemy_841_Level71_gunlun},
                                           Form{75, 0, T::EnemyRollerLeft, P::Enemy_900_Level75_gunlun},
                                           Form{79, 0, T::EnemyRollerLeft, P::Enemy_Level79_gunlun},
                                           Form{85, 0, T::EnemyRollerLeft, P::Enemy_Level85_gunlun},
                                           Form{87, 0, T::EnemyRollerLeft, P::Enemy_Level87_gunlun},
                                           Form{93, 0, T::EnemyRollerLeft, P::Enemy_Level93_gunlun}));

class MoverLooksTest : public content_test::FormFixture {
protected:
    game::Tile* tile = nullptr;
    engine::Vector3 At(std::string_view part, engine::Vector3 local = {}) const {
        const auto found = tile->AdditionTransform()->Find(part);
        EXPECT_TRUE(found) << part;
        return found ? found->TransformPoint(local) : engine::Vector3();
    }
};

// A turret's beam lies along its row toward the side it fires at (where its
// danger spreads), at its barrel's height, the barrel pointing there too.
TEST_F(MoverLooksTest, ATurretFiresAlongItsRowToTheSideItFaces) {
    for (const TileVal value : {T::EnemyTurretLeft, T::EnemyTurretRight}) {
        game::TileAnimator::ResetForTests();
        tile = &Shown({1, 0, value, P::Turret});
        // The builder's danger spread stops a beam at the next turret: here
        // three tiles on.
        tile->turret_laser_z_scale = 3;
        tile->Display();
        const float side = tile->direction == game::Direction::Right ? 1.0f : -1.0f;
        const engine::Vector3 centre = tile->AdditionTransform()->position();
        const engine::Vector3 end = At("anim/laser", {0, 0, 1});
        EXPECT_NEAR((end.x - centre.x) * side, 3, 0.01f) << static_cast<int>(value);
        EXPECT_NEAR(end.y, centre.y, 0.01f);
        EXPECT_NEAR(end.z, -0.3f, 0.01f) << "above the ground";
        EXPECT_GT((At("anim/turret_body/barrel", {0, -1, 0}).x - centre.x) * side, 0.4f);
    }
}

// A tesla tower stands sunk under the floor far off, its coil's dome alone
// showing, and risen once near.
TEST_F(MoverLooksTest, ATeslaRisesOutOfTheFloor) {
    tile = &Shown({7, 0, T::EnemyTallTree, P::TeslaTower});
    tile->Display();
    const auto coil = [&] { return At("anim/tesla_tower/coil").z; };
    const auto ring = [&] { return At("anim/altAnim/ring3/band").z; };
    PassAt(20, kRow);
    EXPECT_GT(coil(), -0.3f);
    EXPECT_GT(ring(), 0) << "under the floor";
    PassAt(3, kRow);
    EXPECT_LT(coil(), -1);
    EXPECT_LT(ring(), -0.5f);
}

// A laser's two posts stand either side of the middle, where its set-up
// puts its parts back.
TEST_F(MoverLooksTest, ALasersPostsStandEitherSideOfItsBeam) {
    for (const Form& form : {Form{1, 0, T::EnemyLaser, P::Laser}, Form{17, 0, T::EnemyLaser, P::LV17Laser}}) {
        game::TileAnimator::ResetForTests();
        tile = &Shown(form);
        tile->Display();
        PassAt(20, kRow);
        const auto& parts = tile->AnimPartTransforms;
        ASSERT_EQ(parts.size(), 2u) << form;
        float left = 1000, right = -1000;
        for (const auto& part : parts)
            for (const auto& renderer : part->gameObject()->GetComponentsInChildren<engine::MeshRenderer>()) {
                left = std::min(left, renderer->transform()->position().x);
                right = std::max(right, renderer->transform()->position().x);
            }
        EXPECT_GT(right - left, 0.7f) << form;
    }
}

// A crusher rests on its tile far off, climbs as the ball comes near and
// slams back down; a roller rolls across the track above the ground, its
// body turning about its own middle.
TEST_F(MoverLooksTest, ACrusherRisesOffItsTileAndARollerRollsAboveTheGround) {
    for (const Form& form :
         {Form{1, 0, T::EnemyCrusher, P::Crusher}, Form{10, 0, T::EnemyCrusher, P::Lv10Crusher}}) {
        game::TileAnimator::ResetForTests();
        tile = &Shown(form);
        tile->Display();
        const auto lifted = [&] { return -tile->AnimTransform->position().z; };
        PassAt(14, kRow);
        EXPECT_NEAR(lifted(), 0, 0.01f) << form;
        PassAt(2, kRow);
        EXPECT_GT(lifted(), 1.5f) << form;
    }
    for (const Form& form :
         {Form{1, 0, T::EnemyRollerLeft, P::Roller}, Form{25, 0, T::EnemyRollerLeft, P::EnemyLv25GunLun},
          Form{15, 0, T::EnemyRollerRight, P::ChristmasManRoller}}) {
        game::TileAnimator::ResetForTests();
        tile = &Shown(form);
        tile->Display();
        for (float d = 14; d >= 0; d -= 0.5f) {
            PassAt(d, kRow);
            EXPECT_GT(Height(tile->AdditionTransform()), 0.3f) << form << " at " << d;
        }
    }
}

// An obstacle's frames are shown and hidden by the sequence its display
// collects, which moves the frames it hides aside: the frame it steps to
// shows. The plain crusher steps to its second frame as it is set up, the
// flood laser as it fires.
TEST_F(MoverLooksTest, TheFrameAnObstacleStepsToShows) {
    const auto shown = [&](std::string_view frame) {
        const auto found = tile->AdditionTransform()->Find(frame);
        EXPECT_TRUE(found) << frame;
        return found && found->gameObject()->activeInHierarchy() &&
               found->localPosition().x > game::FrameAnim::hideCheckDistance;
    };
    tile = &Shown({10, 0, T::EnemyCrusher, P::Lv10Crusher});
    tile->Display();
    EXPECT_TRUE(shown("state02"));
    EXPECT_FALSE(shown("state01"));
    game::TileAnimator::ResetForTests();
    tile = &Shown({6, 0, T::EnemyLaser, P::FloodLaser});
    tile->Display();
    EXPECT_TRUE(shown("anim/state01"));
    for (float d = 20; d >= 4.75f; d -= 0.25f) PassAt(d, kRow);
    EXPECT_TRUE(shown("anim/state02")) << "fired";
    EXPECT_FALSE(shown("anim/state01"));
}

}  // namespace
