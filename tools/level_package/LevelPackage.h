#pragma once
// The level repository's package of the worlds that are not shipped: what
// the resource server holds for them and the archive built into the game.
//
// For the resource version V (three parts, a.b.c) and the given worlds it
// writes, under the server folder:
//   versionBase.maggic                    the version list naming V
//   a_b_c/Repositorys/ANDROID/Repository.maggic
//                                         the description of V (enciphered)
//   a_b_c/Repositorys/ANDROID/Resources/Pack/Music/Music<N>.ab
//                                         each world's music bundle
//   a_b_c/Repositorys/ANDROID/Resources/Pack/World/<path>.ab
//                                     each bundle template a downloaded
//                                     world's pool list names (TemplateBundles.h)
// and the built-in archive (Repositorys.mz): the same description under
// Repositorys/ANDROID/, without the worlds' files, so that a fresh start
// knows what each world needs and finds it missing, and the files the
// caller adds (the worlds' card pictures), unpacked with it into the
// player's data folder, with the bundle templates of the shipped worlds
// under Repositorys/ANDROID/Resources/. Both server documents begin with the UTF-8
// byte-order mark, as the game expects of them.

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace tools::package {

// A file of the built-in archive: its path there and its bytes.
using ArchiveFile = std::pair<std::string, std::vector<uint8_t>>;

struct TemplateSource;

// A bundle file one world needs; a file several worlds need comes once per
// world and is described once.
struct BundleFile {
    std::string path;  // relative to the bundle folder: Pack/Music/Music3.ab
    std::string md5;   // Base64 MD5 of its bytes
    int64_t size = 0;
    int level = 0;
};

// The description's JSON text (not enciphered) of the bundle files.
std::string DescriptionJson(const std::string& version, const std::vector<BundleFile>& files);
// The version list's JSON text (without the byte-order mark).
std::string VersionListJson(const std::string& version);

// Writes a zip archive of the entries (name, bytes) with a fixed time stamp,
// so that the same content gives the same bytes; pictures, sounds and bundles
// are stored as they are, everything else deflated.
bool WriteZip(const std::filesystem::path& path, const std::vector<ArchiveFile>& entries, std::string& error);

// The music bundle of a world holding the given Ogg Vorbis track.
bool WriteMusicBundle(const std::filesystem::path& path, int world, const std::vector<uint8_t>& ogg,
                      std::string& error);

// A world's music bundle, its track rendered by the synthesiser: one world
// at a time, so that a build makes the worlds' bundles side by side.
bool WriteWorldBundle(const std::filesystem::path& path, int world, std::string& error);

// The whole package of the worlds whose bundles (Music<N>.ab, written by
// WriteWorldBundle) lie in the bundle folder. With `templates`, also the
// bundles of the bundle templates that those worlds' and the shipped worlds'
// pool lists name, made in the bundle folder under Pack/World/. The version
// folder is written afresh. False with the reason on any failure: a bundle
// or template missing, a bad line of the bundle path file or of a pool
// list, a common pool list naming a bundle template.
bool WritePackage(const std::string& version, const std::filesystem::path& serverFolder,
                  const std::filesystem::path& archive, const std::filesystem::path& bundleFolder,
                  const std::vector<int>& worlds, std::string& error,
                  const std::vector<ArchiveFile>& archiveFiles = {},
                  const TemplateSource* templates = nullptr);

}  // namespace tools::package
