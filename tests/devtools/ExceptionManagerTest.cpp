/*
 * Checks when the error dialogs for a missing permission and for too little free space appear, and
 * what follows when they are acknowledged. Handle asks the phone's side for the permission first
 * and goes on to the free space only when it is granted; trouble in either ends in a showDialog
 * call, which the tests read from the call log. The answer comes back as the row's id to
 * HanleErrorWindow, which counts it and then goes on or quits. Those counts decide whether the
 * dialog shows again.
 */
#include "framework/ExceptionManager.h"

#include <gtest/gtest.h>

#include "DebugToolsFixture.h"
#include "devtools/Install.h"
#include "dialogs/ViewToolsPopUps.h"
#include "repository/PathManager.h"
#include "state/LoginViewModuleShared.h"
#include "tests/support/LogGate.h"

namespace {

using game::ExceptionManager;

class ExceptionManagerTest : public test::DebugToolsFixture {
protected:
    static constexpr int64_t kMegabyte = 1024 * 1024;

    // The call log's text for one showDialog. The fixture's error rows share the button text 确定,
    // and the id goes out as text, the form in which HanleErrorWindow takes it back.
    static std::string DialogCall(const std::string& title, const std::string& content,
                                  const std::string& id) {
        return "Publisher.showDialog(\"" + title + "\", \"" + content + "\", \"确定\", \"" + id + "\")";
    }
    std::string SpaceDialog(int missing) const {
        return DialogCall("空间不足", "还差" + std::to_string(missing) + "MB", "1000");
    }
    std::string MemoryCall() const {
        return "Publisher.getPathMemory(\"" + game::PathManager::m_localBasePath() + "\")";
    }

    // The same object that the fixture's Reset clears, so a test starts with no acknowledgements
    // counted.
    ExceptionManager& manager = game::Singleton<ExceptionManager>::GetSingleton();
};

TEST_F(ExceptionManagerTest, AMissingPermissionShowsItsDialog) {
    Answer("checkSelfPermission", false);
    // The refusal ends Handle here: the free space is not asked for.
    manager.Handle();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Publisher.checkSelfPermission()",
                                                 DialogCall("没有权限", "请打开存储权限", "1001")}));

    // A disabled bridge reads as no permission, and its dialog call does nothing.
    platform::Desktop::ClearCalls();
    game::NativeUtils::m_IsEnable = false;
    manager.Handle();
    EXPECT_TRUE(Calls().empty());
}

TEST_F(ExceptionManagerTest, TooLittleFreeSpaceShowsTheMissingMegabytes) {
    struct Case {
        int64_t freeBytes;
        int missing;  // 0: enough space, no dialog
    };
    // The wanted space is 50 MB, and a started megabyte counts as missing: 50 - 20.9 = 29.1 gives
    // 30, and 64 KB short gives 1. An answer of -1 counts as nothing free. One byte short is
    // 52,428,799, but floats of that size are 4 apart, so it rounds to 52,428,800 and passes. The
    // last case, 2 to the 50th, would be 0 if cut to 32 bits and would then open a dialog.
    const Case cases[] = {{50 * kMegabyte, 0},
                          {static_cast<int64_t>(20.9 * kMegabyte), 30},
                          {kMegabyte / 2, 50},
                          {-1, 50},
                          {50 * kMegabyte - 64 * 1024, 1},
                          // In single precision one byte short of 50 MB is 50 MB.
                          {50 * kMegabyte - 1, 0},
                          {int64_t{1} << 50, 0}};
    for (const auto& c : cases) {
        manager.ResetForTests();
        platform::Desktop::ClearCalls();
        test::OpenLog log;
        Answer("getPathMemory", c.freeBytes);
        manager.Handle();
        // No answer is set for checkSelfPermission; the desktop's default grants it, so Handle
        // goes on to the free space.
        std::vector<std::string> expected{"Publisher.checkSelfPermission()", MemoryCall()};
        if (c.missing) expected.push_back(SpaceDialog(c.missing));
        EXPECT_EQ(Calls(), expected) << c.freeBytes;
        // The free-space path writes its line twice.
        EXPECT_EQ(log.Count(engine::LogSeverity::Info, "打开通知界面内存已满！！！"), c.missing ? 2 : 0);
    }
}

TEST_F(ExceptionManagerTest, IsCanMemSetsTheMissingAmountOnlyWhenSpaceIsShort) {
    // The -7 is a mark: with 80 MB free, asking for 50 must leave it alone, and asking for 100
    // must replace it with 20.
    int64_t missing = -7;
    Answer("getPathMemory", 80 * kMegabyte);
    EXPECT_TRUE(manager.IsCanMem(50, missing));
    EXPECT_EQ(missing, -7);
    EXPECT_FALSE(manager.IsCanMem(100, missing));
    EXPECT_EQ(missing, 20);
}

