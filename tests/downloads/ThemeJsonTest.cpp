/*
 * Checks how the repository description is read from JSON into its tables, looked up by level,
 * written back, and how bundle levels are worked out from bundle paths. Inputs are literals built
 * inside the tests, mostly plain JSON through Read; Encipher supplies the stored form where
 * deciphering matters. A description that can't be read must yield no data plus one error line, so
 * the failure tests count log lines as well as looking at the result. The tests keep no state
 * between them, apart from the constant file list.
 */
#include "downloads/ThemeJson.h"

#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "downloads/ExtendedRepository.h"
#include "downloads/ExtendedView.h"
#include "persistence/SystemSafety.h"
#include "tests/support/LogGate.h"

using game::FileData;
using game::RepositorysData;
namespace ThemeJson = game::ThemeJson;

namespace {

// Uses the same key and vector as the description on the device, so the result is what the reader
// expects when its second argument is true.
std::string Encipher(const std::string& json) {
    return game::SystemSafety::StringEncryptByDES(json, game::BuildSettings::DES_KEY,
                                                  game::BuildSettings::DES_IV);
}

std::optional<RepositorysData> Read(const std::string& json) {
    return ThemeJson::GetRepositorysDataByJson(json, false);
}

// Keeps order and repeats, since the lookups by level are judged on both.
std::vector<std::string> Paths(const std::vector<FileData>& files) {
    std::vector<std::string> paths;
    for (const FileData& file : files) paths.push_back(file.m_path);
    return paths;
}

// The second entry has no scale on purpose: it must read as 0 and come back as "0" from the
// writer.
const std::string kFiles = R"([{"index":"1","path":"Repositorys/a.png","md5":"A","scale":"10"},
                               {"index":"2","path":"Repositorys/b.png","md5":"B"},
                               {"index":"3","path":"Repositorys/c.png","md5":"C","scale":"30"}])";

TEST(ThemeJsonTest, ADescriptionReadsIntoItsTablesInDocumentOrder) {
    const std::string json = R"({"version":"1.2.3","theme":{"files":)" + kFiles + R"(,
        "levelDatas":[{"level":"7","keys":[{"index":"3"},{"index":"1"},{"index":"3"}]},
                      {"level":"2","keys":[{"index":"1"},{"index":"9"}]},{"level":"4","keys":[]}],
        "thumbnailLevelDatas":[{"level":"7","keys":[{"index":"2"}]}]},
      "assetbundle":{"files":[{"index":"5","path":"Pack/Music/Music7.ab","md5":"M","scale":"1048577"}],
        "levelDatas":[{"level":"7","keys":[{"index":"5"}]}]}})";
    auto data = ThemeJson::GetRepositorysDataByJson(Encipher(json), true);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->m_version, "1.2.3");
    const auto& theme = data->m_themeData;
    ASSERT_EQ(theme.m_themeFiles.size(), 3u);
    EXPECT_EQ(theme.m_themeFiles.begin()->first, "1");
    EXPECT_EQ(theme.m_themeFiles.Find("2")->m_scale, 0);
    // Level 7 stands before level 2 in the text and must stay first. A table sorted by key would
    // begin with "2".
    EXPECT_EQ(theme.m_themeLevelDatas.begin()->first, "7");

    // A repeated key gives its file twice for one level; across levels the
    // file comes once; ids without a file and unknown levels give nothing.
    EXPECT_EQ(Paths(theme.GetFileDatasByLevel(7)),
              (std::vector<std::string>{"Repositorys/c.png", "Repositorys/a.png", "Repositorys/c.png"}));
    // Level 2 is asked for first and gives a.png, its id 9 having no file. Level 7 then adds
    // c.png; its a.png and its second c.png are already in the list.
    EXPECT_EQ(Paths(theme.GetFileDatasByLevels(std::vector<int>{2, 7})),
              (std::vector<std::string>{"Repositorys/a.png", "Repositorys/c.png"}));
    // A plain number means the levels up to and including it. c.png belongs to level 7 alone, so 7
    // is included, and a.png comes first because level 2 is visited earlier, whatever the order in
    // the document.
    EXPECT_EQ(Paths(theme.GetFileDatasByLevels(7)),
              (std::vector<std::string>{"Repositorys/a.png", "Repositorys/c.png"}));
    EXPECT_TRUE(theme.GetFileDatasByLevel(4).empty());
    EXPECT_TRUE(theme.GetFileDatasByLevel(99).empty());
    EXPECT_TRUE(theme.GetFileDatasByLevels(0).empty());
    EXPECT_EQ(Paths(theme.GetThumbnailFileDatasByLevel(7)), std::vector<std::string>{"Repositorys/b.png"});
    // The ids come back as written, so "9" is listed although no file has it. Only the file
    // lookups drop it.
    EXPECT_EQ(theme.GetIndexsByLevel(2), (std::vector<std::string>{"1", "9"}));
    // A missing level table is allowed and counts as one without levels.
    EXPECT_TRUE(game::ExtendedRepository::GetIndexsByLevel(nullptr, 2).empty());

    const auto bundles = data->m_assetBundleData.GetFileDatasByLevel(7);
    ASSERT_EQ(bundles.size(), 1u);
    EXPECT_EQ(bundles[0].m_scale, 1048577);

    std::vector<game::CheckFileData> checks{{"a", 10, "A"}, {"b", 1048577, "B"}};
    EXPECT_EQ(game::ExtendedView::GetPaths(checks), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(game::ExtendedView::GetMems(checks), (std::vector<int>{10, 1048577}));
    // The sum is in bytes and isn't rounded: 10 + 1048577 = 1048587.
    EXPECT_EQ(game::ExtendedView::GetNeedMems(checks), 1048587);
}

