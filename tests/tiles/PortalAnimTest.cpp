/*
 * Checks how a clip-driven portal is posed by Initialize and which of its two clips plays
 * afterwards, for start and end portals. Initialize takes first whether the portal is an end
 * portal and second whether it is animated. ClipPortal supplies clips of a known length, and
 * Frames drives the engine loop so that the routine begun by TryActivate can pass from the opening
 * clip to the looping one. The first test leaves CommonAnim unset and looks at the pose alone.
 */
#include <gtest/gtest.h>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Frame.h"
#include "engine/media/Animation.h"
#include "engine/media/AnimationClip.h"
#include "tiles/PortalAnim.h"

namespace {

using engine::Vector3;

// A portal whose animation holds a one-second "anim002" and "anim003".
engine::Ref<game::PortalAnim> ClipPortal(engine::test::TreeBuilder& tree) {
    auto portal = tree.Add<game::PortalAnim>("Portal");
    portal->AnimTransform = tree.Add("Portal/anim")->transform();
    portal->CommonAnim = tree.Add<engine::Animation>("Portal/anim");
    for (const char* name : {"anim002", "anim003"}) {
        auto clip = engine::MakeAsset<engine::AnimationClip>();
        clip->name = name;
        clip->length = 1;
        portal->CommonAnim->AddClip(clip, name);
    }
    return portal;
}

// A frame lasts 0.1 s, so 3 frames stop at 0.3 s, inside a one-second clip, and 12 frames reach
// 1.2 s, beyond its end.
void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::RunFrame(0.1);
}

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

    // The same portal is configured a second time, so the end pose has to overwrite position,
    // scale, angles and the extra object's active state left by the start pose.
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

TEST(PortalAnimTest, AStartPortalOpensThenLoopsUnlessTheRunStoppedItFirst) {
    engine::test::TreeBuilder tree;
    auto portal = ClipPortal(tree);
    portal->Initialize(false, true);
    EXPECT_FALSE(portal->CommonAnim->isPlaying());  // posed only, until activated
    portal->TryActivate();
    EXPECT_TRUE(portal->CommonAnim->IsPlaying("anim002"));
    Frames(12);  // past the opening's one second
    EXPECT_TRUE(portal->CommonAnim->IsPlaying("anim003"));
    EXPECT_EQ(portal->CommonAnim->wrapMode, engine::WrapMode::Loop);

    // Stopped during the opening, the routine does not start the loop.
    portal->Initialize(false, true);
    portal->TryActivate();
    Frames(3);
    // Deactivate comes 0.3 s into the opening. The 12 frames after it carry the time to 1.5 s, so
    // a routine that was still alive would have started "anim003" before the check.
    portal->Deactivate();
    Frames(12);
    EXPECT_FALSE(portal->CommonAnim->isPlaying());
}

TEST(PortalAnimTest, AnEndPortalPlaysItsIdleClipOnceAndOnlyWhenAnimated) {
    engine::test::TreeBuilder tree;
    auto portal = ClipPortal(tree);
    portal->Initialize(true, false);
    portal->TryActivate();
    Frames(2);
    // After two frames only 0.2 s have passed. A one-second clip started by TryActivate would
    // still be playing, so silence here means that none was started.
    EXPECT_FALSE(portal->CommonAnim->isPlaying());

    portal->Initialize(true, true);
    // An animated end portal starts its clip inside Initialize, before any call to TryActivate.
    EXPECT_TRUE(portal->CommonAnim->IsPlaying("anim003"));
    EXPECT_EQ(portal->CommonAnim->wrapMode, engine::WrapMode::Once);
    portal->TryActivate();  // an end portal starts no opening
    EXPECT_FALSE(portal->CommonAnim->IsPlaying("anim002"));
}

}  // namespace
