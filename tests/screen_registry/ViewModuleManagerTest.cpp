/*
 * Drives the screen registry through whole life cycles of fake screens: register, open, close,
 * toggle, replace and forget. The first OpenView builds the root through OnCreate; later ones
 * reuse it while it exists, give its panels new depths, bring it to the front and push the other
 * open ones back. CloseView moves the root aside instead of hiding it and raises an event, which
 * ClosedViews records by name. The registry is a singleton, so the fixture clears it before and
 * after each test. The last test checks the table of screen names by itself.
 */
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "engine/ui/Button.h"
#include "framework/QvLog.h"
#include "screen_registry/ViewsName.h"
#include "tests/support/LogGate.h"

namespace {

using engine::Vector3;
using game::MutexType;
using game::ViewLayer;
using test::FakeView;

using ViewModuleManagerTest = test::ScreenFixture;

std::vector<int> Depths(const FakeView& view) {
    std::vector<int> depths;
    for (const auto& panel : view.panels) depths.push_back(panel->depth);
    return depths;
}

TEST_F(ViewModuleManagerTest, EachOpeningTakesDepthsAboveEverythingOpenedBefore) {
    auto a = Add("A", {0, 5, 2});  // the panel of depth 2 is inactive: it counts too
    auto b = Add("B", {3});
    auto bottom = Add("Bottom", {4}, ViewLayer::VL_BOTTOM);

    views.OpenView("A");
    // A panel gets the layer's counter plus 1 plus its initial depth, and the highest result
    // becomes the counter: A ends at 10006, so B gets 10006 + 1 + 3 = 10010 and the reopened A
    // starts at 10011.
    EXPECT_EQ(Depths(*a), (std::vector<int>{10001, 10006, 10003}));
    views.OpenView("B");  // the counter stood at 10001 + 5
    EXPECT_EQ(Depths(*b), (std::vector<int>{10010}));
    views.OpenView("A");  // reopening takes new depths again, above B
    EXPECT_EQ(Depths(*a), (std::vector<int>{10011, 10016, 10013}));
    views.OpenView("Bottom");  // its own layer's counter
    EXPECT_EQ(Depths(*bottom), (std::vector<int>{6}));

    // The depth a panel had when first asked is kept, whatever it was given since.
    a->panels[0]->depth = 500;
    // Closing everything also sets the counter back, which is why A gets its very first depths
    // again.
    views.CloseAllView();
    views.OpenView("A");
    EXPECT_EQ(Depths(*a), (std::vector<int>{10001, 10006, 10003}));
    EXPECT_EQ(a->creates, 1);
    EXPECT_EQ(a->opens, 3);
}

TEST_F(ViewModuleManagerTest, TheNewestScreenIsInFrontAndTheOthersStepBackUpToTheFarthest) {
    auto a = Add("A"), b = Add("B"), c = Add("C");
    views.OpenView("A");
    views.OpenView("B");
    EXPECT_EQ(LocalPosition(*b), Vector3(0, 0, 0));
    EXPECT_EQ(LocalPosition(*a), Vector3(0, 0, 100));
    views.OpenView("A");
    EXPECT_EQ(LocalPosition(*a), Vector3(0, 0, 0));
    EXPECT_EQ(LocalPosition(*b), Vector3(0, 0, 100));

    // At the farthest a root is put there as a whole, losing x and y; before
    // it, it only steps back.
    a->root->transform()->SetLocalPosition(Vector3(40, 30, 3000));
    // The limit is compared before the step: 2950 is short of 3000, so this root gets the full 100
    // and ends beyond it at 3050.
    b->root->transform()->SetLocalPosition(Vector3(40, 30, 2950));
    views.OpenView("C");
    EXPECT_EQ(LocalPosition(*a), Vector3(0, 0, 3000));
    EXPECT_EQ(LocalPosition(*b), Vector3(40, 30, 3050));
    EXPECT_EQ(LocalPosition(*c), Vector3(0, 0, 0));
    // Built roots hang under the UI root at scale 1.
    EXPECT_EQ(c->root->transform()->parent(), root->transform());
    EXPECT_EQ(c->root->transform()->localScale(), Vector3::one());
}

TEST_F(ViewModuleManagerTest, TheFrontViewIsTheLastOpenedOfThoseStillOpen) {
    Add("A"), Add("B"), Add("C");
    EXPECT_EQ(views.FrontView(), "");
    views.OpenView("A");
    views.OpenView("B");
    views.OpenView("C");
    EXPECT_EQ(views.FrontView(), "C");
    views.OpenView("A");
    EXPECT_EQ(views.FrontView(), "A");
    // The openings ran A, B, C, A; once A is closed none of its entries counts, so C is the latest
    // still open.
    views.CloseView("A");
    EXPECT_EQ(views.FrontView(), "C");
    views.CloseAllView();
    EXPECT_EQ(views.FrontView(), "");
}

TEST_F(ViewModuleManagerTest, ClosingMovesTheRootAsideAndRaisesTheCloseEventEachTime) {
    test::ClosedViews closed;
    auto a = Add("A");
    views.CloseView("A");  // never built: nothing
    views.CloseView("Nobody");
    EXPECT_EQ(a->closes, 0);

    views.OpenView("A");
    EXPECT_TRUE(views.IsOpened("A"));
    // The root stays active and leaves the view by its position alone, so activeSelf does not tell
    // open from closed; IsOpened does.
    views.CloseView("A");
    EXPECT_FALSE(views.IsOpened("A"));
    EXPECT_EQ(LocalPosition(*a), Vector3(100000, 0, 0));
    EXPECT_TRUE(a->root->activeSelf());
    views.CloseView("A");  // already closed: all of it again
    EXPECT_EQ(a->closes, 2);
    EXPECT_EQ(closed.names, (std::vector<std::string>{"A", "A"}));
    EXPECT_EQ(views.GetViewGameObject("A"), a->root);
}

TEST_F(ViewModuleManagerTest, ARootDestroyedInItsOwnCloseIsRebuiltByTheNextOpeningInTheSameFrame) {
    auto toast = Add("Toast");
    auto other = Add("Other");
    toast->destroyRootOnClose = true;
    views.OpenView("Toast");
    auto first = toast->root;
    views.OpenView("Other");
    views.CloseView("Toast");
    EXPECT_FALSE(first);  // reads destroyed at once, though freed at the frame's end
    EXPECT_FALSE(views.IsOpened("Toast"));
    EXPECT_FALSE(views.GetViewGameObject("Toast"));
    views.CloseView("Toast");  // nothing to close any more
    EXPECT_EQ(toast->closes, 1);

    views.OpenView("Toast");  // same frame
    EXPECT_EQ(toast->creates, 2);
    ASSERT_TRUE(toast->root);
    EXPECT_TRUE(views.IsOpened("Toast"));
    EXPECT_EQ(LocalPosition(*other), Vector3(0, 0, 100));
    // The frame's end frees the old root; the new one, built in the same frame, must not go with
    // it.
    tree.Frame();
    EXPECT_TRUE(toast->root);
    EXPECT_EQ(root->transform()->childCount(), 3);  // camera, Other, the new Toast
}

TEST_F(ViewModuleManagerTest, AMutexGroupClosesItsOtherOpenMembers) {
    test::ClosedViews closed;
    auto a = Add("A", {0}, ViewLayer::VL_NORMAL, MutexType::MUTEX_ONE);
    auto b = Add("B", {0}, ViewLayer::VL_NORMAL, MutexType::MUTEX_ONE);
    auto loose = Add("Loose");
    views.OpenView("Loose");
    views.OpenView("A");
    views.OpenView("B");
    EXPECT_FALSE(views.IsOpened("A"));
    EXPECT_TRUE(views.IsOpened("B"));
    EXPECT_TRUE(views.IsOpened("Loose"));
    EXPECT_EQ(closed.names, (std::vector<std::string>{"A"}));
    views.OpenView("B");  // its own opening closes nobody
    EXPECT_EQ(closed.names.size(), 1u);
}

TEST_F(ViewModuleManagerTest, ToggleLooksAtTheRootsOwnActiveFlag) {
    auto a = Add("A");
    views.ToggleView("A");  // unbuilt: opens
    EXPECT_TRUE(views.IsOpened("A"));
    views.ToggleView("A");
    EXPECT_FALSE(views.IsOpened("A"));
    // CloseView left the root active, so the toggle takes the closing branch a second time; it is
    // the SetActive(false) below that makes it open.
    views.ToggleView("A");  // closed but its root is still active: closed again
    EXPECT_FALSE(views.IsOpened("A"));
    EXPECT_EQ(a->closes, 2);
    EXPECT_EQ(a->opens, 1);
    a->root->SetActive(false);
    views.ToggleView("A");
    EXPECT_TRUE(views.IsOpened("A"));
    views.ToggleView("Nobody");
}

TEST_F(ViewModuleManagerTest, CloseAllGoesInRegistrationOrderAndTipsCloseTogether) {
    test::ClosedViews closed;
    // Declarators are initialised left to right, so the registration order is C, A, Tip, B; the
    // openings below use another order so that the two can be told apart.
    auto c = Add("C"), a = Add("A"), tip = Add("Tip"), b = Add("B");
    // Set before the first opening, because OnCreate reads the flag when it builds the panel.
    tip->tip = true;
    for (const char* name : {"B", "Tip", "A", "C"}) views.OpenView(name);
    views.OpenView("Tip");  // listed once per opening
    views.CloseAllView();
    EXPECT_EQ(closed.names, (std::vector<std::string>{"C", "A", "Tip", "B"}));

    closed.names.clear();
    // CloseAllView does not empty the list of tips: both openings of Tip are still in it, and
    // closing a closed screen raises the event again, hence two names.
    views.CloseAllTips();
    EXPECT_EQ(closed.names, (std::vector<std::string>{"Tip", "Tip"}));
    EXPECT_EQ(tip->panels[0]->gameObject()->GetComponent<game::XTSPanel>()->m_viewName, "Tip");
}

TEST_F(ViewModuleManagerTest, RegistrationSubscribesReplacesAndUnregistersByName) {
    auto first = Add("A");
    auto second = std::make_shared<FakeView>("A");
    second->subscribedEvents = {90};
    views.RegisterViewModule(second);
    game::Singleton<game::EventSystem>::GetSingleton().DispatchEvent(game::EventObject(90));
    EXPECT_EQ(second->events, 1);  // heard while never built
    EXPECT_EQ(views.GetViewModule<FakeView>("A"), second.get());
    EXPECT_EQ(views.GetViewModule<game::XTSPanel>("A"), nullptr);
    EXPECT_EQ(views.GetViewModule<FakeView>("Nobody"), nullptr);
    EXPECT_FALSE(views.IsOpened("Nobody"));

    views.UnRegisterViewModule(*second);
    views.OpenView("A");
    EXPECT_EQ(second->creates + first->creates, 0);
}

// A screen that is a component of the UI root.
struct ComponentView : engine::Behaviour, game::ViewModule {
    std::string GetName() override { return "ComponentView"; }
    void SubscribeEvents(game::EventSystem&) override {}
    void HandleEvent(const game::EventObject&) override {}
    engine::Ref<engine::GameObject> OnCreate() override {
        return engine::GameObject::Create("ComponentViewRoot");
    }
    void OnOpen() override {}
    void OnClose() override {}
};

TEST_F(ViewModuleManagerTest, ComponentScreensAreEnabledWhileOpenAndAsTheirFlagSaysWhileClosed) {
    for (bool deactiveWhenClose : {true, false}) {
        views.Clear();
        // Registration adds the component to the UI root, so the root has to be set first.
        views.SetUIRoot(root->gameObject());
        auto view = views.RegisterViewModule<ComponentView>(deactiveWhenClose);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->gameObject(), root->gameObject());
        // The flag decides how a closed screen rests: with true the component is disabled from
        // registration on, with false it stays enabled throughout.
        EXPECT_EQ(view->enabled, !deactiveWhenClose);
        views.OpenView("ComponentView");
        EXPECT_TRUE(view->enabled);
        views.CloseView("ComponentView");
        EXPECT_EQ(view->enabled, !deactiveWhenClose);
        engine::Destroy(view);
        // The component reads as destroyed at once, without a frame, so the lookup gives null
        // though the name was not unregistered.
        EXPECT_EQ(views.GetViewModule<ComponentView>("ComponentView"), nullptr);
    }
}

