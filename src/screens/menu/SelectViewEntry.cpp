// The road into a level: from the card in view or a tower screen, through
// the world's data on the device, the entry and the card's speed mode, to
// the switch from the menu to the game behind the loading overlay.

#include <memory>
#include <string>

#include "dialogs/TopViewModule.h"
#include "framework/CoroutineManager.h"
#include "framework/DateTimeTool.h"
#include "framework/Debuger.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "persistence/EncodeConfig.h"
#include "repository/ConfigManager.h"
#include "run/GameHud.h"
#include "run/GameManager.h"
#include "run/GameTools.h"
#include "run/MusicPlayer.h"
#include "scene_switcher/SceneSwitcher.h"
#include "scenery/MidgroundManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/menu/LoginViewModule.h"
#include "screens/menu/SelectView.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/DownLoadViewModuleShared.h"
#include "state/LoginDataModuleShared.h"
#include "state/LogoViewShared.h"
#include "state/ReplaceControllerShared.h"
#include "state/SideModeLevels.h"
#include "state/SmallLevelDataModuleShared.h"
#include "state/UnlockDataModuleShared.h"
#include "themes/MaterialManager.h"

namespace game {

namespace {
using DownLoadState = shared::DownLoadViewModule::WindowState;
using Small = shared::SmallLevelDataModule;
using Four = shared::ClimbingTowerFourDataModule;

// The four-tower level whose own unlock makes it a plain last level.
constexpr int kFourTowerOwnUnlockLevel = 75;

// Both helpers keep the singleton lookups in one place for the methods below.
void SelectViewEntryRaise(const EventObject& event) {
    Singleton<EventSystem>::GetSingleton().DispatchEvent(event);
}

// With no material manager in place this answers false, and EnterByData then takes the paths that
// neither open the download window nor check the level's data.
bool SelectViewEntryIsReadLum() {
    return MaterialManager::m_materialManager && MaterialManager::m_materialManager->IsReadLum();
}
}  // namespace

// Enters the level the login module holds as current, past the data checks of EnterByData. A
// number of zero or below means there is nothing to enter.
void SelectView::EnterGame() {
    const int level = m_login.GetCurrentLevelNumber();
    if (level <= 0) return;
    GameTools::EnterLevelInMenuImmediately(level, -1);
    // The level is recorded on its first entry only; a later entry leaves the saved record as it
    // is.
    if (!HasEnterLevel(level)) SaveEnterLevel(level);
}

// Goes straight to Load with -1 for the sub-level, so neither the data checks of EnterByData nor
// the speed-mode event of EnterGame take place on this way in.
void SelectView::ComeIntoGame(int worldNum) {
    Load(worldNum, -1);
}

// The card in view is the one stored under m_currentKey. A key that is not in the map, or one that
// maps to null, ends the tap here.
void SelectView::OnLevel(bool /*isClick*/, int smalllevel) {
    const auto found = m_login.m_worldNodes.find(m_login.m_currentKey);
    if (found == m_login.m_worldNodes.end() || !found->second) return;
    // Set after the lookup, so a tap that finds no card leaves the game mode alone. The mode
    // matters further on: EnterGame picks the return tab by it and Load decides by it whether to
    // remember the level.
    GameManager::SetGameMode(GameMode::Normal);
    EnterByData({found->second, smalllevel, std::nullopt});
}

void SelectView::OnLevelByTower(int level, int smalllevel) {
    GameManager::SetGameMode(GameMode::Normal);
    if (shared::WeekCompetitionDataModule::IsWeekCompetitionMode) {
        // The week flag is good for one entry: it is cleared here and turned into the Smashed
        // mode, so the next tower entry is Normal unless the flag has been set again.
        shared::WeekCompetitionDataModule::IsWeekCompetitionMode = false;
        GameManager::SetGameMode(GameMode::Smashed);
    }
    const std::shared_ptr<WorldNode> worldNode = m_login.WorldEntry(level);
    if (!worldNode) {
        Debuger::LogError("SelectView.OnLevelByTower: level " + std::to_string(level) +
                          " is not in the world list");
        return;
    }
    // This entry does not come from a card of the strip, so no card stays selected.
    m_login.m_currentKey = -1;
    EnterByData({worldNode, smalllevel, LevelIDData(level, smalllevel)});
}

// Picks the way in. A level that IsBuildLevelByLevelNumber accepts enters at once. For the others
// the perfect flag and IsReadLum decide: not perfect with IsReadLum starts a download, not perfect
// without it marks the level and redraws, perfect without it enters, and perfect with it enters
// only once CheckLevel reports success.
void SelectView::EnterByData(const EnterRequest& request) {
    const int level = request.worldNode->m_levelNumber;
    if (shared::LoginDataModule::IsBuildLevelByLevelNumber(level)) {
        EnterGame(*request.worldNode, request.smalllevel);
        return;
    }
    if (!shared::LoginDataModule::GetIsPerfectForLevelNumber(level)) {
        if (SelectViewEntryIsReadLum()) {
            // The download starts without another tap: the window is opened, told the tower's
            // sub-level if the request has one, put in its LOAD state, and its button handler is
            // then called directly.
            OpenDownLoadView();
            if (request.towerData)
                SelectViewEntryRaise(EventObject(LocalMessageType::CC_DOWN_SMALL_LV, *request.towerData));
            shared::DownLoadViewModule::SetWindowActive(DownLoadState::LOAD);
            shared::DownLoadViewModule::OnClickLoadButton();
            return;
        }
        // The world's data is marked as wanted and the strip redraws its cards
        // in place; the next tap enters it.
        shared::LoginDataModule::SetIsPerfectForLevelNumber(level, true);
        SelectViewEntryRaise(EventObject(LocalMessageType::CC_REFRESH_LOGINKEY,
                                         MoveInfo(m_login.m_currentKey, false, 0.3f, false)));
        return;
    }
    if (!SelectViewEntryIsReadLum()) {
        EnterGame(*request.worldNode, request.smalllevel);
        return;
    }
    // The request is captured by value because the caller passed a temporary, which is gone if the
    // answer comes after EnterByData has returned. The view is captured as a plain pointer and
    // must still exist when the answer arrives.
    shared::ReplaceController::CheckLevel(level, [this, request, level](bool success) {
        if (success) {
            EnterGame(*request.worldNode, request.smalllevel);
            return;
        }
        OpenDownLoadView();
        if (request.towerData)
            SelectViewEntryRaise(EventObject(LocalMessageType::CC_DOWN_SMALL_LV, *request.towerData));
        shared::DownLoadViewModule::SetWindowActive(DownLoadState::FILEDAMAGE);
        // The report belongs to a card of the strip. After a tower entry the key is -1, and
        // nothing is reported unless the map holds that key.
        if (m_login.m_worldNodes.count(m_login.m_currentKey) > 0) ReportFileDamage(level);
    });
}

void SelectView::OpenDownLoadView() {
    Views().OpenView(ViewsName::DownLoadViewModule);
}

void SelectView::ReportFileDamage(int level) {
    // The data version found on the device is preferred; ConfigManager's own version stands in
    // when the controller has none to give.
    const std::string version =
        shared::ReplaceController::LocalDataVersion().value_or(ConfigManager::m_version);
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_UPDATE,
                              "level=" + std::to_string(level) +
                                  "&scenes=" + std::to_string(static_cast<int>(m_login.GetSelectType())) +
                                  "&action=6&reason=2&dataver=" + version,
                              true);
}

