/*
 * Drives the download screen through the view system, the event bus and its own buttons, with real
 * downloads from the fixture's local server. Tests open the screen, put it into a state, tap a
 * button and then pump frames until the download has changed the state or closed the screen.
 * Results are read back from the screen's widgets, the download queues, the analytics rows and the
 * stored settings. The login screen supplies the selected world card, which decides the level that
 * is downloaded and whether it may be cancelled.
 */
#include "downloads/DownLoadViewModule.h"

#include <gtest/gtest.h>

#include "DownloadsFixture.h"
#include "downloads/UpdateTipsViewModules.h"
#include "engine/ui/Button.h"
#include "persistence/EncodeConfig.h"
#include "screen_registry/ViewsName.h"
#include "screens/menu/LoginViewModule.h"
#include "state/PropUtil.h"
#include "state/SmallLevelDataModuleShared.h"
#include "tests/support/Hooks.h"

using game::DownLoadViewModule;
using State = game::shared::DownLoadViewModule::WindowState;

namespace {

using Strings = std::vector<std::string>;

class DownLoadViewModuleTest : public test::DownloadsFixture {
protected:
    test::HookReset hookReset;
    void SetUp() override {
        DownloadsFixture::SetUp();
        views.RegisterViewModule(screen);
        views.RegisterViewModule(tips);
        views.RegisterViewModule(login);
        // Two cards, so that the strip has a neighbour to the selected one. The card of level 3
        // goes under key 1 below and is made current, which is why the downloads in these tests
        // report level 3.
        for (int level : {3, 4}) {
            auto world = std::make_shared<game::WorldNode>();
            world->m_levelNumber = level;
            pool->m_worlds.push_back(world);
        }
        login->m_worldNodes[1] = pool->m_worlds[0];
        login->m_currentKey = 1;
        // Fills the server with a working version 1.2.3; a test that needs a failure or a stall
        // replaces single answers afterwards.
        Publish();
    }
    void TearDown() override {
        // The map is static and outlives the test, so a tower entry left in it would let a later
        // test cancel where it must not.
        game::shared::SmallLevelDataModule::SmallLevelByTower.clear();
        DownloadsFixture::TearDown();
    }
    void Open() {
        views.OpenView(game::ViewsName::DownLoadViewModule);
        // A fatal assertion returns from this helper only; the calling test goes on after it.
        ASSERT_TRUE(screen->m_root);
    }
    bool IsOpen() const { return views.IsOpened(game::ViewsName::DownLoadViewModule); }
    static void Tap(const engine::Ref<engine::GameObject>& button) {
        ASSERT_TRUE(button);
        // Calls the handler directly, so a hidden button would react as well. Tests check
        // visibility separately with Shown.
        ui::Listener::Get(button)->onClick();
    }
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeSelf();
    }
    // Which of the three panels is shown: "load", "pause", "retry" or "".
    std::string Panel() const {
        // The names are appended, not chosen: two panels shown at once give "loadpause", which
        // matches no expected value and fails the comparison.
        std::string shown;
        if (Shown(screen->m_load)) shown += "load";
        if (Shown(screen->m_pausesload)) shown += "pause";
        if (Shown(screen->m_retry)) shown += "retry";
        return shown;
    }
    static void Raise(const game::EventObject& event) {
        game::Singleton<game::EventSystem>::GetSingleton().DispatchEvent(event);
    }

    std::shared_ptr<DownLoadViewModule> screen = std::make_shared<DownLoadViewModule>();
    std::shared_ptr<game::UpdateTipsViewModules> tips = std::make_shared<game::UpdateTipsViewModules>();
    std::shared_ptr<game::LoginViewModule> login = std::make_shared<game::LoginViewModule>();
};

