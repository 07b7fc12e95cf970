/*
 * Works the developer menu by pressing its buttons. The test button opens it, a page button
 * chooses a function, and the function buttons then act for that choice: test lines, adverts,
 * music, steering or pausing. The effects are read back from the captions, the log and shared
 * state such as the time scale, QvTest and MusicPlayer. The node needs a frame to start before its
 * buttons work, which MakeNode gives it.
 */
#include "devtools/QvNodeOfVelkanUI.h"

#include <gtest/gtest.h>

#include "DebugToolsFixture.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "platform/AndroidClass.h"

namespace {

using game::QvNodeOfVelkanUI;
using game::QvNodeOfVelkanUIInstantiate;

class QvNodeOfVelkanUITest : public test::DebugToolsFixture {
protected:
    // The developer node from its template; started when it is active.
    engine::Ref<QvNodeOfVelkanUI> MakeNode() {
        auto root = engine::Instantiate(engine::Resources::Load<engine::Template>("Prefab/UI/QvNode"),
                                        uiRoot->transform());
        EXPECT_TRUE(root);
        // The start-up that fills the menu runs in this frame, but only if the node is active:
        // with the developer node switched off it has hidden itself by then.
        tree.Frame();
        return root->GetComponent<QvNodeOfVelkanUI>();
    }
    static void Press(const engine::Ref<engine::GameObject>& button) {
        ASSERT_TRUE(button);
        auto listener = button->GetComponent<ui::Listener>();
        ASSERT_TRUE(listener) << button->name;
        // Calls the listener directly, so no tap position is needed and a hidden button would
        // answer too. A failed ASSERT above leaves only this helper, and the test goes on.
        listener->onClick();
    }
    static void PressPage(const engine::Ref<QvNodeOfVelkanUI>& node, int number) {
        // Page buttons are numbered from 1 and the list from 0. A number outside the list throws
        // from at() instead of reading past the end.
        Press(node->funPageList.at(static_cast<size_t>(number - 1)));
    }
    static std::string Caption(const engine::Ref<engine::GameObject>& button) {
        return button->transform()->Find("Label")->gameObject()->GetComponent<ui::Label>()->text();
    }
    // The captions of the shown function buttons, in order.
    static std::vector<std::string> ShownCaptions(const engine::Ref<QvNodeOfVelkanUI>& node) {
        std::vector<std::string> captions;
        for (const auto& button : node->FunctionButtons())
            if (button->activeSelf()) captions.push_back(Caption(button));
        return captions;
    }
    // Opens the menu and chooses the function at that position of the page.
    static void Choose(const engine::Ref<QvNodeOfVelkanUI>& node, int position) {
        // Pressed only while the menu is closed, so Choose works from either state.
        if (!node->showFun) Press(node->testButton);
        PressPage(node, position);
    }
};

TEST_F(QvNodeOfVelkanUITest, WithoutTheDeveloperNodeTheMenuNeverStarts) {
    game::QvAndroid::isShowQvNodeSta = 0;
    auto node = MakeNode();
    ASSERT_TRUE(node);
    EXPECT_FALSE(node->gameObject()->activeSelf());
    EXPECT_FALSE(node->qvNodeInterface);
    EXPECT_TRUE(node->funTypeName.empty());
    // The instance is set even though the node is hidden. The static showQvNode below takes no
    // node, so the caller need not have one at hand.
    EXPECT_EQ(QvNodeOfVelkanUI::instance, node);

    // Shown later, it starts then.
    QvNodeOfVelkanUI::showQvNode();
    tree.Frame();
    EXPECT_EQ(node->funTypeName.size(), 5u);
}

TEST_F(QvNodeOfVelkanUITest, StartsClosedOnTheFirstFunction) {
    auto node = MakeNode();
    EXPECT_FALSE(node->showFun);
    EXPECT_FALSE(node->groupOb->activeSelf());
    EXPECT_FALSE(node->funPagePanel->activeSelf());
    EXPECT_TRUE(node->mainSubNode->activeSelf());
    EXPECT_EQ(node->funTypeLbl->text(), "测试");
    EXPECT_EQ(node->PageCount(), 1);

    Press(node->testButton);
    EXPECT_TRUE(node->groupOb->activeSelf());
    EXPECT_TRUE(node->funPagePanel->activeSelf());
    std::vector<std::string> pages;
    for (const auto& page : node->funPageList) pages.push_back(Caption(page));
    // The five functions come first, the sixth slot is left empty, and buttons 7 to 9 page back,
    // reset and page on.
    EXPECT_EQ(pages, (std::vector<std::string>{"测试", "广告", "音乐", "优化", "暂停", "", "<", "X", ">"}));
    EXPECT_EQ(ShownCaptions(node),
              (std::vector<std::string>{"测试1", "测试2 ", "测试3 ", "测试4 ", "测试5 ", "测试6 "}));
    EXPECT_EQ(node->txt_FunMsg->text(), "按钮1 功能说明是\r\nxxc阿斯蒂芬asdf\r\n");
    EXPECT_TRUE(node->txtNode->activeSelf());
}

TEST_F(QvNodeOfVelkanUITest, PagingStaysOnTheOnlyPageAndAnEmptySlotLogsTheOverflow) {
    auto node = MakeNode();
    Press(node->testButton);
    // With a single page, both going on and going back must leave the index at 0.
    PressPage(node, game::QvNodeOfVelkanUI::PageNext);
    EXPECT_EQ(node->curPageIndex, 0);
    PressPage(node, game::QvNodeOfVelkanUI::PagePrevious);
    EXPECT_EQ(node->curPageIndex, 0);

    engine::test::LogCapture log;
    // Slot 6 is index 5, one past the five functions at 0 to 4. The index is taken all the same,
    // the function buttons are hidden, and the title keeps the last valid name.
    PressPage(node, 6);
    EXPECT_EQ(node->functionTypeIndex, 5);
    EXPECT_TRUE(ShownCaptions(node).empty());
    EXPECT_EQ(node->funTypeLbl->text(), "测试");
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "下标溢出5:5"), 1);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "刷新功能按钮"), 1);
    // Choosing a function clears the message.
    EXPECT_FALSE(node->txtNode->activeSelf());

    // Page button 8 goes back to the first function and closes the menu.
    PressPage(node, game::QvNodeOfVelkanUI::PageReset);
    EXPECT_EQ(node->functionTypeIndex, 0);
    EXPECT_FALSE(node->showFun);
    EXPECT_EQ(node->funTypeLbl->text(), "测试");
}

