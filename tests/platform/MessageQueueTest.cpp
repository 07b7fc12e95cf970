/*
 * Drives a MessageQueue with hand-picked frame numbers instead of a running engine. Each test
 * pushes messages together with the frame they are queued in, then calls Deliver with a later
 * frame and a receiver that records the texts. The recorded texts, their order and the size left
 * in the queue show when a message counts as due.
 */
#include "platform/MessageQueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"

using namespace platform;

namespace {
Message Make(const std::string& text, int afterFrames) {
    return Message{"NativeUtils", "M", text, afterFrames};
}
}  // namespace

TEST(MessageQueueTest, DeliversInQueueOrderInTheFrameEachIsDue) {
    MessageQueue queue;
    queue.Push(Make("a+2", 2), 10);
    queue.Push(Make("b+1", 1), 10);
    queue.Push(Make("c+1", 1), 10);
    queue.Push(Make("d+0", 0), 10);  // no later than the next frame
    queue.Push(Make("e+1", 1), 11);

    std::vector<std::string> sent;
    auto record = [&](const Message& m) { sent.push_back(m.text); };
    struct Step {
        int frame;
        std::vector<std::string> sent;
    };
    // The due frame is the queueing frame plus the delay: a+2 queued in 10 and e+1 queued in 11
    // both go in 12. The second step for frame 11 shows that delivering a frame again sends
    // nothing twice.
    const Step steps[] = {
        {10, {}}, {11, {"b+1", "c+1", "d+0"}}, {11, {}}, {12, {"a+2", "e+1"}}, {13, {}},
    };
    for (const auto& step : steps) {
        sent.clear();
        queue.Deliver(step.frame, record);
        EXPECT_EQ(sent, step.sent) << "frame " << step.frame;
    }
    EXPECT_EQ(queue.size(), 0u);
}

TEST(MessageQueueTest, LateFramesCatchUpAndLongDelaysSaturate) {
    MessageQueue queue;
    queue.Push(Make("x", 1), 1);
    // 2147483000 + 1000000 passes the largest int, 2147483647. A sum that wrapped would be
    // negative and already due at frame 50, so y must still be queued then.
    queue.Push(Make("y", 1000000), 2147483000);
    std::vector<std::string> sent;
    queue.Deliver(50, [&](const Message& m) { sent.push_back(m.text); });
    EXPECT_EQ(sent, std::vector<std::string>{"x"});
    EXPECT_EQ(queue.size(), 1u);
}

TEST(MessageQueueTest, MessagesQueuedWhileDeliveringWaitForTheirFrame) {
    MessageQueue queue;
    queue.Push(Make("first", 1), 0);
    std::vector<std::string> sent;
    MessageQueue::Send send = [&](const Message& m) {
        sent.push_back(m.text);
        // Pushes into the queue while Deliver(1) is still walking it. Queued in frame 1 with delay
        // 1, the reply is due in frame 2.
        if (m.text == "first") queue.Push(Make("reply", 1), 1);
    };
    queue.Deliver(1, send);
    EXPECT_EQ(sent, std::vector<std::string>{"first"});
    queue.Deliver(2, send);
    EXPECT_EQ(sent, (std::vector<std::string>{"first", "reply"}));
}

TEST(MessageQueueTest, ThrowingReceiverIsLoggedAndTheOthersStillGo) {
    engine::test::LogCapture log;
    MessageQueue queue;
    for (const char* text : {"a", "boom", "c"}) queue.Push(Make(text, 1), 0);
    std::vector<std::string> sent;
    queue.Deliver(1, [&](const Message& m) {
        if (m.text == "boom") throw std::runtime_error("receiver failed");
        sent.push_back(m.text);
    });
    EXPECT_EQ(sent, (std::vector<std::string>{"a", "c"}));
    ASSERT_EQ(log.Count(engine::LogSeverity::Exception, "receiver failed"), 1);
    EXPECT_EQ(log.entries()[0].context, "NativeUtils");
}
