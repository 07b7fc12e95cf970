/*
 * Drives the way from start-up to the menu. On the first load of the process Start leads, at once
 * or after the replacement check, to OnStart, which arms a timer; UpdateMainMenu then moves the
 * bar, steps through the loading stages and, when the time is up, shows the menu, the start-up
 * pop-ups and the notices about the store. On a later load Start goes straight to OnMainMenuLoaded
 * without the bar. The flags alreadyLoaded, IsUpdateMainMenu, setupQueued and setupComplete carry
 * the state between these steps. A separate coroutine watches the clock, and a frame hook watches
 * for lost changes.
 */
#include "launcher/LoadingController.h"

#include <string>
#include <vector>

#include "config/LanguageManager.h"
#include "dialogs/ViewTexts.h"
#include "dialogs/ViewToolsPopUps.h"
#include "downloads/ReplaceController.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "framework/CoroutineManager.h"
#include "framework/DateTimeTool.h"
#include "framework/EventSystem.h"
#include "framework/GameType.h"
#include "framework/Singleton.h"
#include "framework/TextFormat.h"
#include "launcher/GameLaunger.h"
#include "launcher/MenuState.h"
#include "launcher/StartUpPopUpStack.h"
#include "level/LevelDesigner.h"
#include "numeric/ParseUtils.h"
#include "outcome/ProgressManager.h"
#include "persistence/DataNames.h"
#include "persistence/EncodeConfig.h"
#include "persistence/PlayerDataModule.h"
#include "run/GameHud.h"
#include "run/GameManager.h"
#include "scenery/MidgroundManager.h"
#include "screen_registry/DataModuleManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/menu/HomePageManager.h"
#include "services/bridge/NativeUtils.h"
#include "services/bridge/TesselSDKScript.h"
#include "services/monetisation/ADUtils.h"
#include "services/monetisation/InterstitialTimer.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "services/online/ServerConfigs.h"
#include "state/BallManagerShared.h"
#include "state/PlayerProfiler.h"
#include "state/PropUtil.h"
#include "state/PropsShieldShared.h"
#include "themes/MaterialManager.h"
#include "track/BufferManager.h"

