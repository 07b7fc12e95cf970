#pragma once
// The new level's launch promotion page: level 94's picture (full when its
// data is on the device, else the thumbnail), a button that moves the menu
// to the level and a close cross. Opening counts the promotion as shown.
// Built from "Prefab/UI/LocalPlovinUI" at every opening and destroyed at
// closing; its texts are set at opening only.

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "screen_registry/ViewModule.h"

namespace game {

class LocalPlovinViewModule : public ViewModule {
public:
    static constexpr const char* kTemplate = "Prefab/UI/LocalPlovinUI";
    static constexpr int kNewLevelText = 284, kGoText = 149;

    std::string GetName() override { return "LocalPlovinViewModule"; }
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    void OnClickGo(const engine::Ref<engine::GameObject>& go);
    void OnClickClose(const engine::Ref<engine::GameObject>& go);

    engine::Ref<engine::GameObject> mGo, mBtnGo, mClose;
    engine::Ref<ui::TextureWidget> mTextureLevel;
    engine::Ref<ui::Label> mLabelGo, mLabelNewLevel;

private:
    static void Report(int action);
};

}  // namespace game
