/*
 * Checks two questions QvAndroid puts to the Android side: whether a node may be shown, whose
 * answer is stored after the first time, and whether a bundle lies in the package, which is asked
 * each time for acceptable names. Both depend on static state and there is no fixture, so each
 * test sets that state first and puts it back or resets it at the end.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "platform/Desktop.h"
#include "services/bridge/QvAndroid.h"

using namespace game;
using engine::LogSeverity;

TEST(QvAndroidTest, AsksOnceLogsTheAnswerAndReusesIt) {
    const int saved = QvAndroid::isShowQvNodeSta;
    for (bool allowed : {false, true}) {
        platform::Desktop::SetDeveloperNode(allowed);
        // -1 means not asked yet, and the stored answer is 0 or 1. Without setting it back, the
        // second round would return the first round's answer.
        QvAndroid::isShowQvNodeSta = -1;
        engine::test::LogCapture capture;
        EXPECT_EQ(QvAndroid::isShowQvNode(), allowed);
        EXPECT_EQ(QvAndroid::isShowQvNodeSta, allowed ? 1 : 0);
        // The stored answer holds even when the Android side changes its mind.
        platform::Desktop::SetDeveloperNode(!allowed);
        EXPECT_EQ(QvAndroid::isShowQvNode(), allowed);
        // Two reads leave one line because the answer is logged when it is asked for, not when it
        // is reused. The line has Error severity although nothing failed.
        EXPECT_EQ(capture.Count(LogSeverity::Error, "qv isShowQvNode值为"), 1);
        EXPECT_TRUE(capture.Contains(allowed ? "qv isShowQvNode值为1" : "qv isShowQvNode值为0"));
    }
    platform::Desktop::SetDeveloperNode(false);
    QvAndroid::isShowQvNodeSta = saved;
}

TEST(QvAndroidTest, PackedBundlesAreAskedForInsideThePackageOnly) {
    platform::Desktop::Reset();
    QvAndroid::ResetForTests();
    engine::test::LogCapture capture;
    EXPECT_FALSE(QvAndroid::getAssetBundleOfAndroid("level3.ab", "Bundles"));
    EXPECT_FALSE(QvAndroid::getAssetBundleOfAndroid("level4.ab", "Bundles"));
    // Both bundles are missing, but just the first miss is reported. The second one is still
    // looked up, as the call count below shows.
    EXPECT_EQ(capture.Count(LogSeverity::Warning, "holds no bundle"), 1) << "said once";
    EXPECT_FALSE(QvAndroid::getAssetBundleOfAndroid("../x.ab", "Bundles"));
    EXPECT_FALSE(QvAndroid::getAssetBundleOfAndroid("x.ab", "../Bundles"));
    EXPECT_EQ(capture.Count(LogSeverity::Error, "outside the package's folders"), 2);
    // Two calls for four requests: the names and folders with ".." are refused before the platform
    // is reached.
    ASSERT_EQ(platform::Desktop::calls().size(), 2u);
    EXPECT_EQ(platform::Desktop::calls()[0].method, "LoadAssets");
    EXPECT_FALSE(QvAndroid::isEditor());
    EXPECT_FALSE(QvAndroid::showBtn12());
    platform::Desktop::Reset();
}
