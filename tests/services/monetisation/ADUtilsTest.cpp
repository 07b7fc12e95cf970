/*
 * Runs the static advert functions of ADUtils against the desktop platform and checks what each
 * outcome sets off: calls on screens, handlers, events, analytics rows and log lines. A video
 * request leaves its scene number in ADUtils::m_RewardType, and an answer comes back through the
 * bridge object as text of the form "scene|status", with an optional code after it. An answer is
 * taken only while its scene is the pending one, and taking it puts m_RewardType back to -1. All
 * of this state is static, so the fixture resets it around each test, and tests that touch other
 * globals put those back themselves.
 */
#include "services/monetisation/ADUtils.h"

#include <gtest/gtest.h>

#include "MonetisationFixture.h"
#include "engine/core/Clock.h"
#include "framework/DateTime.h"
#include "framework/DebugConfig.h"
#include "screen_registry/DataModule.h"
#include "screen_registry/ViewsName.h"
#include "services/monetisation/LoadNativeAssets.h"
#include "state/GameManagerShared.h"
#include "tests/support/LogGate.h"

namespace {

using game::ADUtils;
using game::LocalMessageType;
using Type = game::LocalMessageType;

// Without a call to Script the platform is in a mode that pays a video inside the request itself.
// Tests that need to see the time between request and answer call Script first and then send
// Answer by hand.
class ADUtilsTest : public test::MonetisationFixture {
protected:
    // The advert side answers nothing by itself: each test answers.
    void Script(bool ready = true) {
        platform::Desktop::SetSetting("ads.mode", "scripted");
        // Both kinds of advert get the same readiness, so a test cannot depend by accident on one
        // being ready and the other not.
        platform::Desktop::SetAnswer("Ads", "isRewardVideoReady", {.returns = ready});
        platform::Desktop::SetAnswer("Ads", "isInsertReady", {.returns = ready});
    }
};

TEST_F(ADUtilsTest, AVideoThatPaysAtOnceReachesTheRequestingScreenInsideTheRequest) {
    // The outcome finds its screen by the registered name, so scene 5 reaches this receiver only
    // because it is registered as UnlockViewModule.
    auto unlock = Register(game::ViewsName::UnlockViewModule);
    // CC_SHOW_NORMAL_DUN_AD is listened for although it is not expected: the exact comparison
    // below then also proves that this scene does not raise it.
    test::EventLog events({Type::CC_AD_VIDEO_SUCCESS, Type::CC_START_PROP_TIME, Type::CC_SHOW_NORMAL_DUN_AD});

    ASSERT_TRUE(ADUtils::adCanShow(ADUtils::SENCE_UNLOCK, ADUtils::TYPE_AD_VIDEO));
    ADUtils::showAd(ADUtils::SENCE_UNLOCK, ADUtils::TYPE_AD_VIDEO);

    // The handler still saw its scene pending; nothing is pending afterwards.
    EXPECT_EQ(unlock->outcomes, std::vector<std::string>{"success 5 pending 5"});
    EXPECT_EQ(ADUtils::m_RewardType, -1);
    // The order counts as well: the success event carries the scene as its payload and comes
    // before CC_START_PROP_TIME, which carries none and is therefore recorded with -1.
    EXPECT_EQ(events.events, (std::vector<std::pair<int, int>>{Raised(Type::CC_AD_VIDEO_SUCCESS, 5),
                                                               Raised(Type::CC_START_PROP_TIME)}));
    EXPECT_EQ(CallsOf("Ads").back(), "showRewardVideo(5)");

    // The same answer again, and an answer nobody asked for, pay nothing.
    engine::test::LogCapture log;
    Answer("5|success");
    EXPECT_EQ(unlock->outcomes.size(), 1u);
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning, "no video is asked for"), 1);
}

