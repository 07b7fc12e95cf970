/*
 * Expands the table list into lazy accessors, a preload and a reset, so a table added to
 * CONFIG_REGISTRY gets all three here.
 */
#include "config/LocalModelManager.h"

namespace game {

// The pointer is set only once the constructor has returned, so a load that throws is tried again
// at the next call.
#define CONFIG_DEFINE_ACCESSOR(Row)                                                   \
    Row##Model& LocalModelManager::Get##Row##ModelInstance() {                        \
        if (!Row##ModelInstance) Row##ModelInstance = std::make_unique<Row##Model>(); \
        return *Row##ModelInstance;                                                   \
    }
CONFIG_REGISTRY(CONFIG_DEFINE_ACCESSOR)
#undef CONFIG_DEFINE_ACCESSOR

void LocalModelManager::LoadAll() {
#define CONFIG_LOAD_TABLE(Row) Get##Row##ModelInstance();
    CONFIG_REGISTRY(CONFIG_LOAD_TABLE)
#undef CONFIG_LOAD_TABLE
}

void LocalModelManager::ResetForTests() {
#define CONFIG_DROP_TABLE(Row) Row##ModelInstance.reset();
    CONFIG_REGISTRY(CONFIG_DROP_TABLE)
#undef CONFIG_DROP_TABLE
}

}  // namespace game
