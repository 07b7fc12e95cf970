/*
 * Turns a level number into the ids its record lists, and those ids into file rows, reading two
 * tables that may be null. The single-level and multi-level lookups share both steps, so absent
 * data is handled in one place.
 */
#include "downloads/ExtendedRepository.h"

#include <unordered_set>

namespace game::ExtendedRepository {

namespace {
// Gives GetIndexsByLevel something to return by reference when there is no record; a local empty
// list would dangle.
const std::vector<std::string> kNoKeys;

std::vector<FileData> FilesOf(const FileMap* fileDatas, const std::vector<std::string>& keys) {
    std::vector<FileData> files;
    if (!fileDatas) return files;
    for (const std::string& key : keys)
        if (const FileData* file = fileDatas->Find(key)) files.push_back(*file);
    return files;
}
}  // namespace

const std::vector<std::string>& GetIndexsByLevel(const LevelMap* levelDatas, int level) {
    if (!levelDatas) return kNoKeys;
    // The tables are keyed by decimal text, so level 7 finds the record "7" but not one written
    // "07".
    const auto* record = levelDatas->Find(std::to_string(level));
    return record ? record->m_keys : kNoKeys;
}

std::vector<FileData> GetFileDatasByLevel(const LevelMap* levelDatas, const FileMap* fileDatas, int level) {
    return FilesOf(fileDatas, GetIndexsByLevel(levelDatas, level));
}

std::vector<FileData> GetFileDatasByLevels(const LevelMap* levelDatas, const FileMap* fileDatas,
                                           const std::vector<int>& levels) {
    // With level 1 listing 3, 5 and level 2 listing 5, 8, keys becomes 3, 5, 8: the set drops the
    // second 5 while the vector holds the order.
    std::vector<std::string> keys;
    std::unordered_set<std::string> seen;
    for (int level : levels)
        for (const std::string& key : GetIndexsByLevel(levelDatas, level))
            if (seen.insert(key).second) keys.push_back(key);
    return FilesOf(fileDatas, keys);
}

std::vector<FileData> GetFileDatasByLevels(const LevelMap* levelDatas, const FileMap* fileDatas,
                                           int maxLevel) {
    std::vector<int> levels;
    for (int level = 1; level <= maxLevel; ++level) levels.push_back(level);
    return GetFileDatasByLevels(levelDatas, fileDatas, levels);
}

}  // namespace game::ExtendedRepository
