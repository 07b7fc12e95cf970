/*
 * Checks two text helpers: one fills numbered placeholders from a list of arguments, the other
 * pads whole numbers with zeros. Inserted text is not scanned again, so "x{0}" stays as it is, and
 * placeholders without a matching argument remain in the output.
 */
#include "framework/TextFormat.h"

#include <gtest/gtest.h>

using game::TextFormat::Format;

TEST(TextFormatTest, NumberedPlaceholdersTakeTheirArguments) {
    struct Case {
        const char* format;
        std::vector<std::string> args;
        const char* text;
    };
    const Case cases[] = {
        {"还剩{0}个球", {"3"}, "还剩3个球"},      {"{1} of {0}, {1}", {"a", "b"}, "b of a, b"},
        {"{0}{0}", {"x{0}"}, "x{0}x{0}"},         {"{2} {x} {} {", {"a"}, "{2} {x} {} {"},
        {"no placeholder", {}, "no placeholder"},
    };
    for (const Case& c : cases) EXPECT_EQ(Format(c.format, c.args), c.text) << c.format;
}

TEST(TextFormatTest, WholeNumbersWithALeastCountOfDigits) {
    using game::TextFormat::FormatDigits;
    EXPECT_EQ(FormatDigits(5, 2), "05");
    EXPECT_EQ(FormatDigits(0, 2), "00");
    EXPECT_EQ(FormatDigits(125, 2), "125");
    EXPECT_EQ(FormatDigits(-5, 2), "-05");
    EXPECT_EQ(FormatDigits(7, 0), "7");
    // The magnitude of INT64_MIN does not fit in int64_t, so simply negating it would overflow.
    EXPECT_EQ(FormatDigits(INT64_MIN, 2), "-9223372036854775808");
}
