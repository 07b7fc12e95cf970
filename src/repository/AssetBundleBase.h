#pragma once
// The tables generated when the asset bundles were built: which bundle units
// exist (each with a shared "_Common" bundle) and which bundle paths each
// level needs. The repository description rebuilds its bundle level lists
// from them.

#include <map>
#include <string>
#include <utility>
#include <vector>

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

// One source file of a bundle, as the bundle build describes it; nothing at
// run time fills or reads it.
struct BundleFileInfo {
    std::string fullPath;
    std::string fileName;
    std::string fileExpName;
    std::string fileResDir;
    std::string bundleDir;
};

class AssetBundleBase {
public:
    using LevelPaths = std::map<int, std::vector<std::string>>;

    static inline const std::string m_sceneBundleUnits;

    // The 37 bundle units in table order: Music, RewardLevelGuide, then the
    // world units Level23 to Level93.
    static const std::vector<std::pair<std::string, BuildUnitInfo>>& m_allBuildUnits();

    // Levels 1 to 94, each with the bundle paths it needs: the built-in table
    // ("Pack/Music/Music" + level, with the exceptions of the table), then
    // "Pack/World/" + the path of each hot-update template that the level's
    // pool description names. Rebuilt on every read from the text assets
    // "PrefabInfo/prefabNameToPathNew" and "BufferInfo/geoBuffer" + level id;
    // costly. Only the repository description reads it, so it is defined
    // with the description (downloads/AssetBundleBaseLevelDataPaths.cpp).
    static LevelPaths m_levelDataPaths();
    // Levels 13 and 16, each with its reward-guide picture.
    static const LevelPaths& m_thumbnailLevelDataPaths();
    static inline const std::vector<std::string> m_notBuildDataPaths;
};

}  // namespace game
