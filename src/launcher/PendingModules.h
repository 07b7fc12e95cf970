#pragma once
// The data modules and screens of features that are not built yet. Each is
// registered under the feature's own name, so that lookups by name find an
// entry, a module of the feature can take the place in the order later, and
// the registration order (which is the order in which the shared events
// reach their handlers) is already the full game's. They hear no event. A
// pending screen opens an empty root named after itself, so the screens that
// open it and the back key see it as open.

#include <string>

#include "screen_registry/DataModule.h"
#include "screen_registry/ViewModule.h"

namespace game {

class PendingDataModule : public DataModule {
public:
    explicit PendingDataModule(std::string name) : m_name(std::move(name)) {}
    std::string GetName() override { return m_name; }
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}

private:
    std::string m_name;
};

class PendingViewModule : public ViewModule {
public:
    explicit PendingViewModule(std::string name) : m_name(std::move(name)) {}
    std::string GetName() override { return m_name; }
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}
    // An empty object under the UI root; none without a UI root.
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override {}
    void OnClose() override {}

private:
    std::string m_name;
};

}  // namespace game