// A screen named by one of ViewsName's fields is asked about by the field
// itself (its record) and by copies of its text (the registry's maps): both
// give one answer through every change of its state.
TEST_F(ViewModuleManagerTest, AScreenAskedByItsNameFieldOrByItsTextReadsTheSame) {
    // Must stay a reference: a copy has an address of its own and would ask the same way as text
    // does.
    const std::string& field = game::ViewsName::SettingsViewModule;
    const std::string text = field;
    auto expect = [&](bool open, const char* step) {
        EXPECT_EQ(views.IsOpened(field), open) << step;
        EXPECT_EQ(views.IsOpened(text), open) << step;
    };
    expect(false, "unregistered");
    auto view = Add(text);
    expect(false, "registered, never built");
    views.OpenView(field);
    expect(true, "opened");
    views.CloseView(text);
    expect(false, "closed");
    views.OpenView(text);
    expect(true, "opened again");
    views.UnRegisterViewModule(*view);
    expect(false, "unregistered while open");
    views.RegisterViewModule(view);
    // Unregistering does not end the open state, so the same view reads open again as soon as it
    // is back; Clear does end it.
    expect(true, "registered again");
    views.Clear();
    expect(false, "forgotten");

    // A component screen reads closed once its component is destroyed.
    struct NamedComponentView : ComponentView {
        std::string GetName() override { return game::ViewsName::ShoppingViewModule; }
    };
    views.SetUIRoot(root->gameObject());
    auto component = views.RegisterViewModule<NamedComponentView>(false);
    ASSERT_TRUE(component);
    views.OpenView(game::ViewsName::ShoppingViewModule);
    EXPECT_TRUE(views.IsOpened(game::ViewsName::ShoppingViewModule));
    engine::Destroy(component);
    EXPECT_FALSE(views.IsOpened(game::ViewsName::ShoppingViewModule));
    EXPECT_FALSE(views.IsOpened(std::string(game::ViewsName::ShoppingViewModule)));
}

