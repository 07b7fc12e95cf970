/*
 * Binds the ball's template nodes and sounds to their fields, then keeps the statics that say
 * where the ball is. A new position goes through SetPositionTo, which moves the object and derives
 * cell, distance and row fraction from the same vector, so these agree after each call.
 * AnimateWorldMethon passes a position on to the obstacle animation, which can run on after the
 * real ball has stopped. ChooseDetailLevel has to run before StartRolling, which shows the body by
 * the number chosen there.
 */
#include "ball/Ball.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "numeric/MathUtilsRounding.h"
#include "obstacles/TileAnimator.h"
#include "services/bridge/DeviceQualityChecker.h"
#include "state/GameManagerShared.h"
#include "state/GetBallCurrentTileByAudio.h"
#include "track/SmartBoard.h"

// The general pool's ball template carries the component with its effect
// nodes; everything else is set up per run.
ENGINE_COMPONENT(game::Ball, "Ball") {
    type.Field("ShieldQuad", &game::Ball::ShieldQuad);
    type.Field("InvincibleGroup", &game::Ball::InvincibleGroup);
    type.Field("GeoGroup", &game::Ball::GeoGroup);
    type.Field("DisplayGroup", &game::Ball::DisplayGroup);
    type.Field("SuperJumpPowerupGroup", &game::Ball::SuperJumpPowerupGroup);
    type.Field("ShootBallJumpPowerupGroup", &game::Ball::ShootBallJumpPowerupGroup);
    type.Field("SuccessiveJumpGroup", &game::Ball::SuccessiveJumpGroup);
    type.Field("BallFlyGroup", &game::Ball::BallFlyGroup);
    type.Field("PowerupGroup", &game::Ball::PowerupGroup);
    type.Field("BreakThroughGroup", &game::Ball::BreakThroughGroup);
    type.Field("FragmentsGroup", &game::Ball::FragmentsGroup);
    type.Field("ballPowerupSuperJump", &game::Ball::ballPowerupSuperJump);
    type.Field("ballPowerupShootBallJump", &game::Ball::ballPowerupShootBallJump);
    type.Field("ballSuccessiveJump", &game::Ball::ballSuccessiveJump);
    type.Field("BallFlyRoot", &game::Ball::BallFlyRoot);
    type.Field("ExplodeSound", &game::Ball::ExplodeSound);
    type.Field("SuperJumpSound", &game::Ball::SuperJumpSound);
    type.Field("SuccessiveJumperSound", &game::Ball::SuccessiveJumperSound);
    type.Field("CrownSound", &game::Ball::CrownSound);
    type.Field("BoxSound", &game::Ball::BoxSound);
    type.Field("OffsetGroup", &game::Ball::OffsetGroup);
    type.Field("ReviveGroup", &game::Ball::ReviveGroup);
    type.Field("XunYunGroup", &game::Ball::XunYunGroup);
    // The quoted name is the template's key and differs from the member here, so renaming one must
    // not touch the other.
    type.Field("FloatingQuad", &game::Ball::FloatingGroup);
    type.Field("FloatingQuadEnd", &game::Ball::FloatingEndGroup);
    type.Field("ShieldSound", &game::Ball::ShieldSound);
    type.Field("FloatingTriggerSound", &game::Ball::FloatingTriggerSound);
    type.Field("FloatingUseingSound", &game::Ball::FloatingUseingSound);
    type.Field("AccelerateSound", &game::Ball::AccelerateSound);
    type.Field("DecelerationSound", &game::Ball::DecelerationSound);
    // The shared half's sounds and shock wave, set on the same template.
    type.Field("PickupSound",
               static_cast<engine::Ref<engine::AudioSource> game::Ball::*>(&game::shared::Ball::PickupSound));
    // A pointer to an inherited member carries the base class in its type; the cast gives it the
    // game::Ball form of the other fields.
    type.Field("TeleportingSound", static_cast<engine::Ref<engine::AudioSource> game::Ball::*>(
                                       &game::shared::Ball::TeleportingSound));
    type.Field("ShockWave", static_cast<engine::Ref<engine::ParticleSystem> game::Ball::*>(
                                &game::shared::Ball::ShockWave));
}

