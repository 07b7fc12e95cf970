#pragma once
// The main menu's data module, registered as "LoginDataModule": which levels
// the strip shows and in what order, the per-level data flags (the shared
// half, state/LoginDataModuleShared.h, answers them for the libraries below), the
// built-in levels, the home page's leaderboard-reward status and the
// music-video recommendations of the world cards.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector.h"
#include "screen_registry/DataModule.h"
#include "state/LoginDataModuleShared.h"

namespace game {

// One music-video recommendation of a world card.
struct YouTubeRecommendItem {
    int id = 0;  // the level number of the card
    std::string text;
    std::string url;
    int type = 1;  // kept as the remote list gives it
    engine::Color fontColor = engine::Color::white();
    bool ifSetColor = false;  // fontColor came from the remote list

    YouTubeRecommendItem() = default;
    // An empty text or url keeps the empty default.
    YouTubeRecommendItem(int id, std::string_view text, std::string_view url, int type);
    void SetColor(engine::Color c);
};

class LoginDataModule : public DataModule, public shared::LoginDataModule {
public:
    // The last leaderboard-reward status (LeaderboardDataManager::
    // LeaderboardRewardStatue); Error (3) until an event says otherwise.
    int state = 3;
    // The remote list of level numbers to hide, decimal numbers joined by ",".
    static inline std::string hidenLevIds;
    static inline std::vector<YouTubeRecommendItem> youTubeRecommendList;

    // Writes the data flag of every built-in level, at every start.
    LoginDataModule();

    std::string GetName() override;
    // Events 92 (CC_REFRESH_LOGO_REWARD) and 93 (CC_LEADERBOARD_REWARD_GET).
    void SubscribeEvents(EventSystem& eventSystem) override;
    void HandleEvent(const EventObject& eventObject) override;

    // Copies the remote hidden-id text; the launcher calls it once at start,
    // before the world list is built.
    static void Get_Cloud_Hiden_LevelIds();
    // The shown levels, in world-list order: not hidden by the remote list
    // or the current language, the main levels and, with isShowHideList, the
    // hide-list levels; never the reward levels. Rebuilt on every call.
    static std::vector<int> GetLevelNumbersByCondition(bool isShowHideList);

    // Writes the data flag of every built-in level.
    void LoadBuildLevels();
    // The level ships with the app (it is in m_buildLevels).
    static bool IsBuildLevel(int levelNumber);

    // Rebuilds the recommendations from the remote JSON; a broken element
    // ends the walk, the items before it stay.
    static void UpdateYouTubeRecommendList();
    // The first recommendation of the level, or null.
    static bool IfRecommendYouTubeInfo(int index, const YouTubeRecommendItem*& item);
};

}  // namespace game
