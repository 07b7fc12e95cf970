#pragma once
// The repository description "Repository.maggic" in memory: which files the
// level repository holds, their sizes and checksums, and which of them each
// level needs. It has two parts of the same shape: the theme files (world
// pictures and textures, paths relative to the persistent data folder, all
// under "Repositorys/") and the asset bundles (paths relative to the bundle
// folder, with ".ab"). Each part has a file table by id, a level table
// naming the files a level needs to be played and a thumbnail table naming
// the few files the menus show before a level is downloaded.
//
// A description is made only by ThemeJson's reader and never changed: the
// owner replaces it whole.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "downloads/OrderedTextMap.h"
#include "engine/core/Asset.h"
#include "engine/media/Texture.h"
#include "repository/AssetBundleBase.h"

namespace game {

// One repository file.
struct FileData {
    int m_index = 0;     // its id in its part
    std::string m_path;  // relative to its part's base folder
    std::string m_md5;   // Base64 of the MD5 digest of its bytes
    int m_scale = 0;     // its size in bytes (0 when the description has none)
};

// A texture table of the shape of a description part.
class ThemeData {
public:
    // One level's file ids, in document order.
    struct ThemeLevelData {
        int m_level = 0;
        std::vector<std::string> m_keys;
    };
    using LevelMap = OrderedTextMap<ThemeLevelData>;

    OrderedTextMap<engine::Asset<engine::Texture2D>> m_textures;
    LevelMap m_themeLevelDatas;
    LevelMap m_thumbnailLevelDatas;

    std::vector<engine::Asset<engine::Texture2D>> GetAllTextures() const;
    const std::vector<std::string>& GetIndexsByLevel(int level) const;
    const std::vector<std::string>& GetThumbnailIndexsByLevel(int level) const;
    // The textures of the level's ids that the table holds, in id order.
    std::vector<engine::Asset<engine::Texture2D>> GetTexturesByLevel(int level) const;
    std::vector<engine::Asset<engine::Texture2D>> GetThumbnailTexturesByLevel(int level) const;
};

using FileMap = OrderedTextMap<FileData>;
using LevelMap = ThemeData::LevelMap;

// The lookups by level that both parts offer over their own tables
// (ExtendedRepository's, on the part's file table and its level or
// thumbnail table).
class RepositoryPart {
public:
    virtual ~RepositoryPart() = default;

    const std::vector<std::string>& GetIndexsByLevel(int level) const;
    const std::vector<std::string>& GetThumbnailIndexsByLevel(int level) const;
    std::vector<FileData> GetFileDatasByLevel(int level) const;
    std::vector<FileData> GetFileDatasByLevels(const std::vector<int>& levels) const;
    std::vector<FileData> GetFileDatasByLevels(int maxLevel) const;
    std::vector<FileData> GetThumbnailFileDatasByLevel(int level) const;
    std::vector<FileData> GetThumbnailFileDatasByLevels(const std::vector<int>& levels) const;
    std::vector<FileData> GetThumbnailFileDatasByLevels(int maxLevel) const;

protected:
    virtual const FileMap& Files() const = 0;
    virtual const LevelMap& Levels() const = 0;
    virtual const LevelMap& Thumbnails() const = 0;
};

// The theme part.
class RepositoryThemeData : public RepositoryPart {
public:
    FileMap m_themeFiles;
    LevelMap m_themeLevelDatas;
    LevelMap m_thumbnailLevelDatas;

    // The reader's step for the "theme" object (ThemeJson); throws on a
    // member the reader cannot take.
    void RefrshRepositoryThemeData(const nlohmann::json& jsonData);
    // The writer's step: "files", "levelDatas" and "thumbnailLevelDatas"
    // (records with keys only) into the object.
    void RefrshJsonData(nlohmann::ordered_json& root) const;

protected:
    const FileMap& Files() const override { return m_themeFiles; }
    const LevelMap& Levels() const override { return m_themeLevelDatas; }
    const LevelMap& Thumbnails() const override { return m_thumbnailLevelDatas; }
};

// The bundle part.
class RepositoryAssetBundleData : public RepositoryPart {
public:
    FileMap m_asseteBundleFiles;
    LevelMap m_levelDatas;
    LevelMap m_thumbnailLevelDatas;

    // The shared bundle's name of the first build unit whose folder occurs
    // in the path: that folder + the unit's name + "_Common"; empty text for
    // a path of no unit. Unlike AssetBundleManager's, no file is asked for.
    static std::string GetCommonPathName(const std::string& filePath);
    // A level table built from bundle paths per level: for each level, its
    // paths and their shared bundles' names (each once, empty names left
    // out), and for each name the ids of the files whose path holds the name
    // followed by ".ab", each once.
    LevelMap GetLevelDataByLevelPaths(const AssetBundleBase::LevelPaths& dataPaths) const;

    // The reader's step for the "assetbundle" object; a "files" or
    // "levelDatas" that is no list is skipped.
    void RefrshAssetBundleData(const nlohmann::json& jsonData);
    // The writer's step, every record included.
    void RefrshJsonData(nlohmann::ordered_json& root) const;

protected:
    const FileMap& Files() const override { return m_asseteBundleFiles; }
    const LevelMap& Levels() const override { return m_levelDatas; }
    const LevelMap& Thumbnails() const override { return m_thumbnailLevelDatas; }
};

// The whole description.
class RepositorysData {
public:
    std::string m_version;
    RepositoryThemeData m_themeData;
    RepositoryAssetBundleData m_assetBundleData;
};

// A file that failed a test: its local path or server address, size and
// expected checksum.
struct CheckFileData {
    std::string m_path;
    int m_scale = 0;
    std::string m_md5;

    CheckFileData(std::string path, int scale, std::string md5)
        : m_path(std::move(path)), m_scale(scale), m_md5(std::move(md5)) {}
};

}  // namespace game