TEST_F(ADUtilsTest, ADeferredAnswerIsTakenOnlyForThePendingSceneAndOnlyOnce) {
    Script();
    auto result = Register(game::ViewsName::ResultNormalViewModule);
    auto daily = Register(game::ViewsName::DailyRewardViewModule);
    test::EventLog events({Type::CC_AD_VIDEO_SUCCESS, Type::CC_AD_VIDEO_FAIL, Type::CC_START_PROP_TIME});
    engine::test::LogCapture log;

    ADUtils::showAd(ADUtils::SCENCE_RESULT_SHIED, ADUtils::TYPE_AD_VIDEO);
    // The request has returned without an answer, so the scene stays pending. This value is what
    // every answer below is compared with.
    EXPECT_EQ(ADUtils::m_RewardType, 7);
    Answer("7|started");    // no outcome yet
    Answer("29|success");   // another scene
    Answer("7|succeeded");  // no such status
    Answer("garbage");
    // The scene must be a number as a whole. If only the leading digits were read, "7x" would
    // count as scene 7 and pay.
    Answer("7x|success");
    EXPECT_TRUE(result->outcomes.empty());
    EXPECT_TRUE(daily->outcomes.empty());
    EXPECT_TRUE(events.events.empty());
    // Five answers were sent but four are warned about: "started" is a known status that merely
    // settles nothing, so it passes silently and leaves scene 7 pending.
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning, "is ignored"), 4);

    Answer("7|success");
    // The first success has already cleared the pending scene, so this copy finds nothing to pay.
    // The two events counted below are therefore one CC_AD_VIDEO_SUCCESS and one
    // CC_START_PROP_TIME.
    Answer("7|success");
    EXPECT_EQ(result->outcomes, std::vector<std::string>{"success 7 pending 7"});
    EXPECT_EQ(events.events.size(), 2u);

    // A later video replaces an unanswered one: the first one's answer is late.
    ADUtils::showAd(14, ADUtils::TYPE_AD_VIDEO);
    // There is one pending slot, not a queue: m_RewardType goes from 14 to 29 here, so the answer
    // for 14 no longer matches and only the one for 29 pays.
    ADUtils::showAd(ADUtils::SCENE_DAILY_REWARD_ADS, ADUtils::TYPE_AD_VIDEO);
    Answer("14|success");
    Answer("29|success");
    EXPECT_EQ(result->outcomes.size(), 1u);
    EXPECT_EQ(daily->outcomes, std::vector<std::string>{"success 29 pending 29"});
}

// Both screens are of the same Receiver type, which does have a failure method. Who hears of a
// failure is thus settled by the scene: 9 passes it on to its screen, while 29 does not.
TEST_F(ADUtilsTest, FailuresReachOnlyReceiversWithAFailureHandler) {
    Script();
    auto result = Register(game::ViewsName::ResultNormalViewModule);
    auto daily = Register(game::ViewsName::DailyRewardViewModule);
    test::EventLog events({Type::CC_AD_VIDEO_SUCCESS, Type::CC_AD_VIDEO_FAIL, Type::CC_START_PROP_TIME});

    ADUtils::showAd(ADUtils::SCENCE_RESULT_FUHUO_2, ADUtils::TYPE_AD_VIDEO);
    Answer("9|failure");
    ADUtils::showAd(ADUtils::SCENE_DAILY_REWARD_ADS, ADUtils::TYPE_AD_VIDEO);
    // The third field is a failure code. It changes nothing for screens and events, but the
    // analytics row reports it as its source.
    Answer("29|failure|4");
    EXPECT_EQ(result->outcomes, std::vector<std::string>{"failure 9"});
    EXPECT_TRUE(daily->outcomes.empty());
    // A failure raises the same two events whether or not a screen was told, so listeners can rely
    // on CC_START_PROP_TIME after a failed video too.
    EXPECT_EQ(events.events, (std::vector<std::pair<int, int>>{
                                 Raised(Type::CC_AD_VIDEO_FAIL, 9), Raised(Type::CC_START_PROP_TIME),
                                 Raised(Type::CC_AD_VIDEO_FAIL, 29), Raised(Type::CC_START_PROP_TIME)}));
}

