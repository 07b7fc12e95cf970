/*
 * Decides whether a level may be played and stores changes to that decision. GetLockState weighs
 * debug and free-play overrides first, then the state saved in PlayerPrefs, and last the unlock
 * rule in the level's table row; SetLockState writes the saved state back. Events feed it from
 * outside: an item change can open a level, and a request for the unlock screen records the level
 * before showing it. It also counts rewarded videos, pays out tickets for them and then enters the
 * level.
 */
#include "screens/modes/UnlockDataModule.h"

#include <algorithm>

#include "config/LocalModelManager.h"
#include "downloads/ExtendedView.h"
#include "engine/core/Text.h"
#include "engine/io/PlayerPrefs.h"
#include "framework/DateTime.h"
#include "framework/DebugConfig.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "framework/StateContainer.h"
#include "framework/TextFormat.h"
#include "outcome/ProgressManager.h"
#include "persistence/DataNames.h"
#include "persistence/EncodeConfig.h"
#include "run/GameTools.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewPool.h"
#include "screen_registry/ViewsName.h"
#include "services/bridge/CloudUtils.h"
#include "services/monetisation/ADUtils.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/GameManagerShared.h"
#include "state/LevelCatalogueData.h"
#include "state/LevelIDData.h"
#include "state/LoginViewModuleShared.h"
#include "state/PreRunScreens.h"
#include "state/PropUtil.h"

namespace game {

namespace {
using Lock = shared::UnlockDataModule::eLockState;
using Type = LocalMessageType;

LocalModelManager& Tables() {
    return Singleton<LocalModelManager>::GetSingleton();
}
void UnlockRaise(const EventObject& event) {
    Singleton<EventSystem>::GetSingleton().DispatchEvent(event);
}
// The level number is appended with no separator, so level 16 gives the key's name followed
// directly by "16". Readers and writers of these settings must build the name the same way.
std::string LevelKey(EncodeConfig::Key key, int level) {
    return EncodeConfig::KeyName(key) + std::to_string(level);
}

// A stored time in ticks. The system writes decimal integers; anything else
// is logged and read as "0", as an absent key reads.
int64_t StoredTicks(EncodeConfig::Key key, int level) {
    const std::string name = LevelKey(key, level);
    const std::string text = EncodeConfig::GetConfigUnecode(name, "0");
    if (const auto ticks = engine::text::ParseInt64(text)) return *ticks;
    Debuger::LogError("UnlockDataModule: the time under " + name + " is not a number (\"" + text +
                      "\"); it reads as 0");
    return 0;
}

// The best progress in percent of a level (1-based), at most 100.
int BestProgress(int level) {
    return std::min(ProgressManager::GetProgress(level - 1), 100);
}

// Unlock type 3: a reward level (by its world node) opens by progress.
Lock RewardLevelState(int level, const Prop_unlock& row) {
    const auto pool = Views().GetViewPool();
    // A missing view pool is treated like a missing node, so a query made before the pool exists
    // reports the level as locked.
    const auto node = pool ? ExtendedView::GetWorldNodeByLevelNumber(pool->m_worlds, level) : nullptr;
    // Every such level is expected to have a node; one without stays locked.
    if (!node) {
        Debuger::LogError("UnlockDataModule: level " + std::to_string(level) +
                          " unlocks as a reward level but has no world node; it stays locked");
        return Lock::LOCK;
    }
    // The node must be a reward level; for another type the row's progress condition is not even
    // looked at.
    if (node->m_levelType != LevelType::LEVEL_REWARD) return Lock::LOCK;
    // The progress tested belongs to row.unlock_level, not to the level asked about. With
    // unlock_process at 60, a best of 59 stays locked and 60 opens.
    return BestProgress(row.unlock_level) < row.unlock_process ? Lock::UNFIFISH_lEVEL_LOCK : Lock::UNLOCK;
}

// Unlock type 1: by the progress of another level, then a reward window in
// local time.
Lock ProgressLevelState(int level, const Prop_unlock& row) {
    if (BestProgress(row.unlock_level) < row.unlock_process) return Lock::UNFIFISH_lEVEL_LOCK;
    // The cloud value "0" turns the reward window off, and reaching the progress is then enough
    // for a full unlock.
    if (CloudUtils::Get_Cloud_CLOSE_LEVEL_16_LOCK() == "0") return Lock::UNLOCK;
    const int64_t windowEnd = StoredTicks(EncodeConfig::Key::KEY_UNLOCK_REWARD_TIME_Level_, level);
    // A window longer than its own length began in the future (the clock was
    // set back): it is over.
    const int64_t left = windowEnd - SystemClock::NowLocal().ticks;
    // An end of 0 means no window has been stored yet, and the level counts as temporarily open.
    // If RewardUnlockHours were 24, an end 5 hours ahead would be open, while one an hour past
    // gives a negative rest and locks. The stored end must be local time to match NowLocal.
    if (windowEnd == 0 ||
        (left > 0 && left <= shared::UnlockDataModule::RewardUnlockHours * TimeSpan::TicksPerHour))
        return Lock::REWARD_TEMPORARY_UNLOCK;
    UnlockDataModule::SetLockState(level, Lock::LOCK);
    return Lock::LOCK;
}

// Reached when the saved state settles nothing. Types 1 and 3 are worked out from progress; types
// 4 to 8 just name the way the level can be obtained and stay that way until UNLOCK is saved for
// it. Type 2 and unlisted types stay locked here.
Lock StateByType(int level, const Prop_unlock& row) {
    switch (row.unlock_type) {
        case 1:
            return ProgressLevelState(level, row);
        case 2:
            return Lock::LOCK;
        case 3:
            return RewardLevelState(level, row);
        case 4:
            return Lock::TICKETS_BUY;
        case 5:
            return Lock::ACCUMULATE_BUY;
        case 6:
            return Lock::VIDEO_BUY;
        case 7:
            return Lock::VIDEO_TOKENS;
        case 8:
            return Lock::TOKENS;
        default:
            return Lock::LOCK;
    }
}

int TicketsVideosWatched() {
    const std::string text = EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_IPLEVEL_AD_COUNT, "0");
    // An unreadable count falls back to 0, so the next video is paid as the first one.
    if (const auto count = engine::text::ParseInt(text)) return *count;
    Debuger::LogError("UnlockDataModule: the tickets video count \"" + text +
                      "\" is not a number; it reads as 0");
    return 0;
}
}  // namespace

