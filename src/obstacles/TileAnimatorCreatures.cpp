// The creatures and props that come to life once as the ball approaches:
// snakes, ghosts, skeletons, doors, Christmas cards and figures, the panda,
// the UFO, and the extending tile. Each shows its clip part within a window
// of distances, starts one clip once (one tile of a row per frame, through
// the row's IsPlayed) and puts the part back once the ball is past. The bat
// swarm starts particles instead, the level-9 obstacle climbs step by step,
// and the Christmas roller is a pacer. None of them finishes its entry.

#include <cstdint>
#include <limits>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/media/Animation.h"
#include "obstacles/ClipPlayerSteps.h"
#include "obstacles/RoutineSteps.h"
#include "obstacles/TileAnimator.h"
#include "scene_helpers/TransformUtilsPosition.h"
#include "tiles/Tile.h"

namespace game {

using namespace ClipPlayerSteps;
using namespace RoutineSteps;

namespace {

using A = TileAnimator::AnimType;

enum class Sound { None, AfterClip, BeforeClip };

// One creature's constants. Nothing happens from returnAt ahead; the part
// is shown while windowFrom < d < windowTo (windowTo <= returnAt); the clip
// starts while playFrom < d < playBelow; once d <= windowFrom, the part is
// put back while d < resetBelow.
struct Creature {
    float returnAt;
    float windowFrom;
    float windowTo;
    float playFrom;
    float playBelow;
    std::string_view clip;
    Sound sound;
    float resetBelow;
};

constexpr float showFrom = -5;
constexpr float anyDistance = -std::numeric_limits<float>::infinity();

constexpr Creature snake{20, showFrom, 20, anyDistance, 16, "snake", Sound::AfterClip, -8};
constexpr Creature frontSnake{16, showFrom, 16, anyDistance, 16, "snake", Sound::AfterClip, -8};
constexpr Creature coiledSnake{26, showFrom, 26, anyDistance, 25, "snake", Sound::AfterClip, -8};
// Its play distance lies beyond its window: it plays on its first frame in
// view.
constexpr Creature sideSnake{15, showFrom, 15, anyDistance, 16, "snake", Sound::AfterClip, -8};
constexpr Creature fourBlock{20, showFrom, 20, anyDistance, 16, "blocksRotate", Sound::None, -8};
constexpr Creature miracle{17, showFrom, 17, anyDistance, 8, "Sign", Sound::None, -8};
constexpr Creature tombstone{15, showFrom, 15, anyDistance, 10, "anim01", Sound::None, -15};
// The ghosts' windows close before their return distance.
constexpr Creature ghost{15, showFrom, 8, anyDistance, 7, "anim01", Sound::AfterClip, -14};
constexpr Creature sideGhost{15, showFrom, 13, anyDistance, 12, "anim01", Sound::AfterClip, -16};
constexpr Creature panda{17, showFrom, 17, 3, 17, "Take 001", Sound::BeforeClip, -6};
constexpr Creature ufo{15, showFrom, 15, 3, 8, "001", Sound::None, -18};

enum class Stage { Outside, Shown, Started };

// Show, play once, put back. With audioTest the sound plays only for a tile
// that has one and an audio player; without it Tile::PlaySound reports a
// missing sound itself.
Stage ShowPlayReset(int32_t animRowNum, int32_t animTileNum, const Creature& c, bool audioTest) {
    TileAnimator::AnimatedRow& row = TakeRow(animRowNum);
    float distance = TileAnimator::m_distanceCycle;
    if (distance >= c.returnAt) return Stage::Outside;
    if (c.windowFrom < distance) {
        if (distance >= c.windowTo) return Stage::Outside;
        Tile& tile = TileAnimator::BoardTile(animRowNum, animTileNum);
        engine::Ref<engine::Animation> animation = TakeClip(tile);
        Show(animation, true);
        if (!(c.playFrom < distance && Starts(row, animTileNum, distance, c.playBelow))) return Stage::Shown;
        bool sounds = c.sound != Sound::None && (!audioTest || (tile.HasAudio && tile.AudioPlayer));
        if (sounds && c.sound == Sound::BeforeClip) tile.PlaySound();
        animation->Play(c.clip);
        row.IsPlayed = true;
        if (sounds && c.sound == Sound::AfterClip) tile.PlaySound();
        return Stage::Started;
    }
    if (distance < c.resetBelow)
        TileAnimator::ResetAnimation(TakeClip(TileAnimator::BoardTile(animRowNum, animTileNum)), A::Riser);
    return Stage::Outside;
}

void ShowPlayReset(int32_t animRowNum, int32_t animTileNum, const Creature& c) {
    ShowPlayReset(animRowNum, animTileNum, c, false);
}

template <class Visit>
void ForEachExtendPart(Tile& tile, Visit visit) {
    for (const engine::Ref<engine::GameObject>& part : tile.extendPartices)
        if (part) visit(*part);
}

}  // namespace

void TileAnimator::EnemySkeleton(int32_t animRowNum, int32_t animTileNum, float showAnimMaxDist,
                                 float showAnimMinDis, float playAnimDis, float resetAnimDis) {
    const Creature skeleton{showAnimMaxDist, showAnimMinDis, showAnimMaxDist,  anyDistance,
                            playAnimDis,     "anim01",       Sound::AfterClip, resetAnimDis};
    ShowPlayReset(animRowNum, animTileNum, skeleton, true);
}

void TileAnimator::EnemyRetroSnaker01(int32_t animRowNum, int32_t animTileNum) {
    ShowPlayReset(animRowNum, animTileNum, snake);
}
void TileAnimator::EnemyRetroSnaker02(int32_t animRowNum, int32_t animTileNum) {
    ShowPlayReset(animRowNum, animTileNum, snake);
}
void TileAnimator::EnemySnakerWallRight(int32_t animRowNum, int32_t animTileNum) {
    ShowPlayReset(animRowNum, animTileNum, snake);
}
void TileAnimator::EnemySnakerFrontMove(int32_t animRowNum, int32_t animTileNum) {
    ShowPlayReset(animRowNum, animTileNum, frontSnake);
}
void TileAnimator::EnemySnakerCoiled01(int32_t animRowNum, int32_t animTileNum) {
    ShowPlayReset(animRowNum, animTileNum, coiledSnake);
}
void TileAnimator::EnemySnakerLeftMove(int32_t animRowNum, int32_t animTileNum) {
    ShowPlayReset(animRowNum, animTileNum, sideSnake);
}
void TileAnimator::EnemyRotateFourBlock(int32_t animRowNum, int32_t animTileNum) {
    ShowPlayReset(animRowNum, animTileNum, fourBlock);
}
void TileAnimator::EnemyMiracle(int32_t animRowNum, int32_t animTileNum) {
    ShowPlayReset(animRowNum, animTileNum, miracle);
}
void TileAnimator::EnemyTombstone(int32_t animRowNum, int32_t animTileNum) {
    ShowPlayReset(animRowNum, animTileNum, tombstone);
}
void TileAnimator::EnemyGhost(int32_t animRowNum, int32_t animTileNum) {
    ShowPlayReset(animRowNum, animTileNum, ghost);
}
void TileAnimator::EnemyGhostL(int32_t animRowNum, int32_t animTileNum) {
    ShowPlayReset(animRowNum, animTileNum, sideGhost);
}
void TileAnimator::EnemyGhostR(int32_t animRowNum, int32_t animTileNum) {
    ShowPlayReset(animRowNum, animTileNum, sideGhost);
}
void TileAnimator::AnimatorPanda(int32_t animRowNum, int32_t animTileNum) {
    ShowPlayReset(animRowNum, animTileNum, panda);
}

void TileAnimator::EnemyUFO(int32_t animRowNum, int32_t animTileNum) {
    constexpr float landBelow = 3;
    constexpr float landingShake = 0.4f;
    if (ShowPlayReset(animRowNum, animTileNum, ufo, false) != Stage::Shown) return;
    // The second latch passes only for a UFO whose clip started, and once.
    if (m_distanceCycle < landBelow && m_animatedRow->SecondCheck(animTileNum)) {
        BoardTile(animRowNum, animTileNum).PlaySound();
        ShakeCamera(landingShake, std::nullopt, false);
    }
}

void TileAnimator::AnimatorExtendTile(int32_t animRowNum, int32_t animTileNum, float dis1) {
    constexpr float returnAt = 5;
    constexpr float particlesOffBelow = -8;
    AnimatedRow& row = TakeRow(animRowNum);
    float distance = m_distanceCycle;
    if (distance >= returnAt) return;
    if (distance > 1) {
        // The part's object is never switched here, nor put back.
        Tile& tile = BoardTile(animRowNum, animTileNum);
        engine::Ref<engine::Animation> animation = TakeClip(tile);
        if (Starts(row, animTileNum, distance, dis1)) {
            tile.PlaySound();
            animation->Play("Take 001");
            row.IsPlayed = true;
        }
    } else if (0 < distance && distance < 1) {
        if (row.SecondCheck(animTileNum))
            ForEachExtendPart(BoardTile(animRowNum, animTileNum),
                              [](engine::GameObject& part) { part.SetActive(true); });
    } else if (distance < particlesOffBelow) {
        ForEachExtendPart(BoardTile(animRowNum, animTileNum),
                          [](engine::GameObject& part) { part.SetActive(false); });
    }
}

void TileAnimator::EnemyBatSwarm(int32_t animRowNum, int32_t animTileNum, float playAnimDis,
                                 float resetAnimDis) {
    AnimatedRow& row = TakeRow(animRowNum);
    float distance = m_distanceCycle;
    if (distance >= playAnimDis) return;
    if (resetAnimDis < distance) {
        // No IsPlayed: every swarm of a row starts in the same frame.
        if (row.FirstCheck(animTileNum)) {
            Tile& tile = BoardTile(animRowNum, animTileNum);
            PlayParticles(*tile.TileParticle);
            tile.PlaySound();
        }
    } else if (distance < resetAnimDis) {
        StopParticles(*BoardTile(animRowNum, animTileNum).TileParticle);
    }
}

void TileAnimator::EnemyLv9TakeBack(int32_t animRowNum, int32_t animTileNum) {
    constexpr float returnAt = 4;
    constexpr float top = 0.2f;
    constexpr float step = 0.15f;
    TakeRow(animRowNum);
    if (m_distanceCycle >= returnAt) return;
    m_target = BoardTile(animRowNum, animTileNum).AdditionTransform();
    // One step a frame, whatever the frame's length. Summed in float, the
    // eighth step from -1 ends just below the top, so a ninth runs.
    float z = m_target->localPosition().z;
    if (z < top) TransformUtils::SetZ(m_target, z + step, true);
}

void TileAnimator::ChristmasRollerAnim(int32_t animRowNum, int32_t animTileNum) {
    PacePacer(animRowNum, animTileNum, true, 0);
}

}  // namespace game
