#pragma once
// Work that would stall a frame (reading a long reply) run on a worker
// thread, for a routine that waits for it and takes the result back on the
// main thread:
//
//   OffFrame<std::optional<Model>> reading([text = std::move(text)] { return Read(text); });
//   co_await reading;                 // later frames, until the worker ended
//   std::optional<Model> model = reading.take();
//
// The work must touch nothing the main thread uses: it takes its input by
// value, returns its result and logs nothing. A routine stopped while it
// waits waits for the worker in its destructor, so the work must be bounded
// (by the size of its input).

#include <chrono>
#include <functional>
#include <future>
#include <utility>

namespace game {

template <class T>
class OffFrame {
public:
    explicit OffFrame(std::function<T()> work) : m_result(std::async(std::launch::async, std::move(work))) {}
    OffFrame(const OffFrame&) = delete;
    OffFrame& operator=(const OffFrame&) = delete;

    bool isDone() const { return m_result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    // The result, once; an exception of the work is raised here.
    T take() { return m_result.get(); }

private:
    std::future<T> m_result;
};

}  // namespace game