std::string UnlockDataModule::GetName() {
    return std::string(DataNames::UnlockDataModule);
}

void UnlockDataModule::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(Type::CC_OPEN_UNLOCK_VIEW, this);
    eventSystem.SubscribeEvent(Type::CC_PROP_REFRESH, this);
}

void UnlockDataModule::HandleEvent(const EventObject& event) {
    const auto type = static_cast<Type>(event.m_eventId);
    if (type == Type::CC_OPEN_UNLOCK_VIEW) {
        const auto* data = event.GetPayload<LevelIDData>();
        if (!data) {
            Debuger::LogError("打开解锁页面需要传递当前关卡的参数");
            return;
        }
        // All three fields are set before the view opens, so the unlock screen can read the level
        // it is for.
        CurrentLevelIndex = shared::LoginViewModule::getIndexByLevelNumber(data->levelId);
        SmallLevelNumber = data->smallLevelId;
        CurrentLevelNumber = data->levelId;
        Views().OpenView(std::string(ViewsName::UnlockViewModule));
    } else if (type == Type::CC_PROP_REFRESH) {
        if (const auto* propId = event.GetPayload<int>()) OnPropRefresh(*propId);
    }
}

void UnlockDataModule::OnPropRefresh(int propId) {
    // The trial entries in their stored (table) order; the first whose item
    // changed opens its level.
    for (const auto& trial : Tables().GetLevels_LevelExperienceModelInstance().GetAllElements()) {
        if (trial.prop_id != propId) continue;
        SetLockState(trial.level, Lock::UNLOCK);
        UnlockRaise(EventObject(Type::CC_CLEAR_PROP_TIME, trial.level));
        if (trial.level == 47) UnlockRaise(EventObject(Type::CC_BUY_LV, 47));
        break;
    }
    // Runs whether or not a trial row matched: these three items open fixed levels without needing
    // a table entry.
    switch (propId) {
        case PropUtil::ID_BRENMOOR_REMIX:
            SetLockState(49, Lock::UNLOCK);
            break;
        case PropUtil::ID_HAPPY_BIRTHDAY:
            SetLockState(50, Lock::UNLOCK);
            break;
        case PropUtil::ID_DRUSK:
            SetLockState(60, Lock::UNLOCK);
            break;
        default:
            break;
    }
}

