/*
 * Checks the geometry helpers that aim, turn, measure and place transforms. The first group works
 * on plain vectors and returns points or Euler angles in degrees; the others change or compare
 * transforms in a test tree. Expected values are simple angles and whole-number triangles,
 * compared with a small tolerance because they pass through trigonometry.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Screen.h"
#include "scene_helpers/TransformUtilsLook.h"

namespace TU = game::TransformUtils;
using engine::Vector3;

namespace {
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class TransformUtilsLookTest : public ::testing::Test {
protected:
    engine::test::TreeBuilder tree;
};
}  // namespace

TEST_F(TransformUtilsLookTest, PositionsBeforeAndLookAngles) {
    ExpectNear(TU::GetPositionBefore(Vector3(), Vector3(0, 90, 0), 2), {2, 0, 0});
    // The distance is measured along the ground: a pitch of 45 with distance 1 goes 1 forward and
    // 1 down, not 0.707 each.
    ExpectNear(TU::GetPositionBefore(Vector3(), Vector3(45, 0, 0), 1), {0, -1, 1});
    // Looking up is a negative pitch, so a target one up and one ahead gives -45.
    ExpectNear(TU::GetLookAt(Vector3(), Vector3(), Vector3(0, 1, 1), 1), {-45, 0, 0});
    ExpectNear(TU::GetLookAt(Vector3(), Vector3(), Vector3(1, 0, 1), 1), {0, 45, 0});
    ExpectNear(TU::GetLookAt(Vector3(), Vector3(), Vector3(1, 0, -1), 1), {0, 45, 0});
    // The weight picks a point between the two targets. Halfway from (0, 0, 2) to (2, 0, 2) lies
    // (1, 0, 2), which must give the same angles as aiming there directly.
    ExpectNear(TU::GetLookAt(Vector3(), Vector3(0, 0, 2), Vector3(2, 0, 2), 0.5f),
               TU::GetLookAt(Vector3(), Vector3(), Vector3(1, 0, 2), 1));
    // Straight up or down: no NaN, a quarter tilt; at the point itself nothing changes.
    ExpectNear(TU::GetLookAt(Vector3(), Vector3(), Vector3(0, 3, 0), 1), {-90, 0, 0});
    ExpectNear(TU::GetLookAt(Vector3(), Vector3(), Vector3(0, -3, 0), 1), {90, 0, 0});
    auto looker = tree.Add("Looker", {.euler = {10, 20, 0}});
    TU::LookFromTo(looker->transform(), Vector3(), Vector3(), 1);
    ExpectNear(looker->transform()->eulerAngles(), {10, 20, 0});
}

TEST_F(TransformUtilsLookTest, LookAtWithWeightMakesAParentOnce) {
    auto looker = tree.Add("Eye");
    auto target = tree.Add("Target", {.position = {0, 0, 5}});
    TU::LookAt(looker->transform(), target->transform(), 0.5f);
    auto parent = looker->transform()->parent();
    ASSERT_TRUE(parent);
    EXPECT_EQ(parent->gameObject()->name, "Eye's Parent");
    // The second call has to reuse the parent made by the first, or repeated calls would nest the
    // object ever deeper.
    TU::LookAt(looker->transform(), target->transform(), 0.5f);
    EXPECT_EQ(looker->transform()->parent(), parent);
    EXPECT_FALSE(std::isnan(looker->transform()->eulerAngles().x));
}

// Angles count from straight down and grow towards negative x. The point (1, 1) is reported as 225
// and not as the equal turn -135, and (0, 0) gives 90.
TEST_F(TransformUtilsLookTest, AnglesRotationsAndDistances) {
    struct Case {
        float x, y, angle;
    } cases[] = {{0, -1, 0},   {1, 0, -90}, {-1, 0, 90}, {0, 1, 180},
                 {1, -1, -45}, {1, 1, 225}, {0, 0, 90},  {2, 0, -90}};
    for (auto c : cases) EXPECT_NEAR(TU::GetLookAtAngle(c.x, c.y), c.angle, 1e-4f) << c.x << "," << c.y;

    auto spinner = tree.Add("S", {.position = {1, 0, 5}});
    // A quarter turn about the origin takes (1, 0) to (0, 1) and leaves z at 5.
    TU::RotateAroundXY(spinner->transform(), 0, 0, 90);
    ExpectNear(spinner->transform()->position(), {0, 1, 5});

    auto a = tree.Add("A", {.position = {1, 0, 0}});
    auto b = tree.Add("B", {.position = {4, 4, 9}});
    // With false the result keeps its sign, 1 - 4 = -3; the default is the absolute value. A
    // missing transform gives -1, which no absolute distance can be.
    EXPECT_FLOAT_EQ(TU::DistanceX(a->transform(), b->transform(), false), -3);
    EXPECT_FLOAT_EQ(TU::DistanceX(a->transform(), b->transform()), 3);
    EXPECT_FLOAT_EQ(TU::DistanceX(a->transform(), {}), -1);
    a->transform()->SetPosition({0, 0, 0});
    b->transform()->SetPosition({3, 4, 9});
    // Depth is ignored: 3 and 4 give 5, whatever the 9 in z.
    EXPECT_FLOAT_EQ(TU::DistanceXY(a->transform(), b->transform()), 5);
    ExpectNear(TU::DistanceXandZ(a->transform(), b->transform()), {3, 0, 9});
    EXPECT_FLOAT_EQ(TU::GetLookAtDegrees(a->transform(), {}), -1);
}

// The screen ratio is 2 and the given one 1.5, so x is multiplied by 2 / 1.5: 3 becomes 4. The
// factor applies to the current x, so a second call gives 5.3333. To place an object again, its x
// has to be restored first.
TEST_F(TransformUtilsLookTest, CornerPlacementCompounds) {
    engine::Screen::SetResolution(2160, 1080, false);
    auto item = tree.Add("Item", {.position = {3, 0, 0}});
    TU::SetRelativeToCorner(item->transform(), 1.5f);
    EXPECT_NEAR(item->transform()->localPosition().x, 4, 1e-4f);
    TU::SetRelativeToCorner(item->transform(), 1.5f);
    EXPECT_NEAR(item->transform()->localPosition().x, 5.3333f, 1e-3f);
}
