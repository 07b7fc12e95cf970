/*
 * Checks how texts are found by id, how the first start picks a language, and how Localizer
 * translates terms. Table rows are written to a temporary folder and read back through
 * LanguageManager, while the language choice lives in PlayerPrefs under "Chosen Language". Because
 * preferences, the system language and the singletons outlive a single test, the fixture resets
 * them around each one.
 */
#include "ConfigTableFixture.h"
#include "config/LanguageDataModule.h"
#include "config/LanguageManager.h"
#include "config/Localizer.h"
#include "engine/io/ApplicationInfo.h"
#include "engine/io/PlayerPrefs.h"
#include "framework/Singleton.h"
#include "platform/Desktop.h"
#include "screen_registry/DataModuleManager.h"

using namespace game;

namespace {
class LanguageTest : public test::ConfigTableFixture {
protected:
    void SetUp() override {
        test::ConfigTableFixture::SetUp();
        // Preferences are wiped before Localizer is reset, so it cannot pick up a choice stored by
        // an earlier test.
        engine::PlayerPrefs::DeleteAll();
        Singleton<DataModuleManager>::GetSingleton().RegisterDataModule(module);
        Localizer::ResetForTests();
    }
    void TearDown() override {
        // The simulated system language is process-wide and would otherwise decide the first-login
        // choice of a later test.
        engine::Application::ClearSystemLanguage();
        engine::PlayerPrefs::DeleteAll();
        test::ConfigTableFixture::TearDown();
    }

    // Counts the events that follow a language choice.
    struct Listener : EventObserver {
        int refreshes = 0;
        // Counts whatever arrives without looking at the event; the subscription alone decides
        // which type is counted.
        void HandleEvent(const EventObject&) override { ++refreshes; }
    };

    std::shared_ptr<LanguageDataModule> module = std::make_shared<LanguageDataModule>();
    LanguageManager& manager = Singleton<LanguageManager>::GetSingleton();
};

// Fills just the id and the two text columns these tests read; the other columns keep their
// defaults.
Language_languagetable Row(int id, std::string chinese, std::string english) {
    Language_languagetable row;
    row.id = id;
    row.chinesesimplified = std::move(chinese);
    row.english = std::move(english);
    return row;
}
}  // namespace

TEST_F(LanguageTest, TextsByIdAreTheSimplifiedChineseCell) {
    PutRows(std::vector<Language_languagetable>{Row(1, "开始", "Start"), Row(59, "暂停", "Paused")});
    // Choosing French changes neither the text returned nor the reported current language, and
    // passing a language along with the id makes no difference either.
    module->SetCurrentLanguage(LanguageType::French);
    EXPECT_EQ(manager.GetInfoByID(1), "开始");
    EXPECT_EQ(manager.GetInfoByID(LanguageType::English, 59), manager.GetInfoByID(LanguageType::Korean, 59));
    EXPECT_EQ(manager.GetCurrentLanguage(), LanguageType::ChineseSimplified);
    try {
        manager.GetInfoByID(404);
        FAIL() << "a missing id must fail";
    } catch (const LanguageTextMissing& error) {
        // rfind with position 0 matches only at the start, so this fixes the message's beginning,
        // including language and id, and leaves the rest free.
        EXPECT_EQ(std::string(error.what())
                      .rfind("LanguageManager.GetInfoByID------>\n(ChineseSimplified,404)\n", 0),
                  0u);
    }
}

TEST_F(LanguageTest, AMissingTextCanFallBackWithALoggedError) {
    PutRows(std::vector<Language_languagetable>{Row(1, "开始", "Start")});
    test::OpenLog log;
    test::LogGate closed(false);  // a missing text is logged with the gate closed too
    EXPECT_EQ(manager.GetInfoByIDOr(1, "?", "tag: "), "开始");
    EXPECT_EQ(manager.GetInfoByIDOr(404, "?", "tag: "), "?");
    // The count covers both calls, so finding id 1 logged no such error.
    EXPECT_EQ(log.Errors("tag: LanguageManager.GetInfoByID"), 1);

    // The Cn lookups read a separate table, whose error names that table and the missing row.
    game::LanguageCn_languagetable cn;
    cn.id = 3;
    cn.chinesesimplified = "看视频";
    PutRows(std::vector<game::LanguageCn_languagetable>{cn});
    EXPECT_EQ(manager.GetCnInfoByIDOr(3, "?", "cn: "), "看视频");
    EXPECT_EQ(manager.GetCnInfoByIDOr(404, "?", "cn: "), "?");
    EXPECT_EQ(log.Errors("cn: no row 404 in LanguageCn_languagetable"), 1);
}

