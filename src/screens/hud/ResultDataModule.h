#pragma once
// What the result screens share (registered as "ResultDataModule"): the one
// background every result screen shows behind it, the counters and flags
// that outlive one result screen, the layout positions the screens place
// their parts at, the best progress of the level before the run that just
// ended, and the rules for the random prize, the native-advert tails and
// whether any result screen is open.
//
// The run's back key asks IsOpenResult through the shared half
// (state/PreRunScreens.h), which InstallScreensHud points here.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "screen_registry/DataModule.h"
#include "state/PreRunScreens.h"

namespace game {

class ResultDataModule : public DataModule, public shared::ResultDataModule {
public:
    // The object template of the shared background.
    static constexpr const char* kBackgroundTemplate = "Prefab/UI/ResultBackground";
    // The stored settings read here.
    static constexpr const char* kRateGameKey = "PPHRG_RateGame";
    static constexpr const char* kShowMysticGiftKey = "KEY_SHOW_MYSTIC_GIFT";
    // The prize when no weight reaches the draw.
    static constexpr const char* kFallbackProp = "3,1";

    ResultDataModule();

    std::string GetName() override;
    void SubscribeEvents(EventSystem& eventSystem) override;
    // Event 65: the best progress of the current level, read just before
    // the run's result is stored.
    void HandleEvent(const EventObject& event) override;

    bool ShowRecommendScroll() const { return mIsRecommendScrollActive; }
    void ShowRecommendScroll(bool value) { mIsRecommendScrollActive = value; }
    int LastMaxScore() const { return mLastMaxScore; }
    void LastMaxScore(int value) { mLastMaxScore = value; }

    // The current world shows crowns.
    static bool ShowCrown();
    // "Pass_Level" + the world holds 1.
    static bool IsPassedLevel();
    // The run just finished its world.
    static bool PassLevel();
    // One of the four result screens is open.
    static bool IsOpenResult();

    // The random prize as "item,count", drawn from mRandom and logged.
    std::string GetRandomPropID();
    // The prize a draw r (1 to 99) gives, by the weights of premium or not.
    std::string PropForDraw(int r, bool premium) const;

    static bool HasRatedGame();
    static void FlagHasRatedGame();
    // Today's local date is not what the start-welfare screen stored.
    static bool CanShowMystic();

    // Online and the remote "key_show_native" reads 1.
    static bool CloudOpenNative();
    // The remote "key_native_tails" as sorted numbers; a part that is not a
    // number is logged and left out.
    static std::vector<int> GetNativeTails();
    // A native advert is loaded, allowed and due by the lives left.
    static bool CanShowNativeAd();
    // Asks for a native advert shortly before one falls due.
    void PreloadNativeAd() const;
    // Whether a native advert is to be loaded now for a counter's last digit
    // d (the results opened with premium, which grows by one per result; the
    // lives left without, which falls by one per lost life): not when d is a
    // tail, and when a tail is a step or two ahead.
    static bool NativeAdDueSoon(const std::vector<int>& tails, int d, bool premium);

    // The shared background: made under the UI root when none is held, and
    // destroyed by a closing screen only when no result screen is open.
    void CreateBackground();
    void DestroyBackgroundWhenNoResult();

    engine::Rng mRandom;
    engine::Rng mMysticRandom;

    std::string mRecommendAppJson, mRecommendAppTitle, mRecommendAppSubTitle, mRecommendAppIconPath;
    std::string mRecommendLevelTitle, mRecommendLevelSubTitle, mRecommendLevelIconPath;
    int mRecommendLevelNum = 0;
    std::string mRecommendLevelNewClosePath = "Icon/red_box_close";
    std::string mRecommendReceiveRoleFragPath = "Icon/frag";
    std::string mRecommendSmallLevel = "Icon/smallactiv";

    bool mCanShowResultWelfare = true;
    bool mIsInResultWelfareCoroutine = false;
    // Openings of the main and double-reward result screens since start.
    int mOpenTimes = 0;
    engine::Ref<engine::GameObject> bg;

    float mPosYBottomBtnWithoutRecommend = -370;
    float mPosYBottomBtnWithRecommend = -525;
    float mPosYLabelPercentWithoutCrown = 45;
    int mHeightLabelPercentWithoutCrown = 140;
    float mPosYLabelPercentWithCrown = -5;
    int mHeightLabelPercentWithCrown = 120;
    float mPosYDiamondWithoutCrown = -87;
    float mPosYDiamondWithCrown = -75;
    float mPosYCrownWithoutRecommend = 390;
    float mPosYCrownWithRecommend = 460;
    float mPosYProgressWithCrownAndRecommend = 255;
    float mPosYProgressWithCrown = 175;
    float mPosYProgress = 235;
    float mPosYProgressWithRecommend = 300;

    bool mIsRecommendScrollActive = false;
    int mLastMaxScore = 0;

    const std::vector<std::string> RandomList_normal = {"1,10", "3,1", "3,2", "16,1", "16,2"};
    const std::vector<int> Random_Probability = {40, 20, 10, 20, 10};
    const std::vector<int> Infinite_Random_Probability = {0, 30, 20, 30, 20};
};

}  // namespace game
