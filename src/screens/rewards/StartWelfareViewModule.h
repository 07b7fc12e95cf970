#pragma once
// The start welfare: a free shield offered on the pre-run screen, three for
// a rewarded video (scene 16), and, in its second mode, the reveal of the
// result screen's mystic gift (event 64). Closing without the continue or
// video path adds a shield (so a mystic gift always comes with one), and
// closing arms a shield for the run (event 56) unless the level is
// privileged. Built from "Prefab/UI/StartWelfare" at every opening and
// destroyed at closing; every opening counts as a showing.

#include <string>

#include "engine/core/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tweens.h"
#include "screen_registry/ViewModule.h"
#include "screens/hud/ResultNormalViewModule.h"
#include "services/monetisation/IAdsReceiver.h"

namespace game {

class StartWelfareDataModule;

class StartWelfareViewModule : public ViewModule, public ILanguage, public IAdsReceiver {
public:
    static constexpr const char* kTemplate = "Prefab/UI/StartWelfare";
    static constexpr float kContinueDelay = 1;
    static constexpr float kCloseButtonDelay = 8;
    static constexpr float kCloseDelay = 2.6f;

    enum class eStartWelwareOpenType { other = 0, result = 1 };
    using eMysticGift = ResultNormalViewModule::eMysticGift;

    std::string GetName() override { return "StartWelfareViewModule"; }
    void SubscribeEvents(EventSystem& eventSystem) override;
    // 64: opens as the reveal of the drawn gift; 0: the texts again.
    void HandleEvent(const EventObject& event) override;
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnLanguageChange() override;

    // Only while the screen is open.
    void Ads_Call_Success(int scene) override;
    void Ads_Call_Failure(int scene) override;

    void OnClickContinue(const engine::Ref<engine::GameObject>& go);
    void OnClickVideo(const engine::Ref<engine::GameObject>& go);
    void OnClickGet(const engine::Ref<engine::GameObject>& go);
    void OnClickClose(const engine::Ref<engine::GameObject>& go);

    // The mode lives in the shared half: the run's pre-run step sets the
    // start offer's before it opens the screen.
    static eStartWelwareOpenType OpenType();
    static void SetOpenType(eStartWelwareOpenType type);

    eMysticGift type = eMysticGift::ball;
    bool isClickBtn = false;
    StartWelfareDataModule* mData = nullptr;

    engine::Ref<engine::GameObject> mGo;
    engine::Ref<engine::GameObject> mLabelContinueObject, mBtnShowAd, mClose, mDunParent;
    engine::Ref<ui::Label> mLabelContinue, mBtnText, mLabelAddNum, mTitle, mTitleSub;
    engine::Ref<ui::TweenGroupPlayer> mShieldIconTweener, mShieldLabelTweener;
    engine::Ref<ui::TweenRotation> mLight;
    engine::Ref<ui::Sprite> mSpriteDun;

private:
    bool IsShowing() const;
    // The shield's tween from its start; its end starts the closing routine.
    void PlayShield();
    void OnDunAniFinished();
    // Centres the big button's text and makes its tap the free gift's.
    void MakePlainButton(int textId,
                         void (StartWelfareViewModule::*tap)(const engine::Ref<engine::GameObject>&));
    engine::Routine WaitForShowContinueBtn();
    engine::Routine WaitForShowCloseBtn();
    engine::Routine CloseView();
};

}  // namespace game
