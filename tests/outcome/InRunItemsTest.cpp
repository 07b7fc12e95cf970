// The in-run items, the bought shield, the levitate and their use front.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "framework/LocalMessageType.h"
#include "framework/Singleton.h"
#include "outcome/GamePropUseManager.h"
#include "outcome/Install.h"
#include "outcome/PropItems.h"
#include "outcome/PropLevitate.h"
#include "outcome/PropManager.h"
#include "outcome/PropsShield.h"
#include "platform/Bridge.h"
#include "platform/Desktop.h"
#include "run/GameManager.h"
#include "services/bridge/NativeUtils.h"
#include "services/monetisation/ADUtils.h"
#include "state/PropManagerShared.h"
#include "state/PropUtil.h"
#include "state/PropsShieldShared.h"
#include "tests/outcome/OutcomeFixture.h"

using game::LocalMessageType;
using game::PropsShield;
using game::PropState;
using Shared = game::shared::PropManager;

namespace {

// The item registry is a singleton and the shield, levitate and bridge keep static state, so one
// test's items would still be there for the next. SetUp and TearDown therefore both clear them,
// and the tests step time themselves instead of waiting for it.
class InRunItemsTest : public test::OutcomeFixture {
protected:
    // SetUp selects this world, and the shield's use counts are read back under the same number.
    static constexpr int kWorld = 12;

    void SetUp() override {
        OutcomeFixture::SetUp();
        Props().RemoveProps();
        PropsShield::ResetForTests();
        // With this flag true a levitate is paid for from the stock. The beginner's test turns it
        // off to get the free one, so it has to be put back before each test.
        game::PropLevitate::novicePropisUsed = true;
        game::PropLevitate::State = game::PropLevitate::LevitateState::None;
        game::NativeUtils::ResetForTests();
        game::NativeUtils::m_IsEnable = true;
        game::NativeUtils::Instance();
        game::GameManager::SetWorldNum(kWorld);
        game::InstallOutcome();
        engine::TimeControl::Reset();
    }
    void TearDown() override {
        Props().RemoveProps();
        PropsShield::ResetForTests();
        game::NativeUtils::ResetForTests();
        game::GameManager::SetWorldNum(1);
        // One test halves the time scale. Resetting here keeps that from slowing the frames of
        // whatever runs next in the same process.
        engine::TimeControl::Reset();
        OutcomeFixture::TearDown();
    }

