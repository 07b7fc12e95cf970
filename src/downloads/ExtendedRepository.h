#pragma once
// The lookups by level over a description part's tables. They never fail on
// missing data: a level without a record, an id without a file or an absent
// table gives fewer files.

#include <string>
#include <vector>

#include "downloads/RepositorysData.h"

namespace game::ExtendedRepository {

// The level's stored ids (the list itself), or an empty list.
const std::vector<std::string>& GetIndexsByLevel(const LevelMap* levelDatas, int level);
// The file of each of the level's ids in order; an id without a file is
// skipped, an id listed twice gives its file twice.
std::vector<FileData> GetFileDatasByLevel(const LevelMap* levelDatas, const FileMap* fileDatas, int level);
// The ids of all the levels joined in the given order, repeats removed (the
// first stays), then the file of each.
std::vector<FileData> GetFileDatasByLevels(const LevelMap* levelDatas, const FileMap* fileDatas,
                                           const std::vector<int>& levels);
// The same for levels 1 to maxLevel (none below 1).
std::vector<FileData> GetFileDatasByLevels(const LevelMap* levelDatas, const FileMap* fileDatas,
                                           int maxLevel);

}  // namespace game::ExtendedRepository
