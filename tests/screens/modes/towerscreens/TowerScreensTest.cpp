// The climbing tower's screen (masks, boxes, bottom, reward step, reset,
// floor taps and keys), its walls in a run, and the difficulty-4 tower.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/LocalModelManager.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tweens.h"
#include "framework/DateTimeTool.h"
#include "level/LevelDesigner.h"
#include "persistence/EncodeConfig.h"
#include "screens/modes/ClimbingTowerDataModule.h"
#include "screens/modes/ClimbingTowerFourViewModule.h"
#include "screens/modes/ClimbingTowerMono.h"
#include "screens/modes/ClimbingTowerViewModule.h"
#include "screens/modes/ClimbingTowerWallManager.h"
#include "screens/modes/Install.h"
#include "state/OpenLevelRewardMessage.h"
#include "state/PropUtil.h"
#include "tests/screens/modes/ModesTestSupport.h"
#include "tests/services/monetisation/MonetisationFixture.h"
#include "tests/support/AppStates.h"
#include "track/PoolManager.h"

namespace {

using game::ClimbingTowerDataModule;
using game::PropUtil;
using Key = game::EncodeConfig::Key;
using Phase = ClimbingTowerDataModule::EPhase;

// Checks the climbing tower's screen by writing a climb into the saved settings, opening the
// screen on a UI root and reading back its widgets, events and stored progress. SetUp puts the
// table rows and registers the screen; a test then calls Given to fix the floor, best progress,
// reward state and phase, and Open to build the screen from them. Timed effects move on only
// through Run. TowerWallsTest adds a pooled wall and a known track length to the same setup. Much
// of the state is static, so the tear-downs put it back for the next test.
class TowerScreensTest : public test::MonetisationFixture {
protected:
    void SetUp() override {
        MonetisationFixture::SetUp();
        auto texts = TextRows();
        for (int id : {369, 370, 374, 376}) {
            game::Language_languagetable row;
            row.id = id;
            row.chinesesimplified = "t" + std::to_string(id);
            texts.push_back(row);
        }
        PutRows(texts);
        auto items = ItemRows();
        items.push_back(ItemRow(4, "prop_key"));
        PutRows(items);
        // Floors 1 to 6 on worlds 30 to 35, two rewards each.
        std::vector<game::Activity_reward> rows;
        // The integer division pairs the ids: 1 and 2 give level 30, 3 and 4 give 31, and so on up
        // to 11 and 12, which give 35.
        for (int id = 1; id <= 12; ++id) {
            game::Activity_reward row;
            row.id = id;
            row.level = 30 + (id - 1) / 2;
            rows.push_back(row);
        }
        PutRows(rows);
        // Only level 21 has difficulty 4. Level 22 is there to be left out, so the difficulty-4
        // test can expect a list of 21 alone.
        game::Levels_LevelAttribute hard, easy;
        hard.id = 1, hard.level = 21, hard.LevelDifficulty = 4;
        easy.id = 2, easy.level = 22, easy.LevelDifficulty = 3;
        PutRows(std::vector{hard, easy});
        game::Singleton<game::LocalModelManager>::GetSingleton().LoadAll();
        states = std::make_unique<test::AppStates>();
        auto data = std::make_shared<ClimbingTowerDataModule>();
        game::Singleton<game::DataModuleManager>::GetSingleton().RegisterDataModule(data);
        for (const char* name : {"LevelRewardViewModule", "FillHealthViewModule"}) Register(name);
        views.RegisterViewModule(screen);
        game::InstallScreensModes();
    }
    // The screens close first, while the data and states they were opened with still exist. The
    // climbing flag, the wall list, the pools and the unlock levels outlive a test object, so they
    // are cleared by hand before the base fixture goes down.
    void TearDown() override {
        views.CloseAllView();
        ClimbingTowerDataModule::IsClimbing = false;
        game::ClimbingTowerWallManager::wallData.clear();
        game::Singleton<game::PoolManager>::GetSingleton().mPools.clear();
        modes_test::ResetUnlockLevels();
        states.reset();
        MonetisationFixture::TearDown();
    }
    // Writes the settings directly, so a test can start from any point of a climb without playing
    // to it; call it before Open. The reward state's key ends in the floor number: Given(3, 60, 2)
    // stores "2" under the key ending in STATE3 and leaves the other floors' states as they were.
    // A true mask asks the next opening for the fill animation.
    static void Given(int floor, int best, int state, Phase phase = Phase::Play, bool mask = false) {
        game::EncodeConfig::SetConfigUnecode(Key::KEY_CLIMBING_TOWER_CURRENT_LEVEL, std::to_string(floor));
        game::EncodeConfig::SetConfigUnecode(Key::KEY_CLIMBING_TOWER_CURRENT_LEVEL_PROGRESS,
                                             std::to_string(best));
        game::EncodeConfig::SetConfigUnecode("KEY_CLIMB_TOWER_LEVEL_REWARD_STATE" + std::to_string(floor),
                                             std::to_string(state));
        game::EncodeConfig::SetConfigUnecode(Key::KEY_CLIMBING_TOWER_CURRENT_STATE,
                                             std::to_string(static_cast<int>(phase)));
        game::EncodeConfig::SetConfigUnecode(Key::KEY_CLIMB_TOWER_MASK_CHANGE, mask ? "1" : "0");
    }
    // Made anew on each call, so a check after closing and reopening looks at the present screen
    // and not at objects of the earlier one.
    game::ModeWidgets Widgets() const { return game::ModeWidgets(uiRoot->gameObject()); }
    float Fill(int floor) const {
        return Widgets().Get<ui::Sprite>("mask_" + std::to_string(floor))->fillAmount;
    }
    std::string Box(int floor) const {
        return Widgets().Get<ui::Sprite>("gift_" + std::to_string(floor))->spriteName;
    }
    void Open() { views.OpenView("ClimbingTowerViewModule"); }

