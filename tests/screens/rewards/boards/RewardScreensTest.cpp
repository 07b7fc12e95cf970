// The reward list and the reward-received pop-up: their texts, sections and
// icons, and the claim's order.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "screens/rewards/ReceiveRewardViewModule.h"
#include "screens/rewards/RewardItem.h"
#include "screens/rewards/RewardViewModule.h"
#include "state/RedeemPresentViewModuleShared.h"
#include "tests/screens/rewards/boards/BoardsFixture.h"

namespace {

using boards_test::Key;
using game::RewardItem;

// Stores the end of the period and the deadline and registers both screens without opening them,
// so a test can set the final rank first.
class RewardScreensTest : public boards_test::BoardsFixture {
protected:
    void SetUp() override {
        BoardsFixture::SetUp();
        // The dates are shown as month and day without leading zeros, here 6/15 and 6/22.
        Store(Key::KEY_ENDTIME, std::to_string(Ms(2024, 6, 15)));
        Store(Key::KEY_DEADLINE, std::to_string(Ms(2024, 6, 22)));
        views.RegisterViewModule(list);
        views.RegisterViewModule(received);
    }
    // The icons under a holder: (item id, count, first-place background).
    static std::vector<std::tuple<std::string, std::string, bool>> Icons(
        const engine::Ref<engine::GameObject>& holder) {
        std::vector<std::tuple<std::string, std::string, bool>> icons;
        // A missing holder gives an empty list, so the comparison fails with a readable difference
        // instead of a crash.
        if (!holder) return icons;
        // This background marks the first-place icons; the third value of each tuple tells whether
        // the icon has it.
        const auto brown = *engine::Color::FromHex("8E5402FF");
        for (const auto& item : holder->GetComponentsInChildren<RewardItem>(true))
            icons.emplace_back(item->m_RewardIcon->spriteName, item->m_RewardLabel->text(),
                               item->mBg->color == brown);
        return icons;
    }

