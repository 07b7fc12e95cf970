// Effects on pooled explosion objects: refusals, placement under
// "_Explosions", the recycler's length fixed at first use, and the Firework
// burst.

#include <gtest/gtest.h>

#include "PoolFixture.h"
#include "engine/core/Frame.h"
#include "engine/core/Time.h"
#include "engine/media/Renderer.h"
#include "framework/ErrorStrings.h"
#include "track/Firework.h"
#include "track/ParticleManager.h"
#include "track/ParticleRecycler.h"

namespace test {
namespace {

using game::Firework;
using game::ParticleManager;
using game::ParticleRecycler;

// Builds particle templates and pools on top of the pool fixture, with the ball as the default
// target. The clock and ParticleManager hold static state, so both are reset before and after a
// test; otherwise one test's parent object or target could leak into the next.
class ExplosionTest : public PoolFixture {
protected:
    engine::Ref<engine::GameObject> ball;

    // The base fixture comes up first because the ball is added to its tree. TearDown runs the
    // other way round, resetting the manager while the fixture still stands.
    void SetUp() override {
        PoolFixture::SetUp();
        engine::TimeControl::Reset();
        ParticleManager::ResetForTests();
        ball = tree.Add("Ball");
        ball->transform()->SetPosition({2.5f, 7, -0.5f});
    }
    void TearDown() override {
        ParticleManager::ResetForTests();
        engine::TimeControl::Reset();
        PoolFixture::TearDown();
    }
    // A burst template with emitters of those lifetimes (or fireworks) and
    // its pool of two copies.
    void Burst(PrefabName name, std::vector<float> lifetimes, int fireworks = 0, int copies = 2) {
        // The callback gets the template's path, so lifetimes {1.5, 2.5} with one firework hang
        // e0, e1 and f0 below the template, and the copies made from it carry the same children.
        Template(PrefabType::Particles, name, [&](const std::string& path) {
            for (size_t i = 0; i < lifetimes.size(); ++i)
                tree.Add<engine::ParticleEmitter>(path + "/e" + std::to_string(i))->maxEnergy = lifetimes[i];
            for (int i = 0; i < fireworks; ++i) tree.Add<Firework>(path + "/f" + std::to_string(i));
        });
        Pool(PrefabType::Particles, name, copies);
    }
    // Frames of a fixed length, running each live recycler.
    static void Frames(int count, float seconds) {
        // Callers use 0.25 s steps, which a float holds exactly, so four frames add up to exactly
        // 1 s and the expiry checks don't hang on rounding.
        for (int i = 0; i < count; ++i) engine::RunFrame(seconds);
    }
    // Gives the first child only, or null before a parent exists or while it is empty. Tests with
    // several effects at once index the parent's children themselves.
    static engine::Ref<engine::Transform> Live() {
        auto parent = engine::GameObject::Find(ParticleManager::explosionsParentName);
        return parent && parent->transform()->childCount() > 0 ? parent->transform()->GetChild(0) : nullptr;
    }
};

TEST_F(ExplosionTest, RefusalsTakeNothingFromThePools) {
    Burst(PrefabName::Particles_PickupBig, {1});
    // No target is known before Initialize, so this call logs an error although the pool for the
    // type is ready.
    ParticleManager::Detonate(PrefabName::Particles_PickupBig);
    EXPECT_TRUE(log.Contains(game::ErrorStrings::FunctionNotInitialized("Detonate", "ParticleManager")));

    ParticleManager::Initialize(ball);
    // Heat has no template or pool in this test. The refusal comes before "_Explosions" is made,
    // which is why explosionsParent is still null afterwards.
    ParticleManager::Detonate(PrefabName::Heat);
    EXPECT_TRUE(log.Contains("Error DTN_UFE - attempt to detonate undefined explosion type: Heat at Ball"));
    EXPECT_FALSE(ParticleManager::explosionsParent);

    // A null target object does nothing at all.
    ParticleManager::Detonate(PrefabName::Particles_PickupBig, engine::Ref<engine::GameObject>{});
    EXPECT_FALSE(ParticleManager::explosionsParent);
}

TEST_F(ExplosionTest, AnEffectIsPlacedOnTheTargetUnderExplosionsAndFired) {
    // Two emitters, so the loop below shows that firing reaches all emitters under the effect and
    // not just the first.
    Burst(PrefabName::Particles_PickupBig, {1.5f, 2.5f});
    ParticleManager::Initialize(ball);
    ParticleManager::Detonate(PrefabName::Particles_PickupBig);
    auto effect = Live();
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->parent(), ParticleManager::explosionsParent->transform());
    EXPECT_EQ(effect->position(), (engine::Vector3{2.5f, 7, -0.5f}));
    for (const auto& emitter : effect->gameObject()->GetComponentsInChildren<engine::ParticleEmitter>())
        EXPECT_TRUE(emitter->emit);

