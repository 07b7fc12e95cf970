// The launcher's enabling and its start-up sequence. The order of Start is
// the start-up order of the whole game: the registration (GameApp::Starup)
// subscribes the data modules before the screens, and the modules' and
// screens' handlers of the shared events run in that order; the new-user
// flag is decided before "MenuState" is entered, whose loading sequence
// reads it.

#include "launcher/GameLaunger.h"

#include <string>

#include "config/LanguageManager.h"
#include "devtools/FPSManager.h"
#include "engine/core/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "framework/DateTimeTool.h"
#include "framework/Debuger.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "launcher/GameApp.h"
#include "launcher/LoadingController.h"
#include "level/LevelDesigner.h"
#include "outcome/CollectDataManager.h"
#include "outcome/ProgressManager.h"
#include "persistence/DataNames.h"
#include "persistence/EncodeConfig.h"
#include "persistence/PlayerDataModule.h"
#include "platform/CrashReporter.h"
#include "repository/ConfigManager.h"
#include "repository/Zip.h"
#include "run/GameManager.h"
#include "run/GameStopRunManager.h"
#include "screen_registry/DataModuleManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screens/menu/HomePageManager.h"
#include "screens/menu/LoginDataModule.h"
#include "screens/store/DiamondManager.h"
#include "services/bridge/NotificationScript.h"
#include "services/bridge/QvAndroid.h"
#include "services/bridge/TesselSDKScript.h"
#include "services/monetisation/ADUtils.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "services/online/DeviceSensitiveUtil.h"
#include "services/online/DeviceVisualUtil.h"
#include "services/online/LeaderboardDataManager.h"
#include "services/online/SynchronizeDataManager.h"
#include "state/BallManagerShared.h"
#include "state/GetBallCurrentTileByAudio.h"
#include "state/PropUtil.h"
#include "state/RewardDataModuleShared.h"

