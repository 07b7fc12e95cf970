/*
 * Steps both kinds of particle component from one frame hook and works out the world boxes their
 * renderers report. The hook, added by the first component built, runs the ParticleSystems and
 * then the ParticleEmitters with the same frame delta. Each Simulate ages the particles already
 * alive before it emits, so newborn ones stay at their origin, unaged, until the next step.
 * Fractions of a particle wait in m_pending between steps, which keeps the emitted total tied to
 * the rate and not to the frame rate.
 */
#include "engine/media/ParticleSystem.h"

#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceList.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/MediaComponents.h"

namespace engine {

namespace {

// Each system gets its own seed in creation order, so a run replays the same
// effects without touching the shared random source.
int NextSeed() {
    // One counter serves both component kinds, so creating one more of either shifts the seed of
    // those created after it.
    static int next = 1;
    return next++;
}

// Both constructors call this; the flag keeps the hook single, as a second one would step the
// particles twice a frame.
void InstallParticleStep() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    FrameHooks::Add(FrameStage::Media, "Particles", [] {
        ParticleSystem::StepAll();
        ParticleEmitter::StepAll();
    });
}

float LargestScaleComponent(Vector3 v) {
    return Mathf::Max(Mathf::Abs(v.x), Mathf::Max(Mathf::Abs(v.y), Mathf::Abs(v.z)));
}

// Whole particles due from a running share: the remainder carries over.
int TakeWhole(float& pending) {
    // With 2.7 pending this returns 2 and leaves 0.7 for the next step.
    int whole = SaturateToInt(Mathf::Floor(pending));
    pending -= static_cast<float>(whole);
    return whole;
}

// The ones that are on, in making order. By place, not by iterator: a
// step that makes another item may move the list.
template <class T>
void StepEach(float dt) {
    const std::vector<T*>& on = T::AllOn();
    // The size is read on each pass, so an item appended during a step is reached in the same
    // walk.
    for (size_t i = 0; i < on.size(); ++i)
        if (T* item = on[i]; item && item->alive() && item->isActiveAndEnabled()) item->Simulate(dt);
}

}  // namespace

// ---- ParticleSystem ----

ParticleSystem::ParticleSystem() : m_sim(NextSeed()) {
    InstanceList<ParticleSystem>::Add(this);
    OnList::Made(this);
    ListenToSwitches([](Behaviour& b, bool on) { OnList::Switch(static_cast<ParticleSystem*>(&b), on); });
    InstallParticleStep();
    RegisterMediaComponents();
}
// The lists hold bare pointers, so the system must leave both before it is gone.
ParticleSystem::~ParticleSystem() {
    OnList::Gone(this);
    InstanceList<ParticleSystem>::Remove(this);
}

void ParticleSystem::Play(bool withChildren) {
    if (withChildren) {
        // Passing false makes each system found handle itself alone, without walking the hierarchy
        // again.
        gameObject()->ForEachComponentInChildren<ParticleSystem>([](ParticleSystem& ps) { ps.Play(false); },
                                                                 true);
        return;
    }
    // Only an emitting system is left alone: one that has finished its cycle but still has live
    // particles starts afresh here.
    if (isEmitting()) return;
    m_playing = m_emitting = true;
    m_burstDone = false;
    m_time = 0;
    m_pending = 0;
    m_delayLeft = startDelay;
}

void ParticleSystem::Stop(bool withChildren) {
    if (withChildren) {
        gameObject()->ForEachComponentInChildren<ParticleSystem>([](ParticleSystem& ps) { ps.Stop(false); },
                                                                 true);
        return;
    }
    // Live particles are not touched: Simulate goes on ageing them whether or not the system
    // plays.
    m_playing = m_emitting = false;
    m_time = 0;
}

void ParticleSystem::Clear(bool withChildren) {
    if (withChildren) {
        gameObject()->ForEachComponentInChildren<ParticleSystem>([](ParticleSystem& ps) { ps.Clear(false); },
                                                                 true);
        return;
    }
    m_sim.Clear();
}

// Works on a stopped system too; only the maxParticles cap limits it.
void ParticleSystem::Emit(int count) {
    Spawn(count);
}

void ParticleSystem::setTime(float seconds) {
    m_time = Mathf::Clamp(seconds, 0.0f, duration);
    // The cycle's burst leaves again unless the clock is set past it.
    m_burstDone = burstTime < m_time;
    // A single cycle that has ended but still has live particles emits again; a stopped system
    // only has its clock moved.
    if (m_playing) m_emitting = true;
}

