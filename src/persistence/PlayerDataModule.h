#pragma once
// The player's counters as plain store entries (logins, app version, per-world
// counts and flags, the last login time, first-session flags), and the game's
// day boundary: on the first refresh of a new day it resets twelve stored
// settings to their start-of-day values.

#include <optional>
#include <string>

#include "framework/DateTime.h"
#include "screen_registry/DataModule.h"

namespace game {

class PlayerDataModule : public DataModule {
public:
    std::string GetName() override;
    void SubscribeEvents(EventSystem& eventSystem) override;
    void HandleEvent(const EventObject& event) override;

    // Stores the local time when no time is stored or the stored one is on an
    // earlier day; a stored time on today or later (a clock moved back) counts
    // as the same day.
    void RefreshTime();
    // On a day that RefreshTime found new, resets the twelve daily settings;
    // every call repeats the reset until the next RefreshTime.
    void RefreshPerDayLocalData();
    bool IsSameDay() const { return m_isSameDay; }
    void SetIsSameDay(bool sameDay) { m_isSameDay = sameDay; }

    bool IsHaveLastLoginTime() const;
    // The stored time; none when nothing readable is stored.
    std::optional<DateTime> GetLastLoginTime() const;
    void SetLastLoginTime();

    int LoginTimes() const;
    void SetLoginTimes(int value);
    int BallUsed() const;
    void SetBallUsed(int value);
    int RetryBalls() const;
    void SetRetryBalls(int value);
    std::string AppVersion() const;
    void SetAppVersion(const std::string& value);
    int OpenShowTile() const;
    void SetOpenShowTile(int value);

    bool GetIsBuyOffGamesByWorld(int worldNum) const;
    void SetIsBuyOffGamesByWorld(int worldNum, bool isBuyOff);
    int GetNumberOfGamesByWorld(int worldNum) const;
    void SetNumberOfGamesByWorld(int worldNum, int number);
    bool GetIsWorldOverByWorld(int worldNum) const;
    // The design's writer shares the reader's name.
    void GetIsWorldOverByWorld(int worldNum, bool isWorldOver);

    // Read from the store alone: the timed interstitials' count-down asks
    // without a module at hand.
    static bool AdmobIsFirstSession();
    void FlagAdmobFirstSessionCompleted();
    bool IsFirstSessionPlay() const;

    // The colour balls of the small-level tower are an item of the inventory,
    // so these two are written beside it, in the shared run state
    // (state/PlayerDataModuleTowerBalls.cpp): they are called from there and
    // above only.
    int GetTowerLevelBall() const;
    void SetTowerLevelBall(int num);

private:
    bool m_isSameDay = true;
};

}  // namespace game
