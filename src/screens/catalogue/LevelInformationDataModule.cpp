/*
 * Loads the trial level table into class-wide containers and answers questions about the current
 * trial level and the free fragment claims. The constructor fills the containers, events then move
 * the shared currentLevel, and CurrentData joins the two. The claim checks are static and work
 * from two stored strings, a count and a time, which the information screen writes when a claim is
 * made.
 */
#include "screens/catalogue/LevelInformationDataModule.h"

#include <algorithm>

#include "config/LocalModelManager.h"
#include "engine/core/Text.h"
#include "framework/DateTimeTool.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "numeric/HexColor.h"
#include "persistence/DataNames.h"
#include "persistence/EncodeConfig.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"

namespace game {

namespace {
using Key = EncodeConfig::Key;

// Text that does not parse as a colour is logged with its level and comes out white, so one bad
// cell does not stop the rest of the table from loading.
engine::Color Colour(const std::string& text, int level) {
    if (auto colour = ColorOfHexText(text)) return *colour;
    Debuger::LogError("LevelInformationDataModule: level " + std::to_string(level) + " has no colour \"" +
                      text + "\"");
    return engine::Color::white();
}
}  // namespace

LevelInformationDataModule::LevelInformationDataModule() {
    // Both containers belong to the class, not to the instance: without clearing, a second
    // construction would append each row to levelSort again.
    levelExperienceDic.clear();
    levelSort.clear();
    for (const auto& row : Singleton<LocalModelManager>::GetSingleton()
                               .GetLevels_LevelExperienceModelInstance()
                               .GetAllElements()) {
        levelSort.push_back({row.level, row.sortID});
        LevelExperienceData data;
        data.fragNum = row.frag_num;
        data.levelIconPath = row.level_icon_path;
        data.redeemLevelIconPath = row.redeem_level_icon_path;
        data.title = row.title;
        data.subTitle = row.sub_title;
        data.titleColor = Colour(row.title_color, row.level);
        data.subTitleColor = Colour(row.sub_title_color, row.level);
        data.level = row.level;
        data.experienceProgress = row.experience_progress;
        data.productId = row.product_id;
        data.propId = row.prop_id;
        // A level listed twice keeps its last row here, while levelSort gets an entry for each
        // row.
        levelExperienceDic[row.level] = data;
    }
    // The sort is not stable, so rows with equal sortId may end up in either order.
    std::sort(levelSort.begin(), levelSort.end(),
              [](const LevelSort& a, const LevelSort& b) { return a.sortId < b.sortId; });
}

std::string LevelInformationDataModule::GetName() {
    return std::string(DataNames::LevelInformationDataModule);
}

void LevelInformationDataModule::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(LocalMessageType::CC_SET_LEVEL_INFORMATION_UI_OPEN_STATE, this);
    eventSystem.SubscribeEvent(LocalMessageType::CC_ON_GAMEPLAY_START, this);
}

void LevelInformationDataModule::HandleEvent(const EventObject& eventObject) {
    switch (static_cast<LocalMessageType>(eventObject.m_eventId)) {
        case LocalMessageType::CC_SET_LEVEL_INFORMATION_UI_OPEN_STATE:
            // An event without an int payload leaves currentLevel as it was.
            if (auto level = eventObject.GetPayload<int>()) currentLevel = *level;
            break;
        case LocalMessageType::CC_ON_GAMEPLAY_START:
            passTestPoint = false;
            break;
        default:
            break;
    }
}

const LevelInformationDataModule::LevelExperienceData* LevelInformationDataModule::CurrentData() const {
    const auto found = levelExperienceDic.find(currentLevel);
    // The pointer leads into the shared map and dangles once the constructor clears that map
    // again, so use it at once and do not keep it.
    return found == levelExperienceDic.end() ? nullptr : &found->second;
}

int LevelInformationDataModule::StoredFreeClaims() {
    const std::string text = EncodeConfig::GetConfigUnecode(Key::KEY_GET_FREE_LEVEL_FRAG_NUM, "0");
    const auto count = engine::text::ParseInt(text);
    if (!count || *count < 0) {
        Debuger::LogError("LevelInformationDataModule: the free claims' count is not a count: " + text);
        return 0;
    }
    return *count;
}

bool LevelInformationDataModule::CanGetFreeFrag() {
    // A count of 6 still goes on to the date check; 7 is refused whatever the date.
    if (StoredFreeClaims() > kMaxFreeClaims - 1) return false;
    const std::string stored = EncodeConfig::GetConfigUnecode(Key::KEY_LAST_GET_FREE_LEVEL_FRAG_TIME, "");
    if (stored.empty()) return true;
    const auto last = DateTimeTool::StringToDateTime(stored, kClaimTimeFormat);
    if (!last) {
        Debuger::LogError("LevelInformationDataModule: the last free claim's time does not parse: " + stored);
        // Letting the claim through also lets OnClickGet replace the unreadable entry with a time
        // that parses.
        return true;
    }
    // Calendar days are compared, not elapsed hours: a claim at 23:59 allows the next at 00:01,
    // while one at 00:01 blocks the rest of that day. A stored day later than today refuses too.
    return DateTimeTool::NowTime().DayNumber() > last->DayNumber();
}

void LevelInformationDataModule::Tabrel(int scene, int action, int source) {
    // Tabrel(14, 3, 0) sends "scenes=14&action=3&source=0".
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_ACTIVITY1,
                              "scenes=" + std::to_string(scene) + "&action=" + std::to_string(action) +
                                  "&source=" + std::to_string(source),
                              true);
}

}  // namespace game
