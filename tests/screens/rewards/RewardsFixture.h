#pragma once
// The start-up pop-ups and the offers around a run as the game runs them:
// the adverts, purchases and analytics of the monetisation fixture, the
// rewards' data modules registered and installed, their screens built from
// the game's templates, the player not new, the clock fixed at a local
// time, and one text, item and level-attribute table for the whole program
// (the config registry reads each table once per process).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/ApplicationInfo.h"
#include "framework/CoroutineManager.h"
#include "framework/DateTime.h"
#include "persistence/EncodeConfig.h"
#include "platform/Desktop.h"
#include "screens/menu/LoginViewModule.h"
#include "screens/rewards/Install.h"
#include "state/GameManagerShared.h"
#include "state/LevelCatalogueData.h"
#include "state/LoginViewModuleShared.h"
#include "state/PropUtil.h"
#include "tests/services/monetisation/MonetisationFixture.h"
#include "tests/support/Hooks.h"

namespace test {

class RewardsFixture : public MonetisationFixture {
protected:
    test::HookReset hookReset;
    // Level 12 is the first level (row 1, difficulty 1); level 30 sits on
    // card 4, an easy row; level 31 on card 5, a hard one.
    static constexpr int kFirstLevel = 12;
    static constexpr int kEasyLevel = 30, kEasyCard = 4;
    static constexpr int kHardLevel = 31, kHardCard = 5;

    void SetUp() override {
        MonetisationFixture::SetUp();
        std::vector<game::Language_languagetable> texts = TextRows();
        for (int id : {149, 260, 261, 262, 263, 264, 270, 284, 459, 460, 463, 520, 521, 522}) {
            game::Language_languagetable text;
            text.id = id;
            text.chinesesimplified = "t" + std::to_string(id);
            texts.push_back(text);
        }
        PutRows(texts);
        auto items = ItemRows();
        items.push_back(ItemRow(5, "prop_fuhuo", 0));
        PutRows(items);
        std::vector<game::Levels_LevelAttribute> levels;
        auto level = [&levels](int id, int number, int difficulty) {
            game::Levels_LevelAttribute row;
            row.id = id;
            row.level = number;
            row.LevelDifficulty = difficulty;
            levels.push_back(row);
        };
        level(1, kFirstLevel, 1);
        level(kEasyCard, 40, 1);
        level(kHardCard, 41, 3);
        PutRows(levels);
        game::CoroutineManager::DestroyAllCoroutine();
        newUser = false;
        game::LoginViewModule::answers.IsNewUserSource = [this] { return newUser; };
        game::shared::LoginViewModule::answers.IndexByLevelNumberSource = [](int number) {
            return number == kEasyLevel ? kEasyCard : number == kHardLevel ? kHardCard : 0;
        };
        FixNow(2026, 5, 10, 12, 0);
        NoVideo();
        game::shared::GameManager::SetWorldNum(kEasyLevel);
        game::InstallScreensRewards();
    }
    void TearDown() override {
        game::CoroutineManager::DestroyAllCoroutine();
        views.Clear();
        game::shared::GameManager::worldNumStored.reset();
        game::SystemClock::SetFixedNowForTests(std::nullopt);
        MonetisationFixture::TearDown();
    }

    // Local time; the zone is UTC.
    static void FixNow(int year, int month, int day, int hour, int minute, int second = 0) {
        game::SystemClock::SetFixedNowForTests(
            *game::DateTime::FromParts(year, month, day, hour, minute, second));
    }
    static void NoVideo() {
        platform::Desktop::SetSetting("ads.mode", "scripted");
        platform::Desktop::SetAnswer("Ads", "isRewardVideoReady", {.returns = false});
        game::ADUtils::ResetForTests();
    }
    // A video is ready; "grant" pays it inside the request.
    static void Video(bool grant = true) {
        platform::Desktop::SetSetting("ads.mode", grant ? "grant" : "scripted");
        platform::Desktop::SetAnswer("Ads", "isRewardVideoReady", {.returns = true});
        game::ADUtils::ResetForTests();
    }
    static void Offline() {
        engine::Application::SetInternetReachability(engine::Reachability::NotReachable);
    }
    static void Remote(const std::string& key, const std::string& value) {
        platform::Desktop::SetRemoteValue(3, "game_cloud_setting", key, value);
    }
    template <class T>
    std::shared_ptr<T> AddModule() {
        auto module = std::make_shared<T>();
        game::Singleton<game::DataModuleManager>::GetSingleton().RegisterDataModule(module);
        return module;
    }
    template <class T>
    std::shared_ptr<T> AddScreen() {
        auto screen = std::make_shared<T>();
        views.RegisterViewModule(screen);
        return screen;
    }
    bool IsOpen(const std::string& name) const { return views.IsOpened(name); }
    // The analytics rows of one table, without the table's name.
    static std::vector<std::string> RowsOf(std::string_view table) {
        std::vector<std::string> found;
        const std::string prefix = std::string(table) + " ";
        for (const auto& row : Rows())
            if (row.starts_with(prefix)) found.push_back(row.substr(prefix.size()));
        return found;
    }
    static int ImageRequests() {
        int count = 0;
        for (const auto& call : CallsOf("Ads"))
            if (call.starts_with("showInsert")) ++count;
        return count;
    }
    static int Balls() { return game::PropUtil::getPropCount(game::PropUtil::ID_BALL); }
    static int Shields() { return game::PropUtil::getPropCount(game::PropUtil::ID_SHIELD); }
    static std::string Stored(game::EncodeConfig::Key key) {
        return game::EncodeConfig::GetConfigUnecode(key, "<none>");
    }

    bool newUser = false;
};

}  // namespace test
