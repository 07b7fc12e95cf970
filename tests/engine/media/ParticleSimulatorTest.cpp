/*
 * Steps the particle simulator directly, with no scene or frames, and checks ageing, motion,
 * colour and its use of random numbers. Each test adds particles, fills in a ParticleMotion and
 * reads the particles back after a step.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/core/Random.h"
#include "engine/media/ParticleSimulator.h"

using namespace engine;

namespace {

// Both lifetimes start equal, so the particle has age 0.
Particle Make(float lifetime, Vector3 velocity = {}) {
    Particle p;
    p.startLifetime = p.remainingLifetime = lifetime;
    p.velocity = velocity;
    p.startColor = p.color = Color(1, 1, 1, 1);
    return p;
}

TEST(ParticleSimulatorTest, AgesMovesAndRemovesTheDead) {
    ParticleSimulator sim(7);
    sim.Add(Make(0.5f, {1, 0, 0}));
    sim.Add(Make(1.0f));
    // The second argument caps the count; two are already there, so the particle is refused.
    EXPECT_FALSE(sim.Add(Make(1.0f), 2));
    ParticleMotion motion;
    motion.force = {0, -10, 0};
    sim.Step(0.25f, motion);
    ASSERT_EQ(sim.count(), 2);
    EXPECT_FLOAT_EQ(sim.particles()[0].position.x, 0.25f);
    EXPECT_FLOAT_EQ(sim.particles()[0].velocity.y, -2.5f);
    // Velocity is updated before position: -2.5 x 0.25 is -0.625, where the old velocity would
    // have given 0.
    EXPECT_FLOAT_EQ(sim.particles()[0].position.y, -0.625f);
    // The first particle's 0.5 s are now used up exactly, which already counts as dead.
    sim.Step(0.25f, motion);
    EXPECT_EQ(sim.count(), 1);
    sim.Step(0, motion);
    EXPECT_EQ(sim.count(), 1);
    sim.Clear();
    EXPECT_EQ(sim.count(), 0);
}

TEST(ParticleSimulatorTest, ColourOverLifeAndFiveColourAnimation) {
    Gradient fade({{Color::white(), 0}}, {{1, 0}, {0, 1}});
    std::array<Color, 5> cycle = {Color::red(), Color::green(), Color::blue(), Color::black(),
                                  Color::white()};
    ParticleSimulator a, b;
    a.Add(Make(1));
    b.Add(Make(1));
    ParticleMotion overLife;
    overLife.colorOverLifetime = &fade;
    ParticleMotion animated;
    animated.colorAnimation = &cycle;
    a.Step(0.25f, overLife);
    b.Step(0.375f, animated);
    EXPECT_FLOAT_EQ(a.particles()[0].color.a, 0.75f);
    // Five colours make four spans of 0.25, so 0.375 is halfway from green to blue.
    EXPECT_EQ(b.particles()[0].color, Color(0, 0.5f, 0.5f, 1));
}

TEST(ParticleSimulatorTest, DrawsOnlyFromItsOwnSource) {
    Random::Seed(35);
    ParticleSimulator sim(1);
    for (int i = 0; i < 10; ++i) {
        Vector3 d = sim.RandomDirection();
        EXPECT_NEAR(d.magnitude(), 1.0f, 1e-5f);
    }
    ParticleMotion jitter;
    jitter.rndForce = {1, 1, 1};
    sim.Add(Make(1));
    sim.Step(0.1f, jitter);
    // Still the first draw after the seed; a draw by the simulator from the shared source would
    // have shifted it.
    EXPECT_FLOAT_EQ(Random::value(), 0.45805493f);
}

}  // namespace
