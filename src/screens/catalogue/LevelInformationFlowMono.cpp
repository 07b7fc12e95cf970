/*
 * Animates a fragment count by moving a whole number from a start value to a target over a set
 * time. Start sets the first range, RefeshProgress begins a new one from the value on show, and
 * Update advances the count until it reaches the target. The needed amount is looked up in the
 * class-wide trial data at each label write.
 */
#include "screens/catalogue/LevelInformationFlowMono.h"

#include <algorithm>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "framework/TextFormat.h"
#include "state/LevelCatalogueData.h"
#include "state/PropUtil.h"

ENGINE_COMPONENT(game::LevelInformationFlowMono, "LevelInformationFlowMono") {
    type.Field("mAnimTime", &game::LevelInformationFlowMono::mAnimTime);
    type.Field("labelNum", &game::LevelInformationFlowMono::labelNum);
}

namespace game {

namespace {
using Trials = shared::LevelInformationDataModule;

// The fragments the shown trial level needs; 0 without its row.
int NeededFragments() {
    const auto found = Trials::levelExperienceDic.find(Trials::currentLevel);
    return found == Trials::levelExperienceDic.end() ? 0 : found->second.fragNum;
}
}  // namespace

void LevelInformationFlowMono::Start() {
    const int held = PropUtil::Level_Fragment();
    int start = held;
    // With 40 held and addNum 15 the count runs from 25 to 40. Clearing the flag makes the next
    // screen start at its total.
    if (Trials::openByReceivedUI) {
        start = held - Trials::addNum;
        Trials::openByReceivedUI = false;
    }
    mStartNum = start;
    mCurrentNum = start;
    mTargetNum = held;
    mTime = 0;
    WriteLabel(start);
}

void LevelInformationFlowMono::Update() {
    if (mCurrentNum >= mTargetNum) return;
    // The cap makes the last share exactly 1, so the count lands on the target and the check above
    // ends the updates.
    mTime = std::min(mTime + engine::Time::delta(), mAnimTime);
    // An mAnimTime of 0 jumps to the target in one frame instead of dividing by zero.
    const float share = mAnimTime > 0 ? mTime / mAnimTime : 1.0f;
    // Truncated, as the count shows whole fragments only.
    mCurrentNum =
        static_cast<int>(static_cast<float>(mStartNum) + static_cast<float>(mTargetNum - mStartNum) * share);
    WriteLabel(mCurrentNum);
}

void LevelInformationFlowMono::RefeshProgress() {
    // Starting from the shown value avoids a jump when a new total arrives in mid-count. Values
    // set here before Start has run are replaced by Start.
    mStartNum = mCurrentNum;
    mTargetNum = PropUtil::Level_Fragment();
    mTime = 0;
}

void LevelInformationFlowMono::WriteLabel(int num) {
    if (labelNum)
        labelNum->SetText(
            TextFormat::Format("{0}/{1}", {std::to_string(num), std::to_string(NeededFragments())}));
}

}  // namespace game
