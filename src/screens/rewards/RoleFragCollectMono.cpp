/*
 * Animates the fragment count and bar from an older value to the present one in three states.
 * PlayAni enters CHANGE_BEFORE when the count rose, the end of the label's alpha tween moves it to
 * CHANGE, and Update then interpolates until it falls back to NORMAL. The counts belong to the
 * player while the fill also depends on a role's price, so a change of role recomputes the fills
 * without restarting the animation. The data module supplies the starting count, the prices and
 * the centred role.
 */
#include "screens/rewards/RoleFragCollectMono.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "framework/Singleton.h"
#include "framework/TextFormat.h"
#include "persistence/DataNames.h"
#include "screen_registry/DataModuleManager.h"
#include "screen_registry/ViewTools.h"
#include "screens/rewards/RoleFragCollectDataModule.h"
#include "state/BallManagerShared.h"

// Binds the template's values to the members by name, so renaming a string here detaches that
// member from its entry in the template.
ENGINE_COMPONENT(game::RoleFragCollectMono, "RoleFragCollectMono") {
    type.Field("mSpriteBar", &game::RoleFragCollectMono::mSpriteBar);
    type.Field("mLabelNum", &game::RoleFragCollectMono::mLabelNum);
    type.Field("mLabelEffect", &game::RoleFragCollectMono::mLabelEffect);
    type.Field("mTPSprite", &game::RoleFragCollectMono::mTPSprite);
    type.Field("mTSSprite", &game::RoleFragCollectMono::mTSSprite);
    type.Field("mTPLabel", &game::RoleFragCollectMono::mTPLabel);
    type.Field("mTALabel", &game::RoleFragCollectMono::mTALabel);
}

