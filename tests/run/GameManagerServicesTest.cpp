// The run manager's small services: the day's run counter, the render size,
// the steering tip, pause, and the flight overlay.

#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/media/Camera.h"
#include "persistence/EncodeConfig.h"
#include "tests/run/RunFixture.h"

namespace run_test {
namespace {

using game::LocalMessageType;

// Runs without entering a world: the tests call the static services directly or add a bare
// GameManager to the tree and set only the fields that the method under test reads.
class GameManagerServicesTest : public RunFixture {
protected:
    void TearDown() override {
        // The resolution is global and would otherwise stay changed for the tests that follow.
        engine::Screen::Reset();
        RunFixture::TearDown();
    }
};

// The counter is kept as plain text, so the test can look at it and spoil it from outside. With
// nothing stored it reads 0; with text that is no number it also reads 0, and logs the fact.
TEST_F(GameManagerServicesTest, TheDaysRunCounterReadsItsStoredTextAndZeroForAnythingElse) {
    EXPECT_EQ(GameManager::EnterLevelNum(), 0);
    GameManager::SetEnterLevelNum(7);
    EXPECT_EQ(game::EncodeConfig::GetConfigUnecode(game::EncodeConfig::Key::KEY_ENTER_LEVEL_NUM_PER_DAY, ""),
              "7");
    EXPECT_EQ(GameManager::EnterLevelNum(), 7);
    game::EncodeConfig::SetConfigUnecode(game::EncodeConfig::Key::KEY_ENTER_LEVEL_NUM_PER_DAY, "seven");
    EXPECT_EQ(GameManager::EnterLevelNum(), 0);
    EXPECT_TRUE(log.Contains("no number"));
}

// The flip is an exclusive or with 1, applied to the lowered width. For 1440x2560 the height is
// 1280 / 0.5625 = 2275 and the width 1280 becomes 1281; for 2560x1080 it is 720 * 2.37 = 1706,
// which becomes 1707. A size given by the scene is flipped too, 1000 to 1001, but a scene that
// gives only a height changes nothing.
TEST_F(GameManagerServicesTest, LargeScreensDrawAtALowerSizeWithTheWidthsLowestBitFlipped) {
    struct Case {
        int screenWidth, screenHeight;
        int sceneWidth, sceneHeight;  // 0: not given by the scene
        int width, height;            // the screen afterwards
    } cases[] = {
        {1440, 2560, 0, 0, 1281, 2275},  // portrait: the height follows 1280 / ratio
        {1080, 1920, 0, 0, 1080, 1920},  // the design width is not smaller: nothing changes
        {2560, 1080, 0, 0, 1707, 720},   // wider than 16:9: the width follows ratio x 720
        {1440, 2560, 1000, 500, 1001, 500}, {1440, 2560, 0, 500, 1440, 2560},
    };
    for (const Case& c : cases) {
        // Each case starts from its own size, because the one before has changed the screen.
        engine::Screen::SetResolution(c.screenWidth, c.screenHeight, false);
        auto scene = tree.Add<GameManager>("Scene");
        scene->scaleWidth = c.sceneWidth;
        scene->scaleHeight = c.sceneHeight;
        scene->setDesignContentScale();
        EXPECT_EQ(engine::Screen::width(), c.width) << c.screenWidth << "x" << c.screenHeight;
        EXPECT_EQ(engine::Screen::height(), c.height) << c.screenWidth << "x" << c.screenHeight;
    }
}

// showTutorial is more than a question: when it answers true it also counts the tip as shown, so
// the next call answers false. The refusals are therefore tested first: two games are too few, and
// in the third an empty stock of balls still holds the tip back.
TEST_F(GameManagerServicesTest, TheSteeringTipShowsOnceFromTheThirdGameOn) {
    game::PlayerProfiler::OnGameplayStart();
    game::PlayerProfiler::OnGameplayStart();
    EXPECT_FALSE(GameManager::showTutorial());
    game::PlayerProfiler::OnGameplayStart();
    game::PropUtil::Set_Ball(0);
    EXPECT_FALSE(GameManager::showTutorial());
    game::PropUtil::Set_Ball(3);
    EXPECT_TRUE(GameManager::showTutorial());
    EXPECT_EQ(game::PlayerProfiler::TutorialNumber(), 1);
    EXPECT_FALSE(GameManager::showTutorial());
}

// Before the start and after the end of a run nothing is sent. The same run with GameOver cleared
// sends exactly one event when the application pauses.
TEST_F(GameManagerServicesTest, GoingToTheBackgroundAsksForAPauseOnlyDuringARun) {
    StateFixture::EventLog events({LocalMessageType::CC_VIEWMODULE_GAMEPAUSE});
    GameManager::TryPauseGame();
    GameManager::GameStarted = true;
    GameManager::GameOver = true;
    GameManager::TryPauseGame();
    EXPECT_TRUE(events.events.empty());
    GameManager::GameOver = false;
    auto scene = tree.Add<GameManager>("Scene");
    scene->OnApplicationPause(true);
    EXPECT_EQ(events.events.size(), 1u);

    GameManager::PauseGame();
    EXPECT_TRUE(GameManager::GamePaused);
    GameManager::UnpauseGame();
    EXPECT_FALSE(GameManager::GamePaused);
    EXPECT_EQ(music->calls, std::vector<std::string>{"unpause"});
}

// The argument means close: false shows the overlay and true hides it. At low quality a request to
// show it is ignored.
TEST_F(GameManagerServicesTest, TheFlightOverlayIsFittedToTheViewAndShownOnlyAtHighQuality) {
    auto scene = tree.Add<GameManager>("Scene");
    scene->m_mainCamera = tree.Add<engine::Camera>("Camera");
    scene->mBallFlyTx = tree.Add("FlyTx", {.active = false});

    game::DeviceQualityChecker::SetQuality(game::DeviceQualityChecker::Quality::Low);
    scene->OpenOrCloseBallFlyTx(false);
    EXPECT_FALSE(scene->mBallFlyTx->activeSelf());

    game::DeviceQualityChecker::SetQuality(game::DeviceQualityChecker::Quality::High);
    scene->OpenOrCloseBallFlyTx(false);
    EXPECT_TRUE(scene->mBallFlyTx->activeSelf());
    const auto overlay = scene->mBallFlyTx->transform();
    // The overlay is moved under the camera, so its position and scale are relative to the view.
    EXPECT_EQ(overlay->parent(), scene->m_mainCamera->transform());
    EXPECT_EQ(overlay->localPosition(), Vector3(0, 0, 2.5f));
    // The view's height at 2.5 units for a vertical field of 60 degrees.
    const float height = 2 * 2.5f * std::tan(30 * 3.14159265f / 180);
    // 5 * tan(30°) is about 2.887, and with a margin of 0.2 the overlay is about 3.087 high, a
    // little more than the view.
    EXPECT_NEAR(overlay->localScale().y, height + 0.2f, 1e-3f);
    scene->OpenOrCloseBallFlyTx(true);
    EXPECT_FALSE(scene->mBallFlyTx->activeSelf());
}

TEST_F(GameManagerServicesTest, TheRecoveryCountDownIsShortOnBuildsThatShowTheFrameCounter) {
    GameManager::setSecondsPerRechargeShortValue();
    // The stand-in's build does not show it.
    EXPECT_EQ(GameManager::SecondsPerRechargeShort, 60);
}

TEST_F(GameManagerServicesTest, TheSpecialScreenEffectShowsOnlyInWorlds87And88) {
    for (int world : {87, 88, 12}) {
        // The world is chosen before the start step, which gives the camera its target texture
        // only in the special worlds.
        GameManager::SetWorldNum(world);
        auto scene = tree.Add<GameManager>("Scene");
        scene->kongniuCamera = tree.Add<engine::Camera>("KongNiuCamera");
        scene->m_kongNiuEffect = tree.Add("KongNiuEffect");
        scene->operateKongNiuInfoOnStart();
        // The show and hide calls are static and have no scene of their own, so they reach the
        // effect through this pointer. The test sets it by hand for each new scene.
        GameManager::m_kongNiuEffectStatic = scene->m_kongNiuEffect;
        const bool special = world != 12;
        EXPECT_EQ(bool(scene->kongniuCamera->targetTexture), special) << world;

        GameManager::onShowKongNiuEffect();
        EXPECT_EQ(scene->m_kongNiuEffect->activeSelf(), special) << world;
        EXPECT_EQ(scene->kongniuCamera->gameObject()->activeSelf(), special) << world;
        GameManager::onHideKongNiuEffect();
        EXPECT_FALSE(scene->m_kongNiuEffect->activeSelf());
        EXPECT_FALSE(scene->kongniuCamera->gameObject()->activeSelf());
        engine::Destroy(scene->gameObject());
    }
}

// The lower libraries reach the run only through their answer hooks. Each hook is asserted before
// it is called, so an unset one stops the test there.
TEST_F(GameManagerServicesTest, TheInstalledRunAnswersTheLowerLibrariesHooks) {
    GameManager::SetWorldNum(kWorld);
    ASSERT_TRUE(game::CrownRandom::answers.CurrentWorldNum);
    EXPECT_EQ(game::CrownRandom::answers.CurrentWorldNum(), kWorld);
    GameManager::DebugQuality = game::DeviceQualityChecker::Quality::Low;
    ASSERT_TRUE(game::DeviceQualityChecker::answers.DebugQualitySource);
    EXPECT_EQ(game::DeviceQualityChecker::answers.DebugQualitySource(),
              game::DeviceQualityChecker::Quality::Low);
    // The kill the tiles ask for reaches the run, which says it is not
    // handled yet.
    ASSERT_TRUE(game::shared::GameManager::answers.KillBallHandler);
    game::shared::GameManager::KillBall(game::DangerType{}, false);
    // A pickup the tiles score counts for the run: a gem and a crown.
    game::CrownRandom::CrownRandomEnable = false;
    // The shared interface takes the kind of pickup as a plain integer, so the enum is cast on the
    // way in and must arrive at the run with the same meaning.
    game::shared::GameManager::ApplyScoreFor(static_cast<int32_t>(game::Tile::PickupType::Big), 0);
    game::shared::GameManager::ApplyScoreFor(static_cast<int32_t>(game::Tile::PickupType::Star), 0);
    game::CrownRandom::CrownRandomEnable = true;
    EXPECT_EQ(GameManager::GemsThisGame, 1);
    EXPECT_EQ(GameManager::CrownsThisGame, 1);
}

}  // namespace
}  // namespace run_test
