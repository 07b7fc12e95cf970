#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "DownloadsFixture.h"
#include "engine/assets/TextAsset.h"
#include "platform/AndroidClass.h"
#include "repository/AssetBundleManager.h"
#include "repository/Zip.h"
#include "screen_registry/ViewsName.h"
#include "tests/support/LogGate.h"

using game::ReplaceController;

namespace {

using Strings = std::vector<std::string>;

class LevelDownloadsTest : public test::DownloadsFixture {
protected:
    void FreeBytes(int64_t bytes) {
        platform::Desktop::SetAnswer(platform::AndroidClass::Publisher, "getPathMemory",
                                     platform::Answer{.returns = bytes});
    }
    // The level's download by a controller as a fresh process has it (the
    // description on the device read, the version's folder on the server not
    // yet found); true once it has reported.
    bool DownLoadAfresh(ReplaceController& controller, int level, Outcome& outcome) {
        game::PathManager::m_httpBasePath.clear();
        controller.OnRefreshLocalData();
        DownLoad(controller, level, outcome);
        return Finished(outcome);
    }
    // The addresses the queues fetched, in order, as paths on the server.
    static Strings Fetched(const test::OpenLog& log, const std::string& prefix) {
        Strings paths;
        const std::string marker = "开始下载文件------> " + prefix;
        for (const auto& entry : log.entries())
            if (entry.text.starts_with(marker)) paths.push_back(entry.text.substr(marker.size()));
        return paths;
    }
};

TEST_F(LevelDownloadsTest, ALevelArrivesWithItsDescriptionStoredBeforeSuccess) {
    Publish();
    // A list without its byte-order mark is read whole, not cut.
    server.Put("/ov/versionBase.maggic", R"({"androidversions":[{"version":"1.2.3"}],"iosversions":[]})");
    EXPECT_FALSE(LevelPresent(repository, 3));

    Outcome outcome;
    bool presentAtSuccess = false;
    repository.DownLoad(
        3, nullptr,
        [&] {
            outcome.calls.push_back("ok");
            presentAtSuccess = LevelPresent(repository, 3);
        },
        outcome.Failure(), outcome.Progress(), true);
    ASSERT_TRUE(Finished(outcome));
    EXPECT_EQ(outcome.calls, Strings{"ok"});
    EXPECT_TRUE(presentAtSuccess) << "the level check right after success sees the new description";
    EXPECT_EQ(ReadFile(OnDevice(theme[2], false)), "world three");
    EXPECT_EQ(ReadFile(OnDevice(bundles[1], true)), "music three");
    EXPECT_EQ(ReadFile(DescriptionOnDevice()), Description("1.2.3"));
    ASSERT_TRUE(repository.m_localData);
    EXPECT_EQ(repository.m_localData->m_version, "1.2.3");
    EXPECT_EQ(game::PathManager::m_httpBasePath, server.Url("/ov/1_2_3/"));
    EXPECT_EQ(outcome.progress, (std::vector<float>{25, 50, 75, 100, 100}));

    // The next level uses the description already fetched; a level whose
    // files are all there succeeds with a job of no files.
    Outcome again;
    DownLoad(repository, 4, again);
    ASSERT_TRUE(Finished(again));
    EXPECT_EQ(again.calls, Strings{"ok"});
    EXPECT_EQ(ReadFile(OnDevice(bundles[2], true)), "music four");
    Outcome complete;
    DownLoad(repository, 3, complete);
    EXPECT_EQ(complete.calls, Strings{"ok"});
    EXPECT_EQ(server.Requests("/ov/versionBase.maggic"), 1);
    EXPECT_EQ(server.Requests("/ov/1_2_3/Repositorys/ANDROID/Repository.maggic"), 1);
}

TEST_F(LevelDownloadsTest, AFailedDownloadIsReportedAndStoresNothing) {
    const std::string folder = Folder("1.2.3");
    struct Case {
        const char* name;
        std::function<void()> serve;
        const char* error;  // a fragment of the error logged, when one is
    };
    const Case cases[] = {
        {"no version list", [&] { server.Put("/ov/versionBase.maggic", "not found", 404); }, ""},
        {"an empty version list", [&] { server.Put("/ov/versionBase.maggic", ""); },
         "ReplaceController.DownLoad www 下载到的数据为空"},
        {"an unreadable version list",
         [&] { server.Put("/ov/versionBase.maggic", std::string(kBom) + "{oops"); },
         "VersionBase.maggic 解析错误！！！--->下载关卡文件失败，下载取消"},
        {"no compatible version",
         [&] {
             server.Put("/ov/versionBase.maggic",
                        R"({"androidversions":[{"version":"1.3.0"}],"iosversions":[]})");
         },
         "DownLoad new versionData == null ---->"},
        {"the description fails",
         [&] { server.Put(folder + "Repositorys/ANDROID/Repository.maggic", "", 500); },
         "下载关卡文件 -> 断网无法更新"},
        {"an unreadable description",
         [&] { server.Put(folder + "Repositorys/ANDROID/Repository.maggic", std::string(kBom) + "garbage"); },
         ""},
        {"a file is gone", [&] { server.Put(folder + theme[2].path, "not found", 404); }, ""},
        {"a file does not match its checksum",
         [&] { server.Put(folder + BundleOnServer(bundles[1]), "tampered"); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Publish();
        c.serve();
        ReplaceController controller;
        test::OpenLog log;
        Outcome outcome;
        ASSERT_TRUE(DownLoadAfresh(controller, 3, outcome));
        tree.Frames(3);
        EXPECT_EQ(outcome.calls, Strings{"failed"});
        if (*c.error) {
            EXPECT_EQ(log.Errors(c.error), 1);
        }
        EXPECT_EQ(controller.m_localData->m_version, "1.2.0");
        EXPECT_FALSE(LevelPresent(controller, 3));
        game::DownloadManager::UnloadAll();
    }
}

TEST_F(LevelDownloadsTest, ServerTextsLongerThanTheirFormatsNeedAreRefused) {
    struct Case {
        const char* name;
        size_t listPadding, descriptionPadding;
        bool arrives;
    };
    const Case cases[] = {
        {"an overlong version list", 1u << 20, 0, false},
        {"an overlong description", 0, 8u << 20, false},
        {"a long description", 0, 1u << 20, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Publish("1.2.3", "1.2.3", c.listPadding, c.descriptionPadding);
        ReplaceController controller;
        Outcome outcome;
        ASSERT_TRUE(DownLoadAfresh(controller, 3, outcome));
        EXPECT_EQ(outcome.calls, Strings{c.arrives ? "ok" : "failed"});
        EXPECT_EQ(controller.m_httpData.has_value(), c.arrives);
        EXPECT_EQ(LevelPresent(controller, 3), c.arrives);
        game::DownloadManager::UnloadAll();
    }
}

TEST_F(LevelDownloadsTest, AnEntryWithoutAPossibleSizeOrDigestIsRefused) {
    struct Case {
        const char* md5;
        const char* scale;
    };
    // Level 3's bundle as the description gives it (none: the real value).
    const Case cases[] = {{"", "-1"},    {"", nullptr},  {"not a digest", nullptr},
                          {nullptr, ""}, {nullptr, "0"}, {nullptr, "-1"}};
    bundles[1].content = "19 bytes of junk...";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.md5 ? c.md5 : "(digest)") + " / " + (c.scale ? c.scale : "(size)"));
        bundles[1].md5 = c.md5;
        bundles[1].scale = c.scale;
        Publish();
        ReplaceController controller;
        test::OpenLog log;
        Outcome outcome;
        ASSERT_TRUE(DownLoadAfresh(controller, 3, outcome));
        EXPECT_EQ(outcome.calls, Strings{"failed"});
        EXPECT_FALSE(std::filesystem::exists(OnDevice(bundles[1], true)));
        EXPECT_EQ(controller.m_localData->m_version, "1.2.0");
        EXPECT_EQ(log.Errors(bundles[1].path), 1) << "the refused entry is named";
        game::DownloadManager::UnloadAll();
    }
}

TEST_F(LevelDownloadsTest, WithoutALocalDescriptionTheDownloadFailsAtOnce) {
    Publish();
    ReplaceController controller;
    Outcome outcome;
    DownLoad(controller, 3, outcome);
    EXPECT_EQ(outcome.calls, Strings{"failed"});
    EXPECT_EQ(server.Requests("/ov/versionBase.maggic"), 0);
}

TEST_F(LevelDownloadsTest, WithoutAConfiguredServerTheDownloadFailsAtOnceAndSaysWhy) {
    Publish();
    game::ConfigManager::m_httpBasePath.clear();
    test::OpenLog log;
    Outcome outcome;
    DownLoad(repository, 3, outcome);
    EXPECT_EQ(outcome.calls, Strings{"failed"});
    EXPECT_EQ(log.Warnings("ReplaceController.DownLoad: no resource server is configured"), 1);
    EXPECT_EQ(log.Errors("下载关卡文件 -> 断网无法更新，请联网！！！继续游戏"), 1);  // as offline
    repository
        .LoadThumbnails();  // the background pass asks nobody either, and says so only in the gate's log
    tree.Frames(3);
    EXPECT_EQ(log.Warnings("no resource server"), 1);
    EXPECT_EQ(server.Requests("/ov/versionBase.maggic"), 0);
    EXPECT_FALSE(LevelPresent(repository, 3));
}

TEST_F(LevelDownloadsTest, AnUnusableServerOrTooLittleSpaceEndsInADialogAndTheRetryState) {
    Events events;
    game::shared::LoginViewModule::mIsOpenLoginView = true;  // the menu is up: the dialog stays
    // The server's data is too new for this build.
    Publish("1.2.3", "1.3.0");
    Outcome outcome;
    DownLoad(repository, 3, outcome);
    ASSERT_TRUE(Pump([&] { return views.IsOpened(game::ViewsName::DialogYesViewModule); }));
    EXPECT_EQ(dialogYes->m_message->text(), "t132");
    dialogYes->m_yesCallback();
    EXPECT_EQ(events.seen, (Strings{"25:3/1", "40:6"}));
    EXPECT_TRUE(outcome.calls.empty());
    views.CloseView(game::ViewsName::DialogYesViewModule);

    // Too little space: the row, then the dialog for the download screen only.
    Reset(repository);
    repository.OnRefreshLocalData();
    Publish();
    FreeBytes(0);
    events.seen.clear();
    Outcome silent;
    DownLoad(repository, 3, silent, false);
    ASSERT_TRUE(Pump([&] { return !RowsOf("orvanta_games_update").empty(); }));
    EXPECT_FALSE(views.IsOpened(game::ViewsName::DialogYesViewModule));
    DownLoad(repository, 3, outcome);
    ASSERT_TRUE(views.IsOpened(game::ViewsName::DialogYesViewModule));
    EXPECT_EQ(dialogYes->m_message->text(), "space 1MB");
    dialogYes->m_yesCallback();
    EXPECT_EQ(events.seen, (Strings{"25:3/1", "40:6"}));
    EXPECT_EQ(RowsOf("orvanta_games_update"), Strings(2, "level=3&scenes=1&action=6&reason=3&dataver=1.2.3"));
    EXPECT_TRUE(outcome.calls.empty());
    EXPECT_TRUE(silent.calls.empty());
}

TEST_F(LevelDownloadsTest, BackgroundPassesFetchThumbnailsThreeAtATimeThenSilentLevels) {
    // Thumbnails (one per level and part): theme ones of levels 3 to 5,
    // bundle ones of levels 5 to 8, the one of level 8 for the reward guide.
    theme.push_back({5, "Repositorys/ANDROID/Texture/Thumb4.png", "thumb four", 4, true});
    theme.push_back({6, "Repositorys/ANDROID/Texture/Thumb5.png", "thumb five", 5, true});
    for (int level = 5; level <= 8; ++level)
        bundles.push_back(
            {level - 1,
             level == 8 ? "Pack/RewardLevelGuide/Guide.ab" : "Pack/Thumb/B" + std::to_string(level) + ".ab",
             "bundle thumb " + std::to_string(level), level, true});
    Publish();
    test::OpenLog log;
    repository.LoadThumbnails();
    ASSERT_TRUE(Pump([&] { return !RowsOf("orvanta_games_restore").empty(); }));
    const std::string resources = "/ov/1_2_3/Repositorys/ANDROID/Resources/Pack/";
    const std::string textures = "/ov/1_2_3/Repositorys/ANDROID/Texture/";
    // The first pass puts the bundles first, the guide's at their head; later
    // passes the theme files first.
    EXPECT_EQ(Fetched(log, server.Url("")),
              (Strings{resources + "RewardLevelGuide/Guide.ab", resources + "Thumb/B5.ab",
                       resources + "Thumb/B6.ab", textures + "Thumb3.png", textures + "Thumb4.png",
                       textures + "Thumb5.png", resources + "Thumb/B7.ab"}));
    EXPECT_EQ(RowsOf("orvanta_games_restore"), Strings{"action=3&dataver=1.2.3"});
    // Thumbnails do not change the stored description.
    EXPECT_EQ(repository.m_localData->m_version, "1.2.0");

    // Nothing missing and no download since: no row.
    repository.LoadThumbnails();
    tree.Frames(3);
    EXPECT_EQ(RowsOf("orvanta_games_restore").size(), 1u);

    // With the remote switch on, the levels not yet downloaded follow, one
    // at a time; levels past 94 never.
    platform::Desktop::SetAnswer(platform::AndroidClass::Publisher, "getStringValue",
                                 platform::Answer{.returns = std::string("1")});
    for (int level = 1; level <= 94; ++level)
        game::shared::LoginDataModule::SetIsPerfectForLevelNumber(level, level != 3 && level != 4);
    repository.LoadThumbnails();
    ASSERT_TRUE(Pump([&] { return game::shared::LoginDataModule::GetIsPerfectForLevelNumber(4); }));
    tree.Frames(3);
    EXPECT_TRUE(game::shared::LoginDataModule::GetIsPerfectForLevelNumber(3));
    EXPECT_TRUE(LevelPresent(repository, 3));
    EXPECT_TRUE(LevelPresent(repository, 4));
    EXPECT_FALSE(game::shared::LoginDataModule::GetIsPerfectForLevelNumber(95));
}

TEST_F(LevelDownloadsTest, StopsDropTheirJobsWithoutCallbacks) {
    Publish();
    server.Put(Folder("1.2.3") + theme[2].path, "slow", 200, test::RepositoryServer::Behaviour::Stall);
    Outcome outcome;
    DownLoad(repository, 3, outcome);
    ASSERT_TRUE(Pump([&] {
        return game::DownloadManager::Contains(static_cast<int>(game::DownloadQueueName::DOWNLOADLEVELS), 3);
    }));
    // A second download of a level whose job is queued is refused.
    Outcome second;
    DownLoad(repository, 3, second);
    repository.UnDownLoad(3);
    EXPECT_FALSE(
        game::DownloadManager::Contains(static_cast<int>(game::DownloadQueueName::DOWNLOADLEVELS), 3));
    tree.Frames(10);
    EXPECT_TRUE(outcome.calls.empty());
    EXPECT_TRUE(second.calls.empty());
    EXPECT_FALSE(LevelPresent(repository, 3));
}

TEST_F(LevelDownloadsTest, TheRepairFetchesOnlyChangedFilesNotParkedAlready) {
    Publish();
    PutDownloadedLevel();
    // Level 3's picture changed on the server; its bundle is parked already.
    theme[2].content = "world three, repainted";
    bundles[1].content = "music three, remixed";
    Publish();
    Write(device.path() / "CopyRepositorys/ANDROID/Resources/Pack/Music/Music3.ab", "music three, remixed");
    repository.OnCheckHttpLoad();
    ASSERT_TRUE(Pump([&] { return RowsOf("orvanta_games_restore").size() == 2; }));
    EXPECT_EQ(RowsOf("orvanta_games_restore"), (Strings{"action=1&dataver=1.2.0", "action=2&dataver=1.2.3"}));
    // The file in use stays until the next start moves the parked one over it.
    EXPECT_EQ(ReadFile(OnDevice(theme[2], false)), "world three");
    EXPECT_EQ(ReadFile(device.path() / "CopyRepositorys/ANDROID/Texture/World3.png"),
              "world three, repainted");
    EXPECT_EQ(server.Requests(Folder("1.2.3") + BundleOnServer(bundles[1])), 0);
}

}  // namespace

