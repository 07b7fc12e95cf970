/*
 * Checks when and in what order the desktop's answers reach scene objects. A bridge call or
 * QueueMessage puts a message in a queue, a tree frame delivers those that are due, and a Receiver
 * records each with its frame number. Desktop's queue and scripted answers are shared by the whole
 * process, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/AndroidClass.h"
#include "platform/Bridge.h"
#include "platform/Desktop.h"

using namespace platform;
using engine::LogSeverity;
namespace Class = platform::AndroidClass;

namespace {
// The frame is the one current at delivery, not the one in which the message was queued.
struct Received {
    std::string method;
    std::string text;
    int frame;
};

// Stands in for the game's bridge object: records the answers it is sent.
class Receiver : public engine::Behaviour {
public:
    // Just these four names are registered, so a message of another name leaves no record here.
    Receiver() {
        for (const char* name : {"CallDialog", "SharePicture", "Ads_Call_Success", "Reply"})
            RegisterMessage(name, [this, name](std::string_view text) {
                // Recorded before the callback runs, so messages that the callback causes come
                // later in the log.
                log.push_back({name, std::string(text), engine::Time::frame()});
                if (onReceive) onReceive(name);
            });
    }
    std::vector<Received> log;
    std::function<void(const std::string&)> onReceive;
};

// Resetting on both sides keeps a message left in the queue from reaching the next test's objects.
class DeliveryTest : public ::testing::Test {
protected:
    void SetUp() override { Desktop::Reset(); }
    void TearDown() override { Desktop::Reset(); }

    engine::test::TreeBuilder tree;
};
}  // namespace

TEST_F(DeliveryTest, AnswersArriveOnALaterFrameInTheOrderProduced) {
    auto receiver = tree.Add<Receiver>("NativeUtils");
    tree.Frame();  // frame 1
    // The dialog's fourth argument, "1000", is the text expected back through CallDialog.
    Bridge::Call(Class::Publisher, "showDialog",
                 {std::string("T"), std::string("M"), std::string("OK"), std::string("1000")});
    Bridge::Call(Class::Publisher, "SharePicture", {std::string("7"), std::string("/Share/a.png")});
    // Queued on frame 1 with a delay of 3, so it is due on frame 4. The "next" message queued
    // after it uses the default delay of one frame and overtakes it.
    Desktop::QueueMessage("NativeUtils", "Reply", "late", 3);
    Desktop::QueueMessage("NativeUtils", "Reply", "next");
    EXPECT_TRUE(receiver->log.empty());

    tree.Frame();  // frame 2
    // Messages due on the same frame keep the order in which they were queued, across bridge calls
    // and direct queueing alike.
    ASSERT_EQ(receiver->log.size(), 3u);
    EXPECT_EQ(receiver->log[0].method, "CallDialog");
    EXPECT_EQ(receiver->log[0].text, "1000");
    EXPECT_EQ(receiver->log[1].method, "SharePicture");
    EXPECT_EQ(receiver->log[1].text, "7|1");
    EXPECT_EQ(receiver->log[2].text, "next");
    for (const auto& received : receiver->log) EXPECT_EQ(received.frame, 2);

    tree.Frames(2);  // frames 3 and 4
    ASSERT_EQ(receiver->log.size(), 4u);
    EXPECT_EQ(receiver->log[3].text, "late");
    EXPECT_EQ(receiver->log[3].frame, 4);
    EXPECT_EQ(Desktop::pendingMessages(), 0u);
}

TEST_F(DeliveryTest, AnEntryCanAnswerInsideTheCall) {
    auto receiver = tree.Add<Receiver>("NativeUtils");
    // A delay of 0 delivers inside the call itself and a delay of 1 waits for a frame, so one call
    // here produces both kinds.
    Desktop::SetAnswer(Class::Ads, "showRewardVideo",
                       Answer{.messages = {{"NativeUtils", "Ads_Call_Success", "$arg0", 0},
                                           {"NativeUtils", "Reply", "after", 1}}});
    tree.Frame();
    Bridge::Call(Class::Ads, "showRewardVideo", {int32_t{26}});
    // No frame has run since the call, so just the message with delay 0 can be here.
    ASSERT_EQ(receiver->log.size(), 1u);
    EXPECT_EQ(receiver->log[0].method, "Ads_Call_Success");
    EXPECT_EQ(receiver->log[0].text, "26");

    // Jumps ahead of the "after" message still waiting, since delay 0 does not go through the
    // frame queue.
    Desktop::QueueMessage("NativeUtils", "Reply", "now", 0);
    ASSERT_EQ(receiver->log.size(), 2u);
    EXPECT_EQ(receiver->log[1].text, "now");
    tree.Frame();
    ASSERT_EQ(receiver->log.size(), 3u);
    EXPECT_EQ(receiver->log[2].text, "after");
}

TEST_F(DeliveryTest, AReceiverThatCallsAgainGetsItsAnswerNextFrame) {
    auto receiver = tree.Add<Receiver>("NativeUtils");
    // Each CallDialog causes another showDialog, whose answer is again a CallDialog. If answers
    // queued during delivery were handed out in the same pass, the first frame would never end.
    receiver->onReceive = [](const std::string& method) {
        if (method == "CallDialog")
            Bridge::Call(Class::Publisher, "showDialog",
                         {std::string("T"), std::string("M"), std::string("OK"), std::string("again")});
    };
    Desktop::QueueMessage("NativeUtils", "CallDialog", "first");
    tree.Frames(3);
    // Three frames give three messages, on frames 1, 2 and 3.
    ASSERT_EQ(receiver->log.size(), 3u);
    EXPECT_EQ(receiver->log[0].frame, 1);
    EXPECT_EQ(receiver->log[1].text, "again");
    EXPECT_EQ(receiver->log[1].frame, 2);
    EXPECT_EQ(receiver->log[2].frame, 3);
}

TEST_F(DeliveryTest, MissingOrInactiveTargetsAreLoggedAndTheRestStillArrive) {
    auto receiver = tree.Add<Receiver>("NativeUtils");
    auto hidden = tree.Add<Receiver>("Hidden");
    hidden->gameObject()->SetActive(false);
    engine::test::LogCapture log;
    // Three messages that cannot be delivered go in ahead of a good one, so a failure that stopped
    // the pass would also lose "kept".
    Desktop::QueueMessage("Nobody", "Reply", "lost");
    Desktop::QueueMessage("Hidden", "Reply", "lost too");
    Desktop::QueueMessage("NativeUtils", "Unregistered", "x");
    Desktop::QueueMessage("NativeUtils", "Reply", "kept");
    tree.Frame();
    EXPECT_EQ(log.Count(LogSeverity::Error, "no active scene object \"Nobody\""), 1);
    EXPECT_EQ(log.Count(LogSeverity::Error, "no active scene object \"Hidden\""), 1);
    EXPECT_TRUE(hidden->log.empty());
    // One record: the unregistered name did not reach the receiver either.
    ASSERT_EQ(receiver->log.size(), 1u);
    EXPECT_EQ(receiver->log[0].text, "kept");
}
