#pragma once
// The short celebration after a gain: a banner, a sweeping light, a star and
// fireworks from "Prefab/UI/RedeemRolePresentUI", then the background fades
// and the screen closes itself, running a level unlock's callback first. It
// grants nothing. Built at every opening and destroyed at closing, so the
// tweeners' finish handlers are added once per root.

#include <string>

#include "engine/core/Routine.h"
#include "engine/media/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tweens.h"
#include "screen_registry/ViewModule.h"
#include "screen_registry/ViewTools.h"
#include "state/RedeemPresentViewModuleShared.h"

namespace game {

class RoleFragCollectDataModule;

class RedeemPresentViewModule : public ViewModule, public shared::RedeemPresentViewModule {
public:
    static constexpr const char* kTemplate = "Prefab/UI/RedeemRolePresentUI";
    // The banner waits this long after the star before it slides back out.
    static constexpr float kBannerBackDelay = 2;

    std::string GetName() override { return "RedeemPresentViewModule"; }
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    void OnMoveLightFinished();
    void OnBgAlphaFinished();
    void OnStarScaleFinished();
    engine::Routine MoveBannerBack();

    engine::Ref<engine::GameObject> mGo;
    RoleFragCollectDataModule* mRoleFragData = nullptr;
    ViewTools::GameObjectsByName mDic;
    engine::Ref<ui::Sprite> mSpriteLight;
    engine::Ref<ui::TweenPosition> mTPSpriteLight;
    engine::Ref<ui::TweenAlpha> mTABg;
    engine::Ref<ui::TweenScale> mTSStar;
    engine::Ref<ui::Label> mLabelTitle;
    engine::Ref<ui::TweenPosition> mTPBanner;
    engine::Ref<engine::ParticleSystem> mParticel;
    engine::Ref<ui::Sprite> mSpriteRole;
    engine::Ref<ui::TextureWidget> mTextureRole;

private:
    bool IsOpen() const;
};

}  // namespace game
