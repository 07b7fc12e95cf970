#pragma once
// The result screen of a world's first completed pass (registered as
// "ResultDoubleRewardViewModule"): the crowns, the progress bar and the gems
// of the run, and a prize, one random item bundle (lives, shields or
// levitates) with one key, or two where the doubling video's scene is not
// supported. The player takes the prize once, or watches the doubling video
// to take it twice; once the prize has flown into the counters the screen
// moves on by itself: into the next world, to the world selection or to the
// level-set tab. Opening stores the world's first-pass marker, so the next
// completion of the world ends on the main result screen.
//
// Grants: mIsAddProp guards each grant, mIsAdsAddPrize the doubling video's
// answer, so a prize is granted once, or twice after a watched video, and
// never again for a repeated answer, whether the screen is open or not.
//
// The opening and layout are in ResultDoubleRewardViewModule.cpp, the prize,
// the video answers and the way on in ResultDoubleRewardViewModuleNext.cpp.

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tweens.h"
#include "screen_registry/ViewModule.h"
#include "services/monetisation/IAdsReceiver.h"

namespace game {

class ResultDataModule;

class ResultDoubleRewardViewModule : public ViewModule, public IAdsReceiver {
public:
    static inline const std::string kTemplatePath = "Prefab/UI/ResultDoubleRewardUI";
    static constexpr int kDoublePrizeScene = 6;
    static constexpr float kSlideLeft = 1000, kSlideSeconds = 0.5f;
    // Counts above this show as "X999+".
    static constexpr int kMaxShownCount = 999;

    // The keys that come with each grant of the prize.
    static int KeyCount();
    // "X<count>", "X999+" above 999.
    static std::string CountText(int count);

    std::string GetName() override;
    // 19, 59 and 74, acting only while the screen is open.
    void SubscribeEvents(EventSystem& eventSystem) override;
    void HandleEvent(const EventObject& event) override;
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    // ---- layout steps ----
    void SetCrown(int count);
    void SetReward();
    void SetProgress();
    void AdjustProgress();
    void SetRemainBalls();
    void RefreshMyProp();
    void SetLanguage();
    void SetButton();
    void SetActivityEntry();

    // ---- the prize, the videos and the way on (ResultDoubleRewardViewModuleNext.cpp) ----
    // Grants the prize and its keys unless granted since the flag was last
    // cleared; with isNeedAnim the prize flies into the counters.
    void AddProp(bool isNeedAnim);
    void PlayAddPropTweenAnim(int propId);
    void FinishAddPropTweenAnim();
    void MoveToNextLevel();
    void JumpToNextLevel();
    void JumpToSelectView(int world);
    void JumpToLevelSetView();
    void Ads_Call_Success(int scence) override;
    void Ads_Call_Failure(int scence) override;

    // ---- taps ----
    void OnClickGetReward();
    void OnClickQuitReward();
    void AlertRewardQuitOK();
    void OnClickDoubleReward();
    void OnClickActivity();

    // ---- widgets ----
    engine::Ref<engine::GameObject> mGameObj;
    engine::Ref<ui::TweenPosition> mTPMove;
    ResultDataModule* mData = nullptr;
    engine::Ref<engine::GameObject> mGameObjCrownNode;
    std::array<engine::Ref<ui::Sprite>, 3> mSpriteFrontCrowns, mSpriteBackCrowns, mSpriteShadeCrowns;
    std::array<engine::Ref<ui::TweenAlpha>, 3> mTAFrontCrowns, mTAShadeCrowns;
    std::array<engine::Ref<ui::TweenScale>, 3> mTSFrontCrowns, mTSShadeCrowns;
    std::array<engine::Ref<engine::AudioSource>, 3> mAudioCrowns;
    engine::Ref<engine::Transform> mTransProgressContainer;
    engine::Ref<ui::Label> mLabelPercent, mLabelPercentNum;
    engine::Ref<ui::Sprite> mSpriteProgressCurrentBar, mSpriteProgressHistoryBar;
    engine::Ref<ui::Sprite> mSpriteNewScore;
    engine::Ref<ui::TweenGroupPlayer> mPTNewScore;
    engine::Ref<ui::TweenPosition> mTPNewScore;
    engine::Ref<ui::Label> mLabelNewScore;
    engine::Ref<ui::Sprite> mSpriteDiamond;
    engine::Ref<ui::Label> mLabelDiamond, mLabelMaxDiamond;
    engine::Ref<ui::Label> mLabelRemainBalls;
    engine::Ref<engine::GameObject> mGameObjReward;
    engine::Ref<ui::Sprite> mSpriteUnknownIcon;
    engine::Ref<ui::Label> mLabelUnknownCount;
    engine::Ref<ui::Sprite> mSpriteUnknownX2, mSpriteKeyX2;
    engine::Ref<ui::TweenScale> mTSUnknown, mTSKey;
    engine::Ref<ui::TweenScale> mTSBreathKey;
    engine::Ref<ui::TweenPosition> mTPBreathKey;
    engine::Ref<ui::TweenPosition> mTPTitleDown;
    engine::Ref<ui::Label> mLabelTitleBallNum, mLabelTitleShieldNum, mLabelTitleKeyNum,
        mLabelTitleLevitatedNum;
    engine::Ref<ui::TweenScale> mTSTitleBall, mTSTitleShield, mTSTitleKey, mTSTitleLevitate;
    engine::Ref<ui::Sprite> mSpriteTitleBall, mSpriteTitleShield, mSpriteTitleKey;
    engine::Ref<engine::GameObject> mGameObjFlyBall, mGameObjFlyShield, mGameObjFlyLevitate, mGameObjFlyKey;
    engine::Ref<ui::TweenPosition> mTPRewardBall, mTPRewardShield, mTPRewardLevitate, mTPRewardKey;
    engine::Ref<ui::TweenScale> mTSRewardBall, mTSRewardShield, mTSRewardLevitate, mTSRewardKey;
    engine::Ref<ui::TweenAlpha> mTARewardBall, mTARewardShield, mTARewardLevitate, mTARewardKey;
    engine::Ref<ui::Sprite> mSpriteGetReward, mSpriteQuitReward, mSpriteDoubleReward;
    engine::Ref<ui::Label> mLabelGet, mLabelQuit, mLabelDoubleReward;
    engine::Ref<ui::Sprite> mSpriteFrag;
    engine::Ref<ui::TweenScale> mTSFrag;
    engine::Ref<ui::TweenPosition> mTPFrag;
    engine::Ref<ui::Sprite> mSpriteGiftBox;
    engine::Ref<ui::Label> mLabelFragNum;
    engine::Ref<engine::GameObject> mGoLevelPrivilegeContainer;

    // ---- state ----
    // The prize of this opening, "item,count".
    std::string mRandomProp;
    bool mIsAddProp = false;
    bool mIsAdsAddPrize = false;

private:
    bool IsOpen() const;
    // Whether the doubling video may be offered now.
    static bool CanDouble();
    void SetTap(const engine::Ref<ui::Sprite>& button, std::function<void()> handler);
    void ClearTap(const engine::Ref<ui::Sprite>& button);
    void SwitchOffCollider(const engine::Ref<ui::Sprite>& button);
    // The prize's item and count; none of either for an unreadable prize.
    std::pair<int, int> Prize() const;
    void ResetCounterIcons();
    // The end of every jump: the routines of slot 4 stop, the counter icons
    // are put back.
    void EndJump();
    engine::Routine PlayCrownSound(int times);
    engine::Routine ShowRewardIcons();
    engine::Routine RefreshLater();
};

}  // namespace game
