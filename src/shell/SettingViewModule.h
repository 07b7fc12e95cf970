#pragma once
// The settings tab of the main menu (registered as "SettingsViewModule"): a
// vertical scroll list of rows, each an icon, a label and a background that
// takes the tap. Rows switch music and sound, cycle the rendering quality,
// the steering sensitivity and the visual mode, open the publisher SDK's
// feedback page and update check and the product's web pages, and, where the
// consent rules apply, offer the data opt-out. The root is built from its
// template on opening and destroyed on closing; every value shown is read
// from its store at each opening.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "screen_registry/ViewModule.h"

namespace game {

class SettingViewModule : public ViewModule, public ILanguage {
public:
    static inline const std::string kTemplatePath = "Prefab/UI/SettingUI";
    static constexpr int kMenuMusicTrack = 94;
    // The list's distance in pixels from the screen's top (below the title
    // bar, 110 high) and bottom (above the menu's tab bar).
    static constexpr int kListTopOffset = 130;
    static constexpr int kListBottomOffset = 130;

    std::string GetName() override;
    // CC_REFRESH_LANGUAGE.
    void SubscribeEvents(EventSystem& eventSystem) override;
    void HandleEvent(const EventObject& event) override;
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    // Every label and icon; nothing while the root or the music label is gone.
    void OnLanguageChange() override;

    // ---- the taps, one per row ----
    void MusicBgSpriteOnClick();
    void SoundBgSpriteOnClick();
    void NoticeBgSpriteOnClick() {}
    void ResumeBgSpriteOnClick();
    void ResumeProgressBgSpriteOnClick();
    void LanguageBgSpriteOnClick();
    void clickLeaderboard() {}
    void clickAchievements() {}
    void ClickFB();
    void ClickRedeemCode();
    void OnClickAdPs();
    void OnClickServicePs();
    void OnClickClearData();
    void OnClickNotCollectData();
    void ClickFeedback();
    void ClickQualityItem();
    void ClickSensitiveItem();
    void ClickVisualItem();

    void ShowMusicTxt();
    void ShowSoundTxt();
    // The name of a value; an unknown one is logged and named "".
    static std::string GetQualityString(int quality);
    static std::string GetSensitiveString(int sensitive);
    static std::string GetVisualString(int visual);

    // The small video advert's size and margins for a screen: s = 180 per
    // 720 of width on screens narrower than 9:16, else 180 per 1280 of
    // height, rounded half to even.
    struct SmallVideoRect {
        int left, bottom, width, height;
        bool operator==(const SmallVideoRect&) const = default;
    };
    static SmallVideoRect SmallVideoRectFor(int screenWidth, int screenHeight);

    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::GameObject> AllSettings;
    engine::Ref<ui::ScrollView> m_scrollView;

    engine::Ref<engine::GameObject> MusicObject, SoundObject, NoticeObject, ResumeBuyObject,
        ResumeProgressObject, ResumeProgressRedPointObject, LanguageObject, LeaderboardObject,
        AchievementsObject, FBObject, RedeemCodeObject, m_adPsObject, m_servicePsObject, m_ClearDataObject,
        m_NotCollectDataObject, FeedbackObject, QualityObject, QualityRedPointObject, sensitiveObject,
        visualObject;
    engine::Ref<ui::Sprite> MusicBgSprite, SoundBgSprite, NoticeBgSprite, ResumeBgSprite,
        ResumeProgressBgSprite, LanguageBgSprite, LeaderboardBgSprite, AchievementsBgSprite, FBBgSprite,
        RedeemCodeBgSprite, m_adPsBgSprite, m_servicePsBgSprite, m_ClearDataBgSprite,
        m_NotCollectDataBgSprite, FeedbackBgSprite, QualityBgSprite, sensitiveBgSprite, visualBgSprite;
    engine::Ref<ui::Label> MusicLabel, SoundLabel, NoticeLabel, ResumeLabel, ResumeProgressLabel,
        LanguageLabel, LeaderboardLabel, AchievementsLabel, FacebookLabel, RedeemCodeLabel, m_adPsLabel,
        m_servicePsLabel, m_ClearDataLabel, m_NotCollectDataLabel, FeedbackLabel, QualityLabel,
        sensitiveLabel, visualLabel;
    engine::Ref<ui::Sprite> MusicIconSprite, SoundIconSprite, NoticeIconSprite, ResumeIconSprite,
        ResumeProgressIconSprite, LanguageIconSprite, LeaderboardIconSprite, AchievementsIconSprite,
        FBIconSprite, RedeemCodeSprite, m_adPsSprite, m_servicePsSprite, FeedbackSprite, QualityIconSprite;

private:
    void Bind();
    void ForgetWidgets();
    void Arrange();
    void ShowSmallVideo();
    // The quality's new look on the ball, the materials and the scenery.
    static void ApplyQuality();
};

}  // namespace game
