// What the animation routines share: their board tile, camera shakes, pan
// and volume, putting a clip part back and the periodic phase, and the pause
// of the tiles' clips.

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/Text.h"
#include "framework/Debuger.h"
#include "numeric/MathUtilsBounds.h"
#include "numeric/MathUtilsPercent.h"
#include "obstacles/TileAnimator.h"
#include "scene_helpers/FloatAnim.h"
#include "state/CameraControlShared.h"
#include "state/GameManagerShared.h"
#include "tiles/Tile.h"

namespace game {

// Finds the tile through the board index kept in the row's entry, since the row and tile numbers
// address the animated rows and not the board. A missing tile throws, so callers use the reference
// without a test.
Tile& TileAnimator::BoardTile(int32_t animRowNum, int32_t animTileNum) {
    MathUtils::IntTrio index = Row(animRowNum)[animTileNum].index;
    Tile* boardTile = TileAt(index);
    if (!boardTile) throw std::runtime_error("TLAN: the board holds no tile at " + index.ToString());
    return *boardTile;
}

void TileAnimator::ShakeCamera(float shakeForceMax, std::optional<int32_t> animRowNum, bool postEffect) {
    float force = shakeForceMax;
    // With a row given, the force fades evenly with the distance on either side of the ball: 0.5
    // at 5 rows becomes 0.5 * (1 - 5/20) = 0.375. From 20 rows on it is zero or negative, and the
    // test below drops the shake.
    if (animRowNum) force *= 1.0f - std::fabs(Row(*animRowNum).Distance()) / 20.0f;
    if (force > 0) shared::CameraControl::ShakeCamera(FloatAnim::Smooth(force, true, false), postEffect);
}

// The sideways offset of the moving part from the ball, as -1 to 1: with a panRange of 3, an
// offset of 1.5 gives 0.5 and one of 6 is held at 1. panRange must be above zero, and the tile
// needs its AnimTransform.
float TileAnimator::GetPan(int32_t animRowNum, int32_t animTileNum, float panRange) {
    float offset = BoardTile(animRowNum, animTileNum).AnimTransform->position().x - BallPos.x;
    return MathUtils::Clamp(offset, -panRange, panRange) / panRange;
}

float TileAnimator::GetVolume(int32_t /*animRowNum*/, int32_t /*animTileNum*/, float distance,
                              float distanceMin, float distanceMax) {
    // The far bound goes first, so the volume is 1 at distanceMin and falls to 0 at distanceMax.
    return MathUtils::ToPercent01(distance, distanceMax, distanceMin);
}

// The order within a pair doesn't matter, but both types must be matched: (A, A) does not fit (A,
// B).
bool TileAnimator::AnimsCanCombine(AnimType firstTestType, AnimType secondTestType, AnimType firstTargetType,
                                   AnimType secondTargetType) {
    return (firstTestType == firstTargetType && secondTestType == secondTargetType) ||
           (firstTestType == secondTargetType && secondTestType == firstTargetType);
}

void TileAnimator::ResetAnimation(const engine::Ref<engine::Animation>& anim, AnimType animType) {
    // This one type keeps its local position and is only switched off.
    if (animType != AnimType::EnemyLv32Cannon) anim->transform()->SetLocalPosition(engine::Vector3());
    anim->gameObject()->SetActive(false);
}

// The phase climbs from 0 to 1 as the distance falls, once per two periods. With period 12 and no
// offset, distance 6 gives 0.75, 0 gives 1 and -6 gives 0.25. An animOffset of 1 shifts the cycle
// by one period of rows. period must not be zero.
float TileAnimator::GetDistanceCycle(int32_t animRowNum, float period, float animOffset) {
    float cycle = (Row(animRowNum).Distance() - period * animOffset) / period;
    float phase = cycle / 2.0f;
    if (phase >= 0) return 1.0f - (phase - std::floor(phase));
    return std::ceil(phase) - phase;
}

void TileAnimator::PauseClips(engine::Animation& animation, bool isPause) {
    auto remembered = std::find_if(pausedClips.begin(), pausedClips.end(), [&](const PausedClip& clip) {
        return clip.animation.get() == &animation;
    });
    std::span<engine::AnimationState> states = animation.states();
    if (isPause) {
        // A clip paused twice (two entries of one tile, or two pauses) keeps
        // the speeds of the first.
        if (remembered != pausedClips.end()) return;
        PausedClip clip{engine::Ref<engine::Animation>(&animation), {}};
        for (engine::AnimationState& state : states) {
            // Saved before it is zeroed, and in the order of the states, because resuming pairs
            // speeds with states by position.
            clip.speeds.push_back(state.speed);
            state.speed = 0;
        }
        pausedClips.push_back(std::move(clip));
        return;
    }
    // Resuming a clip that was never paused leaves its speeds alone.
    if (remembered == pausedClips.end()) return;
    for (size_t i = 0; i < states.size() && i < remembered->speeds.size(); ++i)
        states[i].speed = remembered->speeds[i];
    // Forgetting the entry lets the next pause record the speeds afresh.
    pausedClips.erase(remembered);
}

void TileAnimator::AnimationPause(bool isPause) {
    // Each tile is handled in its own error frame: a failure is logged with
    // the step reached and the context, and the next tile still pauses.
    int step = 0;
    // Declared outside the try so that the handler can still report them.
    MathUtils::IntTrio index;
    int32_t rowNum = 0;
    int32_t tileNum = 0;
    if (animatedRows.Length() == 0) return;
    step = 1;
    for (rowNum = 0; rowNum < animatedRows.Length(); ++rowNum) {
        step = 2;
        AnimatedRow& row = Row(rowNum);
        if (row.IsEmpty()) continue;
        step = 3;
        for (tileNum = 0; tileNum < row.Length(); ++tileNum) {
            try {
                step = 4;
                index = row[tileNum].index;
                Tile* boardTile = TileAt(index);
                // TileAt is used here rather than BoardTile, so an entry without a tile is passed
                // over instead of raising an error.
                if (boardTile && boardTile->newAnimTrasFromAnimation) {
                    step = 5;
                    PauseClips(*boardTile->newAnimTrasFromAnimation, isPause);
                }
                step = 6;
            } catch (const std::exception& failure) {
                Debuger::LogError("==>TileAnimator.AnimationPause==>" + std::to_string(step) +
                                  "==>isPause:" + engine::text::FormatBool(isPause) +
                                  "==>IntTrio:" + index.ToString() + "==>animatedRows[" +
                                  std::to_string(rowNum) + "][" + std::to_string(tileNum) + "]==>worldNum:" +
                                  std::to_string(shared::GameManager::WorldNum()) + "==>" + failure.what());
            }
        }
    }
}

}  // namespace game
