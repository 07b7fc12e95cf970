/*
 * Turns bundle keys such as "Pack/Music/Music3" into files in the local bundle folder, opens them
 * and keeps each opened bundle in one map shared by the whole class. Opening a bundle first finds
 * its unit in the static unit table and loads that unit's common bundle, if its file exists.
 * Unloading works on the same map, by matching parts of keys. A file that is present but does not
 * open is deleted on the way, so opening can change what is on disk.
 */
#include "repository/AssetBundleManager.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "repository/FileManager.h"
#include "repository/FileUrl.h"
#include "repository/PathManager.h"
#include "repository/ResourcesManager.h"

namespace game {

namespace {
// The world units, by world number, in table order.
constexpr int kWorldUnits[] = {23, 25, 26, 28, 30, 32, 34, 37, 40, 42, 44, 46, 48, 50, 52, 55, 57, 58,
                               60, 63, 65, 67, 69, 71, 73, 75, 77, 79, 81, 83, 85, 87, 89, 91, 93};

std::string BundleFile(std::string_view key) {
    return PathManager::m_localAssetBundlePath() + std::string(key) + ".ab";
}

// A bundle file that is there but does not open (not an archive, a manifest
// the loader refuses) is damaged, whatever its checksum says: it is deleted,
// so that the level's presence check fails and its entry offers the repair
// download, which brings the bundle again. Kept, it would pass every check
// and the level would never load.
engine::Asset<engine::AssetBundle> OpenFile(const std::string& file) {
    // A missing file is an ordinary empty result: nothing is logged or deleted.
    if (!engine::fs::IsFile(file)) return {};
    auto bundle = engine::AssetBundle::LoadFromFile(file);
    if (bundle) return bundle;
    engine::Log::Error("AssetBundleManager: " + file + " does not open: deleted as damaged");
    FileManager::DeleteFile(file);
    return {};
}
}  // namespace

const std::vector<std::pair<std::string, BuildUnitInfo>>& AssetBundleBase::m_allBuildUnits() {
    static const std::vector<std::pair<std::string, BuildUnitInfo>> units = [] {
        std::vector<std::pair<std::string, BuildUnitInfo>> made;
        made.emplace_back("Music", BuildUnitInfo("Pack/Music/", true));
        made.emplace_back("RewardLevelGuide", BuildUnitInfo("Pack/Texture/RewardLevelGuide/", true));
        for (int world : kWorldUnits) {
            const std::string name = "Level" + std::to_string(world);
            made.emplace_back(name, BuildUnitInfo("Pack/World/" + name + "/", true));
        }
        return made;
    }();
    return units;
}

const AssetBundleBase::LevelPaths& AssetBundleBase::m_thumbnailLevelDataPaths() {
    static const LevelPaths paths = {
        {13, {"Pack/Texture/RewardLevelGuide/RewardGuide13"}},
        {16, {"Pack/Texture/RewardLevelGuide/RewardGuide16"}},
    };
    return paths;
}

// Keys are bundle keys without folder or ".ab", common bundles included. std::less<> lets a
// string_view be looked up without building a string.
std::map<std::string, engine::Asset<engine::AssetBundle>, std::less<>>& AssetBundleManager::Cache() {
    static std::map<std::string, engine::Asset<engine::AssetBundle>, std::less<>> cache;
    return cache;
}

bool AssetBundleManager::Exists(std::string_view path) {
    return engine::fs::Exists(BundleFile(path));
}

// The first unit whose folder occurs anywhere in the path wins: "Pack/Music/Music5" gives
// "Pack/Music/Music_Common". The result is empty when no unit matches or the common file is
// absent, and Open then goes on without one.
std::string AssetBundleManager::GetCommonPathName(std::string_view filePath) {
    for (const auto& [name, unit] : AssetBundleBase::m_allBuildUnits()) {
        if (filePath.find(unit.m_directory) == std::string_view::npos) continue;
        std::string common = unit.m_directory + name + "_Common";
        return engine::fs::IsFile(BundleFile(common)) ? common : std::string();
    }
    return {};
}

// Failures are not cached, so the next call tries the file again. A common bundle that exists but
// fails to open stops the whole call.
engine::Asset<engine::AssetBundle> AssetBundleManager::Open(std::string_view path) {
    auto& cache = Cache();
    if (auto found = cache.find(path); found != cache.end()) return found->second;
    const std::string common = GetCommonPathName(path);
    if (!common.empty() && !cache.contains(common)) {
        auto commonBundle = OpenFile(BundleFile(common));
        if (!commonBundle) return {};
        cache.emplace(common, commonBundle);
    }
    auto bundle = OpenFile(BundleFile(path));
    if (!bundle) return {};
    cache.emplace(std::string(path), bundle);
    return bundle;
}

void AssetBundleManager::Unload(std::string_view path) {
    auto& cache = Cache();
    for (auto it = cache.begin(); it != cache.end();) {
        // A key matches when it contains the path, so "Pack/World/Level23/" drops that unit's
        // common bundle too, and an empty path drops everything.
        if (it->first.find(path) == std::string::npos) {
            ++it;
            continue;
        }
        if (it->second) it->second->Unload(false);
        it = cache.erase(it);
    }
}

void AssetBundleManager::Unload(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) Unload(path);
    // Runs once, after all the paths have left the cache.
    ResourcesManager::UnloadUnusedAssets();
}

// Stops only the coroutine with this key; cached bundles stay.
void AssetBundleManager::UnLoadAsync(int key) {
    MyCoroutine::CoroutineManager::DestroyCoroutine(MyCoroutine::CoroutineType::AssetBundle, key);
}

std::string AssetBundleManager::GetPathByAssetBundlePath(std::string_view assetBundlePath) {
    std::string key(assetBundlePath);
    const std::string folder = FileUrl(PathManager::m_localAssetBundlePath());
    // The search resumes at the same position because erasing moves the following text there.
    for (size_t at = key.find(folder); at != std::string::npos; at = key.find(folder, at))
        key.erase(at, folder.size());
    const size_t dot = key.rfind('.');
    const size_t slash = key.rfind('/');
    // Only a dot after the last slash starts an extension: "Pack/Music/Music3.ab" becomes
    // "Pack/Music/Music3", while a dot in a folder name is kept.
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) key.erase(dot);
    return key;
}

}  // namespace game
