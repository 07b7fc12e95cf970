/*
 * Checks what the role base class does on its own: finding the body node for a quality, spinning
 * and turning that body as the ball steps, and making, moving and removing the mirrored clone.
 * Bare nodes serve as the body, and a role with empty hooks is wired to them by hand, so the
 * results come from the base class. Poly finds the node that spins and PolyParent the node that
 * turns; rotation and clone both depend on that lookup, and do nothing when it finds no node.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ball/Ball.h"
#include "ball/BallBase.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/Transform.h"
#include "engine/media/Material.h"
#include "engine/media/Renderer.h"

namespace game {
namespace {

using engine::Quaternion;
using engine::Vector3;
using Quality = DeviceQualityChecker::Quality;

// A role that records the clone hooks and does nothing else.
class PlainRole : public BallBase {
public:
    int shows = 0, closes = 0;
    void Initialize() override {}
    void InitProp() override {}
    void ChangeProp() override {}
    void HandleProp(std::string_view, PropState) override {}
    void ShowCloneBall(engine::Ref<engine::GameObject> obj) override {
        ++shows;
        BallBase::ShowCloneBall(obj);
    }
    void CloseCloneBall() override {
        ++closes;
        BallBase::CloseCloneBall();
    }
};

// The heading in degrees, -180..180, of a rotation about the vertical.
float Heading(Quaternion q) {
    // eulerAngles runs from 0 to 360, so a small negative turn comes back large: 330 becomes -30
    // here, which lets the tests compare opposite turns by sign.
    const float z = q.eulerAngles().z;
    return z > 180 ? z - 360 : z;
}

float AngleBetween(Quaternion a, Quaternion b) {
    return Quaternion::Angle(a, b);
}

class BallBaseTest : public ::testing::Test {
protected:
    engine::test::TreeBuilder tree;
    engine::Ref<Ball> ball;
    engine::Ref<PlainRole> role;

    void SetUp() override {
        ball = tree.Add<Ball>("Ball");
        // Later numbers rest on this spot: a target at x 3, y 2.5 lies half a unit to the side and
        // half a unit ahead, which gives 45 degrees.
        ball->transform()->SetPosition(Vector3(2.5f, 2, 0));
        // The role's body as its Initialize points the ball's nodes at it.
        ball->GeoQuad = tree.Add("Ball/Body/Heading/Quad")->transform();
        ball->GeoLowPoly = tree.Add("Ball/Body/Heading/Low")->transform();
        ball->GeoHighPoly = tree.Add("Ball/Body/Heading/High")->transform();
        role = tree.Add<PlainRole>("Ball/Role");
        role->m_ball = ball;
        role->m_quality = Quality::High;
    }

    engine::Ref<engine::Transform> Body() { return ball->GeoHighPoly; }
    engine::Ref<engine::Transform> HeadingNode() { return ball->GeoHighPoly->parent(); }
};

TEST_F(BallBaseTest, PolyIsTheBodyNodeOfTheQualityAndIsKeptUntilCleared) {
    const struct {
        int quality;
        const char* node;
    } cases[] = {{0, "Quad"}, {1, "Low"}, {2, "High"}, {3, nullptr}, {-1, nullptr}};
    for (const auto& c : cases) {
        // A node found in the last round would be returned again whatever the quality, so each
        // round starts by forgetting it.
        role->Clear();
        role->m_quality = static_cast<Quality>(c.quality);
        const auto poly = role->Poly();
        if (!c.node) {
            EXPECT_FALSE(poly) << c.quality;
            EXPECT_FALSE(role->PolyParent()) << c.quality;
            continue;
        }
        ASSERT_TRUE(poly) << c.quality;
        EXPECT_EQ(poly->name, c.node);
        EXPECT_EQ(role->PolyParent()->name, "Heading");
    }
    // The last case found nothing, and Low is still found here without a Clear: an empty result is
    // not kept, only a node is.
    role->m_quality = Quality::Low;
    EXPECT_EQ(role->Poly()->name, "Low");  // kept: only Clear finds it again
    role->Clear();
    role->m_quality = Quality::Pour;
    EXPECT_EQ(role->Poly()->name, "Quad");
}

TEST_F(BallBaseTest, BodySpinsWithTheForwardStepTimesTheRoleSpeed) {
    role->m_rotationSpeed = 2;
    role->OnBallRotationUpdate(ball->transform()->position(), Vector3(0, 0.1f, 0));
    // 50 x 0.1 x 2 = 10 degrees about x.
    EXPECT_NEAR(AngleBetween(Body()->localRotation(), Quaternion::AngleAxis(10, Vector3::right())), 0, 0.01f);

    // The body already stands at 10 degrees, and with the flag set the same step turns it the
    // other way, so 10 - 10 brings it back to none.
    role->mIsForwardRotation = true;
    role->OnBallRotationUpdate(ball->transform()->position(), Vector3(0, 0.1f, 0));
    EXPECT_NEAR(AngleBetween(Body()->localRotation(), Quaternion::identity()), 0, 0.01f);
}

TEST_F(BallBaseTest, WithoutSpinTheBodyStillTurnsTowardsTheSidewaysStep) {
    role->m_isCanRotation = false;
    role->OnBallRotationUpdate(ball->transform()->position(), Vector3(0.5f, 0.3f, 0));
    EXPECT_NEAR(AngleBetween(Body()->localRotation(), Quaternion::identity()), 0, 0.01f);
    // Towards half a unit ahead, half a unit to the right: 45 degrees.
    EXPECT_NEAR(std::abs(Heading(HeadingNode()->rotation())), 45, 0.05f);
}

TEST_F(BallBaseTest, HeadingIsStraightWithoutSidewaysStepAndNeverPastSixtyDegrees) {
    role->OnBallRotationUpdate(ball->transform()->position(), Vector3());
    EXPECT_NEAR(Heading(HeadingNode()->rotation()), 0, 0.01f);
    EXPECT_NEAR(AngleBetween(Body()->localRotation(), Quaternion::identity()), 0, 0.01f);

    // Ten units sideways over half a unit ahead would be about 87 degrees, so both signs run into
    // the limit. A step of about 0.87 is where 60 degrees is reached.
    for (const float step : {10.0f, -10.0f}) {
        role->OnBallRotationUpdate(ball->transform()->position(), Vector3(step, 0, 0));
        EXPECT_NEAR(std::abs(Heading(HeadingNode()->rotation())), 60, 0.01f) << step;
    }
    // Opposite steps turn opposite ways.
    role->OnBallRotationUpdate(ball->transform()->position(), Vector3(0.2f, 0, 0));
    const float right = Heading(HeadingNode()->rotation());
    role->OnBallRotationUpdate(ball->transform()->position(), Vector3(-0.2f, 0, 0));
    EXPECT_NEAR(Heading(HeadingNode()->rotation()), -right, 0.01f);
}

TEST_F(BallBaseTest, ClampRotationKeepsTheHeadingWithinBounds) {
    const struct {
        float z, clamped;
    } cases[] = {{30, 30},   {60, 60},   {90, 60},   {170, 60}, {330, 330},
                 {300, 300}, {270, 300}, {190, 300}, {0, 0}};
    for (const auto& c : cases) {
        // Angles above 180 count as negative turns: 330 is -30 and stays, while 270 is -90 and
        // stops at -60, written 300. The 10 and 20 about the other axes must come through
        // unchanged.
        const Quaternion q = BallBase::ClampRotation(Quaternion::Euler(10, 20, c.z), -60, 60);
        const Vector3 e = q.eulerAngles();
        EXPECT_NEAR(AngleBetween(q, Quaternion::Euler(10, 20, c.clamped)), 0, 0.05f)
            << c.z << " gave " << e.z;
        // The other sign of the same rotation clamps the same way.
        const Quaternion r = Quaternion::Euler(10, 20, c.z);
        // Negating all four components leaves the rotation the same, so a clamp that read the sign
        // of one component alone would fail here.
        const Quaternion flipped(-r.x, -r.y, -r.z, -r.w);
        EXPECT_NEAR(AngleBetween(BallBase::ClampRotation(flipped, -60, 60), q), 0, 0.05f) << c.z;
    }
}

TEST_F(BallBaseTest, MathRotationMirrorsATargetBehindTheNode) {
    const auto node = HeadingNode();
    // The node is at y 2, so these targets are half a unit ahead and half a unit behind.
    // Unmirrored, the second would be 135 degrees; mirrored, it gives the same 45 as the first.
    const float ahead = Heading(BallBase::MathRotation(node, Vector3(3, 2.5f, 0)));
    const float behind = Heading(BallBase::MathRotation(node, Vector3(3, 1.5f, 0)));
    EXPECT_NEAR(ahead, behind, 0.01f);
    EXPECT_NEAR(std::abs(ahead), 45, 0.05f);
}

TEST_F(BallBaseTest, CloneIsBuiltOnceMirroredAndTranslucent) {
    // One renderer uses this shader and one does not, so the loop below can tell that the clone
    // changes just the materials that use it.
    const auto shader = engine::Shader::Register("Orvanta/Role/Other_Role", 2000);
    const auto renderer = tree.Add<engine::MeshRenderer>("Ball/Body/Heading/High/Skin");
    renderer->sharedMaterial = engine::MakeAsset<engine::Material>(shader);
    const auto plain = tree.Add<engine::MeshRenderer>("Ball/Body/Heading/High/Eyes");
    plain->sharedMaterial = engine::MakeAsset<engine::Material>();
    const auto superJump = tree.Add("Ball/SuperJump");
    const auto fly = tree.Add("Ball/Fly");

    role->CloneBall(superJump, fly);
    const auto clone = role->m_CloneBall;
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->name, "CloneBall");
    EXPECT_FALSE(clone->transform()->parent());
    EXPECT_TRUE(role->mIsCloneModle);
    ASSERT_TRUE(role->m_CloneBallSuperJump && role->m_CloneBallFly);
    EXPECT_EQ(role->m_CloneBallSuperJump->transform()->parent(), clone->transform());

    const auto copies = clone->GetComponentsInChildren<engine::Renderer>();
    int translucent = 0;
    for (const auto& r : copies) {
        if (!r->sharedMaterial || r->sharedMaterial->shader != shader) {
            EXPECT_NE(r->material()->GetFloat("_Alpha"), 0.3f);
            continue;
        }
        ++translucent;
        EXPECT_FLOAT_EQ(r->material()->GetFloat("_Alpha"), 0.3f);
        EXPECT_FLOAT_EQ(r->material()->GetFloat("_AinmSpeed"), 1);
        EXPECT_TRUE(r->material()->IsKeywordEnabled("_ALPHAANIM_ON"));
    }
    EXPECT_EQ(translucent, 1);
    // The original keeps its look.
    EXPECT_FALSE(renderer->sharedMaterial->IsKeywordEnabled("_ALPHAANIM_ON"));

    // A second call keeps the clone that exists but runs the show hook again, hence two shows for
    // one clone.
    role->CloneBall(superJump, fly);
    EXPECT_EQ(role->m_CloneBall, clone);
    EXPECT_EQ(role->shows, 2);

    using State = shared::Ball::State;
    using JumpState = shared::Ball::JumpState;
    // The clone's x is mirrored about 2.5: 5 - 1.2 = 3.8, while y and z are passed on. At 2.5
    // itself, below, the mirror changes nothing. The jump state drives one effect and the ball
    // state the other.
    role->UpdateCloneBall(Vector3(1.2f, 7, 0.5f), JumpState::SuperJump, State::Rolling);
    EXPECT_NEAR(clone->transform()->position().x, 3.8f, 1e-5f);
    EXPECT_EQ(clone->transform()->position().y, 7);
    EXPECT_EQ(clone->transform()->position().z, 0.5f);
    EXPECT_TRUE(role->m_CloneBallSuperJump->activeSelf());
    EXPECT_FALSE(role->m_CloneBallFly->activeSelf());
    role->UpdateCloneBall(Vector3(2.5f, 7, 0), JumpState::Normal, State::FlyBalling);
    EXPECT_EQ(clone->transform()->position().x, 2.5f);
    EXPECT_FALSE(role->m_CloneBallSuperJump->activeSelf());
    EXPECT_TRUE(role->m_CloneBallFly->activeSelf());

    role->DestoryCloneBall();
    EXPECT_FALSE(role->m_CloneBall);
    EXPECT_FALSE(role->mIsCloneModle);
    EXPECT_EQ(role->closes, 1);
}

TEST_F(BallBaseTest, EndingTheRoleWithoutBodyOrCloneIsHarmless) {
    role->DestoryCloneBall();
    // The closing hook runs even when there was no clone, and DestroyLocal runs it as well, so a
    // role's CloseCloneBall must cope with having nothing to close.
    EXPECT_EQ(role->closes, 1);
    EXPECT_FALSE(role->mIsCloneModle);
    role->DestroyLocal();
    EXPECT_EQ(role->closes, 2);

    role->m_ballObject = tree.Add("Ball/Body");
    role->DestroyLocal();
    EXPECT_FALSE(role->m_ballObject);

    // Without a body node for the quality, nothing turns and no clone is made.
    role->m_quality = static_cast<Quality>(5);
    role->Clear();
    role->OnBallRotationUpdate(Vector3(), Vector3(3, 1, 0));
    role->CloneBall({}, {});
    EXPECT_FALSE(role->m_CloneBall);
    // The show hook depends on a clone having been made, so an override of ShowCloneBall is not
    // reached on this path.
    EXPECT_EQ(role->shows, 0);
}

}  // namespace
}  // namespace game
