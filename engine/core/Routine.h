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
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class Behaviour;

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
    bool valid() const { return m_generation != 0; }
    bool operator==(const RoutineHandle& other) const = default;

private:
    friend struct RoutineScheduler;
    // A place in the scheduler's table of running routines, and the count of
    // routines that place has held: a place is used again once its routine
    // has ended, so an old handle never reaches a newer routine.
    RoutineHandle(std::uint32_t slot, std::uint32_t generation) : m_slot(slot), m_generation(generation) {}
    std::uint32_t m_slot = 0;
    std::uint32_t m_generation = 0;  // 0: empty
};

namespace detail {
enum class WaitKind : std::uint8_t {
    None,
    NextFrame,
    Seconds,
    RealSeconds,
    EndOfFrame,
    Until,
    While,
    Done,
    Handle
};

struct WaitAwaiter;

// A routine as the scheduler keeps it. It lives in the promise of the
// routine's outermost frame, so a routine takes no memory of its own beside
// its frames, and what the stages read on every resumption comes first, next
// to the frame's resume pointer.
struct RoutineCore {
    std::coroutine_handle<> leaf;  // the innermost frame, resumed next
    int waitFrame = 0;             // Time::frame() when the wait began
    float elapsed = 0;             // Seconds: deltas summed so far
    float seconds = 0;             // Seconds: the wait's length
    WaitKind kind = WaitKind::None;
    bool executing = false;  // on the stack right now (or its wait's predicate is)
    bool stopped = false;
    bool done = false;    // reached its end or threw
    bool failed = false;  // threw: `error` holds it
    bool waitInEndStage = false;
    bool countedEndOfFrame = false;  // in the scheduler's count of end-of-frame waits
    double realTarget = 0;           // RealSeconds: realtime to reach
    WaitAwaiter* held = nullptr;     // a wait on a predicate or a handle, in the leaf's frame
    std::coroutine_handle<> root;    // the outermost frame, holding this
    Behaviour* owner = nullptr;
    std::exception_ptr error;
    std::uint32_t place = 0;  // in the scheduler's start-ordered list
    std::uint32_t slot = 0;   // in its table, which handles name
};

// A wait on frames or time carries nothing but its kind and length.
struct TimedWait {
    RoutineCore* core;
    WaitKind kind;
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> suspended) noexcept;
    void await_resume() const noexcept {}
};

// A wait on a predicate, an operation or another routine's handle; the
// awaiter stays in the routine's frame while it waits, and the stages read
// the predicate or handle there.
struct WaitAwaiter {
    RoutineCore* core;
    WaitKind kind;
    std::function<bool()> condition;
    RoutineHandle target;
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
    detail::RoutineCore* core;
    bool await_ready() { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent);
    void await_resume() {}
};

struct Routine::promise_type {
    detail::RoutineCore own;  // used when this is the routine's outermost frame
    // The routine's core: its own one in the outermost frame, the parent's in
    // one awaited inline.
    detail::RoutineCore* core = nullptr;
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

    using Timed = detail::TimedWait;
    using Wait = detail::WaitAwaiter;
    using Kind = detail::WaitKind;
    Timed await_transform(NextFrame) { return {core, Kind::NextFrame, 0}; }
    Timed await_transform(EndOfFrame) { return {core, Kind::EndOfFrame, 0}; }
    Timed await_transform(Seconds s) { return {core, Kind::Seconds, s.seconds}; }
    Timed await_transform(RealSeconds s) { return {core, Kind::RealSeconds, s.seconds}; }
    Wait await_transform(Until u) { return {core, Kind::Until, std::move(u.condition), {}}; }
    Wait await_transform(While w) { return {core, Kind::While, std::move(w.condition), {}}; }
    Wait await_transform(WaitDone d) { return {core, Kind::Done, std::move(d.done), {}}; }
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
    Wait await_transform(const RoutineHandle& h) { return {core, Kind::Handle, {}, h}; }
    SubRoutineAwaiter await_transform(Routine&& child) { return {std::move(child), core}; }
};

}  // namespace engine
