/*
 * Checks that a log capture records severity, context and text with its markup unchanged, and that
 * an inner capture takes the entries until it ends, after which the outer one receives them.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"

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
