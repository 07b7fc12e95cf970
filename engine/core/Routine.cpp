#include "engine/core/Routine.h"

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneGraph.h"
#include "engine/core/Time.h"

namespace engine {

using detail::RoutineCore;
using detail::WaitKind;

namespace {
struct Slot {
    RoutineCore* core = nullptr;  // null while free
    std::uint32_t generation = 1;
};

struct SchedulerState {
    // Start order; a place turns null when its routine's frames are released
    // and goes at the next sweep.
    std::vector<RoutineCore*> routines;
    // What handles name: a place per running routine, reused once it ends.
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
};

SchedulerState& RoutineGlobals() {
    // Never destroyed: handles may still be asked about at exit.
    static auto* state = new SchedulerState;
    return *state;
}

bool inEndStage = false;
// Running routines waiting for the end of a frame: with none, that stage has
// nothing to look at.
size_t endOfFrameWaits = 0;
// A released routine may still be listed: the list is swept after a stage,
// never while one walks it.
bool released = false;
int walks = 0;

// The routine's wait becomes `kind`, kept count of when it is the end of a
// frame.
void SetWaitKind(RoutineCore* core, WaitKind kind) {
    if (core->countedEndOfFrame) {
        --endOfFrameWaits;
        core->countedEndOfFrame = false;
    }
    core->kind = kind;
    if (kind == WaitKind::EndOfFrame && !core->stopped) {
        ++endOfFrameWaits;
        core->countedEndOfFrame = true;
    }
}

// A new wait begins now.
void BeginWait(RoutineCore* core, std::coroutine_handle<> suspended, WaitKind kind, float seconds) {
    core->leaf = suspended;
    core->waitFrame = Time::frame();
    core->waitInEndStage = inEndStage;
    core->elapsed = 0;
    core->seconds = seconds;
    SetWaitKind(core, kind);
}

LogContext OwnerContext(const RoutineCore* core) {
    return core->owner ? LogContext(core->owner->gameObjectName()) : LogContext();
}

// Runs a wait predicate; one that throws ends the routine.
bool Test(RoutineCore* core, const std::function<bool()>& condition) {
    try {
        return condition ? condition() : true;
    } catch (const std::exception& error) {
        Log::Exception(error, OwnerContext(core));
        RoutineScheduler::Stop(core);
        return false;
    }
}

// Frees the frames of a routine that has stopped and is not on the stack, and
// takes it off the stages' list.
void Release(RoutineCore* core) {
    RoutineGlobals().routines[core->place] = nullptr;
    released = true;
    core->root.destroy();  // the core goes with it
}

// Drops the released routines from the list, keeping the order.
void Sweep() {
    auto& list = RoutineGlobals().routines;
    released = false;
    size_t kept = 0;
    for (RoutineCore* core : list) {
        if (!core) continue;
        core->place = static_cast<std::uint32_t>(kept);
        list[kept++] = core;
    }
    list.resize(kept);
}

// How far ahead the stages ask for routines' frames, which lie apart in
// memory, while the routine in hand runs.
constexpr size_t kRoutineFetchAhead = 8;
// The core and the lines after it, where a small frame keeps its locals and
// its resume point.
inline void FetchRoutine(const RoutineCore* core) {
    const char* at = reinterpret_cast<const char*>(core);
    __builtin_prefetch(at);
    __builtin_prefetch(at + 64);
    __builtin_prefetch(at + 128);
}
}  // namespace

// ---- Routine ----

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_handle) m_handle.destroy();
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle finished) noexcept {
    auto& promise = finished.promise();
    RoutineCore* core = promise.core;
    if (promise.continuation && core && !core->failed) {
        core->leaf = promise.continuation;
        return promise.continuation;
    }
    if (core && !promise.continuation) core->done = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    if (!core) return;
    core->error = std::current_exception();
    core->failed = core->done = true;
}

