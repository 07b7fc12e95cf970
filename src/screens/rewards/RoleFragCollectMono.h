#pragma once
// The progress bar of the role collection screen, on its root: the player's
// fragments against the centred role's price. At each opening it starts
// from the count the data module kept (the count before the last gain) and,
// when fragments were gained since, shows "+n" with its tweeners and then
// counts the bar and the number up over two seconds. The screen calls
// RefreshProgress after a gain or spend and RefreshProgressNum when another
// role comes to the centre.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tweens.h"

namespace game {

class RoleFragCollectDataModule;

class RoleFragCollectMono : public engine::Behaviour {
public:
    enum class EAnimState { CHANGE_BEFORE = 0, CHANGE = 1, NORMAL = 2 };
    static constexpr float kAniTime = 2;

    // Set in the template.
    engine::Ref<ui::Sprite> mSpriteBar;
    engine::Ref<ui::Label> mLabelNum;
    engine::Ref<ui::Label> mLabelEffect;
    engine::Ref<ui::TweenPosition> mTPSprite;
    engine::Ref<ui::TweenScale> mTSSprite;
    engine::Ref<ui::TweenPosition> mTPLabel;
    engine::Ref<ui::TweenAlpha> mTALabel;

    RoleFragCollectDataModule* mData = nullptr;
    float mCurrentProgress = 0, mFinalProgress = 0;
    int mCurrentNum = 0, mFinalNum = 0;
    float mCurrentTime = 0;
    float mAniTime = kAniTime;
    int mNumInLabel = 0;
    bool mIsBeforeAnimation = true;
    EAnimState mAnimState = EAnimState::NORMAL;

    void Start() override;
    void Update() override;

    // The gain step: "+n" and its tweeners when the count rose, the final
    // count at once when it fell.
    void PlayAni();
    void RefreshProgress();
    void RefreshProgressNum();

private:
    // The centred role's price (the start role's at the first showing).
    int Price() const;
    void Show(int number, int price);
    // Shows the bar's parent for a role with a price, hides it for the plain ball.
    void ShowBarFor(int role);
    static float Progress(int number, int price);
};

}  // namespace game
