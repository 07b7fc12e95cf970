/*
 * Assembles the resource package: bundle files go into the server's version folder, and an archive
 * with the same description and some extra files is written for the game. Music bundles must
 * already lie in the bundle folder, since WriteWorldBundle renders them in separate calls;
 * template bundles are made during the packaging itself. Each bundle put in place adds a record
 * with its digest and size, and the description is built from those records once all are gathered.
 * Failures come back as false with the reason in the caller's error string.
 */
#include "LevelPackage.h"

#include <zip.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <system_error>

#include <nlohmann/json.hpp>

#include "BuildSettings.h"
#include "Render.h"
#include "Score.h"
#include "TemplateBundles.h"
#include "Vorbis.h"
#include "persistence/SystemSafety.h"

namespace tools::package {

namespace {
namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr const char* kBom = "\xEF\xBB\xBF";
constexpr int kChecksumBlock = 16384;
// 1980-01-01, the earliest time a zip entry can carry.
constexpr time_t kEntryTime = 315532800;

// Version 1.2.3 gives the folder name 1_2_3; the version texts themselves keep their dots.
std::string Folder(const std::string& version) {
    std::string folder = version;
    for (char& c : folder)
        if (c == '.') c = '_';
    return folder;
}

// Pictures, sounds and bundles (zip archives themselves) are compressed
// already: deflating them again saves a few percent of their size and costs
// the game an inflate of every byte when it extracts or reads them.
bool StoredAsIs(const std::string& name) {
    // Matched by the end of the name and case-sensitive: manifest.json falls through and is
    // deflated.
    for (const char* extension : {".png", ".jpg", ".ogg", ".ab"})
        if (name.ends_with(extension)) return true;
    return false;
}

bool WriteFile(const fs::path& path, const std::string& text, std::string& error) {
    std::error_code ignored;
    // The error code is dropped because a folder that could not be made shows up as a failed open
    // just below.
    fs::create_directories(path.parent_path(), ignored);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) error = "cannot write " + path.string();
    return static_cast<bool>(out);
}

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// Uses the same key and initialisation vector as the layout_cipher tool.
std::string Enciphered(const std::string& json) {
    return game::SystemSafety::StringEncryptByDES(json, game::BuildSettings::DES_KEY,
                                                  game::BuildSettings::DES_IV);
}
}  // namespace

std::string DescriptionJson(const std::string& version, const std::vector<BundleFile>& files) {
    Json root;
    root["version"] = version;
    root["theme"] = {
        {"files", Json::array()}, {"levelDatas", Json::array()}, {"thumbnailLevelDatas", Json::array()}};
    // A file several worlds need is described once, under each of them.
    Json bundleFiles = Json::array();
    // Path to index. Indices are strings counting from 1 in the order paths first appear, and
    // levels refer to files by them.
    std::map<std::string, std::string> ids;
    std::map<int, std::vector<std::string>> keys;
    for (const BundleFile& file : files) {
        // The size is read before the insertion, so the first path gets 1. For a path already
        // known nothing is inserted and its old index comes back: with files A, B, A the indices
        // are 1, 2, 1, and the digest and size of the first A are the ones described.
        auto [known, added] = ids.emplace(file.path, std::to_string(ids.size() + 1));
        if (added) {
            Json entry;
            entry["index"] = known->second;
            entry["path"] = file.path;
            entry["md5"] = file.md5;
            entry["scale"] = std::to_string(file.size);
            bundleFiles.push_back(std::move(entry));
        }
        auto& levelKeys = keys[file.level];
        // A world that names the same file twice lists its index once. The search keeps the
        // indices in order of first use.
        if (std::find(levelKeys.begin(), levelKeys.end(), known->second) == levelKeys.end())
            levelKeys.push_back(known->second);
    }
    Json levels = Json::array();
    // The map is keyed by number, so level 2 comes before level 10 although both are written as
    // strings.
    for (const auto& [level, indices] : keys) {
        Json entry;
        entry["level"] = std::to_string(level);
        entry["keys"] = Json::array();
        for (const std::string& index : indices) entry["keys"].push_back(Json{{"index", index}});
        levels.push_back(std::move(entry));
    }
    root["assetbundle"] = {{"files", std::move(bundleFiles)},
                           {"levelDatas", std::move(levels)},
                           {"thumbnailLevelDatas", Json::array()}};
    return root.dump();
}

