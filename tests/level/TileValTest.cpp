/*
 * Pins the numbers behind TileVal and the two ways of asking whether a number is one of its
 * members. One test spot-checks pairs of member and number, turning members into names and numbers
 * back into members; the other walks the whole range and compares IsTileVal and CanParseToEnum
 * with a list of gaps. Both tests end at the same member count, so a member added or dropped shows
 * up in either.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "level/TileVal.h"
#include "numeric/EnumUtils.h"

using game::TileVal;

// The values are the layout files' own numbers: every member keeps its value.
TEST(TileValTest, MembersKeepTheLayoutNumbers) {
    namespace E = game::EnumUtils;
    const struct {
        TileVal member;
        int value;
        const char* name;
    } cases[] = {
        {TileVal::Empty, 0, "Empty"},
        {TileVal::Ground, 1, "Ground"},
        {TileVal::EnemyCrusherSafeFragile, 12, "EnemyCrusherSafeFragile"},
        {TileVal::StartEmpty, 181, "StartEmpty"},
        {TileVal::StampPlus5, 206, "StampPlus5"},
        {TileVal::EnemyChrisCard_Tree, 211, "EnemyChrisCard_Tree"},
        {TileVal::StampNot5, 232, "StampNot5"},
        {TileVal::PickupStarGround, 261, "PickupStarGround"},
        {TileVal::EnemyLv26Door, 337, "EnemyLv26Door"},
        {TileVal::StartSecondGroundTile, 589, "StartSecondGroundTile"},
        {TileVal::Enemy_707_Level57_qiaoban, 708, "Enemy_707_Level57_qiaoban"},
        {TileVal::Enemy_829_Level71_dikuai03, 829, "Enemy_829_Level71_dikuai03"},
        {TileVal::Enemy_828_Level71_dikuai02, 830, "Enemy_828_Level71_dikuai02"},
        {TileVal::Enemy_901_Level75_guangpan, 902, "Enemy_901_Level75_guangpan"},
        {TileVal::Enemy_1089_Level91, 1090, "Enemy_1089_Level91"},
        {TileVal::Mechanism_1112_Level93, 1113, "Mechanism_1112_Level93"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(c.member), c.value) << c.name;
        EXPECT_EQ(E::ToString(c.member, false), c.name);
        TileVal parsed;
        EXPECT_TRUE(E::CanParseToEnum<TileVal>(c.value, parsed));
        EXPECT_EQ(parsed, c.member);
    }
    EXPECT_EQ(std::size(game::EnumTraits<TileVal>::Members), 1102u);
}

TEST(TileValTest, EveryValueUpToTheLastIsAMemberButTheGaps) {
    // Numbers inside the range that belong to no member: 0 to 1113 is 1114 numbers, and without
    // these 12 there are 1102 members.
    const int gaps[] = {48, 207, 208, 209, 210, 334, 538, 707, 749, 761, 767, 901};
    int members = 0;
    // Five numbers past each end are tried too, so that negative values and those above the
    // maximum are seen to be refused.
    for (int value = -5; value <= game::kMaxTileVal + 5; ++value) {
        const bool gap = std::find(std::begin(gaps), std::end(gaps), value) != std::end(gaps);
        const bool expected = value >= 0 && value <= game::kMaxTileVal && !gap;
        EXPECT_EQ(game::IsTileVal(value), expected) << value;
        EXPECT_EQ(game::EnumUtils::CanParseToEnum<TileVal>(value), expected) << value;
        members += game::IsTileVal(value);
    }
    EXPECT_EQ(members, 1102);
    static_assert(game::IsTileVal(1113) && !game::IsTileVal(1114) && !game::IsTileVal(-1));
}
