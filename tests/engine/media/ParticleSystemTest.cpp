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

// A burst effect: no steady rate, its count at a moment of each cycle.
TEST(ParticleSystemTest, BurstLeavesOncePerCycleBesideTheRate) {
    struct Case {
        const char* name;
        bool loop;
        float rate, burstTime;
        int frames;
        int expected;  // live particles after `frames` steps of 0.1 s
    };
    // Cycles of 0.5 s, particles living 2 s, bursts of 8.
    const Case cases[] = {
        {"once at the start", false, 0, 0, 1, 8},
        {"once, no second burst", false, 0, 0, 8, 8},
        {"later in the cycle", false, 0, 0.25f, 2, 0},
        {"later, reached", false, 0, 0.25f, 3, 8},
        {"beside the rate", false, 10, 0, 3, 11},
        {"every cycle of a loop", true, 0, 0, 11, 24},  // at 0, 0.5 and 1.0 s
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TreeBuilder tree;
        auto ps = tree.Add<ParticleSystem>("Fx");
        ps->Stop(false);  // played on awake; set up as content sets it
        ps->playOnAwake = false;
        ps->loop = c.loop;
        ps->duration = 0.5f;
        ps->startLifetime = 2;
        ps->rate = c.rate;
        ps->burstCount = 8;
        ps->burstTime = c.burstTime;
        tree.Frames(2, kStep);
        EXPECT_EQ(ps->particleCount(), 0);  // nothing until played
        ps->Play();
        tree.Frames(c.frames, kStep);
        EXPECT_EQ(ps->particleCount(), c.expected);
    }
}

TEST(ParticleSystemTest, BurstAgainOnlyAfterARestart) {
    test::TreeBuilder tree;
    auto ps = tree.Add<ParticleSystem>("Fx");
    ps->Stop(false);
    ps->loop = false;
    ps->duration = 0.3f;
    ps->startLifetime = 0.5f;
    ps->rate = 0;
    ps->burstCount = 5;
    ps->Play();
    tree.Frame(kStep);
    ps->Play();  // while emitting: nothing changes
    tree.Frame(kStep);
    EXPECT_EQ(ps->particleCount(), 5);
    ps->setTime(0);  // restarts the cycle and its burst
    tree.Frame(kStep);
    EXPECT_EQ(ps->particleCount(), 10);
    tree.Frames(10, kStep);
    EXPECT_TRUE(ps->isStopped());
    ps->Play();  // a finished system plays again, burst and all
    tree.Frame(kStep);
    EXPECT_EQ(ps->particleCount(), 5);
    ps->Stop();
    ps->Play();  // a stopped one too, its old particles running out beside
    tree.Frame(kStep);
    EXPECT_EQ(ps->particleCount(), 10);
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

TEST(ParticleSystemTest, OneShotEmitterSendsItsCountAtOnce) {
    test::TreeBuilder tree;
    auto emitter = tree.Add<ParticleEmitter>("Old");
    emitter->oneShot = true;
    emitter->minEmission = emitter->maxEmission = 12;
    emitter->minEnergy = emitter->maxEnergy = 0.5f;
    tree.Frame(kStep);
    EXPECT_EQ(emitter->particleCount(), 12);
    EXPECT_FALSE(emitter->emit);
    tree.Frames(2, kStep);
    EXPECT_EQ(emitter->particleCount(), 12);  // no more until switched on again
    emitter->emit = true;
    tree.Frame(kStep);
    EXPECT_EQ(emitter->particleCount(), 24);
    tree.Frames(6, kStep);
    EXPECT_EQ(emitter->particleCount(), 0);
}

}  // namespace