std::string VersionListJson(const std::string& version) {
    Json root;
    root["androidversions"] = Json::array({Json{{"version", version}}});
    root["iosversions"] = Json::array();
    return root.dump();
}

bool WriteZip(const fs::path& path, const std::vector<ArchiveFile>& entries, std::string& error) {
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    int code = 0;
    // An existing archive is treated as empty. The new contents reach the disk only at zip_close,
    // so each early return below discards the handle without writing.
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!zip) {
        error = "cannot create " + path.string();
        return false;
    }
    for (const auto& [name, bytes] : entries) {
        // The final 0 leaves the buffer owned by the caller, and libzip reads it only when the
        // archive is closed. The entries must therefore stay alive and unchanged until zip_close
        // returns.
        zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
        const zip_int64_t added = source ? zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (added < 0 || zip_file_set_mtime(zip, static_cast<zip_uint64_t>(added), kEntryTime, 0) < 0 ||
            (StoredAsIs(name) &&
             zip_set_file_compression(zip, static_cast<zip_uint64_t>(added), ZIP_CM_STORE, 0) < 0)) {
            // Once zip_file_add succeeds the archive owns the source, so it is freed here only
            // when the add itself failed. Freeing it after a failed time stamp or compression call
            // would free it twice.
            if (added < 0) zip_source_free(source);
            // The message belongs to the handle, so it is copied out before zip_discard destroys
            // it.
            error = "cannot add " + name + " to " + path.string() + ": " + zip_strerror(zip);
            zip_discard(zip);
            return false;
        }
    }
    // A failed close leaves the handle open, so it still has to be discarded.
    if (zip_close(zip) != 0) {
        error = "cannot write " + path.string() + ": " + zip_strerror(zip);
        zip_discard(zip);
        return false;
    }
    return true;
}

bool WriteMusicBundle(const fs::path& path, int world, const std::vector<uint8_t>& ogg, std::string& error) {
    const std::string name = "Music" + std::to_string(world);
    Json asset;
    asset["name"] = name;
    asset["type"] = "AudioClip";
    // Must equal the name of the sound's entry in the archive below: for world 3 both are
    // a/Music3.ogg.
    asset["entry"] = "a/" + name + ".ogg";
    Json manifest;
    manifest["format"] = "ab1";
    manifest["name"] = "Pack/Music/" + name;
    manifest["main"] = name;
    manifest["dependencies"] = Json::array();
    manifest["assets"] = Json::array({asset});
    return WriteZip(path, {{"manifest.json", Bytes(manifest.dump())}, {"a/" + name + ".ogg", ogg}}, error);
}

bool WriteWorldBundle(const fs::path& path, int world, std::string& error) {
    // Score, rendering and encoding run in turn; the first to fail ends the call before any file
    // is touched. An empty track counts as a failed encoding.
    auto score = tools::music::ScoreOf(world, error);
    if (!score) return false;
    const auto ogg = tools::music::EncodeOgg(tools::music::Render(*score), tools::music::kSampleRate, error);
    if (ogg.empty()) return false;
    // Written beside the target and moved into place, so that no reader sees
    // half a bundle.
    const fs::path partial = path.string() + ".partial";
    // The partial file has the full target name plus a suffix, such as Music3.ab.partial, and lies
    // in the same folder, so the rename stays within one file system.
    if (!WriteMusicBundle(partial, world, ogg, error)) return false;
    std::error_code moved;
    fs::rename(partial, path, moved);
    if (moved) error = "cannot write " + path.string() + ": " + moved.message();
    return !moved;
}

