// The game scene's template as the build writes it: the run manager finds the
// HUD's parts on it, and the HUD finds every node and counter it shows.

#include <gtest/gtest.h>

#include <string>

#include "GameScene.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/Log.h"
#include "engine/media/Camera.h"
#include "engine/media/Renderer.h"
#include "run/GameHud.h"
#include "run/GameManager.h"
#include "scene_helpers/IconMover.h"

namespace {

using game::GameHud;
using game::GameManager;

class GameSceneHudTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameManager::ResetForTests();
        GameHud::ResetForTests();
    }
    void TearDown() override {
        GameHud::ResetForTests();
        GameManager::ResetForTests();
    }
    engine::test::TreeBuilder tree;
    engine::test::LogCapture log;
};

TEST_F(GameSceneHudTest, TheRunManagerHandsTheHudEveryPartItShows) {
    const auto scene = engine::Resources::Load<engine::Template>("Prefab/Game/GameScene");
    ASSERT_TRUE(scene);
    // Made under an inactive object, so the run manager does not start a run.
    const auto parked = tree.Add("Parked", {.active = false});
    const auto root = engine::Instantiate(scene, parked->transform());
    const auto manager = root->GetComponent<GameManager>();
    ASSERT_TRUE(manager);
    ASSERT_TRUE(manager->m_mainCamera);
    EXPECT_TRUE(manager->jumpSound && manager->fragileSound)
        << "the run's sound table plays synthesised effects";
    // The parts the run manager hands the HUD at a scene's first build.
    using Part = game::HudPart;
    GameHud::Initialize({{Part::ScoreText, manager->scoreText},
                         {Part::scoreSmashed, manager->score_Smashed},
                         {Part::PauseButton, manager->pauseButton},
                         {Part::InGameAchieve, manager->inGameAchieve},
                         {Part::InGameAchieveDia, manager->inGameAchieveDia}},
                        {});

    ASSERT_TRUE(GameHud::score);
    ASSERT_TRUE(GameHud::score_Smashed);
    EXPECT_TRUE(GameHud::score->GetComponent<engine::MeshRenderer>())
        << "a text mesh draws through its renderer";
    for (const auto& node : {GameHud::crowns, GameHud::balls, GameHud::shields}) EXPECT_TRUE(node);
    ASSERT_TRUE(GameHud::diaNum);
    EXPECT_TRUE(GameHud::buttons.ContainsKey(game::ButtonUtils::Name::Pause));
    // The counters the HUD looks up when the world places crowns at random.
    for (const char* counter : {"Crowns/CrownsNum", "Balls/BallsNum", "Shields/ShieldsNum"})
        EXPECT_TRUE(manager->inGameAchieve->Find(counter)) << counter;
    GameHud::DisplayProgress(37, 0.3712f);
    EXPECT_EQ(GameHud::score->text, "37%");

    // The items panel fades each icon with its counter.
    const auto achieve = manager->inGameAchieve->GetComponent<game::InGameAchieve>();
    ASSERT_TRUE(achieve);
    ASSERT_EQ(achieve->m_Icon.size(), 3u);
    ASSERT_EQ(achieve->m_Num.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_TRUE(achieve->m_Icon[k]) << k;
        EXPECT_TRUE(achieve->m_Num[k]) << k;
    }

    // The flying icons wait hidden, each heading for its own counter.
    for (int type = 0; type < 3; ++type) {
        const auto icon =
            engine::Resources::Load<engine::Template>("Prefab/MainGame/MoveIcons" + std::to_string(type));
        ASSERT_TRUE(icon) << type;
        const auto copy = engine::Instantiate(icon, parked->transform());
        EXPECT_FALSE(copy->activeSelf()) << type;
        const auto mover = copy->GetComponent<game::IconMover>();
        ASSERT_TRUE(mover) << type;
        EXPECT_EQ(mover->type, type);
        // Drawn by the HUD camera alone, over the track it flies across.
        const auto mesh = copy->transform()->Find("icon");
        ASSERT_TRUE(mesh) << type;
        EXPECT_EQ(copy->layer, tools::templates::kHudLayer) << type;
        EXPECT_EQ(mesh->gameObject()->layer, tools::templates::kHudLayer) << type;
    }
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0);
}

// The counters ride on the HUD camera, drawn after the run's camera, which
// leaves their layer out: no tile, obstacle or scenery comes over them. Each
// stands on its plate, and the percentage's material adds no tint to the
// colour the recolour gives its text.
TEST_F(GameSceneHudTest, TheCountersStandOnPlatesThatTheHudCameraDrawsLast) {
    const auto scene = engine::Resources::Load<engine::Template>("Prefab/Game/GameScene");
    ASSERT_TRUE(scene);
    const auto root = engine::Instantiate(scene, tree.Add("Parked", {.active = false})->transform());
    const auto manager = root->GetComponent<GameManager>();
    ASSERT_TRUE(manager && manager->m_mainCamera);
    const auto hudNode = manager->m_mainCamera->transform()->Find("HudCamera");
    ASSERT_TRUE(hudNode);
    const auto hud = hudNode->GetComponent<engine::Camera>();
    ASSERT_TRUE(hud);
    const int layer = tools::templates::kHudLayer;
    EXPECT_FALSE(manager->m_mainCamera->SeesLayer(layer));
    EXPECT_TRUE(hud->SeesLayer(layer));
    EXPECT_FALSE(hud->SeesLayer(0)) << "the HUD camera draws nothing of the track";
    EXPECT_GT(hud->depth, manager->m_mainCamera->depth);
    EXPECT_LT(hud->depth, 1) << "below the screens' camera";
    EXPECT_EQ(hud->clearFlags, engine::CameraClearFlags::Depth);

    const struct {
        engine::Ref<engine::Transform> counter;
        const char* plate;
    } counters[] = {{manager->scoreText, "scorePlate"},
                    {manager->score_Smashed, "scoreSmashedPlate"},
                    {manager->inGameAchieve->Find("Crowns"), "CrownsPlate"},
                    {manager->inGameAchieve->Find("Balls"), "BallsPlate"},
                    {manager->inGameAchieve->Find("Shields"), "ShieldsPlate"},
                    {manager->inGameAchieveDia->Find("Dia"), "DiaPlate"}};
    for (const auto& c : counters) {
        ASSERT_TRUE(c.counter) << c.plate;
        EXPECT_EQ(c.counter->gameObject()->layer, layer) << c.plate;
        const auto plate = c.counter->Find(c.plate);
        ASSERT_TRUE(plate) << c.plate;
        EXPECT_EQ(plate->gameObject()->layer, layer) << c.plate;
        const auto renderer = plate->GetComponent<engine::MeshRenderer>();
        ASSERT_TRUE(renderer && renderer->sharedMaterial) << c.plate;
        EXPECT_LT(renderer->sharedMaterial->color().a, 1) << c.plate << ": see-through";
    }
    const auto text = manager->scoreText->GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(text && text->sharedMaterial);
    EXPECT_EQ(text->sharedMaterial->color(), engine::Color::white()) << "the percentage is tinted once";
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0);
}

}  // namespace
