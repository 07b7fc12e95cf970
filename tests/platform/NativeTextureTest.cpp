/*
 * Queues image loads with SetTextureData, then sets them off with a render event or an engine
 * frame and compares the target's pixels. The files are small PNGs written into a temporary
 * folder, which is the one folder loads may read from. Pending loads and the allowed folder are
 * static state of NativeTexture, so they are set up anew around each test. A load that was
 * accepted can still fail later, which shows in the log and not in the return value.
 */
#include "platform/NativeTexture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Asset.h"
#include "engine/core/Log.h"
#include "engine/media/Texture.h"
#include "tests/support/TempFolder.h"

using namespace platform;
using engine::Color32;
using engine::LogSeverity;

namespace {
const Color32 kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255), kWhite(255, 255, 255, 255);
// A new texture reads as this colour, so finding it in a target means that no load has filled it
// yet.
const Color32 kClear(0, 0, 0, 0);

engine::Asset<engine::Texture2D> MakeTexture(int width, int height) {
    return engine::Asset<engine::Texture2D>::Adopt(std::make_unique<engine::Texture2D>(width, height));
}

class NativeTextureTest : public ::testing::Test {
protected:
    void SetUp() override {
        NativeTexture::Reset();
        // Each test has its own temporary folder, so the allowed folder has to be set again every
        // time.
        NativeTexture::SetAllowedFolder(folder.path());
    }
    void TearDown() override { NativeTexture::Reset(); }

    // A PNG of `width` x `height` pixels (bottom row first) in the allowed folder.
    std::string WriteImage(const std::string& name, int width, int height, std::vector<Color32> pixels) {
        engine::Texture2D image(width, height);
        // EXPECT and not ASSERT: a failed ASSERT returns without a value, which does not compile
        // in a function that returns a string.
        EXPECT_TRUE(image.SetPixels32(pixels));
        auto bytes = image.EncodeToPNG();
        // The stream is a temporary that closes at the end of this statement, so the whole image
        // is on disk before the path is handed out.
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return (folder / name).string();
    }

    engine::test::TreeBuilder tree;
    test::TempFolder folder;
};
}  // namespace

TEST_F(NativeTextureTest, SyncLoadFillsAtRenderEventTwoInTheTargetsOwnSize) {
    const auto path = WriteImage("world.png", 2, 2, {kRed, kGreen, kBlue, kWhite});
    auto target = MakeTexture(2, 2);
    const int version = target->version();
    // The passed sizes are wrong on purpose: the target's own size holds.
    EXPECT_EQ(NativeTexture::SetTextureData(path, target->nativeHandle(), 64, 32, 1), 0);
    EXPECT_EQ(target->pixels()[0], kClear);

    // Event 1 leaves the load pending; event 2 is the one that fills. The function from
    // GetRenderEventFunc has to do the same work as calling RenderEvent directly.
    NativeTexture::RenderEvent(1);
    EXPECT_EQ(target->pixels()[0], kClear);
    NativeTexture::GetRenderEventFunc()(2);
    EXPECT_EQ(target->width(), 2);
    EXPECT_EQ(target->height(), 2);
    EXPECT_EQ(std::vector<Color32>(target->pixels().begin(), target->pixels().end()),
              (std::vector<Color32>{kRed, kGreen, kBlue, kWhite}));
    // The version has to rise with the fill, as the sign that the pixels of an existing texture
    // changed.
    EXPECT_GT(target->version(), version);
    EXPECT_EQ(NativeTexture::pendingLoads(), 0u);
}

TEST_F(NativeTextureTest, OtherLoadsFillAtTheNextFrame) {
    const auto path = WriteImage("pre.png", 1, 1, {kBlue});
    auto background = MakeTexture(1, 1);
    auto sync = MakeTexture(1, 1);
    tree.Frame();
    NativeTexture::SetTextureData(path, background->nativeHandle(), 1, 1, 0);
    NativeTexture::SetTextureData(path, sync->nativeHandle(), 1, 1, 1);
    // Both loads read the same file and differ in the last argument: the one passed 1 is filled by
    // this event, the one passed 0 waits for the frame below.
    NativeTexture::RenderEvent(2);
    EXPECT_EQ(background->pixels()[0], kClear);
    EXPECT_EQ(sync->pixels()[0], kBlue);

    auto forgotten = MakeTexture(1, 1);
    NativeTexture::SetTextureData(path, forgotten->nativeHandle(), 1, 1, 1);  // its event never comes
    // One frame fills both kinds of leftover: the background load, and the load passed 1 whose
    // event 2 was not raised.
    tree.Frame();
    EXPECT_EQ(background->pixels()[0], kBlue);
    EXPECT_EQ(forgotten->pixels()[0], kBlue);
}

