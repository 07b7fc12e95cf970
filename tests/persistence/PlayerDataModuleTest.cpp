/*
 * Checks how the module notices a new calendar day, which daily settings it then resets, and how
 * counters map to stored keys. A test fixes the clock and calls RefreshTime, which compares it
 * with the stored login time and decides what IsSameDay answers. RefreshPerDayLocalData acts on
 * that answer, so it has to come second. The fixed clock outlives a module object and is therefore
 * put back after each test.
 */
#include "persistence/PlayerDataModule.h"

#include "StoreFixture.h"
#include "engine/core/Clock.h"
#include "framework/DateTimeTool.h"
#include "framework/Singleton.h"
#include "persistence/EncodeConfig.h"
#include "persistence/PlayerPrefences.h"

using namespace game;

namespace {
class PlayerDataModuleTest : public test::StoreFixture {
protected:
    void TearDown() override {
        engine::ClockControl::UseSystem();
        test::StoreFixture::TearDown();
    }
    // The local clock at the given day and time of December 2026 (UTC, no offset).
    static void At(int day, int hour, int minute) {
        // The result is dereferenced unchecked, so callers must pass a day and time that exist in
        // December.
        const auto when = *DateTime::FromParts(2026, 12, day, hour, minute, 0, 0, DateTimeKind::Utc);
        engine::ClockControl::SetFixed(when.ticks, 0);
    }
    // The fallback "unset" keeps a key that was never written apart from one that was reset to
    // "0".
    static std::string Daily(EncodeConfig::Key key) { return EncodeConfig::GetConfigUnecode(key, "unset"); }
};
}  // namespace

TEST_F(PlayerDataModuleTest, NewDayResetsTheDailySettingsUntilTheNextRefresh) {
    PlayerDataModule module;
    // A module that has not refreshed yet reports the same day, so the daily reset below writes
    // nothing.
    EXPECT_TRUE(module.IsSameDay());
    module.RefreshPerDayLocalData();
    EXPECT_EQ(Daily(EncodeConfig::Key::KEY_SHOW_SHOP_RED_POINT_PER_DAY), "unset");

    At(25, 23, 59);
    module.RefreshTime();
    EXPECT_FALSE(module.IsSameDay());
    module.RefreshPerDayLocalData();
    EXPECT_EQ(Daily(EncodeConfig::Key::KEY_ARCHIVE_RECURRECTION_COUNTS_ONE_DAY), "4");
    EXPECT_EQ(Daily(EncodeConfig::Key::KEY_SHOW_SHOP_RED_POINT_PER_DAY), "1");
    EXPECT_EQ(Daily(EncodeConfig::Key::KEY_PURCHASE_SUPER_HEART_VIEW_MESSAGE), "0,0");

    // Only two minutes have passed, but the date has changed. The calendar day decides, not 24
    // elapsed hours.
    At(26, 0, 1);
    module.RefreshTime();
    EXPECT_FALSE(module.IsSameDay());
    EXPECT_EQ(PlayerPrefences::GetString("GetLastLoginTime", ""), "2026-12-26 00:01:00");

    At(26, 0, 5);
    module.RefreshTime();
    EXPECT_TRUE(module.IsSameDay());
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_ENTER_LEVEL_NUM_PER_DAY, "7");
    // On the same day the reset leaves the 7 alone, and the login time keeps its 00:01 value
    // instead of moving to 00:05.
    module.RefreshPerDayLocalData();
    EXPECT_EQ(Daily(EncodeConfig::Key::KEY_ENTER_LEVEL_NUM_PER_DAY), "7");
    EXPECT_EQ(PlayerPrefences::GetString("GetLastLoginTime", ""), "2026-12-26 00:01:00");
}

TEST_F(PlayerDataModuleTest, ClockMovedBackAndDamagedTimes) {
    PlayerDataModule module;
    // The stored time lies two days ahead of the clock. That is not taken as a new day, and the
    // later time stays stored.
    PlayerPrefences::SetString("GetLastLoginTime", "2026-12-28 09:00:00");
    At(26, 12, 0);
    module.RefreshTime();
    EXPECT_TRUE(module.IsSameDay());
    EXPECT_EQ(PlayerPrefences::GetString("GetLastLoginTime", ""), "2026-12-28 09:00:00");

    // Text that does not parse as a time counts as a new day and is replaced by the current time,
    // so the next comparison has a valid value.
    PlayerPrefences::SetString("GetLastLoginTime", "yesterday-ish");
    module.RefreshTime();
    EXPECT_FALSE(module.IsSameDay());
    EXPECT_EQ(PlayerPrefences::GetString("GetLastLoginTime", ""), "2026-12-26 12:00:00");
}

TEST_F(PlayerDataModuleTest, EventRefreshesAndCountersUseWorldKeys) {
    auto module = std::make_shared<PlayerDataModule>();
    auto& bus = Singleton<EventSystem>::GetSingleton();
    module->SubscribeEvents(bus);
    At(26, 8, 0);
    bus.DispatchEvent(EventObject(LocalMessageType::CC_REFRESH_TIME));
    // The value is read right after the dispatch, so one event must have run both the time refresh
    // and the daily reset before returning.
    EXPECT_EQ(Daily(EncodeConfig::Key::KEY_LEVEL_INFORMATION_UP), "0");

    // The key is the fixed name followed by the world number. A stored 5 reads as true, so the
    // flag is not limited to 1.
    PlayerPrefences::SetInt("IsBuyOffGamesByWorld12", 5);
    EXPECT_TRUE(module->GetIsBuyOffGamesByWorld(12));
    module->SetNumberOfGamesByWorld(3, 9);
    EXPECT_EQ(PlayerPrefences::GetInt("NumberOfGamesByWorld3", 0), 9);
    // Passing true makes this getter record the world as over; the call without it reads that
    // back.
    module->GetIsWorldOverByWorld(4, true);
    EXPECT_TRUE(module->GetIsWorldOverByWorld(4));
    EXPECT_TRUE(module->IsFirstSessionPlay());
    EXPECT_TRUE(module->AdmobIsFirstSession());
    module->FlagAdmobFirstSessionCompleted();
    EXPECT_FALSE(module->AdmobIsFirstSession());
    EXPECT_EQ(module->GetName(), "PlayerDataModule");
}
