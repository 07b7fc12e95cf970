// The back key during a run: the half second it is ignored, its phases
// (before the tap, playing, paused, the death delay), the pop-ups that take
// it first, and the leave with a pending double reward.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunFixture.h"
#include "engine/core/Input.h"
#include "platform/Desktop.h"
#include "run/GameHud.h"
#include "screen_registry/ViewsName.h"
#include "state/ContinueDataModulesShared.h"
#include "state/FinishManagerShared.h"
#include "state/PreRunScreens.h"
#include "state/PropUtil.h"
#include "state/SideModeLevels.h"
#include "state/SideModeScreens.h"
#include "tests/run/TestViews.h"
#include "tests/support/EventLog.h"
#include "tests/support/Hooks.h"

namespace run_test {
namespace {

using game::LocalMessageType;
using V = game::ViewsName;
namespace shared = game::shared;
namespace InputFeed = engine::InputFeed;

// Plain numbers of the message types the log listens to, for comparison with Ids(). They must stay
// equal to the values in LocalMessageType.
constexpr int kLeave = 10, kPause = 9, kRetain = 83, kCloseResult = 63;

// SetUp stops before the first tap, so each test picks its own phase by waiting, tapping or
// setting the run's flags. Only Press() goes through the keyboard and a frame; the other tests
// call OnBackKey directly.
class GameManagerBackKeyTest : public RunFixture {
protected:
    test::HookReset hookReset;
    void SetUp() override {
        RunFixture::SetUp();
        InputFeed::Install();
        // Drops any key state left by an earlier test before the run starts reading input.
        InputFeed::Reset();
        EnterWorld(kWorld);
    }
    void TearDown() override {
        InputFeed::Reset();
        // One handler refers to a local counter of its test, so it must not outlive that test. The
        // flags below are static too and go back to their defaults for the same reason.
        GameManager::BackKeyHandlers.clear();
        shared::InSituResurrectionDataModule::canPhysicisReturn = true;
        shared::ArchivePointResurrectionDataModule::canPhysicisReturn = true;
        shared::ClimbingTowerDataModule::IsClimbing = false;
        game::GameHud::isCountdown = false;
        RunFixture::TearDown();
    }
    // Presses the key for one frame of the run.
    void Press() {
        InputFeed::KeyDown(engine::Key::Escape);
        tree.Frame();
        InputFeed::KeyUp(engine::Key::Escape);
        tree.Frame();
    }
    // Keeps the order of arrival and drops the payloads; tests that care about a payload read it
    // from `events` directly.
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const auto& [id, payload] : events.events) ids.push_back(id);
        return ids;
    }
    // Only these four messages are recorded, so an empty Ids() means none of them was sent, not
    // that the run was silent. The log exists before SetUp runs and therefore also hears the level
    // being built.
    test::EventLog events{{LocalMessageType::CC_GAME_ESC, LocalMessageType::CC_VIEWMODULE_GAMEPAUSE,
                           LocalMessageType::CC_OPEN_RETAIN_VIEW,
                           LocalMessageType::CC_CLOSE_RESULT_BY_PHYSICALRETURN}};
};

TEST_F(GameManagerBackKeyTest, TheKeyIsIgnoredForHalfASecondThenLeavesBeforeTheTap) {
    Press();
    EXPECT_TRUE(Ids().empty()) << "the level was just built";
    WaitForThePreRun();
    // The same press as before; only the wait in between differs, so the wait is what makes the
    // key count.
    Press();
    EXPECT_EQ(Ids(), std::vector<int>{kLeave});
    EXPECT_TRUE(log.Contains("----->end game esc!!"));
}

TEST_F(GameManagerBackKeyTest, PlayingPausesThenPausedLeavesButTheCountDownAndTheDeathDelaySwallowIt) {
    WaitForThePreRun();
    GameManager::OnPress();
    GameManager::OnBackKey();
    EXPECT_EQ(Ids(), std::vector<int>{kPause});
    EXPECT_EQ(events.events.back().second, -1) << "a bool payload";

    // The pause is set by hand. Ids() still holds the one pause message, so a size of 1 below
    // means the count-down let nothing through.
    GameManager::GamePaused = true;
    game::GameHud::isCountdown = true;
    GameManager::OnBackKey();
    EXPECT_EQ(Ids().size(), 1u) << "during the unpause count-down";
    game::GameHud::isCountdown = false;
    // The count-down is over and the run still paused, so the key now leaves. The climb adds the
    // cost: health goes from 3 to 2.
    shared::ClimbingTowerDataModule::IsClimbing = true;
    game::PropUtil::Sethealth(3);
    GameManager::OnBackKey();
    EXPECT_EQ(Ids().back(), kLeave);
    EXPECT_EQ(game::PropUtil::health(), 2) << "leaving a tower climb costs one health";

    events.events.clear();
    GameManager::GamePaused = false;
    GameManager::GameOver = true;
    // Between the two calls below only this flag changes: while it is false the key does nothing,
    // and once it is true the key leaves.
    GameManager::gameOverTimeElapsed = false;
    GameManager::OnBackKey();
    EXPECT_TRUE(Ids().empty()) << "the death delay";
    GameManager::gameOverTimeElapsed = true;
    GameManager::OnBackKey();
    EXPECT_EQ(Ids(), std::vector<int>{kLeave});
}

