/*
 * Keeps a list of live particles that Add extends and Step ages, moves, sizes and colours in
 * place. RandomDirection and Step draw from the same random source, so an added or removed draw
 * shifts every later one.
 */
#include "engine/media/ParticleSimulator.h"

#include <algorithm>

namespace engine {

Vector3 ParticleSimulator::RandomDirection() {
    // Uniform on the sphere: z uniform in [-1, 1], angle uniform around it.
    float z = m_random.Range(-1.0f, 1.0f);
    float angle = m_random.Range(0.0f, 2.0f * Mathf::PI);
    float r = Mathf::Sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return {r * Mathf::Cos(angle), r * Mathf::Sin(angle), z};
}

bool ParticleSimulator::Add(const Particle& particle, int maxParticles) {
    // A negative limit means no limit; 0 refuses every particle.
    if (maxParticles >= 0 && count() >= maxParticles) return false;
    m_particles.push_back(particle);
    return true;
}

namespace {
Color AnimationColor(const std::array<Color, 5>& colors, float age) {
    // Five colours make four spans. Age 0.5 gives at = 2, exactly the third colour; age 1 gives 4,
    // and capping i at 3 keeps i + 1 inside the array.
    float at = Mathf::Clamp01(age) * 4.0f;
    int i = Mathf::Min(static_cast<int>(at), 3);
    return Color::LerpUnclamped(colors[static_cast<size_t>(i)], colors[static_cast<size_t>(i) + 1],
                                at - static_cast<float>(i));
}
}  // namespace

void ParticleSimulator::Step(float dt, const ParticleMotion& motion) {
    if (dt <= 0.0f) return;
    bool randomForce = !(motion.rndForce == Vector3::zero());
    for (auto& p : m_particles) {
        p.remainingLifetime -= dt;
        Vector3 force = motion.force;
        if (randomForce)
            force += Vector3(motion.rndForce.x * m_random.Range(-1.0f, 1.0f),
                             motion.rndForce.y * m_random.Range(-1.0f, 1.0f),
                             motion.rndForce.z * m_random.Range(-1.0f, 1.0f));
        p.velocity += force * dt;
        p.position += p.velocity * dt;
        // Growth is in proportion to size: 2 with sizeGrow 0.5 and dt 0.1 becomes 2.1.
        if (motion.sizeGrow != 0.0f) p.size = Mathf::Max(0.0f, p.size + p.size * motion.sizeGrow * dt);
        float age = p.age01();
        if (motion.colorAnimation)
            p.color = AnimationColor(*motion.colorAnimation, age);
        else if (motion.colorOverLifetime)
            p.color = p.startColor * motion.colorOverLifetime->Evaluate(age);
        else
            p.color = p.startColor;
    }
    // Removal waits until the loop ends, since erasing inside it would invalidate the iteration.
    std::erase_if(m_particles, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
}

}  // namespace engine
