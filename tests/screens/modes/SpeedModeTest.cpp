/*
 * Follows a speed mode through a run: events choose the mode, start, pause and end the run, and
 * the tests read the engine's time scale, the stored modes and the tips screen. Reaching a mode's
 * goal raises an over event, to which the data module answers by unlocking the next mode and the
 * screen by offering it. World 55 or 54 is used where the speed rules must apply, and 12 or 20
 * where they must not. Mode, world number and the goal screen's flag are shared statics, so tests
 * set them before the event that depends on them.
 */
#include "screens/modes/SpeedModeDataModule.h"

#include <gtest/gtest.h>

#include "outcome/ProgressPassStreak.h"
#include "persistence/EncodeConfig.h"
#include "screens/modes/SpeedModeTipsViewModule.h"
#include "tests/screens/modes/ModesFixture.h"

namespace modes_test {
namespace {

using game::SpeedModeDataModule;

class SpeedModeTest : public ModesFixture {
protected:
    static void StoreStreak(int world, const std::string& text) {
        // The streak is written with setConfig, whereas the modes below are read and written with
        // the Unecode calls; mixing the two pairs would not test what the game stores.
        game::EncodeConfig::setConfig(game::ProgressPassStreak::Key(world), text);
    }
    static std::string StoredMode(game::EncodeConfig::Key key, int world) {
        // The key is the enum's name text with the world number appended, and a world with nothing
        // stored reads as an empty string.
        return game::EncodeConfig::GetConfigUnecode(game::EncodeConfig::KeyName(key) + std::to_string(world),
                                                    "");
    }
    game::ModeWidgets TipsWidgets() const {
        // Gives widgets over an empty reference when the screen is not under the UI root, so
        // nothing null is dereferenced here. The lookup is done on each call, so call it again
        // after the screen is reopened.
        return game::ModeWidgets(
            views.GetUIRoot()->transform()->Find("SpeedModeTipsViewModule")
                ? views.GetUIRoot()->transform()->Find("SpeedModeTipsViewModule")->gameObject()
                : engine::Ref<engine::GameObject>());
    }
};

TEST_F(SpeedModeTest, TheRunsEventsSetTheTimeScaleOfTheMode) {
    game::shared::GameManager::SetWorldNum(55);
    // The hard results fit a step of 0.1 for each full ten in the streak's second number: 37 adds
    // 0.3 to 2.0, 9 adds nothing, and 250 stops at 3.0. A text that does not parse counts as no
    // streak.
    struct Case {
        Mode mode;
        std::string streak;  // empty: nothing stored
        float scale;
    } cases[] = {{Mode::Easy, "", 0.8f},
                 {Mode::Normal, "", 1.25f},
                 {Mode::Hard, "", 2.0f},
                 {Mode::Hard, "1,37,40", 2.3f},
                 {Mode::Hard, "1,250,250", 3.0f},
                 {Mode::Hard, "1,9,9", 2.0f},
                 {Mode::Hard, "not,a,streak", 2.0f}};
    for (const auto& c : cases) {
        // Removes what an earlier case stored, so a case with an empty streak runs without one
        // wherever it stands in the list.
        engine::PlayerPrefs::DeleteKey(game::ProgressPassStreak::Key(55));
        if (!c.streak.empty()) StoreStreak(55, c.streak);
        Raise(Type::CC_SET_SPEED_MODE, c.mode);
        Raise(Type::CC_ON_GAMEPLAY_START);
        EXPECT_NEAR(engine::Time::scale(), c.scale, 1e-5) << c.streak;
        // Pausing sets 1.25 whatever the mode, and resuming must bring back the streak's part too:
        // 2.3 goes to 1.25 and back to 2.3.
        Raise(Type::CC_VIEWMODULE_GAMEPAUSE);
        EXPECT_FLOAT_EQ(engine::Time::scale(), 1.25f) << "paused";
        Raise(Type::UNPAUSE_GAME);
        EXPECT_NEAR(engine::Time::scale(), c.scale, 1e-5) << "resumed";
        Raise(Type::CC_ON_GAME_OVER);
        EXPECT_FLOAT_EQ(engine::Time::scale(), 1.25f) << "over";
    }
}

TEST_F(SpeedModeTest, TheDebugOverrideHoldsTheScaleButLeavingTheRunResetsIt) {
    Raise(Type::CC_SET_SPEED_MODE, Mode::Hard);
    game::DebugConfig::SetDebugTimeScale(true);
    // No mode gives a scale of 4, so a handler that still wrote the scale would show up at once.
    engine::Time::setScale(4);
    for (Type type : {Type::CC_ON_GAMEPLAY_START, Type::UNPAUSE_GAME, Type::CC_VIEWMODULE_GAMEPAUSE,
                      Type::CC_ON_GAME_OVER}) {
        Raise(type);
        EXPECT_FLOAT_EQ(engine::Time::scale(), 4) << static_cast<int>(type);
    }
    // Cleared first, so that the true found below can only come from the escape event.
    SpeedModeDataModule::SetShowOnStart(false);
    // Leaving the run ignores the debug override: it sets the scale to 1.25, returns the mode to
    // Normal and arms the goal screen for the next start.
    Raise(Type::CC_GAME_ESC);
    EXPECT_FLOAT_EQ(engine::Time::scale(), 1.25f);
    EXPECT_EQ(SpeedModeDataModule::Mode(), Mode::Normal);
    EXPECT_TRUE(SpeedModeDataModule::GetShowOnStart());
}

TEST_F(SpeedModeTest, TheGoalsUnlockTheNextModeAndNeverLowerHard) {
    using Key = game::EncodeConfig::Key;
    game::shared::GameManager::SetWorldNum(55);
    EXPECT_EQ(SpeedModeDataModule::GetUnlockSpeedState(55), Mode::Easy) << "a fresh player";
    Raise(Type::CC_SET_SPEED_MODE, Mode::Easy);
    EXPECT_TRUE(game::shared::SpeedModeDataModule::IsInEasyMode(55));
    // The Easy goal includes its limit: 0.64 is not enough and 0.65 is.
    EXPECT_FALSE(game::shared::SpeedModeDataModule::End(55, 0.64f));
    EXPECT_TRUE(game::shared::SpeedModeDataModule::End(55, 0.65f));
    Raise(Type::CC_EASY_SPEED_MODE_OVER);
    EXPECT_EQ(StoredMode(Key::KEY_SPEED_MODE_LEVEL_STATE_, 55), "1");

    Raise(Type::CC_SET_SPEED_MODE, Mode::Normal);
    // Normal asks for more than 0.99, while its over event below unlocks Hard without looking at
    // progress.
    EXPECT_FALSE(game::shared::SpeedModeDataModule::End(55, 0.99f));
    Raise(Type::CC_NORMAL_SPEED_MODE_OVER);
    EXPECT_EQ(SpeedModeDataModule::GetUnlockSpeedState(55), Mode::Hard);
    // Finishing Easy again would store Normal if the module wrote without comparing, and a player
    // would lose Hard.
    Raise(Type::CC_SET_SPEED_MODE, Mode::Easy);
    Raise(Type::CC_EASY_SPEED_MODE_OVER);
    EXPECT_EQ(SpeedModeDataModule::GetUnlockSpeedState(55), Mode::Hard) << "Hard stays";
    Raise(Type::CC_SET_SPEED_MODE, Mode::Hard);
    EXPECT_FALSE(game::shared::SpeedModeDataModule::End(55, 1.0f)) << "Hard has no goal";

    // Stored texts read "1" Normal, "2" Hard, anything else Easy; other
    // worlds store nothing.
    const std::pair<std::string, Mode> reads[] = {
        {"1", Mode::Normal}, {"2", Mode::Hard}, {"5", Mode::Easy}, {"", Mode::Easy}, {" 1", Mode::Easy}};
    for (const auto& [text, mode] : reads) {
        game::EncodeConfig::SetConfigUnecode(
            game::EncodeConfig::KeyName(Key::KEY_LAST_PLAY_SPEED_MODE_) + "54", text);
        EXPECT_EQ(SpeedModeDataModule::GetLastPlaySpeedState(54), mode) << text;
    }
    // World 12 is no speed world, so both setters must leave their keys empty.
    SpeedModeDataModule::SetUnlockSpeedState(12, Mode::Hard);
    SpeedModeDataModule::SetLastPlaySpeedState(12, Mode::Hard);
    EXPECT_EQ(StoredMode(Key::KEY_SPEED_MODE_LEVEL_STATE_, 12), "");
    EXPECT_EQ(StoredMode(Key::KEY_LAST_PLAY_SPEED_MODE_, 12), "");
}

TEST_F(SpeedModeTest, OnlyHardRecordsOnASpeedWorldAndTheModeChangesOnlyWhenItDiffers) {
    // On a speed world slower modes would give easier records, so only Hard counts there; world 20
    // has no modes and records in any of them.
    const std::pair<Mode, bool> records[] = {{Mode::Easy, false}, {Mode::Normal, false}, {Mode::Hard, true}};
    for (const auto& [mode, record] : records) {
        Raise(Type::CC_SET_SPEED_MODE, mode);
        EXPECT_EQ(game::shared::SpeedModeDataModule::CanSaveRecord(54), record);
        EXPECT_TRUE(game::shared::SpeedModeDataModule::CanSaveRecord(20));
    }
    // ResetModes does not touch this list, so the test has to empty it again itself.
    game::shared::SpeedModeDataModule::NormalIsMaxLevels = {54};
    Raise(Type::CC_SET_SPEED_MODE, Mode::Normal);
    EXPECT_TRUE(game::shared::SpeedModeDataModule::CanSaveRecord(54)) << "Normal is the top mode there";
    game::shared::SpeedModeDataModule::NormalIsMaxLevels.clear();

    game::shared::GameManager::SetWorldNum(54);
    EXPECT_TRUE(game::shared::SpeedModeDataModule::CanShowWhenStart());
    game::shared::GameManager::SetWorldNum(20);
    EXPECT_FALSE(game::shared::SpeedModeDataModule::CanShowWhenStart());
}

TEST_F(SpeedModeTest, TheGoalScreenShowsTheModesGoalOnce) {
    game::shared::GameManager::SetWorldNum(55);
    // A date well after December 2018, so the limited-time line is already over for the Hard part
    // below.
    FixNow();
    const std::pair<Mode, std::string> goals[] = {{Mode::Easy, "reach 65%"}, {Mode::Normal, "reach 100%"}};
    for (const auto& [mode, goal] : goals) {
        Raise(Type::CC_SET_SPEED_MODE, mode);
        SpeedModeDataModule::SetShowOnStart(true);
        // False selects the goal half of the screen; the over events switch it to the success
        // half.
        game::shared::SpeedModeTipsViewModule::IsOver(false);
        views.OpenView(game::ViewsName::SpeedModeTipsViewModule);
        const auto widgets = TipsWidgets();
        EXPECT_TRUE(Shown(widgets, "goal"));
        EXPECT_FALSE(Shown(widgets, "success"));
        EXPECT_EQ(TextIn(widgets, "goal_progress"), goal);
        EXPECT_EQ(TextIn(widgets, "goal_title"), mode == Mode::Easy ? "t431 mode" : "t432 mode");
        EXPECT_EQ(TextIn(widgets, "goal_explain_1"), "t437");
        // Opening the screen uses up the flag set above, which is what keeps the goal from showing
        // again at the next start.
        EXPECT_FALSE(SpeedModeDataModule::GetShowOnStart());
        Tap(widgets, "goal_btn");
        EXPECT_FALSE(Opened(game::ViewsName::SpeedModeTipsViewModule));
    }

    // Hard: its own line, the limited-time line gone after its date.
    Raise(Type::CC_SET_SPEED_MODE, Mode::Hard);
    views.OpenView(game::ViewsName::SpeedModeTipsViewModule);
    auto widgets = TipsWidgets();
    EXPECT_EQ(TextIn(widgets, "goal_progress"), "t436");
    EXPECT_FALSE(Shown(widgets, "goal_explain_1"));
    EXPECT_FALSE(Shown(widgets, "goal_explain_2"));
    views.CloseView(game::ViewsName::SpeedModeTipsViewModule);

    // One second before 08:00 the line shows. The time then moves to one second after, and a
    // refresh event alone must hide it while the screen stays open.
    game::SystemClock::SetFixedNowForTests(*game::DateTime::FromParts(2018, 12, 3, 7, 59, 59, 0));
    views.OpenView(game::ViewsName::SpeedModeTipsViewModule);
    widgets = TipsWidgets();
    EXPECT_EQ(TextIn(widgets, "goal_explain_1"), "until 12.3");
    EXPECT_TRUE(Shown(widgets, "goal_explain_1"));
    game::SystemClock::SetFixedNowForTests(*game::DateTime::FromParts(2018, 12, 3, 8, 0, 1, 0));
    Raise(Type::CC_REFRESH_TIME);
    EXPECT_FALSE(Shown(widgets, "goal_explain_1"));
}

TEST_F(SpeedModeTest, ReachingTheEasyGoalUnlocksPausesAndOffersNormal) {
    game::shared::GameManager::SetWorldNum(55);
    Raise(Type::CC_SET_SPEED_MODE, Mode::Easy);
    // One event reaches both the data module and the screen, so the unlock and the opened screen
    // are checked after the same call.
    Raise(Type::CC_EASY_SPEED_MODE_OVER);
    EXPECT_EQ(SpeedModeDataModule::GetUnlockSpeedState(55), Mode::Normal) << "the module unlocks first";
    // Asserted and not just expected, because the checks below read widgets of the opened screen.
    ASSERT_TRUE(Opened(game::ViewsName::SpeedModeTipsViewModule));
    EXPECT_TRUE(tips->IsOver());
    EXPECT_TRUE(game::GameManager::GamePaused);
    EXPECT_EQ(Rows().back(), "orvanta_games_modelevelnum level=55&score=0&diamond=0&crown=0&mode=1");
    const auto widgets = TipsWidgets();
    EXPECT_TRUE(Shown(widgets, "success"));
    EXPECT_FALSE(Shown(widgets, "goal"));
    EXPECT_FALSE(Shown(widgets, "sprite_continuous"));
    EXPECT_EQ(TextIn(widgets, "success_title"), "t431 mode");

    // The back key replays in the same mode.
    tips->OnPhysicalReturn();
    EXPECT_FALSE(Opened(game::ViewsName::SpeedModeTipsViewModule));
    EXPECT_TRUE(game::GameManager::endGame);
    EXPECT_EQ(SpeedModeDataModule::Mode(), Mode::Easy);

    // Yes moves on to Normal, stored as last played, with its goal next.
    game::GameManager::SetEndGame(false);
    Raise(Type::CC_EASY_SPEED_MODE_OVER);
    SpeedModeDataModule::SetShowOnStart(false);
    Tap(TipsWidgets(), "success_yes_btn");
    EXPECT_TRUE(game::GameManager::endGame);
    EXPECT_EQ(SpeedModeDataModule::Mode(), Mode::Normal);
    EXPECT_EQ(SpeedModeDataModule::GetLastPlaySpeedState(55), Mode::Normal);
    EXPECT_TRUE(SpeedModeDataModule::GetShowOnStart());
    game::GameManager::SetEndGame(false);
}

}  // namespace
}  // namespace modes_test
