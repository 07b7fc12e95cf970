/*
 * Runs the settings screen. OnCreate calls Bind, which finds the widgets by name and ties each
 * row's background to a handler, and then Arrange, which hides and places rows for the current
 * channel. OnOpen sizes the list, writes the captions and may put up the small video ad, which
 * lives outside the widget tree and has to be hidden separately. The handlers change a stored
 * setting and rewrite their own caption, or hand over to a web page, the SDK or another view.
 * OnClose destroys the root and empties the fields.
 */
#include "shell/SettingViewModule.h"

#include <optional>
#include <stdexcept>

#include "BuildSettings.h"
#include "ball/Ball.h"
#include "config/LanguageManager.h"
#include "dialogs/ViewTexts.h"
#include "dialogs/ViewToolsPopUps.h"
#include "engine/assets/Template.h"
#include "engine/core/Mathf.h"
#include "engine/core/Screen.h"
#include "engine/io/ApplicationInfo.h"
#include "engine/media/Camera.h"
#include "engine/ui/Button.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "framework/WikloMatchTool.h"
#include "persistence/UserSettings.h"
#include "repository/ResourcesManager.h"
#include "run/MusicPlayer.h"
#include "scenery/MidgroundManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewTools.h"
#include "screen_registry/ViewsName.h"
#include "services/bridge/CloudUtils.h"
#include "services/bridge/NativeUtils.h"
#include "services/bridge/PelGDPRUtils.h"
#include "services/bridge/TesselSDKScript.h"
#include "services/monetisation/ADUtils.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "services/online/DeviceQualityUtil.h"
#include "services/online/DeviceSensitiveUtil.h"
#include "services/online/DeviceVisualUtil.h"
#include "state/GameManagerShared.h"
#include "state/PropUtil.h"
#include "themes/MaterialManager.h"

namespace game {

namespace {

using engine::Vector3;

// The check and the showing of the ad must name the same scene, so both take it from here.
constexpr int kSmallVideoScene = ADUtils::SENCE_SETTING_SMALL_VIDEO;

// Fetches a text from the Chinese table whatever the current language is. The lookup can throw for
// an id it cannot serve; that is logged and becomes an empty caption, so one bad id does not stop
// OnLanguageChange halfway.
std::string CnText(int id) {
    try {
        return Singleton<LanguageManager>::GetSingleton().GetCnInfoByID(id);
    } catch (const std::exception& error) {
        Debuger::LogError(std::string("settings text: ") + error.what());
        return {};
    }
}

// This helper and the two below accept an empty reference. That lets Bind leave a field empty when
// the template lacks the widget, without a test at every use.
void SetText(const engine::Ref<ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) ViewTools::SetActive(object, shown);
}

// Moves a row within the list and sets its x to 0. It does not make the row visible, so a row
// hidden earlier stays hidden after being placed.
void Place(const engine::Ref<engine::GameObject>& object, float y) {
    if (object) object->transform()->SetLocalPosition(Vector3(0, y, 0));
}

// The name of a cycling value from its three text ids.
std::string NameOf(int value, const int (&ids)[3], const char* error) {
    // The value is used as an index into three ids, so anything outside 0 to 2 is stopped here. A
    // value of 3 logs the caller's message and gives an empty name, which blanks the caption.
    if (value < 0 || value > 2) {
        Debuger::LogError(error);
        return {};
    }
    return TextById(ids[value]);
}

void OpenPage(std::string_view address) {
    engine::Application::OpenURL(address);
}

}  // namespace

std::string SettingViewModule::GetName() {
    return ViewsName::SettingsViewModule;
}

void SettingViewModule::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_LANGUAGE, this);
}

void SettingViewModule::HandleEvent(const EventObject& event) {
    if (event.m_eventId == static_cast<int32_t>(LocalMessageType::CC_REFRESH_LANGUAGE)) OnLanguageChange();
}

