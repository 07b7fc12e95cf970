/*
 * Checks what the application reports about its surroundings: the language taken from a locale
 * name, which addresses are handed to the opener, and which folders are used. These settings are
 * global, so each test puts back what it set.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/io/ApplicationInfo.h"

using namespace engine;

namespace {

TEST(ApplicationInfoTest, LocalesMapToSystemLanguages) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    // The encoding after the dot and the modifier after the at sign do not matter, and a hyphen
    // separates as well as an underscore. For Chinese the region decides: CN is simplified, TW and
    // HK traditional, and no region gives the plain value.
    const Case cases[] = {
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
        {"en_US.UTF-8", SystemLanguage::English},
        {"C", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},
        {"de_DE@euro", SystemLanguage::German},
        {"ja_JP.eucJP", SystemLanguage::Japanese},
        {"pt-BR", SystemLanguage::Portuguese},
        {"xx_YY", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Application::LanguageFromLocale(c.locale), c.language) << '"' << c.locale << '"';

    Application::SetSystemLanguage(SystemLanguage::Korean);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Korean);
    // Takes the forced language away, so that it does not reach later tests.
    Application::ClearSystemLanguage();
}

TEST(ApplicationInfoTest, OnlyWebAddressesAreOpened) {
    std::vector<std::string> handed;
    // Records the addresses in place of opening them. It refers to a local, so it is taken out
    // again at the end.
    Application::SetUrlOpener([&](const std::string& url) { handed.push_back(url); });
    test::LogCapture log;
    for (const char* url : {"https://example.org/rate", "HTTP://example.org", "file:///etc/passwd",
                            "market://details?id=x", "javascript:alert(1)"})
        Application::OpenURL(url);
    // The scheme is matched without regard to case, and an accepted address is passed on as it was
    // written.
    EXPECT_EQ(handed, (std::vector<std::string>{"https://example.org/rate", "HTTP://example.org"}));
    EXPECT_EQ(log.Count(LogSeverity::Error, "only http and https"), 3);
    Application::SetUrlOpener({});
}

TEST(ApplicationInfoTest, FoldersFollowTheirSettings) {
    Application::SetPersistentDataPath("/tmp/somewhere");
    EXPECT_EQ(Application::persistentDataPath(), "/tmp/somewhere");
    // An empty path drops the override and brings back the default folder.
    Application::SetPersistentDataPath("");
    EXPECT_NE(Application::persistentDataPath().find("rollingbeat"), std::string::npos);

    // SetRoot replaces the whole list, so it is saved first and put back after the check.
    std::vector<std::string> roots = Resources::roots();
    Resources::SetRoot("/game/resources");
    EXPECT_EQ(Application::streamingAssetsPath(), "/game/resources/StreamingAssets");
    Resources::SetRoots(roots);
    EXPECT_EQ(Application::platform(), Platform::Desktop);
    EXPECT_FALSE(Application::isEditor());
    EXPECT_GT(Application::systemMemoryMB(), 0);
}

}  // namespace
