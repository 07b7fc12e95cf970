/*
 * Holds the menu's data: the levels it lists, the built-in levels, the leaderboard reward state
 * and the remote recommendations. Construction marks the built-in levels as perfect, and two
 * events keep the reward state current. The remote values are pulled on request:
 * Get_Cloud_Hiden_LevelIds should run before the level list is built, and
 * UpdateYouTubeRecommendList before recommendations are looked up.
 */
#include "screens/menu/LoginDataModule.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "config/LanguageManager.h"
#include "engine/core/JsonText.h"
#include "engine/core/Text.h"
#include "framework/Debuger.h"
#include "framework/QvLog.h"
#include "framework/Singleton.h"
#include "persistence/DataNames.h"
#include "persistence/PlayerPrefences.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewPool.h"
#include "services/bridge/CloudUtils.h"
#include "services/online/LeaderboardDataManager.h"
#include "state/WorldNode.h"

namespace game {

namespace {
constexpr std::string_view kJsonError = "InitYouTubeRecommendList Json Error";

// The whole number under the key; throws when it is missing or not a whole
// number within int's range (a remote 9e66 or 2.5 is refused, not cast).
int IntAt(const nlohmann::json& element, const char* key) {
    // A missing key makes at() throw as well; both exceptions derive from std::exception, so the
    // one handler in UpdateYouTubeRecommendList catches them.
    const auto number = engine::jsontext::Int(element.at(key));
    if (!number) throw std::invalid_argument(std::string(key) + " is not a whole number");
    return *number;
}

// One recommendation element; throws on a missing key or a value of the
// wrong kind.
YouTubeRecommendItem ReadItem(const nlohmann::json& element) {
    YouTubeRecommendItem item(IntAt(element, "id"), element.at("text").get<std::string>(),
                              element.at("url").get<std::string>(), IntAt(element, "type"));
    // The colour is optional: absent, empty or not an object leaves it unset. Once present it
    // needs all four channels, or the element is refused. Channels are scaled from 255, so 51
    // becomes 0.2.
    if (auto color = element.find("color"); color != element.end() && color->is_object() && !color->empty()) {
        item.SetColor(engine::Color(IntAt(*color, "r") / 255.0f, IntAt(*color, "g") / 255.0f,
                                    IntAt(*color, "b") / 255.0f, IntAt(*color, "a") / 255.0f));
    }
    return item;
}
}  // namespace

YouTubeRecommendItem::YouTubeRecommendItem(int id_, std::string_view text_, std::string_view url_, int type_)
    : id(id_), text(text_), url(url_), type(type_) {}

void YouTubeRecommendItem::SetColor(engine::Color c) {
    fontColor = c;
    // The flag tells a colour that was given from the default one.
    ifSetColor = true;
}

LoginDataModule::LoginDataModule() {
    LoadBuildLevels();
}

std::string LoginDataModule::GetName() {
    return std::string(DataNames::LoginDataModule);
}

void LoginDataModule::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_LOGO_REWARD, this);
    eventSystem.SubscribeEvent(LocalMessageType::CC_LEADERBOARD_REWARD_GET, this);
}

void LoginDataModule::HandleEvent(const EventObject& eventObject) {
    switch (static_cast<LocalMessageType>(eventObject.m_eventId)) {
        // Without a payload of this type the state stays as it was.
        case LocalMessageType::CC_REFRESH_LOGO_REWARD:
            if (auto status = eventObject.GetPayload<LeaderboardDataManager::LeaderboardRewardStatue>())
                state = static_cast<int>(*status);
            break;
        case LocalMessageType::CC_LEADERBOARD_REWARD_GET:
            // Collecting the reward sets the state directly; this event's payload is not read.
            state = static_cast<int>(LeaderboardDataManager::LeaderboardRewardStatue::Out_Time);
            break;
        default:
            break;
    }
}

void LoginDataModule::Get_Cloud_Hiden_LevelIds() {
    hidenLevIds = CloudUtils::Get_Cloud_Hiden_LevelIds();
}