TEST(ThemeJsonTest, TheReadersQuirksOfLists) {
    struct Case {
        const char* name;
        std::string json;
        size_t themeFiles, themeLevels, thumbnails, bundleFiles, bundleLevels;
    };
    // The entry without keys sits in the middle, so the count tells skipping from stopping:
    // skipping leaves levels 1 and 3, stopping leaves only level 1.
    const std::string level =
        R"([{"level":"1","keys":[{"index":"1"}]},{"level":"2"},{"level":"3","keys":[{"index":"2"}]}])";
    const std::string bundleFiles = R"([{"index":"1","path":"Pack/x.ab","md5":"X"}])";
    // The counts show how far a malformed list reaches. In the theme part it ends the reading of
    // that part but keeps what was read before, and the bundle part is still read. In the bundle
    // part only the bad list is lost, so the two levels after it remain.
    const Case cases[] = {
        {"a level without keys is skipped; a thumbnail without keys ends the list",
         R"({"version":"1.0.0","theme":{"files":)" + kFiles + R"(,"levelDatas":)" + level +
             R"(,"thumbnailLevelDatas":)" + level + "}}",
         3, 2, 1, 0, 0},
        {"theme files that are no list end the theme part",
         R"({"version":"1.0.0","theme":{"files":{},"levelDatas":)" + level + R"(,"thumbnailLevelDatas":)" +
             level + R"(},"assetbundle":{"files":)" + bundleFiles + "}}",
         0, 0, 0, 1, 0},
        {"theme levels that are no list end the theme part",
         R"({"version":"1.0.0","theme":{"files":)" + kFiles + R"(,"levelDatas":5,"thumbnailLevelDatas":)" +
             level + "}}",
         3, 0, 0, 0, 0},
        {"in the bundle part they are only skipped",
         R"({"version":"1.0.0","assetbundle":{"files":"x","levelDatas":)" + level +
             R"(,"thumbnailLevelDatas":)" + level + "}}",
         0, 0, 0, 0, 2},
        {"a later file of the same id replaces the earlier in place",
         R"({"version":"1.0.0","theme":{"files":[{"index":"1","path":"Repositorys/a","md5":"1"},
            {"index":"01","path":"Repositorys/b","md5":"2"},{"index":"1","path":"Repositorys/c","md5":"3"}]}})",
         2, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto data = Read(c.json);
        ASSERT_TRUE(data);
        EXPECT_EQ(data->m_themeData.m_themeFiles.size(), c.themeFiles);
        EXPECT_EQ(data->m_themeData.m_themeLevelDatas.size(), c.themeLevels);
        EXPECT_EQ(data->m_themeData.m_thumbnailLevelDatas.size(), c.thumbnails);
        EXPECT_EQ(data->m_assetBundleData.m_asseteBundleFiles.size(), c.bundleFiles);
        EXPECT_EQ(data->m_assetBundleData.m_levelDatas.size(), c.bundleLevels);
    }
    // Index 4 is the case of the repeated id, so new cases belong after it. The third entry takes
    // over the first one's place, which is why c is at the beginning.
    auto replaced = Read(cases[4].json);
    EXPECT_EQ(replaced->m_themeData.m_themeFiles.begin()->second.m_path, "Repositorys/c");
    // Ids are compared as text, so "01" is a different key from "1" even though both give the
    // number 1.
    EXPECT_EQ(replaced->m_themeData.m_themeFiles.Find("01")->m_index, 1);
}

