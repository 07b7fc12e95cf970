// The knock-away death of the roles without passive powers.

#include <string>

#include "ball/Ball.h"
#include "ball/LookRoles.h"
#include "engine/core/Time.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/GameManagerShared.h"

namespace game {

// ---- the knock-away death ----

void KnockAwayRole::OnDeathEnter(DeathType /*deathType*/) {
    // Reported for every death type, though only COLLIDE moves the body.
    ReportDeath(Type(), AnalyticsScene());
}

void KnockAwayRole::OnDeathUpdate(DeathType deathType) {
    if (deathType != DeathType::COLLIDE || !m_ball) return;
    // A zero vector means no target yet. Once set, it stays fixed, so the ball's later position
    // cannot change the side.
    if (mBallVector3 == engine::Vector3()) {
        mDeathObj = m_quality != DeviceQualityChecker::Quality::Pour ? m_ball->GeoGroup : m_ball->QuadGroup;
        if (!mDeathObj) return;
        // From a node at the origin, ball x 3 gives the target (5, 10, 0) and x 2 gives (-5, 10,
        // 0).
        const float side = shared::Ball::Position.x >= 2.5f ? KnockAwaySide : -KnockAwaySide;
        mBallVector3 = mDeathObj->localPosition() + engine::Vector3(side, KnockAwayForward, 0);
    }
    if (!mDeathObj) return;
    // MoveTowards stops at the target; a 0.02 s frame moves 0.24 units.
    mDeathObj->SetLocalPosition(engine::Vector3::MoveTowards(mDeathObj->localPosition(), mBallVector3,
                                                             KnockAwaySpeed * engine::Time::delta()));
}

}  // namespace game