TEST_F(GameManagerBackKeyTest, TheFirstOpenScreenOfTheChainTakesTheKeyWhateverTheRunDoes) {
    // The checkpoint offer has to be listed although the test never opens it itself, because
    // closing the archiving pop-up brings it up.
    TestViews views({V::PlayPackageViewModule, V::DialogViewModule, V::SmallTipViewModule,
                     V::ArchivingPopViewModule, V::ArchivePointResurrectionViewModule, V::TopViewModule});
    WaitForThePreRun();
    GameManager::OnPress();
    auto& manager = TestViews::Views();
    // Two screens of the chain are open at once, and a single key may reach only one. The package
    // view answers with the retain message and neither closes, so the dialog gets its turn only
    // after the package is gone.
    manager.OpenView(V::DialogViewModule);
    manager.OpenView(V::PlayPackageViewModule);
    GameManager::OnBackKey();
    EXPECT_EQ(Ids(), std::vector<int>{kRetain});
    EXPECT_EQ(events.events.back().second, -1);
    EXPECT_TRUE(TestViews::IsOpened(V::DialogViewModule) && TestViews::IsOpened(V::PlayPackageViewModule));

    manager.CloseView(V::PlayPackageViewModule);
    GameManager::OnBackKey();
    EXPECT_FALSE(TestViews::IsOpened(V::DialogViewModule)) << "a dialog closes before the run pauses";
    EXPECT_EQ(Ids().size(), 1u);

    // The run is playing and its own phase comes before this screen, so the key pauses and the tip
    // stays open.
    manager.OpenView(V::SmallTipViewModule);
    GameManager::OnBackKey();
    EXPECT_EQ(Ids().back(), kPause) << "the later screens wait for the run's phase";
    EXPECT_TRUE(TestViews::IsOpened(V::SmallTipViewModule));

    manager.OpenView(V::ArchivingPopViewModule);
    GameManager::OnBackKey();
    EXPECT_FALSE(TestViews::IsOpened(V::ArchivingPopViewModule));
    EXPECT_TRUE(TestViews::IsOpened(V::ArchivePointResurrectionViewModule)) << "the checkpoint offer follows";

    manager.OpenView(V::TopViewModule);
    // Earlier steps have already filled the log, so only growth from here on tells whether the
    // overlay let the key through.
    const auto before = Ids().size();
    GameManager::OnBackKey();
    EXPECT_EQ(Ids().size(), before) << "the loading overlay swallows it";
    EXPECT_TRUE(TestViews::IsOpened(V::TopViewModule));
}

TEST_F(GameManagerBackKeyTest, AContinueOfferWithItsButtonsOffIgnoresTheKey) {
    // The normal result screen is listed because declining the checkpoint offer opens it.
    TestViews views(
        {V::ArchivePointResurrectionViewModule, V::ResultNormalViewModule, V::InSituResurrectionViewModule});
    std::vector<std::string> saved;
    // Turns the two flags into words so that one list checks both the arguments and the order:
    // (true, true) reads "progress record" and (false, true) reads "gems record".
    shared::FinishManager::answers.SaveProgressHandler = [&](bool isProgress, bool record) {
        saved.push_back(std::string(isProgress ? "progress" : "gems") + (record ? " record" : ""));
    };
    auto& manager = TestViews::Views();
    manager.OpenView(V::ArchivePointResurrectionViewModule);
    // While this is false the key is swallowed completely: the offer stays open and no message
    // goes out, so the run behind it does not react either.
    shared::ArchivePointResurrectionDataModule::canPhysicisReturn = false;
    GameManager::OnBackKey();
    EXPECT_TRUE(TestViews::IsOpened(V::ArchivePointResurrectionViewModule));
    EXPECT_TRUE(Ids().empty());

    shared::ArchivePointResurrectionDataModule::canPhysicisReturn = true;
    GameManager::OnBackKey();
    EXPECT_FALSE(TestViews::IsOpened(V::ArchivePointResurrectionViewModule));
    EXPECT_EQ(saved, (std::vector<std::string>{"progress record", "gems record"}));
    EXPECT_TRUE(TestViews::IsOpened(V::ResultNormalViewModule));

    int declined = 0;
    // A handler registered for a view takes the key in that view's place. The return flag is
    // checked first, so the counter stays at 0 until the flag is true.
    GameManager::BackKeyHandlers[V::InSituResurrectionViewModule] = [&] { ++declined; };
    manager.OpenView(V::InSituResurrectionViewModule);
    shared::InSituResurrectionDataModule::canPhysicisReturn = false;
    GameManager::OnBackKey();
    EXPECT_EQ(declined, 0);
    shared::InSituResurrectionDataModule::canPhysicisReturn = true;
    GameManager::OnBackKey();
    EXPECT_EQ(declined, 1) << "the offer's own handler declines it";
}

TEST_F(GameManagerBackKeyTest, LeavingFromADoubleRewardScreenGrantsThePrizeFirst) {
    TestViews views({V::ResultDoubleRewardViewModule});
    TestViews::Views().OpenView(V::ResultDoubleRewardViewModule);
    std::vector<std::string> steps;
    // Records the flag as well as the call, since the leave has to ask for the prize at once.
    shared::ResultDoubleRewardViewModule::answers.AddPropHandler = [&](bool now) {
        steps.push_back(now ? "prize now" : "prize");
    };
    // Reports an open result, so leaving has one to close and sends that message ahead of the
    // leave.
    shared::ResultDataModule::answers.IsOpenResultSource = [] { return true; };
    GameManager::GameOver = true;
    // Together with the game over this puts the run past the death delay, the phase in which the
    // key leaves.
    GameManager::gameOverTimeElapsed = true;
    GameManager::OnBackKey();
    EXPECT_EQ(steps, std::vector<std::string>{"prize now"});
    EXPECT_EQ(Ids(), (std::vector<int>{kCloseResult, kLeave}));
}

}  // namespace
}  // namespace run_test
