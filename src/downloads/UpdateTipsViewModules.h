#pragma once
// The update tips screen, registered as "UpdateTipsViewModules": a one-time
// notice about an update with a gift of two revive items, granted when the
// player confirms it. The stored flag KEY_UPDATE_TIPS_REWARD is "1" once the
// gift was taken, or at once for a new player (CheckisNewUser), who never
// receives it. Built from "Prefab/UI/UpdateTipsUI" at every opening and
// destroyed at every closing; the main menu's back key closes it without
// the gift.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "screen_registry/ViewModule.h"

namespace game {

class UpdateTipsViewModules : public ViewModule, public ILanguage {
public:
    static inline const std::string kTemplatePath = "Prefab/UI/UpdateTipsUI";
    static constexpr int kGiftItem = 5, kGiftCount = 2;
    static constexpr int kButtonText = 58, kMessageText = 503;

    std::string GetName() override;
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override { OnLanguageChange(); }
    void OnClose() override;
    void OnLanguageChange() override;

    // Grants the gift, stores the flag, closes the screen.
    void CloseBtn();
    // Marks a new player as served (nothing when isDebug).
    static void CheckisNewUser(bool isDebug);

    engine::Ref<engine::GameObject> m_root;
    engine::Ref<ui::Label> m_message, m_iknow;
};

}  // namespace game
