/*
 * Answers questions about a world's gems and crowns from two sources: the level table for totals,
 * and LevelDesigner for small levels and crown colours. Counts fall back to 0 and colours to a
 * default entry, so callers need no check of their own.
 */
#include "screens/store/DiamondCrownUtil.h"

#include "config/LocalModelManager.h"
#include "framework/Singleton.h"
#include "level/LevelDesigner.h"

namespace game::DiamondCrownUtil {

namespace {
const Levels_levelTable* Row(int levelNumber) {
    return Singleton<LocalModelManager>::GetSingleton().GetLevels_levelTableModelInstance().GetElementById(
        levelNumber);
}

// The fallback sits under key -1, so each colour table passed here needs an entry there.
engine::Color Entry(LevelDesigner::ColorTable& table, int world) {
    return table.ContainsKey(world) ? table.Item(world) : table.Item(-1);
}
}  // namespace

int GetDiamondsByWorld(int levelNumber) {
    const auto* row = Row(levelNumber);
    return row ? row->diamonds : 0;
}

int GetCrownsByWorld(int levelNumber) {
    const auto* row = Row(levelNumber);
    return row ? row->crowns : 0;
}

int GetSmallDiamondsByWorld(int levelNumber, int smallLevel) {
    auto& table = LevelDesigner::SmallLevel();
    if (!table.ContainsKey(levelNumber)) return 0;
    const auto& levels = table[levelNumber];
    // The number is 1-based: with 12 small levels, 12 reads index 11, while 0 and 13 give 0.
    if (smallLevel < 1 || smallLevel > static_cast<int>(levels.size())) return 0;
    return levels[static_cast<size_t>(smallLevel - 1)].MaxDiam;
}

bool ifUseCrownInWorld(int levelNumber) {
    // Three crowns pass and two do not; a level without a row counts 0 and so fails.
    return GetCrownsByWorld(levelNumber) > 2;
}

engine::Color GetCrownBackColorByWorld(int index) {
    return Entry(LevelDesigner::crownBackData(), index);
}

engine::Color GetCrownFrontColorByWorld(int index) {
    return Entry(LevelDesigner::crownFrontData(), index);
}

}  // namespace game::DiamondCrownUtil
