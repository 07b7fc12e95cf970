// The board's cell queries, the follow camera's end heights and the
// steering's entry into the run.

#include "framework/QvTest.h"
#include "run/GameManager.h"
#include "scene_helpers/QvFixIphoneScreenScale.h"

namespace game {

bool GameManager::IsValidMapIndex(int rowIndex, int tileIndex) {
    return TileBoard.IsValid(rowIndex, tileIndex);
}

bool GameManager::TileIsNotNull(int rowIndex, int tileIndex) {
    return TileBoard.IsNotNull(rowIndex, tileIndex);
}

// The fixed end depth is the fallback both when visualType is below 1 and when no screen-scale
// instance exists.
float GameManager::GetCameraPosZEnd() {
    const auto test = QvTest::Instance();
    if (!test || test->visualType < 1) return CameraPosZEnd;
    const auto fix = QvFixIphoneScreenScale::Instance();
    return fix ? fix->getCameraPosZEnd() : CameraPosZEnd;
}

// Beyond CameraPosZEnd the height grows in proportion to posZ: 4 gives CameraPosYEnd itself, 6
// gives 1.5 times it.
float GameManager::GetCameraPosYEnd(float posZ) {
    const auto test = QvTest::Instance();
    if (test && test->visualType == 2 && posZ > CameraPosZEnd) return posZ * (0.25f * CameraPosYEnd);
    return CameraPosYEnd;
}

// Only sets the target; the ball moves towards it in UpdateBall.
void GameManager::OnInput(float worldPositionPressed) {
    if (!GameStarted || GameOver) return;
    if (const auto ball = TheBall()) ball->SetTargetHorizontalWorldXPos(worldPositionPressed);
}

}  // namespace game
