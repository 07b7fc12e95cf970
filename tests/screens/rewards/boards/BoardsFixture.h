/*
 * Builds the world that the screen tests share: a temp folder as the player's data path, the
 * leaderboard resources, extra rows in the text, item and level tables, and the reward and lottery
 * data modules registered with the module manager. SetUp adds all this on top of the monetisation
 * fixture and installs the screens last; TearDown resets the static state and puts the data path
 * back before the base is torn down. Suites built on it call both and then register and open their
 * own screens. The static helpers store and read settings and turn a local date into the service's
 * milliseconds.
 */
#pragma once
// The rank-reward, board, share, redeem and lottery screens over the
// monetisation fixture: one item, text and level table for the whole
// program (the config registry reads each table once per process), the
// rewards' data modules registered and the library installed as the
// launcher does. Texts read "t<id>", except the formatted ones below.

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BuildPaths.h"
#include "engine/io/ApplicationInfo.h"
#include "framework/DateTimeTool.h"
#include "persistence/EncodeConfig.h"
#include "screens/rewards/Install.h"
#include "screens/rewards/LotteryDataModule.h"
#include "screens/rewards/RewardDataModule.h"
#include "services/bridge/LotteryExchange.h"
#include "services/online/LeaderboardDataManager.h"
#include "tests/services/monetisation/MonetisationFixture.h"
#include "tests/support/TempFolder.h"

namespace boards_test {

using Key = game::EncodeConfig::Key;

class BoardsFixture : public test::MonetisationFixture {
protected:
    void SetUp() override {
        MonetisationFixture::SetUp();
        // The data path is global to the process, so the value in force is kept here for TearDown
        // to put back.
        previousDevice = engine::Application::persistentDataPath();
        engine::Application::SetPersistentDataPath(device.str());
        // The copy has no overwrite option, so it throws if a file of the same name is already in
        // the target folder.
        std::filesystem::copy(std::filesystem::path(ROLLING_GENERATED_RESOURCES_DIR) / "Leaderboard",
                              folder / "Leaderboard", std::filesystem::copy_options::recursive);
        // Extends the base's rows instead of replacing them. Texts 46 and 58, which the tests also
        // read, are not in the two lists below.
        auto texts = TextRows();
        // The placeholders are filled by the screens: 439 with month 6 and day 15 reads "end
        // 6/15".
        for (auto [id, text] : std::vector<std::pair<int, const char*>>{{439, "end {0}/{1}"},
                                                                        {441, "deadline {0}/{1}"},
                                                                        {454, "bottom {0}/{1}"},
                                                                        {440, "{0} days"},
                                                                        {205, "rank {0}"}})
            texts.push_back(Text(id, text));
        for (int id : {118, 119, 120, 121, 122, 448, 452, 453, 262, 438,   450,   367,   230,
                       231, 232, 201, 191, 192, 200, 203, 204, 206, 10055, 10007, 10040, 10012})
            texts.push_back(Text(id, "t" + std::to_string(id)));
        PutRows(texts);
        auto items = ItemRows();
        for (auto [id, key] : std::vector<std::pair<int, const char*>>{{5, "prop_fuhuo"},
                                                                       {6, "prop_super_heart"},
                                                                       {106, "prop_role_106"},
                                                                       {111, "prop_role_111"},
                                                                       {1014, "prop_role_frag"}})
            items.push_back(ItemRow(id, key));
        PutRows(items);
        std::vector<game::Levels_levelTable> levels;
        // The tuple order is id, single_leaderboard, crowns, diamonds. Level 55 is the first row
        // with single_leaderboard 1, and the claim tests look for their flag under that number.
        for (auto [id, board, crowns, diamonds] : std::vector<std::tuple<int, int, int, int>>{
                 {55, 1, 3, 12}, {94, 0, 2, 8}, {7, 0, 0, 5}, {40, 1, 3, 10}, {12, 0, 2, 9}}) {
            game::Levels_levelTable row;
            row.id = id;
            row.single_leaderboard = board;
            row.crowns = crowns;
            row.diamonds = diamonds;
            levels.push_back(row);
        }
        PutRows(levels);
        auto& modules = game::Singleton<game::DataModuleManager>::GetSingleton();
        rewards = std::make_shared<game::RewardDataModule>();
        lottery = std::make_shared<game::LotteryDataModule>();
        modules.RegisterDataModule(rewards);
        modules.RegisterDataModule(lottery);
        game::InstallScreensRewards();
    }
    void TearDown() override {
        game::LotteryExchange::ResetForTests();
        game::LeaderboardDataManager::ResetForTests();
        engine::Application::SetPersistentDataPath(previousDevice);
        MonetisationFixture::TearDown();
    }

    // Fills just the simplified Chinese column, so the expected texts depend on the lookup reading
    // that column.
    static game::Language_languagetable Text(int id, const std::string& text) {
        game::Language_languagetable row;
        row.id = id;
        row.chinesesimplified = text;
        return row;
    }
    // The service's milliseconds that show as that local date.
    static int64_t Ms(int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
        // The result of FromParts is dereferenced without a check, so pass real calendar dates.
        // The default hour, noon, lies twelve hours from either end of the day.
        return game::DateTimeTool::GetGreenSpaneTotalMilliseconds(
            *game::DateTime::FromParts(year, month, day, hour, minute, second));
    }
    static void Store(Key key, const std::string& value) { game::EncodeConfig::SetConfigUnecode(key, value); }
    // Takes the key's name as text, not the enum, so that a level number can be appended to it. A
    // missing entry and an empty one both read as "".
    static std::string Stored(const std::string& key) {
        return game::EncodeConfig::GetConfigUnecode(key, "");
    }

    // The player's data folder of these tests (captures, flags).
    test::TempFolder device;
    std::string previousDevice;
    std::shared_ptr<game::RewardDataModule> rewards;
    std::shared_ptr<game::LotteryDataModule> lottery;
};

}  // namespace boards_test
