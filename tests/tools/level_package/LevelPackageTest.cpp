// The level package as the game reads it: the server's version list and
// description through the repository's own readers, the world's bundle with
// the digest and size the description gives it, opening as a music bundle,
// and the built-in archive extracting to the same description.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "LevelPackage.h"
#include "downloads/ThemeJson.h"
#include "downloads/VersionData.h"
#include "engine/assets/AssetBundle.h"
#include "engine/media/AudioClip.h"
#include "persistence/SystemSafety.h"
#include "repository/Zip.h"
#include "tests/support/TempFolder.h"

namespace {
namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The server's documents begin with the byte-order mark; the game drops it.
std::string WithoutBom(const std::string& text) {
    EXPECT_EQ(text.substr(0, 3), "\xEF\xBB\xBF");
    return text.substr(3);
}

TEST(LevelPackageTest, TheGameReadsWhatThePackageHolds) {
    test::TempFolder server, installed, device, bundles;
    const fs::path archive = installed / "Repositorys.mz";
    std::string error;
    ASSERT_TRUE(tools::package::WriteWorldBundle(bundles / "Music3.ab", 3, error)) << error;
    ASSERT_TRUE(tools::package::WritePackage("1.0.0", server.path(), archive, bundles.path(), {3}, error))
        << error;

    auto versions = game::VersionBase::GetVersionBaseByJson(WithoutBom(Read(server / "versionBase.maggic")));
    ASSERT_TRUE(versions);
    auto newest = versions->GetNewVersion(*game::VersionData::Parse("1.0.7"));
    ASSERT_TRUE(newest);
    EXPECT_EQ(newest->m_version, "1.0.0");

    const fs::path repository = server / "1_0_0/Repositorys/ANDROID";
    const std::string description = WithoutBom(Read(repository / "Repository.maggic"));
    auto data = game::ThemeJson::GetRepositorysDataByJson(description, true);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->m_version, "1.0.0");
    EXPECT_TRUE(data->m_themeData.GetFileDatasByLevel(3).empty());
    EXPECT_TRUE(data->m_assetBundleData.GetFileDatasByLevel(1).empty());
    const auto files = data->m_assetBundleData.GetFileDatasByLevel(3);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].m_path, "Pack/Music/Music3.ab");
    const fs::path bundleFile = repository / "Resources" / files[0].m_path;
    EXPECT_EQ(files[0].m_md5, game::SystemSafety::PathEncryptToStringByMD5(bundleFile.string(), 16384));
    EXPECT_EQ(files[0].m_scale, static_cast<int>(fs::file_size(bundleFile)));

    auto bundle = engine::AssetBundle::LoadFromFile(bundleFile.string());
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->name(), "Pack/Music/Music3");
    auto clip = bundle->mainAsset().as<engine::AudioClip>();
    ASSERT_TRUE(clip);
    EXPECT_GT(clip->length(), 60.0f);
    bundle->Unload(true);

    // The built-in archive holds the description and none of the world's files.
    ASSERT_TRUE(game::Zip::UnZip(archive.string(), device.str() + "/"));
    EXPECT_EQ(Read(device / "Repositorys/ANDROID/Repository.maggic"), description);
    EXPECT_FALSE(fs::exists(device / "Repositorys/ANDROID/Resources"));

    // The same content gives the same bytes, so a rebuild changes no digest.
    test::TempFolder again;
    ASSERT_TRUE(tools::package::WriteWorldBundle(again / "Music3.ab", 3, error)) << error;
    EXPECT_EQ(Read(again / "Music3.ab"), Read(bundles / "Music3.ab"));
    ASSERT_TRUE(tools::package::WritePackage("1.0.0", again.path(), again / "Repositorys.mz", again.path(),
                                             {3}, error))
        << error;
    EXPECT_EQ(Read(again / "1_0_0/Repositorys/ANDROID/Repository.maggic"),
              Read(repository / "Repository.maggic"));
}

TEST(LevelPackageTest, AWorldWithoutAScoreOrABundleWritesNothing) {
    test::TempFolder server;
    std::string error;
    EXPECT_FALSE(tools::package::WriteWorldBundle(server / "Music999.ab", 999, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(fs::exists(server / "Music999.ab"));
    EXPECT_FALSE(fs::exists(server / "Music999.ab.partial"));
    error.clear();
    EXPECT_FALSE(tools::package::WritePackage("1.0.0", server.path(), server / "Repositorys.mz",
                                              server.path(), {4}, error));
    EXPECT_NE(error.find("world 4"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(server / "versionBase.maggic"));
}

}  // namespace
