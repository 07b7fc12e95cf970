// Draw-list building for a frame of the desktop backend: 2,000 mesh
// renderers over a handful of materials, and 300 UI widgets (sprites and
// labels) collected from their panel and turned into triangles, beside the
// floor of the latter: sorting the same widgets' quads and writing the same
// number of vertices.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "engine/assets/TreeBuilder.h"
#include "engine/backend/sdl/SceneDrawList.h"
#include "engine/backend/sdl/UiDrawList.h"
#include "engine/core/GameObject.h"
#include "engine/media/Camera.h"
#include "engine/media/Material.h"
#include "engine/media/Renderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Root.h"
#include "engine/ui/Sprite.h"

namespace {

using namespace engine;

// A widget's index picks its kind by i % 3, so 300 widgets make 100 labels, 100 sliced sprites and
// 100 simple ones.
constexpr int kMeshes = 2000, kWidgets = 300, kMaterials = 8;

// Fixed-size glyphs: the benchmark measures layout, not rasterising.
class FixedGlyphs : public sdl::GlyphSource {
public:
    // Returns false for a space, though the quad is filled in. Each label of the scene holds one
    // space, after "Score".
    bool Glyph(const ui::Font*, int, char32_t c, sdl::GlyphQuad& out) override {
        out.uv = Rect(0, 0, 0.01f, 0.02f);
        out.width = 10;
        out.height = 20;
        return c != U' ';
    }
    // The advance equals the glyph width, so a line's width is ten times its character count,
    // whatever the font or size.
    float Advance(const ui::Font*, int, char32_t) override { return 10; }
    float LineHeight(const ui::Font*, int) override { return 20; }
    Asset<Texture> texture() override { return m_texture; }

private:
    Asset<Texture> m_texture = MakeAsset<Texture2D>(4, 4);
};

// The constructor starts from a reset engine, so nothing of an earlier benchmark is drawn or
// collected here. The renderers are raw pointers that own nothing: they hold only while the
// scene's objects live.
struct Scene {
    Ref<Camera> camera;
    std::vector<Renderer*> renderers;

