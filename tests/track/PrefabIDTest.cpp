/*
 * Pins the text forms and null flag of prefab IDs, then the number behind each sampled enum name.
 * The ID tests build values directly, while the enum tests go through EnumUtils in both directions
 * and finish by walking the whole Members tables.
 */
#include <gtest/gtest.h>

#include "numeric/EnumUtils.h"
#include "track/PrefabID.h"

using game::PrefabID;
using game::PrefabName;
using game::PrefabType;

TEST(PrefabIDTest, TextForms) {
    EXPECT_EQ(PrefabID::Null.ToString(), "Null");
    EXPECT_EQ(PrefabID(PrefabType::Ground, PrefabName::TileX).ToString(), "Ground.TileX");
    // Null members alone do not make a null ID: without the flag both names are still printed,
    // whereas the flag on the next line replaces a real type and name with a plain "Null".
    EXPECT_EQ(PrefabID(PrefabType::Null, PrefabName::Null).ToString(), "Null.Null");
    EXPECT_EQ(PrefabID(PrefabType::Arrow, PrefabName::ArrowMover, true).ToString(), "Null");
    EXPECT_EQ(PrefabID(PrefabType::LaserTrigger, PrefabName::TrrigerRedLaser).ToString(),
              "LaserTrigger.TrrigerRedLaser");
}

TEST(PrefabIDTest, NullFlag) {
    EXPECT_TRUE(PrefabID::Null.IsNull);
    EXPECT_EQ(PrefabID::Null.prefabType, PrefabType::Null);
    EXPECT_EQ(PrefabID::Null.prefabName, PrefabName::Null);
    EXPECT_TRUE(PrefabID(PrefabType::Enemy, PrefabName::Roller).IsNotNull());
    EXPECT_FALSE(PrefabID(PrefabType::Enemy, PrefabName::Roller, true).IsNotNull());
}

// The values are stored in the pool and template files, so every name keeps
// its place in the list.
TEST(PrefabNameTest, ValuesKeepTheirPlaces) {
    namespace E = game::EnumUtils;
    EXPECT_EQ(E::TotalEnums<PrefabType>(), 16);
    EXPECT_EQ(static_cast<int>(PrefabType::BackwardQuery), 13);
    // Null comes last, so its value is the count less one: 15 of 16 here, 986 of 987 for the
    // names. A member inserted before it breaks these checks.
    EXPECT_EQ(static_cast<int>(PrefabType::Null), 15);
    EXPECT_EQ(E::TotalEnums<PrefabName>(), 987);
    struct Case {
        int value;
        const char* name;
    } cases[] = {
        {0, "TileX"},
        {24, "Roller"},
        {50, "TetrisDownOneLine05"},
        {100, "midground16"},
        {123, "TrrigerRedLaser"},
        {150, "EnemyTower"},
        {500, "Enemy_557_Level48clockRight"},
        {568, "Enem_676_Level55_damen"},
        {603, "BeanLv57Button"},
        {604, "Enemy_715_Level57_tv4"},
        {723, "Enemy_841_Level71_gunlun_old"},
        {724, "Enemy_841_Level71_gunlun"},
        {950, "Enemy_1078_Level91"},
        {985, "Mechanism_1112_TEST"},
        {986, "Null"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(E::ToString(static_cast<PrefabName>(c.value), false), c.name) << c.value;
        bool parsed = false;
        // The name of 724 is the beginning of the name of 723, so a parse that accepted partial
        // matches could return the wrong one.
        EXPECT_EQ(static_cast<int>(E::ParseToEnum<PrefabName>(c.name, &parsed)), c.value) << c.name;
        EXPECT_TRUE(parsed);
    }
}

TEST(PrefabNameTest, EveryNameReadsBackToItsValue) {
    namespace E = game::EnumUtils;
    for (const auto& member : game::EnumTraits<PrefabName>::Members)
        EXPECT_EQ(E::ParseToEnum<PrefabName>(member.name), member.value) << member.name;
    for (const auto& member : game::EnumTraits<PrefabType>::Members)
        EXPECT_EQ(E::ParseToEnum<PrefabType>(member.name), member.value) << member.name;
}
