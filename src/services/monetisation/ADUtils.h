#pragma once
// The advert facade: rewarded videos and image (interstitial) adverts by
// scene, through the current provider of QvAdManager, and the dispatch of a
// video's outcome to whatever pays its reward.
//
// A rewarded video is requested for one scene at a time. The request is kept
// pending until the advert side answers it (NativeUtils' OnADCallbackMessage,
// "scene|status"): only a success or failure for the pending scene counts,
// and it is taken off the pending request before anything is granted, so an
// answer for another scene, a second answer and an answer nobody asked for
// are logged and change nothing. The answer may come inside the request
// itself (a provider that reports the video finished at once); every screen
// therefore sets what its handler reads before it asks for the video.
//
// What a success pays depends on the scene: the run's lives, the in-run
// items, or the Ads_Call_Success of the screen or data module registered
// under the scene's name, open or not (IAdsReceiver.h). Image reports are
// never routed to a screen: only a video sets the pending scene.
//
// Everything runs on the main thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace game {

class ADUtils {
public:
    enum AD_TYPE : int32_t {
        TYPE_AD_VIDEO = 1,  // rewarded video
        TYPE_AD_IMAGE = 2,  // image (interstitial) advert
    };

    // The advert scenes. Numbers without a name (8, 14, 24) are requested by
    // number.
    enum AD_SENCE : int32_t {
        SENCE_RESLUT = 1,
        SENCE_FREE_SHIELD = 3,
        SENCE_GAME = 4,
        SENCE_UNLOCK = 5,
        SENCE_DOUBLE_PRIZE = 6,
        SCENCE_RESULT_SHIED = 7,
        SCENCE_RESULT_FUHUO_2 = 9,
        SENCE_RESLUT_BEFORE = 12,
        SCENCE_RESULT_SHIED_2 = 13,
        SCENCE_RESULT_WELFARE = 15,
        SCENE_START_WELFARE = 16,
        SCENE_RESULT_WELFARE_IMAGE = 17,
        SENCE_RESULT_HOT = 18,
        SENCE_RESULT_BEFORE_HOT = 20,
        SCENE_ROLE_FRAG = 22,
        SCENE_LEVEL_INFORMATION_FLOW = 23,
        SCENE_RECEIVE_LEVEL_FRAG = 25,
        SCENE_LOGO_VIEW = 26,
        SCENE_DAILY_REWARD_ADS = 29,
        SCENE_DAILY_REWARD_IMAGE = 30,
        SCENE_IP_LEVEL_IMAGE = 31,
        SENCE_SMALL_LEVEL = 32,
        SENCE_RESULT_SMALL_VIDEO = 33,
        SENCE_SETTING_SMALL_VIDEO = 34,
        SENCE_ADD_COLOURSBALL = 35,
        SENCE_ADD_COLOURSBALL_TIME = 36,
        SENCE_SELECTPROP_LEVITATE_1 = 37,
        SENCE_SELECTPROP_LEVITATE_2 = 38,
        SCENCE_SELECTPROP_SHIED_1 = 39,
        SCENCE_SELECTPROP_SHIED_2 = 40,
        SCENCE_GAME_FUGUO = 41,
        // The in-place continue video; its answer raises CC_SITU_AD_BLOCK.
        SCENCE_GAME_SITU = 42,
        SENCE_ADD_COLOURSBALL_FOUR = 43,
        SENCE_ADD_WEEK_COMPETITION = 44,
        SENCE_WEEK_RESURRECTION = 45,
    };

    // The scene of the rewarded video asked for last, -1 when none is
    // pending. It still names the scene while that video's outcome is being
    // dispatched (a handler may read it), and goes back to -1 afterwards
    // unless the handler asked for another video.
    static inline int m_RewardType = -1;

    // Rewarded videos run only on devices that can show them
    // (DeviceQualityChecker::CanShowVideoAdsOnDevice); this evaluates that
    // once. adCanShow evaluates it on its first call when nothing has.
    static void InitAllAd();
    // An advert of the type is ready; the scene does not matter. Images are
    // never ready while the debug switch DisableInterstitial acts.
    static bool adCanShow(int scene, int type);
    // Asks the provider to load an advert of the type.
    static void prepareAd(int type);
    // A video (type 1): the scene becomes the pending request, event 55
    // (CC_SHOW_NORMAL_DUN_AD) follows for the shield and game scenes, and the
    // provider plays it; its outcome may be dispatched before this returns.
    // An image (type 2): the provider shows one (none while
    // DisableInterstitial acts); no reward is pending for it.
    static void showAd(int scene, int type);
    // As showAd when an advert of the type can play, with the analytics code
    // of the requesting screen (the rows some scenes' successes report);
    // otherwise a toast for 2 s: text 359 offline, else 470.
    static void NewShowAd(int scene, int type, int analyticsScene);
    // The advert side's answer: "scene|started", "scene|success",
    // "scene|failure" (optionally "|source", a decimal code) or "scene|shown".
    // Every accepted answer but "started" raises event 111
    // (CC_START_PROP_TIME) after its dispatch.
    static void OnADCallbackMessage(std::string_view message);

