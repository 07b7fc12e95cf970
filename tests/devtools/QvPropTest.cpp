/*
 * Drives the item debug component through its switches and its direct calls, then checks the
 * result in three places: the item counts, the stored preference text and the captured error log.
 * The QvProp singleton is reset before and after each test, so no switch or propID left by one
 * test reaches the next.
 */
#include "devtools/QvProp.h"

#include <gtest/gtest.h>

#include "DebugToolsFixture.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "framework/EventSystem.h"

namespace {

using game::PropUtil;
using game::QvProp;

class QvPropTest : public test::DebugToolsFixture {
protected:
    void SetUp() override {
        DebugToolsFixture::SetUp();
        // The reset must come before Instance(), so that prop holds the instance made for this
        // test and not one from before.
        QvProp::ResetForTests();
        PropUtil::TryInitialize();
        prop = QvProp::Instance();
    }
    void TearDown() override {
        QvProp::ResetForTests();
        DebugToolsFixture::TearDown();
    }

    // Counts item refresh events while it lives. It registers its own address, so the destructor
    // has to unsubscribe, or the event system would keep a pointer to a dead object.
    struct ItemEvents : game::EventObserver {
        int count = 0;
        ItemEvents() {
            game::Singleton<game::EventSystem>::GetSingleton().SubscribeEvent(
                game::LocalMessageType::CC_PROP_REFRESH, this);
        }
        ~ItemEvents() override {
            game::Singleton<game::EventSystem>::GetSingleton().UnSubscribeEvent(
                game::LocalMessageType::CC_PROP_REFRESH, this);
        }
        void HandleEvent(const game::EventObject&) override { ++count; }
    };

    engine::Ref<QvProp> prop;
};

TEST_F(QvPropTest, EachSwitchActsOnceInItsOrderWithoutAnEvent) {
    ItemEvents events;
    engine::test::LogCapture log;
    const int shields = PropUtil::Get_Shield();
    prop->propID = PropUtil::ID_SHIELD;
    prop->testAddProp = true;
    prop->Update();
    EXPECT_FALSE(prop->testAddProp);
    EXPECT_EQ(PropUtil::Get_Shield(), shields + 1);
    // The switch is already cleared, so a second frame must not add again.
    prop->Update();
    EXPECT_EQ(PropUtil::Get_Shield(), shields + 1);

    // All three in one frame: add, remove, print; the count ends where it began.
    log.Clear();
    prop->testAddProp = prop->testSubProp = prop->testShowProp = true;
    prop->Update();
    EXPECT_EQ(PropUtil::Get_Shield(), shields + 1);
    EXPECT_FALSE(prop->testSubProp || prop->testShowProp);
    const std::string before = "道具3个数" + std::to_string(shields + 1);
    // With the count at shields + 1, the add logs shields + 2, then the remove and the print both
    // log shields + 1: three lines, two of them equal to before.
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "道具3个数"), 3);
    EXPECT_TRUE(log.Contains("道具3个数" + std::to_string(shields + 2)));
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, before), 2);
    EXPECT_EQ(events.count, 0);
}

TEST_F(QvPropTest, AnUnknownIdOrAnUnreadableCountChangesNothing) {
    engine::test::LogCapture log;
    prop->propID = 77;
    prop->ChangeProp(1);
    EXPECT_EQ(prop->getPropCount(), QvProp::UnknownCount);
    EXPECT_TRUE(log.Contains("道具77个数999"));

    engine::PlayerPrefs::SetString("prop_ball", "not a cipher text");
    prop->propID = PropUtil::ID_BALL;
    log.Clear();
    prop->ChangeProp(-1);
    // The unreadable text must survive as it is: a change that took it for zero would overwrite
    // the stored value.
    EXPECT_EQ(engine::PlayerPrefs::GetString("prop_ball"), "not a cipher text");
    EXPECT_FALSE(log.Contains("道具1个数"));
}

TEST_F(QvPropTest, TheSummaryLineNamesTheThreeCounts) {
    engine::test::LogCapture log;
    prop->printMsg();
    EXPECT_TRUE(log.Contains("小球个数" + std::to_string(PropUtil::Get_Ball()) + "复活次数2爱心次数0"));
}

}  // namespace
