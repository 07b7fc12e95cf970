/*
 * Fills the two parts of a repository description from parsed JSON, answers which files or
 * textures a level needs, and turns the parts back into ordered JSON. The reading helpers throw
 * std::runtime_error on a bad entry; what was stored before stays in the part, so the caller has
 * to drop the object after a throw. The lookups by level pass a part's own tables to
 * ExtendedRepository. The bundle part can also derive a level table from build paths, which needs
 * its file table filled first.
 */
#include "downloads/RepositorysData.h"

#include <algorithm>
#include <stdexcept>

#include "downloads/ExtendedRepository.h"
#include "engine/core/Text.h"
#include "repository/RelativePath.h"

namespace game {

namespace {
using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Theme files live in the repository folder of the persistent data folder:
// the start-up check parks, moves and deletes them there.
constexpr std::string_view kThemeFolder = "Repositorys/";

// The reference points into the document and holds only while that lives. The object test comes
// first because find on another JSON type just gives end(), which would be reported as a missing
// member.
const Json& Member(const Json& object, const char* key) {
    if (!object.is_object())
        throw std::runtime_error(std::string("an entry holding \"") + key + "\" is no object");
    auto found = object.find(key);
    if (found == object.end()) throw std::runtime_error(std::string("\"") + key + "\" is missing");
    return *found;
}

// A value read as text: a JSON string, else the empty text.
std::string TextOf(const Json& value) {
    // A number or null becomes empty text instead of a throw, and the caller decides whether that
    // passes: an "md5" of null is taken as empty, an "index" of 5 without quotes fails in
    // NumberOf.
    return value.is_string() ? value.get<std::string>() : std::string();
}

// A number of the description: a decimal text in the 32-bit range. A text of
// digits past that range is said to be out of range, naming its entry.
int NumberOf(const std::string& text, const char* key, const std::string& entry) {
    if (auto number = engine::text::ParseInt(text)) return *number;
    // This second look only picks the wording of the error. "3000000000" is all digits and so out
    // of range; "-" has nothing after its sign and "12a" has a letter, so both are no decimal
    // text.
    const size_t digits = text.starts_with('-') || text.starts_with('+') ? 1 : 0;
    const bool decimal =
        text.size() > digits && text.find_first_not_of("0123456789", digits) == std::string::npos;
    throw std::runtime_error(
        std::string("\"") + key + "\" of " + entry +
        (decimal ? " is out of range (-2147483648 to 2147483647): " : " is not a decimal text: ") + text);
}

// Asked before entry[key] is used below, since operator[] on a const JSON object is undefined for
// an absent key. A key holding null counts as present.
bool Has(const Json& object, const char* key) {
    return object.is_object() && object.contains(key);
}

// A file's path must stay inside its part's folder, or a description could
// make the checks delete files of the player's elsewhere.
void CheckPath(const std::string& path, bool theme) {
    // The closing slash belongs to the prefix, so "RepositorysOld/a.png" is refused for the theme
    // part. Bundle paths have no prefix to meet.
    if (path.empty() || !RelativePath::StaysInside(path) || (theme && !path.starts_with(kThemeFolder)))
        throw std::runtime_error("the file path \"" + path + "\" leaves its folder");
}

void ReadFiles(const Json& files, FileMap& table, bool theme) {
    for (const Json& entry : files) {
        FileData file;
        const std::string index = TextOf(Member(entry, "index"));
        // Read before the index is converted, so that a bad number can be reported with the file
        // it belongs to.
        file.m_path = TextOf(Member(entry, "path"));
        const std::string named = "the file \"" + file.m_path + "\"";
        file.m_index = NumberOf(index, "index", named);
        file.m_md5 = TextOf(Member(entry, "md5"));
        if (Has(entry, "scale"))
            file.m_scale = NumberOf(TextOf(entry["scale"]), "scale", named + " (index " + index + ")");
        CheckPath(file.m_path, theme);
        // Keyed by the index text as the document has it, not by the number. Set comes last, so an
        // entry that fails a test does not enter the table.
        table.Set(index, std::move(file));
    }
}

// The level records of a list. An entry without a list of "keys" is skipped,
// or, with endAtMissingKeys, ends the list.
void ReadLevels(const Json& levels, LevelMap& table, bool endAtMissingKeys) {
    for (const Json& entry : levels) {
        // This test precedes the one for "level", so an entry lacking both is passed over rather
        // than failing the reading. An empty "keys" list passes and gives a record without ids.
        // With levels 1, 2 and 3 where 2 has no list, endAtMissingKeys keeps only 1; otherwise 1
        // and 3 are kept.
        if (!Has(entry, "keys") || !entry["keys"].is_array()) {
            if (endAtMissingKeys) return;
            continue;
        }
        ThemeData::ThemeLevelData record;
        const std::string level = TextOf(Member(entry, "level"));
        record.m_level = NumberOf(level, "level", "a level record");
        for (const Json& key : entry["keys"]) record.m_keys.push_back(TextOf(Member(key, "index")));
        table.Set(level, std::move(record));
    }
}

OrderedJson WriteFiles(const FileMap& table) {
    // An explicit array makes an empty table come out as [] rather than null; a null "files" would
    // end the reading of a theme part.
    OrderedJson files = OrderedJson::array();
    for (const auto& [id, file] : table) {
        OrderedJson entry;
        entry["index"] = std::to_string(file.m_index);
        entry["path"] = file.m_path;
        entry["md5"] = file.m_md5;
        entry["scale"] = std::to_string(file.m_scale);
        files.push_back(std::move(entry));
    }
    return files;
}

OrderedJson WriteLevels(const LevelMap& table, bool skipEmpty) {
    OrderedJson levels = OrderedJson::array();
    for (const auto& [text, record] : table) {
        if (skipEmpty && record.m_keys.empty()) continue;
        OrderedJson keys = OrderedJson::array();
        for (const std::string& key : record.m_keys) keys.push_back({{"index", key}});
        OrderedJson entry;
        entry["level"] = std::to_string(record.m_level);
        entry["keys"] = std::move(keys);
        levels.push_back(std::move(entry));
    }
    return levels;
}

// Ids without a texture leave no gap, so positions in the result need not match those in keys: for
// 1, 2, 3 with no texture for 2, it holds those of 1 and 3. An id listed twice gives its texture
// twice.
template <class Asset>
std::vector<Asset> TexturesOf(const OrderedTextMap<Asset>& textures, const std::vector<std::string>& keys) {
    std::vector<Asset> found;
    for (const std::string& key : keys)
        if (const Asset* texture = textures.Find(key)) found.push_back(*texture);
    return found;
}
}  // namespace

// ---- ThemeData ----

std::vector<engine::Asset<engine::Texture2D>> ThemeData::GetAllTextures() const {
    std::vector<engine::Asset<engine::Texture2D>> all;
    for (const auto& [id, texture] : m_textures) all.push_back(texture);
    return all;
}

const std::vector<std::string>& ThemeData::GetIndexsByLevel(int level) const {
    return ExtendedRepository::GetIndexsByLevel(&m_themeLevelDatas, level);
}

const std::vector<std::string>& ThemeData::GetThumbnailIndexsByLevel(int level) const {
    return ExtendedRepository::GetIndexsByLevel(&m_thumbnailLevelDatas, level);
}

std::vector<engine::Asset<engine::Texture2D>> ThemeData::GetTexturesByLevel(int level) const {
    return TexturesOf(m_textures, GetIndexsByLevel(level));
}

std::vector<engine::Asset<engine::Texture2D>> ThemeData::GetThumbnailTexturesByLevel(int level) const {
    return TexturesOf(m_textures, GetThumbnailIndexsByLevel(level));
}

// ---- the parts' lookups ----

const std::vector<std::string>& RepositoryPart::GetIndexsByLevel(int level) const {
    // The table getters are virtual, so these lookups serve both parts, and a part's ids are
    // looked up in its own file table.
    return ExtendedRepository::GetIndexsByLevel(&Levels(), level);
}
const std::vector<std::string>& RepositoryPart::GetThumbnailIndexsByLevel(int level) const {
    return ExtendedRepository::GetIndexsByLevel(&Thumbnails(), level);
}
std::vector<FileData> RepositoryPart::GetFileDatasByLevel(int level) const {
    return ExtendedRepository::GetFileDatasByLevel(&Levels(), &Files(), level);
}
std::vector<FileData> RepositoryPart::GetFileDatasByLevels(const std::vector<int>& levels) const {
    return ExtendedRepository::GetFileDatasByLevels(&Levels(), &Files(), levels);
}
std::vector<FileData> RepositoryPart::GetFileDatasByLevels(int maxLevel) const {
    return ExtendedRepository::GetFileDatasByLevels(&Levels(), &Files(), maxLevel);
}
std::vector<FileData> RepositoryPart::GetThumbnailFileDatasByLevel(int level) const {
    return ExtendedRepository::GetFileDatasByLevel(&Thumbnails(), &Files(), level);
}
std::vector<FileData> RepositoryPart::GetThumbnailFileDatasByLevels(const std::vector<int>& levels) const {
    return ExtendedRepository::GetFileDatasByLevels(&Thumbnails(), &Files(), levels);
}
std::vector<FileData> RepositoryPart::GetThumbnailFileDatasByLevels(int maxLevel) const {
    return ExtendedRepository::GetFileDatasByLevels(&Thumbnails(), &Files(), maxLevel);
}

// ---- reading and writing the parts ----

void RepositoryThemeData::RefrshRepositoryThemeData(const nlohmann::json& jsonData) {
    if (!jsonData.is_object()) throw std::runtime_error("\"theme\" is no object");
    // A "files" or "levelDatas" that is no list ends the theme part there.
    if (Has(jsonData, "files")) {
        if (!jsonData["files"].is_array()) return;
        ReadFiles(jsonData["files"], m_themeFiles, true);
    }
    // The order decides what survives: if "levelDatas" is a string, the files already read stay
    // and the thumbnails are not looked at. An absent member does not stop the reading.
    if (Has(jsonData, "levelDatas")) {
        if (!jsonData["levelDatas"].is_array()) return;
        ReadLevels(jsonData["levelDatas"], m_themeLevelDatas, false);
    }
    if (Has(jsonData, "thumbnailLevelDatas") && jsonData["thumbnailLevelDatas"].is_array())
        ReadLevels(jsonData["thumbnailLevelDatas"], m_thumbnailLevelDatas, true);
}

void RepositoryThemeData::RefrshJsonData(nlohmann::ordered_json& root) const {
    root["files"] = WriteFiles(m_themeFiles);
    root["levelDatas"] = WriteLevels(m_themeLevelDatas, false);
    root["thumbnailLevelDatas"] = WriteLevels(m_thumbnailLevelDatas, true);
}

void RepositoryAssetBundleData::RefrshAssetBundleData(const nlohmann::json& jsonData) {
    if (!jsonData.is_object()) throw std::runtime_error("\"assetbundle\" is no object");
    // Unlike in the theme part, each member stands alone: if "files" is no list, the level records
    // are still read and may name ids the file table lacks.
    if (Has(jsonData, "files") && jsonData["files"].is_array())
        ReadFiles(jsonData["files"], m_asseteBundleFiles, false);
    if (Has(jsonData, "levelDatas") && jsonData["levelDatas"].is_array())
        ReadLevels(jsonData["levelDatas"], m_levelDatas, false);
    if (Has(jsonData, "thumbnailLevelDatas") && jsonData["thumbnailLevelDatas"].is_array())
        ReadLevels(jsonData["thumbnailLevelDatas"], m_thumbnailLevelDatas, true);
}

void RepositoryAssetBundleData::RefrshJsonData(nlohmann::ordered_json& root) const {
    root["files"] = WriteFiles(m_asseteBundleFiles);
    root["levelDatas"] = WriteLevels(m_levelDatas, false);
    root["thumbnailLevelDatas"] = WriteLevels(m_thumbnailLevelDatas, false);
}

// ---- the bundle part's build tables ----

std::string RepositoryAssetBundleData::GetCommonPathName(const std::string& filePath) {
    // The folder may occur anywhere in the path and the first match wins, so the order of the
    // units matters when several folders fit. No separator is added: folder "maps/" and unit
    // "Forest" turn "maps/a" into "maps/Forest_Common".
    for (const auto& [name, unit] : AssetBundleBase::m_allBuildUnits())
        if (filePath.find(unit.m_directory) != std::string::npos) return unit.m_directory + name + "_Common";
    return {};
}

LevelMap RepositoryAssetBundleData::GetLevelDataByLevelPaths(
    const AssetBundleBase::LevelPaths& dataPaths) const {
    LevelMap levels;
    for (const auto& [level, paths] : dataPaths) {
        // An empty name would match every bundle: left out.
        std::vector<std::string> names;
        auto addName = [&](const std::string& name) {
            if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
        };
        for (const std::string& path : paths) {
            addName(path);
            addName(GetCommonPathName(path));
        }
        ThemeData::ThemeLevelData record;
        record.m_level = level;
        // The names maps/a and maps/Forest_Common, with files 4 (maps/a.ab) and 7
        // (maps/Forest_Common.ab), give the keys 4 and 7: order of names first, of the file table
        // second. The ".ab" keeps maps/a1 from matching maps/a10.ab.
        for (const std::string& name : names) {
            const std::string file = name + ".ab";
            for (const auto& [id, data] : m_asseteBundleFiles) {
                if (data.m_path.find(file) == std::string::npos) continue;
                std::string index = std::to_string(data.m_index);
                if (std::find(record.m_keys.begin(), record.m_keys.end(), index) == record.m_keys.end())
                    record.m_keys.push_back(std::move(index));
            }
        }
        // Stored even when no file matched, so such a level has a record without keys.
        levels.Set(std::to_string(level), std::move(record));
    }
    return levels;
}

}  // namespace game
