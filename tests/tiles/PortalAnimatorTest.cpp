// The code-animated portal: its rings of parts, its phases and its dials.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Time.h"
#include "tiles/PortalAnimator.h"

namespace {

using game::PortalAnimator;
using State = PortalAnimator::State;
using engine::Vector3;

// Builds portals from plain nodes and advances them by calling UpdatePortal by hand. TimeControl
// is shared by the whole process and its smoothed frame time depends on earlier frames, so it is
// reset on both sides of a test; otherwise the step length could depend on the test that ran
// before.
class PortalAnimatorTest : public ::testing::Test {
protected:
    void SetUp() override { engine::TimeControl::Reset(); }
    void TearDown() override { engine::TimeControl::Reset(); }

    // A portal with its static, animated and trimming objects, two dials and
    // `parts` parts under its "anim" node.
    engine::Ref<PortalAnimator> Portal(int parts) {
        auto portal = tree.Add<PortalAnimator>("Portal");
        tree.Add("Portal/anim");
        for (int i = 0; i < parts; ++i) {
            const std::string part = "Portal/anim/PortalGeo" + std::to_string(i);
            // Parts begin at height 0.3 so that a height of 0 after Initialize shows that the
            // portal set it, not that the node kept its default.
            tree.Add(part, {.position = Vector3(0, 0.3f, 0)});
            tree.Add(part + "/state0");
            tree.Add(part + "/state1");
        }
        portal->PortalStaticActive = tree.Add("Portal/active");
        portal->PortalStaticPassive = tree.Add("Portal/passive");
        portal->PortalAnimatedGroup = tree.Add("Portal/animated");
        portal->PortalTrimmingInnerGroup = tree.Add("Portal/inner");
        portal->PortalTrimmingOuterGroup = tree.Add("Portal/outer");
        portal->PortalDials = {tree.Add("Portal/dial0"), tree.Add("Portal/dial1")};
        return portal;
    }
    // Steps of 1/30 s: the smoothed frame time is held above the cap.
    static void Steps(PortalAnimator& portal, int count) {
        for (int i = 0; i < count; ++i) {
            // At 1/30 s a step, a phase of 0.75 s takes 22.5 steps, so the 23rd ends it. The step
            // counts in the tests follow from this, for example 11 + 12 for the opening.
            engine::TimeControl::BeginFrame(0.1);
            portal.UpdatePortal();
        }
    }
    // Folds an angle read as 0 to 360 into the range above -180 up to 180, so 216 becomes -144.
    // Without it a tiny negative turn would read as almost 360 and fail a comparison with 0.
    static float TurnOf(const engine::Ref<engine::GameObject>& object) {
        const float y = object->transform()->localEulerAngles().y;
        return y > 180 ? y - 360 : y;
    }

