// The first world's shipped content together: the template path file, the
// pool lists and the templates the build writes fill every pool of the
// world, and the world's layout, built and shown row by row from those
// pools with the obstacles set up, shows without an error.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "ContentWorlds.h"
#include "WorldContent.h"
#include "WorldTemplates.h"
#include "ball/Ball.h"
#include "ball/BallManager.h"
#include "ball/LookRoles.h"
#include "engine/assets/Resources.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Material.h"
#include "engine/media/ParticleSystem.h"
#include "engine/ui/Tweens.h"
#include "framework/Singleton.h"
#include "level/LevelDesigner.h"
#include "level/LevelLoader.h"
#include "level_builder/Install.h"
#include "numeric/EnumUtils.h"
#include "obstacles/Install.h"
#include "obstacles/TileAnimator.h"
#include "outcome/ArchivingController.h"
#include "outcome/ArchivingManager.h"
#include "state/GameManagerShared.h"
#include "tests/tools/ContentWorldFixture.h"
#include "themes/Install.h"
#include "themes/MaterialManager.h"
#include "tiles/PortalAnim.h"
#include "tiles/Tile.h"
#include "track/BufferManager.h"
#include "track/GeoBuffer.h"
#include "track/ParticleManager.h"
#include "track/PoolManager.h"
#include "track/SmartBoard.h"

namespace {

using game::BufferManager;
using game::LevelDesigner;
using game::LevelLoader;
using game::PrefabName;
using game::SmartBoard;
using game::Tile;

std::string NameText(PrefabName name) {
    return game::EnumUtils::ToString(name, false);
}

class WorldContentTest : public content_test::ContentWorldFixture {
protected:
    void SetUp() override {
        ContentWorldFixture::SetUp();
        game::QvLogic::Instance()->FOLLOW_ITEM_LOGIC = false;
        game::InstallThemes();
        content_test::SharedMaterials();
    }
    // The world's pools filled and its layout read, then the ball rolling row
    // by row: the board drops the segments behind it, so the pools' copies
    // come round again, and shows the rows ahead. Every tile of a template
    // is displayed; the result counts the obstacles set up, by animation,
    // with their moving part found.
    std::map<std::string, int> ShowWholeWorld() {
        content_test::FillWorldPools();
        game::InstallLevelBuilder();
        game::InstallObstacles();
        ReadWorld();
        LevelLoader::Reset();
        SmartBoard& board = SmartBoard::TileBoard;
        game::shared::Ball::TilePosition.y = 0;
        board.Reset();
        std::map<std::string, int> setUp;
        for (int row = 0; row < LevelDesigner::WorldLength(); ++row) {
            game::shared::Ball::TilePosition.y = row;
            board.UpdateCurrentSegment(row);
            // The ball's colour theme moves on as in a run: some forms are
            // asked of the theme under the ball.
            LevelDesigner::ShouldRecolorWorld(row);
            BufferManager::DisplayRow();
            for (int column = 0; column < 5; ++column)
                if (const auto tile = board.Item(row, column).As<Tile>()) {
                    EXPECT_TRUE(tile->IsGeoDisplayed || tile->PrefabID.IsNull) << tile->ToString();
                    if (tile->IsAnimated && tile->AnimTransform)
                        ++setUp[game::EnumUtils::ToString(tile->animType, false)];
                }
        }
        return setUp;
    }

