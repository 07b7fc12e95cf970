#pragma once
// Level asset bundles of the repository, opened from the device's bundle
// folder and kept open under their key (the bundle's path in that folder
// without ".ab", for example Pack/World/Level23/Enemies/173_Level23Poker1)
// until Unload. A bundle of a build unit that has a shared "_Common" bundle
// opens only after that common bundle, which is kept under its own name
// (Pack/World/Level23/Level23_Common).

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Asset.h"
#include "engine/AssetBundle.h"

namespace game {

// One bundle unit: its folder relative to the bundle folder, ending in "/".
struct BuildUnitInfo {
    bool m_isHaveCommon = false;
    std::string m_commonDirectory;
    std::string m_directory;
    bool m_needGenerateCommon = false;

    BuildUnitInfo(std::string directory, bool needGenerateCommon)
        : m_directory(std::move(directory)), m_needGenerateCommon(needGenerateCommon) {}
};

class AssetBundleBase {
public:
    // The 37 bundle units in table order: Music, RewardLevelGuide, then the
    // world units Level23 to Level93.
    static const std::vector<std::pair<std::string, BuildUnitInfo>>& m_allBuildUnits();
};

class AssetBundleManager {
public:
    // Whether the bundle file of the path is on the device.
    static bool Exists(std::string_view path);

    // The main asset of the bundle of `path` when it is a T; none when the
    // bundle (or its unit's common bundle) is missing or does not open. An
    // error while loading is raised again as "AssetBundleManager.Load
    // ------>" + path + "," + its message.
    template <class T>
    static engine::Asset<T> Load(std::string_view path) {
        try {
            auto bundle = Open(path);
            if (!bundle) return {};
            return bundle->mainAsset().template as<T>();
        } catch (const std::exception& e) {
            throw std::runtime_error("AssetBundleManager.Load ------>" + std::string(path) + "," + e.what());
        }
    }

    // Unloads and forgets every kept bundle whose key contains the text; the
    // objects already taken from them stay.
    static void Unload(std::string_view path);

    // The common bundle's name of the unit the path belongs to (the first
    // unit whose folder occurs in it): the unit's folder + its name +
    // "_Common", when that bundle file is on the device; else empty.
    static std::string GetCommonPathName(std::string_view filePath);

    // The kept bundles by key, in key order.
    static const std::map<std::string, engine::Asset<engine::AssetBundle>, std::less<>>& m_assetBundles() {
        return Cache();
    }

private:
    // Opens (or finds kept) the bundle of a key; none when it is not open.
    static engine::Asset<engine::AssetBundle> Open(std::string_view path);
    static std::map<std::string, engine::Asset<engine::AssetBundle>, std::less<>>& Cache();
};

}  // namespace game
