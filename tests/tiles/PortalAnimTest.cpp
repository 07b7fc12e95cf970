#include <gtest/gtest.h>

#include "engine/TreeBuilder.h"
#include "tiles/PortalAnim.h"

namespace {

using engine::Vector3;

TEST(PortalAnimTest, AStartPortalLiesFlatAndSmallerAndAnEndPortalStandsWithItsExtraObjects) {
    engine::test::TreeBuilder tree;
    auto portal = tree.Add<game::PortalAnim>("Portal");
    portal->AnimTransform = tree.Add("Portal/anim")->transform();
    const auto extra = tree.Add("Portal/end");
    portal->EndTransforms = {extra->transform()};

    portal->Initialize(false, true);
    EXPECT_TRUE(portal->ifBegin());
    EXPECT_TRUE(portal->ifAnim);
    EXPECT_EQ(portal->AnimTransform->localPosition(), Vector3(0.375f, -0.5f, 0.38f));
    EXPECT_EQ(portal->AnimTransform->localScale(), Vector3(0.75f, 0.75f, 0.75f));
    EXPECT_EQ(portal->AnimTransform->localEulerAngles(), Vector3(270, 0, 0));
    EXPECT_FALSE(extra->activeSelf());

    portal->Initialize(true, false);
    EXPECT_FALSE(portal->ifBegin());
    EXPECT_EQ(portal->AnimTransform->localPosition(), Vector3(0.5f, -0.49f, 0));
    EXPECT_EQ(portal->AnimTransform->localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(portal->AnimTransform->localEulerAngles(), Vector3(0, 0, 0));
    EXPECT_TRUE(extra->activeSelf());

    // Without its animation the portal still takes every call.
    portal->TryActivate();
    portal->Deactivate();
}

}  // namespace
