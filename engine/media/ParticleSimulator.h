#pragma once
// The particle simulator both particle components run on: a list of live
// particles and a private random source per system, so that effects never
// draw from the game's shared random sequence (the track depends on its
// count of draws). Particles move in world space and age by the frame delta.

#include <array>
#include <span>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Vector.h"
#include "engine/media/Gradient.h"

namespace engine {

struct Particle {
    Vector3 position, velocity;
    float startLifetime = 1, remainingLifetime = 1;
    float size = 1;
    Color startColor = Color::white(), color = Color::white();

    // 0 at birth, 1 at death.
    float age01() const { return startLifetime > 0 ? 1.0f - remainingLifetime / startLifetime : 1.0f; }
};

// What changes the particles as they age; every part is optional.
struct ParticleMotion {
    Vector3 force;                                         // added to the velocity per second
    Vector3 rndForce;                                      // a random share of it too, per axis, each step
    float sizeGrow = 0;                                    // relative size change per second
    const Gradient* colorOverLifetime = nullptr;           // multiplies the start colour
    const std::array<Color, 5>* colorAnimation = nullptr;  // replaces it, spread over the life
};

class ParticleSimulator {
public:
    explicit ParticleSimulator(int seed = 0) : m_random(seed) {}

    Rng& random() { return m_random; }
    // A direction on the unit sphere (three draws).
    Vector3 RandomDirection();

    // Adds the particle unless `maxParticles` (when >= 0) are alive.
    bool Add(const Particle& particle, int maxParticles = -1);
    // Ages, moves and colours every particle by dt; the dead are removed.
    void Step(float dt, const ParticleMotion& motion);
    void Clear() { m_particles.clear(); }
    // Room for `count` live particles, so that emitting up to them never
    // grows the list inside a frame.
    void Reserve(int count) {
        if (count > 0) m_particles.reserve(static_cast<size_t>(count));
    }

    int count() const { return static_cast<int>(m_particles.size()); }
    std::span<const Particle> particles() const { return m_particles; }
    std::span<Particle> particles() { return m_particles; }

private:
    Rng m_random;
    std::vector<Particle> m_particles;
};

}  // namespace engine