// The common last step for cards and towers. It settles the sub-level and the tab to return to
// before the level is entered, and hands on the speed mode after it.
void SelectView::EnterGame(const WorldNode& worldNode, int smalllevel) {
    using TabNames = shared::LogoView::TabNames;
    const int level = worldNode.m_levelNumber;
    SwitchWorldNodeWindowState(worldNode, WorldNodeScript::WindowState::PERFECT);
    // Here -1 means that no sub-level was picked. If the group's last sub-level is not yet marked
    // "1", the run goes to the one GetClearanceForLevelsByLevel names. If it is marked, or the
    // level has no group, -1 is passed on. The test for an empty group must stay ahead of back(),
    // which is undefined on an empty container.
    if (smalllevel == -1) {
        const auto subLevels = Small::SmallLevelByBigLevel.find(level);
        if (subLevels != Small::SmallLevelByBigLevel.end() && !subLevels->second.empty() &&
            Small::GetSmallLevelConfigUnecode(level, subLevels->second.back()) != "1")
            smalllevel = Small::GetClearanceForLevelsByLevel(level);
    }
    // The menu's return tab after the run; a later match wins.
    if (Small::SmallLevelByTower.count(level) > 0) {
        m_login.m_currentKey = -1;
        LoginViewModule::m_openJumpToTabName = TabNames::SmallView;
    }
    if (Four::IsFourTowerLevel(level)) {
        m_login.m_currentKey = -1;
        LoginViewModule::m_openJumpToTabName = TabNames::ClimbingTowerFourView;
    }
    // For example, a four-tower level played in the Smashed mode has just been given
    // ClimbingTowerFourView, and WeekView replaces it here.
    if (GameManager::m_GameMode == GameMode::Smashed) {
        m_login.m_currentKey = -1;
        LoginViewModule::m_openJumpToTabName = TabNames::WeekView;
    }
    // The entry loads the level at once and destroys the cards, so the
    // card's choice is read first.
    std::optional<WorldNodeScript::ESpeedMode> speedMode;
    if (auto card = CardOf(worldNode)) speedMode = card->mSpeedMode;
    GameTools::EnterLevelInMenuByState(level, smalllevel);
    // Without a card there is no choice to pass on, so the event is not raised and the saved speed
    // stays as it was.
    if (!speedMode) return;
    SelectViewEntryRaise(EventObject(LocalMessageType::CC_SET_SPEED_MODE, *speedMode));
    // Only speed levels keep the choice; WorldNodeScript::SetSpeedMode asks for the last played
    // speed when a card is given its level number.
    if (shared::SpeedModeDataModule::IsSpeedLevel(level))
        shared::SpeedModeDataModule::SetLastPlaySpeedState(level, *speedMode);
}

