// The pool lists of BufferManager: the set of pools made of the common list
// on its first read, the lists read from the pool description files, and the
// merge and split of a world's pools and templates.

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "numeric/EnumUtils.h"
#include "repository/AssetBundleManager.h"
#include "repository/ResourcesManager.h"
#include "state/GameManagerShared.h"
#include "track/BufferManager.h"
#include "track/GeoBuffer.h"
#include "track/InfoText.h"

namespace game {

BufferManager::GeoBufferSet& BufferManager::geoBuffers() {
    // Assigned only once the list is read: a failed read leaves the set
    // absent.
    if (!_geoBuffers)
        _geoBuffers = std::make_unique<GeoBufferSet>(IsBuildMode ? GetLevelBufferByLevel(0)
                                                                 : GetLevelBufferByLevelOnLoad(0));
    return *_geoBuffers;
}

void BufferManager::SetGeoBuffers(GeoBufferSet set) {
    _geoBuffers = std::make_unique<GeoBufferSet>(std::move(set));
}

BufferManager::GeoBufferSet BufferManager::PoolsOf(std::string_view text, std::string_view file) {
    GeoBufferSet list;
    for (const BufferTool::BufferInfo& line : InfoText::PoolLines(text, file, true))
        list.add(line.PrefabName,
                 std::make_shared<GeoBuffer>(PrefabID(line.PrefabType, line.PrefabName), line.PrefabCount));
    return list;
}

BufferManager::GeoBufferSet BufferManager::GetLevelBufferByLevelOnLoad(int levelId) {
    const std::string file = InfoText::PoolDescriptionFile(levelId);
    GeoBufferSet list = PoolsOf(InfoText::ReadText(file), file);
    ResourcesManager::UnloadUnusedAssets();
    return list;
}

void BufferManager::mergeBuffers() {
    const int world = shared::GameManager::WorldNum();
    LoadPrefabByLevel(world);
    levGeoBuffers = IsBuildMode ? GetLevelBufferByLevel(world) : GetLevelBufferByLevelOnLoad(world);
    GeoBufferSet& set = geoBuffers();
    for (const auto& [name, pool] : *levGeoBuffers) {
        if (set.contains(name)) {
            engine::Log::Error("Buffer Conflict:" + EnumUtils::ToString(name, false));
            continue;
        }
        set.add(name, pool);
    }
}

void BufferManager::splitBuffers() {
    if (levGeoBuffers) {
        const bool fromBundles = IsReadingFromRepository();
        for (const auto& [name, pool] : *levGeoBuffers) {
            pool->Reset();
            // Only the world's own pool leaves the set: a name the world's
            // list shares with the common list kept the common pool at the
            // merge, and that pool stays for the rest of the process.
            if (_geoBuffers) {
                const std::shared_ptr<GeoBuffer>* held = _geoBuffers->find(name);
                if (held && *held == pool) _geoBuffers->erase(name);
            }
            // An unknown path would be contained in every bundle's key and
            // unload them all.
            const std::string* path = prefabPathsNew().find(name);
            if (path && fromBundles && !path->empty()) AssetBundleManager::Unload(*path);
        }
    }
    if (Prefabs) {
        for (const auto& [name, type] : levelPrefabs) {
            TemplateMap* inner = Prefabs->find(type);
            Template* entry = inner ? inner->find(name) : nullptr;
            if (!entry) continue;
            *entry = {};
            inner->erase(name);
        }
    }
    levelPrefabs.clear();
    UnloadUnusedPrefabs();
}

void BufferManager::LoadLevelBuffer(const GeoBufferSet& list) {
    for (const auto& [name, pool] : list)
        if (pool->IsNotFilled()) pool->Fill();
}

}  // namespace game
