/*
 * Runs a timer down frame by frame and passes the remaining fraction to a callback until it
 * reaches 0 and removes its object.
 */
#include "screens/rewards/ResultWelfareCountDown.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"

ENGINE_COMPONENT(game::ResultWelfareCountDown, "ResultWelfareCountDown") {
    type.Field("mTotalTime", &game::ResultWelfareCountDown::mTotalTime);
}

namespace game {

void ResultWelfareCountDown::Update() {
    if (mCurrentTime < 0) {
        mCurrentTime = 0;
        engine::Destroy(gameObject());
    }
    // A length of none is over at once.
    if (mCurrentTime >= 0 && changeProgressDelegate)
        changeProgressDelegate(mTotalTime > 0 ? mCurrentTime / mTotalTime : 0);
    // Taken off after the call, so a 5-second run starts with 5 / 5 = 1.
    mCurrentTime -= engine::Time::delta();
}

}  // namespace game