engine::Ref<engine::GameObject> SettingViewModule::OnCreate() {
    auto source = ResourcesManager::Load<engine::Template>(kTemplatePath);
    if (!source) {
        Debuger::LogError("SettingViewModule: no template " + kTemplatePath);
        return {};
    }
    // Bind has to come before Arrange, which works on the fields that Bind fills; with the fields
    // still empty its calls would do nothing. The captions are left to OnOpen.
    m_root = engine::Instantiate(source);
    Bind();
    Arrange();
    return m_root;
}

// Fills the widget fields from one flat list of the root's objects. The strings are the object
// names inside the template, so renaming an object there empties the field here. A field added
// here also needs its line in ForgetWidgets.
void SettingViewModule::Bind() {
    const auto objects = ViewTools::CollectAllGameObjects(m_root);
    auto object = [&objects](std::string_view name) { return ViewTools::GetObjectOf(objects, name); };
    auto sprite = [&objects](std::string_view name) {
        return ViewTools::GetComponentOf<ui::Sprite>(objects, name);
    };
    auto label = [&objects](std::string_view name) {
        return ViewTools::GetComponentOf<ui::Label>(objects, name);
    };

    AllSettings = object("AllSettings");
    m_scrollView = ViewTools::GetComponentOf<ui::ScrollView>(objects, "Scroll View");

    MusicObject = object("MusicObject");
    MusicBgSprite = sprite("MusicBgSprite");
    MusicLabel = label("MusicLabel");
    MusicIconSprite = sprite("MusicIconSprite");
    SoundObject = object("SoundObject");
    SoundBgSprite = sprite("SoundBgSprite");
    SoundLabel = label("SoundLabel");
    SoundIconSprite = sprite("SoundIconSprite");
    NoticeObject = object("NoticeObject");
    NoticeBgSprite = sprite("NoticeBgSprite");
    NoticeLabel = label("NoticeLabel");
    NoticeIconSprite = sprite("NoticeIconSprite");
    ResumeBuyObject = object("ResumeBuyObject");
    ResumeBgSprite = sprite("ResumeBgSprite");
    ResumeLabel = label("ResumeLabel");
    ResumeIconSprite = sprite("ResumeIconSprite");
    ResumeProgressObject = object("ResumeProgressObject");
    ResumeProgressBgSprite = sprite("ResumeProgressBgSprite");
    ResumeProgressLabel = label("ResumeProgressLabel");
    ResumeProgressIconSprite = sprite("ResumeProgressIconSprite");
    ResumeProgressRedPointObject = object("ResumeProgressRedPoint");
    LanguageObject = object("LanguageObject");
    LanguageBgSprite = sprite("LanguageBgSprite");
    LanguageLabel = label("LanguageLabel");
    LanguageIconSprite = sprite("LanguageIconSprite");
    LeaderboardObject = object("LeaderboardObject");
    LeaderboardBgSprite = sprite("LeaderboardBgSprite");
    LeaderboardLabel = label("LeaderboardLabel");
    LeaderboardIconSprite = sprite("LeaderboardIconSprite");
    AchievementsObject = object("AchievementsObject");
    AchievementsBgSprite = sprite("AchievementsBgSprite");
    AchievementsLabel = label("AchievementssLabel");
    AchievementsIconSprite = sprite("AchievementsIconSprite");
    FBObject = object("FBObject");
    FBBgSprite = sprite("FBBgSprite");
    FacebookLabel = label("FBLabel");
    FBIconSprite = sprite("FBIconSprite");
    RedeemCodeObject = object("RedeemCode");
    RedeemCodeBgSprite = sprite("RedeemCodeBgSprite");
    RedeemCodeSprite = sprite("RedeemCodeIconSprite");
    RedeemCodeLabel = label("RedeemCodeLabel");
    m_adPsObject = object("AdPs");
    m_adPsBgSprite = sprite("AdPsBgSprite");
    m_adPsSprite = sprite("AdPsSprite");
    m_adPsLabel = label("AdPsLabel");
    m_servicePsObject = object("ServicePs");
    m_servicePsBgSprite = sprite("ServicePsBgSprite");
    m_servicePsSprite = sprite("ServicePsSprite");
    m_servicePsLabel = label("ServicePsLabel");
    m_ClearDataObject = object("ClearDataObj");
    m_ClearDataBgSprite = sprite("ClearDataBgSprite");
    m_ClearDataLabel = label("ClearDataLabel");
    m_NotCollectDataObject = object("NotCollectDataObj");
    m_NotCollectDataBgSprite = sprite("NotCollectDataBgSprite");
    m_NotCollectDataLabel = label("NotCollectDataLabel");
    FeedbackObject = object("Feedback");
    FeedbackBgSprite = sprite("FeedbackBgSprite");
    FeedbackLabel = label("FeedbackLabel");
    FeedbackSprite = sprite("FeedbackIconSprite");
    QualityObject = object("QualityObject");
    QualityBgSprite = sprite("QualityBgSprite");
    QualityLabel = label("QualityLabel");
    QualityIconSprite = sprite("QualityIconSprite");
    QualityRedPointObject = object("QualityRedPoint");
    sensitiveObject = object("SensitiveObject");
    sensitiveBgSprite = sprite("SensitiveBgSprite");
    sensitiveLabel = label("SensitiveLabel");
    visualObject = object("VisualObject");
    visualBgSprite = sprite("VisualBgSprite");
    visualLabel = label("VisualLabel");

    // A row's background takes its tap; a template without it has no tap.
    auto onTap = [this](const engine::Ref<ui::Sprite>& background, void (SettingViewModule::*handler)()) {
        if (background)
            ui::Listener::Get(background->gameObject())->onClick = [this, handler] { (this->*handler)(); };
    };
    // The fields are read at this moment, so these calls must follow the lookups above. Rows that
    // Arrange hides afterwards get their handler as well, and it works as soon as such a row is
    // shown.
    onTap(MusicBgSprite, &SettingViewModule::MusicBgSpriteOnClick);
    onTap(SoundBgSprite, &SettingViewModule::SoundBgSpriteOnClick);
    onTap(NoticeBgSprite, &SettingViewModule::NoticeBgSpriteOnClick);
    onTap(ResumeBgSprite, &SettingViewModule::ResumeBgSpriteOnClick);
    onTap(ResumeProgressBgSprite, &SettingViewModule::ResumeProgressBgSpriteOnClick);
    onTap(LanguageBgSprite, &SettingViewModule::LanguageBgSpriteOnClick);
    onTap(LeaderboardBgSprite, &SettingViewModule::clickLeaderboard);
    onTap(AchievementsBgSprite, &SettingViewModule::clickAchievements);
    onTap(FBBgSprite, &SettingViewModule::ClickFB);
    onTap(RedeemCodeBgSprite, &SettingViewModule::ClickRedeemCode);
    onTap(m_adPsBgSprite, &SettingViewModule::OnClickAdPs);
    onTap(m_servicePsBgSprite, &SettingViewModule::OnClickServicePs);
    onTap(m_ClearDataBgSprite, &SettingViewModule::OnClickClearData);
    onTap(m_NotCollectDataBgSprite, &SettingViewModule::OnClickNotCollectData);
    onTap(FeedbackBgSprite, &SettingViewModule::ClickFeedback);
    onTap(QualityBgSprite, &SettingViewModule::ClickQualityItem);
    onTap(sensitiveBgSprite, &SettingViewModule::ClickSensitiveItem);
    onTap(visualBgSprite, &SettingViewModule::ClickVisualItem);
}

