/*
 * Tests the language screen: where its items stand and how they are coloured, what a tap sends
 * out, and how repeated taps on one item open another screen. Taps go through the listener on an
 * item's background sprite, and their effects are read from an event observer, the log of SDK
 * calls and the view manager. The tap counts belong to the single items and last only as long as
 * the screen stays open.
 */
#include <gtest/gtest.h>

#include "ShellScreensFixture.h"
#include "config/LanguageType.h"
#include "tests/screen_registry/ScreenFixture.h"

namespace {

using engine::Vector3;
using game::LanguageType;
using game::ViewsName;

class LanguageScreenTest : public test::ShellScreensFixture {
protected:
    void SetUp() override {
        ShellScreensFixture::SetUp();
        // A fake takes the place of the redeem screen, so a test can see that it was opened
        // without building it.
        views.RegisterViewModule(redeem);
        bus().SubscribeEvent(game::LocalMessageType::CC_REFRESH_LANGUAGE, &announced);
    }
    void TearDown() override {
        // The bus outlives the test and was given the address of a member, so the observer must be
        // removed before the fixture goes.
        bus().UnSubscribeEvent(game::LocalMessageType::CC_REFRESH_LANGUAGE, &announced);
        ShellScreensFixture::TearDown();
    }
    static game::EventSystem& bus() { return game::Singleton<game::EventSystem>::GetSingleton(); }

    struct Announced : game::EventObserver {
        std::vector<LanguageType> languages;
        void HandleEvent(const game::EventObject& event) override {
            if (const auto* language = event.GetPayload<LanguageType>()) languages.push_back(*language);
        }
    };
    // Closing the screen empties languageDic, and at() then throws, so a tap needs the screen to
    // be open.
    void Tap(int id) { ui::Listener::Get(language->languageDic.at(id)->bgSprite->gameObject())->onClick(); }
    int SdkLanguageCalls() const {
        int count = 0;
        for (const auto& call : test::CallLog()) count += call.find("setLanguage") != std::string::npos;
        return count;
    }

    std::shared_ptr<test::FakeView> redeem = std::make_shared<test::FakeView>("RedeemViewModule");
    Announced announced;
};

TEST_F(LanguageScreenTest, ItemsFormTwoColumnsWithTheHighlightOnTheCurrentLanguage) {
    // Never opened: the language event finds nothing to refresh.
    bus().DispatchEvent(
        game::EventObject(game::LocalMessageType::CC_REFRESH_LANGUAGE, LanguageType::English));
    // Drops the language event sent just above, so that the later comparison sees the taps alone.
    announced.languages.clear();
    views.OpenView(ViewsName::SelectLanguageViewModule);
    ASSERT_EQ(language->languageDic.size(), 5u);
    // Columns are 292 apart and rows 137, filled from left to right: id 4 has index 3, which is
    // the second column of the second row, at (292, -137).
    const Vector3 places[] = {{0, 0, 0}, {292, 0, 0}, {0, -137, 0}, {292, -137, 0}, {0, -274, 0}};
    for (int id = 1; id <= 5; ++id) {
        const auto& item = language->languageDic.at(id);
        EXPECT_EQ(item->transform()->localPosition(), places[id - 1]) << id;
        EXPECT_EQ(item->languageLabel->text(), item->m_data.languageName);
        const auto expected =
            id == 3 ? engine::Color32(138, 191, 221, 205) : engine::Color32(170, 201, 233, 243);
        EXPECT_EQ(engine::Color32(item->bgSprite->color), expected) << id;
    }
    EXPECT_EQ(language->TitleLabel->text(), "t1");

    // A tap announces its language; the texts stay the simplified-Chinese
    // ones, so the highlight stays where it was.
    Tap(1);
    EXPECT_EQ(announced.languages, (std::vector<LanguageType>{LanguageType::English}));
    EXPECT_EQ(engine::Color32(language->languageDic.at(3)->bgSprite->color),
              engine::Color32(138, 191, 221, 205));
}

TEST_F(LanguageScreenTest, TheFifthTapOnOneItemOpensTheRedeemScreen) {
    views.OpenView(ViewsName::SelectLanguageViewModule);
    for (int tap = 0; tap < 4; ++tap) Tap(5);
    // This is the fifth tap in all but the first on item 4, so a count shared between the items
    // would open the screen here.
    Tap(4);
    EXPECT_FALSE(views.IsOpened("RedeemViewModule")) << "four on one item and one on another";
    Tap(5);
    EXPECT_TRUE(views.IsOpened("RedeemViewModule"));
    // Opening the redeem screen sets the item's count back to zero.
    EXPECT_EQ(language->languageDic.at(5)->mRedeemClick, 0);
    // Four taps, one on the other item and the last one make six, so the tap that opens the redeem
    // screen announces its language too.
    EXPECT_EQ(announced.languages.size(), 6u);
    EXPECT_EQ(announced.languages.back(), LanguageType::Japanese);
    EXPECT_EQ(SdkLanguageCalls(), 6);
    views.CloseView("RedeemViewModule");

    // The counts start again with every opening.
    for (int tap = 0; tap < 4; ++tap) Tap(2);
    language->OnClickCloseButton();
    EXPECT_FALSE(views.IsOpened(ViewsName::SelectLanguageViewModule));
    EXPECT_FALSE(language->m_gameObject);
    EXPECT_TRUE(language->languageDic.empty());
    views.OpenView(ViewsName::SelectLanguageViewModule);
    Tap(2);
    EXPECT_FALSE(views.IsOpened("RedeemViewModule"));
}

}  // namespace
