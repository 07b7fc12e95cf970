#pragma once
// The shell's own screens over the shared ones of the view tests: the name
// dialog, the country picker, the settings and the language screen
// registered, the "Default" flag among the resources, and the tables they
// read. The config registry reads a table once per process, so every test of
// this program puts the same rows: "t<id>" texts, "cn<id>" Chinese texts,
// eleven countries (TW among them) and five languages. Every test starts from
// an empty store, the shipped bridge answers, music and sound on and the main
// menu opened, and leaves them so.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/io/PlayerPrefs.h"
#include "persistence/UserSettings.h"
#include "platform/Desktop.h"
#include "services/bridge/NativeUtils.h"
#include "services/online/DeviceQualityUtil.h"
#include "shell/DialogChangeNameViewModule.h"
#include "shell/DialogChoiceCountryViewModule.h"
#include "shell/SelectLanguageViewModule.h"
#include "shell/SettingViewModule.h"
#include "state/PropUtil.h"
#include "tests/dialogs/ViewsFixture.h"
#include "tests/platform/CallLog.h"

namespace test {

class ShellScreensFixture : public ViewsFixture {
protected:
    static inline const std::vector<std::string> kCountries = {"CN", "US", "JP", "TW", "FR", "DE",
                                                               "GB", "KR", "IT", "ES", "BR"};

    void SetUp() override {
        ViewsFixture::SetUp();
        std::filesystem::copy(std::filesystem::path(ROLLING_GENERATED_RESOURCES_DIR) / "Leaderboard",
                              folder / "Leaderboard", std::filesystem::copy_options::recursive);
        PutRows(TextRows());
        PutRows(CnRows());
        PutRows(CountryRows());
        PutRows(LanguageRows());
        Reset();
        views.RegisterViewModule(nameDialog);
        views.RegisterViewModule(picker);
        views.RegisterViewModule(settings);
        views.RegisterViewModule(language);
    }
    void TearDown() override {
        Reset();
        ViewsFixture::TearDown();
    }
    void Reset() {
        engine::PlayerPrefs::DeleteAll();
        platform::Desktop::Reset();
        game::NativeUtils::m_IsEnable = true;
        game::NativeUtils::ResetForTests();
        game::PropUtil::ResetForTests();
        game::DeviceQualityUtil::ResetForTests();
        game::UserSettings::SetMusicTo(true);
        game::UserSettings::SetSoundTo(true);
        // The one-button dialog stays open only once the main menu has opened.
        game::shared::LoginViewModule::mIsOpenLoginView = true;
    }

    // The phone's side answers (class Publisher).
    static void Answer(std::string_view method, platform::Value returns) {
        platform::Desktop::SetAnswer(platform::AndroidClass::Publisher, method,
                                     {.returns = std::move(returns)});
    }

    static std::vector<game::Language_languagetable> TextRows() {
        std::vector<game::Language_languagetable> rows;
        auto add = [&rows](int id) {
            game::Language_languagetable row;
            row.id = id;
            row.chinesesimplified = "t" + std::to_string(id);
            rows.push_back(row);
        };
        for (int id : kTextIds) add(id);
        for (int id : {1,   4,   5,   6,   7,   79,  95,  96,  117, 166, 171, 187, 188, 189, 193,
                       194, 195, 207, 227, 237, 324, 325, 328, 556, 557, 558, 561, 562, 563, 571})
            add(id);
        return rows;
    }
    static std::vector<game::LanguageCn_languagetable> CnRows() {
        std::vector<game::LanguageCn_languagetable> rows;
        for (int id : {1, 2}) {
            game::LanguageCn_languagetable row;
            row.id = id;
            row.chinesesimplified = "cn" + std::to_string(id);
            rows.push_back(row);
        }
        return rows;
    }
    static std::vector<game::CountryList_country> CountryRows() {
        std::vector<game::CountryList_country> rows;
        for (size_t i = 0; i < kCountries.size(); ++i) {
            game::CountryList_country row;
            row.id = static_cast<int>(i) + 1;
            row.code = kCountries[i];
            rows.push_back(row);
        }
        return rows;
    }
    // English, Spanish, simplified and traditional Chinese, Japanese: ids 1 to 5.
    static std::vector<game::Language_logogramtable> LanguageRows() {
        std::vector<game::Language_logogramtable> rows;
        const char* codes[] = {"en", "es", "zh-CN", "zh-TW", "ja"};
        for (int i = 0; i < 5; ++i) {
            game::Language_logogramtable row;
            row.id = i + 1;
            row.logogram = codes[i];
            row.languageName = std::string("name-") + codes[i];
            rows.push_back(row);
        }
        return rows;
    }

    std::shared_ptr<game::DialogChangeNameViewModule> nameDialog =
        std::make_shared<game::DialogChangeNameViewModule>();
    std::shared_ptr<game::DialogChoiceCountryViewModule> picker =
        std::make_shared<game::DialogChoiceCountryViewModule>();
    std::shared_ptr<game::SettingViewModule> settings = std::make_shared<game::SettingViewModule>();
    std::shared_ptr<game::SelectLanguageViewModule> language =
        std::make_shared<game::SelectLanguageViewModule>();
};

}  // namespace test
