#pragma once
// The gems and crowns of a world as the level table gives them, and the
// colours of a world card's crown icons.

#include "engine/core/Vector.h"

namespace game::DiamondCrownUtil {

// The level's row's diamonds and crowns; 0 for a level without a row.
int GetDiamondsByWorld(int levelNumber);
int GetCrownsByWorld(int levelNumber);
// The gems a small level (1-based) of a world counts at most; 0 for a
// world or small level without a row.
int GetSmallDiamondsByWorld(int levelNumber, int smallLevel);
// The level's row has more than two crowns.
bool ifUseCrownInWorld(int levelNumber);
// The world's entry of the crown colour tables, else their default entry.
engine::Color GetCrownBackColorByWorld(int index);
engine::Color GetCrownFrontColorByWorld(int index);

}  // namespace game::DiamondCrownUtil
