// The ball's state machine: each frame the new position n is built from the
// position before the move and the frame's displacement d, the ball's state
// shapes it, and the tail places the ball and hands the position on. This
// file holds the frame's frame (the new position, the dispatch, the tail),
// the bridges, the teleports, the backward jump, the basket shot and the
// side-move set-ups that trigger tiles call; the flight, the second floor,
// the pipes and passages, the side and wall rides and the continuous jump
// are BallMoveStates.cpp.
//
// Distances are rows travelled (d.y); the bridge, the teleport's timers and
// the basket shot run on the engine's frame time. Negative z is up.

#include <cmath>

#include "ball/Ball.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/QvLog.h"
#include "framework/StringBuffer.h"
#include "level/LevelDesigner.h"
#include "numeric/EnumUtils.h"
#include "state/GameManagerShared.h"
#include "tiles/Tile.h"

namespace game {

namespace {
// Rows of the backward jump: 8 in the world themes of the long backward
// jumps, 2.8 elsewhere.
float BackJumpRows(int theme) {
    switch (theme) {
        case 47:
        case 48:
        case 49:
        case 52:
        case 53:
            return 8.0f;
        default:
            return 2.8f;
    }
}
// The teleport's body scale moves this fraction of the way per second.
constexpr float TeleportScaleRate = 16.0f;
// The bridge and the basket shot move this many units per second.
constexpr float RiseSpeed = 4.0f;
constexpr float BridgeHeight = -1.5f;
// A ball hidden by a teleport or a pipe is this far above the track.
constexpr float HiddenOffset = 10000.0f;
}  // namespace

void Ball::UpdateBallState(engine::Vector3 newBallPos, engine::Vector3 ballVelocity) {
    const engine::Vector3 p0 = newBallPos;
    const engine::Vector3 d = ballVelocity;
    const auto role = Role();
    engine::Vector3 n;
    if (((!role || role->DeadToNotDrop()) && state == State::Exploding) || state == State::ShootBall) {
        // The exploding ball stays where it is; the basket shot places itself.
        n = p0;
    } else {
        n = Position + d;
        fallDepth = n.z;
    }
    if (!ApplyState(p0, d, n)) return;
    FinishStep(n, d);
}

bool Ball::ApplyState(engine::Vector3 p0, engine::Vector3 d, engine::Vector3& n) {
    switch (state) {
        case State::Jumping:
        case State::EndingJumping:
            n.z = CalculateJumpHeight(d) + GroundHeight;
            break;
        case State::SecondJumping:
            n.z = CalculateJumpHeight(d) + GroundHeight - 6;
            break;
        case State::Ending:
            n = UpdateEnding(d, n);
            break;
        case State::Stopped:
            // Only the obstacle clock runs; the ball stays where it is.
            AnimateWorldMethon(n);
            return false;
        case State::BrideUp:
        case State::BrideRolling:
        case State::BrideDown:
            StepBridge(n);
            break;
        case State::TeleportingStart:
        case State::Teleportinging:
        case State::TeleportingEnd:
            StepTeleport(n);
            break;
        case State::BackJump:
            StepBackJump(p0, d, n);
            break;
        case State::ShootBall:
            StepShootBall(p0, d, n);
            break;
        case State::StartFlyBall:
        case State::FlyBalling:
        case State::EndFlyBall:
            StepFlight(d, n);
            break;
        case State::SecondFloorJumping:
        case State::SecondFloorRolling:
        case State::SecondFloorFallDown:
            StepSecondFloor(d, n);
            break;
        case State::ChangeXPos:
        case State::ChangeSecondXPos:
        case State::ChangToLittleManMode:
            StepPassage(d, n);
            break;
        case State::MoveRight:
        case State::MoveLeft:
        case State::MoveRightWall:
        case State::MoveLeftWall:
        case State::MoveRightWallS:
        case State::MoveLeftWallS:
        case State::MoveWallEnd:
            StepSideMove(n);
            break;
        case State::Jump_01:
        case State::Jump_02:
        case State::Jump_03:
        case State::Jump_04:
        case State::Jump_Rolling:
            StepContinuousJump(n);
            break;
        default:
            // Rolling, landing, falling, exploding, the slopes and the rest move
            // on with n as it is.
            break;
    }
    return true;
}

void Ball::FinishStep(engine::Vector3 n, engine::Vector3 d) {
    if (QvLog::LOG_BALL_POS) {
        StringBuffer line;
        line.append("小球状态 " + EnumUtils::ToString(state, false) + " 坐标 " + n.ToString());
        QvLog::Log(line);
    }
    SetPositionTo(n);
    if (const auto role = Role()) {
        role->OnRollingUpdate(Position, state, currentTile);
        role->OnBallRotationUpdate(Position, d);
        role->UpdateCloneBall(Position, mJumpState, state);
    }
    m_SnowMode.Update(state);
    AnimateWorldMethon(n);
}

void Ball::StepBridge(engine::Vector3& n) {
    switch (state) {
        case State::BrideUp:
            n = engine::Vector3::MoveTowards(n, engine::Vector3(n.x, n.y, BridgeHeight),
                                             RiseSpeed * engine::Time::delta());
            if (n.z == BridgeHeight) state = State::BrideRolling;
            break;
        case State::BrideRolling:
            n.z = BridgeHeight;
            break;
        default:
            // Down from the bridge at once.
            n.z = GroundHeight;
            state = State::Rolling;
            break;
    }
}

void Ball::StepTeleport(engine::Vector3& n) {
    const float dt = engine::Time::delta();
    switch (state) {
        case State::TeleportingStart:
            mTempTime -= dt;
            if (GeoGroup)
                GeoGroup->SetLocalScale(
                    engine::Vector3::Lerp(GeoGroup->localScale(), shunyi_up, TeleportScaleRate * dt));
            if (mTempTime <= 0) {
                mTempTime = 0.1f;
                n.z -= HiddenOffset;
                state = State::Teleportinging;
            }
            break;
        case State::Teleportinging:
            if (GeoGroup) GeoGroup->SetLocalScale(engine::Vector3::one());
            if (static_cast<float>(RowNum()) > mChangeBallYPostion) {
                // The teleport's end trigger was missed.
                state = State::Rolling;
                shared::GameManager::KillBall(DangerType::BackwardQueryLv26shunyiStart, false);
            }
            break;
        default:
            mTempTime -= dt;
            if (GeoGroup)
                GeoGroup->SetLocalScale(engine::Vector3::Lerp(GeoGroup->localScale(), engine::Vector3::one(),
                                                              TeleportScaleRate * dt));
            if (mTempTime <= 0) {
                mTempTime = 0.1f;
                currentTargetXPos = n.x;
                if (GeoGroup) GeoGroup->SetLocalScale(engine::Vector3::one());
                n.z = GroundHeight;
                state = State::Rolling;
            }
            break;
    }
}

void Ball::StepBackJump(engine::Vector3 p0, engine::Vector3 d, engine::Vector3& n) {
    // Backwards by the forward displacement, still steerable.
    n = engine::Vector3(p0.x + d.x, p0.y - d.y, p0.z + d.z);
    n.z = engine::Vector3::MoveTowards(engine::Vector3(0, 0, n.z), engine::Vector3(0, 0, GroundHeight),
                                       RiseSpeed * engine::Time::delta())
              .z;
    mBackTileNumber += d.y;
    if (mBackTileNumber >= BackJumpRows(LevelDesigner::CurrentWorldThemeNumber())) {
        mBackTileNumber = 0;
        m_tempBallPos = engine::Vector3();
        state = State::Rolling;
    }
}

void Ball::StepShootBall(engine::Vector3 p0, engine::Vector3 d, engine::Vector3& n) {
    if (mChangeBallXPostion != 0) {
        // Over the basket's column, without forward motion, down to the
        // middle of the next half row.
        n = engine::Vector3(mChangeBallXPostion, p0.y, p0.z + d.z);
        if (m_tempBallPos == engine::Vector3())
            m_tempBallPos = engine::Vector3(mChangeBallXPostion, p0.y + 0.5f, GroundHeight);
        n = engine::Vector3::MoveTowards(n, m_tempBallPos, RiseSpeed * engine::Time::delta());
        if (n.z >= GroundHeight) {
            m_tempBallPos = engine::Vector3();
            mChangeBallXPostion = 0;
            inSuperJump = true;
            EndJump();
            state = State::Rolling;
        }
    }
    fallDepth = n.z;
}

void Ball::SetMoveMessage(bool right) {
    const engine::Vector3 p = Position;
    startPosX = p.x;
    endPosX = std::floor(p.x) + (right ? 2.5f : -1.5f);
    startPosY = p.y;
}

void Ball::SetMoveMessageByLR(float x, float y, bool isRight) {
    const engine::Vector3 p = Position;
    startPosX = p.x;
    endPosX = isRight ? x + 3.5f : x - 2.5f;
    startPosZ = p.z;
    endPosZ = y;
    startPosY = p.y;
}

void Ball::SetMoveMessageByLRWall(bool isRight) {
    const engine::Vector3 p = Position;
    startPosX = p.x;
    endPosX = isRight ? 4.5f : 0.5f;
    startPosZ = p.z;
    endPosZ = -2.5f;
    startPosY = p.y;
}

engine::Ref<engine::Transform> Ball::MainCamera() {
    const auto manager = shared::GameManager::thisScript;
    if (!manager || !manager->m_mainCamera) return {};
    return manager->m_mainCamera->transform();
}

}  // namespace game
