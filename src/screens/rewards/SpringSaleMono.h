#pragma once
// The spring-sale screen's animation, on its root, in three phases of two
// seconds: the bar of the fragments held grows from empty to held / 200
// with its head marker, then the second bar grows from there to full (the
// fragments after the purchase), then the role shakes.

#include "engine/core/Behaviour.h"
#include "engine/ui/Sprite.h"

namespace game {

class RoleFragCollectDataModule;

class SpringSaleMono : public engine::Behaviour {
public:
    // The bar's width in the template: the head marker runs from -211 to 211.
    static constexpr float kBarWidth = 422;
    static constexpr float kTarget = 200;

    bool mProgressFinished = false;
    bool mProgressVirualFinished = true;
    bool mRoleShaked = true;
    // Set in the template.
    engine::Ref<ui::Sprite> mSpriteBar;
    engine::Ref<ui::Sprite> mSpriteFront;
    engine::Ref<ui::Sprite> mSpriteVirtual;
    engine::Ref<ui::Sprite> mSpriteRole;
    int mFragNum = 0;
    float mProgressTime = 2;
    float mCurrentTime = 0, mCurrentTimeVirtual = 0;
    float mCurrentProgress = 0, mFinalProgress = 0, mVirtualCurrent = 0;
    float mShakeTime = 2;
    float mShakeSpeed = 1.5f;
    RoleFragCollectDataModule* mData = nullptr;

    void Start() override;
    void Update() override;
};

}  // namespace game
