#pragma once
// One row of a level's leaderboard: a component on the row template
// "Prefab/UI/SingleLeaderboardItem", whose widget references the template
// sets. It shows the rank (a badge for first place, "50000+" past 50000),
// name, country flag, best percent, diamonds, crowns and best streak (shown
// up to 999), each value highlighted when it reaches full marks.

#include "engine/core/Behaviour.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "services/online/LeaderboardItems.h"

namespace game {

class SingleLeaderboardItem : public engine::Behaviour, public shared::SingleLeaderboardItem {
public:
    static constexpr const char* kTemplate = "Prefab/UI/SingleLeaderboardItem";
    static constexpr int kShownRankCap = 50000;
    static constexpr int kShownStreakCap = 999;

    engine::Ref<ui::Sprite> m_FirstCorner;
    engine::Ref<ui::Label> m_GlobalNum;
    engine::Ref<ui::TextureWidget> m_CountryPic;
    engine::Ref<ui::Label> m_UserName, m_CountryCode;
    engine::Ref<ui::Label> m_Crowns, m_Diamonds, m_Score, m_Continuity;
    engine::Ref<ui::Sprite> m_Rank_bg;
    engine::Ref<ui::Label> m_Dot_Dot;
    SingleLeaderboardItemData m_Data;
    // The level whose full marks (crowns and diamonds of its level-table
    // row) the values are compared with: the level the board shows.
    int m_BoardLevel = 0;

    void SetItemData(const SingleLeaderboardItemData& item);
    void ChangeCrownsColor(bool isChange);
    void ChangeDiammodsColor(bool isChange);
    void ChangePassLevelColor(bool isChange);
    void ChangeContinuityLevelColor(bool isChange);
    // The own row shows the stored name and country code when set; the flag
    // follows the code shown.
    void ChangeUserName(const std::string& country, const std::string& name, bool isMy);
    void ShowDotDot(bool isShow);

    // The rank as shown: the number, or "50000+" past 50000.
    static std::string RankText(int64_t rank);
};

}  // namespace game
