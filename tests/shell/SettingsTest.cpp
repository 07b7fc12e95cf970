/*
 * Checks the settings screen: where its rows stand, what their labels say, and what a tap on each
 * stores, opens or reports. Values and bridge answers are set before the screen opens, then the
 * click handlers are called directly and the labels, stores and recorded calls are compared. The
 * music player is replaced by a recording one through its static instance, which has to be emptied
 * again after the test.
 */
#include <gtest/gtest.h>

#include "ShellScreensFixture.h"
#include "engine/core/Log.h"
#include "engine/io/ApplicationInfo.h"
#include "persistence/UserSettings.h"
#include "run/MusicPlayer.h"
#include "services/online/DeviceSensitiveUtil.h"
#include "services/online/DeviceVisualUtil.h"
#include "tests/screen_registry/ScreenFixture.h"

namespace {

using engine::Vector3;
using game::SettingViewModule;
using game::ViewsName;

// Records what the settings ask of the music player.
class RecordingMusic : public game::MusicPlayer {
public:
    std::vector<int> menuTracks;
    std::vector<bool> mutes;
    // Holds the flag of the latest call only, unlike the two lists, which keep every call in
    // order.
    bool goHeavy = false;
    // The second argument is left out of the record, so no test here can check it.
    void PlaySceneMenuMusic(int trackNumber, float, bool isGoheavy) override {
        menuTracks.push_back(trackNumber);
        goHeavy = isGoheavy;
    }
    void setMute(bool isMute) override { mutes.push_back(isMute); }
};

// The player instance is static and outlives a test. TearDown empties it so that the next test
// does not start with the player of this one.
class SettingsTest : public test::ShellScreensFixture {
protected:
    void TearDown() override {
        game::MusicPlayer::mInstance = {};
        ShellScreensFixture::TearDown();
    }
    void Open() { views.OpenView(ViewsName::SettingsViewModule); }
    static float Y(const engine::Ref<engine::GameObject>& row) { return row->transform()->localPosition().y; }
    static bool Shown(const engine::Ref<engine::GameObject>& row) { return row->activeSelf(); }
};

TEST_F(SettingsTest, RowsArePlacedByChannel) {
    struct Case {
        bool tapTap, aliplay;
        bool feedback;
        // The names differ from the rows they are checked against: feedback goes with
        // ResumeBuyObject, version with LanguageObject, policy with RedeemCodeObject and terms
        // with m_servicePsObject.
        float version, quality, policy, terms;
        Vector3 all;
    } cases[] = {
        {false, false, true, -620, -760, -900, -1040, {0, 540, 0}},
        {false, true, false, -480, -620, -760, -900, {0, 540, 0}},
        {true, false, false, -620, -760, -900, -1040, {0, 600, 0}},
    };
    // Rows are 140 apart. In the aliplay case the hidden ResumeBuyObject gives up its place and
    // the four rows below move up, the first from -620 to -480. In the TapTap case it is hidden
    // too, but the rows keep their places and the whole panel stands at 600 instead of 540.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.tapTap) + std::to_string(c.aliplay));
        // Both answers are given anew in every case before opening, since an answer would
        // otherwise carry over from the case before.
        Answer("IsTapTapChannel", c.tapTap);
        Answer("isAliplay", c.aliplay);
        Open();
        const auto& s = *settings;
        EXPECT_EQ(Shown(s.ResumeBuyObject), c.feedback);
        EXPECT_EQ(Y(s.MusicObject), -200);
        EXPECT_EQ(Y(s.SoundObject), -340);
        EXPECT_EQ(Y(s.LanguageObject), c.version);
        EXPECT_EQ(Y(s.QualityObject), c.quality);
        EXPECT_EQ(Y(s.RedeemCodeObject), c.policy);
        EXPECT_EQ(Y(s.m_servicePsObject), c.terms);
        EXPECT_EQ(s.AllSettings->transform()->localPosition(), c.all);
        // The comparison on the left is itself a bool, so the Android picture is expected exactly
        // when the channel is not TapTap.
        EXPECT_EQ(s.LeaderboardIconSprite->spriteName == "setting_paihang_android", !c.tapTap);
        for (const auto& hidden :
             {s.NoticeObject, s.ResumeProgressObject, s.LeaderboardObject, s.AchievementsObject,
              s.m_adPsObject, s.FeedbackObject, s.FBObject, s.m_ClearDataObject, s.m_NotCollectDataObject})
            EXPECT_FALSE(Shown(hidden)) << hidden->name;
        EXPECT_TRUE(s.m_scrollView->disableDragIfFits);
        // Each case closes the screen, so that the next Open builds and places the rows afresh.
        views.CloseView(ViewsName::SettingsViewModule);
        EXPECT_FALSE(settings->m_root);
    }
}

