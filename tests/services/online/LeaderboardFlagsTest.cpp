// The leaderboard's flag pictures: unpacking the stored pack, refusing
// hostile ones, and downloading it.

#include <gtest/gtest.h>
#include <zip.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "ServiceFixture.h"
#include "services/online/LeaderboardDataManager.h"
#include "tests/support/LogGate.h"

using game::LeaderboardDataManager;
namespace fs = std::filesystem;

namespace {

// One member of an archive made by ArchiveOf(). It is an aggregate, so a test can write a pack as
// a nested list such as {"FR.png", "/etc/passwd", true}.
struct Entry {
    std::string name;  // ending in "/" for a folder
    std::string data;
    // The entry is stored as a symbolic link, and data is then the path it points to.
    bool link = false;
};

// Returns the bytes of a zip holding the entries in order. libzip writes to a path here, so the
// archive goes through a temporary file that is read back and deleted. The process id in its name
// keeps parallel test processes apart. For an empty list zip_close() leaves no file, so the result
// is an empty string.
std::string ArchiveOf(const std::vector<Entry>& entries) {
    const fs::path path = fs::temp_directory_path() / ("flags-" + std::to_string(::getpid()) + ".zip");
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const Entry& entry : entries) {
        zip_int64_t index = -1;
        if (entry.name.ends_with('/')) {
            index = zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8);
        } else {
            // With the last argument 0 libzip neither copies nor frees the buffer. The bytes are
            // read in zip_close(), so entries must stay unchanged until then.
            zip_source_t* source = zip_source_buffer(archive, entry.data.data(), entry.data.size(), 0);
            index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        }
        // For Unix entries the upper 16 bits of the attributes hold the file mode: 0120000 is the
        // symbolic link type and 0777 its permissions.
        if (entry.link && index >= 0)
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             0120777u << 16);
    }
    // Only this call writes the file, so it has to come before the read.
    zip_close(archive);
    std::ifstream in(path, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    fs::remove(path);
    return bytes;
}

