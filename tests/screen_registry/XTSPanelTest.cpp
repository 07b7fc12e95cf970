/*
 * Drives the tap-to-close panel through a real view: TapScreen builds the panel, the fixture
 * registers and opens it, and simulated taps or direct calls set off its operations. The panel has
 * one operation for taps on its drawn content and another for taps elsewhere, and the tests tell
 * them apart by whether the view stays open. The last two tests cover whether a touch is blocked
 * or handed on to the widget below.
 */
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "engine/core/Input.h"
#include "engine/media/Collider.h"

namespace {

using engine::Vector3;
using game::PanelClickedOperation;
using game::XTSPanel;

// A screen on the UI layer whose root is a tap-to-close panel drawing one
// 200 x 200 sprite at the centre.
struct TapScreen : game::ViewModule {
    TapScreen(std::string viewName, bool isTip, PanelClickedOperation inside, PanelClickedOperation outside)
        : name(std::move(viewName)), tip(isTip), in(inside), out(outside) {}
    std::string name;
    bool tip;
    PanelClickedOperation in, out;
    engine::Ref<XTSPanel> panel;

    std::string GetName() override { return name; }
    void SubscribeEvents(game::EventSystem&) override {}
    void HandleEvent(const game::EventObject&) override {}
    engine::Ref<engine::GameObject> OnCreate() override {
        auto root = engine::GameObject::Create(name);
        root->layer = engine::LayerByName("UI");
        panel = root->AddComponent<XTSPanel>();
        // These fields are set before the first frame runs, so they are in place when the panel
        // starts. For a tip the start then overwrites both operations.
        panel->m_isTip = tip;
        panel->m_insidePanelClickedOperation = in;
        panel->m_outOfPanelClickedOperation = out;
        auto picture = engine::GameObject::Create("picture", root->transform());
        picture->layer = root->layer;
        picture->AddComponent<ui::Sprite>()->SetDimensions(200, 200);
        return root;
    }
    // Opening and closing need no work here, since the panel is the part under test.
    void OnOpen() override {}
    void OnClose() override {}
};

class XTSPanelTest : public test::ScreenFixture {
protected:
    // Returns the screen so that a test can reach the panel through it. The view is found by the
    // fixed name "Tap", which is why the tests ask for that name.
    std::shared_ptr<TapScreen> Open(bool tip, PanelClickedOperation in, PanelClickedOperation out) {
        auto screen = std::make_shared<TapScreen>("Tap", tip, in, out);
        views.RegisterViewModule(screen);
        views.OpenView("Tap");
        tree.Frame();  // the panel starts
        return screen;
    }
    // Takes offsets from the centre of the screen, so (0, 0) falls on the sprite and anything
    // beyond 100 either way falls beside it.
    void TapAt(float x, float y) {
        engine::InputFeed::Tap(0, Screen(x, y));
        tree.Frames(2);
    }
};

TEST_F(XTSPanelTest, ATipClosesItsScreenOnAnyTapWhateverItsTemplateSaid) {
    // Both operations are given as PCO_None, so the values expected below can come only from the
    // tip rule.
    auto screen = Open(true, PanelClickedOperation::PCO_None, PanelClickedOperation::PCO_None);
    EXPECT_EQ(screen->panel->m_viewName, "Tap");
    EXPECT_EQ(screen->panel->m_insidePanelClickedOperation, PanelClickedOperation::PCO_CloseView);
    EXPECT_EQ(screen->panel->m_outOfPanelClickedOperation,
              PanelClickedOperation::PCO_CloseViewAndPassTouchEvent);
    // The collider is four times the panel's view (the whole screen here).
    EXPECT_EQ(screen->panel->GetComponent<engine::BoxCollider>()->size, Vector3(4 * 720, 4 * 1280, 0));

    TapAt(0, 0);
    EXPECT_FALSE(views.IsOpened("Tap"));
    views.OpenView("Tap");
    // The first tap was on the sprite. This one is beside it but still within the 720 x 1280
    // screen, whose edges lie 360 and 640 from the centre.
    TapAt(300, 500);
    EXPECT_FALSE(views.IsOpened("Tap"));
}

TEST_F(XTSPanelTest, APanelClosesOnlyForTheOperationOfWhereTheTapFell) {
    auto screen = Open(false, PanelClickedOperation::PCO_None, PanelClickedOperation::PCO_CloseView);
    TapAt(50, -60);  // on the drawn sprite
    EXPECT_TRUE(views.IsOpened("Tap"));
    engine::Bounds area = screen->panel->m_aabb;
    // The area is counted from a corner of the screen: the centre is (360, 640), and half of the
    // 200 x 200 sprite is taken off or added, giving 260 to 460 across and 540 to 740 up.
    EXPECT_EQ(area.min(), Vector3(260, 540, 0));
    EXPECT_EQ(area.max(), Vector3(460, 740, 0));
    TapAt(200, 0);  // beside it
    EXPECT_FALSE(views.IsOpened("Tap"));
}

TEST_F(XTSPanelTest, APanelOfNoOpenedScreenHasNoNameAndClosesNothing) {
    auto screen = Open(false, PanelClickedOperation::PCO_None, PanelClickedOperation::PCO_None);
    // Hangs under the fixture's root and not under the object of an opened view, so there is no
    // view name to find, and the close asked of it below must leave "Tap" alone.
    auto stray = engine::GameObject::Create("Stray", root->transform())->AddComponent<XTSPanel>();
    EXPECT_EQ(stray->m_viewName, "");
    stray->handleClickedOperation(PanelClickedOperation::PCO_CloseView);
    EXPECT_TRUE(views.IsOpened("Tap"));
    // The operation is handed over directly, without a tap. Passing the touch alone must not close
    // the view, while the combined operation in the next call must.
    screen->panel->handleClickedOperation(PanelClickedOperation::PCO_PassTouchEvent);
    EXPECT_TRUE(views.IsOpened("Tap"));
    screen->panel->handleClickedOperation(PanelClickedOperation::PCO_CloseViewAndPassTouchEvent);
    EXPECT_FALSE(views.IsOpened("Tap"));
}

TEST_F(XTSPanelTest, OnlyThePassingOperationsLetTheTouchThrough) {
    struct Case {
        PanelClickedOperation operation;
        bool interrupts;
    } cases[] = {
        {PanelClickedOperation::PCO_None, true},
        {PanelClickedOperation::PCO_PassTouchEvent, false},
        {PanelClickedOperation::PCO_CloseView, true},
        {PanelClickedOperation::PCO_CloseViewAndPassTouchEvent, false},
        {static_cast<PanelClickedOperation>(9), true},
    };
    // The value 9 matches none of the operations listed here and must block the touch, as PCO_None
    // does.
    for (const auto& c : cases) EXPECT_EQ(XTSPanel::isInterruptTouchEvent(c.operation), c.interrupts);
}

// Records the taps that reach its object.
struct Beneath : engine::Behaviour, ui::PointerHandler {
    int clicks = 0;
    void OnClick() override { ++clicks; }
};

TEST_F(XTSPanelTest, PassingTheTouchHandsTheTapToWhatLiesBeneath) {
    auto under = AddPanel("Under", -5);
    auto target = AddSprite("target", under->transform(), 0, {0, 0, 0});
    auto beneath = target->gameObject()->AddComponent<Beneath>();
    auto screen = Open(false, PanelClickedOperation::PCO_PassTouchEvent, PanelClickedOperation::PCO_None);
    // Moves the pointer over the sprite without pressing, so the one click counted below comes
    // from passTouchEvent alone.
    engine::InputFeed::MouseMove(Screen(0, 0));
    tree.Frame();
    // The form without an argument picks the operation from where the pointer is. Outside the
    // sprite it would be PCO_None, which interrupts, so false means that the inside operation was
    // chosen.
    EXPECT_FALSE(screen->panel->isInterruptTouchEvent());
    screen->panel->passTouchEvent();
    EXPECT_EQ(beneath->clicks, 1);
    // The collider must be enabled once the touch has been passed on, or the panel could not be
    // hit by later taps.
    EXPECT_TRUE(screen->panel->GetComponent<engine::BoxCollider>()->enabled);
}

}  // namespace
