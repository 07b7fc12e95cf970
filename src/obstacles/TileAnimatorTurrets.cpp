// The obstacles that fire or discharge as the ball comes near: the radio
// tower's pulse, the turret that aims its beam at the camera group and fires,
// the tesla tower that grows out of the floor in two stages and discharges,
// and the vertical cannon's firing clip.

#include <cmath>
#include <optional>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/media/Animation.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Renderer.h"
#include "obstacles/ClipPlayerSteps.h"
#include "obstacles/RoutineSteps.h"
#include "obstacles/TileAnimator.h"
#include "scene_helpers/FloatAnim.h"
#include "state/CameraControlShared.h"
#include "tiles/Tile.h"

namespace game {

using namespace RoutineSteps;

namespace {

constexpr float degreesPerRadian = 57.29578f;

void Show(const engine::Ref<engine::ParticleEmitter>& effect, bool isShown) {
    effect->gameObject()->SetActive(isShown);
}
bool Shown(const engine::Ref<engine::ParticleEmitter>& effect) {
    return effect->gameObject()->activeSelf();
}

// The turret values that face right; every other turret is mirrored.
bool FacesRight(int32_t tileValue) {
    switch (tileValue) {
        case 123:  // EnemyTurretRight
        case 126:  // EnemyTurretFragileRight
        case 128:  // EnemyTurretRightOffsetLeft
        case 130:  // EnemyTurretRightOffsetRight
        case 132:  // EnemyTurretFragileRightOffsetLeft
        case 134:  // EnemyTurretFragileRightOffsetRight
            return true;
        default:
            return false;
    }
}

// A sound's pitch, 0.95 to 1.05: one draw of the engine's shared source.
float DrawnPitch() {
    return 1 - 0.05f + engine::Random::Range(0.0f, 0.1f);
}

// Turns the turret's beam toward the camera group: about its own y axis,
// mirrored (and flipped by its y scale) unless the turret faces right.
void AimBeam(engine::Transform& beam, int32_t tileValue) {
    TileAnimator::m_target1 = shared::CameraControl::mainCamGroup;
    // Before the camera is set up there is nothing to aim at.
    if (!TileAnimator::m_target1) return;
    TileAnimator::m_vector3_1 = TileAnimator::m_target1->position() - beam.position();
    TileAnimator::m_vector2_1 =
        engine::Vector2(TileAnimator::m_vector3_1.y, TileAnimator::m_vector3_1.z).normalized();
    float theta = std::atan2(TileAnimator::m_vector2_1.x, TileAnimator::m_vector2_1.y) * degreesPerRadian;
    engine::Vector3 angles = beam.localEulerAngles();
    if (FacesRight(tileValue)) {
        angles.y = theta - 180;
    } else {
        angles.y = -theta;
        engine::Vector3 scale = beam.localScale();
        beam.SetLocalScale(engine::Vector3(scale.x, -1, scale.z));
    }
    TileAnimator::m_currentQuaternion = engine::Quaternion::Euler(angles);
    beam.SetLocalRotation(TileAnimator::m_currentQuaternion);
}

}  // namespace

void TileAnimator::RadioPulse(int32_t animRowNum, int32_t animTileNum) {
    AnimatedRow& row = Row(animRowNum);
    float distance = row.Distance();
    Tile& tile = BoardTile(animRowNum, animTileNum);
    // A tower first met within 10 rows never starts its pulse.
    if (0 < distance && distance < 10) {
        tile.PlaySound();
        Complete(animTileNum);
    }
    if (distance >= 10 && row.FirstCheck(animTileNum)) {
        Show(tile.TileParticle, true);
        tile.TileParticle->emit = true;
    }
    if (distance <= -2) {
        tile.TileParticle->ClearParticles();
        tile.TileParticle->emit = false;
        Show(tile.TileParticle, false);
        Complete(animTileNum);
    }
}

void TileAnimator::FireTurret(int32_t animRowNum, int32_t animTileNum) {
    AnimatedRow& row = Row(animRowNum);
    Tile& tile = BoardTile(animRowNum, animTileNum);
    m_distanceCycle = row.Distance();
    m_effect = tile.AnimParticleSystem;
    m_target = tile.AltAnimTransform;
    m_typeTileVal = tile.TypeVal;
    AimBeam(*m_target, m_typeTileVal);
    const float distance = m_distanceCycle;
    const engine::Transform& turret = *tile.AnimPartTransforms.at(0);
    if (7 <= distance && distance < 9) {
        if (row.FirstCheck(animTileNum)) {
            tile.AudioPlayer->pitch = DrawnPitch();
            tile.PlaySound();
        }
        // The body recoils (the first one only).
        for (int c = 0; c < turret.childCount(); ++c) {
            m_target2 = turret.GetChild(c);
            if (m_target2->gameObject()->name != "turret_body") continue;
            float i = FloatAnim::Impact((distance - 7) * 0.5f, 0.01f);
            m_target2->SetLocalPosition(engine::Vector3(0, -0.03f, engine::Mathf::Lerp(0, 0.3f, i)));
            break;
        }
    }
    if (4 < distance && distance < 5) {
        if (row.SecondCheck(animTileNum)) {
            tile.AltAudioPlayer->pitch = DrawnPitch();
            tile.PlayAltSound();
        }
        if (!Shown(m_effect)) {
            Show(m_effect, true);
            m_effect->emit = true;
        }
        for (int c = 0; c < turret.childCount(); ++c) {
            m_target2 = turret.GetChild(c);
            const std::string& name = m_target2->gameObject()->name;
            if (name == "laser") {
                if (auto renderer = m_target2->gameObject()->GetComponent<engine::Renderer>())
                    renderer->enabled = true;
            } else if (name == "turret_body") {
                m_target2->SetLocalPosition(engine::Vector3(0, -0.03f, 0));
            }
        }
    } else if (distance < -2) {
        Show(m_effect, false);
    }
}

void TileAnimator::MoveTesla(int32_t animRowNum, int32_t animTileNum) {
    // The sections' rest below the body, from the lowest up.
    constexpr float sunk[] = {-0.2f, -0.55f, -0.9f};
    constexpr float bodySunk = -1.1f;
    const float S = m_moveTeslaStartDistance;
    const float M = m_moveTeslaMiddleDistance;
    const float E = m_moveTeslaEndDistance;
    AnimatedRow& row = Row(animRowNum);
    Tile& tile = BoardTile(animRowNum, animTileNum);
    m_moveTeslaDistance = row.Distance();
    const std::vector<engine::Ref<engine::Transform>>& parts = tile.AnimPartTransforms;
    m_effect = tile.AnimParticleSystem;
    m_target = tile.AdditionTransform();
    // The addition stands upright in the world, or turned a quarter about y
    // under a grandparent turned half about z.
    m_target->SetRotation(engine::Quaternion::identity());
    engine::Ref<engine::Transform> parent = m_target->parent();
    engine::Ref<engine::Transform> grandparent = parent ? parent->parent() : engine::Ref<engine::Transform>();
    if (grandparent && std::floor(grandparent->eulerAngles().z) == 180)
        m_target->SetEulerAngles(engine::Vector3(0, 270, 0));

    const float d = m_moveTeslaDistance;
    auto place = [&](size_t part, float y) { parts.at(part)->SetLocalPosition(engine::Vector3(0, y, 0)); };
    if (d < 0) {
        m_effect->emit = false;
        Complete(animTileNum);
        return;
    }
    if (d >= M) {
        if (Shown(m_effect)) Show(m_effect, false);
        if (d >= S) {
            place(0, bodySunk);
        } else {
            if (row.FirstCheck(animTileNum)) tile.PlayAltSound();
            m_moveTeslaLerpValue = FloatAnim::Smooth((d - M) / (S - M), false, true);
            place(0, engine::Mathf::Lerp(0, bodySunk, m_moveTeslaLerpValue));
        }
        for (size_t k = 0; k < 3; ++k) place(k + 1, sunk[k]);
        return;
    }
    if (d >= E) {
        if (!Shown(m_effect)) {
            Show(m_effect, true);
            m_effect->emit = true;
        }
        if (row.SecondCheck(animTileNum)) {
            tile.AltAudioPlayer->Stop();
            tile.PlayAltSound();
        }
        place(0, 0);
        m_moveTeslaLerpValue = FloatAnim::ImpactLate((d - E) / (M - E));
        for (size_t k = 0; k < 3; ++k) place(k + 1, engine::Mathf::Lerp(0, sunk[k], m_moveTeslaLerpValue));
        return;
    }
    if (!Shown(m_effect)) Show(m_effect, true);
    for (size_t k = 0; k < 4; ++k) place(k, 0);
}

void TileAnimator::EnemyVerticalCannon(int32_t animRowNum, int32_t animTileNum) {
    constexpr std::string_view clip = "verticalCannon";
    AnimatedRow& row = ClipPlayerSteps::TakeRow(animRowNum);
    const float distance = m_distanceCycle;
    if (distance >= 20) return;
    Tile& tile = BoardTile(animRowNum, animTileNum);
    if (distance > -5) {
        engine::Ref<engine::Animation> animation = ClipPlayerSteps::TakeClip(tile);
        ClipPlayerSteps::Show(animation, true);
        if (ClipPlayerSteps::Starts(row, animTileNum, distance, 8)) {
            animation->Play(clip);
            row.IsPlayed = true;
        }
    } else if (distance < -8) {
        ResetAnimation(ClipPlayerSteps::TakeClip(tile), AnimType::Riser);
    }
}

}  // namespace game