namespace game {

namespace {
constexpr const char* kNewUserPlayTimesKey = "result_play_times";
constexpr const char* kSmallLevelSetDataKey = "KEY_Small_Level_SETDATA";
constexpr const char* kRankRewardKey = "KEY_RANK_REWARD";
constexpr int kTicketGrant = 3;

// Gives null when no PlayerDataModule is registered, so a caller has to test the result. The data
// modules are registered by GameApp::Starup, so this belongs after that step of Start.
PlayerDataModule* GameLaungerPlayer() {
    return Singleton<DataModuleManager>::GetSingleton().GetDataModule<PlayerDataModule>(
        std::string(DataNames::PlayerDataModule));
}
}  // namespace

// Clears the process-wide state alone: the m_isLauncher of a launcher that still exists stays
// true, so a test needs a new object to go through OnEnable again.
void GameLaunger::ResetForTests() {
    m_gameLaunger = {};
    m_Is_New_User = false;
    platform::CrashReporter::ResetForTests();
    Zip::SetDefaultCodePage(Zip::CodePageIbm437);
}

// Start calls this ahead of its other steps, so that the exception handler is already on while the
// rest of the sequence runs.
void GameLaunger::StartCrashReportAndZipCodePage() {
    platform::CrashReporter::EnableExceptionHandler();
    platform::CrashReporter::SetAutoReportLevel(engine::LogSeverity::Exception);
    Zip::SetDefaultCodePage(Zip::CodePageUtf8);
}

void GameLaunger::OnEnable() {
    // Enabling the launcher's object again changes nothing; without this test the "AnalysisJson"
    // message would be registered a second time.
    if (m_isLauncher) return;
    // A later copy returns with m_isLauncher still false, so its Start does nothing even if it is
    // called before the object is gone.
    if (m_gameLaunger && m_gameLaunger.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    m_isLauncher = true;
    m_gameLaunger = engine::Ref<GameLaunger>(this);
    engine::DontDestroyOnLoad(gameObject());
    // The phone's side asks for the home-page promotion once the SDK has it.
    RegisterMessage("AnalysisJson", [this](std::string_view) { AnalysisJson(); });
    // The phone's side is asked every time, before the scene's wish counts.
    const bool developerNode = QvAndroid::isShowQvNode();
    // Both sides have to agree: with m_debugEnable true and a phone's side that answers false, the
    // log stays off.
    Debuger::EnableLog = developerNode ? m_debugEnable : false;
    RefreshConfigManager();
}

void GameLaunger::RefreshConfigManager() {
    ConfigManager::RefreshConfigManager();
}

void GameLaunger::Start() {
    if (!m_isLauncher) return;
    StartCrashReportAndZipCodePage();
    LoadingController::WatchForLostChanges();
    CollectDataManager::GetInstance().Init();
    Singleton<DiamondManager>::GetSingleton().Init();
    NotificationScript::CancelledNotification(1);
    LoginDataModule::Get_Cloud_Hiden_LevelIds();
    GetBallCurrentTileByAudio::LoadMap();
    auto& views = Singleton<ViewModuleManager>::GetSingleton();
    if (m_root) views.SetUIRoot(m_root->gameObject());
    // The world nodes are filled in before the pool is handed to the view manager and before the
    // screens are registered, so neither meets an empty list.
    RefreshLevelData();
    views.SetViewPool(m_viewPool);
    GameApp::Starup();
    auto& language = Singleton<LanguageManager>::GetSingleton();
    // The language is settled before its short code is read: the same GetLogogram result goes to
    // InitMagic here and to ChangeGameLanguage further down.
    language.SetLanguageForFirstLogin();
    FPSController::ShowFPS(gameObject());
    TesselSDKScript::InitMagic(language.GetLogogram());
    ADUtils::InitAllAd();

    // A missing entry reads as the default "0", so a first start and a stored "0" both initialise
    // the progress from the first key of the small-level table. An empty table is skipped, since
    // its first key could not be read.
    if (EncodeConfig::GetConfigUnecode(kSmallLevelSetDataKey, "0") == "0") {
        const auto& small = LevelDesigner::SmallLevel();
        if (small.Length() > 0) ProgressManager::TryInitializeSamll((*small.Keys())[0]);
    }

    auto& boards = LeaderboardDataManager::getInstance();
    SynchronizeDataManager::SyncUserData(false);
    boards.PostAllData(false);
    boards.DownLoadPicture();
    // Without a connection the server time is reset and the reward state goes to Out_Time at once,
    // instead of waiting for an answer that cannot come.
    if (GameManager::HasInternet()) {
        boards.PostServerTime(false);
        boards.PostNewLevelScoreForService(false, shared::RewardDataModule::mRewardLevel);
    } else {
        boards.ResetServerTime();
        boards.SendChangeStatue(LeaderboardDataManager::LeaderboardRewardStatue::Out_Time);
    }
    // The reward level is part of the key: for level 3 the entry is "KEY_RANK_REWARD3". A missing
    // entry reads as "0" and raises no event.
    if (EncodeConfig::GetConfigUnecode(
            kRankRewardKey + std::to_string(shared::RewardDataModule::mRewardLevel), "0") != "0")
        Singleton<EventSystem>::GetSingleton().DispatchEvent(
            EventObject(LocalMessageType::CC_LEADERBOARD_REWARD_GET));
    TesselSDKScript::ChangeGameLanguage(language.GetLogogram());

    RefreshVersionAndLogin();

    auto& events = Singleton<EventSystem>::GetSingleton();
    events.DispatchEvent(EventObject(LocalMessageType::CC_REFRESH_PROPSDATAMODULE));
    events.DispatchEvent(EventObject(LocalMessageType::CC_GAME_START_INIT));
    SetDrapFrameCloudFlag();
    GameApp::Instance().ActiveState(StatesNames::Menu);
    LoginDataModule::UpdateYouTubeRecommendList();

    LevelDesigner::InitWorldRhythms();
    using BallType = shared::BallManager::BallType;
    // Both ends of the range count. Built-in roles are passed over, and one report goes out for
    // each other role the player owns, with the enum's number as the role.
    for (int v = shared::BallManager::kFirstBallType; v <= shared::BallManager::kLastBallType; ++v) {
        const auto type = static_cast<BallType>(v);
        if (shared::BallManager::IsBuiltInRole(type)) continue;
        if (PropUtil::HasBall(shared::BallManager::ItemIdOf(type)))
            TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_ROLE,
                                      "scenes=6&action=0&level=0&source=0&role=" + std::to_string(v), true);
    }
    // KEY_IP_Try guards a one-time grant: while it is absent or "0" the player gets kTicketGrant
    // of ID_PLAYBOOK, and the "1" written afterwards keeps later starts from giving them again.
    if (EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_IP_Try, "0") == "0") {
        PropUtil::addProp(PropUtil::ID_PLAYBOOK, kTicketGrant);
        EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_IP_Try, "1");
    }
    initQvLogic();
}

