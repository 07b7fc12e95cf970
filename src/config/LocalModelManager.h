#pragma once
// The registry of the config table models, reached through
// Singleton<LocalModelManager>::GetSingleton(). Each accessor makes its
// table's model, and so reads its file, on the first call and keeps it for
// the process; a table whose file was missing or damaged stays as loaded
// (empty or partial) and is never read again. Language_cntable has no
// accessor: nothing makes it.

#include <memory>

#include "config/ConfigTables.h"

namespace game {

// The tables the registry serves, in the order of its fields.
#define CONFIG_REGISTRY(ENTRY)      \
    ENTRY(Prop_tokensproduct)       \
    ENTRY(Balls_ballMessage)        \
    ENTRY(Levels_LevelList)         \
    ENTRY(Prop_gift)                \
    ENTRY(Error_errorTable)         \
    ENTRY(Language_languagetable)   \
    ENTRY(Prop_cnproduct)           \
    ENTRY(Activity_reward)          \
    ENTRY(Balls_ballsTable)         \
    ENTRY(Levels_LevelExperience)   \
    ENTRY(Prop_product)             \
    ENTRY(Prop_unlock)              \
    ENTRY(Prop_prop)                \
    ENTRY(LanguageCn_languagetable) \
    ENTRY(Language_logogramtable)   \
    ENTRY(Levels_LevelAttribute)    \
    ENTRY(CountryList_country)      \
    ENTRY(Levels_LevelUnlimited)    \
    ENTRY(Levels_levelTable)

class LocalModelManager {
public:
    // Makes every table's model now, reading each file once: run at start,
    // so that no table is first read while the game runs.
    void LoadAll();
    // Drops every model, so that each table is read from its file again at
    // its next request: for tests, which put tables of their own. A model or
    // row taken before is gone.
    void ResetForTests();

#define CONFIG_DECLARE_ACCESSOR(Row) Row##Model& Get##Row##ModelInstance();
    CONFIG_REGISTRY(CONFIG_DECLARE_ACCESSOR)
#undef CONFIG_DECLARE_ACCESSOR

private:
#define CONFIG_DECLARE_INSTANCE(Row) std::unique_ptr<Row##Model> Row##ModelInstance;
    CONFIG_REGISTRY(CONFIG_DECLARE_INSTANCE)
#undef CONFIG_DECLARE_INSTANCE
};

}  // namespace game
