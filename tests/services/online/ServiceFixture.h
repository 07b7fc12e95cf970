/*
 * Sets up what tests of the online clients need and records what those clients do. SetUp resets
 * the services, points them at the local server and then builds the UI root, the view pool and the
 * screens; TearDown clears the views and resets the services again before the base class finishes.
 * A test scripts a reply, starts a client call, runs frames through Pump, PumpRequests or Settle,
 * and then reads the recorders, the stored keys or the dialog. The managers are shared by the
 * whole process, so their state would otherwise pass from one test to the next.
 */
#pragma once
// The online service's clients against a local service (OnlineServer): the
// shared screens as the game builds them (the dialogs and the busy overlay
// from the shipped templates), stand-ins for the rewards' board screens and
// their view, the progress records installed, and the period events (92)
// recorded. Everything is put back after each test.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BuildPaths.h"
#include "OnlineFixture.h"
#include "OnlineServer.h"
#include "dialogs/DialogYesViewModule.h"
#include "dialogs/ProcessingViewModule.h"
#include "engine/assets/Template.h"
#include "engine/core/Files.h"
#include "engine/io/ApplicationInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Root.h"
#include "framework/CoroutineManager.h"
#include "outcome/Install.h"
#include "outcome/ProgressManager.h"
#include "persistence/EncodeConfig.h"
#include "repository/DownloadManager.h"
#include "repository/WWWManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "services/monetisation/TabrelUtils.h"
#include "services/online/LeaderboardDataManager.h"
#include "services/online/OnlineService.h"
#include "services/online/SynchronizeDataManager.h"
#include "state/LoginViewModuleShared.h"
#include "state/RewardDataModuleShared.h"
#include "state/TimeManager.h"
#include "tests/support/Hooks.h"

namespace test {

// A registered screen with an empty root that counts its openings.
class StandInScreen : public game::ViewModule {
public:
    explicit StandInScreen(std::string name) : m_name(std::move(name)) {}
    std::string GetName() override { return m_name; }
    void SubscribeEvents(game::EventSystem&) override {}
    void HandleEvent(const game::EventObject&) override {}
    engine::Ref<engine::GameObject> OnCreate() override { return engine::GameObject::Create(m_name); }
    void OnOpen() override { ++opened; }
    void OnClose() override { ++closed; }
    // Both run on over repeated openings, so a test compares totals.
    int opened = 0, closed = 0;

private:
    std::string m_name;
};

// The boards' screens as the client sees them: every call recorded.
class RecordingView : public game::ILeaderboardView {
public:
    void LeaderboardAddItem(const Rows& lists) override {
        // The rows are replaced by each call while the list of calls grows, so globalRows shows
        // the latest state and calls the history.
        globalRows = lists, calls.push_back("global rows");
    }
    // This query and SingleHasMyItem answer from the same flag, which a test sets beforehand, and
    // neither leaves an entry in calls.
    bool LeaderboardHasMyItem() override { return hasMyItem; }
    void LeaderboardMyItemChangeUserName(const std::string& country, const std::string& name,
                                         bool isMy) override {
        // For country "US", name "Ann" and isMy true the entry reads "global own row US Ann mine";
        // with false the last word is missing.
        calls.push_back("global own row " + country + " " + name + (isMy ? " mine" : ""));
    }
    void SingleAddItem(const SingleRows& lists) override { rows = lists, calls.push_back("rows"); }
    void SingleSetMyRanking(const std::string& ranking) override { calls.push_back("ranking " + ranking); }
    void SingleChangeMyData(const std::string& countryCode, const std::string& name) override {
        calls.push_back("own data " + countryCode + " " + name);
    }
    bool SingleHasMyItem() override { return hasMyItem; }
    void SingleMyItemChangeUserName(const std::string& country, const std::string& name, bool isMy) override {
        calls.push_back("own row " + country + " " + name + (isMy ? " mine" : ""));
    }
    void OpenHomeTab() override { calls.push_back("home tab"); }

