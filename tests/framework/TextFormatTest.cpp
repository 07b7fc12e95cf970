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