// Decides which rows this build of the game shows and where they stand. Later calls override
// earlier ones, so the order of the blocks matters. Rows stand 140 units apart, counting down from
// -200. The sensitivity and visual rows are not moved here and keep the template's position.
void SettingViewModule::Arrange() {
    // The consent rows only where the consent rules apply.
    const auto native = NativeUtils::Instance();
    const auto consent =
        native ? native->gameObject()->GetComponent<PelGDPRUtils>() : engine::Ref<PelGDPRUtils>();
    // Without the native object or its consent component the answer is no, and both consent rows
    // are hidden.
    const bool enforced = consent && consent->checkIsGDPREnforcedCountry();
    Show(m_ClearDataObject, enforced);
    Show(m_NotCollectDataObject, enforced);
    Show(NoticeObject, false);

    // On the TapTap channel the whole list is shifted as one by moving its parent, and the consent
    // rows keep the places the template gave them. Elsewhere these two rows are put at -1680 and
    // -1820.
    if (NativeUtils::Call_bool("IsTapTapChannel")) {
        Show(ResumeBuyObject, false);
        if (AllSettings) AllSettings->transform()->SetLocalPosition(Vector3(0, 600, 0));
    } else {
        Place(m_ClearDataObject, -1680);
        Place(m_NotCollectDataObject, -1820);
        if (LeaderboardIconSprite) LeaderboardIconSprite->spriteName = "setting_paihang_android";
    }

    // These rows are bound and hooked up like the others but are not offered to the player.
    // Showing one again takes its removal from this list and a free place among the rows below.
    for (const auto& hidden : {ResumeProgressObject, LeaderboardObject, AchievementsObject, m_adPsObject,
                               FeedbackObject, FBObject})
        Show(hidden, false);
    if (m_scrollView) m_scrollView->disableDragIfFits = true;
    Place(MusicObject, -200);
    Place(SoundObject, -340);

    // With the resume row gone, the four rows after it each move up one step of 140, so the
    // language row stands at -480 instead of -620 and no gap is left.
    if (NativeUtils::Call_bool("isAliplay")) {
        Show(ResumeBuyObject, false);
        Place(LanguageObject, -480);
        Place(QualityObject, -620);
        Place(RedeemCodeObject, -760);
        Place(m_servicePsObject, -900);
    } else {
        Place(ResumeBuyObject, -480);
        Place(LanguageObject, -620);
        Place(QualityObject, -760);
        Place(RedeemCodeObject, -900);
        Place(m_servicePsObject, -1040);
    }
}