namespace game {

float RoleFragCollectMono::Progress(int number, int price) {
    // A role that costs nothing (the plain ball) reads as full.
    if (price <= 0) return 1;
    // The cast keeps this from being integer division: 50 of 200 gives 0.25. Holding more than the
    // price, such as 250 of 200, stays at a full bar.
    return std::min(1.0f, static_cast<float>(number) / static_cast<float>(price));
}

// Gives 0 when there is no data module or no record for the centred role, which Progress then
// shows as full.
int RoleFragCollectMono::Price() const {
    if (!mData) return 0;
    const auto found = mData->mDicMessage.find(mData->CenterType());
    return found != mData->mDicMessage.end() ? found->second.UnlockFragNum() : 0;
}

void RoleFragCollectMono::ShowBarFor(int role) {
    // The plain ball costs nothing: it has no bar (nor a "0/0" count).
    if (!mSpriteBar) return;
    // The parent is switched rather than the sprite, so everything placed under it disappears
    // along with the bar.
    if (auto parent = mSpriteBar->transform()->parent())
        parent->gameObject()->SetActive(role != static_cast<int>(shared::BallManager::BallType::DefaultBall));
}

void RoleFragCollectMono::Show(int number, int price) {
    if (mLabelNum)
        mLabelNum->SetText(TextFormat::Format("{0}/{1}", {std::to_string(number), std::to_string(price)}));
}

// Takes the price of the start role directly instead of through Price(), because the centred role
// may still be the one from an earlier opening. Without the data module it returns early and the
// state stays NORMAL, so Update does nothing.
void RoleFragCollectMono::Start() {
    mData = Singleton<DataModuleManager>::GetSingleton().GetDataModule<RoleFragCollectDataModule>(
        DataNames::RoleFragCollectDataModule);
    if (!mData) return;
    // The gain's tweeners wait for PlayAni; the template has them on.
    if (mTPSprite) mTPSprite->enabled = false;
    if (mTSSprite) mTSSprite->enabled = false;
    if (mTPLabel) mTPLabel->enabled = false;
    if (mTALabel) mTALabel->enabled = false;
    // The page may open again on the role it was centred on: no change of
    // centre then follows to set the bar for it.
    ShowBarFor(mData->StartRoleOfOpening());
    const auto start = mData->mDicMessage.find(mData->StartRoleOfOpening());
    const int price = start != mData->mDicMessage.end() ? start->second.UnlockFragNum() : 0;
    mCurrentNum = mNumInLabel = mData->mBeforeOpenResultNum;
    mFinalNum = RoleFragCollectDataModule::FragNum();
    // Written only after the old count was taken above, so the same gain is not animated again at
    // the next opening.
    mData->mBeforeOpenResultNum = mFinalNum;
    mCurrentProgress = Progress(mCurrentNum, price);
    mFinalProgress = Progress(mFinalNum, price);
    // This is the one step from CHANGE_BEFORE to CHANGE: the bar holds its old value until the
    // "+n" label's alpha tween has finished.
    if (mTALabel) mTALabel->onFinished.Add([this] { mAnimState = EAnimState::CHANGE; });
    Show(mCurrentNum, price);
    if (mSpriteBar) mSpriteBar->fillAmount = mCurrentProgress;
    PlayAni();
}

// A rise from 30 to 35 shows "+5" and starts the tweeners; a fall, as after an unlock, jumps to
// the new count without animation. Equal counts hide the gain label and leave the state as it is.
void RoleFragCollectMono::PlayAni() {
    // The gain shows only when there is one.
    if (mCurrentNum >= mFinalNum) ViewTools::SetTextOrHide(mLabelEffect, "");
    if (mCurrentNum < mFinalNum) {
        mAnimState = EAnimState::CHANGE_BEFORE;
        ViewTools::SetTextOrHide(mLabelEffect, "+" + std::to_string(mFinalNum - mCurrentNum));
        if (mLabelEffect) mLabelEffect->SetAlpha(0);
        for (ui::Tweener* tweener : std::initializer_list<ui::Tweener*>{mTPLabel.get(), mTALabel.get(),
                                                                        mTPSprite.get(), mTSSprite.get()}) {
            if (!tweener) continue;
            // Rewinding first lets a second gain on the same opening replay the whole movement.
            tweener->ResetToBeginning();
            tweener->PlayForward();
        }
    } else if (mFinalNum < mCurrentNum) {
        mAnimState = EAnimState::NORMAL;
        const int price = Price();
        Show(mFinalNum, price);
        if (mSpriteBar) mSpriteBar->fillAmount = Progress(mFinalNum, price);
    }
}

// Runs only in CHANGE. The time is clamped at two seconds so that t ends at exactly 1 and the last
// frame shows the final count; going from 30 to 50, one second in, t is 0.5 and the label reads
// 40.
void RoleFragCollectMono::Update() {
    if (mAnimState != EAnimState::CHANGE) return;
    mCurrentTime += engine::Time::delta();
    if (mCurrentTime >= mAniTime) {
        mCurrentTime = mAniTime;
        mIsBeforeAnimation = false;
        mAnimState = EAnimState::NORMAL;
    }
    const float t = mCurrentTime / mAniTime;
    if (mSpriteBar) mSpriteBar->fillAmount = engine::Mathf::Lerp(mCurrentProgress, mFinalProgress, t);
    mNumInLabel = engine::SaturateToInt(
        engine::Mathf::Lerp(static_cast<float>(mCurrentNum), static_cast<float>(mFinalNum), t));
    Show(mNumInLabel, Price());
}

// The previous target becomes the new starting point and the inventory's present count the new
// target, so callers change the inventory first and then call this. The time restarts at 0,
// without which a second animation would end on its first frame.
void RoleFragCollectMono::RefreshProgress() {
    mCurrentTime = 0;
    mCurrentNum = mFinalNum;
    mFinalNum = RoleFragCollectDataModule::FragNum();
    const int price = Price();
    mCurrentProgress = Progress(mCurrentNum, price);
    mFinalProgress = Progress(mFinalNum, price);
    Show(mCurrentNum, price);
    if (mSpriteBar) mSpriteBar->fillAmount = mCurrentProgress;
    PlayAni();
    mIsBeforeAnimation = true;
}

// Only the price changes here, not the counts: 60 fragments fill 0.3 of a price of 200 and 0.6 of
// one of 100. Both end fills are recomputed so that a running animation continues against the new
// price.
void RoleFragCollectMono::RefreshProgressNum() {
    if (mData) ShowBarFor(mData->CenterType());
    const int price = Price();
    mCurrentProgress = Progress(mCurrentNum, price);
    mFinalProgress = Progress(mFinalNum, price);
    // Picks the number already on screen in each state, so changing role in mid-animation makes
    // neither the count jump ahead nor fall back.
    const int number = mAnimState == EAnimState::CHANGE_BEFORE ? mCurrentNum
                       : mAnimState == EAnimState::CHANGE      ? mNumInLabel
                                                               : mFinalNum;
    Show(number, price);
    if (mSpriteBar) mSpriteBar->fillAmount = Progress(number, price);
}

}  // namespace game
