/*
 * Fills one row of a leaderboard and lets the player's own row open the name dialog. SetItemData
 * keeps the data, sets colours by rank and ownership, writes the numbers and ends in
 * ChangeUserName, which settles name, code and flag. ChangeUserName can also be called alone, as
 * the leaderboard client does through its adapter after a name change. The kept data is what
 * OnClick later consults.
 */
#include "screens/rewards/LeaderboardItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "framework/Singleton.h"
#include "numeric/NumberText.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/rewards/LeaderboardFlag.h"
#include "screens/rewards/RewardScreen.h"

// Registers the widget references by name with the engine; a widget added to the class needs its
// line here to be reached the same way.
ENGINE_COMPONENT(game::LeaderboardItem, "LeaderboardItem") {
    type.Field("m_FirstCorner", &game::LeaderboardItem::m_FirstCorner);
    type.Field("m_GlobalNum", &game::LeaderboardItem::m_GlobalNum);
    type.Field("m_CountryPic", &game::LeaderboardItem::m_CountryPic);
    type.Field("m_UserName", &game::LeaderboardItem::m_UserName);
    type.Field("m_CountryCode", &game::LeaderboardItem::m_CountryCode);
    type.Field("m_Crowns", &game::LeaderboardItem::m_Crowns);
    type.Field("m_Diamonds", &game::LeaderboardItem::m_Diamonds);
    type.Field("m_Score", &game::LeaderboardItem::m_Score);
    type.Field("m_bg", &game::LeaderboardItem::m_bg);
    type.Field("m_Rank_bg", &game::LeaderboardItem::m_Rank_bg);
    type.Field("m_Dot_Dot", &game::LeaderboardItem::m_Dot_Dot);
    type.Field("m_Xian", &game::LeaderboardItem::m_Xian);
}

namespace game {

namespace {
// Turns channels of 0 to 255 into the engine's 0 to 1, so 255 becomes 1 and an alpha of 200 about
// 0.78.
constexpr engine::Color Rgba(int r, int g, int b, int a) {
    return engine::Color(r / 255.f, g / 255.f, b / 255.f, a / 255.f);
}
constexpr engine::Color kHighlight = Rgba(255, 222, 3, 255);
constexpr engine::Color kPlain = Rgba(69, 96, 142, 255);
constexpr engine::Color kOwnBackground = Rgba(246, 167, 55, 255);
constexpr engine::Color kOwnRank = Rgba(236, 71, 71, 255);
constexpr engine::Color kOtherRank = Rgba(72, 93, 181, 255);
constexpr engine::Color kOtherBackground = Rgba(152, 187, 221, 200);
// These are the ranks from which the short forms start, not the divisors: "K" begins at 10000,
// although RankText divides by 1000.
constexpr int64_t kThousands = 10000, kMillions = 1000000;
constexpr int64_t kGapMarkerBelow = 3;

void Colour(const engine::Ref<ui::Label>& label, bool isChange) {
    if (label) label->color = isChange ? kHighlight : kPlain;
}
template <class W>
void Tint(const engine::Ref<W>& widget, engine::Color color) {
    if (widget) widget->color = color;
}
}  // namespace

// Four digits stay whole and longer ranks are shortened: 9999 gives "9999", 12340 gives "12.3K"
// and 2500000 gives "2.50M".
std::string LeaderboardItem::RankText(int64_t rank) {
    if (rank < kThousands) return std::to_string(rank);
    if (rank < kMillions) return NumberText::FormatPattern(static_cast<float>(rank) / 1000.0f, "0.0") + "K";
    return NumberText::FormatPattern(static_cast<float>(rank) / 1000000.0f, "0.00") + "M";
}

void LeaderboardItem::Awake() {
    engine::Behaviour::Awake();
    // Every row gets the handler, as ownership is not known yet at this point; OnClick tests it at
    // the tap.
    ui::Listener::Get(gameObject())->onClick = [this] { OnClick(); };
}

void LeaderboardItem::SetItemData(const LeaderboardItemData& item) {
    // Kept before the early return, so a row without the corner widget still knows whether it is
    // the player's own.
    m_Data = item;
    if (!m_FirstCorner) return;
    const bool first = item.global_num == 1;
    // The first place swaps its number and rank background for the corner badge and has its three
    // figures highlighted; the other ranks get just the number text.
    if (first) {
        RewardScreen::Show(m_Rank_bg, false);
        RewardScreen::Show(m_GlobalNum, false);
        RewardScreen::Show(m_FirstCorner, true);
        ChangeCrownsColor(true);
        ChangeDiammodsColor(true);
        ChangePassLevelColor(true);
    } else {
        RewardScreen::SetText(m_GlobalNum, RankText(item.global_num));
    }
    if (item.m_IsMy) {
        Tint(m_bg, kOwnBackground);
        // Skipped for the first place, whose rank background has just been hidden.
        if (!first) Tint(m_Rank_bg, kOwnRank);
        Tint(m_Xian, kOwnRank);
    } else {
        Tint(m_Rank_bg, kOtherRank);
        Tint(m_bg, kOtherBackground);
        RewardScreen::SetText(m_UserName, item.name);
        RewardScreen::SetText(m_CountryCode, item.pic);
        Tint(m_Xian, kOtherRank);
    }
    RewardScreen::SetText(m_Crowns, std::to_string(item.crowns_num));
    RewardScreen::SetText(m_Diamonds, std::to_string(item.diamonds_num));
    RewardScreen::SetText(m_Score, std::to_string(item.score_num));
    // The gap marker belongs to the player's own row from rank 4 on; at rank 3 or better, and on
    // other players' rows, it is hidden.
    RewardScreen::Show(m_Dot_Dot, item.m_IsMy && item.global_num > kGapMarkerBelow);
    // Has to come after the texts above: for the player's own row it is the step that writes name
    // and code, and it may hide the code label in favour of the flag.
    ChangeUserName(item.pic, item.name, item.m_IsMy);
}

void LeaderboardItem::ChangeCrownsColor(bool isChange) {
    Colour(m_Crowns, isChange);
}
void LeaderboardItem::ChangeDiammodsColor(bool isChange) {
    Colour(m_Diamonds, isChange);
}
void LeaderboardItem::ChangePassLevelColor(bool isChange) {
    Colour(m_Score, isChange);
}

// Leaves m_Data as it is, so a rename changes what the row shows but not the data it was filled
// from.
void LeaderboardItem::ChangeUserName(const std::string& country, const std::string& name, bool isMy) {
    const auto shown = LeaderboardFlag::Shown(country, name, isMy);
    RewardScreen::SetText(m_UserName, shown.name);
    RewardScreen::SetText(m_CountryCode, shown.code);
    // Comes after the code text is set, because a flag that loads hides that label.
    LeaderboardFlag::Show(m_CountryPic, m_CountryCode, country);
}

void LeaderboardItem::OnClick() {
    // Taps on other players' rows do nothing.
    if (m_Data.m_IsMy)
        Singleton<ViewModuleManager>::GetSingleton().OpenView(ViewsName::DialogChangeNameViewModule);
}

}  // namespace game
