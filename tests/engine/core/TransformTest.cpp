/*
 * Fixes the rotation convention and the transform hierarchy built on it. The quaternion tests
 * settle the order of Euler turns, the form in which angles read back, and the clean-up of bad
 * input; the transform tests then rely on these when they check world values, reparenting, moves
 * and turns against numbers worked out by hand. The last three tests cover world values that are
 * kept between reads: a write to a node must show in that node and all below it, and nowhere else.
 * Comparisons use a tolerance where rounding is expected and exact equality where the result must
 * match to the bit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"

using namespace engine;
using engine::test::TreeBuilder;

namespace {
// A tolerance of 0 asks for equal components, which the reparenting test uses for values that must
// not be recomputed.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const std::string& what = "") {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what << " x of " << actual.ToString();
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what << " y of " << actual.ToString();
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what << " z of " << actual.ToString();
}

// Angles compared on the circle, so 359.9999 and 0 agree.
void ExpectAngles(Vector3 actual, Vector3 expected, float tolerance, const std::string& what = "") {
    // DeltaAngle gives the signed shortest way between two angles, so 270 and -90 differ by 0 and
    // not by 360.
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(Mathf::DeltaAngle(actual[i], expected[i]), 0.0f, tolerance) << what << " axis " << i;
}
}  // namespace

TEST(QuaternionTest, ConventionFacts) {
    struct Case {
        Vector3 euler, in, out;
    };
    // Each row turns one vector and names where it must land. In the 45 degree row +z tips halfway
    // to -y, so both parts are sin 45 = 0.7071. In the row {90, 90, 0} the x turn takes +y to +z
    // and the y turn takes that to +x; the other order would leave +y where it was for the first
    // turn and end at +z.
    const Case cases[] = {
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},   // +90 about y: +z to +x
        {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},  // +90 about x: +z to -y
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},   // +90 about z: +x to +y
        {{45, 0, 0}, {0, 0, 1}, {0, -0.70710678f, 0.70710678f}},
        // z first, then x, then y, about fixed axes: z takes +x to +y, x takes
        // +y to +z, y takes +z to +x.
        {{90, 90, 90}, {1, 0, 0}, {1, 0, 0}},
        {{0, 90, 90}, {1, 0, 0}, {0, 1, 0}},
        {{90, 90, 0}, {0, 1, 0}, {1, 0, 0}},
    };
    for (const auto& c : cases)
        ExpectNear(Quaternion::Euler(c.euler) * c.in, c.out, 1e-6f,
                   c.euler.ToString() + " * " + c.in.ToString());
    ExpectNear(Quaternion::AngleAxis(90, {0, 1, 0}) * Vector3{0, 0, 1}, {1, 0, 0}, 1e-6f);
    // The rightmost factor acts first on a vector, so the product y * x * z spells out the order
    // z, x, y that the table shows.
    EXPECT_EQ(Quaternion::Euler(0, 90, 0) * Quaternion::Euler(90, 0, 0) * Quaternion::Euler(0, 0, 90),
              Quaternion::Euler(90, 90, 90));
}

TEST(QuaternionTest, SetThenReadBackTable) {
    struct Case {
        Vector3 set, read;
    };
    // Angles read back in 0 to 360, with x kept within 90 degrees of level: {180, 0, 0} returns as
    // {0, 180, 180}, the same rotation written with x = 0. Straight up or down, y and z turn about
    // the same line, so the turn is given to y alone: {270, 0, 45} returns as {270, 45, 0}.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},           {{0, 0, 90}, {0, 0, 90}},
        {{0, 0, -90}, {0, 0, 270}},       {{0, -180, 0}, {0, 180, 0}},
        {{-90, 0, 0}, {270, 0, 0}},       {{0, 360, 0}, {0, 0, 0}},
        {{180, 0, 0}, {0, 180, 180}},     {{30, 45, 60}, {30, 45, 60}},
        {{-30, 200, 10}, {330, 200, 10}}, {{90, 0, 0}, {90, 0, 0}},
        {{90, 30, 0}, {90, 30, 0}},       {{270, 0, 45}, {270, 45, 0}},
        {{0, 0, 450}, {0, 0, 90}},        {{10, -10, 720.5f}, {10, 350, 0.5f}},
    };
    for (const auto& c : cases)
        ExpectAngles(Quaternion::Euler(c.set).eulerAngles(), c.read, 1e-3f, c.set.ToString());

    // Quarter turns read back exactly, so floor() tests on angles hold.
    for (float z : {90.0f, -90.0f, 180.0f, -180.0f, 270.0f}) {
        // No tolerance here, because floor() would make 89 of an angle that read back as 89.99999.
        Vector3 e = Quaternion::Euler(0, 0, z).eulerAngles();
        float expected = z < 0 ? z + 360 : z;
        EXPECT_EQ(e.z, expected) << z;
        EXPECT_EQ(std::floor(e.z), expected) << z;
        EXPECT_EQ(e.x, 0.0f);
        // The comparison above takes -0 and 0 as equal, so the sign is checked by itself.
        EXPECT_FALSE(std::signbit(e.x));
    }
    EXPECT_EQ(Quaternion::Euler(0, -90, 0).eulerAngles().y, 270.0f);
    EXPECT_EQ(Quaternion::Euler(-90, 0, 0).eulerAngles().x, 270.0f);

    // Every triple of quarter turns, straight up and down (x = 90, 270)
    // included, reads back as exact quarter turns of the same rotation.
    const float turns[] = {-270, -180, -90, 0, 90, 180, 270, 360};
    for (float x : turns)
        for (float y : turns)
            for (float z : turns) {
                // The triple read may differ from the triple set, as {180, 0, 0} shows, so the
                // check is that each angle is a multiple of 90 and that the angles rebuild the
                // same rotation.
                Vector3 set{x, y, z};
                Vector3 read = Quaternion::Euler(set).eulerAngles();
                for (float angle : {read.x, read.y, read.z})
                    EXPECT_EQ(std::fmod(angle, 90.0f), 0.0f)
                        << set.ToString() << " reads " << read.ToString();
                EXPECT_EQ(Quaternion::Euler(read), Quaternion::Euler(set)) << set.ToString();
            }
}

TEST(QuaternionTest, SanitisedOnAssignment) {
    TreeBuilder tree;
    auto t = tree.Add("T")->transform();
    // A quaternion of length zero has no direction to normalise, and one with a NaN has no usable
    // value: both become the identity, seen by w = 1. One of length 2 is scaled back to length 1.
    t->SetLocalRotation({0, 0, 0, 0});
    EXPECT_EQ(t->localRotation().w, 1.0f);
    t->SetLocalRotation({0, NAN, 0, 1});
    EXPECT_EQ(t->localRotation().w, 1.0f);
    t->SetLocalRotation({0, 2, 0, 0});
    EXPECT_FLOAT_EQ(t->localRotation().y, 1.0f);
    Quaternion nearlyUnit{0, 0, 0, 1.000001f};
    t->SetLocalRotation(nearlyUnit);
    // The comparison is exact, so normalising this value to w = 1 would fail here.
    EXPECT_EQ(t->localRotation().w, 1.000001f);  // within 1e-5 of unit: kept as is
}

TEST(TransformTest, ReadModifyWriteOfOneAngleKeepsTheOthers) {
    TreeBuilder tree;
    auto t = tree.Add("T")->transform();
    // Each start has x less than 90 degrees from level, where a rotation has one reading. At 90 or
    // 270 the z angle would be folded into y and the steps could not keep it.
    const Vector3 starts[] = {{10, 20, 30}, {80, 170, 300}, {350, 5, 95}, {45, 270, 0}};
    for (Vector3 start : starts) {
        t->SetLocalEulerAngles(start);
        for (int step = 0; step < 10; ++step) {
            // The angles are read from the rotation each time, so rounding adds up over the ten
            // steps: 10 * 7.5 = 75 degrees in y, while x and z must stay within 1e-4 of their
            // start.
            Vector3 e = t->localEulerAngles();
            e.y += 7.5f;
            t->SetLocalEulerAngles(e);
        }
        Vector3 read = t->localEulerAngles();
        ExpectAngles(read, {start.x, start.y + 75, start.z}, 1e-4f, start.ToString());
    }
}

TEST(TransformTest, WorldValuesUnderMovedRotatedScaledParents) {
    TreeBuilder tree;
    auto parent =
        tree.Add("P", {.position = {1, 2, 3}, .euler = {0, 90, 0}, .scale = {2, 2, 2}})->transform();
    // The local point (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and moved by the
    // parent's (1, 2, 3), which gives (3, 2, 3).
    auto child = tree.Add("P/C", {.position = {0, 0, 1}})->transform();
    ExpectNear(child->position(), {3, 2, 3}, 1e-5f);  // +z scaled 2, turned to +x
    ExpectNear(child->forward(), {1, 0, 0}, 1e-6f);
    ExpectNear(child->lossyScale(), {2, 2, 2}, 1e-6f);
    ExpectNear(parent->InverseTransformPoint(child->position()), {0, 0, 1}, 1e-5f);
    // A direction is turned but neither scaled nor moved: it keeps length 1 under a parent scaled
    // by 2.
    ExpectNear(parent->TransformDirection({0, 0, 1}), {1, 0, 0}, 1e-6f);
    ExpectNear(parent->InverseTransformDirection({1, 0, 0}), {0, 0, 1}, 1e-6f);

    // The target lies (0, 0, 2) from the parent. Undoing the quarter turn gives (-2, 0, 0), and
    // undoing the scale of 2 gives (-1, 0, 0).
    child->SetPosition({1, 2, 5});  // solves for the local value
    ExpectNear(child->localPosition(), {-1, 0, 0}, 1e-5f);
    // No turn in the world under a parent turned by 90 needs -90 locally, which reads back as 270.
    child->SetEulerAngles({0, 0, 0});
    ExpectAngles(child->localEulerAngles(), {0, 270, 0}, 1e-4f);
    ExpectAngles(child->eulerAngles(), {0, 0, 0}, 1e-4f);
}

// The chain has three levels, with turns about several axes and unequal scales, so that a
// different order of multiplications in the batch version would show in the last bits.
TEST(TransformTest, PointsTakenTogetherMatchOneByOneToTheBit) {
    TreeBuilder tree;
    tree.Add("A", {.position = {1.5f, -2, 3}, .euler = {10, 95, -30}, .scale = {2, 0.5f, 1.25f}});
    tree.Add("A/B", {.position = {0.25f, 7, -1}, .euler = {-45, 0, 12}, .scale = {1, 3, 0.75f}});
    auto leaf = tree.Add("A/B/C", {.position = {-3, 0.5f, 2}, .euler = {0, -170, 5}})->transform();
    Vector3 points[] = {{0, 0, 0}, {0.5f, -0.5f, 0.5f}, {-1e3f, 2e-3f, 7}, {1, 1, -1}};
    Vector3 together[std::size(points)];
    // TransformPoints writes its results over its input, so the originals are kept for the one by
    // one pass.
    std::copy(std::begin(points), std::end(points), together);
    leaf->TransformPoints(together);
    for (size_t i = 0; i < std::size(points); ++i) {
        const Vector3 alone = leaf->TransformPoint(points[i]);
        EXPECT_EQ(together[i].x, alone.x) << i;
        EXPECT_EQ(together[i].y, alone.y) << i;
        EXPECT_EQ(together[i].z, alone.z) << i;
    }
}

TEST(TransformTest, ReparentingKeepsWorldPoseOrLocalValues) {
    TreeBuilder tree;
    auto a = tree.Add("A", {.position = {5, 0, 0}, .euler = {0, 0, 90}, .scale = {2, 2, 2}})->transform();
    auto b = tree.Add("B", {.position = {0, -3, 1}, .euler = {30, 60, 0}, .scale = {1, 4, 1}})->transform();
    auto t = tree.Add("T", {.position = {1, 2, 3}, .euler = {10, 20, 30}, .scale = {3, 3, 3}})->transform();

    // The world pose before any change, which both moves below have to reproduce.
    Vector3 p = t->position(), e = t->eulerAngles(), s = t->lossyScale();
    t->SetParent(a);
    ExpectNear(t->position(), p, 1e-4f, "under A");
    ExpectAngles(t->eulerAngles(), e, 1e-3f, "under A");
    ExpectNear(t->lossyScale(), s, 1e-5f, "under A");
    // A world scale of 3 under a parent scaled by 2 needs a local scale of 3 / 2 = 1.5.
    ExpectNear(t->localScale(), {1.5f, 1.5f, 1.5f}, 1e-6f);
    // B stretches y by 4 and leaves x and z alone, so no single factor could bring the world scale
    // back to 3 on each axis.
    t->SetParent(b);
    ExpectNear(t->position(), p, 1e-4f, "under B");
    ExpectAngles(t->eulerAngles(), e, 1e-3f, "under B");
    ExpectNear(t->lossyScale(), s, 1e-5f, "under B, per axis");

    Vector3 local = t->localPosition();
    Quaternion localRotation = t->localRotation();
    // With false the local values stay as they are, to the bit, and the world pose follows the new
    // parent instead.
    t->SetParent(a, false);
    ExpectNear(t->localPosition(), local, 0);
    EXPECT_EQ(t->localRotation(), localRotation);
    ExpectNear(t->position(), a->TransformPoint(local), 1e-5f);
    // An empty parent makes T a root. The world position it had under A must survive, so it is
    // compared with the same point as before.
    t->SetParent({}, true);
    ExpectNear(t->position(), a->TransformPoint(local), 1e-4f);
    EXPECT_EQ(t->parent(), nullptr);
}

TEST(TransformTest, MovesAndTurns) {
    TreeBuilder tree;
    auto t = tree.Add("T", {.euler = {0, 90, 0}})->transform();
    // After +90 about y the object's own +z points along world +x, so the step of 2 lands on x.
    t->Translate({0, 0, 2});
    ExpectNear(t->position(), {2, 0, 0}, 1e-6f, "self space");
    t->Translate({0, 0, 2}, Space::World);
    ExpectNear(t->position(), {2, 0, 2}, 1e-6f, "world space");
    t->Rotate({90, 0, 0});  // about its own x, which points at world -z
    // A turn of 90 about world -z takes +x to -y, and +x was the forward direction before it.
    ExpectNear(t->forward(), {0, -1, 0}, 1e-6f);
    t->SetRotation(Quaternion::identity());
    t->Rotate({0, 0, 1}, 90, Space::World);
    ExpectNear(t->right(), {0, 1, 0}, 1e-6f);

    t->SetPosition({1, 0, 0});
    t->SetRotation(Quaternion::identity());
    // The quarter turn about y carries the position from +x to -z and turns the object as well, so
    // its forward goes from +z to +x.
    t->RotateAround({0, 0, 0}, {0, 1, 0}, 90);
    ExpectNear(t->position(), {0, 0, -1}, 1e-6f);
    ExpectNear(t->forward(), {1, 0, 0}, 1e-6f);

    struct LookCase {
        Vector3 from, target, forward, up;
    };
    // The last two rows look straight up and straight down, where the usual up direction gives no
    // sideways axis. The fourth starts away from the origin, which shows that the direction is
    // target minus position: (0, -3, 0).
    const LookCase looks[] = {
        {{0, 0, 0}, {0, 0, 5}, {0, 0, 1}, {0, 1, 0}},
        {{0, 0, 0}, {-3, 0, 0}, {-1, 0, 0}, {0, 1, 0}},
        {{0, 0, 0}, {0, 4, 0}, {0, 1, 0}, {0, 0, 1}},  // parallel to up: (0,0,1) is the up hint
        {{1, 1, 1}, {1, -2, 1}, {0, -1, 0}, {0, 0, 1}},
    };
    for (const auto& l : looks) {
        t->SetPosition(l.from);
        t->LookAt(l.target);
        ExpectNear(t->forward(), l.forward, 1e-6f, "look forward " + l.target.ToString());
        ExpectNear(t->up(), l.up, 1e-6f, "look up " + l.target.ToString());
    }
    Quaternion before = t->rotation();
    t->LookAt(t->position());  // zero direction: nothing changes
    EXPECT_EQ(t->rotation(), before);
}

TEST(QuaternionTest, BlendsAndConstructions) {
    Quaternion quarter = Quaternion::Euler(0, 90, 0);
    struct Case {
        const char* what;
        Quaternion actual, expected;
    };
    // Blend factors above 1 stop at the target unless the unclamped form is used, where 2 carries
    // a turn of 90 on to 180. The quaternion (0, 0, 0, -1) is the same rotation as the identity,
    // so halfway between them there must be no turn. RotateTowards goes 30 of the 90 degrees, and
    // with a limit of 120 it stops at the target. A zero direction or axis gives the identity.
    const Case cases[] = {
        {"slerp half", Quaternion::Slerp(Quaternion::identity(), quarter, 0.5f), Quaternion::Euler(0, 45, 0)},
        {"slerp clamps", Quaternion::Slerp(Quaternion::identity(), quarter, 2), quarter},
        {"slerp unclamped", Quaternion::SlerpUnclamped(Quaternion::identity(), quarter, 2),
         Quaternion::Euler(0, 180, 0)},
        {"lerp half", Quaternion::Lerp(Quaternion::identity(), quarter, 0.5f), Quaternion::Euler(0, 45, 0)},
        {"shortest way", Quaternion::Slerp(Quaternion::identity(), Quaternion{0, 0, 0, -1}, 0.5f),
         Quaternion::identity()},
        {"inverse", Quaternion::Inverse(quarter) * quarter, Quaternion::identity()},
        {"from-to", Quaternion::FromToRotation({0, 0, 1}, {1, 0, 0}), quarter},
        {"from-to opposite", Quaternion::FromToRotation({0, 0, 1}, {0, 0, -1}) * Quaternion::identity(),
         Quaternion::FromToRotation({0, 0, 1}, {0, 0, -1})},
        {"rotate towards", Quaternion::RotateTowards(Quaternion::identity(), quarter, 30),
         Quaternion::Euler(0, 30, 0)},
        {"rotate towards overshoot", Quaternion::RotateTowards(Quaternion::identity(), quarter, 120),
         quarter},
        {"look rotation", Quaternion::LookRotation({1, 0, 0}), quarter},
        {"look zero", Quaternion::LookRotation({0, 0, 0}), Quaternion::identity()},
        {"axis zero", Quaternion::AngleAxis(90, {0, 0, 0}), Quaternion::identity()},
    };
    for (const auto& c : cases) EXPECT_TRUE(c.actual == c.expected) << c.what << ": " << c.actual.ToString();
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), quarter), 90.0f, 1e-4f);
    // Exactly zero: a dot product rounded slightly off 1 must show neither as a small angle nor as
    // a NaN.
    EXPECT_EQ(Quaternion::Angle(quarter, quarter), 0.0f);
    // Many axes turn +z into -z, so what is checked is where the vector ends and not which axis
    // was taken.
    ExpectNear(Quaternion::FromToRotation({0, 0, 1}, {0, 0, -1}) * Vector3{0, 0, 1}, {0, 0, -1}, 1e-6f);
}

// World values are kept between changes: after each change below, a tree
// whose values were read before it answers as a twin built and changed the
// same way but read only afterwards, bit for bit.
TEST(TransformTest, KeptWorldValuesFollowEveryChange) {
    // The changes are plain function pointers and capture nothing, so each can be applied to both
    // trees with the same effect.
    struct Change {
        const char* what;
        void (*apply)(Transform& root, Transform& mid, Transform& leaf, Transform& other);
    };
    const Change changes[] = {
        {"root moved",
         [](Transform& r, Transform&, Transform&, Transform&) {
             r.SetLocalPosition({4, -1, 2});
         }},
        {"root turned",
         [](Transform& r, Transform&, Transform&, Transform&) {
             r.SetLocalEulerAngles({0, 45, 10});
         }},
        {"root scaled",
         [](Transform& r, Transform&, Transform&, Transform&) {
             r.SetLocalScale({1, 3, 0.5f});
         }},
        {"middle set in world",
         [](Transform&, Transform& m, Transform&, Transform&) {
             m.SetPositionAndRotation({1, 1, 1}, Quaternion::Euler(20, 0, 70));
         }},
        {"leaf moved",
         [](Transform&, Transform&, Transform& l, Transform&) {
             l.SetLocalPosition({0, 2, 0});
         }},
        {"leaf reparented",
         [](Transform&, Transform&, Transform& l, Transform& o) { l.SetParent(Ref<Transform>(&o)); }},
        {"middle reparented, local kept",
         [](Transform&, Transform& m, Transform&, Transform& o) { m.SetParent(Ref<Transform>(&o), false); }},
    };
    for (const Change& change : changes) {
        TreeBuilder tree;
        // One row per tree, holding root, middle, leaf and other in the order in which apply takes
        // them.
        Transform* sides[2][4];
        for (int side = 0; side < 2; ++side) {
            const std::string name = "R" + std::to_string(side);
            sides[side][0] = tree.Add(name, {.position = {1, 2, 3}, .euler = {0, 90, 0}, .scale = {2, 2, 2}})
                                 ->transform()
                                 .get();
            sides[side][1] =
                tree.Add(name + "/M", {.position = {0, 1, 1}, .euler = {30, 0, 0}})->transform().get();
            sides[side][2] =
                tree.Add(name + "/M/L", {.position = {1, 0, 0}, .euler = {0, 0, 15}})->transform().get();
            sides[side][3] =
                tree.Add("O" + std::to_string(side), {.position = {-2, 0, 5}, .euler = {5, 6, 7}})
                    ->transform()
                    .get();
        }
        const Vector3 point{0.5f, -2, 7};
        // Ten floats per node, 40 in all: position, rotation, and a world point taken into local
        // space, which exercises the inverse too. Value 23 in a failure message is node 2, entry
        // 3: the x of the leaf's rotation.
        auto read = [&](Transform* const* t) {
            std::vector<float> values;
            for (int i = 0; i < 4; ++i) {
                const Vector3 p = t[i]->position(), local = t[i]->InverseTransformPoint(point);
                const Quaternion q = t[i]->rotation();
                values.insert(values.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w, local.x, local.y, local.z});
            }
            return values;
        };
        // Without this reading the first tree would have no old values to give back, and both
        // trees would take the same path.
        read(sides[0]);  // the first tree keeps what it read
        for (auto& side : sides) change.apply(*side[0], *side[1], *side[2], *side[3]);
        const std::vector<float> kept = read(sides[0]), fresh = read(sides[1]);
        ASSERT_EQ(kept.size(), fresh.size());
        // Compared as bit patterns, so that 0 and -0 count as different and equal NaNs would count
        // as equal.
        for (size_t i = 0; i < kept.size(); ++i)
            EXPECT_EQ(std::bit_cast<std::uint32_t>(kept[i]), std::bit_cast<std::uint32_t>(fresh[i]))
                << change.what << ", value " << i;
    }
}

// A write stamps the written transform only; readers below it see the change
// and readers elsewhere do not. Each row writes one node of
//   R ─ A ─ A1 ─ A2
//     └ B ─ B1
// after a reading and names the nodes whose kept values must go.
TEST(TransformTest, AWriteReachesOnlyTheWrittenSubtree) {
    struct Row {
        const char* written;
        const char* changed;  // one letter group per node: "A A1 A2"
    };
    const Row rows[] = {
        {"R", "R A A1 A2 B B1"}, {"R/A", "A A1 A2"}, {"R/A/A1", "A1 A2"},
        {"R/A/A1/A2", "A2"},     {"R/B", "B B1"},    {"R/B/B1", "B1"},
    };
    for (const Row& row : rows) {
        TreeBuilder tree;
        // Parents come before their children, and the entries stand in the same order as the short
        // names below.
        const char* paths[] = {"R", "R/A", "R/A/A1", "R/A/A1/A2", "R/B", "R/B/B1"};
        const char* names[] = {"R", "A", "A1", "A2", "B", "B1"};
        Transform* nodes[6];
        for (int i = 0; i < 6; ++i)
            nodes[i] = tree.Add(paths[i], {.position = {1, 0, 0}, .euler = {0, 30, 0}})->transform().get();
        Transform* written = nullptr;
        for (int i = 0; i < 6; ++i)
            if (std::string_view(paths[i]) == row.written) written = nodes[i];
        ASSERT_NE(written, nullptr) << row.written;
        // The reading marks a moment; UnchangedSince then answers whether a node's world values
        // still date from before it. The written node's own position is not compared here, only
        // that answer.
        const std::uint64_t reading = Transform::TakeReading();
        // Reading before the write keeps answers that the write must override.
        for (Transform* t : nodes) EXPECT_TRUE(t->UnchangedSince(reading)) << row.written;
        written->SetLocalPosition({0, 0, 2});
        // The spaces around the list and the name keep a name from matching inside a longer one: "
        // A " is not found in " A1 A2 ".
        const std::string changed = std::string(" ") + row.changed + " ";
        for (int i = 0; i < 6; ++i) {
            // Nodes missing from the row's list must still report unchanged, so a write that
            // reached a parent or a sibling branch fails as surely as one that missed a child.
            const bool expectChanged = changed.find(std::string(" ") + names[i] + " ") != std::string::npos;
            EXPECT_EQ(nodes[i]->UnchangedSince(reading), !expectChanged)
                << row.written << " written, " << names[i] << " read";
        }
    }
}

// World values stay right when parents are written again and again between
// reads: a chain read after every write answers as the chain's product.
TEST(TransformTest, WorldValuesFollowRepeatedParentWrites) {
    TreeBuilder tree;
    Transform* root = tree.Add("R")->transform().get();
    Transform* mid = tree.Add("R/M", {.position = {0, 1, 0}})->transform().get();
    Transform* leaf = tree.Add("R/M/L", {.position = {0, 0, 1}})->transform().get();
    for (int step = 0; step < 20; ++step) {
        const float f = static_cast<float>(step);
        // The three writes fall on different steps. At step 0 all are made, at step 9 the middle
        // alone is written, and at steps such as 1, 7 and 11 nothing is, so that values kept from
        // the step before are read again.
        if (step % 2 == 0) root->SetLocalPosition({f, 0, 0});
        if (step % 3 == 0) mid->SetLocalEulerAngles({0, 9 * f, 0});
        if (step % 5 == 0) root->SetLocalRotation(Quaternion::Euler(0, 0, 4 * f));
        // No scale is set on any node, so the chain is positions and rotations alone, built from
        // the local values just written and not from world values.
        const Vector3 expected =
            root->localPosition() +
            root->localRotation() * (mid->localPosition() + mid->localRotation() * leaf->localPosition());
        const std::string what = "step " + std::to_string(step);
        ExpectNear(leaf->position(), expected, 1e-5f, what);
        ExpectNear(leaf->forward(), root->localRotation() * (mid->localRotation() * Vector3::forward()),
                   1e-5f, what);
        // Going back from the leaf's world position must give its local one, which fails if the
        // inverse of the middle is older than its forward values.
        ExpectNear(mid->InverseTransformPoint(leaf->position()), leaf->localPosition(), 1e-4f, what);
    }
}
