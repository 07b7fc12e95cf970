#pragma once
// One level's leaderboard: the players of the level ranked by the online
// service, with the player's own values, and for the reward level the
// ranking period's block (its end date, a countdown while it runs, and a
// button that shows the reward list or, once it ended, claims the reward).
// The main menu opens it for the level of its current card; the rows come
// from LeaderboardDataManager while it is open, the period state from event
// 92 and from the menu's data module. Built from
// "Prefab/UI/SingleLeaderboardUI" at each opening and destroyed at closing.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "screen_registry/ViewModule.h"
#include "screens/rewards/SingleLeaderboardItem.h"
#include "services/online/LeaderboardDataManager.h"

namespace game {

class RewardDataModule;

class SingleLeaderboardViewModule : public ViewModule, public ILanguage {
public:
    using Statue = LeaderboardDataManager::LeaderboardRewardStatue;
    using Rows = std::vector<shared::SingleLeaderboardItem::SingleLeaderboardItemData>;
    static constexpr const char* kTemplate = "SingleLeaderboardUI";

    std::string GetName() override { return "SingleLeaderboardViewModule"; }
    void SubscribeEvents(EventSystem& eventSystem) override;
    // 93: Out_Time while open; 92: the payload's state while open; 0: texts.
    void HandleEvent(const EventObject& eventObject) override;
    engine::Ref<engine::GameObject> OnCreate() override;
    // A level without a board of its own closes the screen and the overlay.
    void OnOpen() override;
    void OnClose() override;
    // The level's name (text level + 10000) and text 230.
    void OnLanguageChange() override;

    void RefreshMyData();
    void ChangeMyData(const std::string& countryCode, const std::string& name);
    void SetMyRanking(const std::string& ranking);
    void RefershView(Statue state);
    // The rows in order under the list the last view refresh chose: each 140
    // below the one before, the sixth 180 with its gap marker when its rank
    // is not 6. Then the own panel, and the full-marks dialog once.
    void addItem(const Rows& lists);
    engine::Routine Timing(float t);
    // The countdown's text for a time left in milliseconds.
    static std::string TimeLeftText(int64_t milliseconds);

    void OnClickClose();
    void OnClickMyItem();
    void OnClickQuestion();
    void OnClickSeeReward();
    void OnClickReward();

    engine::Ref<engine::GameObject> m_gameobject;
    engine::Ref<ui::Label> Label_leaderboard_my, Label_leaderboard_my_extend;
    engine::Ref<ui::TextureWidget> my_pic;
    engine::Ref<ui::Label> ranking, name, Label_country_code, rewardBtnLabel;
    engine::Ref<ui::Label> crown_number, diamond_number, scroe_number, continuity_number;
    engine::Ref<engine::GameObject> MyItem, scrollViewPlain, scrollViewNew, reward, rewardBtn;
    engine::Ref<ui::Label> Label_des, Label_time, label_activity;
    int m_ComeInGameLevel = 1;
    RewardDataModule* mRewardData = nullptr;
    LeaderboardDataManager* m_LeaderboardDataManager = nullptr;
    engine::Ref<engine::GameObject> scrollView;
    std::vector<engine::Ref<SingleLeaderboardItem>> m_AllItem;
    engine::Ref<SingleLeaderboardItem> m_MyItem;
    int m_MyItemIndex = -1;
};

}  // namespace game
