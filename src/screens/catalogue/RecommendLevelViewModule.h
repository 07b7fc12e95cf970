#pragma once
// The start-up pop-up of the day's recommended level: its picture, name and
// colours, a play button that moves the menu to the level and a close
// button. Built from "Prefab/UI/RecommendLevelUI" at every opening and
// destroyed at closing. Opening marks the pop-up shown today.

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "screen_registry/ViewModule.h"

namespace game {

class RecommendLevelDataModule;

class RecommendLevelViewModule : public ViewModule {
public:
    static constexpr const char* kTemplate = "Prefab/UI/RecommendLevelUI";

    std::string GetName() override { return "RecommendLevelViewModule"; }
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    void OnClickPlay(const engine::Ref<engine::GameObject>& go);
    void OnClickClose(const engine::Ref<engine::GameObject>& go);

    engine::Ref<engine::GameObject> mGO;
    RecommendLevelDataModule* mData = nullptr;
    engine::Ref<ui::TextureWidget> mTextureLevel;
    engine::Ref<ui::Sprite> mSpriteLight, mSpriteBannerBg, mSpriteFrontBg;
    engine::Ref<ui::Label> mLabelTitle, mLabelSubTitle, mLabelExplain, mLabelPlay;
    engine::Ref<engine::GameObject> mGOBtn, mBtnClose;
    int mLevel = 0;
};

}  // namespace game
