// The obstacles the ball smashes through: the breakable block, which gives
// way while the ball's break power is on, and the red, blue and yellow gates,
// which give way to a ball of their colour. Each plays an entrance clip as
// its row comes near and breaks (vanishes with a burst, its sound, the ball's
// shock wave and a camera shake) on the frame in which the ball is on its
// row and column holding the right state. Whether the ball survives an
// obstacle it cannot break is the kill test's business, not this file's.
// The firework burst stands here too: a particle routine of three distances.

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/media/Animation.h"
#include "framework/Debuger.h"
#include "obstacles/ClipPlayerSteps.h"
#include "obstacles/RoutineSteps.h"
#include "obstacles/TileAnimator.h"
#include "state/BallShared.h"
#include "state/GameManagerShared.h"
#include "tiles/Tile.h"

namespace game {

using namespace RoutineSteps;

namespace {

using A = TileAnimator::AnimType;
using Colour = shared::Ball::ColorState;
using Check = void (*)(int32_t animRowNum, int32_t animTileNum, bool particle, bool sound);

// The ball's colour; a run without a ball has none.
Colour BallColour() {
    return shared::GameManager::theBall ? shared::GameManager::theBall->mColorState : Colour::Null;
}

void Entrance(int32_t animRowNum, int32_t animTileNum, float dis1, std::string_view name, Check check) {
    constexpr float returnAt = 13;
    constexpr float behind = -5;
    TileAnimator::AnimatedRow& row = TileAnimator::Row(animRowNum);
    float distance = row.Distance();
    if (distance >= returnAt) return;
    if (distance > behind) {
        Tile& tile = TileAnimator::BoardTile(animRowNum, animTileNum);
        const engine::Ref<engine::Animation>& animation = tile.newAnimTrasFromAnimation;
        if (ClipPlayerSteps::Starts(row, animTileNum, distance, dis1)) {
            if (animation) {
                animation->Play(name);
                ClipPlayerSteps::Show(animation, true);
            } else if (Debuger::EnableLog) {
                Debuger::LogError("TLAN: ERROR: The breakable obstacle " + tile.ToString() +
                                  " has no clip component; it makes no entrance");
            }
            row.IsPlayed = true;
        }
        check(animRowNum, animTileNum, true, true);
    } else if (distance < behind) {
        // Without a clip component there is nothing to put back.
        Tile& tile = TileAnimator::BoardTile(animRowNum, animTileNum);
        if (tile.newAnimTrasFromAnimation)
            TileAnimator::ResetAnimation(tile.newAnimTrasFromAnimation, A::Riser);
    }
}

// The break, for a ball that `holds` the obstacle's state; `trace` is the
// engine log's line of the burst (none for the breakable block).
void Break(int32_t animRowNum, int32_t animTileNum, bool particle, bool sound, bool holds,
           std::string_view trace) {
    constexpr float breakShake = 0.5f;
    float distance = TileAnimator::Row(animRowNum).Distance();
    // The ball is on the obstacle's row.
    if (distance > 0 || distance < -1) return;
    Tile& tile = TileAnimator::BoardTile(animRowNum, animTileNum);
    if (tile.TileIndex() != shared::Ball::TilePosition.x) return;
    if (!holds || tile.isBroken) return;
    tile.isBroken = true;
    if (tile.newAnimTrasFromAnimation) ClipPlayerSteps::Show(tile.newAnimTrasFromAnimation, false);
    if (particle) {
        if (tile.TileParticle) {
            PlayParticles(*tile.TileParticle);
        } else if (Debuger::EnableLog) {
            Debuger::LogError("TLAN: ERROR: The breakable obstacle " + tile.ToString() +
                              " has no burst particles; it breaks without them");
        }
        if (!trace.empty()) engine::Log::Info(trace);
    }
    if (sound) tile.PlaySound();
    if (shared::GameManager::theBall) shared::GameManager::theBall->ShowShockWave();
    TileAnimator::ShakeCamera(breakShake, std::nullopt, false);
}

}  // namespace

void TileAnimator::AnimatorDestroy(int32_t animRowNum, int32_t animTileNum, float dis1,
                                   std::string_view name) {
    Entrance(animRowNum, animTileNum, dis1, name, CheckBreak);
}
void TileAnimator::AnimatorDestroyColorRed(int32_t animRowNum, int32_t animTileNum, float dis1,
                                           std::string_view name) {
    Entrance(animRowNum, animTileNum, dis1, name, CheckRed);
}
void TileAnimator::AnimatorDestroyColorBlue(int32_t animRowNum, int32_t animTileNum, float dis1,
                                            std::string_view name) {
    Entrance(animRowNum, animTileNum, dis1, name, CheckBlue);
}
void TileAnimator::AnimatorDestroyColorYellow(int32_t animRowNum, int32_t animTileNum, float dis1,
                                              std::string_view name) {
    Entrance(animRowNum, animTileNum, dis1, name, CheckYellow);
}

void TileAnimator::CheckBreak(int32_t animRowNum, int32_t animTileNum, bool particle, bool sound) {
    Break(animRowNum, animTileNum, particle, sound, shared::Ball::breakEnable, {});
}
void TileAnimator::CheckRed(int32_t animRowNum, int32_t animTileNum, bool particle, bool sound) {
    Break(animRowNum, animTileNum, particle, sound, BallColour() == Colour::Red, "播放红色");
}
void TileAnimator::CheckBlue(int32_t animRowNum, int32_t animTileNum, bool particle, bool sound) {
    Break(animRowNum, animTileNum, particle, sound, BallColour() == Colour::Blue, "播放蓝色");
}
void TileAnimator::CheckYellow(int32_t animRowNum, int32_t animTileNum, bool particle, bool sound) {
    Break(animRowNum, animTileNum, particle, sound, BallColour() == Colour::Yellow, "播放黄色");
}

void TileAnimator::EnemyFireworks(int32_t animRowNum, int32_t animTileNum, float playAnimDis,
                                  float playSoundDis, float resetAnimDis) {
    AnimatedRow& row = Row(animRowNum);
    float distance = row.Distance();
    if (distance >= playAnimDis) return;
    if (playSoundDis < distance) {
        if (row.FirstCheck(animTileNum)) PlayParticles(*BoardTile(animRowNum, animTileNum).TileParticle);
    } else if (resetAnimDis < distance && distance < playSoundDis) {
        if (row.SecondCheck(animTileNum)) BoardTile(animRowNum, animTileNum).PlaySound();
    } else if (distance < resetAnimDis) {
        StopParticles(*BoardTile(animRowNum, animTileNum).TileParticle);
    }
}

}  // namespace game
