#pragma once
// The out-of-lives screen over the main result screen (registered as
// "ResultCountDownViewModule"). The result screen's get-lives arrow opens it
// and raises event 60, which slides it in from 1500 units below. It offers
// three ways back to play: wait for the refill clock (the run's text-mesh HUD
// sets the clock up and drives it), watch a rewarded video, or buy unlimited
// lives; and the menu. Whichever way the lives come an event tells it: the
// refill (11) slides it back down and closes it when the slide ends; a paid
// video (12), a purchase (13) or the result-welfare offer's closing (53)
// close it at once and open the main result screen again.
//
// While it is open the result-welfare watch runs once a second: when the
// device is online, no welfare video is ready and no hot video is left, it
// opens the welfare offer. Its root is the view pool's prebuilt count-down
// root; widgets missing from it are logged once and left alone. Every event
// handler acts only while the screen is open.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tweens.h"
#include "scene_helpers/ClockUtils.h"
#include "screen_registry/ViewModule.h"

namespace game {

class ResultDataModule;

class ResultCountDownViewModule : public ViewModule {
public:
    // How far the screen slides, and how long it takes.
    static constexpr float kSlideDistance = 1500;
    static constexpr float kSlideSeconds = 0.5f;
    // The video scene whose support shows the video button.
    static constexpr int kVideoScene = 1;
    // Texts by id; the Chinese-column text stands in for the video caption
    // where videos are not supported.
    static constexpr int kLivesLeftText = 12, kVideoCaptionText = 20, kPayCaptionText = 481,
                         kPayCaption2Text = 296, kNoVideoCaptionCnText = 3, kOfflineToastText = 359,
                         kNoVideoToastText = 470;
    static constexpr float kToastSeconds = 2;

    std::string GetName() override;
    void SubscribeEvents(EventSystem& eventSystem) override;
    void HandleEvent(const EventObject& event) override;
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    // The refill clock under the view pool's count-down root; it works
    // before the screen was ever opened. None without the root or the clock.
    engine::Ref<ClockUtils> GetClockUtils();

    void OnClickPay();
    void OnClickVideoButton();
    void OnClickMenu();

    engine::Ref<engine::GameObject> mGameObj;
    ResultDataModule* mData = nullptr;
    engine::Ref<ui::TweenPosition> mTPMove;
    engine::Ref<engine::GameObject> mBtnPay, mBtnVideo;
    engine::Ref<ui::Sprite> mSpriteMenu;
    engine::Ref<ui::Label> mLabelRemainBalls, mLabelFree, mLabelPay, mLabelPay2;

private:
    bool IsOpen() const;
    void SetButton();
    void SetLanguage();
    void JudgeWhetherShowResultWelfare();
    void StopWelfareWatch();
    engine::Routine WaitForPopResultWelfare();
    // The slide tween from `from` to `to`, from its beginning.
    void Slide(engine::Vector3 from, engine::Vector3 to);
};

}  // namespace game
