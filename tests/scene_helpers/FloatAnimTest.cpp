/*
 * Checks animation curves, which map a progress value to an output, and the timer that produces
 * such a progress. The curves are stateless, so one table of inputs and expected outputs covers
 * them in a single loop. AnimElapsed instead changes the caller's timer and depends on the
 * smoothed frame time, so its test first feeds equal frames.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/assets/TreeBuilder.h"
#include "scene_helpers/FloatAnim.h"

namespace FA = game::FloatAnim;

namespace {
struct CurveCase {
    const char* name;
    // Each curve sits in a lambda that binds its extra arguments, so that curves with different
    // parameters fit one signature.
    std::function<float(float)> curve;
    std::vector<std::pair<float, float>> points;  // input, expected
};
}  // namespace

TEST(FloatAnimTest, CurvesHitTheirReferencePoints) {
    // The expected values follow from sines and powers. At 0.5 the ease-out is sin(45°) = 0.7071
    // and the ease-in 1 - cos(45°) = 0.2929. PowerSmooth with power 2 gives 2 * 0.25² = 0.125 at
    // 0.25 and mirrors it to 0.875 at 0.75. Inputs outside 0 to 1 pin down what happens past the
    // ends: Ribbon repeats, so 1.25 reads as 0.25, while Pulse01 stays at 0.
    const CurveCase cases[] = {
        {"Smooth ease-out", [](float v) { return FA::Smooth(v); }, {{0.5f, 0.7071f}}},
        {"Smooth ease-in", [](float v) { return FA::Smooth(v, true, false); }, {{0.5f, 0.2929f}}},
        {"Smooth both", [](float v) { return FA::Smooth(v, true, true); }, {{0.25f, 0.1464f}, {0.5f, 0.5f}}},
        {"PowerSmooth 2",
         [](float v) { return FA::PowerSmooth(v, true, true, 2); },
         {{0.25f, 0.125f}, {0.75f, 0.875f}}},
        {"PowerSmooth 1", [](float v) { return FA::PowerSmooth(v, true, true, 1); }, {{0.3f, 0.3f}}},
        {"Wave01",
         [](float v) { return FA::Wave01(v); },
         {{0, 0}, {0.25f, 0.5f}, {0.5f, 1}, {0.75f, 0.5f}, {1, 0}}},
        {"Wave11",
         [](float v) { return FA::Wave11(v); },
         {{0, 0}, {0.25f, 1}, {0.5f, 0}, {0.75f, -1}, {1, 0}}},
        {"Wave flat", [](float v) { return FA::Wave(v, 3, 3); }, {{0, 3}, {0.4f, 3}}},
        {"Wave -1..3", [](float v) { return FA::Wave(v, -1, 3); }, {{0, 0}, {0.5f, 2}}},
        {"WaveSmoothed", [](float v) { return FA::WaveSmoothed(v); }, {{1.5f, -1}, {-0.5f, -1}, {0.5f, 1}}},
        {"WaveSmoothedForZero", [](float v) { return FA::WaveSmoothed(v, true); }, {{1, 0}}},
        {"Pulse01", [](float v) { return FA::Pulse01(v); }, {{1.5f, 0}, {0.5f, 1}, {-1, 0}}},
        {"Pulse11", [](float v) { return FA::Pulse11(v); }, {{1.25f, 1}}},
        {"SteppedWave01 3",
         [](float v) { return FA::SteppedWave01(v, 3); },
         {{0, 0}, {1 / 6.f, 1 / 6.f}, {1 / 3.f, 1 / 3.f}, {0.5f, 0.5f}, {2 / 3.f, 2 / 3.f}, {1, 1}}},
        {"SteppedWave01 1",
         [](float v) { return FA::SteppedWave01(v, 1); },
         {{0, 0}, {0.5f, 0.5f}, {1, 1}, {1.5f, 0.5f}, {2, 0}}},
        {"PulseWeighted 0.3",
         [](float v) { return FA::PulseWeighted(v, 0.3f); },
         {{0, 0}, {0.15f, 0.5f}, {0.3f, 1}, {0.65f, 0.5f}, {1, 0}}},
        {"PulseWeighted 0.5", [](float v) { return FA::PulseWeighted(v, 0.5f); }, {{0.25f, 0.5f}, {0.5f, 1}}},
        {"Overshoot",
         [](float v) { return FA::Overshoot(v, 1.2f, 0.7f); },
         {{0, 0}, {0.35f, 0.6f}, {0.7f, 1.2f}, {0.85f, 1.1f}, {1, 1}}},
        {"Overshoot bad crest", [](float v) { return FA::Overshoot(v, 1.2f, 1.5f); }, {{0.5f, 1.2f}}},
        {"Impact",
         [](float v) { return FA::Impact(v); },
         {{0, 0}, {0.25f, 0.2929f}, {0.5f, 1}, {0.75f, 0.75f}, {1, 1}}},
        {"ImpactEarly", [](float v) { return FA::ImpactEarly(v); }, {{0.25f, 1}, {0.625f, 0.75f}, {1, 1}}},
        {"ImpactLate", [](float v) { return FA::ImpactLate(v); }, {{0.75f, 1}, {0.875f, 0.75f}, {1, 1}}},
        {"Impact rebound 2 acts as 0.25", [](float v) { return FA::Impact(v, 2); }, {{0.75f, 0.75f}}},
        {"Impact rebound 0", [](float v) { return FA::Impact(v, 0); }, {{0.75f, 1}}},
        {"Ribbon",
         [](float v) { return FA::Ribbon(v); },
         {{0, 0}, {0.25f, 0.3536f}, {0.5f, 0.5f}, {0.75f, 0.6464f}, {1, 1}, {1.25f, 0.3536f}}},
        {"Ribbon bad point", [](float v) { return FA::Ribbon(v, 1); }, {{0.25f, 0.3536f}}},
        {"Blip", [](float v) { return FA::Blip(v, 1); }, {{0.25f, 1}, {0.75f, 0}}},
    };
    for (const auto& c : cases)
        for (auto [in, expected] : c.points)
            EXPECT_NEAR(c.curve(in), expected, 1e-4f) << c.name << " at " << in;
    // A wave from -1 to 3 passes 0 both rising and falling, and both ways it would reach 2 at half
    // a period. This point shows that it starts on the rising side.
    EXPECT_GT(FA::Wave(0.1f, -1, 3), 0.0f);
}

TEST(FloatAnimTest, WaveValuesForBounds) {
    float shift, divider, start;
    // Equal bounds leave no wave to scale: the call returns false and sets the three outputs to 0.
    EXPECT_FALSE(FA::TryCalcWaveValuesFor(2, 2, 0, shift, divider, start));
    EXPECT_EQ(shift, 0);
    EXPECT_EQ(divider, 0);
    EXPECT_EQ(start, 0);
    EXPECT_TRUE(FA::TryCalcWaveValuesFor(1, 0, 0, shift, divider, start));
    // These numbers fit (sin + 1) / 2 begun a quarter period early: the sine starts at -1, which
    // gives 0.
    EXPECT_FLOAT_EQ(shift, 1);
    EXPECT_FLOAT_EQ(divider, 2);
    EXPECT_FLOAT_EQ(start, -0.25f);
    float inPlace = 0.25f;
    FA::Wave01(&inPlace);
    EXPECT_FLOAT_EQ(inPlace, 0.5f);
}

TEST(FloatAnimTest, AnimElapsedCountsDownOverTheSmoothedFrameTime) {
    engine::test::TreeBuilder tree;
    // The larger limit comes before the frames, which last half a second each.
    engine::Time::setMaxDelta(1.0f);
    for (int i = 0; i < 5; ++i) engine::TimeControl::BeginFrame(0.5);  // smoothed frame time 0.5

    // The percent starts at -1, outside its range, so a call that fails to write it shows up.
    float timer = 2, percent = -1;
    EXPECT_FALSE(FA::AnimElapsed(timer, 2, percent));
    EXPECT_FLOAT_EQ(timer, 1.5f);
    // 0.5 s of 2 s has passed: (2 - 1.5) / 2 = 0.25. The fourth call brings the timer to 0 and
    // returns true.
    EXPECT_FLOAT_EQ(percent, 0.25f);
    FA::AnimElapsed(timer, 2, percent);
    FA::AnimElapsed(timer, 2, percent);
    EXPECT_TRUE(FA::AnimElapsed(timer, 2, percent));
    EXPECT_EQ(timer, 0);
    EXPECT_EQ(percent, 1);

    struct Case {
        bool start, end, inverse;
        float expected;
    } cases[] = {{false, false, true, 0.75f}, {true, false, false, 0.0761f}, {false, true, false, 0.3827f}};
    for (const auto& c : cases) {
        timer = 2;
        FA::AnimElapsed(timer, 2, percent, c.start, c.end, c.inverse);
        EXPECT_NEAR(percent, c.expected, 1e-4f);
    }
    timer = 0.5f;
    // Given alone, the flag inverts: the finished progress of 1 reads as 0. With three flags the
    // first one eases the start instead.
    EXPECT_TRUE(FA::AnimElapsed(timer, 2, percent, true));
    EXPECT_EQ(percent, 0);
}
