#pragma once
// A device and a package for the repository checks, built in code.
//
// The package's built-in archive (streaming assets + "Repositorys.mz")
// holds the description and the files of the built-in levels 1 and 2; the
// level table has levels 1 to 4, of which 3 and 4 are downloaded ones. The
// description lists:
//   theme files  1 World1.png (level 1), 2 World2.png (level 2),
//                3 World3.png (level 3), 4 Thumb3.png (level 3's thumbnail)
//   bundle files 1 Music2.ab (level 2), 2 Music3.ab (level 3), 3 Music4.ab (level 4)
// The shared screens are registered (the not-enough-space dialog), and the
// texts 76 and 100 are in the language table. The build's version is 1.2.0.

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BuildSettings.h"
#include "downloads/ReplaceController.h"
#include "engine/io/ApplicationInfo.h"
#include "engine/io/PlayerPrefs.h"
#include "persistence/SystemSafety.h"
#include "platform/Desktop.h"
#include "repository/ConfigManager.h"
#include "repository/PathManager.h"
#include "repository/Zip.h"
#include "state/LoginDataModuleShared.h"
#include "tests/dialogs/ViewsFixture.h"
#include "tests/repository/Steps.h"
#include "tests/support/TempFolder.h"

namespace test {

class RepositoryFixture : public ViewsFixture {
protected:
    struct RepoFile {
        int index;
        std::string path;  // theme files from the persistent folder, bundles from the bundle folder
        std::string content;
        int level;
        bool thumbnail = false;
        // What the description says instead of the real digest and size,
        // when set ("" leaves the size out).
        const char* md5 = nullptr;
        const char* scale = nullptr;
    };

    void SetUp() override {
        ViewsFixture::SetUp();
        std::vector<game::Language_languagetable> texts;
        for (int id : kTextIds) texts.push_back(Text(id, "t" + std::to_string(id)));
        texts.push_back(Text(100, "space {0}MB"));
        PutRows(texts);
        std::vector<game::Levels_levelTable> levels;
        for (int id = 1; id <= 4; ++id) {
            game::Levels_levelTable row;
            row.id = id;
            row.isbuild = id <= 2 ? 1 : 0;
            levels.push_back(row);
        }
        PutRows(levels);
        previousDevice = engine::Application::persistentDataPath();
        engine::Application::SetPersistentDataPath(device.str());
        // The package's archive goes to a folder of the test's own, never
        // to the game's streaming assets.
        engine::Application::SetStreamingAssetsPath((installed.path() / "StreamingAssets").string());
        engine::PlayerPrefs::DeleteAll();
        platform::Desktop::Reset();
        game::ConfigManager::m_version = "1.2.0";
        game::PathManager::m_httpBasePath.clear();
        theme = {{1, "Repositorys/ANDROID/Texture/World1.png", "world one", 1},
                 {2, "Repositorys/ANDROID/Texture/World2.png", "world two", 2},
                 {3, "Repositorys/ANDROID/Texture/World3.png", "world three", 3},
                 {4, "Repositorys/ANDROID/Texture/Thumb3.png", "thumb three", 3, true}};
        bundles = {{1, "Pack/Music/Music2.ab", "music two", 2},
                   {2, "Pack/Music/Music3.ab", "music three", 3},
                   {3, "Pack/Music/Music4.ab", "music four", 4}};
    }
    void TearDown() override {
        engine::PlayerPrefs::DeleteAll();
        platform::Desktop::Reset();
        game::ConfigManager::m_version.clear();
        engine::Application::SetPersistentDataPath(previousDevice);
        engine::Application::SetStreamingAssetsPath("");
        ViewsFixture::TearDown();
    }

    static game::Language_languagetable Text(int id, std::string text) {
        game::Language_languagetable row;
        row.id = id;
        row.chinesesimplified = std::move(text);
        return row;
    }
    static std::string Md5(const std::string& content) {
        return game::SystemSafety::BytesEncryptToStringByMD5(
            std::span(reinterpret_cast<const uint8_t*>(content.data()), content.size()));
    }

    // The description of the files, enciphered as the repository keeps it.
    // With padding, a member of that many bytes more.
    std::string Description(const std::string& version, size_t padding = 0) const {
        auto part = [](const std::vector<RepoFile>& files) {
            nlohmann::ordered_json list = nlohmann::ordered_json::array(),
                                   levels = nlohmann::ordered_json::array(),
                                   thumbnails = nlohmann::ordered_json::array();
            for (const RepoFile& file : files) {
                nlohmann::ordered_json entry = {{"index", std::to_string(file.index)},
                                                {"path", file.path},
                                                {"md5", file.md5 ? file.md5 : Md5(file.content)}};
                if (!file.scale)
                    entry["scale"] = std::to_string(file.content.size());
                else if (*file.scale)
                    entry["scale"] = file.scale;
                list.push_back(std::move(entry));
                nlohmann::ordered_json level = {{"level", std::to_string(file.level)},
                                                {"keys", {{{"index", std::to_string(file.index)}}}}};
                (file.thumbnail ? thumbnails : levels).push_back(level);
            }
            return nlohmann::ordered_json{
                {"files", list}, {"levelDatas", levels}, {"thumbnailLevelDatas", thumbnails}};
        };
        nlohmann::ordered_json root = {
            {"version", version}, {"theme", part(theme)}, {"assetbundle", part(bundles)}};
        if (padding > 0) root["padding"] = std::string(padding, 'p');
        return game::SystemSafety::StringEncryptByDES(root.dump(), game::BuildSettings::DES_KEY,
                                                      game::BuildSettings::DES_IV);
    }

