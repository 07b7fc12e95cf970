#pragma once
// Routines: C++20 coroutines that return engine::Routine, started by a
// behaviour and resumed by the frame loop.
//
//   Routine Blink(Ref<Widget> w) { while (true) { ...; co_await Seconds{0.5f}; } }
//   RoutineHandle h = StartRoutine(Blink(w));
//
// StartRoutine runs the body synchronously up to its first co_await (or its
// end) before it returns. The waits, each resuming at most once per stage:
//   co_await NextFrame{}       the routine stage of the next frame;
//   co_await Seconds{t}        sums Time::delta() of each following frame and
//                              resumes in the first routine stage where the
//                              sum reaches t (t <= 0: next frame; waits while
//                              the time scale is 0);
//   co_await RealSeconds{t}    likewise against Time::realtime();
//   co_await EndOfFrame{}      the end-of-frame stage of this frame (of the
//                              next one when awaited during that stage);
//   co_await Until{pred}       first tested next frame, resumes once pred holds;
//   co_await While{pred}       resumes once pred no longer holds;
//   co_await handle            when that routine has ended (at once if it has);
//   co_await Sub(...)          runs another Routine inline, as part of this one;
//   co_await WaitDone{done}    an operation that finishes on its own: no wait
//                              when done() already holds, else resumes in the
//                              first routine stage from the next frame on where
//                              it holds.
// Operations of other subsystems (web requests, async loads) are awaitable as
// they are when they have `bool isDone() const`, directly or behind a Ref
// (`co_await loadRequest;`, `co_await webRequest;`, a destroyed target counting
// as done), or when they give `engine::WaitDone routineWait()` for anything
// else; either way the routine waits as WaitDone does.
//
// Stop(), StopRoutine and StopAllRoutines end a routine at once: its frames are
// destroyed (destructors run) and nothing after the current wait runs. A
// routine stopped from inside itself runs on to its next co_await and ends
// there. Deactivating or destroying the owner's object stops its routines;
// disabling the behaviour does not. An escaping exception ends that routine
// only and is logged with the owner's name.

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class Behaviour;

namespace detail {
struct RoutineRecord;
}

// Stops every routine of every behaviour now, and any their destructors
// start. For the end of a run that stops without a quit (a headless run of a
// set number of frames), while everything the frames refer to still exists:
// a quit already stopped them with their objects.
void StopEveryRoutine();

struct NextFrame {};
struct EndOfFrame {};
struct Seconds {
    float seconds;
};
struct RealSeconds {
    float seconds;
};
struct Until {
    std::function<bool()> condition;
};
struct While {
    std::function<bool()> condition;
};
struct WaitDone {
    std::function<bool()> done;
};

template <class T>
concept RoutineWaitable = requires(T& t) {
    { t.routineWait() } -> std::convertible_to<WaitDone>;
};
template <class T>
concept DoneQueryable = requires(const T& t) {
    { t.isDone() } -> std::convertible_to<bool>;
};

template <class T>
class Ref;

class RoutineHandle {
public:
    RoutineHandle() = default;
    // False once the routine has ended or been stopped (and for an empty handle).
    bool running() const;
    void Stop();
    // Refers to a routine (one that may have ended since).
    bool valid() const { return m_record != nullptr; }
    bool operator==(const RoutineHandle& other) const { return m_record == other.m_record; }

private:
    friend struct RoutineScheduler;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineRecord> record) : m_record(std::move(record)) {}
    std::shared_ptr<detail::RoutineRecord> m_record;
};

namespace detail {
enum class WaitKind { None, NextFrame, Seconds, RealSeconds, EndOfFrame, Until, While, Done, Handle };

struct WaitFor {
    WaitKind kind = WaitKind::None;
    float seconds = 0;
    std::function<bool()> condition;
    RoutineHandle target;
};

struct WaitAwaiter {
    RoutineRecord* record;
    WaitFor until;  // what the routine waits for
    // The frame and time waits carry no predicate or handle, so none is made
    // or moved for them.
    static WaitAwaiter Make(RoutineRecord* record, WaitKind kind, float seconds = 0) {
        WaitAwaiter awaiter{record, {}};
        awaiter.until.kind = kind;
        awaiter.until.seconds = seconds;
        return awaiter;
    }
    static WaitAwaiter Make(RoutineRecord* record, WaitKind kind, std::function<bool()> condition) {
        WaitAwaiter awaiter{record, {}};
        awaiter.until.kind = kind;
        awaiter.until.condition = std::move(condition);
        return awaiter;
    }
    static WaitAwaiter Make(RoutineRecord* record, RoutineHandle target) {
        WaitAwaiter awaiter{record, {}};
        awaiter.until.kind = WaitKind::Handle;
        awaiter.until.target = std::move(target);
        return awaiter;
    }
    bool await_ready();
    void await_suspend(std::coroutine_handle<> suspended);
    void await_resume() {}
};
}  // namespace detail

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

private:
    friend struct RoutineScheduler;
    friend struct SubRoutineAwaiter;
    explicit Routine(Handle handle) : m_handle(handle) {}
    Handle m_handle;
};

struct SubRoutineAwaiter {
    Routine child;
    detail::RoutineRecord* record;
    bool await_ready() { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent);
    void await_resume() {}
};

struct Routine::promise_type {
    detail::RoutineRecord* record = nullptr;
    std::coroutine_handle<> continuation;  // the routine awaiting this one inline

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    using Wait = detail::WaitAwaiter;
    using Kind = detail::WaitKind;
    Wait await_transform(NextFrame) { return Wait::Make(record, Kind::NextFrame); }
    Wait await_transform(EndOfFrame) { return Wait::Make(record, Kind::EndOfFrame); }
    Wait await_transform(Seconds s) { return Wait::Make(record, Kind::Seconds, s.seconds); }
    Wait await_transform(RealSeconds s) { return Wait::Make(record, Kind::RealSeconds, s.seconds); }
    Wait await_transform(Until u) { return Wait::Make(record, Kind::Until, std::move(u.condition)); }
    Wait await_transform(While w) { return Wait::Make(record, Kind::While, std::move(w.condition)); }
    Wait await_transform(WaitDone d) { return Wait::Make(record, Kind::Done, std::move(d.done)); }
    template <RoutineWaitable T>
    Wait await_transform(T&& operation) {
        return await_transform(WaitDone(operation.routineWait()));
    }
    // The operation lives across the wait: a local of the routine, or a
    // temporary of the co_await expression, which the frame keeps.
    template <class T>
    requires(DoneQueryable<std::remove_cvref_t<T>> && !RoutineWaitable<std::remove_cvref_t<T>>) Wait
        await_transform(T&& operation) {
        const auto* op = &operation;
        return await_transform(WaitDone{[op] { return bool(op->isDone()); }});
    }
    template <DoneQueryable T>
    Wait await_transform(const Ref<T>& target) {
        return await_transform(WaitDone{[target] { return !target || bool(target->isDone()); }});
    }
    Wait await_transform(const RoutineHandle& h) { return Wait::Make(record, h); }
    SubRoutineAwaiter await_transform(Routine&& child) { return {std::move(child), record}; }
};

}  // namespace engine
