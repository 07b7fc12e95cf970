/*
 * Checks the menu's promotion icon from its JSON description to the tap that hides it. A
 * description goes in through SetJsonInfo, which parses it into the current page, and Check then
 * decides from the clock, the login count, installed apps and stored counts whether the icon may
 * show. The counts and the promotion id they belong to are static values of HomePageDataModule, so
 * they survive a new manager. An icon that is not on the device is queued for download first,
 * which is why most tests put the file in place before Check.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "BuildPaths.h"
#include "MenuFixture.h"
#include "engine/io/ApplicationInfo.h"
#include "persistence/PlayerDataModule.h"
#include "persistence/PlayerPrefences.h"
#include "repository/DownloadManager.h"
#include "repository/PathManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/menu/HomePageDataModule.h"
#include "screens/menu/HomePageManager.h"

namespace {

using game::HomePage;
using game::HomePageDataModule;

// A promotion whose window is 2026-03-01 10:00 to 12:00.
std::string Description(const std::string& extra = "") {
    // The extra text goes in just before the closing brace, so it must begin with a comma and hold
    // complete JSON members.
    return R"({"messeng_show_id":7,"messeng_show_type":"1","messeng_icon":"https://cdn.example/p/icon.png",)"
           R"("messeng_jump_to":"https://promo.example/","messeng_start_time":"20260301:10",)"
           R"("messeng_stop_time":"20260301:12","messeng_reddot_show":"1")" +
           extra + "}";
}

class HomePageTest : public test::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // The data path belongs to the whole application, so the old one is kept for TearDown to
        // put back.
        previousData = engine::Application::persistentDataPath();
        engine::Application::SetPersistentDataPath((folder / "data").string());
        homeData = std::make_shared<HomePageDataModule>();
        modules.RegisterDataModule(homeData);
        player = std::make_shared<game::PlayerDataModule>();
        modules.RegisterDataModule(player);
        // On a first start an ordinary promotion stays hidden, so the default here is the second
        // start.
        player->SetLoginTimes(2);
        At(11, 0, 0);
    }
    void TearDown() override {
        engine::Application::SetPersistentDataPath(previousData);
        MenuFixture::TearDown();
    }
    static void At(int hour, int minute, int second) {
        game::SystemClock::SetFixedNowForTests(game::DateTime::FromParts(2026, 3, 1, hour, minute, second));
    }
    // The icon file of the current page, put in place.
    std::string PutIcon() {
        // The path is worked out from the current page, so a description must have been read
        // before this is called. Asking the manager for it puts the file exactly where Check
        // looks.
        const std::string path = manager.GetLocalPath(manager.GetIconHttpPath());
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::filesystem::copy_file(std::filesystem::path(ROLLING_RESOURCES_DIR) / "Icon/dj.png", path,
                                   std::filesystem::copy_options::overwrite_existing);
        return path;
    }
    // Reads the description and checks it with its icon on the device.
    void Start(const std::string& json) {
        manager.SetJsonInfo(json);
        // A failed ASSERT leaves only this helper, not the test that called it, so callers still
        // check the manager's state themselves.
        ASSERT_TRUE(manager.m_homePage);
        // The file has to be there before Check, which would otherwise queue a download and leave
        // m_isCanShow false.
        PutIcon();
        manager.Check();
    }
    // Runs frames until the condition holds, sleeping a millisecond after each so that work
    // outside the frame loop gets real time. It gives up silently after 2000 frames, so the caller
    // must still check the outcome.
    void Pump(const std::function<bool()>& until) {
        for (int i = 0; i < 2000 && !until(); ++i) {
            tree.Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    engine::Ref<engine::GameObject> Body(const std::string& name) const {
        return game::ViewTools::CollectAllGameObjects(pool->m_logoForMove)[name];
    }

    // A reference to the one shared manager: assigning a fresh HomePageManager to it clears the
    // state in place for everyone who uses the singleton.
    game::HomePageManager& manager = game::Singleton<game::HomePageManager>::GetSingleton();
    std::shared_ptr<HomePageDataModule> homeData;
    std::shared_ptr<game::PlayerDataModule> player;
    std::string previousData;
};

TEST_F(HomePageTest, TheDescriptionIsReadOnceAndABadOneKeepsThePreviousPage) {
    // One limit is given as a string and the other as a number, and both must end up as integers.
    const auto page = HomePage::Parse(Description(R"(,"messeng_icon_click":"2","messeng_icon_show":3)"));
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->m_isSuccess);
    EXPECT_EQ(page->messeng_show_id, "7") << "a number gives its decimal text";
    EXPECT_EQ(page->messeng_icon_show, "3");
    EXPECT_EQ(page->m_clickLimit, 2);
    EXPECT_EQ(page->m_showLimit, 3);
    EXPECT_EQ(page->m_jumpType, 1);
    EXPECT_TRUE(page->messeng_package_name.empty());
    // Empty text still gives a page, only one marked unsuccessful, whereas the malformed texts
    // below give no page at all.
    EXPECT_FALSE(HomePage::Parse("")->m_isSuccess);

    // Refused whole: not JSON, a time not of yyyyMMdd:HH, a limit or jump
    // type that is not a number (parsed here, never at a tap).
    for (
        const std::string& bad :
        {std::string("{nope"), std::string("[1]"),
         std::string(R"({"messeng_start_time":"2026-03-01 10","messeng_stop_time":"20260301:12"})"),
         Description(R"(,"messeng_icon_click":"two")"), Description(R"(,"messeng_icon_show":"1.5")"),
         std::string(
             R"({"messeng_show_type":"web","messeng_start_time":"20260301:10","messeng_stop_time":"20260301:12"})")})
        EXPECT_FALSE(HomePage::Parse(bad)) << bad;

    manager.SetJsonInfo(Description());
    manager.SetJsonInfo("{nope");
    // The raw text is replaced even when it cannot be parsed; only the parsed page stays at the
    // last good one.
    EXPECT_EQ(homeData->JsonTest, "{nope");
    ASSERT_TRUE(homeData->CurrentHomePage);
    EXPECT_EQ(homeData->CurrentHomePage->messeng_show_id, "7");
}

TEST_F(HomePageTest, TheShowRulesRunInOrderAtStart) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::string extra;
        bool shown;
    };
    // Each case changes one thing from a baseline that shows: second start, 11:00, no limits. The
    // window includes both ends, so 12:00:00 still shows and 12:00:01 does not.
    const Case cases[] = {
        {"inside the window", [] {}, "", true},
        {"the window's start hour", [] { At(10, 0, 0); }, "", true},
        {"the window's last instant", [] { At(12, 0, 0); }, "", true},
        {"just after the window", [] { At(12, 0, 1); }, "", false},
        {"the first start", [this] { player->SetLoginTimes(1); }, "", false},
        {"the first start of a new-player promotion", [this] { player->SetLoginTimes(1); },
         R"(,"messeng_new_show":"1")", true},
        {"an app of the list installed",
         [] { platform::Desktop::SetAnswer("Publisher", "isInstalled", platform::Answer{.returns = true}); },
         R"(,"messeng_package_name":"com.a;com.b")", false},
        {"showings at the limit",
         [] {
             // Stored counts apply only when the stored id is the page's own. With a limit of 3, a
             // count of 3 refuses and a count of 2 allows one more.
             HomePageDataModule::SetCurrentHomePageID("7");
             HomePageDataModule::SetShowHomePageIconCount(3);
         },
         R"(,"messeng_icon_show":"3")", false},
        {"showings below the limit",
         [] {
             HomePageDataModule::SetCurrentHomePageID("7");
             HomePageDataModule::SetShowHomePageIconCount(2);
         },
         R"(,"messeng_icon_show":"3")", true},
        {"another promotion's counts start again",
         [] {
             // The page's id is 7, so the counts of 9 kept for promotion 6 are dropped. Held
             // against the limits of 3 and 1 they would have refused the icon.
             HomePageDataModule::SetCurrentHomePageID("6");
             HomePageDataModule::SetShowHomePageIconCount(9);
             HomePageDataModule::SetClickHomePageIconCount(9);
         },
         R"(,"messeng_icon_show":"3","messeng_icon_click":"1")", true},
        {"taps at the limit",
         [] {
             HomePageDataModule::SetCurrentHomePageID("7");
             HomePageDataModule::SetClickHomePageIconCount(1);
         },
         R"(,"messeng_icon_click":"1")", false},
    };
    for (const Case& c : cases) {
        Reset();
        player->SetLoginTimes(2);
        At(11, 0, 0);
        // A new manager forgets the last case's page and its m_isCanShow, which could otherwise
        // pass for this case's result.
        manager = game::HomePageManager();
        // The arrangement comes after the defaults, so that it can override them, and before
        // Start, because Check reads the clock and the counts at once.
        c.arrange();
        Start(Description(c.extra));
        EXPECT_EQ(manager.m_isCanShow, c.shown) << c.what;
    }
    EXPECT_EQ(HomePageDataModule::ShowHomePageIconCount(), 0) << "reset for the new id";
}

TEST_F(HomePageTest, EveryMenuEntryShowsTheIconCountsItAndTheRedDotGoesAfterTheFirstTap) {
    views.OpenView(game::ViewsName::LoginViewModule);
    auto button = Body("HomepageButton");
    auto point = Body("point");
    auto point1 = Body("point1");
    Start(Description(R"(,"messeng_icon_click":"2")"));
    ASSERT_TRUE(manager.m_isCanShow);
    // The showing is counted some frames after Check, so the count serves as the signal that the
    // icon is up and the button can be examined.
    Pump([] { return HomePageDataModule::ShowHomePageIconCount() == 1; });
    EXPECT_EQ(HomePageDataModule::CurrentHomePageID(), "7");
    EXPECT_TRUE(button->activeSelf());
    EXPECT_TRUE(point->activeSelf());
    EXPECT_FALSE(point1->activeSelf());
    // A showing is logged with 1 and a tap with 2. The text is compared letter by letter, so its
    // spelling is part of what is checked.
    EXPECT_EQ(Rows("orvanta_games_mailbox"), (std::vector<std::string>{"proid=7&aciton=1"}));

    // A tap counts, opens the link and, below the limit, keeps the button.
    button->GetComponent<ui::Button>()->OnClick();
    EXPECT_EQ(HomePageDataModule::ClickHomePageIconCount(), 1);
    EXPECT_EQ(CallCount("openWebView"), 1);
    EXPECT_TRUE(button->activeSelf());
    // Stands for coming back to the menu: the showing is counted again without another Check, and
    // one tap out of two allowed leaves the icon available.
    manager.ShowViewModule();
    Pump([] { return HomePageDataModule::ShowHomePageIconCount() == 2; });
    EXPECT_FALSE(point->activeSelf()) << "no red dot once tapped";
    EXPECT_FALSE(point1->activeSelf());

    // The second tap reaches the limit: hidden, and not shown again.
    button->GetComponent<ui::Button>()->OnClick();
    EXPECT_FALSE(button->activeSelf());
    EXPECT_FALSE(manager.m_isCanShow);
    EXPECT_EQ(Rows("orvanta_games_mailbox").back(), "proid=7&aciton=2");
}

TEST_F(HomePageTest, TheIconShowsFromADataFolderOfAnyName) {
    views.OpenView(game::ViewsName::LoginViewModule);
    // These names hold characters with a meaning in a URL. Put into one unescaped, the # would cut
    // the path short and %41 would turn into the letter A, so the icon would not be found.
    for (const std::string name : {"Program Files", "games#2", "save%41s"}) {
        SCOPED_TRACE(name);
        engine::Application::SetPersistentDataPath((folder / name).string());
        // Without this the count of 1 from the previous name would end Pump at once, and the check
        // would pass with no new showing.
        HomePageDataModule::SetShowHomePageIconCount(0);
        Start(Description());
        ASSERT_TRUE(manager.m_isCanShow);
        Pump([] { return HomePageDataModule::ShowHomePageIconCount() == 1; });
        EXPECT_EQ(HomePageDataModule::ShowHomePageIconCount(), 1);
    }
}

TEST_F(HomePageTest, AMissingIconIsFetchedOnTheAdvertQueueAndNothingShowsMeanwhile) {
    manager.SetJsonInfo(Description());
    manager.Check();
    EXPECT_TRUE(game::DownloadManager::Contains(static_cast<int>(game::DownloadQueueName::AD),
                                                game::HomePageManager::kDownloadKey));
    // The target folder must already exist when the download is queued.
    EXPECT_TRUE(std::filesystem::is_directory(
        std::filesystem::path(manager.GetLocalPath(manager.GetIconHttpPath())).parent_path()));
    EXPECT_FALSE(manager.m_isCanShow);
    // The queue is static, so it is emptied here; otherwise the key left from this half would
    // still be found in the check on the empty description.
    game::DownloadManager::UnloadAll(static_cast<int>(game::DownloadQueueName::AD));

    // An empty description downloads nothing.
    manager = game::HomePageManager();
    manager.SetJsonInfo("");
    manager.Check();
    EXPECT_FALSE(game::DownloadManager::Contains(static_cast<int>(game::DownloadQueueName::AD),
                                                 game::HomePageManager::kDownloadKey));
}

TEST_F(HomePageTest, AnIconNameThatWouldLeaveItsFolderGetsNoIcon) {
    // The promotion id becomes a folder name under the page path. Two dots would climb out of it
    // and a slash would add a level, so both give an empty path and Check shows nothing.
    for (const std::string& extra :
         {std::string(R"("messeng_show_id":"..",)"), std::string(R"("messeng_show_id":"a/b",)")}) {
        std::string json = Description();
        const std::string id = R"("messeng_show_id":7,)";
        // The replacement brings its own trailing comma, so the description stays valid JSON and
        // only the id is at fault.
        json.replace(json.find(id), id.size(), extra);
        manager.SetJsonInfo(json);
        EXPECT_TRUE(manager.GetLocalPath(manager.GetIconHttpPath()).empty()) << json;
        manager.Check();
        EXPECT_FALSE(manager.m_isCanShow);
    }
    manager.SetJsonInfo(Description());
    EXPECT_TRUE(manager.GetLocalPath("https://cdn.example/p/").empty()) << "no file name";
    // The local path is the page folder, the id, icon and the last part of the URL, here
    // 7/icon/i.png.
    EXPECT_EQ(manager.GetLocalPath("https://cdn.example/p/i.png"),
              game::FilePathDef::m_pagePath() + "7/icon/i.png");
}

}  // namespace