TEST_F(SettingsTest, OpeningShowsEveryLabelFromItsStore) {
    // Sound is turned off while music stays on from the fixture, so the two rows have to show
    // opposite states: "t4" with the plain icon, "t7" with the one ending in _1.
    game::UserSettings::SetSoundTo(false);
    game::DeviceSensitiveUtil::SetDefaultSensitive(2);
    game::DeviceVisualUtil::SetDefaultVisual(0);
    Open();
    const auto& s = *settings;
    EXPECT_EQ(s.MusicLabel->text(), "t4");
    EXPECT_EQ(s.MusicIconSprite->spriteName, "shezhi01");
    EXPECT_EQ(s.SoundLabel->text(), "t7");
    EXPECT_EQ(s.SoundIconSprite->spriteName, "shezhi02_1");
    EXPECT_EQ(s.ResumeLabel->text(), "cn1");
    // rfind from position 0 tests only how the text begins; whatever follows "cn2" is left open.
    EXPECT_EQ(s.LanguageLabel->text().rfind("cn2", 0), 0u);
    EXPECT_EQ(s.RedeemCodeLabel->text(), "t227");
    EXPECT_EQ(s.m_servicePsLabel->text(), "用户协议");
    EXPECT_EQ(s.m_NotCollectDataLabel->text(), "t325");
    EXPECT_EQ(s.FacebookLabel->text(), "脸书");
    EXPECT_EQ(s.sensitiveLabel->text(), "t556");
    EXPECT_EQ(s.visualLabel->text(), "t561");
    // No quality is set in this test, so the label is compared with the text of whatever default
    // the device check gives.
    EXPECT_EQ(s.QualityLabel->text(),
              SettingViewModule::GetQualityString(game::DeviceQualityUtil::DefaultQuality()));

    // Values outside the three are an error and show nothing.
    engine::test::LogCapture log;
    // The log capture has to exist before these calls, because each reports its error while it
    // returns the empty text.
    EXPECT_EQ(SettingViewModule::GetQualityString(3), "");
    EXPECT_EQ(SettingViewModule::GetSensitiveString(-1), "");
    EXPECT_EQ(SettingViewModule::GetVisualString(7), "");
    EXPECT_TRUE(log.Contains("BC === Quality Enum Error."));
    EXPECT_TRUE(log.Contains("BC === Sensitive Enum Error."));
    EXPECT_TRUE(log.Contains("BC === Visual Enum Error."));
}

TEST_F(SettingsTest, TheCyclingRowsStoreAndNameTheirNextValue) {
    game::DeviceQualityUtil::SetDefaultQuality(0);
    game::DeviceSensitiveUtil::SetDefaultSensitive(0);
    game::DeviceVisualUtil::SetDefaultVisual(0);
    Open();
    std::vector<std::string> qualities, sensitivities, visuals;
    // Five taps go beyond one full round of three values, so the return to the start is covered
    // too.
    for (int tap = 0; tap < 5; ++tap) {
        settings->ClickQualityItem();
        qualities.push_back(settings->QualityLabel->text());
        settings->ClickSensitiveItem();
        sensitivities.push_back(settings->sensitiveLabel->text());
        settings->ClickVisualItem();
        visuals.push_back(settings->visualLabel->text());
    }
    // Quality does not wrap like the other two: it passes through "t188", the value 1, on every
    // other tap.
    EXPECT_EQ(qualities, (std::vector<std::string>{"t188", "t187", "t188", "t189", "t188"}));
    // From 0 the five taps give 1, 2, 0, 1, 2. The value 2 reads "t556" here and "t563" for the
    // visual row, and both are left stored.
    EXPECT_EQ(sensitivities, (std::vector<std::string>{"t557", "t556", "t558", "t557", "t556"}));
    EXPECT_EQ(visuals, (std::vector<std::string>{"t562", "t563", "t561", "t562", "t563"}));
    EXPECT_EQ(game::DeviceQualityUtil::DefaultQuality(), 1);
    // The getter is called DefaultQuality in these two classes as well, but it returns the
    // sensitivity and the visual value set above.
    EXPECT_EQ(game::DeviceSensitiveUtil::DefaultQuality(), 2);
    EXPECT_EQ(game::DeviceVisualUtil::DefaultQuality(), 2);
}

