/*
 * Runs the advert manager against three kinds of provider in its adItem slot: the AdMob one it
 * starts with, a recording one and none at all. A call to the manager ends at the provider in the
 * slot, so results are read from the bridge's "Ads" calls or from the recorder, and from the
 * boolean or text the manager returns. Readiness has two sources: the AdMob provider asks the
 * phone, while the recorder relies on the state kept in its slots.
 */
#include "services/monetisation/QvAdManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MonetisationFixture.h"
#include "engine/core/Clock.h"

namespace {

using game::AD_Sta_Item;
using game::QvAdManager;

using QvAdManagerTest = test::MonetisationFixture;

// A provider that records what it is asked; ready as its states say.
class RecordingProvider : public game::QvAdItem {
public:
    // Points at the test's own vector and doesn't own it, so that vector has to outlive the
    // provider.
    std::vector<std::string>* calls;
    explicit RecordingProvider(std::vector<std::string>& log) : calls(&log) {}
    void loadRewardVideo() override { calls->push_back("loadRewardVideo"); }
    void showRewardVideo(int scene) override { calls->push_back("showRewardVideo " + std::to_string(scene)); }
    void loadInsert() override { calls->push_back("loadInsert"); }
    void showInsert(int scene) override { calls->push_back("showInsert " + std::to_string(scene)); }
};

TEST_F(QvAdManagerTest, TheTestMenuEntriesGoToThePhonesAdvertSide) {
    auto manager = QvAdManager::Instance();
    ASSERT_TRUE(manager);
    ASSERT_TRUE(std::dynamic_pointer_cast<game::QvAd_AdMob>(manager->adItem));
    EXPECT_EQ(manager->getMessage(), "插屏是否准备好True奖励是否准备好True");

    engine::test::LogCapture log;
    EXPECT_TRUE(manager->playInsertLogic());
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "插屏是否准备好True"), 1);
    manager->showRewardVideo();
    manager->loadRewardVideo();
    manager->loadInsert();
    // The first two queries come from getMessage above. The third is playInsertLogic asking about
    // the interstitial only, and since the answer is true it goes straight on to showInsert(0).
    EXPECT_EQ(CallsOf("Ads"),
              (std::vector<std::string>{"isInsertReady()", "isRewardVideoReady()", "isInsertReady()",
                                        "showInsert(0)", "showRewardVideo(0)", "loadRewardVideo()",
                                        "loadInsert()"}));

    // Nothing ready: the interstitial is loaded instead of played.
    platform::Desktop::SetSetting("ads.mode", "none");
    EXPECT_FALSE(manager->playInsertLogic());
    EXPECT_EQ(CallsOf("Ads").back(), "loadInsert()");
    EXPECT_EQ(manager->getMessage(), "插屏是否准备好False奖励是否准备好False");
}

TEST_F(QvAdManagerTest, AnotherProviderIsReadyAsItsStatesSayAndNoProviderNever) {
    std::vector<std::string> calls;
    auto ads = QvAdManager::Instance();
    auto provider = std::make_shared<RecordingProvider>(calls);
    ads->adItem = provider;
    // The interstitial's slot isn't ready yet, so this call loads and returns false. The
    // recorder's loadInsert leaves the slot alone, which is why the test sets Ready by hand before
    // the second call.
    EXPECT_FALSE(ads->playInsertLogic());
    provider->insert_prepare.sta = AD_Sta_Item::Sta::Ready;
    EXPECT_TRUE(ads->playInsertLogic());
    EXPECT_EQ(calls, (std::vector<std::string>{"loadInsert", "showInsert 0"}));
    EXPECT_EQ(ads->getMessage(), "插屏是否准备好True奖励是否准备好False");

    // Without a provider the load and show calls do nothing, and readiness reads as false.
    ads->adItem = nullptr;
    ads->loadRewardVideo();
    ads->showRewardVideo();
    ads->loadInsert();
    EXPECT_FALSE(ads->playInsertLogic());
    EXPECT_EQ(ads->getMessage(), "插屏是否准备好False奖励是否准备好False");
    EXPECT_FALSE(game::ADUtils::adCanShow(game::ADUtils::SENCE_RESLUT, game::ADUtils::TYPE_AD_VIDEO));
    // Still the two calls from before, so the replaced provider got none of the later ones.
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(QvAdManagerTest, TheLoadStatesFollowTheProvider) {
    auto& provider = *QvAdManager::Instance()->adItem;
    EXPECT_EQ(provider.reward_prepare.sta, AD_Sta_Item::Sta::Null);
    EXPECT_EQ(provider.reward_prepare.getMessage(), "reward : none");
    EXPECT_EQ(provider.reward_prepare.getKey(), "reward");

    // The clock is fixed so that staTime and its text can be compared exactly: 1,700,000,000
    // seconds after the epoch is 2023-11-14 22:13:20 UTC.
    engine::ClockControl::SetFixedEpochMs(1'700'000'000'000);
    provider.reward_prepare.setStaLoading();
    EXPECT_EQ(provider.reward_prepare.staTime, 1'700'000'000'000);
    EXPECT_EQ(provider.reward_prepare.getMessage(), "reward : loading since 2023-11-14 22:13:20");
    // Asking also writes: isRewardReady sets the slot to what the phone answers, here from Loading
    // to Ready, and back to Null once the mode is "none".
    EXPECT_TRUE(provider.isRewardReady());
    EXPECT_EQ(provider.reward_prepare.sta, AD_Sta_Item::Sta::Ready);
    platform::Desktop::SetSetting("ads.mode", "none");
    EXPECT_FALSE(provider.isRewardReady());
    EXPECT_EQ(provider.reward_prepare.sta, AD_Sta_Item::Sta::Null);
    provider.loadInsert();
    EXPECT_EQ(provider.insert_prepare.sta, AD_Sta_Item::Sta::Loading);
    // The fixed time is set on the clock class itself, not on an object of this test, so it has to
    // be undone here.
    engine::ClockControl::UseSystem();
}

}  // namespace
