/*
 * Checks the tower screen against stored progress, the ball count and a fixed clock. Each screen
 * test first prepares flags and balls, then opens the screen, because opening is the moment when
 * unfinished worlds are reset, a due refill is granted and the countdown or wobble coroutine
 * starts. After that the tests move time by setting the clock and running frames, or send refresh
 * events, and read the result from the object tree. The name parsing is tested on its own, without
 * a screen.
 */
#include "screens/modes/SmallLevelTowerViewModule.h"

#include <gtest/gtest.h>

#include "tests/screens/modes/tower/TowerFixture.h"

using namespace game;

namespace {

using SmallLevelTowerViewModuleTest = test::TowerFixture;

TEST_F(SmallLevelTowerViewModuleTest, OutOfBallsTheUnfinishedWorldsResetAndTheCountdownRefillsAfterAnHour) {
    PassUpTo(32, 3);
    PassUpTo(61, 6);
    // The balls ran out 30 minutes ago and the refill takes an hour, which leaves the 30:00 shown
    // after opening.
    RanOut(30);
    Open();
    // Opening without balls clears the flags of world 32, which had three of six, while the
    // finished world 61 is left alone.
    EXPECT_EQ(SmallLevelDataModule::GetSmallLevelConfigUnecode(32, 1), "0") << "reset";
    EXPECT_TRUE(SmallLevelDataModule::IsPass(61, 2)) << "a finished world keeps its flags";
    EXPECT_TRUE(Find("BuySprite")->activeSelf());
    EXPECT_EQ(TimeText(), " 30:00");
    EXPECT_EQ(Find("TimeLabel")->GetComponent<ui::Label>()->color, *engine::Color::FromHex("FFE30EFF"));

    // The clock is fixed and does not advance with the frames. The test moves it by one second and
    // then runs frames so that the countdown can notice: 30:00 becomes 29:59.
    SystemClock::SetFixedNowForTests(kUtcNow + TimeSpan::FromSeconds(1));
    tree.Frames(70);
    EXPECT_EQ(TimeText(), " 29:59");
    // The offset counts from kUtcNow again, not from the previous step, so this is exactly the end
    // of the hour. The refill sets the balls to the cap and the stored time to "0".
    SystemClock::SetFixedNowForTests(kUtcNow + TimeSpan::FromSeconds(30 * 60));
    tree.Frames(70);
    EXPECT_EQ(PlayerDataModule().GetTowerLevelBall(), SmallLevelDataModule::mMaxCaiBall);
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_END_COLORBBALL_TIME, ""), "0");
    EXPECT_EQ(TimeText(), "5/5");
}

TEST_F(SmallLevelTowerViewModuleTest, ARefillTimeOverAnHourOldRefillsAfterTheResetAndNoneStartsNoCountdown) {
    PassUpTo(3, 2);
    // At 61 minutes the refill is already due when the screen opens. The flags are still cleared
    // first, so a late return gives back the balls but not the progress.
    RanOut(61);
    Open();
    EXPECT_EQ(SmallLevelDataModule::GetSmallLevelConfigUnecode(3, 1), "0") << "the reset comes first";
    EXPECT_EQ(PlayerDataModule().GetTowerLevelBall(), 5);
    // A refill at opening leaves nothing to wait for, so no countdown may be running.
    EXPECT_FALSE(CoroutineManager::ContainsCoroutine(CoroutineManagerType::WAIT_FOR_SMALL_TOWER_COUNT_DOWN));
    Views().CloseView(std::string(ViewsName::SmallLevelTowerViewModule));

    PlayerDataModule().SetTowerLevelBall(0);
    // A stored "0" means that no refill time is set, the same value the refill itself leaves
    // behind. With zero balls this gives neither a countdown nor a way into world 32.
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_END_COLORBBALL_TIME, "0");
    Open();
    EXPECT_FALSE(CoroutineManager::ContainsCoroutine(CoroutineManagerType::WAIT_FOR_SMALL_TOWER_COUNT_DOWN));
    EXPECT_FALSE(SmallLevelTowerViewModule::CheckCanClick(32));
}