    bool hasMyItem = false;
    std::vector<std::string> calls;
    Rows globalRows;
    SingleRows rows;
};

// The states event 92 carried, in order.
struct PeriodEvents : game::EventObserver {
    using Statue = game::LeaderboardDataManager::LeaderboardRewardStatue;
    std::vector<Statue> states;
    // The bus is a singleton that outlives this observer and is given its address, so the
    // destructor has to unsubscribe it again.
    PeriodEvents() { Bus().SubscribeEvent(game::LocalMessageType::CC_REFRESH_LOGO_REWARD, this); }
    ~PeriodEvents() override { Bus().UnSubscribeEvent(game::LocalMessageType::CC_REFRESH_LOGO_REWARD, this); }
    void HandleEvent(const game::EventObject& event) override {
        // An event without a payload of this type gives a null pointer and is left out of the
        // list.
        if (const auto* state = event.GetPayload<Statue>()) states.push_back(*state);
    }
    static game::EventSystem& Bus() { return game::Singleton<game::EventSystem>::GetSingleton(); }
};

class ServiceFixture : public OnlineFixture {
protected:
    test::HookReset hookReset;
    using Key = game::EncodeConfig::Key;
    using Statue = game::LeaderboardDataManager::LeaderboardRewardStatue;
    static constexpr int kLevel = kStripLevel;
    static inline const std::string kUserId = "u-1234";

    void SetUp() override {
        OnlineFixture::SetUp();
        // Prebuilt loads its templates from Prefab/UI, so the copy has to be made before the pool
        // is filled.
        for (const char* part : {"Prefab", "Pack"})
            std::filesystem::copy(std::filesystem::path(ROLLING_RESOURCES_DIR) / part, folder / part,
                                  std::filesystem::copy_options::recursive);
        // Comes before the settings that follow, so that the reset cannot undo them.
        ResetServices();
        engine::Application::SetInternetReachability(engine::Reachability::ReachableViaLocalAreaNetwork);
        // Half a second lets a test wait for a timeout well within the five seconds that Pump
        // allows.
        game::OnlineService::m_timeoutSeconds = 0.5f;
        // A refused address is a fatal failure, which ends the set-up here and keeps the test body
        // from running.
        ASSERT_TRUE(game::OnlineService::SetBaseAddress(server.Base()));
        game::InstallOutcome();
        game::LeaderboardDataManager::LeaderboardView = view;
        // The dialogs show once the main menu has opened.
        game::shared::LoginViewModule::mIsOpenLoginView = true;

        // Created before the pool is filled, because Prebuilt places its copies under this root's
        // transform.
        uiRoot = ui::Root::Create();
        views.Clear();
        views.SetUIRoot(uiRoot->gameObject());
        auto poolObject = engine::GameObject::Create("ViewPool");
        auto pool = poolObject->AddComponent<game::ViewPool>();
        // The dialog and the busy overlay come from the pool as ready copies, so both must be in
        // place before the pool is handed to the view manager.
        pool->m_dialogYes = Prebuilt("DialogYesUI");
        pool->m_processView = Prebuilt("ProcessingUI");
        views.SetViewPool(pool);
        views.RegisterViewModule(dialogYes);
        views.RegisterViewModule(processing);
        for (auto& screen : {single, global, receiveReward, changeName}) views.RegisterViewModule(screen);
    }
    void TearDown() override {
        // The views go first, while the services and the UI root they may refer to still exist.
        views.Clear();
        ResetServices();
        game::shared::LoginViewModule::mIsOpenLoginView = false;
        // A test may have switched the network off, and that setting is shared by the process.
        engine::Application::SetInternetReachability(engine::Reachability::ReachableViaLocalAreaNetwork);
        OnlineFixture::TearDown();
    }
    // Runs at both ends of a test, so neither an earlier test's state nor its unfinished work
    // reaches the next one. Requests, downloads and coroutines are dropped before the managers are
    // reset, so that none of them can write into the fresh state.
    void ResetServices() {
        game::WWWManager::UnLoad(0);
        game::DownloadManager::UnloadAll();
        game::CoroutineManager::DestroyAllCoroutine();
        game::OnlineService::ResetForTests();
        game::LeaderboardDataManager::ResetForTests();
        game::ProgressManager::ResetForTests();
        // Rows not forced wait in the batch for the next flush.
        game::TabrelUtils::ResetForTests();
        game::shared::RewardDataModule::mRewardLevel = 55;
        (void)engine::fs::Delete(engine::Application::persistentDataPath() + "/Leaderboard");
    }

    // Loads a template by name and puts a copy under the UI root. A failed copy is reported with
    // its name but does not stop the caller, which then gets the empty reference.
    engine::Ref<engine::GameObject> Prebuilt(const std::string& name) {
        auto copy = engine::Instantiate(engine::Resources::Load<engine::Template>("Prefab/UI/" + name),
                                        uiRoot->transform());
        EXPECT_TRUE(copy) << name;
        return copy;
    }

