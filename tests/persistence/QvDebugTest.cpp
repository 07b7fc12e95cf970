/*
 * Checks the debug helper that deciphers stored values, on its three paths: a good cipher text, a
 * text carrying a plain-text marker, and a text that cannot be deciphered. The last two come back
 * unchanged, so the captured log is what shows which path ran.
 */
#include "framework/QvDebug.h"

#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "persistence/SystemSafety.h"
#include "services/bridge/QvAndroid.h"

using game::QvDebug;

namespace {

// QvLog::Log writes only where the developer node is allowed.
class QvDebugTest : public ::testing::Test {
protected:
    void SetUp() override { game::QvAndroid::isShowQvNodeSta = 1; }
    void TearDown() override { game::QvAndroid::isShowQvNodeSta = savedNode; }

    // Initialized when the fixture is constructed, before SetUp sets the node to 1, so it holds
    // the earlier value for TearDown.
    int savedNode = game::QvAndroid::isShowQvNodeSta;
    engine::test::LogCapture log;
};

std::string Encipher(std::string_view plain) {
    return game::SystemSafety::StringEncryptByDES(plain, game::BuildSettings::DES_KEY,
                                                  game::BuildSettings::DES_IV);
}

}  // namespace

TEST_F(QvDebugTest, DeciphersAStoredValue) {
    EXPECT_EQ(QvDebug::StringDecryptByDES(Encipher("1234")), "1234");
    // Base64 has no '#', so a cipher text cannot contain this marker by accident and is still
    // deciphered.
    EXPECT_EQ(QvDebug::StringDecryptByDES(Encipher("1234"), "##"), "1234");
    EXPECT_EQ(log.Count(engine::LogSeverity::Exception), 0);
}

TEST_F(QvDebugTest, ATextWithTheMarkerIsReturnedAsItCame) {
    EXPECT_EQ(QvDebug::StringDecryptByDES("##plain", "##"), "##plain");
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "qv velkan : StringDecryptByDES  修正起到作用"), 1);
}

TEST_F(QvDebugTest, ATextThatDoesNotDecipherIsReturnedUnchangedAndLogged) {
    for (std::string_view bad : {"not base64!", "QUJD", ""}) {
        // Without clearing, entries from the previous text would add up and the counts of 1 would
        // fail.
        log.Clear();
        EXPECT_EQ(QvDebug::StringDecryptByDES(bad), bad);
        EXPECT_EQ(log.Count(engine::LogSeverity::Exception, "StringDecryptByDES"), 1) << bad;
        EXPECT_EQ(log.Count(engine::LogSeverity::Error, "出错"), 1) << bad;
    }
}
