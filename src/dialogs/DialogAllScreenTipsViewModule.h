#pragma once
// The full-screen hint pointing at the leaderboard entry, shown once per
// install from a row of the level list when the chosen level has a
// leaderboard of its own, with an OK button. The pointer sits where the
// leaderboard entry is for the way the world selection was entered. Its
// root exists only while it is open.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "screen_registry/ViewModule.h"
#include "screen_registry/ViewTools.h"

namespace game {

class DialogAllScreenTipsViewModule : public ViewModule, public ILanguage {
public:
    static inline const std::string kTemplatePath = "Prefab/UI/DialogAllScreenTips";
    static constexpr int kTipsTextId = 233, kOkTextId = 30;

    std::string GetName() override;
    // The language event.
    void SubscribeEvents(EventSystem& eventSystem) override;
    // On the language event, while the shop is open, the texts are set again.
    void HandleEvent(const EventObject& event) override;
    engine::Ref<engine::GameObject> OnCreate() override;
    // Sets the texts and places the pointer.
    void OnOpen() override;
    // Forgets the widgets, destroys the root and releases the template.
    void OnClose() override;
    // Sets both texts; nothing while the root does not exist.
    void OnLanguageChange() override;

    engine::Ref<engine::GameObject> mGo;
    ViewTools::GameObjectsByName mObjects;
    engine::Ref<ui::Label> mTips, mTipsOkLabel;
    engine::Ref<ui::Sprite> mIcon;
    engine::Ref<ui::Button> mTipsOk;
};

}  // namespace game
