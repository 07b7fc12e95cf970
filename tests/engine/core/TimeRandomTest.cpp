/*
 * Checks the frame clock against deltas worked out by hand, and the random generators against
 * fixed draws. Clock and shared generator are global state, so the fixture resets the clock around
 * each of its tests, and the tests that read the shared generator seed it first.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

using namespace engine;

class TimeTest : public ::testing::Test {
protected:
    void SetUp() override { TimeControl::Reset(); }
    void TearDown() override { TimeControl::Reset(); }
};

TEST_F(TimeTest, CapsRawThenScales) {
    Time::setMaxDelta(1.0f / 18.0f);
    Time::setScale(1.25f);
    // The raw 0.2 is capped to 1/18, about 0.0556, and then scaled to about 0.0694. Capping last
    // would give 0.0556 for both, and realtime keeps the uncapped 0.2.
    TimeControl::BeginFrame(0.2);
    EXPECT_FLOAT_EQ(Time::unscaledDelta(), 1.0f / 18.0f);
    EXPECT_FLOAT_EQ(Time::delta(), 1.0f / 18.0f * 1.25f);
    EXPECT_DOUBLE_EQ(Time::realtime(), 0.2);
    EXPECT_EQ(Time::frame(), 1);
}

TEST_F(TimeTest, SmoothDeltaIsMeanOfLastFive) {
    for (int i = 0; i < 5; ++i) TimeControl::BeginFrame(0.01);
    EXPECT_FLOAT_EQ(Time::smoothDelta(), 0.01f);
    Time::setScale(2.0f);
    TimeControl::BeginFrame(0.01);
    // The window now holds four deltas of 0.01 and one of 0.02, so the mean is 0.06 / 5 = 0.012:
    // scaled deltas are averaged.
    EXPECT_FLOAT_EQ(Time::smoothDelta(), (4 * 0.01f + 0.02f) / 5);
    Time::setScale(0.0f);
    TimeControl::BeginFrame(0.01);
    EXPECT_EQ(Time::delta(), 0.0f);
    // Seven frames of 0.01 have begun; neither the doubled nor the zero scale shows here.
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.07f);
}

TEST(RandomTest, SeedReferenceValues) {
    Random::Seed(35);
    EXPECT_FLOAT_EQ(Random::value(), 0.45805493f);
    EXPECT_FLOAT_EQ(Random::value(), 0.44979510f);
    EXPECT_FLOAT_EQ(Random::value(), 0.30834958f);
}

TEST(RandomTest, PrivateGeneratorsLeaveTheSharedOneAlone) {
    Random::Seed(35);
    Rng own(35);
    EXPECT_EQ(own.value(), Random::value());
    for (int i = 0; i < 10; ++i) own.value();
    Random::Seed(35);
    Random::value();
    EXPECT_FLOAT_EQ(Random::value(), 0.44979510f);
}

TEST(RandomTest, IntRangeIsHalfOpenAndOneDraw) {
    Rng a(7), b(7);
    for (int i = 0; i < 1000; ++i) {
        int v = a.Range(-3, 4);
        EXPECT_GE(v, -3);
        EXPECT_LT(v, 4);
        // One draw from b for each Range of a: the generators agree afterwards only if Range took
        // exactly one draw each time.
        b.value();
    }
    EXPECT_EQ(a.value(), b.value());
    EXPECT_EQ(a.Range(5, 5), 5);
}
