/*
 * Pins the rounding, division, remainder and power helpers at whole numbers, zero dividers and the
 * int limits. Their floor and ceiling differ from the standard ones: ceiling raises 3 to 4, and
 * flooring lowers -3 to -4. That rule carries over into the halves, divisions and multiplications,
 * so swapping in std::floor or std::ceil would break results in several tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "numeric/MathUtilsRounding.h"

using namespace game::MathUtils;

TEST(RoundingTest, TheRuleRaisesWholeNumbers) {
    struct Case {
        float value;
        int floored, ceiled;
        float remainder;
    };
    // From zero up, flooring cuts the fraction and ceiling adds one to that; below zero, ceiling
    // cuts and flooring subtracts one. So 0 gives 0 and 1, while -3 gives -4 and -3. The remainder
    // is the size of the fraction, without a sign.
    const Case cases[] = {
        {3.0f, 3, 4, 0.0f},    {0.0f, 0, 1, 0.0f},   {-3.0f, -4, -3, 0.0f},   {2.5f, 2, 3, 0.5f},
        {-2.5f, -3, -2, 0.5f}, {2.25f, 2, 3, 0.25f}, {-2.25f, -3, -2, 0.25f},
    };
    for (const Case& c : cases) {
        float remainderDown = -1, remainderUp = -1;
        EXPECT_EQ(Floored(c.value, remainderDown), c.floored) << c.value;
        EXPECT_EQ(Ceiled(c.value, remainderUp), c.ceiled) << c.value;
        EXPECT_EQ(remainderDown, c.remainder) << c.value;
        EXPECT_EQ(remainderUp, c.remainder) << c.value;
    }
    // NaN and infinities have no int value and give 0, whereas the float-returning form answers
    // NaN.
    EXPECT_EQ(Floored(NAN), 0);
    EXPECT_EQ(Ceiled(INFINITY), 0);
    EXPECT_TRUE(std::isnan(RoundedAsFloat(-INFINITY, true)));
    // Results stay within the int limits even when returned as float: 3e9 stops at 2147483648, the
    // float nearest to the int maximum.
    EXPECT_EQ(FlooredAsFloat(3e9f), 2147483648.0f);
    EXPECT_EQ(CeiledAsFloat(-3e9f), -2147483648.0f);
}

TEST(RoundingTest, HalvesDivisionsAndMultiplications) {
    EXPECT_EQ(HalfIntCeiled(4), 3);
    EXPECT_EQ(HalfIntCeiled(5), 3);
    EXPECT_EQ(HalfIntFloored(-4), -3);
    // Rounding leaves a whole half alone, so 4 gives 2 here but 3 when ceiled.
    EXPECT_EQ(HalfIntRounded(4, false), 2);
    EXPECT_EQ(HalfIntRounded(4, true), 2);
    EXPECT_EQ(HalfIntRounded(5, false), 3);
    EXPECT_EQ(HalfIntRounded(-5, true), -3);
    float difference = -1;
    EXPECT_EQ(HalfCeiled(3.0f, true, difference), 1);
    EXPECT_EQ(difference, 0.5f);
    EXPECT_EQ(HalfFlooredAsFloat(-1.0f), -1.0f);

    // 3600 / 60 is exactly 60 and is raised to 61, the same result as for 60.5.
    EXPECT_EQ(CeiledDivision(3600, 60), 61);
    EXPECT_EQ(CeiledDivision(3630, 60), 61);
    EXPECT_EQ(FlooredDivision(150, 60), 2);
    EXPECT_EQ(FlooredDivision(5, 0), 0);
    EXPECT_EQ(FlooredIntDivision(-7, 2), -4);
    EXPECT_EQ(RoundedIntDivision(7, 2, false), 4);
    EXPECT_EQ(FlooredMultiplication(-0.5f, 100), -51);
    EXPECT_TRUE(std::isinf(IntDivision(3, 0.0f)));
    EXPECT_EQ(IntMultiplicationAsInt(5, 0.3f, true), 3);
    EXPECT_EQ(IntMultiplicationAsInt(-5, 0.3f), -1);
}

TEST(RoundingTest, RemaindersAndMultiples) {
    struct RemainderCase {
        int value, divider, remainder, quotient;
    };
    // The remainder takes the sign of the value, as % does, but the quotient is floored: -7 by 2
    // gives -1 and -4. Don't rebuild the value from this pair. A divider of 0 returns the value
    // itself with quotient 0.
    for (RemainderCase c :
         {RemainderCase{-7, 2, -1, -4}, RemainderCase{7, 0, 7, 0}, RemainderCase{-6, 3, 0, -3},
          RemainderCase{7, 2, 1, 3}, RemainderCase{std::numeric_limits<int>::min(), -1, 0, 0}}) {
        int quotient = 99;
        EXPECT_EQ(RemainderInt(c.value, c.divider, quotient), c.remainder) << c.value << "/" << c.divider;
        // The quotient of the int minimum by -1 would be 2147483648, which no int holds, so only
        // the remainder is checked.
        if (c.divider != -1) {
            EXPECT_EQ(quotient, c.quotient) << c.value << "/" << c.divider;
        }
    }

    struct MultiplesCase {
        int smaller, larger, count, remainder;
    };
    // The count is cut toward zero and carries the sign, while the remainder is a plain size: 3
    // goes into -7 minus two times with 1 left. A smaller part of 0 gives 0 and 0.
    for (MultiplesCase c :
         {MultiplesCase{3, -7, -2, 1}, MultiplesCase{-3, -7, 2, 1}, MultiplesCase{0, 9, 0, 0},
          MultiplesCase{4, 8, 2, 0},
          MultiplesCase{1, std::numeric_limits<int>::min(), std::numeric_limits<int>::min(), 0}}) {
        int remainder = 99;
        EXPECT_EQ(MultiplesInt(c.smaller, c.larger, remainder), c.count) << c.smaller << " in " << c.larger;
        EXPECT_EQ(remainder, c.remainder) << c.smaller << " in " << c.larger;
    }
    float remainder = -1;
    EXPECT_EQ(MultiplesAsFloat(0.5f, 2.25f, remainder), 4.0f);
    EXPECT_EQ(remainder, 0.25f);
    EXPECT_EQ(MultiplesAsFloat(-0.5f, 2.25f), -4.0f);
    int wholeRemainder = -1;
    // 7.5 - 3 * 2 leaves 1.5, which the int remainder cuts to 1.
    EXPECT_EQ(Multiples(2.0f, 7.5f, wholeRemainder), 3);
    EXPECT_EQ(wholeRemainder, 1);
    EXPECT_TRUE(HasEvenMultiples(2, 5));
    EXPECT_TRUE(HasOddMultiples(2, 3));
}

TEST(RoundingTest, FloatRemaindersAndPowers) {
    bool wasNegative = false;
    EXPECT_EQ(Modulus(-7.5f, 2.0f, wasNegative), -1.5f);
    EXPECT_TRUE(wasNegative);
    EXPECT_EQ(ModulusAbs(-7.5f, 2.0f), 1.5f);
    EXPECT_EQ(Modulus1(3.25f), 0.25f);
    EXPECT_EQ(Modulus1Abs(-3.25f), 0.25f);
    float value = -7.5f;
    // The pointer forms change the value in place and report its former sign through the flag.
    ModulusAbs(&value, 2.0f, wasNegative);
    EXPECT_EQ(value, 1.5f);
    EXPECT_TRUE(wasNegative);
    value = 5.5f;
    Modulus1(&value, wasNegative);
    EXPECT_EQ(value, 0.5f);
    EXPECT_FALSE(wasNegative);

    EXPECT_EQ(Power(2.0f, -2), 0.25f);
    EXPECT_EQ(Power(5.0f, 0), 1.0f);
    EXPECT_EQ(Power(-2.0f, 3), -8.0f);
    // The largest int is odd, so the sign must survive; the exponent also tests the upper limit of
    // the loop or recursion behind it.
    EXPECT_EQ(Power(-1.0f, std::numeric_limits<int>::max()), -1.0f);
    EXPECT_EQ(Power(10.0f, 1000), INFINITY);
    EXPECT_EQ(Power(-10.0f, 1001), -INFINITY);
    EXPECT_EQ(PowerInt(3, 3), 27.0f);
    EXPECT_EQ(PowerInt(2, 31), -2147483648.0f);  // wraps like 32-bit ints
    // A negative exponent gives a fraction, so the result can't come from int multiplication
    // alone.
    EXPECT_EQ(PowerInt(2, -1), 0.5f);
    EXPECT_EQ(PowerInt(-1, std::numeric_limits<int>::max()), -1.0f);
    EXPECT_EQ(Squared(-1.5f), 2.25f);
    // 65536 squared is 2 to the power 32, which wraps to 0 in 32 bits.
    EXPECT_EQ(SquaredInt(65536), 0.0f);
}
