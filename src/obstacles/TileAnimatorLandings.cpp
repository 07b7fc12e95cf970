// The heavy obstacles whose motion ends in a landing: the pillar that sinks
// and comes back (its special form shakes, topples and turns the rows before
// it deadly), the pyramid whose steps pop out while its top lifts and lands,
// and the crusher that pounds in its cycle and spins its top.

#include <optional>
#include <string>

#include "engine/media/AudioSource.h"
#include "framework/Debuger.h"
#include "numeric/MathUtilsBounds.h"
#include "numeric/MathUtilsPercent.h"
#include "obstacles/DangerStrip.h"
#include "obstacles/RoutineSteps.h"
#include "obstacles/TileAnimator.h"
#include "scene_helpers/FloatAnim.h"
#include "scene_helpers/TransformUtilsPosition.h"
#include "services/bridge/DeviceQualityChecker.h"
#include "tiles/Tile.h"

namespace game {

using namespace RoutineSteps;

namespace {

constexpr float landingAhead = 15;

// The pillar's sink: its entry's offset. Set-up registers every pillar with
// its animation value; an entry without one is animated as for 0, said once.
float PillarOffset(TileAnimator::AnimatedRow& row, int32_t animTileNum) {
    if (row.HasNotOffset(animTileNum)) {
        Debuger::LogError("TLAN: ERROR: The pillar " + row[animTileNum].index.ToString() +
                          " has no offset; it is animated as for 0");
        row.SetOffset(animTileNum, 0);
    }
    return row.GetOffset(animTileNum);
}

void SetShadowScale(const engine::Ref<engine::Transform>& shadow, float scale) {
    shadow->SetLocalScale(engine::Vector3::one() * scale);
}

}  // namespace

void TileAnimator::RisePillar(int32_t animRowNum, int32_t animTileNum) {
    AnimatedRow& row = Row(animRowNum);
    float distance = row.Distance();
    if (distance > landingAhead) return;
    Tile& tile = BoardTile(animRowNum, animTileNum);
    if (tile.IsNeedRotation && !tile.IsAnimChild) GroundRotation(animRowNum, animTileNum);
    const float offset = PillarOffset(row, animTileNum);
    Progress down = ProgressOf(distance, 13, 3);
    if (down.Within()) {
        // The part keeps its set-up pose until the curve takes it below 0.
        float z = 4 - offset - 4 * FloatAnim::ImpactLate(down.value, 0.0125f);
        if (z < 0) TransformUtils::SetZ(tile.AnimTransform, z, true);
    } else if (down.past) {
        Progress back = ProgressOf(distance, 0.5f, -3.5f);
        if (!back.before) {
            float z = 4 * FloatAnim::Smooth(back.value, true, false) - offset;
            if (back.past || z >= 0) {
                TransformUtils::SetZ(tile.AnimTransform, 0, true);
                Complete(animTileNum);
            } else {
                TransformUtils::SetZ(tile.AnimTransform, z, true);
            }
        }
    }
    if (!row[animTileNum].altAnim.IsSpecialTrue()) return;
    Progress shake = ProgressOf(distance, 15, 5);
    if (shake.past) {
        // Only a pillar that shook: the second latch follows the first.
        if (row.SecondCheck(animTileNum)) {
            tile.SwitchAddition(false);
            tile.PlayAltSound();
            ShakeCamera(0.8f, std::nullopt, false);
            DangerStrip::Lay(row[animTileNum].index, 8, DangerType::Heat, DangerStrip::BackIndex::Source);
        }
    } else {
        if (row.FirstCheck(animTileNum)) tile.PlaySound();
        // Fifteen shakes across the band, growing to 0.075 either way.
        TransformUtils::SetX(tile.AnimTransform,
                             0.075f * FloatAnim::Smooth(shake.value, true, false) *
                                 FloatAnim::Wave(15 * shake.value, -1, 1, 0),
                             true);
    }
    float pan = GetPan(animRowNum, animTileNum, 3);
    tile.AudioPlayer->panStereo = pan;
    tile.AltAudioPlayer->panStereo = pan;
}

void TileAnimator::RisePyramid(int32_t animRowNum, int32_t animTileNum) {
    struct Build {
        float stepHeight;
        float shakeForce;
        float lift;
    };
    AnimatedRow& row = Row(animRowNum);
    float distance = row.Distance();
    if (distance > landingAhead) return;
    const MathUtils::Tri alternate = row[animTileNum].altAnim;
    const Build build = alternate.IsSpecialTrue() ? Build{0.25f, 1, 3}
                        : alternate.IsTrue()      ? Build{0.25f, 0.75f, 2}
                                                  : Build{0.1875f, 0.25f, 1.25f};
    Progress b = ProgressOf(distance, 10, 1);
    if (b.before) return;
    Tile& tile = BoardTile(animRowNum, animTileNum);
    const std::vector<engine::Ref<engine::Transform>>& parts = tile.AnimPartTransforms;
    const size_t n = parts.size();
    // Part 0 is the base and never moves.
    auto setSteps = [&](float height) {
        for (size_t k = 1; k < n; ++k) TransformUtils::SetY(parts[k], height, true);
    };
    if (b.past) {
        setSteps(build.stepHeight);
        TransformUtils::SetY(tile.AnimTransform, 0, true);
        tile.AltAnimTransform->SetLocalEulerAngles(engine::Vector3());
        tile.PlaySound();
        ShakeCamera(build.shakeForce, std::nullopt, false);
        Complete(animTileNum);
        return;
    }
    const float w = FloatAnim::PulseWeighted(b.value, 0.85f);
    TransformUtils::SetY(tile.AnimTransform, build.lift * w, true);
    tile.AltAnimTransform->SetLocalEulerAngles(engine::Vector3());
    const float popped = 1.3f * build.stepHeight;
    if (b.value < 0.4f) {
        // The steps pop out one after another.
        const float g = 1.0f / static_cast<float>(n - 1);
        for (size_t k = 1; k < n; ++k) {
            float f = static_cast<float>(k);
            TransformUtils::SetY(parts[k],
                                 popped * MathUtils::ToPercent01(b.value / 0.4f, g * f, g * (f + 1)), true);
        }
    } else if (b.value < 0.8f) {
        setSteps(MathUtils::FromPercent(MathUtils::ToPercent(b.value, 0.4f, 0.8f), popped, build.stepHeight));
    } else if (row.FirstCheck(animTileNum)) {
        setSteps(build.stepHeight);
    }
    if (DeviceQualityChecker::QualityIsHigh())
        SetShadowScale(tile.ShadowTransform, MathUtils::FromPercent(1 - w, 0.7f, 1));
}

void TileAnimator::RiseCrusher(int32_t animRowNum, int32_t animTileNum) {
    AnimatedRow& row = Row(animRowNum);
    if (row.Distance() > landingAhead) return;
    m_animOffset = row[animTileNum].altAnim.IsTrue() ? -0.6f : -0.1725f;
    m_distanceCycle = GetDistanceCycle(animRowNum, 12, m_animOffset);
    // -1 at the ground, +1 at the crest (phase 0.85): a slow climb and a
    // slam in the last 0.15 of the cycle.
    m_heightCycle = 2 * FloatAnim::PulseWeighted(m_distanceCycle, 0.85f) - 1;
    m_heightCycleClamped = MathUtils::Clamp01(m_heightCycle, m_wasBelow, m_wasAbove);
    m_newHeight = 2 * m_heightCycleClamped;
    Tile& tile = BoardTile(animRowNum, animTileNum);
    TransformUtils::SetY(tile.AnimTransform, m_newHeight, true);
    if (-0.25f <= m_heightCycle && m_heightCycle <= 1) {
        m_spinAmnt = FloatAnim::Pulse01(MathUtils::ToPercent(m_heightCycle, -0.25f, 1));
        if (row.JustSwitchedCycle(animTileNum, m_wasBelow) && m_heightCycleClamped <= 0) {
            // It has just reached the ground.
            tile.PlaySound();
            ShakeCamera(0.5f, animRowNum, false);
        } else {
            m_extension = 0.2f * m_heightCycleClamped;
            for (const engine::Ref<engine::Transform>& part : tile.AnimPartTransforms)
                TransformUtils::SetZ(part, m_extension, true);
        }
    } else {
        m_spinAmnt = 0.05f;
    }
    m_spinAmnt *= 1000;
    Spin(*tile.AltAnimTransform, m_spinAmnt);
    if (DeviceQualityChecker::QualityIsHigh()) {
        m_shadowPercent = 1 - m_heightCycleClamped;
        m_shadowScale = MathUtils::FromPercent(m_shadowPercent, 0.7f, 1);
        SetShadowScale(tile.ShadowTransform, m_shadowScale);
    }
}

}  // namespace game