    engine::test::TreeBuilder tree;
};

TEST_F(PortalAnimatorTest, PartsFormRingsOfThirtyTwoAfterTheFirstOne) {
    // 65 is one centre part plus two full rings of 32.
    auto portal = Portal(65);
    portal->Initialize(true, true);
    ASSERT_EQ(portal->portalParts.size(), 65u);
    EXPECT_FLOAT_EQ(PortalAnimator::PortalPart::DepthPerRing, 0.5f);
    // For part n above 0 the rows follow ring = (n - 1) / 32 + 1 and place = (n - 1) mod 32. Part
    // 32 gives ring 1, place 31, and part 33 gives ring 2, place 0. The percentage goes from 0 at
    // the first place to 1 at the last. The offset is the ring times DepthPerRing, so ring 1 has
    // 0.5, and the starting height is the offset minus 1.
    const struct {
        size_t index;
        int ring, ringPos;
        float percent, offset, height;
    } rows[] = {
        {0, 0, 0, 0, 0, -1}, {1, 1, 0, 0, 0.5f, -0.5f}, {32, 1, 31, 1, 0.5f, -0.5f},
        {33, 2, 0, 0, 1, 0}, {64, 2, 31, 1, 1, 0},
    };
    for (const auto& row : rows) {
        const auto& part = portal->portalParts[row.index];
        EXPECT_EQ(part.Number, static_cast<int>(row.index));
        EXPECT_EQ(part.Ring, row.ring) << row.index;
        EXPECT_EQ(part.RingPos, row.ringPos) << row.index;
        EXPECT_FLOAT_EQ(part.RingPercent, row.percent) << row.index;
        EXPECT_FLOAT_EQ(part.RingOffset, row.offset) << row.index;
        EXPECT_FLOAT_EQ(part.startingHeight, row.height) << row.index;
        // The starting height is only kept in the part: after Initialize the node itself stands at
        // 0, whichever ring it belongs to.
        EXPECT_FLOAT_EQ(part.Transform->localPosition().y, 0) << row.index;
    }
    EXPECT_EQ(portal->portalParts[33].ToString(), "PortalGeo33: 33 2 0 0");
    // An animated end portal shows its parts' first frames and its trimming.
    EXPECT_EQ(portal->portalParts[5].geo->GetCurrentIndex(), 0);
    EXPECT_EQ(portal->portalTrimming->GetCurrentIndex(), 0);
    EXPECT_EQ(portal->AnimTransform->localEulerAngles(), Vector3(90, 0, 0));
}

TEST_F(PortalAnimatorTest, FewerPartsThanARingMakeOneRingWithFiniteHeights) {
    auto portal = Portal(3);
    portal->Initialize(true, true);
    ASSERT_EQ(portal->portalParts.size(), 3u);
    // Counting full rings alone would give none for three parts, and a depth divided by zero rings
    // would not be finite. The part-filled ring counts as one, so the depth is 1 and part 2 has an
    // offset of 1 x 1. DepthPerRing is static, so it describes the portal initialised last.
    EXPECT_FLOAT_EQ(PortalAnimator::PortalPart::DepthPerRing, 1);
    EXPECT_FLOAT_EQ(portal->portalParts[2].RingOffset, 1);
    Steps(*portal, 5);
    for (const auto& part : portal->portalParts)
        EXPECT_TRUE(std::isfinite(part.Transform->localPosition().y));
}

TEST_F(PortalAnimatorTest, AStartPortalWaitsThenOpensLoopsAndClosesAgain) {
    auto portal = Portal(0);
    portal->Initialize(false, false);
    EXPECT_TRUE(portal->isStartPortal);
    EXPECT_EQ(portal->state, State::Waiting);
    EXPECT_EQ(portal->portalNumber, 1);
    EXPECT_EQ(portal->portalStatic->GetCurrentIndex(), 1);  // the passive object
    EXPECT_TRUE(portal->portalTrimming->IsHidden());
    EXPECT_EQ(portal->AnimTransform->localPosition(), Vector3(0, -0.49f, 0));
    EXPECT_EQ(portal->AnimTransform->localScale(), Vector3(0.75f, 0.75f, 0.75f));
    Steps(*portal, 3);
    EXPECT_EQ(portal->state, State::Waiting);

    portal->TryActivate();
    EXPECT_EQ(portal->state, State::Activating);
    EXPECT_FLOAT_EQ(portal->animTimer, 0.75f);
    Steps(*portal, 11);  // about halfway: the passive object turns, eased in
    EXPECT_EQ(portal->state, State::Activating);
    const float halfway = TurnOf(portal->PortalStaticPassive);
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 90);
    Steps(*portal, 12);
    EXPECT_EQ(portal->state, State::Active);
    EXPECT_FLOAT_EQ(portal->animTime, 1.5f);
    // The step that ends the opening runs about 0.017 s over, and that excess is not carried on:
    // the active phase starts with exactly 0.75 s on its timer, half of its 1.5 s length.
    EXPECT_FLOAT_EQ(portal->animTimer, 0.75f);
    EXPECT_EQ(portal->portalStatic->GetCurrentIndex(), 0);
    portal->TryActivate();  // only a waiting portal opens
    EXPECT_EQ(portal->state, State::Active);

    // Active loops: the timer wraps instead of ending the phase.
    Steps(*portal, 60);
    EXPECT_EQ(portal->state, State::Active);
    // Sixty steps are 2 s, longer than the whole 1.5 s loop, so a timer that ran down without
    // wrapping would be below zero by now.
    EXPECT_GT(portal->animTimer, 0);

    portal->Deactivate();
    EXPECT_EQ(portal->state, State::Deactivating);
    // The passive object returns as soon as closing begins, because it is the one that turns back
    // to 0 during this phase.
    EXPECT_EQ(portal->portalStatic->GetCurrentIndex(), 1);
    Steps(*portal, 23);
    EXPECT_EQ(portal->state, State::Waiting);
    EXPECT_FLOAT_EQ(portal->animTimer, 0.75f);
    EXPECT_NEAR(TurnOf(portal->PortalStaticPassive), 0, 1e-3f);
}

TEST_F(PortalAnimatorTest, SwitchingTogglesTheFrameAndItsTime) {
    auto portal = Portal(0);
    portal->Initialize(false, false);
    // portalNumber matches the index of the static object shown: 0 for the active one and 1 for
    // the passive one. A new start portal has 1, so the first switch leads to 0.
    portal->SwitchPortal();
    EXPECT_EQ(portal->portalNumber, 0);
    EXPECT_FLOAT_EQ(portal->animTime, 1.0f);
    EXPECT_EQ(portal->portalStatic->GetCurrentIndex(), 0);
    portal->SwitchPortal();
    EXPECT_EQ(portal->portalNumber, 1);
    EXPECT_FLOAT_EQ(portal->animTimer, 1.5f);
}

