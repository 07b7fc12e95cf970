#include <gtest/gtest.h>

#include "engine/core/Log.h"

using namespace engine;

TEST(LogTest, CaptureRecordsSeverityTextAndContext) {
    test::LogCapture outer;
    {
        test::LogCapture inner;
        Log::Warning("<color=red>slow</color>", "Ball");
        ASSERT_EQ(inner.entries().size(), 1u);
        EXPECT_EQ(inner.entries()[0].severity, LogSeverity::Warning);
        EXPECT_EQ(inner.entries()[0].text, "<color=red>slow</color>");
        EXPECT_EQ(inner.entries()[0].context, "Ball");
    }
    Log::Exception(std::runtime_error("boom"));
    EXPECT_EQ(outer.Count(LogSeverity::Exception, "boom"), 1);
    EXPECT_EQ(outer.entries().size(), 1u);
}

TEST(LogTest, ExcerptEscapesOutsideBytesAndCutsThemShort) {
    struct Case {
        std::string bytes;
        size_t limit;
        std::string shown;
    };
    const Case cases[] = {
        {"plain text 42", 80, "plain text 42"},
        {"a\\b\n\r\t", 80, "a\\\\b\\n\\r\\t"},
        {std::string("\0\x01\x1b[31m\x7f", 8), 80, "\\x00\\x01\\x1b[31m\\x7f"},
        {"\xe8\xa7\xa3\xe6\x9e\x90", 80, "\xe8\xa7\xa3\xe6\x9e\x90"},  // whole characters stay
        {"\xff\xfe\xc3(\xe8\xa7", 80, "\\xff\\xfe\\xc3(\\xe8\\xa7"},   // broken ones do not
        {"\xc0\xaf\xed\xa0\x80", 80, "\\xc0\\xaf\\xed\\xa0\\x80"},     // overlong, surrogate
        {"\xc2\x85|\xe2\x80\xae|\xef\xbb\xbf", 80, "\\xc2\\x85|\\xe2\\x80\\xae|\\xef\\xbb\\xbf"},
        {"abcdefgh", 3, "abc... (8 bytes)"},
        {"ab\xe8\xa7\xa3", 4, "ab\\xe8\\xa7... (5 bytes)"},  // a character cut in two
        {"", 80, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Log::Excerpt(c.bytes, c.limit), c.shown) << c.shown;
    const std::string huge(1 << 20, '\x01');
    EXPECT_LT(Log::Excerpt(huge).size(), 400u);
}
