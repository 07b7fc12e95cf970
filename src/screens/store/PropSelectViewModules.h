#pragma once
// The pre-run item selection (registered as "PropSelectViewModule"): a shield
// tile, a levitate tile, the role button and the start button. A held item is
// used at once; without one the tile asks for its rewarded video, which pays
// the item into the selection.
//
// Its root is the view pool's prebuilt one when the scene has it, else a
// copy of "Prefab/UI/PropSelectUI". Widgets by name, each may be missing:
// "btn_shield" with "label_shield", "btn_levitate" with "label_levitate",
// "btn_select_ball" with its red dot "red_point", and "btn_start".

#include <string>

#include "engine/ui/Label.h"
#include "screen_registry/ViewModule.h"

namespace game {

class PropSelectViewModules : public ViewModule {
public:
    // The videos of the tiles are the ones before the run.
    static constexpr int kBeforeRun = 1;

    std::string GetName() override;
    void SubscribeEvents(EventSystem& eventSystem) override;
    // 18, 19, 104, 106, 48 (another role) and 56 (the HUD armed a shield):
    // the counts again while open.
    void HandleEvent(const EventObject& event) override;
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    void OnClose() override {}

    // Event 103, then the shield is armed; without one, its video.
    void SelectShieldBtn();
    // The levitation starts; without one, its video.
    void SelectLevitateBtn();
    // Event 62 with the role page opened from here, then the role page; the
    // role page's red dot is seen.
    void SelectBallBtn();
    void StartBtn();

private:
    void Refresh();

    engine::Ref<ui::Label> m_shieldLabel, m_levitateLabel;
    engine::Ref<engine::GameObject> m_redPoint;
};

}  // namespace game
