/*
 * Checks the list of small levels for an activity: how its nodes show progress, how taps start a
 * level, and how the screen closes. The fixture fills the activity group and registers the data
 * module and the screen before a test opens it. Flags are written before opening, since the
 * panels, the bar and the scroll position are checked as they stand right after it. Taps leave
 * their traces in static members of the login and list screens, in recorded events and in report
 * rows, and TearDown puts those static members back.
 */
#include "screens/modes/SmallLevelViewModule.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/media/Collider.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "screen_registry/DataModuleManager.h"
#include "screens/rewards/RewardItem.h"
#include "state/LoginViewModuleShared.h"
#include "tests/screens/modes/tower/TowerFixture.h"
#include "tests/support/EventLog.h"

namespace {

using game::ViewsName;
using Small = game::SmallLevelDataModule;
using Screen = game::SmallLevelViewModule;
using Type = game::LocalMessageType;

// The list is shown with an activity group put in by the test: worlds 63
// (table index 2) and 64 (index 3).
class SmallLevelViewModuleTest : public test::TowerFixture {
protected:
    // The base fixture is set up first and torn down last, so its environment is there while the
    // group, the data module and the screen are added and removed.
    void SetUp() override {
        TowerFixture::SetUp();
        for (int world : {63, 64}) Small::SmallLevelByActivity[world] = {1, 2, 3, 4, 5, 6};
        game::Singleton<game::DataModuleManager>::GetSingleton().RegisterDataModule(
            std::make_shared<game::SmallLevelDataModule>());
        Views().RegisterViewModule(list);
    }
    void TearDown() override {
        // Views are closed before the screen is unregistered. The static members below outlive the
        // fixture, and a value left by one test would change how the next one starts.
        Views().CloseAllView();
        Views().UnRegisterViewModule(*list);
        game::Singleton<game::DataModuleManager>::GetSingleton().Clear();
        game::shared::LoginViewModule::m_openJumpToTabName = game::shared::LogoView::TabNames::Home;
        game::shared::LoginViewModule::m_NextToLevel = -1;
        Screen::IsInGame = false;
        Screen::isPlovin = false;
        TowerFixture::TearDown();
    }
    void OpenList() {
        Views().OpenView(ViewsName::SmallLevelViewModule);
        ASSERT_TRUE(IsOpened(ViewsName::SmallLevelViewModule));
    }
    engine::Ref<engine::GameObject> Object(const std::string& path) const {
        return ScreenObject(ViewsName::SmallLevelViewModule, path);
    }
    // World and small level are joined without a separator: panel 1, world 63 and small level 4
    // give item_1/itemchild_634.
    engine::Ref<engine::GameObject> Node(int panel, int world, int n) const {
        return Object("Scroll View/LevelListGroup/item_" + std::to_string(panel) + "/itemchild_" +
                      std::to_string(world) + std::to_string(n));
    }
    // Reads the object's own flag and ignores hidden parents. A missing object counts as not
    // shown.
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeSelf();
    }
    static std::string Text(const engine::Ref<engine::GameObject>& object) {
        return object->GetComponent<ui::Label>()->text();
    }
    // False means either hidden or absent, so a negative check does not prove that the child
    // exists.
    static bool Child(const engine::Ref<engine::GameObject>& node, const std::string& path) {
        auto found = node->transform()->Find(path);
        return found && found->gameObject()->activeSelf();
    }
    static bool Tappable(const engine::Ref<engine::GameObject>& node) {
        return node->GetComponent<engine::BoxCollider>()->enabled;
    }
    // Measured from the background's depth, so 1 lies just above it and -1 just below it.
    int Depth(const engine::Ref<engine::GameObject>& node) const {
        return node->GetComponent<ui::Panel>()->depth - list->AllBgDepth;
    }

    // Held by the fixture so that tests can read the fields of the very object that is registered
    // and shown.
    std::shared_ptr<Screen> list = std::make_shared<Screen>();
};

