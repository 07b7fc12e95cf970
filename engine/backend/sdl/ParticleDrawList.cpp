/*
 * Turns live particles into camera-facing triangles in a UiDrawList and makes the dot texture they
 * are drawn with. BuildParticleQuads opens one batch, and AddQuads then extends whichever batch is
 * last, so the batch has to be pushed before any particles are added. Particles keep the order of
 * their components and are not sorted by depth.
 */
#include "engine/backend/sdl/ParticleDrawList.h"

#include <algorithm>
#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/media/Camera.h"
#include "engine/media/ParticleSystem.h"

namespace engine::sdl {

Asset<Texture2D> MakeParticleTexture(int side) {
    auto texture = MakeAsset<Texture2D>(side, side);
    texture->name = "Particle";
    texture->wrapMode = TextureWrapMode::Clamp;
    std::vector<Color32> pixels(static_cast<size_t>(side) * static_cast<size_t>(side));
    // The centre lies between pixels when side is even: 15.5 for 32. It is also the divisor below,
    // so side must be at least 2.
    float centre = float(side - 1) * 0.5f;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            float dx = (float(x) - centre) / centre, dy = (float(y) - centre) / centre;
            float edge = Mathf::Clamp01(1.0f - Mathf::Sqrt(dx * dx + dy * dy));
            // Squaring softens the falloff: at side 32 the pixel (15, 15) has an edge of about
            // 0.954 and an alpha of 232, while the corners clamp to 0.
            pixels[static_cast<size_t>(y * side + x)] = Color32(255, 255, 255, uint8_t(edge * edge * 255.0f));
        }
    texture->SetPixels32(pixels);
    texture->Apply();
    return texture;
}

namespace {
void AddQuads(std::span<const Particle> particles, Vector3 right, Vector3 up, UiDrawList& out) {
    for (const Particle& p : particles) {
        Vector3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
        UiVertex bl{p.position - r - u, {0, 0}, p.color}, tl{p.position - r + u, {0, 1}, p.color};
        UiVertex tr{p.position + r + u, {1, 1}, p.color}, br{p.position + r - u, {1, 0}, p.color};
        // Two triangles that share the diagonal from bottom left to top right, hence six vertices
        // a particle.
        out.vertices.insert(out.vertices.end(), {bl, tl, tr, bl, tr, br});
        out.batches.back().vertexCount += 6;
    }
}
}  // namespace

void BuildParticleQuads(const Camera& camera, const Asset<Texture>& texture, UiDrawList& out) {
    UiBatch batch;
    batch.texture = texture;
    batch.firstVertex = static_cast<uint32_t>(out.vertices.size());
    out.batches.push_back(batch);
    Vector3 right = camera.transform()->right(), up = camera.transform()->up();
    // The systems, then the emitters, that are on, each kind in making order.
    for (const ParticleSystem* system : ParticleSystem::AllOn())
        if (system && system->alive() && camera.SeesLayer(system->gameObject()->layer))
            AddQuads(system->particles(), right, up, out);
    for (const ParticleEmitter* emitter : ParticleEmitter::AllOn())
        if (emitter && emitter->alive() && camera.SeesLayer(emitter->gameObject()->layer))
            AddQuads(emitter->particles(), right, up, out);
    // With no particles the batch is taken back, so the list ends as it began.
    if (out.batches.back().vertexCount == 0) out.batches.pop_back();
}

}  // namespace engine::sdl