    static void Write(const std::filesystem::path& path, const std::string& content) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }
    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Where a file of the description lies on the device.
    std::filesystem::path OnDevice(const RepoFile& file, bool bundle) const {
        return bundle ? std::filesystem::path(game::PathManager::m_localAssetBundlePath() + file.path)
                      : device.path() / file.path;
    }
    std::filesystem::path DescriptionOnDevice() const {
        return game::PathManager::m_localRepositorysDataPath();
    }

    // The package's archive: the description of `version` and the built-in
    // levels' files (levels 1 and 2).
    void BuildArchive(const std::string& version = "1.2.0") {
        test::TempFolder package;
        const std::filesystem::path root = package.path() / "Repositorys";
        Write(root / "ANDROID/Repository.maggic", Description(version));
        for (const RepoFile& file : theme)
            if (file.level <= 2) Write(package.path() / file.path, file.content);
        for (const RepoFile& file : bundles)
            if (file.level <= 2) Write(root / "ANDROID/Resources" / file.path, file.content);
        const std::filesystem::path archive = game::PathManager::m_streamAssetsMZpath();
        std::filesystem::create_directories(archive.parent_path());
        ASSERT_TRUE(game::Zip::ZipFileDictory(root.string(), archive.string(), ""));
    }
    // Level 3 as a finished download: its files and its data flag.
    void PutDownloadedLevel() {
        for (const RepoFile& file : theme)
            if (file.level == 3) Write(OnDevice(file, false), file.content);
        for (const RepoFile& file : bundles)
            if (file.level == 3) Write(OnDevice(file, true), file.content);
        game::shared::LoginDataModule::SetIsPerfectForLevelNumber(3, true);
    }

    // The check's analytics rows so far, in order.
    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (const auto& call : platform::Desktop::calls())
            if (call.method == "reportTabrel" &&
                std::get<std::string>(call.args.at(0)) == "orvanta_games_database")
                rows.push_back(std::get<std::string>(call.args.at(1)));
        return rows;
    }
    static bool Called(std::string_view method) {
        for (const auto& call : platform::Desktop::calls())
            if (call.method == method) return true;
        return false;
    }

    // Runs the start-up check to its notification (5 s at most); the number
    // of notifications, each of which must say true.
    int RunCheck(game::ReplaceController& controller) {
        int finished = 0;
        controller.StartCheck([&](bool success) {
            EXPECT_TRUE(success);
            ++finished;
        });
        Pump([&] { return finished > 0; });
        tree.Frames(3);  // nothing more arrives
        return finished;
    }
    bool Pump(const std::function<bool()>& until) { return test::PumpFrames(tree, until); }
    bool LevelPresent(game::ReplaceController& controller, int level) {
        bool answer = false;
        int calls = 0;
        controller.CheckLevel(level, [&](bool present) {
            answer = present;
            ++calls;
        });
        EXPECT_EQ(calls, 1);
        return answer;
    }

    static constexpr const char* kTablePresent = "localdata_table=1&localdata_modify=0&unmz=0&storage=0";
    static constexpr const char* kTableAbsent = "localdata_table=2&localdata_modify=0&unmz=0&storage=0";
    static constexpr const char* kModifyFailed = "localdata_table=0&localdata_modify=1&unmz=0&storage=0";
    static constexpr const char* kModifyPassed = "localdata_table=0&localdata_modify=2&unmz=0&storage=0";
    static constexpr const char* kStorageEnough = "localdata_table=0&localdata_modify=0&unmz=0&storage=2";
    static constexpr const char* kStorageShort = "localdata_table=0&localdata_modify=0&unmz=0&storage=1";
    static constexpr const char* kExtracted = "localdata_table=0&localdata_modify=0&unmz=1&storage=0";
    static constexpr const char* kExtractionFailed = "localdata_table=0&localdata_modify=0&unmz=2&storage=0";

    test::TempFolder device;
    test::TempFolder installed;  // the installed game's streaming assets
    std::string previousDevice;
    std::vector<RepoFile> theme, bundles;
};

}  // namespace test