std::coroutine_handle<> SubRoutineAwaiter::await_suspend(std::coroutine_handle<> parent) {
    auto& promise = child.m_handle.promise();
    promise.core = core;
    promise.continuation = parent;
    core->leaf = child.m_handle;
    return child.m_handle;
}

// ---- waits ----

void detail::TimedWait::await_suspend(std::coroutine_handle<> suspended) noexcept {
    if (kind == WaitKind::RealSeconds) core->realTarget = Time::realtime() + seconds;
    core->held = nullptr;
    BeginWait(core, suspended, kind, seconds);
}

bool detail::WaitAwaiter::await_ready() {
    // A routine stopped from inside itself ends at its next wait.
    if (core->stopped) return false;
    if (kind == WaitKind::Handle) return !target.running();
    if (kind == WaitKind::Done) return Test(core, condition);
    return false;
}

void detail::WaitAwaiter::await_suspend(std::coroutine_handle<> suspended) {
    core->held = this;
    BeginWait(core, suspended, kind, 0);
}

// ---- handles ----

bool RoutineHandle::running() const {
    return RoutineScheduler::Find(m_slot, m_generation) != nullptr;
}

void RoutineHandle::Stop() {
    if (auto* core = RoutineScheduler::Find(m_slot, m_generation)) RoutineScheduler::Stop(core);
}

// ---- scheduler ----

RoutineCore* RoutineScheduler::Find(std::uint32_t slot, std::uint32_t generation) {
    const auto& slots = RoutineGlobals().slots;
    if (slot >= slots.size() || slots[slot].generation != generation) return nullptr;
    return slots[slot].core;
}

RoutineHandle RoutineScheduler::HandleOf(const RoutineCore* core) {
    return RoutineHandle(core->slot, RoutineGlobals().slots[core->slot].generation);
}

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    if (!routine.m_handle) return {};
    auto go = owner->gameObject();
    if (!owner->alive() || !go || !go->activeInHierarchy()) {
        Log::Error("StartRoutine refused: the object is inactive or destroyed",
                   LogContext(owner->gameObjectName()));
        return {};
    }
    auto& s = RoutineGlobals();
    const auto root = std::exchange(routine.m_handle, {});
    RoutineCore* core = &root.promise().own;
    root.promise().core = core;
    core->root = root;
    core->leaf = root;
    core->owner = owner;
    core->place = static_cast<std::uint32_t>(s.routines.size());
    s.routines.push_back(core);
    if (s.freeSlots.empty()) {
        core->slot = static_cast<std::uint32_t>(s.slots.size());
        s.slots.emplace_back();
    } else {
        core->slot = s.freeSlots.back();
        s.freeSlots.pop_back();
    }
    s.slots[core->slot].core = core;
    const RoutineHandle handle = HandleOf(core);
    SceneGraph::CountRoutine(owner, +1);
    Resume(core);
    return handle;
}

void RoutineScheduler::Stop(RoutineCore* core) {
    if (core->stopped) return;
    auto& s = RoutineGlobals();
    SetWaitKind(core, WaitKind::None);
    core->stopped = true;
    // Its handles read it as ended from now on; the place serves a later one.
    Slot& slot = s.slots[core->slot];
    slot.core = nullptr;
    if (++slot.generation == 0) slot.generation = 1;
    s.freeSlots.push_back(core->slot);
    if (core->owner) SceneGraph::CountRoutine(core->owner, -1);
    // One on the stack is released once it is off it.
    if (!core->executing) Release(core);
}

void RoutineScheduler::StopOwnedBy(Behaviour* owner) {
    // Collected first: stopping runs destructors, which may start or stop
    // routines.
    std::vector<RoutineHandle> owned;
    for (const RoutineCore* core : RoutineGlobals().routines)
        if (core && !core->stopped && core->owner == owner) owned.push_back(HandleOf(core));
    for (auto& handle : owned) handle.Stop();
}

void RoutineScheduler::Resume(RoutineCore* core) {
    core->executing = true;
    SetWaitKind(core, WaitKind::None);
    core->leaf.resume();
    core->executing = false;
    if (core->done || core->stopped) [[unlikely]]
        Finish(core);
}