    // Runs frames until the condition holds (5 s at most).
    bool Pump(const std::function<bool()>& until) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!until()) {
            if (std::chrono::steady_clock::now() > end) return false;
            // Client code advances only through these frames; the short sleep after each leaves
            // the server time to answer.
            tree.Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Runs frames until the service has had `count` requests and they were
    // answered (a few frames more).
    bool PumpRequests(size_t count) {
        // Counts everything that the server's request list holds, not just what is new: after two
        // earlier requests, waiting for one more takes a count of 3. More requests than asked for
        // also pass, so a test that needs an exact number checks it afterwards.
        if (!Pump([&] { return server.Requests().size() >= count; })) return false;
        Settle();
        return true;
    }
    // A few frames with time for replies to arrive, for what must not happen
    // or must have happened by then.
    void Settle(int frames = 25) {
        // The default of 25 frames with 2 ms each comes to at least 50 ms.
        for (int i = 0; i < frames; ++i) {
            tree.Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    static std::string Stored(Key key) { return game::EncodeConfig::GetConfigUnecode(key, ""); }
    static void Store(Key key, const std::string& value) { game::EncodeConfig::SetConfigUnecode(key, value); }
    static void StoreUserId(const std::string& id = kUserId) {
        // The user id goes through setConfig under the key's name, unlike the values that Store
        // writes with SetConfigUnecode.
        game::EncodeConfig::setConfig(game::EncodeConfig::KeyName(Key::KEY_USER_NET_ID), id);
    }
    static void StoreTimes(const std::string& current, const std::string& end, const std::string& deadline) {
        Store(Key::KEY_CURRENTTIME, current);
        Store(Key::KEY_ENDTIME, end);
        Store(Key::KEY_DEADLINE, deadline);
    }
    static std::vector<std::string> Times() {
        // Gives the values in the order in which StoreTimes takes them, so a test can compare the
        // whole list at once.
        return {Stored(Key::KEY_CURRENTTIME), Stored(Key::KEY_ENDTIME), Stored(Key::KEY_DEADLINE)};
    }
    std::string DialogText() const {
        // Joins the message and the button label, so "Saved" with the label "OK" reads "Saved|OK".
        // While the dialog has no message label the text is empty.
        return dialogYes->m_message ? dialogYes->m_message->text() + "|" + dialogYes->m_yesLabel->text() : "";
    }
    // A tap on the one-button dialog's button.
    void PressDialogButton() { dialogYes->m_yesBtn->onClick.Execute(); }
    bool DialogOpen() const { return views.IsOpened(game::ViewsName::DialogYesViewModule); }
    bool OverlayOpen() const { return views.IsOpened(game::ViewsName::ProcessViewModule); }
    game::LeaderboardDataManager& Boards() { return game::LeaderboardDataManager::getInstance(); }

    OnlineServer server;
    engine::Ref<ui::Root> uiRoot;
    // Refers to the one manager of the process, which is why SetUp and TearDown both have to clear
    // it.
    game::ViewModuleManager& views = game::Singleton<game::ViewModuleManager>::GetSingleton();
    std::shared_ptr<RecordingView> view = std::make_shared<RecordingView>();
    std::shared_ptr<game::DialogYesViewModule> dialogYes = std::make_shared<game::DialogYesViewModule>();
    std::shared_ptr<game::ProcessingViewModule> processing = std::make_shared<game::ProcessingViewModule>();
    // The fixture shares ownership of the screens with the manager's callers, so their counters
    // can still be read after the views are cleared.
    std::shared_ptr<StandInScreen> single =
        std::make_shared<StandInScreen>(game::ViewsName::SingleLeaderboardViewModule);
    std::shared_ptr<StandInScreen> global =
        std::make_shared<StandInScreen>(game::ViewsName::LeaderboardViewModule);
    std::shared_ptr<StandInScreen> receiveReward =
        std::make_shared<StandInScreen>(game::ViewsName::ReceiveRewardViewModule);
    std::shared_ptr<StandInScreen> changeName =
        std::make_shared<StandInScreen>(game::ViewsName::DialogChangeNameViewModule);
    // Subscribes while the fixture is being constructed, so events sent during SetUp are recorded
    // too.
    PeriodEvents events;
};

}  // namespace test
