// The obstacles that turn, swing or slide: the wind turbine, the hammer and
// the slashers that keep time with the music, the gyroscope, the pendulum
// and the stakes that play their clip once, and the pacer that sweeps a
// slider (and rolls a roller) across the track.

#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/media/Animation.h"
#include "framework/Debuger.h"
#include "level/LevelDesigner.h"
#include "obstacles/ClipPlayerSteps.h"
#include "obstacles/RoutineSteps.h"
#include "obstacles/TileAnimator.h"
#include "scene_helpers/FloatAnim.h"
#include "scene_helpers/TransformUtilsPosition.h"
#include "tiles/Tile.h"
#include "track/SmartBoard.h"

namespace game {

using namespace RoutineSteps;

namespace {

constexpr std::string_view swingClip = "Take 001";

// The clip windows of the pendulum and the stakes: nothing from 15 rows
// ahead; shown (and for the pendulum played) while -5 < d < 15.
constexpr float swingAhead = 15;
constexpr float swingBehind = -5;

}  // namespace

void TileAnimator::SpinTurbine(int32_t animRowNum, int32_t animTileNum) {
    constexpr float idleSpeed = 55;
    constexpr float fullSpeed = 1100;
    constexpr float bladesIn = -0.5f;
    AnimatedRow& row = Row(animRowNum);
    Progress p = ProgressOf(row.Distance(), 10, 3);
    Tile& tile = BoardTile(animRowNum, animTileNum);
    float speed = idleSpeed;
    if (p.past) {
        if (row.FirstCheck(animTileNum))
            for (const engine::Ref<engine::Transform>& blade : tile.AnimPartTransforms)
                TransformUtils::SetZ(blade, bladesIn, true);
        speed = fullSpeed;
    } else if (!p.before) {
        float s = FloatAnim::Smooth(p.value, true, false);
        for (const engine::Ref<engine::Transform>& blade : tile.AnimPartTransforms)
            TransformUtils::SetZ(blade, bladesIn * s, true);
        speed = fullSpeed * s;
    }
    Spin(*tile.AnimTransform, speed);
}

void TileAnimator::PoundHammer(int32_t animRowNum, int32_t animTileNum) {
    constexpr float swing = 146;
    AnimatedRow& row = Row(animRowNum);
    float c =
        GetDistanceCycle(animRowNum, LevelDesigner::BeatLength(), row[animTileNum].altAnim.IsTrue() ? 6 : 7);
    float a = std::fmod(c, 0.5f);
    // Up with an eased start, down with an eased end, power 3 both ways.
    float h =
        c < 0.5f ? FloatAnim::Smooth(2 * a, true, false, 3) : FloatAnim::Smooth(1 - 2 * a, false, true, 3);
    Tile& tile = BoardTile(animRowNum, animTileNum);
    tile.AnimTransform->SetLocalEulerAngles(engine::Vector3(0, 0, swing * h));
    // At the top of the swing and at the bottom.
    if (row.JustSwitchedCycle(animTileNum, c >= 0.5f)) {
        tile.PlaySound();
        ShakeCamera(0.5f, animRowNum, false);
    }
}

void TileAnimator::SpinSpinner(int32_t animRowNum, int32_t animTileNum, float animPeriod, float animOffset,
                               float /*soundVolume*/) {
    AnimatedRow& row = Row(animRowNum);
    bool alternate = row[animTileNum].altAnim.IsTrue();
    float c = GetDistanceCycle(animRowNum, animPeriod, alternate ? animOffset + 1 : animOffset);
    Tile& tile = BoardTile(animRowNum, animTileNum);
    if (row.JustSwitchedCycle(animTileNum, c > 0.75f || c < 0.25f)) tile.PlaySound();
    float s = FloatAnim::SteppedWave01(c, 2);
    tile.AnimTransform->SetLocalEulerAngles(engine::Vector3(0, alternate ? 360 * s : -360 * s, 0));
}

void TileAnimator::SpinSlasher(int32_t animRowNum, int32_t animTileNum) {
    SpinSpinner(animRowNum, animTileNum, 4, 0, 1);
}

void TileAnimator::SpinSlasherMini(int32_t animRowNum, int32_t animTileNum) {
    SpinSpinner(animRowNum, animTileNum, 4, 0, 1);
}

void TileAnimator::SpinGyroscope(int32_t animRowNum, int32_t animTileNum) {
    ClipPlayerSteps::TakeRow(animRowNum);
    float distance = m_distanceCycle;
    if (distance >= 18.2f || distance <= -5) return;
    Tile& tile = BoardTile(animRowNum, animTileNum);
    if (!tile.AnimTransform) return;
    float speed = distance > 0 ? 180.0f : 720.0f;
    float sign = tile.direction == Direction::Left ? 1.0f : -1.0f;
    Spin(*tile.AnimTransform, speed * sign);
}

void TileAnimator::AnimatorPendulum(int32_t animRowNum, int32_t animTileNum, bool /*left*/) {
    AnimatedRow& row = ClipPlayerSteps::TakeRow(animRowNum);
    float distance = m_distanceCycle;
    if (distance >= swingAhead) return;
    Tile& tile = BoardTile(animRowNum, animTileNum);
    engine::Ref<engine::Animation> animation = ClipPlayerSteps::TakeClip(tile);
    if (distance <= swingBehind) {
        ResetAnimation(animation, AnimType::Riser);
        return;
    }
    // One pendulum of the row starts per frame; the latch is asked last.
    if (3 < distance && distance < 12.5f && !row.IsPlayed && row.FirstCheck(animTileNum)) {
        tile.PlaySound();
        animation->Play(swingClip);
        ClipPlayerSteps::Show(animation, true);
        row.IsPlayed = true;
    } else if (distance < 3 && row.SecondCheck(animTileNum)) {
        // Only a pendulum that started: the second latch follows the first.
        tile.PlaySound();
        ShakeCamera(0.4f, std::nullopt, false);
    }
}

void TileAnimator::AnimatorStakes(int32_t animRowNum, int32_t animTileNum, bool /*left*/) {
    constexpr float resetBehind = -8;
    AnimatedRow& row = ClipPlayerSteps::TakeRow(animRowNum);
    float distance = m_distanceCycle;
    if (distance >= swingAhead) return;
    Tile& tile = BoardTile(animRowNum, animTileNum);
    if (distance > swingBehind) {
        engine::Ref<engine::Animation> animation = ClipPlayerSteps::TakeClip(tile);
        ClipPlayerSteps::Show(animation, true);
        if (3 < distance && distance < 6.5f && !row.IsPlayed && row.FirstCheck(animTileNum)) {
            tile.PlaySound();
            animation->Play(swingClip);
            row.IsPlayed = true;
        }
    } else if (distance < resetBehind) {
        ResetAnimation(ClipPlayerSteps::TakeClip(tile), AnimType::Riser);
    }
}

void TileAnimator::PacePacer(int32_t animRowNum, int32_t animTileNum, bool roll, float animOffset) {
    // One back-and-forth every 20 rows around the track's middle.
    constexpr float rowsPerSweep = 20;
    constexpr float middle = 2.5f;
    constexpr float reach = 2;
    constexpr float rollAngle = 180;
    AnimatedRow& row = Row(animRowNum);
    const AnimatedTile& entry = row[animTileNum];
    MathUtils::IntTrio index = entry.index;
    bool facesLeft = entry.animDir == Direction::Left;
    if (row.HasNotOffset(animTileNum)) {
        // The start phase by column, mirrored for a pacer facing left.
        constexpr float startPhases[] = {-0.2f, -0.1f, 0, 0.1f, 0.2f};
        int32_t column = facesLeft ? 4 - index.z : index.z;
        float phase = 0;
        if (column >= 0 && column <= 4) {
            phase = startPhases[column];
        } else if (Debuger::EnableLog) {
            Debuger::LogError("TLAN: ERROR: Received unexpected tileIndex of " + std::to_string(column) +
                              " for animated row number " + std::to_string(index.x) + " " +
                              std::to_string(index.y));
        }
        row.SetOffset(animTileNum, phase);
    }
    float x = row.Distance() / rowsPerSweep - row.GetOffset(animTileNum) + animOffset;
    if (facesLeft) x = 1 - x;
    float w = FloatAnim::Wave11(x);
    if (SmartBoard::TileBoard.IsInvalid(index)) {
        if (Debuger::EnableLog)
            Debuger::LogWarning("TLAN: ERROR: Invalid slider tile " + index.ToString() + " (" +
                                std::to_string(animRowNum) + ", " + std::to_string(animTileNum) + ")");
        Complete(animTileNum);
        return;
    }
    Tile& tile = BoardTile(animRowNum, animTileNum);
    TransformUtils::SetX(tile.SliderTransform, middle - reach * w, false);
    if (roll) tile.AltAnimTransform->SetLocalEulerAngles(engine::Vector3(0, 0, rollAngle * w));
}

}  // namespace game
