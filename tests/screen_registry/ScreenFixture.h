#pragma once
// A fresh engine with a UI root and an empty screen registry, and a screen
// whose root is a tree of panels with given initial depths. The screen
// records its calls and, when asked, destroys its root when it closes.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/XTSPanel.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/shell/ClosedViews.h"

namespace test {

struct FakeView : game::ViewModule {
    explicit FakeView(std::string viewName, std::vector<int> depths = {0})
        : name(std::move(viewName)), panelDepths(std::move(depths)) {}
    std::string name;
    // One panel per depth: the first on the root, the others on children
    // (the last one inactive).
    std::vector<int> panelDepths;
    // The first panel is a tap-to-close panel marked as a tip.
    bool tip = false;
    bool destroyRootOnClose = false;
    std::vector<int> subscribedEvents;
    int creates = 0, opens = 0, closes = 0, events = 0;
    engine::Ref<engine::GameObject> root;
    std::vector<engine::Ref<ui::Panel>> panels;

    std::string GetName() override { return name; }
    void SubscribeEvents(game::EventSystem& bus) override {
        for (int id : subscribedEvents) bus.SubscribeEvent(id, this);
    }
    void HandleEvent(const game::EventObject&) override { ++events; }
    engine::Ref<engine::GameObject> OnCreate() override {
        ++creates;
        root = engine::GameObject::Create(name);
        panels.clear();
        for (size_t i = 0; i < panelDepths.size(); ++i) {
            auto holder =
                i == 0 ? root : engine::GameObject::Create("panel" + std::to_string(i), root->transform());
            engine::Ref<ui::Panel> panel;
            if (i == 0 && tip) {
                auto tapPanel = holder->AddComponent<game::XTSPanel>();
                tapPanel->m_isTip = true;
                panel = tapPanel;
            } else {
                panel = holder->AddComponent<ui::Panel>();
            }
            panel->depth = panelDepths[i];
            panels.push_back(panel);
            if (i > 0 && i + 1 == panelDepths.size()) holder->SetActive(false);
        }
        return root;
    }
    void OnOpen() override { ++opens; }
    void OnClose() override {
        ++closes;
        if (destroyRootOnClose) engine::Destroy(root);
    }
};

class ScreenFixture : public uitest::UiFixture {
protected:
    ScreenFixture() {
        views.Clear();
        views.SetUIRoot(root->gameObject());
    }
    ~ScreenFixture() override { views.Clear(); }

    std::shared_ptr<FakeView> Add(const std::string& name, std::vector<int> depths = {0},
                                  game::ViewLayer layer = game::ViewLayer::VL_NORMAL,
                                  game::MutexType mutex = game::MutexType::NONE_MUTEX) {
        auto view = std::make_shared<FakeView>(name, std::move(depths));
        views.RegisterViewModule(view, layer, mutex);
        return view;
    }
    static engine::Vector3 LocalPosition(const FakeView& view) {
        return view.root->transform()->localPosition();
    }

    game::ViewModuleManager& views = game::Singleton<game::ViewModuleManager>::GetSingleton();
};

}  // namespace test
