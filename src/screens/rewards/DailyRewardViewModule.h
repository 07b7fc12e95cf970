#pragma once
// The daily chest: opened at the first menu loading of a day, it shakes
// until the player opens it, fills a bar for 1.5 s (asking for an image
// advert on the way), opens on 4 balls and offers them, or three times as
// many for a rewarded video (scene 29). An image advert reported as shown
// (scene 30) doubles the chest's content; the advert layer routes no image
// report to a screen today, so that path does not run, but the handler is
// kept. Built from "Prefab/UI/DailyRewardUI" at every opening and destroyed
// at closing; the showing is recorded as soon as the screen opens.

#include <string>

#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tweens.h"
#include "screen_registry/ViewModule.h"
#include "screen_registry/ViewTools.h"
#include "services/monetisation/IAdsReceiver.h"

namespace game {

class DailyRewardDataModule;

class DailyRewardViewModule : public ViewModule, public IAdsReceiver {
public:
    static constexpr const char* kTemplate = "Prefab/UI/DailyRewardUI";
    static constexpr int kChestBalls = 4;
    static constexpr float kFillSeconds = 1.5f;
    static constexpr float kImageAtFill = 0.3f;
    static constexpr float kShakeDelay = 1.5f;
    static constexpr float kShakeDegrees = 5;
    static constexpr float kCloseSeconds = 4.3f;

    enum class DailyReward { Show = 0, Rewarding = 1 };

    std::string GetName() override { return "DailyRewardViewModule"; }
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    void Ads_Call_Success(int scene) override;
    void Image_Call_Success(int scene) override;

    void OnClickGO(const engine::Ref<engine::GameObject>& go);
    void OnClickContinue(const engine::Ref<engine::GameObject>& go);
    void OnClickShowAd(const engine::Ref<engine::GameObject>& go);
    void OnClickClose(const engine::Ref<engine::GameObject>& go);

    DailyRewardDataModule* mData = nullptr;
    DailyReward currState = DailyReward::Show;
    int mRewardNum = 0;
    bool IsImage = false;
    const std::string redOpenPath = "Icon/red_box_open";
    const std::string colorcon = "273753FF";

    engine::Ref<engine::GameObject> mGo;
    engine::Ref<ui::TweenScale> mLightScale;
    engine::Ref<ui::TweenGroupPlayer> mLightPlay, mGiftBoxPlay;
    engine::Ref<engine::GameObject> mBtnGo, mLabelOutObject, mLabelContinueObject, mBtnShowAd, mClose,
        mBgFront;
    engine::Ref<ui::Label> mLabelGo, mLabelOut, mLabelContinue, mBtnText, mTitleLabel, mDesLabel, mLabelNum,
        mBallNum;
    engine::Ref<ui::Sprite> mLabelContinueBg, mProgressBack, mProgressFront, mSpriteShop;
    engine::Ref<ui::TextureWidget> mGiftBox;

private:
    bool IsShowing() const;
    void RefreshUI(DailyReward state);
    void ChangeBox();
    // The offer after the light's tween: the video button when a video is
    // ready, else the recoloured continue label on its background.
    void ShowOffer();
    engine::Routine WaitForRot();
    engine::Routine WaitForFillAmount(float duration);
    engine::Routine WaitForClose();
    engine::Routine WaitNoADClose();

    ViewTools::GameObjectsByName m_objects;
};

}  // namespace game
