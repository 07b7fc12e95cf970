#pragma once
// The scheduler behind routines: records in start order, resumed by the frame
// loop at its routine and end-of-frame stages. Engine internal.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Routine.h"

namespace engine {

enum class RoutineStage { Frame, EndOfFrame };

namespace detail {
struct RoutineRecord {
    RoutineRecord() = default;
    RoutineRecord(const RoutineRecord&) = delete;
    RoutineRecord& operator=(const RoutineRecord&) = delete;
    // The record owns the outermost frame: one still held goes with it
    // (never one on the stack, which Resume releases).
    ~RoutineRecord() {
        if (root && !executing) root.destroy();
    }

    // What every stage reads of every routine comes first, so that a
    // routine's readiness and resumption read the fewest cache lines.
    bool running = true;
    bool executing = false;  // on the stack right now
    bool finished = false;   // reached its end
    bool waitInEndStage = false;
    bool countedEndOfFrame = false;  // in the scheduler's count of end-of-frame waits
    bool waitHolds = false;          // the wait keeps a predicate or a handle
    int waitFrame = 0;               // Time::frame() when the wait began
    std::coroutine_handle<> leaf;    // the innermost frame, resumed next
    WaitFor wait;
    float elapsed = 0;      // Seconds: deltas summed so far
    double realTarget = 0;  // RealSeconds: realtime to reach
    Behaviour* owner = nullptr;
    std::coroutine_handle<> root;  // owns the outermost frame
    std::exception_ptr error;
};
}  // namespace detail

struct RoutineScheduler {
    static RoutineHandle Start(Behaviour* owner, Routine routine);
    static void Stop(detail::RoutineRecord* record);
    static void StopOwnedBy(Behaviour* owner);
    static void RunStage(RoutineStage stage);
    // Stops every routine, and those their destructors start (the end of a
    // run, an engine reset).
    static void StopAll();
    static size_t liveCount();
    static bool inEndOfFrameStage();

private:
    static void Resume(detail::RoutineRecord* record);
    static bool Ready(detail::RoutineRecord* record, RoutineStage stage, int frame);
};

}  // namespace engine