// A data module receives its scene's outcome as a screen does.
struct UnlockModule : game::DataModule, game::IAdsReceiver {
    std::vector<int> paid;
    std::string GetName() override { return "UnlockDataModule"; }
    void SubscribeEvents(game::EventSystem&) override {}
    void HandleEvent(const game::EventObject&) override {}
    // Only success is overridden, which works because the other methods of IAdsReceiver have
    // bodies of their own.
    void Ads_Call_Success(int scene) override { paid.push_back(scene); }
};

TEST_F(ADUtilsTest, ScenesPayTheirOwnRewardsWithTheirEvents) {
    std::vector<std::string> paid;
    // These handlers write to a local vector by reference, so they must not be called once this
    // test has returned.
    ADUtils::RewardForVideoHandler = [&](bool earned) { paid.push_back(earned ? "lives" : "no lives"); };
    ADUtils::answers.LevitateVideoCallbackHandler = [&](bool earned) {
        paid.push_back(earned ? "levitate video" : "none");
    };
    ADUtils::answers.AddLevitateHandler = [&](int n) { paid.push_back("levitate " + std::to_string(n)); };
    ADUtils::answers.AddShieldHandler = [&](int n) { paid.push_back("shield " + std::to_string(n)); };
    auto module = std::make_shared<UnlockModule>();
    // The module is found by its name, just as a screen is. Without this registration the scene it
    // serves would have no receiver.
    game::Singleton<game::DataModuleManager>::GetSingleton().RegisterDataModule(module);
    // CC_START_PROP_TIME is left out on purpose of comparison: it is not in this list, so it does
    // not appear in the expected events although a paid video raises it.
    test::EventLog events({Type::CC_SHOW_NORMAL_DUN_AD, Type::CC_SELECT_ADSHIELD, Type::CC_SELECT_ADLEVITATE,
                           Type::CC_FUHUO_AD_BLOCK, Type::CC_SITU_AD_BLOCK, Type::CC_AD_VIDEO_SUCCESS});

    // One scene with what it must cause. An empty paid list means that none of the three kinds of
    // handler set above was called, not that the video failed.
    struct Case {
        int scene;
        std::vector<std::string> paid;
        std::vector<std::pair<int, int>> events;  // before CC_AD_VIDEO_SUCCESS
    };
    // The two levitate scenes show the difference to look for. The first calls the video handler
    // and raises CC_SELECT_ADLEVITATE, while the second adds exactly 1 through AddLevitateHandler
    // and raises no select event. The shield scenes differ only in that event, as both add 1.
    const Case cases[] = {
        {ADUtils::SENCE_RESLUT, {"lives"}, {}},
        {ADUtils::SENCE_RESLUT_BEFORE, {"lives"}, {}},
        {ADUtils::SENCE_RESULT_HOT, {"lives"}, {}},
        {ADUtils::SENCE_RESULT_BEFORE_HOT, {"lives"}, {}},
        {ADUtils::SENCE_SELECTPROP_LEVITATE_1,
         {"levitate video"},
         {Raised(Type::CC_SHOW_NORMAL_DUN_AD), Raised(Type::CC_SELECT_ADLEVITATE)}},
        {ADUtils::SENCE_SELECTPROP_LEVITATE_2, {"levitate 1"}, {Raised(Type::CC_SHOW_NORMAL_DUN_AD)}},
        {ADUtils::SCENCE_SELECTPROP_SHIED_1,
         {"shield 1"},
         {Raised(Type::CC_SHOW_NORMAL_DUN_AD), Raised(Type::CC_SELECT_ADSHIELD)}},
        {ADUtils::SCENCE_SELECTPROP_SHIED_2, {"shield 1"}, {Raised(Type::CC_SHOW_NORMAL_DUN_AD)}},
        {ADUtils::SCENCE_GAME_FUGUO, {}, {Raised(Type::CC_FUHUO_AD_BLOCK, 41)}},
        {ADUtils::SCENCE_GAME_SITU, {}, {Raised(Type::CC_SITU_AD_BLOCK, 42)}},
        {ADUtils::SENCE_FREE_SHIELD, {}, {Raised(Type::CC_SHOW_NORMAL_DUN_AD)}},
        {ADUtils::SENCE_GAME, {}, {Raised(Type::CC_SHOW_NORMAL_DUN_AD)}},
        {ADUtils::SCENE_IP_LEVEL_IMAGE, {}, {}},
    };
    for (const Case& c : cases) {
        // Both records gather over the whole test, so they are emptied for each case. Otherwise a
        // reward from an earlier scene would show up in the next comparison.
        paid.clear();
        events.events.clear();
        ADUtils::showAd(c.scene, ADUtils::TYPE_AD_VIDEO);
        EXPECT_EQ(paid, c.paid) << c.scene;
        auto expected = c.events;
        // The general success event comes last, after the scene's own events, so a listener to it
        // finds the reward already handed out.
        expected.push_back(Raised(Type::CC_AD_VIDEO_SUCCESS, c.scene));
        EXPECT_EQ(events.events, expected) << c.scene;
    }
    // This vector is not cleared in the loop, so the check covers all the cases together: one of
    // them reached the data module, exactly once.
    EXPECT_EQ(module->paid, std::vector<int>{31});

    // A shield scene without the video asked for raises nothing.
    events.events.clear();
    EXPECT_FALSE(ADUtils::CanShowHitTopRewardVideo(ADUtils::SENCE_RESULT_HOT));
    // The same scene pays a shield as a video. Asked for as an image it must not, so the type has
    // to be looked at before the scene's reward is chosen.
    ADUtils::showAd(ADUtils::SCENCE_RESULT_SHIED, ADUtils::TYPE_AD_IMAGE);
    EXPECT_TRUE(events.events.empty());
}

