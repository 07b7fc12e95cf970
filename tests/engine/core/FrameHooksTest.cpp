/*
 * Covers hooks that add and remove hooks, themselves included, while their own stage is running,
 * and a hook that throws.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/FrameHooks.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

TEST(FrameHooksTest, HooksChangedWhileAStageRunsTakeEffectInTheirTurn) {
    std::vector<std::string> ran;
    // Declared ahead of the hooks because the lambdas capture them by reference and read them only
    // when the stage runs. Zero in `added` means not added yet, which keeps the second run from
    // adding another.
    FrameHooks::HookId second = 0, added = 0, self = 0;
    const auto first = FrameHooks::Add(FrameStage::EndOfFrame, "First", [&] {
        ran.push_back("first");
        if (added == 0)
            added = FrameHooks::Add(FrameStage::EndOfFrame, "Added", [&] { ran.push_back("added"); });
    });
    self = FrameHooks::Add(FrameStage::EndOfFrame, "Self", [&] {
        ran.push_back("self");
        FrameHooks::Remove(self);  // removes itself while running
        FrameHooks::Remove(second);
    });
    second = FrameHooks::Add(FrameStage::EndOfFrame, "Second", [&] { ran.push_back("second"); });
    const auto thrower =
        FrameHooks::Add(FrameStage::EndOfFrame, "Thrower", [] { throw std::runtime_error("x"); });
    {
        engine::test::LogCapture log;
        FrameHooks::Run(FrameStage::EndOfFrame);
        FrameHooks::Run(FrameStage::EndOfFrame);
        // The thrower stays registered after its first exception, so two runs log two, and neither
        // escapes Run.
        EXPECT_EQ(log.Count(LogSeverity::Exception), 2);
    }
    // The added hook waits for the next run; the removed ones never run again.
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "self", "first", "added"}));
    // The lambdas refer to this test's locals, so no hook may outlive it.
    for (auto id : {first, added, thrower}) FrameHooks::Remove(id);
    ran.clear();
    FrameHooks::Run(FrameStage::EndOfFrame);
    EXPECT_TRUE(ran.empty());
}

}  // namespace
