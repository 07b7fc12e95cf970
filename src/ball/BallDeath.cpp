// Death, the fall and the explosion, and the world's ending. The run decides
// that the ball dies (its death handling) and calls Destroy for an explosion
// or Fall for a fall off the track; from then on the ball's frame runs the
// death step while the obstacles go on around a virtual ball that coasts at
// the speed of the moment of death, so they keep their rhythm while the run
// ends. Near the world's last row the run calls StartWorldEnd, and the ball
// rolls out a fixed distance while it is eased to the track's centre.

#include <cmath>

#include "ball/Ball.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "scene_helpers/FloatAnim.h"
#include "state/CameraControlShared.h"
#include "state/GameManagerShared.h"
#include "state/MusicPlayerShared.h"
#include "themes/MaterialManager.h"
#include "tiles/TileTypes.h"
#include "track/ParticleManager.h"

namespace game {

namespace {
// Heat at or above this shows the heat particles.
constexpr float HeatParticleThreshold = 0.75f;
constexpr float DeathShake = 0.5f;
// A ball hidden by a teleport or a pipe is this far above the track.
constexpr float HiddenBelow = -1000.0f;
constexpr float HiddenOffset = 10000.0f;
// The crusher lifts the exploding ball at 1 unit per second.
constexpr float CrusherLift = -1.0f;
constexpr float TrackCentre = 2.5f;
// Below this share of the run-out left the camera stops following.
constexpr float StopTrackingAt = 0.75f;
}  // namespace

void Ball::Destroy(DangerType killingDangerType) {
    if (IsDestroyed) return;
    state = State::Exploding;
    IsDestroyed = true;
    IsNotRotating = true;
    explodeTimer = ExplodeTime;

    const auto role = Role();
    if (usingFragments) ShowGroup(FragmentsGroup, true);
    if (!role || !role->DeadToNotDrop()) Hide();

    if (killingDangerType == DangerType::Heat) {
        if (heatPercent < 1) {
            heatPercent = 1;
            heated = true;
            heatTimer = heatTime;
        }
        if (usingFragments)
            for (auto& fragment : fragmentParts) fragment.Energize();
    } else if (killingDangerType == DangerType::Crusher) {
        ballMoveVector.z = CrusherLift;
    }
    if (heatPercent >= HeatParticleThreshold) ParticleManager::Detonate(PrefabName::Heat);
    shared::CameraControl::ShakeCamera(DeathShake, true);
    PlaySound(ExplodeSound);
    OnDeath();
    if (role) role->OnDeathEnter(BallBase::DeathType::COLLIDE);
}

void Ball::Fall() {
    // Sinks at a constant speed while it keeps its forward speed.
    ballMoveVector.z = GravityForce;
    state = State::Falling;
    if (const auto role = Role()) role->OnDeathEnter(BallBase::DeathType::FALLING);
    OnDeath();
}

void Ball::OnDeath() {
    IsDead = true;
    ShowGroup(PowerupGroup, false);
    ShowGroup(BreakThroughGroup, false);
    ShowGroup(SuccessiveJumpGroup, false);
    StartFakingWorldAnimations();
    IsNotTrackable = true;
}

void Ball::StartFakingWorldAnimations() {
    animateWithFakeBallPos = true;
    fakeBallPos = Position;
    fakeBallSpeed = ballMoveVector.y;
}

void Ball::UpdateDeath() {
    if (state != State::Falling && state != State::Exploding) return;
    if (Position.z < HiddenBelow) {
        // Died while hidden above the track: the fall starts where it shows.
        Position.z += HiddenOffset;
        if (GeoGroup) GeoGroup->SetLocalScale(engine::Vector3::one());
    }
    const bool exploding = state == State::Exploding;
    if (const auto role = Role())
        role->OnDeathUpdate(exploding ? BallBase::DeathType::COLLIDE : BallBase::DeathType::FALLING);
    if (!exploding) return;
    const float dt = engine::Time::smoothDelta();
    explodeTimer -= dt;
    if (explodeTimer <= 0) {
        explodeTimer = 0;
        state = State::Exploded;
    }
    ballMoveVector.z += ExplodeGravityForce * dt;
}

void Ball::StartWorldEnd(int worldEndLength) {
    state = state == State::Jumping ? State::EndingJumping : State::Ending;
    isEnding = true;
    IsImmortal = true;
    shared::CameraControl::StartCentering();
    ballMoveVector.x = 0;
    worldEndDistance = worldDistanceLeft =
        static_cast<float>(worldEndLength) - std::fmod(Position.y, 1.0f) - 1;
    worldEndX = MathUtils::Range(Position.x, TrackCentre);
}

engine::Vector3 Ball::UpdateEnding(engine::Vector3 ballVelocity, engine::Vector3 newBallPos) {
    worldDistanceLeft -= ballVelocity.y;
    const float p = worldEndDistance > 0 ? worldDistanceLeft / worldEndDistance : 0.0f;
    float x = newBallPos.x;
    if (p > 0) {
        const float s = FloatAnim::Smooth(p, false, true);
        const float start = worldEndX.Min();
        x = start + (1 - s) * (TrackCentre - start);
        if (p <= StopTrackingAt) IsNotTrackable = true;
    } else {
        state = State::Ended;
        ParticleManager::Detonate(PrefabName::PortalEnd);
        Hide();
        shared::CameraControl::ShakeCamera(DeathShake, false);
        animateWithFakeBallPos = true;
        IsNotTrackable = true;
        shared::GameManager::OnWorldEnd();
        x = TrackCentre;
    }
    return engine::Vector3(x, newBallPos.y, newBallPos.z);
}

void Ball::ApplyHeat(float newHeatPercent) {
    if (newHeatPercent <= heatPercent) return;
    heatPercent = newHeatPercent;
    heated = true;
    heatTimer = newHeatPercent * heatTime;
}

float Ball::GetVelocityPercent(float velocityTimeTotal, bool& timerExpired) {
    velocityTimer -= engine::Time::smoothDelta();
    timerExpired = velocityTimer <= 0;
    if (timerExpired || velocityTimeTotal <= 0) return 0;
    return FloatAnim::Smooth(velocityTimer / velocityTimeTotal, true, false);
}

void Ball::RePitchGameMusic(float rePitchPercent) {
    shared::MusicPlayer::setPitch(0.9f + 0.1f * rePitchPercent);
}

}  // namespace game
