#pragma once
// The global leaderboard: the players of the online service's global board
// in its order with their totals over all levels, the player's own row
// marked, a refresh at most every 10 s, help, and a share of the board's
// picture with three of its rows. Nothing in the game opens it (the menu's
// leaderboard tab shows a notice, and its board request sends nothing); the
// screen works once rows reach it through the leaderboard client. Built from
// "Prefab/UI/LeaderboardUI" at each opening and destroyed at closing.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "screen_registry/ViewModule.h"
#include "screens/rewards/LeaderboardItem.h"
#include "services/online/LeaderboardDataManager.h"

namespace game {

class LeaderboardViewModule : public ViewModule, public ILanguage {
public:
    using Rows = std::vector<shared::LeaderboardItem::LeaderboardItemData>;
    static constexpr const char* kTemplate = "LeaderboardUI";
    static constexpr int64_t kRefreshTicks = 10LL * 10000000;  // 10 s in 100 ns ticks

    std::string GetName() override { return "LeaderboardViewModule"; }
    void SubscribeEvents(EventSystem& eventSystem) override;
    void HandleEvent(const EventObject& eventObject) override;
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    // Texts 191 and 192; nothing before the root exists.
    void OnLanguageChange() override;

    // The rows in order from y = 340 down, 140 apart, 180 above an own row
    // that is not first; then the rows at or above the own row coloured by
    // comparison with it.
    void addItem(const Rows& lists);
    void RefreshMyData();
    // Offline: dialog 46; within 10 s of the last refresh: dialog 200;
    // otherwise the overlay and the request.
    void OnClickRefresh();
    void OnClickQuestion();
    // Captures the screen through the share screen, then hands the picture
    // and three rows to the phone's "clickShareBtn".
    void OnClickShare();
    void OnShareCaptured();
    // The share text: the own id and the shown texts of rows 0, the own and
    // the last after it (0, 1, 2 when the own row is first), of those that
    // exist; "" without an own row.
    std::string ShareJson() const;

    engine::Ref<engine::GameObject> m_gameobject;
    engine::Ref<ui::Label> m_MyLeaderboard, my_crown_num, my_diamonds_num, my_score_num, Label_global;
    engine::Ref<ui::ScrollView> m_ScrollView;
    engine::Ref<engine::GameObject> m_Share;
    LeaderboardDataManager* m_LeaderboardDataManager = nullptr;
    int64_t m_Time = 0;  // ticks of the last accepted refresh; 0 is the zero date
    bool m_IsIphonex = false;
    std::vector<engine::Ref<LeaderboardItem>> m_AllItem;
    engine::Ref<LeaderboardItem> m_MyItem;
    int m_MyItemIndex = -1;
};

}  // namespace game