TEST_F(ViewModuleManagerTest, TheUiCameraComesFromTheRootsFirstChild) {
    // The camera is found by its place as child 0. activeSelf reads its own flag, which switching
    // off a parent would not change, so the camera object itself is switched.
    auto camera = root->transform()->GetChild(0)->gameObject();
    views.SetUIRootActive(false);
    EXPECT_FALSE(camera->activeSelf());
    views.SetUIRootActive(true);
    EXPECT_TRUE(camera->activeSelf());
}

TEST_F(ViewModuleManagerTest, AScreenThatBuildsNoRootStaysClosedAndTheLogSwitchNamesOpenings) {
    test::OpenLog log;
    struct NoRoot : FakeView {
        using FakeView::FakeView;
        // An empty Ref from OnCreate leaves nothing to place, so the registry logs an error and
        // does not count the screen as open.
        engine::Ref<engine::GameObject> OnCreate() override { return {}; }
    };
    views.RegisterViewModule(std::make_shared<NoRoot>("Broken"));
    views.OpenView("Broken");
    EXPECT_FALSE(views.IsOpened("Broken"));
    EXPECT_EQ(log.Errors("Broken built no root"), 1);

    Add("A");
    // The switch is global and would make later tests log too if left on. Its messages go out as
    // errors, so Errors counts them though nothing failed.
    game::QvLog::LOG_OPEN_UI = true;
    views.OpenView("A");
    views.CloseView("A");
    game::QvLog::LOG_OPEN_UI = false;
    EXPECT_EQ(log.Errors(" open ui A"), 1);
    EXPECT_EQ(log.Errors("关闭A"), 1);
}

TEST(ViewsNameTest, EveryScreenNameHoldsItsOwnTextButThree) {
    const auto& names = game::ViewsName::AllNames();
    ASSERT_EQ(names.size(), 91u);
    EXPECT_EQ(names.front(), "LoginViewModule");
    EXPECT_EQ(names.back(), "KelvattViewModule");
    // These three fields hold a text that differs from their own name, and screens are looked up
    // by the text: asking with ProcessViewModule finds what registered as ProcessingViewModule.
    EXPECT_EQ(game::ViewsName::ProcessViewModule, "ProcessingViewModule");
    EXPECT_EQ(game::ViewsName::ClimbTowerRetainViewModule, "ClimbTowerViewModule");
    EXPECT_EQ(game::ViewsName::UpdateTipsViewModule, "UpdateTipsViewModules");
    EXPECT_EQ(game::ViewsName::ReslutViewModle, "ReslutViewModle");
}

}  // namespace
