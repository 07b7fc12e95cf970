/*
 * Checks the registry of data modules: registering one files it under its GetName and subscribes
 * it to the shared EventSystem, lookup then goes by name and type, and unregistering removes it.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "framework/Singleton.h"
#include "screen_registry/DataModuleManager.h"

namespace {

using game::DataModuleManager;

struct Counter : game::DataModule {
    explicit Counter(std::string moduleName) : name(std::move(moduleName)) {}
    std::string name;
    int heard = 0;
    std::string GetName() override { return name; }
    void SubscribeEvents(game::EventSystem& bus) override { bus.SubscribeEvent(91, this); }
    void HandleEvent(const game::EventObject&) override { ++heard; }
};
// Adds nothing but a type of its own, so that a lookup can find the right name with the wrong
// type.
struct Other : Counter {
    using Counter::Counter;
};

TEST(DataModuleManagerTest, ModulesAreReachedByNameAndSubscribedAtRegistration) {
    DataModuleManager modules;
    auto first = std::make_shared<Counter>("B");
    auto second = std::make_shared<Counter>("B");
    modules.RegisterDataModule(std::make_shared<Counter>("Z"));
    modules.RegisterDataModule(first);
    modules.RegisterDataModule(second);  // replaces, in place
    modules.RegisterDataModule(std::make_shared<Other>("A"));
    std::vector<std::string> keys;
    for (const auto& key : modules.GetAllKeys()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"Z", "B", "A"}));
    EXPECT_EQ(modules.GetDataModule<Counter>("B"), second.get());

    game::Singleton<game::EventSystem>::GetSingleton().DispatchEvent(game::EventObject(91));
    EXPECT_EQ(second->heard, 1);

    EXPECT_EQ(modules.GetDataModule<Counter>("missing"), nullptr);
    // An absent name gives null, but a present one of the wrong type throws: an Other passes as
    // its base Counter, a plain Counter does not pass as Other.
    EXPECT_NE(modules.GetDataModule<Counter>("A"), nullptr);
    EXPECT_THROW(modules.GetDataModule<Other>("B"), std::bad_cast);

    modules.UnRegisterDataModule(*second);
    EXPECT_EQ(modules.GetDataModule<Counter>("B"), nullptr);
}

}  // namespace
