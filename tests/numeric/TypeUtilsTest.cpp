/*
 * Pins down the generic conversions and the TypeInterface arithmetic type by type, above all where
 * C++ alone would give another result or none: rounding halves, overflow, division by zero and
 * unsupported types. Bad input gives a fallback value instead of an exception, and the tests that
 * open a log also check what was reported. Several expectations show that the same operation means
 * something different for numbers, pairs, texts and bools.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TestEnums.h"
#include "numeric/TypeUtils.h"
#include "tests/support/LogGate.h"

using game::MathUtils::IntPair;
namespace TypeUtils = game::TypeUtils;

TEST(ConvertTest, SameTypesAndThePlatformRules) {
    EXPECT_EQ((TypeUtils::Convert<int, int>(-7)), -7);
    EXPECT_EQ((TypeUtils::Convert<IntPair, IntPair>(IntPair(3, -1))), IntPair(3, -1));
    EXPECT_EQ((TypeUtils::Convert<std::string, std::string>("ab")), "ab");
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. A plain cast would truncate
    // and turn 3.5 into 3 and -3.7 into -3.
    for (auto [value, expected] : {std::pair{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {-3.7f, -4}})
        EXPECT_EQ((TypeUtils::Convert<float, int>(value)), expected) << value;
    EXPECT_EQ((TypeUtils::Convert<float, std::string>(0.0f)), "0");
    EXPECT_FALSE((TypeUtils::Convert<float, bool>(0.0f)));
    EXPECT_TRUE((TypeUtils::Convert<int, bool>(-3)));
    EXPECT_EQ((TypeUtils::Convert<bool, int>(true)), 1);
    EXPECT_EQ((TypeUtils::Convert<bool, std::string>(false)), "False");
    EXPECT_EQ((TypeUtils::Convert<std::string, int>(" 42 ")), 42);
    EXPECT_EQ((TypeUtils::Convert<std::string, float>("2.5")), 2.5f);

    test::OpenLog log;
    EXPECT_EQ((TypeUtils::Convert<std::string, int>("abc")), 0);
    // 1e20 is far beyond the int range, where a plain cast is undefined behaviour, so the result
    // is held at the largest int. NaN has no nearest int and gives 0.
    EXPECT_EQ((TypeUtils::Convert<float, int>(1e20f)), std::numeric_limits<int>::max());
    EXPECT_EQ((TypeUtils::Convert<float, int>(NAN)), 0);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "TYUT: ERROR: Convert"), 3);
}

TEST(ConvertTest, ToStringOfTheConfiguredTypes) {
    EXPECT_EQ(TypeUtils::ToString(IntPair(3, -1)), "3, -1");
    EXPECT_EQ(TypeUtils::ToString(true), "True");
    EXPECT_EQ(TypeUtils::ToString(0.5f), "0.5");
    EXPECT_EQ(TypeUtils::ToString(std::string("x")), "x");
    EXPECT_EQ(TypeUtils::ToString(engine::Ref<engine::Transform>()), "null");
    test::OpenLog log;
    // A double is not among the configured types although a float is, so the caller gets an empty
    // optional and an error that names the type.
    EXPECT_EQ(TypeUtils::ToString(2.5), std::nullopt);
    EXPECT_TRUE(
        log.Contains("TYUT: ERROR: Attempt to convert a value of type 'double' to a string.   However, this "
                     "specific type of value has not yet been configured for TypeUtils.ToString()"));
}

TEST(TypeInterfaceTest, ValuesOfEachStoredType) {
    TypeUtils::TypeInterface<int> ints;
    // Packs three answers into one number: 0 * 100 + 1 * 10 + (-1) = 9.
    EXPECT_EQ(ints.GetZeroValue() * 100 + ints.GetOneValue() * 10 + ints.GetSentinalValue(), 9);
    TypeUtils::TypeInterface<IntPair> pairs;
    EXPECT_EQ(pairs.GetSentinalValue(), IntPair(-1, -1));
    EXPECT_EQ(pairs.GetOneValue(), IntPair(1, 1));
    TypeUtils::TypeInterface<float> floats;
    EXPECT_EQ(floats.GetSentinalValue(), -1.0f);
    TypeUtils::TypeInterface<std::string> texts;
    EXPECT_EQ(texts.GetOneValue(), "");
    TypeUtils::TypeInterface<bool> bools;
    EXPECT_TRUE(bools.GetOneValue());
    // A bool has no spare value for a sentinel, so false serves as both an ordinary value and the
    // sentinel.
    EXPECT_FALSE(bools.GetSentinalValue());
    EXPECT_EQ(bools.GetStoredType(), TypeUtils::TypeInterface<bool>::StoredType::Bool);

    test::OpenLog log;
    TypeUtils::TypeInterface<testenums::Segment> enums;
    EXPECT_EQ(enums.GetStoredType(), TypeUtils::TypeInterface<testenums::Segment>::StoredType::Null);
    // An unconfigured type still answers: its stored type is Null and its sentinel is the
    // enumerator with value 0.
    EXPECT_EQ(enums.GetSentinalValue(), testenums::Segment::Start);
    EXPECT_EQ(
        log.Count(
            engine::LogSeverity::Error,
            "PCPM: ERROR: Attempt to create a NumericInterface of type 'testenums::Segment'.   However, "
            "this specific type of NmericInterface which has not yet been configured"),
        1);
}

TEST(TypeInterfaceTest, ArithmeticAndOrderings) {
    TypeUtils::TypeInterface<int> ints;
    EXPECT_EQ(ints.Divide(7, 2), 3);
    // Truncates toward zero, so -3.5 becomes -3 and not -4.
    EXPECT_EQ(ints.Divide(-7, 2), -3);
    EXPECT_EQ(ints.Divide(5, 0), 0);
    // The true quotient, 2147483648, does not fit an int and the plain C++ division is undefined,
    // so this case needs its own answer.
    EXPECT_EQ(ints.Divide(std::numeric_limits<int>::min(), -1), std::numeric_limits<int>::min());
    // DivideByInt rounds halves to even, unlike Divide: 5 / 2 = 2.5 gives 2 and 7 / 2 = 3.5 gives
    // 4, where Divide gives 3.
    EXPECT_EQ(ints.DivideByInt(5, 2), 2);
    EXPECT_EQ(ints.DivideByInt(7, 2), 4);
    EXPECT_EQ(ints.DivideByIntAsFloat(5, 2), 2.5f);
    // Sums wrap round at the int limits. The smallest int has no positive counterpart, so AbsOf
    // returns it unchanged and still negative.
    EXPECT_EQ(ints.SumOf(std::numeric_limits<int>::max(), 1), std::numeric_limits<int>::min());
    EXPECT_EQ(ints.AbsOf(std::numeric_limits<int>::min()), std::numeric_limits<int>::min());

    TypeUtils::TypeInterface<IntPair> pairs;
    // The answers fit an ordering by the sum of the parts: 5 - 9 = -4 is below 0, but 5 + 9 = 14
    // is not. The division two lines down agrees: (3 + 4) / 2 = 3.5.
    EXPECT_TRUE(pairs.IsSmaller(IntPair(5, -9), IntPair(0, 0)));
    EXPECT_FALSE(pairs.IsAbsSmaller(IntPair(5, -9), IntPair(0, 0)));
    EXPECT_EQ(pairs.DivideByIntAsFloat(IntPair(3, 4), 2), 3.5f);
    // Pairs divide part by part, and a zero divisor affects its own part alone: 7 / 2 = 3 and -7 /
    // 0 = 0.
    EXPECT_EQ(pairs.Divide(IntPair(7, -7), IntPair(2, 0)), IntPair(3, 0));
    EXPECT_EQ(pairs.AbsOf(IntPair(-2, 3)), IntPair(2, 3));

    TypeUtils::TypeInterface<std::string> texts;
    EXPECT_EQ(texts.SumOf("ab", "c"), "abc");
    // Texts rank by length and not by alphabet: two characters are fewer than three.
    EXPECT_TRUE(texts.IsSmaller("zz", "aaa"));
    EXPECT_EQ(texts.DivideByInt("abc", 2), "0");
    EXPECT_EQ(texts.DivideByIntAsFloat("abc", 2), 0.0f);

    TypeUtils::TypeInterface<bool> bools;
    // Adding bools acts as a logical and, so true plus false is false.
    EXPECT_FALSE(bools.SumOf(true, false));
    EXPECT_TRUE(bools.SumOf(true, true));
    EXPECT_FALSE(bools.IsSmaller(false, true) || bools.IsLarger(true, false) ||
                 bools.IsAbsSmaller(false, true) || bools.IsAbsLarger(true, false));

    // A minimum search as the collections make it: the later entry first,
    // replacing the best only on true, so the first of equal entries wins.
    std::vector<int> entries{4, 2, 2, 7};
    size_t best = 0;
    // With 4, 2, 2, 7 the best moves to index 1, and at index 2 the test 2 < 2 is false, so it
    // stays there.
    for (size_t i = 1; i < entries.size(); ++i)
        if (ints.IsSmaller(entries[i], entries[best])) best = i;
    EXPECT_EQ(best, 1u);
    EXPECT_TRUE(TypeUtils::TypeInterface<float>().IsAbsLarger(-3.0f, 2.0f));
}
