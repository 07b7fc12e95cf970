/*
 * Turns a path record into a texture that the native plug-in fills, and keeps it in one map shared
 * by the whole class. Load asks the map first; on a miss it creates the texture, has SetTexture
 * fill it and stores it. The map's key is the path relative to the repository, while the plug-in
 * gets the full path. Unload erases by the same key, so a later Load of that path creates a new
 * texture.
 */
#include "themes/LumManager.h"

#include <filesystem>
#include <system_error>

#include "framework/Debuger.h"
#include "repository/PathManager.h"

namespace game {

engine::Asset<engine::Texture> LumManager::Load(const std::shared_ptr<LumPathData>& pathData) {
    if (!pathData || pathData->m_savePath.empty()) return {};
    if (auto cached = m_objects.find(pathData->m_savePath); cached != m_objects.end()) return cached->second;
    auto texture = engine::MakeAsset<engine::Texture2D>(pathData->m_width, pathData->m_height,
                                                        engine::TextureFormat::RGBA32, false);
    SetTexture(*texture, PathManager::m_localBasePath() + pathData->m_savePath, 1);
    engine::Asset<engine::Texture> picture = texture;
    m_objects.emplace(pathData->m_savePath, picture);
    return picture;
}

bool LumManager::Exists(const std::shared_ptr<LumPathData>& pathData) {
    if (!pathData || pathData->m_savePath.empty()) return false;
    // This overload reports a file-system error through the code instead of throwing, so a path
    // that cannot be examined reads as absent.
    std::error_code error;
    return std::filesystem::exists(PathManager::m_localBasePath() + pathData->m_savePath, error);
}

void LumManager::Unload(const std::vector<std::string>& savePaths) {
    for (size_t i = 0; i < savePaths.size(); ++i) {
        if (savePaths[i].empty()) {
            Debuger::LogError("savePath 为空 很奇怪 看看哪里的问题 : " + std::to_string(i) + "/" +
                              std::to_string(savePaths.size()));
            continue;
        }
        if (auto cached = m_objects.find(savePaths[i]); cached != m_objects.end()) m_objects.erase(cached);
    }
}

// The picture cache passes width then height; the plug-in sizes the fill
// from the texture itself either way.
void LumManager::SetTexture(engine::Texture& texture, std::string_view filePath, int isSync) {
    if (filePath.empty()) return;
    const auto encoded = NativeTexturePlugin::EncodePath(filePath);
    SetTextureData(encoded.data(), texture.nativeHandle(), texture.width(), texture.height(), isSync);
    texture.name = std::filesystem::path(filePath).filename().string();
    // Any value but 1 only hands the path and size over; the fill event is then left to the
    // caller.
    if (isSync == 1) NativeTexturePlugin::IssuePluginEvent(NativeTexturePlugin::FillEvent);
}

}  // namespace game
