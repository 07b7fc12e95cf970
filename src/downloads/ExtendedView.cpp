/*
 * Small searches and sums over lists of versions, files to fetch and world nodes. They change
 * nothing they are given, and a search without a match returns an empty optional or null, which
 * the caller has to test.
 */
#include "downloads/ExtendedView.h"

namespace game::ExtendedView {

// Walks backwards, so the first match met is the last in the list. With first parts 1, 2, 1 and
// `evolution` "1", the third entry is returned; two empty filters return the last entry, and an
// empty list gives no version.
std::optional<VersionData> GetNewVersion(const std::vector<VersionData>& versionDatas,
                                         std::string_view evolution, std::string_view transformation) {
    // Only the list order says which version is the newest.
    for (auto it = versionDatas.rbegin(); it != versionDatas.rend(); ++it) {
        if (!evolution.empty() && it->m_evolution != evolution) continue;
        if (!transformation.empty() && it->m_transformation != transformation) continue;
        return *it;
    }
    return std::nullopt;
}

std::optional<VersionData> GetNewVersion(const std::vector<VersionData>& versionDatas,
                                         const VersionData& versionData) {
    return GetNewVersion(versionDatas, versionData.m_evolution, versionData.m_transformation);
}

std::vector<std::string> GetPaths(const std::vector<CheckFileData>& files) {
    std::vector<std::string> paths;
    for (const CheckFileData& file : files) paths.push_back(file.m_path);
    return paths;
}

// Same order and length as GetPaths gives for the same files, so the two lists can be paired by
// index.
std::vector<int> GetMems(const std::vector<CheckFileData>& files) {
    std::vector<int> sizes;
    for (const CheckFileData& file : files) sizes.push_back(file.m_scale);
    return sizes;
}

int64_t GetNeedMems(const std::vector<CheckFileData>& files) {
    // The total is 64-bit because the sizes together can pass the int range: three files of
    // 1,000,000,000 bytes make 3,000,000,000.
    int64_t total = 0;
    for (const CheckFileData& file : files) total += file.m_scale;
    return total;
}

std::shared_ptr<WorldNode> GetWorldNodeByLevelNumber(const WorldNodes& worldNodes, int levelNumber) {
    for (const auto& node : worldNodes)
        if (node && node->m_levelNumber == levelNumber) return node;
    return nullptr;
}

std::shared_ptr<WorldNode> GetWorldNodeByRewardLevelNumber(const WorldNodes& worldNodes, int levelNumber) {
    for (const auto& node : worldNodes) {
        // The sub-level list may be absent, so it has to be tested before it is dereferenced
        // below.
        if (!node || !node->m_childLevNums) continue;
        for (int child : *node->m_childLevNums)
            if (child == levelNumber) return node;
    }
    return nullptr;
}

}  // namespace game::ExtendedView