namespace {

// An empty file is read successfully as empty text; only a file that cannot be opened is an error
// here.
bool ReadWhole(const fs::path& path, std::string& text, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path.string();
        return false;
    }
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool ReadBytes(const fs::path& path, std::vector<uint8_t>& bytes, std::string& error) {
    std::string text;
    if (!ReadWhole(path, text, error)) return false;
    bytes.assign(text.begin(), text.end());
    return true;
}

// The bundles of the bundle templates each world's pool list names, made in
// the bundle folder under Pack/World/: the downloaded worlds' put into the
// server's folder, the shipped worlds' into the archive's entries, each
// described under every world that needs it.
bool AddTemplateBundles(const TemplateSource& source, const fs::path& resources, const fs::path& bundleFolder,
                        const std::vector<int>& downloaded, std::vector<BundleFile>& files,
                        std::vector<ArchiveFile>& archived, std::string& error) {
    // This table turns the bundle references of the pool lists into paths, so it is read before
    // any list.
    const fs::path pathFile = source.templates / "PrefabInfo" / "prefabNameToPathNew.txt";
    std::string text;
    std::map<int, std::string> paths;
    if (!ReadWhole(pathFile, text, error) || !ReadBundlePaths(text, pathFile.string(), paths, error))
        return false;
    // World 0 stands for the common list, geoBuffer0.txt. A list that cannot be read is an error,
    // not an empty list, so each world handled here needs one.
    const auto listed = [&](int world, std::vector<std::string>& found) {
        const fs::path list = source.lists / ("geoBuffer" + std::to_string(world) + ".txt");
        std::string listText;
        return ReadWhole(list, listText, error) &&
               BundleTemplatesOf(listText, list.string(), paths, found, error);
    };
    std::vector<std::string> common;
    if (!listed(0, common)) return false;
    if (!common.empty()) {
        error = "the common pool list names the bundle template " + common.front() +
                ": the common pools load before any world's bundles, so only a world's list may name one";
        return false;
    }
    // Keeps a template that several worlds name from being built more than once; later worlds
    // reuse the digest and size.
    std::map<std::string, std::pair<std::string, int64_t>> made;  // path: digest and size
    std::vector<std::pair<int, bool>> worlds;
    // Downloaded worlds come first, then shipped ones: downloaded 4 and 5 with shipped 1 give 4,
    // 5, 1. The flag decides where a world's bundles go.
    for (int world : downloaded) worlds.emplace_back(world, false);
    for (int world : source.shipped) worlds.emplace_back(world, true);
    for (const auto& [world, shipped] : worlds) {
        std::vector<std::string> found;
        if (!listed(world, found)) return false;
        for (const std::string& path : found) {
            const std::string file = "Pack/World/" + path + ".ab";
            const fs::path bundle = bundleFolder / file;
            if (!made.contains(path)) {
                std::vector<uint8_t> json;
                const fs::path templateFile = source.templates / "Pack" / "World" / (path + ".tpl.json");
                // Checked apart from the read below so that the message can name the world whose
                // list asks for the template.
                if (!fs::is_regular_file(templateFile)) {
                    error = "world " + std::to_string(world) + "'s pool list names the bundle template " +
                            path + ", but " + templateFile.string() + " is missing";
                    return false;
                }
                std::vector<uint8_t> bytes;
                // The bundle is written and then read back, so the digest and size describe the
                // finished file.
                if (!ReadBytes(templateFile, json, error) ||
                    !WriteTemplateBundle(bundle, path, json, error) || !ReadBytes(bundle, bytes, error))
                    return false;
                made[path] = {game::SystemSafety::BytesEncryptToStringByMD5(bytes),
                              static_cast<int64_t>(bytes.size())};
            }
            if (shipped) {
                std::vector<uint8_t> bytes;
                if (!ReadBytes(bundle, bytes, error)) return false;
                const std::string entry = "Repositorys/ANDROID/Resources/" + file;
                bool known = false;
                // Two shipped worlds may name the same template. The entry is added once, because
                // zip_file_add refuses a name already in the archive and the whole write would
                // fail.
                for (const auto& [name, held] : archived) known = known || name == entry;
                if (!known) archived.emplace_back(entry, std::move(bytes));
            } else {
                std::error_code failed;
                fs::create_directories((resources / file).parent_path(), failed);
                if (!failed)
                    fs::copy_file(bundle, resources / file, fs::copy_options::overwrite_existing, failed);
                if (failed) {
                    error = "cannot put the bundle " + file + " into the package: " + failed.message();
                    return false;
                }
            }
            // Recorded once per world even when the bundle was already made, since DescriptionJson
            // builds each world's keys from these records. A bundle needed by both kinds of world
            // lands in both places.
            files.push_back({file, made[path].first, made[path].second, world});
        }
    }
    return true;
}

}  // namespace

