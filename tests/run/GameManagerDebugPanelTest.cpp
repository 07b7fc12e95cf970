// The run's debug panel: drawn only under the role debug switch outside a
// release build; its buttons switch no-death and endless revives and kill
// the ball; its red label names what the floating role took.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunFixture.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/Root.h"
#include "framework/DebugConfig.h"

namespace run_test {

namespace InputFeed = engine::InputFeed;
using game::DebugConfig;

class GameManagerDebugPanelTest : public TouchRunFixture {
protected:
    static constexpr int kPromptWorld = 1;

    void SetUp() override {
        TouchRunFixture::SetUp();
        engine::Screen::Reset();
        ui::Root::Create();
        DebugConfig::ResetForTests();
    }
    void TearDown() override {
        DebugConfig::ResetForTests();
        TouchRunFixture::TearDown();
    }
    // The texts the panel shows, buttons first, in drawing order.
    static std::vector<std::string> Shown() {
        std::vector<std::string> texts;
        if (const auto panel = engine::GameObject::Find("GameManager debug panel"))
            for (const auto& label : panel->GetComponentsInChildren<ui::Label>())
                texts.push_back(label->text());
        return texts;
    }
    static ui::Label* RedLabel() {
        const auto panel = engine::GameObject::Find("GameManager debug panel");
        const auto node = panel ? panel->transform()->Find("Label") : engine::Ref<engine::Transform>();
        return node && node->gameObject()->activeSelf() ? node->gameObject()->GetComponent<ui::Label>().get()
                                                        : nullptr;
    }
    // A tap at a point from the screen's top-left, as the panel is laid out
    // (one design pixel to a screen pixel on the headless screen), and the
    // frames until the panel shows what the click changed: a button's text
    // is drawn before it is asked about its click, as in any immediate GUI.
    void TapAt(float x, float y) {
        InputFeed::Tap(0, {x, float(engine::Screen::height()) - y});
        tree.Frames(3);
    }
};

TEST_F(GameManagerDebugPanelTest, ShowsOnlyUnderTheRoleDebugSwitchOutsideAReleaseBuild) {
    EnterWorld(kPromptWorld);
    struct Case {
        bool roleDebug, release, shown;
    };
    for (const Case& c : {Case{false, false, false}, Case{true, true, false}, Case{true, false, true},
                          Case{false, false, false}}) {
        SCOPED_TRACE(std::to_string(c.roleDebug) + std::to_string(c.release));
        DebugConfig::RoleDebug = c.roleDebug;
        DebugConfig::IsRelease = c.release;
        tree.Frame();
        if (c.shown)
            EXPECT_EQ(Shown(), (std::vector<std::string>{"打开不死模式", "点击立即死亡", "打开无限复活"}));
        else
            EXPECT_TRUE(Shown().empty());
    }
}

TEST_F(GameManagerDebugPanelTest, TheButtonsSwitchNoDeathAndEndlessRevivesAndKillTheBall) {
    DebugConfig::RoleDebug = true;
    DebugConfig::IsRelease = false;
    GameManager::Not_Death = true;
    EnterWorld(kPromptWorld);
    WaitForThePreRun();
    InputFeed::TouchDown(0, {360, 600});
    tree.Frame();
    InputFeed::TouchUp(0, {360, 600});
    tree.Frame();
    ASSERT_TRUE(GameManager::GameStarted);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"关闭不死模式", "点击立即死亡", "打开无限复活"}));

    TapAt(450, 50);
    EXPECT_TRUE(GameManager::Not_Archiving);
    EXPECT_EQ(Shown().at(2), "关闭无限复活");
    EXPECT_FALSE(GameManager::GameOver);

    TapAt(350, 50);
    ASSERT_TRUE(TheBall());
    EXPECT_EQ(TheBall()->state, game::Ball::State::Exploding);
    EXPECT_TRUE(GameManager::GameOver);

    TapAt(250, 99);
    EXPECT_FALSE(GameManager::Not_Death);
    EXPECT_EQ(Shown().at(0), "打开不死模式");
    TapAt(450, 50);
    EXPECT_FALSE(GameManager::Not_Archiving);
}

TEST_F(GameManagerDebugPanelTest, TheRedLabelNamesACrashOrAFallBelowTheButtons) {
    DebugConfig::RoleDebug = true;
    DebugConfig::IsRelease = false;
    EnterWorld(kPromptWorld);
    struct Case {
        int showText;
        const char* text;
    };
    for (const Case& c :
         {Case{1, "撞死了!!!!!!"}, Case{2, "掉落!!!!!!"}, Case{0, nullptr}, Case{3, nullptr}}) {
        SCOPED_TRACE(c.showText);
        GameManager::sGUIShowText = c.showText;
        tree.Frame();
        const ui::Label* label = RedLabel();
        if (!c.text) {
            EXPECT_EQ(label, nullptr);
            continue;
        }
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), c.text);
        EXPECT_EQ(label->color, engine::Color(1, 0, 0, 1));
        EXPECT_EQ(label->fontSize(), 100);
        EXPECT_EQ(label->width(), 500);
        EXPECT_EQ(label->height(), 400);
        // At (200, 100) from the top-left: under the row of buttons.
        EXPECT_EQ(label->transform()->localPosition(), engine::Vector3(200 - 360, 640 - 100, 0));
    }
}

}  // namespace run_test
