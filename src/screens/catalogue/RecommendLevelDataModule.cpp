#include "screens/catalogue/RecommendLevelDataModule.h"

#include <optional>

#include "config/LocalModelManager.h"
#include "engine/core/Text.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "numeric/HexColor.h"
#include "outcome/ProgressManager.h"
#include "persistence/DataNames.h"
#include "persistence/EncodeConfig.h"
#include "screens/menu/LoginViewModule.h"
#include "state/LoginDataModuleShared.h"
#include "state/WorldNode.h"
#include "themes/LumManager.h"
#include "themes/MaterialManager.h"

namespace game {

namespace {
using Key = EncodeConfig::Key;
using Row = Levels_LevelAttribute;

engine::Color Colour(std::string_view text) {
    if (auto colour = ColorOfHexText(text)) return *colour;
    Debuger::LogError("RecommendLevelDataModule: not a colour: " + std::string(text));
    return engine::Color(1, 1, 1, 1);
}

void StorePriority(int priority) {
    EncodeConfig::SetConfigUnecode(Key::KEY_PRIORITY_RECOMMENDED_LEVEL, std::to_string(priority));
}

// The level's thumbnail file is in the native cache.
bool HasThumbnailFile(int level) {
    const auto& paths = MaterialManager::m_worldThumbnailLumPaths;
    if (!paths || level < 1 || level > paths->Length()) return false;
    const auto record = paths->Item(level - 1);
    return record && LumManager::Exists(record);
}

bool IsReadLum() {
    return MaterialManager::m_materialManager && MaterialManager::m_materialManager->IsReadLum();
}

// The first row of the list whose id is above `id`.
const Row* FirstAfter(const std::vector<const Row*>& rows, int id) {
    for (const Row* row : rows)
        if (row->id > id) return row;
    return nullptr;
}
// The next row of the current list after the last choice; past its end the
// head of the other list (which becomes current), or the current list's
// head again when the other is empty. None when both are empty.
const Row* Rotate(const std::vector<const Row*>& current, const std::vector<const Row*>& other,
                  int otherPriority, int lastId) {
    if (current.empty()) {
        if (other.empty()) return nullptr;
        StorePriority(otherPriority);
        return other.front();
    }
    if (const Row* next = FirstAfter(current, lastId)) return next;
    if (other.empty()) return current.front();
    StorePriority(otherPriority);
    return other.front();
}
}  // namespace

RecommendLevelDataModule::RecommendLevelAttribute::RecommendLevelAttribute(
    std::string_view outlineColor, std::string_view midColor, std::string_view titleColor,
    std::string_view subTitleColor, std::string_view frontBgColor, int languageId)
    : mOutlineColor(Colour(outlineColor)),
      mMidColor(Colour(midColor)),
      mTitleColor(Colour(titleColor)),
      mSubTitleColor(Colour(subTitleColor)),
      mFrontBgColor(Colour(frontBgColor)),
      mLanguageId(languageId) {}

RecommendLevelDataModule::RecommendLevelDataModule() {
    for (const ColourRow& row : ColourTable())
        levelAttributeDic.emplace(
            row.level, RecommendLevelAttribute(row.outline, row.mid, row.title, row.subTitle, row.frontBg,
                                               kLevelNameText + row.level));
}

std::string RecommendLevelDataModule::GetName() {
    return std::string(DataNames::RecommendLevelDataModule);
}

bool RecommendLevelDataModule::CanShow() {
    if (LoginViewModule::answers.IsNewUserSource && LoginViewModule::answers.IsNewUserSource()) return false;
    const std::string days = EncodeConfig::GetConfigUnecode(Key::KEY_SHOW_CLIMB_TOWER_DAYS, "2");
    if (engine::text::ParseInt(days).value_or(0) < kMinClimbTowerDays) return false;
    if (EncodeConfig::GetConfigUnecode(Key::KEY_SHOWED_RECOMMEND_LEVEL_UI, "0") != "0") return false;
    return CanRecommendLevel();
}

bool RecommendLevelDataModule::CanRecommendLevel() {
    // 1. Walk the levels in table order: a present level never played is
    // chosen at once; started and fresh levels are listed.
    std::vector<const Row*> started, fresh;
    const bool readLum = IsReadLum();
    for (const Row& row : Singleton<LocalModelManager>::GetSingleton()
                              .GetLevels_LevelAttributeModelInstance()
                              .GetAllElements()) {
        if (row.levelType == static_cast<int>(LevelType::LEVEL_HIDE_LIST)) continue;
        const int level = row.level;
        const int progress = ProgressManager::GetProgress(level - 1);
        if (shared::LoginDataModule::GetIsPerfectForLevelNumber(level)) {
            if (progress == 0) {
                SetRecommendLevel(level);
                return true;
            }
            if (progress != 100) started.push_back(&row);
        } else {
            if (readLum && !HasThumbnailFile(level)) continue;
            if (progress == 0) fresh.push_back(&row);
        }
    }

    // 2 and 3. Rotate through one list, one level per choice, and switch to
    // the head of the other list past the end of the current one.
    const int priority = StoredNumber(Key::KEY_PRIORITY_RECOMMENDED_LEVEL);
    const int lastId = StoredNumber(Key::KEY_PRIORITY_RECOMMENDED_LEVEL_ID);
    const Row* picked = nullptr;
    if (priority == kNone && !started.empty()) {
        StorePriority(kStarted);
        picked = started.front();
    } else if (priority == kNone || priority == kStarted) {
        picked = Rotate(started, fresh, kFresh, lastId);
    } else {
        picked = Rotate(fresh, started, kStarted, lastId);
    }
    if (!picked) return false;
    EncodeConfig::SetConfigUnecode(Key::KEY_PRIORITY_RECOMMENDED_LEVEL_ID, std::to_string(picked->id));
    SetRecommendLevel(picked->level);
    return true;
}

void RecommendLevelDataModule::SetRecommendLevel(int level) {
    EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_RECOMMEND_LEVEL, std::to_string(level));
    canEnter = true;
}

}  // namespace game
