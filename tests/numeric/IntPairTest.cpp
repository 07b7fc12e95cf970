/*
 * Checks the small value types built from ints and floats: pairs, trios, their nullable forms and
 * a list sorted by float. Construction from floats follows one rounding rule, while equality
 * against vectors compares without rounding. The types are also used as hash keys, so equality and
 * hash must agree. Bad input, such as a short array or a full list, logs an error and leaves a
 * usable value.
 */
#include <gtest/gtest.h>

#include <unordered_map>

#include "engine/core/Log.h"
#include "numeric/IntPair.h"
#include "tests/support/LogGate.h"

using namespace game::MathUtils;
using engine::Vector2;
using engine::Vector3;

TEST(IntPairTest, FloatInputsGoThroughTheFloorRule) {
    EXPECT_EQ(IntPair(2.7f, -0.5f), IntPair(2, -1));
    // Negative input is truncated and then lowered by 1, so -0.5 gives -1 but the whole number
    // -3.0 gives -4, unlike std::floor. Positive whole numbers stay as they are.
    EXPECT_EQ(IntPair(-3.0f, 3.0f), IntPair(-4, 3));
    EXPECT_EQ(IntPair(Vector3(1.5f, 2.5f, 9.0f)), IntPair(1, 2));
    EXPECT_EQ(IntPair(Vector2(-0.25f, 0.0f)), IntPair(-1, 0));
    EXPECT_EQ(IntTrio(Vector3(1.5f, -1.5f, -2.0f)), IntTrio(1, -2, -3));
    EXPECT_EQ(IntTrio(0.5f, 1.0f, -0.1f), IntTrio(0, 1, -1));
}

TEST(IntPairTest, EqualsComparesTheComponentsEachFormNames) {
    IntTrio trio(3, 8, 9);
    // Components not passed are not compared: the first form looks at x, the next at x and y.
    EXPECT_TRUE(trio.Equals(3));
    EXPECT_TRUE(trio.Equals(3, 8));
    EXPECT_FALSE(trio.Equals(3, 8, 1));
    EXPECT_TRUE(trio.Equals(Vector2(3, 8)));
    EXPECT_FALSE(trio.Equals(Vector3(3, 8, 1)));
    EXPECT_TRUE(IntTrio::Equals(trio, Vector3(3, 8, 9)));

    IntPair pair(1, 2);
    EXPECT_TRUE(IntPair::Equals(pair, Vector3(1, 2, 5)));
    EXPECT_TRUE(pair.Equals(Vector2(1.0f, 2.0f)));
    // The pair is compared with the raw floats; flooring 2.0001 first would wrongly make them
    // equal.
    EXPECT_FALSE(pair.Equals(Vector2(1.0f, 2.0001f)));
    EXPECT_TRUE(IntPair::Equals(pair, 1));
    EXPECT_FALSE(IntPair::Equals(pair, 1, 3));
    EXPECT_TRUE(IntPair::AreNotEqual(pair, IntPair(2, 1)));
    EXPECT_TRUE(IntTrio::AreEqual(IntTrio::One(), IntTrio(1, 1, 1)));
    EXPECT_EQ(IntPair::Zero(), IntPair(0, 0));
}

TEST(IntPairTest, ProductsArraysVectorsAndTexts) {
    EXPECT_EQ(IntPair(-3, 4).Product(), -12);
    EXPECT_EQ(IntTrio(2, 3, 4).Product(), 24);
    // The product 4900000000 exceeds 32 bits and wraps to 605032704. The expected value is
    // computed unsigned because signed overflow is undefined.
    EXPECT_EQ(IntPair(70000, 70000).Product(), static_cast<int>(70000u * 70000u));  // wraps like 32-bit ints
    EXPECT_EQ(IntTrio(4, 5, 6).ToArray(), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(IntPair(-1, 2).ToVector(), Vector2(-1, 2));
    EXPECT_EQ(IntPair(-1, 2).ToString(), "-1, 2");
    EXPECT_EQ(IntTrio(7).ToString(), "7, 0, 0");
    EXPECT_EQ(IntFloat(3, 0.5f).ToString(), "3, 0.5");
    EXPECT_EQ(IntFloat(2, 5.0f).ToString(), "2, 5");
}

TEST(IntPairTest, ShortArrayGivesZerosAndLogs) {
    test::OpenLog log;
    int two[] = {5, 6};
    // The missing third element becomes 0 and logs once. The longer array below drops its extra
    // element silently, so the count stays 1.
    EXPECT_EQ(IntTrio(std::span<const int>(two)), IntTrio(5, 6, 0));
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "MTUT"), 1);
    int four[] = {1, 2, 3, 4};
    EXPECT_EQ(IntTrio(std::span<const int>(four)), IntTrio(1, 2, 3));
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 1);
}

