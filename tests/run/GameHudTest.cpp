// The in-run HUD over text meshes of its own: the progress text, the unpause
// count-down and its events, the tip's cool-down, the game-over set-up, the
// items panel's fade and a failed lives purchase.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/TreeBuilder.h"
#include "engine/io/ApplicationInfo.h"
#include "engine/media/Renderer.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "platform/Desktop.h"
#include "run/GameHud.h"
#include "run/GameManager.h"
#include "screen_registry/ViewsName.h"
#include "tests/run/TestViews.h"
#include "tests/support/Hooks.h"

namespace {

using engine::Ref;
using game::GameHud;
using game::GameManager;
using game::LocalMessageType;

// The count-down texts and the other events the HUD raises, in order.
struct HudEvents : game::EventObserver {
    // One entry per event: its number, then a space and the text if the event carries one. In
    // these tests 5 is the gameplay start, 8 a count-down text, 14 the unpause and 16 the tip's
    // button.
    std::vector<std::string> seen;
    const std::vector<LocalMessageType> types{
        LocalMessageType::CC_MAINVIEW_DISPLAY_UNPAUSECOUNTDOWN, LocalMessageType::UNPAUSE_GAME,
        LocalMessageType::CC_TUORIAL_BUTTON_SHOW, LocalMessageType::CC_ON_GAMEPLAY_START};
    HudEvents() {
        for (auto type : types) Bus().SubscribeEvent(type, this);
    }
    // The bus is a singleton that outlives this observer and was given its address, so each
    // subscription has to be taken back before the object goes.
    ~HudEvents() override {
        for (auto type : types) Bus().UnSubscribeEvent(type, this);
    }
    void HandleEvent(const game::EventObject& event) override {
        // The pointer is null for an event without a text payload, which leaves just the number.
        const std::string* text = event.GetPayload<std::string>();
        seen.push_back(std::to_string(event.m_eventId) + (text ? " " + *text : ""));
    }
    static game::EventSystem& Bus() { return game::Singleton<game::EventSystem>::GetSingleton(); }
};

// Gives the HUD a minimal set of parts from its own tree. The HUD and the run's manager keep
// static state, so they are reset before the parts are built and again after the test.
class GameHudTest : public ::testing::Test {
protected:
    test::HookReset hookReset;
    void SetUp() override {
        GameManager::ResetForTests();
        GameHud::ResetForTests();
        parts[game::HudPart::ScoreText] = TextNode("Hud/Score");
        parts[game::HudPart::scoreSmashed] = TextNode("Hud/Weekly");
        parts[game::HudPart::InGameAchieve] = tree.Add("Hud/Items")->transform();
        // The gem counter below this panel is not handed over in the parts; the HUD has to find it
        // under the panel by its path.
        parts[game::HudPart::InGameAchieveDia] = tree.Add("Hud/Gems")->transform();
        TextNode("Hud/Gems/Dia/DiaNum");
    }
    void TearDown() override {
        GameHud::ResetForTests();
        GameManager::ResetForTests();
    }
    Ref<engine::Transform> TextNode(const std::string& path) {
        const auto node = tree.Add(path);
        node->AddComponent<engine::TextMesh>();
        return node->transform();
    }

