#pragma once
// List helpers of the repository checks and downloads: the newest
// compatible version of a list, and the paths and sizes of files to fetch.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "downloads/RepositorysData.h"
#include "downloads/VersionData.h"
#include "state/WorldNode.h"

namespace game::ExtendedView {

// The last entry in list order whose first part equals `evolution` (when not
// empty) and whose second part equals `transformation` (when not empty).
std::optional<VersionData> GetNewVersion(const std::vector<VersionData>& versionDatas,
                                         std::string_view evolution, std::string_view transformation);
std::optional<VersionData> GetNewVersion(const std::vector<VersionData>& versionDatas,
                                         const VersionData& versionData);

std::vector<std::string> GetPaths(const std::vector<CheckFileData>& files);
std::vector<int> GetMems(const std::vector<CheckFileData>& files);
// The sum of the sizes, in bytes.
int64_t GetNeedMems(const std::vector<CheckFileData>& files);

// The level number of each world card, in order.
template <class Cards>
std::vector<int> GetLevelNumbers(const Cards& cards) {
    std::vector<int> levels;
    for (const auto& card : cards) {
        if constexpr (requires { card->m_levelNumber; })
            levels.push_back(card->m_levelNumber);
        else
            levels.push_back(card.m_levelNumber);
    }
    return levels;
}

using WorldNodes = std::vector<std::shared_ptr<WorldNode>>;

// The first node in list order whose level is `levelNumber`; null when none.
std::shared_ptr<WorldNode> GetWorldNodeByLevelNumber(const WorldNodes& worldNodes, int levelNumber);
// The first node whose sub-level list holds `levelNumber`; a node without a
// list matches nothing.
std::shared_ptr<WorldNode> GetWorldNodeByRewardLevelNumber(const WorldNodes& worldNodes, int levelNumber);

// Over a map from a key to a node (the main menu's strip, where key 0 is the
// home page), in the map's order: the node of the first entry whose level is
// `levelNumber`, or null; its key, or 0.
template <class KeyedNodes>
std::shared_ptr<WorldNode> GetWorldNodeByLevelNumber(const KeyedNodes& worldNodes,
                                                     int levelNumber) requires requires {
    worldNodes.begin()->second;
}
{
    for (const auto& [key, node] : worldNodes)
        if (node && node->m_levelNumber == levelNumber) return node;
    return nullptr;
}
template <class KeyedNodes>
int GetKeyByLevelNumber(const KeyedNodes& worldNodes, int levelNumber) {
    for (const auto& [key, node] : worldNodes)
        if (node && node->m_levelNumber == levelNumber) return key;
    return 0;
}

}  // namespace game::ExtendedView
