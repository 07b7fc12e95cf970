#pragma once
// The two small screens around the climbing tower's health. The retain
// pop-up ClimbTowerRetainViewModule (registered as "ClimbTowerViewModule",
// template "Prefab/UI/ClimbTowerRetainUI") asks once more before the player
// leaves an offer, opened by event 83 in one of two forms: PlayPackage (the
// play-package offer's quit) or ClimbTower (a continue offer turned down in a
// tower run, showing the health). The fill screen FillHealthViewModule
// (template "Prefab/UI/FillHealthUI") sells a refill of the tower health,
// product 6, for which it also takes 2 keys.

#include <string>

#include "engine/GameObject.h"
#include "screens/modes/ModeWidgets.h"
#include "shell/registry/ViewModule.h"
#include "state/SideModeScreens.h"

namespace game {

class ClimbTowerRetainViewModule : public ViewModule, public shared::ClimbTowerRetainViewModule {
public:
    static constexpr const char* kTemplatePath = "Prefab/UI/ClimbTowerRetainUI";

    eOpenType mOpenType = eOpenType::ClimbTower;

    std::string GetName() override;
    void SubscribeEvents(EventSystem& eventSystem) override;
    void HandleEvent(const EventObject& event) override;
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    // Closes only the pop-up: the offer below stays.
    void OnClickClose();
    void OnClickPlay();

private:
    engine::Ref<engine::GameObject> mGo;
    ModeWidgets mWidgets;
};

class FillHealthViewModule : public ViewModule {
public:
    static constexpr const char* kTemplatePath = "Prefab/UI/FillHealthUI";
    static constexpr int kProduct = 6;
    static constexpr int kKeys = 2;

    std::string GetName() override;
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    void OnClickClose();
    void OnClickGoods();
    // After the product's items were granted: health 5 and 2 keys taken,
    // never more keys than are held.
    void PaySuccess();
    void PayFailed();

private:
    engine::Ref<engine::GameObject> mGo;
    ModeWidgets mWidgets;
};

}  // namespace game
