// The ball's set-up for a run: every flag, move field and the speed back to
// their start, the ball placed on its starting cell and waiting for the run's
// first press. The role's body, the effect groups, the gift figure and the
// shape and snowman modes join the set-up with the ball's body and roles.

#include "ball/Ball.h"
#include "engine/Transform.h"
#include "level/LevelDesigner.h"
#include "state/GameInput.h"
#include "state/GameManager.h"

namespace game {

void Ball::Initialize(float startingPosX, float startingPosY, float startingPosZ) {
    transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    IsLv4OHiddenMode = false;
    m_startingPosx = startingPosX;
    m_startingPosY = startingPosY;

    ChooseDetailLevel();
    usingFragments = true;

    IsNotRotating = false;
    IsDead = false;
    IsDestroyed = false;
    IsImmortal = false;
    animateWithFakeBallPos = false;
    heated = false;
    IsVelocityMaxed = false;
    IsNotTrackable = false;
    isEnding = false;
    isJumperAnimtorStart = false;
    isWallAnimtorStart = false;
    inSuperJump = false;
    inSuccessiveJump = false;

    Velocity = LevelDesigner::VelocityMin();
    ballSpeed.ForceSetTarget(1);
    UpdateBallSpeed();
    StopMovingLeftRight();
    ballMoveVector = engine::Vector3(0, Velocity, 0);
    currentTargetXPos = 2.5f;

    if (startingPosZ == 0) {
        SetPositionTo(engine::Vector3(startingPosX, startingPosY, GroundHeight));
        state = State::Waiting;
    } else {
        SetPositionTo(engine::Vector3(startingPosX, startingPosY, startingPosZ));
        state = State::SecondFloorWaiting;
    }

    heatTimer = 0;
    heatPercent = 0;

    breakEnable = false;
    breakNum = -1;
    successiveJumpIndex = 0;

    // A run resumed in place keeps its speed coefficient and its end row.
    if (shared::GameManager::archivingType != EArchivingType::InSitu) {
        coefficientNum = -1;
        mBallSpeedcoefficient = 1;
        mChangeBallYPostion = 0;
    }

    mTempTime = 0.1f;
    mBackTileNumber = 0;
    mChangeBallXPostion = 0;
    mBackTileRow = -1;
    mIsBackJumping = false;
    m_tempBallPos = engine::Vector3();
    shared::GameInput::m_IsReverse = false;
    mJump01Process = mJump02Process = mJump03Process = mJump04Process = 0;
    mJumpRollProcess = 0;
    mSecondJumpProcess = 0;
    mRevserBallNumber = -1;
    mJumpState = JumpState::Normal;
    mIsNeedStopBall = false;
    mChangeBallZPostion = 0;
    m_Hidestate = HideState::Null;
    shared::GameManager::Game_Not_Death = false;

    m_IsCloneMode = false;
    mColorState = ColorState::Null;
}

}  // namespace game
