// The level reward screen: the recommended level's gift by the gifts taken
// (fixed, then drawn in bands), granted when the screen opens; the tower
// floor's rewards laid out in steps of 180 by phase; the box's colour by
// floor, its shake and opening; event 76 on closing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "persistence/EncodeConfig.h"
#include "screens/catalogue/LevelRewardDataModule.h"
#include "screens/catalogue/LevelRewardViewModule.h"
#include "state/OpenLevelRewardMessage.h"
#include "state/PropUtil.h"
#include "tests/services/monetisation/MonetisationFixture.h"
#include "tests/support/Hooks.h"

namespace {

using game::LevelRewardDataModule;
using game::LevelRewardViewModule;
using game::PropUtil;
using Kind = LevelRewardDataModule::ERewardType;
using Tower = game::shared::ClimbingTowerDataModule;

// One data module and one screen serve the whole test, so fields such as mClosePath carry over
// from one opening to the next.
class LevelRewardTest : public test::MonetisationFixture {
protected:
    test::HookReset hookReset;
    void SetUp() override {
        MonetisationFixture::SetUp();
        std::vector<game::Language_languagetable> texts = TextRows();
        for (int id : {262, 330, 342}) {
            game::Language_languagetable text;
            text.id = id;
            text.chinesesimplified = "t" + std::to_string(id);
            texts.push_back(text);
        }
        PutRows(texts);
        auto items = ItemRows();
        for (int id : {PropUtil::ID_FUHUO, PropUtil::ID_SUPER_HEART, PropUtil::ID_LEVEL_FRAG,
                       PropUtil::ID_ROLE_FRAG, PropUtil::ID_WystraBall})
            items.push_back(ItemRow(id, "prop_" + std::to_string(id)));
        PutRows(items);
        game::Singleton<game::DataModuleManager>::GetSingleton().RegisterDataModule(data);
        views.RegisterViewModule(screen);
    }
    void TearDown() override { MonetisationFixture::TearDown(); }
    // Type 0 opens the screen for the recommended level's gift, type 1 for the tower, where the
    // floor counts. OpenView takes just a name, so type and floor travel in the message, which has
    // to be dispatched first.
    void Open(int type, int floor = 0) {
        test::EventLog::Bus().DispatchEvent(game::EventObject(
            game::LocalMessageType::CC_OPEN_LEVEL_REWARD_VIEW, game::OpenLevelRewardMessage(type, floor)));
        views.OpenView(screen->GetName());
    }
    // Takes the parents into account, so an object under a hidden branch counts as hidden. A name
    // that is not found also gives false.
    bool Shown(const std::string& name) {
        auto object = game::ViewTools::GetObjectOf(game::ViewTools::CollectAllGameObjects(screen->mGO), name);
        return object && object->activeInHierarchy();
    }
    // A missing object gives -1, which differs from the slots -180, 0 and 180 that the tower test
    // expects.
    float X(const std::string& name) {
        auto object = game::ViewTools::GetObjectOf(game::ViewTools::CollectAllGameObjects(screen->mGO), name);
        return object ? object->transform()->localPosition().x : -1;
    }

