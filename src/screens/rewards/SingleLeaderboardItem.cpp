/*
 * Fills one leaderboard row from the data it is given. SetItemData keeps a copy of the data,
 * chooses between the first-place badge and a rank number, highlights the values that reach full
 * marks, writes the texts and last lets ChangeUserName settle the name, code and flag. The level
 * of the board has to be set before that call, because the crown and diamond marks are looked up
 * by it. SetItemData turns highlights on and never off, which suits rows built afresh for each
 * list.
 */
#include "screens/rewards/SingleLeaderboardItem.h"

#include <algorithm>

#include "config/LocalModelManager.h"
#include "engine/core/ComponentRegistry.h"
#include "framework/Singleton.h"
#include "screens/rewards/LeaderboardFlag.h"
#include "screens/rewards/RewardScreen.h"

ENGINE_COMPONENT(game::SingleLeaderboardItem, "SingleLeaderboardItem") {
    type.Field("m_FirstCorner", &game::SingleLeaderboardItem::m_FirstCorner);
    type.Field("m_GlobalNum", &game::SingleLeaderboardItem::m_GlobalNum);
    type.Field("m_CountryPic", &game::SingleLeaderboardItem::m_CountryPic);
    type.Field("m_UserName", &game::SingleLeaderboardItem::m_UserName);
    type.Field("m_CountryCode", &game::SingleLeaderboardItem::m_CountryCode);
    type.Field("m_Crowns", &game::SingleLeaderboardItem::m_Crowns);
    type.Field("m_Diamonds", &game::SingleLeaderboardItem::m_Diamonds);
    type.Field("m_Score", &game::SingleLeaderboardItem::m_Score);
    type.Field("m_Continuity", &game::SingleLeaderboardItem::m_Continuity);
    type.Field("m_Rank_bg", &game::SingleLeaderboardItem::m_Rank_bg);
    type.Field("m_Dot_Dot", &game::SingleLeaderboardItem::m_Dot_Dot);
}

namespace game {

namespace {
constexpr engine::Color kHighlight(255 / 255.f, 222 / 255.f, 3 / 255.f, 1);
constexpr engine::Color kPlain(0, 0, 0, 1);

void Colour(const engine::Ref<ui::Label>& label, bool isChange) {
    if (label) label->color = isChange ? kHighlight : kPlain;
}
}  // namespace

// The cap itself still prints in full: 50000 gives "50000", and 50001 is the first rank to give
// "50000+".
std::string SingleLeaderboardItem::RankText(int64_t rank) {
    return rank > kShownRankCap ? std::to_string(kShownRankCap) + "+" : std::to_string(rank);
}

void SingleLeaderboardItem::SetItemData(const SingleLeaderboardItemData& item) {
    // Stored before the widget check, because the screen reads m_Data of the player's own row
    // afterwards for its full-marks test.
    m_Data = item;
    if (!m_FirstCorner) return;
    if (item.global_num == 1) {
        RewardScreen::Show(m_Rank_bg, false);
        RewardScreen::Show(m_GlobalNum, false);
        RewardScreen::Show(m_FirstCorner, true);
    } else {
        RewardScreen::SetText(m_GlobalNum, RankText(item.global_num));
    }
    // The row may be null for an unknown level; crowns and diamonds then stay unhighlighted, while
    // the streak (from 1) and the percent (from 100) need no table row.
    const auto* row =
        Singleton<LocalModelManager>::GetSingleton().GetLevels_levelTableModelInstance().GetElementById(
            m_BoardLevel);
    if (item.continuity_num >= 1) ChangeContinuityLevelColor(true);
    if (row && item.crowns_num >= row->crowns) ChangeCrownsColor(true);
    if (row && item.diamonds_num >= row->diamonds) ChangeDiammodsColor(true);
    if (item.score_num >= 100) ChangePassLevelColor(true);
    RewardScreen::SetText(m_UserName, item.name);
    RewardScreen::SetText(m_CountryCode, item.pic);
    RewardScreen::SetText(m_Crowns, std::to_string(item.crowns_num));
    RewardScreen::SetText(m_Diamonds, std::to_string(item.diamonds_num));
    RewardScreen::SetText(m_Score, std::to_string(item.score_num) + "%");
    RewardScreen::SetText(m_Continuity, std::to_string(std::min(item.continuity_num, kShownStreakCap)));
    // Has to follow the plain name and code texts above, since it overwrites both with what
    // LeaderboardFlag decides to show.
    ChangeUserName(item.pic, item.name, item.m_IsMy);
}

void SingleLeaderboardItem::ChangeCrownsColor(bool isChange) {
    Colour(m_Crowns, isChange);
}
void SingleLeaderboardItem::ChangeDiammodsColor(bool isChange) {
    Colour(m_Diamonds, isChange);
}
void SingleLeaderboardItem::ChangePassLevelColor(bool isChange) {
    Colour(m_Score, isChange);
}
void SingleLeaderboardItem::ChangeContinuityLevelColor(bool isChange) {
    Colour(m_Continuity, isChange);
}

void SingleLeaderboardItem::ChangeUserName(const std::string& country, const std::string& name, bool isMy) {
    const auto shown = LeaderboardFlag::Shown(country, name, isMy);
    RewardScreen::SetText(m_UserName, shown.name);
    RewardScreen::SetText(m_CountryCode, shown.code);
    // Uses the code just shown rather than the incoming one, so that flag and text agree.
    LeaderboardFlag::Show(m_CountryPic, m_CountryCode, shown.code);
}

void SingleLeaderboardItem::ShowDotDot(bool isShow) {
    RewardScreen::Show(m_Dot_Dot, isShow);
}

}  // namespace game
