// The player data module's tower balls are the colour-ball item of the
// inventory, so they live beside it rather than in the persistence layer.

#include "persistence/PlayerDataModule.h"
#include "state/PropUtil.h"

namespace game {

int PlayerDataModule::GetTowerLevelBall() const {
    return PropUtil::getPropCount(PropUtil::ID_PLAY_COLORBALL);
}
void PlayerDataModule::SetTowerLevelBall(int num) {
    PropUtil::Set_Play_Color_Ball(num);
}

}  // namespace game
