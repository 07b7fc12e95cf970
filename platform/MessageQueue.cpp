/*
 * Push turns a message's delay into an absolute due frame, and Deliver splits the queue by that
 * frame before it sends anything.
 */
#include "platform/MessageQueue.h"

#include <climits>
#include <exception>

#include "engine/core/Log.h"

namespace platform {

void MessageQueue::Push(Message message, int currentFrame) {
    int after = message.afterFrames < 1 ? 1 : message.afterFrames;
    // Saturates instead of overflowing: frame 10 with a delay of 3 gives 13.
    int due = currentFrame > INT_MAX - after ? INT_MAX : currentFrame + after;
    m_pending.push_back({std::move(message), due});
}

void MessageQueue::Deliver(int frame, const Send& send) {
    std::vector<Message> due;
    std::vector<Pending> waiting;
    for (auto& pending : m_pending) {
        if (pending.dueFrame <= frame)
            due.push_back(std::move(pending.message));
        else
            waiting.push_back(std::move(pending));
    }
    // Stored before the first send, because a receiver may call Push or Clear during the loop.
    m_pending = std::move(waiting);
    for (const auto& message : due) {
        try {
            send(message);
        } catch (const std::exception& error) {
            engine::Log::Exception(error, engine::LogContext(message.target));
        }
    }
}

}  // namespace platform
