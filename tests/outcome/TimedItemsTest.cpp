// The timed items' count-downs, the revive heart's answer per world and the
// event-raising count changes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "framework/DateTimeTool.h"
#include "outcome/ArchivingManager.h"
#include "outcome/PropElementMgr.h"
#include "outcome/PropReviveHeart.h"
#include "persistence/EncodeConfig.h"
#include "platform/Desktop.h"
#include "run/GameManager.h"
#include "services/bridge/NativeUtils.h"
#include "state/PropUtil.h"
#include "state/UnlockDataModuleShared.h"
#include "tests/outcome/OutcomeFixture.h"
#include "tests/support/Hooks.h"

using game::LocalMessageType;
using game::PropReviveHeart;
using game::PropTime;
using game::PropUseState;

namespace {

// An empty component whose only use is to give the count-downs something to run on.
struct Host : engine::Behaviour {};

// What the subscribers of an item or a count-down were told, as text.
struct Heard {
    std::vector<std::string> lines;
    // The handlers hold a pointer to this object. It must not move or go away while they are
    // subscribed.
    game::PropTimeHandlers Handlers() {
        return {[this](int lv, int64_t t) {
                    lines.push_back("second " + std::to_string(lv) + " " + std::to_string(t));
                },
                [this](int lv) { lines.push_back("finish " + std::to_string(lv)); },
                [this](int lv, int64_t t) {
                    lines.push_back("stop " + std::to_string(lv) + " " + std::to_string(t));
                },
                [this](int lv) { lines.push_back("clear " + std::to_string(lv)); }};
    }
    size_t Count(const std::string& prefix) const {
        size_t n = 0;
        // A search from position 0 backwards can only match at the start of the line, so this
        // counts lines that begin with the prefix.
        for (const auto& line : lines) n += line.rfind(prefix, 0) == 0;
        return n;
    }
};

// Each test gets its own heart, subscribed to by one listener, and a tree whose frames drive the
// count-downs. Time moves only when a test asks for it.
class TimedItemsTest : public test::OutcomeFixture {
protected:
    test::HookReset hookReset;
    void SetUp() override {
        OutcomeFixture::SetUp();
        host = tree.Add<Host>("Launcher");
        // The count-downs ask this source for the component to run on. Without an answer they are
        // created but never count.
        PropTime::RoutineHostSource = [this] { return engine::Ref<engine::Behaviour>(host); };
        heart = std::make_unique<Heart>();
        heart->InitItem(game::PropUtil::ID_FUHUO);
        subscription = heart->ADDDelegate(heard.Handlers());
        // -1 stands for no small level being played. With any small level selected the heart would
        // answer None, so it is restored on both sides of a test.
        game::GameManager::WorldSmallNum = -1;
        game::NativeUtils::ResetForTests();
    }
    void TearDown() override {
        // The heart goes first, while the tree, the host and the listener it refers to still
        // exist.
        heart.reset();
        game::ArchivingManager::ResetForTests();
        game::NativeUtils::ResetForTests();
        game::GameManager::WorldSmallNum = -1;
        OutcomeFixture::TearDown();
    }
    // Seconds of real time, one frame each.
    void Seconds(int n) { tree.Frames(n, 1.0); }
    static void Raise(LocalMessageType type) { EventLog::Bus().DispatchEvent(game::EventObject(type)); }
    template <class T>
    static void Raise(LocalMessageType type, T payload) {
        EventLog::Bus().DispatchEvent(game::EventObject(type, payload));
    }
    // Worlds 12 and 20 have a checkpoint.
    static void WithCheckpoints() {
        const auto asset = game::ArchivingScriptable::FromJson(R"({"m_datas": [
            {"m_levelNumber": 12, "m_nodes": [{"m_archivingPosition": {"x": 3, "y": 1000, "z": 0}}]},
            {"m_levelNumber": 20, "m_nodes": [{"m_archivingPosition": {"x": 3, "y": 1000, "z": 0}}]}]})");
        // The asset and the table made from it are both set, so that they describe the same two
        // worlds.
        game::ArchivingManager::m_scriptable = asset;
        game::ArchivingManager::m_archivingDatas =
            game::ArchivingManager::GetDatasByArchivingScriptable(*asset);
    }
    static void Remote(const std::string& key, const std::string& value) {
        platform::Desktop::SetRemoteValue(3, "game_cloud_setting", key, value);
        game::NativeUtils::m_IsEnable = true;
        game::NativeUtils::Instance();
    }
    static void SetLocalTime(int hour, int minute) {
        const auto time = game::DateTime::FromParts(2026, 3, 14, hour, minute);
        // The day is fixed, so only hour and minute differ between cases. It is the day used in
        // the start times of the two-hour test.
        engine::ClockControl::SetFixed(time->ticks);
    }

    static void GrantTwoHourRevive() {
        const auto id = game::PropUtil::ID_UNLIMITED_REVIVE_FOR_TWO_HOURS;
        // Taking one away first leaves exactly one afterwards whether there was none or one
        // before, since a count does not go below 0.
        game::PropElementMgr::ReduceProp(id, 1);
        game::PropElementMgr::AddProp(id, 1);
    }
    // A fresh revive heart per test (the process's one lives in a Singleton).
    struct Heart : PropReviveHeart {};

    engine::test::TreeBuilder tree;
    engine::Ref<Host> host;
    std::unique_ptr<Heart> heart;
    Heard heard;
    game::PropTimeSubscription subscription;
};

