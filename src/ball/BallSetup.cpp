// The ball's set-up for a run: the body at the device's detail level with the
// run's role, every flag, move field and the speed back to their start, the
// ball placed on its starting cell and waiting for the run's first press. A
// role switch during the run (BallBody.cpp) repeats the effect and move
// steps.

#include "ball/Ball.h"
#include "ball/BallManager.h"
#include "engine/core/Transform.h"
#include "level/LevelDesigner.h"
#include "scene_helpers/TransformUtilsFind.h"
#include "state/GameInputShared.h"
#include "state/GameManagerShared.h"

namespace game {

void Ball::Initialize(float startingPosX, float startingPosY, float startingPosZ) {
    transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    initGift();
    IsLv4OHiddenMode = false;
    m_startingPosx = startingPosX;
    m_startingPosY = startingPosY;
    m_hiddenForPortal = false;

    ChooseDetailLevel();
    usingFragments = true;

    // The run's role, set up at the device's quality.
    if (const auto old = Role()) DropRole(old);
    m_ballBase = BallManager::CreateBall(DeviceQualityChecker::GetDeviceQuality(), engine::Ref<Ball>(this));
    if (const auto role = Role()) {
        role->Initialize();
        role->InitProp();
        role->SwitchQuality();
    }
    ballGeo = BodyLevels();

    m_RoleChangeMode.Destory();
    m_RoleChangeMode.init(*this);
    m_SnowMode.Destory();
    m_SnowMode.init(*this);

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

    ResetEffectGroups(true);
    ResetMoveFields(true);
    shared::Ball::triggerMoves = &m_triggerMoves;
}

void Ball::ResetEffectGroups(bool withQuads) {
    if (OffsetGroup) OffsetGroup->SetLocalPosition(engine::Vector3());
    if (ballGeo) ballGeo->Show(ballGeoNumber);
    ShowGroup(PowerupGroup, true);
    ShowGroup(SuperJumpPowerupGroup, false);
    ShowGroup(ShootBallJumpPowerupGroup, false);
    ShowGroup(SuccessiveJumpGroup, false);
    ShowGroup(BallFlyGroup, false);
    ShowGroup(BreakThroughGroup, false);
    ShowGroup(XunYunGroup, false);
    ShowGroup(ReviveGroup, false);
    ShowGroup(InvincibleGroup, false);
    heatTimer = 0;
    heatPercent = 0;
    heated = false;
    if (withQuads) {
        if (ShieldQuad) TransformUtils::Hide(ShieldQuad);
        if (FloatingGroup) TransformUtils::Hide(FloatingGroup);
        if (FloatingEndGroup) TransformUtils::Hide(FloatingEndGroup);
    }
    isInitialized = true;
}

void Ball::ResetMoveFields(bool withHideState) {
    breakEnable = false;
    breakNum = -1;
    successiveJumpIndex = 0;
    if (GeoGroup) GeoGroup->SetLocalScale(engine::Vector3(1, 1, 1));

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
    if (withHideState) m_Hidestate = HideState::Null;
    shared::GameManager::Game_Not_Death = false;

    DestroyCloneBall();
    mColorState = ColorState::Null;
    m_colorStateRecorded = ColorState::Null;
}

}  // namespace game
