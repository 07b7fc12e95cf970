/*
 * Turns a request for a level into the events, views and shared fields that start it, show it in
 * the menu or lead to its unlock. A menu request is settled by the level's lock state; a request
 * from inside a run depends on whether the level's data is complete and, with textures from the
 * repository, on a check that answers through a callback. A refused run request stores the wanted
 * level and leaves the run. Shared fields are written before the event that announces them, so
 * handlers of that event find the new values.
 */
#include "run/GameTools.h"

#include <optional>
#include <string>

#include "config/LanguageManager.h"
#include "config/LocalModelManager.h"
#include "dialogs/TopViewModule.h"
#include "dialogs/ViewToolsPopUps.h"
#include "framework/CoroutineManager.h"
#include "framework/EventSystem.h"
#include "framework/GameType.h"
#include "framework/Singleton.h"
#include "framework/TextFormat.h"
#include "numeric/ParseUtils.h"
#include "persistence/EncodeConfig.h"
#include "run/GameManager.h"
#include "run/MusicPlayer.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/CollectViewManagerShared.h"
#include "state/LevelIDData.h"
#include "state/LoginDataModuleShared.h"
#include "state/LoginViewModuleShared.h"
#include "state/LogoViewShared.h"
#include "state/MoveInfo.h"
#include "state/PreRunScreens.h"
#include "state/ReplaceControllerShared.h"
#include "state/SideModeLevels.h"
#include "state/UnlockDataModuleShared.h"
#include "themes/MaterialManager.h"

namespace game {

namespace {
using Lock = shared::UnlockDataModule::eLockState;
using LevelSets = shared::LevelSetDataModule;

void GameToolsRaise(const EventObject& event) {
    Singleton<EventSystem>::GetSingleton().DispatchEvent(event);
}
std::string Text(int id) {
    return Singleton<LanguageManager>::GetSingleton().GetInfoByIDOr(id, "", "GMTL");
}
// Gives a stored value a separate slot per level: for level 12 the key is the text of KeyName
// followed by 12.
std::string LevelKey(EncodeConfig::Key key, int level) {
    return EncodeConfig::KeyName(key) + std::to_string(level);
}

// What unlocks a level locked behind others: the side modes' answer, else
// the unlock table's first row that lists the level.
std::optional<shared::UnlockDataModule::UnlockCondition> UnlockConditionOf(int level) {
    // Once a source is installed its answer is final: an empty result is returned as it is and the
    // table is not searched.
    if (shared::UnlockDataModule::answers.GetUnlockConditionSource)
        return shared::UnlockDataModule::answers.GetUnlockConditionSource(level);
    for (const auto& row :
         Singleton<LocalModelManager>::GetSingleton().GetProp_unlockModelInstance().GetAllElements())
        if (ParseUtils::ListsWholeNumber(row.level, level))
            return shared::UnlockDataModule::UnlockCondition{row.unlock_level, row.unlock_process};
    return std::nullopt;
}

// The yes/no dialog of a level locked until another is finished.
void ShowUnfinishedLevelDialog(int level) {
    const auto condition = UnlockConditionOf(level);
    // A missing condition is logged but does not stop the dialog, which then shows the numbers of
    // a default UnlockCondition.
    if (!condition) Debuger::LogError("GMTL: ERROR: level " + std::to_string(level) + " has no unlock row");
    const auto unlock = condition.value_or(shared::UnlockDataModule::UnlockCondition{});
    // The percent sign is joined here, not taken from the text: unlock_level 12 with
    // unlock_process 50 fills in "12" and "50%".
    const std::string message = TextFormat::Format(
        Text(GameTools::UnfinishedLevelText),
        {std::to_string(unlock.unlock_level), std::to_string(unlock.unlock_process) + "%"});
    // The yes handler captures the level by value because it may run after this function has
    // returned.
    ViewTools::ShowYesOrNoDialog(
        message, Text(GameTools::UnfinishedLevelYesText), Text(GameTools::UnfinishedLevelNoText),
        [level] {
            GameTools::JumpToLevelInMenu(level, true);
            TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_PRIZELEVEL,
                                      "level=" + std::to_string(level) + "&action=6", true);
        },
        [] {}, false, false);
    // Sent on opening with action=5; the yes handler adds action=6, and a no sends nothing from
    // here.
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_PRIZELEVEL,
                              "level=" + std::to_string(level) + "&action=5", true);
}

// Also false while no material manager exists, which sends EnterLevelInGame down the lock-state
// path.
bool WorldTexturesFromRepository() {
    return MaterialManager::m_materialManager && MaterialManager::m_materialManager->IsReadLum();
}
}  // namespace

