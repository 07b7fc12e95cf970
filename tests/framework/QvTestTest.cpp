/*
 * Tests the defaults of the QvTest component, its colour line and its TestReturn gate. The fixture
 * resets the shared instance before and after a test, so a switch set by one test is not seen by
 * the next.
 */
#include "framework/QvTest.h"

#include <gtest/gtest.h>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Log.h"

using game::QvTest;

namespace {

class QvTestTest : public ::testing::Test {
protected:
    void SetUp() override { QvTest::ResetForTests(); }
    void TearDown() override { QvTest::ResetForTests(); }

    engine::test::TreeBuilder tree;
};

}  // namespace

TEST_F(QvTestTest, StartsWithTheTuningDefaultsAndWritesAColourCheck) {
    // Opened before the instance is created, so the line is counted whether it is written then or
    // in the first frame.
    engine::test::LogCapture log;
    auto test = QvTest::Instance();
    ASSERT_TRUE(test);
    EXPECT_TRUE(test->FIX_NEW_LEVEL_IMG);
    EXPECT_EQ(test->buffTime, 1.0f);
    EXPECT_FALSE(test->useIOSTime);
    EXPECT_EQ(test->visualType, 0);
    tree.Frame();
    EXPECT_EQ(
        log.Count(engine::LogSeverity::Error,
                  "测试<color=#FF0000>红色</color><color=#FFEB04>黄色</color><color=#00FF00>绿色</color>"),
        1);
}

TEST_F(QvTestTest, TestReturnNeedsBothSwitches) {
    auto test = QvTest::Instance();
    for (bool yn : {false, true})
        for (bool run : {false, true}) {
            // A fresh capture per combination keeps the count at 0 or 1. Only true with true
            // returns true and writes the line.
            engine::test::LogCapture log;
            test->runTestReturn = run;
            EXPECT_EQ(test->TestReturn(yn), yn && run);
            EXPECT_EQ(log.Count(engine::LogSeverity::Error, "<color=#FF0000>退出 (测试状态)</color>"),
                      yn && run ? 1 : 0);
        }
}