void SettingViewModule::OnOpen() {
    // The list runs from below the title bar to above the menu's tab bar.
    if (m_scrollView) WikloMatchTool::SetArrangement(m_scrollView, 0, 0, kListTopOffset, kListBottomOffset);
    OnLanguageChange();
    if (m_scrollView) m_scrollView->ResetPosition();
    // The ad is for players who hold no ID_INFINITE prop; one such prop is enough to keep it away.
    if (PropUtil::getPropCount(PropUtil::ID_INFINITE) <= 0) ShowSmallVideo();
}

// Works out the ad's place from the screen size alone. The side is 180 on a 720 by 1280 screen and
// follows whichever of the two scales is smaller, so it fits both narrow and wide screens. The
// height must be above zero, as it is a divisor.
SettingViewModule::SmallVideoRect SettingViewModule::SmallVideoRectFor(int screenWidth, int screenHeight) {
    const float ratio = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    // 0.5625 is 720 / 1280. A 1080 by 2400 screen has a ratio of 0.45 and goes by its width: 180 *
    // 1080 / 720 = 270. A 1536 by 2048 screen has 0.75 and goes by its height: 180 * 2048 / 1280 =
    // 288.
    const float side = ratio < 0.5625f ? 180.0f * static_cast<float>(screenWidth) / 720.0f
                                       : 180.0f * static_cast<float>(screenHeight) / 1280.0f;
    const int s = engine::Mathf::RoundToInt(side);
    // The ad keeps a tenth of its side free at the right edge and is a fifth taller than wide. For
    // 1080 by 2400 with s = 270 this gives 783, 1200, 270 and 324. The divisions drop fractions: s
    // = 288 leaves a margin of 28.
    return {screenWidth - s - s / 10, screenHeight / 2, s, s + s / 5};
}

void SettingViewModule::ShowSmallVideo() {
    // If the ad may not be shown now, one that is still up from before is taken down, so the
    // screen does not keep an old one.
    if (!ADUtils::canShowSettingSmallVideo(kSmallVideoScene, false)) {
        ADUtils::hideSettingSmallVideo();
        return;
    }
    const auto rect = SmallVideoRectFor(engine::Screen::width(), engine::Screen::height());
    ADUtils::showSettingSmallVideo(rect.left, rect.bottom, rect.width, rect.height, kSmallVideoScene);
}

