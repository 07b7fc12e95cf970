#pragma once
// The reward list: the six rank sections of the reward level with their
// rewards, the end of the ranking period and the claim deadline. The
// single-level leaderboard opens it while the ranking runs. Built from
// "Prefab/UI/RewardUI" at each opening and destroyed at closing.

#include <array>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "screen_registry/ViewModule.h"

namespace game {

class RewardDataModule;

class RewardViewModule : public ViewModule {
public:
    static constexpr const char* kTemplate = "RewardUI";
    static constexpr size_t kSections = 6;

    std::string GetName() override { return "RewardViewModule"; }
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override { RefreshView(); }
    void OnClose() override;

    // Texts 448, 439 (end month, day), 441 (deadline month, day), 454 (end
    // month, day), then the icons.
    void RefreshView();
    // The i-th section's rewards under holder i, in order; section key 1 on
    // the first-place background.
    void SetReward();
    void Close(const engine::Ref<engine::GameObject>& go = {});

    RewardDataModule* mData = nullptr;
    engine::Ref<engine::GameObject> m_gameobject;
    engine::Ref<ui::Label> Label_Reward_Title, Label_Reward_Des, Label_Reward_Des_Two, Label_Reward_Botton;
    std::array<engine::Ref<engine::GameObject>, kSections> m_RewardAry;
};

}  // namespace game