    engine::test::TreeBuilder tree;
    GameHud::Parts parts;
};

TEST_F(GameHudTest, TheProgressShowsAsAWholePercentAndTheRunStartResetsTheTexts) {
    GameHud::Initialize(parts, {});
    // Subscribed after Initialize, so the list starts with what the run start itself raises.
    HudEvents events;
    GameHud::OnGameplayStart();
    EXPECT_EQ(GameHud::score->text, "0%");
    EXPECT_EQ(GameHud::diaNum->text, "0");
    EXPECT_EQ(events.seen, (std::vector<std::string>{"5"}));
    GameHud::DisplayProgress(37, 0.3712f);
    EXPECT_EQ(GameHud::score->text, "37%");
    GameHud::DisplayDia(12);
    EXPECT_EQ(GameHud::diaNum->text, "12");
    // Without random crowns the items panel has no counters: its displays
    // show the panel and skip them.
    GameHud::DisplayCrowns(2);
    EXPECT_FALSE(GameHud::crownNum);
    EXPECT_TRUE(parts[game::HudPart::InGameAchieve]->gameObject()->activeSelf());
}

TEST_F(GameHudTest, TheUnpauseCountDownShowsEveryFrameAndResumesTheRunWhenItRunsOut) {
    GameHud::Initialize(parts, {});
    // The loop below runs while the game is paused, so without this it would end before its first
    // frame.
    GameManager::GamePaused = true;
    HudEvents events;
    GameHud::Resume();
    EXPECT_EQ(events.seen, (std::vector<std::string>{"8 2.8"})) << "2.75 rounds away from zero";
    int frames = 0;
    // The cap keeps a count-down that never ends from hanging the test; 165 frames are expected.
    while (GameManager::GamePaused && frames < 400) {
        tree.Frame();
        GameHud::UpdateHud();
        ++frames;
        // The frame that lifts the pause also ends the count-down, so the flag is checked just on
        // frames that are still paused.
        if (GameManager::GamePaused) {
            EXPECT_TRUE(GameHud::isCountdown);
        }
    }
    EXPECT_NEAR(frames, 165, 1) << "2.75 s of game time";
    EXPECT_FALSE(GameHud::isCountdown);
    EXPECT_EQ(GameHud::state, GameHud::State::Gameplay);
    EXPECT_EQ(events.seen.back(), "14");
    // Resume raises one text and each frame adds one event. The last frame raises the unpause in
    // place of a text, so the total is the frames plus one.
    EXPECT_EQ(events.seen.size(), static_cast<size_t>(frames) + 1);
    // One frame takes 2.75 down to 2.733, which rounds to 2.7.
    EXPECT_EQ(events.seen[1], "8 2.7");
}

TEST_F(GameHudTest, TheTipBecomesDismissableAfterItsCoolDown) {
    GameHud::Initialize(parts, {});
    HudEvents events;
    GameHud::ShowTutorial();
    // These frames pass without a HUD update. With the 89 below they make 119, at which the tip
    // still cannot be dismissed; two more bring 121, and by then it can, with its event raised
    // once.
    tree.Frames(30);
    for (int i = 0; i < 89; ++i) {
        tree.Frame();
        GameHud::UpdateHud();
    }
    EXPECT_FALSE(GameHud::tutorialDismissable);
    tree.Frame();
    GameHud::UpdateHud();
    tree.Frame();
    GameHud::UpdateHud();
    EXPECT_TRUE(GameHud::tutorialDismissable);
    EXPECT_EQ(events.seen, (std::vector<std::string>{"16"}));
}

TEST_F(GameHudTest, OnlyTheFullGameOverSetUpMarksACompletedWorld) {
    // A last run of 100 percent is the condition for a completed world, so what differs between
    // the two calls below is the set-up and not the result of the run.
    GameHud::outcomeAnswers.LastRunPercentSource = [] { return 100; };
    GameHud::Initialize(parts, {});
    // This call alone reaches the game-over state but leaves the world unmarked; ShowHud is what
    // marks it.
    GameHud::ConfigureHud(false);
    EXPECT_FALSE(GameHud::worldJustCompleted);
    EXPECT_EQ(GameHud::state, GameHud::State::GameOverShown);
    GameHud::ShowHud();
    EXPECT_TRUE(GameHud::worldJustCompleted);
    EXPECT_FALSE(GameHud::score->gameObject()->activeSelf()) << "the main HUD is hidden";
}

TEST_F(GameHudTest, TheItemsPanelFadesFromTwoAndAHalfSecondsAndHidesAtThreeAndAHalf) {
    const auto panel = tree.Add("Panel");
    const auto counter = tree.Add("Panel/Count")->AddComponent<engine::TextMesh>();
    const auto fade = panel->AddComponent<game::InGameAchieve>();
    fade->m_Num = {counter};
    fade->m_Icon = {tree.Add("Panel/Icon")->AddComponent<engine::MeshRenderer>()};
    // 149 frames are 2.483 s, just before the fade. The 11 after them reach 2.667 s, inside it,
    // and the last 52 reach 3.533 s, past the end.
    tree.Frames(149);
    EXPECT_FLOAT_EQ(counter->color.a, 1);
    tree.Frames(11);
    EXPECT_LT(counter->color.a, 1);
    EXPECT_TRUE(panel->activeSelf());
    tree.Frames(52);
    EXPECT_FALSE(panel->activeSelf());
    // Shown again, it starts afresh.
    panel->SetActive(true);
    // No frame has run since the panel was shown again, so the reset has to happen on activation
    // itself.
    EXPECT_FLOAT_EQ(counter->color.a, 1);
    EXPECT_FLOAT_EQ(fade->time, 0);
}

// A lives purchase that fails closes the busy screen with the failure.
TEST_F(GameHudTest, AFailedLivesPurchaseClosesTheBusyScreenAtOnce) {
    run_test::TestViews views({game::ViewsName::ProcessViewModule});
    // The network is reported as reachable so that the unsupported payment mode is what makes the
    // purchase fail.
    engine::Application::SetInternetReachability(engine::Reachability::ReachableViaLocalAreaNetwork);
    // The setting lives outside this fixture, so the old value is kept and written back at the
    // end.
    const std::string payMode = platform::Desktop::Setting("pay.mode");
    ASSERT_TRUE(platform::Desktop::SetSetting("pay.mode", "unsupported"));
    GameHud::TryPurchase(true);
    // The list remembers screens that were opened even after they close. Together with the next
    // check it shows that the screen opened and closed within the one call, with no frame between.
    EXPECT_EQ(views.opened, std::vector<std::string>{game::ViewsName::ProcessViewModule});
    EXPECT_FALSE(views.IsOpened(game::ViewsName::ProcessViewModule));
    platform::Desktop::SetSetting("pay.mode", payMode);
}

}  // namespace
