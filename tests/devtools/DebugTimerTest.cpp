/*
 * Checks what a DebugTimer writes on the TextMesh beside it and in the log, before timing has
 * started and 3.25 s after, with the engine clock fixed by hand.
 */
#include "devtools/DebugTimer.h"

#include <gtest/gtest.h>

#include "DebugToolsFixture.h"
#include "engine/core/Clock.h"
#include "engine/media/Renderer.h"
#include "tests/support/LogGate.h"

namespace {

class DebugTimerTest : public test::DebugToolsFixture {
protected:
    void TearDown() override {
        engine::ClockControl::UseSystem();
        DebugToolsFixture::TearDown();
    }
    // The object is built inactive, so that the label is already there when activation starts the
    // timer.
    static std::string LabelMade() {
        auto object = engine::GameObject::Create("timer");
        object->SetActive(false);
        auto label = object->AddComponent<engine::TextMesh>();
        object->AddComponent<game::DebugTimer>();
        object->SetActive(true);
        return label->text;
    }
};

TEST_F(DebugTimerTest, ShowsTheCurrentStreamsSecondsAndLogsThem) {
    test::OpenLog log;
    EXPECT_EQ(LabelMade(), "-1.00 O");
    EXPECT_FALSE(log.Contains("BNMK"));

    engine::ClockControl::SetFixedEpochMs(1'700'000'000'000);
    game::Benchmarking::StartTiming();
    // 3250 ms after the start, which the label shows as 3.25.
    engine::ClockControl::SetFixedEpochMs(1'700'000'003'250);
    EXPECT_EQ(LabelMade(), "3.25 O");
    EXPECT_TRUE(log.Contains("BNMK: Debug Scene Start: 3.25"));
}

}  // namespace
