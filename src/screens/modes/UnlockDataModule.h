#pragma once
// The level lock states: whether a level may be entered now and, if not,
// which offer opens it (GetLockState), the stored state after an unlock
// (SetLockState), the tickets (item 13) that tie-in levels are played with,
// the tickets video's reward (advert scene 31), the levels that purchases
// open through their unlock items (event 19), and the unlock screen's level
// (event 77). Its shared half, shared::UnlockDataModule
// (state/UnlockDataModuleShared.h), is how the run and the screens below ask; the
// modes' install points it here.

#include <cstdint>
#include <string>

#include "config/ConfigTables.h"
#include "screen_registry/DataModule.h"
#include "services/monetisation/IAdsReceiver.h"
#include "state/UnlockDataModuleShared.h"

namespace game {

class UnlockDataModule : public DataModule, public IAdsReceiver, public shared::UnlockDataModule {
public:
    // A video or waiting-clock unlock lasts this long, in seconds.
    static constexpr double TemporaryUnlockSeconds = 600.0;
    // The level that never gets the recommended level's free entry.
    static constexpr int FourOnceLevel = 75;
    // The most tickets one video grants, reached from the seventh on.
    static constexpr int MaxTicketsVideos = 7;

    std::string GetName() override;
    // Event 77, then event 19.
    void SubscribeEvents(EventSystem& eventSystem) override;
    void HandleEvent(const EventObject& event) override;
    // The tickets video (scene 31): tickets, then the trial level starts.
    void Ads_Call_Success(int scene) override;

    // The rules, first match wins: the debug switch (non-release builds),
    // the recommended level's and the level set's free entries, no unlock
    // row, then the stored state and the row's unlock type. Its only writes
    // are the relocks (1) of expired temporary states and of a used
    // FOUR_ONCE.
    static eLockState GetLockState(int level);
    // Stored as an int entry under the row's name; nothing for a level
    // without a row.
    static void SetLockState(int level, eLockState state);
    // The unlock row of the level (by level number as the row id), or null.
    static const Prop_unlock* GetPropItem(int level);
    // Seconds from `lastTime` to `nowTime` (ticks each); negative when the
    // first is later.
    static double DateDiff(int64_t lastTime, int64_t nowTime);
    static bool IsIPLevel(int level);
    // The first trial row (table order) of the level, or null.
    static const Levels_LevelExperience* GetIpLvModel(int level);
    static bool IsPlayBooksEnough();
    static void SubTicketsNum();
    // The tickets the next tickets video grants: 4 for the first, one more
    // for each later one, 10 from the seventh on.
    static int GetPlayBookNum();
    // One more tickets video counted (KEY_IPLEVEL_AD_COUNT, which the weekly
    // competition's video counts on too) and its tickets granted.
    static void GrantTicketsForVideo();
    // The current world is in freeExperienceLevel and not UNLOCK.
    static bool FreeExperienceLevel();
    // The unlock table's row "level={0}&action={1}".
    static void ReportUnlock(int level, int action);

    // The level the unlock screen is about (event 77).
    int CurrentLevelNumber = 0;
    int SmallLevelNumber = -1;
    int CurrentLevelIndex = 0;
    static constexpr int CountDownTime = 10;
    static constexpr int CountDownTimeClock = 120;

private:
    void OnPropRefresh(int propId);
};

}  // namespace game
