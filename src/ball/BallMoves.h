#pragma once
// The ball's answer to the trigger tiles' moves (shared::BallTriggerMoves):
// each call goes to the ball that owns it. The ball makes it its shared
// half's triggerMoves when it is set up, and takes it back when it goes.

#include "state/BallTriggerMoves.h"

namespace game {

class Ball;

class BallMoves : public shared::BallTriggerMoves {
public:
    explicit BallMoves(Ball& ball) : m_ball(ball) {}

    void SetMoveMessage(bool right) override;
    void SetMoveMessageByLR(float x, float y, bool isRight) override;
    void SetMoveMessageByLRWall(bool isRight) override;
    void StartHide() override;
    void Jump(bool forceJump, bool smartJump) override;
    void EndJump() override;
    void SetTempBallPos(engine::Vector3 position) override;
    void SetBackTileNumber(float number) override;
    void StartWallAnimator() override;
    void ShowSuperJumpPowerup() override;
    void ShowCloneBall() override;
    void DestroyCloneBall() override;
    void SetRoleStateMode(int roleState) override;
    void SetRoleStateInfo() override;
    void ChangeBallForGame(int roleIndex) override;
    void SwitchToSnowman() override;
    void ShowGift(bool show) override;
    void ShowXunYunEffects(bool reversed) override;
    void ShowCollapsingForce() override;
    void PlayDecelerationSound() override;
    void PlayAccelerateSound() override;
    void PlaySuccessiveJumperSound() override;

private:
    Ball& m_ball;
};

}  // namespace game