namespace game {

namespace {
// Used both to write the stored times and to read them back in WaitForRefreshTime; a changed
// pattern could no longer read the texts already stored.
constexpr const char* kTimePattern = "yyyy-MM-dd HH:mm:ss";
constexpr const char* kSessionsKey = "MMIFSESSPLAY";
constexpr int kNotKeptText = 564;
constexpr float kNotKeptSeconds = 4;
// Like the other told flags, this lives as long as the process and not the controller, so a return
// to the menu does not repeat the notice.
bool toldNotKept = false;
constexpr int kMovedAsideText = 565;
constexpr float kMovedAsideSeconds = 6;
// The store moved aside that the player was last told of.
std::string toldMovedAside;
constexpr int kChangesLostText = 566;
constexpr float kChangesLostSeconds = 5;
bool toldChangesLost = false;
// The store's count of lost changes when the start began (0 in a game).
int changesLostBefore = 0;

EventSystem& Events() {
    return Singleton<EventSystem>::GetSingleton();
}
PlayerDataModule* LoadingControllerPlayer() {
    return Singleton<DataModuleManager>::GetSingleton().GetDataModule<PlayerDataModule>(
        std::string(DataNames::PlayerDataModule));
}
std::string Now() {
    return DateTimeTool::DateTimeToString(DateTimeTool::NowTime(), kTimePattern);
}
// A missing entry and a text that is no integer both give 0.
int StoredInt(EncodeConfig::Key key) {
    int value = 0;
    return ParseUtils::CanParseToInt(EncodeConfig::GetConfigUnecode(key, "0"), value) ? value : 0;
}
}  // namespace

// Takes the present count of lost changes as the new starting point, so that losses from an
// earlier test raise no notice in the next one.
void LoadingController::ResetForTests() {
    alreadyLoaded = false;
    startingLoad = false;
    toldNotKept = false;
    toldMovedAside.clear();
    toldChangesLost = false;
    changesLostBefore = engine::PlayerPrefs::changesLost();
    StartUpPopUpStack::Get().ResetForTests();
}

// Maps the timer so that the bar is full one stage interval before the time runs out. With a
// loadingTime of 4 and an interval of 0.25, a timer of 4 gives 0, 2.5 gives 0.5 and 1 gives 1;
// below that the result goes above 1. The interval must be less than 1, or the divisor is 0.
float LoadingController::BarProgress(float timer, float interval) {
    return 1.0f - (timer - loadingTime * interval) / (loadingTime - loadingTime * interval);
}

void LoadingController::Start() {
    // Cleared first, so that UpdateMainMenu stands still while the replacement check below is
    // pending; OnStart sets it again.
    IsUpdateMainMenu = false;
    ServerConfigs::Refresh();
    InterstitialTimer::ResetInterstitialTimer();
    GameHud::CheckBallsHaveRecharged();
    GameManager::PreStart();
    // Taken before OnStart sets alreadyLoaded, so it is true just for a load that still has to
    // show the bar.
    startingLoad = !alreadyLoaded;
    GameManager::SetTargetFrameRate();
    GameManager::TryClearWorld();
    loadingStage = LoadingStage::Reading;
    DisplayLoadingStage(loadingStage);
    if (startingLoad) {
        MaterialManager::Initialize(1);
        auto materials = MaterialManager::m_materialManager;
        if (!materials || !materials->IsReadLum()) {
            OnStart();
        } else {
            materials->SetinitialTextures(0);
            // OnStart waits for the answer of the check, and the loading goes on whichever result
            // arrives, since the bool is ignored. The callback holds this controller, which must
            // still exist when it is called. The material manager is looked up again because time
            // may have passed.
            Singleton<ReplaceController>::GetSingleton().StartCheck([this](bool) {
                MaterialManager::isSetup = false;
                if (MaterialManager::m_materialManager) MaterialManager::m_materialManager->TrySetup();
                OnStart();
            });
        }
    } else {
        MaterialManager::Initialize(1);
        IsUpdateMainMenu = false;
        OnMainMenuLoaded();
    }
}

// The one place that marks the process as loaded and counts the session, so a return to the menu
// adds no session. The timer and the interval are set here because UpdateMainMenu divides by both
// quantities from its next call on.
void LoadingController::OnStart() {
    if (auto menu = Singleton<StateContainer>::GetSingleton().GetState<MenuState>(StatesNames::Menu))
        if (auto controller = menu->GetMenuController()) controller->StartLerp(0, 0, 1);
    alreadyLoaded = true;
    IncrementSessionsPlayerd();
    IsUpdateMainMenu = true;
    setupComplete = false;
    loadingTimer = loadingTime;
    loadingStageInterval = 1.0f / kStageCount;
}

void LoadingController::UpdateMainMenu() {
    if (!IsUpdateMainMenu) return;
    // Work queued in the previous call runs now, one stage per call, so the loading text sent
    // along with the queueing can be drawn before the work blocks the frame.
    if (setupQueued) Setup();
    loadingTimer -= engine::Time::smoothDelta();
    if (loadingTimer > 0) {
        const float elapsed = 1.0f - loadingTimer / loadingTime;
        Events().DispatchEvent(EventObject(LocalMessageType::CC_LOADING_AMMOUNT,
                                           BarProgress(loadingTimer, loadingStageInterval)));
        // The stage that should have been reached by now. With four stages the interval is 0.25,
        // and an elapsed share of 0.6 gives 2: a loadingStage of 1 is behind, so one more step is
        // queued. If several stages are due, they are caught up over the following calls.
        const int due = static_cast<int>(elapsed / loadingStageInterval);
        if (static_cast<int>(loadingStage) < due) {
            DisplayLoadingStage(loadingStage);
            setupQueued = true;
        }
        return;
    }
    CoroutineManager::CreateCoroutine(CoroutineManagerType::WAIT_FOR_COUNT_DOWN_TIME_SCREEN_ADS,
                                      ADUtils::CountDownScreenAds());
    CoroutineManager::CreateCoroutine(CoroutineManagerType::WAIT_FOR_REFRESH_TIME, WaitForRefreshTime());
    // An empty entry means the levels' unlock state was never set up. Writing "0" makes it
    // non-empty, so the three sets are refreshed here for a fresh store and not on later starts.
    if (EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_LATEST_TIME_UNLOCK_LEVEL, "").empty()) {
        EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_LATEST_TIME_UNLOCK_LEVEL, "0");
        if (answers.RefreshLevelStateInSetHandler)
            for (int set : {0, 1, 2}) answers.RefreshLevelStateInSetHandler(set);
    }
    // Written when absent and otherwise left alone, so the privilege keeps its first start time.
    if (EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_REVIVE_PRIVILEGE_START_TIME, "").empty())
        EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_REVIVE_PRIVILEGE_START_TIME, Now());
    PlayerDataModule* player = LoadingControllerPlayer();
    if (player) player->RefreshPerDayLocalData();
    OnMainMenuLoaded();
    // Without a player module the day counts as the same and the login count as 1, with which
    // SendDailySummary sends nothing.
    const bool sameDay = player ? player->IsSameDay() : true;
    ShowOpenScreenList(sameDay);
    SendDailySummary(sameDay, player ? player->LoginTimes() : 1);
    TellWhenTheStoreWasMovedAside();
    TellWhenChangesAreNotKept();
}

