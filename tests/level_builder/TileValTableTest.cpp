/*
 * Checks the table that turns the number of a tile value into a row with its kind, ground, pickup,
 * danger, animation, direction, edge and post-step. Find returns an entry whose form says how to
 * read it: one plain row, a pair with and without a star, the first of a random family, or
 * nothing. Expected rows are written as chains of what differs from the defaults, and both sides
 * are turned into text before they are compared, so a failure shows the fields. Chosen values are
 * checked one by one, while loops over the whole range count the special entries so that an extra
 * one is noticed too.
 */
#include <gtest/gtest.h>

#include <string>

#include "level_builder/TileValTable.h"
#include "numeric/EnumUtils.h"

using game::Direction;
using game::TileValEntry;
using game::TileValRow;
using game::TileValTable::Find;
using Type = game::TileTypes::Type;
using Ground = game::TileTypes::GroundType;
using Pickup = game::TileTypes::PickupType;
using Danger = game::TileTypes::DangerType;
using Anim = game::TileTypes::AnimType;
using Edge = game::TileTypes::Edge;
using Form = TileValEntry::Form;
using Post = TileValRow::PostStep;

namespace {

// The kinds without names print as numbers.
std::string Describe(const TileValRow& row) {
    namespace E = game::EnumUtils;
    // Takes any enumeration and gives its underlying number, so a failure has to be looked up in
    // the declaration.
    auto number = [](auto value) { return std::to_string(static_cast<int>(value)); };
    std::string text = "kind " + number(row.kind) + ", ground " + number(row.ground) + ", pickup " +
                       number(row.pickup) + ", danger " + E::ToString(row.danger, false) + ", anim " +
                       E::ToString(row.anim, false) + ", direction " + E::ToString(row.direction, false) +
                       ", edge " + number(row.edge);
    // Printed only when the row has a value, so a missing value and a value of zero read
    // differently. The rows are compared through this text alone: a field that is not written here
    // is not checked.
    if (row.animValue) text += ", anim value " + std::to_string(*row.animValue);
    return text + ", post-step " + number(row.postStep);
}

// A row in the table's own notation: the kind, then what differs from the
// defaults.
struct R {
    // Holds the defaults until a setter changes a field, which is why an expected row names
    // nothing else.
    TileValRow row;
    explicit R(Type kind) { row.kind = kind; }
    // The comma operator does the assignment and then yields the object, so the setters can be
    // chained in any order. They return a reference, and the tables below copy the object out of
    // it before the temporary ends.
    R& ground(Ground g) { return row.ground = g, *this; }
    R& pickup(Pickup p) { return row.pickup = p, *this; }
    R& danger(Danger d) { return row.danger = d, *this; }
    R& anim(Anim a) { return row.anim = a, *this; }
    R& direction(Direction d) { return row.direction = d, *this; }
    R& edge(Edge e) { return row.edge = e, *this; }
    R& animValue(float v) { return row.animValue = v, *this; }
    R& post(Post p) { return row.postStep = p, *this; }
};

}  // namespace