TEST(IntPairTest, RecordsServeAsDictionaryKeys) {
    std::unordered_map<IntPair, int> byPair{{IntPair(1, 2), 12}, {IntPair(2, 1), 21}};
    EXPECT_EQ(byPair.at(IntPair(2, 1)), 21);
    std::unordered_map<IntTrio, int> byTrio{{IntTrio(0, 4, 2), 1}};
    EXPECT_EQ(byTrio.count(IntTrio(0, 4, 2)), 1u);
    EXPECT_EQ(byTrio.count(IntTrio(0, 2, 4)), 0u);
    // 0.0f and -0.0f compare equal, and equal keys must have equal hashes or lookups would miss.
    EXPECT_EQ(std::hash<IntFloat>{}(IntFloat(1, 0.0f)), std::hash<IntFloat>{}(IntFloat(1, -0.0f)));
}

TEST(IntPairTest, NullableComponents) {
    IntPairNullable none;
    EXPECT_EQ(none.ToString(), "Null");
    // A missing component reads as 0, so the value alone cannot tell it from a stored 0; the Has
    // and Is queries can.
    EXPECT_EQ(none.x(), 0);
    EXPECT_EQ(none.y(), 0);
    EXPECT_TRUE(none.IsNull() && none.HasNoValues() && none.HasNull());
    EXPECT_FALSE(none.HasAValue());

    IntPairNullable one(5);
    EXPECT_EQ(one.ToString(), "5, NULL");
    // HasNull needs one missing component, IsNull needs them all missing, and HasOneValue means
    // exactly one is set, so it turns false once y is filled.
    EXPECT_TRUE(one.HasOneValue() && one.OneNull() && one.HasNull() && one.HasAValue());
    EXPECT_TRUE(one.HasValueX() && one.IsNotNullX() && one.IsNullY() && one.HasNotValueY());
    one.SetY(-2);
    EXPECT_TRUE(one.HasValues() && one.IsNotNull());
    EXPECT_FALSE(one.HasOneValue());
    EXPECT_EQ(one.ToString(), "5, -2");
    EXPECT_EQ(IntPairNullable(std::nullopt, 3).ToString(), "NULL, 3");

    NIntTrio trio(4);
    EXPECT_EQ(trio.ToString(), "4, NULL, NULL");
    EXPECT_FALSE(trio.IsNullX());
    EXPECT_TRUE(trio.IsNullY() && trio.HasNull());
    EXPECT_FALSE(trio.IsNull());
    EXPECT_EQ(NIntTrio().ToString(), "Null");
    trio.SetZ(9);
    EXPECT_EQ(trio.ToString(), "4, NULL, 9");
    EXPECT_EQ(trio.z(), 9);
    EXPECT_EQ(trio.y(), 0);
}

TEST(IntFloatSortTest, KeepsInsertionNumbersInFloatOrder) {
    IntFloatSort sort(4);
    for (float f : {0.5f, 0.2f, 0.5f, 0.1f}) sort.Add(f);
    // The entries are insertion numbers ordered by their floats: 0.1 came in as number 3, 0.2 as
    // 1. The two 0.5 entries keep their order of arrival, 0 before 2.
    EXPECT_EQ(sort.GetAsArray(), (std::vector<int>{3, 1, 0, 2}));
    EXPECT_EQ(sort[0], 3);
    EXPECT_EQ(sort[3], 2);
    // An index outside the list gives -1 and not an access past the end.
    EXPECT_EQ(sort[4], -1);
    EXPECT_EQ(sort[-1], -1);
    EXPECT_EQ(sort.LastIndex(), 3);
    EXPECT_EQ(sort.ToString(), "3, 0.1, 1, 0.2, 0, 0.5, 2, 0.5");
    EXPECT_EQ(sort.ToString(" | "), "3, 0.1 | 1, 0.2 | 0, 0.5 | 2, 0.5");

    sort.Clear();
    EXPECT_TRUE(sort.IsEmpty);
    EXPECT_EQ(sort.ToString(), "Null");
    EXPECT_TRUE(sort.GetAsArray().empty());
    // Clear also restarts the numbering, so this entry is number 0 again.
    sort.Add(1.0f);
    EXPECT_EQ(sort.GetAsArray(), (std::vector<int>{0}));
}

TEST(IntFloatSortTest, NaNNeverSwapsAndAFullListRefusesMore) {
    float values[] = {0.3f, NAN, 0.1f};
    IntFloatSort sort{std::span<const float>(values)};
    // 0.1 stops behind the NaN: no comparison with it is ever true.
    EXPECT_EQ(sort.GetAsArray(), (std::vector<int>{0, 1, 2}));
    test::OpenLog log;
    // A list built from three floats has room for three, so a fourth is refused with one error and
    // the last index stays 2.
    sort.Add(0.0f);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "MTUT"), 1);
    EXPECT_EQ(sort.LastIndex(), 2);
}
