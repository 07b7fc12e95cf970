#pragma once
// The one-string messages that the phone's side sends back, waiting for the
// frame they are due in. Delivery keeps the order in which they were queued
// among the messages due together; a message queued while others are being
// delivered waits for its own frame, so a receiver that calls the bridge
// again cannot starve the frame.

#include <functional>
#include <vector>

#include "platform/Answer.h"

namespace platform {

class MessageQueue {
public:
    using Send = std::function<void(const Message&)>;

    // Due in frame `currentFrame + message.afterFrames` (afterFrames below 1
    // counts as 1: a message for this very frame is sent by the caller).
    void Push(Message message, int currentFrame);
    // Sends every message due in `frame` or earlier. An exception escaping
    // `send` is logged and the remaining messages still go.
    void Deliver(int frame, const Send& send);

    size_t size() const { return m_pending.size(); }
    void Clear() { m_pending.clear(); }

private:
    struct Pending {
        Message message;
        int dueFrame;
    };
    std::vector<Pending> m_pending;
};

}  // namespace platform
