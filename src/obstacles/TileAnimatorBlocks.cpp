// The block obstacles: falling block rows that come down in two clips as the
// ball arrives, and single blocks that jump to their place with a burst of
// particles. Each works by four bands of its row's distance d, every one
// open at both ends: an early band (one shot on the entry's first latch), a
// near band (one shot on its second latch, then the end of the animation
// once d < -2), a far band in which the block is kept back on every frame,
// and the distances between, where nothing happens.

#include <cstdint>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/media/Animation.h"
#include "obstacles/ClipPlayerSteps.h"
#include "obstacles/RoutineSteps.h"
#include "obstacles/TileAnimator.h"
#include "tiles/Tile.h"

namespace game {

using namespace RoutineSteps;

namespace {

using A = TileAnimator::AnimType;

struct Bands {
    float earlyFrom, earlyTo;  // earlyFrom < d < earlyTo
    float nearFrom, nearTo;    // nearFrom < d < nearTo
    float farFrom;             // d > farFrom
};
constexpr float finishBelow = -2;

constexpr Bands fallingRow{11, 13, -5, 6, 14};
constexpr Bands blockInToOff{8, 10, -7, 8, 12};
constexpr Bands blockOffToIn{10, 12, -9, 10, 12};

// The block's own end: the particles stopped, the block put back and
// hidden, the entry finished.
void Finish(Tile& tile, int32_t animTileNum) {
    StopParticles(*tile.TileParticle);
    TileAnimator::ResetAnimation(tile.newAnimTrasFromAnimation, A::Riser);
    Complete(animTileNum);
}

// Whether the entry has been in its near band: only the near band asks the
// second latch, which always leaves the flag false.
bool WasNear(TileAnimator::AnimatedRow& row, int32_t animTileNum) {
    return row.GetCyclePure(animTileNum) == std::optional<bool>(false);
}

// The bands of both kinds of block; the early and near shots are theirs.
template <class Early, class Near>
void Animate(int32_t animRowNum, int32_t animTileNum, const Bands& bands, Early early, Near nearShot) {
    TileAnimator::AnimatedRow& row = TileAnimator::Row(animRowNum);
    float distance = row.Distance();
    if (bands.earlyFrom < distance && distance < bands.earlyTo) {
        if (row.FirstCheck(animTileNum)) early(TileAnimator::BoardTile(animRowNum, animTileNum));
    } else if (bands.nearFrom < distance && distance < bands.nearTo) {
        Tile& tile = TileAnimator::BoardTile(animRowNum, animTileNum);
        if (row.SecondCheck(animTileNum)) nearShot(tile);
        if (distance < finishBelow) Finish(tile, animTileNum);
    } else if (distance > bands.farFrom) {
        TileAnimator::ResetAnimation(
            TileAnimator::BoardTile(animRowNum, animTileNum).newAnimTrasFromAnimation, A::Riser);
    } else if (distance <= bands.nearFrom && WasNear(row, animTileNum)) {
        // A frame long enough to carry the row from above -2 past the near
        // band would otherwise leave the particles on and the entry
        // registered for good.
        Finish(TileAnimator::BoardTile(animRowNum, animTileNum), animTileNum);
    }
}

void FallingRow(int32_t animRowNum, int32_t animTileNum, bool showsAgain) {
    Animate(
        animRowNum, animTileNum, fallingRow,
        [](Tile& tile) {
            ClipPlayerSteps::Show(tile.newAnimTrasFromAnimation, true);
            tile.newAnimTrasFromAnimation->Play("DownPartOne");
            tile.PlaySound();
        },
        [showsAgain](Tile& tile) {
            if (showsAgain) ClipPlayerSteps::Show(tile.newAnimTrasFromAnimation, true);
            tile.newAnimTrasFromAnimation->Play("DownPartTwo");
            PlayParticles(*tile.TileParticle);
            tile.PlayAltSound();
        });
}

void SingleBlock(int32_t animRowNum, int32_t animTileNum, const Bands& bands) {
    Animate(
        animRowNum, animTileNum, bands, [](Tile& tile) { tile.PlaySound(); },
        [](Tile& tile) {
            ClipPlayerSteps::Show(tile.newAnimTrasFromAnimation, true);
            tile.newAnimTrasFromAnimation->transform()->SetLocalPosition(engine::Vector3(0, 0, -50));
            PlayParticles(*tile.TileParticle);
        });
}

}  // namespace

void TileAnimator::TetrisDownOneLine01(int32_t animRowNum, int32_t animTileNum) {
    FallingRow(animRowNum, animTileNum, false);
}
void TileAnimator::TetrisDownOneLine02(int32_t animRowNum, int32_t animTileNum) {
    FallingRow(animRowNum, animTileNum, false);
}
void TileAnimator::TetrisDownOneLine03(int32_t animRowNum, int32_t animTileNum) {
    FallingRow(animRowNum, animTileNum, false);
}
void TileAnimator::TetrisDownOneLine04(int32_t animRowNum, int32_t animTileNum) {
    FallingRow(animRowNum, animTileNum, false);
}
void TileAnimator::TetrisDownOneLine05(int32_t animRowNum, int32_t animTileNum) {
    FallingRow(animRowNum, animTileNum, false);
}
void TileAnimator::TetrisDownOneLine06(int32_t animRowNum, int32_t animTileNum) {
    FallingRow(animRowNum, animTileNum, false);
}
void TileAnimator::TetrisDownOneLine07(int32_t animRowNum, int32_t animTileNum) {
    FallingRow(animRowNum, animTileNum, false);
}
// Its block may have been hidden since the first clip: it is shown again.
void TileAnimator::TetrisDownOneLine08(int32_t animRowNum, int32_t animTileNum) {
    FallingRow(animRowNum, animTileNum, true);
}

void TileAnimator::OneBlockInToOff(int32_t animRowNum, int32_t animTileNum) {
    SingleBlock(animRowNum, animTileNum, blockInToOff);
}
void TileAnimator::OneBlockOffToInD(int32_t animRowNum, int32_t animTileNum) {
    SingleBlock(animRowNum, animTileNum, blockOffToIn);
}

}  // namespace game