// Puts packs and flags where the manager looks for them and lists what it leaves there. The
// helpers ask the manager for its paths, so a changed path is noticed only by the test of the
// paths themselves.
class LeaderboardFlagsTest : public test::ServiceFixture {
protected:
    // Replaces any earlier pack. The temporary stream is closed at the end of its statement, so
    // the bytes are in the file before the manager reads it.
    static void PutPack(const std::string& bytes) {
        fs::create_directories(fs::path(LeaderboardDataManager::FlagPackPath()).parent_path());
        std::ofstream(LeaderboardDataManager::FlagPackPath(), std::ios::binary) << bytes;
    }
    // Adds old0.png up to old<count-1>.png and leaves other files alone. The "old" names tell kept
    // flags from unpacked ones.
    static void PutFlags(int count) {
        const fs::path flags = LeaderboardDataManager::Leaderboard_GuoQi_Path();
        fs::create_directories(flags);
        for (int i = 0; i < count; ++i) std::ofstream(flags / ("old" + std::to_string(i) + ".png")) << "old";
    }
    // The names are sorted because a directory is listed in no fixed order. A missing folder reads
    // as no flags.
    static std::vector<std::string> Flags() {
        std::vector<std::string> names;
        const fs::path flags = LeaderboardDataManager::Leaderboard_GuoQi_Path();
        if (fs::exists(flags))
            for (const auto& entry : fs::directory_iterator(flags))
                names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Nothing but the flag folder and the pack's folder is left behind.
    static std::vector<std::string> LeaderboardFolder() {
        // Unlike Flags(), this throws when the folder is missing, so call it only after PutFlags()
        // or PutPack().
        std::vector<std::string> names;
        for (const auto& entry :
             fs::directory_iterator(engine::Application::persistentDataPath() + "/Leaderboard"))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(LeaderboardFlagsTest, TheFolderPathsAreThoseTheScreensRead) {
    const std::string base = engine::Application::persistentDataPath();
    EXPECT_EQ(LeaderboardDataManager::Leaderboard_GuoQi_Path(), base + "/Leaderboard/guoqi/");
    EXPECT_EQ(LeaderboardDataManager::FlagPackPath(), base + "/Leaderboard/zip/guoqi.zip");
}

TEST_F(LeaderboardFlagsTest, AStoredPackReplacesAnIncompleteFlagFolder) {
    // Three flags are far below the limit, so the folder is incomplete. The second picture of the
    // pack has an upper-case extension, which must be accepted too.
    PutFlags(3);
    PutPack(ArchiveOf({{"CN.png", "cn"}, {"FR.PNG", "fr"}}));
    Boards().DownLoadPicture();
    // The old0.png to old2.png files are gone: the pack replaces the folder and is not merged into
    // it.
    EXPECT_EQ(Flags(), (std::vector<std::string>{"CN.png", "FR.PNG"}));
    EXPECT_EQ(LeaderboardFolder(), (std::vector<std::string>{"guoqi", "zip"}));
    EXPECT_TRUE(fs::exists(LeaderboardDataManager::FlagPackPath())) << "the pack is kept";

    // A folder of more than 109 flags counts as complete and stays.
    fs::remove_all(LeaderboardDataManager::Leaderboard_GuoQi_Path());
    PutFlags(110);
    Boards().DownLoadPicture();
    EXPECT_EQ(Flags().size(), 110u);
    // This leaves 109 flags, which is no longer more than 109, so the kept pack is unpacked again
    // and its two flags replace all of them.
    fs::remove(fs::path(LeaderboardDataManager::Leaderboard_GuoQi_Path()) / "old0.png");
    Boards().DownLoadPicture();
    EXPECT_EQ(Flags(), (std::vector<std::string>{"CN.png", "FR.PNG"}));
    // Requests() holds the posts and Gets() counts the file fetches, so together they show that a
    // stored pack is used without the server.
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(server.Gets("/guoqi.zip"), 0);
}

TEST_F(LeaderboardFlagsTest, APackHoldingAnythingButFlagPicturesIsRefusedAndTheFlagsStay) {
    // In order: a path that climbs out of the folder, an absolute path, a subfolder, a file that
    // is no picture, a link, a picture one byte over the limit, and a pack with no entries.
    // Several begin with a good CN.png, so a pack that is unpacked up to its first bad entry fails
    // the test as well.
    const std::vector<std::vector<Entry>> hostile = {
        {{"CN.png", "cn"}, {"../outside.png", "x"}},
        {{"CN.png", "cn"}, {"/tmp/absolute.png", "x"}},
        {{"guoqi/", ""}, {"guoqi/CN.png", "cn"}},
        {{"CN.png", "cn"}, {"run.sh", "x"}},
        {{"CN.png", "cn"}, {"FR.png", "/etc/passwd", true}},
        {{"CN.png", std::string(LeaderboardDataManager::kMaxFlagBytes + 1, 'x')}},
        {},
    };
    test::OpenLog log;
    for (size_t i = 0; i < hostile.size(); ++i) {
        SCOPED_TRACE(i);
        // Each case starts from two old flags and nothing else, so leftovers of one case can't
        // hide or cause a failure in the next.
        fs::remove_all(engine::Application::persistentDataPath() + "/Leaderboard");
        PutFlags(2);
        PutPack(ArchiveOf(hostile[i]));
        Boards().DownLoadPicture();
        EXPECT_EQ(Flags(), (std::vector<std::string>{"old0.png", "old1.png"}));
        EXPECT_FALSE(fs::exists(LeaderboardDataManager::FlagPackPath())) << "fetched again at the next start";
        // This is where "../outside.png" would land if it were joined to the flag folder.
        EXPECT_FALSE(fs::exists(engine::Application::persistentDataPath() + "/Leaderboard/outside.png"));
        EXPECT_FALSE(fs::exists("/tmp/absolute.png"));
        EXPECT_EQ(LeaderboardFolder(), (std::vector<std::string>{"guoqi", "zip"}));
    }
    // One error for each of the seven packs. The count is taken before the two further packs
    // below, which use the same log.
    EXPECT_EQ(log.Errors("the flag pack is refused"), static_cast<int>(hostile.size()));

    // Not an archive at all.
    PutPack("not a zip");
    Boards().DownLoadPicture();
    EXPECT_EQ(Flags(), (std::vector<std::string>{"old0.png", "old1.png"}));

    // Too many entries.
    std::vector<Entry> many;
    // The <= gives one entry more than the limit. The names differ because libzip refuses to add a
    // name twice, and each entry is acceptable alone, so only their number is wrong.
    for (size_t i = 0; i <= LeaderboardDataManager::kMaxFlagPackEntries; ++i)
        many.push_back({"F" + std::to_string(i) + ".png", "f"});
    PutPack(ArchiveOf(many));
    Boards().DownLoadPicture();
    EXPECT_EQ(Flags().size(), 2u);
}

TEST_F(LeaderboardFlagsTest, AMissingPackIsDownloadedOnlineAndUnpacked) {
    server.PutFile("/guoqi.zip", ArchiveOf({{"CN.png", "cn"}}));
    PutFlags(1);

    // No address, or no network: nothing is fetched.
    Boards().DownLoadPicture();
    // The call above ran without an address. The next one has an address but no network, so each
    // condition is tried separately.
    LeaderboardDataManager::m_flagPackAddress = server.Url("/guoqi.zip");
    engine::Application::SetInternetReachability(engine::Reachability::NotReachable);
    Boards().DownLoadPicture();
    Settle();
    EXPECT_EQ(server.Gets("/guoqi.zip"), 0);

    test::OpenLog log;
    engine::Application::SetInternetReachability(engine::Reachability::ReachableViaLocalAreaNetwork);
    Boards().DownLoadPicture();
    // The download ends after DownLoadPicture() has returned, so the test waits for the folder to
    // change from old0.png to CN.png.
    ASSERT_TRUE(Pump([&] { return Flags() == std::vector<std::string>{"CN.png"}; }));
    EXPECT_TRUE(fs::exists(LeaderboardDataManager::FlagPackPath()));
    EXPECT_EQ(server.Gets("/guoqi.zip"), 1);
    for (const auto& entry : log.entries())
        EXPECT_EQ(entry.text.find("127.0.0.1"), std::string::npos) << entry.text;

    // A failed download leaves no pack and the flags as they were.
    fs::remove(LeaderboardDataManager::FlagPackPath());
    // The 404 carries a body, which must not be stored as if it were the pack.
    server.PutFile("/guoqi.zip", "gone", 404);
    Boards().DownLoadPicture();
    ASSERT_TRUE(Pump([&] { return log.Warnings("the flag pack was not downloaded") == 1; }));
    EXPECT_EQ(Flags(), std::vector<std::string>{"CN.png"});
    EXPECT_FALSE(fs::exists(LeaderboardDataManager::FlagPackPath()));
}

TEST_F(LeaderboardFlagsTest, NamesAndCodesFromRepliesAreMadeSafe) {
    using namespace game::LeaderboardTexts;
    // Letters, digits, "_" and "-" pass unchanged. Empty texts, path characters, blanks, bytes
    // outside ASCII and a code of 17 characters all become "Default".
    for (const auto& [code, safe] :
         std::vector<std::pair<std::string, std::string>>{{"CN", "CN"},
                                                          {"en_GB-1", "en_GB-1"},
                                                          {"", "Default"},
                                                          {"../x", "Default"},
                                                          {"a/b", "Default"},
                                                          {std::string(17, 'a'), "Default"},
                                                          {"C N", "Default"},
                                                          {"\xc3\xa9", "Default"}})
        EXPECT_EQ(SafeCountryCode(code), safe) << code;
    // The tab, the escape, the delete and the two-byte control character U+009F are dropped. "[2J"
    // stays, as it is plain text without its escape, and so does the three-byte character at the
    // end.
    EXPECT_EQ(ShownName("A\tb\x1b[2Jc\x7f\xc2\x9f\xe4\xb8\xad"), "Ab[2Jc\xe4\xb8\xad");
    EXPECT_EQ(ShownName(std::string(300, 'x')).size(), kMaxTextBytes);
    // A cut never splits a character.
    EXPECT_EQ(ShownName(std::string(255, 'x') + "\xe4\xb8\xad").size(), 255u);
}

}  // namespace
