#pragma once
// The role the ball wears: its body, its death effect and, for some roles, a
// passive power. The ball calls the hooks below at fixed moments of its life;
// each does what a role without a power of its own does, which is nothing,
// and the roles override what they need. The role's quality, which the
// obstacles' set-up reads, is its shared half (state/BallBase.h).

#include <string_view>

#include "engine/GameObject.h"
#include "engine/Vector.h"
#include "state/Ball.h"
#include "state/BallBase.h"
#include "state/PropManager.h"
#include "state/Tile.h"

namespace game {

class BallBase : public shared::BallBase {
public:
    // How the ball died.
    enum class DeathType { COLLIDE = 0, FALLING = 1 };

    // The root of the role's body; none until the role builds it.
    engine::Ref<engine::GameObject> m_ballObject;

    virtual void OnRollingEnter() {}
    // Every frame while the ball waits, before its position is set.
    virtual void OnRollingWating() {}
    // Every frame after the ball's position is set.
    virtual void OnRollingUpdate(engine::Vector3 /*ballPostion*/, shared::Ball::State /*ballState*/,
                                 engine::Ref<shared::Tile> /*tile*/) {}
    virtual void OnDeathEnter(DeathType /*deathType*/) {}
    virtual void OnDeathUpdate(DeathType /*deathType*/) {}
    virtual void OnJumpEnter(engine::Ref<shared::Tile> /*tile*/, bool /*isSuperJump*/) {}
    virtual void OnJumpExit(engine::Ref<shared::Tile> /*tile*/) {}
    // The role's passive shield is armed for this run: a deadly hit is
    // absorbed by "PropPassiveShield".
    virtual bool IsCanKillBall() { return false; }
    // The role shows its own death effect and keeps the exploding ball where
    // it exploded.
    virtual bool DeadToNotDrop() { return false; }
    // The role's passive float is armed for this run: a fall is absorbed by
    // "PropPassiveFloating".
    virtual bool IsCanFallBall() { return false; }
    // Every state change of a run item.
    virtual void HandleProp(std::string_view /*name*/, PropState /*state*/) {}

    // The body's spin and heading from the frame's displacement, and the
    // clone ball's place and dress; they come with the role framework.
    void OnBallRotationUpdate(engine::Vector3 /*ballPostion*/, engine::Vector3 /*ballVelocity*/) {}
    void UpdateCloneBall(engine::Vector3 /*ballPostion*/, shared::Ball::JumpState /*jumpState*/,
                         shared::Ball::State /*state*/) {}
};

}  // namespace game
