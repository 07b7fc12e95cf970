/*
 * Turns the renderers a camera sees into batches of mesh draws and a separate list of 3-D text
 * quads. BuildSceneDrawList makes an Entry for each mesh, reads each material once through
 * ResolveMaterial and TintOf, sorts opaque neighbours by material and texture, and merges equal
 * neighbours into batches. The order of `visible` otherwise carries through to the draws, so the
 * caller decides what is drawn first. The working lists are shared by all builds, which therefore
 * must not overlap.
 */
#include "engine/backend/sdl/SceneDrawList.h"

#include <algorithm>
#include <string_view>

#include "engine/backend/sdl/TextMeshDrawList.h"
#include "engine/core/GameObject.h"
#include "engine/media/Camera.h"
#include "engine/media/Light.h"
#include "engine/media/Material.h"
#include "engine/media/Renderer.h"
#include "engine/ui/Widget.h"

namespace engine::sdl {

namespace {
// From this queue on, draws keep the order they came in and blend by alpha unless the shader's
// name says additive.
constexpr int kTransparentQueue = 2500;

bool Has(std::string_view name, std::string_view part) {
    return name.find(part) != std::string_view::npos;
}

// One mesh on its way to a batch. The state is an index because the list of states may move as it
// grows; the block points into the renderer's properties, so an entry is good only during its
// build.
struct Entry {
    MeshDraw draw;
    uint32_t state = 0;                  // into Scratch::states
    const TextureSlot* block = nullptr;  // the renderer's own "_MainTex", if any
    int sortingOrder = 0;
};

// A material read once a build: its drawing state and tint.
struct ReadMaterial {
    const Material* material = nullptr;
    MaterialState state;
    Color tint;
};

// The build's lists, kept from one build to the next so that a frame's
// draw list grows nothing once they have room.
struct Scratch {
    std::vector<Entry> entries;
    std::vector<ReadMaterial> states;
};
Scratch& TheScratch() {
    static Scratch scratch;
    return scratch;
}

// The renderer's world matrix, worked out again only when a transform up
// its chain changed since it was kept.
Matrix4 ModelOf(const Renderer& renderer) {
    Renderer::DeviceMatrix& kept = renderer.deviceMatrix();
    const Transform& t = *renderer.transform();
    Matrix4 model;
    // The kept values mean nothing until a first call has filled them, so the flag is tested
    // before the reading.
    if (kept.kept && t.UnchangedSince(kept.reading)) {
        std::copy(kept.values.begin(), kept.values.end(), model.m);
        return model;
    }
    kept.reading = Transform::TakeReading();
    model = Matrix4::LocalToWorld(t);
    std::copy(std::begin(model.m), std::end(model.m), kept.values.begin());
    kept.kept = true;
    return model;
}

// Queues below this are the sky's background.
constexpr int kBackgroundQueueEnd = 1500;

}  // namespace

// A material that never had a colour (nor a shader declaring one) tints
// nothing; a firework's program fades by its "_Alpha", a program that
// declares "_AllPower" (a glow's breathing) by that.
Color TintOf(const Material* material) {
    if (!material) return Color::white();
    // "_ColorD" wins outright: neither of the fades below is applied to it.
    if (material->HasProperty("_ColorD")) return material->GetColor("_ColorD");
    Color tint = material->HasProperty("_Color") ? material->color() : Color::white();
    if (material->shader && Has(material->shader->name, "Firework")) tint.a *= material->GetFloat("_Alpha");
    // An alpha of 0.8 with a power of 0.5 gives 0.4; a power above 1 counts as 1.
    if (material->shader && material->shader->defaults.Find("_AllPower"))
        tint.a *= std::clamp(material->GetFloat("_AllPower"), 0.0f, 1.0f);
    return tint;
}

// Works out from the shader's name, the queue and the properties how a material is drawn. Without
// a material the defaults of MaterialState stand.
MaterialState ResolveMaterial(const Material* material) {
    MaterialState s;
    s.material = material;
    if (!material) return s;
    s.texture = material->mainTexture();
    Vector2 scale = material->GetTextureScale("_MainTex"), offset = material->GetTextureOffset("_MainTex");
    // The scale goes in the first two components and the offset in the last two.
    s.uvTransform = {scale.x, scale.y, offset.x, offset.y};
    s.queue = material->renderQueue();
    std::string_view name = material->shader ? std::string_view(material->shader->name) : std::string_view();
    // Lighting is decided by parts of the shader's name; a material without a shader has an empty
    // name and is unlit.
    s.lit = !name.empty() && !Has(name, "Unlit") && !Has(name, "UI") && !Has(name, "Sprite") &&
            !Has(name, "Particles");
    s.sky = s.queue < kBackgroundQueueEnd;
    // A cross-fade's program declares the share; a material that keeps a
    // second texture from an earlier fade under another program shows its
    // main texture alone.
    const bool fades = material->shader && material->shader->defaults.Find("_Ammount");
    if (fades && material->GetTexture("_AltTex")) {
        s.altTexture = material->GetTexture("_AltTex");
        s.altAmount = std::clamp(material->GetFloat("_Ammount"), 0.0f, 1.0f);
    }
    if (s.lit) {
        if (material->HasProperty("_ColorS")) s.specular = material->GetColor("_ColorS");
        if (material->HasProperty("_ColorSa")) s.rim = material->GetColor("_ColorSa");
        // A "_Gloss" of 0.5 gives an exponent of 6; 0.05 would give 0.6 and is raised to 1.
        if (material->HasProperty("_Gloss")) s.gloss = std::max(1.0f, 12 * material->GetFloat("_Gloss"));
    }
    // Additive is tested first, since such shaders often sit in a transparent queue as well and
    // would otherwise blend by alpha.
    if (Has(name, "Additive"))
        s.blend = BlendMode::Additive;
    else if (Has(name, "Transparent") || Has(name, "Alpha") || s.queue >= kTransparentQueue)
        s.blend = BlendMode::Alpha;
    return s;
}

// Fills both spans in step with the directional lights that are on, up to the shorter span's
// length, and returns how many it wrote. Entries past that count are left untouched.
int CollectLights(std::span<Vector3> directions, std::span<Vector3> colors) {
    const size_t most = std::min(directions.size(), colors.size());
    size_t lights = 0;
    for (const Light* light : Light::AllOn()) {
        if (lights == most) break;
        if (!light || !light->alive() || light->type != LightType::Directional) continue;
        // The way the light travels, not the way towards the light.
        directions[lights] = light->transform()->forward();
        const Color c = light->color * light->intensity;
        colors[lights++] = Vector3(c.r, c.g, c.b);
    }
    return static_cast<int>(lights);
}

void SceneDrawList::Clear() {
    draws.clear();
    batches.clear();
    text.Clear();
}

Matrix4 ProjectionOf(const Camera& camera) {
    return camera.orthographic ? Matrix4::Orthographic(camera.orthographicSize, camera.aspect(),
                                                       camera.nearClipPlane, camera.farClipPlane)
                               : Matrix4::Perspective(camera.fieldOfView, camera.aspect(),
                                                      camera.nearClipPlane, camera.farClipPlane);
}

Matrix4 ViewOf(const Camera& camera) {
    const Transform& t = *camera.transform();
    return Matrix4::View(t.position(), t.rotation());
}

// `visible` should come ordered by queue and sorting order, because only neighbours are grouped
// here. With null `glyphs` the 3-D text is left out.
void BuildSceneDrawList(const Camera& camera, std::span<Renderer* const> visible, SceneDrawList& out,
                        GlyphSource* glyphs) {
    out.Clear();
    out.view = ViewOf(camera);
    out.projection = ProjectionOf(camera);
    out.eye = camera.transform()->position();

    Scratch& scratch = TheScratch();
    std::vector<Entry>& entries = scratch.entries;
    std::vector<ReadMaterial>& states = scratch.states;
    entries.clear();
    states.clear();
    entries.reserve(visible.size());
    // Scenes share a few materials among many renderers: each is read once.
    auto stateOf = [&](const Material* material) -> uint32_t {
        // A plain search is enough for a few materials. Null is looked up like any other, so
        // renderers without a material share one state.
        for (size_t i = 0; i < states.size(); ++i)
            if (states[i].material == material) return static_cast<uint32_t>(i);
        states.push_back({material, ResolveMaterial(material), TintOf(material)});
        return static_cast<uint32_t>(states.size() - 1);
    };
    auto textureOf = [&](const Entry& e) {
        // The renderer's own slot wins even when its texture is null.
        return e.block ? e.block->texture.get() : states[e.state].state.texture.get();
    };
    for (Renderer* renderer : visible) {
        const auto* meshRenderer = detail::ComponentAs<MeshRenderer>(renderer);
        if (!meshRenderer) continue;
        const MeshFilter* filter = meshRenderer->filter();
        // A renderer without a mesh may still carry a TextMesh; its quads go to out.text and never
        // enter a batch.
        if (!filter || !filter->sharedMesh) {
            if (auto text = renderer->GetComponent<TextMesh>(); text && glyphs) {
                const Material* material =
                    renderer->sharedMaterial ? renderer->sharedMaterial.get() : nullptr;
                BuildTextMeshQuads(*text, Matrix4::LocalToWorld(*renderer->transform()), TintOf(material),
                                   *glyphs, out.text);
            }
            continue;
        }
        Entry& e = entries.emplace_back();
        e.draw.mesh = filter->sharedMesh.get();
        e.draw.model = ModelOf(*renderer);
        const Material* material = renderer->sharedMaterial ? renderer->sharedMaterial.get() : nullptr;
        e.state = stateOf(material);
        e.draw.color = states[e.state].tint;
        const PropertySet& block = renderer->propertyBlock().values();
        // The block's colour replaces the tint, fades included, rather than multiplying it. Colour
        // is kept per draw, so it does not split a batch.
        if (const MaterialValue* c = block.Find("_Color"); c && std::holds_alternative<Color>(*c))
            e.draw.color = std::get<Color>(*c);
        if (const MaterialValue* t = block.Find("_MainTex"); t && std::holds_alternative<TextureSlot>(*t))
            e.block = &std::get<TextureSlot>(*t);
        e.sortingOrder = renderer->sortingOrder;
    }

    // Opaque runs of one queue and sorting order group by material state.
    auto queueOf = [&](const Entry& e) { return states[e.state].state.queue; };
    // Walks runs of equal queue and sorting order. In an opaque run, materials A, B, A become A,
    // A, B: two batches instead of three. Transparent runs are left alone, because blending
    // depends on what was drawn before.
    for (size_t begin = 0; begin < entries.size();) {
        size_t end = begin + 1;
        while (end < entries.size() && queueOf(entries[end]) == queueOf(entries[begin]) &&
               entries[end].sortingOrder == entries[begin].sortingOrder)
            ++end;
        if (queueOf(entries[begin]) < kTransparentQueue)
            std::stable_sort(entries.begin() + long(begin), entries.begin() + long(end),
                             [&](const Entry& a, const Entry& b) {
                                 const Material* ma = states[a.state].material;
                                 const Material* mb = states[b.state].material;
                                 // std::less gives unrelated pointers a consistent order, which
                                 // the plain operator does not promise. Which material comes first
                                 // does not matter, only that equal ones meet.
                                 if (ma != mb) return std::less<>()(ma, mb);
                                 return std::less<>()(textureOf(a), textureOf(b));
                             });
        begin = end;
    }

    out.draws.reserve(entries.size());
    for (const Entry& e : entries) {
        const MaterialState& state = states[e.state].state;
        const MeshBatch* last = out.batches.empty() ? nullptr : &out.batches.back();
        // Compares with the last batch only, so equal materials with another between them stay in
        // separate batches.
        if (!last || last->state.material != state.material || last->state.texture.get() != textureOf(e) ||
            last->state.blend != state.blend) {
            MeshBatch& batch = out.batches.emplace_back();
            batch.state = state;
            // Only the texture changes; the scale and offset stay the material's.
            if (e.block) batch.state.texture = e.block->texture;
            batch.first = static_cast<uint32_t>(out.draws.size());
        }
        ++out.batches.back().count;
        out.draws.push_back(e.draw);
    }
}

// The queue a renderer is ordered by; one without a material counts as ordinary opaque geometry.
int DrawQueueOf(const Renderer& renderer) {
    return renderer.sharedMaterial ? renderer.sharedMaterial->renderQueue() : 2000;
}

// How many of the leading renderers have a queue no higher than the UI's starting queue. `visible`
// must be in rising queue order, since the count stops at the first one above. Were
// StartingRenderQueue 3000, queues 2000, 3000 and 4000 would give 2.
size_t UiQueueSplit(const Camera& camera, std::span<Renderer* const> visible,
                    std::span<const ui::DrawCall> calls) {
    const bool drawsUi = std::any_of(calls.begin(), calls.end(), [&](const ui::DrawCall& call) {
        return call.widget && camera.SeesLayer(call.widget->gameObject()->layer);
    });
    // When the camera's layers hold no UI there is nothing to split around, and all renderers fall
    // before it.
    if (!drawsUi) return visible.size();
    size_t split = 0;
    while (split < visible.size() && DrawQueueOf(*visible[split]) <= ui::StartingRenderQueue) ++split;
    return split;
}

}  // namespace engine::sdl
