/*
 * Checks which QvLog lines depend on the developer node and how they read. NodeAnswer forces that
 * static answer for the length of a scope, LogCapture collects what is written, and Texts turns
 * the captured entries into strings to compare. The log switches are static too, so the test that
 * changes one sets it back for the check of the defaults.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/QvLog.h"
#include "framework/StringBuffer.h"
#include "services/bridge/QvAndroid.h"

using namespace game;

namespace {

// Fixes the developer-node answer as if the Android side had given it.
struct NodeAnswer {
    // Read before the constructor body overwrites the answer, because member initializers run
    // first.
    int saved = QvAndroid::isShowQvNodeSta;
    explicit NodeAnswer(bool allowed) { QvAndroid::isShowQvNodeSta = allowed ? 1 : 0; }
    ~NodeAnswer() { QvAndroid::isShowQvNodeSta = saved; }
};

// Also checks that the captured entries have error severity, the level these QvLog lines are
// written at even when they report no error.
std::vector<std::string> Texts(const engine::test::LogCapture& capture) {
    std::vector<std::string> texts;
    for (const auto& entry : capture.entries()) {
        EXPECT_EQ(entry.severity, engine::LogSeverity::Error) << entry.text;
        texts.push_back(entry.text);
    }
    return texts;
}

}  // namespace

TEST(QvLogTest, LogWritesOnlyWithTheDeveloperNode) {
    for (bool allowed : {false, true}) {
        NodeAnswer answer(allowed);
        engine::test::LogCapture capture;
        StringBuffer sb;
        // The buffer adds "--->" after each piece, so a and b read "a--->b--->".
        sb.append("a").append("b");
        QvLog::Log("text");
        QvLog::Log(sb);
        QvLog::Log(std::runtime_error("failed"));
        QvLog::LogBugGameOver("abc");
        if (!allowed) {
            EXPECT_TRUE(capture.entries().empty());
            continue;
        }
        EXPECT_EQ(Texts(capture),
                  (std::vector<std::string>{"qv velkan : text", "qv velkan : a--->b--->",
                                            "qv velkan : failed", "qv velkan : GameNoOver : abc"}));
    }
}

TEST(QvLogTest, UngatedLinesWriteWithoutTheDeveloperNode) {
    NodeAnswer answer(false);
    engine::TimeControl::Reset();
    // One frame of 0.25 fixes the time printed at the end of the titled line.
    engine::TimeControl::BeginFrame(0.25);
    engine::test::LogCapture capture;
    QvLog::LogOfTitle(QvLog::TITLE_PAY, "buy");

    QvLog::printOutOfLivesMessage();  // LOG_PROP is off
    QvLog::LOG_PROP = true;
    QvLog::printOutOfLivesMessage();
    QvLog::LOG_PROP = false;
    engine::TimeControl::Reset();
    // The ball count is the inventory's, whatever the item table seeds.
    auto texts = Texts(capture);
    // Lines about missing resources are dropped first, so the count of two covers the QvLog lines
    // alone.
    std::erase_if(texts, [](const std::string& text) { return text.starts_with("Resources: missing"); });
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "qv log <color=#0000FF>PAY :</color>buy : 0.25");
    EXPECT_TRUE(texts[1].starts_with("outOfLivesMsg--->getBall is ")) << texts[1];
    EXPECT_TRUE(texts[1].ends_with("--->return False--->")) << texts[1];
}

TEST(QvLogTest, SwitchDefaults) {
    // Entries for switches that start off are negated, so true means "has its default" in the
    // whole table and one loop can check it.
    const std::pair<const char*, bool> switches[] = {
        {"LOG_HOT", QvLog::LOG_HOT},
        {"LOG_MUSIC", QvLog::LOG_MUSIC},
        {"LOG_STAGE_MAP", QvLog::LOG_STAGE_MAP},
        {"LOG_LANGUAGE", QvLog::LOG_LANGUAGE},
        {"LOG_PROP", !QvLog::LOG_PROP},
        {"LOG_BALL_TIME", !QvLog::LOG_BALL_TIME},
        {"LOG_AD", !QvLog::LOG_AD},
        {"LOG_BUY_DIAMOND", !QvLog::LOG_BUY_DIAMOND},
    };
    for (auto [name, expected] : switches) EXPECT_TRUE(expected) << name;
    EXPECT_EQ(QvLog::TITLE_PICKUP, "碰撞 : ");
    EXPECT_EQ(QvLog::TITLE_STAGE_LIST, "关卡列表 :");
}
