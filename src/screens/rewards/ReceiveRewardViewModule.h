#pragma once
// The reward-received pop-up: the player's final rank in the reward level's
// ranking, its section and the section's rewards, granted by the button.
// The leaderboard client opens it once the service has answered a reward
// request with the rank (stored under KEY_NEW_LEVEL_RANK_ACTIVITY_END).
// Built from "Prefab/UI/ReceiveRewardUI" at each opening, destroyed at
// closing; leaving it by the back key grants nothing.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "screen_registry/ViewModule.h"
#include "screens/rewards/RewardData.h"

namespace game {

class RewardDataModule;

class ReceiveRewardViewModule : public ViewModule {
public:
    static constexpr const char* kTemplate = "ReceiveRewardUI";
    static constexpr const char* kDefaultRank = "50001";
    std::string mYellowColor = "F9A73BC7";  // the reward panel of first place

    std::string GetName() override { return "ReceiveRewardViewModule"; }
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override { RefreshView(); }
    void OnClose() override;

    void RefreshView();
    void SetReward(const std::vector<RewardData>& datas, bool isfirst);
    // The rank as given, or "50000+" above 50000.
    void SetMyRanking(const std::string& ranking);
    // The claim, in this order: grant, store the claim flag, raise event 93,
    // open the reveal, close the single-level board, close this pop-up.
    void OnReceiveReward(const engine::Ref<engine::GameObject>& go = {});
    void AddProp();

    RewardDataModule* mData = nullptr;
    engine::Ref<engine::GameObject> m_gameobject;
    engine::Ref<ui::Label> Label_Title, Label_Reward_Des, Label_Reward_Des_Two, Label_Num,
        Label_Reward_Botton, Label_ranking, btnlabel;
    engine::Ref<ui::Sprite> corner, corner_first, itembg;
    engine::Ref<engine::GameObject> rewardGird;
    std::vector<RewardData> datalist;
};

}  // namespace game
