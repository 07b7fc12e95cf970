/*
 * Builds paths by joining strings, without checking that anything exists at them. The device paths
 * ask the engine for its folders on each call, and the server paths read m_httpBasePath on each
 * call, so both follow later changes. Slashes are part of the pieces: base paths must end in one,
 * as the joins add none.
 */
#include "repository/PathManager.h"

#include <filesystem>
#include <system_error>

#include "engine/io/ApplicationInfo.h"

namespace game {

namespace {
const std::string kArchiveExtension = ".mz";

// "Repositorys/ANDROID/"
std::string RepositoryPlatformFolder() {
    return PathManager::m_repositorysName + "/" + PathManager::m_platformName + "/";
}

std::string WorkingFolder() {
    std::error_code ec;
    // The error-code form does not throw; on failure the path is empty, so getAssets then gives
    // "/Assets/".
    return std::filesystem::current_path(ec).string();
}
}  // namespace

std::string PathManager::m_localBasePath() {
    return engine::Application::persistentDataPath() + "/";
}

std::string PathManager::m_streamAssetsBasePath() {
    return engine::Application::streamingAssetsPath() + "/";
}

std::string PathManager::m_localBaseMZpath() {
    return m_localBasePath() + m_repositorysName + kArchiveExtension;
}

std::string PathManager::m_streamAssetsMZpath() {
    return m_streamAssetsBasePath() + m_repositorysName + kArchiveExtension;
}

std::string PathManager::m_localRepositorysDataPath() {
    return m_localBasePath() + RepositoryPlatformFolder() + m_repositorysDataName;
}

std::string PathManager::m_localAssetBundlePath() {
    return m_localBasePath() + RepositoryPlatformFolder() + "Resources/";
}

std::string PathManager::m_httpRepositorysDataPath() {
    // No slash is added after the base, so whoever sets m_httpBasePath must end it with one.
    return m_httpBasePath + RepositoryPlatformFolder() + m_repositorysDataName;
}

std::string PathManager::m_httpAssetBundlePath() {
    return m_httpBasePath + RepositoryPlatformFolder() + "Resources/";
}

std::string FilePathDef::m_pagePath() {
    // Has no "Repositorys" level, so this is a different folder from m_localAssetBundlePath.
    return engine::Application::persistentDataPath() + "/ANDROID/Resources/";
}

std::string UtilPath::getPathOfPersistentDataPath() {
    return engine::Application::persistentDataPath() + "/";
}

std::string UtilPath::getPathOfStreamingAssets() {
    return engine::Application::streamingAssetsPath();
}

std::string UtilPath::getPathOfCachePath() {
    return engine::Application::temporaryCachePath() + "/";
}

std::string UtilPath::getAssets() {
    return WorkingFolder() + "/Assets/";
}

std::string UtilPath::getProject() {
    return WorkingFolder();
}

}  // namespace game
