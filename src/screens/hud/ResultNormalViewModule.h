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
// the video rewards in ResultNormalViewModuleNext.cpp, the recommendation
// list under the buttons in ResultNormalViewModuleRecommend.cpp and its
// slots, with their taps, in ResultNormalViewModuleSlots.cpp.

#include <array>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tweens.h"
#include "screen_registry/ViewModule.h"
#include "screens/hud/UIResultRecommendGrid.h"
#include "services/monetisation/IAdsReceiver.h"
#include "state/BallManagerShared.h"

namespace game {

class Prop_product;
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

    // ---- the recommendation list (ResultNormalViewModuleRecommend.cpp) ----
    // The kinds of slot; InnerPush, RoleFrag, RoleTime and ClimbTower are
    // never made.
    enum class eRecommendItem {
        ShieldAd = 0,
        ReviveAd = 1,
        InfiniteBall = 2,
        RevivePackage = 3,
        Role = 4,
        InnerPush = 5,
        Level = 6,
        MysticGift = 7,
        RoleFrag = 8,
        RoleTime = 9,
        RoleTry = 10,
        RecommendLevel = 11,
        NativeAd = 12,
        ReceiveRoleFrag = 13,
        ClimbTower = 14,
        SaleLevels = 15,
        SmallLevel = 16,
    };
    // The offer tests' answers.
    enum class eRecommendState {
        Ok_App = 0,
        Ok_Shield = 1,
        Ok_Revive = 2,
        Ok_Level = 3,
        NotConfig = 4,
        FirstWin = 5,
        NoInternet = 6,
        HavePurchasedPremium = 7,
        NewPlayerLessFive = 8,
        NotCompareTails = 9,
        NoJsonData = 10,
        JsonParseFail = 11,
        ImageCannotFind = 12,
        ShowOutADs = 13,
        NoADs = 14,
        Clicked = 15,
        Ok_RoleFrag = 16,
        Ok_ClimbTower = 17,
        Ok_SaleLevels = 18,
        Ok_SmallLevel = 19,
    };
    // The mystic gift's prize, the payload of event 64, and the prize a
    // draw r (1 to 99) gives.
    enum class eMysticGift { ball = 0, shield = 1, revive = 2 };
    static eMysticGift MysticGiftForDraw(int r);

    static constexpr const char* kRecommendItemTemplate = "Prefab/UI/ResultRecommendItem";
    static constexpr const char* kRecommendNativeAdTemplate = "Prefab/UI/ResultRecommendNativeAd";
    // The world the Level slot recommends.
    static constexpr int kRecommendWorld = 94;

    // Rebuilds the list: which slots, in which order, or none.
    void SetRecommendScroll();
    eRecommendState CheckRecommendShield();
    eRecommendState CheckRecommendRevive();
    eRecommendState CheckRecommendLevel();
    eRecommendState CheckRecommendSaleLevels();
    // The drag marks follow the list's background being dragged.
    void OnDrag(const engine::Ref<engine::GameObject>& go, engine::Vector2 delta);
    void OnDragFinished(const engine::Ref<engine::GameObject>& go);
    // Local height y, keeping x and the depth.
    static void SetPosY(const engine::Ref<engine::Transform>& transform, float y);

    // ---- the slots (ResultNormalViewModuleSlots.cpp) ----
    void SetRecommendItem(const engine::Ref<engine::GameObject>& go, eRecommendItem tag);
    void OnClickRecommendShield(const engine::Ref<engine::GameObject>& go);
    void OnClickRecommendRevive(const engine::Ref<engine::GameObject>& go);
    void OnClickPurchaseInfiniteBall(const engine::Ref<engine::GameObject>& go);
    void OnClickPurchase99Revive(const engine::Ref<engine::GameObject>& go);
    void OnClickRecommendRole(const engine::Ref<engine::GameObject>& go);
    void OnClickRecommendLevel(const engine::Ref<engine::GameObject>& go);
    void OnClickRecommendMysticGift(const engine::Ref<engine::GameObject>& go);
    void OnClickRecommendRoleTry(const engine::Ref<engine::GameObject>& go);
    void OnClickRecommendLevelNew(const engine::Ref<engine::GameObject>& go);
    void OnClickRecommendLevelNewGift(const engine::Ref<engine::GameObject>& go);
    void OnClickNativeAd(const engine::Ref<engine::GameObject>& go);
    void OnClickReceiveRoleFrag(const engine::Ref<engine::GameObject>& go);
    void OnClickSaleLevels(const engine::Ref<engine::GameObject>& go);
    void OnClickSmallLevel(const engine::Ref<engine::GameObject>& go);
    void PayProductSuccess(const Prop_product& product);
    void PayInfiniteFailed(int response);
    void Pay99ReviveFailed(int response);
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
    engine::Ref<engine::GameObject> mScrollView, mGameObjEffectUp, mGameObjEffectDown;
    engine::Ref<UIResultRecommendGrid> mGrid;
    engine::Ref<ui::Sprite> mSpriteScrollBg;
    engine::Ref<ui::Sprite> testobj, testobj2;
    engine::Ref<engine::Camera> uiCamera;

    // The gain animations of the list's two video slots and its revive
    // package, kept when the slots are filled; the video rewards and the
    // package's purchase show their gains on them.
    engine::Ref<engine::GameObject> mCornerContainerShield, mCornerContainerRevive, mCornerContainer99Revive;
    engine::Ref<ui::Label> mLabelAddShield, mLabelAddRevive, mLabelAdd99Revive;
    engine::Ref<ui::TweenGroupPlayer> mPTSpriteShield, mPTLabelShield, mPTSpriteRevive, mPTLabelRevive;
    engine::Ref<ui::TweenGroupPlayer> mPTSprite99Revive, mPTLabel99Revive;
    engine::Ref<engine::GameObject> mBtnShield, mBtnRevive;

    // ---- state ----
    ResultDataModule* mData = nullptr;
    // The list's slots by kind; emptied on closing and at every rebuild.
    std::map<eRecommendItem, engine::Ref<engine::GameObject>> mRecommendDic;
    engine::Ref<engine::GameObject> mGameObjNativeAd;
    bool isCameraChanged = false;
    // The next opening grants the level's role fragments.
    bool mIsAddRoleNum = true;
    // The role the list offers for a trial.
    shared::BallManager::BallType mTriedType = shared::BallManager::BallType::DefaultBall;
    // Written by the advert layer: no interstitial advert was shown for
    // this result.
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
                       const engine::Ref<ui::TweenGroupPlayer>& labelGroup,
                       const engine::Ref<engine::GameObject>& button);
    engine::Routine PlayCrownSound(int times);
    // The list's slots: made from the slot template under the grid and
    // filled; placed by an order number (the highest on top); a used-up
    // slot leaves and the grid lays out again on its next frame.
    engine::Ref<engine::GameObject> MakeRecommendItem(eRecommendItem kind);
    void NumberRecommendItem(eRecommendItem kind, int number);
    void RemoveRecommendItem(eRecommendItem kind);
    void OnlineRecommendList();
    void OfflineRecommendList();
    void MakeNativeAdItem(int number);
    void SetRecommendLevelBlock(const engine::Ref<engine::GameObject>& go);
    void SetSaleCountDown(const engine::Ref<engine::GameObject>& go);
};

}  // namespace game