TEST_F(ADUtilsTest, ARewardThatNothingPaysIsLoggedAsLost) {
    Register(game::ViewsName::UnlockViewModule);
    engine::test::LogCapture log;
    // This scene pays through RewardForVideoHandler, which is not set here. The video has been
    // watched by then, so the missing handler is logged as an error and not passed over in
    // silence.
    ADUtils::showAd(ADUtils::SENCE_RESLUT_BEFORE, ADUtils::TYPE_AD_VIDEO);
    // This scene needs a screen that is not registered. The error names the screen, which tells
    // the two kinds of lost reward apart in the log.
    ADUtils::showAd(ADUtils::SCENE_ROLE_FRAG, ADUtils::TYPE_AD_VIDEO);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "the reward is lost"), 1);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error,
                        "no advert receiver is registered as \"RoleFragCollectViewModule\""),
              1);
}

TEST_F(ADUtilsTest, TheAdvertLayerReportsTheRowsItsScenesName) {
    // The screens must exist because these scenes deliver to them; with none registered the
    // requests would log errors like those in the test above.
    for (const char* name : {"StartWelfareViewModule", "DailyRewardViewModule", "SmallResurrectionViewModule",
                             "AddColoursBallViewModule", "AddBallTimeViewModule"})
        Register(name);
    game::shared::GameManager::SetWorldNum(63);
    game::shared::GameManager::WorldSmallNum = -1;

    ADUtils::showAd(ADUtils::SCENE_START_WELFARE, ADUtils::TYPE_AD_VIDEO);
    ADUtils::showAd(ADUtils::SCENE_DAILY_REWARD_ADS, ADUtils::TYPE_AD_VIDEO);
    ADUtils::NewShowAd(ADUtils::SENCE_SMALL_LEVEL, ADUtils::TYPE_AD_VIDEO, 61);
    // With WorldSmallNum at -1 the request before this line reports popstate 18, and with 3 the
    // next one reports 17. Nothing else in the two pops rows differs.
    game::shared::GameManager::WorldSmallNum = 3;
    ADUtils::NewShowAd(ADUtils::SENCE_SMALL_LEVEL, ADUtils::TYPE_AD_VIDEO, 62);
    ADUtils::NewShowAd(ADUtils::SENCE_ADD_COLOURSBALL, ADUtils::TYPE_AD_VIDEO, 64);
    ADUtils::NewShowAd(ADUtils::SENCE_ADD_COLOURSBALL_TIME, ADUtils::TYPE_AD_VIDEO, 65);
    // From here on no video can be shown, so the requests below end in failure rows (action 3)
    // instead of paid ones (action 2).
    platform::Desktop::SetSetting("ads.mode", "none");
    ADUtils::showAd(ADUtils::SCENE_START_WELFARE, ADUtils::TYPE_AD_VIDEO);
    tree.Frames(2);  // the failure comes a frame later
    ADUtils::showAd(ADUtils::SCENE_START_WELFARE, ADUtils::TYPE_AD_VIDEO);
    // No frame runs between the request and this answer, so it is the answer that settles scene
    // 16. Its code 3 ends up as source=3, while the failure before it reported source=0.
    Answer("16|failure|3");  // late, but for the pending scene

    // The scenes field is not always the advert scene. The daily reward is advert scene 29 but is
    // reported as 59, and NewShowAd reports its third argument, such as 61. A failure of the
    // welfare scene reports the advert scene itself, 16, and not the 54 of its success.
    EXPECT_EQ(Rows(), (std::vector<std::string>{
                          "orvanta_games_ads scenes=54&action=2&source=0",
                          "orvanta_games_ads scenes=59&action=2&source=0",
                          "orvanta_games_activity1 scenes=23&action=1&source=0",
                          "orvanta_games_pops popstate=18&action=7&level=63&needs=0&minilevel=0",
                          "orvanta_games_ads scenes=61&action=2&source=0",
                          "orvanta_games_pops popstate=17&action=7&level=63&needs=0&minilevel=0",
                          "orvanta_games_ads scenes=62&action=2&source=0",
                          "orvanta_games_ads scenes=64&action=2&source=0",
                          "orvanta_games_ads scenes=65&action=2&source=0",
                          "orvanta_games_ads scenes=16&action=3&source=0",
                          "orvanta_games_ads scenes=16&action=3&source=3",
                      }));
    // ResetProcessState does not name these two values, so the test puts them back itself. Left as
    // they are, they could change the level and popstate that later tests report.
    game::shared::GameManager::worldNumStored.reset();
    game::shared::GameManager::WorldSmallNum = -1;
}