TEST_F(ExceptionManagerTest, NothingShowsWhileTheOneButtonDialogIsOpen) {
    game::shared::LoginViewModule::mIsOpenLoginView = true;
    game::ViewTools::ShowYesDialog("busy", "ok", nullptr, false);
    ASSERT_TRUE(views.IsOpened(game::ViewsName::DialogYesViewModule));
    Answer("checkSelfPermission", false);
    // Cleared after the dialog has opened, so that only Handle's calls would show. It must not
    // even ask for the permission.
    platform::Desktop::ClearCalls();
    manager.Handle();
    EXPECT_TRUE(Calls().empty());
}

TEST_F(ExceptionManagerTest, ADialogShowsUntilItsCountOfAcknowledgementsIsPassed) {
    // Row 2001 has count 0: it shows until the first acknowledgement.
    manager.ShowErrorWindow(kOtherError);
    manager.HanleErrorWindow("2001");
    manager.ShowErrorWindow(kOtherError);
    EXPECT_EQ(Calls(), (std::vector<std::string>{DialogCall("出错了", "请重试", "2001")}));

    // Row 1001 has count 2: it shows until the third.
    platform::Desktop::ClearCalls();
    // Before the four rounds the acknowledgements stand at 0, 1, 2 and 3. The dialog shows while
    // they are not above 2, which makes three calls, but the fourth answer is still counted.
    for (int i = 0; i < 4; ++i) {
        manager.ShowOpenPermissionsWindow();
        manager.HanleErrorWindow("1001");
    }
    EXPECT_EQ(Calls().size(), 3u);
    EXPECT_EQ(manager.AcknowledgementsOf(game::ExceptionManager::OpenPermissionsId), 4);

    // An id never shown starts at 1; an answer that is not a number counts nothing.
    manager.HanleErrorWindow("77");
    manager.HanleErrorWindow("x1");
    EXPECT_EQ(manager.AcknowledgementsOf(77), 1);
}

TEST_F(ExceptionManagerTest, AnIdWithoutARowShowsNothing) {
    test::OpenLog log;
    manager.ShowErrorWindow(4242);
    // Without a row there is no dialog to answer, so the callback must not run. Both overloads log
    // the error, hence the count of 2.
    manager.ShowErrorWindow(4242, [](int) { FAIL(); });
    EXPECT_TRUE(Calls().empty());
    EXPECT_FALSE(views.IsOpened(game::ViewsName::DialogYesViewModule));
    EXPECT_EQ(log.Errors("the error table has no row 4242"), 2);
}

TEST_F(ExceptionManagerTest, AcknowledgingThePermissionDialogGoesOnAndTheSpaceDialogQuits) {
    int stops = 0;
    ExceptionManager::StopDownloadsHandler = [&] { ++stops; };
    test::OpenLog log;
    manager.HanleErrorWindow("1001");
    // This line is written for both ids, so it is no sign of a quit. The exit call, the stop
    // handler and quitRequested are.
    EXPECT_EQ(log.Count(engine::LogSeverity::Info, "---------------------->Game Quit!!!"), 1);
    EXPECT_TRUE(Calls().empty());
    EXPECT_FALSE(engine::detail::ApplicationState::quitRequested());

    manager.HanleErrorWindow("1000");
    EXPECT_EQ(log.Count(engine::LogSeverity::Info, "---------------------->Game Quit!!!"), 2);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Publisher.onGameExit()"}));
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(engine::detail::ApplicationState::quitRequested());
}

TEST_F(ExceptionManagerTest, ThePhonesAcknowledgementComesBackThroughTheBridge) {
    game::NativeUtils::Instance();
    game::InstallDevtools();
    Answer("checkSelfPermission", false);
    manager.Handle();
    // The answer is not delivered inside Handle: the count is still 0 here and becomes 1 once
    // frames have run.
    EXPECT_EQ(manager.AcknowledgementsOf(game::ExceptionManager::OpenPermissionsId), 0);
    tree.Frames(2);
    EXPECT_EQ(manager.AcknowledgementsOf(game::ExceptionManager::OpenPermissionsId), 1);
}

TEST_F(ExceptionManagerTest, TheInGameVariantOpensTheOneButtonDialog) {
    game::shared::LoginViewModule::mIsOpenLoginView = true;
    std::vector<int> answered;
    manager.ShowErrorWindow(kOtherError, [&](int id) { answered.push_back(id); });
    ASSERT_TRUE(views.IsOpened(game::ViewsName::DialogYesViewModule));
    // With a callback the message comes from the row's notes, "错误{0}" filled with the id, and not
    // from its contentId. The button likewise shows text 76 and not the row's yesId.
    EXPECT_EQ(dialogYes->m_message->text(), "错误2001");
    EXPECT_EQ(dialogYes->m_yesLabel->text(), "t76");
    tree.Frame();
    // The tap answers the dialog, and the callback gets the id of the row.
    TapAt(0, -67);
    EXPECT_EQ(answered, std::vector<int>{kOtherError});
    // It neither counts nor asks the phone's side.
    EXPECT_EQ(manager.AcknowledgementsOf(kOtherError), 0);
    EXPECT_TRUE(Calls().empty());
}

}  // namespace
