#pragma once
// The start welfare's counts and caps: run starts in this launch, the start
// at which the free-shield offer is due next, showings and videos per day
// and per launch (the caps come from remote values), and whether a shield
// advert elsewhere keeps the offer away. The run's pre-run step asks it
// through the shared half (state/PreRunScreens.h), which the rewards'
// install points here.
//
// Stored: KEY_LATEST_ACTIVE_DATE and KEY_SHOW_DUN_AD enciphered, the two
// day stamps as plain text, the two day counts as int entries.

#include <string>

#include "screen_registry/DataModule.h"
#include "state/PreRunScreens.h"

namespace game {

class StartWelfareDataModule : public DataModule, public shared::StartWelfareDataModule {
public:
    static constexpr int kFirstShowNum = 5;
    static constexpr int kNewUserShowNum = 9;

    int mEnterLevelNum = 1;
    int mShowNum = kFirstShowNum;
    bool mIsShowedAdInLatest = false;
    int mShowDunAdNumMaxPerDay = 1;
    int mShowDunAdNumMaxPerLaunch = 1;
    int mShowPageNumMaxPerDay = 3;
    int mShowPageNumMaxPerLaunch = 1;
    int mShowDunAdInOneLaunch = 0;
    int mShowPageInOneLaunch = 0;

    // Reads the four remote caps; one that is not a whole number keeps its
    // built-in value.
    StartWelfareDataModule();
    std::string GetName() override;
    void SubscribeEvents(EventSystem& eventSystem) override;
    // 54: the day's flag and a new player's later first offer; 5: one more
    // run start; 55: a shield advert was asked for elsewhere today.
    void HandleEvent(const EventObject& event) override;

    // Online, a video ready, then the count and cap tests of CanAddShowNum,
    // stopping at the first that fails.
    bool CanShowView();
    // No shield advert kept it away, the offer's start reached, today's and
    // this launch's showings and videos under their caps. The two cap tests
    // start a new day's count when they are reached on another day.
    bool CanAddShowNum();
    void AddShowNum(int n) { mShowNum += n; }

    bool IsShowedNormalDunAd();
    bool CanShowDunAd();
    bool CanShowWelfarePage();
    void AddLocalShowDunNum();
    void AddLocalShowPageNum();

    // Today, "yyyy-MM-dd".
    static std::string Today();
};

}  // namespace game