TEST_F(QvNodeOfVelkanUITest, TheTuningButtonsChangeTheSteeringFactorInSteps) {
    auto node = MakeNode();
    Choose(node, 4);
    EXPECT_EQ(node->funTypeLbl->text(), "优化");
    EXPECT_EQ(ShownCaptions(node),
              (std::vector<std::string>{"安卓时间", "日志", "不日志", "加成1", "加成0.1", "减少0.1"}));
    auto test = game::QvTest::Instance();
    for (int i = 0; i < 3; ++i) Press(node->fun5);
    // The sum is written out step by step because buffTime is built that way: single precision
    // rounds after each addition, so the result need not equal 1.15f.
    EXPECT_EQ(test->buffTime, 1.0f + 0.05f + 0.05f + 0.05f);
    EXPECT_EQ(Caption(node->fun4), "加成1.15");
    // One press moves the factor by 0.05: three up gave 1.15, and one down gives 1.1.
    Press(node->fun6);
    EXPECT_EQ(Caption(node->fun4), "加成1.1");
    // The fourth button puts the factor back to 1, whatever it was.
    Press(node->fun4);
    EXPECT_EQ(test->buffTime, 1.0f);

    engine::test::LogCapture log;
    Press(node->fun1);
    EXPECT_TRUE(test->useIOSTime);
    EXPECT_EQ(Caption(node->fun1), "ios时间");
    Press(node->fun2);
    EXPECT_TRUE(game::QvLog::LOG_BALL_TIME);
    // The line gives the time type, still True from the first button, and then the log switch as
    // it stands after the press.
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "显示日志--->时间类型True 日志 True--->"), 1);
    Press(node->fun3);
    EXPECT_FALSE(game::QvLog::LOG_BALL_TIME);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "不显示日志--->时间类型True 日志 False--->"), 1);
}

