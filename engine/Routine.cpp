#include "engine/Routine.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneGraph.h"
#include "engine/Time.h"

namespace engine {

using detail::RoutineRecord;
using detail::WaitKind;

namespace {
struct SchedulerState {
    std::vector<std::shared_ptr<RoutineRecord>> records;  // start order
    bool inEndStage = false;
    size_t live = 0;
    // Running records waiting for the end of a frame: with none, that stage
    // has nothing to look at.
    size_t endOfFrameWaits = 0;
    // A stopped record may still be listed: the list is swept after a stage.
    bool stopped = false;
};

SchedulerState& State() {
    static SchedulerState state;
    return state;
}

// The record's wait becomes `kind`, kept count of when it is the end of a
// frame.
void SetWaitKind(RoutineRecord* record, WaitKind kind) {
    auto& state = State();
    if (record->wait.kind == WaitKind::EndOfFrame && record->countedEndOfFrame) {
        --state.endOfFrameWaits;
        record->countedEndOfFrame = false;
    }
    record->wait.kind = kind;
    if (kind == WaitKind::EndOfFrame && record->running) {
        ++state.endOfFrameWaits;
        record->countedEndOfFrame = true;
    }
}

LogContext OwnerContext(const RoutineRecord* record) {
    return record->owner ? LogContext(record->owner->gameObjectName()) : LogContext();
}

// Runs a wait predicate; one that throws ends the routine.
bool Test(RoutineRecord* record, const std::function<bool()>& condition) {
    try {
        return condition ? condition() : true;
    } catch (const std::exception& error) {
        Log::Exception(error, OwnerContext(record));
        RoutineScheduler::Stop(record);
        return false;
    }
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
    RoutineRecord* record = promise.record;
    if (promise.continuation && record && !record->error) {
        record->leaf = promise.continuation;
        return promise.continuation;
    }
    if (record && !promise.continuation) record->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    if (record) record->error = std::current_exception();
}

std::coroutine_handle<> SubRoutineAwaiter::await_suspend(std::coroutine_handle<> parent) {
    auto& promise = child.m_handle.promise();
    promise.record = record;
    promise.continuation = parent;
    record->leaf = child.m_handle;
    return child.m_handle;
}

// ---- waits ----

bool detail::WaitAwaiter::await_ready() {
    // A routine stopped from inside itself ends at its next wait.
    if (!record->running) return false;
    if (until.kind == WaitKind::Handle) return !until.target.running();
    if (until.kind == WaitKind::Done) return Test(record, until.condition);
    return false;
}

void detail::WaitAwaiter::await_suspend(std::coroutine_handle<> suspended) {
    record->leaf = suspended;
    record->waitFrame = Time::frame();
    record->waitInEndStage = State().inEndStage;
    record->elapsed = 0;
    if (until.kind == WaitKind::RealSeconds) record->realTarget = Time::realtime() + until.seconds;
    // Only a wait that has a predicate or a handle, or one that replaces
    // them, moves them: most waits are frames and times.
    auto& wait = record->wait;
    SetWaitKind(record, until.kind);
    wait.seconds = until.seconds;
    const bool holds = until.condition || until.target.valid();
    if (holds || record->waitHolds) {
        wait.condition = std::move(until.condition);
        wait.target = std::move(until.target);
        record->waitHolds = holds;
    }
}

// ---- handles ----

bool RoutineHandle::running() const {
    return m_record && m_record->running;
}

void RoutineHandle::Stop() {
    if (m_record) RoutineScheduler::Stop(m_record.get());
}

// ---- scheduler ----

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    if (!routine.m_handle) return {};
    auto go = owner->gameObject();
    if (!owner->alive() || !go || !go->activeInHierarchy()) {
        Log::Error("StartRoutine refused: the object is inactive or destroyed",
                   LogContext(owner->gameObjectName()));
        return {};
    }
    auto record = std::make_shared<RoutineRecord>();
    record->owner = owner;
    record->root = std::exchange(routine.m_handle, {});
    record->leaf = record->root;
    Routine::Handle::from_address(record->root.address()).promise().record = record.get();
    State().records.push_back(record);
    ++State().live;
    SceneGraph::CountRoutine(owner, +1);
    Resume(record.get());
    return RoutineHandle(record);
}

void RoutineScheduler::Stop(RoutineRecord* record) {
    if (!record->running) return;
    SetWaitKind(record, WaitKind::None);
    record->running = false;
    State().stopped = true;
    --State().live;
    if (record->owner) SceneGraph::CountRoutine(record->owner, -1);
    // One on the stack is released by Resume once it suspends.
    if (record->executing) return;
    if (auto root = std::exchange(record->root, {})) root.destroy();
}

void RoutineScheduler::StopOwnedBy(Behaviour* owner) {
    // Collected first: stopping runs destructors, which may start or stop
    // routines.
    std::vector<std::shared_ptr<RoutineRecord>> owned;
    for (const auto& record : State().records)
        if (record->owner == owner && record->running) owned.push_back(record);
    for (const auto& record : owned)
        if (record->running) Stop(record.get());
}

void RoutineScheduler::Resume(RoutineRecord* record) {
    record->executing = true;
    // The old wait's predicate and target go when the next wait replaces them.
    SetWaitKind(record, WaitKind::None);
    record->leaf.resume();
    record->executing = false;
    if (record->error) {
        auto error = std::exchange(record->error, {});
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Log::Exception(e, OwnerContext(record));
        } catch (...) {
            Log::Error("a routine threw a non-standard exception", OwnerContext(record));
        }
        Stop(record);
    } else if (record->finished) {
        Stop(record);
    }
    if (!record->running)
        if (auto root = std::exchange(record->root, {})) root.destroy();
}

