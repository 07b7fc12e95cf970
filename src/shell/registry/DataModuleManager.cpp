/*
 * Stores a module under its name, then subscribes it to the event bus.
 */
#include "shell/registry/DataModuleManager.h"

#include "framework/Singleton.h"

namespace game {

void DataModuleManager::RegisterDataModule(std::shared_ptr<DataModule> module) {
    if (!module) return;
    const std::string name = module->GetName();
    // Taken before the move empties the pointer; the map then keeps the object alive.
    DataModule& registered = *module;
    m_modules.insert_or_assign(name, std::move(module));
    registered.SubscribeEvents(Singleton<EventSystem>::GetSingleton());
}

}  // namespace game
