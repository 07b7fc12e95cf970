/*
 * Chooses the picture of a level from three kinds of source: built-in tables, cached files and
 * packaged resources. The stored perfect flag decides between full picture and thumbnail, and
 * IsReadLum decides between tables and cache for the card pictures. The small helpers answer an
 * empty texture or record instead of failing, so the public functions can try one source after
 * another and end at a resource. GetLevelPicture differs in that it can write a file into a
 * texture the caller owns, and UnLoadWorldTexture releases what the cache holds.
 */
#include "widgets/ImageTools.h"

#include <memory>
#include <string>
#include <vector>

#include "framework/Debuger.h"
#include "framework/QvTest.h"
#include "repository/PathManager.h"
#include "repository/ResourcesManager.h"
#include "state/LoginDataModuleShared.h"
#include "themes/LumManager.h"
#include "themes/MaterialManager.h"
#include "themes/QvBackWorldImg.h"

namespace game::ImageTools {

namespace {
using Texture = engine::Asset<engine::Texture>;
using LumPaths = std::shared_ptr<ArrayUtils::Array<std::shared_ptr<LumPathData>>>;

constexpr int kReplacedLevel = 94;

// False also when there is no material manager, so callers then take the built-in path and must
// check the manager themselves.
bool IsReadLum() {
    return MaterialManager::m_materialManager && MaterialManager::m_materialManager->IsReadLum();
}

// The built-in picture of a level, none (quietly) past the table's end.
Texture BuiltInOrNone(const MaterialManager::TextureArray& pictures, int levelNumber) {
    // Level 0 would wrap to a huge index here; the test for at least 1 comes before the index is
    // used.
    const size_t index = static_cast<size_t>(levelNumber - 1);
    return levelNumber >= 1 && index < pictures.size() ? pictures[index] : Texture();
}

// The built-in picture of a level, none past the table's end.
Texture BuiltIn(const MaterialManager::TextureArray& pictures, int levelNumber) {
    const size_t index = static_cast<size_t>(levelNumber - 1);
    if (index < pictures.size()) return pictures[index];
    Debuger::LogError("ImageTools: no built-in picture of level " + std::to_string(levelNumber));
    return {};
}

// The cache record of a level, none when the lists are not set up.
std::shared_ptr<LumPathData> Record(const LumPaths& paths, int levelNumber) {
    // Levels 1 to Length() are valid, and level 5 reads item 4.
    if (!paths || levelNumber < 1 || levelNumber > paths->Length()) return nullptr;
    return paths->Item(levelNumber - 1);
}

// The cached picture of a record whose file is there; none otherwise.
Texture Cached(const std::shared_ptr<LumPathData>& record) {
    return record && LumManager::Exists(record) ? LumManager::Load(record) : Texture();
}
}  // namespace

// The replacement is tried only for its own level and with the switch on; if it has no picture,
// the level's own one is used.
Texture GetWorldNodeTexture(int levelNumber, std::string_view defaultPath) {
    if (levelNumber == kReplacedLevel) {
        auto test = QvTest::Instance();
        if (test && test->FIX_NEW_LEVEL_IMG)
            if (auto picture = QvBackWorldImg::GetWorldOfLevel(kReplacedLevel)) return picture;
    }
    return GetWorldOwnTexture(levelNumber, defaultPath);
}

Texture GetWorldOwnTexture(int levelNumber, std::string_view defaultPath) {
    // The substitution comes before the flag is read, so for level 0 or -3 both the flag and the
    // picture are those of level 36.
    const int n = levelNumber < 1 ? kFallbackLevel : levelNumber;
    const bool perfect = shared::LoginDataModule::GetIsPerfectForLevelNumber(n);

    if (!IsReadLum()) {
        const auto& manager = MaterialManager::m_materialManager;
        if (!manager) {
            Debuger::LogError("ImageTools: no material manager for the picture of level " +
                              std::to_string(n));
            return ResourcesManager::Load<engine::Texture>(perfect ? defaultPath : kDefaultWorldPath);
        }
        return BuiltIn(perfect ? manager->WorldShowTextures : manager->WorldThumbnailTextures, n);
    }

    // The last resort depends on the flag: defaultPath counts only for a complete level. Such a
    // level without a cached full picture still tries its thumbnail before the resource at that
    // path is loaded.
    std::string_view path = kDefaultWorldPath;
    if (perfect) {
        if (auto picture = Cached(Record(MaterialManager::m_worldShowLumPaths, n))) return picture;
        path = defaultPath;
    }
    if (auto picture = Cached(Record(MaterialManager::m_worldThumbnailLumPaths, n))) return picture;
    return ResourcesManager::Load<engine::Texture>(path);
}

// Level numbers below 1 are not replaced by the fallback level here: the tables and records answer
// none for them, which leads to the default resource.
Texture GetLevelPicture(int levelNumber, const Texture& fill) {
    const auto& manager = MaterialManager::m_materialManager;
    const bool perfect = shared::LoginDataModule::GetIsPerfectForLevelNumber(levelNumber);
    const Texture show = manager ? BuiltInOrNone(manager->WorldShowTextures, levelNumber) : Texture();
    // Overwrites the caller's texture in place and tells whether it did. Without a record, a
    // texture to fill or a file on the device it changes nothing, and the next source is tried.
    const auto fillFrom = [&](const std::shared_ptr<LumPathData>& record) {
        if (!record || !fill || !LumManager::Exists(record)) return false;
        LumManager::SetTexture(*fill, PathManager::m_localBasePath() + record->m_savePath, 1);
        return true;
    };
    if (perfect && show) return show;
    if (perfect && fillFrom(Record(MaterialManager::m_worldShowLumPaths, levelNumber))) return fill;
    // A full picture in the table marks the level as built in, so its thumbnail is taken from the
    // tables too. The manager is set here, since show can be filled only through it.
    if (!perfect && show) return BuiltInOrNone(manager->WorldThumbnailTextures, levelNumber);
    // Reached by an incomplete level that is not built in, and by a complete one whose full
    // picture came from neither table nor file.
    if (fillFrom(Record(MaterialManager::m_worldThumbnailLumPaths, levelNumber))) return fill;
    return ResourcesManager::Load<engine::Texture>(kDefaultWorldPath);
}

void UnLoadWorldTexture(int levelNumber) {
    if (levelNumber > 0 && IsReadLum()) {
        std::vector<std::string> savePaths;
        // Either list may lack a record for the level; the paths found are still dropped.
        for (const auto& paths :
             {MaterialManager::m_worldShowLumPaths, MaterialManager::m_worldThumbnailLumPaths})
            if (auto record = Record(paths, levelNumber)) savePaths.push_back(record->m_savePath);
        LumManager::Unload(savePaths);
    }
    ResourcesManager::UnloadUnusedAssets();
}

}  // namespace game::ImageTools