// The rows that no regularity of the table gives, and one of each family.
TEST(TileValTableTest, RowsOfTheIrregularValues) {
    // The number in a danger's name is no guide to its tile value. It agrees for 645 but is one
    // lower for 1020 and 1021, and 830 gives Enemy_828_Level71_dikuai02. Several values may share
    // a danger and differ elsewhere: 1042 and 1043 differ only in direction, 42 and 588 only in
    // the post-step.
    const struct {
        int value;
        R expected;
    } cases[] = {
        {1, R(Type::Ground)},
        {11, R(Type::Enemy).ground(Ground::Fragile0).danger(Danger::Crusher)},
        {12, R(Type::Enemy).ground(Ground::FragileChecker).danger(Danger::CrusherSafe)},
        {42, R(Type::Enemy).danger(Danger::Roller).direction(Direction::Right)},
        {72, R(Type::MoverAuto).direction(Direction::Right).edge(Edge::All)},
        {121, R(Type::Enemy).danger(Danger::Turret).direction(Direction::Top)},
        {149, R(Type::Enemy).danger(Danger::PillarLaser).animValue(3)},
        {169, R(Type::Enemy).danger(Danger::EnemyLeaningGeneralCube3).animValue(3)},
        {237, R(Type::Enemy).danger(Danger::JingleDoorSafe)},
        {246, R(Type::Bean)},
        {328, R(Type::BackwardQuery)},
        {423, R(Type::Ground).anim(Anim::GroundTileAfter).direction(Direction::Bottom)},
        {434, R(Type::Ground).ground(Ground::FragileChecker).post(Post::Hidden)},
        {443, R(Type::Enemy).danger(Danger::EnemyLv40BackTriangle).post(Post::Hidden)},
        {459, R(Type::Enemy).danger(Danger::EnemyLv40LeftWall).post(Post::OutsideWall)},
        {460, R(Type::Enemy).danger(Danger::EnemyLv40RightWall).post(Post::OutsideWall)},
        {515, R(Type::Enemy).danger(Danger::EnemyLv44Scoreboard)},
        {519, R(Type::Enemy).danger(Danger::EnemyLv44Scoreboard)},
        {526, R(Type::Bean).danger(Danger::EnemyLv46door2)},
        {545, R(Type::Bean).danger(Danger::EnemyLv46door2)},
        {584, R(Type::Ground).pickup(Pickup::AirCrown)},
        {588, R(Type::Enemy).danger(Danger::Roller).direction(Direction::Right).post(Post::SecondFloor)},
        {621, R(Type::Enemy).danger(Danger::EnemyFloaterAirFallGround)},
        {625, R(Type::Enemy).danger(Danger::EnemyFloaterAirFallGround).post(Post::SecondFloor)},
        {626, R(Type::Enemy).danger(Danger::Enemy_645_Level52_YanjinrenLeft).post(Post::SecondFloor)},
        {645, R(Type::Enemy).danger(Danger::Enemy_645_Level52_YanjinrenLeft)},
        {690, R(Type::Enemy).danger(Danger::Enemy_667_Level52_Nanguaguai_Right).post(Post::SecondFloor)},
        {692, R(Type::Enemy).danger(Danger::Enemy_667_Level52_Nanguaguai_Right).post(Post::SecondFloor)},
        {693, R(Type::Enemy).danger(Danger::Enem_692_Level55_wazi_left)},
        {738, R(Type::Jump)},
        {743, R(Type::Ground)},
        {829, R(Type::Enemy).danger(Danger::Enemy_829_Level71_dikuai03)},
        {830, R(Type::Enemy).danger(Danger::Enemy_828_Level71_dikuai02)},
        {843, R(Type::Enemy).danger(Danger::Roller).direction(Direction::Right)},
        {857, R(Type::Enemy).ground(Ground::Fragile0).danger(Danger::Enemy_851_Level71_zhuzi)},
        {868, R(Type::Enemy).danger(Danger::Enemy_867_Level73_gunlun_R)},
        {1020, R(Type::Enemy).danger(Danger::Enemy_1019_Level85)},
        {1021, R(Type::Enemy).danger(Danger::Enemy_1020_Level87)},
        {1042, R(Type::Enemy).danger(Danger::Enemy_851_Level71_zhuzi).direction(Direction::Right)},
        {1043, R(Type::Enemy).danger(Danger::Enemy_851_Level71_zhuzi).direction(Direction::Left)},
        {1063, R(Type::Enemy).danger(Danger::Enemy_851_Level71_zhuzi).direction(Direction::Right)},
        {1089, R(Type::Enemy).danger(Danger::Enemy_851_Level71_zhuzi).direction(Direction::Left)},
        {1110, R(Type::Enemy).danger(Danger::Enemy_851_Level71_zhuzi).direction(Direction::Left)},
        {1072, R(Type::Bean).danger(Danger::Enemy_1071_Level89)},
        {1091, R(Type::Enemy).danger(Danger::Enemy_1090_Level91)},
        {1111, R(Type::Enemy).danger(Danger::Enemy_1110_Level93_TEST)},
        {1112, R(Type::Ground).pickup(Pickup::Key_Test)},
        {1113, R(Type::Enemy).danger(Danger::DT_Mechanism_1112_Level93_TEST)},
    };
    for (const auto& c : cases) {
        const TileValEntry& entry = Find(c.value);
        // Checked apart from the row, because the text says nothing about the form. These are
        // expectations and not assertions, so one wrong value does not hide the ones after it.
        EXPECT_EQ(entry.form, Form::Plain) << c.value;
        EXPECT_EQ(Describe(entry.row), Describe(c.expected.row)) << "tile value " << c.value;
    }
}

// The obstacle 267 and its second-floor twin 622 name a danger that the
// danger list does not have; they stand as obstacles without a danger.
TEST(TileValTableTest, ObstaclesWhoseDangerIsNoMember) {
    // A bare enemy row pins the danger to its default. The twin differs from it in the post-step
    // alone.
    EXPECT_EQ(Describe(Find(267).row), Describe(R(Type::Enemy).row));
    EXPECT_EQ(Describe(Find(622).row), Describe(R(Type::Enemy).post(Post::SecondFloor).row));
}

TEST(TileValTableTest, ValuesWithoutARow) {
    // The list mixes gaps inside the table, such as 1090 between 1089 and 1091, with numbers
    // outside it, such as -1 and 100000. Find has to accept both and answer with an entry of form
    // NoRow.
    for (int value : {-1,  48,  181, 182, 188, 201, 206, 207, 210,  221,  232,
                      334, 538, 589, 707, 749, 761, 767, 901, 1090, 1114, 100000})
        EXPECT_EQ(Find(value).form, Form::NoRow) << value;
    // Zero is a form of its own, so an intended empty cell can be told from an unknown number.
    EXPECT_EQ(Find(0).form, Form::NoTile);
}

