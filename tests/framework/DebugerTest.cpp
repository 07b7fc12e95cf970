#include <gtest/gtest.h>

#include "framework/Debuger.h"

using namespace game;
using engine::LogSeverity;

namespace {

struct EnableLogScope {
    bool saved = Debuger::EnableLog;
    explicit EnableLogScope(bool on) { Debuger::EnableLog = on; }
    ~EnableLogScope() { Debuger::EnableLog = saved; }
};

}  // namespace

TEST(DebugerTest, WritesEachSeverityUnchangedOnlyWhileEnabled) {
    for (bool on : {false, true}) {
        EnableLogScope scope(on);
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
    EXPECT_FALSE(Debuger::EnableLog);
}