TEST_F(NativeTextureTest, ImagesOfAnotherSizeAreScaledToTheTarget) {
    // 4 x 2, bottom row red red green green, top row blue blue white white.
    const auto path = WriteImage("big.png", 4, 2, {kRed, kRed, kGreen, kGreen, kBlue, kBlue, kWhite, kWhite});
    auto small = MakeTexture(2, 1);
    NativeTexture::SetTextureData(path, small->nativeHandle(), 0, 0, 1);
    NativeTexture::RenderEvent(2);
    EXPECT_EQ(small->width(), 2);
    // Halving 4 x 2 to 2 x 1 gives one pixel for each half of the bottom row: red from columns 0
    // and 1, green from columns 2 and 3. The blue and white of the top row are not blended in.
    EXPECT_EQ(std::vector<Color32>(small->pixels().begin(), small->pixels().end()),
              (std::vector<Color32>{kRed, kGreen}));
}

TEST_F(NativeTextureTest, PathsOutsideTheAllowedFolderAreRefused) {
    test::TempFolder other;
    std::filesystem::create_directories(folder / "sub");
    std::filesystem::create_directory_symlink(other.path(), folder / "link");
    auto target = MakeTexture(1, 1);
    const std::string root = folder.str();
    // Each path fails in its own way. root + "x/a.png" starts with the root's characters but names
    // a sibling folder, so a plain text prefix check would let it pass. sub/../../a.png climbs one
    // level too far, and link/a.png looks inside by its text but leads through the symlink into
    // the other folder. The root itself is refused as well.
    for (const std::string& path : {root + "/../escape.png", std::string("/etc/hostname"), root + "x/a.png",
                                    root + "/sub/../../a.png", root + "/link/a.png", root, std::string()}) {
        SCOPED_TRACE(path);
        engine::test::LogCapture log;
        EXPECT_EQ(NativeTexture::SetTextureData(path, target->nativeHandle(), 1, 1, 1), -1);
        EXPECT_EQ(log.Count(LogSeverity::Error, "lies outside"), 1);
    }
    EXPECT_EQ(NativeTexture::pendingLoads(), 0u);
    // A ".." that stays inside the folder is accepted. No ok.png exists, so 0 means that the load
    // was queued, not that the file was read.
    EXPECT_EQ(NativeTexture::SetTextureData(root + "/sub/../ok.png", target->nativeHandle(), 1, 1, 1), 0);
}

TEST_F(NativeTextureTest, BadFilesAndGoneTexturesAreLoggedAndChangeNothing) {
    const auto good = WriteImage("good.png", 1, 1, {kGreen});
    std::ofstream(folder / "damaged.png") << "not an image";
    auto target = MakeTexture(1, 1);
    auto gone = MakeTexture(1, 1);
    const int32_t goneHandle = gone->nativeHandle();
    // Gives up the last handle to the texture. The number kept in goneHandle does not keep it
    // alive, so the load finds nothing under it.
    gone = nullptr;
    struct Case {
        std::string path;
        int32_t handle;
        const char* logged;
    };
    const Case cases[] = {
        {(folder / "missing.png").string(), target->nativeHandle(), "cannot read"},
        {(folder / "damaged.png").string(), target->nativeHandle(), "not a PNG or JPEG"},
        {good, goneHandle, "no texture with the handle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        engine::test::LogCapture log;
        // The call returns 0 for all three cases, so a caller learns of these failures from the
        // log alone.
        EXPECT_EQ(NativeTexture::SetTextureData(c.path, c.handle, 1, 1, 1), 0);
        NativeTexture::RenderEvent(2);
        EXPECT_EQ(log.Count(LogSeverity::Error, c.logged), 1);
        // The target stays untouched in the third case too, where the load was aimed at the
        // texture that is gone.
        EXPECT_EQ(target->pixels()[0], kClear);
    }
}

TEST_F(NativeTextureTest, TexClearDropsPendingLoadsAndEndMissionReportsNothing) {
    const auto path = WriteImage("a.png", 1, 1, {kRed});
    auto target = MakeTexture(1, 1);
    // Passed 0, this load would be filled by the next frame; the two frames after TexClear show
    // that it was really dropped.
    NativeTexture::SetTextureData(path, target->nativeHandle(), 1, 1, 0);
    EXPECT_EQ(NativeTexture::TexClear(), 0);
    tree.Frames(2);
    EXPECT_EQ(target->pixels()[0], kClear);

    // Starts with text in it, so the check below proves that EndMission clears the string and does
    // not merely leave it alone.
    std::string info = "left over";
    EXPECT_EQ(NativeTexture::EndMission(info), 0);
    EXPECT_TRUE(info.empty());
}
