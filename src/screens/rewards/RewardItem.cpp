/*
 * Turns one reward into an icon on screen. Create loads the template, copies it under the holder,
 * fills the copy through SetItemData, recolours the background for first place and has the
 * holder's grid lay itself out again. The atlas follows from the item id alone while the sprite
 * name comes from the reward, so the two must belong together in the reward data.
 */
#include "screens/rewards/RewardItem.h"

#include "engine/assets/Template.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Grid.h"
#include "framework/Debuger.h"
#include "framework/TextFormat.h"
#include "repository/ResourcesManager.h"

ENGINE_COMPONENT(game::RewardItem, "RewardItem") {
    type.Field("m_RewardIcon", &game::RewardItem::m_RewardIcon);
    type.Field("m_RewardIconUn", &game::RewardItem::m_RewardIconUn);
    type.Field("m_RewardLabel", &game::RewardItem::m_RewardLabel);
    type.Field("ShopAtlas", &game::RewardItem::ShopAtlas);
    type.Field("RoleAtlas", &game::RewardItem::RoleAtlas);
    type.Field("LeaderboardAtlas", &game::RewardItem::LeaderboardAtlas);
    type.Field("mBg", &game::RewardItem::mBg);
    type.Field("GameAtlas", &game::RewardItem::GameAtlas);
    type.Field("mColor", &game::RewardItem::mColor);
    type.Field("mBgColor", &game::RewardItem::mBgColor);
}

namespace game {

namespace {
// A string that does not parse is logged and the fallback returned; both callers pass the sprite's
// present colour, which then stays.
engine::Color HexColor(const std::string& hex, engine::Color fallback) {
    if (auto color = engine::Color::FromHex(hex)) return *color;
    Debuger::LogError("RewardItem: not a colour: " + hex);
    return fallback;
}
}  // namespace

void RewardItem::SetItemData(const RewardData& data) {
    if (m_RewardLabel) {
        if (data.num == 0) {
            m_RewardLabel->gameObject()->SetActive(false);
        } else {
            m_RewardLabel->gameObject()->SetActive(true);
            m_RewardLabel->SetText(TextFormat::Format("X{0}", {std::to_string(data.num)}));
        }
    }
    // Checked after the label, so an item without an icon sprite still shows its count.
    if (!m_RewardIcon) {
        Debuger::LogError("RewardItem: no icon sprite");
        return;
    }
    const int id = data.prop_Id;
    // Id 111 lands here; 1014 goes to the leaderboard branch below, which sets sprite and tint
    // itself and returns early.
    if (id >= 101 && id <= 999) m_RewardIcon->atlas = RoleAtlas;
    if (id >= 1001) {
        if (id == 100000) {
            m_RewardIcon->atlas = GameAtlas;
        } else {
            m_RewardIcon->atlas = LeaderboardAtlas;
            m_RewardIcon->spriteName = data.spriteName;
            m_RewardIcon->color = HexColor(mColor, m_RewardIcon->color);
            return;
        }
    }
    if (id <= 99) {
        m_RewardIcon->atlas = ShopAtlas;
        // Overrides the shop atlas set just above, so the order of the two lines matters.
        if (id == 6) m_RewardIcon->atlas = GameAtlas;
        if (id == 2 && m_RewardIconUn) m_RewardIconUn->gameObject()->SetActive(true);
    }
    m_RewardIcon->spriteName = data.spriteName;
}

void RewardItem::SetBgColor() {
    if (mBg) mBg->color = HexColor(mBgColor, mBg->color);
}

engine::Ref<RewardItem> RewardItem::Create(const engine::Ref<engine::GameObject>& holder,
                                           const RewardData& data, bool firstPlace) {
    auto source = ResourcesManager::Load<engine::Template>(kTemplate);
    if (!source || !holder) {
        // With both missing, the message names the template.
        Debuger::LogError(std::string("RewardItem: no ") + (source ? "holder" : kTemplate) +
                          " for a reward icon");
        return {};
    }
    auto copy = engine::Instantiate(source, holder->transform());
    // Set after parenting, so the copy's local scale is 1 whatever the template carried.
    copy->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    auto item = copy->GetComponent<RewardItem>();
    if (item) {
        item->SetItemData(data);
        if (firstPlace) item->SetBgColor();
    } else {
        Debuger::LogError(std::string("RewardItem: the template ") + kTemplate + " carries no RewardItem");
    }
    // Run once the copy is a child, so that the new layout can take it in.
    if (auto grid = holder->GetComponent<ui::Grid>()) grid->Reposition();
    return item;
}

}  // namespace game