void GameTools::EnterLevelInMenuImmediately(int level, int smallLevel) {
    // No lock state is read here; callers such as EnterLevelInMenuByState decide first whether the
    // level may start.
    GameToolsRaise(
        EventObject(LocalMessageType::CC_SET_SPEED_MODE, shared::SpeedModeDataModule::ESpeedMode::Normal));
    GameToolsRaise(EventObject(LocalMessageType::CC_REFRESH_GAMETYPE, GameType::Transitioning));
    GameToolsRaise(EventObject(LocalMessageType::CC_REFRESH_COMEONWORLD, LevelIDData(level, smallLevel)));
}

void GameTools::EnterLevelInMenuByState(int levelNumber, int smallLevel) {
    // In the Smashed mode GetLockState is not even asked, so the branches below that spend a free
    // entry or open a dialog cannot be reached.
    const Lock state = GameManager::m_GameMode == GameMode::Smashed
                           ? Lock::UNLOCK
                           : shared::UnlockDataModule::GetLockState(levelNumber);
    // Cases that return have finished the request; those that break go on to the unlock view at
    // the end.
    switch (state) {
        case Lock::UNLOCK:
        case Lock::VIDEO_TEMPORARY_UNLOCK:
            EnterLevelInMenuImmediately(levelNumber, smallLevel);
            return;
        case Lock::FREE_PLAY_ONCE: {
            const std::string key = LevelKey(EncodeConfig::Key::KEY_LEVEL_SET_FREE_ENTER_, levelNumber);
            // The free entry is spent before the level starts: a stored "1" becomes "0", while a
            // missing key reads as empty text and nothing is written.
            if (EncodeConfig::GetConfigUnecode(key, "") == "1") EncodeConfig::SetConfigUnecode(key, "0");
            // The recommended level is stored as text, so the number is converted for the
            // comparison.
            if (EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_CURRENT_RECOMMEND_LEVEL, "") ==
                std::to_string(levelNumber))
                shared::RecommendLevelDataModule::canEnter = false;
            EnterLevelInMenuImmediately(levelNumber, smallLevel);
            return;
        }
        case Lock::REWARD_TEMPORARY_UNLOCK:
            TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_UNLOCK,
                                      "level=" + std::to_string(levelNumber) + "&action=8", true);
            // The requested sub-level is dropped on this road: -1 starts the level without one.
            EnterLevelInMenuImmediately(levelNumber, -1);
            return;
        case Lock::UNFIFISH_lEVEL_LOCK:
            ShowUnfinishedLevelDialog(levelNumber);
            return;
        case Lock::ACCUMULATE_BUY:
            // The comparison is strict: with EnterLevelNum at 5 the unlock view opens, at 6 the
            // level starts. Whichever levelNumber led here, AccumulateLevel is the one entered.
            if (GameManager::EnterLevelNum() > AccumulateRunsToEnter)
                EnterLevelInMenuImmediately(AccumulateLevel, -1);
            else
                Views().OpenView(std::string(ViewsName::AccumulateUnlockViewModule));
            return;
        // Raises its own event and then, through the break, the unlock-view event as well.
        case Lock::TICKETS_BUY:
            GameToolsRaise(
                EventObject(LocalMessageType::CC_SET_LEVEL_INFORMATION_UI_OPEN_STATE, levelNumber));
            break;
        default:
            break;
    }
    GameToolsRaise(EventObject(LocalMessageType::CC_OPEN_UNLOCK_VIEW, LevelIDData(levelNumber, smallLevel)));
}

void GameTools::EnterLevelInGame(int level, int smallLevel) {
    // Comes before the checks so that the stop covers both entering the level and going back to
    // the menu.
    if (const auto music = MusicPlayer::mInstance) music->Stop();
    if (!shared::LoginDataModule::GetIsPerfectForLevelNumber(level)) {
        JumptoLevelInGame(level);
        return;
    }
    // CheckLevel settles this path through its callback, and the lock state is not read. Both
    // numbers are captured by value, as the callback may outlive this call.
    if (WorldTexturesFromRepository()) {
        auto onFinished = [level, smallLevel](bool passed) {
            if (passed)
                EnterLevelInGameImmediately(level, smallLevel);
            else
                JumptoLevelInGame(level);
        };
        shared::ReplaceController::CheckLevel(level, onFinished);
        return;
    }
    // LOCK alone turns the player back; any other state, the temporary unlocks included, goes in.
    if (shared::UnlockDataModule::GetLockState(level) == Lock::LOCK)
        JumptoLevelInGame(level);
    else
        EnterLevelInGameImmediately(level, smallLevel);
}

