#include <gtest/gtest.h>

#include "engine/Log.h"
#include "services/bridge/QvAndroid.h"

using namespace game;
using engine::LogSeverity;

TEST(QvAndroidTest, AsksOnceLogsTheAnswerAndReusesIt) {
    const int saved = QvAndroid::isShowQvNodeSta;
    QvAndroid::isShowQvNodeSta = -1;
    engine::test::LogCapture capture;
    // Without the Android side the bridge answers no.
    EXPECT_FALSE(QvAndroid::isShowQvNode());
    EXPECT_EQ(QvAndroid::isShowQvNodeSta, 0);
    EXPECT_FALSE(QvAndroid::isShowQvNode());
    ASSERT_EQ(capture.entries().size(), 1u);
    EXPECT_EQ(capture.entries()[0].severity, LogSeverity::Error);
    EXPECT_EQ(capture.entries()[0].text, "qv isShowQvNode值为0");

    QvAndroid::isShowQvNodeSta = 1;
    EXPECT_TRUE(QvAndroid::isShowQvNode());
    EXPECT_EQ(capture.entries().size(), 1u);
    QvAndroid::isShowQvNodeSta = saved;
}
