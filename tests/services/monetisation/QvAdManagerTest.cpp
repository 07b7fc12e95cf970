#include "services/monetisation/QvAdManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/TreeBuilder.h"

using game::AD_Sta_Item;
using game::QvAdManager;

namespace {

// A provider that records what it is asked.
class RecordingProvider : public game::QvAd_AdMob {
public:
    std::vector<std::string>* calls;
    explicit RecordingProvider(std::vector<std::string>& log) : calls(&log) {}
    void loadRewardVideo() override { calls->push_back("loadRewardVideo"); }
    void showRewardVideo() override { calls->push_back("showRewardVideo"); }
    void loadInsert() override { calls->push_back("loadInsert"); }
    void showInsert() override { calls->push_back("showInsert"); }
};

class QvAdManagerTest : public ::testing::Test {
protected:
    void SetUp() override { QvAdManager::ResetForTests(); }
    void TearDown() override {
        QvAdManager::ResetForTests();
        engine::ClockControl::UseSystem();
    }

    engine::test::TreeBuilder tree;
    std::vector<std::string> calls;
};

}  // namespace

TEST_F(QvAdManagerTest, WithoutAProviderNothingLoadsPlaysOrIsReady) {
    auto ads = QvAdManager::Instance();
    ads->loadRewardVideo();
    ads->showRewardVideo();
    ads->loadInsert();
    EXPECT_FALSE(ads->playInsertLogic());
    EXPECT_EQ(ads->getMessage(), "插屏是否准备好False奖励是否准备好False");
}

TEST_F(QvAdManagerTest, TheInterstitialPlaysWhenReadyElseLoads) {
    auto ads = QvAdManager::Instance();
    auto provider = std::make_shared<RecordingProvider>(calls);
    ads->adItem = provider;
    EXPECT_FALSE(ads->playInsertLogic());
    provider->insert_prepare.sta = AD_Sta_Item::Sta::Ready;
    EXPECT_TRUE(ads->playInsertLogic());
    EXPECT_EQ(calls, (std::vector<std::string>{"loadInsert", "showInsert"}));
    EXPECT_EQ(ads->getMessage(), "插屏是否准备好True奖励是否准备好False");
}

TEST_F(QvAdManagerTest, MarkingAStateLoadingStampsTheTime) {
    engine::ClockControl::SetFixedEpochMs(1'700'000'000'000);
    AD_Sta_Item state;
    state.sta = AD_Sta_Item::Sta::Ready;
    state.setStaLoading();
    EXPECT_EQ(state.sta, AD_Sta_Item::Sta::Loading);
    EXPECT_EQ(state.staTime, 1'700'000'000'000);
}
