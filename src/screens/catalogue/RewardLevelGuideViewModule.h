#pragma once
// The pop-up that introduces a reward level: its full-screen picture, its
// name, the main level that leads to it, and a button that moves the menu
// strip to that level. It opens only on event 26 with the reward level's
// number, and only when the level has a guide picture. Built from
// "Prefab/UI/RewardLevelGuideUI" at each opening and destroyed at closing.

#include <string>

#include "engine/media/Texture.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "screen_registry/ViewModule.h"

namespace game {

class RewardLevelGuideViewModule : public ViewModule, public ILanguage {
public:
    static constexpr const char* kTemplate = "Prefab/UI/RewardLevelGuideUI";
    static constexpr const char* kPicturePath = "Pack/Texture/RewardLevelGuide/RewardGuide";
    // Stored (enciphered) under KEY_REWARD_GUIDE + the level once shown.
    static constexpr const char* kOpenOver = "OpenOver";

    std::string GetName() override { return "RewardLevelGuideViewModule"; }
    void SubscribeEvents(EventSystem& eventSystem) override;
    void HandleEvent(const EventObject& eventObject) override;
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    // Sets every text; does nothing before the root exists.
    void OnLanguageChange() override;

    void closeHandler(const engine::Ref<engine::GameObject>& obj);
    void guideHandler();
    void clear();

    engine::Ref<engine::GameObject> m_gameobject;
    engine::Ref<ui::TextureWidget> bgTexture;
    engine::Ref<ui::Label> Label_flag, Label_info, Label_guide, mLevelName;
    engine::Ref<engine::GameObject> Button_guide;
    engine::Ref<ui::Sprite> Sprite_close;
    int m_levelNum = 0;
    engine::Asset<engine::Texture> m_bgTexture;
};

}  // namespace game
