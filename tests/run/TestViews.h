#pragma once
// Screens registered under given names for the run's tests: each opens an
// empty object under a UI root, so that what the run opens, closes and
// tests by name can be seen. Every screen opened while it lives is
// recorded in order; the registry is emptied when it goes.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Root.h"
#include "framework/Singleton.h"
#include "screen_registry/ViewModule.h"
#include "screen_registry/ViewModuleManager.h"
#include "tests/support/Hooks.h"

namespace run_test {

class NamedView : public game::ViewModule {
public:
    explicit NamedView(std::string name) : m_name(std::move(name)) {}
    std::string GetName() override { return m_name; }
    void SubscribeEvents(game::EventSystem&) override {}
    void HandleEvent(const game::EventObject&) override {}
    engine::Ref<engine::GameObject> OnCreate() override { return engine::GameObject::Create(m_name); }
    void OnOpen() override {}
    void OnClose() override {}

private:
    std::string m_name;
};

struct TestViews {
    std::vector<std::string> opened;

    explicit TestViews(const std::vector<std::string>& names) {
        Views().Clear();
        Views().SetUIRoot(ui::Root::Create()->gameObject());
        for (const auto& name : names) Views().RegisterViewModule(std::make_shared<NamedView>(name));
        game::ViewModuleManager::OpenedListener = [this](const std::string& name) { opened.push_back(name); };
    }
    // The listener goes with the hooks' reset.
    ~TestViews() {
        test::ResetHooks();
        Views().Clear();
    }
    TestViews(const TestViews&) = delete;
    TestViews& operator=(const TestViews&) = delete;

    static game::ViewModuleManager& Views() {
        return game::Singleton<game::ViewModuleManager>::GetSingleton();
    }
    static bool IsOpened(const std::string& name) { return Views().IsOpened(name); }
};

}  // namespace run_test