    // ---- Interstitials on timing.
    // The routine the menu runs in slot WAIT_FOR_COUNT_DOWN_TIME_SCREEN_ADS:
    // every 5 s of real time, while no premium is held, it loads an image
    // once the interval since the last interstitial has passed, so one is
    // ready for the next result. It ends at once for premium.
    static engine::Routine CountDownScreenAds();
    // Shows a ready image unless premium is held, DisableInterstitial acts,
    // or too little time has passed since the last interstitial
    // (SecsFirstInterstitial in the first session, SecsSecondInterstitial
    // after); then the interstitial timer restarts. Without a ready image it
    // asks for one. The result screen learns whether one was shown
    // (mCanShowSmallVideo is its opposite). Returns whether one was shown.
    static bool TryShowTimeScreenAds();
    // The same, and only once the player has ended at least
    // kInterstitialPlayTimes runs ("result_play_times").
    static bool TryShowTimeAndPlayNumberAds();
    // Unless premium is held: the remote "key_cloud_image_abtest" (default
    // "1") picks the timed interstitial (1) or the timed-and-count one (2).
    static void CloudImageMethon();
    static constexpr int kInterstitialPlayTimes = 3;

    // ---- Hot videos: the result screen's top-of-screen video.
    // Today's count is below mHotVideoMaxPerDay (the count of another day
    // counts as 0).
    static bool CanShowHotVideoByCount();
    // A hot video is never offered.
    static bool CanShowHitTopRewardVideo(int scene);
    static void ShowHitTopRewardedVideo(int scene);
    // Counts one hot video today.
    static void AddHotVideoShowNum();
    static inline int mHotVideoMaxPerDay = 3;

    // ---- Native adverts: none ever loads.
    static void RequestNativeAd();
    static bool CanShowAdbLowNativeAd() { return false; }
    static bool CanShowAdbHighNativeAd() { return false; }
    static bool CanShowAdxHighNativeAd() { return false; }
    // Shows nothing; reports "scenes=7&action=2&level=199" to the result table.
    static void ShowNativeAd(engine::Ref<engine::GameObject> button, engine::Ref<ui::TextureWidget> texture,
                             engine::Ref<ui::Label> label, engine::Ref<ui::Label> explain);

    // ---- Small videos: never offered.
    static bool canShowResultSmallVideo(int /*scene*/, bool /*clicked*/) { return false; }
    static bool showResultSmallVideo(int /*left*/, int /*bottom*/, int /*width*/, int /*height*/,
                                     int /*scene*/) {
        return false;
    }
    static void hideResultSmallVideo() {}
    static bool canShowSettingSmallVideo(int /*scene*/, bool /*clicked*/) { return false; }
    static void showSettingSmallVideo(int /*leftMargin*/, int /*bottomMargin*/, int /*width*/, int /*height*/,
                                      int /*scene*/) {}
    static void hideSettingSmallVideo() {}

    // ---- What a video's success pays, in the libraries above this one. Each
    // is set when that library is installed; unset, the reward is logged as
    // lost and nothing else happens.
    // GameManager.RewardForVideo (scenes 1, 12, 18, 20).
    // Set by InstallRun().
    static inline std::function<void(bool rewardEarned)> RewardForVideoHandler;
    // Set all at once by InstallOutcome() (outcome/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        // PropLevitate.LevitateVideoCallback (37) and PropLevitate.AddLevitate (38).
        std::function<void(bool rewardEarned)> LevitateVideoCallbackHandler;
        std::function<void(int numToAdd)> AddLevitateHandler;
        // PropsShield.AddShield (39, 40).
        std::function<void(int numToAdd)> AddShieldHandler;
    };
    static inline Answers answers;
    // The main result screen's mCanShowSmallVideo, written by the
    // interstitial timing; unset, nothing is written.
    // Set by InstallScreensHud().
    static inline std::function<void(bool canShow)> ResultCanShowSmallVideoHandler;

    // Forgets the pending requests, the video switch and m_RewardType (tests).
    static void ResetForTests();

private:
    struct PendingVideo {
        int scene = 0;
        // The requesting screen's analytics code; -1 when none was given.
        int analyticsScene = -1;
    };
    static void RequestVideo(int scene, int analyticsScene);
    static void DispatchVideo(const PendingVideo& video, bool success, int source);
    static bool TryShowTimed(bool countPlays);

    static inline std::optional<PendingVideo> s_pendingVideo;
    static inline std::optional<int> s_pendingImage;
    static inline std::optional<bool> s_videoAllowed;
};

}  // namespace game
