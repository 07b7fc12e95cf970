// The tower's retain pop-up (both forms) and its fill screen.

#include <gtest/gtest.h>

#include "framework/Singleton.h"
#include "screens/modes/ModeWidgets.h"
#include "state/SideModeLevels.h"
#include "state/SideModeScreens.h"
#include "tests/screens/modes/ModesTestSupport.h"
#include "tests/screens/modes/dormant/DormantFixture.h"

namespace dormant_test {
namespace {

using OpenType = game::shared::ClimbTowerRetainViewModule::eOpenType;

// The helpers look widgets up by name from the UI root at each call, so they see the screens as
// they stand at that moment and keep nothing between calls.
class TowerHealthScreensTest : public DormantFixture {
protected:
    game::ModeWidgets Widgets() const { return game::ModeWidgets(uiRoot->gameObject()); }
    std::string Text(std::string_view name) const { return modes_test::TextIn(Widgets(), name); }
    bool Shown(std::string_view name) const { return modes_test::Shown(Widgets(), name); }
    void Tap(std::string_view name) const { modes_test::Tap(Widgets(), name); }
    // The pop-up is asked for by event and not through OpenView, because the event carries the
    // form it has to show.
    static void Open(OpenType type) {
        game::Singleton<game::EventSystem>::GetSingleton().DispatchEvent(
            game::EventObject(game::LocalMessageType::CC_OPEN_RETAIN_VIEW, type));
    }
};

TEST_F(TowerHealthScreensTest, PlayPackageFormHidesTheHealthAndItsButtonsCloseOneOrBoth) {
    test::EventLog events({game::LocalMessageType::CC_HIDE_GIF});
    // The screen underneath is opened first, so the test can tell a button that closes the pop-up
    // alone from one that closes both.
    views.OpenView("PlayPackageViewModule");
    Open(OpenType::PlayPackage);
    ASSERT_TRUE(Opened("ClimbTowerViewModule"));
    EXPECT_EQ(Text("title"), "t396");
    EXPECT_EQ(Text("label_play"), "t110");
    EXPECT_EQ(Text("label_think_again"), "t348");
    EXPECT_FALSE(Shown("health"));
    EXPECT_EQ(events.events.size(), 1u);

    Tap("think_again");
    EXPECT_FALSE(Opened("ClimbTowerViewModule"));
    EXPECT_TRUE(Opened("PlayPackageViewModule"));

    Open(OpenType::PlayPackage);
    Tap("play");
    EXPECT_FALSE(Opened("ClimbTowerViewModule"));
    EXPECT_FALSE(Opened("PlayPackageViewModule"));
}

TEST_F(TowerHealthScreensTest, ClimbTowerFormShowsTheHealthBeforeTheDeathAndPlayEndsOnTheResult) {
    // The death has already been taken off the stored health, and the pop-up adds it back: 2 is
    // shown as 3/5.
    PropUtil::Sethealth(2);
    views.OpenView("InSituResurrectionViewModule");
    Open(OpenType::ClimbTower);
    EXPECT_EQ(Text("health_num"), "3/5");
    EXPECT_EQ(Text("title"), "t378\nt379");
    EXPECT_TRUE(Shown("health"));

    // Play gives up the run: the revive screen and the pop-up close and the result opens.
    Tap("play");
    EXPECT_FALSE(Opened("InSituResurrectionViewModule"));
    EXPECT_FALSE(Opened("ClimbTowerViewModule"));
    EXPECT_TRUE(Opened("ResultNormalViewModule"));
    EXPECT_FALSE(Opened("ClimbingTowerViewModule"));  // health is left
    ASSERT_FALSE(Rows().empty());
    EXPECT_EQ(Rows().back(), "orvanta_games_activity1 scenes=18&action=1&source=1");
}

TEST_F(TowerHealthScreensTest, ClimbTowerPlayWithNoHealthLeftOpensTheTowerOverTheResult) {
    // The last health is gone, so 0 is shown as 1/5. This is the case in which play opens the
    // tower as well as the result.
    PropUtil::Sethealth(0);
    Open(OpenType::ClimbTower);
    EXPECT_EQ(Text("health_num"), "1/5");
    Tap("play");
    EXPECT_TRUE(Opened("ResultNormalViewModule"));
    EXPECT_TRUE(Opened("ClimbingTowerViewModule"));
}

TEST_F(TowerHealthScreensTest, FillScreenSellsProductSixForFullHealthAndTwoKeys) {
    PropUtil::Sethealth(0);
    // One key is held beforehand, which makes the exchange visible: 1 + 2 granted - 2 taken leaves
    // 1.
    PropUtil::addProp(PropUtil::ID_KEY, 1);
    views.OpenView("FillHealthViewModule");
    EXPECT_EQ(Text("price"), "$0.99");
    EXPECT_EQ(Text("title"), "t375");

    Tap("btn_item");
    // The processing screen covers the time between the request and the answer, and it has to
    // close on success and on failure alike.
    EXPECT_TRUE(Opened("ProcessingViewModule"));
    EXPECT_EQ(Rows().back(),
              "orvanta_games_neigou scenes=57&action=2&purchaseTime=0&purchasetoken=0&signature=0");
    Pay("rb.health", true);
    EXPECT_EQ(PropUtil::health(), 5);
    EXPECT_EQ(PropUtil::Get_YaoShi(), 1);  // the product's two keys are the ones taken
    EXPECT_FALSE(Opened("FillHealthViewModule"));
    EXPECT_FALSE(Opened("ProcessingViewModule"));
}

TEST_F(TowerHealthScreensTest, FailedFillChangesNothingAndTheKeysNeverGoBelowZero) {
    PropUtil::Sethealth(0);
    PropUtil::addProp(PropUtil::ID_KEY, 1);
    views.OpenView("FillHealthViewModule");
    Tap("btn_item");
    Pay("rb.health", false);
    EXPECT_EQ(PropUtil::health(), 0);
    EXPECT_EQ(PropUtil::Get_YaoShi(), 1);
    // The offer stays open after a failure for another try; only the processing screen goes.
    EXPECT_TRUE(Opened("FillHealthViewModule"));
    EXPECT_FALSE(Opened("ProcessingViewModule"));
    EXPECT_EQ(Rows().back(),
              "orvanta_games_neigou scenes=57&action=4&purchaseTime=0&purchasetoken=0&signature=0");

    // A product that granted fewer keys than are taken: the count stops at 0.
    fill->PaySuccess();
    // Called directly, the handler grants no keys first, so 1 - 2 is held at 0. The health is
    // filled all the same.
    EXPECT_EQ(PropUtil::Get_YaoShi(), 0);
    EXPECT_EQ(PropUtil::health(), 5);
}

}  // namespace
}  // namespace dormant_test
