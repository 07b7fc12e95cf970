#pragma once
// The result welfare: for a player out of lives with no video to watch, a
// 5-second bar (an image advert asked for in its last 2 seconds), then a
// button that grants the balls and, after the ball's flight and 2.6 s,
// closes the pop-up and raises event 53. It has no close button. Built from
// "Prefab/UI/ResultWelfare" at every opening and destroyed at closing;
// every opening counts against the day's cap.

#include <string>

#include "engine/core/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tweens.h"
#include "screen_registry/ViewModule.h"

namespace game {

class ResultWelfareDataModule;
class ResultWelfareCountDown;

class ResultWelfareViewModule : public ViewModule, public ILanguage {
public:
    static constexpr const char* kTemplate = "Prefab/UI/ResultWelfare";
    static constexpr float kImageSecondsLeft = 2;
    static constexpr float kCloseDelay = 2.6f;

    std::string GetName() override { return "ResultWelfareViewModule"; }
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnLanguageChange() override;

    // The count-down's call with the fraction of time left.
    void Change(float fractionLeft);
    void OnBtnGetClick(const engine::Ref<engine::GameObject>& go);
    void OnAniFinished();

    bool mShowedAd = false;
    ResultWelfareDataModule* mData = nullptr;

    engine::Ref<engine::GameObject> mGo, mProgress, mBtnGet;
    engine::Ref<ui::Sprite> mFore;
    engine::Ref<ui::Label> mBtnText, mTitleMain, mTitleSub, mLabelNum;
    engine::Ref<ResultWelfareCountDown> mTime;
    engine::Ref<ui::TweenScale> mBallScale;
    engine::Ref<ui::TweenPosition> mBallPosition;
    engine::Ref<ui::TweenRotation> mLight;
    engine::Ref<ui::TweenGroupPlayer> mLabelParent;

private:
    int BallAddNum() const;
    engine::Routine WaitForClose();
};

}  // namespace game