TEST(ThemeJsonTest, AnUnreadableDescriptionGivesNone) {
    // One faulty entry rejects the whole description, unlike the malformed lists above, which only
    // shorten it. The path cases matter most to callers, who read, write and delete files at the
    // places named here.
    const std::pair<const char*, std::string> cases[] = {
        {"no version", R"({"theme":{}})"},
        {"an index that is a number",
         R"({"version":"1.0.0","theme":{"files":[{"index":1,"path":"Repositorys/a","md5":"x"}]}})"},
        {"no path", R"({"version":"1.0.0","theme":{"files":[{"index":"1","md5":"x"}]}})"},
        {"a scale that is no number",
         R"({"version":"1.0.0","theme":{"files":[{"index":"1","path":"Repositorys/a","md5":"x","scale":"big"}]}})"},
        {"a level without its number", R"({"version":"1.0.0","theme":{"levelDatas":[{"keys":[]}]}})"},
        {"a key without its index",
         R"({"version":"1.0.0","theme":{"levelDatas":[{"level":"1","keys":[{}]}]}})"},
        {"a theme path outside the repository",
         R"({"version":"1.0.0","theme":{"files":[{"index":"1","path":"prefs.sqlite","md5":"x"}]}})"},
        {"a theme path that climbs out",
         R"({"version":"1.0.0","theme":{"files":[{"index":"1","path":"Repositorys/../../x","md5":"x"}]}})"},
        {"a bundle path that is absolute",
         R"({"version":"1.0.0","assetbundle":{"files":[{"index":"1","path":"/etc/x.ab","md5":"x"}]}})"},
        {"no JSON", "{"},
        {"a theme that is no object", R"({"version":"1.0.0","theme":[]})"},
    };
    for (const auto& [name, json] : cases) {
        SCOPED_TRACE(name);
        // A fresh log for each case keeps the count at exactly one line per refusal.
        test::OpenLog log;
        EXPECT_FALSE(Read(json));
        EXPECT_EQ(log.Errors("GetRepositorysDataByJson->"), 1);
    }
    test::OpenLog log;
    test::LogGate closed(false);  // an unreadable description is logged with the gate closed too
    EXPECT_FALSE(ThemeJson::GetRepositorysDataByJson("not base64 at all!", true));
    const std::string cipher = Encipher(R"({"version":"1.0.0"})");
    // The first text was never enciphered; this one was, but lost its last eight characters, as a
    // file cut short would. Both are refused in the same way, and the one log counts the two lines
    // together.
    EXPECT_FALSE(ThemeJson::GetRepositorysDataByJson(cipher.substr(0, cipher.size() - 8), true));
    EXPECT_EQ(log.Errors("GetRepositorysDataByJson->"), 2);
    // A description without parts is an empty one.
    auto bare = Read(R"({"version":"1.0"})");
    ASSERT_TRUE(bare);
    // The reader takes the version as plain text, so two parts are accepted here. Whether it suits
    // the build is decided elsewhere.
    EXPECT_EQ(bare->m_version, "1.0");
}

