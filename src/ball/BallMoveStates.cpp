// The longer special moves of the ball's state machine: the flight, the
// second floor, the pipes and the little-man passage, the side moves and wall
// rides, and the continuous jump. Each is measured in rows travelled (d.y or
// the ball's y), so it covers the same stretch of track at any speed; the
// camera poses they blend between are the follow camera's
// (shared::CameraControl).

#include <cmath>

#include "ball/Ball.h"
#include "engine/core/Transform.h"
#include "numeric/MathUtilsGeometry.h"
#include "scene_helpers/QvFixIphoneScreenScale.h"
#include "state/CameraControlShared.h"
#include "state/GameInputShared.h"
#include "state/GameManagerShared.h"
#include "tiles/Tile.h"

namespace game {

namespace {
using Cam = shared::CameraControl;

// Given to the ball as its z inside a passage, to take it out of sight while its x and y go on.
constexpr float HiddenZ = -10000.0f;
// The flight: 4 rows up, 28 rows from the trigger's row in all, 6 rows down.
constexpr float FlightRiseRows = 4.0f;
// Compared with the row number and not with the distance flown, so the 4 rows of the rise are
// included. A trigger on row 100 ends the level flight at row 128, and the fall then takes 6 rows
// more.
constexpr int FlightRows = 28;
constexpr float FlightFallRows = 6.0f;
constexpr float FlightSpinDegrees = 8.0f;
constexpr float FlightBobTop = -2.4f;
constexpr float FlightBobBottom = -2.5f;
// The second floor: 6 rows up; down at 2 units per row.
constexpr float SecondFloorRows = 6.0f;
constexpr float SecondFloorDropPerRow = 2.0f;
constexpr float SecondFloorCameraZ = -6.0f;
constexpr float SuperJumpSpinDegrees = 7.5f;
// The little man is half the ball's size.
constexpr float LittleManScale = 0.5f;
// The continuous jump's camera settles back over 1.5 rows.
constexpr float JumpRollRows = 1.5f;

// The calls here pass w as the arc's half length in rows, m as the height at the peak and u as the
// signed distance from the peak.
float P(float w, float m, float u) {
    return MathUtils::MathParabola(w, m, u);
}

// Clamped linear blend.
float Lerp(float a, float b, float t) {
    // The clamp lets callers pass a distance that has overshot: from 0 to 10, a t of 1.2 gives 10
    // and not 12.
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return a + (b - a) * t;
}

// Without a camera this does nothing, and the ball's own movement goes on.
void SetCameraPose(const engine::Ref<engine::Transform>& camera, engine::Quaternion rotation,
                   engine::Vector3 position) {
    if (!camera) return;
    camera->SetLocalRotation(rotation);
    camera->SetLocalPosition(position);
}

// The second floor's camera height, applied each time it changes.
void ApplySecondFloorCamera(const engine::Ref<engine::Transform>& camera, float z) {
    // The shared value is kept up to date even when there is no camera. Only z is replaced, so the
    // camera keeps its x and y.
    Cam::SecondFloorPos.z = z;
    if (!camera) return;
    engine::Vector3 p = camera->localPosition();
    p.z = z;
    camera->SetLocalPosition(p);
}

// A missing camera reads as 0, the ground floor's value.
float CameraLocalZ(const engine::Ref<engine::Transform>& camera) {
    return camera ? camera->localPosition().z : 0.0f;
}
}  // namespace

// StartFlyBall leads to FlyBalling, then to the default case for the fall, then to Rolling. All
// three count rows in mChangeBallZPostion, and each must hand it on as 0, because the rise takes 0
// as its first step and the fall measures its own 6 rows from it.
void Ball::StepFlight(engine::Vector3 d, engine::Vector3& n) {
    Spin(BallFlyRoot, FlightSpinDegrees);
    const auto camera = MainCamera();
    float& a = mChangeBallZPostion;
    switch (state) {
        case State::StartFlyBall: {
            if (a == 0) {
                if (shared::GameManager::answers.OpenOrCloseBallFlyTxHandler)
                    shared::GameManager::answers.OpenOrCloseBallFlyTxHandler(false);
                ShowGroup(BallFlyGroup, true);
                if (const auto role = Role()) role->OnJumpEnter(currentTile, true);
            }
            a += d.y;
            const float f = a / FlightRiseRows;
            // On the last step f can pass 1, as in 4.2 / 4 = 1.05, so the handler may get a little
            // more than 1 here and a little less than 0 at the end of the fall.
            if (shared::GameManager::answers.BallFlyTxAlphaHandler)
                shared::GameManager::answers.BallFlyTxAlphaHandler(f);
            if (f < 1) {
                SetCameraPose(camera,
                              engine::Quaternion::Lerp(Cam::normalQuaternion, Cam::cinematicQuaternion, f),
                              engine::Vector3::Lerp(engine::Vector3(), Cam::cinematicPosition, f));
                n.z = f * fly_ball_pos.z + GroundHeight;
            } else {
                // Sets the exact end pose, since the last blended step falls short of it.
                SetCameraPose(camera, Cam::cinematicQuaternion, Cam::cinematicPosition);
                n.z = fly_ball_pos.z + GroundHeight;
                a = 0;
                state = State::FlyBalling;
            }
            break;
        }
        case State::FlyBalling: {
            a += d.y;
            // The ball bobs between z -2.5 and -2.4.
            const float b = std::fabs(d.y / 20);
            // The bob moves a twentieth of the distance travelled: 0.2 rows shift z by 0.01, so
            // the 0.1 between the limits takes about 2 rows. The direction turns only after a
            // limit is reached, so z can overshoot by one step.
            if (!isFlyRever) {
                n.z += b;
                if (n.z > FlightBobTop) isFlyRever = true;
            } else {
                n.z -= b;
                if (n.z <= FlightBobBottom) isFlyRever = false;
            }
            // The end depends on the trigger's row in mBackTileRow, which must be set before the
            // flight and is cleared here once used.
            if (RowNum() >= mBackTileRow + FlightRows) {
                mBackTileRow = 0;
                a = 0;
                state = State::EndFlyBall;
            }
            break;
        }
        default: {
            a += d.y;
            const float f = a / FlightFallRows;
            if (shared::GameManager::answers.BallFlyTxAlphaHandler)
                shared::GameManager::answers.BallFlyTxAlphaHandler(1 - f);
            if (f < 1) {
                SetCameraPose(camera,
                              engine::Quaternion::Lerp(Cam::cinematicQuaternion, Cam::normalQuaternion, f),
                              engine::Vector3::Lerp(Cam::cinematicPosition, engine::Vector3(), f));
                n.z = (1 - f) * fly_ball_pos.z + GroundHeight;
            } else {
                SetCameraPose(camera, Cam::normalQuaternion, engine::Vector3());
                n.z = GroundHeight;
                a = 0;
                if (shared::GameManager::answers.OpenOrCloseBallFlyTxHandler)
                    shared::GameManager::answers.OpenOrCloseBallFlyTxHandler(true);
                ShowGroup(BallFlyGroup, false);
                state = State::Rolling;
            }
            break;
        }
    }
}

// Up is negative z here, so the way down adds to n.z until it reaches GroundHeight. The default
// case is that descent.
void Ball::StepSecondFloor(engine::Vector3 d, engine::Vector3& n) {
    const auto camera = MainCamera();
    switch (state) {
        case State::SecondFloorJumping: {
            // A process of 0 marks the first step of the jump. The ball's height at that moment is
            // kept in mSecondJumpVector3.z, so the arc starts from where the ball is and not from
            // a fixed ground height.
            if (mSecondJumpProcess == 0) {
                inSuperJump = false;
                if (const auto role = Role()) role->OnJumpEnter(currentTile, true);
                mSecondJumpVector3 = engine::Vector3(0, 0, n.z);
            }
            const float z0 = mSecondJumpVector3.z;
            const float a = mChangeBallZPostion += d.y;
            mSecondJumpProcess = a / SecondFloorRows;
            if (mSecondJumpProcess < 1) {
                ApplySecondFloorCamera(camera, mSecondJumpProcess * SecondHeight);
                // A half arc from z0 up to the deck over 6 rows.
                n.z = P(SecondFloorRows, SecondHeight - z0, a - SecondFloorRows) + z0;
            } else {
                state = State::SecondFloorRolling;
                // The counter and the process must both return to 0, or the next jump would skip
                // its first step and start partway up the arc.
                mChangeBallZPostion = 0;
                n.z = SecondHeight;
                ApplySecondFloorCamera(camera, SecondFloorCameraZ);
                mSecondJumpProcess = 0;
                mSecondJumpVector3 = engine::Vector3();
                ShowGroup(SuperJumpPowerupGroup, false);
                ShowGroup(ShootBallJumpPowerupGroup, false);
            }
            Spin(ballPowerupSuperJump, SuperJumpSpinDegrees);
            break;
        }
        // Only holds the height; nothing in this case leaves the state.
        case State::SecondFloorRolling:
            n.z = SecondHeight;
            break;
        default:
            // The drop follows the distance travelled: a step of 0.25 rows lowers the ball by 0.5.
            // An overshoot is cut back to GroundHeight below.
            n.z += SecondFloorDropPerRow * d.y;
            if (n.z >= GroundHeight) {
                n.z = GroundHeight;
                state = State::Rolling;
                ApplySecondFloorCamera(camera, 0);
            } else {
                // Ties the camera to the ball's height: at SecondHeight it is at -6, and at half
                // that height it is at -3.
                ApplySecondFloorCamera(camera, n.z * (SecondFloorCameraZ / SecondHeight));
            }
            break;
    }
}

// Expects m_tempBallPos to hold the sideways shift in x and the length in rows in y, and
// mChangeBallXPostion to hold the starting x. With a shift of 2 and a length of 8, 4 rows give q =
// 0.5 and an x of start + 1 + 0.5.
void Ball::StepPassage(engine::Vector3 d, engine::Vector3& n) {
    const auto camera = MainCamera();
    const float a = mChangeBallYPostion += d.y;
    const engine::Vector3 T = m_tempBallPos;
    // A passage of no length is over at once.
    const float q = T.y > 0 ? a / T.y : 1.0f;
    const bool inside = a <= T.y;
    if (inside) {
        n.z = HiddenZ;
        n.x = q * T.x + mChangeBallXPostion + 0.5f;
    }
    switch (state) {
        case State::ChangeXPos:
            if (inside) {
                // A camera already at 0 is left alone; without this test the blend would first
                // throw it to -6.
                if (CameraLocalZ(camera) != 0) ApplySecondFloorCamera(camera, (1 - q) * SecondFloorCameraZ);
            } else {
                ApplySecondFloorCamera(camera, 0);
                // Each of the three states clears this flag past the end. In the two pipe states
                // that repeats on every step until the state changes.
                shared::GameManager::Game_Not_Death = false;
                // The pipe's exit trigger sets Rolling.
                n.z = GroundHeight;
            }
            break;
        case State::ChangeSecondXPos:
            if (inside) {
                // The reverse of the case above, from 0 to -6. The exact comparison works because
                // the camera is set from this same constant.
                if (CameraLocalZ(camera) != SecondFloorCameraZ)
                    ApplySecondFloorCamera(camera, q * SecondFloorCameraZ);
            } else {
                ApplySecondFloorCamera(camera, SecondFloorCameraZ);
                shared::GameManager::Game_Not_Death = false;
                // Hidden until the exit trigger sets SecondFloorRolling.
                n.z = HiddenZ;
            }
            break;
        default: {
            const engine::Vector3 lilliputPos =
                QvFixIphoneScreenScale::moveCameraLogicOfFix(Cam::LilliputPos);
            const auto body = RoleBody();
            if (inside) {
                if (camera) {
                    camera->SetEulerAngles(engine::Vector3::Lerp(Cam::normalEuler, Cam::LilliputEuler, q));
                    camera->SetLocalPosition(engine::Vector3::Lerp(engine::Vector3(), lilliputPos, q));
                }
                if (body) {
                    // Scales only the role's body, and does so by distance: halfway through, the
                    // scale is 0.75.
                    const float s = Lerp(1, LittleManScale, q);
                    body->SetLocalScale(engine::Vector3(s, s, s));
                }
            } else {
                if (body)
                    body->SetLocalScale(engine::Vector3(LittleManScale, LittleManScale, LittleManScale));
                if (camera) {
                    camera->SetEulerAngles(Cam::LilliputEuler);
                    camera->SetLocalPosition(lilliputPos);
                }
                shared::GameManager::Game_Not_Death = false;
                // Brings the ball back from HiddenZ. Unlike the pipes, this passage sets Rolling
                // itself and waits for no exit trigger.
                n.z = GroundHeight;
                // The ball stays small.
                state = State::Rolling;
            }
            break;
        }
    }
}

// x and z are worked out from n.y and the stored start and end positions, never added up step by
// step, so a long step cannot make the ball drift. The start and end positions must be set before
// one of these states begins.
void Ball::StepSideMove(engine::Vector3& n) {
    const float y = n.y;
    // The wall moves blend x and z over MoveWallPosY rows from startPosY.
    const auto blend = [&](float x0, float x1, float z0, float z1) {
        const float t = (y - startPosY) / MoveWallPosY;
        n.x = Lerp(x0, x1, t);
        n.z = Lerp(z0, z1, t);
    };
    // Off the wall and rolling at the normal speed.
    const auto land = [&](float x) {
        // Moves y back to the exact end of the move, which drops any overshoot of the last step.
        n.y = startPosY + MoveWallPosY;
        n.x = x;
        n.z = GroundHeight;
        state = State::Rolling;
        mBallSpeedcoefficient = 1;
        ShowGroup(SuperJumpPowerupGroup, false);
    };
    switch (state) {
        case State::MoveRight:
        case State::MoveLeft: {
            // From startPosY 10.3 the move ends at 11.5, a stretch of 1.2 rows, so y = 10.9 is
            // halfway. The divisor lies above 0.5 and goes up to 1.5, so it cannot be zero.
            const float rowStart = std::floor(startPosY);
            if (y <= rowStart + 1.5f) {
                // Arrives in the middle of the next row.
                n.x = Lerp(startPosX, endPosX, (y - startPosY) / (1.5f - (startPosY - rowStart)));
            } else {
                n.x = endPosX;
                state = State::Rolling;
                shared::GameInput::MoveWithoutMouse();
            }
            break;
        }
        case State::MoveRightWall:
        case State::MoveLeftWall:
            if (y <= startPosY + MoveWallPosY) {
                blend(startPosX, endPosX, startPosZ, endPosZ);
            } else {
                land(endPosX);
                shared::GameInput::MoveWithoutMouse();
            }
            break;
        case State::MoveRightWallS:
        case State::MoveLeftWallS:
            shared::GameInput::MoveWithoutMouse();
            // The blend ends after MoveWallPosY rows, but the state lasts for EndPosYWall rows.
            // The clamp in Lerp holds the ball at the wall position in between.
            if (y <= startPosY + EndPosYWall) {
                // Onto the wall over 2 rows, then along it.
                blend(startPosX, endPosX, startPosZ, endPosZ);
            } else {
                n.y = startPosY + EndPosYWall;
                // MoveWallEnd measures from startPosY, so it has to move to the end of the wall;
                // otherwise the way back would count as already finished.
                startPosY = n.y;
                state = State::MoveWallEnd;
            }
            break;
        default:
            // Back off the wall over 2 rows.
            shared::GameInput::MoveWithoutMouse();
            // Start and end swap places in this blend, so the ball leaves the wall and lands at
            // the x where the move began.
            if (y <= startPosY + MoveWallPosY)
                blend(endPosX, startPosX, endPosZ, startPosZ);
            else
                land(startPosX);
            break;
    }
}

// The pose lives in shared state, so its z carries over from one arc to the next and into the
// settling roll.
void Ball::ApplyContinuousJumpCamera() {
    if (const auto camera = MainCamera()) camera->SetLocalPosition(Cam::ContinuousJumpPos);
}

// Jump_01 to Jump_04 are arcs that can follow one another in mid-air, and Jump_Rolling settles the
// camera after a chain that ends before the fourth. An arc's process flag is 0 until its first
// step has stored its start, rise and fall; later steps only read them.
void Ball::StepContinuousJump(engine::Vector3& n) {
    const float H = ContinuousJumpHeight;
    if (state == State::Jump_Rolling) {
        if (mJumpRollProcess == 0) {
            mJumpRollProcess = 1;
            FallY = JumpRollRows;
            StartPosY = n.y;
            LastCamY = Cam::ContinuousJumpPos.z;
        }
        const float s = n.y - StartPosY;
        // Begins at the height the camera had on landing, with s = 0 at the peak, and comes down
        // to 0 as s reaches 1.5.
        Cam::ContinuousJumpPos.z = P(JumpRollRows, LastCamY, -s);
        if (s / JumpRollRows >= 1) {
            mJumpRollProcess = 0;
            Cam::ContinuousJumpPos.z = 0;
            state = State::Rolling;
        }
        ApplyContinuousJumpCamera();
        return;
    }

    // The arc k of the chain: its length, its rise factor and its process.
    int k = 1;
    float factor = mJump_1;
    float* process = &mJump01Process;
    switch (state) {
        case State::Jump_02:
            k = 2, factor = mJump_2, process = &mJump02Process;
            break;
        case State::Jump_03:
            k = 3, factor = mJump_3, process = &mJump03Process;
            break;
        case State::Jump_04:
            k = 4, factor = mJump_4, process = &mJump04Process;
            break;
        default:
            break;
    }
    const float L = static_cast<float>(k == 4 ? ContinuousJump04Distance : ContinuousJumpDistance);

    // First step of this arc. A flag left at 1 would skip this block and run the arc on the
    // previous one's start and lengths.
    if (*process == 0) {
        if (const auto role = Role()) role->OnJumpEnter(currentTile, true);
        const auto tile = currentTile.As<Tile>();
        // The arc starts at the trigger tile's y and not where the step happened to end, so its
        // length does not depend on speed.
        if (tile) n.y = tile->GetPosition().y;
        float z0 = n.z;
        if (k > 1) {
            // Where the previous arc had the ball when this trigger was met.
            const float R = RiseDis, F = FallDis, previousZ0 = mLastPos.z;
            FallY = std::fabs(n.y - StartPosY);
            const float g = FallY;
            // g is how far the previous arc had got. With a rise of 3, g = 4 is 1 row into the
            // fall and g = 2 is 1 row before the peak; each side has its own curve.
            z0 = g >= R ? P(F, previousZ0 + 0.5f - H, -(g - R)) + GroundHeight : P(R, -H, g - R) + previousZ0;
            n.z = z0;
        }
        mLastPos = engine::Vector3(0, 0, z0);
        StartPosY = n.y;
        LastCamY = Cam::ContinuousJumpPos.z;
        // The factor divides the arc: a length of 8 with a factor of 2 rises for 4 rows and falls
        // for 4. A factor below 1 would make the fall negative.
        RiseDis = L / factor;
        FallDis = L - RiseDis;
    }
    *process = 1;
    const float R = RiseDis, F = FallDis, z0 = mLastPos.z;
    const float s = CurrY = n.y - StartPosY;
    // Signed distance from the peak: with a rise of 4, s = 1 gives -3 and s = 6 gives 2.
    const float u = s - R;
    if (s < R) {
        n.z = P(R, -H, u) + z0;
        // The camera rises with a ball that climbs above its last height.
        if (LastCamY >= n.z + 0.5f) {
            // Smaller z is higher. With LastCamY at -2, a ball at -3 takes the camera to -2.5,
            // while a ball at -2 would ask for -1.5 and leaves it where it is.
            Cam::ContinuousJumpPos.z = n.z + 0.5f;
            ApplyContinuousJumpCamera();
        }
        return;
    }
    // An arc without a fall (a rise factor of 1) lands at its peak.
    if (F > 0) {
        n.z = k == 1 ? P(F, -H, -u) + GroundHeight : P(F, z0 + 0.5f - H, -u) + GroundHeight;
        // Only the fourth arc brings the camera down during its fall. After the others,
        // Jump_Rolling does it.
        if (k == 4) {
            Cam::ContinuousJumpPos.z = n.z + 0.5f;
            ApplyContinuousJumpCamera();
        }
        if (u / F < 1) return;
    }
    n.z = GroundHeight;
    if (k == 4) {
        Cam::ContinuousJumpPos.z = 0;
        ApplyContinuousJumpCamera();
        // All four flags are cleared, because any arc may have been cut short by the next and left
        // its flag set. The next chain needs them at 0 to run its first steps.
        mJump01Process = mJump02Process = mJump03Process = mJump04Process = 0;
        state = State::Rolling;
        return;
    }
    mJump01Process = 0;
    // Clears the flags up to the arc that landed, since the chain may end at any of them.
    if (k >= 2) mJump02Process = 0;
    if (k >= 3) mJump03Process = 0;
    state = State::Jump_Rolling;
}

// Empty when there is no role, or when CreateBall found no body for it, so callers must test the
// result before they scale it.
engine::Ref<engine::Transform> Ball::RoleBody() const {
    const auto role = Role();
    if (!role || !role->m_ballObject) return {};
    return role->m_ballObject->transform();
}

}  // namespace game
