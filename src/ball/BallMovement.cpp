// The ball's frame and its sideways steering.
//
// The order of the frame's steps is what the run relies on: the run gives a
// steering target before it moves the ball, and the stop test here runs
// before the motion is applied, so a target less than SlideMargin to the
// side never moves the ball at all.

#include <cmath>

#include "ball/Ball.h"
#include "engine/core/Input.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/QvLog.h"
#include "framework/QvTest.h"
#include "framework/StringBuffer.h"
#include "level/LevelDesigner.h"
#include "services/bridge/QvAndroid.h"
#include "state/CameraControlShared.h"
#include "state/GameManagerShared.h"

namespace game {

namespace {
using CameraState = shared::CameraControl::CameraState;

// The speed coefficient's run in rows: above 1 it lasts 20 rows in themes
// 62 and 63 and 40 elsewhere, below 1 it lasts 10 rows in themes 47 to 49
// and 20 elsewhere.
int CoefficientRows(float coefficient, int theme) {
    if (coefficient > 1) return (theme == 62 || theme == 63) ? 20 : 40;
    return (theme >= 47 && theme <= 49) ? 10 : 20;
}

void LogFrameTime() {
    const float engineTime = engine::Time::smoothDelta();
    const float runTime = shared::GameManager::InGameSmoothDeltaTime.GetAverage();
    const float difference = engineTime - runTime;
    StringBuffer line;
    line.append("IOS时间" + engine::text::FormatFloat(engineTime))
        .append("安卓时间 " + engine::text::FormatFloat(runTime));
    const std::string differenceText = "时间差值 " + engine::text::FormatFloat(difference);
    if (difference > 0)
        line.appendOfColorRed(differenceText);
    else
        line.appendOfColorYellow(differenceText);
    QvLog::Log(line);
}

void LogDisplacement(engine::Vector3 d) {
    StringBuffer line;
    line.append("小左右移")
        .append(d.ToString())
        .append("强制改成不移 : " + engine::text::FormatFloat(d.x) + ":" + engine::text::FormatFloat(d.y) +
                ":" + engine::text::FormatFloat(d.z));
    QvLog::Log(line);
}
}  // namespace

int Ball::InclineSide() {
    switch (shared::CameraControl::mCameraState) {
        case CameraState::Incline_Start_Right:
            return 1;
        case CameraState::Incline_Start_Left:
            return -1;
        default:
            return 0;
    }
}

void Ball::UpdateBall() {
    if (shared::GameManager::GameOver) {
        // A dead ball that has fallen about 24 units stops updating.
        if (fallDepth > 25) return;
        if (fallDepth > 24) {
            fallDepth = 30;
            return;
        }
    } else {
        fallDepth = 0;
    }

    UpdateVelocity();

    // The stop test uses the constant margin (wider on an incline), not
    // slideMargin.
    const float x = Position.x;
    switch (currentHorizMove) {
        case HorizMoveDir::MoveRight:
            if (x > currentTargetXPos - SlideMargin ||
                (InclineSide() < 0 && x > currentTargetXPos - InclineSlideMargin))
                StopMovingLeftRight();
            break;
        case HorizMoveDir::MoveLeft:
            if (x < currentTargetXPos + SlideMargin ||
                (InclineSide() > 0 && x < currentTargetXPos + InclineSlideMargin))
                StopMovingLeftRight();
            break;
        case HorizMoveDir::Straight:
            StopMovingLeftRight();
            break;
    }

    if (IsDead) UpdateDeath();
    if (isJumperAnimtorStart) JumerAnimtorUpdate();
    if (isWallAnimtorStart) ZoAnimtorUpdate();
    if (QvLog::LOG_BALL_TIME) LogFrameTime();

    engine::Vector3 d = ballMoveVector * shared::GameManager::getSmoothDeltaTime();
    if (!QvAndroid::isEditor()) {
        const auto test = QvTest::Instance();
        if (test) d.x *= test->buffTime;
    }
    d = ChangeBallSpeed(d);
    if (QvLog::LOG_BALL_POS) LogDisplacement(d);
    updateGift(Position + d);

    if (state == State::Waiting || state == State::SecondFloorWaiting) {
        // A waiting ball only slides sideways.
        d = engine::Vector3(d.x, 0, 0);
        const engine::Vector3 p = Position + d;
        transform()->SetPosition(p);
        const auto role = Role();
        if (role) role->OnRollingWating();
        SetPositionTo(p);
        if (role) {
            role->OnRollingUpdate(Position, state, currentTile);
            role->OnBallRotationUpdate(Position, d);
        }
        m_SnowMode.Update(state);
        AnimateWorldMethon(p);
    } else {
        UpdateBallState(Position, d);
    }
    UpdateBreakThrough();
    if (mColorState != ColorState::Null) CheckColor();
    UpdateDisplayModes();
}

void Ball::UpdateBreakThrough() {
    if (!breakEnable) return;
    // The window lasts 11 rows from the first frame it is seen.
    if (breakNum == -1) breakNum = RowNum() + BreakThroughRows;
    if (RowNum() != breakNum) return;
    breakNum = -1;
    breakEnable = false;
    ShowGroup(BreakThroughGroup, false);
}

engine::Vector3 Ball::ChangeBallSpeed(engine::Vector3 normalSpeed) {
    if (mBallSpeedcoefficient == 1) return normalSpeed;
    const engine::Vector3 result = normalSpeed * mBallSpeedcoefficient;
    // A coefficient set while an end row is fixed keeps that end row.
    if (coefficientNum == -1)
        coefficientNum =
            RowNum() + CoefficientRows(mBallSpeedcoefficient, LevelDesigner::CurrentWorldThemeNumber());
    if (RowNum() >= coefficientNum && !shared::GameManager::GameOver) {
        coefficientNum = -1;
        mBallSpeedcoefficient = 1;
    }
    return result;
}

void Ball::SetTargetHorizontalWorldXPos(float worldPosXTarget) {
    currentTargetXPos = worldPosXTarget;
    const float x = shared::GameManager::BallPosition().x;
    if (worldPosXTarget > x) {
        currentHorizMove = HorizMoveDir::MoveRight;
    } else if (worldPosXTarget < x) {
        currentHorizMove = HorizMoveDir::MoveLeft;
    } else {
        StopMovingLeftRight();
        return;
    }
    CalculateDestinationDistanceFactor();
}

void Ball::SetMovingRight() {
    currentHorizMove = HorizMoveDir::MoveRight;
    CalculateDestinationDistanceFactor();
}

void Ball::SetMovingLeft() {
    currentHorizMove = HorizMoveDir::MoveLeft;
    CalculateDestinationDistanceFactor();
}

void Ball::StopMovingLeftRight() {
    currentHorizMove = HorizMoveDir::Straight;
    const int incline = InclineSide();
    if (incline == 0) {
        ballMoveVector.x = 0;
        return;
    }
    // On an incline the ball drifts towards its side while no finger holds
    // it; a held finger leaves the sideways motion as it is.
    if (!engine::Input::GetMouseButton(0)) ballMoveVector.x = InclineDrift * static_cast<float>(incline);
}

void Ball::CalculateDestinationDistanceFactor() {
    const float x = shared::GameManager::BallPosition().x;
    currentPosX = engine::Vector2(currentTargetXPos, 0);
    destinationPosX = engine::Vector2(x, 0);
    const float distance = std::fabs(currentTargetXPos - x);
    const int incline = InclineSide();
    switch (currentHorizMove) {
        case HorizMoveDir::MoveRight:
            ballMoveVector.x = distance * slideSpeed;
            if (incline > 0) ballMoveVector.x *= mInclineOffset;
            if (incline < 0) ballMoveVector.x /= 2;
            break;
        case HorizMoveDir::MoveLeft:
            ballMoveVector.x = -(distance * slideSpeed);
            if (incline > 0) ballMoveVector.x /= 2;
            if (incline < 0) ballMoveVector.x *= 2;
            break;
        case HorizMoveDir::Straight:
            ballMoveVector.x = 0;
            break;
    }
}

void Ball::setSlideSpeed(float s) {
    slideSpeed = SlideSpeed * s;
    slideMargin = SlideMargin * s;
}

}  // namespace game