TEST_F(TimedItemsTest, AStoppedCountDownResumesFromWhereItStoppedWhateverLengthIsAsked) {
    heart->StartPropCountDown(12, 300);
    const auto propTime = heart->GetPropItem(12, 0);
    ASSERT_TRUE(propTime);
    EXPECT_FALSE(propTime->isFinishTime);
    EXPECT_EQ(propTime->remainingTime, 300);  // the first step ran at once
    Seconds(5);
    EXPECT_EQ(heard.lines.back(), "second 12 295");
    heart->StopPropCountDown(12);
    EXPECT_EQ(heard.lines.back(), "stop 12 295");
    // A stopped count-down carries the finished flag as well, so the flag means "not counting now"
    // and not "ran out".
    EXPECT_TRUE(propTime->isFinishTime);
    Seconds(3);
    EXPECT_EQ(heard.Count("second"), 5u);

    // The item for this world still exists, so the 300 is ignored and the count goes on from 295.
    heart->StartPropCountDown(12, 300);
    EXPECT_EQ(propTime->remainingTime, 295);
    EXPECT_EQ(heart->GetCurrentLevel(), 12);
    Seconds(1);
    EXPECT_EQ(heard.lines.back(), "second 12 294");
}

TEST_F(TimedItemsTest, StartingARunningCountDownDoesNotMakeItCountTwiceASecond) {
    heart->StartPropCountDown(12, 300);
    Seconds(2);
    heart->StartPropCountDown(12, 300);
    // Starting the item directly must be harmless too. Five seconds in all take 300 to 295 with
    // five lines heard, so neither start added a second routine or changed the length.
    heart->GetPropItem(12, 0)->StartTime(100);
    Seconds(3);
    EXPECT_EQ(heart->GetPropItem(12, 0)->remainingTime, 295);
    EXPECT_EQ(heard.Count("second"), 5u);
}

TEST_F(TimedItemsTest, AFinishedCountDownIsDroppedAndToldOnce) {
    heart->StartPropCountDown(20, 2);
    Seconds(4);
    // The zero is announced as a second of its own before the finish. Four frames ran for a length
    // of 2, which shows that nothing more is told afterwards.
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"second 20 1", "second 20 0", "finish 20"}));
    EXPECT_FALSE(heart->GetPropItem(20, 0));

    // A length of 0 or less finishes inside the start.
    heart->StartPropCountDown(21, 0);
    // No frame has run since the start, so this line can only have come from inside that call.
    EXPECT_EQ(heard.lines.back(), "finish 21");
    EXPECT_FALSE(heart->GetPropItem(21, 0));
}

TEST_F(TimedItemsTest, EventsHoldAndReleaseEveryCountDown) {
    heart->StartPropCountDown(12, 300);
    Raise(LocalMessageType::CC_PAUSE_PROP_TIME);
    // The second under way still ends; then it holds.
    Seconds(3);
    EXPECT_EQ(heart->GetPropItem(12, 0)->remainingTime, 299);
    Raise(LocalMessageType::CC_START_PROP_TIME);
    // The first of these frames starts the next second and the other one ends it, so two frames
    // bring only one step, 299 to 298.
    Seconds(2);  // the next second starts on the first frame after
    EXPECT_EQ(heart->GetPropItem(12, 0)->remainingTime, 298);
}

