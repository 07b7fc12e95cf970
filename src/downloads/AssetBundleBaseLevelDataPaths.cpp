// AssetBundleBase::m_levelDataPaths: defined here, beside the description
// that reads it, because it needs the level table and the template names.

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "config/LocalModelManager.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Text.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "numeric/EnumUtils.h"
#include "repository/AssetBundleBase.h"
#include "track/InfoText.h"
#include "track/PrefabName.h"

namespace game {

namespace {
// The highest level given an entry in the table; the entries run from 1 to 94.
constexpr int kLevels = 94;
constexpr std::string_view kHotUpdateFile = "PrefabInfo/prefabNameToPathNew";
constexpr std::string_view kPoolListFile = "BufferInfo/geoBuffer";
constexpr std::string_view kMusicBundle = "Pack/Music/Music";
constexpr std::string_view kRewardGuideBundle = "Pack/Texture/RewardLevelGuide/RewardGuide";

// The levels whose music is built into the app: they need no music bundle.
const std::set<int> kNoMusicBundle = {1, 20, 32, 33, 35, 36, 43, 46, 47, 48, 61, 70};

AssetBundleBase::LevelPaths BuiltInTable() {
    AssetBundleBase::LevelPaths table;
    for (int level = 1; level <= kLevels; ++level) {
        // The subscript creates the entry even when no path follows, so a level with built-in
        // music still has an empty list to which world bundles can be added later.
        auto& paths = table[level];
        // Level 13 gets the reward guide picture and no music path. Level 16 gets both,
        // "Pack/Music/Music16" and then its guide; level 2 gets just "Pack/Music/Music2".
        if (level == 13) {
            paths.push_back(std::string(kRewardGuideBundle) + "13");
        } else if (!kNoMusicBundle.contains(level)) {
            paths.push_back(std::string(kMusicBundle) + std::to_string(level));
            if (level == 16) paths.push_back(std::string(kRewardGuideBundle) + "16");
        }
    }
    return table;
}

// The integer before a line's first comma; none when it is no integer.
std::optional<int> LeadingId(std::string_view line) {
    // Without a comma, find returns npos and substr takes the whole line, so a line holding just a
    // number still gives an id.
    return engine::text::ParseInt(line.substr(0, line.find(',')));
}

// The hot-update templates, the ones that come from world bundles: id to path.
std::unordered_map<int, std::string> HotUpdateTemplates() {
    std::unordered_map<int, std::string> templates;
    auto text = engine::Resources::Load<engine::TextAsset>(kHotUpdateFile);
    if (!text) return templates;
    for (std::string_view line : InfoText::Lines(text->text())) {
        const size_t comma = line.find(',');
        auto id = LeadingId(line);
        // The comma needs its own test, because a line such as "12" passes LeadingId but has no
        // path.
        if (!id || comma == std::string_view::npos) {
            Debuger::LogError("m_levelDataPaths: a line of " + std::string(kHotUpdateFile) +
                              " is no id and path: " + std::string(line));
            continue;
        }
        // "12,a/b" is stored as 12 to "a/b"; further commas stay in the path. When an id occurs
        // twice, the later line wins.
        templates[*id] = std::string(line.substr(comma + 1));
    }
    return templates;
}
}  // namespace

// Joins three sources: the built-in table, the template paths by id, and each level's own list of
// template ids. Each call reads the files again and returns a new table.
AssetBundleBase::LevelPaths AssetBundleBase::m_levelDataPaths() {
    LevelPaths table = BuiltInTable();
    const auto hotUpdate = HotUpdateTemplates();
    const auto& levels = Singleton<LocalModelManager>::GetSingleton().GetLevels_levelTableModelInstance();
    for (const auto& row : levels.GetAllElements()) {
        const std::string file = std::string(kPoolListFile) + std::to_string(row.id);
        auto text = engine::Resources::Load<engine::TextAsset>(file);
        // A level without a list file keeps just its built-in paths.
        if (!text) continue;
        std::vector<std::string> collected;
        for (std::string_view line : InfoText::Lines(text->text())) {
            auto id = LeadingId(line);
            if (!id) continue;
            auto found = hotUpdate.find(*id);
            // An id that is not among the hot-update templates needs no world bundle and adds
            // nothing.
            if (found == hotUpdate.end()) continue;
            Debuger::Log("m_levelDataPaths: " + std::to_string(row.id) + " " +
                         EnumUtils::ToString(static_cast<PrefabName>(*id), false));
            collected.push_back(found->second);
        }
        // Rows whose id has no entry in the built-in table, such as 95, are dropped here. Paths
        // are added after the music and guide paths, in the order of the list, and repeated ids
        // give repeated paths.
        if (auto paths = table.find(row.id); paths != table.end())
            for (const std::string& path : collected) paths->second.push_back("Pack/World/" + path);
    }
    // Called after the loop, when the list texts have been read and their references have gone out
    // of scope.
    engine::Resources::UnloadUnusedAssets();
    for (const auto& [level, paths] : table)
        for (const std::string& path : paths) Debuger::Log(std::to_string(level) + "," + path);
    return table;
}

}  // namespace game
