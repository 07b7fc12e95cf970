/*
 * Tests writing, renaming and reading save files, and the static switch that turns saving off. The
 * fixture points the engine's persistent data path at a temporary folder, so that relative names
 * land there. The path, the switch and the component's instance are shared by the whole process,
 * so they are put back after each test.
 */
#include "repository/SaveFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/TreeBuilder.h"
#include "engine/io/ApplicationInfo.h"
#include "tests/support/LogGate.h"
#include "tests/support/TempFolder.h"

namespace {

class SaveFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be read before the path is replaced, as TearDown restores it from here.
        previous = engine::Application::persistentDataPath();
        engine::Application::SetPersistentDataPath(folder.str());
    }
    void TearDown() override {
        // Reset here and not at the end of the test that turns it off, so that it is also restored
        // when an assertion ends that test early.
        game::SaveFile::saveLogic = true;
        game::SaveFile::instance = {};
        engine::Application::SetPersistentDataPath(previous);
    }
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        // A file that cannot be opened reads as an empty string.
        return {std::istreambuf_iterator<char>(in), {}};
    }
    engine::test::TreeBuilder tree;
    test::TempFolder folder;
    std::string previous;
};

TEST_F(SaveFileTest, TheSelfTestWritesAndLogsItsFile) {
    test::OpenLog log;
    auto saver = engine::GameObject::Create("saver")->AddComponent<game::SaveFile>();
    saver->fileName = "notes/temp.txt";
    // The two flags are requests: the component carries them out while frames run and clears them,
    // as the checks below show.
    saver->runSave = true;
    saver->runLoad = true;
    tree.Frames(2);
    EXPECT_EQ(game::SaveFile::instance, saver);
    EXPECT_EQ(Read(folder / "notes/temp.txt"), "abcd");
    EXPECT_FALSE(saver->runSave || saver->runLoad);
    EXPECT_EQ(log.LastText(), "SaveFile: YWJjZA==");
}

TEST_F(SaveFileTest, RenamingCopiesAndKeepsTheOldFileOnlyWhenAsked) {
    const auto old = (folder / "old.bin").string();
    // The relative name is resolved against the persistent data path, so this creates the file
    // that the absolute path above names.
    game::SaveFile::saveFileToPersistentDataPath(std::vector<uint8_t>{1, 2, 3}, "old.bin");
    // The folder "kept" does not exist yet, and neither does "moved" below, so renaming has to
    // create the target's folder.
    game::SaveFile::ReNameFile(old, (folder / "kept/copy.bin").string(), true);
    EXPECT_TRUE(std::filesystem::exists(old));
    game::SaveFile::ReNameFile(old, (folder / "moved/new.bin").string(), false);
    EXPECT_FALSE(std::filesystem::exists(old));
    EXPECT_EQ(game::SaveFile::ReadByteOfPath((folder / "moved/new.bin").string()),
              (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(game::SaveFile::ReadByteOfPath((folder / "kept/copy.bin").string()),
              (std::vector<uint8_t>{1, 2, 3}));
    // A missing file is no error: nothing happens, nothing is read.
    game::SaveFile::ReNameFile(old, (folder / "again.bin").string(), false);
    EXPECT_FALSE(std::filesystem::exists(folder / "again.bin"));
    EXPECT_FALSE(game::SaveFile::ReadStringOfPath(old));
}

TEST_F(SaveFileTest, WithTheSaveSwitchOffNothingIsWritten) {
    game::SaveFile::saveLogic = false;
    test::OpenLog log;
    game::SaveFile::saveFileOfText("text", (folder / "a.txt").string());
    game::SaveFile::saveFileToCachePath(std::vector<uint8_t>{1}, "b.bin");
    game::SaveFile::saveFileToPersistentDataPath(std::vector<uint8_t>{1}, "c.bin");
    // Covers the first and third save, whose targets lie in this folder; the second goes to the
    // engine's cache path and is looked for separately.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    EXPECT_FALSE(
        std::filesystem::exists(std::filesystem::path(engine::Application::temporaryCachePath()) / "b.bin"));
    // Each of the three refused saves logs one line, so a caller's lost save can be seen in the
    // log.
    EXPECT_EQ(log.Count(engine::LogSeverity::Info, "没有真的存"), 3);
}

}  // namespace
