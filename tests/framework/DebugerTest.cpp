#include <gtest/gtest.h>

#include "framework/Debuger.h"
#include "tests/support/LogGate.h"

using namespace game;
using engine::LogSeverity;

namespace {
// The gate as the program starts, read before main and so before any test
// can change it, whatever order the tests run in.
const bool enableLogAtStart = Debuger::EnableLog;
}  // namespace

TEST(DebugerTest, WritesEachSeverityUnchangedOnlyWhileEnabled) {
    for (bool on : {false, true}) {
        test::LogGate gate(on);
        engine::test::LogCapture capture;
        Debuger::Log("info line");
        Debuger::LogWarning("warning line", "Ball");
        Debuger::LogError("error line");
        if (!on) {
            EXPECT_TRUE(capture.entries().empty());
            continue;
        }
        ASSERT_EQ(capture.entries().size(), 3u);
        EXPECT_EQ(capture.entries()[0].severity, LogSeverity::Info);
        EXPECT_EQ(capture.entries()[0].text, "info line");
        EXPECT_EQ(capture.entries()[1].severity, LogSeverity::Warning);
        EXPECT_EQ(capture.entries()[1].context, "Ball");
        EXPECT_EQ(capture.entries()[2].severity, LogSeverity::Error);
        EXPECT_EQ(capture.entries()[2].text, "error line");
    }
}

TEST(DebugerTest, IsOffByDefault) {
    EXPECT_FALSE(enableLogAtStart);
}
