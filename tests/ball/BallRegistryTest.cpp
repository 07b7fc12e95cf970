// The role registry's creation of roles, the run's role, the level trial
// record, the role choice, the data module's events and the spare balls.

#include <gtest/gtest.h>

#include "ball/Ball.h"
#include "ball/BallHolder.h"
#include "ball/BallManager.h"
#include "ball/LookRoles.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "persistence/EncodeConfig.h"
#include "persistence/PlayerPrefences.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "state/GameManagerShared.h"
#include "state/PropUtil.h"
#include "state/SideModeLevels.h"
#include "tests/ball/BallTables.h"
#include "tests/support/EventLog.h"
#include "tests/support/Hooks.h"
#include "tests/support/LogGate.h"

namespace game {
namespace {

using BallType = BallManager::BallType;
using Quality = DeviceQualityChecker::Quality;
using test::BallTables;

// Reads the trial record through EncodeConfig, which deciphers it; reading the same key from
// PlayerPrefences gives the enciphered text.
std::string BallTag() {
    return EncodeConfig::getConfig(EncodeConfig::KeyName(EncodeConfig::Key::KEY_BALL_TAG), "");
}
// Writes the stored choice directly, without the change event, so the ball on the board keeps its
// role.
void Choose(const std::string& type) {
    PlayerPrefences::SetString(EncodeConfig::KeyName(EncodeConfig::Key::KEY_CURRENT_USER_BALL), type);
}

class BallRegistryTest : public ::testing::Test {
protected:
    test::HookReset hookReset;
    engine::test::TreeBuilder tree;
    engine::Ref<Ball> ball;
    test::OpenLog log;

