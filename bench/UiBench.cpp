// The toolkit's per-frame reads on a screen-sized tree: collecting the draw
// list (every widget, sorted by panel and widget depth, with clipping) and
// one hit test of a tap against every collider.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/assets/TreeBuilder.h"
#include "engine/media/Collider.h"
#include "engine/ui/EventCamera.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Root.h"
#include "engine/ui/Sprite.h"

namespace {

// Ten panels, every other one clipping, each holding `perPanel` sprites
// with colliders.
void BuildScreen(int perPanel) {
    auto root = ui::Root::Create();
    int layer = root->gameObject()->layer;
    for (int p = 0; p < 10; ++p) {
        auto panelObject = engine::GameObject::Create("Panel" + std::to_string(p), root->transform());
        panelObject->layer = layer;
        auto panel = panelObject->AddComponent<ui::Panel>();
        panel->depth = 10 - p;
        if (p % 2) panel->clipping = ui::Clipping::SoftClip;
        for (int w = 0; w < perPanel; ++w) {
            auto go = engine::GameObject::Create("W", panelObject->transform());
            go->layer = layer;
            go->transform()->SetLocalPosition({float(w % 7) * 90 - 300, float(w / 7) * 90 - 600, 0});
            auto sprite = go->AddComponent<ui::Sprite>();
            sprite->depth = perPanel - w;
            sprite->SetDimensions(80, 80);
            go->AddComponent<engine::BoxCollider>()->size = {80, 80, 0};
        }
    }
}

void BM_CollectDrawList(benchmark::State& state) {
    engine::test::TreeBuilder tree;
    BuildScreen(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(ui::CollectDrawList());
    state.SetItemsProcessed(state.iterations() * state.range(0) * 10);
}
BENCHMARK(BM_CollectDrawList)->Arg(10)->Arg(50);

void BM_HitTest(benchmark::State& state) {
    engine::test::TreeBuilder tree;
    BuildScreen(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(ui::EventCamera::Raycast({360, 640}));
    state.SetItemsProcessed(state.iterations() * state.range(0) * 10);
}
BENCHMARK(BM_HitTest)->Arg(10)->Arg(50);

}  // namespace
