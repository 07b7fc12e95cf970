/*
 * Turns the level list table into difficulty groups and pairs level numbers with the menu's world
 * entries, then answers lookups from those maps. The constructor and one of the two events both
 * run CreateDifficulty, which clears the maps before refilling them, so a lookup reflects the last
 * rebuild. The other event counts a showing of the new-level notice, in a flag for this process
 * and in the stored config for later runs; IsCanShow reads both.
 */
#include "screens/catalogue/LevelListDataModule.h"

#include <algorithm>

#include "config/LanguageManager.h"
#include "config/LocalModelManager.h"
#include "engine/core/Text.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "outcome/ProgressManager.h"
#include "persistence/EncodeConfig.h"
#include "persistence/PlayerDataModule.h"
#include "screen_registry/DataModuleManager.h"
#include "screen_registry/ViewModuleManager.h"

namespace game {

namespace {
std::string NoticeKey() {
    return EncodeConfig::KeyName(EncodeConfig::Key::KEY_LEVELLISTLOGINDATA_) + "94";
}
int NoticeCount() {
    const std::string stored = EncodeConfig::getConfig(NoticeKey(), "0");
    // Text that does not parse is logged and counts as 0, so a damaged entry cannot block the
    // notice for good.
    const auto count = engine::text::ParseInt(stored);
    if (!count) Debuger::LogError("LevelListDataModule: the notice count \"" + stored + "\" is no number");
    return count.value_or(0);
}
}  // namespace

LevelListDataModule::LevelListDataModule() {
    CreateDifficulty();
}

void LevelListDataModule::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_LOADWORLDSBYLEVELNUMBER, this);
    eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_LEVELLISTVIE_SHOWNEWLEVEL, this);
}

void LevelListDataModule::HandleEvent(const EventObject& event) {
    if (event.m_eventId == static_cast<int>(LocalMessageType::CC_REFRESH_LOADWORLDSBYLEVELNUMBER))
        CreateDifficulty();
    else if (event.m_eventId == static_cast<int>(LocalMessageType::CC_REFRESH_LEVELLISTVIE_SHOWNEWLEVEL))
        ShowNewLevel();
}

void LevelListDataModule::CreateDifficulty() {
    // The map is refilled in place, so a pointer to the whole map survives a rebuild, as the list
    // screen relies on; a pointer to one group's vector does not.
    mDifficultyLevel.clear();
    mRowOrder.clear();
    mLevel.clear();
    const auto& rows =
        Singleton<LocalModelManager>::GetSingleton().GetLevels_LevelListModelInstance().GetAllElements();
    for (const auto& row : rows) {
        // A piece that is no number is skipped, so "3-x-7" gives 3 and 7, with 7 at position 1.
        std::vector<int> levels;
        for (const auto& piece : engine::text::Split(row.levelNumber, '-')) {
            const auto level = engine::text::ParseInt(piece);
            if (level)
                levels.push_back(*level);
            else
                Debuger::LogError("LevelListDataModule: group " + std::to_string(row.id) + " lists \"" +
                                  std::string(piece) + "\", no level number");
        }
        // A repeated id keeps its first place in the row order but takes the levels of its last
        // row.
        if (!mDifficultyLevel.contains(row.id)) mRowOrder.push_back(row.id);
        mDifficultyLevel[row.id] = std::move(levels);
    }
    m_MaxDifficulty = static_cast<int>(rows.size());

    // Every world entry of the menu's list, however many there are.
    const auto pool = Singleton<ViewModuleManager>::GetSingleton().GetViewPool();
    // Without a pool the groups stand but mLevel stays empty, so GetAllList gives nothing until a
    // later rebuild.
    if (!pool) return;
    const LanguageType language = Singleton<LanguageManager>::GetSingleton().GetCurrentLanguage();
    for (const auto& world : pool->m_worlds)
        if (world && (language == LanguageType::Normal || language != world->m_HideLanguage))
            mLevel[world->m_levelNumber] = world;
}

int LevelListDataModule::GetStarByLevel(int lv) const {
    for (const auto& [id, levels] : mDifficultyLevel)
        if (std::ranges::find(levels, lv) != levels.end()) return id;
    return 0;
}

int LevelListDataModule::GetIndexByLevel(int lv) const {
    for (const auto& [id, levels] : mDifficultyLevel)
        if (auto found = std::ranges::find(levels, lv); found != levels.end())
            return static_cast<int>(found - levels.begin());
    // 0 is also the first position of a group; GetStarByLevel tells the two cases apart.
    return 0;
}

int LevelListDataModule::GetAllCountByLevel(int lv) const {
    for (const auto& [id, levels] : mDifficultyLevel)
        if (std::ranges::find(levels, lv) != levels.end()) return static_cast<int>(levels.size());
    return 0;
}

std::shared_ptr<WorldNode> LevelListDataModule::GetWorldNodeData(int level) const {
    const auto found = mLevel.find(level);
    return found == mLevel.end() ? nullptr : found->second;
}

const std::vector<int>* LevelListDataModule::GetLevelByDifficulty(int leveldifficulty) const {
    const auto found = mDifficultyLevel.find(leveldifficulty);
    return found == mDifficultyLevel.end() ? nullptr : &found->second;
}

std::vector<int> LevelListDataModule::GetAllList() const {
    std::vector<int> all;
    // Ids enter mRowOrder together with their entry in mDifficultyLevel, so at() finds them.
    for (int id : mRowOrder)
        for (int level : mDifficultyLevel.at(id))
            if (mLevel.contains(level)) all.push_back(level);
    return all;
}

std::vector<int> LevelListDataModule::getNotPassOne(int count) const {
    std::vector<int> levels;
    const auto* first = GetLevelByDifficulty(1);
    if (!first) return levels;
    for (int level : *first) {
        if (static_cast<int>(levels.size()) >= count) break;
        // Progress is indexed from 0, so level 12 is asked for as 11. A progress of 99 is still
        // suggested, 100 is not.
        if (level == kNeverSuggested || ProgressManager::GetProgress(level - 1) > 99) continue;
        Debuger::Log("add == " + std::to_string(level));
        levels.push_back(level);
    }
    return levels;
}

bool LevelListDataModule::IsCanShow() const {
    auto* player =
        Singleton<DataModuleManager>::GetSingleton().GetDataModule<PlayerDataModule>("PlayerDataModule");
    if (player && player->IsSameDay()) return false;
    // Stored counts 0, 1 and 2 pass; the third showing stores 3 and ends the notice for later runs
    // too.
    return !m_isShowForToday && NoticeCount() <= 2;
}

void LevelListDataModule::ShowNewLevel() {
    m_isShowForToday = true;
    EncodeConfig::setConfig(NoticeKey(), std::to_string(NoticeCount() + 1));
}

}  // namespace game