    static game::PropManager& Props() { return game::Singleton<game::PropManager>::GetSingleton(); }
    // Frames of run time: the items and the shield step once each.
    static void RunFrames(int count) {
        // The default step is a sixtieth of a second, so at normal speed 60 frames make one second
        // and 31 frames just pass half a second.
        for (int i = 0; i < count; ++i) {
            engine::TimeControl::BeginFrame(engine::Time::kDefaultStep);
            Shared::OnUpdate();
            game::shared::PropsShield::UpdateProps();
        }
    }
    // What the run does with a fall it asks the levitate about.
    static bool FallAbsorbedByLevitate() {
        const auto name = game::PropNames::PropFloating;
        // An idle but armed item has to be switched to Using first, since the next check turns the
        // fall down for anything not in use. An item that has run out is neither in use nor armed,
        // so it ends in false.
        if (!Shared::IsUsing(name) && Shared::IsArmed(name)) Shared::SetState(name, PropState::Using);
        if (!Shared::IsUsing(name)) return false;
        // Only the first absorbed fall enters the trigger, which is where the item is paid. Later
        // falls find it triggered already and return true without a second charge or a restarted
        // duration.
        if (!Shared::IsTriggered(name)) Shared::SetState(name, PropState::TriggerEnter);
        return true;
    }
    // The desktop platform records the bridge calls it receives, so vibration can be counted
    // without a device.
    static int Shakes() {
        int shakes = 0;
        for (const auto& call : platform::Desktop::calls())
            if (call.method == "shakePhone") ++shakes;
        return shakes;
    }
    // Gives the formatted arguments of each recorded call with this name, in the order the calls
    // were made. Comparing the whole list therefore also proves that no further call took place.
    static std::vector<std::string> CallsNamed(std::string_view method) {
        std::vector<std::string> calls;
        for (const auto& call : platform::Desktop::calls())
            if (call.method == method) calls.push_back(platform::Bridge::FormatArgs(call.args));
        return calls;
    }
};

TEST_F(InRunItemsTest, ALevitateCarriesTheBallOverFallsForThreeSecondsAndIsPaidOnceWhenItTriggers) {
    game::PropUtil::Set_Levitate(4);
    Props().AddProp<game::PropFloating>(3.0f);
    EXPECT_FALSE(Shared::IsUsing("PropFloating"));  // registered, not armed

    ASSERT_TRUE(FallAbsorbedByLevitate());
    // Using, then TriggerEnter moving on to TriggerStay in the same call.
    EXPECT_EQ(Shared::GetState("PropFloating"), PropState::TriggerStay);
    EXPECT_EQ(game::PropUtil::Get_Levitate(), 3);
    EXPECT_EQ(Shakes(), 1);

    // 170 frames are about 2.83 s, and the 15 that follow bring the total to 185, about 3.08 s.
    // The two checks thus sit on either side of the 3 s duration.
    RunFrames(170);  // under 3 s: every fall is absorbed, nothing more is paid
    EXPECT_TRUE(FallAbsorbedByLevitate());
    EXPECT_EQ(game::PropUtil::Get_Levitate(), 3);
    RunFrames(15);
    EXPECT_EQ(Shared::GetState("PropFloating"), PropState::TriggerExit);
    // Running out changes the item's state but leaves it in the registry, so having a levitate
    // registered does not mean that it can still catch a fall.
    EXPECT_TRUE(game::PropFloating::HasFloating());
    EXPECT_FALSE(FallAbsorbedByLevitate());  // still registered, never arms again
    EXPECT_EQ(game::PropUtil::Get_Levitate(), 3);
}

TEST_F(InRunItemsTest, TheBeginnersLevitateCostsNothingOnce) {
    game::PropUtil::Set_Levitate(2);
    game::PropLevitate::novicePropisUsed = false;
    // The first take uses up the beginner's flag in place of stock, so the count stays at 2. The
    // second finds the flag set and lowers it to 1.
    game::PropLevitate::TakeLevitate();
    EXPECT_EQ(game::PropUtil::Get_Levitate(), 2);
    EXPECT_TRUE(game::PropLevitate::novicePropisUsed);
    game::PropLevitate::TakeLevitate();
    EXPECT_EQ(game::PropUtil::Get_Levitate(), 1);
}

TEST_F(InRunItemsTest, TheRegistryKeepsOneItemPerNameAndOnlyTheLevitateSurvivesARoleChange) {
    Props().AddProp<game::PropPassiveShield>(2.0f);
    Props().AddProp<game::PropSnowManShield>(0.7f);
    auto first = Props().AddProp<game::PropFloating>(3.0f);
    // Turning the flag off marks this item. If the second add handed back the same object, the
    // check below would read false.
    first->mIsUseSheild = false;
    auto second = Props().AddProp<game::PropFloating>(3.0f);
    EXPECT_NE(first, second);
    EXPECT_TRUE(Props().GetProp<game::PropFloating>()->mIsUseSheild);  // a fresh, available one
    EXPECT_FLOAT_EQ(Props().GetProp("PropSnowManShield")->m_duration, 0.7f);

    // Three names are registered at this point, because the second levitate replaced the first
    // instead of joining it. Dropping the two shields leaves a single entry.
    Props().RemovePropsExceptFloat();
    EXPECT_EQ(Props().m_propBases.size(), 1u);
    EXPECT_TRUE(game::PropFloating::HasFloating());
    game::PropFloating::ResetFloating();
    EXPECT_FALSE(game::PropFloating::HasFloating());

    // Names without an item: not in use, and switching them does nothing.
    EXPECT_FALSE(Shared::IsUsing("PropPassiveShield"));
    // The state is optional: a missing item gives no value at all, which differs from an item
    // resting in some idle state.
    EXPECT_FALSE(Shared::GetState("PropPassiveShield").has_value());
    Shared::SetState("PropPassiveShield", PropState::Using);
    EXPECT_TRUE(Props().m_propBases.empty());
}

TEST_F(InRunItemsTest, ATriggeredItemStaysForItsDurationInScaledTime) {
    auto shield = Props().AddProp<game::PropPassiveShield>(1.0f);
    Shared::SetState("PropPassiveShield", PropState::TriggerEnter);
    // Each frame now adds a 120th of a second to the item. The first 100 frames give 0.83 s, short
    // of the 1 s duration, and 25 more give 1.04 s, which ends it.
    engine::Time::setScale(0.5f);
    RunFrames(100);  // 100 frames at half speed: 0.83 s of run time
    EXPECT_EQ(shield->m_state, PropState::TriggerStay);
    RunFrames(25);
    EXPECT_EQ(shield->m_state, PropState::TriggerExit);
    EXPECT_FLOAT_EQ(shield->m_time, 0.0f);
}

TEST_F(InRunItemsTest, AnArmedShieldAbsorbsOneHitThenFlashesForHalfASecond) {
    game::PropUtil::Set_Shield(5);
    EventLog events({LocalMessageType::CC_PROP_REFRESH});
    // Arming costs nothing and raises nothing. The event log is already listening here, yet it
    // holds a single refresh after the hit, and the stock drops from 5 to 4 only then.
    PropsShield::UseShield();
    ASSERT_TRUE(game::shared::PropsShield::IsUseingShield());

    game::shared::PropsShield::TriggerShield();
    EXPECT_EQ(game::PropUtil::Get_Shield(), 4);
    EXPECT_EQ(PropsShield::GetShieldUse(kWorld), 1);
    EXPECT_EQ(events.events, (std::vector{EventLog::Entry(LocalMessageType::CC_PROP_REFRESH, 3)}));
    EXPECT_EQ(Shakes(), 1);

    RunFrames(12);  // 0.2 s later a second hit changes nothing
    game::shared::PropsShield::TriggerShield();
    EXPECT_EQ(game::PropUtil::Get_Shield(), 4);
    EXPECT_EQ(PropsShield::GetShieldUse(kWorld), 1);
    // The colour changed on the hit's frame and on every fourth frame since.
    EXPECT_EQ(PropsShield::color_index, 3);

    // Together with the 12 frames above this makes 31, about 0.52 s since the first hit. The
    // second hit did not lengthen the flash, or the shield would still be in use.
    RunFrames(19);
    EXPECT_FALSE(game::shared::PropsShield::IsUseingShield());
    EXPECT_EQ(PropsShield::State, PropsShield::ShieldState::Over);
}

TEST_F(InRunItemsTest, ASecondShieldArmedInTheSameLifeAbsorbsAndCostsAgain) {
    game::PropUtil::Set_Shield(5);
    PropsShield::UseShield();
    PropsShield::TriggerShield();
    RunFrames(31);
    ASSERT_EQ(PropsShield::State, PropsShield::ShieldState::Over);

    // A shield whose flash is over can be armed again without a reset. Each of the two hits takes
    // one from the stock, 5 to 3, and adds one to the world's use count.
    PropsShield::UseShield();
    PropsShield::TriggerShield();
    EXPECT_EQ(PropsShield::State, PropsShield::ShieldState::Trigger);
    EXPECT_EQ(game::PropUtil::Get_Shield(), 3);
    EXPECT_EQ(PropsShield::GetShieldUse(kWorld), 2);
    RunFrames(31);
    EXPECT_EQ(PropsShield::State, PropsShield::ShieldState::Over);
}

TEST_F(InRunItemsTest, FreeAndBeginnersShieldsCostNothing) {
    game::PropUtil::Set_Shield(5);
    PropsShield::UseShieldFree();
    PropsShield::TriggerShield();
    EXPECT_EQ(game::PropUtil::Get_Shield(), 5);
    // A free shield still counts as a use of this world, although the stock stays at 5.
    EXPECT_EQ(PropsShield::GetShieldUse(kWorld), 1);

    // No frames run in this test, so the flash of the last hit never ends by itself. The reset is
    // what makes the shield ready to be armed again.
    PropsShield::resetShield();
    PropsShield::novicePropisUsed = false;
    PropsShield::UseShield();
    PropsShield::TriggerShield();
    EXPECT_EQ(game::PropUtil::Get_Shield(), 5);
    EXPECT_TRUE(PropsShield::novicePropisUsed);
    PropsShield::resetShield();
    PropsShield::UseShield();
    PropsShield::TriggerShield();
    EXPECT_EQ(game::PropUtil::Get_Shield(), 4);
}

TEST_F(InRunItemsTest, VideoRewardsAddAnItemAndLowerTheirAllowance) {
    game::PropUtil::Set_Shield(1);
    game::PropUtil::Set_Levitate(1);
    engine::PlayerPrefs::SetInt("key_show_shield_ad_count", 3);
    EventLog events({LocalMessageType::CC_PROP_REFRESH, LocalMessageType::CC_SHIELD_ADD,
                     LocalMessageType::CC_LEVITATE_ADD});
    // A video that did not earn its reward reports false, and then neither an item nor an event
    // may follow.
    PropsShield::ShieldVideoCallback(false);
    EXPECT_TRUE(events.events.empty());
    PropsShield::ShieldVideoCallback(true);
    game::PropLevitate::AddLevitate(2);
    game::PropLevitate::LevitateVideoCallback(true);
    EXPECT_EQ(game::PropUtil::Get_Shield(), 2);
    // The stock goes from 1 to 3 with the direct addition and to 4 with the video's single item.
    EXPECT_EQ(game::PropUtil::Get_Levitate(), 4);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("key_show_shield_ad_count", 0), 2);
    // The levitate's allowance was never stored, so it counts down from 0 to -1: nothing stops it
    // at zero. Of the two levitate additions only one lowers it.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("key_show_levitate_ad_count", 0), -1);
    // Each addition raises its refresh first and its own add event second. Adding two levitates at
    // once still makes one pair, not two.
    EXPECT_EQ(events.events, (std::vector{
                                 EventLog::Entry(LocalMessageType::CC_PROP_REFRESH, 3),
                                 EventLog::Entry(LocalMessageType::CC_SHIELD_ADD),
                                 EventLog::Entry(LocalMessageType::CC_PROP_REFRESH, 16),
                                 EventLog::Entry(LocalMessageType::CC_LEVITATE_ADD),
                                 EventLog::Entry(LocalMessageType::CC_PROP_REFRESH, 16),
                                 EventLog::Entry(LocalMessageType::CC_LEVITATE_ADD),
                             }));
}

TEST_F(InRunItemsTest, TheUseFrontArmsOneShieldAtATimeAndAsksForTheVideoOfItsScene) {
    auto& front = game::Singleton<game::GamePropUseManager>::GetSingleton();
    game::PropUtil::Set_Shield(0);
    EXPECT_FALSE(front.CheckShield());
    game::PropUtil::Set_Shield(2);
    EXPECT_TRUE(front.CheckShield());
    EXPECT_TRUE(front.UseShield());
    // While a shield is armed another one is refused. The refusal is not reported either, as the
    // list below holds exactly one entry.
    EXPECT_FALSE(front.UseShield());
    EXPECT_EQ(CallsNamed("reportTabrel"),
              std::vector<std::string>{"\"orvanta_games_sheilduse\", \"scenes=1&sheild_use=12\", True"});
    EXPECT_EQ(game::PropUtil::Get_Shield(), 2);  // taken only by a hit

    EXPECT_TRUE(front.UseLevitate());
    EXPECT_FALSE(front.UseLevitate());
}

}  // namespace