void UnlockDataModule::Ads_Call_Success(int scene) {
    // Videos of other scenes are ignored, so a reward meant for another screen does not pay
    // tickets.
    if (scene != ADUtils::SCENE_IP_LEVEL_IMAGE) return;
    // The tickets are paid before the level is entered, and they are kept even when the game is in
    // neither the menu nor the game state and no level is started.
    GrantTicketsForVideo();
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_ADS, "scenes=57&action=2&source=0", true);
    const int level = shared::LevelInformationDataModule::currentLevel;
    auto& states = Singleton<StateContainer>::GetSingleton();
    if (states.Equals(StatesNames::Menu)) {
        Views().CloseAllView();
        GameTools::EnterLevelInMenuImmediately(level, -1);
        const std::string tips(ViewsName::DialogAllScreenTipsViewModule);
        if (Views().IsOpened(tips)) Views().CloseView(tips);
    } else if (states.Equals(StatesNames::Game)) {
        // Raised while the old views are still open, ahead of CloseAllView, so their modules can
        // react before being closed.
        UnlockRaise(EventObject(Type::CC_ENTER_SPECITAL_LEVEL));
        Views().CloseAllView();
        GameTools::EnterLevelInGame(level, -1);
    }
}

// Not a pure query: it can write the saved state, so two calls in a row may differ. A saved
// FOUR_ONCE answers UNLOCK the first time and is replaced by LOCK. Ask once and keep the answer if
// it is needed twice. The free-play checks come before the saved state and therefore hide it.
UnlockDataModule::eLockState UnlockDataModule::GetLockState(int level) {
    // The debug switch has no effect in a release build.
    if (DebugConfig::LevelUnlock() && !DebugConfig::IsRelease) return Lock::UNLOCK;
    if (shared::RecommendLevelDataModule::IsFreePlayOnce(level)) return Lock::FREE_PLAY_ONCE;
    if (EncodeConfig::GetConfigUnecode(LevelKey(EncodeConfig::Key::KEY_LEVEL_SET_FREE_ENTER_, level), "0") ==
        "1")
        return Lock::FREE_PLAY_ONCE;
    const Prop_unlock* row = GetPropItem(level);
    // A level without an unlock row has no lock at all; SetLockState accordingly stores nothing
    // for it.
    if (!row) return Lock::UNLOCK;
    // The row's name is the PlayerPrefs key, so renaming a row loses the saved state. A level not
    // saved yet reads as LOCK and goes on to the table rule.
    const int stored = engine::PlayerPrefs::GetInt(row->name, static_cast<int>(Lock::LOCK));
    Debuger::Log("CurrentLevelIsLock currentLevel = " + std::to_string(level) +
                 " == lock_state == " + std::to_string(stored));
    switch (static_cast<Lock>(stored)) {
        case Lock::UNLOCK:
            return Lock::UNLOCK;
        case Lock::FOUR_ONCE:
            // The one entry FOUR_ONCE grants; the next query locks again.
            SetLockState(level, Lock::LOCK);
            return Lock::UNLOCK;
        case Lock::VIDEO_TEMPORARY_UNLOCK: {
            const int64_t start = StoredTicks(EncodeConfig::Key::KEY_UNLOCK_TIME_Level_, level);
            // Measured in UTC, unlike the reward window, which uses local time. A missing start
            // reads as 0 ticks, which makes the span huge and the window over.
            const double seconds = DateDiff(start, SystemClock::NowUtc().ticks);
            Debuger::Log("temp 1111 ==   " + engine::text::FormatDouble(seconds));
            // A start in the future (the clock set back) gives a negative span:
            // the window is over.
            if (seconds >= 0 && seconds <= TemporaryUnlockSeconds) return Lock::VIDEO_TEMPORARY_UNLOCK;
            SetLockState(level, Lock::LOCK);
            return Lock::LOCK;
        }
        default:
            return StateByType(level, *row);
    }
}