TEST_F(TimedItemsTest, ClearingOneWorldTellsItsSubscribersClearingAllTellsNobody) {
    heart->StartPropCountDown(12, 300);
    heart->StartPropCountDown(20, 300);
    // The payload names the world to clear. The count-down of world 12 is not touched and its
    // subscribers hear nothing.
    Raise(LocalMessageType::CC_CLEAR_PROP_TIME, 20);
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"clear 20"}));
    EXPECT_FALSE(heart->GetPropItem(20, 0));

    heart->StartPropCountDown(20, 300);
    Raise(LocalMessageType::CC_CLEAR_PROP_ALlTIME);
    EXPECT_TRUE(heart->propTimeWithLevelDic.empty());
    // Shows that the routines have ended along with the table: a forgotten one would add a
    // "second" line here.
    Seconds(2);
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"clear 20"}));
}

TEST_F(TimedItemsTest, OnlyTheUnsubscribedListenerStopsHearing) {
    Heard other;
    auto second = heart->ADDDelegate(other.Handlers());
    heart->StartPropCountDown(12, 300);
    Seconds(1);
    // Unsubscribing also empties the subscription passed in, which is why doing it twice does no
    // harm. The other listener goes on to hear the second step.
    heart->ReDelegate(subscription);
    EXPECT_TRUE(subscription.empty());
    Seconds(1);
    EXPECT_EQ(heard.Count("second"), 1u);
    EXPECT_EQ(other.Count("second"), 2u);
    // The listener is a local and its handlers point at it, while the heart lives until TearDown.
    // It has to be unsubscribed before the test returns.
    heart->ReDelegate(second);
    heart->ReDelegate(second);  // nothing left to remove
}

TEST_F(TimedItemsTest, WithoutAHostNothingCounts) {
    engine::test::LogCapture log;
    test::RestoreDefault(PropTime::RoutineHostSource);
    heart->StartPropCountDown(12, 300);
    // The item is still created and can be asked for, but its flag says it is not counting, and
    // the log names the level.
    EXPECT_TRUE(heart->GetPropItem(12, 0)->isFinishTime);
    EXPECT_TRUE(log.Contains("no component to count level 12"));
}

// Each step adds a condition that outranks the one before: the count, a count-down with time left,
// the two-hour revive, an unlocked level, and last the two cases that switch the heart off.
TEST_F(TimedItemsTest, TheReviveHeartAnswersPerWorldInItsOrder) {
    WithCheckpoints();
    EXPECT_EQ(heart->GetPropDataModel(13, -1).propUseState, PropUseState::None);  // no checkpoints
    auto number = heart->GetPropDataModel(12, -1);
    EXPECT_EQ(number.propUseState, PropUseState::Number);
    EXPECT_EQ(std::any_cast<int>(number.data), game::PropUtil::getPropCount(game::PropUtil::ID_FUHUO));

    heart->StartPropCountDown(20, 300);
    Seconds(180);
    heart->StopPropCountDown(20);
    auto timed = heart->GetPropDataModel(20, -1);
    ASSERT_EQ(timed.propUseState, PropUseState::Time);
    // Stopping keeps the time left: 300 less 180 seconds is 120, and the answer carries the item
    // itself rather than a number.
    EXPECT_EQ(std::any_cast<std::shared_ptr<PropTime>>(timed.data)->time, 120);

    GrantTwoHourRevive();
    game::EncodeConfig::SetConfigUnecode(game::EncodeConfig::Key::KEY_INFINITE_REVIVE_START_TIME,
                                         game::DateTimeTool::DateTimeToString(game::DateTimeTool::NowTime()));
    EXPECT_EQ(heart->GetPropDataModel(20, -1).propUseState, PropUseState::Global);
    game::shared::UnlockDataModule::answers.IsIPLevelSource = [](int level) { return level == 12; };
    // The two-hour revive is still running, so this shows that the level's own unlimited revive is
    // asked about first.
    EXPECT_EQ(heart->GetPropDataModel(12, -1).propUseState, PropUseState::Infinite);

    game::GameManager::WorldSmallNum = 2;
    EXPECT_EQ(heart->GetPropDataModel(12, 2).propUseState, PropUseState::None);
    // Back to no small level, so that the last None can only come from the remote setting.
    game::GameManager::WorldSmallNum = -1;
    Remote("key_fuhuoactivity_show", "1");
    EXPECT_EQ(heart->GetPropDataModel(12, -1).propUseState, PropUseState::None);
}