// The path itself is remembered and not just a flag: the same moved store is told once, while a
// different path is told again.
void LoadingController::TellWhenTheStoreWasMovedAside() {
    const std::string aside = engine::PlayerPrefs::MovedAsidePath();
    if (aside.empty() || aside == toldMovedAside) return;
    toldMovedAside = aside;
    ViewTools::ShowToast(TextFormat::Format(TextById(kMovedAsideText), {aside}), kMovedAsideSeconds);
}

void LoadingController::TellWhenChangesAreNotKept() {
    if (toldNotKept || engine::PlayerPrefs::isKept()) return;
    toldNotKept = true;
    ViewTools::ShowToast(TextById(kNotKeptText), kNotKeptSeconds);
}

void LoadingController::TellWhenChangesAreLost() {
    // Compares with the count from the beginning, so any change since then raises the notice,
    // once.
    if (toldChangesLost || engine::PlayerPrefs::changesLost() == changesLostBefore) return;
    toldChangesLost = true;
    ViewTools::ShowToast(TextById(kChangesLostText), kChangesLostSeconds);
}

void LoadingController::WatchForLostChanges() {
    // A local static is initialised once, so calling this again adds no second hook. The id is
    // kept but not used to remove the hook.
    static const engine::FrameHooks::HookId hook = engine::FrameHooks::Add(
        engine::FrameStage::Services, "lost changes notice", [] { TellWhenChangesAreLost(); });
    (void)hook;
}

void LoadingController::OnMainMenuLoaded() {
    NativeUtils::Call("onGameScene", {1});
    // The theme numbers begin at 1 and the midground counts from 0: theme 1 is passed as 0.
    MidgroundManager::Initialize(LevelDesigner::GetStartingThemeNumberFor(GameManager::WorldNum()) - 1);
    Singleton<HomePageManager>::GetSingleton().ShowViewModule();
    Events().DispatchEvent(EventObject(LocalMessageType::CC_REFRESH_GAMETYPE, GameType::Ready));
    // Stages the timer did not get to are finished here, before the menu is used.
    if (!setupComplete) SetupAll();
}

// Does the work of the current stage, then moves to the next; Creating is the stage with work of
// its own. Past the last stage the number wraps to 0 and setupComplete is set: with four stages,
// stage 3 gives 4, which becomes 0. OnStart is what clears the flag again.
void LoadingController::Setup() {
    if (loadingStage == LoadingStage::Creating) BufferManager::Initialize();
    int next = static_cast<int>(loadingStage) + 1;
    if (next >= kStageCount) {
        next = 0;
        setupComplete = true;
    }
    loadingStage = static_cast<LoadingStage>(next);
    setupQueued = false;
}

// Ends because each Setup moves on by one stage and the wrap sets setupComplete. The closing event
// then carries no text, since the loading is complete.
void LoadingController::SetupAll() {
    while (!setupComplete) Setup();
    DisplayLoadingStage(loadingStage);
}

