/*
 * Checks the two shared message dialogs through the ViewTools helpers: texts, sprites, the small
 * and big layouts, and which callbacks a button press runs. The helpers fill one long-lived module
 * per dialog, so a later request replaces the texts, layout and callbacks of the earlier one, and
 * several tests rely on that carry-over. Taps are given in design units from the screen centre, so
 * they have to match the button positions of the layout in force.
 */
#include <gtest/gtest.h>

#include "ViewsFixture.h"
#include "dialogs/ViewToolsPopUps.h"

namespace {

using engine::Vector3;
namespace ViewTools = game::ViewTools;
using game::shared::GameManager;

using DialogsTest = test::ViewsFixture;

TEST_F(DialogsTest, TheYesOrNoDialogIsFilledAfterItOpensInEitherLayout) {
    ViewTools::ShowYesOrNoDialog("message", "yes", "no", nullptr, nullptr, true, false);
    ASSERT_TRUE(views.IsOpened(game::ViewsName::DialogViewModule));
    EXPECT_TRUE(GameManager::isDialogShow);
    EXPECT_EQ(dialog->message->text(), "message");
    EXPECT_EQ(dialog->yesLabel->text(), "yes");
    EXPECT_EQ(dialog->noLabel->text(), "no");
    EXPECT_TRUE(dialog->mCloseButton->activeSelf());
    EXPECT_EQ(dialog->yesBtn->normalSprite, "btn_yellow");
    EXPECT_EQ(dialog->yesBtn->pressedSprite, "btn_yellow_press");

    // Expected geometry for one value of isBig: the button positions and the heights of message
    // and background.
    struct Layout {
        bool isBig;
        Vector3 yes, no;
        int messageHeight, backgroundHeight;
    } layouts[] = {{false, {160, -80, 0}, {-160, -80, 0}, 130, 300},
                   {true, {160, -220, 0}, {-160, -220, 0}, 430, 600}};
    // Small comes first and big last, and the dialog is never closed in between. The check after
    // the loop depends on big being the layout left behind.
    for (const auto& layout : layouts) {
        ViewTools::ShowYesOrNoDialog("m", "y", "n", nullptr, nullptr, true, layout.isBig);
        EXPECT_EQ(LocalPosition(dialog->yesBtn), layout.yes);
        EXPECT_EQ(LocalPosition(dialog->noBtn), layout.no);
        EXPECT_EQ(dialog->message->height(), layout.messageHeight);
        EXPECT_EQ(dialog->mBg->height(), layout.backgroundHeight);
        // The close button keeps to the background's top-right corner.
        const Vector3 close = dialog->mCloseButton->transform()->localPosition();
        // The inset is 30 from both edges: for the small background y is 300 / 2 - 30 = 120, for
        // the big one 600 / 2 - 30 = 270.
        EXPECT_EQ(close,
                  Vector3(float(dialog->mBg->width() / 2 - 30), float(layout.backgroundHeight / 2 - 30), 0));
    }

    // Without the yes button's background the layout stays as it was: big.
    ViewTools::ShowYesOrNoDialogNoBtnBg("plain", "ok", "cancel", nullptr, nullptr, false);
    EXPECT_EQ(LocalPosition(dialog->yesBtn), Vector3(160, -220, 0));
    EXPECT_EQ(dialog->message->height(), 430);
    EXPECT_EQ(dialog->yesBtn->normalSprite, "btn_white");
    EXPECT_EQ(dialog->yesBtn->pressedSprite, "btn_white_press");
    EXPECT_FALSE(dialog->mCloseButton->activeSelf());
    EXPECT_EQ(dialog->message->text(), "plain");
}

TEST_F(DialogsTest, TheLastRequestsCallbacksRunBeforeTheDialogCloses) {
    test::ClosedViews closed;
    std::string calls;
    bool openWhileCalled = false;
    // This request is replaced before any tap, so neither of its callbacks may ever show up in
    // calls.
    ViewTools::ShowYesOrNoDialog(
        "first", "y", "n", [&] { calls += "first-yes "; }, [&] { calls += "first-no "; }, true, false);
    ViewTools::ShowYesOrNoDialog(
        "second", "y", "n",
        [&] {
            calls += "second-yes ";
            // Sampled inside the callback, because after the tap the view is closed in either
            // order and the difference could no longer be seen.
            openWhileCalled = views.IsOpened(game::ViewsName::DialogViewModule);
        },
        [&] { calls += "second-no "; }, true, false);
    tree.Frame();
    TapAt(160, -80);  // the yes button of the small layout
    EXPECT_EQ(calls, "second-yes ");
    EXPECT_TRUE(openWhileCalled);
    EXPECT_FALSE(views.IsOpened(game::ViewsName::DialogViewModule));
    EXPECT_FALSE(GameManager::isDialogShow);
    // Two requests but a single close: the second request refilled the open dialog without closing
    // it first.
    EXPECT_EQ(closed.names, (std::vector<std::string>{"DialogViewModule"}));

    // The callbacks stay stored; the close control runs none of them.
    views.OpenView(game::ViewsName::DialogViewModule);
    // The close button of the small layout, whose y is 300 / 2 - 30 = 120.
    TapAt(250, 120);
    EXPECT_FALSE(views.IsOpened(game::ViewsName::DialogViewModule));
    views.OpenView(game::ViewsName::DialogViewModule);
    TapAt(-160, -80);
    EXPECT_EQ(calls, "second-yes second-no ");

    // Empty callbacks: the buttons only close.
    ViewTools::ShowYesOrNoDialog("third", "y", "n", nullptr, nullptr, false, false);
    // Still the no button of the small layout. The null callbacks have replaced the stored ones,
    // so calls must not grow.
    TapAt(-160, -80);
    EXPECT_FALSE(views.IsOpened(game::ViewsName::DialogViewModule));
    EXPECT_EQ(calls, "second-yes second-no ");
}

TEST_F(DialogsTest, TheYesDialogShowsNothingBeforeTheMainMenuHasOpenedOnce) {
    int presses = 0;
    ViewTools::ShowYesDialog(
        "during loading", "ok", [&] { ++presses; }, false);
    EXPECT_FALSE(views.IsOpened(game::ViewsName::DialogYesViewModule));
    EXPECT_EQ(dialogYes->m_message->text(), "during loading");  // filled all the same
    EXPECT_FALSE(GameManager::isDialogShow);

    // This flag lets the dialog open from here on; the fixture sets it back to false around each
    // test.
    game::shared::LoginViewModule::mIsOpenLoginView = true;
    ViewTools::ShowYesDialog(
        "later", "ok", [&] { ++presses; }, true);
    ASSERT_TRUE(views.IsOpened(game::ViewsName::DialogYesViewModule));
    EXPECT_EQ(dialogYes->m_bg->height(), 750);
    EXPECT_EQ(dialogYes->m_message->height(), 500);
    EXPECT_EQ(dialogYes->m_message->pivot, ui::Pivot::TopLeft);
    EXPECT_EQ(LocalPosition(dialogYes->m_yesBtn), Vector3(0, -280, 0));

    // Requested while the big layout is still showing, so every size, pivot and position has to be
    // set back, not just left at a default.
    ViewTools::ShowYesDialog("small", "ok", nullptr, false);
    EXPECT_EQ(dialogYes->m_bg->height(), 290);
    EXPECT_EQ(dialogYes->m_message->height(), 145);
    EXPECT_EQ(dialogYes->m_message->pivot, ui::Pivot::Center);
    EXPECT_EQ(LocalPosition(dialogYes->m_message), Vector3(0, 57, 0));
    EXPECT_EQ(LocalPosition(dialogYes->m_yesBtn), Vector3(0, -67, 0));
    tree.Frame();
    TapAt(0, -67);
    EXPECT_FALSE(views.IsOpened(game::ViewsName::DialogYesViewModule));
    // The last request passed a null callback, which replaced the counting one, so the tap closes
    // the dialog and counts nothing.
    EXPECT_EQ(presses, 0);
}

}  // namespace
