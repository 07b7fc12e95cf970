/*
 * Drives an AnimationPlayer frame by frame against a recording target instead of real objects.
 * Each frame first advances the shared clock, then hands its delta to the player, which moves the
 * playing states, writes the curve values and fires the events passed on the way. The order of
 * Play and Advance within a frame matters: a clip played before that frame's Advance is held at
 * its start, one played after it moves at the next. Sample writes poses from the enabled states
 * without moving time.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/media/AnimationPlayer.h"

using namespace engine;

namespace {

// Records the last value written per property and the events fired.
struct Recorder : AnimationTarget {
    // The key is path, "#", kind number and axis number, so "#00" is axis 0 of kind 0 on the
    // object itself. Later writes replace earlier ones, and x() throws if nothing was written
    // there.
    std::map<std::string, float> values;
    std::vector<std::string> events;
    void Write(const std::string& path, const AnimatedProperty& property, float value) override {
        values[path + "#" + std::to_string(static_cast<int>(property.kind)) + std::to_string(property.axis)] =
            value;
    }
    void Fire(const AnimationEvent& event) override {
        // Name and argument are joined without a separator: "Half" with "h" is recorded as
        // "Halfh".
        events.push_back(event.functionName + event.stringParameter);
    }
    float x() const { return values.at("#00"); }
};

// A clip of length 1 moving localPosition.x from 0 to 10, with events.
ClipHandle MakeClip(std::string name, WrapMode wrap, std::vector<AnimationEvent> events = {}) {
    auto clip = MakeAsset<AnimationClip>();
    clip->name = std::move(name);
    clip->length = 1;
    clip->wrapMode = wrap;
    // The value is ten times the clip time, so the tests can read the time back from x: 0.75 gives
    // 7.5.
    clip->SetCurve("", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 10));
    for (auto& e : events) clip->AddEvent(e);
    return clip;
}

class AnimationPlayerTest : public ::testing::Test {
protected:
    // The clock is static state shared between tests, so it is reset on both sides of each one.
    void SetUp() override { TimeControl::Reset(); }
    void TearDown() override { TimeControl::Reset(); }
    // One frame of `raw` seconds with the animation step.
    void Frame(float raw = 0.25f) {
        // Must come before Advance, since Time::delta() is read for the frame just begun.
        TimeControl::BeginFrame(raw);
        player.Advance(Time::delta(), target);
    }
    AnimationPlayer player;
    Recorder target;
};

TEST_F(AnimationPlayerTest, OnceClipEndKeepsLastPoseStopsAndRewinds) {
    player.AddClip(MakeClip("Open", WrapMode::Once));
    // The frame begins before Play, so the Advance that follows belongs to the frame of the play.
    TimeControl::BeginFrame(0.25);
    ASSERT_TRUE(player.Play("Open"));
    player.Advance(Time::delta(), target);  // the frame it was played: no advance
    EXPECT_FLOAT_EQ(player.Find("Open")->time, 0);
    EXPECT_FLOAT_EQ(target.x(), 0);
    // Waiting the clip's length in deltas leaves it playing (the routine
    // resumes before this frame's animation step).
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_TRUE(player.IsPlaying("Open"));
    EXPECT_FLOAT_EQ(target.x(), 7.5f);
    // The fourth step reaches 1.0: the end pose of 10 is written, then the state stops and its
    // time returns to 0.
    Frame();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FLOAT_EQ(player.Find("Open")->time, 0);
    EXPECT_FLOAT_EQ(target.x(), 10);  // last pose kept
    ASSERT_TRUE(player.Play("Open"));
    Frame();
    EXPECT_FLOAT_EQ(player.Find("Open")->time, 0.25f);
}

TEST_F(AnimationPlayerTest, PlayWhilePlayingDoesNotRewindAndStopsOthers) {
    player.AddClip(MakeClip("A", WrapMode::Loop));
    player.AddClip(MakeClip("B", WrapMode::Loop));
    // An animation step with nothing playing yet, so that the Play after it counts from the next
    // frame. The three frames that follow make 0.75, which a rewind by the second Play would cut
    // to 0.25.
    Frame();
    player.Play("A");
    Frame();
    Frame();
    player.Play("A");
    Frame();
    EXPECT_FLOAT_EQ(player.Find("A")->time, 0.75f);
    player.Play("B");
    EXPECT_FALSE(player.IsPlaying("A"));
    EXPECT_FLOAT_EQ(player.Find("A")->time, 0);
    Frame();  // played after the last animation step: advances now
    EXPECT_FLOAT_EQ(player.Find("B")->time, 0.25f);
    // Stop keeps poses but zeroes times; Play continues from the time it finds.
    player.Find("B")->time = 0.5f;
    player.Stop("B");
    EXPECT_FLOAT_EQ(player.Find("B")->time, 0);
    player.Find("B")->time = 0.5f;
    player.Play("B");
    EXPECT_FLOAT_EQ(player.Find("B")->time, 0.5f);
}

TEST_F(AnimationPlayerTest, WrapModesAndSpeed) {
    struct Case {
        WrapMode wrap;
        float speed;
        int frames;
        float time, x;
        bool playing;
    };
    // Loop wraps the stored time: 5 * 0.25 = 1.25 becomes 0.25. PingPong and ClampForever let it
    // run on to 1.5 and fold or clamp only the pose: 2 - 1.5 = 0.5 gives x 5, while clamping to 1
    // gives 10. At speed 0 a Once clip never reaches its end, so it stays playing.
    const std::vector<Case> cases = {
        {WrapMode::Loop, 1, 5, 0.25f, 2.5f, true},    {WrapMode::Loop, 2, 3, 0.5f, 5, true},
        {WrapMode::PingPong, 1, 6, 1.5f, 5, true},    {WrapMode::ClampForever, 1, 6, 1.5f, 10, true},
        {WrapMode::Once, 0.5f, 6, 0.75f, 7.5f, true}, {WrapMode::Once, 0, 8, 0, 0, true},
    };
    for (const auto& c : cases) {
        AnimationPlayer p;
        Recorder r;
        p.AddClip(MakeClip("C", c.wrap))->speed = c.speed;
        p.Play("C");
        for (int i = 0; i < c.frames; ++i) {
            TimeControl::BeginFrame(0.25);
            p.Advance(Time::delta(), r);
        }
        SCOPED_TRACE(static_cast<int>(c.wrap));
        EXPECT_FLOAT_EQ(p.Find("C")->time, c.time);
        EXPECT_FLOAT_EQ(r.x(), c.x);
        EXPECT_EQ(p.isPlaying(), c.playing);
    }
}

TEST_F(AnimationPlayerTest, EventsFireOnceEachAcrossWraps) {
    auto clip = MakeClip("L", WrapMode::Loop, {{0, "Zero", ""}, {0.5f, "Half", "h"}, {1, "End", ""}});
    player.AddClip(clip);
    // Lets the last frame of 1.0 second through whole, which the full-loop case depends on.
    Time::setMaxDelta(2);
    TimeControl::BeginFrame(0.3);
    player.Play("L");
    player.Advance(Time::delta(), target);  // the play frame: held, no events
    EXPECT_TRUE(target.events.empty());
    // (0, .3] with 0 included as the first advance from 0; (.3, .6];
    // (.6, .9]; (.9, 1.2] crosses the wrap; (.2, 1.2] covers a whole loop.
    const std::vector<std::vector<std::string>> expected = {
        {"Zero"}, {"Halfh"}, {}, {"End", "Zero"}, {"Halfh", "End", "Zero"}};
    // Clip times after each advance are 0.3, 0.6, 0.9, 0.2 and 0.2. At a wrap the event at the end
    // fires before the one at 0.
    const float raws[] = {0.3f, 0.3f, 0.3f, 0.3f, 1.0f};
    for (size_t i = 0; i < expected.size(); ++i) {
        Frame(raws[i]);
        EXPECT_EQ(target.events, expected[i]) << "advance " << i;
        target.events.clear();
    }
}

TEST_F(AnimationPlayerTest, SampleAppliesWithoutAdvanceOrEvents) {
    player.AddClip(MakeClip("S", WrapMode::Once, {{0, "Zero", ""}}));
    AnimationState* s = player.Find("S");
    // Enabled by hand rather than played, since Sample needs only an enabled state with a weight.
    s->enabled = true;
    s->time = 0.5f;
    player.Sample(target);
    EXPECT_FLOAT_EQ(target.x(), 5);
    EXPECT_FLOAT_EQ(s->time, 0.5f);
    EXPECT_TRUE(target.events.empty());
    s->setNormalizedTime(0.25f);
    EXPECT_FLOAT_EQ(s->time, 0.25f);
    EXPECT_FLOAT_EQ(s->normalizedTime(), 0.25f);
}

TEST_F(AnimationPlayerTest, WeightsBlendNormalised) {
    auto other = MakeAsset<AnimationClip>();
    other->name = "Far";
    other->length = 1;
    other->SetCurve("", "localPosition.x", AnimationCurve::Constant(0, 1, 30));
    player.AddClip(MakeClip("Near", WrapMode::Loop));
    player.AddClip(other);
    // Play would stop the other clip, so both are enabled directly to blend.
    for (auto& s : player.states()) s.enabled = true;
    player.Find("Near")->time = 0.5f;  // 5
    player.Find("Far")->weight = 3;    // 30
    player.Sample(target);
    // "Near" keeps its weight of 1, so the sum is divided by 1 + 3: 95 / 4 = 23.75.
    EXPECT_FLOAT_EQ(target.x(), (5 + 3 * 30) / 4.0f);
}

TEST_F(AnimationPlayerTest, UnknownNameWarnsOncePerName) {
    test::LogCapture log;
    EXPECT_FALSE(player.Play("Missing"));
    EXPECT_FALSE(player.Play("Missing"));
    // Stop warns about unknown names too, and the warning for one name does not silence that for
    // another.
    player.Stop("Other");
    EXPECT_EQ(log.Count(LogSeverity::Warning, "Missing"), 1);
    EXPECT_EQ(log.Count(LogSeverity::Warning, "Other"), 1);
}

}  // namespace
