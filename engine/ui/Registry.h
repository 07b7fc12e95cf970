#pragma once
// The live widgets and panels, known by their component's identity. The draw
// list walks the panels' subtrees and tells a widget or a panel from any
// other component by one lookup here, never by testing the type of every
// component in the scene. Widgets and panels enter when they are made and
// leave when they are freed.

#include <cstdint>
#include <vector>

namespace engine {
class Component;
}

namespace ui {
class Panel;
class Widget;
}  // namespace ui

namespace ui::detail {

enum class UiRole : uint8_t { None, Widget, Panel };

void RegisterWidget(const Widget* widget);
void RegisterPanel(Panel* panel);
void Unregister(const engine::Component* component);

UiRole RoleOf(const engine::Component* component);
// Every panel not yet freed (destroyed ones included), in creation order.
const std::vector<Panel*>& Panels();

}  // namespace ui::detail