void UnlockDataModule::SetLockState(int level, eLockState state) {
    if (const Prop_unlock* row = GetPropItem(level))
        engine::PlayerPrefs::SetInt(row->name, static_cast<int>(state));
}

const Prop_unlock* UnlockDataModule::GetPropItem(int level) {
    return Tables().GetProp_unlockModelInstance().GetElementById(level);
}

// Gives seconds from a difference in ticks: TimeSpan::TicksPerHour ticks come out as 3600. The
// result is negative when lastTime is the later one, which GetLockState relies on.
double UnlockDataModule::DateDiff(int64_t lastTime, int64_t nowTime) {
    return TimeSpan{nowTime - lastTime}.TotalSeconds();
}

bool UnlockDataModule::IsIPLevel(int level) {
    return GetIpLvModel(level) != nullptr;
}

// Returns the first row for the level, or nullptr when the table has none, which is how IsIPLevel
// tells the two kinds apart. The pointer refers to the table's own row, so the caller must not
// free it.
const Levels_LevelExperience* UnlockDataModule::GetIpLvModel(int level) {
    for (const auto& row : Tables().GetLevels_LevelExperienceModelInstance().GetAllElements())
        if (row.level == level) return &row;
    return nullptr;
}

bool UnlockDataModule::IsPlayBooksEnough() {
    return PropUtil::getPropCount(PropUtil::ID_PLAYBOOK) > 0;
}

void UnlockDataModule::SubTicketsNum() {
    // The count is tested first so that it cannot drop below zero; without a ticket the call does
    // nothing.
    if (PropUtil::getPropCount(PropUtil::ID_PLAYBOOK) >= 1) PropUtil::addProp(PropUtil::ID_PLAYBOOK, -1);
}

void UnlockDataModule::GrantTicketsForVideo() {
    // Counts this video before working out the reward, so the first pays 1 + 3 = 4 tickets and the
    // second 5. The saved count keeps rising past MaxTicketsVideos, while the reward stops there.
    const int watched = TicketsVideosWatched() + 1;
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_IPLEVEL_AD_COUNT, std::to_string(watched));
    PropUtil::addProp(PropUtil::ID_PLAYBOOK, std::min(watched, MaxTicketsVideos) + 3);
}

int UnlockDataModule::GetPlayBookNum() {
    const int watched = TicketsVideosWatched();
    // Foretells what GrantTicketsForVideo will pay for the next video: with 0 watched both give 4.
    // At the cap this returns a literal 10 where the grant pays MaxTicketsVideos + 3, so changing
    // that constant means changing the 10 as well.
    return watched + 1 > MaxTicketsVideos ? 10 : watched + 4;
}

void UnlockDataModule::ReportUnlock(int level, int action) {
    TabrelUtils::ReportTabrel(
        TabrelTable::ORVANTA_GAMES_UNLOCK,
        TextFormat::Format("level={0}&action={1}", {std::to_string(level), std::to_string(action)}), true);
}

bool UnlockDataModule::FreeExperienceLevel() {
    const int world = shared::GameManager::WorldNum();
    // Membership is tested first, so GetLockState, which may change the saved state, is not called
    // for worlds without a free trial.
    return freeExperienceLevel.contains(world) && GetLockState(world) != Lock::UNLOCK;
}

}  // namespace game
