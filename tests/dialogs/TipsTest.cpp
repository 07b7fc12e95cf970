/*
 * Checks the hint screens: the run's prompt, the small level tip, the tutorial and the leaderboard
 * hint. The tests open views by name through the shared manager and then read the widgets of the
 * module objects the fixture registered. A module outlives its screen: it can carry state from one
 * opening to the next, while the small tip, the tutorial and the leaderboard hint lose their
 * objects on closing and build new ones. Expected texts have the form t<id>, from the fixture's
 * language table, so they show which text id was used.
 */
#include <gtest/gtest.h>

#include "ViewsFixture.h"
#include "framework/CoroutineManager.h"
#include "screen_registry/ViewTools.h"

namespace {

using engine::Vector3;
using game::shared::LoginViewModule;

using TipsTest = test::ViewsFixture;

TEST_F(TipsTest, ThePromptAlternatesItsHintsAndHidesThemInTheWeeklyCompetition) {
    const auto& name = game::ViewsName::PromptViewModule;
    std::vector<std::string> hints;
    // Three openings are needed: the second shows the change of hint, the third shows that it
    // returns to the first pair and does not run on.
    for (int opening = 0; opening < 3; ++opening) {
        views.OpenView(name);
        hints.push_back(prompt->mLabelTips->text());
        views.CloseView(name);
    }
    EXPECT_EQ(hints, (std::vector<std::string>{"t285\nt286", "t293\nt294", "t285\nt286"}));
    // Closing has to stop the finger's tween; the check in the other mode then proves that opening
    // starts it again.
    EXPECT_FALSE(prompt->m_tweenPosition->enabled);

    game::shared::GameManager::m_GameMode = game::GameMode::Smashed;
    views.OpenView(name);
    EXPECT_TRUE(prompt->m_tweenPosition->enabled);  // the finger still moves
    EXPECT_FALSE(prompt->mLabelTips->gameObject()->activeSelf());
    views.CloseView(name);
    // Back in normal mode the label must be switched on again, since the hiding would otherwise
    // last into later openings.
    game::shared::GameManager::m_GameMode = game::GameMode::Normal;
    views.OpenView(name);
    EXPECT_TRUE(prompt->mLabelTips->gameObject()->activeSelf());
}

// The run's start shows the prompt over the HUD: its hint stands clear of
// the item buttons along the bottom, their counts, badges and captions.
TEST_F(TipsTest, ThePromptsHintStandsClearOfTheRunsItemButtons) {
    views.OpenView(game::ViewsName::PromptViewModule);
    const auto hud = Prebuilt("MainUI");
    ASSERT_TRUE(hud);
    // Reduces a widget to two opposite world corners, which is enough for the overlap test below
    // as long as the widgets are not rotated.
    auto box = [](const ui::Widget& w) {
        const auto corners = w.worldCorners();
        return std::pair{corners[0], corners[2]};  // bottom-left, top-right
    };
    const auto [low, high] = box(*prompt->mLabelTips);
    const auto objects = game::ViewTools::CollectAllGameObjects(hud);
    int checked = 0;
    for (const char* button : {"ShieldButton", "LevitateButton", "FuHuo"}) {
        const auto item = game::ViewTools::GetObjectOf(objects, button);
        ASSERT_TRUE(item) << button;
        for (const auto& widget : item->GetComponentsInChildren<ui::Widget>(true)) {
            const auto [from, to] = box(*widget);
            // Two boxes are apart when they are separated on at least one axis; edges that just
            // touch count as apart.
            const bool apart = to.x <= low.x || from.x >= high.x || to.y <= low.y || from.y >= high.y;
            EXPECT_TRUE(apart) << widget->gameObject()->name << " of " << button << " lies under the hint";
            ++checked;
        }
    }
    // Without this, a search that found no widgets would pass with nothing compared.
    EXPECT_GE(checked, 3);
}

TEST_F(TipsTest, TheSmallLevelTipClosesOnItsButtonAndIsBuiltAgainNextTime) {
    const auto& name = game::ViewsName::SmallTipViewModule;
    views.OpenView(name);
    // Kept beyond the close: the reference turns false once its object is destroyed, which shows
    // that the tip was not merely hidden.
    auto first = smallTip->mGo;
    EXPECT_EQ(smallTip->mLabelTitle->text(), "t489");
    EXPECT_EQ(smallTip->mLabelContent->text(), "t490");
    EXPECT_EQ(smallTip->Label_ok->text(), "t76");
    tree.Frame();
    TapAt(0, -130);
    EXPECT_FALSE(views.IsOpened(name));
    EXPECT_FALSE(first);
    views.OpenView(name);
    EXPECT_TRUE(smallTip->mGo);
    EXPECT_EQ(smallTip->mLabelTitle->text(), "t489");
}

TEST_F(TipsTest, TheTutorialShowsItsButtonAfterOneSecondOfRealTimeEachShowing) {
    const auto& name = game::ViewsName::TutorialViewModule;
    // With the scale at 0 game time stands still, so a wait counted in game time would never end
    // and the button would never show.
    engine::Time::setScale(0);  // real time, not game time
    views.OpenView(name);
    EXPECT_EQ(tutorial->tutorialTitle->text(), "t27");
    EXPECT_EQ(tutorial->tutorialMessage->text(), "t282");
    EXPECT_EQ(tutorial->ok->text(), "t58");
    EXPECT_FALSE(tutorial->m_btn_yes->activeSelf());
    Run(0.9);
    EXPECT_FALSE(tutorial->m_btn_yes->activeSelf());
    // 0.9 + 0.2 = 1.1 seconds since the opening, just past the one-second wait.
    Run(0.2);
    EXPECT_TRUE(tutorial->m_btn_yes->activeSelf());
    TapAt(0, -370);
    EXPECT_FALSE(views.IsOpened(name));
    EXPECT_FALSE(tutorial->m_root);

    // Closed within its first second: the button never shows on that showing.
    views.OpenView(name);
    // Holds the button of this showing, to tell it from the one built for the next.
    auto button = tutorial->m_btn_yes;
    Run(0.5);
    views.CloseView(name);
    EXPECT_FALSE(game::CoroutineManager::ContainsCoroutine(game::CoroutineManagerType::WAIT_FOR_SHOW_BUTTON));
    // Takes the total to 1.5 seconds, beyond the moment when the cancelled wait would have ended.
    Run(1);
    views.OpenView(name);
    EXPECT_NE(tutorial->m_btn_yes, button);
    EXPECT_FALSE(tutorial->m_btn_yes->activeSelf());
}

TEST_F(TipsTest, TheTutorialPictureFollowsTheDevice) {
    struct Case {
        int width, height;
        float dpi;
        const char* picture;
    } cases[] = {
        {1536, 2048, 264, "Pack/Texture/UI/TUTORIAL_IPAD"},
        {1080, 1920, 420, "Pack/Texture/UI/TUTORIAL_IPHONE"},
    };
    // Size and dpi are set before each opening, and the view is closed at the end of each pass so
    // that the next device gets a newly built screen. The cases differ in shape, 3:4 against 9:16,
    // as well as in density.
    for (const auto& c : cases) {
        engine::Screen::SetResolution(c.width, c.height, false);
        engine::Screen::setDpi(c.dpi);
        views.OpenView(game::ViewsName::TutorialViewModule);
        EXPECT_EQ(tutorial->tutorialFilepath, c.picture);
        // Stops the test here if the picture did not load, because the next line reads through the
        // texture.
        ASSERT_TRUE(tutorial->tutorTexture->mainTexture) << c.picture;
        EXPECT_EQ(tutorial->tutorTexture->mainTexture->width(), 240);
        views.CloseView(game::ViewsName::TutorialViewModule);
    }
}

TEST_F(TipsTest, TheLeaderboardHintPointsByTheWayIntoTheWorldSelection) {
    const auto& name = game::ViewsName::DialogAllScreenTipsViewModule;
    struct Case {
        LoginViewModule::SelectType type;
        Vector3 pointer;
    } cases[] = {
        {LoginViewModule::SelectType::ListIn, {-80, -80, 0}},
        {LoginViewModule::SelectType::DefaultIn, {-80, -188, 0}},
        {LoginViewModule::SelectType::LevelSetIn, {-80, -188, 0}},  // as the template placed it
    };
    for (const auto& c : cases) {
        // The lambda refers to an element of cases, which lives until the test ends. The last one
        // therefore still answers LevelSetIn for the opening after the loop.
        LoginViewModule::answers.SelectTypeSource = [&] { return c.type; };
        views.OpenView(name);
        EXPECT_EQ(LocalPosition(allScreenTips->mIcon), c.pointer);
        EXPECT_EQ(allScreenTips->mTips->text(), "t233");
        EXPECT_EQ(allScreenTips->mTipsOkLabel->text(), "t30");
        views.CloseView(name);
        // The root must be gone, so a pointer moved for one case cannot carry over into the next.
        EXPECT_FALSE(allScreenTips->mGo);
    }
    views.OpenView(name);
    tree.Frame();
    TapAt(0, -320);
    EXPECT_FALSE(views.IsOpened(name));
}

// A stand-in for the shop, whose opening decides whether the hint follows a
// change of language.
struct Shop : game::ViewModule {
    std::string GetName() override { return game::ViewsName::ShoppingViewModule; }
    void SubscribeEvents(game::EventSystem&) override {}
    void HandleEvent(const game::EventObject&) override {}
    engine::Ref<engine::GameObject> OnCreate() override { return engine::GameObject::Create("Shop"); }
    void OnOpen() override {}
    void OnClose() override {}
};

TEST_F(TipsTest, TheLeaderboardHintTakesANewLanguageOnlyWhileTheShopIsOpen) {
    auto& bus = game::Singleton<game::EventSystem>::GetSingleton();
    const game::EventObject languageChanged(game::LocalMessageType::CC_REFRESH_LANGUAGE);
    bus.DispatchEvent(languageChanged);  // never built: nothing to do

    views.RegisterViewModule(std::make_shared<Shop>());
    views.OpenView(game::ViewsName::DialogAllScreenTipsViewModule);
    // A marker no language row contains: if it is still there the event was ignored, if t233 is
    // back the text was read again.
    allScreenTips->mTips->SetText("old");
    bus.DispatchEvent(languageChanged);
    EXPECT_EQ(allScreenTips->mTips->text(), "old");
    views.OpenView(game::ViewsName::ShoppingViewModule);
    bus.DispatchEvent(languageChanged);
    EXPECT_EQ(allScreenTips->mTips->text(), "t233");
}

}  // namespace
