#pragma once
// The in-place continue offer (template "Prefab/UI/InSituResurrectionUI"):
// the run goes on from the last safe tile, paid with super hearts (2 to the
// power of the in-place continues taken), the revive privilege's one use of
// the run, or a video (scene 42, paid through event 117). In a tower climb a
// continue gives one tower health back, and closing asks the retain pop-up
// (event 83, ClimbTower) instead. Otherwise closing declines: the checkpoint
// offer when it may open, else the result screen.
//
// Widgets by name, each may be missing: "label_title" (text 485),
// "label_need" (the hearts the continue costs, "×N") and "label_have" (the
// hearts held), "btn_use" (shown while the hearts held pay it),
// "btn_privilege" (shown while the privilege may be used), "btn_video",
// "btn_close", and "buttons" (the grid the choices stand in, laid out again
// on opening).

#include "engine/ui/Label.h"
#include "screens/store/OfferScreen.h"

namespace game {

class InSituResurrectionViewModule : public OfferScreen {
public:
    // The video of the in-place continues; the tower's analytics scene.
    static constexpr int kVideoScene = 42;
    static constexpr int kTowerRowScene = 19;

    InSituResurrectionViewModule();

    void SubscribeEvents(EventSystem& eventSystem) override;
    // 117 with scene 42, for the video this screen asked for.
    void HandleEvent(const EventObject& event) override;
    void OnOpen() override;
    void OnClose() override { m_videoAsked = false; }

    void OnClickUse();
    void OnClickPrivilege();
    void OnClickVideo();
    void OnClickClose();

protected:
    void Bind(const ViewTools::GameObjectsByName& objects) override;

private:
    void Resume();

    engine::Ref<ui::Label> m_needLabel, m_haveLabel;
    engine::Ref<engine::GameObject> m_use, m_privilege;
    bool m_videoAsked = false;
};

}  // namespace game