// Works in two halves. The menu is taken down and the last level and the balls are updated at
// once; the switch itself waits in onLoaded, which the overlay receives, or which runs directly
// when there is no overlay.
void SelectView::Load(int worldNum, int smallLevel) {
    shared::ReplaceController::UnDownLoad();
    m_login.DestroyWorldScripts();
    SelectViewEntryRaise(EventObject(LocalMessageType::CC_REFRESH_TABNAME, shared::LogoView::TabNames::Home));
    // With the colliders off, a further tap on the strip cannot start a second entry while this
    // one is loading.
    m_login.SetEnableAllCollider(false);
    if (DestroyAllLevelListItemsHandler) DestroyAllLevelListItemsHandler();

    // Levels of the sub-level tower, four-tower levels and Smashed runs are not remembered as the
    // last level entered; the branch below makes the one exception.
    const bool isFourTower = Four::IsFourTowerLevel(worldNum);
    if (Small::SmallLevelByTower.count(worldNum) == 0 && !isFourTower &&
        GameManager::m_GameMode != GameMode::Smashed)
        SetLast_Come_In_Level(worldNum);
    if (isFourTower) {
        // Level 75, once unlocked, is remembered and costs no ball. While it is not unlocked, and
        // for the other four-tower levels, the entry spends one ball if there is one.
        if (worldNum == kFourTowerOwnUnlockLevel && shared::UnlockDataModule::GetLockState(worldNum) ==
                                                        shared::UnlockDataModule::eLockState::UNLOCK) {
            SetLast_Come_In_Level(worldNum);
        } else if (const int balls = Four::GetBall(); balls > 0) {
            // The refill clock starts when this entry spends the last ball;
            // an entry with none left keeps the time the balls ran out.
            Four::SetBall(balls - 1);
            // The count is read back after it was stored: going from 3 to 2 saves no time, going
            // from 1 to 0 does.
            if (Four::GetBall() < 1)
                EncodeConfig::SetConfigUnecode(
                    EncodeConfig::Key::KEY_END_COLORBBALL_TIME,
                    std::to_string(DateTimeTool::GetGreenSpaneTotalMilliseconds(DateTimeTool::NowTime())));
        }
    }

    auto music = MusicPlayer::mInstance;
    if (music) music->Stop();
    // The numbers are captured by value, since the overlay may call this after Load has returned.
    auto onLoaded = [this, worldNum, smallLevel] {
        MidgroundManager::TryClear();
        // The level is set before the scenes are switched, so the game side appears with its level
        // already chosen.
        GameManager::SetWorldNum(worldNum, true, smallLevel);
        GameHud::CheckBallsHaveRecharged();
        MaterialManager::EndLerping(worldNum);
        if (auto switcher = SceneSwitcher::Find())
            switcher->SwitchToSceneMain();
        else
            Debuger::LogError("SelectView.Load: no scene switcher; level " + std::to_string(worldNum) +
                              " is set but the game side is not shown");
        // Wait closes the overlay too, and the overlay may be what is calling this code, so the
        // closing is left to a coroutine that first lets the frame end.
        CoroutineManager::CreateCoroutine(CoroutineManagerType::REFRESH_PASTLEVELVIEWMODULE, Wait());
    };
    Views().OpenView(ViewsName::TopViewModule);
    auto* overlay = Views().GetViewModule<TopViewModule>(ViewsName::TopViewModule);
    // The overlay gets onLoaded before loadGameMusic is called, so the callback is in place
    // however soon the music is ready.
    if (overlay) overlay->setTopViewModuleStatue(true, worldNum, onLoaded);
    if (music) music->loadGameMusic(worldNum);
    // With no overlay to call back, the level starts from here; otherwise the menu would stay half
    // taken down.
    if (!overlay) {
        Debuger::LogError("SelectView.Load: no loading overlay; level " + std::to_string(worldNum) +
                          " starts without waiting for its music");
        onLoaded();
    }
}

engine::Routine SelectView::Wait() {
    co_await engine::EndOfFrame{};
    // Fetched before the first window closes, so the loop needs nothing more from this view once
    // the login window that holds it is gone.
    auto& views = Views();
    for (const std::string* name :
         {&ViewsName::LoginViewModule, &ViewsName::TopViewModule, &ViewsName::SmallLevelTowerViewModule,
          &ViewsName::ClimbingTowerFourViewModule, &ViewsName::WeekCompetitionViewModule})
        views.CloseView(*name);
    // Ends the coroutine under the same type that Load created it with. It stands last because
    // nothing after it should count on being run.
    CoroutineManager::DestroyCoroutine(CoroutineManagerType::REFRESH_PASTLEVELVIEWMODULE);
}

}  // namespace game
