/*
 * Checks the families of helpers that set, move, scale, turn, align and reset transforms, one axis
 * or several at a time. They take an object or a transform, and optional flags choose local space
 * or a negated value. The families differ in which components of a three-part vector they read, so
 * the tests use vectors with three different numbers. Missing subjects are passed over without a
 * log entry, whereas an unusable alignment axis is logged as an error.
 */
#include <gtest/gtest.h>

#include "engine/assets/TreeBuilder.h"
#include "scene_helpers/TransformUtils.h"
#include "tests/support/LogGate.h"

using engine::Vector2;
using engine::Vector3;
namespace TU = game::TransformUtils;

namespace {
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformUtilsTest : public ::testing::Test {
protected:
    engine::test::TreeBuilder tree;
    engine::Ref<engine::GameObject> Fresh(Vector3 position = {1, 2, 3}) {
        auto object = tree.Add("Root/Item");
        object->transform()->SetPosition(position);
        return object;
    }
};
}  // namespace

// The two-axis setters of this table read y and z of a three-part vector, whatever axes they
// write. SetXY with (4, 5, 6) therefore turns (1, 2, 3) into (5, 6, 3), and SetXZ turns it into
// (5, 2, 6).
TEST_F(TransformUtilsTest, PositionSettersReadVectorsAsDesigned) {
    auto o = Fresh();
    auto t = o->transform();
    struct Case {
        const char* what;
        std::function<void()> call;
        Vector3 expected;
    } cases[] = {
        {"SetXZ two floats", [&] { TU::SetXZ(o, Vector2(7, 8)); }, {7, 2, 8}},
        {"SetXY one float", [&] { TU::SetXY(o, 5.0f); }, {5, 5, 3}},
        {"SetYZ three floats", [&] { TU::SetYZ(t, Vector3(4, 5, 6)); }, {1, 5, 6}},
        {"SetXY three floats takes y and z", [&] { TU::SetXY(o, Vector3(4, 5, 6)); }, {5, 6, 3}},
        {"SetXZ three floats takes y and z", [&] { TU::SetXZ(o, Vector3(4, 5, 6)); }, {5, 2, 6}},
        {"Set one float", [&] { TU::Set(o, 0.0f); }, {0, 0, 0}},
        {"SetY working form", [&] { TU::SetY(t, 9.0f, false); }, {1, 9, 3}},
    };
    for (const auto& c : cases) {
        // The cases share one object, so its position is put back before each call.
        t->SetPosition({1, 2, 3});
        c.call();
        ExpectNear(t->position(), c.expected);
        SCOPED_TRACE(c.what);
    }
    EXPECT_EQ(TU::GetSetYZ(Vector3(1, 2, 3), Vector2(8, 9)), Vector3(1, 8, 9));
    // GetSetXY and GetSetXZ return a changed vector and read the components they are named after.
    // The same input gives (4, 5, 3) here, unlike SetXY above, so the two forms cannot replace
    // each other.
    EXPECT_EQ(TU::GetSetXY(Vector3(1, 2, 3), Vector3(4, 5, 6)), Vector3(4, 5, 3));
    EXPECT_EQ(TU::GetSetXZ(Vector3(1, 2, 3), Vector3(4, 5, 6)), Vector3(4, 2, 6));
}

TEST_F(TransformUtilsTest, LocalAndWorldUnderATurnedParent) {
    auto parent = tree.Add("P", {.position = {10, 0, 0}, .euler = {0, 90, 0}});
    auto child = tree.Add("P/C");
    TU::SetY(child, 4.0f);
    ExpectNear(child->transform()->position(), {10, 4, 0});
    // The last argument selects local space. The parent is turned by 90 degrees about y, so its
    // local x axis points along negative world z, and a local x of 2 appears as a world z of -2.
    TU::SetX(child, 2.0f, true);
    ExpectNear(child->transform()->localPosition(), {2, 4, 0});
    ExpectNear(child->transform()->position(), {10, 4, -2});
    (void)parent;
}