// A number the description cannot hold is refused with a line that says why
// and names the entry: past the 32-bit range, or no decimal text at all.
TEST(ThemeJsonTest, ANumberOutOfRangeIsSaidSoAndNamesItsEntry) {
    // 2147483648 is one more than a 32-bit int can hold, so it must be refused, not wrapped to a
    // negative number. "12x" guards against a parser that stops at the first bad character and
    // accepts 12.
    const struct {
        const char* scale;
        const char* error;
    } cases[] = {
        {"2147483648",
         "\"scale\" of the file \"Pack/Music/Music7.ab\" (index 5) is out of range "
         "(-2147483648 to 2147483647): 2147483648"},
        {"-99999999999", "\"scale\" of the file \"Pack/Music/Music7.ab\" (index 5) is out of range"},
        {"big", "\"scale\" of the file \"Pack/Music/Music7.ab\" (index 5) is not a decimal text: big"},
        {"12x", "is not a decimal text: 12x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        test::OpenLog log;
        EXPECT_FALSE(Read(std::string(R"({"version":"1.0.0","assetbundle":{"files":[{"index":"5",)") +
                          R"("path":"Pack/Music/Music7.ab","md5":"M","scale":")" + c.scale + R"("}]}})"));
        EXPECT_EQ(log.Errors(c.error), 1);
    }
}

TEST(ThemeJsonTest, TheWriterWritesWhatTheReaderReads) {
    auto data = Read(R"({"version":"1.2.3","theme":{"files":)" + kFiles + R"(,
        "levelDatas":[{"level":"7","keys":[{"index":"3"}]},{"level":"8","keys":[]}],
        "thumbnailLevelDatas":[{"level":"7","keys":[]},{"level":"9","keys":[{"index":"2"}]}]}})");
    ASSERT_TRUE(data);
    // The output isn't a copy of the input: the missing scale appears as "0", and the thumbnail
    // level with no keys is gone, while level 8, equally empty, stays among the ordinary levels.
    // The bundle part had no content and isn't written.
    const std::string json = ThemeJson::GetJsonByRepositorysData(*data, false);
    EXPECT_EQ(json, R"({"version":"1.2.3","theme":{"files":[)"
                    R"({"index":"1","path":"Repositorys/a.png","md5":"A","scale":"10"},)"
                    R"({"index":"2","path":"Repositorys/b.png","md5":"B","scale":"0"},)"
                    R"({"index":"3","path":"Repositorys/c.png","md5":"C","scale":"30"}],)"
                    R"("levelDatas":[{"level":"7","keys":[{"index":"3"}]},{"level":"8","keys":[]}],)"
                    R"("thumbnailLevelDatas":[{"level":"9","keys":[{"index":"2"}]}]}})");
    auto back = ThemeJson::GetRepositorysDataByJson(ThemeJson::GetJsonByRepositorysData(*data, true), true);
    ASSERT_TRUE(back);
    EXPECT_EQ(Paths(back->m_themeData.GetFileDatasByLevel(7)), std::vector<std::string>{"Repositorys/c.png"});
}

TEST(ThemeJsonTest, BundleLevelListsComeFromBundlePaths) {
    auto data = Read(R"({"version":"1.0.0","assetbundle":{"files":[
        {"index":"1","path":"Pack/Music/Music5.ab","md5":"a"},
        {"index":"2","path":"Pack/Music/Music_Common.ab","md5":"b"},
        {"index":"3","path":"Pack/World/Level23/Enemies/173_Poker.ab","md5":"c"},
        {"index":"4","path":"Pack/World/Level23/Level23_Common.ab","md5":"d"},
        {"index":"5","path":"Pack/Other/Thing.ab","md5":"e"},
        {"index":"6","path":"Pack/Music/Music55.ab","md5":"f"}]}})");
    ASSERT_TRUE(data);
    // The paths carry no ".ab" ending, unlike those in the file table. Music5 is given twice to
    // show that a repeat adds nothing.
    const game::AssetBundleBase::LevelPaths paths = {
        {5, {"Pack/Music/Music5", "Pack/Music/Music5"}},
        {23, {"Pack/World/Level23/Enemies/173_Poker", "Pack/Other/Thing"}},
        {24, {}},
    };
    const auto levels = data->m_assetBundleData.GetLevelDataByLevelPaths(paths);
    ASSERT_EQ(levels.size(), 3u);
    // The level gets its own bundle and the shared one of the Music folder, "2", once each.
    // Music55 begins with the same letters but isn't taken, so names must match in full.
    EXPECT_EQ(levels.Find("5")->m_keys, (std::vector<std::string>{"1", "2"}));
    // A path of no unit has no shared bundle: it names itself only, never
    // every bundle of the table.
    EXPECT_EQ(levels.Find("23")->m_keys, (std::vector<std::string>{"3", "4", "5"}));
    // A level without paths still gets an entry, with no keys, so a caller can tell it from an
    // unknown level.
    EXPECT_TRUE(levels.Find("24")->m_keys.empty());
    // The shared bundle is named after the folder of the unit, not after the file: RewardGuide13
    // lies in RewardLevelGuide and so leads to RewardLevelGuide_Common.
    EXPECT_EQ(
        game::RepositoryAssetBundleData::GetCommonPathName("Pack/Texture/RewardLevelGuide/RewardGuide13"),
        "Pack/Texture/RewardLevelGuide/RewardLevelGuide_Common");
    EXPECT_EQ(game::RepositoryAssetBundleData::GetCommonPathName("Pack/Other/Thing"), "");
}

}  // namespace