    std::unique_ptr<test::AppStates> states;
    std::shared_ptr<game::ClimbingTowerViewModule> screen = std::make_shared<game::ClimbingTowerViewModule>();
};

TEST_F(TowerScreensTest, MasksBoxesAndBottomFollowTheFloor) {
    // Floor 3 with a best of 60 has passed the 50 step but not 100, so its mask stands at half and
    // its box stays closed. Floors below it count as finished, floors above as untouched.
    Given(3, 60, 2);
    Open();
    EXPECT_FLOAT_EQ(Fill(1), 1);
    EXPECT_FLOAT_EQ(Fill(3), 0.5f);
    EXPECT_FLOAT_EQ(Fill(4), 0);
    EXPECT_TRUE(modes_test::Shown(Widgets(), "percent_50_3"));
    EXPECT_EQ(Box(2), "Icon/green_box_open");
    EXPECT_EQ(Box(3), "Icon/blue_box_close");
    EXPECT_EQ(Box(5), "Icon/red_box_close");
    EXPECT_EQ(modes_test::TextIn(Widgets(), "label_explain"), "t369\nt370");
    EXPECT_EQ(modes_test::TextIn(Widgets(), "health_num"), "5/5");
    EXPECT_FALSE(modes_test::Shown(Widgets(), "btn_fill"));
    views.CloseAllView();

    // There are six floors, so 7 means that the whole tower is climbed: every mask is full, every
    // box is open, one closing text replaces the two lines and the health is hidden.
    Given(7, 0, 0);
    Open();
    for (int floor = 1; floor <= 6; ++floor) {
        EXPECT_FLOAT_EQ(Fill(floor), 1) << floor;
        EXPECT_EQ(Box(floor).find("_open") != std::string::npos, true) << floor;
    }
    EXPECT_EQ(modes_test::TextIn(Widgets(), "label_explain"), "t376");
    EXPECT_FALSE(modes_test::Shown(Widgets(), "health"));
}

TEST_F(TowerScreensTest, FillAnimationStartsAtHalfOnlyForTheHundredRewardThenHandsItOut) {
    Given(2, 100, 0, Phase::Reward_100, true);
    test::EventLog events({game::LocalMessageType::CC_OPEN_LEVEL_REWARD_VIEW});
    Open();
    EXPECT_FLOAT_EQ(Fill(2), 0.5f);
    // The flag is used up by the opening itself, so opening the screen again would not play the
    // fill a second time.
    EXPECT_EQ(game::EncodeConfig::GetConfigUnecode(Key::KEY_CLIMB_TOWER_MASK_CHANGE, ""), "0");
    Run(1.0);
    // The fill goes from 0.5 to 1 in two seconds, so one second in it stands at 0.5 + 0.5 / 2 =
    // 0.75. The reward must not come before the end, hence the empty log.
    EXPECT_NEAR(Fill(2), 0.75f, 0.02f);
    EXPECT_TRUE(events.events.empty());
    // 2.1 seconds in all, just past the end. The reward screen opens once and the climb moves to
    // floor 3 with no progress, back in the Play phase.
    Run(1.1);
    EXPECT_FLOAT_EQ(Fill(2), 1);
    EXPECT_EQ(events.events.size(), 1u);
    EXPECT_TRUE(views.IsOpened("LevelRewardViewModule"));
    EXPECT_EQ(ClimbingTowerDataModule::CurrentLevelIndex(), 3);
    EXPECT_EQ(ClimbingTowerDataModule::CurrentLevelMaxProgress(), 0);
    EXPECT_EQ(ClimbingTowerDataModule::CurrentPhase(), Phase::Play);
}

TEST_F(TowerScreensTest, OpeningWithNoHealthResetsTheClimbWithTheClockAndFillButton) {
    Given(4, 60, 2);
    PropUtil::Sethealth(0);
    Open();
    EXPECT_EQ(ClimbingTowerDataModule::CurrentLevelIndex(), 1);
    EXPECT_EQ(ClimbingTowerDataModule::CurrentLevelMaxProgress(), 0);
    // The opening has already put the climb back to floor 1 with no progress, and a further Reset
    // returns false.
    EXPECT_FALSE(ClimbingTowerDataModule::Reset());
    EXPECT_TRUE(modes_test::Shown(Widgets(), "btn_fill"));
    EXPECT_TRUE(modes_test::Shown(Widgets(), "time"));
    EXPECT_EQ(modes_test::TextIn(Widgets(), "label_key_explain"), "t374");
    Run(1.0);
    // The masks sink from where they stood before the reset, over two seconds: floor 1 from 1 and
    // floor 4 from its half, so after one second they are at 0.5 and 0.25.
    EXPECT_NEAR(Fill(1), 0.5f, 0.02f);
    EXPECT_NEAR(Fill(4), 0.25f, 0.02f);
    EXPECT_EQ(modes_test::TextIn(Widgets(), "time").substr(0, 3), "00:");
    Run(1.1);
    EXPECT_FLOAT_EQ(Fill(3), 0);
    EXPECT_FLOAT_EQ(Fill(4), 0);
}

// The hour's wait for health ends when it is over, and when it began in the
// future (more than an hour left: the clock was set back).
TEST_F(TowerScreensTest, TheHealthComesBackWhenItsHourIsOverOrWasSetAhead) {
    Given(4, 60, 2);
    PropUtil::Sethealth(0);
    // The wait is given a start five hours ahead, so far more than its one hour would remain. The
    // screen takes that as over and restores the full 5 within half a second.
    game::EncodeConfig::SetConfigUnecode(
        game::EncodeConfig::Key::KEY_RESTORE_HEALTH_TIME,
        game::DateTimeTool::DateTimeToString(game::DateTimeTool::NowTime() + game::TimeSpan::FromHours(5)));
    Open();
    Run(0.5);
    EXPECT_EQ(PropUtil::health(), 5);
}

TEST_F(TowerScreensTest, FillButtonSpendsTwoKeysOrOpensTheFillScreen) {
    Given(1, 0, 3);
    PropUtil::Sethealth(0);
    PropUtil::addProp(PropUtil::ID_KEY, 1);
    Open();
    // One key is fewer than the two needed, so the tap opens the fill screen and the health stays
    // at 0. The second key added below makes the same button pay both and fill the health at once.
    modes_test::Tap(Widgets(), "btn_fill");
    EXPECT_TRUE(views.IsOpened("FillHealthViewModule"));
    EXPECT_EQ(PropUtil::health(), 0);

    PropUtil::addProp(PropUtil::ID_KEY, 1);
    modes_test::Tap(Widgets(), "btn_fill");
    EXPECT_EQ(PropUtil::health(), 5);
    EXPECT_EQ(PropUtil::Get_YaoShi(), 0);
    EXPECT_TRUE(screen->isFilled);
    EXPECT_EQ(modes_test::TextIn(Widgets(), "health_num"), "5/5");
}

TEST_F(TowerScreensTest, TapsOnAnotherFloorOrWithoutHealthStartNothing) {
    Given(2, 0, 3);
    Open();
    // The climb is on floor 2, so a tap on floor 3 is refused; the screen staying open is the sign
    // that no run began. Floor 2 is the right floor, but is refused below once the health is 0.
    screen->OnClickLevel(3);
    EXPECT_TRUE(views.IsOpened("ClimbingTowerViewModule"));
    PropUtil::Sethealth(0);
    screen->OnClickLevel(2);
    EXPECT_TRUE(views.IsOpened("ClimbingTowerViewModule"));
    EXPECT_TRUE(modes_test::Shown(Widgets(), "btn_fill"));  // event 80 rebuilt the bottom
}

TEST_F(TowerScreensTest, ClockAndShakeRules) {
    using Mono = game::ClimbingTowerMono;
    EXPECT_EQ(Mono::ClockText(game::TimeSpan::FromSeconds(3599)), "00:59:59");
    EXPECT_EQ(Mono::ClockText(game::TimeSpan::FromHours(1)), "01:00:00");
    // At 0.1 s the angle is that of sin(40 * 0.1) * 10, and by 0.8 s the shake is at rest until
    // the next round. 2.1 s falls 0.1 s into the second round; the tolerance is for the rounding
    // of the float remainder.
    EXPECT_FLOAT_EQ(Mono::ShakeAngle(0.1f), std::sin(4.0f) * 10);
    EXPECT_FLOAT_EQ(Mono::ShakeAngle(0.8f), 0);
    EXPECT_NEAR(Mono::ShakeAngle(2.1f), std::sin(4.0f) * 10, 1e-3);  // every 2 s again
    // The fraction moves in steps and not evenly: 49 still gives nothing, and 99 gives no more
    // than the half.
    EXPECT_FLOAT_EQ(game::ClimbingTowerViewModule::FractionOf(49), 0);
    EXPECT_FLOAT_EQ(game::ClimbingTowerViewModule::FractionOf(99), 0.5f);
}

// The walls: copies of the pool's template stand in as plain objects with the
// parts the manager reaches by name.
class TowerWallsTest : public TowerScreensTest {
protected:
    // An odd length of 301 puts the half at 150.5, so a whole-number division would show. The wall
    // gets its named parts before it goes into the pool, from which the manager takes it.
    void SetUp() override {
        TowerScreensTest::SetUp();
        savedLength = game::LevelDesigner::CurrentWorldData().Length;
        game::LevelDesigner::CurrentWorldData().Length = 301;
        auto pool =
            game::Singleton<game::PoolManager>::GetSingleton().GetPool(game::EPoolName::ClimbTowerWall);
        wall = tree.Add("Wall");
        tree.Add<ui::TweenScale>("Wall/line (1)");
        tree.Add<ui::TweenScale>("Wall/line (2)");
        tree.Add("Wall/tx_chenkpoint_after");
        pool->In(wall);
    }
    // The world data is shared by the whole program, so its length is put back before the base
    // fixture clears the pools and walls.
    void TearDown() override {
        game::LevelDesigner::CurrentWorldData().Length = savedLength;
        TowerScreensTest::TearDown();
    }
    int savedLength = 0;
    engine::Ref<engine::GameObject> wall;
};

TEST_F(TowerWallsTest, OneWallAtHalfTheLengthWhileTheHalfRewardWaits) {
    Given(1, 0, 3);
    auto manager = game::ClimbingTowerWallManager::Create();
    ASSERT_EQ(game::ClimbingTowerWallManager::wallData.size(), 1u);
    EXPECT_FLOAT_EQ(game::ClimbingTowerWallManager::wallData[0].pos, 150.5f);
    // A position counts as at the wall from 150.0 up to, but not including, 151.0, the whole unit
    // that holds 150.5.
    EXPECT_FALSE(manager->IsClimbingTowerWall({0, 149.9f, 0}));
    EXPECT_TRUE(manager->IsClimbingTowerWall({0, 150.0f, 0}));
    EXPECT_TRUE(manager->IsClimbingTowerWall({0, 150.9f, 0}));
    EXPECT_FALSE(manager->IsClimbingTowerWall({0, 151.0f, 0}));

    manager->Reach();
    EXPECT_TRUE(manager->IsClimbingTowerWall({0, 150.5f, 0}));  // the last wall stays next
    manager->HidePassWall();
    EXPECT_FALSE(wall->activeSelf());
    // Destroy empties the static list, so the empty list after the second Create shows that no
    // wall was added, not that an old one was removed.
    manager->Destroy();
    EXPECT_TRUE(game::ClimbingTowerWallManager::wallData.empty());

    Given(1, 60, 2);  // the half reward was taken
    manager = game::ClimbingTowerWallManager::Create();
    EXPECT_TRUE(game::ClimbingTowerWallManager::wallData.empty());
    EXPECT_FALSE(manager->IsClimbingTowerWall({0, 150.5f, 0}));
}

TEST_F(TowerScreensTest, DifficultyFourTowerReadsItsCapAndNeverRuns) {
    game::ClimbingTowerFourDataModule four;
    EXPECT_EQ(game::ClimbingTowerFourDataModule::m_LevelList, std::vector<int>(6, 0));
    EXPECT_EQ(four.m_FourLevelArray, std::vector<int>{21});
    EXPECT_EQ(game::ClimbingTowerFourDataModule::mMaxCaiBall, 5);
    EXPECT_EQ(game::ClimbingTowerFourDataModule::GetBall(), 5);
    EXPECT_FALSE(game::shared::ClimbingTowerFourDataModule::IsFourPlayer());
    // Level 21 is in the difficulty-4 list and is still not taken for a tower level, since this
    // tower is never being played.
    EXPECT_FALSE(game::shared::ClimbingTowerFourDataModule::IsFourTowerLevel(21));
    EXPECT_EQ(game::ClimbingTowerFourDataModule::GetPassLvIndex(), -1);
    // Set through one class and read through its shared counterpart: both must use the same stored
    // count.
    game::ClimbingTowerFourDataModule::SetBall(2);
    EXPECT_EQ(game::shared::ClimbingTowerFourDataModule::GetBall(), 2);
}

}  // namespace