// The calls must return without a log entry for a destroyed object, for the transform that
// belonged to it and for an empty transform reference.
TEST_F(TransformUtilsTest, MissingSubjectsDoNothingSilently) {
    auto o = Fresh();
    auto component = o->transform();
    engine::Destroy(o);
    test::OpenLog log;
    TU::SetX(o, 5.0f);
    TU::SetXY(component, 5.0f);
    TU::MoveX(o, 1.0f, true, true);
    TU::SpeedX(o, 1.0f);
    TU::SetScale(o, 2.0f);
    TU::SetAngleY(o, 30.0f);
    TU::Hide(o);
    TU::Freeze(o);
    TU::Freeze(engine::Ref<engine::Transform>());
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(TransformUtilsTest, MovesAndSpeeds) {
    auto o = Fresh({0, 0, 0});
    auto t = o->transform();
    // The last flag negates the step, so 2 moves the object to -2.
    TU::MoveX(o, 2.0f, false, true);
    ExpectNear(t->position(), {-2, 0, 0});
    TU::MoveXY(o, 3.0f);
    ExpectNear(t->position(), {1, 3, 0});
    // The move family reads a vector by axis name: XZ adds 1 to x and 3 to z, and YZ then adds 2
    // to y and 3 to z. The steps build on one another, so their order matters.
    TU::MoveXZ(o, Vector3(1, 2, 3));
    ExpectNear(t->position(), {2, 3, 3});
    TU::MoveYZ(o, Vector3(1, 2, 3));
    ExpectNear(t->position(), {2, 5, 6});
    TU::Move(o, 1.0f);
    ExpectNear(t->position(), {3, 6, 7});

    tree.Frames(1);  // one frame of 1/60 s sets the smoothed frame time
    const float dt = engine::Time::smoothDelta();
    t->SetPosition({0, 0, 0});
    // Speeds are units per second and are multiplied by the smoothed frame time to give the step
    // of one call.
    TU::SpeedY(o, 10.0f, false, true);
    ExpectNear(t->position(), {0, -10 * dt, 0});
    t->SetPosition({0, 0, 0});
    TU::SpeedXZ(o, Vector2(4, 6));
    ExpectNear(t->position(), {4 * dt, 0, 6 * dt});
}

// SetScale replaces the scale and Scale multiplies it. With the negating flag, ScaleX by 2 takes
// 1.5 to -3 and then to 6, so the sign flips at each call, whereas SetScaleY writes -2 whatever
// was there before.
TEST_F(TransformUtilsTest, ScaleFamilies) {
    auto o = Fresh();
    auto t = o->transform();
    t->SetLocalScale({1, 5, 3});
    TU::SetScaleY(o, 2.0f, true);
    ExpectNear(t->localScale(), {1, -2, 3});
    t->SetLocalScale({1.5f, 1, 1});
    TU::ScaleX(o, 2.0f, true);
    ExpectNear(t->localScale(), {-3, 1, 1});
    TU::ScaleX(o, 2.0f, true);
    ExpectNear(t->localScale(), {6, 1, 1});
    t->SetLocalScale({1, 1, 1});
    // Here the first two components are used: (2, 3, 4) puts 2 in x and 3 in z. ScaleYZ then
    // multiplies y by 2 and z by 3, which takes (2, 1, 3) to (2, 2, 9).
    TU::SetScaleXZ(o, Vector3(2, 3, 4));
    ExpectNear(t->localScale(), {2, 1, 3});
    TU::ScaleYZ(o, Vector3(2, 3, 4));
    ExpectNear(t->localScale(), {2, 2, 9});
    TU::SetScale(o, 2.0f, true);
    ExpectNear(t->localScale(), {-2, -2, -2});
}

TEST_F(TransformUtilsTest, AngleFamilies) {
    auto o = Fresh();
    auto t = o->transform();
    t->SetEulerAngles({10, 0, 20});
    TU::SetAngleY(o->transform(), 30.0f);
    ExpectNear(t->eulerAngles(), {10, 30, 20});
    // Like the position setters, this one reads y and z, so 20 and 30 land in x and y.
    TU::SetAngleXY(o, Vector3(10, 20, 30));
    ExpectNear(t->eulerAngles(), {20, 30, 20});
    TU::SetAngleXY(o, 45.0f);
    ExpectNear(t->eulerAngles(), {45, 45, 20});
    TU::SetAngle(o, 0.0f);
    ExpectNear(t->eulerAngles(), {0, 0, 0});
}

// A plain alignment copies the target's world position and rotation but ends under the old parent,
// or under none for a loose object. With true the subject stays a child of the target, at local
// zero.
TEST_F(TransformUtilsTest, WholeAlignmentKeepsOrLeavesTheParent) {
    auto parent = tree.Add("P", {.position = {1, 1, 1}});
    auto subject = tree.Add("P/S");
    auto target = tree.Add("T", {.position = {5, 0, 2}, .euler = {0, 90, 0}});
    TU::Align(subject, target);
    ExpectNear(subject->transform()->position(), {5, 0, 2});
    ExpectNear(subject->transform()->eulerAngles(), {0, 90, 0});
    EXPECT_EQ(subject->transform()->parent(), parent->transform());

    TU::Align(subject, target, true);
    EXPECT_EQ(subject->transform()->parent(), target->transform());
    ExpectNear(subject->transform()->localPosition(), {0, 0, 0});

    auto loose = tree.Add("Loose");
    TU::Align(loose, target);
    EXPECT_FALSE(loose->transform()->parent());
}

TEST_F(TransformUtilsTest, AxisAlignmentAndUnexpectedAxis) {
    auto subject = tree.Add("S", {.position = {0, 7, 8}});
    auto target = tree.Add("T", {.position = {3, 0, 0}});
    // One axis is aligned and the others are kept: x becomes the target's 3 plus the offset 2,
    // while y and z stay 7 and 8.
    TU::Align(subject, target, Vector3(-1, 0, 0), 2.0f);
    ExpectNear(subject->transform()->position(), {5, 7, 8});

    {
        test::OpenLog log;
        // A vector along two axes is refused: the subject stays in place and one error is logged.
        TU::Align(subject, target, Vector3(1, 1, 0), 2.0f);
        ExpectNear(subject->transform()->position(), {5, 7, 8});
        ASSERT_EQ(log.entries().size(), 1u);
        EXPECT_NE(log.entries()[0].text.find("Error EXV - recieved unexpected value for 'alignOnly Vector'"),
                  std::string::npos);
    }

    // A vector this close to zero counts as no axis, so the whole position is taken over, x and y
    // included.
    TU::Align(subject, target, Vector3(0, 0, 0.000001f));
    ExpectNear(subject->transform()->position(), {3, 0, 0});
}

// Freeze clears local position and rotation and leaves the scale alone. The scale returns to one
// when it is asked for through the flags of FreezeTransform.
TEST_F(TransformUtilsTest, FreezeResetsWhatItIsAsked) {
    auto o = tree.Add("O", {.position = {1, 2, 3}, .euler = {0, 45, 0}, .scale = {2, 2, 2}});
    TU::Freeze(o);
    ExpectNear(o->transform()->localPosition(), {0, 0, 0});
    ExpectNear(o->transform()->localEulerAngles(), {0, 0, 0});
    ExpectNear(o->transform()->localScale(), {2, 2, 2});
    TU::FreezeTransform(o->transform(), false, true, true, true);
    ExpectNear(o->transform()->localScale(), {1, 1, 1});
}
