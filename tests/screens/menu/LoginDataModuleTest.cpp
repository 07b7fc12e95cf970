/*
 * Checks the data behind the menu: which levels are listed, which count as perfect, the
 * leaderboard reward state and the recommended videos. The hidden ids and the video list are
 * static members filled from remote values, so a test sets the remote value, calls the matching
 * update and then reads the static result. The reward state belongs to the module object and
 * changes through events on the bus.
 */
#include "screens/menu/LoginDataModule.h"

#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "services/online/LeaderboardDataManager.h"

namespace {

using game::LanguageType;
using game::LevelType;
using game::LoginDataModule;

class LoginDataModuleTest : public test::MenuFixture {
protected:
    // Only sets the remote text. The list changes when UpdateYouTubeRecommendList is called
    // afterwards.
    static void Recommend(const std::string& json) {
        platform::Desktop::SetRemoteValue(5, "section_music_youtube_recommend", "", json);
    }
};

TEST_F(LoginDataModuleTest, TheShownLevelsFollowTheHiddenIdsTheLanguageAndTheLevelTypes) {
    // One world for each reason to leave a level out: 6 is a reward level, 8 belongs to the hide
    // list and 9 is for another language. World 10 names a language too, but the one in use.
    pool->m_worlds = {World(1),
                      World(5),
                      World(6, LevelType::LEVEL_REWARD),
                      World(7),
                      World(8, LevelType::LEVEL_HIDE_LIST),
                      World(9, LevelType::LEVEL_MAIN, LanguageType::ChineseSimplified),
                      World(10, LevelType::LEVEL_MAIN, LanguageType::English)};
    struct Case {
        const char* hidden;
        bool showHideList;
        std::vector<int> shown;
    };
    // Ids are matched as exact text between commas: \" 5\" with its space hides nothing, empty
    // parts are skipped and \"abc\" is ignored. A hidden id also wins over showHideList, so
    // \"abc,8\" with true still leaves out 8.
    const Case cases[] = {
        {"", false, {1, 5, 7, 10}},   {"", true, {1, 5, 7, 8, 10}}, {"5,7", false, {1, 10}},
        {" 5", false, {1, 5, 7, 10}}, {",,5,", false, {1, 7, 10}},  {"abc,8", true, {1, 5, 7, 10}},
    };
    for (const Case& c : cases) {
        LoginDataModule::hidenLevIds = c.hidden;
        EXPECT_EQ(LoginDataModule::GetLevelNumbersByCondition(c.showHideList), c.shown)
            << "\"" << c.hidden << "\" " << c.showHideList;
    }
}

TEST_F(LoginDataModuleTest, TheHiddenIdsComeFromTheRemoteText) {
    platform::Desktop::SetRemoteValue(3, "game_cloud_level", "key_hiden_level_ids", std::string("2,4"));
    LoginDataModule::Get_Cloud_Hiden_LevelIds();
    EXPECT_EQ(LoginDataModule::hidenLevIds, "2,4");
    EXPECT_EQ(LoginDataModule::GetLevelNumbersByCondition(false), (std::vector<int>{1, 3, 5, 6, 7, 8}));
}

TEST_F(LoginDataModuleTest, EveryStartFlagsTheBuiltInLevelsAgain) {
    // Clears the flags already stored, so that the ones found below can only come from the module
    // constructed next.
    engine::PlayerPrefs::DeleteAll();
    EXPECT_FALSE(LoginDataModule::GetIsPerfectForLevelNumber(2));
    LoginDataModule module;
    for (int level : {1, 2, 3}) EXPECT_TRUE(LoginDataModule::GetIsPerfectForLevelNumber(level)) << level;
    EXPECT_FALSE(LoginDataModule::GetIsPerfectForLevelNumber(4));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsPerfectForLevel3", 0), 1);
    EXPECT_TRUE(LoginDataModule::IsBuildLevel(3));
    EXPECT_FALSE(LoginDataModule::IsBuildLevel(4));
    EXPECT_FALSE(LoginDataModule::IsBuildLevel(200));
}

TEST_F(LoginDataModuleTest, TheRewardStatusFollowsEvents92And93EvenWithTheMenuClosed) {
    using Status = game::LeaderboardDataManager::LeaderboardRewardStatue;
    EXPECT_EQ(data->state, 3);
    auto& bus = test::Recorder::Bus();
    // The reward event carries the new status as its payload, while the later one for a collected
    // reward needs none. No view is opened, so the module itself must be listening.
    bus.DispatchEvent(game::EventObject(game::LocalMessageType::CC_REFRESH_LOGO_REWARD, Status::Time_Reward));
    EXPECT_EQ(data->state, 1);
    bus.DispatchEvent(game::EventObject(game::LocalMessageType::CC_LEADERBOARD_REWARD_GET));
    EXPECT_EQ(data->state, 2);
}

TEST_F(LoginDataModuleTest, TheRecommendationsKeepWhatWasReadBeforeABrokenElement) {
    // The fourth element has no url and ends the reading. The three before it stay, including the
    // repeated id 4, and the valid fifth is never reached.
    Recommend(R"({"recommendList":[
        {"id":4,"text":"first","url":"https://a.example/v","type":2,"color":{"r":255,"g":0,"b":51,"a":255}},
        {"id":5,"text":"","url":"","type":1,"color":{}},
        {"id":4,"text":"second","url":"https://b.example/v","type":1},
        {"id":6,"text":"no url","type":1},
        {"id":7,"text":"after","url":"","type":1}]})");
    LoginDataModule::UpdateYouTubeRecommendList();
    ASSERT_EQ(LoginDataModule::youTubeRecommendList.size(), 3u);
    const game::YouTubeRecommendItem* item = nullptr;
    ASSERT_TRUE(LoginDataModule::IfRecommendYouTubeInfo(4, item));
    // With two entries for id 4 the lookup gives the earlier one.
    EXPECT_EQ(item->text, "first");
    EXPECT_EQ(item->type, 2);
    EXPECT_TRUE(item->ifSetColor);
    // Colour parts are scaled from 0–255 to 0–1: 51 / 255 = 0.2.
    EXPECT_FLOAT_EQ(item->fontColor.b, 0.2f);
    ASSERT_TRUE(LoginDataModule::IfRecommendYouTubeInfo(5, item));
    // An empty colour object counts as no colour, and the text falls back to white.
    EXPECT_FALSE(item->ifSetColor);
    EXPECT_EQ(item->fontColor, engine::Color::white());
    EXPECT_FALSE(LoginDataModule::IfRecommendYouTubeInfo(7, item));
    // The pointer still held item 5 from the lookup before, so a miss must clear it rather than
    // leave it alone.
    EXPECT_EQ(item, nullptr);

    // A number no int holds is a broken element too.
    Recommend(R"({"recommendList":[{"id":4,"text":"a","url":"","type":1},
        {"id":9e66,"text":"b","url":"","type":1},{"id":8,"text":"c","url":"","type":1}]})");
    LoginDataModule::UpdateYouTubeRecommendList();
    // One entry, not four: each update rebuilds the list instead of adding to it.
    EXPECT_EQ(LoginDataModule::youTubeRecommendList.size(), 1u);

    // When the whole text is unusable the list ends up empty; the entry left from the update above
    // must not survive.
    for (const char* broken : {"not json", R"({"other":[]})", ""}) {
        Recommend(broken);
        LoginDataModule::UpdateYouTubeRecommendList();
        EXPECT_TRUE(LoginDataModule::youTubeRecommendList.empty()) << broken;
    }
}

}  // namespace
