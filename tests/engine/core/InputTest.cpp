/*
 * Feeds touches, mouse events and keys into InputFeed and checks what Input reports frame by
 * frame. Fed events wait in a queue until Gather turns them into the state that the Input queries
 * read. The fixture's Frame runs a script that feeds events, then the clock, then Gather, so the
 * checks after it see the result of that one frame. Clock and input are static state, which is why
 * SetUp resets both.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        TimeControl::Reset();
        InputFeed::Reset();
    }
    void TearDown() override { InputFeed::Reset(); }
    // One frame: clock then input, as the frame loop runs them.
    void Frame(const std::function<void()>& script = {}) {
        // The script has to run before Gather, or its events would show up one frame late.
        if (script) script();
        TimeControl::BeginFrame(Time::kDefaultStep);
        InputFeed::Gather();
    }
    // Writes each touch as finger id, phase letter and a space, so finger 0 moving while finger 1
    // lands reads "0M 1B ". The letters are indexed by the phase's numeric value and must keep the
    // enum's order.
    static std::string Phases() {
        std::string out;
        for (int i = 0; i < Input::touchCount(); ++i) {
            static const char* names[] = {"B", "M", "S", "E", "C"};
            Touch t = Input::GetTouch(i);
            out += std::to_string(t.fingerId) + names[static_cast<int>(t.phase)] + " ";
        }
        return out;
    }
};

TEST_F(InputTest, TouchPhasesFrameByFrame) {
    struct Step {
        std::function<void()> script;
        std::string phases;
    };
    // The steps build on each other, since fingers stay down from one to the next. Losing focus
    // cancels the finger still down, which shows as C for one frame and is then gone.
    const std::vector<Step> steps = {
        {[] {
             InputFeed::TouchDown(0, {100, 200});
         },
         "0B "},
        {[] {}, "0S "},
        {[] {
             InputFeed::TouchMove(0, {130, 200});
             InputFeed::TouchDown(1, {5, 5});
         },
         "0M 1B "},
        {[] {
             // The finger also moved, but Ended takes precedence over Moved. The touch is dropped
             // from the following frame.
             InputFeed::TouchUp(0, {140, 210});
         },
         "0E 1S "},
        {[] {}, "1S "},
        {[] { InputFeed::FocusLost(); }, "1C "},
        {[] {}, ""},
        // A press and a release in the same frame: Began, then Ended next frame.
        {[] {
             InputFeed::Tap(3, {1, 1});
         },
         "3B "},
        {[] {}, "3E "},
        {[] {}, ""},
    };
    int frame = 0;
    for (const auto& step : steps) {
        Frame(step.script);
        EXPECT_EQ(Phases(), step.phases) << "frame " << ++frame;
    }
}

TEST_F(InputTest, DeltaPositionIsMovementSinceLastFrame) {
    Frame([] { InputFeed::TouchDown(0, {100, 200}); });
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));
    Frame([] {
        InputFeed::TouchMove(0, {110, 190});
        InputFeed::TouchMove(0, {130, 180});
    });
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(130, 180));
    // Measured from last frame's (100, 200) to the final (130, 180), giving (30, -20), not just
    // the last hop of (20, -10).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, -20));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));
    EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaTime, Time::kDefaultStep);
}

TEST_F(InputTest, MouseIsTouchZeroAndAnswersMouseQueries) {
    Frame([] {
        InputFeed::MouseMove({50, 60});
        InputFeed::MouseDown(0);
    });
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(50, 60));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Frame([] {
        InputFeed::MouseMove({70, 60});
        InputFeed::MouseUp(0);
    });
    EXPECT_EQ(Phases(), "0E ");
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(70, 60));

    // Without simulation a press still answers the mouse button queries but produces no touch.
    Input::setSimulateTouchFromMouse(false);
    Frame([] { InputFeed::MouseDown(0); });
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
}

TEST_F(InputTest, BackKeyDownUpAndSameFrameRelease) {
    EXPECT_EQ(static_cast<int>(Key::Escape), 27);
    // Press and release arrive together, yet the key counts as down and held for this frame and
    // the release is reported in the next, so the press is not lost.
    Frame([] {
        InputFeed::KeyDown(Key::Escape);
        InputFeed::KeyUp(Key::Escape);
    });
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetKey(Key::Escape));
    EXPECT_FALSE(Input::GetKeyUp(Key::Escape));
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
    Frame();
    EXPECT_FALSE(Input::GetKeyUp(Key::Escape));
    EXPECT_FALSE(Input::GetKey(Key::Escape));
}

TEST_F(InputTest, QueuedEventsWaitForTheInputStage) {
    InputFeed::TouchDown(0, {1, 1});
    InputFeed::KeyDown(Key::Escape);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
    Frame();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
}

}  // namespace
