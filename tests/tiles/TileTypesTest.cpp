/*
 * Pins the numeric values and names of the tile enums. Both big enums go through two helpers: one
 * checks chosen value and name pairs in both directions, the other reads back the name of each
 * listed member. The small enums are checked by plain casts of a single member.
 */
#include <gtest/gtest.h>

#include "numeric/EnumUtils.h"
#include "tiles/TileTypes.h"

using game::TileTypes;
namespace E = game::EnumUtils;

namespace {
template <class T>
void ExpectNamesAt(std::initializer_list<std::pair<int, const char*>> cases) {
    for (const auto& [value, name] : cases) {
        EXPECT_EQ(E::ToString(static_cast<T>(value), false), name) << value;
        // Starts false so that the parser itself must report the match; the returned value alone
        // could not tell a match from a fallback with the same number.
        bool parsed = false;
        EXPECT_EQ(static_cast<int>(E::ParseToEnum<T>(name, &parsed)), value) << name;
        EXPECT_TRUE(parsed) << name;
    }
}

template <class T>
void ExpectEveryNameReadsBack() {
    // Two members sharing a name but not a value would fail here, because one name can parse to
    // one value only.
    for (const auto& member : game::EnumTraits<T>::Members)
        EXPECT_EQ(E::ParseToEnum<T>(member.name), member.value) << member.name;
}
}  // namespace

// Code switches on these values and the sound limiter sizes its tables by
// the number of danger kinds: every name keeps its value.
TEST(TileTypesTest, DangerTypesKeepTheirValues) {
    using T = TileTypes::DangerType;
    // Null is the last value, so the total is Null plus one: 854 + 1 = 855. Adding a kind before
    // Null moves both numbers.
    EXPECT_EQ(E::TotalEnums<T>(), 855);
    EXPECT_EQ(static_cast<int>(T::Null), 854);
    ExpectNamesAt<T>({{0, "Danger"},
                      {3, "Riser"},
                      {13, "Roller"},
                      {50, "EnemyGreenLaserV"},
                      {54, "EnemeyLaserBlock"},
                      {100, "EnemyChrisCard_SantaClaus"},
                      {350, "EnemyLv46DoubleTriangle"},
                      {452, "Enem_676_Level55_damen"},
                      {600, "Enemy_850_Level71_tiaodong"},
                      {800, "Enemy_1058_Level89"},
                      {853, "DT_Mechanism_1112_Level93_TEST"}});
    ExpectEveryNameReadsBack<T>();
}

TEST(TileTypesTest, AnimTypesKeepTheirValues) {
    using T = TileTypes::AnimType;
    EXPECT_EQ(E::TotalEnums<T>(), 886);
    EXPECT_EQ(static_cast<int>(T::Null), 885);
    ExpectNamesAt<T>({{0, "SuperJumper"},
                      {1, "Jump"},
                      {11, "Roller"},
                      {50, "Turret"},
                      {100, "EnemySkeletonHand"},
                      {350, "EnemyLv44Scoreboard05"},
                      {650, "Enemy_874_Level73_baichui_R"},
                      {850, "Enemy_1079_Level91"},
                      {884, "Pickup_KEY_1111_Level93_COLLIDER_TEST"}});
    ExpectEveryNameReadsBack<T>();
}

TEST(TileTypesTest, SmallKindsEndWithTheirNull) {
    EXPECT_EQ(static_cast<int>(TileTypes::Type::BackwardQuery), 10);
    EXPECT_EQ(static_cast<int>(TileTypes::GroundType::Null), 10);
    EXPECT_EQ(static_cast<int>(TileTypes::PickupType::Null), 9);
    // Zero is already Null for this enum, while zero in GroundType is a real kind, as its Null is
    // 10.
    EXPECT_EQ(static_cast<int>(TileTypes::SecondDangerType::Null), 0);
    EXPECT_EQ(static_cast<int>(TileTypes::Edge::Null), 15);
    EXPECT_EQ(static_cast<int>(TileTypes::DangerSpreadType::Null), 15);
}