    std::shared_ptr<game::RewardViewModule> list = std::make_shared<game::RewardViewModule>();
    std::shared_ptr<game::ReceiveRewardViewModule> received =
        std::make_shared<game::ReceiveRewardViewModule>();
};

TEST_F(RewardScreensTest, TheListShowsEverySectionAndThePeriodDates) {
    views.OpenView(list->GetName());
    EXPECT_EQ(list->Label_Reward_Title->text(), "t448");
    EXPECT_EQ(list->Label_Reward_Des->text(), "end 6/15");
    EXPECT_EQ(list->Label_Reward_Des_Two->text(), "deadline 6/22");
    EXPECT_EQ(list->Label_Reward_Botton->text(), "bottom 6/15");
    using Icon = std::tuple<std::string, std::string, bool>;
    // The top section, rank 1: all four icons have the first-place background. In the last
    // section, checked next, none has.
    EXPECT_EQ(Icons(list->m_RewardAry[0]), (std::vector<Icon>{{"WystraBall", "X1", true},
                                                              {"ball_1", "X999", true},
                                                              {"super_heart", "X199", true},
                                                              {"shield_1", "X199", true}}));
    EXPECT_EQ(Icons(list->m_RewardAry[5]), (std::vector<Icon>{{"ball_1", "X19", false},
                                                              {"shield_1", "X3", false},
                                                              {"fuhuo", "X4", false},
                                                              {"frag_icon", "X9", false}}));
    // Covers the sections between the two that are spelled out: each holds four icons.
    for (const auto& holder : list->m_RewardAry) EXPECT_EQ(Icons(holder).size(), 4u);
    // Each section's ranks beside its rewards.
    const char* ranks[] = {"1", "2~5", "6~100", "101~1000", "1001~10000", "10001+"};
    for (size_t i = 0; i < std::size(ranks); ++i) {
        // The rank label is not under the holder but beside it, so the search starts from the
        // holder's parent.
        auto rank = list->m_RewardAry[i]->transform()->parent()->Find("Label_rank");
        ASSERT_TRUE(rank) << i;
        EXPECT_EQ(rank->gameObject()->GetComponent<ui::Label>()->text(), ranks[i]);
    }

    // Each opening builds afresh.
    views.CloseView(list->GetName());
    tree.Frames(1);
    views.OpenView(list->GetName());
    EXPECT_EQ(Icons(list->m_RewardAry[2]).size(), 4u);
}

// The shown number is capped: 123456 reads "50000+", and a missing rank is treated the same way,
// with the last section's rewards. A stored "0" is shown as it is, with the label "1~1" and
// without first-place looks. Rank 1 hides the section label.
TEST_F(RewardScreensTest, TheReceivedPopUpShowsTheFinalRanksSection) {
    struct Case {
        const char* stored;  // null: nothing stored
        const char* shown;
        const char* section;  // "" hides the label
        const char* firstSprite;
        bool first;
    } cases[] = {
        {"1", "1", "", "WystraBall", true},
        {"3", "3", "2~5", "WystraBall", false},
        {"123456", "50000+", "10001+", "ball_1", false},
        {"0", "0", "1~1", "WystraBall", false},
        {nullptr, "50000+", "10001+", "ball_1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "none");
        // Settings outlast a round, so the rank of the previous case is removed first. Without
        // this the last case, which stores nothing, would read the "0" before it.
        engine::PlayerPrefs::DeleteKey(game::EncodeConfig::KeyName(Key::KEY_NEW_LEVEL_RANK_ACTIVITY_END));
        if (c.stored) Store(Key::KEY_NEW_LEVEL_RANK_ACTIVITY_END, c.stored);
        Store(Key::KEY_ENDTIME, std::to_string(Ms(2024, 6, 15)));
        views.OpenView(received->GetName());
        EXPECT_EQ(received->Label_Num->text(), c.shown);
        // Tests the first character: an empty section text means that the label must be hidden.
        EXPECT_EQ(received->Label_ranking->gameObject()->activeSelf(), *c.section != 0);
        if (*c.section) {
            EXPECT_EQ(received->Label_ranking->text(), c.section);
        }
        // The two corners exclude each other: rank 1 shows corner_first, the other cases show
        // corner.
        EXPECT_EQ(received->corner->gameObject()->activeSelf(), !c.first);
        EXPECT_EQ(received->corner_first->gameObject()->activeSelf(), c.first);
        EXPECT_EQ(received->itembg->color == *engine::Color::FromHex("F9A73BC7"), c.first);
        const auto icons = Icons(received->rewardGird);
        // ASSERT rather than EXPECT, because icons[0] is read next and must exist.
        ASSERT_EQ(icons.size(), 4u);
        EXPECT_EQ(std::get<0>(icons[0]), c.firstSprite);
        EXPECT_EQ(std::get<2>(icons[0]), c.first);
        EXPECT_EQ(received->Label_Title->text(), "t448");
        EXPECT_EQ(received->btnlabel->text(), "t262");
        EXPECT_EQ(received->Label_Reward_Botton->text(), "bottom 6/15");
        views.CloseView(received->GetName());
        tree.Frames(1);
    }
}

// Watches the claim from inside its own event. Once OnReceiveReward returns, all steps are done
// and their order can no longer be seen, so the observer records the state at the moment the event
// arrives.
TEST_F(RewardScreensTest, TheClaimGrantsThenMarksThenTellsThenRevealsAndCloses) {
    auto reveal = Register(game::ViewsName::RedeemPresentViewModule);
    auto board = Register(game::ViewsName::SingleLeaderboardViewModule);
    // Opened first, so that finding it closed at the end shows that the claim closed it.
    views.OpenView(board->GetName());
    // Rank 3 falls in the section 2~5, so the claim hands out that section's rewards.
    Store(Key::KEY_NEW_LEVEL_RANK_ACTIVITY_END, "3");
    views.OpenView(received->GetName());
    // The player may hold lives already, so the grant is checked as a difference.
    const int lives = game::PropUtil::getPropCount(1);

    // The flag is kept per level: the key's name followed by the level number, here 55.
    const std::string flag = game::EncodeConfig::KeyName(Key::KEY_RANK_REWARD) + "55";
    struct Claimed : game::EventObserver {
        // The starting values are ones the checks below reject (empty text, -1, true), so an event
        // that never arrives fails the test.
        std::string flagAtEvent;
        int livesAtEvent = -1;
        bool revealOpenAtEvent = true;
        std::string key;
        game::ViewModuleManager* views = nullptr;
        void HandleEvent(const game::EventObject&) override {
            flagAtEvent = game::EncodeConfig::GetConfigUnecode(key, "0");
            livesAtEvent = game::PropUtil::getPropCount(1);
            revealOpenAtEvent = views->IsOpened(game::ViewsName::RedeemPresentViewModule);
        }
    } claimed;
    claimed.key = flag;
    claimed.views = &views;
    test::EventLog::Bus().SubscribeEvent(game::LocalMessageType::CC_LEADERBOARD_REWARD_GET, &claimed);
    using Present = game::shared::RedeemPresentViewModule;
    // Set to something else first, so that Reward afterwards is known to come from the claim.
    Present::m_ShowType = Present::ShowType::Level;
    received->OnReceiveReward();
    EXPECT_EQ(Present::m_ShowType, Present::ShowType::Reward);
    // The bus was given a pointer to a local object, which must be taken off before the test
    // returns.
    test::EventLog::Bus().UnSubscribeEvent(game::LocalMessageType::CC_LEADERBOARD_REWARD_GET, &claimed);

    // Section 5: the tie-in role, 999 lives, 99 super hearts, 99 shields.
    EXPECT_EQ(claimed.livesAtEvent, lives + 999);
    EXPECT_EQ(claimed.flagAtEvent, "1");
    EXPECT_FALSE(claimed.revealOpenAtEvent);
    EXPECT_TRUE(game::PropUtil::HasBall(111));
    EXPECT_EQ(game::PropUtil::getPropCount(6), 99);
    EXPECT_TRUE(views.IsOpened(reveal->GetName()));
    // The claim closes the board behind the pop-up as well as the pop-up itself, leaving the
    // reveal open.
    EXPECT_FALSE(views.IsOpened(board->GetName()));
    EXPECT_FALSE(views.IsOpened(received->GetName()));
}

// Opening and closing without the claim must leave both the inventory and the flag untouched, so
// that the reward can still be taken later.
TEST_F(RewardScreensTest, LeavingThePopUpGrantsNothing) {
    Store(Key::KEY_NEW_LEVEL_RANK_ACTIVITY_END, "1");
    const int lives = game::PropUtil::getPropCount(1);
    views.OpenView(received->GetName());
    views.CloseView(received->GetName());
    EXPECT_EQ(game::PropUtil::getPropCount(1), lives);
    // Stored returns "" for a missing entry, so this shows that no flag was written, not even a
    // "0".
    EXPECT_EQ(Stored(game::EncodeConfig::KeyName(Key::KEY_RANK_REWARD) + "55"), "");
}

}  // namespace
