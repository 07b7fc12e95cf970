// The next-world transition screen.

#include "screens/hud/ResultLevelViewModule.h"

#include <gtest/gtest.h>

#include "state/SelectViewShared.h"
#include "tests/screens/hud/ResultScreensFixture.h"
#include "tests/support/Hooks.h"
#include "themes/LumManager.h"
#include "themes/MaterialManager.h"

using game::ResultLevelViewModule;
using LockState = game::shared::UnlockDataModule::eLockState;

namespace {

// The screen under test runs against an in-memory lock state for level 75. Opening it builds the
// root, sets the title and may write that lock. Event 61 then starts a timed chain of slide,
// dissolve, pause and overlay, which the tests step through with Seconds and Frame.
class ResultLevelViewModuleTest : public test::ResultScreensFixture {
protected:
    test::HookReset hookReset;
    // The chain's last entry has no successor, so from 85 the next world comes from the menu's
    // list. Arriving at 85, the sixth, is what opens level 75.
    static constexpr int kFourTower[] = {80, 81, 82, 83, 84, 85};

    void SetUp() override {
        ResultScreensFixture::SetUp();
        views.RegisterViewModule(screen);
        // Both hooks capture this fixture, so they are valid only while it lives. Levels other
        // than 75 read as unlocked, which leaves 75 the one lock a test can vary.
        game::shared::UnlockDataModule::answers.GetLockStateSource = [this](int level) {
            return level == 75 ? lock75 : LockState::UNLOCK;
        };
        game::shared::UnlockDataModule::answers.SetLockStateHandler = [this](int level, LockState state) {
            // The new state is kept, so a later query answers with what the screen stored, as a
            // real store would.
            if (level == 75) lock75 = state;
            ++lockWrites;
        };
    }
    void TearDown() override { ResultScreensFixture::TearDown(); }

    // Opens the screen as a result screen does: the opening, then event 61.
    void OpenAndSlide() {
        // Opening alone leaves the screen without its slide. The event must come second, because
        // it does nothing while the screen is closed.
        views.OpenView(game::ViewsName::ResultLevelViewModule);
        Raise(game::LocalMessageType::CC_ON_RESULT_REWARD);
    }
    // The title is a sprite name ending in the world's number, so it tells which next world the
    // screen chose.
    std::string Title() const { return screen->mDisplayGrid->m_name->spriteName; }
    static void UseFourTowerList() {
        game::shared::ClimbingTowerFourDataModule::m_LevelList.assign(std::begin(kFourTower),
                                                                      std::end(kFourTower));
    }

