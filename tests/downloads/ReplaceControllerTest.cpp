#include "downloads/ReplaceController.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include "RepositoryFixture.h"
#include "engine/core/Application.h"
#include "platform/AndroidClass.h"
#include "screen_registry/ViewsName.h"

using game::ReplaceController;

namespace {

using RowList = std::vector<std::string>;

class ReplaceControllerTest : public test::RepositoryFixture {
protected:
    // The base set-up has to come first: BuildArchive reads the file lists and the streaming
    // assets path that it fills in.
    void SetUp() override {
        RepositoryFixture::SetUp();
        BuildArchive();
    }
    // A device as the first start leaves it, and the rows cleared.
    void Install() {
        // A controller of its own does the install, so the one under test starts as after a
        // restart and knows only what lies on disk.
        ReplaceController first;
        ASSERT_EQ(RunCheck(first), 1);
        ASSERT_EQ(Rows(), (RowList{kTableAbsent, kStorageEnough, kExtracted}));
        platform::Desktop::ClearCalls();
    }
    // Sets the free space the platform reports, in bytes. Tests also pass -1 here, for a query
    // that gives no usable number.
    void FreeBytes(int64_t bytes) {
        platform::Desktop::SetAnswer(platform::AndroidClass::Publisher, "getPathMemory",
                                     platform::Answer{.returns = bytes});
    }
    ReplaceController controller;
};

TEST_F(ReplaceControllerTest, TheFirstStartRestoresTheBuiltInRepository) {
    // What the player has in the data folder is no part of the repository.
    Write(device.path() / "saves/profile.dat", "mine");
    engine::PlayerPrefs::SetInt("coins", 77);

    // No checksum row appears between the two stages: without a stored description there is
    // nothing to compare files with, so the check goes straight to the space test and the
    // extraction.
    EXPECT_EQ(RunCheck(controller), 1);
    EXPECT_EQ(Rows(), (RowList{kTableAbsent, kStorageEnough, kExtracted}));
    ASSERT_TRUE(controller.m_localData);
    EXPECT_EQ(controller.m_localData->m_version, "1.2.0");
    EXPECT_EQ(ReadFile(OnDevice(theme[1], false)), "world two");
    EXPECT_EQ(ReadFile(OnDevice(bundles[0], true)), "music two");
    EXPECT_FALSE(std::filesystem::exists(game::PathManager::m_localBaseMZpath())) << "the copy is deleted";
    EXPECT_EQ(ReadFile(device.path() / "saves/profile.dat"), "mine");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("coins"), 77);

    // The built-in levels are complete; level 3 is not downloaded, level 9
    // is listed nowhere and needs nothing.
    EXPECT_TRUE(LevelPresent(controller, 1));
    EXPECT_TRUE(LevelPresent(controller, 2));
    EXPECT_FALSE(LevelPresent(controller, 3));
    EXPECT_TRUE(LevelPresent(controller, 9));
}

TEST_F(ReplaceControllerTest, TheRestoreWorksFromAnInstallFolderOfAnyName) {
    // These names break if a path is handled as a URL anywhere on the way: "#" and "?" would cut
    // it short, "%41" would turn into "A", and the space and the umlaut would need escaping.
    for (const std::string name : {"Program Files", "games#2", "save%41s", "what?", "Spiele Ä"}) {
        SCOPED_TRACE(name);
        // Emptying the device makes every round a first start. Otherwise the second round would
        // find the description of the first and report the table as present.
        std::filesystem::remove_all(device.path());
        std::filesystem::create_directories(device.path());
        // The path must be set before BuildArchive, which writes the archive to wherever the
        // streaming assets currently are.
        engine::Application::SetStreamingAssetsPath((installed.path() / name / "StreamingAssets").string());
        BuildArchive();
        platform::Desktop::ClearCalls();
        ReplaceController first;
        EXPECT_EQ(RunCheck(first), 1);
        EXPECT_EQ(Rows(), (RowList{kTableAbsent, kStorageEnough, kExtracted}));
        EXPECT_EQ(ReadFile(OnDevice(bundles[0], true)), "music two");
    }
}

TEST_F(ReplaceControllerTest, ASoundRepositoryIsOnlyChecked) {
    Install();
    PutDownloadedLevel();
    EXPECT_EQ(RunCheck(controller), 1);
    // Neither a storage row nor an extraction row follows, which shows that a passed checksum test
    // ends the check without touching the archive.
    EXPECT_EQ(Rows(), (RowList{kTablePresent, kModifyPassed}));
    EXPECT_TRUE(LevelPresent(controller, 3));
    EXPECT_EQ(ReadFile(OnDevice(theme[2], false)), "world three");
}

