// The flag pictures of the leaderboards: the flag pack "guoqi.zip", kept in
// the persistent data folder, unpacked into the flag folder, and downloaded
// on queue 104 when the device has none.
//
// The pack comes from outside, so it is judged before anything of it is
// written: only plain "<name>.png" files, no folders or links, at most
// kMaxFlagPackEntries entries of kMaxFlagBytes each and kMaxFlagPackBytes in
// all. It is unpacked into a folder of its own that replaces the flag folder
// only once every entry came out, so a bad pack never costs the flags shown
// before. A pack that fails is deleted, so the next start fetches it again.
// The pack server publishes no digest to check it against.

#include <exception>
#include <string>

#include "BuildSettings.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "numeric/Helpers.h"
#include "repository/DownloadManager.h"
#include "repository/FileManager.h"
#include "repository/PathManager.h"
#include "repository/RelativePath.h"
#include "repository/Zip.h"
#include "services/online/LeaderboardDataManager.h"

namespace game {

std::string LeaderboardDataManager::m_flagPackAddress = std::string(BuildSettings::FLAG_PACK_URL);

namespace {
constexpr int kFlagPackDownloadKey = 0;

std::string LeaderboardFolder() {
    return PathManager::m_localBasePath() + "Leaderboard/";
}
// A folder path without its closing "/", as the file layer moves folders.
std::string Bare(std::string folder) {
    while (folder.size() > 1 && folder.ends_with('/')) folder.pop_back();
    return folder;
}

int FlagFileCount() {
    auto files = engine::fs::List(LeaderboardDataManager::Leaderboard_GuoQi_Path());
    return files ? static_cast<int>(files.value().size()) : 0;
}

bool EndsWithPng(const std::string& name) {
    if (name.size() < 5) return false;
    std::string end = name.substr(name.size() - 4);
    for (char& c : end) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return end == ".png";
}

// Why the pack may not be unpacked; empty when it may.
std::string Judge(const std::vector<Zip::Entry>& entries) {
    if (entries.empty()) return "it is empty";
    if (entries.size() > LeaderboardDataManager::kMaxFlagPackEntries)
        return "it has " + std::to_string(entries.size()) + " entries";
    uint64_t total = 0;
    for (const auto& entry : entries) {
        const bool plain = RelativePath::StaysInside(entry.name) && entry.name.find('/') == std::string::npos;
        if (!plain || entry.isLink || !EndsWithPng(entry.name))
            return "the entry \"" + entry.name.substr(0, 64) + "\" is no flag picture";
        if (entry.size > LeaderboardDataManager::kMaxFlagBytes)
            return "the entry " + entry.name + " is too large";
        total += entry.size;
    }
    if (total > LeaderboardDataManager::kMaxFlagPackBytes)
        return "it unpacks to " + std::to_string(total) + " bytes";
    return {};
}

void Unpack() {
    try {
        LeaderboardDataManager::UnpackFlags(LeaderboardDataManager::FlagPackPath());
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("LeaderboardDataManager: the flags were not unpacked: ") +
                           error.what());
    }
}
}  // namespace

std::string LeaderboardDataManager::Leaderboard_GuoQi_Path() {
    return LeaderboardFolder() + "guoqi/";
}

std::string LeaderboardDataManager::FlagPackPath() {
    return LeaderboardFolder() + "zip/guoqi.zip";
}

bool LeaderboardDataManager::UnpackFlags(const std::string& packPath) {
    const std::string flags = Bare(Leaderboard_GuoQi_Path());
    const std::string unpacked = Bare(LeaderboardFolder() + "guoqi.unpack");
    const std::string previous = Bare(LeaderboardFolder() + "guoqi.previous");
    std::string why;
    try {
        why = Judge(Zip::Entries(packPath));
        if (why.empty()) {
            FileManager::DelectDirectory(unpacked);
            FileManager::CreateDirectory(unpacked);
            Zip::UnZip(packPath, unpacked + "/");
        }
    } catch (const std::exception& error) {
        why = error.what();
    }
    if (!why.empty()) {
        engine::Log::Error("LeaderboardDataManager: the flag pack is refused (" + why +
                           "); it is deleted and the flags stay as they were");
        (void)engine::fs::Delete(unpacked);
        (void)engine::fs::Delete(packPath);
        return false;
    }
    // The old flags step aside until the new ones are in place.
    FileManager::DelectDirectory(previous);
    if (engine::fs::Exists(flags)) {
        if (auto moved = engine::fs::Move(flags, previous); !moved) {
            engine::Log::Error("LeaderboardDataManager: the flags cannot be replaced: " +
                               moved.error().message);
            (void)engine::fs::Delete(unpacked);
            return false;
        }
    }
    if (auto moved = engine::fs::Move(unpacked, flags); !moved) {
        engine::Log::Error("LeaderboardDataManager: the new flags cannot be put in place: " +
                           moved.error().message);
        (void)engine::fs::Move(previous, flags);
        (void)engine::fs::Delete(unpacked);
        return false;
    }
    FileManager::DelectDirectory(previous);
    return true;
}

void LeaderboardDataManager::DownLoadPicture() {
    try {
        const std::string pack = FlagPackPath();
        if (engine::fs::IsFile(pack)) {
            // A folder of more flags than this is taken as complete.
            if (FlagFileCount() <= kMaxFlagFiles) Unpack();
            return;
        }
        if (m_flagPackAddress.empty() || !Helpers::HasInternetConnection()) return;
        DownloadData job(kFlagPackDownloadKey);
        job.m_pathDatas.emplace_back(m_flagPackAddress, pack);
        job.m_privateAddress = true;
        job.m_onSuccess = [] { Unpack(); };
        job.m_onFailure = [](const std::string& error) {
            engine::Log::Warning("LeaderboardDataManager: the flag pack was not downloaded: " + error);
        };
        DownloadManager::Load(DownloadQueueName::DOWNLOAD_LEADERBOARD, std::move(job));
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("LeaderboardDataManager: the flags were not refreshed: ") +
                           error.what());
    }
}

}  // namespace game
