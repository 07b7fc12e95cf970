/*
 * Finds a screen's objects by name in the map collected when the wrapper was built, and applies
 * small changes to them. The named steps look the object or component up at each call, and the
 * static ones take an object directly. Either way an absent target turns the step into a no-op.
 */
#include "screens/modes/ModeWidgets.h"

#include "engine/core/Transform.h"
#include "engine/media/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"

namespace game {

engine::Ref<engine::GameObject> ModeWidgets::Object(std::string_view name) const {
    return ViewTools::GetObjectOf(m_objects, name);
}

void ModeWidgets::Show(std::string_view name, bool active) const {
    if (auto object = Object(name)) ViewTools::SetActive(object, active);
}

void ModeWidgets::Text(std::string_view name, const std::string& text) const {
    if (auto label = Label(name)) label->SetText(text);
}

void ModeWidgets::Place(std::string_view name, engine::Vector3 position) const {
    if (auto object = Object(name)) object->transform()->SetLocalPosition(position);
}

void ModeWidgets::Tint(std::string_view name, engine::Color color) const {
    if (auto widget = Get<ui::Widget>(name)) widget->color = color;
}

void ModeWidgets::Bind(std::string_view name, std::function<void()> tap) const {
    // A listener holds a single onClick, so a second Bind on the same name drops the first
    // handler.
    if (auto object = Object(name)) ui::Listener::Get(object)->onClick = std::move(tap);
}

engine::Ref<engine::GameObject> ModeWidgets::Child(const engine::Ref<engine::GameObject>& parent,
                                                   std::string_view path) {
    if (!parent) return {};
    auto found = parent->transform()->Find(path);
    // The path is searched from the parent's transform; a miss gives an empty reference.
    return found ? found->gameObject() : engine::Ref<engine::GameObject>();
}

void ModeWidgets::Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void ModeWidgets::EnableCollider(const engine::Ref<engine::GameObject>& object, bool enabled) {
    if (!object) return;
    // Only the box collider is switched, so the object stays visible while its taps are turned
    // off.
    if (auto collider = object->GetComponent<engine::BoxCollider>()) collider->enabled = enabled;
}

}  // namespace game
