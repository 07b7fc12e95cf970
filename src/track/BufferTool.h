#pragma once
// The authoring tool of the pool description and template path files, as a
// developer component: its operations keep the tool's names and do nothing
// in the game, and nothing in the game calls them. Its record BufferInfo is
// one line of a pool description, which the pool lists read.

#include <cstdint>
#include <string>

#include "collections/OrderedEnumMap.h"
#include "engine/core/Behaviour.h"
#include "track/BufferManager.h"
#include "track/PrefabName.h"
#include "track/PrefabType.h"

namespace game {

class BufferTool : public engine::Behaviour {
public:
    // One line of "BufferInfo/geoBuffer" + N, its fields in the same order.
    struct BufferInfo {
        // Qualified: the fields take the names of their types.
        game::PrefabName PrefabName = game::PrefabName::Null;
        game::PrefabType PrefabType = game::PrefabType::Null;
        int32_t PrefabCount = 0;
    };

    using CountMap = ArrayUtils::OrderedEnumMap<game::PrefabName, int>;
    // Created empty and never filled.
    static inline CountMap currentBufferMap;
    static inline CountMap maxBufferMap;

    static void Clear() {}
    static void Borrow(game::PrefabName) {}
    static void GiveBack(game::PrefabName) {}
    static void CreateGetBufferToFile(int, const BufferManager::GeoBufferSet&) {}
    static void CreatePrefabNameToPath(const BufferManager::PathMap&, const BufferManager::PathMap&) {}
    static void CreateAllPrefabCsv() {}
    static void CreatePrefabNameToPrefabType(int, const BufferManager::NameTypeMap&) {}
    // Takes the current world's object set down, as leaving it does.
    static void Build(int) { BufferManager::splitBuffers(); }
};

}  // namespace game
