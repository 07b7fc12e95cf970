/*
 * Plays a fragment progress animation in three stages. Start works out the share of the target
 * already collected; Update then fills the first bar up to that share, fills the second bar from
 * there to full, and finally shakes the role picture. Each stage ends by clearing the next one's
 * finished flag, and the blocks in Update stand in that order, so a stage begins in the same frame
 * its predecessor ends.
 */
#include "screens/rewards/SpringSaleMono.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/Singleton.h"
#include "persistence/DataNames.h"
#include "screen_registry/DataModuleManager.h"
#include "screens/rewards/RoleFragCollectDataModule.h"

ENGINE_COMPONENT(game::SpringSaleMono, "SpringSaleMono") {
    type.Field("mSpriteBar", &game::SpringSaleMono::mSpriteBar);
    type.Field("mSpriteFront", &game::SpringSaleMono::mSpriteFront);
    type.Field("mSpriteVirtual", &game::SpringSaleMono::mSpriteVirtual);
    type.Field("mSpriteRole", &game::SpringSaleMono::mSpriteRole);
}

namespace game {

namespace {
constexpr float kShakeDegrees = 15, kShakeFrequency = 40;
}  // namespace

void SpringSaleMono::Start() {
    mData = Singleton<DataModuleManager>::GetSingleton().GetDataModule<RoleFragCollectDataModule>(
        DataNames::RoleFragCollectDataModule);
    mFragNum = RoleFragCollectDataModule::FragNum();
    mCurrentProgress = 0;
    // The cast keeps the fraction that integer division would drop, and the cap holds the bar at
    // full when more than the target was collected.
    mFinalProgress = std::min(1.0f, static_cast<float>(mFragNum) / kTarget);
    if (mSpriteFront) mSpriteFront->gameObject()->SetActive(false);
}

void SpringSaleMono::Update() {
    const float dt = engine::Time::delta();
    if (!mProgressFinished) {
        mCurrentTime += dt;
        float fill = 0;
        if (mCurrentTime >= mProgressTime) {
            mProgressVirualFinished = false;
            mProgressFinished = true;
            // Clamped to the exact end, so a long frame cannot push the fill past its goal.
            mCurrentTime = mProgressTime;
            if (mSpriteFront) mSpriteFront->gameObject()->SetActive(true);
            mVirtualCurrent = mFinalProgress;
            fill = mFinalProgress;
        } else {
            fill = mCurrentProgress + mCurrentTime / mProgressTime * (mFinalProgress - mCurrentProgress);
        }
        if (mSpriteBar) mSpriteBar->fillAmount = fill;
        // The bar is centred on 0, so a fill of 0 puts the marker at its left end, 0.5 in the
        // middle and 1 at its right end.
        if (mSpriteFront)
            mSpriteFront->transform()->SetLocalPosition({fill * kBarWidth - kBarWidth / 2, 0, 0});
    }
    // The second bar starts in the frame the first one ends.
    if (!mProgressVirualFinished) {
        mCurrentTimeVirtual += dt;
        if (mCurrentTimeVirtual >= mProgressTime) {
            mCurrentTimeVirtual = mProgressTime;
            mProgressVirualFinished = true;
            mRoleShaked = false;
        }
        // Covers only what the first bar left: starting at 0.4, halfway through the time gives 0.4
        // + 0.6 * 0.5 = 0.7.
        if (mSpriteVirtual)
            mSpriteVirtual->fillAmount =
                mVirtualCurrent + (1 - mVirtualCurrent) * mCurrentTimeVirtual / mProgressTime;
    }
    if (!mRoleShaked) {
        mShakeTime -= dt;
        auto role = mSpriteRole ? mSpriteRole->transform() : engine::Ref<engine::Transform>();
        // The countdown runs even without a role picture. At its end the angle is set to exactly
        // 0, so the picture is not left tilted.
        if (mShakeTime <= 0) {
            mRoleShaked = true;
            if (role) role->SetLocalEulerAngles({0, 0, 0});
        } else if (role) {
            // Swings between -15 and 15 degrees about z, driven by the time left.
            role->SetLocalEulerAngles(
                {0, 0, kShakeDegrees * engine::Mathf::Sin(kShakeFrequency * mShakeTime)});
        }
    }
}

}  // namespace game
