// The main menu's strip over every world: the screen built with a card per
// world, then dragged card by card across the strip and back for 600 frames,
// the time per frame being the figure. The reference does the least the same
// motion needs: the same three card objects under the same moving layer, the
// layer slid by the same tween, and at each move the three cards around the
// new one placed and their texts written, with no strip model, no theme
// table and no card refresh beyond those three.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/Log.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Root.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "screen_registry/ViewModuleManager.h"
#include "screens/menu/LoginDataModule.h"
#include "screens/menu/LoginViewModule.h"
#include "state/WorldNode.h"

namespace {

constexpr int kWorlds = 94;
constexpr int kFrames = 600;
// A drag every 20 frames: 30 moves, right to the last card and back.
constexpr int kFramesPerMove = 20;
constexpr float kMoveSeconds = 0.3f;

void Quiet() {
    engine::Log::SetQuiet(true);
    game::Debuger::EnableLog = false;
}

// The next card of a walk that goes right to the end and back.
int NextKey(int key, int& step) {
    if (key + step < 1 || key + step > kWorlds) step = -step;
    return key + step;
}

struct Menu {
    engine::test::TreeBuilder tree;
    std::shared_ptr<game::LoginViewModule> menu = std::make_shared<game::LoginViewModule>();
    game::ViewModuleManager& views = game::Singleton<game::ViewModuleManager>::GetSingleton();

    Menu() {
        Quiet();
        views.Clear();
        auto uiRoot = ui::Root::Create();
        views.SetUIRoot(uiRoot->gameObject());
        auto pool = engine::GameObject::Create("ViewPool")->AddComponent<game::ViewPool>();
        game::LoginViewModule::PlaceMenuRoots(*pool, uiRoot->transform());
        for (int level = 1; level <= kWorlds; ++level) {
            auto world = std::make_shared<game::WorldNode>();
            world->m_levelNumber = level;
            world->m_skinColors = std::make_shared<game::SkinColors>();
            world->m_skinFonts = std::make_shared<game::SkinFonts>();
            pool->m_worlds.push_back(world);
        }
        views.SetViewPool(pool);
        views.RegisterViewModule(menu);
        menu->OnCreate();
        menu->m_selectType = game::LoginViewModule::SelectType::DefaultIn;
    }
    ~Menu() { views.Clear(); }
};

void BM_MenuStripDrag(benchmark::State& state) {
    Menu strip;
    int key = 0, step = 1;
    for (auto _ : state) {
        for (int frame = 0; frame < kFrames; ++frame) {
            if (frame % kFramesPerMove == 0) {
                key = NextKey(key, step);
                // The level button's drag: a finger moving left goes right.
                if (step > 0)
                    strip.menu->m_selectView->OnDragLevel({-10, 0});
                else
                    strip.menu->m_selectView->OnDragLevel({10, 0});
                strip.menu->m_selectView->OnPressLevel(false);
            }
            strip.tree.Frame();
        }
    }
    state.counters["per_frame"] =
        benchmark::Counter(static_cast<double>(kFrames),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * kFrames);
}
BENCHMARK(BM_MenuStripDrag)->Unit(benchmark::kMillisecond);

// Three card objects and a moving layer with its tween; each move places
// the three cards around the new key and writes their texts.
struct Reference {
    engine::test::TreeBuilder tree;
    engine::Ref<engine::GameObject> move;
    engine::Ref<ui::TweenPosition> tween;
    std::vector<engine::Ref<game::WorldNodeScript>> cards;

    Reference() {
        Quiet();
        auto uiRoot = ui::Root::Create();
        // The strip's cards draw on the menu's panel; these on one of their own.
        auto screen = engine::GameObject::Create("Screen", uiRoot->transform());
        screen->AddComponent<ui::Panel>();
        move = engine::GameObject::Create("Move", screen->transform());
        tween = move->AddComponent<ui::TweenPosition>();
        auto source = engine::Resources::Load<engine::Template>(game::LoginViewModule::kWorldNodeTemplate);
        for (int i = 0; i < 3; ++i) {
            cards.push_back(
                engine::Instantiate(source, move->transform())->GetComponent<game::WorldNodeScript>());
            // The look the strip gives a card of a plain world, set once.
            auto& card = *cards.back();
            card.UpdateUITransform(game::WorldNodeScript::TryMusicType::NotTry,
                                   game::WorldNodeScript::RecommendYoutubeType::NotRecommend);
            card.SetSpeedMode(1);
            card.SetCrownNum(0, 0);
            card.setRewardLevel(false);
            card.SetNewIconActive(false, false);
            card.StopMusicAnim();
            card.SetFrontRendererActive(false);
        }
    }
    void MoveTo(int key) {
        tween->from = move->transform()->localPosition();
        tween->to = engine::Vector3(-1000.0f * static_cast<float>(key), 0, 0);
        tween->delay = 0.1f;
        tween->duration = kMoveSeconds;
        tween->ResetToBeginning();
        tween->PlayForward();
        const int first = std::max(1, std::min(key - 1, kWorlds - 2));
        for (int i = 0; i < 3; ++i) {
            const int k = first + i;
            auto& card = cards[static_cast<size_t>(i)];
            card->transform()->SetLocalPosition({1000.0f * static_cast<float>(k), 0, 0});
            card->SetScore(0);
            card->SetDiamond("0", "3");
            card->SetLevelPageLabel(k, kWorlds);
            card->gameObject()->name = "worldNode" + std::to_string(k);
        }
    }
};

void BM_MenuStripDragReference(benchmark::State& state) {
    Reference strip;
    int key = 0, step = 1;
    for (auto _ : state) {
        for (int frame = 0; frame < kFrames; ++frame) {
            if (frame % kFramesPerMove == 0) strip.MoveTo(key = NextKey(key, step));
            strip.tree.Frame();
        }
    }
    state.counters["per_frame"] =
        benchmark::Counter(static_cast<double>(kFrames),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * kFrames);
}
BENCHMARK(BM_MenuStripDragReference)->Unit(benchmark::kMillisecond);

}  // namespace
