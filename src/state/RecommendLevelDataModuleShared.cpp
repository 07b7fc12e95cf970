// The day's recommended level as the run, the lock states and the result
// screens read it: all of it is stored, so it needs nothing of the catalogue.

#include "engine/core/Text.h"
#include "framework/Debuger.h"
#include "persistence/EncodeConfig.h"
#include "state/GameManagerShared.h"
#include "state/PreRunScreens.h"

namespace game::shared {

using Key = EncodeConfig::Key;

// A setting that was never stored falls back to "0" and parses quietly, while text that is no
// integer is logged; both give 0, so callers cannot tell them apart.
int RecommendLevelDataModule::StoredNumber(Key key) {
    const std::string text = EncodeConfig::GetConfigUnecode(key, "0");
    if (auto value = engine::text::ParseInt(text)) return *value;
    Debuger::LogError("RecommendLevelDataModule: " + EncodeConfig::KeyName(key) +
                      " is not a number: " + text);
    return 0;
}

bool RecommendLevelDataModule::CanShowLevelRecommendItem() {
    // An installed source decides alone; the two stored flags count only without one.
    if (CanShowLevelRecommendItemSource) return CanShowLevelRecommendItemSource();
    return EncodeConfig::GetConfigUnecode(Key::KEY_SHOWED_RECOMMEND_LEVEL_UI, "0") == "1" &&
           EncodeConfig::GetConfigUnecode(Key::KEY_GETED_RECOMMEND_LEVEL_GIFT, "0") == "0";
}

void RecommendLevelDataModule::TryAddRecommendLevelNum() {
    if (EncodeConfig::GetConfigUnecode(Key::KEY_SHOWED_RECOMMEND_LEVEL_UI, "0") != "1") return;
    if (GameManager::WorldNum() != StoredNumber(Key::KEY_CURRENT_RECOMMEND_LEVEL)) return;
    const int runs = StoredNumber(Key::KEY_CURRENT_RECOMMEND_LEVEL_NUM);
    // The count stops at the cap: the run that reaches it is the last one stored.
    if (runs < kMaxRecommendLevelNum)
        EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_RECOMMEND_LEVEL_NUM, std::to_string(runs + 1));
}

// Only reads canEnter, so asking does not use up the free play; kNoFreeEntryLevel is refused even
// while it is the recommended level.
bool RecommendLevelDataModule::IsFreePlayOnce(int level) {
    return canEnter && level != kNoFreeEntryLevel && level == StoredNumber(Key::KEY_CURRENT_RECOMMEND_LEVEL);
}

}  // namespace game::shared
