// The loading sequence's timer, stages, pop-ups and day summary.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "dialogs/ToastViewModule.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/io/ApplicationInfo.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/PlayerPrefsFile.h"
#include "engine/ui/Label.h"
#include "engine/ui/Root.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "launcher/GameLaunger.h"
#include "launcher/LoadingController.h"
#include "launcher/PendingModules.h"
#include "persistence/EncodeConfig.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "tests/support/EventLog.h"
#include "tests/support/Hooks.h"
#include "tests/support/LogGate.h"
#include "tests/support/TempFolder.h"

namespace {

using game::LoadingController;
using game::LocalMessageType;

TEST(LoadingBarTest, FullAtThreeSeventhsLeftAndPastItAfter) {
    const float interval = 1.0f / 7;
    EXPECT_NEAR(LoadingController::BarProgress(3.0f, interval), 0.0f, 1e-6f);
    EXPECT_NEAR(LoadingController::BarProgress(3.0f / 7, interval), 1.0f, 1e-6f);
    EXPECT_NEAR(LoadingController::BarProgress(0.0f, interval), 7.0f / 6, 1e-6f);
}

// Stage texts (event 3) with or without a payload, in order.
struct StageLog : game::EventObserver {
    std::vector<bool> withText;
    StageLog() { Bus().SubscribeEvent(LocalMessageType::CC_REFRESH_LOADING_TXT, this); }
    ~StageLog() override { Bus().UnSubscribeEvent(LocalMessageType::CC_REFRESH_LOADING_TXT, this); }
    void HandleEvent(const game::EventObject& event) override { withText.push_back(event.HasPayload()); }
    static game::EventSystem& Bus() { return game::Singleton<game::EventSystem>::GetSingleton(); }
};

TEST(LoadingStagesTest, EachStageRunsOnceOnTheStepAfterItFallsDue) {
    test::LogGate gate;
    engine::test::TreeBuilder tree;
    LoadingController loading;
    loading.IsUpdateMainMenu = true;
    loading.setupComplete = false;
    loading.loadingTimer = LoadingController::loadingTime;
    loading.loadingStageInterval = 1.0f / 7;
    StageLog stages;
    std::vector<int> stageAtStep;
    // Frames of 1/60 s for a little under 18/7 s: six stages fall due.
    for (int frame = 0; frame < 150; ++frame) {
        tree.Frame();
        const int before = static_cast<int>(loading.loadingStage);
        loading.UpdateMainMenu();
        if (static_cast<int>(loading.loadingStage) != before) stageAtStep.push_back(frame);
    }
    EXPECT_EQ(static_cast<int>(loading.loadingStage), 5);
    EXPECT_FALSE(loading.setupComplete);
    // Stage k falls due when 3k/7 s have passed (frame 25.7k) and runs on
    // the next step.
    EXPECT_EQ(stageAtStep, (std::vector<int>{26, 52, 78, 103, 129}));
    EXPECT_EQ(stages.withText, std::vector<bool>(5, true));
    loading.SetupAll();
    EXPECT_TRUE(loading.setupComplete);
    EXPECT_EQ(loading.loadingStage, LoadingController::LoadingStage::Reading);
    // The last stage text carries none.
    EXPECT_FALSE(stages.withText.back());
}

class PopUpTest : public ::testing::Test {
protected:
    test::HookReset hookReset;
    void SetUp() override {
        LoadingController::ResetForTests();
        game::GameLaunger::m_Is_New_User = false;
        views.Clear();
        views.SetUIRoot(ui::Root::Create()->gameObject());
        for (const std::string& name :
             {game::ViewsName::LocalPlovinViewModule, game::ViewsName::WeekCompetitionViewModule,
              game::ViewsName::RecommendLevelViewModule, game::ViewsName::DailyRewardViewModule,
              game::ViewsName::KelvattViewModule})
            views.RegisterViewModule(std::make_shared<game::PendingViewModule>(name));
        game::ViewModuleManager::OpenedListener = [this](const std::string& name) { opened.push_back(name); };
        LoadingController::answers.RecommendLevelCanShowSource = [] { return true; };
        LoadingController::answers.PlovinIsShowSource = [this] {
            plovinAsked = true;
            return true;
        };
    }
    void TearDown() override {
        LoadingController::ResetForTests();
        game::GameLaunger::m_Is_New_User = false;
        views.Clear();
    }
    test::LogGate gate;
    engine::test::TreeBuilder tree;
    game::ViewModuleManager& views = game::Singleton<game::ViewModuleManager>::GetSingleton();
    std::vector<std::string> opened;
    bool plovinAsked = false;
    LoadingController loading;
};

TEST_F(PopUpTest, ANewUserSeesNone) {
    game::GameLaunger::m_Is_New_User = true;
    LoadingController::answers.DailyRewardCanShowSource = [] { return true; };
    loading.ShowOpenScreenList(false);
    EXPECT_TRUE(opened.empty());
}

TEST_F(PopUpTest, ALaunchPageSuppressesTheRecommendationAndTheSplashButNotTheDailyReward) {
    struct Case {
        int page;
        bool daily;
        std::vector<std::string> opened;
        bool splash;
    };
    const std::vector<Case> cases = {
        {0, false, {"RecommendLevelViewModule"}, true},
        {0, true, {"RecommendLevelViewModule", "DailyRewardViewModule"}, false},
        {1, true, {"LocalPlovinViewModule", "DailyRewardViewModule"}, false},
        {2, false, {"WeekCompetitionViewModule"}, false},
        {3, false, {}, false},
    };
    for (const Case& c : cases) {
        opened.clear();
        plovinAsked = false;
        LoadingController::answers.CurrentShowOpenScreenSource = [&](bool) { return c.page; };
        LoadingController::answers.DailyRewardCanShowSource = [&] { return c.daily; };
        int recommendAsked = 0;
        LoadingController::answers.RecommendLevelCanShowSource = [&] {
            ++recommendAsked;
            return true;
        };
        loading.ShowOpenScreenList(true);
        EXPECT_EQ(recommendAsked, 1) << "the day's level is chosen whatever the page, page " << c.page;
        // Kelvatt may follow once; it is not part of the page rules.
        std::vector<std::string> pages;
        for (const auto& name : opened)
            if (name != "KelvattViewModule") pages.push_back(name);
        EXPECT_EQ(pages, c.opened) << "page " << c.page;
        EXPECT_EQ(plovinAsked, c.splash) << "page " << c.page;
    }
}

// A later start's pop-ups open in one pass, each over the one before, and a
// player meets them one at a time: only the front one shows (so only its
// mask takes taps); closing it shows the next under it, and one closed
// while it waits is passed over.
TEST_F(PopUpTest, OnlyTheFrontPopUpShowsAndClosingItShowsTheNext) {
    using V = game::ViewsName;
    LoadingController::answers.CurrentShowOpenScreenSource = [](bool) { return 1; };
    LoadingController::answers.DailyRewardCanShowSource = [] { return true; };
    LoadingController::answers.KelvattHasPictureSource = [] { return true; };
    engine::PlayerPrefs::DeleteAll();
    loading.ShowOpenScreenList(true);
    ASSERT_EQ(opened, (std::vector<std::string>{V::LocalPlovinViewModule, V::DailyRewardViewModule,
                                                V::KelvattViewModule}));
    auto shows = [this](const std::string& name) {
        auto root = views.GetViewGameObject(name);
        return views.IsOpened(name) && root && root->activeInHierarchy();
    };
    auto showing = [&] {
        std::vector<std::string> names;
        for (const std::string& name : opened)
            if (shows(name)) names.push_back(name);
        return names;
    };
    // Every one stays open while it waits.
    for (const std::string& name : opened) EXPECT_TRUE(views.IsOpened(name)) << name;
    EXPECT_EQ(showing(), std::vector<std::string>{V::KelvattViewModule});

    // The one under the front closes while it waits (the back key closes by
    // its own order): the front stays alone, and the next close passes it.
    views.CloseView(V::DailyRewardViewModule);
    EXPECT_EQ(showing(), std::vector<std::string>{V::KelvattViewModule});
    views.CloseView(V::KelvattViewModule);
    EXPECT_EQ(showing(), std::vector<std::string>{V::LocalPlovinViewModule});
    views.CloseView(V::LocalPlovinViewModule);
    EXPECT_TRUE(showing().empty());

    // A screen that waited opens again later as any screen does, shown.
    views.OpenView(V::DailyRewardViewModule);
    EXPECT_TRUE(shows(V::DailyRewardViewModule));
    engine::PlayerPrefs::DeleteAll();
}

// The partner shop ends the pop-ups once per installation, and only with its
// picture: without one it stays shut and is not marked shown.
TEST_F(PopUpTest, ThePartnerShopOpensOnceAndOnlyWithItsPicture) {
    using Key = game::EncodeConfig::Key;
    engine::PlayerPrefs::DeleteAll();
    bool picture = false;
    LoadingController::answers.KelvattHasPictureSource = [&picture] { return picture; };
    auto kelvattOpened = [this] {
        return std::count(opened.begin(), opened.end(), game::ViewsName::KelvattViewModule);
    };
    loading.ShowOpenScreenList(true);
    EXPECT_EQ(kelvattOpened(), 0);
    EXPECT_EQ(game::EncodeConfig::GetConfigUnecode(Key::KEY_IS_SHOWED_POWKETWORD, ""), "");

    picture = true;
    loading.ShowOpenScreenList(true);
    loading.ShowOpenScreenList(true);
    EXPECT_EQ(kelvattOpened(), 1);
    EXPECT_EQ(game::EncodeConfig::GetConfigUnecode(Key::KEY_IS_SHOWED_POWKETWORD, ""), "1");
    engine::PlayerPrefs::DeleteAll();
}

// A store that keeps nothing past the run (its folder cannot be written) is
// told once, by a toast; one that keeps what is set says nothing.
TEST_F(PopUpTest, AStoreThatKeepsNothingIsToldOnceByAToast) {
    views.RegisterViewModule(std::make_shared<game::PendingViewModule>(game::ViewsName::ToastViewModule));
    LoadingController::TellWhenChangesAreNotKept();
    EXPECT_TRUE(opened.empty());

    const std::string kept = engine::Application::persistentDataPath();
    test::TempFolder folder;
    std::ofstream(folder / "blocker") << "a file where the data folder should be";
    engine::PlayerPrefs::Close();
    engine::Application::SetPersistentDataPath((folder / "blocker" / "data").string());
    engine::test::LogCapture log;
    LoadingController::TellWhenChangesAreNotKept();
    LoadingController::TellWhenChangesAreNotKept();
    EXPECT_EQ(opened, std::vector<std::string>{game::ViewsName::ToastViewModule});
    engine::PlayerPrefs::Close();
    engine::Application::SetPersistentDataPath(kept);
}

namespace {
// While it lives, the store opens in `folder`; then in the folder before.
class StoreIn {
public:
    explicit StoreIn(const std::string& folder) : m_kept(engine::Application::persistentDataPath()) {
        engine::PlayerPrefs::Close();
        engine::Application::SetPersistentDataPath(folder);
    }
    ~StoreIn() {
        engine::PlayerPrefs::Close();
        engine::Application::SetPersistentDataPath(m_kept);
    }
    StoreIn(const StoreIn&) = delete;
    StoreIn& operator=(const StoreIn&) = delete;

private:
    std::string m_kept;
};

// The toast's text, without its layout.
class ToastText : public game::ToastViewModule {
public:
    engine::Ref<engine::GameObject> OnCreate() override {
        mGo = engine::GameObject::Create("toast");
        mLabelContent = mGo->AddComponent<ui::Label>();
        return mGo;
    }
};
}  // namespace

// A store that could not be read (or is of a newer build) is moved aside and
// a fresh one started: the player is told once, by a toast naming where the
// old file is kept.
TEST_F(PopUpTest, AStoreMovedAsideIsToldOnceByAToastNamingWhereItWent) {
    auto toast = std::make_shared<ToastText>();
    views.RegisterViewModule(toast);
    test::TempFolder folder;
    StoreIn store(folder.str());
    std::ofstream(folder / "prefs.sqlite", std::ios::binary) << std::string(5000, 'z');
    engine::test::LogCapture log;
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("anything"));
    const std::string aside = engine::PlayerPrefs::MovedAsidePath();
    ASSERT_FALSE(aside.empty());
    LoadingController::TellWhenTheStoreWasMovedAside();
    LoadingController::TellWhenTheStoreWasMovedAside();
    EXPECT_EQ(opened, std::vector<std::string>{game::ViewsName::ToastViewModule});
    ASSERT_TRUE(toast->mLabelContent);
    EXPECT_NE(toast->mLabelContent->text().find(aside), std::string::npos) << toast->mLabelContent->text();
}

