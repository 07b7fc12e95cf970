#include <gtest/gtest.h>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/media/ParticleSystem.h"

using namespace engine;

namespace {

// Frames of 0.1 s (below the delta cap).
constexpr double kStep = 0.1;

TEST(ParticleSystemTest, PlayStopClearAndCounts) {
    test::TreeBuilder tree;
    auto ps = tree.Add<ParticleSystem>("Burst");  // plays on awake
    ps->rate = 10;
    ps->startLifetime = 0.25f;
    EXPECT_TRUE(ps->isPlaying());
    tree.Frames(3, kStep);
    EXPECT_EQ(ps->particleCount(), 3);
    tree.Frames(2, kStep);  // each lives three frames
    EXPECT_EQ(ps->particleCount(), 3);
    ps->Play();  // while playing: nothing changes
    EXPECT_NEAR(ps->time(), 0.5f, 1e-5f);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    tree.Frame(kStep);
    EXPECT_EQ(ps->particleCount(), 2);  // no new ones, the old run out
    tree.Frames(3, kStep);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Emit(4);
    EXPECT_EQ(ps->particleCount(), 4);
    // Its renderer's bounds hold the particles (all at the origin, size 1).
    auto renderer = tree.Add<ParticleSystemRenderer>("Burst");
    EXPECT_EQ(renderer->bounds().size(), Vector3(1, 1, 1));
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST(ParticleSystemTest, OnceSystemEndsAfterItsDurationAndTimeZeroRestarts) {
    test::TreeBuilder tree;
    auto ps = tree.Add<ParticleSystem>("Once");
    ps->loop = false;
    ps->duration = 0.2f;
    ps->rate = 10;
    ps->startLifetime = 1;
    ps->maxParticles = 100;
    tree.Frames(4, kStep);
    EXPECT_EQ(ps->particleCount(), 2);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());  // until its particles are gone
    ps->setTime(0);
    tree.Frames(2, kStep);
    EXPECT_EQ(ps->particleCount(), 4);
    tree.Frames(12, kStep);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());
}

TEST(ParticleSystemTest, StartColourDelayChildrenAndInactivePause) {
    test::TreeBuilder tree;
    auto root = tree.Add<ParticleSystem>("Fx");
    auto child = tree.Add<ParticleSystem>("Fx/Sparks");
    for (auto ps : {root, child}) {
        ps->Stop(false);  // played on awake; set up afresh
        ps->playOnAwake = false;
        ps->rate = 10;
    }
    child->startDelay = 0.2f;
    root->Play();  // the children too
    EXPECT_TRUE(child->isPlaying());
    tree.Frame(kStep);
    root->startColor = Color::red();
    tree.Frame(kStep);
    ASSERT_EQ(root->particleCount(), 2);
    EXPECT_EQ(root->particles()[0].startColor, Color::white());
    EXPECT_EQ(root->particles()[1].startColor, Color::red());
    EXPECT_EQ(child->particleCount(), 0);  // still waiting out its delay
    tree.Frame(kStep);
    EXPECT_EQ(child->particleCount(), 1);
    tree["Fx"]->SetActive(false);
    tree.Frames(5, kStep);
    tree["Fx"]->SetActive(true);  // playOnAwake is off: it keeps its state
    EXPECT_EQ(child->particleCount(), 1);
    EXPECT_FLOAT_EQ(child->particles()[0].remainingLifetime, 5);  // born last frame, not aged since
}

TEST(ParticleSystemTest, HierarchyScalingFollowsLossyScale) {
    test::TreeBuilder tree;
    tree.Add("Big", {.scale = {3, 3, 3}});
    auto ps = tree.Add<ParticleSystem>("Big/Fx");
    ps->playOnAwake = false;
    ps->startSize = 2;
    ps->scalingMode = ParticleScalingMode::Hierarchy;
    ps->Emit(1);
    ps->scalingMode = ParticleScalingMode::Local;
    ps->Emit(1);
    EXPECT_FLOAT_EQ(ps->particles()[0].size, 6);
    EXPECT_FLOAT_EQ(ps->particles()[1].size, 2);
}

TEST(ParticleSystemTest, EmitterWithAnimatorAndNoSharedDraws) {
    test::TreeBuilder tree;
    auto emitter = tree.Add<ParticleEmitter>("Old");
    emitter->minEmission = emitter->maxEmission = 20;
    emitter->minEnergy = 0.5f;
    emitter->maxEnergy = 1.0f;
    auto animator = tree.Add<ParticleAnimator>("Old");
    animator->colorAnimation = {Color::red(), Color::red(), Color::red(), Color::red(), Color::red()};
    animator->force = {0, 10, 0};
    animator->autodestruct = true;
    Random::Seed(35);
    tree.Frames(3, kStep);
    EXPECT_EQ(emitter->particleCount(), 6);
    tree.Frame(kStep);
    for (const auto& p : emitter->particles()) {
        EXPECT_GE(p.startLifetime, 0.5f);
        EXPECT_LE(p.startLifetime, 1.0f);
        EXPECT_EQ(p.color, Color::red());
    }
    EXPECT_GT(emitter->particles()[0].velocity.y, 0);
    EXPECT_FLOAT_EQ(Random::value(), 0.45805493f);  // the shared source was not drawn from
    emitter->emit = false;
    tree.Frames(12, kStep);
    EXPECT_FALSE(emitter);  // autodestruct once the last particle died
    EXPECT_FALSE(tree["Old"]);
}

}  // namespace
