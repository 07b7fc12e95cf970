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

#include "engine/core/BackgroundWork.h"

namespace game {

template <class T>
class OffFrame {
public:
    // The work is counted as background work (engine/core/BackgroundWork.h) from
    // its start until it has returned, so a frame loop that outruns real time
    // waits for it.
    explicit OffFrame(std::function<T()> work) : m_result(Start(std::move(work))) {}
    OffFrame(const OffFrame&) = delete;
    OffFrame& operator=(const OffFrame&) = delete;

    bool isDone() const { return m_result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    // The result, once; an exception of the work is raised here.
    T take() { return m_result.get(); }

private:
    static std::future<T> Start(std::function<T()> work) {
        engine::BackgroundWork::Begin();
        try {
            return std::async(std::launch::async, [work = std::move(work)] {
                struct Ended {
                    ~Ended() { engine::BackgroundWork::End(); }
                } ended;
                return work();
            });
        } catch (...) {
            engine::BackgroundWork::End();
            throw;
        }
    }

    std::future<T> m_result;
};

}  // namespace game
