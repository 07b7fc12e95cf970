#pragma once
// The moves and effects that trigger tiles start on the ball, beyond the
// fields of its shared half. The ball's special moves live in game::Ball
// (ball/Ball.h), above the tiles: the ball sets itself (or an adapter) as
// shared::Ball::triggerMoves once it is set up. Without one a trigger tile
// still applies every state change it makes on the shared half, and the
// moves below do nothing.

#include "engine/core/Vector.h"

namespace game::shared {

class BallTriggerMoves {
public:
    virtual ~BallTriggerMoves() = default;

    // Side moves and wall moves.
    virtual void SetMoveMessage(bool /*right*/) {}
    virtual void SetMoveMessageByLR(float /*x*/, float /*y*/, bool /*isRight*/) {}
    virtual void SetMoveMessageByLRWall(bool /*isRight*/) {}
    // The hiding move: AinmTime 0, then the ball's SetHideInfo.
    virtual void StartHide() {}
    // Jumps.
    virtual void Jump(bool /*forceJump*/, bool /*smartJump*/) {}
    virtual void EndJump() {}
    // The ball's m_tempBallPos and mBackTileNumber, and its wall animator's
    // start (isWallAnimtorStart).
    virtual void SetTempBallPos(engine::Vector3 /*position*/) {}
    virtual void SetBackTileNumber(float /*number*/) {}
    virtual void StartWallAnimator() {}
    virtual void ShowSuperJumpPowerup() {}
    // The clone ball, roles, the snowman and gifts, the reverse effect, the
    // collapsing force.
    virtual void ShowCloneBall() {}
    virtual void DestroyCloneBall() {}
    virtual void SetRoleStateMode(int /*roleState*/) {}
    virtual void SetRoleStateInfo() {}
    virtual void ChangeBallForGame(int /*roleIndex*/) {}
    virtual void SwitchToSnowman() {}
    virtual void ShowGift(bool /*show*/) {}
    virtual void ShowXunYunEffects(bool /*reversed*/) {}
    virtual void ShowCollapsingForce() {}
    // The ball's own sounds (the switches are tested by the tile).
    virtual void PlayDecelerationSound() {}
    virtual void PlayAccelerateSound() {}
    virtual void PlaySuccessiveJumperSound() {}
};

}  // namespace game::shared
