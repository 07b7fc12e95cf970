#include <gtest/gtest.h>

#include "engine/Log.h"
#include "platform/Desktop.h"
#include "services/bridge/QvAndroid.h"

using namespace game;
using engine::LogSeverity;

TEST(QvAndroidTest, AsksOnceLogsTheAnswerAndReusesIt) {
    const int saved = QvAndroid::isShowQvNodeSta;
    for (bool allowed : {false, true}) {
        platform::Desktop::SetDeveloperNode(allowed);
        QvAndroid::isShowQvNodeSta = -1;
        engine::test::LogCapture capture;
        EXPECT_EQ(QvAndroid::isShowQvNode(), allowed);
        EXPECT_EQ(QvAndroid::isShowQvNodeSta, allowed ? 1 : 0);
        // The stored answer holds even when the Android side changes its mind.
        platform::Desktop::SetDeveloperNode(!allowed);
        EXPECT_EQ(QvAndroid::isShowQvNode(), allowed);
        EXPECT_EQ(capture.Count(LogSeverity::Error, "qv isShowQvNode值为"), 1);
        EXPECT_TRUE(capture.Contains(allowed ? "qv isShowQvNode值为1" : "qv isShowQvNode值为0"));
    }
    platform::Desktop::SetDeveloperNode(false);
    QvAndroid::isShowQvNodeSta = saved;
}