// Runs after GameApp::Starup, which registers the player module, and before the menu state.
// Without a player module the reported version is still kept in m_appVersion, but nothing is
// stored and no login is counted.
void GameLaunger::RefreshVersionAndLogin() {
    PlayerDataModule* player = GameLaungerPlayer();
    if (player) player->RefreshTime();
    m_appVersion = TesselSDKScript::GetVersionName();
    if (!player) {
        Debuger::LogError("GameLaunger: no PlayerDataModule is registered; the login is not counted");
        return;
    }
    const std::string stored = player->AppVersion();
    // No stored version is the sole sign of a new user; an update is not one. With "1.9.6" stored
    // and "1.9.7" reported, m_Is_New_User stays false and just the version and its install time
    // are written.
    if (stored.empty()) {
        m_Is_New_User = true;
        engine::PlayerPrefs::SetInt(kNewUserPlayTimesKey, 0);
    }
    // The test for an empty text matters when the phone's side reports an empty version too: the
    // two texts are then equal, and the install time would not be written without it.
    if (stored.empty() || stored != m_appVersion) {
        player->SetAppVersion(m_appVersion);
        EncodeConfig::SetConfigUnecode(
            EncodeConfig::Key::KEY_NEW_VERSION_INSTALL_TIME,
            DateTimeTool::DateTimeToString(DateTimeTool::NowTime(), "yyyy-MM-dd HH:mm:ss"));
    }
    // Counted on every start, whether or not the version changed. LoadingController later reads
    // the count with this start included, and its daily summary treats 1 as the first login.
    player->SetLoginTimes(player->LoginTimes() + 1);
}

void GameLaunger::initQvLogic() {
    DeviceSensitiveUtil::checkLogic();
    DeviceVisualUtil::checkLogic();
    // The badge may be missing from the scene; the two device checks above run either way.
    if (btn12) btn12->gameObject()->SetActive(QvAndroid::showBtn12());
}

void GameLaunger::SwitchToSceneMenu() {
    // Entering the menu state while it is the state would enter and then
    // exit it, which destroys the visit's controller: the menu stays as it is.
    if (GameApp::Instance().Equals(StatesNames::Menu)) {
        Debuger::LogWarning("GameLaunger: the menu is shown already; the menu state is not entered again");
        return;
    }
    GameApp::Instance().ActiveState(StatesNames::Menu);
}

// Runs when the "AnalysisJson" message registered in OnEnable arrives. The fetched data is handed
// over before Check, so that the check works on the new promotion and not on the previous one.
void GameLaunger::AnalysisJson() {
    Debuger::Log("homePage GetHomePageData start!!!");
    auto& homePage = Singleton<HomePageManager>::GetSingleton();
    homePage.SetJsonInfo(TesselSDKScript::GetHomePageData());
    homePage.Check();
}

void GameLaunger::SetDrapFrameCloudFlag() {
    GameStopRunManager::SetDrapFrameFlag();
}

}  // namespace game
