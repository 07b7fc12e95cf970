/*
 * Checks when routines (coroutines run by a Behaviour) start, resume and end, frame by frame.
 * TreeBuilder makes the objects and steps the frames, a Host carries the routines, and each
 * routine writes its tag with the frame number into a Trace, so one list of strings proves both
 * order and timing. Sentinel flags show that a coroutine's frame was really destroyed, not merely
 * left suspended. Routines hold references to the test's locals, so those locals must outlive
 * every resumption.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"

using namespace engine;
using engine::test::TreeBuilder;

namespace {
struct Host : Behaviour {};

// Writes "<tag>@<frame>" to the log as it passes each point.
struct Trace {
    std::vector<std::string> lines;
    void operator()(const std::string& tag) { lines.push_back(tag + "@" + std::to_string(Time::frame())); }
};

// The reference to the trace is kept in the coroutine's frame. The wait starts counting with the
// next frame's delta, not the one in which "begin" is written.
Routine WaitSeconds(Trace& trace, float seconds) {
    trace("begin");
    co_await Seconds{seconds};
    trace("end");
}

// Sets a flag when its frame is destroyed.
struct Sentinel {
    // Must still point to a live flag whenever the frame goes, be it by finishing or by being
    // stopped.
    bool* destroyed;
    ~Sentinel() { *destroyed = true; }
};
}  // namespace

TEST(RoutineTest, FirstStepRunsBeforeStartRoutineReturns) {
    TreeBuilder tree;
    auto host = tree.Add<Host>("H");
    Trace trace;
    // The trace comes in as a parameter because parameters are stored in the coroutine's frame,
    // while captures stay in the lambda object.
    auto body = [](Trace& t) -> Routine {
        t("a");
        co_await NextFrame{};
        t("b");
        co_await NextFrame{};
        t("c");
    };
    auto h = host->StartRoutine(body(trace));
    EXPECT_EQ(trace.lines, std::vector<std::string>{"a@0"});
    EXPECT_TRUE(h.running());
    tree.Frames(2);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"a@0", "b@1", "c@2"}));
    // The routine ends in the same step that writes "c", so its handle reports that without a
    // further frame.
    EXPECT_FALSE(h.running());

    auto immediate = [](Trace& t) -> Routine {
        t("only");
        co_return;
    };
    // This routine is over before StartRoutine returns, so the handle is never seen running.
    auto done = host->StartRoutine(immediate(trace));
    EXPECT_FALSE(done.running());
    EXPECT_EQ(trace.lines.back(), "only@2");
}

TEST(RoutineTest, SecondsWaitTable) {
    struct Case {
        float seconds, scale;
        int frames;       // frames run
        const char* end;  // the frame it resumed in, or "" when still waiting
    };
    const Case cases[] = {
        {0.0f, 1.0f, 3, "end@1"},                                // t <= 0: next frame
        {-1.0f, 1.0f, 3, "end@1"},  {0.05f, 1.0f, 5, "end@3"},   // three deltas of 1/60 reach 0.05
        {0.1f, 1.0f, 10, "end@6"},  {0.1f, 1.25f, 10, "end@5"},  // scaled deltas: 5 * 1/48 >= 0.1
        {0.1f, 0.0f, 20, ""},                                    // scale 0: waits
        {1.0f, 1.0f, 61, "end@61"},  // sixty float deltas of 1/60 sum to 0.99999994
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds) + " at scale " + std::to_string(c.scale));
        TreeBuilder tree;
        Time::setScale(c.scale);
        auto host = tree.Add<Host>("H");
        Trace trace;
        host->StartRoutine(WaitSeconds(trace, c.seconds));
        tree.Frames(c.frames);
        std::vector<std::string> expected{"begin@0"};
        // Rows that are still waiting expect "begin@0" alone, which also proves that nothing
        // resumed early.
        if (*c.end) expected.push_back(c.end);
        EXPECT_EQ(trace.lines, expected);
    }
}

TEST(RoutineTest, OtherWaits) {
    TreeBuilder tree;
    auto host = tree.Add<Host>("H");
    Trace trace;
    bool flag = false;
    int polls = 0;

    auto real = [](Trace& t) -> Routine {
        co_await RealSeconds{0.05f};
        t("real");
    };
    auto until = [](Trace& t, bool& f, int& p) -> Routine {
        co_await Until{[&] {
            ++p;
            return f;
        }};
        t("until");
        co_await While{[&] { return f; }};
        t("while");
    };
    auto endOfFrame = [](Trace& t) -> Routine {
        co_await EndOfFrame{};
        t("eof1");
        co_await EndOfFrame{};  // awaited during the end-of-frame stage: next frame
        t("eof2");
    };
    Time::setScale(0);  // real time ignores the scale
    host->StartRoutine(real(trace));
    host->StartRoutine(until(trace, flag, polls));
    EXPECT_EQ(polls, 0);  // first tested next frame
    tree.Frame();
    // Started after frame 1 has ended, so its first wait is met at the end of frame 2 and its
    // second at the end of frame 3.
    host->StartRoutine(endOfFrame(trace));
    EXPECT_TRUE(trace.lines.empty());
    tree.Frame();
    // Set between frames 2 and 3, so `until` passes in frame 3. The same flag then holds the While
    // until it is cleared for frame 4.
    flag = true;
    tree.Frame();
    flag = false;
    tree.Frame();
    // Started between frames, "this frame's end" is frame 2's.
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"eof1@2", "real@3", "until@3", "eof2@3", "while@4"}));
    // One test in each of frames 1, 2 and 3; once it has returned true the predicate is not called
    // again.
    EXPECT_EQ(polls, 3);
}

TEST(RoutineTest, HandlesSubRoutinesAndOperations) {
    TreeBuilder tree;
    auto host = tree.Add<Host>("H");
    Trace trace;
    auto inner = [](Trace& t) -> Routine {
        t("inner");
        co_await NextFrame{};
        t("inner-done");
    };
    // The captures are read through the lambda object, so `outer` must live until its routine
    // ends; as a local of the test it does.
    auto outer = [&](Trace& t) -> Routine {
        co_await inner(t);  // inline: no frame is lost either side
        t("after-inner");
        // Starts in frame 1, so the deltas of frames 2 and 3 count: 1/60 is short of 0.03, 2/60
        // reaches it, hence "end@3".
        auto other = host->StartRoutine(WaitSeconds(t, 0.03f));
        co_await other;
        t("after-other");
        co_await other;  // already ended: at once
        t("again");
    };
    struct Operation {
        bool* done;
        // Having routineWait() is what lets co_await take this type. The predicate copies the
        // pointer rather than capturing `this`, so it does not depend on the Operation staying
        // alive.
        WaitDone routineWait() const {
            return {[d = done] { return *d; }};
        }
    };
    bool finished = false;
    auto waiter = [](Trace& t, Operation op) -> Routine {
        co_await op;
        t("op");
    };
    host->StartRoutine(outer(trace));
    host->StartRoutine(waiter(trace, Operation{&finished}));
    tree.Frames(2);
    // Set after frame 2, so the waiter first sees it in frame 3.
    finished = true;
    tree.Frames(2);
    // Stages resume in start order: the operation's waiter (started first)
    // before `other`, and `outer` sees `other` end one frame later.
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"inner@0", "inner-done@1", "after-inner@1", "begin@1",
                                                     "op@3", "end@3", "after-other@4", "again@4"}));
    bool ready = true;
    // Types with isDone() wait as they are, by value or behind a handle.
    struct Query {
        const bool* flag;
        bool isDone() const { return *flag; }
    };
    struct Job : Behaviour {
        bool finished = false;
        bool isDone() const { return finished; }
    };
    auto job = host->gameObject()->AddComponent<Job>();
    bool flag = false;
    auto queries = [](Trace& t, Query q, Ref<Job> j) -> Routine {
        co_await q;
        t("query");
        co_await j;
        t("job");
    };
    // The flag is still false here, so the routine suspends. It passes the query in frame 5 and
    // then waits on the job, which never sets `finished`; destroying the job is what releases it
    // in frame 6.
    host->StartRoutine(queries(trace, Query{&flag}, job));
    flag = true;
    tree.Frame();
    Destroy(job);  // a destroyed operation counts as done
    tree.Frame();
    EXPECT_EQ(trace.lines.back(), "job@6");
    EXPECT_EQ(trace.lines.at(trace.lines.size() - 2), "query@5");
    auto now = [](Trace& t, bool& r) -> Routine {
        // WaitDone tests its predicate at once, unlike Until, so a condition that already holds
        // costs no frame.
        co_await WaitDone{[&] { return r; }};
        t("now");
    };
    host->StartRoutine(now(trace, ready));
    EXPECT_EQ(trace.lines.back(), "now@6");
}

TEST(RoutineTest, StopEndsAtOnceAndSelfStopRunsToTheNextWait) {
    TreeBuilder tree;
    auto host = tree.Add<Host>("H");
    Trace trace;
    bool destroyed = false;
    auto guarded = [](Trace& t, bool& d) -> Routine {
        Sentinel s{&d};
        t("start");
        co_await NextFrame{};
        t("never");
    };
    auto h = host->StartRoutine(guarded(trace, destroyed));
    // Stopping from outside destroys the suspended frame within the call, so the Sentinel's flag
    // is set before the next line.
    h.Stop();
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(h.running());
    tree.Frame();
    EXPECT_EQ(trace.lines, std::vector<std::string>{"start@0"});

    RoutineHandle self;
    // The handle is passed by reference because it is assigned only when StartRoutine returns. The
    // first wait puts off me.Stop() until after that. The code behind the stop still runs, as a
    // running coroutine cannot be destroyed under itself; the next wait is where it ends.
    auto selfStop = [](Trace& t, RoutineHandle& me) -> Routine {
        co_await NextFrame{};
        me.Stop();
        t("ran-on");
        co_await NextFrame{};
        t("never");
    };
    self = host->StartRoutine(selfStop(trace, self));
    tree.Frames(3);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"start@0", "ran-on@2"}));
    EXPECT_FALSE(self.running());

    auto a = host->StartRoutine(WaitSeconds(trace, 1));
    auto b = host->StartRoutine(WaitSeconds(trace, 1));
    host->StopAllRoutines();
    EXPECT_FALSE(a.running());
    EXPECT_FALSE(b.running());
}

// A handle names its own routine only: a routine started in the place of one
// that ended does not run under the old handle. A predicate may stop its own
// routine: the frame holding the predicate goes only once it has returned.
TEST(RoutineTest, OldHandlesNameNothingAndPredicatesMayStopTheirOwnRoutine) {
    TreeBuilder tree;
    auto host = tree.Add<Host>("H");
    Trace trace;
    auto first = host->StartRoutine(WaitSeconds(trace, 1));
    first.Stop();
    auto second = host->StartRoutine(WaitSeconds(trace, 1));
    EXPECT_FALSE(first.running());
    EXPECT_TRUE(second.running());
    EXPECT_FALSE(first == second);
    // Stopping through the old handle must do nothing, or it would end the second routine.
    first.Stop();
    EXPECT_TRUE(second.running());

    RoutineHandle self;
    bool destroyed = false;
    auto stopsItself = [](RoutineHandle& me, bool& d) -> Routine {
        Sentinel s{&d};
        co_await Until{[&me, calls = 0]() mutable {
            me.Stop();
            // Returns true, so the wait itself is satisfied, yet the routine must not resume
            // because it has been stopped.
            return ++calls > 0;  // reads the predicate's own state after the stop
        }};
        ADD_FAILURE() << "resumed after stopping itself";
    };
    self = host->StartRoutine(stopsItself(self, destroyed));
    tree.Frame();
    EXPECT_FALSE(self.running());
    EXPECT_TRUE(destroyed);
}

// The end of a run that did not quit: every routine stops with its frames
// destroyed, inner ones too, and so does one a destructor starts on the way.
TEST(RoutineTest, StopEveryRoutineEndsAllOfThemAndWhatTheirDestructorsStart) {
    TreeBuilder tree;
    auto host = tree.Add<Host>("H");
    auto other = tree.Add<Host>("Other");
    bool outer = false, inner = false, late = false;
    auto waits = [](bool& d) -> Routine {
        Sentinel s{&d};
        co_await Seconds{100};
    };
    // The inner routine has its own frame and its own Sentinel but no handle: stopping `a` has to
    // destroy both frames.
    auto nests = [waits](bool& o, bool& i) -> Routine {
        Sentinel s{&o};
        co_await waits(i);
    };
    // Starts a routine on `host` when its frame goes.
    struct Starter {
        Host* host;
        bool* late;
        std::function<Routine(bool&)> body;
        // Runs while routines are being stopped. The std::function dies with this Starter although
        // the new routine lives on, which works because `waits` captures nothing.
        ~Starter() { host->StartRoutine(body(*late)); }
    };
    auto starts = [](Host* h, bool& l, std::function<Routine(bool&)> body) -> Routine {
        Starter s{h, &l, std::move(body)};
        co_await NextFrame{};
        co_await Seconds{100};
    };
    auto a = host->StartRoutine(nests(outer, inner));
    auto b = other->StartRoutine(starts(host.get(), late, waits));
    // Moves `starts` on to its second wait, so it is stopped in the middle of its body and not at
    // its first suspension.
    tree.Frame();
    StopEveryRoutine();
    EXPECT_FALSE(a.running());
    EXPECT_FALSE(b.running());
    EXPECT_TRUE(outer);
    EXPECT_TRUE(inner);
    // The late routine runs its first step as it starts, which creates its Sentinel, so the flag
    // can turn true only when that frame is destroyed in turn.
    EXPECT_TRUE(late) << "the routine started by a destructor was stopped too";
}

TEST(RoutineTest, DeactivationAndDestructionStopRoutinesDisableDoesNot) {
    struct Case {
        const char* name;
        std::function<void(Ref<GameObject>, Ref<Host>)> act;
        bool keepsRunning;
    };
    const Case cases[] = {
        {"disable", [](Ref<GameObject>, Ref<Host> h) { h->enabled = false; }, true},
        {"deactivate", [](Ref<GameObject> go, Ref<Host>) { go->SetActive(false); }, false},
        {"deactivate parent",
         [](Ref<GameObject> go, Ref<Host>) { go->transform()->parent()->gameObject()->SetActive(false); },
         false},
        {"destroy object", [](Ref<GameObject> go, Ref<Host>) { Destroy(go); }, false},
        {"destroy component", [](Ref<GameObject>, Ref<Host> h) { Destroy(h); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TreeBuilder tree;
        auto go = tree.Add("P/H");
        auto host = go->AddComponent<Host>();
        int ticks = 0;
        auto ticker = [](int& n) -> Routine {
            // Never ends by itself, so a handle that is no longer running can only mean the
            // routine was stopped.
            while (true) {
                co_await NextFrame{};
                ++n;
            }
        };
        auto h = host->StartRoutine(ticker(ticks));
        tree.Frame();
        c.act(go, host);
        // Checked before another frame runs: the stop takes effect within the call, for Destroy as
        // well.
        EXPECT_EQ(h.running(), c.keepsRunning);
        tree.Frames(2);
        // One tick came before the act. Two more frames make 3 if the routine lives on, and leave
        // 1 if it was stopped.
        EXPECT_EQ(ticks, c.keepsRunning ? 3 : 1);
    }
}

TEST(RoutineTest, RefusedOnInactiveObjectsAndExceptionsEndOnlyThatRoutine) {
    TreeBuilder tree;
    test::LogCapture log;
    auto off = tree.Add("Off", {.active = false});
    auto idle = off->AddComponent<Host>();
    Trace trace;
    auto h = idle->StartRoutine(WaitSeconds(trace, 1));
    // A refused start gives a handle that names nothing, and the body does not run even to its
    // first wait, so the trace stays empty.
    EXPECT_FALSE(h.valid());
    EXPECT_TRUE(trace.lines.empty());
    EXPECT_EQ(log.Count(LogSeverity::Error, "StartRoutine"), 1);

    auto host = tree.Add<Host>("On");
    auto throwing = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("routine failed");
    };
    auto bad = host->StartRoutine(throwing());
    // Started after the throwing routine and still due in frame 2 (1/60 is short of 0.02, 2/60 is
    // not), so it shows that the exception in frame 1 neither escapes the frame nor holds up other
    // routines.
    host->StartRoutine(WaitSeconds(trace, 0.02f));
    tree.Frames(2);
    EXPECT_FALSE(bad.running());
    EXPECT_EQ(log.Count(LogSeverity::Exception, "routine failed"), 1);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"begin@0", "end@2"}));
}