void SettingViewModule::OnClose() {
    // The ad is not a child of m_root, so destroying the root would leave it on the screen. It is
    // hidden on each closing, whether or not this opening showed it.
    ADUtils::hideSettingSmallVideo();
    engine::Destroy(m_root);
    // Follows the destruction so that no field still points at a dead widget. The unused assets
    // are released last, once the fields no longer hold on to them.
    ForgetWidgets();
    ResourcesManager::Unload({kTemplatePath});
    ResourcesManager::UnloadUnusedAssets();
}

// The counterpart of Bind: each field filled there is emptied here. The object for this screen
// lives on after closing, and an empty m_root is how OnLanguageChange knows that a language event
// has nothing to repaint.
void SettingViewModule::ForgetWidgets() {
    m_root = {};
    AllSettings = {};
    m_scrollView = {};
    MusicObject = {};
    SoundObject = {};
    NoticeObject = {};
    ResumeBuyObject = {};
    ResumeProgressObject = {};
    ResumeProgressRedPointObject = {};
    LanguageObject = {};
    LeaderboardObject = {};
    AchievementsObject = {};
    FBObject = {};
    RedeemCodeObject = {};
    m_adPsObject = {};
    m_servicePsObject = {};
    m_ClearDataObject = {};
    m_NotCollectDataObject = {};
    FeedbackObject = {};
    QualityObject = {};
    QualityRedPointObject = {};
    sensitiveObject = {};
    visualObject = {};
    MusicBgSprite = {};
    SoundBgSprite = {};
    NoticeBgSprite = {};
    ResumeBgSprite = {};
    ResumeProgressBgSprite = {};
    LanguageBgSprite = {};
    LeaderboardBgSprite = {};
    AchievementsBgSprite = {};
    FBBgSprite = {};
    RedeemCodeBgSprite = {};
    m_adPsBgSprite = {};
    m_servicePsBgSprite = {};
    m_ClearDataBgSprite = {};
    m_NotCollectDataBgSprite = {};
    FeedbackBgSprite = {};
    QualityBgSprite = {};
    sensitiveBgSprite = {};
    visualBgSprite = {};
    MusicLabel = {};
    SoundLabel = {};
    NoticeLabel = {};
    ResumeLabel = {};
    ResumeProgressLabel = {};
    LanguageLabel = {};
    LeaderboardLabel = {};
    AchievementsLabel = {};
    FacebookLabel = {};
    RedeemCodeLabel = {};
    m_adPsLabel = {};
    m_servicePsLabel = {};
    m_ClearDataLabel = {};
    m_NotCollectDataLabel = {};
    FeedbackLabel = {};
    QualityLabel = {};
    sensitiveLabel = {};
    visualLabel = {};
    MusicIconSprite = {};
    SoundIconSprite = {};
    NoticeIconSprite = {};
    ResumeIconSprite = {};
    ResumeProgressIconSprite = {};
    LanguageIconSprite = {};
    LeaderboardIconSprite = {};
    AchievementsIconSprite = {};
    FBIconSprite = {};
    RedeemCodeSprite = {};
    m_adPsSprite = {};
    m_servicePsSprite = {};
    FeedbackSprite = {};
    QualityIconSprite = {};
}

void SettingViewModule::OnLanguageChange() {
    // The event can arrive while the screen is closed, when both fields are empty. An empty
    // MusicLabel with a root present means the template did not give the expected labels, and the
    // texts are skipped as a whole.
    if (!m_root || !MusicLabel) return;
    ShowMusicTxt();
    ShowSoundTxt();
    SetText(ResumeLabel, CnText(1));
    // This row serves as the update check, as its handler shows, so its caption is a Chinese text
    // followed by the version name. It does not follow the current language.
    SetText(LanguageLabel, CnText(2) + TesselSDKScript::GetVersionName());
    SetLabelText(ResumeProgressLabel, 166);
    SetLabelText(LeaderboardLabel, 95);
    SetLabelText(AchievementsLabel, 96);
    SetLabelText(RedeemCodeLabel, 227);
    SetLabelText(m_adPsLabel, 237);
    // A fixed caption: unlike its neighbours it stays the same in every language.
    SetText(m_servicePsLabel, "用户协议");
    SetLabelText(m_ClearDataLabel, 324);
    SetLabelText(m_NotCollectDataLabel, 325);
    SetLabelText(FeedbackLabel, 117);
    // The three cycling rows show the stored value at each opening, so a value changed elsewhere
    // since the last visit is picked up here.
    SetText(QualityLabel, GetQualityString(DeviceQualityUtil::DefaultQuality()));
    SetText(sensitiveLabel, GetSensitiveString(DeviceSensitiveUtil::DefaultQuality()));
    SetText(visualLabel, GetVisualString(DeviceVisualUtil::DefaultQuality()));
    const bool chinese =
        Singleton<LanguageManager>::GetSingleton().GetCurrentLanguage() == LanguageType::ChineseSimplified;
    SetText(FacebookLabel, chinese ? "脸书" : "Facebook");
}