void GameTools::EnterLevelInGameImmediately(int level, int smallLevel) {
    shared::CollectViewManager::UnloadResource();
    auto& views = Views();
    views.OpenView(std::string(ViewsName::TopViewModule));
    if (auto* top = views.GetViewModule<TopViewModule>(std::string(ViewsName::TopViewModule))) {
        // EndGame sits in the callback handed to the overlay, so it does not run until the overlay
        // calls back.
        top->setTopViewModuleStatue(true, level, [level, smallLevel] {
            GameManager::EndGame(level, smallLevel);
            // An earlier closing routine still counting frames would close the overlay too soon
            // for this level, so it is removed before a new one starts.
            CoroutineManager::DestroyCoroutine(CoroutineManagerType::WAIT_FOR_CLOSE_TOP_VIEW);
            CoroutineManager::CreateCoroutine(CoroutineManagerType::WAIT_FOR_CLOSE_TOP_VIEW,
                                              CloseTopViewAfterFrames());
        });
    } else {
        // Without the overlay nothing would ever report the level ready.
        Debuger::LogError("GMTL: ERROR: no loading overlay; the level is entered at once");
        GameManager::EndGame(level, smallLevel);
    }
    // Requested after either branch. This fetches the clip without playing it; PlayScencGameMusic
    // starts it.
    if (const auto music = MusicPlayer::mInstance) music->loadGameMusic(level);
}

engine::Routine GameTools::CloseTopViewAfterFrames() {
    for (int i = 0; i < 4; ++i) co_await engine::EndOfFrame{};
    Views().CloseView(std::string(ViewsName::TopViewModule));
    // Kept as the last step because it ends the registration of the very routine that is running.
    CoroutineManager::DestroyCoroutine(CoroutineManagerType::WAIT_FOR_CLOSE_TOP_VIEW);
}

void GameTools::JumptoLevelInGame(int level) {
    Views().CloseAllView();
    // Must be set before CC_GAME_ESC is raised, so that handlers of the event find the target. The
    // same event makes WeeklyModeReset in Install.cpp return a weekly run to the Normal mode.
    shared::LoginViewModule::m_NextToLevel = level;
    GameToolsRaise(EventObject(LocalMessageType::CC_GAME_ESC));
}

void GameTools::JumpToLevelInMenu(int level, bool isVertical) {
    std::optional<int> setIndex;
    // The search does not stop at a match, so a level listed more than once takes the position of
    // its last listing.
    for (const auto& set : LevelSets::GetLevelList())
        for (size_t i = 0; i < set.size(); ++i)
            if (set[i] == level) setIndex = static_cast<int>(i);
    if (setIndex) {
        LevelSets::SetLastComeInIndex(level);
        // Packs set and position into one number: position 3 in the set with value 2 gives 203.
        // Positions must stay below 100, or they would run into the next set's range.
        LevelSets::SpecialLevelIndex = *setIndex + 100 * static_cast<int>(LevelSets::GetLevelState(level));
        LevelSets::m_openType = LevelSets::ELevelSetOpenType::Special;
        GameToolsRaise(
            EventObject(LocalMessageType::CC_REFRESH_TABNAME, shared::LogoView::TabNames::LevelSet));
        return;
    }
    if (isVertical) {
        GameToolsRaise(EventObject(LocalMessageType::CC_REFRESH_LEVELLISTVIEWNUMBER, level));
        GameToolsRaise(
            EventObject(LocalMessageType::CC_REFRESH_TABNAME, shared::LogoView::TabNames::LevelList));
        return;
    }
    GameToolsRaise(EventObject(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE,
                               shared::LoginViewModule::SelectType::ListIn));
    GameToolsRaise(EventObject(LocalMessageType::CC_REFRESH_LOGINKEY,
                               MoveInfo(shared::LoginViewModule::getIndexByLevelNumber(level), false, 0.3f)));
    GameToolsRaise(EventObject(LocalMessageType::CC_REFRESH_LEVELLISTVIEWNUMBER, level));
}

void GameTools::JumpToLevelSet(LevelSets::ELevelSetName name) {
    // The values follow the packing used by JumpToLevelInMenu: the hundreds select the set and a
    // remainder of zero its first entry. Names other than IP and Christmas open at 0.
    switch (name) {
        case LevelSets::ELevelSetName::IP:
            LevelSets::SpecialLevelIndex = 200;
            break;
        case LevelSets::ELevelSetName::Christmas:
            LevelSets::SpecialLevelIndex = 100;
            break;
        default:
            LevelSets::SpecialLevelIndex = 0;
            break;
    }
    LevelSets::m_openType = LevelSets::ELevelSetOpenType::Special;
    GameToolsRaise(EventObject(LocalMessageType::CC_REFRESH_TABNAME, shared::LogoView::TabNames::LevelSet));
}

}  // namespace game
