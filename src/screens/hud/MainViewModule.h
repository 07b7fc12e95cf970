#pragma once
// The screen over the track of a run (registered as "MainViewModule"). Before
// the first tap it shows the pre-run controls: the return button, the item
// buttons (shield, levitate, revive item), the ball-switch panel with the
// ball in use, a toast and the animation of lives just gained. While the ball
// rolls it hides all of that and switches the UI camera off (the run's own
// text-mesh HUD, GameHud, draws score, progress and the pause button). While
// the run is paused it shows the pause panel: the dimmed background, the home
// button, the pause caption or the unpause count-down and the continue button.
//
// Its root is the view pool's prebuilt HUD root; every widget is found by
// name under it and may be missing (a missing one is logged once at creation
// and left alone). The screen acts on events only, even while closed for the
// events that come during a run (5, 7, 8, 9, 14, 103, 115); the others act
// only while it is open.
//
// The run reaches it through its shared half (state/PreRunScreens.h).

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Collider.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tweens.h"
#include "screen_registry/ViewModule.h"
#include "screens/hud/MainViewPropFuHuoItem.h"
#include "state/BallManagerShared.h"
#include "state/PreRunScreens.h"
#include "state/UnlockDataModuleShared.h"

namespace game {

class MainViewModule : public ViewModule, public ILanguage, public shared::MainViewModule {
public:
    using BallType = shared::BallManager::BallType;

    // The count as shown: decimal, or "999+" from 1000 on.
    static std::string CountText(int count);
    // `shown` as shown, or "999+" when `tested` is 1000 or more (a button
    // that shows what a use will leave caps by the count held).
    static std::string CountText(int tested, int shown);

    // Texts by id.
    static constexpr int kPausedText = 59, kShieldTitleText = 84, kUnlockToastText = 163,
                         kRoleTitleText = 241, kLevitateTitleText = 513;
    // The video scene whose support shows the free-by-video markers.
    static constexpr int kFreeVideoScene = 68;
    // The ball-switch panel's widths, closed and open.
    static constexpr int kPanelClosedWidth = 110, kPanelOpenWidth = 550;
    // The trials of a trial ball.
    static constexpr int kTrialsPerBall = 3;
    // How long a temporary unlock lasts, from the toast that announces it.
    static constexpr int kTemporaryUnlockHours = shared::UnlockDataModule::RewardUnlockHours;

    std::string GetName() override;
    void SubscribeEvents(EventSystem& eventSystem) override;
    void HandleEvent(const EventObject& event) override;
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    // Every text is set at each opening.
    void OnLanguageChange() override {}

    // ---- the run's calls ----
    // Hides the ball-switch panel and the item buttons (the pre-run item
    // selection shows its own).
    void HideProp();
    // Shows or hides the ball-switch panel and the return button.
    void ShowShield(bool isShow);
    // The advert-entry analytics row of a checkpoint resume.
    static void Tabrel();
    // Arms the novice gift items again on a checkpoint resume in a world of
    // difficulty 1.
    void RevivePropByNovice();

    // ---- pause, continue, home (MainViewModule.cpp) ----
    void Pause();
    void ContinueButtonClick();
    void HomeOnClick();
    void OnClickReturn();
    void RecordOnClick() {}

    // ---- item buttons and ball switch (MainViewModuleItems.cpp) ----
    void UseShieldOnClick();
    void LevitateOnClick();
    void NewUseShield();
    void NewUseLevitate();
    void OpenOrCloseChangeBall();
    void ChangeBall(BallType type);
    void ChangeShieldBallOnClick() { ChangeBall(BallType::ShieldBall); }
    void ChangeBasketballOnClick() { ChangeBall(BallType::Basketball); }
    void ChangeDefalutBallOnClick() { ChangeBall(BallType::DefaultBall); }
    void ChangeEyeBallOnClick() { ChangeBall(BallType::EyeBall); }
    void OpenSelectRoleOnClick();
    void ChangeCurrentBallSprite(BallType type);
    // Events 18 and 19.
    void RefreshCounts();
    // Event 56.
    void UseShieldOnGameStart();
    // Event 103.
    void SelectShield();
    // Event 109.
    void UseNoviceProp(int propId);

    // ---- widgets ----
    engine::Ref<engine::GameObject> m_gameobject;
    engine::Ref<engine::GameObject> ReturnSprite, PauseSprite, HomeSprite, RecordSprite, ContinueButton;
    engine::Ref<engine::BoxCollider> mHomeCollider;
    engine::Ref<ui::Label> ScoreLabel, CountDownLabel;
    engine::Ref<ui::Sprite> Bg;
    engine::Ref<engine::GameObject> ShieldSprite, ShieldFree, ShieldIcon;
    engine::Ref<ui::Label> ShieldNum;
    engine::Ref<engine::AudioSource> UseShieldSound;
    engine::Ref<ui::TweenPosition> Tpos;
    engine::Ref<ui::TweenScale> Tsca1, Tsca2;
    engine::Ref<ui::TweenAlpha> Talp2;
    engine::Ref<ui::TweenGroupPlayer> BallAddOnePlayer;
    engine::Ref<ui::Label> LabelBallAdd;
    engine::Ref<ui::Sprite> PropSprite;
    engine::Ref<ui::Label> mToastText;
    engine::Ref<ui::Sprite> mToast;
    engine::Ref<ui::Sprite> mIconCurrentUsedBall;
    engine::Ref<engine::GameObject> mGoBtnSelectRole;
    engine::Ref<ui::Sprite> mSwitchBallBg;
    engine::Ref<ui::TweenWidth> mChangeBallScale;
    engine::Ref<engine::GameObject> mSwitchBallObject, mShowSwitchBall;
    engine::Ref<ui::Sprite> mIconShieldBall, mIconBasketball, mIconDefaultBall, mIconEyeBall;
    engine::Ref<ui::Label> mShieldBallFree, mBasketballFree, mNewestBallFree, mEyeBallFree;
    engine::Ref<ui::Sprite> mShieldBallLock, mBasketballLock, mNewestBallLock, mEyeBallLock;
    engine::Ref<engine::GameObject> mRedPointGameObj;
    engine::Ref<ui::Label> mLabelRoleTitle, mLabelShieldTitle;
    engine::Ref<engine::GameObject> LevitateSprite, LevitateFree;
    engine::Ref<ui::Label> LevitateldNum, levitateLabel;
    engine::Ref<engine::GameObject> fuhuoSprite, fuhuoFree;
    engine::Ref<ui::Label> fuhuoLabel;
    engine::Ref<ui::Grid> grid;
    std::unique_ptr<MainViewPropFuHuoItem> mainViewPropFuHuoItem;

    bool mIsOpenChangeBall = false;

private:
    bool IsOpen() const;
    void HidePreRunControls();
    void SetShieldCount(int count) { SetShieldCount(count, count); }
    void SetShieldCount(int tested, int shown);
    void SetLevitateCount(int count) { SetLevitateCount(count, count); }
    void SetLevitateCount(int tested, int shown);
    void PlayShieldArming(bool placeAtBall);
    void PlayUseShieldSound(const char* logLine);
    void PlaceShieldIconAtBall();
    void FillChangeBallPanel();
    void ShowToast();
    void ShowTestThreeShieldBallToast();
    void StopAddBallAnim();
    void StopAddFuhuoAnim();
    void OnPauseEvent(bool pause);
    engine::Routine PlayAddBallAnim(int scene);
    engine::Routine WaitCancelToast();
    engine::Routine WaitOpenHomeCollider(bool pause);
};

}  // namespace game
