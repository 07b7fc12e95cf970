/*
 * Prepares a device and a resource server for download tests and records what the downloads do. A
 * test normally calls Publish, starts a download with an Outcome, pumps frames through Finished,
 * and then reads the files, the analytics rows or the recorded events. The controller, the queues
 * and the base paths belong to the whole process, so SetUp and TearDown both reset them and tests
 * must not rely on what an earlier one left.
 */
#pragma once
// The repository's downloads against a local resource server: the device as
// the first start leaves it (the built-in levels 1 and 2 restored, version
// 1.2.0), and a server under "/ov/" whose version list names 1.2.3 and whose
// 1_2_3 folder holds the description and every file of RepositoryFixture.
// The repository owner is the process's one, as the screens reach it.

#include <string>
#include <vector>

#include "downloads/ReplaceController.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "repository/DownloadManager.h"
#include "repository/WWWManager.h"
#include "screens/menu/WorldNodeScript.h"
#include "state/DownLoadViewModuleShared.h"
#include "state/MoveInfo.h"
#include "tests/downloads/RepositoryFixture.h"
#include "tests/repository/RepositoryServer.h"

namespace test {

class DownloadsFixture : public RepositoryFixture {
protected:
    // The UTF-8 byte-order mark, put in front of the version list and the description that Publish
    // serves.
    static constexpr const char* kBom = "\xEF\xBB\xBF";

    void SetUp() override {
        RepositoryFixture::SetUp();
        std::vector<game::Language_languagetable> texts;
        for (int id : kTextIds) texts.push_back(Text(id, "t" + std::to_string(id)));
        for (int id : {92, 110, 124, 125, 126, 128, 129, 130, 131, 132, 133, 157, 223, 503})
            texts.push_back(Text(id, "t" + std::to_string(id)));
        // Keeps its placeholder so that tests can see the number filled in, as in "space 1MB".
        texts.push_back(Text(100, "space {0}MB"));
        PutRows(texts);
        BuildArchive();
        // The controller is a singleton, so its data is dropped before the check reads this test's
        // device.
        Reset(repository);
        ASSERT_EQ(RunCheck(repository), 1);
        // Forgets the platform calls made by the start itself; RowsOf then returns only rows the
        // test caused.
        platform::Desktop::ClearCalls();
        game::ConfigManager::m_httpBasePath = server.Url("/ov/");
    }
    void TearDown() override {
        // Jobs are dropped first, while the server and the objects their callbacks refer to are
        // still there.
        game::DownloadManager::UnloadAll();
        repository.UnDownLoadAll();
        Reset(repository);
        game::ConfigManager::m_httpBasePath.clear();
        // A download leaves the found version's folder here, such as "/ov/1_2_3/"; kept, it would
        // point the next test at this test's server.
        game::PathManager::m_httpBasePath.clear();
        RepositoryFixture::TearDown();
    }
    // Clears the controller's own data but not PathManager's base path. A test that wants the
    // version looked up again has to clear that as well, then call OnRefreshLocalData to read the
    // device's description.
    static void Reset(game::ReplaceController& controller) {
        controller.m_localJson.clear();
        controller.m_httpJson.clear();
        controller.m_localData.reset();
        controller.m_httpData.reset();
        controller.m_isLoadOver = false;
    }