TEST_F(LanguageTest, LogogramsScanInFileOrder) {
    Language_logogramtable first, second;
    first.id = 1;
    first.typeid_ = 2;
    first.logogram = "zh_cn";
    second.id = 2;
    // Both rows share typeid_ 2, so the scan must stop at the first match: "zh_cn" wins because it
    // is written first.
    second.typeid_ = 2;
    second.logogram = "zh_other";
    PutRows(std::vector<Language_logogramtable>{first, second});
    EXPECT_EQ(manager.GetLogogram(), "zh_cn");
    // No row exists for Dutch: the logogram falls back to "en", the logo path to an empty string.
    EXPECT_EQ(manager.GetLogogram(LanguageType::Dutch), "en");
    EXPECT_EQ(manager.GetLogoPath(LanguageType::Dutch), "");
}

TEST_F(LanguageTest, FirstLoginChoosesOnceAndAnnounces) {
    Listener listener;
    Singleton<EventSystem>::GetSingleton().SubscribeEvent(
        LocalMessageType::CC_REFRESH_LOADWORLDSBYLEVELNUMBER, &listener);
    engine::Application::SetSystemLanguage(engine::SystemLanguage::Korean);
    manager.SetLanguageForFirstLogin();
    // The default of -9 shows up if nothing was stored, so a missing write cannot pass as a
    // language.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Chosen Language", -9), static_cast<int>(LanguageType::Korean));
    EXPECT_EQ(listener.refreshes, 1);
    // The stored choice now exists, so this call neither chooses nor announces again and the count
    // stays at 1.
    manager.SetLanguageForFirstLogin();  // second start: nothing
    EXPECT_EQ(listener.refreshes, 1);

    // Tests the mapping alone, without preferences or events. Plain Chinese and Unknown both map
    // to English, while ChineseTraditional keeps its own language.
    struct Case {
        engine::SystemLanguage system;
        LanguageType expected;
    } cases[] = {{engine::SystemLanguage::Chinese, LanguageType::English},
                 {engine::SystemLanguage::ChineseTraditional, LanguageType::ChineseTraditional},
                 {engine::SystemLanguage::Unknown, LanguageType::English},
                 {engine::SystemLanguage::French, LanguageType::French}};
    for (auto c : cases)
        EXPECT_EQ(LanguageManager::FirstLoginLanguage(static_cast<int>(c.system)), c.expected);
}

TEST_F(LanguageTest, TapTapChannelForcesSimplifiedChinese) {
    // The simulated channel answer outranks the system language: Korean, which is stored in the
    // previous test, gives way to simplified Chinese.
    platform::Desktop::SetAnswer("Publisher", "IsTapTapChannel", platform::Answer{.returns = true});
    engine::Application::SetSystemLanguage(engine::SystemLanguage::Korean);
    manager.SetLanguageForFirstLogin();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Chosen Language", -9),
              static_cast<int>(LanguageType::ChineseSimplified));
    // TearDown does not undo the simulated answer, so the test does it itself.
    platform::Desktop::Reset();
}

TEST_F(LanguageTest, TermTableFollowsTheStoredChoice) {
    EXPECT_EQ(Localizer::GetTermCapitalized("Paused"), "PAUSED");
    engine::PlayerPrefs::SetInt("Chosen Language", 5);
    // Localizer must be reset after the preference is written for the new choice to take effect.
    Localizer::ResetForTests();
    EXPECT_EQ(Localizer::GetTerm("paused"), "Tenir");
    EXPECT_EQ(Localizer::GetTerm("Upgrade"), "D'accord");
    EXPECT_EQ(Localizer::GetTerm("Everyplay"), "Everyplay");
    // Capturing starts here so that the single entry belongs to the unknown term, which comes back
    // unchanged.
    engine::test::LogCapture log;
    EXPECT_EQ(Localizer::GetTerm("暂停"), "暂停");
    EXPECT_EQ(log.entries().size(), 1u);
    engine::PlayerPrefs::SetInt("Chosen Language", 9);
    Localizer::ResetForTests();
    EXPECT_EQ(Localizer::GetTermCapitalized("Paused"), "ПАУЗА");
    // SetLanguageTo acts on the running Localizer without a reset; one step on from 11 arrives at
    // English.
    Localizer::SetLanguageTo(11);
    Localizer::NextLanguage();
    EXPECT_EQ(Localizer::GetCurrentLanguageEnum(), Localizer::Language::English);
}
