/*
 * Stores each module under its own name, then subscribes it to the event bus; removal drops the
 * name and leaves subscriptions alone.
 */
#include "screen_registry/DataModuleManager.h"

#include "framework/Singleton.h"

namespace game {

void DataModuleManager::RegisterDataModule(std::shared_ptr<DataModule> module) {
    if (!module) return;
    // Taken before the move below empties the pointer.
    DataModule& registered = *module;
    Register(registered.GetName(), std::move(module));
    registered.SubscribeEvents(Singleton<EventSystem>::GetSingleton());
}

void DataModuleManager::UnRegisterDataModule(DataModule& module) {
    UnRegister(module.GetName());
}

}  // namespace game
