/*
 * Start reads the run's progress once, and Update then shows a growing share of it each frame
 * until the share reaches 1 and the component destroys itself.
 */
#include "screens/hud/ResultProgressBarMono.h"

#include "engine/core/Time.h"
#include "outcome/ProgressManager.h"
#include "state/GameManagerShared.h"

namespace game {

// The mode is tested first, so a Smashed run reads the weekly progress whatever WorldSmallNum
// holds.
int ResultProgressBarMono::RunProgress() {
    if (shared::GameManager::m_GameMode == GameMode::Smashed) return ProgressManager::GetLastWeekProgress();
    if (shared::GameManager::WorldSmallNum == -1) return ProgressManager::GetLastProgress();
    return ProgressManager::GetLastSmallProgress();
}

void ResultProgressBarMono::Start() {
    mProgress = RunProgress();
}

void ResultProgressBarMono::Update() {
    // Removal takes effect at the end of the frame: the fill below is still
    // written in this one.
    if (mProgress == 0) engine::Destroy(engine::Ref<ResultProgressBarMono>(this));
    mTime += engine::Time::delta();
    mTimeRate = mTime;
    if (mTime > 1) {
        mTimeRate = 1;
        if (mShowNew && mPTNewScore) {
            mPTNewScore->resetOnPlay = true;
            mPTNewScore->Play(true);
        }
        engine::Destroy(engine::Ref<ResultProgressBarMono>(this));
    }
    // With a progress of 80, half a second gives 0.5 * 80 / 100, a fill of 0.4.
    if (mSpriteProgressBar)
        mSpriteProgressBar->fillAmount = mTimeRate * static_cast<float>(mProgress) / 100.0f;
}

}  // namespace game
