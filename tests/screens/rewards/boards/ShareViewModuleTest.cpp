// The share screen: the card per world, the capture and the share call, the
// bare capture of other screens, a failed capture, and its closes apart from
// the busy overlay's.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/core/Screen.h"
#include "engine/media/Camera.h"
#include "framework/CoroutineManager.h"
#include "outcome/ProgressManager.h"
#include "screens/rewards/ShareViewModule.h"
#include "state/GameHudShared.h"
#include "state/GameManagerShared.h"
#include "tests/screens/rewards/boards/BoardsFixture.h"

namespace {

using game::ShareViewModule;

// Each case records a last run in the game's static managers, opens the share screen by name and
// steps frames by hand, because the capture finishes only when a frame ends. Results are then read
// from the screen's widgets, from the recorded Publisher calls and from the files on disk.
class ShareViewModuleTest : public boards_test::BoardsFixture {
protected:
    void SetUp() override {
        BoardsFixture::SetUp();
        // World 7's card is expected to show a texture although no picture of its own is put here,
        // so this default has to be in place before the screen opens. copy_file throws if the
        // target already exists, so the folder must be fresh for each test.
        std::filesystem::create_directories(folder / "Base/Texture");
        std::filesystem::copy_file(
            std::filesystem::path(ROLLING_RESOURCES_DIR) / "Base/Texture/default_world.png",
            folder / "Base/Texture/default_world.png");
        // A small screen keeps the captures quick to encode.
        engine::Screen::SetResolution(90, 160, false);
        auto camera = tree.Add<engine::Camera>("Shot");
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = engine::Color::red();
        views.RegisterViewModule(share);
    }
    // The completed flag, the world number and the progress are static and would outlive the
    // fixture, so they are put back before the base class takes the rest down.
    void TearDown() override {
        game::shared::GameHud::worldJustCompleted = false;
        game::shared::GameManager::SetWorldNum(1);
        game::ProgressManager::ResetForTests();
        BoardsFixture::TearDown();
    }
    // SetWorldNum takes the world's number while SetProgressFor takes an index from zero, so world
    // 7 is stored at index 6. The two overloads fill different parts of one record: first the
    // percent, then gems and crowns.
    static void LastRun(int world, int percent, int gems, int crowns) {
        game::shared::GameManager::SetWorldNum(world);
        game::ProgressManager::SetProgressFor(world - 1, percent, false);
        game::ProgressManager::SetProgressFor(world - 1, gems, crowns);
    }
    // rfind with position 0 can match only at the start, which makes it a prefix test. Other
    // Publisher calls are dropped and the order of the shares is kept.
    static std::vector<std::string> Shares() {
        std::vector<std::string> shares;
        for (const auto& call : CallsOf("Publisher"))
            if (call.rfind("SharePicture(", 0) == 0) shares.push_back(call);
        return shares;
    }
    static bool Shown(const engine::Ref<engine::Component>& widget) {
        return widget->gameObject()->activeSelf();
    }

    std::shared_ptr<ShareViewModule> share = std::make_shared<ShareViewModule>();
};

TEST_F(ShareViewModuleTest, TheCardOfATitledWorldAndOfACrownedOne) {
    LastRun(7, 80, 3, 0);
    views.OpenView(share->GetName());
    EXPECT_TRUE(Shown(share->levelname));
    EXPECT_EQ(share->levelname->spriteName, "WorldTitle7");
    EXPECT_FALSE(Shown(share->name));
    EXPECT_FALSE(share->CrownContainer->activeSelf());
    EXPECT_EQ(share->xuanguan->transform()->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(share->currentscore->text(), "80%");
    // The count is padded to two characters: 3 gets a leading space, while the 10 of the second
    // card fills the width by itself.
    EXPECT_EQ(share->currentdiamond->text(), " 3");
    EXPECT_EQ(share->currentdiamondmax->text(), "/5");
    EXPECT_TRUE(share->xuanguan->mainTexture) << "the built-in default picture";
    views.CloseView(share->GetName());
    tree.Frames(1);

    LastRun(40, 100, 10, 2);  // level 40 counts 3 crowns and 10 diamonds
    views.OpenView(share->GetName());
    EXPECT_FALSE(Shown(share->levelname));
    EXPECT_TRUE(Shown(share->name));
    EXPECT_TRUE(share->CrownContainer->activeSelf());
    // Two crowns of three light the first two fronts and leave the third dark; the container
    // itself shows because the level counts crowns.
    EXPECT_TRUE(Shown(share->CrownFront1) && Shown(share->CrownFront2));
    EXPECT_FALSE(Shown(share->CrownFront3));
    // With the crown row shown the picture shrinks to 0.85 in width and height; the card without
    // crowns keeps it at full size.
    EXPECT_EQ(share->xuanguan->transform()->localScale(), engine::Vector3(0.85f, 0.85f, 1));
    EXPECT_EQ(share->currentdiamond->text(), "10");
    EXPECT_EQ(share->currentdiamondmax->text(), "/10");
}

TEST_F(ShareViewModuleTest, TheCaptureIsWrittenSharedAndTheScreenCloses) {
    LastRun(12, 50, 3, 1);
    game::shared::GameHud::worldJustCompleted = true;
    // The overlay is opened first so that its own timed close is already running when the share
    // screen goes away, which the last check relies on.
    views.OpenView(game::ViewsName::ProcessViewModule);
    views.OpenView(share->GetName());
    EXPECT_TRUE(Shares().empty()) << "the capture waits for the frame's end";
    tree.Frames(1);
    const std::string path = ShareViewModule::SharePath("Screenshot.png");
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
    // Comparing the whole vector also proves that the picture was shared exactly once, with the
    // path of the file just written.
    EXPECT_EQ(Shares(), std::vector<std::string>{"SharePicture(\"2\", \"" + path + "\")"});
    // Sharing and closing are separate steps: the file and the call are there after one frame, the
    // close is checked after two more.
    tree.Frames(2);
    EXPECT_FALSE(views.IsOpened(share->GetName()));
    // Closing the share screen leaves the overlay's own self-close running.
    EXPECT_TRUE(
        game::CoroutineManager::ContainsCoroutine(game::CoroutineManagerType::WAIT_FOR_PROCESS_LOADING));
}

TEST_F(ShareViewModuleTest, ABareCaptureNeitherSharesNorCloses) {
    int finished = 0;
    // Called directly, without opening the screen. The counter shows that the callback runs once,
    // not merely that it runs, and the file lands under SharePath by the name passed in.
    share->ShareScreenCapture("Leaderboard_Screenshot.png", [&finished] { ++finished; });
    tree.Frames(2);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(ShareViewModule::SharePath("Leaderboard_Screenshot.png")));
    EXPECT_TRUE(Shares().empty());
}

TEST_F(ShareViewModuleTest, ACaptureThatCannotBeWrittenIsNotShared) {
    // A file where the share folder should be: nothing can be written there.
    std::filesystem::create_directories(device.path());
    { std::ofstream(device / "Share") << "x"; }
    // The log has to be listening before the screen opens, since the error is raised during the
    // frames that follow.
    test::OpenLog log;
    LastRun(7, 10, 1, 0);
    views.OpenView(share->GetName());
    // Three frames are as many as the successful case gets in all, so the failure must still close
    // the screen within the same time.
    tree.Frames(3);
    EXPECT_EQ(log.Errors("ScreenCaptrueError:"), 1);
    EXPECT_TRUE(Shares().empty());
    EXPECT_FALSE(views.IsOpened(share->GetName()));
}

}  // namespace
