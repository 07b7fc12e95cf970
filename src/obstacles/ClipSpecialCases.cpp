// Two obstacles whose clip player is followed by steps of their own, staged
// by the entry's step counter (0 at registration): the cannon sounds once
// 10 rows ahead and fires once 5 rows ahead (second sound, a direct camera
// shake and the run's smoke); the fog stages the same way and only smokes.
// A row first met within 5 rows goes through both stages in one frame.

#include "obstacles/AnimDispatch.h"
#include "obstacles/TileAnimator.h"
#include "state/CameraControlShared.h"
#include "state/GameManagerShared.h"
#include "tiles/Tile.h"

namespace game {

namespace {

using A = TileTypes::AnimType;

constexpr float soundDistance = 10;
constexpr float fireDistance = 5;

// The run's smoke stays until the run's manager hides it at game over;
// without a run there is none to show.
void ShowSmoke() {
    if (shared::GameManager::thisScript) shared::GameManager::thisScript->ShowDapaoWu(true);
}

void FireCannon(int32_t animRowNum, int32_t animTileNum, int32_t /*setting*/) {
    TileAnimator::AnimatorPlay(animRowNum, animTileNum, 18, -3, 10, -15, "Take 001", false, A::TeslaSlider);
    float distance = TileAnimator::m_distanceCycle;
    TileAnimator::AnimatedTile& entry = TileAnimator::Row(animRowNum)[animTileNum];
    if (distance <= soundDistance && entry.GetRecordCount() == 0) {
        TileAnimator::BoardTile(animRowNum, animTileNum).PlaySound();
        entry.RecordCount();
    }
    if (distance <= fireDistance && entry.GetRecordCount() == 1) {
        TileAnimator::BoardTile(animRowNum, animTileNum).PlayAltSound();
        // Full strength at any distance: the shot is the camera's own event.
        shared::CameraControl::ShakeCamera(0.3f, true);
        ShowSmoke();
        entry.RecordCount();
    }
}

void SpreadFog(int32_t animRowNum, int32_t animTileNum, int32_t /*setting*/) {
    TileAnimator::NoAnimation(animRowNum, animTileNum, 18, -3, -10);
    float distance = TileAnimator::m_distanceCycle;
    TileAnimator::AnimatedTile& entry = TileAnimator::Row(animRowNum)[animTileNum];
    if (distance <= soundDistance && entry.GetRecordCount() == 0) entry.RecordCount();
    if (distance <= fireDistance && entry.GetRecordCount() == 1) {
        ShowSmoke();
        entry.RecordCount();
    }
}

}  // namespace

void AddClipSpecialCaseRows(AnimDispatch& table) {
    table.SetRoutine(A::Enemy_782_Level65_dapao, FireCannon);
    table.SetRoutine(A::Enemy_940_Level77_dawu, SpreadFog);
}

}  // namespace game
