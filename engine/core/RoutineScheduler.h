#pragma once
// The scheduler behind routines: routines in start order, resumed by the
// frame loop at its routine and end-of-frame stages. Engine internal.

#include <cstddef>
#include <cstdint>

#include "engine/core/Routine.h"

namespace engine {

enum class RoutineStage { Frame, EndOfFrame };

struct RoutineScheduler {
    static RoutineHandle Start(Behaviour* owner, Routine routine);
    static void Stop(detail::RoutineCore* core);
    static void StopOwnedBy(Behaviour* owner);
    static void RunStage(RoutineStage stage);
    // Stops every routine, and those their destructors start (the end of a
    // run, an engine reset).
    static void StopAll();
    static size_t liveCount();
    static bool inEndOfFrameStage();
    // The running routine a handle names, or null.
    static detail::RoutineCore* Find(std::uint32_t slot, std::uint32_t generation);

private:
    static void Resume(detail::RoutineCore* core);
    // After a resumption that ended or stopped the routine.
    static void Finish(detail::RoutineCore* core);
    static bool Ready(detail::RoutineCore* core, RoutineStage stage, int frame);
    static RoutineHandle HandleOf(const detail::RoutineCore* core);
};

}  // namespace engine
