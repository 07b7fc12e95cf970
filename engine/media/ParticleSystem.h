#pragma once
// Particle components of both kinds on the one simulator. They advance in
// the frame's media step by the frame delta, only while active and enabled
// (particles on an inactive object pause), and draw from a private random
// source each, never the game's shared one.
//
// ParticleSystem: Play starts emission (after startDelay) at `rate` per
// second for `duration` seconds, looping or not, and `burstCount` particles at
// once when each cycle's clock reaches `burstTime`; Stop ends emission and the
// live particles run out; Clear removes them; Play while playing does
// nothing; setTime(0) restarts the clock (and the cycle's burst);
// startColor affects later particles.
//
// ParticleEmitter (the older kind): emits minEmission..maxEmission per second
// while `emit` is set, each particle living minEnergy..maxEnergy seconds; a
// one-shot emitter sends that many at once when `emit` is set, then clears
// it. A ParticleAnimator on the same object cycles its five colours over each
// life, adds force and random force and grows sizes.

#include <array>
#include <span>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SwitchedList.h"
#include "engine/media/Gradient.h"
#include "engine/media/ParticleSimulator.h"
#include "engine/media/Renderer.h"

namespace engine {

enum class ParticleScalingMode { Hierarchy, Local, Shape };

class ParticleSystem : public Behaviour {
public:
    ParticleSystem();
    ~ParticleSystem() override;

    bool loop = true;
    bool playOnAwake = true;
    float duration = 5;
    float startDelay = 0;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    float rate = 10;  // particles per second
    int burstCount = 0;
    float burstTime = 0;  // seconds into each cycle
    Color startColor = Color::white();
    int maxParticles = 1000;
    Gradient colorOverLifetime;  // multiplies the start colour; no keys: white
    ParticleScalingMode scalingMode = ParticleScalingMode::Local;

    // `withChildren`: the particle systems below this object too.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);
    bool isPlaying() const { return m_playing; }
    bool isEmitting() const { return m_playing && m_emitting; }
    bool isStopped() const { return !m_playing && m_sim.count() == 0; }
    // Seconds into the current cycle of `duration`.
    float time() const { return m_time; }
    void setTime(float seconds);
    int particleCount() const { return m_sim.count(); }
    std::span<const Particle> particles() const { return m_sim.particles(); }

    void OnEnable() override;
    void Simulate(float dt);
    static void StepAll();
    // The systems that are on, in making order (SwitchedList).
    static const std::vector<ParticleSystem*>& AllOn() { return OnList::Items(); }

private:
    SwitchedPlace m_onPlace;
    using OnList = SwitchedList<ParticleSystem, &ParticleSystem::m_onPlace>;
    void Spawn(int count);
    float ScaleFactor() const;

    // Emission over the next `seconds` of the clock, cycle by cycle.
    void EmitOver(float seconds);

    ParticleSimulator m_sim;
    bool m_playing = false, m_emitting = false;
    bool m_burstDone = false;  // this cycle's burst has left
    float m_time = 0, m_delayLeft = 0, m_pending = 0;
};

class ParticleAnimator : public Behaviour {
public:
    bool doesAnimateColor = true;
    std::array<Color, 5> colorAnimation = {Color::white(), Color::white(), Color::white(), Color::white(),
                                           Color::white()};
    Vector3 force, rndForce;
    float sizeGrow = 0;
    // Destroys the object once its particles have all died.
    bool autodestruct = false;
};

class ParticleEmitter : public Behaviour {
public:
    ParticleEmitter();
    ~ParticleEmitter() override;

    bool emit = true;
    float minSize = 0.1f, maxSize = 0.1f;
    float minEnergy = 3, maxEnergy = 3;        // lifetime in seconds
    float minEmission = 50, maxEmission = 50;  // per second, or at once when oneShot
    bool oneShot = false;
    Vector3 worldVelocity, localVelocity, rndVelocity;

    void Emit(int count);
    void ClearParticles() { m_sim.Clear(); }
    int particleCount() const { return m_sim.count(); }
    std::span<const Particle> particles() const { return m_sim.particles(); }

    void OnEnable() override;
    void Simulate(float dt);
    static void StepAll();
    // The emitters that are on, in making order (SwitchedList).
    static const std::vector<ParticleEmitter*>& AllOn() { return OnList::Items(); }

private:
    SwitchedPlace m_onPlace;
    using OnList = SwitchedList<ParticleEmitter, &ParticleEmitter::m_onPlace>;
    ParticleSimulator m_sim;
    float m_pending = 0;
    bool m_hadParticles = false;
};

// What draws the particles of the system (or emitter) on the same object
// with its material; its bounds hold the live particles.
class ParticleSystemRenderer : public Renderer {
public:
    Bounds bounds() const override;
};

class ParticleRenderer : public Renderer {
public:
    Bounds bounds() const override;
};

}  // namespace engine
