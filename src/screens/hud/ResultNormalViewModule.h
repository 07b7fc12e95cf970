#pragma once
// The result screen that ends most runs (registered as
// "ResultNormalViewModule"). It shows the run's progress with a filling bar
// and a new-best marker, the crowns and gems won, the world's pass streak,
// the lives left or the mode's own counter (tickets, tower health, tower
// balls, the play package's time left), and the buttons that lead on: play
// again, restart, next world, the out-of-lives offers and the menu.
//
// Its root is the view pool's prebuilt result root; every widget is found by
// name under it and may be missing. Like every screen it hears its events
// while closed; all but event 73 act only while it is open.
//
// The opening and layout are in ResultNormalViewModule.cpp, the taps and
// events in ResultNormalViewModuleEvents.cpp, the Next button's way on and
// the video rewards in ResultNormalViewModuleNext.cpp.

#include <array>
#include <map>
#include <string>

#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tweens.h"
#include "services/monetisation/IAdsReceiver.h"
#include "shell/registry/ViewModule.h"

namespace game {

class ResultDataModule;

class ResultNormalViewModule : public ViewModule, public IAdsReceiver {
public:
    // Texts by id.
    static constexpr int kLivesText = 11, kVideoLivesText = 20, kChargeSecondText = 296, kNewScoreText = 306,
                         kNoNetworkText = 359, kNoVideoText = 470, kChargeText = 481;
    // Where the floating promotion icon shows, in the 720 x 1280 layout.
    static constexpr int kGifIconX = 648, kGifIconY = 116;
    // The new-best marker's x runs from here to its negative over 0 to 100 %.
    static constexpr float kNewScoreLeft = -312.5f;
    // How far the screen slides towards the count-down and the next world.
    static constexpr float kSlideUp = 1500, kSlideLeft = 1000, kSlideSeconds = 0.5f;
    // The lives label's place with and without the tickets counter.
    static constexpr float kLivesLabelY = -160, kLivesLabelWithTicketsY = -140;

    // The new-best marker's x for a progress percent: halves to even.
    static float NewScoreX(int percent);
    // The percent block's x by the number of digits.
    static float PercentBlockX(int percent);

    ResultNormalViewModule();

    std::string GetName() override;
    void SubscribeEvents(EventSystem& eventSystem) override;
    void HandleEvent(const EventObject& event) override;
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    // ---- layout steps ----
    void SetSurpriseBox();
    void SetCrown(int count);
    void SetProgress();
    void AdjustProgress();
    void SetButton();
    void SetActivityEntry();
    void JudgeWhetherOpenRoleView();
    void SetDiaObj();
    void RefreshPlayPackageTimeEnd();
    void JudgeWhetherCloseEntry();
    // The recommendation carousel under the buttons. It is not offered
    // yet: the carousel stays hidden and the layout places everything as
    // without it.
    void SetRecommendScroll();
    void ShowSmallVideo();
    void SwapCameraTag(const engine::Ref<engine::Camera>& a, const engine::Ref<engine::Camera>& b);
    engine::Routine WaitForShowToast();

    // ---- taps (ResultNormalViewModuleEvents.cpp) ----
    void OnClickPlay();
    void OnClickRestart();
    void OnClickNext();
    void OnClickMenu();
    void OnClickVideo();
    void OnClickPay();
    void OnClickCharge();
    void OnClickShare();
    void OnClickActivity();
    // Reached by nothing in the game: the tickets-used-up offer and the
    // result-welfare watch.
    void ShowTicketsView();
    void JudgeWhetherShowResultWelfare();
    engine::Routine WaitForPopResultWelfare();

    // ---- the way on and the video rewards (ResultNormalViewModuleNext.cpp) ----
    void MoveToNextLevel();
    void JumpToLevelSetView();
    void JumpToSelectView(int world);
    void JumpToNextLevel(int nextLevelNumber);
    void SetShowSpeedMode(int nextLevel);
    void Ads_Call_Success(int scence) override;
    void Ads_Call_Failure(int scence) override;

