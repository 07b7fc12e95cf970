/*
 * Gathers the slot's widgets in Start and passes them to ADUtils in the first Update, then
 * destroys itself.
 */
#include "services/monetisation/LoadNativeAssets.h"

#include "engine/core/ComponentRegistry.h"
#include "screen_registry/ViewTools.h"
#include "services/monetisation/ADUtils.h"

ENGINE_COMPONENT(game::LoadNativeAssets, "LoadNativeAssets") {}

namespace game {

void LoadNativeAssets::Start() {
    const auto objects = ViewTools::CollectAllGameObjects(gameObject());
    btn_native_ad = ViewTools::GetObjectOf(objects, "btn_native_ad");
    label_btn_native_ad = ViewTools::GetComponentOf<ui::Label>(objects, "label_btn_native_ad");
    label_native_explain = ViewTools::GetComponentOf<ui::Label>(objects, "label_native_explain");
    // Taken from the component's own object, not from the collected ones.
    texture = gameObject()->GetComponent<ui::TextureWidget>();
}

void LoadNativeAssets::Update() {
    ADUtils::ShowNativeAd(btn_native_ad, texture, label_btn_native_ad, label_native_explain);
    // Destroys this component and not its game object, so the slot's widgets stay.
    engine::Destroy(engine::Ref<LoadNativeAssets>(this));
}

}  // namespace game