// The stage does not affect the text: what counts is setupComplete. Until then the event carries
// the loading text, afterwards it has no payload.
void LoadingController::DisplayLoadingStage(LoadingStage /*stage*/) {
    if (!setupComplete)
        Events().DispatchEvent(EventObject(
            LocalMessageType::CC_REFRESH_LOADING_TXT,
            Singleton<LanguageManager>::GetSingleton().GetInfoByIDOr(kLoadingText, "", "LoadingController")));
    else
        Events().DispatchEvent(EventObject(LocalMessageType::CC_REFRESH_LOADING_TXT));
}

// The order of the tests decides what the player sees. A new user gets none of this, and a missing
// answer function counts as page 0 or as "no".
void LoadingController::ShowOpenScreenList(bool isSameDay) {
    if (GameLaunger::m_Is_New_User) return;
    const int page = answers.CurrentShowOpenScreenSource ? answers.CurrentShowOpenScreenSource(isSameDay) : 0;
    // The pop-ups of this pass, in the order they open: the player meets
    // them one at a time, the last opened first.
    std::vector<std::string> opened;
    // Pop-ups have to be opened through this helper to be listed; one opened directly would be
    // missing from the stack made at the end.
    auto open = [&opened](const std::string& name) {
        Views().OpenView(name);
        opened.push_back(name);
    };
    switch (page) {
        case 1:
            open(ViewsName::LocalPlovinViewModule);
            break;
        case 2:
            if (answers.LocalPlovinSetShowedHandler) answers.LocalPlovinSetShowedHandler();
            open(ViewsName::WeekCompetitionViewModule);
            TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_ACTIVITY1, "scenes=37&action=1&source=6",
                                      true);
            break;
        // Opens no listed pop-up, yet the page is not 0, so the recommended level and the Plovin
        // window stay closed as they do after a real page.
        case 3:
            if (answers.LocalPlovinSetShowedHandler) answers.LocalPlovinSetShowedHandler();
            if (answers.JumpToIPLevelSetHandler) answers.JumpToIPLevelSetHandler();
            break;
        default:
            break;
    }
    // The recommended level is chosen whatever the promotion showed (the
    // choice moves the rotation on); its pop-up opens only after no page.
    const bool recommend = answers.RecommendLevelCanShowSource && answers.RecommendLevelCanShowSource();
    if (page == 0 && recommend) open(ViewsName::RecommendLevelViewModule);
    const bool dailyReward = answers.DailyRewardCanShowSource && answers.DailyRewardCanShowSource();
    if (dailyReward) open(ViewsName::DailyRewardViewModule);
    PlayerDataModule* player = LoadingControllerPlayer();
    const int logins = player ? player->LoginTimes() : 0;
    // Opened by the SDK and not by the view manager, so it is not added to the list. It gives way
    // to a page or the daily reward, and a missing player counts as 0 logins.
    if (page == 0 && !dailyReward && logins <= kPlovinLoginLimit) ShowPlovinWindow(true);
    // The partner shop opens once, and only with its picture: without one it
    // would show a bare mask over the pop-ups under it.
    if (EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_IS_SHOWED_POWKETWORD, "") != "1" &&
        NativeUtils::isCanShowKelvatt() && answers.KelvattHasPictureSource &&
        answers.KelvattHasPictureSource()) {
        open(ViewsName::KelvattViewModule);
        // Written only after the shop has been opened, so a start without its picture leaves the
        // chance for a later one.
        EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_IS_SHOWED_POWKETWORD, "1");
    }
    // Needs the complete list in opening order, so it comes after the last possible pop-up.
    StartUpPopUpStack::Get().Stack(opened);
}

void LoadingController::ShowPlovinWindow(bool ismainview) {
    if (answers.PlovinIsShowSource && answers.PlovinIsShowSource()) return;
    PlayerDataModule* player = LoadingControllerPlayer();
    TesselSDKScript::ShowPlovinActivity(player ? player->LoginTimes() : 0, ismainview);
}

