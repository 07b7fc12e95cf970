#pragma once
// The level list's data: the difficulty groups of the level list table (id 1
// to 6, each a "-" separated list of level numbers in display order) and the
// world entries of the levels shown in the current language, with the
// lookups the list screen and the home page ask.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "screen_registry/DataModule.h"
#include "state/WorldNode.h"

namespace game {

class LevelListDataModule : public DataModule {
public:
    // The home page's suggestions never include this level.
    static constexpr int kNeverSuggested = 41;

    LevelListDataModule();

    std::string GetName() override { return "LevelListDataModule"; }
    void SubscribeEvents(EventSystem& eventSystem) override;
    // 21 rebuilds the groups; 44 counts a showing of the new-level notice.
    void HandleEvent(const EventObject& event) override;

    // Rebuilds the groups from the table and the level entries from the
    // menu's world list.
    void CreateDifficulty();

    // The first group (in id order) holding the level, its 0-based position
    // there and the group's size; 0 each when no group holds it.
    int GetStarByLevel(int lv) const;
    int GetIndexByLevel(int lv) const;
    int GetAllCountByLevel(int lv) const;
    std::shared_ptr<WorldNode> GetWorldNodeData(int level) const;
    // The group's levels; none for an absent group.
    const std::vector<int>* GetLevelByDifficulty(int leveldifficulty) const;
    const std::map<int, std::vector<int>>& getDifficultyLevel() const { return mDifficultyLevel; }
    int MaxDifficulty() const { return m_MaxDifficulty; }
    // Every listed level that has a world entry, groups in table order.
    std::vector<int> GetAllList() const;
    // Up to `count` levels of group 1 below full progress, never level 41.
    std::vector<int> getNotPassOne(int count = 3) const;

    // The new-level notice may show: not on a repeated day, once per
    // process, at most three times.
    bool IsCanShow() const;
    void ShowNewLevel();

private:
    // Groups by id, and the table's row order of the ids.
    std::map<int, std::vector<int>> mDifficultyLevel;
    std::vector<int> mRowOrder;
    std::map<int, std::shared_ptr<WorldNode>> mLevel;
    int m_MaxDifficulty = 0;
    bool m_isShowForToday = false;
};

}  // namespace game