TEST_F(ADUtilsTest, AVideoThatCannotPlayGetsAToastInsteadOfARequest) {
    auto small = Register(game::ViewsName::SmallResurrectionViewModule);
    platform::Desktop::SetSetting("ads.mode", "none");
    ADUtils::NewShowAd(ADUtils::SENCE_SMALL_LEVEL, ADUtils::TYPE_AD_VIDEO, 60);
    // The text table of the fixture gives row 470 the text "t470", so the toast's text shows which
    // row was picked: 470 for no video, 359 for no network.
    EXPECT_EQ(ToastText(), "t470");
    engine::Application::SetInternetReachability(engine::Reachability::NotReachable);
    ADUtils::NewShowAd(ADUtils::SENCE_SMALL_LEVEL, ADUtils::TYPE_AD_VIDEO, 60);
    EXPECT_EQ(ToastText(), "t359");
    // No scene may be left pending when nothing was requested, or a stray success could later pay
    // for a video that never played.
    EXPECT_EQ(ADUtils::m_RewardType, -1);
    // The exact list matters: readiness was queried, but no showRewardVideo was sent in either
    // case.
    EXPECT_EQ(CallsOf("Ads"), (std::vector<std::string>{"isRewardVideoReady()", "isRewardVideoReady()"}));
    Run(2.5);  // the toast stays 2 s
    EXPECT_FALSE(views.IsOpened(game::ViewsName::ToastViewModule));
    // The screen is not told of a failure either. The toast is the only reaction, so a screen must
    // not wait for an outcome after NewShowAd.
    EXPECT_TRUE(small->outcomes.empty());
}

