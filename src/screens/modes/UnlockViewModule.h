#pragma once
// The unlock screen "UnlockViewModule": the ways to open a locked level, laid
// out by its lock state at opening. Keys open it for good; a rewarded video
// (scene 5), or offline a 120-second waiting clock, opens it for 600 seconds
// and starts it at once, with bonus lives for a player short of them;
// diamonds buy the level's goods; a store purchase or, for tie-in levels, a
// ticket play or the level's product. UnlockDataModule opens it on event 77
// with the level. Its root is the view pool's prebuilt m_UnlockView. The
// bonus lives are its shared half's mRewardBallLevel / mRewardBallCount
// (state/SideModeScreens.h), which the run's HUD shows.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "framework/DateTime.h"
#include "screen_registry/ViewModule.h"
#include "screens/modes/ModeWidgets.h"
#include "services/monetisation/IAdsReceiver.h"
#include "state/SideModeScreens.h"
#include "state/UnlockDataModuleShared.h"

namespace game {

class UnlockDataModule;

class UnlockViewModule : public ViewModule,
                         public ILanguage,
                         public IAdsReceiver,
                         public shared::UnlockViewModule {
public:
    using eLockState = shared::UnlockDataModule::eLockState;
    // A video tap this soon after the last accepted one is ignored.
    static constexpr double VideoClickSeconds = 5.0;
    // The product a VIDEO_BUY level is bought with.
    static int BuyProductOf(int level) { return level == 50 ? 2004 : 2006; }
    // The diamond goods of a level, none for a level without.
    static std::optional<int> DiamondGoodsOf(int level);

    std::string GetName() override;
    // Event 0, the language change.
    void SubscribeEvents(EventSystem& eventSystem) override;
    void HandleEvent(const EventObject& event) override;
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnLanguageChange() override;

    void Ads_Call_Success(int scene) override;
    // A failed video opens the level as a watched one does.
    void Ads_Call_Failure(int scene) override;

    // The taps.
    void OnClickVideo();
    void OnClickUnlock();
    void OnClickTokens();
    void OnClickBuy();
    void OnClickClose();
    void OnClickIpBuy();
    void OnClickIpTry();

    // One refresh of the waiting clock: draws it and waits a second for the
    // next, or unlocks on the refresh after the last second.
    void RefreshClock();

    bool VideoRequested() const { return mVideoRequested; }
    int ClockSeconds() const { return mClockSeconds; }
    bool ClockShown() const { return mClockShown; }

private:
    void Layout(eLockState state);
    // The video offer of this opening: the button, or the prepare sprite.
    void RefreshVideo();
    // The temporary unlock of the video and the clock; nothing unless the
    // video was requested.
    void UnlockLevel();
    void GrantBonusLives(int level);
    engine::Routine WaitClockSecond();
    int Level() const;
    int SmallLevel() const;

    UnlockDataModule* mUnlockData = nullptr;
    engine::Ref<engine::GameObject> mGo;
    ModeWidgets mWidgets;
    bool mVideoShown = false;
    bool mVideoRequested = false;
    // The minimum date until the first accepted tap.
    DateTime mLastVideoClick{};
    int mPrepareCount = 0;
    int mClockSeconds = 0;
    bool mClockShown = false;
};

}  // namespace game
