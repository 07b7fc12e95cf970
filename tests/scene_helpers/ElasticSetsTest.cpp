/*
 * Checks the groups of two to six springs that are driven as one value. The fixture feeds equal
 * frames first, because a spring's step is its tension times the smoothed frame time. The tests
 * then follow constructor arguments, shared setters and per-element setters through to the
 * elements, reading them back as vectors or as text. A group counts as moving while one of its
 * elements moves.
 */
#include <gtest/gtest.h>

#include "engine/assets/TreeBuilder.h"
#include "scene_helpers/ElasticSets.h"

namespace E = game::Elastic;

namespace {
// A steady smoothed frame time of 0.05 s.
class ElasticSetsTest : public ::testing::Test {
protected:
    engine::test::TreeBuilder tree;
    void SetUp() override {
        for (int i = 0; i < 5; ++i) engine::TimeControl::BeginFrame(0.05);
    }
};
}  // namespace

TEST_F(ElasticSetsTest, ValuesSpreadOverElementsByBlocks) {
    // Tensions 2 and 3 belong to x and y, while the one target, friction and margin go to both. At
    // rest the text leaves out the smooth values.
    E::Pair pair(2, 3, 0.5f, 0, 0.01f);
    EXPECT_EQ(
        pair.ToString(true),
        "Elastic Pair - TargetValues (0.50, 0.50), Attributes (Tension: 2.00, Margin 0.0100, Tension: 3.00, "
        "Margin 0.0100)");
    E::Trio trio(1, 2, 3, 5, 0, 0.001f);
    EXPECT_TRUE(trio.SmoothValues() == engine::Vector3(5, 5, 5));
    EXPECT_EQ(trio.ToString(),
              "Elastic Trio - TargetValues (5.00, 5.00, 5.00), Attributes (Tension: 1.00, "
              "Tension: 2.00, Tension: 3.00)");

    E::Quad quad(1, 2, 3, 4, 10, 20, 30, 40, 0, 0, 0, 0.5f, 0.001f, 0.001f, 0.001f, 0.001f);
    EXPECT_TRUE(quad.TargetValues() == engine::Vector4(10, 20, 30, 40));
    // The short text is the start of the long one, so cutting off its length leaves just the
    // attributes. A friction of 0 and a margin of 0.001 are not printed.
    EXPECT_EQ(quad.ToString(true).substr(quad.ToString(false).size()),
              ", Attributes (Tension: 1.00, Tension: 2.00, Tension: 3.00, Tension: 4.00 (friction: 0.50, "
              "friction now: 100%))");

    E::Hex hex(1, 2, 3, 4, 5, 6, 0, 0, 0);
    EXPECT_TRUE(hex.SmoothValues() == game::Vector6(0));
    // One shared tension, then the five values 0 to 4, of which V is the last.
    E::Quint quint(1, 0, 1, 2, 3, 4, 0, 0);
    EXPECT_FLOAT_EQ(quint.SmoothValueV(), 4);
}

TEST_F(ElasticSetsTest, SetMovesWhileAnyElementMoves) {
    E::Pair pair(10, 0, 0, 0.001f);
    EXPECT_TRUE(pair.IsCentered());
    pair.SetTargets(1, -1);
    EXPECT_TRUE(pair.IsMoving());
    EXPECT_TRUE(pair.IsMovingX());
    EXPECT_TRUE(pair.IsMovingY());
    EXPECT_FALSE(pair.HasStoppedX());
    EXPECT_FALSE(pair.IsCentered());
    EXPECT_EQ(pair.ToString(false), "Elastic Pair - TargetValues (1.00, -1.00), SmooothValues (0.00, 0.00)");
    pair.Update();
    // The result adds magnitudes: a weight of 10 * 0.05 = 0.5 brings x to 0.5 and y to -0.5, which
    // gives 1 and not 0.
    EXPECT_FLOAT_EQ(pair.SmoothResultValue(), 1);
    // The cap of 100 turns a pair that never stops into a failed check instead of a hang.
    for (int i = 0; i < 100 && pair.IsMoving(); ++i) pair.Update();
    EXPECT_TRUE(pair.HasStopped());
    EXPECT_EQ(pair.SmoothResultValue(), 2);

    pair.SetTargetX(3);
    EXPECT_TRUE(pair.IsMoving());
    EXPECT_TRUE(pair.HasStoppedY());
    EXPECT_FALSE(pair.HasStopped());

    pair.ForceSetTargets(engine::Vector2(7, 8));
    EXPECT_TRUE(pair.HasStopped());
    EXPECT_TRUE(pair.SmoothValues() == engine::Vector2(7, 8));
}

TEST_F(ElasticSetsTest, SharedAndPerElementSettingsReachEveryElement) {
    E::Trio trio(10, 0, 1, 0.001f);
    trio.SetTension(4);
    EXPECT_EQ(trio.ToString(true).substr(trio.ToString(false).size()),
              ", Attributes (Tension: 4.00 (friction: 1.00, friction now: 100%), Tension: 4.00 (friction: "
              "1.00, friction now: 100%), Tension: 4.00 "
              "(friction: 1.00, friction now: 100%))");
    trio.SetTensions(engine::Vector3(1, 2, 3));
    trio.SetMargins(0.5f, 0.25f, 0.001f);
    EXPECT_EQ(trio.ToString(true).substr(trio.ToString(false).size()),
              ", Attributes (Tension: 1.00 (friction: 1.00, friction now: 100%), Margin 0.5000, Tension: "
              "2.00 (friction: 1.00, friction now: 100%), Margin "
              "0.2500, Tension: 3.00 (friction: 1.00, friction now: 100%))");

    trio.SetTargetsAndUpdate(engine::Vector3(1, 2, 3));
    EXPECT_TRUE(trio.TargetValues() == engine::Vector3(1, 2, 3));
    trio.SetTarget(9);
    EXPECT_FLOAT_EQ(trio.TargetValueZ(), 9);
    trio.ForceSetTarget(6);
    EXPECT_TRUE(trio.SmoothValues() == engine::Vector3(6, 6, 6));
    // Just y is woken. It has 6 to go and its weight is at most 2 * 0.05 = 0.1, so one step cannot
    // finish the move.
    trio.SetTargetAndUpdateY(0);
    EXPECT_TRUE(trio.IsMovingY());
    EXPECT_TRUE(trio.HasStoppedZ());
}
