#pragma once
// Where the level repository lives, on the device and on the resource
// server. The device folders follow the engine's persistent data and
// streaming-assets folders as they are when asked (tests point them
// elsewhere), so they are functions rather than values fixed at first use.
//
// Device layout (P = m_localBasePath):
//   P + "Repositorys/ANDROID/Repository.maggic"   the repository description
//   P + "Repositorys/ANDROID/Resources/" + key + ".ab"   the asset bundles
//   P + "CopyRepositorys/..."   downloads parked until the next start
//   P + "Repositorys.mz"   the copy of the built-in archive while it is extracted
// Server layout: ConfigManager::m_httpBasePath + "versionBase.maggic" lists
// the versions; m_httpBasePath (the chosen version's folder) mirrors the
// device's "Repositorys/" tree.

#include <string>

namespace game {

class PathManager {
public:
    static inline const std::string m_platformName = "ANDROID";
    static inline const std::string m_httpVersionBaseName = "versionBase.maggic";
    static inline const std::string m_repositorysName = "Repositorys";
    static inline const std::string m_copyRepositorysName = "CopyRepositorys";
    static inline const std::string m_repositorysDataName = "Repository.maggic";

    // The persistent data folder + "/".
    static std::string m_localBasePath();
    // The streaming-assets folder (inside the installed package) + "/".
    static std::string m_streamAssetsBasePath();
    // m_localBasePath + "Repositorys.mz".
    static std::string m_localBaseMZpath();
    // m_streamAssetsBasePath + "Repositorys.mz": the built-in archive.
    static std::string m_streamAssetsMZpath();
    // m_localBasePath + "Repositorys/ANDROID/Repository.maggic".
    static std::string m_localRepositorysDataPath();
    // m_localBasePath + "Repositorys/ANDROID/Resources/": the bundle folder.
    static std::string m_localAssetBundlePath();

    // The chosen server version's folder: ConfigManager::m_httpBasePath + the
    // version with its dots as underscores + "/". Empty until the repository
    // check or a level download has read the version list.
    static inline std::string m_httpBasePath;
    // m_httpBasePath + "Repositorys/ANDROID/Repository.maggic", computed on
    // every read (only the relative part while the base is unset).
    static std::string m_httpRepositorysDataPath();
    // m_httpBasePath + "Repositorys/ANDROID/Resources/", likewise.
    static std::string m_httpAssetBundlePath();
};

// The folder where the home-page promotion keeps its downloaded pictures.
class FilePathDef {
public:
    // The persistent data folder + "/ANDROID/Resources/".
    static std::string m_pagePath();
};

// Small path functions of the dormant file-save component.
class UtilPath {
public:
    // The persistent data folder + "/".
    static std::string getPathOfPersistentDataPath();
    // The streaming-assets folder, no slash added.
    static std::string getPathOfStreamingAssets();
    // The temporary cache folder + "/".
    static std::string getPathOfCachePath();
    // The current working folder + "/Assets/".
    static std::string getAssets();
    // The current working folder.
    static std::string getProject();
};

}  // namespace game
