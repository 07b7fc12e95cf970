/*
 * Finds an object of an open screen by name, tells whether a tap on it would act, and sends that
 * tap. The functions share no state: a caller passes the found reference to the check and then to
 * the tap, which does no checking itself.
 */
#include "ScreenTaps.h"

#include "engine/media/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventCamera.h"
#include "engine/ui/InputField.h"
#include "framework/Singleton.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewTools.h"

namespace app {

engine::Ref<engine::GameObject> ScreenObject(const std::string& screen, const std::string& name) {
    auto& views = game::Singleton<game::ViewModuleManager>::GetSingleton();
    if (!views.IsOpened(screen)) return {};
    const auto objects = game::ViewTools::CollectAllGameObjects(views.GetViewGameObject(screen));
    const auto found = objects.find(name);
    return found == objects.end() ? engine::Ref<engine::GameObject>{} : found->second;
}

std::string WhyNotTappable(const engine::Ref<engine::GameObject>& target) {
    // The first reason that applies is returned, worded to follow the object's name, as in
    // "btn_play is hidden"; the null test must lead because the later ones dereference the target.
    if (!target) return "is gone";
    if (!target->activeInHierarchy()) return "is hidden";
    const auto collider = target->GetComponent<engine::BoxCollider>();
    if (!collider || !collider->enabled) return "takes no taps (no enabled collider)";
    const auto listener = target->GetComponent<ui::Listener>();
    const auto button = target->GetComponent<ui::Button>();
    // A toggle or an input counts by its presence alone, a listener or button only with a click
    // handler set.
    const bool bound = (listener && listener->onClick) || (button && !button->onClick.empty()) ||
                       target->GetComponent<ui::Toggle>() || target->GetComponent<ui::Input>();
    if (!bound) return "is bound to nothing";
    // A listener's own click handler keeps the object tappable even when its button is disabled.
    if (button && !button->isEnabled() && !(listener && listener->onClick)) return "is a disabled button";
    return {};
}

void Tap(const engine::Ref<engine::GameObject>& target) {
    ui::EventCamera::Notify(target, [](ui::PointerHandler& handler) { handler.OnPress(true); });
    ui::EventCamera::Notify(target, [](ui::PointerHandler& handler) { handler.OnPress(false); });
    ui::EventCamera::Notify(target, [](ui::PointerHandler& handler) { handler.OnClick(); });
}

}  // namespace app