    // A destroyed parent is made again.
    engine::Destroy(ParticleManager::explosionsParent);
    // A frame runs between the destruction and the next Detonate, so the old parent is really gone
    // when the manager looks for it.
    engine::RunFrame(0.01);
    // This uses the overload that takes a transform. The pool's second slot serves it, as the
    // first copy went to the earlier effect.
    ParticleManager::Detonate(PrefabName::Particles_PickupBig, ball->transform());
    EXPECT_TRUE(ParticleManager::explosionsParent);
}

TEST_F(ExplosionTest, TheLengthIsTheLongestLifetimeElseTheFireworksElseThreeSeconds) {
    // One row for each source of the length, in order of precedence. The first has a firework as
    // well, yet its longest emitter lifetime of 2.5 wins over the firework's 4 s; the second has
    // fireworks alone; the third has neither and gets the default 3.
    struct Case {
        PrefabName name;
        std::vector<float> lifetimes;
        int fireworks;
        float length;
    };
    const Case cases[] = {
        {PrefabName::Particles_PickupBig, {1.5f, 2.5f}, 1, 2.5f},
        {PrefabName::Particles_PickupBox, {}, 2, 4.0f},
        {PrefabName::Heat, {}, 0, 3.0f},
    };
    ParticleManager::Initialize(ball);
    for (const auto& c : cases) {
        Burst(c.name, c.lifetimes, c.fireworks);
        ParticleManager::Detonate(c.name);
        auto parent = ParticleManager::explosionsParent->transform();
        // No frames run in this loop, so earlier effects still hang under the parent and the
        // newest one is its last child.
        auto object = parent->GetChild(parent->childCount() - 1);
        auto recycler = object->gameObject()->GetComponent<ParticleRecycler>();
        ASSERT_TRUE(recycler);
        EXPECT_FLOAT_EQ(recycler->destructionTimer->Length, c.length)
            << game::EnumUtils::ToString(c.name, false);
    }
}

TEST_F(ExplosionTest, TheObjectGoesBackHiddenAfterItsLengthAndKeepsItsLengthWhenReused) {
    // With a single copy in the pool the second Detonate must hand out the same object, which the
    // reuse checks below depend on.
    Burst(PrefabName::Particles_PickupBig, {1}, 0, 1);
    ParticleManager::Initialize(ball);
    ParticleManager::Detonate(PrefabName::Particles_PickupBig);
    auto effect = Live();
    ASSERT_TRUE(effect);
    auto recycler = effect->gameObject()->GetComponent<ParticleRecycler>();
    // Three frames make 0.75 s, short of the 1 s length; the fourth reaches 1.0 and sends the
    // object back.
    Frames(3, 0.25f);
    EXPECT_TRUE(recycler->initialized);
    Frames(1, 0.25f);
    EXPECT_FALSE(recycler->initialized);
    EXPECT_TRUE(recycler->destructionOrdered);
    EXPECT_TRUE(Parked(effect));

    // The same object again: a longer lifetime now does not change the
    // length fixed at its first use, and the timer starts from zero.
    effect->gameObject()->GetComponentsInChildren<engine::ParticleEmitter>(true).front()->maxEnergy = 9;
    ParticleManager::Detonate(PrefabName::Particles_PickupBig);
    // The reused object has been moved from the parking place back under the explosions parent,
    // with the same recycler component still on it.
    ASSERT_EQ(Live(), effect);
    EXPECT_EQ(effect->gameObject()->GetComponent<ParticleRecycler>(), recycler);
    EXPECT_TRUE(recycler->initialized);
    EXPECT_FLOAT_EQ(recycler->destructionTimer->Length, 1);
    // Had the timer kept its old 1 s, the object would go back on the first of these frames. It
    // has to last through 0.75 s again.
    Frames(3, 0.25f);
    EXPECT_TRUE(recycler->initialized);
    Frames(1, 0.25f);
    EXPECT_FALSE(recycler->initialized);
}

TEST_F(ExplosionTest, TwoEffectsInQuickSuccessionTakeTwoObjectsWithTheirOwnTimers) {
    Burst(PrefabName::Particles_PickupBig, {1});
    ParticleManager::Initialize(ball);
    ParticleManager::Detonate(PrefabName::Particles_PickupBig);
    // The first effect is 0.5 s old when the second starts. Two more frames bring them to 1.0 s
    // and 0.5 s, so just the first has expired.
    Frames(2, 0.25f);
    ParticleManager::Detonate(PrefabName::Particles_PickupBig);
    auto parent = ParticleManager::explosionsParent->transform();
    ASSERT_EQ(parent->childCount(), 2);
    auto first = parent->GetChild(0)->gameObject()->GetComponent<ParticleRecycler>();
    auto second = parent->GetChild(1)->gameObject()->GetComponent<ParticleRecycler>();
    EXPECT_NE(first, second);
    Frames(2, 0.25f);
    EXPECT_FALSE(first->initialized);
    EXPECT_TRUE(second->initialized);
}

// Tests a single Firework without pools: a part with scale 2 and a material, whose scale and two
// shader floats show the state of the burst.
class FireworkTest : public ::testing::Test {
protected:
    engine::test::TreeBuilder tree;
    engine::Ref<Firework> firework;

