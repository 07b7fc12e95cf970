/*
 * Checks a single spring that moves its value towards a target by a share of the remaining
 * distance on each Update. That share, the weight, is the tension times the smoothed frame time,
 * which the fixture settles at 0.05 s beforehand. Within the margin the next Update snaps to the
 * target and stops the spring. Friction and a temporary tension change the weight on the way.
 */
#include <gtest/gtest.h>

#include "engine/assets/TreeBuilder.h"
#include "scene_helpers/Elastic.h"

using game::Elastic::Advanced;
using game::Elastic::Single;

namespace {
// A steady smoothed frame time of 0.05 s.
class ElasticTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 5; ++i) engine::TimeControl::BeginFrame(0.05);
    }
    engine::test::TreeBuilder tree;
};
}  // namespace

TEST_F(ElasticTest, ClosesAShareOfTheDistanceThenSnaps) {
    // Weight 10 * 0.05 = 0.5 halves the distance: after 10 moves 1/1024 is left, just under 0.001.
    Single spring(10, 0);
    spring.SetTarget(1);
    const float expected[] = {0.5f, 0.75f, 0.875f};
    for (float e : expected) {
        spring.Update();
        EXPECT_FLOAT_EQ(spring.SmoothValue(), e);
    }
    int steps = 3;
    while (spring.IsMoving() && steps < 100) {
        spring.Update();
        ++steps;
    }
    EXPECT_EQ(spring.SmoothValue(), 1.0f);
    EXPECT_TRUE(spring.HasStopped());
    EXPECT_FALSE(spring.IsCentered());
    EXPECT_EQ(steps, 11);  // 10 moves to within 0.001, one more to snap
}

TEST_F(ElasticTest, FrictionRampStartsAtZero) {
    // With friction the weight of 0.5 is scaled by 0, then 0.5, then 1 over the first three
    // updates.
    Single spring(10, 0, 1);
    spring.SetTarget(1);
    spring.Update();
    EXPECT_FLOAT_EQ(spring.SmoothValue(), 0);
    spring.Update();
    EXPECT_FLOAT_EQ(spring.SmoothValue(), 0.25f);
    spring.Update();
    EXPECT_FLOAT_EQ(spring.SmoothValue(), 0.25f + 0.75f * 0.5f);
}

TEST_F(ElasticTest, LargeWeightLandsInOneStepAndStopsOnTheNext) {
    // Weight 30 * 0.05 = 1.5 is held to 1; unlimited, the value would overshoot to 3.
    Single spring(30, 0);
    spring.SetTarget(2);
    spring.Update();
    EXPECT_EQ(spring.SmoothValue(), 2.0f);
    EXPECT_TRUE(spring.IsMoving());
    spring.Update();
    EXPECT_TRUE(spring.HasStopped());

    spring.SetTarget(2);  // the same target wakes nothing
    EXPECT_TRUE(spring.HasStopped());
    EXPECT_EQ(spring.ToString(), "Elastic - TargetValue 2.00");
}

TEST_F(ElasticTest, ForcedTargetsAndCentring) {
    Single spring(1, 0);
    spring.ForceSetTarget(5);
    EXPECT_EQ(spring.SmoothValue(), 5);
    EXPECT_TRUE(spring.HasStopped());
    EXPECT_FALSE(spring.IsCentered());
    spring.ForceSetTarget(0);
    EXPECT_TRUE(spring.IsCentered());
}

TEST_F(ElasticTest, AttributeTexts) {
    Single spring(1, 0, 0, 0.01f);
    EXPECT_EQ(spring.GetAttributesString(), "Tension: 1.00, Margin 0.0100");
    EXPECT_EQ(Single(1).GetAttributesString(), "Tension: 1.00");
    Single withFriction(2, 0, 1);
    EXPECT_EQ(withFriction.GetAttributesString(), "Tension: 2.00 (friction: 1.00, friction now: 100%)");
}

TEST_F(ElasticTest, TemporaryTensionActsUntilTheSnap) {
    Advanced spring(10, 0);
    spring.SetTemporaryTensionAndTarget(1, 50);  // weight 2.5: lands at once
    spring.Update();
    EXPECT_EQ(spring.SmoothValue(), 1);
    spring.SetTension(3);  // parked: acts after the snap
    spring.Update();
    EXPECT_TRUE(spring.HasStopped());
    spring.SetTarget(0);
    // The parked 3 gives a weight of 0.15 and so 0.85; the first tension of 10 would give 0.5.
    spring.Update();
    EXPECT_FLOAT_EQ(spring.SmoothValue(), 1 - 3 * 0.05f);
}