namespace {
// A bundle that opens: one text asset, its main asset, zipped as the
// repository's archives are.
std::string GoodBundle(const std::string& name) {
    test::TempFolder folder;
    const std::filesystem::path source = folder.path() / "bundle";
    std::filesystem::create_directories(source / "a");
    std::ofstream(source / "manifest.json")
        << R"({"format":"ab1","name":")" + name + R"(","main":"Main","dependencies":[],"assets":[)"
        << R"({"name":"Main","type":"TextAsset","entry":"a/Main.txt"}]})";
    std::ofstream(source / "a" / "Main.txt") << "music";
    const std::filesystem::path archive = folder.path() / "bundle.ab";
    EXPECT_TRUE(game::Zip::ZipNo(source.string(), archive.string()));
    std::ifstream in(archive, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
}  // namespace

// A bundle whose digest matches its description but that does not open
// ("music three" is no archive) passes every check of a later start; once
// loading it has failed it counts as damaged: gone from the device, the
// level's presence check fails (its entry opens the download screen's
// damaged-files state) and the repair download brings it again, here from
// an honest server.
TEST_F(LevelDownloadsTest, ABundleThatDoesNotOpenIsDamagedAndTheRepairBringsItAgain) {
    const std::string key = "Pack/Music/Music3";
    const std::string onServer = Folder("1.2.3") + BundleOnServer(bundles[1]);
    Publish();
    Outcome first;
    DownLoad(repository, 3, first);
    ASSERT_TRUE(Finished(first));
    ASSERT_EQ(first.calls, Strings{"ok"});

    Reset(repository);
    ASSERT_EQ(RunCheck(repository), 1);
    EXPECT_TRUE(LevelPresent(repository, 3)) << "its digest matches: the start keeps it";
    EXPECT_FALSE(game::AssetBundleManager::Load<engine::TextAsset>(key));
    EXPECT_FALSE(std::filesystem::exists(OnDevice(bundles[1], true)));
    EXPECT_FALSE(LevelPresent(repository, 3)) << "the entry offers the repair";

    bundles[1].content = GoodBundle(key);
    Publish();
    Reset(repository);
    game::PathManager::m_httpBasePath.clear();
    repository.OnRefreshLocalData();
    Outcome repair;
    DownLoad(repository, 3, repair);
    ASSERT_TRUE(Finished(repair));
    EXPECT_EQ(repair.calls, Strings{"ok"});
    EXPECT_EQ(server.Requests(onServer), 2);
    EXPECT_TRUE(LevelPresent(repository, 3));
    const auto music = game::AssetBundleManager::Load<engine::TextAsset>(key);
    ASSERT_TRUE(music);
    EXPECT_EQ(music->text(), "music");
    game::AssetBundleManager::Unload("");
}