TEST_F(ADUtilsTest, ImageReportsReachNoScreenAndAnswerOnlyARequest) {
    auto daily = Register(game::ViewsName::DailyRewardViewModule);
    test::EventLog events({Type::CC_START_PROP_TIME, Type::CC_AD_VIDEO_SUCCESS});
    ADUtils::showAd(ADUtils::SCENE_DAILY_REWARD_IMAGE, ADUtils::TYPE_AD_IMAGE);
    EXPECT_EQ(CallsOf("Ads").back(), "showInsert(30)");
    // Only videos use the pending scene. An image leaves it at -1, so its report can never be
    // taken for a paid video.
    EXPECT_EQ(ADUtils::m_RewardType, -1);
    // The receiver would have recorded "image 30" if its Image_Call_Success had been called, so an
    // empty list shows that the report stops before the screen.
    EXPECT_TRUE(daily->outcomes.empty());
    EXPECT_EQ(events.events, (std::vector<std::pair<int, int>>{Raised(Type::CC_START_PROP_TIME)}));
    EXPECT_TRUE(Rows().empty());

    engine::test::LogCapture log;
    // The request above was already answered inside showAd. This second report has no request left
    // to match, so it raises no event and is only warned about.
    Answer("30|shown");
    EXPECT_EQ(events.events.size(), 1u);
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning, "no image advert of that scene was asked for"), 1);
}

TEST_F(ADUtilsTest, ReadinessFollowsTheProviderTheDeviceAndTheDebugSwitch) {
    EXPECT_TRUE(ADUtils::adCanShow(ADUtils::SENCE_RESLUT, ADUtils::TYPE_AD_VIDEO));
    EXPECT_TRUE(ADUtils::adCanShow(ADUtils::SENCE_RESLUT, ADUtils::TYPE_AD_IMAGE));
    // Type 3 is neither the video nor the image type, and an unknown type counts as not ready.
    EXPECT_FALSE(ADUtils::adCanShow(ADUtils::SENCE_RESLUT, 3));

    // Interstitials stay away while the debug switch acts, outside release.
    game::DebugConfig::SetDisableInterstitial(true);
    // The switch is on but IsRelease is still true, so it has no effect yet. It takes both
    // settings together to hold images back.
    EXPECT_TRUE(ADUtils::adCanShow(ADUtils::SENCE_RESLUT, ADUtils::TYPE_AD_IMAGE));
    game::DebugConfig::IsRelease = false;
    EXPECT_FALSE(ADUtils::adCanShow(ADUtils::SENCE_RESLUT, ADUtils::TYPE_AD_IMAGE));
    platform::Desktop::ClearCalls();
    ADUtils::prepareAd(ADUtils::TYPE_AD_IMAGE);
    ADUtils::prepareAd(ADUtils::TYPE_AD_VIDEO);
    ADUtils::showAd(ADUtils::SENCE_RESLUT, ADUtils::TYPE_AD_IMAGE);
    // Three calls were made and one reached the platform. With the switch acting, an image is
    // neither loaded nor shown, while the video is loaded as usual.
    EXPECT_EQ(CallsOf("Ads"), std::vector<std::string>{"loadRewardVideo()"});
    // Restored here, as the checks below must not depend on the switch and ResetProcessState does
    // not name DebugConfig.
    game::DebugConfig::IsRelease = true;
    game::DebugConfig::SetDisableInterstitial(false);

    // Nothing is ready with no advert, and nothing is asked while the bridge is off.
    platform::Desktop::SetSetting("ads.mode", "none");
    EXPECT_FALSE(ADUtils::adCanShow(ADUtils::SENCE_RESLUT, ADUtils::TYPE_AD_VIDEO));
    // Adverts are made available again first, so that the false result below can come only from
    // the bridge being off.
    platform::Desktop::SetSetting("ads.mode", "grant");
    game::NativeUtils::m_IsEnable = false;
    platform::Desktop::ClearCalls();
    EXPECT_FALSE(ADUtils::adCanShow(ADUtils::SENCE_RESLUT, ADUtils::TYPE_AD_VIDEO));
    ADUtils::showAd(ADUtils::SENCE_RESLUT, ADUtils::TYPE_AD_VIDEO);
    // The calls are not filtered by class here, so this also proves that no analytics row was sent
    // while the bridge was off.
    EXPECT_TRUE(platform::Desktop::calls().empty());
}

