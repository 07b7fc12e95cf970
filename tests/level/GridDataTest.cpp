/*
 * Checks that a grid parsed from sectioned map text survives writing and reading back, that
 * bounds, joining and copying keep rows and widths consistent, and that damaged text either throws
 * or gives a grid without rows. The text lists the top row first while m_data holds the bottom row
 * first, so parsing and saving each reverse the order. Each test builds its own grids and shares
 * no changing state.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "level/GridData.h"

namespace game {
namespace {

using User::TileMap::GridData;

// The header says five rows, but the two leading zero rows are dropped and the height becomes 3.
// The zero row in the middle stays.
const char* kMap =
    "[header]\nwidth=3\nheight=5\ntilewidth=32\ntileheight=16\norientation=orthogonal\n\n[tilesets]\n"
    "tileset=tiles\n\n[layer]\ntype=A\ndata=\n0,0,0,\n0,0,0,\n1,2,3,\n0,0,0,\n4,5,6,\n";

TEST(GridDataTest, ParseDropsLeadingZeroRowsAndSaveParsesBack) {
    GridData grid(kMap);
    EXPECT_EQ(grid.m_width, 3);
    EXPECT_EQ(grid.m_height, 3);
    EXPECT_EQ(grid.m_tilewidth, 32);
    EXPECT_EQ(grid.m_orientation, "orthogonal");
    EXPECT_EQ(grid.m_tileset, "tiles");
    EXPECT_EQ(grid.m_type, "A");
    EXPECT_EQ(grid.m_data, (std::vector<std::vector<int>>{{4, 5, 6}, {0, 0, 0}, {1, 2, 3}}));

    std::string saved;
    grid.Save(saved);
    EXPECT_EQ(saved,
              "[header]\nwidth=3\nheight=3\ntilewidth=32\ntileheight=16\norientation=orthogonal\n[tilesets]\n"
              "tileset=tiles\n[layer]\ntype=A\ndata=\n1,2,3,\n0,0,0,\n4,5,6,\n");
    EXPECT_EQ(GridData(saved).m_data, grid.m_data);

    // Zero rows alone are not dropped: both stay, and the height comes from them as the header
    // names none.
    GridData zeros("[header]\nwidth=2\n[layer]\ndata=\n0,0\n0,0\n");
    EXPECT_EQ(zeros.m_height, 2);
}

TEST(GridDataTest, BoundsCombineAndCopy) {
    GridData grid(kMap);
    EXPECT_FALSE(grid.IsInGrid(grid.m_height, 0));
    EXPECT_TRUE(grid.IsInGrid(2, 2));
    EXPECT_FALSE(grid.IsInGrid(0, -1));

    GridData narrow("[header]\nwidth=3\n[layer]\ndata=\n1,1,1\n2,2,2\n");
    GridData wide("[header]\nwidth=5\n[layer]\ndata=\n9,9,9,9,9\n");
    // The argument's rows go after the grid's own, which is on top in the text. Narrower rows are
    // filled with zeros on the right to the larger width, and the heights add up: 2 + 1 = 3.
    narrow.Combine(wide);
    EXPECT_EQ(narrow.m_width, 5);
    EXPECT_EQ(narrow.m_height, 3);
    EXPECT_EQ(narrow.m_data,
              (std::vector<std::vector<int>>{{2, 2, 2, 0, 0}, {1, 1, 1, 0, 0}, {9, 9, 9, 9, 9}}));

    GridData copy;
    EXPECT_EQ(copy.ToString(), "data = null");
    copy.Copy(nullptr);
    EXPECT_TRUE(copy.m_data.empty());
    copy.Copy(&wide);
    EXPECT_EQ(copy.ToString(), "width=5,height=1\n9,9,9,9,9,\n");
}

// A wrong row length, a value or width that is no number, a negative or huge width, a header line
// without its = and a second data section each throw.
TEST(GridDataTest, MalformedTextsThrow) {
    for (const char* bad :
         {"[header]\nwidth=3\n[layer]\ndata=\n1,2\n", "[header]\nwidth=x\n",
          "[header]\nwidth=-5\n[layer]\ndata=\n1,1\n", "[header]\nwidth=2000000000\n[layer]\ndata=\n1\n",
          "[header]\nwidth=2\n[layer]\ndata=\n1,a\n", "[header]\nwidth\n",
          "[header]\nwidth=5\n[layer]\ndata=\n1,1,1,1,1,\n\n[layer]\ndata=\n1,1,1,1,1,\n"})
        EXPECT_THROW(GridData{bad}, std::runtime_error) << bad;
}

// A text whose header names rows but that has no data line (damaged, such
// as "data-") holds no grid: it writes back without rows.
TEST(GridDataTest, ATextWithoutItsDataLineHasNoRows) {
    GridData grid("[header]\nwidth=5\nheight=24\n[layer]\ntype=End3\ndata-\n1,1,1,1,1,\n");
    EXPECT_EQ(grid.m_height, 0);
    EXPECT_FALSE(grid.IsInGrid(0, 0));
    std::string text;
    grid.Save(text);
    EXPECT_TRUE(
        text.ends_with("height=0\ntilewidth=0\ntileheight=0\norientation=\n[tilesets]\ntileset=\n"
                       "[layer]\ntype=End3\ndata=\n"))
        << text;
}

}  // namespace
}  // namespace game