// Reads the stored setting and does not take it as a parameter, so it must run after a toggle.
// When on it shows text 4 and the plain icon, when off text 5 and the icon whose name ends in _1.
void SettingViewModule::ShowMusicTxt() {
    const bool on = UserSettings::IsMusicOn();
    SetLabelText(MusicLabel, on ? 4 : 5);
    if (MusicIconSprite) MusicIconSprite->spriteName = on ? "shezhi01" : "shezhi01_1";
}

void SettingViewModule::ShowSoundTxt() {
    const bool on = UserSettings::IsSoundOn();
    SetLabelText(SoundLabel, on ? 6 : 7);
    if (SoundIconSprite) SoundIconSprite->spriteName = on ? "shezhi02" : "shezhi02_1";
}

std::string SettingViewModule::GetQualityString(int quality) {
    // The ids run downwards here: quality 0 is text 189, 1 is 188 and 2 is 187. The visual names
    // below run upwards, from 561 to 563, so the two tables cannot be swapped or computed from one
    // formula.
    static const int ids[3] = {189, 188, 187};
    return NameOf(quality, ids, "BC === Quality Enum Error.");
}

std::string SettingViewModule::GetSensitiveString(int sensitive) {
    static const int ids[3] = {558, 557, 556};
    return NameOf(sensitive, ids, "BC === Sensitive Enum Error.");
}

std::string SettingViewModule::GetVisualString(int visual) {
    static const int ids[3] = {561, 562, 563};
    return NameOf(visual, ids, "BC === Visual Enum Error.");
}

void SettingViewModule::MusicBgSpriteOnClick() {
    // The setting is flipped first and then read back, so the branches below act on the new state.
    // With no music player alive only the setting and the caption change.
    UserSettings::ToggleMusic();
    if (auto music = MusicPlayer::mInstance) {
        if (UserSettings::IsMusicOn()) {
            // The mute is lifted before the menu track is started. Switching off mutes the player
            // and does not stop it.
            music->setMute(false);
            music->PlaySceneMenuMusic(kMenuMusicTrack, 0, true);
        } else {
            music->setMute(true);
        }
    }
    ShowMusicTxt();
}

void SettingViewModule::SoundBgSpriteOnClick() {
    // Only the stored flag changes here; no sound player is told about it.
    UserSettings::ToggleSound();
    ShowSoundTxt();
}

// Despite the field names, a tap on this row opens the SDK's feedback.
void SettingViewModule::ResumeBgSpriteOnClick() {
    TesselSDKScript::OpenFeedback();
}

void SettingViewModule::LanguageBgSpriteOnClick() {
    // The ad is taken down before the update check starts. In this class only OnOpen puts it up
    // again, so it stays away for the rest of the visit.
    ADUtils::hideSettingSmallVideo();
    TesselSDKScript::CheckUpdate();
}

void SettingViewModule::ResumeProgressBgSpriteOnClick() {
    ADUtils::hideSettingSmallVideo();
    // The switch arrives as text, and only exactly "1" opens the resume view. Any other value, an
    // empty one included, leads to the notice with text 171.
    if (CloudUtils::Get_Cloud_Close_Rusume_Progress() == "1") {
        Views().OpenView(ViewsName::ResumeProgressViewModule);
        return;
    }
    ViewTools::ShowYesDialog(TextById(171), TextById(58), nullptr, false);
}