TEST_F(PortalAnimatorTest, DialsTurnToTheirDigitOfTheNumber) {
    auto portal = Portal(0);
    portal->Initialize(false, false);
    ASSERT_EQ(portal->portalDials.size(), 2u);
    // The dials show the number in base 5 with 72 degrees to a digit, the first dial holding the
    // lowest digit. For 7 they show 2 and 1, which are 144 and 72 degrees.
    auto& ones = portal->portalDials[0];
    auto& next = portal->portalDials[1];

    // Without a start, an even dial comes from half a turn below, an odd one
    // from half a turn above.
    portal->DialTo(7);
    EXPECT_EQ(portal->state, State::Dialing);
    EXPECT_FLOAT_EQ(ones.endingAngle, 144);  // 7 mod 5 = 2
    // Digit 2 is even, so the start is 144 - 180 = -36. The next dial shows 1, which is odd, and
    // starts from 72 + 180 = 252.
    EXPECT_FLOAT_EQ(ones.startingAngle, -36);
    EXPECT_FLOAT_EQ(next.endingAngle, 72);  // 7 / 5 = 1
    EXPECT_FLOAT_EQ(next.startingAngle, 252);
    EXPECT_FALSE(ones.reversedAnim);
    // A node turns by the negative of its dial's angle: the start of -36 reads as 36 here, and the
    // end of 144 reads as -144 after the step below.
    EXPECT_NEAR(portal->PortalDials[0]->transform()->localEulerAngles().y, 36, 1e-3f);
    // The dialling phase has no length: the next step ends it.
    Steps(*portal, 1);
    EXPECT_EQ(portal->state, State::Activating);
    EXPECT_FALSE(ones.animating);
    EXPECT_NEAR(TurnOf(portal->PortalDials[0]), -144, 1e-3f);

    // A given start digit stands at 72 degrees times itself, so 3 is 216. The reversed column
    // follows the whole number against the start, not the angles: 7 from 3 is reversed although
    // its digit is 2, while 1 from 3 is not. A dial whose two angles agree has nothing to animate.
    const struct {
        int number, start;
        float ending, starting;
        bool reversed, animating;
    } rows[] = {
        {7, 3, 144, 216, true, true},
        {4, 0, -72, 0, true, true},  // 288 lies more than 180 from 0
        {2, 2, 144, 144, false, false},
        {1, 3, 72, 216, false, true},
    };
    for (const auto& row : rows) {
        // The rows reuse one portal, so each call has to replace what the last one left. The
        // fourth row, for instance, must turn animating on again after the third turned it off.
        portal->DialTo(row.number, row.start);
        EXPECT_FLOAT_EQ(ones.endingAngle, row.ending) << row.number << " from " << row.start;
        EXPECT_FLOAT_EQ(ones.startingAngle, row.starting) << row.number << " from " << row.start;
        EXPECT_EQ(ones.reversedAnim, row.reversed) << row.number << " from " << row.start;
        EXPECT_EQ(ones.animating, row.animating) << row.number << " from " << row.start;
    }
}

TEST_F(PortalAnimatorTest, AnimatedPartsRiseInRingsAsThePortalOpens) {
    auto portal = Portal(65);
    portal->Initialize(false, true);
    // An animated portal hides its static objects, since the moving parts are shown in their
    // place.
    EXPECT_TRUE(portal->portalStatic->IsHidden());
    portal->Activate();
    Steps(*portal, 4);  // below the switch point every part waves low
    for (const auto& part : portal->portalParts) EXPECT_LE(part.Transform->localPosition().y, 0.1f);
    Steps(*portal, 30);
    EXPECT_EQ(portal->state, State::Active);
    // A start portal's parts wave by their ring.
    const auto& inner = portal->portalParts[1];
    // Part 40 lies in ring 2, as 39 / 32 + 1 = 2, while parts 1 and 2 share ring 1. Hence the
    // first comparison expects different heights and the second exactly equal ones.
    const auto& outer = portal->portalParts[40];
    EXPECT_NE(inner.Transform->localPosition().y, outer.Transform->localPosition().y);
    EXPECT_EQ(inner.Transform->localPosition().y, portal->portalParts[2].Transform->localPosition().y);

    // Configured again, the parts are found once and set back to height 0.
    portal->Initialize(false, true);
    // A count of 65 and not 130 shows that the second set-up added no entries. The reference
    // "outer" was taken before that call and is read after it, so it also relies on the list
    // staying in place.
    EXPECT_EQ(portal->portalParts.size(), 65u);
    EXPECT_FLOAT_EQ(outer.Transform->localPosition().y, 0);
}

}  // namespace