TEST_F(SmallLevelTowerViewModuleTest, RowsAndNodesShowEachWorldsProgress) {
    PlayerDataModule().SetTowerLevelBall(3);
    PassUpTo(61, 6);
    PassUpTo(3, 1);
    Open();
    EXPECT_EQ(TimeText(), "3/5");
    // Rows follow the group's order at a spacing of 262, so world 65 at position 3 lies at 3 x
    // -262 = -786.
    const std::pair<const char*, float> rows[] = {
        {"item_32", 0}, {"item_61", -262}, {"item_3", -524}, {"item_65", -786}};
    for (const auto& [name, y] : rows) {
        auto row = Find(std::string("Scroll View/LevelListGroup/") + name);
        // The assertion stops the test before a missing row is dereferenced.
        ASSERT_TRUE(row) << name;
        EXPECT_EQ(row->transform()->localPosition().y, y) << name;
    }
    const std::string row61 = "Scroll View/LevelListGroup/item_61/";
    EXPECT_TRUE(Find(row61 + "ybg")->activeSelf());
    EXPECT_TRUE(Find(row61 + "61/PlaySprite")->activeSelf());
    const std::string row3 = "Scroll View/LevelListGroup/item_3/";
    EXPECT_TRUE(Find(row3 + "wbg")->activeSelf());
    // The name itemNode_32 inside row 3 means world 3, small level 2, not world 32. With one small
    // level passed it is the next to play.
    const std::string next = row3 + "SmallGrid/itemNode_32/";
    EXPECT_EQ(Find(next + "smallLabel")->GetComponent<ui::Label>()->color,
              *engine::Color::FromHex("4E78B1FF"));
    EXPECT_FLOAT_EQ(Alpha(next + "bSprite"), 1);
    // Small level 3 is locked and dimmed, and the passed small level 1 has its own value of 0.5,
    // so the three states can be told apart by their alpha.
    EXPECT_TRUE(Find(row3 + "SmallGrid/itemNode_33/lockSprite")->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(row3 + "SmallGrid/itemNode_33/lockSprite"), 0.4f);
    EXPECT_FLOAT_EQ(Alpha(row3 + "SmallGrid/itemNode_33/bSprite"), 0.35f);
    EXPECT_FLOAT_EQ(Alpha(row3 + "SmallGrid/itemNode_31/bSprite"), 0.5f);
    EXPECT_TRUE(Find(row3 + "SmallGrid/itemNode_36/RewSprite")->activeSelf());

    // A refresh rebuilds the rows without doubling them.
    screen->HandleEvent(EventObject(LocalMessageType::CC_REFRESH_SMALLTOWER));
    // One child per world of the tower group, the same four as before the refresh.
    EXPECT_EQ(Find("Scroll View/LevelListGroup")->transform()->childCount(), 4);
}

TEST_F(SmallLevelTowerViewModuleTest, InfiniteBallsHideTheCountAndStopTheWobble) {
    PlayerDataModule().SetTowerLevelBall(2);
    Open();
    EXPECT_TRUE(CoroutineManager::ContainsCoroutine(CoroutineManagerType::WAIT_FOR_SMALL_TOWER_LEVEL_SHAKE));
    // A few short frames are enough to turn the button away from its rest rotation, which proves
    // that the coroutine is really moving it.
    tree.Frames(3, 0.025);
    EXPECT_NE(Find("BuySprite")->transform()->localRotation(), engine::Quaternion::identity());
    // The infinite ball is granted before the event and the refresh, so both already find it when
    // they run.
    PropUtil::addProp(PropUtil::ID_INFINITE_CAIBALL, 1);
    screen->HandleEvent(EventObject(LocalMessageType::CC_REFRESH_SMALLTOWERSHAKE));
    screen->RefreshUI();
    EXPECT_FALSE(CoroutineManager::ContainsCoroutine(CoroutineManagerType::WAIT_FOR_SMALL_TOWER_LEVEL_SHAKE));
    EXPECT_FALSE(Find("TimeLabel")->activeSelf());
    EXPECT_TRUE(Find("InfballSprite")->activeSelf());
}

TEST(SmallLevelTowerNamesTest, WorldsAndSmallLevelsComeFromObjectNames) {
    EXPECT_EQ(SmallLevelTowerViewModule::WorldOfName("item_65"), 65);
    // The last digit is the small level and the digits before it are the world, so 326 splits into
    // 32 and 6. This works because small levels stay within one digit. An empty name gives zeros.
    EXPECT_EQ(SmallLevelTowerViewModule::NodeOfName("itemNode_31"), std::make_pair(3, 1));
    EXPECT_EQ(SmallLevelTowerViewModule::NodeOfName("itemNode_326"), std::make_pair(32, 6));
    EXPECT_EQ(SmallLevelTowerViewModule::NodeOfName(""), std::make_pair(0, 0));
}

}  // namespace