TEST_F(SettingsTest, MusicMutesAtOnceAndComesBackWithTheMenuTrack) {
    auto music = engine::GameObject::Create("MusicPlayer")->AddComponent<RecordingMusic>();
    // The recording player is put in place before the first tap, so the handlers reach it through
    // the static instance.
    game::MusicPlayer::mInstance = music;
    Open();
    settings->MusicBgSpriteOnClick();
    EXPECT_TRUE(game::UserSettings::IsMusicOff());
    EXPECT_EQ(music->mutes, (std::vector<bool>{true}));
    // Turning the music off only mutes. The menu track is asked for when the music is turned on
    // again, together with the unmute.
    EXPECT_TRUE(music->menuTracks.empty());
    EXPECT_EQ(settings->MusicLabel->text(), "t5");
    EXPECT_EQ(settings->MusicIconSprite->spriteName, "shezhi01_1");
    settings->MusicBgSpriteOnClick();
    EXPECT_EQ(music->mutes, (std::vector<bool>{true, false}));
    EXPECT_EQ(music->menuTracks, (std::vector<int>{94}));
    EXPECT_TRUE(music->goHeavy);
    EXPECT_EQ(settings->MusicLabel->text(), "t4");

    settings->SoundBgSpriteOnClick();
    EXPECT_TRUE(game::UserSettings::IsSoundOff());
    EXPECT_EQ(settings->SoundLabel->text(), "t7");
    // Destroys the object made by hand above; TearDown then empties the static instance that still
    // refers to it.
    engine::Destroy(music->gameObject());
}

TEST_F(SettingsTest, PagesAndDialogsOfTheOtherRows) {
    auto cloud = std::make_shared<test::FakeView>("ResumeProgressViewModule");
    views.RegisterViewModule(cloud);
    Open();
    // This first tap runs on the fixture's default answers, under which the page opens. It is
    // closed again so that the second tap can show that it stays closed.
    settings->ResumeProgressBgSpriteOnClick();
    EXPECT_TRUE(views.IsOpened(ViewsName::ResumeProgressViewModule));
    views.CloseView(ViewsName::ResumeProgressViewModule);
    // With its remote switch off the cloud progress answers with a dialog.
    Answer("getStringValue", std::string("0"));
    settings->ResumeProgressBgSpriteOnClick();
    EXPECT_TRUE(views.IsOpened(ViewsName::DialogYesViewModule));
    EXPECT_FALSE(views.IsOpened(ViewsName::ResumeProgressViewModule));
    EXPECT_EQ(dialogYes->m_message->text(), "t171");

    // Counted beforehand, so the check asks for exactly one more opened address, whatever the list
    // held.
    const auto opened = engine::Application::openedUrls().size();
    settings->OnClickClearData();
    ASSERT_EQ(engine::Application::openedUrls().size(), opened + 1);
    EXPECT_EQ(engine::Application::openedUrls().back(),
              "https://www.rollingbeat.example/optout?pkg=" + engine::Application::identifier());
    settings->OnClickServicePs();
    EXPECT_EQ(engine::Application::openedUrls().back(), "https://www.rollingbeat.example/terms");

    // Withdrawing the consent: the big two-button dialog; its no button tells
    // the publisher.
    platform::Desktop::ClearCalls();
    // The call log was emptied just before, because the comparison at the end takes the whole log
    // and not only its last entries.
    settings->OnClickNotCollectData();
    ASSERT_TRUE(views.IsOpened(ViewsName::DialogViewModule));
    EXPECT_EQ(dialog->message->text(), "t328");
    EXPECT_EQ(dialog->yesLabel->text(), "t79");
    EXPECT_EQ(dialog->noLabel->text(), "t30");
    EXPECT_EQ(dialog->message->height(), 430);
    tree.Frame();
    // The tap goes in by position instead of through a handler, so these numbers depend on where
    // the dialog places its no button.
    TapAt(-160, -220);
    EXPECT_FALSE(views.IsOpened(ViewsName::DialogViewModule));
    // The whole list is compared: the report comes first, the withdrawn consent second, and any
    // further call would fail the test.
    EXPECT_EQ(test::CallLog(),
              (std::vector<std::string>{
                  R"(Analytics.reportTabrel("orvanta_games_shopenter", "scenes=8&action=2&vipshow=0", True))",
                  "Consent.setGDPRAgreedAdStayInformed(False)"}));
}

// The third value is a quarter of the width and the fourth is 1.2 times that, cut to a whole
// number: 288 * 1.2 = 345.6 gives 345. The second is half the height. The first leaves a tenth of
// the third value, also cut, at the right: 720 - 180 - 18 = 522. For 1536 x 2048 the quarter is
// taken of 1152, nine sixteenths of the height, hence 288 and not 384.
TEST_F(SettingsTest, TheSmallVideoFitsTheScreen) {
    struct Case {
        int width, height;
        SettingViewModule::SmallVideoRect rect;
    } cases[] = {
        {720, 1280, {522, 640, 180, 216}},    {1080, 2400, {783, 1200, 270, 324}},
        {1082, 2400, {785, 1200, 270, 324}},  // 270.5 rounds to even
        {1086, 2400, {787, 1200, 272, 326}},  // 271.5 rounds to even
        {1536, 2048, {1220, 1024, 288, 345}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(SettingViewModule::SmallVideoRectFor(c.width, c.height), c.rect);
    }
}

}  // namespace
