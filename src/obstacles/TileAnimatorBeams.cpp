// The beam obstacles: the track laser that warms up, fires a deadly strip
// down its column and draws back; the flood laser that fires the same way
// and stays open; the spotlight that sways in time with the music; and the
// two enemy beams that switch their effect on near the ball, one of them
// aiming at the camera group.

#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "level/LevelDesigner.h"
#include "obstacles/DangerStrip.h"
#include "obstacles/RoutineSteps.h"
#include "obstacles/TileAnimator.h"
#include "scene_helpers/FloatAnim.h"
#include "scene_helpers/TransformUtilsPosition.h"
#include "state/CameraControlShared.h"
#include "tiles/Tile.h"

namespace game {

using namespace RoutineSteps;

namespace {

// The laser's row and the 14 before it turn deadly as it fires.
constexpr int32_t stripRows = 15;
constexpr float partSideOffset = 0.05f;
constexpr float degreesPerRadian = 57.29578f;

template <class C>
C& ComponentOf(const engine::Ref<engine::Transform>& part) {
    engine::Ref<C> component = part->gameObject()->GetComponent<C>();
    return *component;
}

void Emitting(const engine::Ref<engine::Transform>& beam, bool on) {
    ComponentOf<engine::ParticleEmitter>(beam).emit = on;
}

void PanBoth(Tile& tile, float pan) {
    tile.AudioPlayer->panStereo = pan;
    tile.AltAudioPlayer->panStereo = pan;
}

// The warm-up from 15 to 5 rows: the sound and the beam's emission once,
// then the body swaying 15 times with a growing amplitude and the emission
// growing to 50. With the side parts pushed out (the track laser's).
void WarmUp(TileAnimator::AnimatedRow& row, int32_t animTileNum, Tile& tile, float p, bool pushesParts) {
    if (row.FirstCheck(animTileNum)) {
        tile.PlaySound();
        Emitting(tile.AltAnimTransform, true);
    }
    float s = FloatAnim::Smooth(p, true, false);
    if (pushesParts)
        for (const engine::Ref<engine::Transform>& part : tile.AnimPartTransforms)
            TransformUtils::SetX(part, s * partSideOffset, true);
    TransformUtils::SetY(tile.AnimTransform, s * 0.075f * FloatAnim::Wave(15 * p, -1, 1, 0), true);
    auto& emitter = ComponentOf<engine::ParticleEmitter>(tile.AltAnimTransform);
    emitter.minEmission = emitter.maxEmission = s * 50;
}

// The moment of firing, once after the warm-up: the addition switches, the
// second sound, the beam stops emitting and scatters, the camera shakes, and
// the strip turns deadly.
void Fire(Tile& tile, DangerType stripDanger, DangerStrip::BackIndex stripBack) {
    tile.SwitchAddition(false);
    tile.PlayAltSound();
    Emitting(tile.AltAnimTransform, false);
    ComponentOf<engine::ParticleAnimator>(tile.AltAnimTransform).rndForce = engine::Vector3(100, 0, 100);
    TileAnimator::ShakeCamera(0.8f, std::nullopt, true);
    DangerStrip::Lay(tile.Index, stripRows, stripDanger, stripBack);
}

// Pushes the beam out over the half row from 5 to 4.5 rows; then draws the
// body back until the ball reaches the row. The extension of the side parts:
// none while it goes out, full from 4.5 rows on.
float Extend(Tile& tile, float distance, bool& drawnBack) {
    Progress out = ProgressOf(distance, 5, 4.5f);
    drawnBack = out.past;
    if (!out.past) {
        float e = FloatAnim::Smooth(out.value, false, true);
        TransformUtils::SetZ(tile.AnimTransform, e, true);
        return e;
    }
    Progress in = ProgressOf(distance, 4.5f, 0);
    TransformUtils::SetZ(tile.AnimTransform, FloatAnim::Smooth(1 - in.value, true, true), true);
    return 1;
}

// An enemy beam's effect, on inside its window and off outside it.
void SwitchEffect(Tile& tile, bool inside) {
    TileAnimator::m_effect = tile.AnimParticleSystem;
    engine::GameObject& effect = *TileAnimator::m_effect->gameObject();
    if (inside && !effect.activeSelf()) {
        effect.SetActive(true);
        TileAnimator::m_effect->emit = true;
    } else if (!inside && effect.activeSelf()) {
        effect.SetActive(false);
    }
}

}  // namespace

void TileAnimator::FireLaser(int32_t animRowNum, int32_t animTileNum) {
    AnimatedRow& row = Row(animRowNum);
    float distance = row.Distance();
    Tile& tile = BoardTile(animRowNum, animTileNum);
    Progress p = ProgressOf(distance, 15, 5);
    if (p.Within()) {
        WarmUp(row, animTileNum, tile, p.value, true);
    } else if (p.past) {
        if (row.SecondCheck(animTileNum)) {
            // On the second floor the strip marks the floor's own danger and
            // names no source.
            if (tile.IsSecondFloor)
                Fire(tile, DangerType::SecondHeat, DangerStrip::BackIndex::None);
            else
                Fire(tile, DangerType::Heat, DangerStrip::BackIndex::Source);
        }
        bool drawnBack = false;
        float e = Extend(tile, distance, drawnBack);
        if (drawnBack && distance < 0) {
            // Behind the ball the side parts turn back over one row.
            if (tile.IsAdditionSwitched()) tile.SwitchAddition(false);
            Progress t = ProgressOf(distance, 0, -1);
            e = FloatAnim::Smooth(1 - t.value, true, false);
            if (t.past) Complete(animTileNum);
        }
        for (const engine::Ref<engine::Transform>& part : tile.AnimPartTransforms) {
            part->SetLocalEulerAngles(engine::Vector3(0, -90 * e, 0));
            TransformUtils::SetX(part, (1 - e) * partSideOffset, true);
        }
    }
    PanBoth(tile, GetPan(animRowNum, animTileNum, 3));
}

void TileAnimator::FireFloodLaser(int32_t animRowNum, int32_t animTileNum) {
    AnimatedRow& row = Row(animRowNum);
    float distance = row.Distance();
    Tile& tile = BoardTile(animRowNum, animTileNum);
    Progress p = ProgressOf(distance, 15, 5);
    if (p.Within()) {
        WarmUp(row, animTileNum, tile, p.value, false);
    } else if (p.past) {
        if (row.SecondCheck(animTileNum))
            Fire(tile, DangerType::Heat, DangerStrip::BackIndex::SourceInTileSegment);
        bool drawnBack = false;
        float e = Extend(tile, distance, drawnBack);
        for (const engine::Ref<engine::Transform>& part : tile.AnimPartTransforms)
            part->SetLocalEulerAngles(engine::Vector3(180 * e, 0, 0));
    }
    PanBoth(tile, GetPan(animRowNum, animTileNum, 3));
}

void TileAnimator::WaveSpotlight(int32_t animRowNum, int32_t animTileNum) {
    // A spotlight that fails (a part missing) stands still; nothing is said.
    try {
        float c = GetDistanceCycle(animRowNum, 2 * LevelDesigner::BeatLength(), 0);
        Tile& tile = BoardTile(animRowNum, animTileNum);
        tile.AnimTransform->SetLocalEulerAngles(engine::Vector3(0, 0, 30 * FloatAnim::Wave11(c)));
        AnimatedRow& row = Row(animRowNum);
        if (row.Distance() <= 15 && row.FirstCheck(animTileNum)) tile.SwitchAddition(false);
    } catch (const std::exception&) {
    }
}

void TileAnimator::EnemyLaser(int32_t animRowNum, int32_t animTileNum) {
    float distance = Row(animRowNum).Distance();
    SwitchEffect(BoardTile(animRowNum, animTileNum), -1 < distance && distance < 8);
}

void TileAnimator::EnemyLaserH(int32_t animRowNum, int32_t animTileNum) {
    float distance = Row(animRowNum).Distance();
    Tile& tile = BoardTile(animRowNum, animTileNum);
    const bool inside = -1 < distance && distance < 10;
    SwitchEffect(tile, inside);
    // Before the camera is set up there is nothing to aim at.
    m_target1 = shared::CameraControl::mainCamGroup;
    if (!inside || !m_target1) return;
    engine::Transform& beam = *tile.AltAnimTransform;
    m_vector3_1 = m_target1->position() - beam.position();
    m_vector2_1 = engine::Vector2(m_vector3_1.z, m_vector3_1.y).normalized();
    float yaw = std::atan2(m_vector2_1.x, m_vector2_1.y) * degreesPerRadian - 180;
    engine::Vector3 angles = beam.localEulerAngles();
    beam.SetLocalEulerAngles(engine::Vector3(angles.x, yaw, angles.z));
}

}  // namespace game
