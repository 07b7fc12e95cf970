/*
 * Binds buttons, stills tweens and tears down roots for the reward pop-ups, passing over objects
 * that are missing.
 */
#include "screens/rewards/RewardScreen.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Tweener.h"
#include "framework/Debuger.h"
#include "repository/ResourcesManager.h"

namespace game::RewardScreen {

void Rebind(const engine::Ref<engine::GameObject>& object, std::function<void()> tap) {
    if (!object) return;
    auto button = object->GetComponent<ui::Button>();
    if (!button) {
        Debuger::LogError("RewardScreen: " + object->name + " has no button to bind");
        return;
    }
    button->onClick.Set(std::move(tap));
}

void Hold(const engine::Ref<engine::GameObject>& object) {
    if (!object) return;
    // Disables the tweens rather than the object, so the widget itself keeps its visibility.
    for (const auto& tween : object->GetComponents<ui::Tweener>()) tween->enabled = false;
}

void Release(engine::Ref<engine::GameObject>& root, std::string_view templatePath, bool unloadUnused) {
    if (root) engine::Destroy(root);
    // The root is the caller's own reference, so this empties the caller's field as well.
    root = {};
    ResourcesManager::Unload({std::string(templatePath)});
    if (unloadUnused) ResourcesManager::UnloadUnusedAssets();
}

}  // namespace game::RewardScreen
