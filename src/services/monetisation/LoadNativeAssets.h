#pragma once
// The native-advert slot of a result screen's template. When it starts it
// finds its button "btn_native_ad", the labels "label_btn_native_ad" and
// "label_native_explain" among its object's children and its own texture;
// on its first frame it hands them to ADUtils::ShowNativeAd and removes
// itself.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace game {

class LoadNativeAssets : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    engine::Ref<engine::GameObject> btn_native_ad;
    engine::Ref<ui::Label> label_btn_native_ad;
    engine::Ref<ui::Label> label_native_explain;
    engine::Ref<ui::TextureWidget> texture;
};

}  // namespace game