TEST_F(DownLoadViewModuleTest, EachStateShowsItsPanelTextsAndButtons) {
    // Closed, the screen takes no state.
    Raise(game::EventObject(game::LocalMessageType::CC_REFRESHDOWNLOADVIEW_STATE, State::RETRY));
    EXPECT_EQ(screen->m_windowState, State::PERFECT);
    Open();
    struct Case {
        State state;
        const char* panel;
        // A pointer to the label member, resolved against the screen inside the loop; null for
        // PERFECT, which shows no panel and so has no text to compare.
        engine::Ref<ui::Label> DownLoadViewModule::*label;
        const char* text;
    };
    // The fixture makes each text "t" plus its id, so a label shows which id was used. PAUSESLOAD
    // joins two of them with a line break: "t124\nt133".
    const Case cases[] = {
        {State::PERFECT, "", nullptr, ""},
        {State::LOAD, "load", &DownLoadViewModule::m_loadbuttonLabel, "t125"},
        {State::WAITLOAD, "pause", &DownLoadViewModule::m_pausesloadLoadTipLabel, "t157"},
        {State::PAUSESLOAD, "pause", &DownLoadViewModule::m_pausesloadLoadTipLabel, "t124\nt133"},
        {State::PAUSESLOADCONFIRM, "pause", &DownLoadViewModule::m_pausesloadLoadTipLabel, "t223"},
        {State::FILEDAMAGE, "retry", &DownLoadViewModule::m_retryLabel, "t131"},
        {State::RETRY, "retry", &DownLoadViewModule::m_retryLabel, "t128"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        Raise(game::EventObject(game::LocalMessageType::CC_REFRESHDOWNLOADVIEW_STATE, c.state));
        EXPECT_EQ(screen->m_windowState, c.state);
        EXPECT_EQ(Panel(), c.panel);
        if (c.label) {
            EXPECT_EQ(((*screen).*(c.label))->text(), c.text);
        }
    }
    // Sets the state by a direct call instead of an event, returning from RETRY, the last case of
    // the loop, to the running download's panel.
    screen->SetWindowActive(State::PAUSESLOAD);
    EXPECT_TRUE(Shown(screen->m_pausesloadbutton));
    EXPECT_FALSE(Shown(screen->m_pauseCancelButton));
    Tap(screen->m_pausesloadbutton);  // on a world card: the cancel question
    EXPECT_EQ(screen->m_windowState, State::PAUSESLOADCONFIRM);
    EXPECT_FALSE(Shown(screen->m_pausesloadbutton));
    EXPECT_TRUE(Shown(screen->m_pauseWaitButton));
    EXPECT_EQ(screen->m_pauseWaitLabel->text(), "t92");
    Tap(screen->m_pauseWaitButton);
    EXPECT_EQ(screen->m_windowState, State::PAUSESLOAD);

    // The argument is a percentage: 37.5 is printed with two decimals, while the slider's fill
    // takes the fraction 37.5 / 100 = 0.375.
    screen->SetPausesLoadProgress(37.5f);
    EXPECT_EQ(screen->m_pausesloadSliderLabel->text(), "37.50%");
    EXPECT_FLOAT_EQ(screen->m_pausesloadSliderTop->fillAmount, 0.375f);
}

TEST_F(DownLoadViewModuleTest, ADownloadStartedOnACardCompletesClosesTheScreenAndMovesTheStrip) {
    // Subscribed before the screen opens, so that the single event expected at the end also proves
    // that no card or state event was sent on the way.
    Events events;
    Open();
    // A background thumbnail job runs; the player's download stops it first.
    server.Put("/slow", "slow", 200, test::RepositoryServer::Behaviour::Stall);
    game::DownloadData thumbnails(game::ReplaceController::kThumbnailKey);
    thumbnails.m_pathDatas.emplace_back(server.Url("/slow"), (device.path() / "slow").string());
    game::DownloadManager::Load(game::DownloadQueueName::ADVANCE, std::move(thumbnails));

    screen->SetWindowActive(State::LOAD);
    screen->OnClickLoadButton();
    EXPECT_EQ(screen->m_windowState, State::PAUSESLOAD);
    EXPECT_FALSE(game::DownloadManager::Contains(static_cast<int>(game::DownloadQueueName::ADVANCE), -1));
    ASSERT_TRUE(Pump([&] { return !IsOpen(); }));
    EXPECT_TRUE(game::shared::LoginDataModule::GetIsPerfectForLevelNumber(3));
    EXPECT_TRUE(LevelPresent(repository, 3));
    // The last row carries 1.2.3 because the new description is stored before success is reported;
    // the rows before it still name the device's 1.2.0.
    EXPECT_EQ(RowsOf("orvanta_games_update"), (Strings{"level=3&scenes=1&action=1&reason=0&dataver=1.2.0",
                                                       "level=3&scenes=1&action=2&reason=0&dataver=1.2.0",
                                                       "level=3&scenes=1&action=5&reason=0&dataver=1.2.3"}));
    // Read as event id 1, then the payload's key 1, then "jump" because m_isSmooth is false.
    EXPECT_EQ(events.seen, Strings{"1:1/jump"});
    EXPECT_FALSE(screen->m_root) << "the screen is rebuilt at its next opening";
}

TEST_F(DownLoadViewModuleTest, AFailureOffersARetryThatStartsOver) {
    // Replaces the version list that SetUp published, so the download fails at its first request.
    server.Put("/ov/versionBase.maggic", "", 500);
    Open();
    screen->SetWindowActive(State::LOAD);
    Tap(screen->m_loadbutton);
    ASSERT_TRUE(Pump([&] { return screen->m_windowState == State::RETRY; }));
    EXPECT_EQ(Panel(), "retry");
    EXPECT_EQ(RowsOf("orvanta_games_update").back(), "level=3&scenes=1&action=6&reason=1&dataver=1.2.0");

    // Puts the good version list back; the retry succeeds only if it asks for the list again.
    Publish();
    Tap(screen->m_retryButton);
    EXPECT_EQ(screen->m_windowState, State::PAUSESLOAD);
    ASSERT_TRUE(Pump([&] { return !IsOpen(); }));
    EXPECT_TRUE(LevelPresent(repository, 3));
}

TEST_F(DownLoadViewModuleTest, CancellingNeedsACardOrATowerLevel) {
    // Level 3's picture stalls, which holds the job in its queue long enough to be cancelled.
    server.Put(Folder("1.2.3") + theme[2].path, "slow", 200, test::RepositoryServer::Behaviour::Stall);
    // No world node is stored under -1, so the screen finds no card and has to take the level from
    // the event raised below.
    login->m_currentKey = -1;  // a level entered from a tower
    Open();
    Raise(game::EventObject(game::LocalMessageType::CC_DOWN_SMALL_LV, game::LevelIDData(3, -1)));
    screen->SetWindowActive(State::LOAD);
    screen->OnClickLoadButton();
    const int levels = static_cast<int>(game::DownloadQueueName::DOWNLOADLEVELS);
    // The job is queued only after the version list and the description have arrived, so the test
    // waits for it before tapping.
    ASSERT_TRUE(Pump([&] { return game::DownloadManager::Contains(levels, 3); }));

    // Level 3 belongs to no tower: the buttons do nothing.
    Tap(screen->m_pausesloadbutton);
    EXPECT_EQ(screen->m_windowState, State::PAUSESLOAD);
    // Called directly because this state hides the cancel button: the handler itself has to
    // refuse, leaving both the screen and the job in place.
    screen->OnClickCancelButton();
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(game::DownloadManager::Contains(levels, 3));

    // An entry under key 3 is the only thing that changes, and the same button now leads to the
    // question and on to the cancel.
    game::shared::SmallLevelDataModule::SmallLevelByTower[3] = {301, 302};
    Tap(screen->m_pausesloadbutton);
    EXPECT_EQ(screen->m_windowState, State::PAUSESLOADCONFIRM);
    Tap(screen->m_pauseCancelButton);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(game::DownloadManager::Contains(levels, 3));
    // No row names a level that is not on a card.
    for (const auto& row : RowsOf("orvanta_games_update")) EXPECT_EQ(row.find("action=4"), std::string::npos);
}

TEST_F(DownLoadViewModuleTest, UpdateTipsGiveTheirGiftOnceAndNewPlayersAreServedAtOnce) {
    PutRows(std::vector<game::Prop_prop>{ItemRow(5, "key_fuhuo")});
    const auto key = game::EncodeConfig::Key::KEY_UPDATE_TIPS_REWARD;
    // A returning player opening the download screen keeps the gift.
    game::LoginViewModule::answers.IsNewUserSource = [] { return false; };
    Open();
    // "0" is also the default passed in, so this holds whether the flag was stored as "0" or not
    // stored at all.
    EXPECT_EQ(game::EncodeConfig::GetConfigUnecode(key, "0"), "0");
    views.CloseView(game::ViewsName::DownLoadViewModule);

    // Gifts are measured against this count, so the test doesn't depend on what the player starts
    // with.
    const int before = game::PropUtil::getPropCount(5);
    views.OpenView(game::ViewsName::UpdateTipsViewModule);
    ASSERT_TRUE(tips->m_root);
    EXPECT_EQ(tips->m_message->text(), "t503");
    EXPECT_EQ(tips->m_iknow->text(), "t58");
    views.CloseView(game::ViewsName::UpdateTipsViewModule);  // the back key: no gift
    EXPECT_EQ(game::PropUtil::getPropCount(5), before);
    views.OpenView(game::ViewsName::UpdateTipsViewModule);
    // Closing with the tip's own button is what pays: two of item 5, and the flag set to "1".
    tips->CloseBtn();
    EXPECT_EQ(game::PropUtil::getPropCount(5), before + 2);
    EXPECT_EQ(game::EncodeConfig::GetConfigUnecode(key, "0"), "1");
    EXPECT_FALSE(views.IsOpened(game::ViewsName::UpdateTipsViewModule));

    // Wipes the flag set by the gift above; the "1" read at the end can then only come from
    // opening the screen as a new player.
    engine::PlayerPrefs::DeleteAll();
    game::LoginViewModule::answers.IsNewUserSource = [] { return true; };
    Open();
    EXPECT_EQ(game::EncodeConfig::GetConfigUnecode(key, "0"), "1");
}

}  // namespace