// A change the store's file refuses (a full disk) is told once a start, by a
// toast of its own, whenever it happens; the game goes on with what was kept.
TEST_F(PopUpTest, AChangeAFullDiskRefusesIsToldOnceByAToast) {
    auto toast = std::make_shared<ToastText>();
    views.RegisterViewModule(toast);
    test::TempFolder folder;
    StoreIn store(folder.str());
    LoadingController::WatchForLostChanges();
    engine::PlayerPrefs::SetInt("kept", 1);
    tree.Frame();
    EXPECT_TRUE(opened.empty()) << "nothing lost, nothing said";

    sqlite3* db = engine::PlayerPrefs::prefs_detail::Connection();
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA max_page_count = 1", nullptr, nullptr, nullptr), SQLITE_OK);
    engine::test::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        engine::PlayerPrefs::SetString("big" + std::to_string(i), std::string(100000, 'x'));
        tree.Frame();
    }
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "database or disk is full"), 3);
    EXPECT_EQ(opened, std::vector<std::string>{game::ViewsName::ToastViewModule});
    ASSERT_TRUE(toast->mLabelContent);
    EXPECT_NE(toast->mLabelContent->text().find("磁盘"), std::string::npos) << toast->mLabelContent->text();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("kept"), 1);
}

}  // namespace
