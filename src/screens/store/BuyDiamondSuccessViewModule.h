#pragma once
// The diamond purchase's success screen (template
// "Prefab/UI/BuyDiamondSuccessUI"). Its close button ("btn_close", or
// "btn_play") runs the play-now call of BuyDiamondDataModule; closing clears
// that call whichever way the screen closes.

#include <string>

#include "screen_registry/ViewModule.h"

namespace game {

class BuyDiamondSuccessViewModule : public ViewModule {
public:
    std::string GetName() override;
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override {}
    void OnClose() override;

    void OnClickClose();
};

}  // namespace game