TEST_F(QvNodeOfVelkanUITest, AFunctionButtonRunsTheFunctionChosenWhenItIsPressed) {
    auto node = MakeNode();
    Choose(node, 5);
    EXPECT_EQ(ShownCaptions(node), (std::vector<std::string>{"停", "恢复"}));
    Press(node->fun1);
    EXPECT_EQ(engine::Time::scale(), 0.0f);
    Press(node->fun2);
    // Resuming sets the game's normal 1.25, not the 1 that the fixture had set before the pause.
    EXPECT_EQ(engine::Time::scale(), 1.25f);

    // The same button, after choosing the music.
    PressPage(node, 3);
    EXPECT_EQ(ShownCaptions(node), (std::vector<std::string>{"停止", "恢复"}));
    // The button looks up the chosen function when it is pressed. With the music chosen it stops
    // the music and leaves the time scale at 1.25.
    Press(node->fun1);
    EXPECT_FALSE(game::MusicPlayer::playFlag);
    EXPECT_EQ(engine::Time::scale(), 1.25f);
    Press(node->fun2);
    EXPECT_TRUE(game::MusicPlayer::playFlag);
}

TEST_F(QvNodeOfVelkanUITest, TheAdvertButtonsReachTheAdvertLayer) {
    auto node = MakeNode();
    Choose(node, 2);
    EXPECT_EQ(ShownCaptions(node),
              (std::vector<std::string>{"加奖", "播将 ", "信息 ", "加插 ", "播插 ", "清播 "}));
    // The phone's side has a video and no interstitial ready.
    auto ads = game::QvAdManager::Instance();
    // The advert item is held by its base type; the cast gives the test the reward state that the
    // buttons change.
    auto admob = std::dynamic_pointer_cast<game::QvAd_AdMob>(ads->adItem);
    ASSERT_TRUE(admob);
    platform::Desktop::SetSetting("ads.mode", "scripted");
    platform::Desktop::SetAnswer(platform::AndroidClass::Ads, "isInsertReady", {.returns = false});
    platform::Desktop::SetAnswer(platform::AndroidClass::Ads, "isRewardVideoReady", {.returns = true});

    engine::test::LogCapture log;
    Press(node->fun3);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "qv velkan : 插屏是否准备好False奖励是否准备好True"), 1);
    // The information button does more than log: the phone's answer also moves the reward state to
    // Ready.
    EXPECT_EQ(admob->reward_prepare.sta, game::AD_Sta_Item::Sta::Ready);
    // The video is withdrawn first, so that the reset ends in Loading and the line it logs again
    // says False for both.
    platform::Desktop::SetAnswer(platform::AndroidClass::Ads, "isRewardVideoReady", {.returns = false});
    Press(node->fun6);
    EXPECT_EQ(admob->reward_prepare.sta, game::AD_Sta_Item::Sta::Loading);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "qv velkan : 清状态"), 1);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "qv velkan : 插屏是否准备好False奖励是否准备好False"), 1);

    // With another provider the reset does nothing past its first line.
    ads->adItem = std::make_shared<game::QvAdItem>();
    Press(node->fun6);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "qv velkan : 清状态"), 2);
    // One line came from the information button and one from the first reset; the second reset
    // adds none.
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "奖励是否准备好"), 2);
}

TEST_F(QvNodeOfVelkanUITest, TheTestButtonsLogToTheNormalLog) {
    auto node = MakeNode();
    Choose(node, 1);
    engine::test::LogCapture log;
    for (const auto& button : node->FunctionButtons()) Press(button);
    std::vector<std::string> lines;
    // Only Info entries are compared, because the presses also write Error lines, which are
    // counted separately below.
    for (const auto& entry : log.entries())
        if (entry.severity == engine::LogSeverity::Info) lines.push_back(entry.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"输出1", "输出2", "2", "3", "4", "5"}));
    // Six buttons give 12 of these lines, which comes to two a press.
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "subRefreshAllBtnLogic0"), 12);
}

}  // namespace