// Each case damages a fresh install in one way and lists the rows expected from the next start.
// Whatever the damage, the end state must be the same: the built-in files are back with their
// packaged content and a description is loaded.
TEST_F(ReplaceControllerTest, ADamagedRepositoryIsRepairedAtStart) {
    struct Case {
        const char* name;
        std::function<void()> damage;
        RowList rows;
    };
    const Case cases[] = {
        {"a built-in file altered",
         [&] { Write(OnDevice(theme[0], false), "scribbled"); },
         {kTablePresent, kModifyFailed, kStorageEnough, kExtracted}},
        {"a built-in bundle deleted",
         [&] { std::filesystem::remove(OnDevice(bundles[0], true)); },
         {kTablePresent, kModifyFailed, kStorageEnough, kExtracted}},
        {"the description half written",
         [&] {
             // Half of the text is still a file with content, so the table counts as present and
             // only the checksum stage fails. An empty file, in the next case, already counts as
             // absent.
             const std::string text = ReadFile(DescriptionOnDevice());
             Write(DescriptionOnDevice(), text.substr(0, text.size() / 2));
         },
         {kTablePresent, kModifyFailed, kStorageEnough, kExtracted}},
        {"the description emptied",
         [&] { Write(DescriptionOnDevice(), ""); },
         {kTableAbsent, kStorageEnough, kExtracted}},
        {"the description deleted",
         [&] { std::filesystem::remove(DescriptionOnDevice()); },
         {kTableAbsent, kStorageEnough, kExtracted}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Install itself expects the table to be absent, so the repository of the previous case
        // has to go first.
        std::filesystem::remove_all(device.path() / "Repositorys");
        Install();
        c.damage();
        ReplaceController check;
        EXPECT_EQ(RunCheck(check), 1);
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_EQ(ReadFile(OnDevice(theme[0], false)), "world one");
        EXPECT_EQ(ReadFile(OnDevice(bundles[0], true)), "music two");
        EXPECT_TRUE(check.m_localData);
        platform::Desktop::ClearCalls();
    }
}

TEST_F(ReplaceControllerTest, TheBuildsVersionDecidesWhatIsTested) {
    Install();
    // Only the third part differs: the repository suits the build.
    game::ConfigManager::m_version = "1.2.7";
    EXPECT_EQ(RunCheck(controller), 1);
    EXPECT_EQ(Rows(), (RowList{kTablePresent, kModifyPassed}));

    // The second part differs: restored without a checksum row, and still
    // unsuitable afterwards, so no level counts as present.
    platform::Desktop::ClearCalls();
    game::ConfigManager::m_version = "1.3.0";
    // The archive was built as 1.2.0 in the set-up, so the restore writes that same version back.
    // It can't satisfy a 1.3.0 build, yet the check still finishes with success.
    EXPECT_EQ(RunCheck(controller), 1);
    EXPECT_EQ(Rows(), (RowList{kTablePresent, kStorageEnough, kExtracted}));
    EXPECT_FALSE(LevelPresent(controller, 1));

    // A version of two parts is no version: unsuitable, logged.
    platform::Desktop::ClearCalls();
    game::ConfigManager::m_version = "1.2";
    test::OpenLog log;
    EXPECT_EQ(RunCheck(controller), 1);
    EXPECT_EQ(Rows(), (RowList{kTablePresent, kStorageEnough, kExtracted}));
    EXPECT_GE(log.Errors("is no version of three parts"), 1);
}

// A new package gives a built-in level a bundle its last one lacked (a
// world's track templates): a device whose stored description differs from
// the build's only in the third part keeps that description, passes its
// checks and never gets the bundle; a package of a new second part restores
// it. So the package that first ships the template bundles is 1.1.0.
TEST_F(ReplaceControllerTest, ANewBuiltInBundleReachesAnInstallOnlyWithANewRepositoryVersion) {
    for (const auto& [version, restored] : {std::pair{"1.0.1", false}, std::pair{"1.1.0", true}}) {
        SCOPED_TRACE(version);
        std::filesystem::remove_all(device.path() / "Repositorys");
        // Drops the fourth bundle that the previous round added, so the old package is again built
        // without it.
        bundles.resize(3);
        game::ConfigManager::m_version = "1.0.0";
        BuildArchive("1.0.0");
        Install();
        // The bundle joins the list only after Install, so the device holds a description that
        // doesn't name it. Its level is 2, which makes BuildArchive pack it as a built-in file.
        bundles.push_back({4, "Pack/World/Enemies/Lv10LeaningTower.ab", "a leaning tower", 2});
        game::ConfigManager::m_version = version;
        BuildArchive(version);
        ReplaceController check;
        EXPECT_EQ(RunCheck(check), 1);
        // Going from 1.0.0 to 1.0.1 runs the checksum test against the old description, which
        // passes because the files it names are intact. Going to 1.1.0 skips that test and
        // extracts the new archive.
        EXPECT_EQ(Rows(), (restored ? RowList{kTablePresent, kStorageEnough, kExtracted}
                                    : RowList{kTablePresent, kModifyPassed}));
        EXPECT_EQ(std::filesystem::exists(OnDevice(bundles[3], true)), restored);
        // Either way the level counts as present: the kept description
        // does not know the bundle it lacks.
        EXPECT_TRUE(LevelPresent(check, 2));
        platform::Desktop::ClearCalls();
    }
}

TEST_F(ReplaceControllerTest, DownloadedFilesThatNoLongerMatchAreDeleted) {
    Install();
    PutDownloadedLevel();
    Write(OnDevice(bundles[1], true), "damaged music");
    Write(OnDevice(theme[3], false), "damaged thumbnail");
    EXPECT_EQ(RunCheck(controller), 1);
    // The damage is confined to level 3, a downloaded level, so the checksum stage still passes
    // and nothing is extracted. Damage to a built-in file would give the failed row and a restore
    // instead.
    EXPECT_EQ(Rows(), (RowList{kTablePresent, kModifyPassed}));
    EXPECT_FALSE(std::filesystem::exists(OnDevice(bundles[1], true)));
    EXPECT_FALSE(std::filesystem::exists(OnDevice(theme[3], false)));
    EXPECT_EQ(ReadFile(OnDevice(theme[2], false)), "world three");
    // The flag stays; the level is downloaded again when next entered.
    EXPECT_TRUE(game::shared::LoginDataModule::GetIsPerfectForLevelNumber(3));
    EXPECT_FALSE(LevelPresent(controller, 3));
}

TEST_F(ReplaceControllerTest, ParkedDownloadsMoveIntoPlaceAndUnfinishedOnesGo) {
    Install();
    PutDownloadedLevel();
    // A newer level 3 picture waited in the parking folder for this start:
    // the description already names it.
    theme[2].content = "world three, second edition";
    // The description has to be rewritten after the content changes, because its checksum is
    // computed from the content. The old picture in the repository no longer matches it, while the
    // parked one does.
    Write(DescriptionOnDevice(), Description("1.2.0"));
    Write(device.path() / "CopyRepositorys/ANDROID/Texture/World3.png", theme[2].content);
    Write(device.path() / "Repositorys/ANDROID/Resources/Pack/Music/Music4.ab.3.download", "part");
    Write(device.path() / "CopyRepositorys/ANDROID/Texture/World4.png.1.download", "part");
    // Another copy of the game, still running, is downloading world 5.
    const std::string running = "Music5.ab." + std::to_string(::getppid()) + "-1-1.download";
    Write(device.path() / "Repositorys/ANDROID/Resources/Pack/Music" / running, "part");

    EXPECT_EQ(RunCheck(controller), 1);
    EXPECT_EQ(Rows(), (RowList{kTablePresent, kModifyPassed}));
    EXPECT_EQ(ReadFile(OnDevice(theme[2], false)), "world three, second edition");
    EXPECT_FALSE(std::filesystem::exists(device.path() / "CopyRepositorys"));
    EXPECT_FALSE(std::filesystem::exists(device.path() /
                                         "Repositorys/ANDROID/Resources/Pack/Music/Music4.ab.3.download"));
    // The partial file from the parking folder must not be carried along when finished files are
    // moved into the repository.
    EXPECT_FALSE(
        std::filesystem::exists(device.path() / "Repositorys/ANDROID/Texture/World4.png.1.download"));
    EXPECT_TRUE(
        std::filesystem::exists(device.path() / "Repositorys/ANDROID/Resources/Pack/Music" / running));
}

// The repair of a damaged bundle never deletes through a link: a folder of
// the repository that is a link to one elsewhere leaves the file there as
// it was.
TEST_F(ReplaceControllerTest, ARepairNeverDeletesThroughALinkOutOfTheDataFolder) {
    Install();
    PutDownloadedLevel();
    test::TempFolder elsewhere;
    const auto music = device.path() / "Repositorys/ANDROID/Resources/Pack/Music";
    // The whole folder is copied before the link replaces it, so the other bundles can still be
    // read through the link and only the one altered below fails to match.
    std::filesystem::copy(music, elsewhere.path() / "Music", std::filesystem::copy_options::recursive);
    std::filesystem::remove_all(music);
    std::filesystem::create_symlink(elsewhere.path() / "Music", music);
    const auto theirs = elsewhere.path() / "Music" / OnDevice(bundles[1], true).filename();
    Write(theirs, "not the bundle");
    test::OpenLog log;
    EXPECT_EQ(RunCheck(controller), 1);
    EXPECT_EQ(ReadFile(theirs), "not the bundle");
    EXPECT_GE(log.Errors("leads out of the data folder through a link"), 1);
}

TEST_F(ReplaceControllerTest, ADescriptionNamingFilesOutsideIsNeverActedOn) {
    Install();
    PutDownloadedLevel();
    Write(device.path() / "saves/profile.dat", "mine");
    // The path begins with the expected folder and then climbs out of it. The entry keeps the
    // checksum of "world three", so a check that acted on it would find that the profile doesn't
    // match and delete it.
    theme[2].path = "Repositorys/../saves/profile.dat";
    Write(DescriptionOnDevice(), Description("1.2.0"));
    test::OpenLog log;
    EXPECT_EQ(RunCheck(controller), 1);
    // One bad path makes the whole description count as failed, not just its entry. The restore
    // then brings back the packaged description, whose paths are good, so the complaint is logged
    // only once.
    EXPECT_EQ(Rows(), (RowList{kTablePresent, kModifyFailed, kStorageEnough, kExtracted}));
    EXPECT_EQ(ReadFile(device.path() / "saves/profile.dat"), "mine");
    EXPECT_EQ(log.Errors("leaves its folder"), 1);
}

TEST_F(ReplaceControllerTest, AnArchiveThatCannotBeReadStillEndsTheCheck) {
    std::filesystem::remove(game::PathManager::m_streamAssetsMZpath());
    // RunCheck also expects the notification to say true, so a failed extraction doesn't count as
    // a failed check. The missing description shows up later, when CheckLevel answers that a level
    // isn't present.
    EXPECT_EQ(RunCheck(controller), 1);
    EXPECT_EQ(Rows(), (RowList{kTableAbsent, kStorageEnough, kExtractionFailed}));
    EXPECT_FALSE(controller.m_localData);
    EXPECT_FALSE(LevelPresent(controller, 1));

    // A damaged archive: the same way, and the copy is deleted.
    platform::Desktop::ClearCalls();
    Write(game::PathManager::m_streamAssetsMZpath(), "not a zip");
    EXPECT_EQ(RunCheck(controller), 1);
    EXPECT_EQ(Rows(), (RowList{kTableAbsent, kStorageEnough, kExtractionFailed}));
    EXPECT_FALSE(std::filesystem::exists(game::PathManager::m_localBaseMZpath()));
}

TEST_F(ReplaceControllerTest, TooLittleSpaceAsksToQuitAndNeverFinishes) {
    game::shared::LoginViewModule::mIsOpenLoginView = true;  // the dialog shows
    // 49.9 MB counts as 49 whole megabytes. The dialog then asks for 1 MB, so the start-up check
    // wants 50.
    FreeBytes(static_cast<int64_t>(49.9 * 1024 * 1024));
    int finished = 0;
    // StartCheck is called directly because RunCheck would wait for a notification that must not
    // come here.
    controller.StartCheck([&](bool) { ++finished; });
    tree.Frames(10);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(Rows(), (RowList{kTableAbsent, kStorageShort}));
    ASSERT_TRUE(views.IsOpened(std::string(game::ViewsName::DialogYesViewModule)));
    EXPECT_EQ(dialogYes->m_message->text(), "space 1MB");
    EXPECT_EQ(dialogYes->m_yesLabel->text(), "t76");
    EXPECT_FALSE(std::filesystem::exists(DescriptionOnDevice()));

    ASSERT_TRUE(dialogYes->m_yesCallback);
    test::OpenLog log;
    dialogYes->m_yesCallback();
    EXPECT_TRUE(Called("onGameExit"));
    EXPECT_TRUE(log.Contains("---------------------->Game Quit!!!"));
    EXPECT_TRUE(engine::detail::ApplicationState::quitRequested());
}

TEST_F(ReplaceControllerTest, FreeSpaceIsCountedInWholeMegabytes) {
    constexpr int64_t kMb = 1024 * 1024;
    struct Case {
        int64_t answer;
        int mb;
        bool can;
        int64_t missing;
    };
    // Only whole megabytes count: 49.9 MB is 49, one short of 50, and half a megabyte is 0, so all
    // 50 are missing. An answer of -1 also counts as nothing free, and refuses even a need of 0.
    const Case cases[] = {
        {static_cast<int64_t>(49.9 * kMb), 50, false, 1},
        {kMb / 2, 50, false, 50},
        {-1, 50, false, 50},
        {50 * kMb, 50, true, -7},
        {0, 0, true, -7},
        {-1, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        FreeBytes(c.answer);
        // The value -7 reveals whether the call wrote to the variable: when there is enough space
        // it must be left alone.
        int64_t missing = -7;
        EXPECT_EQ(ReplaceController::IsCanMem(c.mb, missing), c.can);
        EXPECT_EQ(missing, c.missing);
    }

    // The files' total, rounded up to whole megabytes.
    FreeBytes(kMb);
    std::vector<std::pair<bool, int64_t>> answers;
    auto record = [&](bool can, int64_t need) { answers.emplace_back(can, need); };
    ReplaceController::CheckMem({{"a", 1, ""}}, record);
    // One megabyte plus one byte rounds up to 2 MB, and with 1 MB free that leaves 1 missing. The
    // single byte in the call before rounds up to 1 MB and just fits.
    ReplaceController::CheckMem({{"a", static_cast<int>(kMb), ""}, {"b", 1, ""}}, record);
    ReplaceController::CheckMem({}, record);
    FreeBytes(-1);
    ReplaceController::CheckMem({}, record);
    EXPECT_EQ(answers, (std::vector<std::pair<bool, int64_t>>{{true, 0}, {false, 1}, {true, 0}, {false, 0}}));

    FreeBytes(1048576);
    EXPECT_EQ(ReplaceController::GetLaveMem(), 1048576.0f);
    FreeBytes(0);
    EXPECT_EQ(ReplaceController::GetLaveMem(), 0.0f);
}

TEST_F(ReplaceControllerTest, FileTestsNameTheFilesThatFail) {
    Install();
    game::PathManager::m_httpBasePath = "https://r/ov/1_2_0/";
    std::vector<game::FileData> files;
    for (const RepoFile& file : theme) files.push_back({file.index, file.path, Md5(file.content), 1});
    Write(OnDevice(theme[1], false), "altered");
    // With true the returned paths start with the download address, ready for fetching; with
    // false, as in CheckPath below, they are places on the device. The checksum returned is the
    // expected one from the list, not that of the altered file.
    const auto byChecksum = ReplaceController::CheckMd5(files, true);
    ASSERT_EQ(byChecksum.size(), 3u);  // World2 altered, World3 and Thumb3 missing
    EXPECT_EQ(byChecksum[0].m_path, "https://r/ov/1_2_0/" + theme[1].path);
    EXPECT_EQ(byChecksum[0].m_md5, Md5("world two"));
    // Presence alone is tested here, so the altered World2 passes and only the two level 3 files
    // are named.
    const auto byPresence = ReplaceController::CheckPath(files, false);
    ASSERT_EQ(byPresence.size(), 2u);
    EXPECT_EQ(byPresence[0].m_path, OnDevice(theme[2], false).string());

    std::vector<game::FileData> music{{1, bundles[0].path, "", 1}};
    EXPECT_EQ(ReplaceController::CheckAssetBundleMd5(music, true).size(), 1u)
        << "an empty checksum never matches";
    EXPECT_EQ(ReplaceController::CheckAssetBundlePath(music, true).size(), 0u);
    game::PathManager::m_httpBasePath.clear();

    EXPECT_EQ(ReplaceController::ComparisonVersion("1.2.3", "1.2.4"), game::VersionUpdate::MODIFY);
    EXPECT_EQ(ReplaceController::ComparisonVersion("1.2.3", "x"), game::VersionUpdate::EVOLUTION);
}

}  // namespace
