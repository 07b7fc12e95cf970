/*
 * Flips the shared steering flag once per kept reverse state, so two cancel out; with reverse as
 * the exception nothing is flipped.
 */
#include "outcome/ArchivingInSituData.h"

#include "run/GameManager.h"
#include "state/GameInputShared.h"

namespace game {

void ArchivingInSituData::EatBean(EBallState except) {
    for (const EBallState state : stateList) {
        if (state != EBallState::reverse || state == except) continue;
        shared::GameInput::m_IsReverse = !shared::GameInput::m_IsReverse;
        if (const auto ball = GameManager::TheBall()) ball->ShowXunYunEffects(shared::GameInput::m_IsReverse);
    }
}

}  // namespace game