    // The server's folder of a version: "/ov/1_2_3/".
    static std::string Folder(std::string version) {
        for (char& c : version)
            if (c == '.') c = '_';
        return "/ov/" + version + "/";
    }
    // The version list naming `listed`, and that version's folder with a
    // description of `described` and every file.
    // Padding makes the list and the description that many bytes longer.
    void Publish(const std::string& listed = "1.2.3", const std::string& described = "1.2.3",
                 size_t listPadding = 0, size_t descriptionPadding = 0) {
        // The listed version sits between an older and a much newer one, so choosing the first or
        // the last entry would go wrong. Padding is spaces ahead of the JSON, which lengthen the
        // text without changing its meaning.
        server.Put("/ov/versionBase.maggic", std::string(kBom) + std::string(listPadding, ' ') +
                                                 R"({"androidversions":[{"version":"1.1.9"},{"version":")" +
                                                 listed + R"("},{"version":"2.0.0"}],"iosversions":[]})");
        // The folder follows `listed` and the description follows `described`, so the two can
        // disagree: Publish("1.2.3", "1.3.0") serves a 1.3.0 description from 1_2_3.
        const std::string folder = Folder(listed);
        server.Put(folder + "Repositorys/ANDROID/Repository.maggic",
                   std::string(kBom) + Description(described, descriptionPadding));
        // Contents are copied at this moment; after changing `theme` or `bundles` a test has to
        // publish again. Theme files are served under their own path, bundles below the Resources
        // folder.
        for (const RepoFile& file : theme) server.Put(folder + file.path, file.content);
        for (const RepoFile& file : bundles) server.Put(folder + BundleOnServer(file), file.content);
    }
    static std::string BundleOnServer(const RepoFile& file) {
        return "Repositorys/ANDROID/Resources/" + file.path;
    }

    // The outcome of a download: "ok" or "failed", in order, and its progress.
    struct Outcome {
        std::vector<std::string> calls;
        std::vector<float> progress;
        // The callbacks made here hold a pointer to this Outcome, so it must stay in place until
        // the download has reported or been dropped.
        game::ReplaceController::OnSuccess Success() {
            return [this] { calls.push_back("ok"); };
        }
        game::ReplaceController::OnFailure Failure() {
            // Drops the error text; tests that care about the reason look in the log instead.
            return [this](const std::string&) { calls.push_back("failed"); };
        }
        game::ReplaceController::OnProgress Progress() {
            return [this](float value) { progress.push_back(value); };
        }
    };
    void DownLoad(game::ReplaceController& controller, int level, Outcome& outcome,
                  bool isShowMemWindow = true) {
        controller.DownLoad(level, nullptr, outcome.Success(), outcome.Failure(), outcome.Progress(),
                            isShowMemWindow);
    }
    bool Finished(const Outcome& outcome) {
        // Returns as soon as one result is recorded, so each download needs a fresh Outcome: an
        // old result would end the wait at once.
        return Pump([&] { return !outcome.calls.empty(); });
    }

    // The analytics rows of a table so far, in order.
    static std::vector<std::string> RowsOf(std::string_view table) {
        std::vector<std::string> rows;
        for (const auto& call : platform::Desktop::calls())
            if (call.method == "reportTabrel" && std::get<std::string>(call.args.at(0)) == table)
                rows.push_back(std::get<std::string>(call.args.at(1)));
        return rows;
    }

    // Events 1, 25 and 40 as "<id>:<payload>".
    struct Events : game::EventObserver {
        std::vector<std::string> seen;
        Events() {
            // The bus is given this object's address, so the destructor unsubscribes from the same
            // list of types before the object goes away.
            for (auto type : Types()) Bus().SubscribeEvent(type, this);
        }
        ~Events() override {
            for (auto type : Types()) Bus().UnSubscribeEvent(type, this);
        }
        void HandleEvent(const game::EventObject& event) override {
            using M = game::LocalMessageType;
            // Examples: a card event for level 3 in state 1 gives "25:3/1", window state 6 gives
            // "40:6". If the payload has another type, only the id and colon remain, which makes
            // the mismatch visible in a comparison.
            std::string text = std::to_string(event.m_eventId) + ":";
            switch (static_cast<M>(event.m_eventId)) {
                case M::CC_REFRESHSHOWWORLDNODE_STATE:
                    if (auto* card = event.GetPayload<game::WorldNodeScript::WorldNodeStateData>())
                        text += std::to_string(card->m_levelNumber) + "/" +
                                std::to_string(static_cast<int>(card->m_state));
                    break;
                case M::CC_REFRESHDOWNLOADVIEW_STATE:
                    if (auto* state = event.GetPayload<game::shared::DownLoadViewModule::WindowState>())
                        text += std::to_string(static_cast<int>(*state));
                    break;
                // Only the three types listed in Types are subscribed, so this branch receives the
                // login key event.
                default:
                    if (auto* move = event.GetPayload<game::MoveInfo>())
                        text += std::to_string(move->m_key) + (move->m_isSmooth ? "/smooth" : "/jump");
                    break;
            }
            seen.push_back(text);
        }
        static std::vector<game::LocalMessageType> Types() {
            return {game::LocalMessageType::CC_REFRESH_LOGINKEY,
                    game::LocalMessageType::CC_REFRESHSHOWWORLDNODE_STATE,
                    game::LocalMessageType::CC_REFRESHDOWNLOADVIEW_STATE};
        }
        static game::EventSystem& Bus() { return game::Singleton<game::EventSystem>::GetSingleton(); }
    };

    RepositoryServer server;
    // A reference to the process's controller, not a copy: what a screen downloads is visible
    // here, and its state outlives the fixture.
    game::ReplaceController& repository = game::Singleton<game::ReplaceController>::GetSingleton();
};

}  // namespace test
