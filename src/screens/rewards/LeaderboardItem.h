#pragma once
// One row of the global leaderboard: a component on the row template
// "Prefab/UI/LeaderboardItem", whose widget references the template sets.
// It shows the rank (a badge for first place; "12.3K" and "1.13M" forms for
// large ranks), name, country flag and the player's totals over all levels;
// the player's own row takes its own colours, and a tap on it opens the
// rename dialog.

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "services/online/LeaderboardItems.h"

namespace game {

class LeaderboardItem : public engine::Behaviour, public shared::LeaderboardItem {
public:
    static constexpr const char* kTemplate = "Prefab/UI/LeaderboardItem";

    engine::Ref<ui::Sprite> m_FirstCorner;
    engine::Ref<ui::Label> m_GlobalNum;
    engine::Ref<ui::TextureWidget> m_CountryPic;
    engine::Ref<ui::Label> m_UserName, m_CountryCode;
    engine::Ref<ui::Label> m_Crowns, m_Diamonds, m_Score;
    engine::Ref<ui::Sprite> m_bg, m_Rank_bg;
    engine::Ref<ui::Label> m_Dot_Dot;
    engine::Ref<ui::Sprite> m_Xian;
    LeaderboardItemData m_Data;

    void Awake() override;
    void SetItemData(const LeaderboardItemData& item);
    void ChangeCrownsColor(bool isChange);
    void ChangeDiammodsColor(bool isChange);
    void ChangePassLevelColor(bool isChange);
    // The own row shows the stored name and country code when set; the flag
    // follows the country passed in, on the own row too.
    void ChangeUserName(const std::string& country, const std::string& name, bool isMy);
    // The own row opens the rename dialog; other rows do nothing.
    void OnClick();

    // The rank as shown: up to 9999 the number; then thousands as "0.0" and
    // "K", from a million millions as "0.00" and "M", divided as 32-bit
    // floats with halves rounded away from zero (10250 is "10.3K").
    static std::string RankText(int64_t rank);
};

}  // namespace game