    std::shared_ptr<ResultLevelViewModule> screen = std::make_shared<ResultLevelViewModule>();
    LockState lock75 = LockState::LOCK;
    int lockWrites = 0;
};

// Follows one transition from world 4 to world 5. The checks sit just before and just after each
// step's end, so a changed duration in the screen needs the waits here changed with it.
TEST_F(ResultLevelViewModuleTest, ItSlidesInRevealsTheNextWorldAndMovesTheRunOnThroughTheOverlay) {
    game::GameManager::SetWorldNum(4);
    OpenAndSlide();
    ASSERT_TRUE(screen->mGameObj);
    const auto root = screen->mGameObj->transform();
    EXPECT_FLOAT_EQ(root->localPosition().x, 1000);
    EXPECT_EQ(Title(), "WorldTitle5");
    EXPECT_FALSE(screen->mDisplayGrid->m_isGo);

    Seconds(0.55);
    EXPECT_FLOAT_EQ(root->localPosition().x, 0);
    EXPECT_TRUE(screen->mDisplayGrid->m_isGo) << "the dissolve starts when the slide ends";

    // A full dissolve at 0.6 a second takes 1 / 0.6, about 1.67 seconds, so 1.7 just covers it.
    Seconds(1.7);  // the dissolve at 0.6 a second
    EXPECT_FALSE(screen->mDisplayGrid->m_isGo);
    // 0.7 and then 0.15 more seconds bracket the pause of 0.8: the overlay must be missing at the
    // first check and open at the second.
    Seconds(0.7);
    EXPECT_FALSE(IsOpen(game::ViewsName::TopViewModule)) << "0.8 s after the dissolve";
    Seconds(0.15);
    ASSERT_TRUE(IsOpen(game::ViewsName::TopViewModule));
    EXPECT_EQ(game::shared::SelectView::GetLast_Come_In_Level(), 5);
    EXPECT_EQ(screen->mTweenScale->from, engine::Vector3(1, 1, 1));
    EXPECT_EQ(screen->mTweenScale->to, engine::Vector3(2, 2, 2));
    EXPECT_FALSE(screen->mTweenScale->enabled) << "prepared, not played";

    // Full asset progress lets the overlay's loading passes run to their end, after which the
    // transition closes.
    game::shared::MusicPlayer::mAssetsLoadProcess = 1;
    int frames = 0;
    // The cap of 120 frames keeps a screen that stays open from hanging the test; the count then
    // misses the expected 60 by far more than 8. Ten passes in about 60 frames make some six
    // frames a pass.
    while (IsOpen(game::ViewsName::ResultLevelViewModule) && frames < 120) {
        tree.Frame();
        ++frames;
    }
    EXPECT_NEAR(frames, 60, 8) << "the overlay's ten loading passes";
    EXPECT_FALSE(screen->mGameObj) << "every closing destroys the root";
    EXPECT_EQ(game::GameManager::WorldNum(), 5) << "the run moved on";
    EXPECT_TRUE(IsOpen(game::ViewsName::TopViewModule));
    // The frame in which the loop ended counts as the first end-of-frame. Two more make three,
    // with the overlay still open, and the next one is the fourth.
    tree.Frames(2);
    EXPECT_TRUE(IsOpen(game::ViewsName::TopViewModule));
    tree.Frame();
    EXPECT_FALSE(IsOpen(game::ViewsName::TopViewModule)) << "four end-of-frames later";
}

TEST_F(ResultLevelViewModuleTest, EveryOpeningBuildsTheRootAgainAndEvent61WhileClosedDoesNothing) {
    // 20 is the last level in the menu's list, so the next world wraps round to 1.
    game::GameManager::SetWorldNum(20);
    views.OpenView(game::ViewsName::ResultLevelViewModule);
    // The handle is kept past the closing: it turns false once its object is destroyed, and it
    // later shows that the second root is a new object.
    const auto first = screen->mGameObj;
    EXPECT_EQ(Title(), "WorldTitle1") << "after the list's last level, its first";
    EXPECT_TRUE(data->bg) << "the shared background is made with the screen";
    views.CloseView(game::ViewsName::ResultLevelViewModule);
    EXPECT_FALSE(first);
    EXPECT_FALSE(data->bg) << "no result screen is left open";

    Raise(game::LocalMessageType::CC_ON_RESULT_REWARD);
    // A few frames pass so that a root built late by the event would be noticed too.
    tree.Frames(5);
    EXPECT_FALSE(screen->mGameObj);

    OpenAndSlide();
    ASSERT_TRUE(screen->mGameObj);
    EXPECT_NE(screen->mGameObj, first);
    EXPECT_FLOAT_EQ(screen->mGameObj->transform()->localPosition().x, 1000);
}

TEST_F(ResultLevelViewModuleTest, TheFourTowerChainGoesToTheSuccessorAndUnlocksLevel75Once) {
    UseFourTowerList();
    struct Case {
        int world;
        LockState before;
        int next;
        LockState after;
    };
    // From 82 the chain leads to 83 and the lock stays. From 84 it leads to 85, the sixth, so a
    // locked 75 becomes FOUR_ONCE, while one already unlocked is not set back. 7 is outside the
    // chain and simply goes on to 8.
    for (const Case c :
         {Case{82, LockState::LOCK, 83, LockState::LOCK}, Case{84, LockState::LOCK, 85, LockState::FOUR_ONCE},
          Case{84, LockState::UNLOCK, 85, LockState::UNLOCK},
          Case{85, LockState::LOCK, 1, LockState::LOCK},  // the sixth: the menu's next
          Case{7, LockState::LOCK, 8, LockState::LOCK}}) {
        game::GameManager::SetWorldNum(c.world);
        lock75 = c.before;
        // No event follows, so the title and the lock change are both the work of the opening
        // itself.
        views.OpenView(game::ViewsName::ResultLevelViewModule);
        EXPECT_EQ(Title(), "WorldTitle" + std::to_string(c.next)) << c.world;
        EXPECT_EQ(lock75, c.after) << c.world;
        views.CloseView(game::ViewsName::ResultLevelViewModule);
    }
}

TEST_F(ResultLevelViewModuleTest, TheOverlayWaitsOnTheChainsSuccessorOrTheMenuCardAtTheNextNumber) {
    UseFourTowerList();
    // Adding 100 makes a menu card's level differ from its number, so the two ways to the
    // overlay's level can be told apart. World 83 gives its successor 84 unchanged; world 9 gives
    // number 10, which is looked up as 110.
    game::shared::LoginViewModule::answers.LevelNumberByKeySource = [](int key) { return key + 100; };
    for (const auto& [world, level] : {std::pair{83, 84}, std::pair{9, 110}}) {
        game::GameManager::SetWorldNum(world);
        OpenAndSlide();
        // The slide, the dissolve and the pause, 3.1 seconds together, by which time the overlay
        // is open.
        Seconds(0.55 + 1.7 + 0.85);
        ASSERT_TRUE(IsOpen(game::ViewsName::TopViewModule)) << world;
        EXPECT_EQ(top->mComeInLevel, level) << world;
        views.CloseView(game::ViewsName::ResultLevelViewModule);
        views.CloseView(game::ViewsName::TopViewModule);
        // Closing the views may leave coroutines of this round waiting, and they must not run on
        // into the next world's round.
        game::CoroutineManager::DestroyAllCoroutine();
    }
}

// World 1 leads to 2, whose built-in slot is empty, so "file 2" is shown. World 2 leads to 3,
// which has both pictures, and the built-in "show 3" wins.
TEST_F(ResultLevelViewModuleTest, AMissingBuiltInPictureFallsBackToTheNativeLoadersPictureOfTheSameWorld) {
    auto named = [](const std::string& name) {
        auto texture = engine::MakeAsset<engine::Texture2D>(1, 1);
        texture->name = name;
        return engine::Asset<engine::Texture>(texture);
    };
    auto manager = tree.Add("Materials", {.active = false})->AddComponent<game::MaterialManager>();
    game::MaterialManager::m_materialManager = manager;
    // The slot index is the world number less one, so the empty second slot belongs to world 2.
    manager->WorldShowTextures = {named("show 1"), {}, named("show 3")};
    using Paths = game::ArrayUtils::Array<std::shared_ptr<game::LumPathData>>;
    game::MaterialManager::m_worldShowLumPaths = std::make_shared<Paths>(3);
    for (int n = 1; n <= 3; ++n) {
        const std::string path = "Show/" + std::to_string(n) + ".png";
        game::MaterialManager::m_worldShowLumPaths->SetItem(
            n - 1, std::make_shared<game::LumPathData>(path + "|2|2"));
        // The loader's picture is stored under the bare path, without the "|2|2" that the path
        // data carries.
        game::LumManager::m_objects[path] = named("file " + std::to_string(n));
    }
    for (const auto& [world, picture] : {std::pair{1, "file 2"}, std::pair{2, "show 3"}}) {
        game::GameManager::SetWorldNum(world);
        views.OpenView(game::ViewsName::ResultLevelViewModule);
        const auto shown = screen->mDisplayGrid->m_material->mainTexture();
        EXPECT_EQ(shown ? shown->name : "none", picture) << world;
        views.CloseView(game::ViewsName::ResultLevelViewModule);
    }
    // The manager pointer and the picture map are static and would otherwise carry over into later
    // tests.
    game::MaterialManager::ResetForTests();
    game::LumManager::m_objects.clear();
}

}  // namespace