    void TearDown() override {
        game::TileAnimator::ResetForTests();
        game::MaterialManager::Materials.reset();
        ContentWorldFixture::TearDown();
    }
};

TEST_F(WorldContentTest, EveryNameOfTheWorldsPoolListsHasItsTemplateAndItsPoolFills) {
    content_test::FillWorldPools();
    std::set<PrefabName> listed;
    for (PrefabName name : tools::templates::ListedNames({kWorld})) listed.insert(name);
    for (const auto& [name, pool] : BufferManager::geoBuffers()) {
        SCOPED_TRACE(NameText(name));
        EXPECT_TRUE(listed.contains(name)) << "the path file lists every pooled name";
        ASSERT_TRUE(pool->IsFilled);
        int copies = 0;
        for (const auto& copy : *pool->StoredGeo()) copies += copy ? 1 : 0;
        EXPECT_EQ(copies, pool->Size);
    }
    EXPECT_EQ(BufferManager::geoBuffers().keys().size(), 72u);
    // The portal's template wires its parts to its component.
    const auto portal = BufferManager::GetGeo(game::PrefabType::General, PrefabName::Portal);
    ASSERT_TRUE(portal);
    const auto portalAnim = portal->gameObject()->GetComponent<game::PortalAnim>();
    ASSERT_TRUE(portalAnim);
    ASSERT_TRUE(portalAnim->AnimTransform);
    ASSERT_EQ(portalAnim->EndTransforms.size(), 1u);
    portalAnim->ConfigurePortal(false, false);
    EXPECT_FALSE(portalAnim->EndTransforms[0]->gameObject()->activeSelf());
    portalAnim->ConfigurePortal(true, false);
    EXPECT_TRUE(portalAnim->EndTransforms[0]->gameObject()->activeSelf());
    // Its animation holds the opening and the idle it plays.
    ASSERT_TRUE(portalAnim->CommonAnim);
    portalAnim->ConfigurePortal(true, true);
    EXPECT_TRUE(portalAnim->CommonAnim->IsPlaying("anim003"));
    const engine::AnimationState* opening = (*portalAnim->CommonAnim)["anim002"];
    ASSERT_TRUE(opening);
    EXPECT_FLOAT_EQ(opening->length(), 0.8f);
    // The pickups' looks, under the part their set-up finds.
    const auto gem = BufferManager::GetGeo(game::PrefabType::Pickup, PrefabName::PickupBig);
    ASSERT_TRUE(gem);
    EXPECT_TRUE(gem->Find("pickup/gem"));
    for (PrefabName crown : {PrefabName::PickupStar, PrefabName::pickupCrown}) {
        const auto copy = BufferManager::GetGeo(game::PrefabType::Pickup, crown);
        ASSERT_TRUE(copy);
        EXPECT_TRUE(copy->Find("pickup/crownpart"));
        EXPECT_TRUE(copy->Find("pickup/boxpart"));
    }
    // The ball and its own sounds; its body comes from the plain ball's row
    // of the shipped Balls table: the role binds the six body nodes of the
    // row's template, under the ball's display group, and spins by the row.
    const auto ball = BufferManager::GetGeo(game::PrefabType::General, PrefabName::Ball);
    ASSERT_TRUE(ball);
    const auto ballComponent = ball->gameObject()->GetComponent<game::Ball>();
    ASSERT_TRUE(ballComponent);
    ASSERT_TRUE(ballComponent->DisplayGroup);
    EXPECT_TRUE(ballComponent->PickupSound);
    const auto role = game::BallManager::CreateBall(game::BallManager::BallType::DefaultBall,
                                                    game::DeviceQualityChecker::Quality::High, ballComponent);
    ASSERT_TRUE(role);
    ASSERT_TRUE(role->m_ballObject);
    role->Initialize();
    const auto body = role->m_ballObject->transform();
    EXPECT_TRUE(body->IsChildOf(ballComponent->DisplayGroup));
    for (const auto& node : {ballComponent->QuadGroup, ballComponent->GeoGroup, ballComponent->GeoQuad,
                             ballComponent->GeoLowPoly, ballComponent->GeoHighPoly})
        EXPECT_TRUE(node && node->IsChildOf(body));
    ASSERT_TRUE(ballComponent->FragmentsGroup);
    EXPECT_FALSE(ballComponent->FragmentsGroup->activeSelf()) << "hidden until the ball explodes";
    EXPECT_GT(role->m_rotationSpeed, 0);
    const auto plain = role.As<game::DefaultBall>();
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->m_fragmentParts.empty());
    ExpectNoProblemLogged();
}

// A run that begins through a portal hides the ball until it drops out of
// the portal, so the start portal lies on the track where the ball starts,
// above the ground (which is at height 0, up is -z), not inside it; the end
// portal stands up on the track. Both stand in the track's middle.
TEST_F(WorldContentTest, TheStartPortalLiesOnTheTrackAndTheEndPortalStandsOnIt) {
    content_test::FillWorldPools();
    const auto portal = BufferManager::GetGeo(game::PrefabType::General, PrefabName::Portal);
    ASSERT_TRUE(portal);
    const auto portalAnim = portal->gameObject()->GetComponent<game::PortalAnim>();
    ASSERT_TRUE(portalAnim);
    portal->gameObject()->transform()->SetPosition({2.5f, 2, 0});
    const auto ring = portal->Find("anim/ring");
    ASSERT_TRUE(ring);
    portalAnim->ConfigurePortal(false, false);
    engine::Vector3 at = ring->position();
    EXPECT_NEAR(at.x, 2.5f, 0.05f);
    EXPECT_LT(at.z, 0) << "above the ground";
    EXPECT_GT(at.z, -0.1f) << "lying on it";
    portalAnim->ConfigurePortal(true, false);
    at = ring->position();
    EXPECT_NEAR(at.x, 2.5f, 0.05f);
    EXPECT_NEAR(at.y, 2, 0.1f);
    EXPECT_LT(at.z, -0.3f) << "standing up";
}

TEST_F(WorldContentTest, TheWholeWorldShowsFromItsPoolsWithItsObstaclesSetUp) {
    const std::map<std::string, int> setUp = ShowWholeWorld();
    // The gem is a pickup tile, spun by its Pickup animation.
    EXPECT_EQ(
        setUp,
        (std::map<std::string, int>{
            {"BinaryHammer", 6}, {"BinarySlasherMini", 6}, {"Floater", 11}, {"Pickup", 1}, {"Roller", 6}}));
    ExpectNoProblemLogged();
}

// The later content worlds, in their own themes: every pool of their lists
// fills, and the whole world shows with each obstacle set up in the form its
// theme gives it (small trees for risers under trees, slashers for hammers
// under slashers, lattice towers for tall trees under towers).
class LaterWorldContentTest : public WorldContentTest, public ::testing::WithParamInterface<int> {
protected:
    int World() const override { return GetParam(); }
};