TEST_F(SmallLevelViewModuleTest, PanelsShowEachSmallLevelsStateAndTheNextToPlay) {
    PassUpTo(63, 6);
    PassUpTo(64, 2);
    OpenList();
    EXPECT_EQ(Text(Object("label_key_explain")), "t162");
    EXPECT_EQ(Text(Object("label_key_explain2")), "t483");
    EXPECT_EQ(Object("Scroll View/LevelListGroup/item_2")->transform()->localPosition(),
              engine::Vector3(0, 800, 0));

    // World 63 finished: six lit nodes, the light on the sixth without the
    // group's last mark, and the whole-world button.
    for (int n = 1; n <= 6; ++n) {
        auto node = Node(1, 63, n);
        ASSERT_TRUE(node) << n;
        EXPECT_EQ(Depth(node), 1);
        EXPECT_TRUE(Tappable(node));
        EXPECT_FALSE(Child(node, "raw"));
        EXPECT_FALSE(Child(node, "effect"));
        // Labels count on through the worlds by table index: index 2 x 6 = 12, so world 63 shows
        // 13 to 18. World 64 at index 3 therefore starts at 19, as checked further down.
        EXPECT_EQ(Text(node->transform()->Find("numtoLabel")->gameObject()), std::to_string(n + 12));
    }
    EXPECT_TRUE(Child(Node(1, 63, 6), "light"));
    EXPECT_FALSE(Child(Node(1, 63, 6), "light/lightSprite"));
    EXPECT_TRUE(Child(Node(1, 63, 6), "itemchild_636")) << "the whole-world button takes the node's name";

    // World 64 at small level 2: the third is next, the rest locked; the
    // sixth shows the activity mark, the others have none.
    EXPECT_TRUE(Child(Node(2, 64, 3), "effect"));
    // The screen remembers the one effect that marks the next small level, here the third of world
    // 64.
    EXPECT_EQ(list->mCurrEffect, Node(2, 64, 3)->transform()->Find("effect")->gameObject());
    EXPECT_EQ(Depth(Node(2, 64, 3)), 1);
    EXPECT_TRUE(Tappable(Node(2, 64, 3)));
    // A locked node lies behind the background and its collider is off, so it neither stands out
    // nor takes taps.
    EXPECT_EQ(Depth(Node(2, 64, 4)), -1);
    EXPECT_FALSE(Tappable(Node(2, 64, 4)));
    EXPECT_FALSE(Child(Node(2, 64, 4), "raw"));
    EXPECT_TRUE(Child(Node(2, 64, 6), "raw"));
    auto mark = Node(2, 64, 6)->GetComponentInChildren<game::RewardItem>(true);
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->m_RewardIcon->spriteName, "smallactiv");
    EXPECT_EQ(Text(Node(2, 64, 1)->transform()->Find("numtoLabel")->gameObject()), "19");

    // Progress 8 of 12: (600 / 12) x 8. The scroll goes to world 64, the
    // group's last world, by 800 - 239 per table index.
    EXPECT_EQ(Object("sliderBg/sliderSprite")->GetComponent<ui::Sprite>()->height(), 400);
    EXPECT_EQ(Object("sliderBg/starSprite")->transform()->localPosition(), engine::Vector3(0, 400, 0));
    auto scroll = Object("Scroll View");
    // Table index 3 gives 561 x 3 = 1683. The panel moves by that amount and its clip offset by
    // the opposite one, so the visible window stays in place while the content shifts.
    EXPECT_EQ(scroll->transform()->localPosition(), engine::Vector3(0, -(561 * 3), 0));
    EXPECT_EQ(scroll->GetComponent<ui::Panel>()->clipOffset, engine::Vector2(0, 561 * 3));
}

TEST_F(SmallLevelViewModuleTest, TheBarKeepsItsTemplateUntilSomethingIsPassedAndFillsWhenAllAre) {
    OpenList();
    EXPECT_FALSE(Shown(Object("sliderBg/sliderSprite")));
    EXPECT_TRUE(Child(Node(1, 63, 1), "effect")) << "the first small level is next";
    // The list is closed before the flags change, so that the second opening builds it from the
    // new progress.
    Views().CloseView(ViewsName::SmallLevelViewModule);

    PassUpTo(63, 6);
    PassUpTo(64, 6);
    OpenList();
    // All 12 small levels are passed, so the bar has its full height: (600 / 12) x 12 = 600.
    EXPECT_EQ(Object("sliderBg/sliderSprite")->GetComponent<ui::Sprite>()->height(), 600);
    EXPECT_TRUE(Child(Node(2, 64, 6), "light/lightSprite")) << "the group's very last small level";
    EXPECT_FALSE(Child(Node(1, 63, 6), "light/lightSprite"));
    // The same screen object had an effect on small level 1 at its first opening, so this also
    // shows that the old reference does not survive.
    EXPECT_FALSE(list->mCurrEffect) << "nothing left to play";
}