    Scene() {
        test::ResetEngine();
        auto cameraObject = GameObject::Create("Camera");
        cameraObject->transform()->SetPosition({0, 5, -20});
        camera = cameraObject->AddComponent<Camera>();
        std::vector<Asset<Material>> materials;
        for (int i = 0; i < kMaterials; ++i) {
            // Each material has its own texture, and the two shaders alternate, four materials to
            // each.
            materials.push_back(
                MakeAsset<Material>(Shader::Register(i % 2 ? "Diffuse" : "Unlit/Texture", 2000)));
            materials.back()->setMainTexture(MakeAsset<Texture2D>(4, 4));
        }
        for (int i = 0; i < kMeshes; ++i) {
            auto go = GameObject::CreatePrimitive(PrimitiveType::Cube);
            // Five columns, x from -2 to 2, and 400 rows running away from the camera along z:
            // mesh 7 stands at x 0, z 1, the last one at x 2, z 399.
            go->transform()->SetPosition({float(i % 5 - 2), 0, float(i / 5)});
            auto renderer = go->GetComponent<MeshRenderer>();
            // 7 and 8 share no factor, so the index runs 0, 7, 6, 5 and on through all eight
            // materials, 250 meshes each. Neighbouring meshes never share a material, so the input
            // does not arrive grouped.
            renderer->sharedMaterial = materials[size_t(i * 7 % kMaterials)];
            renderers.push_back(renderer.get());
        }
        auto root = ui::Root::Create();
        root->gameObject()->AddComponent<ui::Panel>();
        auto atlas = MakeAsset<ui::Atlas>();
        atlas->texture = MakeAsset<Texture2D>(256, 256);
        atlas->sprites.push_back({"frame", 0, 0, 64, 64, 8, 8, 8, 8});
        for (int i = 0; i < kWidgets; ++i) {
            auto go = GameObject::Create("Widget " + std::to_string(i), root->transform());
            go->layer = root->gameObject()->layer;
            // Ten columns 60 apart and thirty rows 40 apart: x runs from -300 to 240, y from -600
            // to 560.
            go->transform()->SetLocalPosition({float(i % 10 * 60 - 300), float(i / 10 * 40 - 600), 0});
            if (i % 3 == 0) {
                auto label = go->AddComponent<ui::Label>();
                // The numbers run from 0 to 40689, so the labels differ in length and in the
                // glyphs they need.
                label->SetText("Score " + std::to_string(i * 137));
            } else {
                auto sprite = go->AddComponent<ui::Sprite>();
                sprite->atlas = atlas;
                sprite->spriteName = "frame";
                sprite->type = i % 3 == 1 ? ui::SpriteType::Sliced : ui::SpriteType::Simple;
                // Depths 0 to 3 repeat along the tree, so draw order differs from tree order and
                // the widgets have to be sorted.
                sprite->depth = i % 4;
            }
        }
    }
    ~Scene() { test::ResetEngine(); }
};

void BM_SceneDrawList(benchmark::State& state) {
    Scene scene;
    sdl::SceneDrawList list;
    for (auto _ : state) {
        sdl::BuildSceneDrawList(*scene.camera, scene.renderers, list);
        benchmark::DoNotOptimize(list.batches.data());
    }
    state.SetItemsProcessed(state.iterations() * kMeshes);
}
BENCHMARK(BM_SceneDrawList)->Unit(benchmark::kMicrosecond);

// Collecting the calls from the panel is timed together with turning them into triangles.
void BM_UiDrawList(benchmark::State& state) {
    Scene scene;
    FixedGlyphs glyphs;
    sdl::UiDrawList list;
    for (auto _ : state) {
        list.Clear();
        auto calls = ui::CollectDrawList();
        sdl::BuildUiDrawList(calls, nullptr, &glyphs, list);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    state.SetItemsProcessed(state.iterations() * kWidgets);
}
BENCHMARK(BM_UiDrawList)->Unit(benchmark::kMicrosecond);

// One widget as the floor sees it: its sort key, its rectangle and the
// number of quads it turns into.
struct PlainQuads {
    std::tuple<int, int, int> order;  // panel depth, widget depth, tree index
    std::array<Vector3, 4> corners;
    Rect uv;
    Color color;
    int quads = 0;
};

// The setup, outside the timed loop, runs the real builder on each collected call to learn how
// many quads it makes. The loop then only sorts the widgets and writes that many quads.
void BM_RefUiQuads(benchmark::State& state) {
    Scene scene;
    FixedGlyphs glyphs;
    std::vector<PlainQuads> widgets;
    size_t vertexCount = 0;
    const auto treeOrder = engine::FindAllOfType<ui::Widget>();
    for (const auto& call : ui::CollectDrawList()) {
        // A fresh list for each call, so its vertex count belongs to that call alone.
        sdl::UiDrawList one;
        sdl::BuildUiDrawList(std::span(&call, 1), nullptr, &glyphs, one);
        const int index = int(std::find(treeOrder.begin(), treeOrder.end(), call.widget) - treeOrder.begin());
        widgets.push_back({{call.panelDepth, call.widgetDepth, index},
                           call.corners,
                           call.uv,
                           call.color,
                           static_cast<int>(one.vertices.size() / 6)});
        vertexCount += one.vertices.size();
    }
    // In tree order, as the widgets are found.
    std::sort(widgets.begin(), widgets.end(), [](const PlainQuads& a, const PlainQuads& b) {
        return std::get<2>(a.order) < std::get<2>(b.order);
    });
    std::vector<PlainQuads> sorted;
    std::vector<sdl::UiVertex> vertices;
    for (auto _ : state) {
        // The sort works in place, so each iteration needs the tree order back; otherwise every
        // one after the first would sort a sorted list.
        sorted.assign(widgets.begin(), widgets.end());
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const PlainQuads& a, const PlainQuads& b) { return a.order < b.order; });
        vertices.clear();
        for (const PlainQuads& w : sorted) {
            const Vector3 origin = w.corners[0], across = w.corners[3] - w.corners[0],
                          up = w.corners[1] - w.corners[0];
            // The quads are equal upright strips of the widget's rectangle: with four of them, the
            // second spans u from 0.25 to 0.5. Only their number matches the real geometry. A
            // widget with no quads skips the loop, and so the division by zero.
            for (int q = 0; q < w.quads; ++q) {
                const float u0 = float(q) / float(w.quads), u1 = float(q + 1) / float(w.quads);
                for (auto [u, v] : {std::pair(u0, 0.f), std::pair(u0, 1.f), std::pair(u1, 1.f),
                                    std::pair(u0, 0.f), std::pair(u1, 1.f), std::pair(u1, 0.f)})
                    vertices.push_back({origin + across * u + up * v,
                                        {w.uv.x + w.uv.width * u, w.uv.y + w.uv.height * v},
                                        w.color});
            }
        }
        benchmark::DoNotOptimize(vertices.data());
    }
    // The vertices are cleared in each iteration, so this compares one frame's output with the
    // builder's total.
    if (vertices.size() != vertexCount) state.SkipWithError("the floor wrote another number of vertices");
    state.SetItemsProcessed(state.iterations() * kWidgets);
}
BENCHMARK(BM_RefUiQuads)->Unit(benchmark::kMicrosecond);

}  // namespace
