#pragma once
// What one camera draws of the 3-D scene, built on the CPU before any GL call
// so that it can be measured and tested without a window: the camera's
// matrices, one entry per visible mesh renderer with its world matrix and
// colour, and batches of consecutive entries that share a material state.
//
// Order: the engine hands renderers by render queue, then sorting order, then
// creation. Opaque runs (queue below 2500) of equal queue and sorting order
// are regrouped by material, which never changes the picture under the depth
// test; transparent ones keep their order and only merge neighbours.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/backend/sdl/Matrix4.h"
#include "engine/backend/sdl/UiDrawList.h"
#include "engine/core/Asset.h"
#include "engine/core/Vector.h"
#include "engine/media/Mesh.h"
#include "engine/media/Texture.h"

namespace engine {
class Camera;
class Material;
class Renderer;
}  // namespace engine

namespace engine::sdl {

enum class BlendMode { Opaque, Alpha, Additive };

// The drawing state a material asks for.
struct MaterialState {
    const Material* material = nullptr;
    Asset<Texture> texture;
    Vector4 uvTransform{1, 1, 0, 0};  // scale x, y, offset x, y
    BlendMode blend = BlendMode::Opaque;
    bool lit = false;
    int queue = 2000;
    // A second texture faded in by `altAmount`: a material's "_AltTex" by its
    // "_Ammount", when its program declares "_Ammount" (a cross-fade's);
    // none: the main texture alone.
    Asset<Texture> altTexture;
    float altAmount = 0;
    // A lit material's highlight ("_ColorS", sharpened by "_Gloss") and the
    // light its rim catches ("_ColorSa"); black: none.
    Color specular = Color::black();
    Color rim = Color::black();
    float gloss = 24;
    // Materials of the background queue (below 1500) are the sky: drawn
    // first, without fog and without writing depth, so that everything
    // else, however far, stands in front of them.
    bool sky = false;
};
// Reads a material (none: unlit white). Shader names decide the rest:
// "Unlit", "UI", "Sprite" and "Particles" programs are unlit; "Transparent"
// and "Alpha" ones, and queues from 2500 on, blend; "Additive" ones add.
MaterialState ResolveMaterial(const Material* material);
// The colour a material tints with: its diffuse "_ColorD" where it has one,
// else "_Color"; white for a material with neither.
Color TintOf(const Material* material);

struct MeshDraw {
    const Mesh* mesh = nullptr;
    Matrix4 model;
    Color color = Color::white();
};

struct MeshBatch {
    MaterialState state;
    uint32_t first = 0, count = 0;  // into SceneDrawList::draws
};

struct SceneDrawList {
    Matrix4 view, projection;
    Vector3 eye;
    std::vector<MeshDraw> draws;
    std::vector<MeshBatch> batches;
    UiDrawList text;  // 3-D text, drawn after the meshes
    void Clear();
};

Matrix4 ProjectionOf(const Camera& camera);
Matrix4 ViewOf(const Camera& camera);

// Fills `out` for the camera's visible renderers (in the engine's order).
// Renderers of a TextMesh need `glyphs`; without one they are skipped.
void BuildSceneDrawList(const Camera& camera, std::span<Renderer* const> visible, SceneDrawList& out,
                        GlyphSource* glyphs = nullptr);

// The render queue a renderer draws at: its material's, 2000 without one.
int DrawQueueOf(const Renderer& renderer);

// How many of the camera's visible renderers (in the engine's order) draw
// before the interface. The rest hold queues above the interface's first
// (StartingRenderQueue) and each goes after the interface's calls of lower
// queues; when the camera draws none of `calls` every renderer goes first.
size_t UiQueueSplit(const Camera& camera, std::span<Renderer* const> visible,
                    std::span<const ui::DrawCall> calls);

// The directional lights that are on, in making order, as many as the
// lists hold: each one's direction and its colour times its intensity.
// Returns how many were written.
int CollectLights(std::span<Vector3> directions, std::span<Vector3> colors);

}  // namespace engine::sdl
