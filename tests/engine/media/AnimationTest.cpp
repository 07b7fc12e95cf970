/*
 * Runs the Animation and Animator components on a small object tree, where curves reach real
 * transforms, a renderer's property block and an emitter, and events arrive as messages. The
 * fixture builds a "Gate" with a child "Door" and leaves the clip unset, so each test assigns one
 * before playing or sampling. Tree frames then advance the components by a fixed step of a quarter
 * second, four steps to the clip's length.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/media/Animation.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Renderer.h"

using namespace engine;

namespace {

constexpr double kStep = 0.25;

// Records the clip events it receives through the message registry.
class EventRecorder : public Behaviour {
public:
    std::vector<std::string> heard;
    void Awake() override {
        // The name must equal the event's function name in the clip; the event's string arrives as
        // the argument.
        RegisterMessage("OnHit",
                        [this](std::string_view arg) { heard.push_back("OnHit:" + std::string(arg)); });
    }
};

// "Open": the child "Door" rises from y 0 to 4 over one second, turns to 90
// degrees about y, the object's own scale grows, a float and the emitter follow.
Asset<AnimationClip> OpenClip(WrapMode wrap) {
    auto clip = MakeAsset<AnimationClip>();
    clip->name = "Open";
    clip->length = 1;
    clip->wrapMode = wrap;
    // Paths are relative to the object holding the component, and an empty path is that object
    // itself.
    clip->SetCurve("Door", "localPosition.y", AnimationCurve::Linear(0, 0, 1, 4));
    clip->SetCurve("Door", "localEuler.y", AnimationCurve::Linear(0, 0, 1, 90));
    clip->SetCurve("", "localScale.x", AnimationCurve::Linear(0, 1, 1, 3));
    clip->SetCurve("Door", "material._Alpha", AnimationCurve::Linear(0, 0, 1, 1));
    // Stays 0 until 0.5 and then jumps to 1, so the emitter is off after one step and on after
    // two.
    clip->SetCurve("Door", "emit", AnimationCurve({{0, 0}, {0.5f, 1}}, CurveInterpolation::Step));
    clip->AddEvent({0.5f, "OnHit", "half"});
    return clip;
}

class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        tree.Add("Gate/Door");
        renderer = tree.Add<MeshRenderer>("Gate/Door");
        emitter = tree.Add<ParticleEmitter>("Gate/Door");
        // Starts off, so that finding it on later shows the curve's work.
        emitter->emit = false;
        recorder = tree.Add<EventRecorder>("Gate");
        anim = tree.Add<Animation>("Gate");
    }
    Ref<Transform> door() { return tree["Gate/Door"]->transform(); }
    test::TreeBuilder tree;
    Ref<MeshRenderer> renderer;
    Ref<ParticleEmitter> emitter;
    Ref<EventRecorder> recorder;
    Ref<Animation> anim;
};

TEST_F(AnimationTest, PlayPosesChildrenAndSendsEvents) {
    anim->clip = OpenClip(WrapMode::Once);
    ASSERT_TRUE(anim->Play());
    tree.Frame(kStep);  // played before the frame: advances in it
    EXPECT_FLOAT_EQ(door()->localPosition().y, 1);
    EXPECT_TRUE(recorder->heard.empty());
    EXPECT_FALSE(emitter->emit);
    tree.Frame(kStep);
    EXPECT_FLOAT_EQ(door()->localPosition().y, 2);
    EXPECT_NEAR(door()->localEulerAngles().y, 45, 1e-3f);
    // Scale runs from 1 to 3, so half the clip gives 2.
    EXPECT_FLOAT_EQ(tree["Gate"]->transform()->localScale().x, 2);
    EXPECT_FLOAT_EQ(renderer->propertyBlock().GetFloat("_Alpha"), 0.5f);
    EXPECT_TRUE(emitter->emit);
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"OnHit:half"}));
    // Two more steps reach 1.0 and end the clip. The event at 0.5 must not be heard again.
    tree.Frames(2, kStep);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FLOAT_EQ(door()->localPosition().y, 4);  // the last pose stays
    EXPECT_FLOAT_EQ((*anim)["Open"]->time, 0);
    EXPECT_EQ(recorder->heard.size(), 1u);
}

TEST_F(AnimationTest, WaitingTheClipLengthLeavesItPlaying) {
    anim->clip = OpenClip(WrapMode::Once);
    // A routine that plays the clip, waits its length and asks.
    struct Asker : Behaviour {
        Ref<Animation> anim;
        bool answered = false, playing = false;
        Routine Run() {
            anim->Play("Open");
            // The wait ends in the frame that would also finish the clip, but the routine resumes
            // before that frame's animation step, so the clip still counts as playing.
            co_await Seconds{1};
            playing = anim->IsPlaying("Open");
            answered = true;
        }
    };
    auto asker = tree.Add<Asker>("Asker");
    asker->anim = anim;
    asker->StartRoutine(asker->Run());
    // Bounded at two seconds, so a routine that never resumes fails the test instead of hanging
    // it. The separate flag tells "not asked yet" from "not playing".
    for (int i = 0; i < 8 && !asker->answered; ++i) tree.Frame(kStep);
    ASSERT_TRUE(asker->answered);
    EXPECT_TRUE(asker->playing);
}

TEST_F(AnimationTest, SampleFirstFrameWithoutPlaying) {
    anim->clip = OpenClip(WrapMode::Once);
    // A height the clip never produces, so a later 0 can come only from the sample.
    door()->SetLocalPosition({0, 9, 0});
    AnimationState* open = (*anim)["Open"];
    ASSERT_TRUE(open);
    open->enabled = true;
    open->time = 0;
    open->weight = 1;
    anim->Sample();
    // Cleared before the frames run, so the sampled pose stays as it is and time does not move on.
    open->enabled = false;
    EXPECT_FLOAT_EQ(door()->localPosition().y, 0);
    tree.Frames(2, kStep);
    EXPECT_FLOAT_EQ(door()->localPosition().y, 0);
    EXPECT_TRUE(recorder->heard.empty());
}

TEST_F(AnimationTest, DisabledOrInactiveComponentsDoNotAdvance) {
    anim->clip = OpenClip(WrapMode::Loop);
    anim->Play();
    // Neither disabling the component nor deactivating its object stops the clip. Time just stands
    // still, and the first frame with both back on adds one step of 0.25 without catching up.
    anim->enabled = false;
    tree.Frame(kStep);
    EXPECT_FLOAT_EQ((*anim)["Open"]->time, 0);
    anim->enabled = true;
    tree["Gate"]->SetActive(false);
    tree.Frame(kStep);
    EXPECT_FLOAT_EQ((*anim)["Open"]->time, 0);
    tree["Gate"]->SetActive(true);
    tree.Frame(kStep);
    EXPECT_FLOAT_EQ((*anim)["Open"]->time, 0.25f);
    EXPECT_EQ(anim->GetClipCount(), 1);
}

TEST_F(AnimationTest, PlayAutomaticallyAndAnimatorLoops) {
    auto auto_ = tree.Add<Animation>("Other");
    // Set up while disabled, because playAutomatically takes effect on enabling and needs the clip
    // by then.
    auto_->enabled = false;
    auto_->clip = OpenClip(WrapMode::Loop);
    auto_->playAutomatically = true;
    auto_->enabled = true;
    EXPECT_TRUE(auto_->isPlaying());

    auto animator = tree.Add<Animator>("Spinner");
    animator->clips = {OpenClip(WrapMode::Once)};
    animator->Restart();
    animator->speed = 2;
    // Three steps at double speed make 1.5 seconds, past the end of a clip one second long.
    tree.Frames(3, kStep);
    EXPECT_TRUE(animator->isPlaying());  // looping whatever the clip says
}

}  // namespace