engine::Routine LoadingController::WaitForRefreshTime() {
    int passes = 0;
    // Kept across the passes, with room for a time text from the first, so
    // that a pass during play allocates nothing.
    const std::string key = EncodeConfig::KeyName(EncodeConfig::Key::KEY_LAST_RECORD_TIME);
    std::string last, nowText;
    last.reserve(32);
    nowText.reserve(32);
    while (true) {
        // The stored time has to be read before this pass overwrites it. On the first pass it is
        // the time an earlier run left behind, so a clock changed between two runs is noticed too.
        EncodeConfig::GetConfigUnecodeInto(key, "", last);
        const auto now = DateTimeTool::NowTime();
        if (!last.empty()) {
            // The event is raised when the clock stands earlier than the record: 12:00:05 stored
            // and 11:59:00 now raises it. A text that cannot be read as a time raises nothing and
            // is replaced below.
            if (auto recorded = DateTimeTool::StringToDateTime(last, kTimePattern);
                recorded && now < *recorded)
                Events().DispatchEvent(EventObject(LocalMessageType::CC_CHANGE_TIME_FORWARD));
        }
        DateTimeTool::DateTimeToString(now, kTimePattern, nowText);
        EncodeConfig::SetConfigUnecode(key, nowText);
        // CC_REFRESH_TIME comes after every kRefreshTimePasses waits, while the time itself is
        // stored on each pass.
        if (passes >= kRefreshTimePasses) {
            passes = 0;
            Events().DispatchEvent(EventObject(LocalMessageType::CC_REFRESH_TIME));
        }
        co_await engine::RealSeconds{kRefreshTimeSeconds};
        ++passes;
    }
}

void LoadingController::IncrementSessionsPlayerd() {
    engine::PlayerPrefs::SetInt(kSessionsKey, engine::PlayerPrefs::GetInt(kSessionsKey, 0) + 1);
}

// Sent on the first start of a new day, and also on the second login even if it falls on the same
// day. A count of 5 on the same day sends nothing, 5 on a new day sends it, and a count of 1 never
// does.
void LoadingController::SendDailySummary(bool isSameDay, int loginTimes) {
    if (loginTimes == 1) return;
    if (isSameDay && loginTimes != 2) return;
    const auto ReportTabrel = &TabrelUtils::ReportTabrel;
    ReportTabrel(TabrelTable::ORVANTA_GAMES_GEMOWN,
                 "gemowns=" + std::to_string(StoredInt(EncodeConfig::Key::KEY_DIAMOND_BUY)) +
                     "&gemuses=" + std::to_string(StoredInt(EncodeConfig::Key::KEY_DIAMOND_CONSUME)),
                 true);
    ReportTabrel(TabrelTable::ORVANTA_GAMES_SHEILDOWN,
                 "sheild_own=" + std::to_string(shared::PropsShield::ShieldLeft()) + "&" +
                     "ballown=" + (PlayerProfiler::HavePurchasedPremium() ? "1" : "2") + "&" +
                     "ticketown=0&" + "actiown=0",
                 true);
    // Starts at 1 because the loop passes over built-in roles: a player owning two others is
    // reported with 3.
    int roles = 1;
    using BallType = shared::BallManager::BallType;
    for (int v = shared::BallManager::kFirstBallType; v <= shared::BallManager::kLastBallType; ++v) {
        const auto type = static_cast<BallType>(v);
        if (shared::BallManager::IsBuiltInRole(type) ||
            !PropUtil::HasBall(shared::BallManager::ItemIdOf(type)))
            continue;
        ++roles;
        // The single roles are reported on a new day only; a second login on the same day sends
        // just their total, in allcharacter below.
        if (!isSameDay)
            ReportTabrel(TabrelTable::ORVANTA_GAMES_RESOURCEVALUE, "role=" + std::to_string(v), true);
    }
    ReportTabrel(TabrelTable::ORVANTA_GAMES_DAYSCORE,
                 "allscore=" + std::to_string(ProgressManager::GetAllProgress()) +
                     "&alldiamond=" + std::to_string(ProgressManager::GetAllDiamonds()) +
                     "&allcrown=" + std::to_string(ProgressManager::GetAllCrowns()) +
                     "&allkey=" + std::to_string(PropUtil::Get_YaoShi()) +
                     "&allshield=" + std::to_string(PropUtil::Get_Shield()) + "&allheart=" +
                     std::to_string(PropUtil::Get_Fuhuo()) + "&allcharacter=" + std::to_string(roles) +
                     "&fragscarab=" + std::to_string(PropUtil::Role_Fragment()),
                 true);
}

}  // namespace game
