#pragma once
// One level of the menus: the colours, font size and name text of its card,
// its type, difficulty and the language it is hidden in. The launcher builds
// one per row of the level attribute table into ViewPool::m_worlds at start
// (GameLaunger::RefreshLevelData); the world selection (SelectView) names
// this type as its own WorldNode, and the menus find a level's node through
// the lookups of ExtendedView.

#include <memory>
#include <optional>
#include <vector>

#include "config/LanguageType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"

namespace game {

// The colours of a level card's title.
struct SkinColors {
    engine::Color m_levelName = engine::Color::white();
    engine::Color m_levelNameDisabled = engine::Color::grey();
    engine::Color m_levelNameEffect = engine::Color::white();
    engine::Color m_levelNameEffectDisabled = engine::Color::black();
    engine::Color m_wroldFront = engine::Color::grey();
};

struct SkinFonts {
    int m_levelNameFontSize = 70;
    // The text id of the level's name.
    int m_levelNameLanguageID = 511;
};

enum class LevelType { LEVEL_MAIN = 0, LEVEL_REWARD = 1, LEVEL_HIDE_LIST = 2 };
enum class LevelDifficulty { ONE = 1, TWO = 2, THREE = 3, FOUR = 4, FIVE = 5, Six = 6 };

struct WorldNode {
    int m_levelNumber = 1;
    std::shared_ptr<SkinColors> m_skinColors;
    std::shared_ptr<SkinFonts> m_skinFonts;
    LevelType m_levelType = LevelType::LEVEL_MAIN;
    LevelDifficulty m_LevelDifficulty = LevelDifficulty::ONE;
    // Normal: hidden in no language.
    LanguageType m_HideLanguage = LanguageType::Normal;
    // The sub-levels of a reward level; nothing fills it, so it stays absent.
    std::optional<std::vector<int>> m_childLevNums;
    // The level's menu card, set by the main menu.
    engine::Ref<engine::GameObject> m_obj;
};

}  // namespace game