bool RoutineScheduler::Ready(RoutineRecord* record, RoutineStage stage, int frame) {
    const auto& wait = record->wait;
    if (stage == RoutineStage::EndOfFrame) {
        if (wait.kind != WaitKind::EndOfFrame) return false;
        return frame > record->waitFrame || (frame == record->waitFrame && !record->waitInEndStage);
    }
    if (wait.kind == WaitKind::Handle) return !wait.target.running();
    if (wait.kind == WaitKind::EndOfFrame || wait.kind == WaitKind::None) return false;
    if (frame <= record->waitFrame) return false;
    switch (wait.kind) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Seconds:
            // Summed in float, as clips advance, so a wait of a clip's length
            // ends with the clip's last frame.
            record->elapsed += Time::delta();
            return record->elapsed >= wait.seconds;
        case WaitKind::RealSeconds:
            return Time::realtime() >= record->realTarget;
        case WaitKind::Until:
        case WaitKind::Done:
            return Test(record, wait.condition) && record->running;
        case WaitKind::While:
            return !Test(record, wait.condition) && record->running;
        default:
            return false;
    }
}

void RoutineScheduler::RunStage(RoutineStage stage) {
    auto& s = State();
    const bool endStage = stage == RoutineStage::EndOfFrame;
    if (!endStage || s.endOfFrameWaits > 0) {
        s.inEndStage = endStage;
        const int frame = Time::frame();
        // Routines started during the stage ran their first step already.
        size_t count = s.records.size();
        for (size_t i = 0; i < count; ++i) {
            RoutineRecord* record = s.records[i].get();
            if (!record->running || record->executing) continue;
            if (Ready(record, stage, frame)) Resume(record);
        }
        s.inEndStage = false;
    }
    if (!s.stopped) return;
    s.stopped = false;
    std::erase_if(s.records, [&s](const std::shared_ptr<RoutineRecord>& r) {
        if (r->running) return false;
        // One stopped while on the stack goes at a later sweep.
        if (r->executing) s.stopped = true;
        return !r->executing;
    });
}

void RoutineScheduler::StopAll() {
    auto& s = State();
    auto isRunning = [](const std::shared_ptr<RoutineRecord>& r) { return r->running; };
    // Copied: stopping runs destructors, which may start or stop routines.
    while (std::any_of(s.records.begin(), s.records.end(), isRunning)) {
        auto records = s.records;
        for (const auto& record : records) Stop(record.get());
    }
    // One on the stack stays until Resume has released its frame, and goes
    // at a later sweep.
    std::erase_if(s.records, [](const std::shared_ptr<RoutineRecord>& r) { return !r->executing; });
    s.stopped = !s.records.empty();
}

size_t RoutineScheduler::liveCount() {
    return State().live;
}

bool RoutineScheduler::inEndOfFrameStage() {
    return State().inEndStage;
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
