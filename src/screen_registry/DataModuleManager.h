#pragma once
// The registry of data modules by name (insertion-ordered). Registering a
// module subscribes it to its events at once, so a module hears events
// whether or not any screen is open. Modules live as long as the registry
// (the whole process).

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "framework/RegisterAble.h"
#include "screen_registry/DataModule.h"

namespace game {

class DataModuleManager : public RegisterAble<std::string, std::shared_ptr<DataModule>> {
public:
    // Registers under GetName (a second module of the same name replaces the
    // first) and calls its SubscribeEvents with the process's event bus.
    void RegisterDataModule(std::shared_ptr<DataModule> module);
    // Removes the entry of the module's name.
    void UnRegisterDataModule(DataModule& module);
    // The module registered under the name as a T, or null when nothing is
    // registered there. A module of another type is a programming error and
    // throws std::bad_cast (unlike a screen of the wrong type, which reads null).
    template <class T>
    T* GetDataModule(std::string_view name) const {
        DataModule* module = GetByKey(std::string(name)).get();
        if (!module) return nullptr;
        return &dynamic_cast<T&>(*module);
    }
    // Forgets every module (tests).
    void Clear() { m_registed.clear(); }
};

}  // namespace game