    void SetUp() override {
        // The registry, the game mode and the preferences are static, so they are reset before the
        // test as well as after it.
        ResetState();
        DeviceQualityChecker::SetQuality(Quality::High);
        ball = tree.Add<Ball>("Ball");
        ball->DisplayGroup = tree.Add("Ball/DisplayGroup")->transform();
    }
    void TearDown() override {
        ResetState();
        DeviceQualityChecker::RefreshQuality();
    }
    static void ResetState() {
        engine::PlayerPrefs::DeleteAll();
        PropUtil::ResetForTests();
        BallManager::ResetForTests();
        BallManager::m_currentBallType = BallType::DefaultBall;
        shared::GameManager::worldNumStored.reset();
        shared::GameManager::m_GameMode = GameMode::Normal;
        shared::GameManager::theBall = {};
        shared::ClimbingTowerDataModule::IsClimbing = false;
    }
    // The role the run's creation gives in that world.
    BallType RunRole(int world) {
        shared::GameManager::SetWorldNum(world);
        // This overload is given no type: it works out the role from the world, the mode and the
        // stored choice.
        const auto role = BallManager::CreateBall(Quality::High, ball);
        EXPECT_TRUE(role);
        // A fatal check cannot be used in a function that returns a value, so a missing role is
        // recorded as a failure and answered with DefaultBall instead of being dereferenced.
        return role ? role->m_data.m_type : BallType::DefaultBall;
    }
};

TEST_F(BallRegistryTest, ARoleIsMadeOnTheBallWithItsRowAndItsBodyUnderTheDisplayGroup) {
    // Away from the origin, so that a local position of zero proves the body is placed relative to
    // the group.
    ball->DisplayGroup->SetPosition(engine::Vector3(3, 4, 5));
    const auto role = BallManager::CreateBall(BallType::FootBall, Quality::Low, ball);
    ASSERT_TRUE(role.As<Football>());
    EXPECT_EQ(role->gameObject(), ball->gameObject());
    EXPECT_EQ(role->m_ball, ball);
    EXPECT_EQ(role->m_quality, Quality::Low);
    EXPECT_EQ(role->m_data.m_type, BallType::FootBall);
    EXPECT_EQ(role->m_data.m_ballData.id, 11);
    ASSERT_TRUE(role->m_ballObject);
    EXPECT_EQ(role->m_ballObject->transform()->parent(), ball->DisplayGroup);
    EXPECT_EQ(role->m_ballObject->transform()->localPosition(), engine::Vector3());
    EXPECT_TRUE(role->m_ballObject->transform()->Find("GeoGroup/BallGeo_HighPoly"));
}

TEST_F(BallRegistryTest, ARoleWithoutAClassOrARowIsWornAsDefaultBall) {
    for (const BallType type : {static_cast<BallType>(BallTables::kRowWithoutClass), BallType::NanguaBall,
                                static_cast<BallType>(40)}) {
        // Counted anew for each type, so that every fallback is seen to log exactly one error.
        const int errors = log.Errors("the ball wears DefaultBall");
        const auto role = BallManager::CreateBall(type, Quality::High, ball);
        ASSERT_TRUE(role.As<DefaultBall>()) << static_cast<int>(type);
        EXPECT_EQ(role->m_data.m_type, BallType::DefaultBall);
        EXPECT_TRUE(role->m_ballObject);
        EXPECT_EQ(log.Errors("the ball wears DefaultBall"), errors + 1);
    }
    // With no ball to sit on there is no role at all, not even the default one.
    EXPECT_FALSE(BallManager::CreateBall(BallType::FootBall, Quality::High, engine::Ref<Ball>()));
}

TEST_F(BallRegistryTest, TheRunWearsTheChosenRoleDefaultBallInTheTowerAndChidouBallInTheWeeklyCompetition) {
    struct Case {
        const char* chosen;
        GameMode mode;
        bool climbing;
        BallType worn;
    };
    // The weekly mode goes before the tower: with both set, in the last case, ChidouBall is worn.
    for (const Case& c : {Case{"", GameMode::Normal, false, BallType::DefaultBall},
                          Case{"11", GameMode::Normal, false, BallType::FootBall},
                          Case{"11", GameMode::Speed, true, BallType::DefaultBall},
                          Case{"11", GameMode::Smashed, false, BallType::ChidouBall},
                          Case{"7", GameMode::Smashed, true, BallType::ChidouBall}}) {
        Choose(c.chosen);
        shared::GameManager::m_GameMode = c.mode;
        shared::ClimbingTowerDataModule::IsClimbing = c.climbing;
        EXPECT_EQ(RunRole(1), c.worn) << c.chosen;
        EXPECT_EQ(BallManager::m_currentBallType, c.worn);
        // The tower and the competition never change the stored choice.
        EXPECT_EQ(BallTables::Chosen(), c.chosen);
    }
}

TEST_F(BallRegistryTest, ALevelsTrialRoleIsWornOnItsFirstRunOnlyAndChosenWhileItCanBeTried) {
    // Role 11 is the standing choice. The level's trial role replaces it both on the ball and in
    // the store, and the record notes role 3 as given.
    Choose("11");
    EXPECT_EQ(RunRole(BallTables::kBasketballLevel), BallType::Basketball);
    EXPECT_EQ(BallTables::Chosen(), "3");
    EXPECT_EQ(BallTag(), R"({"ballDic":{"3":"1"}})");
    // The record is kept enciphered.
    const auto key = EncodeConfig::KeyName(EncodeConfig::Key::KEY_BALL_TAG);
    EXPECT_EQ(PlayerPrefences::GetString(key, "").find("ballDic"), std::string::npos);

    // Choosing 11 again shows that the record, and not the stored choice, stops the level from
    // offering role 3 twice.
    Choose("11");
    EXPECT_EQ(RunRole(BallTables::kBasketballLevel), BallType::FootBall);

    // The eye's trials are used up: worn in its first level all the same,
    // but not chosen; its second level does not offer it again.
    PlayerPrefences::SetString("TEST_EYE", "1");
    EXPECT_EQ(RunRole(BallTables::kEyeLevel), BallType::EyeBall);
    // Being worn and being chosen are separate: the eye is worn for this run, but the choice stays
    // at 11 because its counter allows no further trial.
    EXPECT_EQ(BallTables::Chosen(), "11");
    BallManager::ResetForTests();  // read back from the store
    EXPECT_EQ(RunRole(BallTables::kEyeLevel + 1), BallType::FootBall);
    EXPECT_EQ(BallTag(), R"({"ballDic":{"3":"1","5":"1"}})");
}

TEST_F(BallRegistryTest, AnUnreadableTrialRecordReadsAsEmpty) {
    for (const char* stored : {"", "not json", R"({"ballDic":[1]})", R"({"ballDic":{"3":1,"5":"1"}})"}) {
        // Drops the record held in memory, since otherwise the text stored next would not be read.
        BallManager::ResetForTests();
        EncodeConfig::setConfig(EncodeConfig::KeyName(EncodeConfig::Key::KEY_BALL_TAG), stored);
        const auto& given = BallManager::GetBallInItsLevel().ballDic;
        // Only the last text has a usable entry. Its "3" has a number for a value and is left out,
        // while "5" has a string and is kept, so one entry remains.
        EXPECT_EQ(given.size(), std::string_view(stored).find("\"5\"") == std::string_view::npos ? 0u : 1u)
            << stored;
    }
}

TEST_F(BallRegistryTest, TheModuleCountsTrialDeathsAndWearsTheRoleChangedTo) {
    BallManager module;
    auto& bus = test::EventLog::Bus();
    module.SubscribeEvents(bus);
    EXPECT_EQ(module.GetName(), "BallDataModule");

    // The event carries the role's number; 6 is MechanicsBall, whose counter is kept under
    // "TEST_MECH".
    bus.DispatchEvent(EventObject(LocalMessageType::CC_RECORD_TEST_BALL, 6));
    EXPECT_EQ(PlayerPrefences::GetString("TEST_MECH", ""), "1");
    const int errors = log.Errors();
    // A role that cannot be counted and events without an argument are passed over: no error is
    // logged and no choice is stored.
    bus.DispatchEvent(EventObject(LocalMessageType::CC_RECORD_TEST_BALL, 14));
    bus.DispatchEvent(EventObject(LocalMessageType::CC_RECORD_TEST_BALL));
    bus.DispatchEvent(EventObject(LocalMessageType::CC_CHANGE_BALL));
    EXPECT_EQ(log.Errors(), errors);
    EXPECT_EQ(BallTables::Chosen(), "");

    // The change event acts on the run's ball, so that has to be set and initialized before the
    // event is sent.
    shared::GameManager::theBall = ball;
    shared::GameManager::SetWorldNum(1);
    ball->Initialize(2.5f, 2, 0);
    bus.DispatchEvent(EventObject(LocalMessageType::CC_CHANGE_BALL, 11));
    EXPECT_EQ(BallTables::Chosen(), "11");
    EXPECT_TRUE(ball->Role().As<Football>());
    // The role may arrive as the enum as well as a plain number; both forms store the number, here
    // 7.
    bus.DispatchEvent(EventObject(LocalMessageType::CC_CHANGE_BALL, BallType::SnowBall));
    EXPECT_EQ(BallTables::Chosen(), "7");
    EXPECT_TRUE(ball->Role().As<SnowBall>());
    // The module is a local of this test. It has to leave the bus before it is destroyed, or a
    // later event could reach an object that is gone.
    bus.UnSubscribeEvent(LocalMessageType::CC_CHANGE_BALL, &module);
    bus.UnSubscribeEvent(LocalMessageType::CC_RECORD_TEST_BALL, &module);
}

// The shop as far as the role choice sees it.
struct Shop : ViewModule {
    // The name is the key under which the registry opens the view, so it has to match the one the
    // role choice asks for.
    std::string GetName() override { return ViewsName::ShoppingViewModule; }
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}
    engine::Ref<engine::GameObject> OnCreate() override { return engine::GameObject::Create("Shop"); }
    void OnOpen() override {}
    void OnClose() override {}
};

TEST_F(BallRegistryTest, ARoleThatCanBeWornIsChangedToAndOneWithoutTrialsOpensTheShop) {
    auto& views = Singleton<ViewModuleManager>::GetSingleton();
    // The view registry is a singleton, so it is emptied before the test and again at its end.
    views.Clear();
    views.SetUIRoot(tree.Add("UIRoot"));
    views.RegisterViewModule(std::make_shared<Shop>());
    test::EventLog events({LocalMessageType::CC_CHANGE_BALL, LocalMessageType::CC_SHOP_LOCATE});
    using test::EventLog;

    BallManager::ChangeUseSwitchBall(BallType::DefaultBall);
    // With nothing stored the mechanics role can still be tried, so it is changed to just like the
    // owned one.
    BallManager::ChangeUseSwitchBall(BallType::MechanicsBall);
    EXPECT_FALSE(views.IsOpened(ViewsName::ShoppingViewModule));
    PlayerPrefences::SetString("TEST_MECH", "3");
    BallManager::ChangeUseSwitchBall(BallType::MechanicsBall);
    EXPECT_TRUE(views.IsOpened(ViewsName::ShoppingViewModule));
    // Closed again, so that the next check sees a second opening and not the first one still
    // standing.
    views.CloseView(ViewsName::ShoppingViewModule);
    // The eye's used-up trial leads to the merged offer: the shop, not located.
    PlayerPrefences::SetString("TEST_EYE", "1");
    BallManager::ChangeUseSwitchBall(BallType::EyeBall);
    EXPECT_TRUE(views.IsOpened(ViewsName::ShoppingViewModule));
    // The whole list is compared, in order. The used-up roles add no change event, and the eye
    // adds no locate event either.
    EXPECT_EQ(events.events,
              (std::vector<std::pair<int, int>>{
                  EventLog::Entry(LocalMessageType::CC_CHANGE_BALL, 1),
                  EventLog::Entry(LocalMessageType::CC_CHANGE_BALL, 6),
                  EventLog::Entry(LocalMessageType::CC_SHOP_LOCATE, BallManager::ShopRolesLocation)}));
    views.Clear();
}

class BallHolderTest : public ::testing::Test {
protected:
    engine::test::TreeBuilder tree;
    engine::Ref<BallHolder> holder;
    test::OpenLog log;