TEST(TileValTableTest, CrownSlotsHaveAStarAndANoStarRow) {
    // The no-star row is more than the star row without its pickup. For 263 and 264 StarSlider
    // becomes the Slider animation and the direction stays, while 265 and 266 lose their
    // direction. A post-step is the same in both rows, as 438, 439 and 615 show.
    const struct {
        int value;
        R star;
        R noStar;
    } cases[] = {
        {261, R(Type::Ground).pickup(Pickup::Star), R(Type::Ground)},
        {262, R(Type::Jump).pickup(Pickup::Star), R(Type::Jump)},
        {263, R(Type::Ground).pickup(Pickup::StarSlider).direction(Direction::Left),
         R(Type::Ground).anim(Anim::Slider).direction(Direction::Left)},
        {264, R(Type::Ground).pickup(Pickup::StarSlider).direction(Direction::Right),
         R(Type::Ground).anim(Anim::Slider).direction(Direction::Right)},
        {265, R(Type::Jump).pickup(Pickup::Star).direction(Direction::Left), R(Type::Jump)},
        {266, R(Type::Jump).pickup(Pickup::Star).direction(Direction::Right), R(Type::Jump)},
        {438, R(Type::Ground).pickup(Pickup::Star).post(Post::Hidden), R(Type::Ground).post(Post::Hidden)},
        {439, R(Type::Jump).pickup(Pickup::Star).post(Post::Hidden), R(Type::Jump).post(Post::Hidden)},
        {615, R(Type::Ground).pickup(Pickup::Star).post(Post::SecondFloor),
         R(Type::Ground).post(Post::SecondFloor)},
    };
    int slots = 0;
    // The comparison binds tighter than the addition, so each crown slot adds one.
    for (int value = 0; value <= game::kMaxTileVal; ++value) slots += Find(value).form == Form::CrownSlot;
    // Equal to the number of cases above: a new slot in the table fails here until it gets its own
    // case.
    EXPECT_EQ(slots, 9);
    for (const auto& c : cases) {
        const TileValEntry& entry = Find(c.value);
        // Ends the test at once, since noStar is compared only for an entry that is a crown slot.
        ASSERT_EQ(entry.form, Form::CrownSlot) << c.value;
        EXPECT_EQ(Describe(entry.row), Describe(c.star.row)) << "star row of " << c.value;
        EXPECT_EQ(Describe(entry.noStar), Describe(c.noStar.row)) << "no-star row of " << c.value;
    }
}

TEST(TileValTableTest, RandomVariantsNameTheirFirstVariant) {
    int variants = 0;
    for (int value = 0; value <= game::kMaxTileVal; ++value)
        variants += Find(value).form == Form::RandomVariant;
    // Two in the whole range, and both are checked below: 795 and 998.
    EXPECT_EQ(variants, 2);
    // The tile value is one higher than the number in the name of its first variant: 795 stands
    // for the 794 family and 998 for the 997 family.
    EXPECT_EQ(Describe(Find(795).row),
              Describe(R(Type::Enemy).danger(Danger::Enemy_794_Level67_dikuai_1).row));
    EXPECT_EQ(Describe(Find(998).row), Describe(R(Type::Enemy).danger(Danger::Enemy_997_Level83_1).row));
    // The variants follow the first without a gap.
    constexpr int last = game::TileValTable::kRandomVariants - 1;
    // The first variant plus 0 up to last therefore stays inside the family. A member inserted
    // between the first and the fifth would move the fifth along and fail here.
    EXPECT_EQ(static_cast<int>(Danger::Enemy_794_Level67_dikuai_5),
              static_cast<int>(Danger::Enemy_794_Level67_dikuai_1) + last);
    EXPECT_EQ(static_cast<int>(Danger::Enemy_997_Level83_5),
              static_cast<int>(Danger::Enemy_997_Level83_1) + last);
}

// Only the listed values carry a post-step, and none of the second decoder's
// range does.
TEST(TileValTableTest, PostSteps) {
    int hidden = 0, secondFloor = 0, walls = 0;
    for (int value = 0; value <= game::kMaxTileVal; ++value) {
        const TileValEntry& entry = Find(value);
        // Entries without a tile have no row to judge. For a crown slot the row looked at here is
        // the one with the star.
        if (entry.form == Form::NoRow || entry.form == Form::NoTile) continue;
        switch (entry.row.postStep) {
            case Post::Hidden:
                ++hidden;
                // The two ranges hold 15 and 6 values, 21 together. As the count below is 21 as
                // well, every value in them is hidden.
                EXPECT_TRUE((value >= 433 && value <= 447) || (value >= 473 && value <= 478)) << value;
                break;
            case Post::SecondFloor:
                ++secondFloor;
                // The range is wider than the count: it spans 117 values, of which 58 carry the
                // step. A step moved to another value within the range would not be noticed here.
                EXPECT_TRUE(value >= 586 && value <= 702) << value;
                break;
            case Post::OutsideWall:
                ++walls;
                // Two values are allowed and two are counted, so both must carry the step.
                EXPECT_TRUE(value == 459 || value == 460) << value;
                break;
            case Post::None:
                break;
        }
    }
    EXPECT_EQ(hidden, 21);
    EXPECT_EQ(walls, 2);
    EXPECT_EQ(secondFloor, 58);
}