bool WritePackage(const std::string& version, const fs::path& serverFolder, const fs::path& archive,
                  const fs::path& bundleFolder, const std::vector<int>& worlds, std::string& error,
                  const std::vector<ArchiveFile>& archiveFiles, const TemplateSource* templates) {
    const fs::path versionFolder = serverFolder / Folder(version);
    const fs::path repository = versionFolder / "Repositorys" / "ANDROID";
    std::error_code removed;
    // Clears what an earlier run left under this version, so bundles of worlds no longer listed do
    // not linger. Other versions' folders are not touched.
    fs::remove_all(versionFolder, removed);

    std::vector<BundleFile> files;
    for (int world : worlds) {
        BundleFile file;
        const std::string name = "Music" + std::to_string(world) + ".ab";
        file.path = "Pack/Music/" + name;
        file.level = world;
        const fs::path bundle = repository / "Resources" / file.path;
        std::error_code failed;
        fs::create_directories(bundle.parent_path(), failed);
        // Skipped when the folder could not be made, so the check below reports whichever step
        // failed first.
        if (!failed) fs::copy_file(bundleFolder / name, bundle, fs::copy_options::overwrite_existing, failed);
        if (failed) {
            error = "cannot put world " + std::to_string(world) + "'s bundle " +
                    (bundleFolder / name).string() + " into the package: " + failed.message();
            return false;
        }
        // Digest and size are taken from the copy in the server folder, the file the description
        // points to.
        file.md5 = game::SystemSafety::PathEncryptToStringByMD5(bundle.string(), kChecksumBlock);
        file.size = static_cast<int64_t>(fs::file_size(bundle));
        files.push_back(std::move(file));
    }
    std::vector<ArchiveFile> templateEntries;
    // Appends to the file records, so it has to run before the description is built. Without
    // templates the package holds music bundles only.
    if (templates && !AddTemplateBundles(*templates, repository / "Resources", bundleFolder, worlds, files,
                                         templateEntries, error))
        return false;
    const std::string description = Enciphered(DescriptionJson(version, files));
    // The archive carries the description without the byte-order mark; the server's copy below
    // gets it in front of the same text.
    std::vector<ArchiveFile> entries = {{"Repositorys/ANDROID/Repository.maggic", Bytes(description)}};
    entries.insert(entries.end(), archiveFiles.begin(), archiveFiles.end());
    entries.insert(entries.end(), templateEntries.begin(), templateEntries.end());
    // The chain stops at the first failure. The version list follows the description, so it is not
    // rewritten to name this version if the description could not be written.
    return WriteFile(repository / "Repository.maggic", kBom + description, error) &&
           WriteFile(serverFolder / "versionBase.maggic", kBom + VersionListJson(version), error) &&
           WriteZip(archive, entries, error);
}

}  // namespace tools::package
