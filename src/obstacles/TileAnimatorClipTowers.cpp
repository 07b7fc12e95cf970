// The towers and hammers whose motion is a prepared clip of the tile's clip
// component: the leaning riser, the leaning tower, the enemy tower, the
// collapsing tower and the two falling hammers. The routine decides when the
// clip part is shown, when its clip starts (once per registration, one tile
// per row and frame), when a hammer's landing is heard and felt, and when the
// part is put back behind the ball. None finishes; none restarts its clip
// after a resume in place.

#include <string_view>

#include "engine/media/Animation.h"
#include "obstacles/ClipPlayerSteps.h"
#include "obstacles/TileAnimator.h"
#include "tiles/Tile.h"

namespace game {

namespace {

struct ClipTower {
    // Nothing at or beyond this distance.
    float ahead;
    // The ground turns in first (unless the tile is an animation child).
    bool turnsGround;
    // The clip starts while startAbove < d < startBelow.
    float startAbove;
    float startBelow;
    std::string_view clip;
    // The tile's sound as the clip starts.
    bool soundsAtStart;
    // Below 3 rows, after the start: the sound and a shake.
    bool lands;
    // The part is put back while d is below this.
    float resetBehind;
};

// The part is shown until the ball is this far past the row.
constexpr float shownBehind = -5;

constexpr ClipTower leaningRiser{20, true, shownBehind, 20, "Restore", false, false, -8};
constexpr ClipTower leaningTower{14, true, shownBehind, 14, "enemyTower_UP", false, false, -8};
constexpr ClipTower enemyTower{17, false, shownBehind, 8, "enemyTower", true, false, -8};
constexpr ClipTower collapseTower{12, false, shownBehind, 12, "enemyTower_down", false, false, -10};
constexpr ClipTower fallHammerL{15, false, 3, 15, "HammerTower", false, true, -8};
constexpr ClipTower fallHammerR{15, false, 3, 15, "HammerTower_R", false, true, -8};

void PlayClipTower(int32_t animRowNum, int32_t animTileNum, const ClipTower& tower) {
    using ClipPlayerSteps::Starts;
    using ClipPlayerSteps::TakeClip;
    TileAnimator::AnimatedRow& row = ClipPlayerSteps::TakeRow(animRowNum);
    const float distance = TileAnimator::m_distanceCycle;
    if (distance >= tower.ahead) return;
    Tile& tile = TileAnimator::BoardTile(animRowNum, animTileNum);
    if (tower.turnsGround && !tile.IsAnimChild) TileAnimator::GroundRotation(animRowNum, animTileNum);
    if (distance > shownBehind) {
        engine::Ref<engine::Animation> animation = TakeClip(tile);
        ClipPlayerSteps::Show(animation, true);
        if (tower.startAbove < distance && Starts(row, animTileNum, distance, tower.startBelow)) {
            animation->Play(tower.clip);
            row.IsPlayed = true;
            if (tower.soundsAtStart) tile.PlaySound();
        } else if (tower.lands && distance < 3 && row.SecondCheck(animTileNum)) {
            // Only a hammer that started: the second latch follows the first.
            tile.PlaySound();
            TileAnimator::ShakeCamera(0.4f, std::nullopt, false);
        }
    } else if (distance < tower.resetBehind) {
        TileAnimator::ResetAnimation(TakeClip(tile), TileAnimator::AnimType::Riser);
    }
}

}  // namespace

void TileAnimator::LeaningRiser(int32_t animRowNum, int32_t animTileNum) {
    PlayClipTower(animRowNum, animTileNum, leaningRiser);
}

void TileAnimator::LeaningTower(int32_t animRowNum, int32_t animTileNum) {
    PlayClipTower(animRowNum, animTileNum, leaningTower);
}

void TileAnimator::EnemyTower(int32_t animRowNum, int32_t animTileNum) {
    PlayClipTower(animRowNum, animTileNum, enemyTower);
}

void TileAnimator::CollapseTower(int32_t animRowNum, int32_t animTileNum) {
    PlayClipTower(animRowNum, animTileNum, collapseTower);
}

void TileAnimator::FallHammerL(int32_t animRowNum, int32_t animTileNum) {
    PlayClipTower(animRowNum, animTileNum, fallHammerL);
}

void TileAnimator::FallHammerR(int32_t animRowNum, int32_t animTileNum) {
    PlayClipTower(animRowNum, animTileNum, fallHammerR);
}

}  // namespace game