namespace game {

// Changes the statics alone; the ball object stays where it is until the next SetPositionTo.
void Ball::ResetStoredPosition() {
    Position = engine::Vector3();
    TilePosition = MathUtils::IntPair(0, 0);
    RowPercent = 0;
    Distance = 0;
    Velocity = 0;
}

void Ball::SetPositionTo(engine::Vector3 newPosition) {
    // Runs while Position and TilePosition still hold the values of the previous placement.
    GetBallCurrentTileByAudio::UpdateGetRowByTime(currentTile);
    Position = newPosition;
    transform()->SetPosition(newPosition);
    int row = MathUtils::Floored(newPosition.y);
    const int column = MathUtils::Floored(newPosition.x);
    const SmartBoard& board = SmartBoard::TileBoard;
    // Outside the world the row and Distance are pinned to the final row, while Position,
    // RowPercent and the clone's row keep following the real y.
    if (board.RowIsWithinWorld(row)) {
        Distance = newPosition.y;
    } else {
        row = board.FinalRow;
        Distance = static_cast<float>(board.FinalRow);
    }
    TilePosition = MathUtils::IntPair(column, row);
    // In clone mode the column is mirrored across the five-wide track: x 1.2 is column 1 for the
    // ball and 5 - 1.2 = 3.8, so column 3, for the clone.
    CloneTilePosition = MathUtils::IntPair(m_IsCloneMode ? MathUtils::Floored(5.0f - newPosition.x) : column,
                                           MathUtils::Floored(newPosition.y));
    // The fraction travelled within the row: y 12.25 gives 0.25. fmod keeps the sign, so a
    // negative y gives a negative fraction.
    RowPercent = std::fmod(newPosition.y, 1.0f);
}

// Writes the same component as UpdateVelocity, so whichever runs last sets the forward motion.
void Ball::UpdateBallSpeed() {
    ballSpeed.Update();
    ballMoveVector.y = ballSpeed.SmoothValue();
}

// The early return lets the body and the role's hook run once per start, not on repeated calls.
void Ball::StartRolling() {
    if (state == State::Waiting)
        state = State::Rolling;
    else if (state == State::SecondFloorWaiting)
        state = State::SecondFloorRolling;
    else
        return;
    if (ballGeo) ballGeo->Show(ballGeoNumber);
    if (const auto role = Role()) role->OnRollingEnter();
}

void Ball::AnimateWorldMethon(engine::Vector3 newBallPos) {
    if (!animateWithFakeBallPos) {
        TileAnimator::BallPos = newBallPos;
        return;
    }
    // Only y advances, by speed times frame time: at speed 8 and 0.02 s it moves 0.16 rows.
    // newBallPos is ignored meanwhile.
    fakeBallPos.y += fakeBallSpeed * engine::Time::smoothDelta();
    TileAnimator::BallPos = fakeBallPos;
}

// Flight and the numbered jumps count as jumping, Landing does not. A new airborne state must be
// listed here or it falls to false.
bool Ball::IsJumping() const {
    switch (state) {
        case State::Jumping:
        case State::StartFlyBall:
        case State::FlyBalling:
        case State::EndFlyBall:
        case State::SecondFloorJumping:
        case State::SecondJumping:
        case State::Jump_01:
        case State::Jump_02:
        case State::Jump_03:
        case State::Jump_04:
            return true;
        default:
            return false;
    }
}

void Ball::ChooseDetailLevel() {
    usingGeo = DeviceQualityChecker::QualityIsNotPour();
    usingGeoHigh = DeviceQualityChecker::QualityIsHigh();
    // The number indexes the body sequence: 0 quad, 1 low poly, 2 high poly. usingGeo is tested
    // first, so without it the result is 0 whatever usingGeoHigh says.
    ballGeoNumber = !usingGeo ? 0 : usingGeoHigh ? 2 : 1;
}

}  // namespace game