    void SetUp() override {
        engine::TimeControl::Reset();
        auto part = tree.Add("Part");
        part->transform()->SetLocalScale({2, 2, 2});
        auto renderer = part->AddComponent<engine::MeshRenderer>();
        renderer->sharedMaterial = engine::MakeAsset<engine::Material>();
        // Added last on purpose: right after this explodeSize is 2 and the scale is 0, so the
        // component has already read the authored scale and hidden the part. A scale set later
        // would be missed.
        firework = part->AddComponent<Firework>();
    }
    void TearDown() override { engine::TimeControl::Reset(); }
    void Frames(int count, float seconds) {
        for (int i = 0; i < count; ++i) engine::RunFrame(seconds);
    }
    float Scale() const { return firework->transform()->localScale().x; }
    // Reads the firework's own material field, not the renderer's sharedMaterial that was assigned
    // in SetUp.
    float Value(std::string_view name) const { return firework->material->GetFloat(name); }
};

// The burst lasts 4 s: ten frames of 0.1 s grow it to full size, and the fade takes the remaining
// 3 s.
TEST_F(FireworkTest, GrowsFillsAndFades) {
    EXPECT_FLOAT_EQ(firework->explodeSize, 2);
    EXPECT_FLOAT_EQ(Scale(), 0);
    EXPECT_FLOAT_EQ(firework->TotalAnimTime(), 4);
    firework->set_emit(true);
    EXPECT_TRUE(firework->emit());
    Frames(5, 0.1f);  // progress 0.5 with end smoothing: still growing below full
    EXPECT_GT(Scale(), 0);
    Frames(5, 0.1f);
    EXPECT_FLOAT_EQ(Scale(), 2);
    EXPECT_FALSE(firework->growing);
    EXPECT_FLOAT_EQ(Value(Firework::explodeFloatName), 1);
    EXPECT_TRUE(firework->fading);
    // Now 2.5 s in, halfway through the fade, so the value must lie strictly between 0 and 1.
    Frames(15, 0.1f);
    EXPECT_LT(Value(Firework::fadeFloatName), 1);
    EXPECT_GT(Value(Firework::fadeFloatName), 0);
    // The total is 41 frames, or 4.1 s, one frame past the end. Scale and fade value are then back
    // at their starting values for the next burst.
    Frames(16, 0.1f);
    EXPECT_FALSE(firework->emit());
    EXPECT_FLOAT_EQ(Scale(), 0);
    EXPECT_FLOAT_EQ(Value(Firework::fadeFloatName), 1);
}

// A pooled effect is parked inactive between uses.
TEST_F(FireworkTest, AReusedPartBurstsToItsAuthoredSize) {
    firework->set_emit(true);
    Frames(45, 0.1f);
    ASSERT_FALSE(firework->emit());
    // The scale is 0 at this point. If activation read the authored size again, explodeSize would
    // become 0 and later bursts would stay invisible.
    firework->gameObject()->SetActive(false);
    firework->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(firework->explodeSize, 2);
    firework->set_emit(true);
    Frames(10, 0.1f);
    EXPECT_FLOAT_EQ(Scale(), 2);
}

TEST_F(FireworkTest, EmitDoesNotRestartARunningBurstAndStopClearsAtOnce) {
    firework->set_emit(true);
    // The burst is 0.3 s in and still growing, so a restart would show as a changed timer.
    Frames(3, 0.1f);
    const float timer = firework->animTimer;
    firework->set_emit(true);
    EXPECT_FLOAT_EQ(firework->animTimer, timer);
    // No frame runs after this, so the cleared scale and floats come from the setter itself and
    // not from the next update.
    firework->set_emit(false);
    EXPECT_FALSE(firework->emit());
    EXPECT_FLOAT_EQ(Scale(), 0);
    EXPECT_FLOAT_EQ(Value(Firework::explodeFloatName), 0);
    EXPECT_FLOAT_EQ(Value(Firework::fadeFloatName), 1);
}

}  // namespace
}  // namespace test