TEST_F(ADUtilsTest, HotVideosCountPerDay) {
    // The late hour is chosen so that a short step of the clock crosses midnight.
    game::SystemClock::SetFixedNowForTests(game::DateTime::FromParts(2024, 5, 1, 23, 0));
    EXPECT_TRUE(ADUtils::CanShowHotVideoByCount());
    for (int i = 0; i < ADUtils::mHotVideoMaxPerDay; ++i) ADUtils::AddHotVideoShowNum();
    EXPECT_FALSE(ADUtils::CanShowHotVideoByCount());
    // 23:00 plus two hours is 01:00 on the next day. The full count belongs to the day before, so
    // videos are allowed again.
    engine::ClockControl::Advance(2 * game::TimeSpan::TicksPerHour);
    EXPECT_TRUE(ADUtils::CanShowHotVideoByCount());
    ADUtils::AddHotVideoShowNum();
    // The stored count is "1" and not the maximum plus one: the first video of a new day starts
    // the count afresh.
    EXPECT_EQ(engine::PlayerPrefs::GetString("KEY_VIDEO_HOT_COUNT"), "1");

    test::OpenLog log;
    engine::PlayerPrefs::SetString("KEY_VIDEO_HOT_COUNT", "many");
    // A stored text that is not a number does not block the player. It is logged once as an error
    // and the video is still allowed.
    EXPECT_TRUE(ADUtils::CanShowHotVideoByCount());
    EXPECT_EQ(log.Errors("is not a count"), 1);
    game::SystemClock::SetFixedNowForTests(std::nullopt);
}

TEST_F(ADUtilsTest, NativeAdvertsNeverLoadAndTheSlotReportsOnce) {
    // Asking for a native advert sends nothing to the platform, and none of the three price levels
    // ever becomes available.
    ADUtils::RequestNativeAd();
    EXPECT_FALSE(ADUtils::CanShowAdbLowNativeAd() || ADUtils::CanShowAdbHighNativeAd() ||
                 ADUtils::CanShowAdxHighNativeAd());
    EXPECT_TRUE(CallsOf("Ads").empty());

    // The button and labels are put in place before the component is added, so it has the whole
    // slot below it when it runs.
    auto slot = tree.Add("Result/NativeSlot");
    tree.Add("Result/NativeSlot/btn_native_ad");
    tree.Add<ui::Label>("Result/NativeSlot/label_btn_native_ad");
    tree.Add<ui::Label>("Result/NativeSlot/label_native_explain");
    slot->AddComponent<ui::TextureWidget>();
    auto loader = slot->AddComponent<game::LoadNativeAssets>();
    tree.Frame();
    // The reference turns false because the component is gone after its first frame. The extra
    // frames below then show that its row is reported once and not on every frame.
    EXPECT_FALSE(loader);
    tree.Frames(2);
    EXPECT_EQ(Rows(), std::vector<std::string>{"orvanta_games_result scenes=7&action=2&level=199"});
}

}  // namespace
