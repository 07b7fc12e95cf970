#pragma once
// The registry of data modules by name. Registering a module subscribes it to
// its events at once, so a module hears events whether or not any screen is
// open. Modules live as long as the registry (the whole process).

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "shell/registry/DataModule.h"

namespace game {

class DataModuleManager {
public:
    // Registers under GetName (a second module of the same name replaces the
    // first) and calls its SubscribeEvents with the process's event bus.
    void RegisterDataModule(std::shared_ptr<DataModule> module);
    // The module registered under the name as a T, or null.
    template <class T>
    T* GetDataModule(std::string_view name) const {
        auto found = m_modules.find(name);
        return found == m_modules.end() ? nullptr : dynamic_cast<T*>(found->second.get());
    }
    // Forgets every module (tests).
    void Clear() { m_modules.clear(); }

private:
    std::map<std::string, std::shared_ptr<DataModule>, std::less<>> m_modules;
};

}  // namespace game