TEST_F(TimedItemsTest, TheTwoHourReviveEndsWithItsWindowOrAClockSetBack) {
    WithCheckpoints();
    using Key = game::EncodeConfig::Key;
    game::EncodeConfig::SetConfigUnecode(Key::KEY_INFINITE_REVIVE_START_TIME, "2026-03-14 10:00:00");
    game::EncodeConfig::SetConfigUnecode(Key::KEY_LAST_RECORD_TIME, "2026-03-14 10:00:00");
    struct Case {
        int hour, minute;
        PropUseState expected;
    };
    // The window opens at 10:00. At 11:59 it is still open, at 12:01 it has passed, and 9:59 lies
    // before its start, which only a clock set back can give.
    for (const Case c : {Case{11, 59, PropUseState::Global}, Case{12, 1, PropUseState::Number},
                         Case{9, 59, PropUseState::Number}}) {
        // A closed window takes the granted revive away, so every case needs a new one.
        GrantTwoHourRevive();
        SetLocalTime(c.hour, c.minute);
        EXPECT_EQ(heart->GetPropDataModel(12, -1).propUseState, c.expected) << c.hour << ":" << c.minute;
    }
    EXPECT_EQ(game::PropUtil::Unlimited_Revive(), 0);

    // A start that is missing ends it too.
    game::EncodeConfig::SetConfigUnecode(Key::KEY_INFINITE_REVIVE_START_TIME, "");
    GrantTwoHourRevive();
    ASSERT_EQ(game::PropUtil::Unlimited_Revive(), 1);
    // Half an hour after the earlier start would lie inside the window, so it is the missing start
    // that ends the revive here.
    SetLocalTime(10, 30);
    heart->CheckTwoHorState();
    EXPECT_EQ(game::PropUtil::Unlimited_Revive(), 0);
}

TEST_F(TimedItemsTest, CountChangesRaiseWhatChanged) {
    struct Log : game::EventObserver {
        std::vector<game::ProprefreshData> seen;
        // Copies each payload, because the event belongs to the sender. Events without this
        // payload are passed over.
        void HandleEvent(const game::EventObject& event) override {
            if (const auto* data = event.GetPayload<game::ProprefreshData>()) seen.push_back(*data);
        }
    } log;
    EventLog::Bus().SubscribeEvent(LocalMessageType::CC_PROP_NEWREFRESH, &log);
    const std::string key = game::PropUtil::getItem(game::PropUtil::ID_KEY)->key;

    game::EncodeConfig::setConfig(key, "3");
    // Taking 5 from 3 stops at 0, but the event below reports the 5 that were asked for.
    game::PropElementMgr::ReduceProp(game::PropUtil::ID_KEY, 5);
    EXPECT_EQ(game::EncodeConfig::getConfig(key, ""), "0");
    game::PropElementMgr::AddProp(game::PropUtil::ID_KEY, 4);
    EXPECT_EQ(game::EncodeConfig::getConfig(key, ""), "4");
    game::EncodeConfig::setConfig(key, "many");
    game::PropElementMgr::AddProp(game::PropUtil::ID_KEY, 4);
    // A count that is not a number ends as 0, not as the 4 just added. The change is still
    // announced, which makes the third event.
    EXPECT_EQ(game::EncodeConfig::getConfig(key, ""), "0");
    // The observer is a local, and a failing assertion below would leave the test at once, so it
    // leaves the bus first.
    EventLog::Bus().UnSubscribeEvent(LocalMessageType::CC_PROP_NEWREFRESH, &log);

    ASSERT_EQ(log.seen.size(), 3u);
    // Here 2 marks a decrease and 1 an increase.
    EXPECT_EQ(log.seen[0].refreshState, 2);
    EXPECT_EQ(log.seen[0].propID, game::PropUtil::ID_KEY);
    EXPECT_EQ(log.seen[0].count, 5);
    EXPECT_EQ(log.seen[1].refreshState, 1);
}

}  // namespace