TEST_P(LaterWorldContentTest, TheWholeWorldShowsFromItsPoolsWithItsObstaclesInTheirThemesForms) {
    std::set<std::string> setUp;
    for (const auto& [kind, count] : ShowWholeWorld()) setUp.insert(kind);
    std::set<std::string> expected = {
        "BinaryHammer", "BinarySlasherMini", "Crusher", "Floater", "Laser", "Pickup", "Riser",
        "Roller",       "Spotlight",         "Tower",   "Tree"};
    if (GetParam() == 3)
        for (const char* kind :
             {"BinarySlasher", "LaserSlider", "SpotlightSlider", "TowerSlider", "TreeSlider"})
            expected.insert(kind);
    EXPECT_EQ(setUp, expected);
    ExpectNoProblemLogged();
}

INSTANTIATE_TEST_SUITE_P(Worlds, LaterWorldContentTest, ::testing::Values(2, 3));

// Every world the build makes content for, shipped or downloaded: its pools
// fill from their templates and its whole track is built, shown and set up
// row by row, and a gem's burst plays, with nothing worse than information
// logged.
class EveryContentWorldTest : public LaterWorldContentTest {
protected:
    static constexpr int kStageKeyWorld = 93;
};

TEST_P(EveryContentWorldTest, TheWholeTrackBuildsRowByRowWithNothingWorseThanInformationLogged) {
    const std::map<std::string, int> setUp = ShowWholeWorld();
    EXPECT_FALSE(setUp.empty()) << "no obstacle or pickup was set up";
    for (const auto& [name, pool] : BufferManager::geoBuffers())
        EXPECT_TRUE(pool->IsFilled) << NameText(name);
    // Every gem taken bursts: the world's lists pool the burst.
    game::ParticleManager::Initialize(tree.Add("Ball"));
    game::ParticleManager::Detonate(PrefabName::Particles_PickupBig);
    game::ParticleManager::ResetForTests();
    // World 93 carries the key and the gate, whose debugging lines are play.
    ExpectNoProblemLogged({}, World() == kStageKeyWorld);
}

INSTANTIATE_TEST_SUITE_P(Worlds, EveryContentWorldTest, ::testing::ValuesIn(content_worlds::kAll),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "World" + std::to_string(info.param);
                         });

TEST_F(WorldContentTest, TheWorldsCheckpointHasItsWallWithThePartsAPassLightsUp) {
    // The shipped asset puts world 1's one checkpoint, marked on row 247 of
    // its layout, in the middle of that row's middle tile.
    game::ArchivingManager::ResetForTests();
    const auto* checkpoints = game::ArchivingManager::GetArchivingDatasByLevelNumber(kWorld);
    ASSERT_TRUE(checkpoints);
    ASSERT_EQ(checkpoints->size(), 1u);
    EXPECT_EQ(checkpoints->front().m_position, engine::Vector3(2.5f, 247.5f, 0));

    // Its wall comes from the checkpoint pool's template, one row on; the
    // ball drawing near draws its lines out, and its pass lights the ball's
    // tile and plays the sparks.
    game::ArchivingController controller(kWorld, {});
    controller.CreateArchivingObjects();
    ASSERT_EQ(game::ArchivingController::m_objects.size(), 1u);
    const auto wall = game::ArchivingController::m_objects.front();
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->transform()->position(), engine::Vector3(2.5f, 248.5f, 0));
    for (const char* line : {"line (1)", "line (2)"}) {
        const auto part = wall->transform()->Find(line);
        ASSERT_TRUE(part) << line;
        const auto tween = part->gameObject()->GetComponent<ui::TweenScale>();
        ASSERT_TRUE(tween) << line;
        EXPECT_EQ(part->localScale().x, 0) << "rewound to the start: " << line;
    }
    controller.ReachBefore();
    EXPECT_TRUE(wall->transform()->Find("line (1)")->gameObject()->GetComponent<ui::TweenScale>()->enabled);

    game::shared::Ball::Position = engine::Vector3(3.6f, 247.5f, -0.5f);
    controller.Reach();
    const auto marker = wall->transform()->Find("tx_chenkpoint_after");
    ASSERT_TRUE(marker);
    EXPECT_FLOAT_EQ(marker->localPosition().x, 1.0f) << "over the ball's tile, column 3";
    const auto sparks = marker->Find("lizi");
    ASSERT_TRUE(sparks);
    const auto particles = sparks->gameObject()->GetComponent<engine::ParticleSystem>();
    EXPECT_TRUE(particles->isPlaying());
    engine::RunFrame(0.05f);
    EXPECT_GT(particles->particleCount(), 20) << "the sparks fly at once";
    const auto sound = wall->transform()->Find("sound")->gameObject()->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(sound);
    EXPECT_TRUE(sound->clip) << "the pass sounds";

    controller.DestroyArchivingObjects();
    game::Singleton<game::PoolManager>::GetSingleton().mPools.clear();
    game::ArchivingManager::ResetForTests();
    game::shared::Ball::Position = engine::Vector3();
}

}  // namespace
