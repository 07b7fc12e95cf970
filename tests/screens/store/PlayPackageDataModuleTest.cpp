/*
 * Checks how long a bought play package runs, how its stored record changes when it ends, and when
 * its offer may be shown. Each test writes the record as raw JSON text, asks the module, and in
 * several cases reads the text back to see whether it was rewritten. The clock is fixed, so start
 * times built from it compare exactly. Preferences and the player profile outlive a test, so they
 * are wiped on both sides of each one.
 */
#include "screens/store/PlayPackageDataModule.h"

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/io/PlayerPrefs.h"
#include "framework/DateTimeTool.h"
#include "persistence/EncodeConfig.h"
#include "screens/store/Install.h"
#include "state/PlayerProfiler.h"
#include "tests/support/Hooks.h"

using namespace game;

namespace {
class PlayPackageDataModuleTest : public ::testing::Test {
protected:
    test::HookReset hookReset;
    void SetUp() override {
        engine::PlayerPrefs::DeleteAll();
        PlayerProfiler::ResetForTests();
        // With time standing still, HoursAgo gives the same text however often it is called, which
        // the exact string comparisons depend on.
        engine::ClockControl::SetFixed(638'000'000'000'000'000);
    }
    void TearDown() override {
        engine::ClockControl::UseSystem();
        PlayerProfiler::ResetForTests();
        engine::PlayerPrefs::DeleteAll();
    }
    static void Store(const std::string& text) {
        EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_PLAY_PACKAGE_LOCAL_DATA, text);
    }
    static std::string Stored() {
        return EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_PLAY_PACKAGE_LOCAL_DATA, "");
    }
    // A negative number gives a time in the future: HoursAgo(-2) is two hours ahead.
    static std::string HoursAgo(int hours) {
        return DateTimeTool::DateTimeToString(DateTimeTool::NowTime() - TimeSpan::FromHours(hours));
    }
};
}  // namespace

TEST_F(PlayPackageDataModuleTest, AnOpenPackageRunsForTwentyFourHours) {
    EXPECT_FALSE(PlayPackageDataModule::IsInExperience());
    // 23 hours lie inside the 24, and the record must come back character for character, so asking
    // does not rewrite a running package.
    const std::string running = R"({"m_isOpen":true,"m_startTime":")" + HoursAgo(23) + R"("})";
    Store(running);
    EXPECT_TRUE(PlayPackageDataModule::IsInExperience());
    EXPECT_EQ(Stored(), running);

    // Past its period it is closed and stored back.
    Store(R"({"m_isOpen":true,"m_startTime":")" + HoursAgo(25) + R"("})");
    EXPECT_FALSE(PlayPackageDataModule::IsInExperience());
    // Only the flag turns false; the start time and the order of the fields stay as they were.
    EXPECT_EQ(Stored(), R"({"m_isOpen":false,"m_startTime":")" + HoursAgo(25) + R"("})");

    // A start in the future (the clock set back) counts as run out.
    Store(R"({"m_isOpen":true,"m_startTime":")" + HoursAgo(-2) + R"("})");
    EXPECT_FALSE(PlayPackageDataModule::IsInExperience());

    // A start that is no time counts as run out.
    Store(R"({"m_isOpen":true,"m_startTime":"soon"})");
    EXPECT_FALSE(PlayPackageDataModule::IsInExperience());
    EXPECT_EQ(Stored(), R"({"m_isOpen":false,"m_startTime":"soon"})");
}

TEST_F(PlayPackageDataModuleTest, ARecordThatIsNotJsonStaysAsItIs) {
    // The three cases are broken JSON, a wrong top-level type and a flag of the wrong type. Unlike
    // a package that has run out, none of them is closed and written back.
    for (const char* bad : {"{", "[]", R"({"m_isOpen":"yes"})"}) {
        Store(bad);
        EXPECT_FALSE(PlayPackageDataModule::IsInExperience()) << bad;
        EXPECT_EQ(Stored(), bad);
    }
}

TEST_F(PlayPackageDataModuleTest, InstalledTheRunningPackageCountsAsPremium) {
    Store(R"({"m_isOpen":true,"m_startTime":")" + HoursAgo(1) + R"("})");
    // The profile does not look at the record by itself: the same running package counts only once
    // InstallScreensStore has run. It remains temporary, so the permanent check stays false.
    EXPECT_FALSE(PlayerProfiler::HavePurchasedPremium());
    InstallScreensStore();
    EXPECT_TRUE(PlayerProfiler::HavePurchasedPremium());
    EXPECT_FALSE(PlayerProfiler::HavePurchasedPermanentPremium());
}

TEST_F(PlayPackageDataModuleTest, TheOfferShowsOnceADayAndNotWhileAPackageRuns) {
    struct Case {
        int startedHoursAgo;  // -1: no package bought
        const char* shownOnce;
        bool expected;
    };
    // A package started 2 hours ago hides the offer even with the day's flag at "0". One started
    // 30 hours ago is past its 24, so the flag alone decides, as it does with no package.
    for (const Case& c : {Case{-1, "0", true}, Case{-1, "1", false}, Case{2, "0", false}, Case{30, "0", true},
                          Case{30, "1", false}}) {
        // Wiped for each case, so that a case of -1 really has no record.
        engine::PlayerPrefs::DeleteAll();
        if (c.startedHoursAgo >= 0)
            Store(R"({"m_isOpen":true,"m_startTime":")" + HoursAgo(c.startedHoursAgo) + R"("})");
        EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_PLAY_PACKAGE_SHOW_ONCE, c.shownOnce);
        EXPECT_EQ(PlayPackageDataModule::CanShow(), c.expected) << c.startedHoursAgo << " h, " << c.shownOnce;
    }
    PlayPackageDataModule::MarkShown();
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_PLAY_PACKAGE_SHOW_ONCE, ""), "1");
}
