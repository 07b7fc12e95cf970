#pragma once
// The diamond purchase's success screen (template
// "Prefab/UI/BuyDiamondSuccessUI"): what was bought, the world the
// purchase opened by its name ("label_item"; a set of worlds when the
// screen that sold it names none) and the diamonds it took
// ("label_spent"). Its buttons ("btn_play", "btn_close") run the play-now
// call of BuyDiamondDataModule; closing clears that call and the world
// whichever way the screen closes.

#include <string>

#include "screen_registry/ViewModule.h"
#include "screen_registry/ViewTools.h"

namespace game {

class BuyDiamondSuccessViewModule : public ViewModule {
public:
    // The texts: "{0} unlocked" (the world's name), "every world of the set
    // unlocked"; a world's name is text 10000 + its number.
    static constexpr int kWorldUnlockedText = 3010, kSetUnlockedText = 3011, kWorldNameText = 10000;

    std::string GetName() override;
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    void OnClickClose();

private:
    ViewTools::GameObjectsByName m_objects;
};

}  // namespace game