void RoutineScheduler::Finish(RoutineCore* core) {
    if (core->error) {
        auto error = std::exchange(core->error, {});
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Log::Exception(e, OwnerContext(core));
        } catch (...) {
            Log::Error("a routine threw a non-standard exception", OwnerContext(core));
        }
    }
    if (core->stopped)
        Release(core);
    else
        Stop(core);  // it ended: stopped and released
}

bool RoutineScheduler::Ready(RoutineCore* core, RoutineStage stage, int frame) {
    if (stage == RoutineStage::EndOfFrame) {
        if (core->kind != WaitKind::EndOfFrame) return false;
        return frame > core->waitFrame || (frame == core->waitFrame && !core->waitInEndStage);
    }
    switch (core->kind) {
        case WaitKind::Handle:
            return !core->held->target.running();
        case WaitKind::None:
        case WaitKind::EndOfFrame:
            return false;
        default:
            break;
    }
    if (frame <= core->waitFrame) return false;
    switch (core->kind) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Seconds:
            // Summed in float, as clips advance, so a wait of a clip's length
            // ends with the clip's last frame.
            core->elapsed += Time::delta();
            return core->elapsed >= core->seconds;
        case WaitKind::RealSeconds:
            return Time::realtime() >= core->realTarget;
        default:
            break;
    }
    // The predicate lives in the routine's frame: while it runs, the routine
    // counts as on the stack, so stopping it (from the predicate, or by the
    // predicate throwing) releases the frame only after.
    const bool wantsTrue = core->kind != WaitKind::While;
    core->executing = true;
    const bool holds = Test(core, core->held->condition);
    core->executing = false;
    if (core->stopped) {
        Release(core);
        return false;
    }
    return holds == wantsTrue;
}

void RoutineScheduler::RunStage(RoutineStage stage) {
    auto& s = RoutineGlobals();
    const bool endStage = stage == RoutineStage::EndOfFrame;
    if (!endStage || endOfFrameWaits > 0) {
        ++walks;
        inEndStage = endStage;
        const int frame = Time::frame();
        // Routines started during the stage ran their first step already.
        const size_t count = s.routines.size();
        for (size_t i = 0; i < count; ++i) {
            if (i + kRoutineFetchAhead < count) FetchRoutine(s.routines[i + kRoutineFetchAhead]);
            RoutineCore* core = s.routines[i];
            if (!core || core->executing) continue;
            if (Ready(core, stage, frame)) Resume(core);
        }
        inEndStage = false;
        --walks;
    }
    if (released && walks == 0) Sweep();
}

void RoutineScheduler::StopAll() {
    auto& s = RoutineGlobals();
    // Collected first, and again: stopping runs destructors, which may start
    // or stop routines.
    std::vector<RoutineHandle> running;
    while (true) {
        running.clear();
        for (const RoutineCore* core : s.routines)
            if (core && !core->stopped) running.push_back(HandleOf(core));
        if (running.empty()) break;
        for (auto& handle : running) handle.Stop();
    }
    // One on the stack stays until Resume has released its frame, and goes
    // at a later sweep.
    if (walks == 0) Sweep();
}

size_t RoutineScheduler::liveCount() {
    // Every place in use holds a running routine.
    return RoutineGlobals().slots.size() - RoutineGlobals().freeSlots.size();
}

bool RoutineScheduler::inEndOfFrameStage() {
    return inEndStage;
}

void StopEveryRoutine() {
    RoutineScheduler::StopAll();
}

void detail::StopOwnedRoutines(Behaviour* owner) {
    RoutineScheduler::StopOwnedBy(owner);
}

// ---- Behaviour ----

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    return RoutineScheduler::Start(this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    handle.Stop();
}

void Behaviour::StopAllRoutines() {
    RoutineScheduler::StopOwnedBy(this);
}

}  // namespace engine
