/*
 * Passes trigger calls straight through to the ball, keeping no state of its own. Some calls run a
 * ball method at once; others only write a field or flag that the ball's next frame step picks up,
 * so their effect shows when UpdateBall runs.
 */
#include "ball/BallMoves.h"

#include "ball/Ball.h"

namespace game {

void BallMoves::SetMoveMessage(bool right) {
    m_ball.SetMoveMessage(right);
}
void BallMoves::SetMoveMessageByLR(float x, float y, bool isRight) {
    m_ball.SetMoveMessageByLR(x, y, isRight);
}
void BallMoves::SetMoveMessageByLRWall(bool isRight) {
    m_ball.SetMoveMessageByLRWall(isRight);
}

void BallMoves::StartHide() {
    m_ball.AinmTime = 0;
    m_ball.SetHideInfo();
}

void BallMoves::Jump(bool forceJump, bool smartJump) {
    m_ball.Jump(m_ball.currentTile, forceJump, smartJump);
}
void BallMoves::EndJump() {
    m_ball.EndJump();
}
// StepShootBall takes a zero vector to mean that no target is chosen yet and then picks its own;
// any other value becomes the point it moves to.
void BallMoves::SetTempBallPos(engine::Vector3 position) {
    m_ball.m_tempBallPos = position;
}
void BallMoves::SetBackTileNumber(float number) {
    m_ball.mBackTileNumber = number;
}
// UpdateBall runs ZoAnimtorUpdate while this flag is set; Initialize clears it.
void BallMoves::StartWallAnimator() {
    m_ball.isWallAnimtorStart = true;
}
void BallMoves::ShowSuperJumpPowerup() {
    Ball::ShowGroup(m_ball.SuperJumpPowerupGroup, true);
}
void BallMoves::ShowCloneBall() {
    m_ball.ShowCloneBall();
}
void BallMoves::DestroyCloneBall() {
    m_ball.DestroyCloneBall();
}

void BallMoves::SetRoleStateMode(int roleState) {
    m_ball.m_RoleChangeMode.SetRoleStateMode(static_cast<shared::Ball::RoleState>(roleState));
}

void BallMoves::SetRoleStateInfo() {
    m_ball.SetRoleStateInfo();
}
void BallMoves::ChangeBallForGame(int roleIndex) {
    m_ball.ChangeBallForGame(roleIndex);
}
void BallMoves::SwitchToSnowman() {
    m_ball.m_SnowMode.GetSnowMode();
}
void BallMoves::ShowGift(bool show) {
    m_ball.ShowGift(show);
}
void BallMoves::ShowXunYunEffects(bool reversed) {
    m_ball.ShowXunYunEffects(reversed);
}
void BallMoves::ShowCollapsingForce() {
    m_ball.ShowCollapsingForce();
}
void BallMoves::PlayDecelerationSound() {
    Ball::PlaySound(m_ball.DecelerationSound);
}
void BallMoves::PlayAccelerateSound() {
    Ball::PlaySound(m_ball.AccelerateSound);
}
void BallMoves::PlaySuccessiveJumperSound() {
    Ball::PlaySound(m_ball.SuccessiveJumperSound);
}

}  // namespace game