namespace {
// Room for the particles a component can have alive at once, given when it
// comes on (as its object is laid out, before play) rather than grown
// inside a frame; a component set to emit more later grows as it emits.
constexpr float kMostReserved = 1024;
// A rate of 10 with a lifetime of 5 and no burst gives 50 + 2 = 52. The cap is applied before the
// cast, so a huge rate can't overflow the int.
int PeakParticles(float perSecond, float lifetime, float atOnce) {
    const float peak = Mathf::Max(perSecond, 0.0f) * Mathf::Max(lifetime, 0.0f) + Mathf::Max(atOnce, 0.0f);
    return static_cast<int>(Mathf::Ceil(Mathf::Min(peak, kMostReserved))) + 2;
}
}  // namespace

void ParticleSystem::OnEnable() {
    const int peak = PeakParticles(rate, startLifetime, static_cast<float>(burstCount));
    m_sim.Reserve(maxParticles >= 0 ? Mathf::Min(peak, maxParticles) : peak);
    // A system switched off and on in mid-cycle carries on where it was, because Play does nothing
    // while it is emitting.
    if (playOnAwake) Play(false);
}

// One factor serves speed and size alike, taken from the largest axis without its sign: a scale of
// (1, 2, -3) gives 3. Shape leaves both unscaled.
float ParticleSystem::ScaleFactor() const {
    switch (scalingMode) {
        case ParticleScalingMode::Hierarchy:
            return LargestScaleComponent(transform()->lossyScale());
        case ParticleScalingMode::Local:
            return LargestScaleComponent(transform()->localScale());
        case ParticleScalingMode::Shape:
            break;
    }
    return 1.0f;
}

void ParticleSystem::Spawn(int count) {
    if (count <= 0) return;
    float scale = ScaleFactor();
    Vector3 origin = transform()->position();
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.position = origin;
        p.velocity = m_sim.RandomDirection() * (startSpeed * scale);
        p.startLifetime = p.remainingLifetime = startLifetime;
        p.size = startSize * scale;
        p.startColor = startColor;
        // Step has not run on a newborn particle, so its colour at age 0 is set here.
        p.color = startColor * colorOverLifetime.Evaluate(0);
        // Nothing dies inside this loop, so after one refusal the rest would be refused too.
        if (!m_sim.Add(p, maxParticles)) break;
    }
}

// Splits the time at cycle ends. With duration 5, rate 10, the clock at 4.9 and 0.3 seconds to
// cover, the first pass adds 1 particle and wraps, and the second adds 2 and leaves the clock at
// 0.2.
void ParticleSystem::EmitOver(float seconds) {
    // A step longer than a few cycles drops the cycles past these.
    constexpr int kMostCycles = 64;
    // Without a duration the whole step counts as one cycle, so the loop still moves on.
    const float cycle = duration > 0 ? duration : seconds;
    // A burstTime beyond the cycle is pulled back to its end, otherwise that burst would never
    // leave.
    const float burstAt = Mathf::Min(burstTime, cycle);
    int bursts = 0;
    for (int i = 0; seconds > 0 && i < kMostCycles; ++i) {
        const float part = Mathf::Min(seconds, cycle - m_time);
        m_pending += rate * Mathf::Max(part, 0.0f);
        if (burstCount > 0 && !m_burstDone && burstAt <= m_time + part) {
            bursts += burstCount;
            m_burstDone = true;
        }
        m_time += part;
        seconds -= part;
        if (m_time >= cycle) {
            if (!loop) {
                m_time = cycle;
                // m_playing stays set here; Simulate clears it when the last particle has died.
                m_emitting = false;
                break;
            }
            m_time = 0;
            m_burstDone = false;
        }
    }
    Spawn(TakeWhole(m_pending) + bursts);
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    ParticleMotion motion;
    motion.colorOverLifetime = &colorOverLifetime;
    m_sim.Step(dt, motion);
    if (isEmitting()) {
        // The delay uses up only its share of the step: with 0.01 left and a dt of 0.02, emission
        // covers the other 0.01.
        float waited = Mathf::Min(m_delayLeft, dt);
        m_delayLeft -= waited;
        if (dt - waited > 0) EmitOver(dt - waited);
    }
    // A finished system stops playing once its last particle is gone.
    if (m_playing && !m_emitting && m_sim.count() == 0) m_playing = false;
}

void ParticleSystem::StepAll() {
    StepEach<ParticleSystem>(Time::delta());
}

// ---- ParticleEmitter ----

