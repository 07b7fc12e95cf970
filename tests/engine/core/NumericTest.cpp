/*
 * Pins down the exact results of the engine's number handling: rounding, conversion from float to
 * int, formatting, parsing and plain float arithmetic. Most tests are tables of an input and its
 * one accepted result, so a change of rounding rule or text form shows up as a failing row.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "engine/core/Mathf.h"
#include "engine/core/Text.h"
#include "engine/core/Vector.h"

using namespace engine;

TEST(Numeric, RoundsHalfToEven) {
    struct Case {
        float in;
        float out;
    } cases[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2},  {-3.5f, -4},
                 {0.5f, 0}, {1.5f, 2}, {2.4999f, 2}, {-0.4f, -0.0f}};
    for (auto c : cases) {
        // EXPECT_EQ compares with ==, under which -0.0f equals 0.0f, so the -0.4f row accepts
        // either zero.
        EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
        EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
    }
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
}

// A plain cast of an out-of-range float or NaN to int is undefined in C++. SaturateToInt must give
// the nearest end of the range instead, 0 for NaN, and cut fractions toward zero otherwise.
TEST(Numeric, FloatToIntSaturates) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float in;
        int out;
    } cases[] = {{2147483648.0f, INT32_MAX},
                 {-2147483648.0f, INT32_MIN},
                 {-3e9f, INT32_MIN},
                 {inf, INT32_MAX},
                 {-inf, INT32_MIN},
                 {NAN, 0},
                 {-1.9f, -1},
                 {1.9f, 1}};
    for (auto c : cases) EXPECT_EQ(SaturateToInt(c.in), c.out) << c.in;
    EXPECT_EQ(Mathf::RoundToInt(3e10f), INT32_MAX);
}

TEST(Numeric, FloatTextForms) {
    struct Case {
        float in;
        const char* out;
    } cases[] = {{0.1f, "0.1"},           {1.0f / 3.0f, "0.3333333"},
                 {1e7f, "1E+07"},         {1e-5f, "1E-05"},
                 {0.0001f, "0.0001"},     {-0.0f, "0"},
                 {1234567.0f, "1234567"}, {NAN, "NaN"},
                 {INFINITY, "Infinity"},  {-INFINITY, "-Infinity"},
                 {100.0f, "100"},         {-2.5f, "-2.5"}};
    for (auto c : cases) EXPECT_EQ(text::FormatFloat(c.in), c.out);
    EXPECT_EQ(text::FormatDouble(0.1), "0.1");
    EXPECT_EQ(text::FormatBool(true), "True");
    EXPECT_EQ(Vector3(1, 2, 3).ToString(), "(1.0, 2.0, 3.0)");
}

TEST(Numeric, FixedDecimalsRoundMidpointsAwayFromZero) {
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {1.0, 1, "1.0"},
        {37.25, 1, "37.3"},
        {-37.25, 1, "-37.3"},
        {0.125, 2, "0.13"},
        {2.5, 0, "3"},
        {0.15, 1, "0.1"},  // 0.15 is 0.1499999... exactly
        {9.96, 1, "10.0"},
        {999.5, 0, "1000"},
        {-0.04, 1, "0.0"},
        {0.000001, 3, "0.000"},
        {1e20, 2, "100000000000000000000.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(text::FormatFixed(c.value, c.decimals), c.text) << c.value;
}

TEST(Numeric, ParsesCultureInvariant) {
    EXPECT_EQ(text::ParseInt(" +42 "), 42);
    EXPECT_EQ(text::ParseInt("-7"), -7);
    EXPECT_FALSE(text::ParseInt("4 2"));
    // One above INT32_MAX: parsing refuses what does not fit, whereas the conversions from float
    // saturate.
    EXPECT_FALSE(text::ParseInt("2147483648"));
    EXPECT_FALSE(text::ParseInt(""));
    EXPECT_EQ(text::ParseFloat(" 1.5e3"), 1500.0f);
    EXPECT_EQ(text::ParseFloat("-0.25"), -0.25f);
    EXPECT_FALSE(text::ParseFloat("1,5"));
    EXPECT_FALSE(text::ParseFloat("0x10"));
    EXPECT_EQ(text::ParseBool("TRUE"), true);
}

// a * b + c must not be fused: with contraction the low bits differ.
TEST(Numeric, NoFusedMultiplyAdd) {
    // volatile keeps the compiler from working the result out in advance. a and b are 1 + 2^-23,
    // whose exact product 1 + 2^-22 + 2^-46 rounds to 1 + 2^-22, and c cancels that to zero. A
    // fused operation would skip the rounding and leave 2^-46.
    volatile float a = 1.0000001f, b = 1.0000001f, c = -1.0000002f;
    float r = a * b + c;
    EXPECT_EQ(std::bit_cast<uint32_t>(r), 0u);
}
