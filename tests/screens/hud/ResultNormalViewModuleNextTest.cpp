// Where the main result screen's Next leads, and the carousel's video
// rewards.

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "framework/DateTimeTool.h"
#include "outcome/PropsShield.h"
#include "persistence/EncodeConfig.h"
#include "services/monetisation/ADUtils.h"
#include "state/LoginDataModuleShared.h"
#include "state/TimeManager.h"
#include "tests/screens/hud/ResultFixture.h"
#include "tests/support/Hooks.h"

using game::LocalMessageType;
using LockState = game::shared::UnlockDataModule::eLockState;
using SpeedMode = game::shared::SpeedModeDataModule::ESpeedMode;
using Tab = game::shared::LogoView::TabNames;

namespace {

// Not the number after 3, so a test that arrives at 9 shows that the order comes from the level
// list and not from counting up.
constexpr int kNextWorld = 9;

// Next starts from world 3, with 9 after it in the level list, its data complete and no runs
// counted. Each test changes one of these conditions, or the way the run was entered, and reads
// where the tap led.
class ResultNormalViewModuleNextTest : public test::ResultFixture {
protected:
    test::HookReset hookReset;
    void SetUp() override {
        ResultFixture::SetUp();
        game::shared::LoginDataModule::answers.LevelNumbersByConditionSource = [](int) {
            return std::vector<int>{kCrownWorld, kNextWorld};
        };
        // With this flag off, Next leads to the selection, so it must be on for the lock state to
        // decide.
        game::shared::LoginDataModule::SetIsPerfectForLevelNumber(kNextWorld, true);
        game::GameManager::SetEnterLevelNum(0);
    }
    void TearDown() override { ResultFixture::TearDown(); }
    // Sets the state of the next world alone; every other level reads as unlocked.
    static void LockNext(LockState state) {
        game::shared::UnlockDataModule::answers.GetLockStateSource = [state](int level) {
            return level == kNextWorld ? state : LockState::UNLOCK;
        };
    }
    // Whether Next went into the next world (the transition screen) or to
    // the world selection at it (the menu, at its card).
    std::string WentTo() const {
        // The transition is looked for first. The selection is known only by a static number,
        // which keeps its value until it is reset.
        if (views.IsOpened(game::ViewsName::ResultLevelViewModule)) return "into";
        if (game::shared::LoginViewModule::m_NextToLevel == kNextWorld) return "selection";
        return "nowhere";
    }
    void Next() {
        OpenResult();
        result->OnClickNext();
    }
};

TEST_F(ResultNormalViewModuleNextTest, TheLockStateDecidesBetweenTheWorldAndTheSelection) {
    struct Case {
        LockState lock;
        int runsToday;
        const char* went;
    };
    // The run count matters for ACCUMULATE_BUY, where 5 still leads to the selection and 6 leads
    // in. It does not help TICKETS, which stays shut even at 9. FREE_PLAY_ONCE goes in like
    // UNLOCK.
    for (const Case c :
         {Case{LockState::UNLOCK, 0, "into"}, Case{LockState::LOCK, 0, "selection"},
          Case{LockState::TICKETS, 9, "selection"}, Case{LockState::ACCUMULATE_BUY, 5, "selection"},
          Case{LockState::ACCUMULATE_BUY, 6, "into"}, Case{LockState::VIDEO_BUY, 0, "selection"},
          Case{LockState::VIDEO_TOKENS, 0, "selection"}, Case{LockState::TOKENS, 0, "selection"},
          Case{LockState::FREE_PLAY_ONCE, 0, "into"}}) {
        LockNext(c.lock);
        game::GameManager::SetEnterLevelNum(c.runsToday);
        // The last round may have left 9 here, which would make a tap that led nowhere read as
        // "selection".
        game::shared::LoginViewModule::m_NextToLevel = -1;
        Next();
        EXPECT_EQ(WentTo(), c.went) << static_cast<int>(c.lock) << " after " << c.runsToday << " runs";
        // A transition left open would make the next round read as "into".
        views.CloseAllView();
    }
}

TEST_F(ResultNormalViewModuleNextTest, IntoTheNextWorldTheScreenSlidesLeftUnderTheTransition) {
    EventLog log({LocalMessageType::CC_SET_SPEED_MODE, LocalMessageType::CC_ON_RESULT_REWARD});
    Next();
    EXPECT_EQ(log.events.size(), 3u);  // Normal from the tap, Normal for the world, then the slide-in
    EXPECT_EQ(log.events.back(), EventLog::Entry(LocalMessageType::CC_ON_RESULT_REWARD));
    // The result leaves to the left while the transition comes in from the right, so both are open
    // until the slide ends.
    EXPECT_EQ(result->mTPMove->to.x, -1000);
    EXPECT_TRUE(ResultOpen());
    Seconds(0.6);
    EXPECT_FALSE(ResultOpen());
    EXPECT_TRUE(views.IsOpened(game::ViewsName::ResultLevelViewModule));
}

TEST_F(ResultNormalViewModuleNextTest, ASpeedWorldKeepsItsLastModeAndAsksForItsTips) {
    game::shared::SpeedModeDataModule::SpeedLevels = {kNextWorld};
    game::shared::SpeedModeDataModule::answers.LastPlaySpeedStateSource = [](int) { return SpeedMode::Hard; };
    // The event log is compared by event here, so a small observer picks the mode out of the
    // payload. Events without such a payload are passed over.
    struct Catch : game::EventObserver {
        std::vector<SpeedMode> modes;
        void HandleEvent(const game::EventObject& event) override {
            if (const auto* mode = event.GetPayload<SpeedMode>()) modes.push_back(*mode);
        }
    } modes;
    EventLog::Bus().SubscribeEvent(LocalMessageType::CC_SET_SPEED_MODE, &modes);
    Next();
    // The bus was given the address of a local object, so it must be unsubscribed before that
    // object goes out of scope.
    EventLog::Bus().UnSubscribeEvent(LocalMessageType::CC_SET_SPEED_MODE, &modes);
    // The tap first sets Normal for any world; the speed world's last mode, Hard, follows and so
    // is the one that holds.
    EXPECT_EQ(modes.modes, (std::vector{SpeedMode::Normal, SpeedMode::Hard}));
    EXPECT_TRUE(game::shared::SpeedModeDataModule::ShowOnStart);
}

TEST_F(ResultNormalViewModuleNextTest, MissingDataOrFilesSendThePlayerToTheSelection) {
    // Takes back the flag from SetUp, the one condition changed here.
    game::shared::LoginDataModule::SetIsPerfectForLevelNumber(kNextWorld, false);
    Next();
    EXPECT_EQ(WentTo(), "selection");
    EXPECT_EQ(game::shared::LoginViewModule::m_openJumpToTabName, Tab::Level);
}

TEST_F(ResultNormalViewModuleNextTest, EnteredFromTheLevelSetsNextGoesBackToThem) {
    EventLog log({LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE, LocalMessageType::CC_GAME_ESC});
    game::shared::LoginViewModule::answers.SelectTypeSource = [] {
        return game::shared::LoginViewModule::SelectType::LevelSetIn;
    };
    Next();
    EXPECT_EQ(game::shared::LevelSetDataModule::m_openType,
              game::shared::LevelSetDataModule::ELevelSetOpenType::Next);
    EXPECT_EQ(game::shared::LoginViewModule::m_openJumpToTabName, Tab::LevelSet);
    // Leaving the run has to be the last of the logged events, after any refresh of the selection
    // type.
    EXPECT_EQ(log.events.back(), EventLog::Entry(LocalMessageType::CC_GAME_ESC));
    EXPECT_FALSE(ResultOpen());
    // The fixture's reset does not cover this static value, so the test puts it back itself.
    game::shared::LevelSetDataModule::m_openType = game::shared::LevelSetDataModule::ELevelSetOpenType::First;
}

TEST_F(ResultNormalViewModuleNextTest, AMiniLevelGoesOnToTheNextAndTheLastToTheWholeWorld) {
    // 2 moves on to 3. 6 is the last mini level, and -1 then means the whole world. The world
    // number stays 3 in both cases, since only the mini level changes.
    for (const auto& [from, to] : {std::pair{2, 3}, std::pair{6, -1}}) {
        game::GameManager::WorldSmallNum = from;
        Next();
        EXPECT_EQ(game::GameManager::WorldSmallNum, to) << from;
        EXPECT_EQ(game::GameManager::WorldNum(), kCrownWorld);
        EXPECT_FALSE(ResultOpen());
    }
}

TEST_F(ResultNormalViewModuleNextTest, TheFourTowerChainGoesToItsSuccessorAndOpensLevel75Once) {
    // The run's own world 3 is put first in the chain, so its successor is 40 and no longer the
    // menu's 9.
    game::shared::ClimbingTowerFourDataModule::m_LevelList = {kCrownWorld, 40, 41, 42, 43, 44};
    std::vector<std::pair<int, LockState>> stored;
    game::shared::UnlockDataModule::answers.SetLockStateHandler = [&](int level, LockState state) {
        stored.emplace_back(level, state);
    };
    // Level 75 reads as locked throughout, whatever is written, so the list of writes alone shows
    // when it is opened.
    game::shared::UnlockDataModule::answers.GetLockStateSource = [](int level) {
        return level == 75 ? LockState::LOCK : LockState::UNLOCK;
    };
    // Incomplete data turns Next to the selection, where the chosen successor can be read from the
    // level to jump to.
    game::shared::LoginDataModule::SetIsPerfectForLevelNumber(40, false);
    Next();
    EXPECT_EQ(game::shared::LoginViewModule::m_NextToLevel, 40);
    EXPECT_EQ(game::shared::LoginViewModule::m_openJumpToTabName, Tab::ClimbingTowerFourView);
    // 40 is only the second of the six, so nothing is opened yet.
    EXPECT_TRUE(stored.empty());

    views.CloseAllView();
    // 43 is the fifth entry and leads to 44, the sixth. That opens level 75 even though the player
    // only gets as far as the selection.
    game::GameManager::SetWorldNum(43);
    game::shared::LoginDataModule::SetIsPerfectForLevelNumber(44, false);
    Next();
    EXPECT_EQ(game::shared::LoginViewModule::m_NextToLevel, 44);
    EXPECT_EQ(stored, (std::vector{std::pair{75, LockState::FOUR_ONCE}}));
}

// ---- video rewards ----

class ResultVideoRewardTest : public test::ResultFixture {
protected:
    // Reads the stored text "ticks,count" as it is, with an empty text when there is no record.
    static std::string Record() {
        return game::EncodeConfig::GetConfigUnecode(
            game::EncodeConfig::Key::KEY_ARCHIVING_Result_SHOW_AD_TIME, "");
    }
    // Must write the same "ticks,count" form that the reward code reads back, or the record would
    // count as broken and start again.
    static void StoreRecord(int64_t ticks, int count) {
        game::EncodeConfig::SetConfigUnecode(game::EncodeConfig::Key::KEY_ARCHIVING_Result_SHOW_AD_TIME,
                                             std::to_string(ticks) + "," + std::to_string(count));
    }
};

TEST_F(ResultVideoRewardTest, TheReviveVideoCountsItsDayAndGrantsTwoReviveItems) {
    // With the clock fixed, the time written by the reward equals the one read here, and the
    // records can be compared as exact text.
    engine::ClockControl::SetFixed(kNow);
    const int64_t now = game::DateTimeTool::NowTime().ticks;
    const int64_t hour = 3600 * kSecond;
    const std::string fresh = std::to_string(now) + ",1";
    struct Case {
        int64_t ticks;
        int count;
        std::string after;
    };
    // No record starts at 1. After 23 hours a count of 1 becomes 2 with the new time, while a
    // count of 2 stays as it was, time included. After 25 hours the day is over and the count
    // starts at 1 again.
    const Case cases[] = {
        {0, 0, fresh},
        {now - 23 * hour, 1, std::to_string(now) + ",2"},
        {now - 23 * hour, 2, std::to_string(now - 23 * hour) + ",2"},
        {now - 25 * hour, 2, fresh},
    };
    for (const Case& c : cases) {
        StoreRecord(c.ticks, c.count);
        // Read anew each round because the items add up. The two items are granted even in the
        // round that leaves the record unchanged.
        const int before = game::PropUtil::Get_Fuhuo();
        result->Ads_Call_Success(game::ADUtils::SCENCE_RESULT_FUHUO_2);
        EXPECT_EQ(Record(), c.after) << c.ticks << "," << c.count;
        EXPECT_EQ(game::PropUtil::Get_Fuhuo(), before + 2);
    }
    // A record that is not a time and a count starts again.
    game::EncodeConfig::SetConfigUnecode(game::EncodeConfig::Key::KEY_ARCHIVING_Result_SHOW_AD_TIME, "x");
    result->Ads_Call_Success(game::ADUtils::SCENCE_RESULT_FUHUO_2);
    EXPECT_EQ(Record(), fresh);
}

TEST_F(ResultVideoRewardTest, TheShieldVideoGrantsAShieldAndItsCounterStopsAtZero) {
    // From 2 the counter drops to 1; from 0 it stays at 0 and does not go negative, yet the shield
    // is still granted.
    for (const auto& [before, after] : {std::pair{2, 1}, std::pair{0, 0}}) {
        engine::PlayerPrefs::SetInt("key_show_shield_ad_count", before);
        const int shields = game::PropsShield::ShieldLeft();
        result->Ads_Call_Success(game::ADUtils::SCENCE_RESULT_SHIED);
        // The default of -1 tells a missing key from a stored 0.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("key_show_shield_ad_count", -1), after);
        EXPECT_EQ(game::PropsShield::ShieldLeft(), shields + 1);
    }
}

TEST_F(ResultVideoRewardTest, TheGainShowsOnTheCarouselItemOnlyWhileTheScreenIsOpen) {
    auto label = engine::GameObject::Create("label_add_revive")->AddComponent<ui::Label>();
    // Starts hidden, so that its being active later can only come from the gain.
    label->gameObject()->SetActive(false);
    result->mLabelAddRevive = label;
    result->mRecommendDic[game::ResultNormalViewModule::eRecommendItem::ReviveAd] =
        engine::GameObject::Create("item");
    // The label and its item are both in place, so the closed screen is the one reason the gain is
    // not shown.
    result->Ads_Call_Success(game::ADUtils::SCENCE_RESULT_FUHUO_2);
    EXPECT_FALSE(label->gameObject()->activeSelf());

    OpenResult();
    // The opening rebuilt the list; the gain goes to the label kept last.
    result->mLabelAddRevive = label;
    // The item has to be put in again as well, because the opening replaced the entry made above.
    result->mRecommendDic[game::ResultNormalViewModule::eRecommendItem::ReviveAd] =
        engine::GameObject::Create("item");
    result->Ads_Call_Success(game::ADUtils::SCENCE_RESULT_FUHUO_2);
    EXPECT_TRUE(label->gameObject()->activeSelf());
    // The text matches the two revive items that this video grants.
    EXPECT_EQ(label->text(), "+2");
}

}  // namespace
