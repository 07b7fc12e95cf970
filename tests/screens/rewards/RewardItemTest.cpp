/*
 * Checks how a reward item shows its data: the atlas, tint and mark chosen by the id, the sprite
 * name, the count label and the first place's background. Each test works on a copy of the game's
 * own template and gives it separate atlases, so that comparing assets tells which one was chosen.
 * SetItemData does the work for the data, and SetBgColor is a separate call.
 */
#include "screens/rewards/RewardItem.h"

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TreeBuilder.h"

namespace {

using game::RewardData;
using game::RewardItem;

class RewardItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto copy = engine::Instantiate(engine::Resources::Load<engine::Template>(RewardItem::kTemplate));
        ASSERT_TRUE(copy);
        item = copy->GetComponent<RewardItem>();
        ASSERT_TRUE(item);
        item->ShopAtlas = engine::MakeAsset<ui::Atlas>();
        item->RoleAtlas = engine::MakeAsset<ui::Atlas>();
        item->LeaderboardAtlas = engine::MakeAsset<ui::Atlas>();
        item->GameAtlas = engine::MakeAsset<ui::Atlas>();
        templateAtlas = engine::MakeAsset<ui::Atlas>();
    }

    engine::test::TreeBuilder tree;
    engine::Ref<RewardItem> item;
    engine::Asset<ui::Atlas> templateAtlas;
};

TEST_F(RewardItemTest, TheAtlasTintAndMarkFollowTheItemId) {
    const engine::Color white = engine::Color::white();
    const engine::Color tint = *engine::Color::FromHex("28C3CAFF");
    struct Case {
        int id;
        // A pointer to member, because the atlases are made anew in SetUp and the table can only
        // name the field.
        engine::Asset<ui::Atlas> RewardItem::*atlas;  // null: the template's
        bool tinted, mark;
    } cases[] = {
        {1, &RewardItem::ShopAtlas, false, false},
        {2, &RewardItem::ShopAtlas, false, true},
        {6, &RewardItem::GameAtlas, false, false},
        {99, &RewardItem::ShopAtlas, false, false},
        {100, nullptr, false, false},
        {101, &RewardItem::RoleAtlas, false, false},
        {999, &RewardItem::RoleAtlas, false, false},
        {1000, nullptr, false, false},
        {1014, &RewardItem::LeaderboardAtlas, true, false},
        {100000, &RewardItem::GameAtlas, false, false},
    };
    for (const Case& c : cases) {
        // One item serves all the cases, so icon and mark go back to a known state first. Without
        // this, id 1000, which leaves the atlas alone, would still show the role atlas of 999.
        item->m_RewardIcon->atlas = templateAtlas;
        item->m_RewardIcon->color = white;
        item->m_RewardIconUn->gameObject()->SetActive(false);
        // The id picks the atlas by range, with exceptions: up to 99 the shop, though 6 takes the
        // game atlas, and 101 to 999 the roles. 100 and 1000 belong to neither range. The sprite
        // name is set even where the atlas is not.
        item->SetItemData(RewardData{c.id, 3, "s" + std::to_string(c.id)});
        const auto expected = c.atlas ? (*item).*(c.atlas) : templateAtlas;
        EXPECT_TRUE(item->m_RewardIcon->atlas == expected) << c.id;
        EXPECT_EQ(item->m_RewardIcon->spriteName, "s" + std::to_string(c.id)) << c.id;
        EXPECT_EQ(item->m_RewardIcon->color, c.tinted ? tint : white) << c.id;
        EXPECT_EQ(item->m_RewardIconUn->gameObject()->activeSelf(), c.mark) << c.id;
    }
}

TEST_F(RewardItemTest, TheCountAndTheFirstPlaceBackground) {
    item->SetItemData(RewardData{1, 999, "ball_1"});
    EXPECT_TRUE(item->m_RewardLabel->gameObject()->activeSelf());
    EXPECT_EQ(item->m_RewardLabel->text(), "X999");
    // Reuses the item whose label was just shown, so a count of 0 has to hide it.
    item->SetItemData(RewardData{1, 0, "ball_1"});
    EXPECT_FALSE(item->m_RewardLabel->gameObject()->activeSelf());

    item->SetBgColor();
    EXPECT_EQ(item->mBg->color, *engine::Color::FromHex("8E5402FF"));
}

}  // namespace