void SettingViewModule::ClickFB() {
    NativeUtils::Call("openFacebookMain", {std::string(BuildSettings::FAN_PAGE_URL)});
}

void SettingViewModule::ClickFeedback() {
    // The leaderboard id is sent before the feedback page is asked for.
    TesselSDKScript::SendLeaderboardID();
    NativeUtils::Call("openFeedback", {std::string(BuildSettings::FEEDBACK_PAGE_URL)});
}

void SettingViewModule::ClickRedeemCode() {
    // The redeem row leads to the policy page; it does not open the redeem-code view.
    OpenPage(BuildSettings::POLICY_PAGE_URL);
}

void SettingViewModule::OnClickAdPs() {
    OpenPage(BuildSettings::AD_CHOICES_URL);
}

void SettingViewModule::OnClickServicePs() {
    OpenPage(BuildSettings::TERMS_PAGE_URL);
}

void SettingViewModule::OnClickClearData() {
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_SHOPENTER, "scenes=97&action=2&vipshow=0", true);
    // The app's identifier is appended as the first query parameter, so the configured address
    // must not carry a query of its own. OpenPage takes a view of the joined string, which lives
    // only until this statement ends.
    OpenPage(std::string(BuildSettings::DATA_OPT_OUT_URL) + "?pkg=" + engine::Application::identifier());
}

// Asks before anything changes: the report and the withdrawn consent sit in one of the dialog's
// two callbacks, and the other is empty.
void SettingViewModule::OnClickNotCollectData() {
    ViewTools::ShowYesOrNoDialog(
        TextById(328), TextById(79), TextById(30), nullptr,
        [] {
            TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_SHOPENTER, "scenes=8&action=2&vipshow=0",
                                      true);
            // The callback captures nothing and looks the native object up when it runs, so it
            // does not depend on this screen still being open. Without the consent component only
            // the report is made.
            const auto native = NativeUtils::Instance();
            if (auto consent = native ? native->gameObject()->GetComponent<PelGDPRUtils>() : nullptr)
                consent->setGDPRAgreedAdStayInformed(false);
        },
        true, true);
}

// One tap moves to the next quality. The value is stored before ApplyQuality, which passes no
// value on to the objects it resets, and the caption is written from the same value.
void SettingViewModule::ClickQualityItem() {
    const int quality = DeviceQualityUtil::NextQuality();
    DeviceQualityUtil::SetDefaultQuality(quality);
    SetText(QualityLabel, GetQualityString(quality));
    ApplyQuality();
}

// Brings a running scene in line with the stored quality. Each part is optional: with no ball, no
// material manager or no camera that part is skipped, so this also works where no run is in
// progress.
void SettingViewModule::ApplyQuality() {
    if (auto ball = shared::GameManager::theBall.As<Ball>()) ball->ResetByQuality();
    if (auto materials = MaterialManager::m_materialManager) materials->ResetByQuality();
    // The old midground goes first and is rebuilt after it; the other way round the new one would
    // be cleared at once. It is rebuilt from one unit above the camera. Without a camera it stays
    // cleared here.
    MidgroundManager::TryClear();
    const auto manager = shared::GameManager::thisScript;
    if (manager && manager->m_mainCamera)
        MidgroundManager::ConfigureMidground(0, manager->m_mainCamera->transform()->position().y + 1);
}

void SettingViewModule::ClickSensitiveItem() {
    const int sensitive = DeviceSensitiveUtil::NextQuality();
    // checkLogic gets no argument, so the new value has to be stored before it is called. The
    // visual row below keeps the same order.
    DeviceSensitiveUtil::SetDefaultSensitive(sensitive);
    SetText(sensitiveLabel, GetSensitiveString(sensitive));
    DeviceSensitiveUtil::checkLogic();
}

// Same steps as the sensitivity row, with the visual setting's own store and names: next value,
// store, caption, then checkLogic.
void SettingViewModule::ClickVisualItem() {
    const int visual = DeviceVisualUtil::NextQuality();
    DeviceVisualUtil::SetDefaultVisual(visual);
    SetText(visualLabel, GetVisualString(visual));
    DeviceVisualUtil::checkLogic();
}

}  // namespace game
