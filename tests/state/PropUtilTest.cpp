#include "state/PropUtil.h"

#include "engine/PlayerPrefs.h"
#include "framework/Singleton.h"
#include "persistence/EncodeConfig.h"
#include "persistence/PlayerDataModule.h"
#include "state/SmallLevelDataModule.h"
#include "tests/state/StateFixture.h"

using namespace game;

namespace {
class PropUtilTest : public test::StateFixture {
protected:
    struct Listener : EventObserver {
        std::vector<int> items;
        void HandleEvent(const EventObject& event) override {
            if (const int* id = event.GetPayload<int>()) items.push_back(*id);
        }
    };
};
}  // namespace

TEST_F(PropUtilTest, ColourBallsAreCappedEncipheredAndAnnounced) {
    Listener listener;
    Singleton<EventSystem>::GetSingleton().SubscribeEvent(LocalMessageType::CC_PROP_REFRESH, &listener);
    PlayerDataModule player;
    shared::SmallLevelDataModule::mMaxCaiBall = 5;
    player.SetTowerLevelBall(9);
    EXPECT_EQ(player.GetTowerLevelBall(), 5);
    EXPECT_NE(EncodeConfig::GetConfigUnecode("prop_color_ball", ""), "5");
    EXPECT_EQ(listener.items, std::vector<int>{15});

    EncodeConfig::SetConfigUnecode("prop_color_ball", "garbage");
    EXPECT_EQ(PropUtil::getPropCount(15), 0);
    EXPECT_EQ(PropUtil::getPropCount(99), 0);
}