TEST_F(SmallLevelViewModuleTest, TapsStartTheLevelAndReturnToTheTowerTab) {
    // The log exists before the first tap and listens for just these two types, so the counts
    // below are not mixed with other events.
    test::EventLog events({Type::CC_SET_SPEED_MODE, Type::CC_GAME_ESC});
    PassUpTo(63, 6);
    OpenList();
    Tap(Node(1, 63, 4));
    EXPECT_FALSE(IsOpened(ViewsName::SmallLevelViewModule));
    EXPECT_EQ(game::shared::LoginViewModule::m_openJumpToTabName,
              game::shared::LogoView::TabNames::SmallView);
    // A single small level writes the row for scene 26 only. The row for scene 27 comes with the
    // whole-world button.
    EXPECT_EQ(Rows("scenes=26&action=3&source=0"), 1u);
    EXPECT_EQ(Rows("scenes=27&action=3&source=0"), 0u);
    EXPECT_EQ(events.events.size(), 1u) << "the menu's entry: event 88 with Normal";

    // From the game scene the whole world: event 88, then the run's entry,
    // which without the level's data leaves for the menu at that level.
    Screen::IsInGame = true;
    OpenList();
    // The events are cleared but the rows are not, which is why the row for scene 26 is expected
    // twice after the second tap.
    events.events.clear();
    // The button has the same name as the node around it, so it has to be looked up from the node.
    Tap(Node(1, 63, 6)->transform()->Find("itemchild_636")->gameObject());
    EXPECT_EQ(Rows("scenes=26&action=3&source=0"), 2u);
    EXPECT_EQ(Rows("scenes=27&action=3&source=0"), 1u);
    // The size is asserted because the first event is read by index right after.
    ASSERT_EQ(events.events.size(), 2u);
    EXPECT_EQ(events.events[0].first, static_cast<int>(Type::CC_SET_SPEED_MODE));
    EXPECT_EQ(game::shared::LoginViewModule::m_NextToLevel, 63);
    EXPECT_FALSE(Screen::IsInGame) << "cleared at closing";

    // As in the tower, the last digit is the small level and the rest is the world.
    EXPECT_EQ(Screen::NodeOfName("itemchild_645"), std::make_pair(64, 5));
}

TEST_F(SmallLevelViewModuleTest, TheCloseAnimationIgnoresTapsAndClosesAtItsEnd) {
    // Set before opening, because it makes the screen close with an animation. The full scale
    // below shows that the animation has not begun with the opening.
    Screen::isPlovin = true;
    OpenList();
    auto root = Object("");
    EXPECT_EQ(root->transform()->localScale(), engine::Vector3::one()) << "the tweeners wait for the close";
    Tap(Object("close"));
    EXPECT_TRUE(list->isCloseAniPlayed);
    EXPECT_FALSE(Shown(Object("all_bg")));
    // This node is the next to play and would start its level at any other time, so the missing
    // row is due to the running animation.
    Tap(Node(1, 63, 1));
    EXPECT_EQ(Rows("scenes=26"), 0u) << "taps do nothing during the animation";
    EXPECT_TRUE(IsOpened(ViewsName::SmallLevelViewModule));
    // The frames carry the animation to its end. Only then is the view closed, the "1" stored and
    // the static flag cleared.
    tree.Frames(30);
    EXPECT_FALSE(IsOpened(ViewsName::SmallLevelViewModule));
    EXPECT_EQ(game::EncodeConfig::GetConfigUnecode(game::EncodeConfig::Key::KEY_IS_CLOSE_SMALL_LEVEL, "0"),
              "1");
    EXPECT_FALSE(Screen::isPlovin);
}

}  // namespace