ParticleEmitter::ParticleEmitter() : m_sim(NextSeed()) {
    InstanceList<ParticleEmitter>::Add(this);
    OnList::Made(this);
    ListenToSwitches([](Behaviour& b, bool on) { OnList::Switch(static_cast<ParticleEmitter*>(&b), on); });
    InstallParticleStep();
    RegisterMediaComponents();
}
ParticleEmitter::~ParticleEmitter() {
    OnList::Gone(this);
    InstanceList<ParticleEmitter>::Remove(this);
}

void ParticleEmitter::OnEnable() {
    // With the default values a one-shot emitter reserves 50 + 2 = 52 places and a steady one 50 *
    // 3 + 2 = 152.
    m_sim.Reserve(oneShot ? PeakParticles(0, 0, maxEmission) : PeakParticles(maxEmission, maxEnergy, 0));
}

void ParticleEmitter::Emit(int count) {
    // Newborn particles show the first colour of the animation at once.
    auto animator = GetComponent<ParticleAnimator>();
    Color startColor = animator && animator->enabled && animator->doesAnimateColor
                           ? animator->colorAnimation[0]
                           : Color::white();
    const Transform& t = *transform();
    Vector3 origin = t.position();
    Quaternion rotation = t.rotation();
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.position = origin;
        p.startLifetime = p.remainingLifetime = m_sim.random().Range(minEnergy, maxEnergy);
        p.size = m_sim.random().Range(minSize, maxSize);
        Vector3 jitter(rndVelocity.x * m_sim.random().Range(-1.0f, 1.0f),
                       rndVelocity.y * m_sim.random().Range(-1.0f, 1.0f),
                       rndVelocity.z * m_sim.random().Range(-1.0f, 1.0f));
        // Only localVelocity turns with the object; the jitter is along world axes, and an
        // rndVelocity.x of 2 adds between -2 and 2.
        p.velocity = worldVelocity + rotation * localVelocity + jitter;
        p.color = startColor;
        m_sim.Add(p);
    }
}

void ParticleEmitter::Simulate(float dt) {
    if (dt <= 0) return;
    auto animator = GetComponent<ParticleAnimator>();
    ParticleMotion motion;
    // The animator is looked up on each step, so switching it on or off also affects particles
    // already in flight.
    if (animator && animator->enabled) {
        motion.force = animator->force;
        motion.rndForce = animator->rndForce;
        motion.sizeGrow = animator->sizeGrow;
        if (animator->doesAnimateColor) motion.colorAnimation = &animator->colorAnimation;
    }
    m_sim.Step(dt, motion);
    if (emit && oneShot) {
        Emit(Mathf::RoundToInt(m_sim.random().Range(minEmission, maxEmission)));
        // Cleared after the burst so that it leaves once; setting emit again sends another.
        emit = false;
    } else if (emit) {
        // The rate is drawn anew each step: 40 to 60 per second at a dt of 0.02 adds 0.8 to 1.2
        // particles.
        m_pending += m_sim.random().Range(minEmission, maxEmission) * dt;
        Emit(TakeWhole(m_pending));
    }
    // Keeps autodestruct from destroying an emitter that has not emitted yet. A steady emitter
    // must also have emit turned off first, and a disabled animator's autodestruct still counts.
    if (m_sim.count() > 0) m_hadParticles = true;
    if (animator && animator->autodestruct && m_hadParticles && m_sim.count() == 0 && !emit)
        Destroy(gameObject());
}

void ParticleEmitter::StepAll() {
    StepEach<ParticleEmitter>(Time::delta());
}

// ---- renderers ----

namespace {
Bounds ParticleBounds(const Transform& t, std::span<const Particle> particles) {
    if (particles.empty()) return Bounds(t.position(), {0, 0, 0});
    // Starts from the first particle and not from the transform, as particles in world space may
    // have left the object far behind. A particle of size 1 at x = 3 covers 2.5 to 3.5.
    Bounds b(particles.front().position, {0, 0, 0});
    for (const auto& p : particles) b.Encapsulate(Bounds(p.position, {p.size, p.size, p.size}));
    return b;
}
}  // namespace

Bounds ParticleSystemRenderer::bounds() const {
    auto system = GetComponent<ParticleSystem>();
    return ParticleBounds(*transform(), system ? system->particles() : std::span<const Particle>());
}

Bounds ParticleRenderer::bounds() const {
    auto emitter = GetComponent<ParticleEmitter>();
    return ParticleBounds(*transform(), emitter ? emitter->particles() : std::span<const Particle>());
}

}  // namespace engine