    // One ring and six balls, each ball a row further forward.
    void SetUp() override {
        holder = tree.Add<BallHolder>("Holder");
        tree.Add("Holder/part_ring");
        for (int i = 0; i < BallHolder::ballsPerRing; ++i)
            tree.Add("Holder/part_ring/part" + std::to_string(i))
                ->transform()
                ->SetPosition(engine::Vector3(0, static_cast<float>(6 - i), 0));
    }
    // A ball is hidden by moving it far off in x and not by switching it off, so its position
    // tells whether it is shown.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const auto& ball : holder->balls)
            shown.push_back(ball->position().x > FrameAnim::hideCheckDistance);
        return shown;
    }
};

TEST_F(BallHolderTest, ShowsOneBallPerLifeAndTakesTheLowest) {
    // Taking a ball before Initialize must log its error and return, since the holder has no balls
    // yet.
    holder->TakeBall();
    EXPECT_EQ(log.Errors("BLHD: ERROR: Attempt to TakeBall() from BallHolder BEFORE Initialize() was called"),
              1);

    // Emptied first, so that the count of one comes from Initialize alone.
    holder->rings.clear();
    // Eight lives but only six balls: the surplus is ignored and all six are shown.
    holder->Initialize(8);
    ASSERT_EQ(holder->rings.size(), 1u);
    ASSERT_EQ(holder->balls.size(), 6u);
    EXPECT_EQ(Shown(), std::vector<bool>(6, true));
    holder->TakeBall();
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, true, true, false}));

    // A second Initialize starts over: the ball taken before does not count, and two lives show
    // two balls.
    holder->Initialize(2);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false, false, false, false}));
    holder->Initialize(0);
    // With no ball left to take, the call changes nothing.
    holder->TakeBall();
    EXPECT_EQ(Shown(), std::vector<bool>(6, false));
}

}  // namespace
}  // namespace game