    // ---- widgets ----
    engine::Ref<engine::GameObject> mGameObj;
    engine::Ref<ui::TweenPosition> mTPMove;
    engine::Ref<engine::GameObject> mGameObjCrownNode;
    std::array<engine::Ref<ui::Sprite>, 3> mSpriteFrontCrowns, mSpriteBackCrowns, mSpriteShadeCrowns;
    std::array<engine::Ref<ui::TweenAlpha>, 3> mTAFrontCrowns, mTAShadeCrowns;
    std::array<engine::Ref<ui::TweenScale>, 3> mTSFrontCrowns, mTSShadeCrowns;
    std::array<engine::Ref<engine::AudioSource>, 3> mAudioCrowns;
    engine::Ref<engine::Transform> mTransProgressContainer;
    engine::Ref<ui::Sprite> mSpriteProgressCurrentBar, mSpriteProgressHistoryBar;
    engine::Ref<ui::Sprite> mSpriteNewScore;
    engine::Ref<ui::TweenGroupPlayer> mPTNewScore;
    engine::Ref<ui::TweenPosition> mTPNewScore;
    engine::Ref<ui::Label> mLabelNewScore;
    engine::Ref<engine::Transform> mContainerPercent;
    engine::Ref<ui::Label> mLabelPercentNum, mLabelPercent;
    engine::Ref<ui::Sprite> mSpriteDiamond;
    engine::Ref<ui::Label> mLabelDiamond, mLabelMaxDiamond;
    engine::Ref<engine::GameObject> sprite_lianshua;
    engine::Ref<ui::Label> mLabelLianshuaNum;
    engine::Ref<engine::GameObject> m_DiaObj;
    engine::Ref<ui::Label> mLabelRemainBalls;
    engine::Ref<engine::GameObject> mGoTicketsContainer;
    engine::Ref<ui::Label> mLabelTicketsNum;
    engine::Ref<engine::GameObject> mGoHealthContainer;
    engine::Ref<ui::Label> mLabelHealthNum;
    engine::Ref<ui::Sprite> sprite_health_unm;
    engine::Ref<engine::GameObject> mGoUnlimitedBall;
    engine::Ref<ui::Label> mLabelUnlimitedBallTime;
    engine::Ref<engine::GameObject> mGoLevelPrivilegeContainer;
    engine::Ref<engine::Transform> mTransBtnContainer;
    engine::Ref<engine::GameObject> mGameObjPlay, mGameObjRestart, mGameObjNext;
    engine::Ref<engine::GameObject> mGameObjVideoFree;
    engine::Ref<ui::Label> mLabelVideoFree;
    engine::Ref<engine::GameObject> mGameObjCharge;
    engine::Ref<ui::Label> mLabelCharge, mLabelCharge2;
    engine::Ref<engine::GameObject> mGameObjShare;
    engine::Ref<ui::Sprite> mBtnMore, mSpriteMenu;
    engine::Ref<engine::GameObject> mIconNoAd, mAddSign;
    engine::Ref<engine::GameObject> mGameObjSurpriseBox;
    engine::Ref<ui::TweenGroupPlayer> mPTBoxBall, mPTBoxDun;
    engine::Ref<ui::Label> mLabelSurpriseBoxBall, mLabelSurpriseBoxShield;
    engine::Ref<ui::Sprite> mSpriteFrag;
    engine::Ref<engine::GameObject> mScrollView, mGrid, mGameObjEffectUp, mGameObjEffectDown;
    engine::Ref<ui::Sprite> mSpriteScrollBg;
    engine::Ref<ui::Sprite> testobj, testobj2;
    engine::Ref<engine::Camera> uiCamera;

    // The carousel's two video items, filled by the carousel once it is
    // offered; the video rewards show their gains on them.
    engine::Ref<engine::GameObject> mCornerContainerShield, mCornerContainerRevive;
    engine::Ref<ui::Label> mLabelAddShield, mLabelAddRevive;
    engine::Ref<ui::TweenGroupPlayer> mPTSpriteShield, mPTLabelShield, mPTSpriteRevive, mPTLabelRevive;
    engine::Ref<engine::GameObject> mBtnShield, mBtnRevive;

    // ---- state ----
    ResultDataModule* mData = nullptr;
    // The carousel's items by kind; emptied on closing.
    enum class eRecommendItem { ShieldAd, ReviveAd, SaleLevels };
    std::map<eRecommendItem, engine::Ref<engine::GameObject>> mRecommendDic;
    engine::Ref<engine::GameObject> mGameObjNativeAd;
    bool isCameraChanged = false;
    // The next opening grants the level's role fragments.
    bool mIsAddRoleNum = true;
    bool mCanShowSmallVideo = false;
    bool mSaleInfiniteBall = true;
    bool canShowToast = true;
    // The run's lives and shields won were added to the inventory; cleared
    // when the next run ends (event 91), so that reopening the screen for the
    // same run grants nothing twice.
    bool mSurpriseBoxGranted = false;

private:
    bool IsOpen() const;
    // The run's kinds, as the layout tells them apart.
    static bool IsSmallLevelRun();
    static bool IsTowerWorld();
    static bool IsTowerCleared();
    // The lives label's rule, shared by the progress layout, the inventory's
    // refresh and the play package's end.
    void SetLivesLabel();
    void ShowGifIcon();
    // Events 12, 13 and 53: the count-down's welfare watch stops and the
    // lives and buttons are laid out again.
    void RefreshAfterLives(bool withCarousel);
    // Slides the root from `from` to `to` over half a second from the
    // beginning, with `finished` as the slide's only finish callback.
    void Slide(engine::Vector3 from, engine::Vector3 to, std::function<void()> finished);
    void ShowVideoGain(const engine::Ref<engine::GameObject>& corner, const engine::Ref<ui::Label>& label,
                       const char* text, const engine::Ref<ui::TweenGroupPlayer>& sprite,
                       const engine::Ref<ui::TweenGroupPlayer>& labelGroup, const engine::Ref<engine::GameObject>& button);
    engine::Routine PlayCrownSound(int times);
};

}  // namespace game