    std::shared_ptr<LevelRewardDataModule> data = std::make_shared<LevelRewardDataModule>();
    std::shared_ptr<LevelRewardViewModule> screen = std::make_shared<LevelRewardViewModule>();
};

TEST_F(LevelRewardTest, TheFirstGiftsAreFixedAndLaterOnesFallInTheDrawBands) {
    // Counts 0 and -1 give the same single super heart as count 3.
    const std::vector<std::pair<int, LevelRewardDataModule::Gift>> fixed = {
        {1, {Kind::heart, PropUtil::ID_FUHUO, 4}},
        {2, {Kind::shield, PropUtil::ID_SHIELD, 2}},
        {3, {Kind::superheart, PropUtil::ID_SUPER_HEART, 1}},
        {0, {Kind::superheart, PropUtil::ID_SUPER_HEART, 1}},
        {-1, {Kind::superheart, PropUtil::ID_SUPER_HEART, 1}},
    };
    for (const auto& [taken, gift] : fixed) {
        const auto got = LevelRewardDataModule::GiftOfCount(taken);
        EXPECT_EQ(got.kind, gift.kind) << taken;
        EXPECT_EQ(got.item, gift.item) << taken;
        EXPECT_EQ(got.count, gift.count) << taken;
    }
    // Each band is given by its first and last draw, both inclusive: 1 to 30, 31 to 60, 61 to 80,
    // 81 to 95 and 96 to 100. Out of 100 draws that is 30, 30, 20, 15 and 5.
    const std::vector<std::pair<int, Kind>> bands = {
        {1, Kind::ball},        {30, Kind::ball},       {31, Kind::frag},  {60, Kind::frag},
        {61, Kind::shield},     {80, Kind::shield},     {81, Kind::heart}, {95, Kind::heart},
        {96, Kind::superheart}, {100, Kind::superheart}};
    for (const auto& [draw, kind] : bands)
        EXPECT_EQ(LevelRewardDataModule::GiftOfDraw(draw).kind, kind) << draw;
    EXPECT_EQ(LevelRewardDataModule::GiftOfDraw(1).count, 5);
    // The kind frag does not say which of ID_LEVEL_FRAG and ID_ROLE_FRAG is given, so the item is
    // checked as well.
    EXPECT_EQ(LevelRewardDataModule::GiftOfDraw(31).item, PropUtil::ID_ROLE_FRAG);
}

TEST_F(LevelRewardTest, TheGiftIsGrantedWhenTheScreenOpensAndTheBoxOpensAfterItsShake) {
    // A stored count of 1 selects the fixed gift of four ID_FUHUO, hence the label x4. It must be
    // stored before Open, since the gift is granted there.
    game::EncodeConfig::SetConfigUnecode(game::EncodeConfig::Key::KEY_RECOMMEND_LEVEL_REWARD_NUM, "1");
    const int hearts = PropUtil::getPropCount(PropUtil::ID_FUHUO);
    Open(0);
    EXPECT_EQ(PropUtil::getPropCount(PropUtil::ID_FUHUO), hearts + 4);
    ASSERT_TRUE(screen->mSpriteShop && screen->mLabelNum);
    EXPECT_TRUE(Shown("sprite_shop"));
    EXPECT_EQ(screen->mSpriteShop->spriteName, "fuhuo");
    EXPECT_EQ(screen->mLabelNum->text(), "x4");
    EXPECT_FALSE(Shown("climb_tower_reward"));
    EXPECT_FALSE(Shown("bg_front"));

    Run(1.0);
    EXPECT_TRUE(Shown("btn_go")) << "after the light's tween";
    EXPECT_TRUE(Shown("label_guidence"));
    EXPECT_FALSE(Shown("bg_front"));
    // The total run time is now 3.0; at 1.0 the button was already there while bg_front was still
    // hidden.
    Run(2.0);
    EXPECT_TRUE(Shown("bg_front"));

    test::EventLog closed({game::LocalMessageType::CC_CLOSE_LEVEL_REWARD_VIEW});
    screen->OnClickClose(screen->mClose);
    EXPECT_EQ(closed.events, (std::vector<std::pair<int, int>>{
                                 test::EventLog::Entry(game::LocalMessageType::CC_CLOSE_LEVEL_REWARD_VIEW)}));
    EXPECT_FALSE(screen->mGO);
    EXPECT_EQ(PropUtil::getPropCount(PropUtil::ID_FUHUO), hearts + 4) << "granted once";
}

TEST_F(LevelRewardTest, TowerRewardsStandInStepsOf180ByPhase) {
    Tower::Reward half;
    half.shield = 2;
    Tower::Reward full;
    full.health = 3;
    full.heart = 1;
    full.shield = 4;
    // The first entry is the 50 percent reward and the second the 100 percent one; the phase
    // decides which of them is shown and granted.
    Tower::answers.RewardsSource = [&] { return std::vector<Tower::Reward>{half, full}; };

    Tower::answers.CurrentPhaseSource = [] { return Tower::EPhase::Reward_50; };
    const int shields = PropUtil::getPropCount(PropUtil::ID_SHIELD);
    Open(1, 3);
    EXPECT_TRUE(Shown("percent50"));
    EXPECT_FALSE(Shown("percent100"));
    // Slots go to the rewards present, not to fixed kinds: a lone shield takes the first slot at
    // -180, while after health and heart it stands third, at -180 + 2 * 180 = 180.
    EXPECT_EQ(X("sprite_shield_50"), -180);
    EXPECT_EQ(PropUtil::getPropCount(PropUtil::ID_SHIELD), shields + 2);
    EXPECT_EQ(screen->mClosePath, "Icon/blue_box_close");
    Run(3.0);
    EXPECT_EQ(screen->mOpenPath, "Icon/blue_box_open");
    EXPECT_TRUE(Shown("btn_go"));
    screen->OnClickClose(screen->mClose);

    Tower::answers.CurrentPhaseSource = [] { return Tower::EPhase::Reward_Double; };
    Open(1, 6);
    EXPECT_TRUE(Shown("percent50"));
    EXPECT_TRUE(Shown("percent100"));
    EXPECT_EQ(X("sprite_health_100"), -180);
    // The trailing space is part of the name looked up; the result is a real 0, not the -1 of a
    // missing object.
    EXPECT_EQ(X("sprite_heart_100 "), 0);
    EXPECT_EQ(X("sprite_shield_100"), 180);
    // The first opening added half's 2; this one, under Reward_Double, adds both entries, 2 + 4,
    // so the total rises by 8.
    EXPECT_EQ(PropUtil::getPropCount(PropUtil::ID_SHIELD), shields + 2 + 2 + 4);
    EXPECT_EQ(screen->mClosePath, "Icon/red_box_close");
    screen->OnClickClose(screen->mClose);

    Tower::answers.CurrentPhaseSource = [] { return Tower::EPhase::Reward_100; };
    Open(1, 9);
    EXPECT_FALSE(Shown("percent50"));
    EXPECT_TRUE(Shown("percent100"));
    // With the 50 percent block hidden, the 100 percent block moves into its place.
    EXPECT_EQ(screen->mPercent100->transform()->localPosition(),
              screen->mPercent50->transform()->localPosition());
    // The same screen object was last opened for floor 6, so the red path is still set; this check
    // depends on the order of the openings.
    EXPECT_EQ(screen->mClosePath, "Icon/red_box_close") << "a floor outside 1 to 6 keeps the last box";
}

}  // namespace
