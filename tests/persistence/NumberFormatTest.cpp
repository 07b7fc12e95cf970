/*
 * Runs tables of values and format strings through Format, first for doubles and then for 64-bit
 * integers.
 */
#include "persistence/NumberFormat.h"

#include <gtest/gtest.h>

using game::NumberFormat::Format;

TEST(NumberFormatTest, StandardAndCustomFormats) {
    // Midpoints round away from zero: 37.25 is exact in binary and gives 37.3, and -37.25 gives
    // -37.3.
    const struct {
        double value;
        const char* format;
        const char* text;
    } decimals[] = {
        {37.5, "0.0", "37.5"},
        {37.25, "0.0", "37.3"},
        {-37.25, "0.0", "-37.3"},
        {0.5, "#.##", ".5"},
        {2.0, "#.##", "2"},
        {2.345, "0.##", "2.35"},
        {1234567.891, "N2", "1,234,567.89"},
        {1234.5, "#,##0.00", "1,234.50"},
        {3.14159, "F", "3.14"},
        {7.0, "00.0", "07.0"},
        {0.25, "bogus", "0.25"},
        {1.5, "", "1.5"},
    };
    for (const auto& c : decimals) EXPECT_EQ(Format(c.value, c.format), c.text) << c.format;

    // The D width does not count the sign, so -7 under D3 is -007. The magnitude of INT64_MIN does
    // not fit in int64_t, so plain negation cannot produce its digits.
    const struct {
        int64_t value;
        const char* format;
        const char* text;
    } integers[] = {
        {7, "D2", "07"},
        {-7, "D3", "-007"},
        {123, "D2", "123"},
        {1234567, "N0", "1,234,567"},
        {5, "0.0", "5.0"},
        {42, "", "42"},
        {INT64_MIN, "D", "-9223372036854775808"},
    };
    for (const auto& c : integers) EXPECT_EQ(Format(c.value, c.format), c.text) << c.format;
}
