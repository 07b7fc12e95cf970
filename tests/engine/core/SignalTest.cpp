/*
 * Checks a signal whose first listener edits the listener list during a call, and whose last one
 * throws: the exception is logged and does not reach the caller.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Signal.h"

using namespace engine;

TEST(SignalTest, CallbacksMayChangeTheListWhileItRuns) {
    Signal<void(int)> signal;
    std::vector<std::string> calls;
    Signal<void(int)>::Id second = 0;
    signal.Connect([&](int v) {
        calls.push_back("first " + std::to_string(v));
        signal.Disconnect(second);                              // not called in this round
        signal.Connect([&](int) { calls.push_back("late"); });  // from the next round on
    });
    second = signal.Connect([&](int) { calls.push_back("second"); });
    signal.Connect([](int) { throw std::runtime_error("listener failed"); });
    test::LogCapture log;
    signal(1);
    EXPECT_EQ(calls, std::vector<std::string>{"first 1"});
    EXPECT_EQ(log.Count(LogSeverity::Exception, "listener failed"), 1);
    calls.clear();
    // The first listener connects another "late" in this round too, yet one is heard: the one
    // added in round 1.
    signal.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "late"}));
}