std::vector<int> LoginDataModule::GetLevelNumbersByCondition(bool isShowHideList) {
    std::vector<int> levels;
    auto pool = Singleton<ViewModuleManager>::GetSingleton().GetViewPool();
    if (!pool) return levels;
    // Split on "," untrimmed, empty pieces kept: only an exact number hides.
    std::vector<std::string_view> hidden;
    // The pieces are views into hidenLevIds, so that text must not change while the loop runs.
    // "12, 13" hides 12 but not 13, whose piece begins with a space.
    if (!hidenLevIds.empty()) hidden = engine::text::Split(hidenLevIds, ',');
    const LanguageType language = Singleton<LanguageManager>::GetSingleton().GetCurrentLanguage();
    std::string trace;
    for (const auto& world : pool->m_worlds) {
        if (!world) continue;
        const std::string number = std::to_string(world->m_levelNumber);
        std::string reason;
        // The tests run in order and the first match supplies the reason: the remote list, then
        // the language, then the type. Normal as m_HideLanguage hides the level in no language.
        // Levels that pass keep the pool's order.
        if (std::find(hidden.begin(), hidden.end(), number) != hidden.end())
            reason = "hidden";
        else if (world->m_HideLanguage != LanguageType::Normal && world->m_HideLanguage == language)
            reason = "language";
        else if (world->m_levelType == LevelType::LEVEL_MAIN ||
                 (world->m_levelType == LevelType::LEVEL_HIDE_LIST && isShowHideList))
            levels.push_back(world->m_levelNumber);
        else
            reason = "type";
        // The reason serves the trace alone: listed level 12 and hidden level 13 appear as " 12
        // 13(hidden)".
        if (QvLog::LOG_BTN_NEXT_LEVEL) trace += " " + number + (reason.empty() ? "" : "(" + reason + ")");
    }
    if (QvLog::LOG_BTN_NEXT_LEVEL) Debuger::Log("GetLevelNumbersByCondition:" + trace);
    return levels;
}

void LoginDataModule::LoadBuildLevels() {
    // Stays alive until the function returns, so it spans all the writes of the loop.
    PlayerPrefences::Group together;
    for (int level : m_buildLevels()) SetIsPerfectForLevelNumber(level, true);
}

bool LoginDataModule::IsBuildLevel(int levelNumber) {
    // Kept in a local so that begin and end belong to the same vector, even if m_buildLevels()
    // builds a new one per call.
    const std::vector<int> built = m_buildLevels();
    return std::find(built.begin(), built.end(), levelNumber) != built.end();
}

void LoginDataModule::UpdateYouTubeRecommendList() {
    // Cleared first, so empty or unreadable remote text leaves no old entries. This also
    // invalidates the item pointers handed out by IfRecommendYouTubeInfo.
    youTubeRecommendList.clear();
    const std::string text = CloudUtils::Get_Cloud_For_YouTube_Recommend();
    if (text.empty()) return;
    const nlohmann::json document = engine::jsontext::Parse(text);
    try {
        // Parse marks bad text with a discarded value; throwing here sends it through the same
        // handler as a missing key.
        if (document.is_discarded()) throw std::runtime_error("not JSON");
        // Entries are added one at a time, so if the second of three is bad, the first stays and
        // the third is not read.
        for (const auto& element : document.at("recommendList"))
            youTubeRecommendList.push_back(ReadItem(element));
    } catch (const std::exception&) {
        Debuger::LogError(kJsonError);
    }
}

bool LoginDataModule::IfRecommendYouTubeInfo(int index, const YouTubeRecommendItem*& item) {
    // The index is matched against the element's id, not its position, and the first of two equal
    // ids wins. The pointer refers into the list and holds until the next update.
    for (const auto& candidate : youTubeRecommendList) {
        if (candidate.id == index) {
            item = &candidate;
            return true;
        }
    }
    // Written on a miss too, so the caller is not left with an earlier pointer.
    item = nullptr;
    return false;
}

}  // namespace game
