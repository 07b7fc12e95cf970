// The world-node list and the colour texts of the level attribute table.

#include <stdexcept>
#include <string>

#include "config/LocalModelManager.h"
#include "engine/core/Mathf.h"
#include "framework/Debuger.h"
#include "framework/QvLog.h"
#include "framework/Singleton.h"
#include "framework/StringBuffer.h"
#include "launcher/GameLaunger.h"
#include "numeric/HexColor.h"
#include "state/WorldNode.h"

namespace game {

namespace {

// The colour of a table text; a text that is no colour is logged and leaves
// the field as it is.
void ReadColour(engine::Color& field, std::string_view text, int level, const char* column) {
    // The field is assigned only once HexToColor has returned, so a throw leaves its earlier value
    // whole. Other kinds of exception are not caught here and would end the rebuild.
    try {
        field = GameLaunger::HexToColor(text);
    } catch (const std::invalid_argument&) {
        Debuger::LogError("RefreshLevelData: level " + std::to_string(level) + " has no colour in column " +
                          column + " (\"" + std::string(text) + "\"); the default colour stays");
    }
}
}  // namespace

// Turns the empty result of ColorOfHexText into an exception, which ReadColour relies on to tell a
// bad text from a colour.
engine::Color GameLaunger::HexToColor(std::string_view hex) {
    if (auto color = ColorOfHexText(hex)) return *color;
    throw std::invalid_argument("a colour needs eight hex digits");
}

// A channel of 0.5 gives 127.5, which rounds to 128 and is written "80"; 1.2 gives 306, is cut to
// 255 and becomes "FF". The channels follow in the order HexToColor reads them.
std::string GameLaunger::ColorToHex(engine::Color color) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (float channel : {color.r, color.g, color.b, color.a}) {
        int value = engine::Mathf::RoundToInt(channel * 255.0f);
        // The cut to 0..255 has to come before the digits are picked: a larger value shifted by 4
        // would index past the sixteen entries of kDigits.
        value = value < 0 ? 0 : (value > 255 ? 255 : value);
        text += kDigits[value >> 4];
        text += kDigits[value & 15];
    }
    return text;
}

// Needs m_viewPool to be set and the config tables to be loaded. Without a pool it logs and
// returns.
void GameLaunger::RefreshLevelData() {
    if (!m_viewPool) {
        Debuger::LogError("GameLaunger: no view pool to hold the world nodes");
        return;
    }
    const auto& rows =
        Singleton<LocalModelManager>::GetSingleton().GetLevels_LevelAttributeModelInstance().GetAllElements();
    if (QvLog::LOG_WORLD_COUNT)
        Debuger::LogError(StringBuffer::GetColorStringOfRed("RefreshLevelData()共有" +
                                                            std::to_string(rows.size()) + "个关"));
    auto& worlds = m_viewPool->m_worlds;
    // Emptied first, so that a second call replaces the list instead of appending every level
    // again.
    worlds.clear();
    int index = 0;
    for (const auto& row : rows) {
        // Counts from 1 and serves the log line alone; the node takes its number from row.level,
        // which need not be the same.
        ++index;
        auto node = std::make_shared<WorldNode>();
        if (QvLog::LOG_WORLD_COUNT)
            Debuger::LogError("index  =" + std::to_string(index) + "关" + std::to_string(row.level) + " : " +
                              std::to_string(row.LanguageID));
        node->m_levelNumber = row.level;
        auto colors = std::make_shared<SkinColors>();
        // A bad colour costs only its own field: the row still gets its node, so the list keeps
        // one entry per table row.
        ReadColour(colors->m_levelName, row.levelName, row.level, "levelName");
        ReadColour(colors->m_levelNameDisabled, row.Disabled, row.level, "Disabled");
        ReadColour(colors->m_levelNameEffect, row.levelNameEffect, row.level, "levelNameEffect");
        ReadColour(colors->m_levelNameEffectDisabled, row.EffectDisabled, row.level, "EffectDisabled");
        ReadColour(colors->m_wroldFront, row.wroldFront, row.level, "wroldFront");
        node->m_skinColors = colors;
        auto fonts = std::make_shared<SkinFonts>();
        fonts->m_levelNameFontSize = row.FontSize;
        fonts->m_levelNameLanguageID = row.LanguageID;
        node->m_skinFonts = fonts;
        // The table's numbers are cast straight to the enums with no range check, so changing the
        // values of LevelType, LevelDifficulty or LanguageType changes what existing rows mean.
        node->m_levelType = static_cast<LevelType>(row.levelType);
        node->m_LevelDifficulty = static_cast<LevelDifficulty>(row.LevelDifficulty);
        node->m_HideLanguage = static_cast<LanguageType>(row.HideLanguage);
        worlds.push_back(std::move(node));
    }
}

}  // namespace game
