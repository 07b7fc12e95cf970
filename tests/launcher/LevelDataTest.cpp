// The world-node list, the colour texts and the node lookups.

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "config/LocalModelManager.h"
#include "downloads/ExtendedView.h"
#include "engine/assets/TreeBuilder.h"
#include "framework/Singleton.h"
#include "launcher/GameLaunger.h"
#include "state/WorldNode.h"
#include "tests/config/ConfigTableFixture.h"

namespace {

using game::GameLaunger;

// The text is read in pairs as red, green, blue and alpha, each divided by 255. In FFE30EFF, E3 is
// 14 * 16 + 3 = 227 and 0E is 14, while FF gives exactly 1.
TEST(HexColorTest, ReadsEightHexDigitsInEitherCase) {
    const engine::Color yellow = GameLaunger::HexToColor("FFE30EFF");
    EXPECT_FLOAT_EQ(yellow.r, 1);
    EXPECT_FLOAT_EQ(yellow.g, 227 / 255.0f);
    EXPECT_FLOAT_EQ(yellow.b, 14 / 255.0f);
    EXPECT_FLOAT_EQ(yellow.a, 1);
    EXPECT_EQ(GameLaunger::HexToColor("ffffffff"), engine::Color::white());
    // Characters past the eighth are not read.
    EXPECT_EQ(GameLaunger::HexToColor("000000FFzz"), engine::Color::black());
}

TEST(HexColorTest, AShortOrNonHexTextIsAFormatError) {
    // The empty, six-digit and seven-digit texts are too short. The last three have eight
    // characters but one is no hex digit, so a parser that skips a leading blank or a '#' would
    // fail here.
    for (const char* text : {"", "FFFFFF", "FFFFFFF", "FFFFFFGG", "#FFFFFFF", " FFFFFFF"})
        EXPECT_THROW(GameLaunger::HexToColor(text), std::invalid_argument) << text;
}

TEST(HexColorTest, WritesUpperCaseWithHalvesToEven) {
    // 0.5 * 255 is 127.5, halfway between two bytes, and goes to the even one: 128, written 80.
    EXPECT_EQ(GameLaunger::ColorToHex(engine::Color(1, 0.5f, 0, 1)), "FF8000FF");
    // The channels come to 2.5, 3.5, 51 and 0. The ties go to 2 and 4, so rounding halves up would
    // show as 03 in the first pair. 51 is written 33.
    EXPECT_EQ(GameLaunger::ColorToHex(engine::Color(2.5f / 255, 3.5f / 255, 0.2f, 0)),
              "0204330"
              "0");
    // Out of range channels stay within a byte.
    EXPECT_EQ(GameLaunger::ColorToHex(engine::Color(-1, 2, 0, 1)), "00FF00FF");
}

class WorldNodeTest : public test::ConfigTableFixture {
protected:
    // The name argument is a colour text, not a title: it lands in levelName, which is parsed like
    // the other colour fields. That lets a test spoil one colour and leave the rest of the row
    // valid.
    static game::Levels_LevelAttribute Row(int id, int level, const char* name = "FFE30EFF") {
        game::Levels_LevelAttribute row;
        row.id = id;
        row.level = level;
        row.levelName = name;
        row.Disabled = "80808080";
        row.levelNameEffect = "FFFFFFFF";
        row.EffectDisabled = "000000FF";
        row.wroldFront = "11223344";
        row.FontSize = 64;
        row.LanguageID = 600 + id;
        row.levelType = 1;
        row.LevelDifficulty = 3;
        row.HideLanguage = 2;
        return row;
    }
    // The rows must be in place before LoadAll reads the tables, and a test calls RefreshLevelData
    // only after this.
    void Load(const std::vector<game::Levels_LevelAttribute>& rows) {
        PutRows(rows);
        game::Singleton<game::LocalModelManager>::GetSingleton().LoadAll();
    }
    engine::test::TreeBuilder tree;
};

TEST_F(WorldNodeTest, OneNodePerRowInTableOrderWithItsFields) {
    // Level 5 comes before level 3, so a list sorted by level number instead of table order would
    // fail.
    Load({Row(1, 5), Row(2, 3)});
    auto launcher = tree.Add<GameLaunger>("GameLaunger");
    // The nodes are built into the pool's m_worlds, so the pool has to be assigned before
    // RefreshLevelData runs.
    launcher->m_viewPool = tree.Add<game::ViewPool>("ViewPool");
    launcher->RefreshLevelData();
    const auto& worlds = launcher->m_viewPool->m_worlds;
    ASSERT_EQ(worlds.size(), 2u);
    EXPECT_EQ(worlds[0]->m_levelNumber, 5);
    EXPECT_EQ(worlds[1]->m_levelNumber, 3);
    const auto& node = *worlds[0];
    EXPECT_FLOAT_EQ(node.m_skinColors->m_levelName.g, 227 / 255.0f);
    EXPECT_EQ(GameLaunger::ColorToHex(node.m_skinColors->m_wroldFront), "11223344");
    EXPECT_EQ(node.m_skinFonts->m_levelNameFontSize, 64);
    // Row adds the id to 600, so id 1 gives 601.
    EXPECT_EQ(node.m_skinFonts->m_levelNameLanguageID, 601);
    // The table holds plain integers. Type 1, difficulty 3 and hidden language 2 from Row become
    // these enum values.
    EXPECT_EQ(node.m_levelType, game::LevelType::LEVEL_REWARD);
    EXPECT_EQ(node.m_LevelDifficulty, game::LevelDifficulty::THREE);
    EXPECT_EQ(node.m_HideLanguage, game::LanguageType::ChineseSimplified);
    // Row names no child levels, so the optional stays empty rather than holding an empty list,
    // even on a reward level.
    EXPECT_FALSE(node.m_childLevNums.has_value());
}

TEST_F(WorldNodeTest, ABadColourIsLoggedAndKeepsTheFieldsDefault) {
    // HexToColor throws on the three-digit FFF. The failure has to stay within that one field: the
    // node is still listed and its other colours are still read.
    Load({Row(1, 5, "FFF")});
    auto launcher = tree.Add<GameLaunger>("GameLaunger");
    launcher->m_viewPool = tree.Add<game::ViewPool>("ViewPool");
    launcher->RefreshLevelData();
    ASSERT_EQ(launcher->m_viewPool->m_worlds.size(), 1u);
    const auto& colors = *launcher->m_viewPool->m_worlds[0]->m_skinColors;
    EXPECT_EQ(colors.m_levelName, engine::Color::white());
    EXPECT_EQ(GameLaunger::ColorToHex(colors.m_wroldFront), "11223344");
}

TEST_F(WorldNodeTest, ASecondBuildStartsFromScratch) {
    Load({Row(1, 5)});
    auto launcher = tree.Add<GameLaunger>("GameLaunger");
    launcher->m_viewPool = tree.Add<game::ViewPool>("ViewPool");
    launcher->RefreshLevelData();
    // Copied rather than bound by reference, since the rebuild replaces the elements of m_worlds
    // and a reference could dangle or show the new node.
    auto first = launcher->m_viewPool->m_worlds.at(0);
    launcher->RefreshLevelData();
    // One row still gives one node: the second build empties the list instead of appending to it.
    ASSERT_EQ(launcher->m_viewPool->m_worlds.size(), 1u);
    EXPECT_NE(launcher->m_viewPool->m_worlds[0], first);
}

TEST(WorldNodeLookupTest, FirstMatchesAndMissingLevels) {
    auto node = [](int level) {
        auto n = std::make_shared<game::WorldNode>();
        n->m_levelNumber = level;
        return n;
    };
    // Two nodes share level 7, so the lookup below shows that the first one wins.
    game::ExtendedView::WorldNodes list = {node(4), node(7), node(7)};
    EXPECT_EQ(game::ExtendedView::GetWorldNodeByLevelNumber(list, 7), list[1]);
    EXPECT_EQ(game::ExtendedView::GetWorldNodeByLevelNumber(list, 9), nullptr);
    // The reward lookup goes by child levels, not by a node's own number: level 4 exists, but no
    // node has a child list yet, and nodes without one are passed over.
    EXPECT_EQ(game::ExtendedView::GetWorldNodeByRewardLevelNumber(list, 4), nullptr);
    list[2]->m_childLevNums = std::vector<int>{11, 12};
    EXPECT_EQ(game::ExtendedView::GetWorldNodeByRewardLevelNumber(list, 12), list[2]);
    EXPECT_EQ(game::ExtendedView::GetLevelNumbers(list), (std::vector<int>{4, 7, 7}));

    // A map walks its keys in ascending order, so of the two nodes with level 7 the one under key
    // 2 is met first. Key 0 is not in the map, so the 0 answered for level 8 is a fallback and not
    // a match.
    std::map<int, std::shared_ptr<game::WorldNode>> strip = {{-1, node(3)}, {2, node(7)}, {5, node(7)}};
    EXPECT_EQ(game::ExtendedView::GetKeyByLevelNumber(strip, 7), 2);
    EXPECT_EQ(game::ExtendedView::GetWorldNodeByLevelNumber(strip, 7), strip[2]);
    // A level not on the strip answers the home page's key.
    EXPECT_EQ(game::ExtendedView::GetKeyByLevelNumber(strip, 8), 0);
}

}  // namespace
