/*
 * Keeps one process-wide map from component address to role, and beside it a list of the panels in
 * the order they registered. The register and unregister functions change both, the lookups only
 * read them, so the two must stay in step.
 */
#include "engine/ui/Registry.h"

#include <algorithm>
#include <unordered_map>

#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace ui::detail {

namespace {
struct Registry {
    std::unordered_map<const engine::Component*, UiRole> roles;
    std::vector<Panel*> panels;
};

Registry& Get() {
    // Never destroyed, like the scene that owns the components.
    static auto* registry = new Registry;
    return *registry;
}
}  // namespace

void RegisterWidget(const Widget* widget) {
    Get().roles[widget] = UiRole::Widget;
}

void RegisterPanel(Panel* panel) {
    auto& registry = Get();
    registry.roles[panel] = UiRole::Panel;
    registry.panels.push_back(panel);
}

void Unregister(const engine::Component* component) {
    auto& registry = Get();
    auto found = registry.roles.find(component);
    if (found == registry.roles.end()) return;
    // Erasing keeps the remaining panels in order. A component that isn't registered has already
    // returned above, so unregistering twice is harmless.
    if (found->second == UiRole::Panel) std::erase(registry.panels, component);
    registry.roles.erase(found);
}

UiRole RoleOf(const engine::Component* component) {
    const auto& roles = Get().roles;
    auto found = roles.find(component);
    return found == roles.end() ? UiRole::None : found->second;
}

const std::vector<Panel*>& Panels() {
    return Get().panels;
}

}  // namespace ui::detail
